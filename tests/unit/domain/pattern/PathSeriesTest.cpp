/*
 * Path series are looked up here by time: the factor is interpolated between neighbouring points
 * and multiplied by the series' own factor, and it is 0 outside the path. One kind of series has a
 * constant step, the other a list of times, and both take their points from vectors or from text
 * files read during construction. Bad input is reported by warnings on stderr, hasReadProblem and
 * the number of points kept, so tests capture stderr around the constructor. The series with
 * listed times remembers its interval between lookups, which is why the order of the queries
 * matters in its tests. File tests write a temporary file, build the series, then remove the file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector.h"
#include "domain/pattern/PathFileReader.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/PathTimeSeries.h"

namespace {

Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values) v(i++) = x;
    return v;
}

// The stream is closed when the function returns, so the text is complete on disk before a reader
// opens the path. A file of the same name is overwritten, so names must differ while files are in
// use together; the caller removes them.
std::string writeFile(const std::string &name, const std::string &text) {
    std::string path = testing::TempDir() + "/patterns_" + name;
    std::ofstream f(path);
    f << text;
    return path;
}

}  // namespace

TEST(PathSeries, InterpolatesAtConstantStepAndEndsAtTheLastValue) {
    PathSeries s(1, vec({0.0, 1.0, 4.0}), 0.5, 2.0);
    // At 0.75 the path is halfway between 1 and 4, so the factor is 2.5 * 2 = 5. The last point
    // lies at time 1.0, which already counts as outside and gives 0, not 8. A time of 1e30 asks
    // for an index far beyond the range of an int.
    struct {
        double t, f;
    } cases[] = {{0.25, 1.0}, {0.5, 2.0}, {0.75, 5.0}, {0.0, 0.0}, {1.0, 0.0}, {1.2, 0.0}, {-0.1, 0.0}, {1e30, 0.0}};
    for (auto c : cases) EXPECT_NEAR(s.getFactor(c.t), c.f, 1e-14) << "t=" << c.t;
    // Duration is the number of points times the step, 3 * 0.5, one step more than the time of the
    // last point.
    EXPECT_DOUBLE_EQ(s.getDuration(), 1.5);
    EXPECT_DOUBLE_EQ(s.getPeakFactor(), 8.0);
    EXPECT_DOUBLE_EQ(s.getTimeIncrement(0.0), 0.5);
    std::unique_ptr<TimeSeries> copy(s.getCopy());
    EXPECT_EQ(copy->getTag(), 1);
    EXPECT_NEAR(copy->getFactor(0.75), 5.0, 1e-14);
}

TEST(PathSeries, NegativeFactorGivesNegativePeak) {
    PathSeries s(0, vec({1.0, -3.0, 2.0}), 1.0, -2.0);
    // The peak is the largest magnitude times the factor, 3 * -2 = -6. Using the signed value -3
    // would give +6, and the largest signed value 2 would give -4.
    EXPECT_DOUBLE_EQ(s.getPeakFactor(), -6.0);
}

TEST(PathSeries, BadInputEmptyValuesAndStep) {
    testing::internal::CaptureStderr();
    // Without values the series still answers: factor and duration are 0, and asking for the
    // duration adds a warning.
    PathSeries empty(0, Vector(0), 1.0, 1.0);
    EXPECT_TRUE(empty.hasReadProblem());
    EXPECT_EQ(empty.getFactor(0.5), 0.0);
    EXPECT_EQ(empty.getDuration(), 0.0);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("WARNING -- PathSeries::getDuration() on empty Vector"), std::string::npos);
    // A step of zero or below has no interval: every factor is 0, no undefined index.
    PathSeries zeroStep(0, vec({1.0, 2.0}), 0.0, 1.0);
    PathSeries negativeStep(0, vec({1.0, 2.0}), -1.0, 1.0);
    EXPECT_EQ(zeroStep.getFactor(0.5), 0.0);
    EXPECT_EQ(negativeStep.getFactor(0.5), 0.0);
}

TEST(PathSeries, ReadsValuesFromAFile) {
    // Spaces, tabs and line breaks all separate items, and the exponent form is accepted. Value i
    // lies at time i, so every factor inside the path is simply t * 9.81.
    std::string file = writeFile("values.txt", "0.0 1.0\n\t2.0\n   3.0e0\n");
    PathSeries s(3, file.c_str(), 1.0, 9.81);
    EXPECT_FALSE(s.hasReadProblem());
    EXPECT_EQ(s.getNumPoints(), 4);
    EXPECT_NEAR(s.getFactor(1.5), 1.5 * 9.81, 1e-12);
    EXPECT_NEAR(s.getFactor(2.5), 2.5 * 9.81, 1e-12);
    std::remove(file.c_str());
}

TEST(PathSeries, BadInputFileProblems) {
    // a word as fourth item ends the list: three values, with a warning
    std::string word = writeFile("word.txt", "1 2 3 end 4 5");
    testing::internal::CaptureStderr();
    PathSeries truncated(0, word.c_str(), 1.0, 1.0);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(truncated.getNumPoints(), 3);
    // Values were read before the word, so the shortened list does not count as a read problem.
    // The warning counts items from 1.
    EXPECT_FALSE(truncated.hasReadProblem());
    EXPECT_NE(out.find("item 4 is not a number"), std::string::npos);

    // a header line first: no values, a warning, and a read problem
    std::string header = writeFile("header.txt", "acceleration in g\n0.1 0.2\n");
    testing::internal::CaptureStderr();
    // Reading stops at the first word, so the numbers on the second line are never reached.
    PathSeries headed(0, header.c_str(), 0.01, 1.0);
    out = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(headed.hasReadProblem());
    EXPECT_EQ(headed.getNumPoints(), 0);
    EXPECT_NE(out.find("holds no values"), std::string::npos);

    testing::internal::CaptureStderr();
    PathSeries missing(0, "/nonexistent/patterns/file.txt", 0.01, 1.0);
    out = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(missing.hasReadProblem());
    EXPECT_NE(out.find("WARNING - PathSeries::PathSeries() - could not open file /nonexistent/patterns/file.txt"),
              std::string::npos);
    // A series whose file could not be opened stays usable and answers 0.
    EXPECT_EQ(missing.getFactor(0.0), 0.0);
    std::remove(word.c_str());
    std::remove(header.c_str());
}

TEST(PathTimeSeries, InterpolatesInListedTimes) {
    PathTimeSeries s(2, vec({0.0, 2.0, 6.0}), vec({0.0, 1.0, 3.0}), 1.0);
    // Time 2 is halfway through the interval from 1 to 3, so the factor is 2 + (6 - 2) / 2 = 4.
    EXPECT_NEAR(s.getFactor(2.0), 4.0, 1e-14);
    EXPECT_NEAR(s.getFactor(3.0), 6.0, 1e-14);  // the last time lies inside
    EXPECT_EQ(s.getFactor(3.5), 0.0);
    EXPECT_EQ(s.getFactor(-1.0), 0.0);
    // walking back from a later interval
    EXPECT_NEAR(s.getFactor(2.5), 5.0, 1e-14);
    EXPECT_NEAR(s.getFactor(0.5), 1.0, 1e-14);
    EXPECT_NEAR(s.getFactor(0.0), 0.0, 1e-14);
    EXPECT_NEAR(s.getFactor(1.0), 2.0, 1e-14);
    // Here the duration is the last listed time, with no extra step added as PathSeries does.
    EXPECT_DOUBLE_EQ(s.getDuration(), 3.0);
    EXPECT_DOUBLE_EQ(s.getPeakFactor(), 6.0);
    EXPECT_EQ(s.getTimeIncrement(0.0), 1.0);
}

TEST(PathTimeSeries, SequentialAndRandomLookupsAgree) {
    const int n = 200;
    Vector values(n), times(n);
    for (int i = 0; i < n; i++) {
        // The steps grow from 0.101 to 0.497, so an index computed from a constant step would miss
        // the interval.
        times(i) = 0.1 * i + 0.001 * i * i;  // uneven steps
        values(i) = std::sin(0.3 * i);
    }
    PathTimeSeries walker(0, values, times, 1.5);
    // A reference without memory: it scans from the first interval at each call. Both ends of an
    // interval are included, since neighbours agree at their shared point, and times outside give
    // 0.
    auto exact = [&](double t) {
        for (int i = 0; i + 1 < n; i++)
            if (t >= times(i) && t <= times(i + 1))
                return 1.5 * (values(i) + (values(i + 1) - values(i)) * (t - times(i)) / (times(i + 1) - times(i)));
        return 0.0;
    };
    double tEnd = times(n - 1);
    // A thousandth of the span is about 0.06, less than the shortest step, so each lookup stays in
    // its interval or moves on to the next.
    for (int k = 0; k <= 1000; k++) {
        double t = tEnd * k / 1000.0;
        EXPECT_NEAR(walker.getFactor(t), exact(t), 1e-12) << t;
    }
    // jumps back and forth
    double probes[] = {tEnd * 0.9, tEnd * 0.1, tEnd * 0.5, tEnd * 0.05, tEnd * 0.95, 0.0, tEnd};
    for (double t : probes) EXPECT_NEAR(walker.getFactor(t), exact(t), 1e-12) << t;
    // far jumps (more than a few intervals) finish by bisection; the walk then resumes from there
    for (int k = 0; k < 300; k++) {
        // The fractional parts of 0.618 k scatter over 0 to 1, giving jumps of many lengths in
        // both directions; the lookup 0.01 later then starts from wherever the jump ended.
        double t = tEnd * std::fmod(0.618 * k, 1.0);
        EXPECT_NEAR(walker.getFactor(t), exact(t), 1e-12) << t;
        EXPECT_NEAR(walker.getFactor(t + 0.01), exact(t + 0.01), 1e-12) << t + 0.01;
    }
    EXPECT_EQ(walker.getFactor(tEnd + 1.0), 0.0);
    EXPECT_EQ(walker.getFactor(-1.0), 0.0);
    // These lookups follow two times outside the path, so they also show that the remembered
    // interval is still usable afterwards. They hit listed points exactly, including both ends.
    EXPECT_NEAR(walker.getFactor(times(n - 1)), 1.5 * values(n - 1), 1e-12);
    EXPECT_NEAR(walker.getFactor(times(0)), 1.5 * values(0), 1e-12);
    EXPECT_NEAR(walker.getFactor(times(n / 2)), 1.5 * values(n / 2), 1e-12);
    // a copy restarts at the first interval and answers the same
    std::unique_ptr<TimeSeries> copy(walker.getCopy());
    EXPECT_NEAR(copy->getFactor(tEnd * 0.3), exact(tEnd * 0.3), 1e-12);
}

TEST(PathTimeSeries, SinglePointAnswersOnlyAtItsTime) {
    // One point forms no interval to interpolate in, so the exact time must be matched: 5 * 2 = 10
    // at time 2, and 0 on either side.
    PathTimeSeries s(0, vec({5.0}), vec({2.0}), 2.0);
    EXPECT_EQ(s.getFactor(2.0), 10.0);
    EXPECT_EQ(s.getFactor(1.0), 0.0);
    EXPECT_EQ(s.getFactor(3.0), 0.0);
}

TEST(PathTimeSeries, ReadsPairFileAndTwoFiles) {
    // Each pair holds the time first, then the value. Time 2 lies halfway between (1, 2) and (3,
    // 6), giving 4 * 2 = 8.
    std::string pairs = writeFile("pairs.txt", "0 0\n1 2\n3 6\n");
    PathTimeSeries fromPairs(0, pairs.c_str(), 2.0);
    EXPECT_FALSE(fromPairs.hasReadProblem());
    EXPECT_NEAR(fromPairs.getFactor(2.0), 8.0, 1e-14);
    std::string v = writeFile("v.txt", "0 2 6");
    std::string t = writeFile("t.txt", "0 1 3");
    // With two files the values come first and the times second, the reverse of the order within a
    // pair.
    PathTimeSeries fromTwo(0, v.c_str(), t.c_str(), 1.0);
    EXPECT_FALSE(fromTwo.hasReadProblem());
    EXPECT_NEAR(fromTwo.getFactor(0.5), 1.0, 1e-14);
    EXPECT_NEAR(fromTwo.getFactor(2.0), 4.0, 1e-14);
    std::remove(pairs.c_str());
    std::remove(v.c_str());
    std::remove(t.c_str());
}

TEST(PathTimeSeries, BadInputOddPairsUnequalFilesAndSizes) {
    std::string odd = writeFile("odd.txt", "0 1 2 3 4");
    testing::internal::CaptureStderr();
    PathTimeSeries oddSeries(0, odd.c_str(), 1.0);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find(" - num data entries in file NOT EVEN! "), std::string::npos);
    // The unpaired 4 is dropped and the series is flagged, although the pairs (0, 1) and (2, 3)
    // are kept.
    EXPECT_TRUE(oddSeries.hasReadProblem());
    EXPECT_EQ(oddSeries.getNumPoints(), 2);  // the class keeps the two whole pairs

    std::string ten = writeFile("ten.txt", "0 1 2 3 4 5 6 7 8 9");
    std::string eleven = writeFile("eleven.txt", "0 1 2 3 4 5 6 7 8 9 10");
    testing::internal::CaptureStderr();
    // Ten values against eleven times: nothing is kept, unlike the odd pair file, so even time 3,
    // inside both lists, gives 0.
    PathTimeSeries unequal(0, ten.c_str(), eleven.c_str(), 1.0);
    out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("points for path and time do not contain same number of points"), std::string::npos);
    EXPECT_TRUE(unequal.hasReadProblem());
    EXPECT_EQ(unequal.getNumPoints(), 0);
    EXPECT_EQ(unequal.getFactor(3.0), 0.0);

    testing::internal::CaptureStderr();
    // Vectors of unequal length are refused as well, under a warning worded differently from the
    // one for files.
    PathTimeSeries sizes(0, vec({1.0, 2.0}), vec({0.0, 1.0, 2.0}), 1.0);
    out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("points for path and time are not of the same size"), std::string::npos);
    EXPECT_TRUE(sizes.hasReadProblem());

    testing::internal::CaptureStderr();
    PathTimeSeries missing(0, "/nonexistent/pairs.txt", 1.0);
    out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("WARNING - PathTimeSeries::PathTimeSeries() - could not open file /nonexistent/pairs.txt"),
              std::string::npos);
    EXPECT_TRUE(missing.hasReadProblem());
    std::remove(odd.c_str());
    std::remove(ten.c_str());
    std::remove(eleven.c_str());
}

TEST(PathFileReader, NumbersEndAtTheFirstItemThatIsNotOne) {
    struct {
        const char *text;
        std::vector<double> values;
        // Index, counted from 0, of the item that ended the reading, or -1 when the text was read
        // to its end. In "1 2 nan 3" items 0 and 1 are numbers, so it is 2. A number with letters
        // attached still yields its leading part, and the rest counts as the next item: "1.5abc"
        // gives 1.5 and stops at 1.
        long stoppedAt;
    } cases[] = {
        {"+1.5 -2\t.5\n1e3 -.25E-1", {1.5, -2.0, 0.5, 1000.0, -0.025}, -1},
        {"1 2 nan 3", {1.0, 2.0}, 2},
        {"1 inf", {1.0}, 1},
        {"1 -inf", {1.0}, 1},
        {"0x1A 5", {0.0}, 1},  // as the formatted extraction: 0, then "x1A" is no number
        {"1.5abc 2", {1.5}, 1},
        {"1,2", {1.0}, 1},
        {"-", {}, 0},
        {"", {}, -1},
        {"1e999 2", {}, 0},
    };
    int k = 0;
    for (auto &c : cases) {
        std::string file = writeFile("reader" + std::to_string(k++) + ".txt", c.text);
        std::vector<double> values;
        // Neither -1 nor an index, so a reader that leaves it unset fails the comparison.
        long stoppedAt = -2;
        // The status is ok for an empty file or an early stop too; how far the reading got shows
        // in stoppedAt alone.
        ASSERT_EQ(PathFileReader::read(file.c_str(), values, stoppedAt), PathFileReader::ok);
        EXPECT_EQ(values, c.values) << c.text;
        EXPECT_EQ(stoppedAt, c.stoppedAt) << c.text;
        std::remove(file.c_str());
    }
    std::vector<double> values;
    long stoppedAt;
    // A path that cannot be opened has its own status, which keeps it apart from a file that opens
    // but holds no numbers.
    EXPECT_EQ(PathFileReader::read("/nonexistent/file", values, stoppedAt), PathFileReader::cannotOpen);
}
