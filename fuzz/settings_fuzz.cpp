// The settings file "ayarlar.ini" from arbitrary bytes, read as the designer reads it at start.
// Nothing may crash or hang, and every value must come out usable.
#include "designer/settings/DesignerSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kalvora::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ayarlar.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    const DesignerSettings s = readDesignerSettings(path);
    if (!(s.gridSize > 0) || !(s.gridStep > 0) || !s.gridColor.isValid() || !s.rulerText.isValid())
        std::abort();
    return 0;
}
