// The credential store where a secret service runs. Started by run-in-keyring.sh, which gives
// the test a private D-Bus session with its own unlocked GNOME Keyring; secret-tool reads the
// Secret Service directly, so these checks do not rest on our own reading code.

#include "data/Credentials.h"
#include "data/PasswordFile.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

// What the Secret Service holds for the key under the service "Kalvora" (QtKeychain files the
// key as "user" and the service as "server"); empty when nothing.
QString secretServiceHolds(const QString& key)
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("server"),
                                               QStringLiteral("Kalvora"), QStringLiteral("user"), key});
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

class KeyringStore : public ::testing::Test {
protected:
    QTemporaryDir dir;
    CredentialStore store{dir.filePath(QStringLiteral("Kalvora/parolalar.json"))};
};

TEST_F(KeyringStore, PasswordsGoToTheKeyringAndComeBack)
{
    ASSERT_TRUE(store.keep(QStringLiteral("Provider=PostgreSQL; Data Source=db"), QStringLiteral("Gizli-1")));
    EXPECT_FALSE(QFile::exists(store.filePath())) << "the fallback file is not written";
    EXPECT_EQ(secretServiceHolds(QStringLiteral("Provider=PostgreSQL;Data Source=db;")), QStringLiteral("Gizli-1"));
    EXPECT_EQ(store.join(QStringLiteral("Provider=PostgreSQL;Data Source=db")),
              QStringLiteral("Provider=PostgreSQL;Data Source=db;Password=Gizli-1;"));
}

TEST_F(KeyringStore, FileEntriesMoveIntoTheKeyring)
{
    const PasswordFile file(store.filePath());
    ASSERT_TRUE(file.write({{QStringLiteral("Provider=SQLOLEDB.1;User ID=sa;Data Source=srv;"), QStringLiteral("a")},
                            {QStringLiteral("Provider=SQLOLEDB.1;User ID=veli;Data Source=srv;"), QStringLiteral("b")}},
                           nullptr));
    EXPECT_EQ(store.join(QStringLiteral("Provider=SQLOLEDB.1;User ID=sa;Data Source=srv")),
              QStringLiteral("Provider=SQLOLEDB.1;User ID=sa;Data Source=srv;Password=a;"));
    EXPECT_FALSE(QFile::exists(store.filePath())) << "every entry left the file";
    EXPECT_EQ(secretServiceHolds(QStringLiteral("Provider=SQLOLEDB.1;User ID=sa;Data Source=srv;")), u"a");
    EXPECT_EQ(secretServiceHolds(QStringLiteral("Provider=SQLOLEDB.1;User ID=veli;Data Source=srv;")), u"b");
}

TEST_F(KeyringStore, AnOlderFileEntryNeverReplacesANewerPassword)
{
    const QString key = QStringLiteral("Provider=PostgreSQL;Data Source=eski;");
    ASSERT_TRUE(PasswordFile(store.filePath()).write({{key, QStringLiteral("eski")}}, nullptr));
    ASSERT_TRUE(store.keep(key, QStringLiteral("yeni")));
    EXPECT_FALSE(QFile::exists(store.filePath()));
    EXPECT_EQ(secretServiceHolds(key), u"yeni");
}

} // namespace
} // namespace kalvora::data

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the keyring jobs run in its event loop
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
