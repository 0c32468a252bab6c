#include "WizardDriver.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kalvora::app::testing {

WizardRun runWizard(QWidget* parent, PaperOptions& paper, const std::function<void(wizard::Tyeni_database&)>& steps)
{
    WizardRun run;
    bool driven = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            run.messages << box->text();
            box->done(QMessageBox::Ok);
        } else if (auto* wizard = qobject_cast<wizard::Tyeni_database*>(modal); wizard && !driven) {
            driven = true;
            // Not in this slot: Qt delivers no timer event to a slot still running, and the
            // boxes the steps bring up must still be answered.
            QTimer::singleShot(0, wizard, [wizard, &steps] {
                steps(*wizard);
                if (wizard->isVisible()) // the steps did not finish it: "Vazgeç"
                    click(wizard->cancelButton());
            });
        }
    });
    poll.start(10);
    run.finished = wizard::runConnectionWizard(parent, paper);
    return run;
}

QPushButton* buttonOf(QWidget* page, const QString& caption)
{
    for (QPushButton* button : page->findChildren<QPushButton*>())
        if (button->accessibleName() == caption)
            return button;
    ADD_FAILURE() << "no button " << caption.toStdString() << " on " << page->objectName().toStdString();
    return nullptr;
}

void click(QAbstractButton* button)
{
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace kalvora::app::testing
