#pragma once

#include "print/verify/VerifyProblem.h"
#include "script/ScriptContext.h"

#include <QPicture>

#include <vector>

namespace kalvora {
class BlockDocument;
}
namespace kalvora::data {
class DataSet;
}

namespace kalvora::app {

class Tgosteronizleme;

// Barcode verification during the walk: on or off, and where its problems go.
struct PreviewVerification {
    bool verify = true;
    print::VerifyHook problems;
};

// The preview walk with its progress in the status window, which it shows and hides again.
// Closing the status window stops the walk after the label in progress; the pages made so far
// are returned. `data` is the opened data set when the design uses one. Errors of the walk come
// out as print::RunError.
std::vector<QPicture> walkPreview(BlockDocument& document, data::DataSet* data, Tgosteronizleme& status,
                                  const script::PromptHook& prompt = {}, const PreviewVerification& verification = {});

} // namespace kalvora::app
