#pragma once

// Opens the connection wizard through its entry point, runs a test's steps on its pages as a
// person would, and answers every message box on the way.

#include "designer/data/wizard/ConnectionWizard.h"

#include <QPushButton>
#include <QStringList>

#include <functional>

namespace kalvora::app::testing {

struct WizardRun {
    bool finished = false; // runConnectionWizard said true
    QStringList messages;  // the texts of the message boxes shown, in order
};

// runConnectionWizard on `paper`, with `steps` done on the wizard once it shows.
WizardRun runWizard(QWidget* parent, PaperOptions& paper, const std::function<void(wizard::Tyeni_database&)>& steps);

// The button of `page` that a person reads as `caption`; fails the test when there is none.
QPushButton* buttonOf(QWidget* page, const QString& caption);
// Clicks with the mouse.
void click(QAbstractButton* button);

} // namespace kalvora::app::testing
