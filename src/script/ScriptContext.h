#pragma once

// What an expression can see of the print run. The run (or a test) fills one ScriptContext,
// keeps it for the whole run and updates the counters and the record before every label; the
// expression library knows nothing of blocks or documents.
//
// Names the evaluator resolves through the context, spelled exactly in capitals:
//   SAYAC(a, b)       a when SequenceNo = 1, else a + (SequenceNo - 1) * b as a real number
//   SAYACGENEL(a, b)  the same with LabelNo (SAYACAGENEL is the same counter)
//   SAYACDATA(a, b)   the same with the record's recordNo() (1 without a record)
//   #ETIKETNO         LabelNo
//   DATA.name         field "name" of the record: its value, or " " when its display text is
//                     empty; "DATA.name" itself when the record has no such field
// Any other name that is no built-in function gives its own name as text.

#include "script/LocaleFormats.h"
#include "script/Value.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace kalvora::script {

// One field of the current record as the data layer sees it.
struct FieldValue {
    Value value;         // the typed value; null for a database NULL
    QString displayText; // the text the data set shows for it
};

// The current record of the run's data set. The data layer implements it; the field lookup
// should match names as the data set's own field lookup does (without regard to case).
class ScriptRecord {
public:
    virtual ~ScriptRecord() = default;
    // The field called name, or nothing when the data set has no such field.
    virtual std::optional<FieldValue> field(QStringView name) const = 0;
    // The 1-based number of the current record.
    virtual qint64 recordNo() const = 0;
};

// DEGERGIR's input box: returns the text entered, or defaultText when the box is cancelled.
using PromptHook = std::function<QString(const QString& caption, const QString& prompt, const QString& defaultText)>;
// The current local date and time (TARIH, SAAT, TARIHSAAT, TARIHF).
using ClockHook = std::function<QDateTime()>;
// A random whole number from 0 to bound - 1 for a bound > 0 (RASTGELE).
using RandomHook = std::function<qint64(qint64 bound)>;

struct ScriptContext {
    qint64 sequenceNo = 1;                // SequenceNo of the run
    qint64 labelNo = 1;                   // LabelNo of the run
    const ScriptRecord* record = nullptr; // current record; null without a data set
    LocaleFormats formats;                // the system's number and date settings
    PromptHook prompt;                    // empty: every DEGERGIR takes its default (headless)
    ClockHook clock;                      // empty: QDateTime::currentDateTime()
    RandomHook random;                    // empty: Qt's global random generator
};

} // namespace kalvora::script
