#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kalvora::data {

// One label stock of the catalogue (table ETIKETLER), lengths in millimetres.
struct LabelStock {
    QString FIRMA;              // brand
    QString ADI;                // stock name
    double SAYFAGENISLIGI = 0;  // sheet width
    double SAYFAYUKSEKLIGI = 0; // sheet height
    int SUTUN = 0;              // columns
    int SATIR = 0;              // rows
    double SOLBOSLUK = 0;       // left margin
    double USTBOSLUK = 0;       // top margin
    double SATIRARASI = 0;      // gap between rows
    double SUTUNARASI = 0;      // gap between columns
    int ShapeType = 0;          // 1: elliptic cells
    double GENISLIK = 0;        // label width
    double YUKSEKLIK = 0;       // label height
    double EllipseWidth = 0;    // corner size
};

// Only stocks whose sheet is strictly smaller than this in both directions are listed.
struct SheetLimit {
    double width = 1000;
    double height = 1000;
};

// The label-stock catalogue, opened read-only: our SQLite file, or an Access database
// (Etiket.mdb) a user already owns, read into memory. A query that fails (a column missing)
// gives an empty answer and leaves its message in error().
class LabelCatalogue {
public:
    // The catalogue file: ".mdb"/".accdb" through the Access reader, anything else as SQLite.
    // Null with `error` set when it cannot be opened or its table lacks a column.
    static std::unique_ptr<LabelCatalogue> open(const QString& path, QString* error);
    ~LabelCatalogue();
    LabelCatalogue(const LabelCatalogue&) = delete;
    LabelCatalogue& operator=(const LabelCatalogue&) = delete;

    // The brands in alphabetical order.
    QStringList brands(SheetLimit limit) const;
    // The stock names of a brand in alphabetical order.
    QStringList names(const QString& brand, SheetLimit limit) const;
    std::optional<LabelStock> details(const QString& brand, const QString& name, SheetLimit limit) const;
    // Stocks whose brand or name holds `text`, or, for a text like "70x37" or "63,5 x 38,1", whose
    // label measures that within a millimetre; ordered by brand and name.
    QList<LabelStock> search(const QString& text, SheetLimit limit) const;
    // Every stock in the file's order.
    QList<LabelStock> all() const;

    const QString& error() const { return m_error; }

private:
    explicit LabelCatalogue(QString connection);

    QString m_connection;
    mutable QString m_error;
};

// The catalogue to open from the program's data folders: an "Etiket.mdb" in one of them first,
// then our "etiket-katalog.sqlite"; empty when neither is found.
QString findLabelCatalogue(const QStringList& folders);

// The label stock names of the columns, in the table's order.
const QStringList& labelCatalogueColumns();

} // namespace kalvora::data
