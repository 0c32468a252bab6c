/*
 * Keeps a capped, most-recent-first list of paths in memory and reads and writes it as a text file
 * with one path per line. add moves a repeated path to the top and drops entries past Adet, while
 * load keeps only the first Adet non-blank lines.
 */
#include "designer/mainwindow/RecentFileList.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace kalvora::app {

void RecentFileList::add(const QString& path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return;
    // Moving an existing path to the top instead of adding it again keeps each path in the list
    // only once.
    m_entries.removeOne(trimmed);
    m_entries.prepend(trimmed);
    while (m_entries.size() > m_adet)
        m_entries.removeLast();
}

void RecentFileList::load(const QString& file)
{
    m_entries.clear();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&in);
    // Reading stops after Adet entries; blank lines are skipped without counting toward that cap.
    while (!stream.atEnd() && m_entries.size() < m_adet) {
        const QString line = stream.readLine().trimmed();
        if (!line.isEmpty())
            m_entries.append(line);
    }
}

bool RecentFileList::save(const QString& file) const
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&out);
    for (const QString& entry : m_entries)
        stream << entry << '\n';
    stream.flush();
    // Nothing replaces the file until commit succeeds, so a failed write returns false and leaves
    // the previous file in place.
    return out.commit();
}

} // namespace kalvora::app
