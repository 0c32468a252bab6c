#pragma once

#include <QString>

namespace kalvora::dialogs {

// The one-line help the formula builder shows beside an entry of its vocabulary (the entry's
// template as the vocabulary spells it); empty for an entry without help.
QString formulaHelp(const QString& entry);

} // namespace kalvora::dialogs
