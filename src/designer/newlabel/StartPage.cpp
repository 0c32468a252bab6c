/*
 * Builds the wizard's first page, where the user starts from a blank label or an existing design,
 * and previews a chosen design with its sheet and label sizes. The page opens no file dialog
 * itself: "Seç" only emits chooseRequested, and a path comes back through showDesign. Choosing the
 * blank option hides the preview again and emits blankChosen.
 */
#include "designer/newlabel/StartPage.h"

#include "designer/mainwindow/LabelPreview.h"
#include "designer/newlabel/GeometrySpins.h"
#include "model/document/BlockDocument.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kalvora::app {

QString sheetSizeCaption(double sheetWidth, double sheetHeight, double labelWidth, double labelHeight)
{
    // Up to 15 significant digits with trailing zeros dropped, so (210, 297, 70, 37.5) gives
    // "Sayfa Boyutu: 210 x 297" and "Etiket Boyutu: 70 x 37.5".
    auto n = [](double v) { return QString::number(v, 'g', 15); };
    return QStringLiteral("Sayfa Boyutu: ") + n(sheetWidth) + QStringLiteral(" x ") + n(sheetHeight) + u'\n'
           + QStringLiteral("Etiket Boyutu: ") + n(labelWidth) + QStringLiteral(" x ") + n(labelHeight);
}

StartPage::StartPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Default"));
    auto* group = new QGroupBox(QStringLiteral("Başlangıç Noktası"), this);
    m_bos = new QRadioButton(QStringLiteral("Boş Etiket Biçimi"), group);
    m_varOlan = new QRadioButton(QStringLiteral("Var Olan Etiket Biçimi"), group);
    m_sec = new QPushButton(QStringLiteral("Seç"), group);
    // The page starts on the blank option, so "Seç" starts disabled; the toggled connection below
    // then keeps it enabled exactly while "Var Olan Etiket Biçimi" is checked.
    m_bos->setChecked(true);
    m_sec->setEnabled(false);
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(m_bos);
    choices->addWidget(m_varOlan);
    choices->addWidget(m_sec, 0, Qt::AlignLeft);
    choices->addStretch();

    m_viewer = new LabelPreview(this);
    m_viewer->setAccessibleName(QStringLiteral("Etiket Biçimi"));
    m_viewer->setMinimumSize(300, 220);
    m_viewer->hide();
    m_sizeCaption = new QLabel(this);
    m_sizeCaption->hide();
    auto* right = new QVBoxLayout;
    right->addWidget(m_viewer, 1);
    right->addWidget(m_sizeCaption);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(right, 1);

    connect(m_bos, &QRadioButton::toggled, this, [this](bool on) {
        // toggled also fires when the button is switched off, which must not hide the preview.
        if (!on)
            return;
        m_sec->setEnabled(false);
        m_viewer->hide();
        m_sizeCaption->hide();
        emit blankChosen();
    });
    connect(m_varOlan, &QRadioButton::toggled, m_sec, &QPushButton::setEnabled);
    connect(m_sec, &QPushButton::clicked, this, &StartPage::chooseRequested);
}

bool StartPage::showDesign(const QString& path)
{
    // The viewer is shown and its scale reset before loading, so after a failed load it stays
    // visible and the caption keeps its previous text and visibility.
    m_viewer->show();
    m_viewer->setScale(1.0f);
    if (!m_viewer->loadFromFile(path))
        return false;
    m_viewer->fitLabel();
    // The sizes are read from the viewer's loaded document only after fitting.
    const surface::SheetGrid sheet = sheetGridInMillimetres(*m_viewer->document());
    m_sizeCaption->setText(
        sheetSizeCaption(sheet.SayfaGenislik, sheet.SayfaYukseklik, sheet.EtiketGenislik, sheet.EtiketYukseklik));
    m_sizeCaption->show();
    return true;
}

} // namespace kalvora::app
