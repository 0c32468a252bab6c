#pragma once

#include <QString>

namespace kalvora {
class PaperOptions;
}
namespace kalvora::data {
class DataSet;
}

namespace kalvora::print {

// The design's data set set up from its options without opening it: connection string
// ConString, command text the lines of SQL, index fields DataSira. Only when DataKullan.
void PrepareLabelData(const PaperOptions& paper, data::DataSet& data);

// True when the design uses no data source or its data set opened; otherwise false with
// "Veritabanına Ulaşılamadı !\rHata: " and the driver's message in `message`.
bool OpenLabelData(const PaperOptions& paper, data::DataSet& data, QString* message);

// Opens the data set with ConString and SQL whatever DataKullan says; false on any error, with
// the driver's message in `error` when given.
bool TestLabelData(const PaperOptions& paper, data::DataSet& data, QString* error = nullptr);

} // namespace kalvora::print
