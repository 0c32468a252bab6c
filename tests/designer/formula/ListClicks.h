#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace kalvora::test {

// Clicks a row of a list as a person would.
inline void clickRow(QListWidget* list, int row)
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Clicks the button of `window` that a person reads as `name`.
inline void clickButton(QWidget* window, const QString& name)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->accessibleName() == name) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << name.toStdString();
}

// Runs `drive` on the window of type T as soon as it shows (a modal dialog's exec starts later).
template <typename T> void whenShown(std::function<void(T&)> drive, int attempts = 200)
{
    QTimer::singleShot(10, [drive, attempts] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<T*>(widget); window && window->isVisible()) {
                drive(*window);
                return;
            }
        }
        if (attempts > 0)
            whenShown<T>(drive, attempts - 1);
        else
            ADD_FAILURE() << "the window did not show";
    });
}

} // namespace kalvora::test
