// The whole calculation record after a run, bit for bit, as the engine left it when these
// records were taken (records/CalcStateRecords.inc): every value shown, and every working field
// the steps keep in the record on the way. A faster engine must leave exactly this; a
// deliberate change of a result is made by taking the records again.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/CalculationRun.h"
#include "calc/MethodSteps.h"
#include "tests/calc/CalcStateRecord.h"

namespace Kolvaro {
namespace {

using namespace Testing;

struct Recorded {
    const char* Name;
    const char* Record;
};

const Recorded RecordedStates[] = {
#include "tests/calc/records/CalcStateRecords.inc"
};

// Over all named samples run one after the other on one record, then 5,000 inputs of
// RecordInputs on it: the record after each run, digested in order.
constexpr std::uint64_t ChainedDigest = 0x4c856fc965ae4c09ULL;

TEST(CalcStateRecord, EachSampleOnAFreshRecord) {
    ASSERT_EQ(std::size(RecordedStates), RecordCases.size());
    for (std::size_t i = 0; i < RecordCases.size(); ++i) {
        const RecordCase& sample = RecordCases[i];
        ASSERT_STREQ(RecordedStates[i].Name, sample.Name);
        CalcState state;
        SetMethodNames(state);
        const auto error = RunCalculation(state, InputOf(sample));
        EXPECT_EQ(StateRecord(state, error), RecordedStates[i].Record) << sample.Name;
    }
}

// Failed runs keep parts of the run before them, and the curve queries keep their last
// bounds: runs on one record in a long sequence, as the window makes them.
TEST(CalcStateRecord, RunsOneAfterAnotherOnOneRecord) {
    CalcState state;
    SetMethodNames(state);
    std::uint64_t digest = DigestStart;
    for (const RecordCase& sample : RecordCases)
        digest = Digest(digest, StateRecord(state, RunCalculation(state, InputOf(sample))));
    RecordInputs inputs;
    int succeeded = 0;
    for (int i = 0; i < 5000; ++i) {
        const auto error = RunCalculation(state, inputs.Next());
        succeeded += error ? 0 : 1;
        digest = Digest(digest, StateRecord(state, error));
    }
    EXPECT_GT(succeeded, 1000); // the stream reaches the methods, not only the checks
    EXPECT_EQ(digest, ChainedDigest);
}

} // namespace
} // namespace Kolvaro
