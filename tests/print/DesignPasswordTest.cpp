// A design file never carries its data source's password: saving hands it to the program's
// keeper (or, without one, only leaves it out), and opening the data source joins it back from
// the user's credential store.

#include "TesmarRun.h"

#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "data/Credentials.h"
#include "data/DataSet.h"
#include "data/support/NoSecretService.h"
#include "print/LabelData.h"
#include "script/ConnectionPassword.h"

#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

// Points the user's home and configuration folders at a temporary one, with no secret service
// to reach, for the length of a test.
class UserConfig {
public:
    // Members are built in declaration order, so the temporary folder exists before the body
    // points the variables at it. The destructor body restores them before that folder is removed.
    UserConfig() : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral(".config")).toLocal8Bit());
    }
    ~UserConfig()
    {
        qputenv("HOME", m_oldHome);
        // qgetenv gives a null array for an unset variable, so an unset XDG_CONFIG_HOME is unset
        // again rather than set to empty.
        m_oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }
    QString path() const { return m_dir.path(); }

private:
    // Declared first, so it is built before the folder and destroyed after it, lasting the whole
    // test.
    testing::NoSecretService m_noKeyring;
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};

// withoutPassword is what the keeper must receive for withPassword: the same fields in the same
// order without the Password pair, ending in ';'.
const QString withPassword = QStringLiteral("Provider=SQLOLEDB.1;Password=Gizli-42;Persist Security Info=true;"
                                            "User ID=sa;Initial Catalog=db;Data Source=srv");
const QString withoutPassword =
    QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=true;User ID=sa;Initial Catalog=db;Data Source=srv;");

// Runs the label data preparation on the paper and returns the connection string it ends with, the
// one a run would connect with after any password is joined back.
QString preparedConnection(const BlockDocument& document)
{
    data::DataSet set;
    PrepareLabelData(document.Paper(), set);
    return set.connectionString;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, not an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // Hidden files and subfolders are included, so files under the temporary ".config" folder are
    // found as well.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    return files;
}

// A design written by an earlier version, its password still in the connection string.
void writeDesignCarryingPassword(const QString& path)
{
    {
        // Saved in its own scope from a plain data-bound design, only to get a valid file whose
        // connection entry can be patched.
        BlockDocument document;
        document.Paper().DataKullan = true;
        ASSERT_TRUE(fileformat::SaveToTextFile(document, path));
    }
    QByteArray text = contents(path);
    // Everything from the connection key up to the DataKullan key is replaced. The CRLF and
    // two-space indent keep DataKullan on its own indented line.
    const qsizetype at = text.indexOf("Paper.ConString = ");
    ASSERT_GE(at, 0);
    const qsizetype end = text.indexOf("Paper.DataKullan", at);
    ASSERT_GT(end, at);
    text.replace(at, end - at, "Paper.ConString = '" + withPassword.toLatin1() + "'\r\n  ");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// One call to the keeper: the connection it was given and the password split from it.
struct Handed {
    QString connection;
    QString password;
};

TEST(DesignPassword, SavingHandsThePasswordToTheKeeperAndOpeningJoinsItBack)
{
    UserConfig config;
    QTemporaryDir dir;
    QList<Handed> handed;
    // Records each call, then keeps the password in the user's credential file, which UserConfig
    // places under the temporary configuration folder. Its result becomes the keeper's result.
    const fileformat::PasswordKeeper keeper = [&handed](const QString& connection, const QString& password,
                                                        QString* error) {
        handed.append({connection, password});
        return data::CredentialStore(data::CredentialStore::userFile()).keep(connection, password, error);
    };
    BlockDocument document;
    document.Paper().ConString = withPassword;
    document.Paper().DataKullan = true;
    QString error;
    ASSERT_TRUE(fileformat::SaveToTextFile(document, dir.filePath(QStringLiteral("etiket.bed")), &error, keeper))
        << error.toStdString();
    ASSERT_TRUE(fileformat::SaveToBinaryFile(document, dir.filePath(QStringLiteral("etiket.bin")), &error, keeper));
    // The text and binary saves each hand the password over once, so two calls; only the first is
    // checked field by field.
    ASSERT_EQ(handed.size(), 2);
    EXPECT_EQ(handed[0].connection, withoutPassword);
    EXPECT_EQ(handed[0].password, QStringLiteral("Gizli-42"));
    const QByteArray saved = contents(dir.filePath(QStringLiteral("etiket.bed")));
    EXPECT_FALSE(saved.contains("Gizli-42"));
    EXPECT_TRUE(saved.contains("User ID=sa"));
    EXPECT_FALSE(contents(dir.filePath(QStringLiteral("etiket.bin"))).contains("Gizli-42"));

    BlockDocument loaded;
    // Loading leaves the password out of ConString; preparing the label data fetches it from the
    // user's credential file.
    fileformat::LoadFromTextFile(loaded, dir.filePath(QStringLiteral("etiket.bed")));
    EXPECT_FALSE(loaded.Paper().ConString.contains(u"Gizli-42"));
    EXPECT_EQ(script::splitPassword(preparedConnection(loaded)).password, QStringLiteral("Gizli-42"))
        << "no secret service here: joined back from the user's file";
}

TEST(DesignPassword, WithoutAKeeperSavingWritesTheDesignOnly)
{
    UserConfig config;
    QTemporaryDir dir;
    BlockDocument document;
    document.Paper().ConString = withPassword;
    const QString path = dir.filePath(QStringLiteral("etiket.bed"));
    // No keeper is passed: the password is dropped and stored nowhere.
    ASSERT_TRUE(fileformat::SaveToTextFile(document, path));
    EXPECT_FALSE(contents(path).contains("Gizli-42"));
    // Only the design lands in the folder, and the configuration folder stays empty, so no
    // credential file was written.
    EXPECT_EQ(filesBelow(dir.path()), QStringList{path});
    EXPECT_EQ(filesBelow(config.path()), QStringList{});
}

TEST(DesignPassword, AConnectionWithoutPasswordCallsNoKeeper)
{
    // No UserConfig here, since nothing should reach a credential store.
    QTemporaryDir dir;
    BlockDocument document;
    // This connection has no Password field, so the keeper must not be called at all.
    document.Paper().ConString = QStringLiteral("Provider=SQLite;Data Source=a.sqlite");
    bool called = false;
    ASSERT_TRUE(fileformat::SaveToTextFile(document, dir.filePath(QStringLiteral("etiket.bed")), nullptr,
                                           [&called](const QString&, const QString&, QString*) {
                                               called = true;
                                               return true;
                                           }));
    EXPECT_FALSE(called);
}

TEST(DesignPassword, ADesignCarryingItsPasswordStillOpens)
{
    UserConfig config;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("eski.bed"));
    writeDesignCarryingPassword(path);

    BlockDocument loaded;
    fileformat::LoadFromTextFile(loaded, path);
    // A password written into an old design is loaded as is and passed unchanged to the data
    // source.
    EXPECT_EQ(loaded.Paper().ConString, withPassword);
    EXPECT_EQ(preparedConnection(loaded), withPassword);
}

TEST(DesignPassword, ResaveWritesTheDesignFileAndNothingElse)
{
    UserConfig config; // Tesmar inherits the temporary HOME and XDG_CONFIG_HOME
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("eski.bed"));
    const QString out = dir.filePath(QStringLiteral("yeni.bed"));
    writeDesignCarryingPassword(design);

    // Tesmar rewrites the old design to `out`; on failure its error output is shown.
    const test::TesmarOutcome outcome = test::runTesmar({design, QStringLiteral("--resave"), out});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    QStringList written = filesBelow(dir.path());
    // Sorted, since the iterator's order is not fixed.
    written.sort();
    EXPECT_EQ(written, (QStringList{design, out}));
    EXPECT_EQ(filesBelow(config.path()), QStringList{}) << "no credential file, nothing in the home folder";
    EXPECT_FALSE(contents(out).contains("Gizli-42"));
    // The rewritten design loses the password but keeps the rest of the connection.
    EXPECT_TRUE(contents(out).contains("User ID=sa"));
}

} // namespace
} // namespace kalvora::print
