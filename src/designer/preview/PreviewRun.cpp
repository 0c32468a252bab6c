/*
 * Runs the preview's label walk while the status window shows the label and page in progress,
 * turning the caller's prompt and verification settings into the walk's hooks.
 */
#include "designer/preview/PreviewRun.h"

#include "designer/printing/StatusWindow.h"
#include "print/PreviewWalk.h"
#include "print/RunMessages.h"

namespace kalvora::app {

namespace {

// Hides the status window on every way out of the walk.
struct ShownWhileWalking {
    // The window is shown on construction and hidden in the destructor, so an exception thrown by
    // the walk still hides it.
    explicit ShownWhileWalking(Tgosteronizleme& w) : window(w) { window.showCentred(); }
    ~ShownWhileWalking() { window.hide(); }
    Tgosteronizleme& window;
};

} // namespace

std::vector<QPicture> walkPreview(BlockDocument& document, data::DataSet* data, Tgosteronizleme& status,
                                  const script::PromptHook& prompt, const PreviewVerification& verification)
{
    status.setStatus(QStringLiteral("Sayfa\rEtiket"));
    ShownWhileWalking shown(status);
    print::RunHooks hooks;
    hooks.prompt = prompt;
    hooks.verify = verification.verify;
    hooks.problems = verification.problems;
    hooks.progress = [&status](const print::RunProgress& p) {
        status.setStatus(print::statusText(p.labelNo, p.page));
        status.refresh();
    };
    // The walk polls this stop test; a status window tag of 1 asks it to stop.
    return print::PreviewLabels(document, data, hooks, [&status] { return status.tag() == 1; });
}

} // namespace kalvora::app
