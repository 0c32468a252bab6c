#pragma once

// Driving a modal dialog from a test: the dialog's exec() blocks the test, so the work is
// queued before the command that shows it.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kalvora::app::testing {

// Runs `act` on the modal widget of type W as soon as it shows. When none shows within `tries`
// polls, `missing` runs (a test's failure) and whatever modal widget is up is closed, so the
// test ends instead of waiting.
template <typename W> void whenModal(std::function<void(W&)> act, std::function<void()> missing = {}, int tries = 500)
{
    QTimer::singleShot(10, [act, missing, tries] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            act(*w);
            return;
        }
        if (tries > 0) {
            whenModal<W>(act, missing, tries - 1);
            return;
        }
        if (missing)
            missing();
        if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
}

} // namespace kalvora::app::testing
