#!/usr/bin/env python3
"""Builds the label-stock catalogue: the CSV source (data/etiket-katalog.csv) into an SQLite file
with the table ETIKETLER the new-label wizard reads.

Usage: build-label-catalogue.py SOURCE.csv OUTPUT.sqlite

Every CSV row becomes a row; NUMARA numbers them from 1 in file order and the last column "fff"
is 0; texts lose their leading and trailing blanks. A row with a missing or unreadable number stops the build with its line number."""

import csv
import os
import sqlite3
import sys

TEXT = ["TUR", "FIRMA", "ADI"]
INTEGER = ["YATAYDIKEY", "SAYFATIPI", "SUTUN", "SATIR", "PageAlignment", "ShapeType", "CombineMode"]
REAL = ["SAYFAGENISLIGI", "SAYFAYUKSEKLIGI", "SOLBOSLUK", "USTBOSLUK", "SATIRARASI", "SUTUNARASI",
        "GENISLIK", "YUKSEKLIK", "EllipseWidth", "EllipseHeight"]
# The table's columns in order, as the catalogue of the designer has them.
COLUMNS = [("NUMARA", "INTEGER PRIMARY KEY AUTOINCREMENT"), ("TUR", "TEXT"), ("FIRMA", "TEXT"), ("ADI", "TEXT"),
           ("YATAYDIKEY", "INTEGER"), ("SAYFATIPI", "INTEGER"), ("SAYFAGENISLIGI", "REAL"),
           ("SAYFAYUKSEKLIGI", "REAL"), ("SUTUN", "INTEGER"), ("SATIR", "INTEGER"), ("SOLBOSLUK", "REAL"),
           ("USTBOSLUK", "REAL"), ("SATIRARASI", "REAL"), ("SUTUNARASI", "REAL"), ("PageAlignment", "INTEGER"),
           ("ShapeType", "INTEGER"), ("GENISLIK", "REAL"), ("YUKSEKLIK", "REAL"), ("EllipseWidth", "REAL"),
           ("EllipseHeight", "REAL"), ("CombineMode", "INTEGER"), ('"fff"', "INTEGER")]


def converted(row, line):
    values = []
    for name in TEXT + INTEGER + REAL:
        text = (row.get(name) or "").strip()
        try:
            values.append(text if name in TEXT else int(text) if name in INTEGER else float(text))
        except ValueError:
            sys.exit(f"line {line}: column {name} holds {text!r}, not a number")
    return values


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, output = sys.argv[1], sys.argv[2]
    partial = output + ".part"
    if os.path.exists(partial):
        os.remove(partial)
    db = sqlite3.connect(partial)
    db.execute("CREATE TABLE ETIKETLER (" + ", ".join(f"{n} {t}" for n, t in COLUMNS) + ")")
    names = TEXT + INTEGER + REAL
    insert = f"INSERT INTO ETIKETLER ({', '.join(names)}, \"fff\") VALUES ({', '.join('?' * len(names))}, 0)"
    with open(source, newline="", encoding="utf-8") as f:
        reader = csv.DictReader(f)
        missing = [n for n in names if n not in (reader.fieldnames or [])]
        if missing:
            sys.exit(f"{source}: columns missing: {', '.join(missing)}")
        for line, row in enumerate(reader, start=2):
            db.execute(insert, converted(row, line))
    db.execute("CREATE INDEX ETIKETLER_FIRMA_ADI ON ETIKETLER (FIRMA, ADI)")
    db.commit()
    db.close()
    os.replace(partial, output)


if __name__ == "__main__":
    main()
