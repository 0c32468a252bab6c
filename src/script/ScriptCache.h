#pragma once

#include "script/ScriptProgram.h"

#include <QHash>
#include <QString>

#include <memory>

namespace kalvora::script {

// Parsed expressions by their text, so that a run parses each ScriptText once and evaluates
// it for every label. Whoever runs the labels owns one cache. Holds at most `capacity`
// programs; when full it starts again empty.
class ScriptCache {
public:
    explicit ScriptCache(qsizetype capacity = 512) : capacity_(capacity) {}

    // The program of this text, parsed on first use; never null.
    std::shared_ptr<const ScriptProgram> program(const QString& expression);

private:
    QHash<QString, std::shared_ptr<const ScriptProgram>> programs_;
    qsizetype capacity_;
};

} // namespace kalvora::script
