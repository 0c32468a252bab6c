/*
 * Drives modal dialogs the way a user does. onModalDialog waits for the next modal QDialog.
 * control finds a child by its accessible name or button caption. Each other helper casts that
 * child to the Qt control it expects, then changes it as a user action would. When a control,
 * entry, swatch or tab is missing, the helpers report a gtest failure instead of crashing.
 */
#include "DialogDriver.h"

#include "designer/mainwindow/ModalDriver.h"
#include "surface/pickers/ColorButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kalvora::properties::testing {

using app::testing::whenModal;

// Waits for the dialog: filling it may run the event loop before it is shown (opening the data
// source).
void onModalDialog(const std::function<void(QDialog&)>& work)
{
    // whenModal gets up to 200 tries, and the failure callback runs if no dialog appears in that
    // time.
    whenModal<QDialog>(
        work, [] { ADD_FAILURE() << "no dialog opened"; }, 200);
}

QWidget* control(QWidget& dialog, const QString& name)
{
    // The first match in findChildren order wins; with duplicate names, later controls are never
    // reached.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const auto* button = qobject_cast<QAbstractButton*>(w);
        if (w->accessibleName() == name || (button && button->text() == name))
            return w;
    }
    ADD_FAILURE() << "no control " << name.toStdString();
    // A null return makes each caller's qobject_cast give null, so the caller fails at its own
    // check.
    return nullptr;
}

void setNumber(QWidget& dialog, const QString& name, double value)
{
    QWidget* w = control(dialog, name);
    // The double spin box is tried first; for an integer spin box int() truncates, so 2.7 sets 2.
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(w))
        spin->setValue(value);
    else if (auto* whole = qobject_cast<QSpinBox*>(w))
        whole->setValue(int(value));
    else
        ADD_FAILURE() << name.toStdString() << " holds no number";
}

void chooseText(QWidget& dialog, const QString& name, const QString& entry)
{
    auto* box = qobject_cast<QComboBox*>(control(dialog, name));
    ASSERT_NE(box, nullptr) << name.toStdString();
    const int index = box->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit the user-only activated signals, so they are emitted by hand
    // for slots that react to a user's choice.
    emit box->activated(index);
    emit box->textActivated(entry);
}

void click(QWidget& dialog, const QString& name)
{
    auto* button = qobject_cast<QAbstractButton*>(control(dialog, name));
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

void typeMemo(QWidget& dialog, const QString& name, const QString& text)
{
    QWidget* w = control(dialog, name);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        rich->setPlainText(text);
    else
        ADD_FAILURE() << name.toStdString() << " is no memo";
}

void pickColor(QWidget& dialog, const QString& name, const QColor& color)
{
    auto* button = qobject_cast<ColorButton*>(control(dialog, name));
    ASSERT_NE(button, nullptr) << name.toStdString();
    // Swatches are matched on their accessible name, compared with QColor::name() in #rrggbb form.
    for (QToolButton* swatch : button->menu()->findChildren<QToolButton*>()) {
        if (swatch->accessibleName() == color.name())
            return swatch->click();
    }
    ADD_FAILURE() << "no swatch " << color.name().toStdString();
}

void showTab(QDialog& dialog, const QString& caption)
{
    // Only the first QTabWidget found is searched.
    auto* tabs = dialog.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == caption)
            return tabs->setCurrentIndex(i);
    }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

} // namespace kalvora::properties::testing
