/*
 * Lists ODBC data source names through the driver manager's SQLDataSources. User sources come
 * first and system sources after, and any name already listed is skipped.
 */
#include "designer/data/wizard/OdbcSources.h"

#include <sql.h>
#include <sqlext.h>

namespace kalvora::app::wizard {

namespace {

void appendSources(SQLHENV env, SQLUSMALLINT firstDirection, QStringList& names)
{
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[256];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = firstDirection;
    // The first call uses the given starting direction and later calls use SQL_FETCH_NEXT. The
    // loop ends at the first call that does not succeed, such as when no names remain.
    while (SQL_SUCCEEDED(SQLDataSources(env, direction, name, sizeof name, &nameLength, description, sizeof description,
                                        &descriptionLength))) {
        const QString dsn = QString::fromLocal8Bit(reinterpret_cast<const char*>(name), nameLength);
        if (!names.contains(dsn))
            names.append(dsn);
        direction = SQL_FETCH_NEXT;
    }
}

} // namespace

QStringList odbcDataSources()
{
    QStringList names;
    SQLHENV env = SQL_NULL_HENV;
    // Without an environment handle the list is empty.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return names;
    // ODBC 3 behaviour is requested before the environment is used.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    appendSources(env, SQL_FETCH_FIRST_USER, names);
    appendSources(env, SQL_FETCH_FIRST_SYSTEM, names);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return names;
}

} // namespace kalvora::app::wizard
