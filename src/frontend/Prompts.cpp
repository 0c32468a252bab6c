/*
 * Builds the default Prompts from modal QMessageBox calls, each blocking until the user closes the
 * box.
 */
#include "frontend/Prompts.h"

#include <QMessageBox>

namespace kalvora::frontend {

Prompts Prompts::messageBoxes()
{
    Prompts p;
    p.warning = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::warning(parent, title, text);
    };
    p.information = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::information(parent, title, text);
    };
    p.error = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::critical(parent, title, text);
    };
    p.question = [](QWidget* parent, const QString& title, const QString& text) {
        // Only the Yes button gives true; No or closing the box gives false.
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    return p;
}

} // namespace kalvora::frontend
