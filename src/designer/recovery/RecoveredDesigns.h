#pragma once

// The recovery files a designer finds at start: left by designers that are no longer running,
// each held locked while it is offered.

#include "designer/recovery/RecoveryFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

namespace kalvora::app {

struct RecoveredDesign {
    RecoveryPaths paths;
    QString originalPath; // where the design belongs; empty for a label never saved
    QDateTime written;    // when it was written last
    QByteArray text;      // the design text
    QString error;        // the reader's message when the text is no readable design
    std::unique_ptr<QLockFile> lock;

    // The design's file name, or the untitled name of a label never saved.
    QString name() const;
    bool readable() const { return error.isEmpty(); }
};

// The recovery files in `folder` that no live process holds, oldest first, each read and checked
// with the design reader.
std::vector<RecoveredDesign> findRecoveredDesigns(const QString& folder);

// Deletes an offered recovery file and releases its lock.
void deleteRecovered(RecoveredDesign& design);

} // namespace kalvora::app
