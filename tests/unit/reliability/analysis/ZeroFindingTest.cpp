// The safeguarded zero finder on lines with known zeros, driven by a fake sampling analysis
// that saves every evaluation the way the line-sampling analysis does.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/StandardStream.h"
#include "reliability/analysis/SafeGuardedZeroFindingAlgorithm.h"
#include "reliability/analysis/SamplingAnalysis.h"

namespace {

// Runs a zero finder against an analysis whose function and failure region are plain lambdas, so
// each expected zero is known. A test sets g, and fails if needed, then gives the finder both
// bracket ends with their values, either through search or by hand. During findZeroPoint the
// finder calls back into evaluateOnLine, which logs the point, sets the finder's converged flag
// and stores successful values in its history 1. The flag and that history are shared state, so a
// test that sets the ends by hand must prepare them too.
class LineAnalysis : public SamplingAnalysis {
  public:
    std::function<double(double)> g;
    std::function<bool(double)> fails = [](double) { return false; };
    // Built from this while the object is still under construction: g and fails above it are ready
    // by then, calls and trials are not.
    SafeGuardedZeroFindingAlgorithm finder{this};
    int calls = 0;
    std::vector<double> trials;

    int analyze() override { return 0; }
    double evaluateOnLine(double x) override {
        calls++;
        trials.push_back(x);
        // A failed point still counts in calls and trials but never enters history 1. The -1.0 it
        // returns is a placeholder, and only the cleared flag tells it from a real value of -1.
        if (fails(x)) {
            finder.setConverged(false);
            return -1.0;
        }
        finder.setConverged(true);
        double v = g(x);
        finder.saveXG1(x, v);
        return v;
    }
    // a search on [a, b] after the analysis' own evaluation of both ends
    int search(double a, double b, double ftol = 1e-12, double vtol = 1e-9) {
        // The end b is evaluated last, so the converged flag that findZeroPoint starts from is the
        // one left by b.
        double Fa = evaluateOnLine(a), Fb = evaluateOnLine(b);
        // Drops the two end evaluations from the count, leaving only those the finder asks for;
        // trials still holds both ends.
        calls = 0;
        finder.set_a(a);
        finder.setFa(Fa);
        finder.set_b(b);
        finder.setFb(Fb);
        finder.setFunctionTolerance(ftol);
        finder.setVariableTolerance(vtol);
        finder.setMaxIterNum(40);
        return finder.findZeroPoint(0.5 * (a + b));
    }
};

TEST(SafeGuardedZeroFinding, LinearFunctionIsSolvedByTheFirstFalsePositionStep) {
    LineAnalysis line;
    // With F(0) = 1 and F(2) = -1, false position gives 0 + 1 * 2 / (1 + 1) = 1, where g is
    // exactly 0, so one evaluation is enough.
    line.g = [](double x) { return 1.0 - x; };
    EXPECT_EQ(line.search(0.0, 2.0), 1);
    EXPECT_DOUBLE_EQ(line.finder.getZeroPoint(), 1.0);
    EXPECT_EQ(line.calls, 1);
}

TEST(SafeGuardedZeroFinding, NonlinearZerosAreFoundToTheTolerance) {
    struct Case {
        const char *name;
        std::function<double(double)> g;
        double a, b, zero;
    };
    // Each bracket starts positive and ends negative: the exponential, for instance, runs from 0.9
    // at 0 to about -0.08 at 4, with its zero at ln 10, about 2.3026.
    const Case cases[] = {
        {"parabola", [](double x) { return 3.0 + 0.05 * 0.49 - x * x / 3.0; }, 0.0, 5.0,
         std::sqrt(3.0 * (3.0 + 0.05 * 0.49))},
        {"exponential", [](double x) { return std::exp(-x) - 0.1; }, 0.0, 4.0, std::log(10.0)},
        {"sine", [](double x) { return std::sin(x); }, 2.0, 4.0, M_PI},
    };
    for (const Case &c : cases) {
        LineAnalysis line;
        line.g = c.g;
        int r = line.search(c.a, c.b, 1e-10, 1e-12);
        EXPECT_GE(r, 0) << c.name;
        EXPECT_NEAR(line.finder.getZeroPoint(), c.zero, 1e-6) << c.name;
        // 40 is the iteration limit set in search, so the finder must stop before spending that
        // many evaluations.
        EXPECT_LT(line.calls, 40) << c.name;
    }
}

TEST(SafeGuardedZeroFinding, FailedEvaluationMovesOnlyTheUpperEnd) {
    LineAnalysis line;
    // the analysis fails beyond 1.5; the zero is at 1.2
    line.g = [](double x) { return 1.2 - x; };
    line.fails = [](double x) { return x > 1.5; };
    line.finder.set_a(0.0);
    line.finder.setFa(1.2);
    line.finder.set_b(4.0);
    // Same value evaluateOnLine returns for a failure; g itself would be 1.2 - 4 = -2.8 here.
    line.finder.setFb(-1.0);
    line.finder.setConverged(false);  // the evaluation at b failed
    line.finder.setFunctionTolerance(1e-12);
    line.finder.setVariableTolerance(1e-9);
    line.finder.setMaxIterNum(40);
    // Setting the ends by hand bypasses evaluateOnLine, so the good end is stored here; b is left
    // out, as a failed point would be.
    line.finder.saveXG1(0.0, 1.2);
    int r = line.finder.findZeroPoint(2.0);
    EXPECT_GE(r, 0);
    EXPECT_NEAR(line.finder.getZeroPoint(), 1.2, 1e-8);
}

TEST(SafeGuardedZeroFinding, BadInputBracketsAndLimitsFail) {
    LineAnalysis line;
    line.g = [](double x) { return 1.0 - x; };
    // F(a) < 0: no bracket
    line.finder.set_a(2.0);
    // Both values agree with g, 1 - 2 = -1 and 1 - 3 = -2, so the interval holds no sign change.
    line.finder.setFa(-1.0);
    line.finder.set_b(3.0);
    line.finder.setFb(-2.0);
    line.finder.setConverged(true);
    EXPECT_EQ(line.finder.findZeroPoint(2.5), -1);
    // F(a) = 0 leaves no sign to compare the first point with ("wrong bound!")
    line.finder.set_a(0.0);
    line.finder.setFa(0.0);
    line.finder.set_b(2.0);
    line.finder.setFb(-1.0);
    line.finder.setConverged(true);
    EXPECT_EQ(line.finder.findZeroPoint(1.0), -1);
    // an iteration limit that cannot be met
    LineAnalysis slow;
    slow.g = [](double x) { return std::atan(50.0 * (x - 0.7)); };
    // Evaluating the ends through the analysis also fills history 1 and leaves the flag true. The
    // values are about -1.54 and 1.57, on the flat branches either side of the steep rise at 0.7.
    double Fa = slow.evaluateOnLine(0.0), Fb = slow.evaluateOnLine(10.0);
    slow.finder.set_a(0.0);
    slow.finder.setFa(Fa);
    slow.finder.set_b(10.0);
    slow.finder.setFb(Fb);
    slow.finder.setFunctionTolerance(1e-15);
    slow.finder.setVariableTolerance(1e-15);
    slow.finder.setMaxIterNum(3);
    EXPECT_EQ(slow.finder.findZeroPoint(5.0), -1);
}

TEST(SafeGuardedZeroFinding, HistoriesGrowPastOneHundredAndGuardTheirReads) {
    LineAnalysis line;
    // Opposite signs for x and g let the reads below notice if the two arrays were swapped.
    for (int i = 0; i < 250; i++)
        line.finder.saveXG2(i, -i);
    EXPECT_EQ(line.finder.getCount2(), 250);
    EXPECT_DOUBLE_EQ(line.finder.getX2(249), 249.0);
    EXPECT_DOUBLE_EQ(line.finder.getG2(249), -249.0);
    // Index 250 equals the count, the first one past the end; the read at -1 covers the other
    // side.
    EXPECT_DOUBLE_EQ(line.finder.getX2(250), -999.0);
    EXPECT_DOUBLE_EQ(line.finder.getG2(-1), -999.0);
    line.finder.clearHistory2();
    EXPECT_EQ(line.finder.getCount2(), 0);
    // Entry 0 held 0.0 before the clearing, so -999 shows that the read is checked against the new
    // count.
    EXPECT_DOUBLE_EQ(line.finder.getX2(0), -999.0);
}

// The last evaluation failed (converged flag false): the first trial point is the midpoint 2 of
// [0, 4], whose failed evaluation moves only b to 2, so every later trial lies in [0, 2].
TEST(SafeGuardedZeroFinding, FailedStartTakesTheMidpointAndMovesOnlyB) {
    LineAnalysis line;
    line.g = [](double x) { return 1.2 - x; };
    line.fails = [](double x) { return x > 1.5; };
    line.finder.set_a(0.0);
    line.finder.setFa(1.2);
    line.finder.set_b(4.0);
    line.finder.setFb(-1.0);
    line.finder.setConverged(false);
    line.finder.setFunctionTolerance(1e-12);
    line.finder.setVariableTolerance(1e-9);
    line.finder.setMaxIterNum(40);
    line.finder.saveXG1(0.0, 1.2);
    EXPECT_GE(line.finder.findZeroPoint(2.0), 0);
    // Stops the test before trials[0] is read from an empty vector, and ensures the loop below
    // checks at least one later point.
    ASSERT_GE(line.trials.size(), 2u);
    // The ends were set without evaluateOnLine, so the first logged trial is the finder's own.
    EXPECT_EQ(line.trials[0], 2.0);
    for (size_t i = 1; i < line.trials.size(); i++) {
        EXPECT_GE(line.trials[i], 0.0);
        // The small margin allows a trial to exceed the moved end by rounding.
        EXPECT_LE(line.trials[i], 2.0 + 1e-10);
    }
}

// maxIterNum 150 warns of the histories' capacity and searches on; a read past the count of
// history 2 gives -999 with its message.
TEST(SafeGuardedZeroFinding, IterationLimitWarningAndHistoryReadsPastTheCount) {
    LineAnalysis line;
    line.g = [](double x) { return std::exp(-x) - 0.1; };
    double Fa = line.evaluateOnLine(0.0), Fb = line.evaluateOnLine(4.0);
    line.finder.set_a(0.0);
    line.finder.setFa(Fa);
    line.finder.set_b(4.0);
    line.finder.setFb(Fb);
    line.finder.setFunctionTolerance(1e-10);
    line.finder.setVariableTolerance(1e-12);
    line.finder.setMaxIterNum(150);
    {
        // The inner block ends this capture before the second one begins, so the exact comparison
        // at the end sees only the messages of the two history reads.
        ErrorStreamCapture capture;
        EXPECT_GE(line.finder.findZeroPoint(2.0), 0);
        // Searches for the warning as a substring, so other output during the search does not
        // matter; wording and spacing must match exactly.
        EXPECT_NE(capture.text().find("warning: SafeGuardedZeroFindingAlgorithm::findZeroPoint may couse member  "
                                      "error since maxIterNum:150 exceed the limit 100...\n"),
                  std::string::npos)
            << capture.text();
    }
    EXPECT_NEAR(line.finder.getZeroPoint(), std::log(10.0), 1e-6);
    for (int i = 0; i < 3; i++)
        line.finder.saveXG2(i, i);
    ErrorStreamCapture capture;
    // Three entries make 0 to 2 valid: 5 is well past the end and 3 is the first index refused.
    // The order of the two reads fixes the order of the expected messages.
    EXPECT_EQ(line.finder.getX2(5), -999.0);
    EXPECT_EQ(line.finder.getG2(3), -999.0);
    EXPECT_EQ(capture.text(), "wrong in ZeroFindingAlgorithm::getX2.  i>=ii_2 \n"
                              "wrong in ZeroFindingAlgorithm::getG2.  i>=ii_2 \n");
}

}  // namespace
