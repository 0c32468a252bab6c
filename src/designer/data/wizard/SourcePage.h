#pragma once

#include <QString>
#include <QWidget>

class QBoxLayout;
class QListWidget;
class QPushButton;

namespace kalvora::app::wizard {

class WizardConnection;

// A push button whose accessible name is its caption without the '&'.
QPushButton* namedButton(const QString& caption, QWidget* parent);

// A page of the connection wizard that connects to a source and lists its tables: choosing a
// table opens "SELECT * FROM" it in the wizard's connection.
class SourcePage : public QWidget {
    Q_OBJECT
public:
    SourcePage(const QString& name, WizardConnection& connection, QWidget* parent = nullptr);

    // Called before the wizard moves on from the page.
    virtual void leave() {}

    QListWidget* tableList() const { return m_tables; }

protected:
    // Connects, lists the tables and opens the first. `quiet`: an error is not shown (after
    // "Gözat" and "Ayarla" the chained step simply does not happen).
    bool connectTo(const QString& conString, bool quiet = false);
    // The table list with its caption, added to `layout`.
    void addTableList(QBoxLayout* layout, const QString& caption = QStringLiteral("Tablolar:"));

    WizardConnection& m_connection;

private:
    void tableChosen(const QString& table);

    QListWidget* m_tables = nullptr;
    bool m_filling = false;
};

} // namespace kalvora::app::wizard
