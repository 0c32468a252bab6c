#pragma once

// Finding the designs and handing one to the designer.

#include <QString>
#include <QStringList>

#include <functional>

namespace kalvora::frontend {

// The "Etiketler" folder: beside the program, else in ../share/kalvora, else in the user's data
// folder (which is the answer when none exists).
QString DesignsFolder(const QString& programFolder, const QString& userDataFolder);

// The design files of the folder ("*.bed*"), sorted by name.
QStringList DesignFiles(const QString& folder);

struct DesignerLauncher {
    QString program; // the designer's executable
    // Starts a program with an argument list, never through a shell.
    std::function<bool(const QString& program, const QStringList& arguments)> start;

    // The designer beside the program, started detached.
    static DesignerLauncher besideProgram(const QString& programFolder);

    bool print(const QString& design) const { return start(program, {design, QStringLiteral("/yaz")}); }
    bool edit(const QString& design) const { return start(program, {design}); }
};

} // namespace kalvora::frontend
