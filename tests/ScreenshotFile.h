#pragma once

// The screenshot programs' one way to take a picture of a window for a person to look at.

#include <QDir>
#include <QString>
#include <QTest>
#include <QWidget>

namespace kalvora::testing {

// Shows the widget, lets it lay out and paint, and writes it to `folder`/`name` as PNG.
inline void saveScreenshot(QWidget& widget, const QString& folder, const QString& name)
{
    widget.show();
    QTest::qWait(300);
    widget.grab().save(QDir(folder).filePath(name));
}

} // namespace kalvora::testing
