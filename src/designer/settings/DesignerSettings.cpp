/*
 * Reads the designer preferences from up to two INI files and writes them back to one.
 * SettingsSources opens the user file and then the system file, skipping empty paths and files
 * that do not exist. Each typed read overload looks a key up in that order and changes its target
 * only when the text converts; otherwise the default already in the struct stays.
 * readDesignerSettings fills a default-constructed struct key by key and then replaces
 * non-positive grid values. The writers each open their own QSettings on the given file, which
 * saves its changes when it goes out of scope.
 */
#include "designer/settings/DesignerSettings.h"

#include "designer/settings/SettingsColor.h"

#include <QFileInfo>
#include <QSettings>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace kalvora::app {

namespace {

// The settings files in the order they are asked; the first that holds a key answers.
class SettingsSources {
public:
    SettingsSources(const QString& userFile, const QString& systemFile)
    {
        // The loop order is the lookup priority: a key in the user file hides the same key in the
        // system file.
        for (const QString& file : {userFile, systemFile}) {
            if (!file.isEmpty() && QFileInfo::exists(file))
                m_files.push_back(std::make_unique<QSettings>(file, QSettings::IniFormat));
        }
    }

    std::optional<QString> text(const char* key) const
    {
        // The first file holding a valid value answers, even when its text is empty, so the system
        // file is not consulted then; a key absent from both gives nullopt.
        for (const auto& file : m_files) {
            const QVariant value = file->value(QLatin1String(key));
            // An unquoted comma makes a list of the value: "2,5" is a decimal comma.
            if (value.typeId() == QMetaType::QStringList)
                return value.toStringList().join(QLatin1Char(',')).trimmed();
            if (value.isValid())
                return value.toString().trimmed();
        }
        return std::nullopt;
    }

    // 0/1 as written; true/false as a person might type.
    void read(const char* key, bool& target) const
    {
        const std::optional<QString> t = text(key);
        if (!t)
            return;
        // Any other text, such as "yes" or "2", leaves the target as it was.
        if (*t == QLatin1String("1") || t->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            target = true;
        else if (*t == QLatin1String("0") || t->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            target = false;
    }

    // A real with a point or a comma as its decimal separator; finite ones only.
    void read(const char* key, double& target) const
    {
        const std::optional<QString> t = text(key);
        if (!t)
            return;
        bool ok = false;
        // Example: "2,5" becomes "2.5" and gives 2.5; "abc" fails and the target keeps its
        // default.
        const double value = QString(*t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && std::isfinite(value))
            target = value;
    }

    void read(const char* key, int& target) const
    {
        // Starts from the current value, so a missing or unreadable key rounds back to the same
        // int. Example: "8,6" reads as 8.6 and rounds to 9; 5e6 is out of range and leaves the
        // target unchanged.
        double value = target;
        read(key, value);
        if (std::abs(value) < 1e6)
            target = int(std::lround(value));
    }

    void read(const char* key, QColor& target) const
    {
        if (const std::optional<QString> t = text(key))
            target = parseSettingsColor(*t).value_or(target);
    }

    void read(const char* key, QString& target) const
    {
        // Unlike the other overloads, any text is taken, an empty one too.
        if (const std::optional<QString> t = text(key))
            target = *t;
    }

private:
    std::vector<std::unique_ptr<QSettings>> m_files;
};

QString boolText(bool on)
{
    // read() turns these back into true and false.
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

DesignerSettings readDesignerSettings(const QString& userFile, const QString& systemFile)
{
    const SettingsSources files(userFile, systemFile);
    DesignerSettings s;
    files.read("Birim/milimetre", s.millimetre);
    files.read("Birim/inc", s.inch);
    files.read("Grid/Line", s.gridLine);
    files.read("Grid/Dot", s.gridDot);
    files.read("Grid/Visible", s.gridVisible);
    files.read("Grid/Snap", s.snap);
    files.read("Grid/Size", s.gridSize);
    files.read("Grid/Step", s.gridStep);
    files.read("Ruler/Visible", s.rulerVisible);
    files.read("Ruler/TextColor", s.rulerText);
    files.read("Ruler/BackColor", s.rulerBack);
    files.read("Grid/Color", s.gridColor);
    files.read("Tutamac/Ok", s.arrowGrips);
    files.read("Tutamac/Kare", s.squareGrips);
    files.read("Kalite/Smoth", s.smooth);
    files.read("Kalite/Draft", s.draft);
    files.read("Tutamac/With", s.gripSize);
    files.read("Nesneler/Visible", s.paletteVisible);
    files.read("Nesneler/Width", s.paletteWidth);
    files.read("BaslangicEkrani/Visible", s.startScreen);
    files.read("Gorunum/Stil", s.visualStyle);
    // A grid or a step of no size would leave nothing to draw or to snap to.
    const DesignerSettings defaults;
    // The negated comparison sends zero and negative values to the default, e.g. Grid/Size=-3
    // becomes 5.
    if (!(s.gridSize > 0))
        s.gridSize = defaults.gridSize;
    if (!(s.gridStep > 0))
        s.gridStep = defaults.gridStep;
    return s;
}

void writeDesignerSettings(const QString& file, const DesignerSettings& s)
{
    // The system file is never written; every key below lands in this file, so afterwards these
    // keys no longer fall back to the system file.
    QSettings out(file, QSettings::IniFormat);
    out.setValue(QStringLiteral("Birim/milimetre"), boolText(s.millimetre));
    out.setValue(QStringLiteral("Birim/inc"), boolText(s.inch));
    out.setValue(QStringLiteral("Kalite/Smoth"), boolText(s.smooth));
    out.setValue(QStringLiteral("Kalite/Draft"), boolText(s.draft));
    out.setValue(QStringLiteral("Nesneler/Visible"), boolText(s.paletteVisible));
    out.setValue(QStringLiteral("BaslangicEkrani/Visible"), boolText(s.startScreen));
    // QString::number writes a point as the separator, which the double read accepts alongside a
    // comma.
    out.setValue(QStringLiteral("Grid/Size"), QString::number(s.gridSize));
    out.setValue(QStringLiteral("Grid/Step"), QString::number(s.gridStep));
    // Colours go out as a name or as "$" hex, the forms parseSettingsColor reads back.
    out.setValue(QStringLiteral("Grid/Color"), settingsColorName(s.gridColor));
    out.setValue(QStringLiteral("Grid/Visible"), boolText(s.gridVisible));
    out.setValue(QStringLiteral("Grid/Snap"), boolText(s.snap));
    out.setValue(QStringLiteral("Grid/Line"), boolText(s.gridLine));
    out.setValue(QStringLiteral("Grid/Dot"), boolText(s.gridDot));
    out.setValue(QStringLiteral("Tutamac/Kare"), boolText(s.squareGrips));
    out.setValue(QStringLiteral("Tutamac/Ok"), boolText(s.arrowGrips));
    out.setValue(QStringLiteral("Tutamac/With"), QString::number(s.gripSize));
    out.setValue(QStringLiteral("Ruler/TextColor"), settingsColorName(s.rulerText));
    out.setValue(QStringLiteral("Ruler/BackColor"), settingsColorName(s.rulerBack));
    out.setValue(QStringLiteral("Ruler/Visible"), boolText(s.rulerVisible));
}

void writeVisualStyle(const QString& file, const QString& style)
{
    // Opened separately; QSettings keeps the other keys already in the file and changes only this
    // one.
    QSettings out(file, QSettings::IniFormat);
    out.setValue(QStringLiteral("Gorunum/Stil"), style);
}

void writePaletteWidth(const QString& file, int width)
{
    QSettings out(file, QSettings::IniFormat);
    out.setValue(QStringLiteral("Nesneler/Width"), QString::number(width));
}

} // namespace kalvora::app
