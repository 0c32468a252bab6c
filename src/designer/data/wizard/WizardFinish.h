#pragma once

#include <QString>

namespace kalvora {
class PaperOptions;
}

namespace kalvora::app::wizard {

class WizardConnection;

// Writes the wizard's open source into the design: the connection string without its password
// (the password goes to the user's credential store first; when it cannot be kept nothing is
// written and the store's message is returned), the table, its query, the tables of the
// source, the fields of the query, "use data" and the record count.
bool writeSourceToPaper(const WizardConnection& connection, PaperOptions& paper, QString* error);

} // namespace kalvora::app::wizard
