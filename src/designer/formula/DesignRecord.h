#pragma once

#include "data/DataSet.h"

#include <QString>

namespace kalvora {
class PaperOptions;
}

namespace kalvora::dialogs {

// The design's data set opened on its first record, for the windows that show what a value
// of it looks like. Opens nothing when the design uses no data.
class DesignRecord {
public:
    // designFolder: where a relative data file of the connection string is read from.
    DesignRecord(const PaperOptions& paper, const QString& designFolder);

    // The first record, or null without data or when the source did not open.
    const script::ScriptRecord* record() const;
    // Why the source did not open (the driver's message), empty otherwise.
    const QString& error() const { return m_error; }

private:
    data::DataSet m_data;
    bool m_open = false;
    QString m_error;
};

} // namespace kalvora::dialogs
