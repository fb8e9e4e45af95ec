/*
 * Checks how word lists and single string arguments turn into time series and series integrators.
 * Definitions are parsed into objects that the tests own, then judged by their tag, their class
 * and their factor at a chosen time. A refusal is a null result, with some of the warnings
 * compared on stderr. Lookups by tag go through a registry shared by the whole process, which the
 * fixture empties before and after each test.
 */
#include <gtest/gtest.h>

#include <tcl.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/PathTimeSeries.h"
#include "domain/pattern/TimeSeries.h"
#include "domain/pattern/TimeSeriesIntegrator.h"
#include "interpreter/domain/pattern/TclTimeSeriesCommand.h"

namespace {

class SeriesDefinitions : public testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        // Clearing on entry as well as on exit keeps a series registered elsewhere from answering
        // to a tag used here.
        clearAllTimeSeries();
    }
    void TearDown() override {
        clearAllTimeSeries();
        Tcl_DeleteInterp(interp);
    }
    // Parses a definition given as a list of words.
    std::unique_ptr<TimeSeries> parse(std::vector<const char *> words) {
        // Here words[0] is the series type, not a command name. The unique_ptr takes over the
        // returned object and is empty when the definition is refused.
        return std::unique_ptr<TimeSeries>(
            TclTimeSeriesCommand(nullptr, interp, static_cast<int>(words.size()), words.data(), nullptr));
    }
    Tcl_Interp *interp = nullptr;
};

}  // namespace

TEST_F(SeriesDefinitions, WordCountDecidesWhetherTheFirstWordIsATag) {
    // Each row gives the words, the expected tag, a time and the factor expected then. A
    // definition without a tag gets 0. Extra leading words shift the reading: "Rectangular 2.0
    // 5.0" is start and finish, while "Rectangular 4 2.0 5.0" has tag 4 in front. The two
    // Rectangular rows sample exactly at the finish and at the start, so both ends count as
    // inside.
    struct Case {
        std::vector<const char *> words;
        int tag;
        double t, factor;
    } cases[] = {
        {{"Constant"}, 0, 3.0, 1.0},
        {{"Constant", "7"}, 7, 3.0, 1.0},
        {{"Constant", "7", "x", "2.5"}, 7, 3.0, 2.5},  // the word before the factor is not examined
        {{"ConstantSeries", "-factor", "4.0"}, 0, 3.0, 4.0},
        {{"Linear", "1", "-factor", "2.0"}, 1, 3.0, 6.0},
        {{"LinearSeries"}, 0, -2.0, -2.0},
        {{"Rectangular", "2.0", "5.0"}, 0, 5.0, 1.0},
        {{"Rectangular", "4", "2.0", "5.0", "-factor", "3.0"}, 4, 2.0, 3.0},
        {{"Trig", "0", "10", "2"}, 0, 0.5, 1.0},
        {{"Sine", "3", "0", "10", "2"}, 3, 0.5, 1.0},
        {{"TrigSeries", "3", "0", "10", "2", "-phaseShift", "0.25", "-factor", "2.0"}, 3, 0.0,
         2.0 * std::sin(0.25)},
        {{"Triangle", "5", "0", "10", "4", "-factor", "2"}, 5, 1.0, 2.0},
        {{"Pulse", "6", "0", "10", "1", "-width", "0.25"}, 6, 0.2, 1.0},
        {{"PulseSeries", "6", "0", "10", "1", "-width", "0.25"}, 6, 0.3, 0.0},
        {{"Path", "2", "-dt", "0.5", "-values", "0 1 4", "-factor", "2"}, 2, 0.75, 5.0},
        {{"Path", "-tag", "2", "-dt", "0.5", "-values", "0 1 4"}, 2, 0.75, 2.5},
        {{"Series", "-time", "0 1 3", "-values", "0 2 6"}, 0, 2.0, 4.0},
    };
    for (auto &c : cases) {
        auto s = parse(c.words);
        ASSERT_TRUE(s) << c.words[0];
        EXPECT_EQ(s->getTag(), c.tag) << c.words[0];
        // For the path rows the factor is interpolated: with step 0.5 and values 0 1 4, t = 0.75
        // lies halfway between 1 and 4, giving 2.5, or 5.0 with -factor 2. The sine of period 2
        // peaks at 0.5, and the triangle of period 4 peaks at 1.0. The tolerance absorbs rounding
        // in the sines and the interpolation.
        EXPECT_NEAR(s->getFactor(c.t), c.factor, 1e-12) << c.words[0] << " " << c.words.size();
    }
}

TEST_F(SeriesDefinitions, PathFormsBuildTheirClasses) {
    // Both forms come back as a plain TimeSeries, so the cast tells them apart: a constant step
    // builds a PathSeries, listed times a PathTimeSeries.
    auto constant = parse({"Path", "2", "-dt", "0.02", "-values", "1 2 3 4 5"});
    EXPECT_NE(dynamic_cast<PathSeries *>(constant.get()), nullptr);
    auto listed = parse({"Path", "-time", "0 1", "-values", "1 2"});
    EXPECT_NE(dynamic_cast<PathTimeSeries *>(listed.get()), nullptr);
}

TEST_F(SeriesDefinitions, BadInputRefusals) {
    std::vector<std::vector<const char *>> refused = {
        {"Trig", "0", "10"},                                  // too few values
        {"Trig", "1", "0", "10", "2", "-zeroShift", "2.0"},    // |zeroShift| > |factor|
        {"Trig", "1", "0", "10", "2", "-factor12345", "2.0"},  // an option word too long for the reader
        {"Pulse", "1", "0", "10", "1", "-speed", "3"},         // unknown option
        {"Constant", "2.5"},                                   // a single word is the tag
        {"Path", "-dt", "0", "-values", "1 2"},                // zero step
        {"Path", "-dt", "0.1", "-values", "1 zz 2"},           // not a number
        {"Path", "-values", "1 2"},                            // no step, no times
        {"Path", "-dt", "0.1"},                                // no values
        {"Path", "-dt", "0.1", "-filePath", "/nonexistent/values.txt"},
        {"Path", "-fileTime", "/nonexistent/t.txt", "-filePath", "/nonexistent/v.txt"},
        {"Banana"},
        {"DiscretizedRandomProcess", "0.0", "1.0", "4"},
        {"VeskDatabase", "1", "ev", "st"},
    };
    // The capture spans the whole loop, so the searches below show that a message was printed by
    // some row, not by which one.
    testing::internal::CaptureStderr();
    for (auto &words : refused) EXPECT_FALSE(parse(words)) << words[0] << " " << words.size();
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("TVL_GetStringInput -- passed array too small"), std::string::npos);
    EXPECT_NE(out.find("WARNING choice of options for Path Series invalid - valid options for  Path are\n"),
              std::string::npos);
    EXPECT_NE(out.find("WARNING problem reading path data value zz - "), std::string::npos);
}

TEST_F(SeriesDefinitions, SeriesArgumentIsATagOrAList) {
    // A series must be registered before an argument can name it by tag; this one returns 4 * t.
    ASSERT_TRUE(addTimeSeries(new LinearSeries(3, 4.0)));
    std::unique_ptr<TimeSeries> byTag(TclSeriesCommand(nullptr, interp, "3"));
    ASSERT_TRUE(byTag);
    EXPECT_EQ(byTag->getFactor(1.0), 4.0);
    std::unique_ptr<TimeSeries> other(TclSeriesCommand(nullptr, interp, "3"));
    // Each lookup has to give a separate object. Both results are owned by a unique_ptr here, so a
    // shared pointer value would be deleted twice.
    EXPECT_NE(byTag.get(), other.get());
    std::unique_ptr<TimeSeries> inline_(TclSeriesCommand(nullptr, interp, "Linear -factor 2"));
    ASSERT_TRUE(inline_);
    EXPECT_EQ(inline_->getTag(), 0);
    // The inline list is parsed like a full definition: no tag, so 0, and 2 * 1.5 = 3.
    EXPECT_EQ(inline_->getFactor(1.5), 3.0);
    testing::internal::CaptureStderr();
    // The unclosed brace makes this an invalid Tcl list, so it fails at splitting, before any
    // option is read.
    EXPECT_EQ(TclSeriesCommand(nullptr, interp, "Path -values {1 2"), nullptr);
    // A lone integer is taken as a tag, and only tag 3 was registered.
    EXPECT_EQ(TclSeriesCommand(nullptr, interp, "8"), nullptr);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("WARNING could not split series list Path -values {1 2\n"), std::string::npos);
    EXPECT_NE(out.find("no time series with tag 8 exists"), std::string::npos);
}

TEST_F(SeriesDefinitions, IntegratorArgument) {
    std::unique_ptr<TimeSeriesIntegrator> a(TclSeriesIntegratorCommand(nullptr, interp, "Trapezoidal"));
    // Words after the integrator type do not cause a refusal.
    std::unique_ptr<TimeSeriesIntegrator> b(TclSeriesIntegratorCommand(nullptr, interp, "Trapezoidal extra"));
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    testing::internal::CaptureStderr();
    // The type name is case-sensitive.
    EXPECT_EQ(TclSeriesIntegratorCommand(nullptr, interp, "trapezoidal"), nullptr);
    EXPECT_EQ(TclSeriesIntegratorCommand(nullptr, interp, ""), nullptr);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("WARNING unknown TimeSeriesINtegrator type trapezoidal - "), std::string::npos);
}
