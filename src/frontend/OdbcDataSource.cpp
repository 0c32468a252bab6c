/*
 * Reads and writes odbc.ini sections through the ODBC installer API, switching the configuration
 * mode around each call and putting the caller's mode back afterwards.
 */
#include "frontend/OdbcDataSource.h"

#include <odbcinst.h>

namespace kalvora::frontend {

namespace {

constexpr const char* OdbcIni = "odbc.ini";
constexpr const char* SqliteDriver = "SQLite3";

// Takes the first queued installer error; when none is queued the text is just "ODBC".
QString installerError()
{
    DWORD code = 0;
    char message[SQL_MAX_MESSAGE_LENGTH] = {};
    WORD length = 0;
    if (SQLInstallerError(1, &code, message, sizeof message, &length) == SQL_NO_DATA)
        return QStringLiteral("ODBC");
    return QString::fromLocal8Bit(message, length);
}

// Writes one key of a data source's section in the user's odbc.ini.
bool writeKey(const QByteArray& section, const char* key, const QByteArray& value)
{
    return SQLWritePrivateProfileString(section.constData(), key, value.constData(), OdbcIni);
}

} // namespace

bool DataSourceExists(const QString& name)
{
    const QByteArray section = name.toLocal8Bit();
    char driver[512] = {};
    UWORD previous = ODBC_BOTH_DSN;
    SQLGetConfigMode(&previous);
    SQLSetConfigMode(ODBC_BOTH_DSN);
    // With an empty default, a missing section or a missing Driver key gives length 0; any Driver
    // value counts as an existing data source.
    const int length = SQLGetPrivateProfileString(section.constData(), "Driver", "", driver, sizeof driver, OdbcIni);
    SQLSetConfigMode(previous);
    return length > 0;
}

bool RegisterSqliteUserDataSource(const QString& name, const QString& databaseFile, QString* error)
{
    const QByteArray section = name.toLocal8Bit();
    UWORD previous = ODBC_BOTH_DSN;
    SQLGetConfigMode(&previous);
    SQLSetConfigMode(ODBC_USER_DSN);
    // The && chain stops at the first failed write, so keys written before it stay in the section.
    const bool ok = writeKey(section, "Driver", SqliteDriver) && writeKey(section, "Description", "Kalvora")
                    && writeKey(section, "Database", databaseFile.toLocal8Bit());
    SQLSetConfigMode(previous);
    if (!ok && error)
        *error = installerError();
    return ok;
}

} // namespace kalvora::frontend
