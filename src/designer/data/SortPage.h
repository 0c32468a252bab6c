#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;
class QTableWidget;

namespace kalvora::app {

// "Sıralama": the fields " Alanlar " and the sort lines " Sıralar " (columns "Alan" and "Tipi").
// Double-clicking a field adds "[FIELD]=ASC" unless the field is listed; three buttons move the
// current line down, up, and delete it. Every change is reported through `changed`.
class SortPage final : public QWidget {
    Q_OBJECT
public:
    explicit SortPage(QWidget* parent = nullptr);

    void setFields(const QStringList& fields);
    void setSortLines(const QStringList& lines);
    QStringList sortLines() const;

    QListWidget* fieldList() const { return m_fields; }
    QTableWidget* sortTable() const { return m_lines; }

signals:
    void changed();

private:
    void addLine(const QString& field, const QString& order);
    void addField(const QString& field);
    void moveCurrent(int step);
    void deleteCurrent();
    QString orderAt(int row) const;

    QListWidget* m_fields;
    QTableWidget* m_lines;
};

} // namespace kalvora::app
