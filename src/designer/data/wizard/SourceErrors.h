#pragma once

#include <QString>

class QWidget;

namespace kalvora::app::wizard {

// The driver's message in an error box, after "Bağlantı kurulamadı.".
void showConnectError(QWidget* parent, const QString& driverMessage);
// A warning box captioned "Uyarı".
void showWarning(QWidget* parent, const char16_t* message);

} // namespace kalvora::app::wizard
