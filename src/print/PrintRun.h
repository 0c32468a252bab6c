#pragma once

#include "print/LabelPainting.h"
#include "print/PrinterBinding.h"
#include "print/verify/VerifyProblem.h"
#include "script/ScriptContext.h"

namespace kalvora::data {
class DataSet;
}

namespace kalvora::print {

struct LabelPlan;

struct RunHooks {
    ProgressHook progress;     // after every label
    script::PromptHook prompt; // DEGERGIR's box; empty takes the default
    bool verify = true;        // check every barcode of a label before the label is drawn
    VerifyHook problems;       // every problem verification finds
};

// What a run draws beyond the design's own counts.
struct RunControl {
    std::function<bool()> cancel;    // asked before every label; true ends the run there
    const LabelPlan* plan = nullptr; // a reprint: exactly these labels, with their counters
};

// The print run: the document in millimetres, the printer captured for the sheet, every label
// painted into its cell (pitch rounded to whole millimetres, clipped to the cell), one page a
// sheet, every page corrected by the calibration the user's settings hold for target.printer.
// `data` is the design's opened data set when DataKullan, else null. Returns the number of
// sheets printed. With verify, a label whose barcodes fail ends the run before its sheet is
// begun (RunError with verification set, naming the record). A cancelled run closes the job
// with the labels drawn so far. An error ends the run after the job is closed and the document's
// unit, design aids and run state are restored; it comes out as RunError.
int PrintLabels(BlockDocument& document, const PrintTarget& target, data::DataSet* data, const RunHooks& hooks,
                const RunControl& control = {});

} // namespace kalvora::print
