#pragma once

// What "Ekle" checks and the print-list rows it makes for a serial range.

#include <QString>

#include <optional>
#include <vector>

namespace kalvora::frontend {

struct PrintListInput {
    QString barkod;
    QString kod;
    QString aciklama;
    QString parti;
    QString seriBaslangic;
    QString seriBitis;
    QString tarih;
    bool updateSerial = true; // "Seri Otomatik Güncelle"
};

enum class PrintField { Barkod, Aciklama, Parti, SeriBaslangic, SeriBitis };

struct PrintListError {
    PrintField field;
    QString message;
};

// One row of BASKILISTESI.
struct PrintRow {
    QString barkod;
    QString kod;
    QString aciklama;
    int seri = 0;
    qint16 parti = 0;
    QString tarih;
    QString optikBarkodTum;
    QString optikYaziTum;
};

// The first failing check, in the order barcode, description, lot, serial start, serial end,
// the range itself, then the lot's value. When it passes, every row can be stored.
std::optional<PrintListError> ValidatePrintList(const PrintListInput& input);

// One row per serial from start to end, for an input that passed validation.
std::vector<PrintRow> BuildPrintRows(const PrintListInput& input);

} // namespace kalvora::frontend
