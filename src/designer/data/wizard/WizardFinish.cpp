/*
 * Copies the wizard's chosen connection into a design's paper options, keeping any password out of
 * the stored connection string. The password is split off first and kept in the user's credential
 * file, and the paper is filled in only when that succeeds, so a failed store leaves the paper
 * untouched.
 */
#include "designer/data/wizard/WizardFinish.h"

#include "data/Credentials.h"
#include "designer/data/wizard/WizardConnection.h"
#include "model/document/PaperOptions.h"
#include "script/ConnectionPassword.h"

namespace kalvora::app::wizard {

bool writeSourceToPaper(const WizardConnection& connection, PaperOptions& paper, QString* error)
{
    const script::SplitConnection split = script::splitPassword(connection.conString());
    if (split.hadPassword) {
        const data::CredentialStore store(data::CredentialStore::userFile());
        if (!store.keep(split.withoutPassword, split.password, error))
            return false;
    }
    const QStringList query = connection.query().split(u'\n');
    paper.VeriSekli = DataSekli::daADo;
    paper.ConString = split.withoutPassword;
    paper.TableName = connection.table();
    paper.SQL.lines = query;
    paper.CustomSql.lines = query;
    paper.Siralar.lines.clear();
    paper.Tablolar.lines = connection.tables();
    paper.Alanlar.lines = connection.fieldNames();
    paper.DataKullan = true;
    // A negative record count is raised to 0 before narrowing to 32 bits; for example, -1 becomes
    // 0.
    paper.EtiketSayisi = std::int32_t(std::max<qint64>(0, connection.recordCount()));
    return true;
}

} // namespace kalvora::app::wizard
