#pragma once

// The design options of samples/ornek-veri.bed: its SQLite table URUNLER, first record
// KOD 8690123456782, AD "Elma", FIYAT 12.5, ADET 2.

#include "model/document/PaperOptions.h"

namespace kalvora::test {

inline const QString sampleFolder = QStringLiteral(KALVORA_SOURCE_DIR "/samples");

inline void useSampleData(PaperOptions& paper)
{
    paper.DataKullan = true;
    paper.ConString = QStringLiteral("Provider=SQLite;Data Source=ornek-veri.sqlite;");
    paper.SQL.lines = {QStringLiteral("SELECT * FROM [URUNLER]")};
    paper.Alanlar.lines = {QStringLiteral("KOD"), QStringLiteral("AD"), QStringLiteral("FIYAT"),
                           QStringLiteral("ADET")};
}

} // namespace kalvora::test
