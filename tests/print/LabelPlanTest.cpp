/*
 * Checks LabelPlan, which is built by appending one record number per label, cut by an inclusive
 * label range with slice, and written by spansText as comma-joined "record*count" spans. The
 * parameterised cases each give a range with the first label number and spans the slice must keep.
 * The other tests check the counters of a single label and the span texts parseSpans must reject.
 */
#include "print/log/LabelPlan.h"

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

// Records 1 to 3 given twice, once and three times: labels 1-2, 3, 4-6.
LabelPlan threeRecords()
{
    LabelPlan plan;
    for (qint64 record : {1, 1, 2, 3, 3, 3})
        plan.append(record);
    return plan;
}

struct SliceCase {
    const char* name;
    // Label numbers counted from 1 and inclusive at both ends, so a slice holds to - from + 1
    // labels.
    qint64 from, to;
    qint64 firstLabelNo;
    const char* spans;
    const char* source;
};

void PrintTo(const SliceCase& c, std::ostream* os)
{
    *os << c.name;
}

class LabelPlanSlice : public ::testing::TestWithParam<SliceCase> {};

TEST_P(LabelPlanSlice, KeepsRecordsAndCounters)
{
    const SliceCase& c = GetParam();
    const LabelPlan part = threeRecords().slice(c.from, c.to);
    EXPECT_EQ(part.firstLabelNo, c.firstLabelNo) << c.source;
    EXPECT_EQ(part.spansText(), QString::fromLatin1(c.spans)) << c.source;
    EXPECT_EQ(part.size(), c.to - c.from + 1);
}

// For example, AcrossThreeRecords takes labels 2 to 4 of records 1,1,2,3,3,3, which are records 1,
// 2 and 3 once each, so the spans are "1*1,2*1,3*1" and numbering starts at 2.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LabelPlanSlice,
    ::testing::Values(SliceCase{"Whole", 1, 6, 1, "1*2,2*1,3*3", "every label"},
                      SliceCase{"SecondRepeatOfFirstRecord", 2, 2, 2, "1*1", "label 2 is record 1's second copy"},
                      SliceCase{"AcrossThreeRecords", 2, 4, 2, "1*1,2*1,3*1", "one label of each record"},
                      SliceCase{"Tail", 5, 6, 5, "3*2", "the last record's last two copies"}),
    [](const auto& info) { return std::string(info.param.name); });

// SAYAC follows the record with data and the label without.
TEST(LabelPlan, CountersOfALabel)
{
    // Slice 4..6 starts at label 4, so at(1) is label 5, the fifth appended entry, record 3; with
    // data its sequence number follows the record.
    const PlannedLabel withData = threeRecords().slice(4, 6).at(1);
    EXPECT_EQ(withData.labelNo, 5);
    EXPECT_EQ(withData.sequenceNo, 3);
    EXPECT_EQ(withData.recordNo, 3);
    LabelPlan noData;
    // Record 0 means no data: the second label is label 7 + 1 = 8, and its sequence number follows
    // the label number instead.
    noData.firstLabelNo = 7;
    noData.append(0);
    noData.append(0);
    EXPECT_EQ(noData.at(1).sequenceNo, 8);
    EXPECT_EQ(noData.at(1).recordNo, 0);
}

TEST(LabelPlan, SpansTextReadsBack)
{
    EXPECT_EQ(LabelPlan::parseSpans(QStringLiteral("1*2,2*1,3*3"))->size(), 3u);
    // In order: a zero count, a non-numeric record, a trailing comma, a negative record, three
    // fields, and a count one past the largest 32-bit signed int.
    for (const char* bad : {"1*0", "x*2", "1*2,", "-1*2", "1*2*3", "1*2147483648"})
        EXPECT_FALSE(LabelPlan::parseSpans(QString::fromLatin1(bad))) << bad;
}

} // namespace
} // namespace kalvora::print
