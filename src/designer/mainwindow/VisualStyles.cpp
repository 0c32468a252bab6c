#include "designer/mainwindow/VisualStyles.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace kalvora::app {

namespace {

const QString SystemStyle = QStringLiteral("Sistem");
const QString DarkStyle = QStringLiteral("Koyu");

QPalette darkPalette()
{
    const QColor window(0x2B, 0x2D, 0x30);
    const QColor base(0x1E, 0x1F, 0x22);
    const QColor text(0xE6, 0xE6, 0xE6);
    const QColor accent(0x3D, 0x8E, 0xD9);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, accent);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Mid, QColor(0x45, 0x47, 0x4A));
    p.setColor(QPalette::Dark, QColor(0x18, 0x19, 0x1B));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

} // namespace

QStringList visualStyleNames()
{
    return {SystemStyle, DarkStyle};
}

QString currentStyleName()
{
    return QApplication::style() ? QApplication::style()->name() : QString();
}

void applyVisualStyle(const QString& name, const QString& systemStyle)
{
    if (name == SystemStyle) {
        if (QStyle* style = QStyleFactory::create(systemStyle))
            QApplication::setStyle(style);
        QApplication::setPalette(QApplication::style()->standardPalette());
    } else if (name == DarkStyle) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
}

} // namespace kalvora::app
