/*
 * Connects a run to label verification: runVerifier builds a LabelVerifier at the paper's
 * resolution, or none when the run does not verify, and verifyLabel checks one label, passes every
 * problem to the hook and, with FailedLabel::EndRun, ends the run by throwing RunError when any
 * problem stops it.
 */
#include "print/verify/RunVerification.h"

#include "data/DataSet.h"
#include "model/document/BlockDocument.h"
#include "print/RunError.h"
#include "print/verify/VerifyMessages.h"

namespace kalvora::print {

std::unique_ptr<LabelVerifier> runVerifier(const PaperOptions& paper, bool verify)
{
    if (!verify)
        return nullptr;
    return std::make_unique<LabelVerifier>(PrintResolution{double(paper.DpiX()), double(paper.DpiY())});
}

void verifyLabel(LabelVerifier& verifier, BlockDocument& document, const data::DataSet* data, const VerifyHook& hook,
                 FailedLabel failed, const std::function<bool(const Block&)>& keep)
{
    const PaperOptions& paper = document.Paper();
    // The data set's record number when there is one, else the label's sequence number.
    const qint64 record = data ? data->recordNo() : paper.SequenceNo;
    const std::vector<VerifyProblem> problems = verifier.check(document, paper.LabelNo, record, keep);
    QStringList stopping;
    for (const VerifyProblem& problem : problems) {
        if (hook)
            hook(problem);
        // Problems that do not stop reach only the hook; the stopping ones are also collected for
        // the error text.
        if (problem.stops)
            stopping.append(problem.text());
    }
    // With Draw nothing is thrown; with EndRun the hook has already seen every problem before the
    // throw. The message is the record's line, then one line per stopping problem.
    if (failed == FailedLabel::EndRun && !stopping.isEmpty())
        throw RunError{QString::fromUtf16(VerifyStoppedMessage).arg(record) + u'\n' + stopping.join(u'\n'), true};
}

} // namespace kalvora::print
