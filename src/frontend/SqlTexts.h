/*
 * Keeps every SQL statement as a constant; the writes use named placeholders that StockStore binds
 * by the same names.
 */
#pragma once

// The statements Pravento runs; every value goes in through a bound parameter.

#include <QString>

namespace kalvora::frontend::sql {

inline const QString StockList = QStringLiteral("SELECT STOKLAR.ID, STOKLAR.BARKOD, STOKLAR.KOD,\r\n"
                                                " STOKLAR.ACIKLAMA, STOKLAR.FIYAT,STOKLAR.SERINO\r\n"
                                                "FROM STOKLAR\r\n"
                                                "ORDER BY STOKLAR.BARKOD");

// :SERI fills SERINO here and in UpdateStock, so bindItem can serve both statements.
inline const QString InsertStock = QStringLiteral("INSERT INTO STOKLAR (BARKOD, KOD, ACIKLAMA, FIYAT, SERINO)\r\n"
                                                  "VALUES (:BARKOD, :KOD, :ACIKLAMA, :FIYAT, :SERI)");

// SQLite and PostgreSQL take no table name before a column being set.
inline const QString UpdateStock =
    QStringLiteral("UPDATE STOKLAR SET BARKOD = :BARKOD, KOD = :KOD, ACIKLAMA = :ACIKLAMA, FIYAT = :FIYAT,\r\n"
                   "SERINO=:SERI\r\n"
                   "WHERE STOKLAR.ID=:IDSI");

// LoadGrid names the columns by position, so this column order must stay in step with ColumnNames
// in the print-list dialog.
inline const QString PrintList =
    QStringLiteral("SELECT BASKILISTESI.ID, BASKILISTESI.BARKOD, BASKILISTESI.KOD, BASKILISTESI.ACIKLAMA, "
                   "BASKILISTESI.SERI, BASKILISTESI.PARTI, BASKILISTESI.TARIH, BASKILISTESI.OPTIKBARKODTUM, "
                   "BASKILISTESI.OPTTIKYAZITUM\r\n"
                   "FROM BASKILISTESI\r\n"
                   "ORDER BY BASKILISTESI.ID");

inline const QString InsertPrintRow = QStringLiteral(
    "INSERT INTO BASKILISTESI (BARKOD, KOD, ACIKLAMA, SERI, PARTI, TARIH, OPTIKBARKODTUM, OPTTIKYAZITUM)\r\n"
    "VALUES (:BARKOD, :KOD, :ACIKLAMA, :SERI, :PARTI, :TARIH, :OPTIKBARKODTUM, :OPTTIKYAZITUM)");

// Has no WHERE clause, so every print-list row is removed.
inline const QString DeletePrintList = QStringLiteral("DELETE FROM BASKILISTESI");

// Matches by barcode, so every stock row with that barcode gets the new serial.
inline const QString UpdateSerial = QStringLiteral("UPDATE STOKLAR\r\n"
                                                   "SET SERINO=:SERINO\r\n"
                                                   "WHERE STOKLAR.BARKOD=:BARKOD");

} // namespace kalvora::frontend::sql
