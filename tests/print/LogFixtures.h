#pragma once

// A data-bound design whose every label shows its record and counters as text and as a Code 128
// symbol, its data, and a print log of its own for the test.

#include "SqliteTable.h"
#include "TesmarRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::test {

// Points the print log (XDG data and configuration folders) of this process and of every
// Tesmar it starts at a folder of its own.
class LogHome {
public:
    LogHome()
    {
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
    }
    ~LogHome()
    {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Table KAYITLAR (KOD) with `records` rows "K01", "K02", ...
inline void writeRecords(const QString& path, int records)
{
    std::vector<QVariantList> rows;
    for (int i = 1; i <= records; ++i)
        rows.push_back({QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'))});
    writeSqliteTable(path, QStringLiteral("CREATE TABLE KAYITLAR (KOD TEXT)"),
                     QStringLiteral("INSERT INTO KAYITLAR VALUES (?)"), rows);
}

// A quoted text of the design file format.
inline QString quoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("'#39'")) + QLatin1Char('\'');
}

constexpr double LabelWidth = 60, LabelHeight = 25, Margin = 10;
constexpr int Columns = 3, Rows = 10;

// What label `n` of the design's first run shows: "K06/S105/G211/D305/E12" for record 6, label 12.
inline QString labelText(int n, int repeat = 2)
{
    const int record = (n - 1) / repeat + 1;
    return QStringLiteral("K%1/S%2/G%3/D%4/E%5")
        .arg(record, 2, 10, QLatin1Char('0'))
        .arg(100 + record - 1)
        .arg(200 + n - 1)
        .arg(300 + record - 1)
        .arg(n);
}

// Its Code 128 symbol: the record's code and the label number.
inline QString labelSymbol(int n, int repeat = 2)
{
    return QStringLiteral("K%1-%2").arg((n - 1) / repeat + 1, 2, 10, QLatin1Char('0')).arg(n);
}

// `records` records of KAYITLAR, each `repeat` times, on a 3 x 10 sheet of 60 x 25 mm labels.
inline QString writeCounterDesign(const QString& folder, int records, int repeat = 2)
{
    writeRecords(QDir(folder).filePath(QStringLiteral("kayitlar.sqlite")), records);
    const QString text =
        QStringLiteral("DATA.KOD & '/S' & SAYAC(100,1) & '/G' & SAYACGENEL(200,1) & '/D' & SAYACDATA(300,1) & "
                       "'/E' & #ETIKETNO");
    const QString symbol = QStringLiteral("DATA.KOD & '-' & #ETIKETNO");
    const QStringList lines = {"object BlockDocument: BlockDocument",
                               "  UnitType = Millimeter",
                               QStringLiteral("  Paper.Width = %1").arg(LabelWidth),
                               QStringLiteral("  Paper.Height = %1").arg(LabelHeight),
                               QStringLiteral("  Paper.SolBosluk = %1").arg(Margin),
                               QStringLiteral("  Paper.UstBosluk = %1").arg(Margin),
                               "  Paper.TamSayfaGenislik = 210",
                               "  Paper.TamSayfaYukseklik = 297",
                               QStringLiteral("  Paper.EtiketSatir = %1").arg(Rows),
                               QStringLiteral("  Paper.EtiketSutun = %1").arg(Columns),
                               QStringLiteral("  Paper.EtiketTekrarSayisi = %1").arg(repeat),
                               "  Paper.ConString = 'Provider=SQLite;Data Source=kayitlar.sqlite;'",
                               "  Paper.DataKullan = True",
                               "  Paper.SQL.Strings = (",
                               "    'SELECT * FROM [KAYITLAR]')",
                               "  object Root",
                               "    object TextBlock",
                               "      Left = 2",
                               "      Top = 1",
                               "      Width = 56",
                               "      Height = 6",
                               "      EkranVeri = False",
                               "      Script = True",
                               "      ScriptText = " + quoted(text),
                               "      FontFamily = 'Liberation Sans'",
                               "      FontSize = 9",
                               "      Text = 'SAYAC'",
                               "    end",
                               "    object TYeniBarkod",
                               "      Left = 2",
                               "      Top = 8",
                               "      Width = 40",
                               "      Height = 15",
                               "      EkranVeri = False",
                               "      Script = True",
                               "      ScriptText = " + quoted(symbol),
                               "      Tipi = tCODE128",
                               "    end",
                               "  end",
                               "end"};
    const QString path = QDir(folder).filePath(QStringLiteral("sayaclar.bed"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return path;
}

// The label texts a PDF reader finds, in page order.
inline QStringList labelTexts(const QString& pdfText)
{
    static const QRegularExpression label(QStringLiteral("K\\d\\d/S\\d+/G\\d+/D\\d+/E\\d+"));
    QStringList found;
    for (auto it = label.globalMatch(pdfText); it.hasNext();)
        found << it.next().captured();
    return found;
}

// The fields of the lines of `Tesmar --print-log`.
inline std::vector<QStringList> logLines(const QString& output)
{
    std::vector<QStringList> lines;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines.push_back(line.split(QLatin1Char('\t')));
    return lines;
}

} // namespace kalvora::test
