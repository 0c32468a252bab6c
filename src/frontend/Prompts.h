#pragma once

// The message boxes the windows show, replaceable so that the windows can run unattended.

#include <QString>

#include <functional>

class QWidget;

namespace kalvora::frontend {

struct Prompts {
    std::function<void(QWidget* parent, const QString& title, const QString& text)> warning;
    std::function<void(QWidget* parent, const QString& title, const QString& text)> information;
    std::function<void(QWidget* parent, const QString& title, const QString& text)> error;
    // True on "yes".
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> question;

    // Modal message boxes with the matching icons.
    static Prompts messageBoxes();
};

} // namespace kalvora::frontend
