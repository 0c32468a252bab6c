#pragma once

// The main window with the data-bound sample open, the wizard run on its design, the design
// saved and printed headless: what the wizard tests share.

#include "WizardDriver.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/ShellTestSupport.h"
#include "model/document/PaperOptions.h"

#include <QByteArray>
#include <QString>

namespace kalvora::app::testing {

struct DesignerSession {
    DesignerSession();
    PaperOptions& paper() const;
    // Saves the design under a new name and returns its text.
    QByteArray save();
    // Prints the saved design with "Tesmar DESIGN /hemen --pdf" and returns the PDF's text;
    // empty (and a failure noted) when Tesmar did not end with 0.
    QString printSaved() const;

    ScratchShell shell;
    ScriptedPrompts answers;
    TForm1 window;
    QString saved;
};

// A property of the design's paper as saved ("ConString" for "Paper.ConString"); empty when
// it is not written.
QString savedPaper(const QByteArray& designText, const char* property);

} // namespace kalvora::app::testing

namespace kalvora::test {
class PostgresServer;
}

namespace kalvora::app::testing {

// The labels of the sample rows repeated by TEKRAR: Elma twice, O'Neil once (a repeat count of
// 0 prints one label) and the SQL-like name once.
void expectLabelsOfSampleRows(const QString& printed);

// The sample rows as table "URUNLER" of the server's "postgres" database; `password` set for
// the superuser when given.
bool writePostgresSample(const test::PostgresServer& server, const QString& password = {});

} // namespace kalvora::app::testing
