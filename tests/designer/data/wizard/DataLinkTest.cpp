// The data-link dialog: the fields follow the raw string and the other way round, the password
// stays in its masked box, and "Bağlantıyı Sına" tells the driver's answer.

#include "WizardDriver.h"

#include "data/support/SampleData.h"
#include "designer/data/wizard/PromptDataLink.h"
#include "designer/data/wizard/WizardTexts.h"
#include "designer/mainwindow/ShellTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;
using wizard::PromptDataLinkDialog;

namespace {

// The texts of the message boxes `action` shows, each closed as it appears.
QStringList boxesOf(const std::function<void()>& action)
{
    // Polls every 10 ms for a modal QMessageBox. The timer keeps firing while such a box runs its
    // own event loop, so each box is read and closed with Ok, and action can return. Texts come
    // back in the order shown; an empty list means action showed no box.
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    poll.start(10);
    action();
    return texts;
}

TEST(DataLink, ShowsThePasswordOnlyMaskedAndJoinsItBack)
{
    ensureApplication();
    // The password is left out of the shown string but kept in the masked box, and
    // connectionString joins it back.
    PromptDataLinkDialog dialog(
        QStringLiteral("Provider=PostgreSQL;Data Source=db;Initial Catalog=stok;User ID=ali;Password=gizli;"));
    EXPECT_EQ(dialog.shownString(),
              QStringLiteral("Provider=PostgreSQL;Data Source=db;Initial Catalog=stok;User ID=ali;"));
    EXPECT_EQ(dialog.kindBox()->currentText(), QStringLiteral("PostgreSQL"));
    EXPECT_EQ(dialog.field(QStringLiteral("Initial Catalog"))->text(), QStringLiteral("stok"));
    // The Port field is visible for PostgreSQL, while Separator stays hidden.
    EXPECT_FALSE(dialog.field(QStringLiteral("Port"))->isHidden());
    EXPECT_TRUE(dialog.field(QStringLiteral("Separator"))->isHidden()) << "only the fields of the kind";
    EXPECT_EQ(dialog.passwordBox()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.passwordBox()->text(), QStringLiteral("gizli"));
    EXPECT_TRUE(dialog.connectionString().contains(QStringLiteral("Password=gizli")));
}

TEST(DataLink, FieldsAndRawStringFollowEachOther)
{
    ensureApplication();
    PromptDataLinkDialog dialog(QStringLiteral("Provider=SQLite;Data Source=a.sqlite;"));
    QLineEdit* source = dialog.field(QStringLiteral("Data Source"));
    source->selectAll();
    // Typing into the field rewrites the shown string at once.
    QTest::keyClicks(source, QStringLiteral("b.sqlite"));
    EXPECT_EQ(dialog.shownString(), QStringLiteral("Provider=SQLite;Data Source=b.sqlite;"));

    // Setting the raw text works the other way round: the kind box, the fields and the password
    // box follow it, and PWD counts as a password key here.
    dialog.rawBox()->setPlainText(QStringLiteral("Provider=MSDASQL.1;Data Source=Stok;PWD=gizli;"));
    EXPECT_EQ(dialog.kindBox()->currentText(), QStringLiteral("ODBC Veri Kaynağı"));
    EXPECT_EQ(source->text(), QStringLiteral("Stok"));
    EXPECT_FALSE(dialog.shownString().contains(QStringLiteral("gizli"))) << "a typed password moves to its box";
    EXPECT_EQ(dialog.passwordBox()->text(), QStringLiteral("gizli"));
}

TEST(DataLink, TestButtonTellsTheDriverAnswer)
{
    ensureApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("urunler.sqlite"));
    test::writeSqlite(file);
    PromptDataLinkDialog dialog(QStringLiteral("Provider=SQLite;Data Source=") + file);
    QPushButton* test = buttonOf(&dialog, QStringLiteral("Bağlantıyı Sına"));
    // The driver opens the file that writeSqlite wrote, so the only box shows ConnectedMessage.
    EXPECT_EQ(boxesOf([&] { click(test); }), QStringList{QString::fromUtf16(wizard::ConnectedMessage)});

    dialog.field(QStringLiteral("Data Source"))->clear();
    // A path that does not exist gives ConnectFailedMessage followed by the path and the driver's
    // own text.
    QTest::keyClicks(dialog.field(QStringLiteral("Data Source")), file + QStringLiteral(".yok"));
    EXPECT_EQ(boxesOf([&] { click(test); }), QStringList{QString::fromUtf16(wizard::ConnectFailedMessage) + file
                                                         + QStringLiteral(".yok: dosya bulunamadı")});
}

} // namespace
