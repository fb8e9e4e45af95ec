/*
 * Checks the global registry that maps a tag to a time series. A series goes in through
 * addTimeSeries(), and getTimeSeries() hands out a new copy that the caller owns, so removing or
 * clearing entries leaves copies already taken intact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/TimeSeries.h"

class TimeSeriesRegistry : public testing::Test {
  protected:
    // The registry outlives a single test, so it is emptied on both sides; a leftover tag would
    // make a later add fail as a duplicate.
    void SetUp() override { clearAllTimeSeries(); }
    void TearDown() override { clearAllTimeSeries(); }
};

TEST_F(TimeSeriesRegistry, LookupsHandOutDistinctCopies) {
    ASSERT_TRUE(addTimeSeries(new LinearSeries(5, 2.0)));
    std::unique_ptr<TimeSeries> a(getTimeSeries(5)), b(getTimeSeries(5));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->getFactor(3.0), 6.0);
    // Destroying one copy must touch neither the other copy nor the registered series, which the
    // next lookup copies again.
    a.reset();
    EXPECT_EQ(b->getFactor(3.0), 6.0);
    std::unique_ptr<TimeSeries> c(getTimeSeries(5));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->getFactor(1.0), 2.0);
}

TEST_F(TimeSeriesRegistry, BadInputDuplicateTagKeepsTheFirst) {
    ASSERT_TRUE(addTimeSeries(new LinearSeries(1, 2.0)));
    // A refused series stays with the caller, so a unique_ptr holds it and frees it after the
    // failed add.
    auto second = std::make_unique<LinearSeries>(1, 7.0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(addTimeSeries(second.get()));
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("not adding as one with similar tag exists, tag: 1"), std::string::npos);
    std::unique_ptr<TimeSeries> c(getTimeSeries(1));
    EXPECT_EQ(c->getFactor(1.0), 2.0);
}

TEST_F(TimeSeriesRegistry, BadInputRemoveAndMissingTag) {
    ASSERT_TRUE(addTimeSeries(new LinearSeries(5)));
    std::unique_ptr<TimeSeries> held(getTimeSeries(5));
    EXPECT_TRUE(removeTimeSeries(5));
    EXPECT_FALSE(removeTimeSeries(5));
    testing::internal::CaptureStderr();
    EXPECT_EQ(getTimeSeries(5), nullptr);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("TimeSeries *getTimeSeries(int tag) - none found with tag: 5\n"), std::string::npos);
    // a copy taken before the removal lives on
    EXPECT_EQ(held->getFactor(2.0), 2.0);
}

TEST_F(TimeSeriesRegistry, ClearAllEmptiesTheRegistry) {
    ASSERT_TRUE(addTimeSeries(new LinearSeries(1)));
    ASSERT_TRUE(addTimeSeries(new LinearSeries(2)));
    clearAllTimeSeries();
    testing::internal::CaptureStderr();
    EXPECT_EQ(getTimeSeries(1), nullptr);
    EXPECT_EQ(getTimeSeries(2), nullptr);
    testing::internal::GetCapturedStderr();
    // Tag 1 can be added again only if the clear released it, since a duplicate is refused.
    EXPECT_TRUE(addTimeSeries(new LinearSeries(1)));
}
