/*
 * Extends the matrix dialog for Gs1Datamatrix with four choices and a Gs1Memo placed just under
 * the source group's plain memo. followSource decides which memo shows. The GS1 memo shows only
 * for typed ("Ekran") text with the classic FNC1 input type. The plain memo shows in every other
 * case except a database source, where neither shows. Edits in the GS1 memo go to the plain memo
 * through copyToSource, and followSource copies the plain memo into the GS1 memo. Each copies only
 * when the texts differ, so one change passes through at most once.
 */
#include "designer/barcode/Gs1DataMatrixProperties.h"

#include "designer/barcode/Gs1Memo.h"
#include "designer/barcode/MatrixEntries.h"
#include "designer/properties/SourceGroup.h"
#include "model/barcode/blocks/Gs1Datamatrix.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace kalvora::dialogs {

using properties::SourceKind;

Gs1DataMatrixProperties::Gs1DataMatrixProperties(const properties::SourceHooks& hooks, QWidget* parent)
    : MatrixPropertiesDialog(QStringLiteral("Tgs1datamatrix_ozellikler"), QStringLiteral("GS1 Datamatrix"),
                             ModuleColor::Stroke, hooks, parent)
{
    m_format = addChoice(QStringLiteral("Format"), entries::dataMatrixSizes());
    m_mode = addChoice(QStringLiteral("Mode"), entries::gs1Encodings());
    m_inputType = addChoice(QStringLiteral("FNC1 Giriş Tipi"), entries::fnc1InputTypes());
    m_fnc1Type = addChoice(QStringLiteral("FNC1 Tipi"), entries::fnc1Types());

    m_gs1 = new Gs1Memo(source());
    // Under the plain memo, in the source group's column.
    auto* layout = qobject_cast<QBoxLayout*>(source()->layout());
    // Stretch 1 after the plain memo lets the GS1 memo take the same space when the plain memo
    // hides.
    layout->insertWidget(layout->indexOf(source()->yazi()) + 1, m_gs1, 1);
    // Changing the input type, the plain text or the chosen source kind all re-run followSource.
    connect(m_inputType, &QComboBox::currentIndexChanged, this, &Gs1DataMatrixProperties::followSource);
    connect(m_gs1, &Gs1Memo::textChanged, this, &Gs1DataMatrixProperties::copyToSource);
    connect(source()->yazi(), &QPlainTextEdit::textChanged, this, &Gs1DataMatrixProperties::followSource);
    // Only these three kinds are wired here; each click rechecks which memo shows.
    for (auto kind : {SourceKind::Ekran, SourceKind::Database, SourceKind::Script})
        connect(source()->kaynak(kind), &QRadioButton::clicked, this, &Gs1DataMatrixProperties::followSource);
}

// The GS1 memo shows the typed text for "Ekran" when it is written in the "(AI)data" form it
// reads; the plain memo shows a script, or a text typed in another form.
void Gs1DataMatrixProperties::followSource()
{
    const SourceKind kind = source()->checked();
    const bool checked = kind == SourceKind::Ekran && m_inputType->currentIndex() == int(TpsFNC1InputType::gs1Classic);
    // With a database source both memos are hidden.
    source()->yazi()->setVisible(kind != SourceKind::Database && !checked);
    m_gs1->setVisible(checked);
    const QString typed = source()->memoText();
    // The text is compared first, because setText raises textChanged, which runs copyToSource back
    // into the plain memo.
    if (checked && m_gs1->text() != typed)
        m_gs1->setText(typed);
}

void Gs1DataMatrixProperties::copyToSource()
{
    // Only typed ("Ekran") text is overwritten, so a script in the plain memo never receives GS1
    // memo text.
    if (source()->checked() == SourceKind::Ekran && source()->memoText() != m_gs1->text())
        source()->yazi()->setPlainText(m_gs1->text());
}

void Gs1DataMatrixProperties::showSettings(const Block& block)
{
    if (const auto* symbol = dynamic_cast<const Gs1Datamatrix*>(&block)) {
        m_format->setCurrentIndex(int(symbol->Format));
        m_mode->setCurrentIndex(int(symbol->Mode));
        m_inputType->setCurrentIndex(int(symbol->Fnc1GirisTipi));
        m_fnc1Type->setCurrentIndex(int(symbol->Fnc1Tipi));
    }
    // This runs even when the block is not a Gs1Datamatrix, so the memos always match the source
    // page's current state.
    followSource();
}

void Gs1DataMatrixProperties::applySettings(Block& block) const
{
    auto* symbol = dynamic_cast<Gs1Datamatrix*>(&block);
    if (!symbol)
        return;
    // Each combo index is cast straight to its enum, so the entries lists must follow the enums'
    // value order.
    symbol->Format = TpsDataMatrixVersion(m_format->currentIndex());
    symbol->Mode = TpsDataMatrixEncoding(m_mode->currentIndex());
    symbol->Fnc1GirisTipi = TpsFNC1InputType(m_inputType->currentIndex());
    symbol->Fnc1Tipi = TpsFNC1Type(m_fnc1Type->currentIndex());
}

} // namespace kalvora::dialogs
