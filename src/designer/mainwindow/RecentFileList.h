#pragma once

#include <QString>
#include <QStringList>

namespace kalvora::app {

// The recent designs, most recent first, kept in a text file of one path per line.
class RecentFileList {
public:
    explicit RecentFileList(int adet = 10) : m_adet(adet) {}

    int Adet() const { return m_adet; }
    const QStringList& entries() const { return m_entries; }

    // Trims the path, drops its earlier entry, puts it at the top and keeps at most Adet entries.
    void add(const QString& path);

    // Replaces the list with the lines of `file`; a missing file leaves the list empty.
    void load(const QString& file);
    // Writes the list, one path per line. False when the file cannot be written.
    bool save(const QString& file) const;

private:
    int m_adet;
    QStringList m_entries;
};

} // namespace kalvora::app
