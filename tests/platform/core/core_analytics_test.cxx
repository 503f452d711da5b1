/*
 * Follows one event through the process-wide analytics collector. An event comes into being with
 * the first parameter added for its token, gathers parameters and call counts, and stays readable
 * by id after the token is gone.
 */
#include <Base_AnalyticsCollector.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_WriterParameters.hxx>

#include <gtest/gtest.h>

#include <memory>

using namespace quelt;

TEST(AnalyticsCollector, KeepsParamsPerEventAndAfterTheEventCloses)
{
    Base_AnalyticsCollector& collector = Base_AnalyticsCollector::GlobalInstance();
    EXPECT_EQ(&collector, &Base_AnalyticsCollector::GlobalInstance());

    auto token = std::make_unique<Base_AnalyticsEventToken>();
    Base_AnalyticsEventToken other;
    EXPECT_NE(token->Id(), other.Id());
    EXPECT_FALSE(collector.FindEvent(*token));

    Base_ReaderParameters readerParameters;
    readerParameters.SetLengthScale(0.25);
    collector.AddParam(*token, "format", "u3d");
    // Both calls are counted below, but the name keeps a single value.
    collector.AddParam(*token, "format", "u3d"); // given again: replaced, counted
    collector.AddReaderParameters(*token, readerParameters);
    collector.AddWriterParameters(*token, Base_WriterParameters());

    auto event = collector.FindEvent(*token);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Param("format"), std::string("u3d"));
    EXPECT_EQ(event->paramCalls, 2u);
    EXPECT_EQ(event->readerParameterCalls, 1u);
    EXPECT_EQ(event->writerParameterCalls, 1u);
    // Reader and writer parameters are stored as text under prefixed names.
    EXPECT_EQ(event->Param("reader.lengthScale"), std::string("0.25"));
    EXPECT_EQ(event->Param("writer.unitCoef"), std::string("1"));
    EXPECT_FALSE(collector.FindEvent(other));

    // The id has to be saved before the token is destroyed, since it is the only way left to find
    // the event.
    const std::uint64_t id = token->Id();
    token.reset();
    event = collector.FindEvent(id);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Param("format"), std::string("u3d"));
}
