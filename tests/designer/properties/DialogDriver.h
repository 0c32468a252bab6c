#pragma once

// Drives a modal property dialog as a person does: finds its controls by the name a person
// reads, changes them and presses its buttons.

#include <QColor>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace kalvora::properties::testing {

// Runs `work` on the modal dialog that the next statement opens.
void onModalDialog(const std::function<void(QDialog&)>& work);

// The control a person reads as `name` (its caption, accessible name or tooltip).
QWidget* control(QWidget& dialog, const QString& name);
void setNumber(QWidget& dialog, const QString& name, double value);
void chooseText(QWidget& dialog, const QString& name, const QString& entry); // a drop-down entry
void click(QWidget& dialog, const QString& name);                            // buttons, toggles, check boxes
void typeMemo(QWidget& dialog, const QString& name, const QString& text);
void pickColor(QWidget& dialog, const QString& name, const QColor& color); // a standard colour
void showTab(QDialog& dialog, const QString& caption);

} // namespace kalvora::properties::testing
