#pragma once

// Saving a grabbed widget as a PNG for the screenshot programs; the path goes to stdout.

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <cstdio>

namespace kalvora::shots {

inline bool save(QWidget& widget, const QDir& out, const QString& name)
{
    QApplication::processEvents();
    const QString path = out.filePath(name);
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace kalvora::shots
