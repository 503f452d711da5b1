#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>

#include <TestProgressRecorder.hxx>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using quelt::Base_ProgressScope;
using quelt::Base_ProgressStatus;
using quelt::testing::TestProgressRecorder;

TEST(ProgressStatus, CopiesShareValueAndCancellation)
{
    Base_ProgressStatus status;
    EXPECT_FALSE(status.WasCanceled());
    EXPECT_EQ(status.Value(), 0.0);

    Base_ProgressStatus copy(status);
    Base_ProgressStatus assigned;
    assigned = status;
    EXPECT_TRUE(copy.IsSameAs(status));
    {
        Base_ProgressScope top(copy);
        top.SetRange(0, 4);
        top.Increment();
        EXPECT_DOUBLE_EQ(status.Value(), 25.0);
    }
    EXPECT_DOUBLE_EQ(assigned.Value(), 100.0);

    assigned.Cancel();
    EXPECT_TRUE(status.WasCanceled());
    EXPECT_TRUE(copy.WasCanceled());
    EXPECT_FALSE(Base_ProgressStatus().WasCanceled());
}

// The layout an import uses: 5 for the header, 90 split into one unit per block, 5 for the end;
// a block's own top scope on the status nests inside the block's unit.
TEST(ProgressScope, WeightsRangesAndNestingOnTheStatus)
{
    Base_ProgressStatus status;
    TestProgressRecorder observer;
    status.Register(observer);
    {
        Base_ProgressScope top(status, -1.0f);
        { Base_ProgressScope header(top, 5.0f); }
        EXPECT_DOUBLE_EQ(status.Value(), 5.0);
        {
            Base_ProgressScope blocks(top, 90.0f);
            blocks.SetRange(0.0f, 3.0f);
            {
                Base_ProgressScope block(blocks, 1.0f);
                Base_ProgressScope inner(status, -1.0f); // nests in the block's unit: 5 .. 35
                { Base_ProgressScope first(inner, 20.0f); }
                EXPECT_DOUBLE_EQ(status.Value(), 11.0);
                Base_ProgressScope faces(inner, 80.0f);
                faces.SetRange(0.0f, 4.0f);
                ++faces;
                EXPECT_DOUBLE_EQ(status.Value(), 17.0);
            }
            EXPECT_DOUBLE_EQ(status.Value(), 35.0);
            { Base_ProgressScope block(blocks, 1.0f); }
            EXPECT_DOUBLE_EQ(status.Value(), 65.0);
        }
        EXPECT_DOUBLE_EQ(status.Value(), 95.0);
        { Base_ProgressScope end(top, 5.0f); }
    }
    EXPECT_DOUBLE_EQ(status.Value(), 100.0);
    EXPECT_EQ(observer.completions, 1);
    ASSERT_FALSE(observer.values.empty());
    for (std::size_t i = 1; i < observer.values.size(); ++i) {
        EXPECT_LE(observer.values[i - 1], observer.values[i]) << "at change " << i;
    }
}

TEST(ProgressScope, EdgeRangesAndOverflowingWeightsStayWithinTheSpan)
{
    Base_ProgressStatus status;
    {
        Base_ProgressScope top(status);
        top.SetRange(0.0f, 0.0f); // nothing to do: the value holds until the scope ends
        { Base_ProgressScope child(top, 1.0f); }
        top.Increment();
        EXPECT_DOUBLE_EQ(status.Value(), 0.0);
    }
    EXPECT_DOUBLE_EQ(status.Value(), 100.0);
    {
        Base_ProgressScope top(status);
        EXPECT_DOUBLE_EQ(status.Value(), 0.0); // a new operation starts from 0
        top.SetRange(0.0f, 2.0f);
        { Base_ProgressScope tooHeavy(top, 50.0f); }
        EXPECT_DOUBLE_EQ(status.Value(), 100.0);
        top.Increment();
        EXPECT_DOUBLE_EQ(status.Value(), 100.0);
    }
}

TEST(ProgressScope, CompletesWhenAnExceptionLeaves)
{
    Base_ProgressStatus status;
    TestProgressRecorder observer;
    status.Register(observer);
    Base_ProgressScope top(status);
    top.SetRange(0.0f, 2.0f);
    try {
        Base_ProgressScope child(top, 1.0f);
        child.SetRange(0.0f, 10.0f);
        child.Increment();
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_DOUBLE_EQ(status.Value(), 50.0);
    // The child is no longer the innermost scope: a new scope on the status nests under the top again.
    { Base_ProgressScope next(status, 1.0f); }
    EXPECT_DOUBLE_EQ(status.Value(), 100.0);
}

TEST(ProgressStatus, ObserverCancelsAndCanUnregister)
{
    Base_ProgressStatus status;
    TestProgressRecorder canceller(50.0);
    status.Register(canceller);
    status.Register(canceller); // registering twice is one registration
    int unitsDone = 0;
    {
        Base_ProgressScope top(status);
        top.SetRange(0.0f, 10.0f);
        while (!top.WasCanceled() && unitsDone < 10) {
            ++top;
            ++unitsDone;
        }
    }
    EXPECT_EQ(unitsDone, 5);
    EXPECT_TRUE(status.WasCanceled());
    EXPECT_EQ(canceller.values.size(), 6u); // 10 .. 50, then 100 at completion

    status.Unregister(canceller);
    { Base_ProgressScope again(status); }
    EXPECT_EQ(canceller.values.size(), 6u);
}

// Observers hear of visible steps, not of every item: two million items reported one by one reach them
// about a thousand times, the last value (100) among them.
TEST(ProgressStatus, ObserversAreToldOfVisibleStepsOnly)
{
    Base_ProgressStatus status;
    TestProgressRecorder observer;
    status.Register(observer);
    {
        Base_ProgressScope top(status, -1.0f);
        top.SetRange(0.0f, 2000000.0f);
        for (int item = 0; item < 2000000; ++item) {
            Base_ProgressScope one(top, 1.0f);
        }
    }
    EXPECT_GE(observer.values.size(), 900u);
    EXPECT_LE(observer.values.size(), 1100u);
    ASSERT_FALSE(observer.values.empty());
    EXPECT_EQ(observer.values.back(), 100.0);
    EXPECT_EQ(status.Value(), 100.0);
    status.Unregister(observer);
}
