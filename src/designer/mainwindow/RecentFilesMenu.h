#pragma once

#include "designer/mainwindow/RecentFileList.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

namespace kalvora::app {

// The recent-files submenu: reads its list file when its menu is set, adds opened designs
// (saving the file and rebuilding the menu), and reports a click on an entry with its path.
class TMenuGecmisi : public QObject {
    Q_OBJECT
public:
    explicit TMenuGecmisi(QObject* parent = nullptr);

    // The submenu that receives the list; reads DosyaAdi and builds the entries.
    void setMenu(QMenu* menu);
    QMenu* Menu() const { return m_menu; }

    // The list file's full path (the main window's lies in the documents folder).
    QString DosyaAdi;

    const RecentFileList& list() const { return m_list; }

    void add(const QString& path);

signals:
    void onBasim(const QString& path);

private:
    void rebuildMenu();

    QPointer<QMenu> m_menu;
    RecentFileList m_list;
};

// The caption of recent entry `index`: its number, a blank and the path, the number as the
// entry's shortcut letter and any "&" of the path shown as itself.
QString recentEntryCaption(int index, const QString& path);

} // namespace kalvora::app
