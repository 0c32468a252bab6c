#include "data/Credentials.h"

#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

struct SplitCase {
    QString conString;
    QString withoutPassword;
    QString password;
    const char* source;
};

TEST(CredentialStore, PasswordsAreTakenOutOfConnectionStrings)
{
    const SplitCase cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Password=gizli;Data Source=C:\\d\\a.mdb;Persist Security Info=False",
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\d\\a.mdb;Persist Security Info=False;", "gizli",
         "Access string of the wizard with a password"},
        {"Provider=SQLOLEDB.1;Password=p w;Persist Security Info=true;User ID=sa;Initial Catalog=db;Data Source=srv",
         "Provider=SQLOLEDB.1;Persist Security Info=true;User ID=sa;Initial Catalog=db;Data Source=srv;", "p w",
         "SQL Server with a specific user"},
        {"Provider=MSDASQL.1;Extended Properties=\"DSN=STOK;PWD=x;UID=ali\"",
         "Provider=MSDASQL.1;Extended Properties=\"DSN=STOK;UID=ali;\";", "x", "ODBC password inside the ODBC string"},
        {"Provider=SQLite;Data Source=a.sqlite;", "Provider=SQLite;Data Source=a.sqlite;", "",
         "no password: unchanged"},
        {"Provider=SQLOLEDB.1;Password=;Data Source=srv", "Provider=SQLOLEDB.1;Password=;Data Source=srv", "",
         "empty password: unchanged"},
    };
    for (const SplitCase& c : cases) {
        const SplitConnection split = splitPassword(c.conString);
        EXPECT_EQ(split.withoutPassword, c.withoutPassword) << c.source;
        EXPECT_EQ(split.password, c.password) << c.source;
        EXPECT_EQ(split.hadPassword, !c.password.isEmpty()) << c.source;
    }
}

TEST(CredentialStore, FiledPasswordsAreJoinedBack)
{
    QTemporaryDir dir;
    const CredentialStore store(dir.filePath(QStringLiteral("Kalvora/parolalar.json")));
    const QString sqlServer = QStringLiteral("Provider=SQLOLEDB.1;Password=eski;User ID=sa;Data Source=srv");
    const QString odbc = QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"DSN=STOK;UID=ali;PWD=x\"");
    EXPECT_EQ(store.join(QStringLiteral("Provider=SQLOLEDB.1;User ID=sa;Data Source=srv")),
              QStringLiteral("Provider=SQLOLEDB.1;User ID=sa;Data Source=srv"))
        << "nothing filed yet";
    ASSERT_TRUE(store.remember(sqlServer));
    ASSERT_TRUE(store.remember(QStringLiteral("Provider=SQLOLEDB.1;Password=yeni;User ID=sa;Data Source=srv")));
    ASSERT_TRUE(store.remember(odbc));
    EXPECT_EQ(splitPassword(store.join(QStringLiteral("Provider=SQLOLEDB.1; User ID = sa;Data Source=srv;"))).password,
              QStringLiteral("yeni"))
        << "the later password replaces the earlier; spacing does not matter";
    EXPECT_EQ(store.join(splitPassword(odbc).withoutPassword),
              QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"DSN=STOK;UID=ali;PWD=x;\";"));
    EXPECT_EQ(store.join(QStringLiteral("Provider=SQLOLEDB.1;User ID=veli;Data Source=srv")),
              QStringLiteral("Provider=SQLOLEDB.1;User ID=veli;Data Source=srv"))
        << "another user";
    EXPECT_EQ(store.join(sqlServer), sqlServer) << "a string with its own password";
}

TEST(CredentialStore, OnlyTheUserMayReadTheStore)
{
    QTemporaryDir dir;
    const CredentialStore store(dir.filePath(QStringLiteral("Kalvora/parolalar.json")));
    ASSERT_TRUE(store.remember(QStringLiteral("Provider=PostgreSQL;Data Source=db;Password=p")));
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const auto file = QFile::permissions(store.filePath());
    EXPECT_TRUE(file.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(file & others) << "file mode 0600";
    EXPECT_FALSE(QFile::permissions(dir.filePath(QStringLiteral("Kalvora"))) & others) << "folder mode 0700";
}

TEST(CredentialStore, StringsWithoutPasswordWriteNothing)
{
    QTemporaryDir dir;
    const CredentialStore store(dir.filePath(QStringLiteral("parolalar.json")));
    EXPECT_TRUE(store.remember(QStringLiteral("Provider=SQLite;Data Source=a.sqlite")));
    EXPECT_FALSE(QFile::exists(store.filePath()));
}

} // namespace
} // namespace kalvora::data
