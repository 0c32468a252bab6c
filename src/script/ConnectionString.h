#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace kalvora::script {

// An OLE DB style connection string: "Key=Value;Key=Value". Keys compare without regard to
// case; a value may be wrapped in double quotes (a doubled quote inside stands for one), which
// lets it carry semicolons.
class ConnectionString {
public:
    static ConnectionString parse(QStringView text);

    // The value of the last part with this key, or an empty string.
    QString value(QStringView key) const;
    bool has(QStringView key) const;
    void set(const QString& key, const QString& value);
    void remove(QStringView key);
    QString toString() const;

    const QList<std::pair<QString, QString>>& parts() const { return m_parts; }

private:
    QList<std::pair<QString, QString>> m_parts;
};

} // namespace kalvora::script
