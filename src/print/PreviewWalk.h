#pragma once

#include "print/PrintRun.h"

#include <QPicture>

#include <vector>

namespace kalvora::print {

// The preview walk: the same labels, records, repetitions and counters as the print run on the
// same cells, recorded as one picture per sheet in millimetres, with the exact pitch, a red
// hairline around the sheet and a silver rounded outline around every cell. Only top-level
// blocks lying wholly within the cell widened by 1 mm are drawn; each label is clipped to a
// sheet-sized rectangle at its cell. `cancel` is asked after every label; when it says yes the
// walk stops and the pages made so far are returned. The printer is not contacted: the offsets
// are those the options hold. With verify, the barcodes of every label are checked and their
// problems handed to the hook; the labels are drawn all the same. Errors come out as RunError
// after the state is restored.
std::vector<QPicture> PreviewLabels(BlockDocument& document, data::DataSet* data, const RunHooks& hooks,
                                    const std::function<bool()>& cancel = {});

} // namespace kalvora::print
