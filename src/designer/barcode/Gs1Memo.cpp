/*
 * Wraps a plain-text memo with a list of the GS1 elements read from it and a red error label. Each
 * change of the memo's text reruns `checkGs1` over the whole text while checking is on, then
 * refills the list, sets the message and underlines the reported span. The memo is either made and
 * laid out here, or an existing memo placed elsewhere is only watched. `setChecking` also reruns
 * the check, so switching it off clears the list, message and underline at once.
 */
#include "designer/barcode/Gs1Memo.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

namespace kalvora::dialogs {

QString gs1ElementLine(const Gs1Element& element)
{
    // Identifier, title and data fill the placeholders in order; the check digit is appended only
    // when `expectedCheck` holds a value.
    QString line = QStringLiteral("(%1) %2: %3").arg(element.identifier, element.title, element.data);
    if (element.expectedCheck)
        line += QStringLiteral("  kontrol hanesi: ") + *element.expectedCheck;
    return line;
}

Gs1Memo::Gs1Memo(QWidget* parent) : QWidget(parent)
{
    auto* memo = new QPlainTextEdit;
    memo->setAccessibleName(QStringLiteral("GS1 verisi"));
    // Only an owned memo is put into this widget's layout, which also makes it a child of this
    // widget.
    build(memo, true);
}

Gs1Memo::Gs1Memo(QPlainTextEdit* memo, QWidget* parent) : QWidget(parent)
{
    // The memo is never added to this layout, so it keeps its own parent and position.
    build(memo, false);
}

void Gs1Memo::build(QPlainTextEdit* memo, bool ownMemo)
{
    m_memo = memo;
    m_elements = new QListWidget;
    m_elements->setAccessibleName(QStringLiteral("Uygulama tanımlayıcıları"));
    m_message = new QLabel;
    m_message->setAccessibleName(QStringLiteral("GS1 hatası"));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #c00000"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (ownMemo)
        layout->addWidget(m_memo, 2);
    layout->addWidget(m_elements, 2);
    layout->addWidget(m_message);
    // Watching the memo's own signal means `setText` rechecks too; `recheck` runs before the emit,
    // so a listener that reads `check()` gets the new result.
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        recheck();
        emit textChanged();
    });
}

void Gs1Memo::setChecking(bool on)
{
    m_checking = on;
    recheck();
}

QString Gs1Memo::text() const
{
    return m_memo->toPlainText();
}

void Gs1Memo::setText(const QString& text)
{
    m_memo->setPlainText(text);
}

void Gs1Memo::recheck()
{
    // With checking off, a default-constructed `Gs1Check` replaces the last result, and the list,
    // message and underline show that empty result.
    m_check = m_checking ? checkGs1(text()) : Gs1Check{};
    m_elements->clear();
    for (const Gs1Element& element : m_check.elements)
        m_elements->addItem(gs1ElementLine(element));
    m_message->setText(m_check.ok() ? QString()
                                    : QStringLiteral("%1. karakter: %2").arg(m_check.position).arg(m_check.error));
    underline(m_check.position, m_check.length);
}

void Gs1Memo::underline(int position, int length)
{
    QList<QTextEdit::ExtraSelection> marks;
    // A position of 0 or less means there is nothing to mark; the empty list then clears any
    // earlier underline.
    if (position > 0) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(m_memo->document());
        // The position is 1-based. `characterCount()` counts the final paragraph separator, so
        // `characterCount() - 1` is the last valid cursor position. Example: position 3 and length
        // 2 in "0123456" select from 2 to 4 and underline "23".
        mark.cursor.setPosition(std::min(position - 1, m_memo->document()->characterCount() - 1));
        mark.cursor.setPosition(std::min(position - 1 + length, m_memo->document()->characterCount() - 1),
                                QTextCursor::KeepAnchor);
        mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.format.setUnderlineColor(Qt::red);
        marks.append(mark);
    }
    m_memo->setExtraSelections(marks);
}

} // namespace kalvora::dialogs
