#pragma once

// A design bound to a small SQLite file, and the helpers the data dialog tests drive it with.

#include "designer/mainwindow/ModalDriver.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAction;
class QMainWindow;

namespace kalvora::app::testing {

// The statements that make table URUNLER (KOD, AD, TEKRAR, FIYAT) with five rows, among them
// O'Neil twice and "x') OR (1=1", and table DIGER (NO) with one row.
QStringList productStatements();

// Writes `folder`/urunler.sqlite with the product tables; returns the file's path.
QString writeProducts(const QString& folder);
// The same tables as `folder`/urunler.csv and `folder`/diger.csv (';' separated, header line).
void writeProductCsv(const QString& folder);

// A design on 80 x 10 mm labels, one column, whose text block shows DATA.KOD, a blank and
// DATA.AD; its source is `conString`, table `other`, query SELECT * FROM [other], and its
// tables `other` and `products`.
QString writeProductDesign(const QString& folder, const QString& conString,
                           const QString& other = QStringLiteral("DIGER"),
                           const QString& products = QStringLiteral("URUNLER"));

// The entry of a menu of the window's menu bar, or null.
QAction* menuItem(const QMainWindow& window, const QString& menu, const QString& text);

} // namespace kalvora::app::testing
