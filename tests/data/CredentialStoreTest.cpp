// The credential store where no secret service runs: passwords go to the 0600 file. The keyring
// path runs under a private Secret Service in keyring/.

#include "data/Credentials.h"

#include "TestSupport.h"
#include "data/support/NoSecretService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

// All group and other permission bits; if any of them is set, the owner-only checks below fail.
const auto Others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                    | QFileDevice::WriteOther | QFileDevice::ExeOther;

// noKeyring is declared before store, so it is constructed first and the store finds no secret
// service. The store file lies in a subfolder of the temporary folder that does not exist yet.
class CredentialFile : public ::testing::Test {
protected:
    testing::NoSecretService noKeyring;
    QTemporaryDir dir;
    CredentialStore store{dir.filePath(QStringLiteral("Kalvora/parolalar.json"))};
};

TEST_F(CredentialFile, FiledPasswordsAreJoinedBack)
{
    const QString sqlServer = QStringLiteral("Provider=SQLOLEDB.1;User ID=sa;Data Source=srv");
    const QString odbc = QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"DSN=STOK;UID=ali\"");
    // With nothing filed, join returns the string unchanged.
    EXPECT_EQ(store.join(sqlServer), sqlServer) << "nothing filed yet";
    ASSERT_TRUE(store.keep(sqlServer, QStringLiteral("eski")));
    // A second keep for the same connection replaces the first password.
    ASSERT_TRUE(store.keep(sqlServer, QStringLiteral("yeni")));
    ASSERT_TRUE(store.keep(odbc, QStringLiteral("x")));
    // The lookup string differs only in spacing and a trailing semicolon; the result is in the
    // stored form, with Password appended.
    EXPECT_EQ(store.join(QStringLiteral("Provider=SQLOLEDB.1; User ID = sa;Data Source=srv;")),
              QStringLiteral("Provider=SQLOLEDB.1;User ID=sa;Data Source=srv;Password=yeni;"))
        << "the later password replaces the earlier; spacing does not matter";
    // For an ODBC provider, PWD goes inside the quoted Extended Properties string and not at the
    // top level.
    EXPECT_EQ(store.join(odbc), QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"DSN=STOK;UID=ali;PWD=x;\";"))
        << "an ODBC source takes it inside its ODBC string";
    EXPECT_EQ(store.join(QStringLiteral("Provider=SQLOLEDB.1;User ID=veli;Data Source=srv")),
              QStringLiteral("Provider=SQLOLEDB.1;User ID=veli;Data Source=srv"))
        << "another user";
    const QString own = QStringLiteral("Provider=SQLOLEDB.1;Password=kendi;User ID=sa;Data Source=srv");
    // A string that already carries a password gets nothing added.
    EXPECT_EQ(store.join(own), own) << "a string with its own password";
}

TEST_F(CredentialFile, OnlyTheUserMayReadTheFile)
{
    ASSERT_TRUE(store.keep(QStringLiteral("Provider=PostgreSQL;Data Source=db"), QStringLiteral("p")));
    const auto file = QFile::permissions(store.filePath());
    EXPECT_TRUE(file.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(file & Others) << "file mode 0600";
    // The folder the store created must also be closed to group and others.
    EXPECT_FALSE(QFile::permissions(QFileInfo(store.filePath()).absolutePath()) & Others) << "folder mode 0700";
}

TEST_F(CredentialFile, FilesWrittenBeforeTheKeyringAreStillRead)
{
    // The folder is made by hand because the store has not written anything yet. The JSON below is
    // written directly, with the stored connection already in ODBC form and an extended flag set.
    QDir().mkpath(QFileInfo(store.filePath()).absolutePath());
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"connections": [{"connection": "Provider=MSDASQL.1;Extended Properties=\"DSN=STOK;UID=ali;\";",
                                    "password": "x", "extended": true}]})");
    file.close();
    // The string as the design file keeps it, the password taken out.
    EXPECT_EQ(store.join(QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"DSN=STOK;UID=ali;\";")),
              QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"DSN=STOK;UID=ali;PWD=x;\";"));
}

} // namespace
} // namespace kalvora::data
