/*
 * Opens the design's data source only when the paper uses data, and exposes a record only when
 * opening succeeded and a first record exists.
 */
#include "designer/formula/DesignRecord.h"

#include "model/document/PaperOptions.h"
#include "print/LabelData.h"

namespace kalvora::dialogs {

DesignRecord::DesignRecord(const PaperOptions& paper, const QString& designFolder)
{
    if (!paper.DataKullan)
        return;
    m_data.baseFolder = designFolder;
    m_open = print::OpenLabelData(paper, m_data, &m_error) && !m_data.eof();
}

const script::ScriptRecord* DesignRecord::record() const
{
    return m_open ? &m_data : nullptr;
}

} // namespace kalvora::dialogs
