#include "DataTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace kalvora::app::testing {

QString writeProducts(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("urunler.sqlite"));
    QFile::remove(path);
    const QString name = QStringLiteral("products-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE URUNLER (KOD TEXT, AD TEXT, TEKRAR INTEGER, FIYAT REAL)"));
        q.exec(QStringLiteral("INSERT INTO URUNLER VALUES ('A1', 'Elma', 2, 2.5), ('B2', 'O''Neil', 1, 10.25), "
                              "('C3', 'x'') OR (1=1', 1, 3.0), ('D4', 'O''Neil', 2, 1.5), ('E5', 'Armut', 1, 4.0)"));
        q.exec(QStringLiteral("CREATE TABLE DIGER (NO INTEGER)"));
        q.exec(QStringLiteral("INSERT INTO DIGER VALUES (7)"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return path;
}

QString writeProductDesign(const QString& folder, const QString& conString)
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
  Paper.TableName = 'DIGER'
  Paper.Tablolar.Strings = (
    'DIGER'
    'URUNLER')
  Paper.Alanlar.Strings = (
    'NO')
  Paper.SQL.Strings = (
    'SELECT * FROM [DIGER]')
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
    file.write(text.arg(conString).toUtf8());
    return path;
}

QAction* menuItem(const QMainWindow& window, const QString& menu, const QString& text)
{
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
