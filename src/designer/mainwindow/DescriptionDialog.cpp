/*
 * A modal editor for the label's description: a plain-text memo filled with the given text and two
 * buttons that close the dialog with different result codes. The caller reads the text back with
 * text().
 */
#include "designer/mainwindow/DescriptionDialog.h"

#include "designer/mainwindow/ShellTexts.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvora::app {

Tformetiketaciklama::Tformetiketaciklama(const QString& text, QWidget* parent)
    : QDialog(parent), m_memo(new QPlainTextEdit(text, this))
{
    setWindowTitle(texts::DescriptionCaption);
    resize(420, 260);
    auto* ok = new QPushButton(texts::Ok, this);
    auto* cancel = new QPushButton(texts::Cancel, this);
    ok->setDefault(true);
    // done(1) and done(2) replace accept and reject so that callers can tell the buttons apart by
    // code; closing with Escape rejects with 0, which is neither.
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memo);
    layout->addLayout(buttons);
}

QString Tformetiketaciklama::text() const
{
    return m_memo->toPlainText();
}

} // namespace kalvora::app
