/*
 * Mirrors a RecentFileList into a QMenu. setMenu loads the list file and builds the entries, and
 * add updates the list, saves it and rebuilds the menu. Each entry's action emits onBasim with its
 * own path.
 */
#include "designer/mainwindow/RecentFilesMenu.h"

#include <QAction>
#include <QMenu>

namespace kalvora::app {

QString recentEntryCaption(int index, const QString& path)
{
    QString escaped = path;
    // The path's "&" is doubled so the menu shows it literally instead of turning it into a
    // shortcut marker.
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    // Example: index 0 and path a&b.lbl give "&0 a&&b.lbl", shown as "0 a&b.lbl" with 0 as its
    // shortcut.
    return QLatin1Char('&') + QString::number(index) + QLatin1Char(' ') + escaped;
}

TMenuGecmisi::TMenuGecmisi(QObject* parent) : QObject(parent) {}

void TMenuGecmisi::setMenu(QMenu* menu)
{
    m_menu = menu;
    if (!m_menu)
        return;
    m_list.load(DosyaAdi);
    rebuildMenu();
}

void TMenuGecmisi::add(const QString& path)
{
    m_list.add(path);
    m_list.save(DosyaAdi);
    rebuildMenu();
}

void TMenuGecmisi::rebuildMenu()
{
    if (!m_menu)
        return;
    // Clearing first removes the old actions, so a rebuild never leaves duplicate entries.
    m_menu->clear();
    const QStringList& entries = m_list.entries();
    for (int i = 0; i < entries.size(); ++i) {
        const QString path = entries[i];
        QAction* action = m_menu->addAction(recentEntryCaption(i, path));
        action->setData(path);
        // The path is captured by value, so each action reports its own entry even after later
        // rebuilds.
        connect(action, &QAction::triggered, this, [this, path] { emit onBasim(path); });
    }
}

} // namespace kalvora::app
