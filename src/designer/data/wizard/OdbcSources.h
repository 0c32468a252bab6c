#pragma once

#include <QStringList>

namespace kalvora::app::wizard {

// The data source names unixODBC knows: the user's (odbc.ini in the home folder or $ODBCINI)
// first, then the system's, each name once.
QStringList odbcDataSources();

} // namespace kalvora::app::wizard
