/*
 * A white widget that paints the last drawBlockSample picture centred, shrunk to fit but never
 * enlarged. The error label sits pinned to the bottom and shows only when the sample has an error.
 * Painting uses only the stored sample, so redraw must run after every change to the block.
 */
#include "designer/barcode/BarcodeSample.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kalvora::dialogs {

BarcodeSample::BarcodeSample(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Örnek"));
    m_error = new QLabel;
    m_error->setAccessibleName(QStringLiteral("Barkod hatası"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #c00000"));
    m_error->hide();
    auto* layout = new QVBoxLayout(this);
    // The stretch above the label keeps it pinned to the bottom of the widget.
    layout->addStretch(1);
    layout->addWidget(m_error);
    setMinimumSize(160, 120);
}

void BarcodeSample::redraw(Block& block)
{
    m_sample = drawBlockSample(block);
    m_error->setText(m_sample.error);
    m_error->setVisible(!m_sample.error.isEmpty());
    update();
}

// Above the error text, with a small margin.
QRect BarcodeSample::pictureArea() const
{
    QRect area = rect().adjusted(4, 4, -4, -4);
    if (m_error->isVisible())
        area.setBottom(m_error->geometry().top() - 4);
    return area;
}

void BarcodeSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_sample.picture.isNull())
        return;
    const QRect area = pictureArea();
    QSize size = m_sample.picture.size();
    // Only a picture larger than the area is scaled, keeping its aspect: 400×100 in 200×200
    // becomes 200×50. A smaller picture keeps its pixel size.
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_sample.picture);
}

} // namespace kalvora::dialogs
