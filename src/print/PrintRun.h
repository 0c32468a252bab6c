#pragma once

#include "print/LabelPainting.h"
#include "print/PrinterBinding.h"
#include "script/ScriptContext.h"

namespace kalvora::data {
class DataSet;
}

namespace kalvora::print {

struct LabelPlan;

struct RunHooks {
    ProgressHook progress;     // after every label
    script::PromptHook prompt; // DEGERGIR's box; empty takes the default
};

// What a run draws beyond the design's own counts.
struct RunControl {
    std::function<bool()> cancel;    // asked before every label; true ends the run there
    const LabelPlan* plan = nullptr; // a reprint: exactly these labels, with their counters
};

// The print run: the document in millimetres, the printer captured for the sheet, every label
// painted into its cell (pitch rounded to whole millimetres, clipped to the cell), one page a
// sheet. `data` is the design's opened data set when DataKullan, else null. Returns the number
// of sheets printed. A cancelled run closes the job with the labels drawn so far. An error ends the run after the job is closed and the document's unit,
// design aids and run state are restored; it comes out as RunError.
int PrintLabels(BlockDocument& document, const PrintTarget& target, data::DataSet* data, const RunHooks& hooks,
                const RunControl& control = {});

} // namespace kalvora::print
