/*
 * Runs the progress dialog of a run: a tool window of 213 by 48 holding one plain-text label in a
 * bold fixed-pitch font. setStatus turns carriage returns into line breaks and only ever grows the
 * window to fit, and refresh keeps the window in front while handling pending events. Closing it
 * by its close box or by Escape sets the tag to 1, and nothing here sets it back to 0, so a run
 * that reads tag() after each refresh stops for good once it sees 1.
 */
#include "designer/printing/StatusWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace kalvora::app {

namespace {

QFont statusFont()
{
    QFont font(QStringLiteral("Courier New"));
    // The TypeWriter hint lets Qt fall back to another fixed-pitch family when Courier New is
    // missing, so the digits still line up.
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(19);
    font.setBold(true);
    return font;
}

} // namespace

Tgosteronizleme::Tgosteronizleme(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_label(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Durum"));
    setWindowModality(Qt::ApplicationModal);
    m_label->setFont(statusFont());
    m_label->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    // 213 x 48 is the window's size; a wider text (two fields of ten digits) widens it rather
    // than cutting off the last digits.
    setMinimumSize(213, 48);
    resize(213, 48);
}

void Tgosteronizleme::setStatus(const QString& text)
{
    QString lines = text;
    // Each \r becomes \n, so "12\r3" shows as two lines; a \r\n pair becomes two line feeds and
    // leaves an empty line between.
    lines.replace(u'\r', u'\n');
    m_label->setText(lines);
    const QSize needed = m_label->sizeHint();
    // The window only grows: a shorter text later leaves it at its largest size.
    if (needed.width() > width() || needed.height() > height())
        resize(std::max(width(), needed.width()), std::max(height(), needed.height()));
}

QString Tgosteronizleme::status() const
{
    return m_label->text();
}

void Tgosteronizleme::showCentred()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
}

void Tgosteronizleme::refresh()
{
    if (isVisible())
        raise();
    QCoreApplication::processEvents();
}

void Tgosteronizleme::closeEvent(QCloseEvent* event)
{
    m_tag = 1;
    QDialog::closeEvent(event);
}

// Escape closes the window like its close box.
void Tgosteronizleme::reject()
{
    m_tag = 1;
    QDialog::reject();
}

} // namespace kalvora::app
