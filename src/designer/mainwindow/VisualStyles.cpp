/*
 * Offers a "Sistem" entry and a fixed table of light colour styles, and applies one of them to the
 * whole application. A colour style sets the Fusion widget style, a palette built from its table
 * row and a style sheet for the menu bar, status bar and chosen tab. The system entry clears the
 * style sheet and restores a named widget style with that style's standard palette. findStyle ties
 * names to rows, so visualStyleNames lists exactly the names that applyVisualStyle and
 * visualStyleColors accept, plus "Sistem".
 */
#include "designer/mainwindow/VisualStyles.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace kalvora::app {

namespace {

// This name is not a row of Styles, so findStyle never matches it and visualStyleColors returns no
// pairs for it.
const QString SystemStyle = QStringLiteral("Sistem");

// The colours of one style: the window, its menu and status bars, the fields, the buttons and the
// selection, each with the text drawn on it. Every window stays light, so that the toolbars' dark
// symbols and the editor's rulers read the same in every style.
struct StyleColors {
    const char* name;
    QRgb window, windowText;
    QRgb bar, barText; // menu bar, status bar, the chosen tab
    QRgb base, text;
    QRgb button, buttonText;
    QRgb highlight, highlightedText;
};

// Each row follows StyleColors: the name, then five pairs of background and text colour, each
// written as an RGB value.
constexpr StyleColors Styles[] = {
    {"AMETHYSTKAMRI", 0xF1ECF6, 0x2A1F36, 0x4B3560, 0xFFFFFF, 0xFFFFFF, 0x2A1F36, 0xE4DAEE, 0x2A1F36, 0x6E4A99,
     0xFFFFFF},
    {"AQUALIGHTSLATE", 0xE6EEF2, 0x1C2B33, 0x2F6F88, 0xFFFFFF, 0xFFFFFF, 0x1C2B33, 0xD3E2E9, 0x1C2B33, 0x1F6F8F,
     0xFFFFFF},
    {"EMERALDLIGHTSLATE", 0xE6EFEA, 0x1B2B22, 0x22704A, 0xFFFFFF, 0xFFFFFF, 0x1B2B22, 0xD2E6DA, 0x1B2B22, 0x1C7348,
     0xFFFFFF},
    {"ICEBERGCLASSICO", 0xF0F5FA, 0x172536, 0xC9DCEE, 0x172536, 0xFFFFFF, 0x172536, 0xDDE8F3, 0x172536, 0x2D64A8,
     0xFFFFFF},
    {"LAVENDERCLASSICO", 0xF3F0F8, 0x2A2238, 0xD9CFEA, 0x2A2238, 0xFFFFFF, 0x2A2238, 0xE6DFF1, 0x2A2238, 0x7D5FB0,
     0xFFFFFF},
    {"SAPPHIREKAMRI", 0xEAF0F8, 0x14203A, 0x23395E, 0xFFFFFF, 0xFFFFFF, 0x14203A, 0xD9E3F1, 0x14203A, 0x2F62B8,
     0xFFFFFF},
    {"SLATECLASSICO", 0xECEEF0, 0x22272C, 0xC5CBD2, 0x22272C, 0xFFFFFF, 0x22272C, 0xDCE0E5, 0x22272C, 0x586878,
     0xFFFFFF},
    {"SMOKEYQUARTZKAMRI", 0xF0ECE8, 0x2B2522, 0x4A423D, 0xFFFFFF, 0xFFFFFF, 0x2B2522, 0xE2DBD4, 0x2B2522, 0x7A5C44,
     0xFFFFFF},
};

const StyleColors* findStyle(const QString& name)
{
    // The comparison is exact and case-sensitive; an unknown name gives nullptr.
    for (const StyleColors& s : Styles) {
        if (name == QLatin1String(s.name))
            return &s;
    }
    return nullptr;
}

QPalette paletteOf(const StyleColors& s)
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(s.window));
    p.setColor(QPalette::WindowText, QColor(s.windowText));
    p.setColor(QPalette::Base, QColor(s.base));
    // Alternate rows take the button colour, so they stand apart from the fields' base colour.
    p.setColor(QPalette::AlternateBase, QColor(s.button));
    p.setColor(QPalette::ToolTipBase, QColor(s.base));
    p.setColor(QPalette::ToolTipText, QColor(s.text));
    p.setColor(QPalette::PlaceholderText, QColor(s.windowText).darker(130));
    p.setColor(QPalette::Text, QColor(s.text));
    p.setColor(QPalette::Button, QColor(s.button));
    p.setColor(QPalette::ButtonText, QColor(s.buttonText));
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(s.highlight));
    p.setColor(QPalette::Highlight, QColor(s.highlight));
    p.setColor(QPalette::HighlightedText, QColor(s.highlightedText));
    // Disabled text is the mean, channel by channel, of the window text and the window; for
    // example red channels 0x2A and 0xF1 give (42 + 241) / 2 = 141, which is 0x8D.
    const QColor disabled =
        QColor::fromRgb((qRed(s.windowText) + qRed(s.window)) / 2, (qGreen(s.windowText) + qGreen(s.window)) / 2,
                        (qBlue(s.windowText) + qBlue(s.window)) / 2);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

// The menu and status bars and the chosen tab in the style's bar colour; the rest follows the
// palette.
QString styleSheetOf(const StyleColors& s)
{
    const QString bar = QColor(s.bar).name(), barText = QColor(s.barText).name();
    const QString highlight = QColor(s.highlight).name(), highlightedText = QColor(s.highlightedText).name();
    // %1 and %2 are the bar colours and %3 and %4 the selection colours; selected menu-bar and
    // menu items take the selection colours, so they stand out from the bar.
    return QStringLiteral("QMenuBar, QStatusBar { background: %1; color: %2; }"
                          "QMenuBar::item { background: transparent; color: %2; }"
                          "QMenuBar::item:selected, QMenu::item:selected { background: %3; color: %4; }"
                          "QStatusBar QLabel { color: %2; }"
                          "QTabBar::tab:selected { background: %1; color: %2; }")
        .arg(bar, barText, highlight, highlightedText);
}

} // namespace

QStringList visualStyleNames()
{
    QStringList names{SystemStyle};
    for (const StyleColors& s : Styles)
        names << QLatin1String(s.name);
    return names;
}

QString currentStyleName()
{
    // An empty name is returned when the application has no style.
    return QApplication::style() ? QApplication::style()->name() : QString();
}

StyleColorPairs visualStyleColors(const QString& name)
{
    const StyleColors* s = findStyle(name);
    if (!s)
        return {};
    // The pairs come in this order: window, bars, fields, buttons, selection, each as background
    // then text.
    return {{QColor(s->window), QColor(s->windowText)},
            {QColor(s->bar), QColor(s->barText)},
            {QColor(s->base), QColor(s->text)},
            {QColor(s->button), QColor(s->buttonText)},
            {QColor(s->highlight), QColor(s->highlightedText)}};
}

void applyVisualStyle(const QString& name, const QString& systemStyle)
{
    // Without a QApplication instance nothing changes.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    // A name that is neither "Sistem" nor a table row matches neither branch and changes nothing.
    if (name == SystemStyle) {
        app->setStyleSheet({});
        // If the named style cannot be created, the current widget style stays; its standard
        // palette is applied all the same, and the style sheet is already cleared.
        if (QStyle* style = QStyleFactory::create(systemStyle))
            QApplication::setStyle(style);
        QApplication::setPalette(QApplication::style()->standardPalette());
    } else if (const StyleColors* s = findStyle(name)) {
        // Every colour style uses Fusion, which draws with the palette set next.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(paletteOf(*s));
        app->setStyleSheet(styleSheetOf(*s));
    }
}

} // namespace kalvora::app
