/*
 * Parameterised table of command lines that use the print-log options. Each row goes through
 * parseCommandLine: a row that must fail checks that the error names the option at fault, and a
 * row that must parse checks for a headless start and the parsed run number and label range.
 */
#include "designer/CommandLine.h"
#include "designer/mainwindow/StartupDecision.h"

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

// One row: the arguments, whether they must parse, and the expected run and first and last label,
// left at zero where the option is absent or the row fails.
struct OptionCase {
    const char* name;
    QStringList arguments;
    bool valid;
    qint64 run, from, to;
};

// Lets gtest print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const OptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReprintOptions : public ::testing::TestWithParam<OptionCase> {};

// The print-log options need no design and run without a window; a malformed value is an error.
TEST_P(ReprintOptions, Parse)
{
    const OptionCase& c = GetParam();
    QString error;
    const auto cl = parseCommandLine(c.arguments, &error);
    ASSERT_EQ(cl.has_value(), c.valid) << error.toStdString();
    if (!cl) {
        // The expected prefix depends on whether --labels is present: RangeBackwards ("14-12")
        // must fail with "--labels needs", while RunZero, which has no --labels, must fail with
        // "--reprint needs".
        EXPECT_TRUE(error.startsWith(c.arguments.contains(QStringLiteral("--labels"))
                                         ? QStringLiteral("--labels needs")
                                         : QStringLiteral("--reprint needs")))
            << error.toStdString();
        return;
    }
    EXPECT_EQ(decideStartup(*cl), StartupKind::Headless);
    EXPECT_EQ(cl->reprintRun, c.run);
    EXPECT_EQ(cl->labelsFrom, c.from);
    EXPECT_EQ(cl->labelsTo, c.to);
}

// The last argument names each instance after its row, e.g. Rows/ReprintOptions.Parse/Range. The
// OneLabel row also shows that --labels may come before --reprint.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReprintOptions,
    ::testing::Values(OptionCase{"PrintLog", {"--print-log"}, true, 0, 0, 0},
                      OptionCase{"WholeRun", {"--reprint", "7"}, true, 7, 0, 0},
                      OptionCase{"Range", {"--reprint", "7", "--labels", "12-14"}, true, 7, 12, 14},
                      OptionCase{"OneLabel", {"--labels", "3-3", "--reprint", "2"}, true, 2, 3, 3},
                      OptionCase{"RunZero", {"--reprint", "0"}, false, 0, 0, 0},
                      OptionCase{"RunMissing", {"--reprint"}, false, 0, 0, 0},
                      OptionCase{"RunNotANumber", {"--reprint", "x"}, false, 0, 0, 0},
                      OptionCase{"RangeBackwards", {"--reprint", "1", "--labels", "14-12"}, false, 0, 0, 0},
                      OptionCase{"RangeFromZero", {"--reprint", "1", "--labels", "0-3"}, false, 0, 0, 0},
                      OptionCase{"RangeOneNumber", {"--reprint", "1", "--labels", "12"}, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvora::app
