#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "data/Credentials.h"
#include "data/DataSet.h"
#include "print/LabelData.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

// Points the user's configuration folder at a temporary one for the length of a test.
class UserConfig {
public:
    UserConfig() : m_old(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit()); }
    ~UserConfig() { m_old.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", m_old); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

const QString withPassword = QStringLiteral("Provider=SQLOLEDB.1;Password=Gizli-42;Persist Security Info=true;"
                                            "User ID=sa;Initial Catalog=db;Data Source=srv");

QString preparedConnection(const BlockDocument& document)
{
    data::DataSet set;
    PrepareLabelData(document.Paper(), set);
    return set.connectionString;
}

TEST(DesignPassword, SavedDesignsCarryNoPasswordAndStillConnect)
{
    UserConfig config;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("etiket.bed"));
    {
        BlockDocument document;
        document.Paper().ConString = withPassword;
        document.Paper().DataKullan = true;
        QString error;
        ASSERT_TRUE(fileformat::SaveToTextFile(document, path, &error)) << error.toStdString();
        ASSERT_TRUE(fileformat::SaveToBinaryFile(document, dir.filePath(QStringLiteral("etiket.bin")), &error));
    }
    QFile text(path);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray saved = text.readAll();
    EXPECT_FALSE(saved.contains("Gizli-42"));
    EXPECT_TRUE(saved.contains("User ID=sa"));
    QFile binary(dir.filePath(QStringLiteral("etiket.bin")));
    ASSERT_TRUE(binary.open(QIODevice::ReadOnly));
    EXPECT_FALSE(binary.readAll().contains("Gizli-42"));
    QFile store(data::CredentialStore::userFile());
    EXPECT_TRUE(store.fileName().startsWith(config.path())) << store.fileName().toStdString();
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_TRUE(store.readAll().contains("Gizli-42"));

    BlockDocument loaded;
    fileformat::LoadFromTextFile(loaded, path);
    EXPECT_FALSE(loaded.Paper().ConString.contains(u"Gizli-42"));
    EXPECT_EQ(data::splitPassword(preparedConnection(loaded)).password, QStringLiteral("Gizli-42"));
}

TEST(DesignPassword, ADesignCarryingItsPasswordStillOpens)
{
    UserConfig config;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("eski.bed"));
    {
        BlockDocument document;
        document.Paper().DataKullan = true;
        ASSERT_TRUE(fileformat::SaveToTextFile(document, path));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    const qsizetype at = text.indexOf("Paper.ConString = ");
    ASSERT_GE(at, 0);
    const qsizetype end = text.indexOf("Paper.DataKullan", at);
    ASSERT_GT(end, at);
    text.replace(at, end - at, "Paper.ConString = '" + withPassword.toLatin1() + "'\r\n  ");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    BlockDocument loaded;
    fileformat::LoadFromTextFile(loaded, path);
    EXPECT_EQ(loaded.Paper().ConString, withPassword);
    EXPECT_EQ(preparedConnection(loaded), withPassword);
}

} // namespace
} // namespace kalvora::print
