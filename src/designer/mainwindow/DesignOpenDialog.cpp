/*
 * Extends the Qt file dialog with a preview panel on the right for design files. Each change of
 * the current file calls showPreview, which loads the file into a LabelPreview when its name looks
 * like a design and then shows the label's size and description beside it. A file that is not a
 * design, or that fails to load, empties all three parts of the panel, so no stale preview is
 * left.
 */
#include "designer/mainwindow/DesignOpenDialog.h"

#include "designer/mainwindow/LabelPreview.h"
#include "designer/mainwindow/ShellTexts.h"
#include "model/document/BlockDocument.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace kalvora::app {

namespace {

QString shortest(double value)
{
    // Shortest round-trip form: 80 gives "80" and 80.5 gives "80.5", with no trailing zeros.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString sizesText(const BlockDocument& document)
{
    const PaperOptions& paper = document.Paper();
    QString text = texts::SizesLabel + shortest(paper.Width) + QLatin1Char('x') + shortest(paper.Height);
    if (document.unitType() == UnitType::Millimeter)
        text += QLatin1String(" mm");
    return text;
}

} // namespace

bool isPreviewableDesign(const QString& path)
{
    const QFileInfo info(path);
    // The name is upper-cased first, so "label.bed" matches too; the test is a substring check, so
    // a name with .BED anywhere in it passes.
    return info.isFile() && info.fileName().toUpper().contains(QLatin1String(".BED"));
}

TBEOpen::TBEOpen(QWidget* parent, const QString& folder) : QFileDialog(parent, QString(), folder)
{
    // Only the Qt-drawn dialog has a QGridLayout to extend; the qobject_cast leaves the dialog
    // without a panel if the layout is anything else.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilter(texts::OpenFilter);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(buildPanel(), 0, grid->columnCount(), grid->rowCount(), 1);
    resize(sizeHint().width() + 100 + 240, qMax(sizeHint().height(), 460));
    connect(this, &QFileDialog::currentChanged, this, &TBEOpen::showPreview);
}

QWidget* TBEOpen::buildPanel()
{
    auto* panel = new QWidget(this);
    panel->setFixedWidth(260);
    m_sizes = new QLabel(texts::NoPreview, panel);
    m_preview = new LabelPreview(panel);
    m_preview->setFixedHeight(300);
    m_description = new QLabel(panel);
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(6, 0, 0, 0);
    column->addWidget(m_sizes);
    column->addWidget(m_preview);
    column->addWidget(m_description, 1);
    return panel;
}

void TBEOpen::showPreview(const QString& path)
{
    if (!isPreviewableDesign(path) || !m_preview->loadFromFile(path)) {
        m_preview->setDocument(nullptr);
        m_sizes->clear();
        m_description->clear();
        return;
    }
    m_preview->setScale(1.0f);
    m_preview->fitLabel();
    const BlockDocument& document = *m_preview->document();
    m_sizes->setText(sizesText(document));
    m_description->setText(texts::DescriptionLabel + document.Paper().Aciklama);
}

} // namespace kalvora::app
