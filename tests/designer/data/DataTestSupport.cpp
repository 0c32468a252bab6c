/*
 * Builds the sample data that the data dialog tests read. It holds two tables as SQLite
 * statements, writes them into a SQLite file and into ';'-separated CSV files, and writes a design
 * file that points at a source the caller gives. It also looks up an entry in a window's menus.
 * The SQLite writer runs productStatements on its own named connection and drops that connection
 * before it returns the path, so tests can then open the file under their own connections.
 */
#include "DataTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace kalvora::app::testing {

QStringList productStatements()
{
    // Identifiers are double-quoted and a quote inside a value is doubled. The rows therefore hold
    // O'Neil twice (B2 and D4, the same AD) and the literal text x') OR (1=1 for C3, and these
    // values only come back whole when every step that builds SQL quotes them.
    return {QStringLiteral(R"(CREATE TABLE "URUNLER" ("KOD" TEXT, "AD" TEXT, "TEKRAR" INTEGER, "FIYAT" REAL))"),
            QStringLiteral(R"(INSERT INTO "URUNLER" VALUES ('A1', 'Elma', 2, 2.5), ('B2', 'O''Neil', 1, 10.25), )"
                           R"(('C3', 'x'') OR (1=1', 1, 3.0), ('D4', 'O''Neil', 2, 1.5), ('E5', 'Armut', 1, 4.0))"),
            QStringLiteral(R"(CREATE TABLE "DIGER" ("NO" INTEGER))"),
            QStringLiteral(R"(INSERT INTO "DIGER" VALUES (7))")};
}

void writeProductCsv(const QString& folder)
{
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile file(QDir(folder).filePath(QLatin1String(name)));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
    };
    // These are the rows of productStatements with a decimal comma (2.5 is written 2,5 and 3.0 as
    // 3), CRLF line ends and a header line; only C3's name is wrapped in double quotes, and O'Neil
    // is written bare.
    write("urunler.csv", "KOD;AD;TEKRAR;FIYAT\r\nA1;Elma;2;2,5\r\nB2;O'Neil;1;10,25\r\nC3;\"x') OR (1=1\";1;3\r\n"
                         "D4;O'Neil;2;1,5\r\nE5;Armut;1;4\r\n");
    write("diger.csv", "NO\r\n7\r\n");
}

QString writeProducts(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("urunler.sqlite"));
    // Removing an earlier file first lets CREATE TABLE run on an empty database on every call.
    QFile::remove(path);
    const QString name = QStringLiteral("products-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        for (const QString& statement : productStatements())
            q.exec(statement);
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return path;
}

QString writeProductDesign(const QString& folder, const QString& conString, const QString& other,
                           const QString& products)
{
    QString text = QStringLiteral(R"(object BlockDocument: BlockDocument
  UnitType = Millimeter
  Paper.Width = 80.000000000000000000
  Paper.Height = 10.000000000000000000
  Paper.EtiketSatir = 20
  Paper.EtiketSutun = 1
  Paper.YaziciAdi = 'PDF'
  Paper.ConString = '%1'
  Paper.DataKullan = True
  Paper.TableName = '%2'
  Paper.Tablolar.Strings = (
    '%2'
    '%3')
  Paper.Alanlar.Strings = (
    'NO')
  Paper.SQL.Strings = (
    'SELECT * FROM [%2]')
  Paper.VeriSekli = daADo
  object Root
    object TextBlock
      Left = 2.000000000000000000
      Top = 1.000000000000000000
      Width = 70.000000000000000000
      Height = 8.000000000000000000
      EkranVeri = False
      Script = True
      ScriptText = 'DATA.KOD & '#39' '#39' & DATA.AD'
      Text = 'KOD'
    end
  end
end
)");
    const QString path = QDir(folder).filePath(QStringLiteral("urunler.bed"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Single quotes in conString are doubled because the design text wraps it in '...', so a'b
    // becomes 'a''b'. All three values go in through one arg call, so a '%' inside conString is
    // never read as a further placeholder.
    file.write(text.arg(QString(conString).replace(u'\'', QStringLiteral("''")), other, products).toUtf8());
    return path;
}

QAction* menuItem(const QMainWindow& window, const QString& menu, const QString& text)
{
    // Only top-level entries that carry a menu are searched, and texts must match exactly. The
    // first match wins, and the result is null when no menu or entry has that text.
    for (QAction* top : window.menuBar()->actions()) {
        if (top->text() != menu || !top->menu())
            continue;
        for (QAction* item : top->menu()->actions())
            if (item->text() == text)
                return item;
    }
    return nullptr;
}

} // namespace kalvora::app::testing
