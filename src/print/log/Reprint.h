#pragma once

#include "print/log/LabelPlan.h"

#include <QString>

#include <optional>

namespace kalvora::print {

struct PrintLogEntry;

// A reprint of labels `from` to `to` (counted from 1 within run `run`), with the records and
// counters they had there.
struct Reprint {
    qint64 run = 0;
    qint64 from = 0;
    qint64 to = 0;
    LabelPlan labels;
};

// The reprint of a logged run's labels `from` to `to`; both 0 take every label the run drew.
// No value, and the message in `error`, for a range outside the run.
std::optional<Reprint> planReprint(const PrintLogEntry& entry, qint64 from, qint64 to, QString* error);

// "FROM-TO" of --labels; no value for anything else.
std::optional<std::pair<qint64, qint64>> parseLabelRange(const QString& text);

// The SHA-256 of a design file's bytes in lower-case hex; empty when it cannot be read.
QString designFingerprint(const QString& path);

// The warning to show before a reprint when the design file is not the one the run printed
// (its SHA-256 differs, or it cannot be read); empty when it is the same.
QString designChangeWarning(const PrintLogEntry& entry);

} // namespace kalvora::print
