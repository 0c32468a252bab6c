/*
 * Turns a design's paper options into the settings of its data set, and opens or test-opens that
 * set. The three entry points share one helper that closes the set and rewrites its connection,
 * command and index fields. Prepare and Open do nothing to the set when DataKullan is off; Test
 * configures it regardless.
 */
#include "print/LabelData.h"

#include "model/document/PaperOptions.h"
#include "data/Credentials.h"
#include "data/DataSet.h"
#include "print/RunMessages.h"

namespace kalvora::print {

namespace {

void configure(const PaperOptions& paper, data::DataSet& data)
{
    // The set is closed before its connection and command are replaced, so the next open uses the
    // new values.
    data.close();
    // A design file carries no password: the user's credential store gives it back.
    data.connectionString =
        kalvora::data::CredentialStore(kalvora::data::CredentialStore::userFile()).join(paper.ConString);
    data.commandText = paper.SQL.lines.join(u'\n');
    data.indexFieldNames = paper.DataSira;
}

} // namespace

void PrepareLabelData(const PaperOptions& paper, data::DataSet& data)
{
    if (paper.DataKullan)
        configure(paper, data);
}

bool OpenLabelData(const PaperOptions& paper, data::DataSet& data, QString* message)
{
    if (!paper.DataKullan)
        return true;
    configure(paper, data);
    QString error;
    if (data.open(&error))
        return true;
    if (message)
        *message = QString::fromUtf16(NoDataSourceMessage) + error;
    return false;
}

bool TestLabelData(const PaperOptions& paper, data::DataSet& data, QString* error)
{
    configure(paper, data);
    return data.open(error);
}

} // namespace kalvora::print
