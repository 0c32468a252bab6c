#pragma once

#include "print/verify/LabelVerifier.h"

#include <memory>

namespace kalvora {
class PaperOptions;
}
namespace kalvora::data {
class DataSet;
}

namespace kalvora::print {

// A run's verifier when the run verifies (else null): checks at the resolution the paper options hold.
std::unique_ptr<LabelVerifier> runVerifier(const PaperOptions& paper, bool verify);

// How a run takes a label whose barcodes fail.
enum class FailedLabel { EndRun, Draw };

// Checks the label a run is about to draw and hands every problem to the hook. With
// FailedLabel::EndRun a problem that stops throws RunError (verification set) naming the record,
// its problems on the lines below. The record is the data set's, else the label's sequence number.
void verifyLabel(LabelVerifier& verifier, BlockDocument& document, const data::DataSet* data, const VerifyHook& hook,
                 FailedLabel failed, const std::function<bool(const Block&)>& keep = {});

} // namespace kalvora::print
