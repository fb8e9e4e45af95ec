/*
 * Exercises a load series that sums pulses, each a random value shaped by a filter and a
 * modulating function, and the RandomProcess that collects those pulses from a domain and orders
 * them by time. PulseModel wires up the whole chain; constructing a Parameter on the load pattern
 * is what registers a pulse, so the pattern has to exist first. The tests then set pulse values,
 * through parameters or directly by index, and compare the factor read back with hand-worked
 * numbers, an unabridged sum, a flat spectrum or an exact variance. RandomProcess is built on the
 * same model, once with usable pulses and then with inputs it has to refuse.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/NewDiscretizedRandomProcessSeries.h"
#include "domain/pattern/UniformExcitation.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/domain/RVParameter.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/GeneralRandGenerator.h"
#include "reliability/process/ConstantModulatingFunction.h"
#include "reliability/process/NewWhitenoiseFilter.h"
#include "reliability/process/StandardLinearOscillatorDisplacementFilter.h"
#include "reliability/randomvibration/RandomProcess.h"

namespace {

const double pi = 3.14159265358979323846;

// The series and the random process log to fixed names: each test runs in its own directory.
class RandomProcessInScratch : public ::testing::Test {
  protected:
    // The process id and the test name together keep concurrently running test processes out of
    // each other's directories. The old path is saved before anything changes, since TearDown
    // returns to it.
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("tremvale_rp_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    // Leaves the directory before deleting it; in the other order the process would be left
    // standing in a removed working directory.
    void TearDown() override {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path old, dir;
};

// A model whose only load is a uniform excitation by a pulse train over one constant
// modulating function q on the given filter. Pulse k kicks in at times[k] and is driven by
// random variable rvTags[k] through parameter 100 + k.
struct PulseModel {
    // Members are destroyed in reverse order, so rd, which was built on a pointer to domain, goes
    // before domain does. Keep domain declared first.
    Domain domain;
    std::unique_ptr<ReliabilityDomain> rd;
    NewDiscretizedRandomProcessSeries *series = nullptr;
    UniformExcitation *pattern = nullptr;

    // When rvTags is given it is read at every index of times without a check, so it needs at
    // least as many entries. The pattern joins the domain before the first pulse because addPulse
    // targets it.
    PulseModel(const std::vector<double> &times, Filter *filter, double q = 1.0, double mean = 0.0, double c = 1.0,
               int patternTag = 1, std::vector<int> rvTags = {}) {
        rd = std::make_unique<ReliabilityDomain>(&domain);
        rd->addFilter(filter);
        ModulatingFunction *m = new ConstantModulatingFunction(1, filter, q);
        rd->addModulatingFunction(m);
        ModulatingFunction *functions[1] = {m};
        series = new NewDiscretizedRandomProcessSeries(1, functions, mean, c);
        pattern = new UniformExcitation(*new GroundMotion(nullptr, nullptr, series), 0, patternTag);
        domain.addLoadPattern(pattern);
        // By default each pulse gets its own variable: three times give variables 1, 2, 3 and
        // parameters 100, 101, 102.
        if (rvTags.empty())
            for (size_t k = 0; k < times.size(); k++)
                rvTags.push_back(static_cast<int>(k) + 1);
        for (size_t k = 0; k < times.size(); k++)
            addPulse(times[k], rvTags[k], 100 + static_cast<int>(k));
    }

    // The variable is looked up before one is created, so pulses given the same rvTag share a
    // single standard normal variable. paramTag must be new to the domain.
    void addPulse(double time, int rvTag, int paramTag) {
        RandomVariable *rv = rd->getRandomVariablePtr(rvTag);
        if (rv == nullptr) {
            rv = new NormalRV(rvTag, 0.0, 1.0);
            rd->addRandomVariable(rv);
        }
        std::string word = std::to_string(time);
        char buffer[64];
        // Seventeen significant digits identify a double uniquely, so the time survives the trip
        // through text.
        std::snprintf(buffer, sizeof buffer, "%.17g", time);
        const char *words[2] = {"-randomProcessDiscretizer", buffer};
        // Building the inner parameter registers the pulse with the series. The RVParameter
        // wrapped around it under the same tag is what the domain holds, so updating the domain's
        // parameter reaches the pulse value.
        Parameter *inner = new Parameter(paramTag, pattern, words, 2);
        domain.addParameter(new RVParameter(paramTag, rv, inner));
    }

    // Writes by registration index and bypasses parameters and random variables, whose own values
    // stay as they were.
    void setPulses(const std::vector<double> &values) {
        for (size_t k = 0; k < values.size(); k++)
            series->setPulseValue(static_cast<int>(k), values[k]);
    }
};

// Each time is computed from its index instead of by repeated addition, so rounding errors do not
// pile up: grid(3, 0.01, 0.01) gives 0.01, 0.02, 0.03.
std::vector<double> grid(int n, double dt, double first) {
    std::vector<double> t;
    for (int i = 0; i < n; i++)
        t.push_back(first + i * dt);
    return t;
}

}  // namespace

TEST_F(RandomProcessInScratch, SeriesPulsesParametersAndSensitivities) {
    // No pulse yet: the do-not-exist message and 0.
    PulseModel model({}, new NewWhitenoiseFilter(1, 1.0), 1.0, 3.0, 2.0);
    testing::internal::CaptureStderr();
    // The mean is 3, so 0 here is the result for a series without pulses and not the mean of an
    // idle one.
    EXPECT_EQ(model.series->getFactor(1.0), 0.0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("vector(s) do not exist"), std::string::npos);

    // Pulses keep registration order, each kick-in time 1e-8 late.
    model.addPulse(0.5, 1, 100);
    // The later registration has the earlier time, which tells registration order apart from time
    // order.
    model.addPulse(0.2, 2, 101);
    ASSERT_EQ(model.series->getNumPulses(), 2);
    EXPECT_DOUBLE_EQ(model.series->getKickInTime(0), 0.50000001);
    EXPECT_DOUBLE_EQ(model.series->getKickInTime(1), 0.20000001);
    EXPECT_EQ(model.series->getParameterTagOfPulse(1), 101);

    // Words the series refuses add no pulse.
    Parameter probe(7, nullptr, nullptr, 0);
    // Three ways to be refused: the time is missing, the keyword is another one, or the time does
    // not parse. The probe must also end without a target.
    const char *oneWord[1] = {"-randomProcessDiscretizer"};
    const char *otherWord[2] = {"-factor", "1.0"};
    const char *notANumber[2] = {"-randomProcessDiscretizer", "abc"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(model.series->setParameter(oneWord, 1, probe), -1);
    EXPECT_EQ(model.series->setParameter(otherWord, 2, probe), -1);
    EXPECT_EQ(model.series->setParameter(notANumber, 2, probe), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(model.series->getNumPulses(), 2);
    EXPECT_EQ(probe.getNumTargets(), 0);

    // With every pulse 0 the factor is the mean (but 0 at t = 0); sensitivities leave it out.
    EXPECT_EQ(model.series->getFactor(0.0), 0.0);
    EXPECT_DOUBLE_EQ(model.series->getFactor(0.5), 3.0);
    // Time 0.5 lies 1e-8 before the recorded kick-in and still counts for the white-noise filter:
    // 2 * 1 / 1 = 2. At 0.7 the pulse is out of its window.
    EXPECT_DOUBLE_EQ(model.series->getPulseSensitivity(0.5, 0.50000001), 2.0);  // c q / w
    EXPECT_EQ(model.series->getPulseSensitivity(0.7, 0.50000001), 0.0);

    // Updates through the random-variable parameter reach the pulse it registered.
    model.domain.getParameter(101)->update(4.0);
    EXPECT_EQ(model.series->getPulseValue(1), 4.0);
    EXPECT_DOUBLE_EQ(model.series->getFactor(0.2), 3.0 + 2.0 * 4.0);

    // Out of range: the message and -1.
    Information info;
    info.theDouble = 1.0;
    testing::internal::CaptureStderr();
    // Parameter numbers count from 1 while setPulseValue counts from 0, so with two pulses 3 is
    // just past the end of one range and -1 just before the other.
    EXPECT_EQ(model.series->updateParameter(3, info), -1);
    EXPECT_EQ(model.series->setPulseValue(-1, 1.0), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("out of range error"), std::string::npos);

    // Activation selects a pulse for getFactorSensitivity; 0 deactivates silently.
    EXPECT_EQ(model.series->activateParameter(2), 0);
    EXPECT_DOUBLE_EQ(model.series->getFactorSensitivity(0.2), 2.0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(model.series->activateParameter(0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(model.series->getFactorSensitivity(0.2), 0.0);
}

// One log line per evaluation away from t = 0, numbers as printf "%g".
TEST_F(RandomProcessInScratch, SeriesLogsEachEvaluation) {
    {
        // The inner scope destroys the series before the log is read back, so the file is complete
        // by then. The filter and the modulating function are declared first and so outlive the
        // series that uses them.
        NewWhitenoiseFilter filter(1, 3.0);
        ConstantModulatingFunction q(1, &filter, 1.0);
        ModulatingFunction *functions[1] = {&q};
        NewDiscretizedRandomProcessSeries series(1, functions, 0.0, 1.0);
        Parameter param(1, nullptr, nullptr, 0);
        const char *words[2] = {"-randomProcessDiscretizer", "0.25"};
        ASSERT_EQ(series.setParameter(words, 2, param), 0);
        series.setPulseValue(0, 1.0);
        EXPECT_EQ(series.getFactor(0.0), 0.0);
        EXPECT_DOUBLE_EQ(series.getFactor(0.25), 1.0 / 3.0);
        // Long before the pulse at 0.25 the factor is 0 but is still logged, and so small a time
        // brings out the exponent form of %g. Of the three calls, the one at t = 0 leaves no line.
        series.getFactor(1.5e-7);
    }
    std::ifstream log("excitation.txt");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    char expected[128];
    std::snprintf(expected, sizeof expected, "time... ,%g,value.. ,%g\ntime... ,%g,value.. ,%g\n", 0.25, 1.0 / 3.0,
                  1.5e-7, 0.0);
    EXPECT_EQ(text, expected);
}

// The shortcut sums (support window for white noise, early stop for ascending pulses) give
// the full sum over every pulse exactly, in either registration order.
TEST_F(RandomProcessInScratch, ShortcutSumEqualsTheFullSum) {
    GeneralRandGenerator rng(1, 17);
    const int n = 300;
    const double dt = 0.01;
    std::vector<double> ascending = grid(n, dt, dt);
    std::vector<double> shuffled = ascending;
    // Fisher-Yates shuffle: position i swaps with a uniform pick from 0 to i, both ends included.
    // The fixed seed gives the same permutation on each run.
    for (int i = n - 1; i > 0; i--)
        std::swap(shuffled[i], shuffled[rng.getUniformGenerator().randomInteger(0, i)]);
    rng.generateStandardNormals(n, 0);
    std::vector<double> values(n);
    for (int i = 0; i < n; i++)
        values[i] = rng.getGeneratedNumbers()(i);

    for (int filterKind = 0; filterKind < 2; filterKind++)
        for (const std::vector<double> *times : {&ascending, &shuffled}) {
            // The two branches have unrelated pointer types, so one is cast to the base class to
            // give the conditional expression a common type. Each model gets a filter of its own.
            Filter *filter = filterKind == 0 ? static_cast<Filter *>(new NewWhitenoiseFilter(1, 0.7))
                                             : new StandardLinearOscillatorDisplacementFilter(1, 0.5, 0.1);
            PulseModel model(*times, filter, 1.3, 0.25, 1.5);
            model.setPulses(values);
            int nonzero = 0;
            for (int i = 0; i <= 2 * n + 4; i++) {
                // Half steps reach from 0 to 3.02, past the last pulse at 3.00. The added 0, 1 or
                // 2 ns stay below the 1e-8 kick-in delay, so times land just before pulse starts,
                // where a shortcut's cut-off matters most.
                double t = i * 0.5 * dt + (i % 3) * 1.0e-9;
                double shortcut = model.series->getFactor(t);
                ASSERT_EQ(shortcut, model.series->getFactorFullSum(t))
                    << "filter " << filterKind << " t " << t << (times == &shuffled ? " shuffled" : " ascending");
                // Counts factors that differ from the mean 0.25, so the equality cannot pass
                // merely because no pulse contributed.
                nonzero += shortcut != 0.25;
            }
            EXPECT_GT(nonzero, n / 2);
        }
}

// White noise, c = q = w = 1, pulses every delta = 0.01: a_n = x_n, so the periodogram
// I(w_k) = delta / (2 pi N) |sum_n a_n exp(-i w_k n delta)|^2 has mean S0 = delta / (2 pi)
// = 1.591549e-3 at every frequency.
TEST_F(RandomProcessInScratch, WhiteNoisePeriodogramIsFlatAtS0) {
    const int N = 256, M = 400;
    const double delta = 0.01, S0 = delta / (2.0 * pi);
    EXPECT_NEAR(S0, 1.591549e-3, 1e-9);
    PulseModel model(grid(N, delta, delta), new NewWhitenoiseFilter(1, 1.0));
    GeneralRandGenerator rng(1, 2027);
    std::vector<double> cosines(N * N), sines(N * N), mean(N / 2, 0.0), a(N);
    for (int k = 0; k < N / 2; k++)
        for (int n = 0; n < N; n++) {
            // With w_k = 2 pi k / (N delta) the phase w_k n delta reduces to 2 pi k n / N, so
            // delta drops out of the tables.
            cosines[k * N + n] = std::cos(2.0 * pi * k * n / N);
            sines[k * N + n] = std::sin(2.0 * pi * k * n / N);
        }
    for (int r = 0; r < M; r++) {
        // Seed 0 continues the current sequence, giving each realization new values; passing the
        // same nonzero seed would restart it and repeat one realization M times.
        rng.generateStandardNormals(N, 0);
        for (int n = 0; n < N; n++)
            model.series->setPulseValue(n, rng.getGeneratedNumbers()(n));
        // The grid starts at delta, so pulse n sits at (n + 1) delta and a[n] reads that pulse
        // alone.
        for (int n = 0; n < N; n++)
            a[n] = model.series->getFactor((n + 1) * delta);
        // At k = 0 the sine sum vanishes, so that ordinate does not follow the exponential law
        // used for the tolerances below.
        for (int k = 1; k < N / 2; k++) {
            double re = 0.0, im = 0.0;
            for (int n = 0; n < N; n++) {
                re += a[n] * cosines[k * N + n];
                im -= a[n] * sines[k * N + n];
            }
            mean[k] += delta / (2.0 * pi * N) * (re * re + im * im) / M;
        }
    }
    // Each ordinate is S0 times an exponential variable: a band of 8 frequencies over M
    // realizations has relative standard deviation 1/sqrt(8 M) = 1.8 %.
    double overall = 0.0;
    // Band 0 covers k = 1 to 8 and band 14 covers 113 to 120. The limit 0.08 is about 4.5 of the
    // standard deviations given above.
    for (int band = 0; band < 15; band++) {
        double s = 0.0;
        for (int k = 1 + 8 * band; k < 9 + 8 * band; k++)
            s += mean[k] / 8.0;
        EXPECT_NEAR(s / S0, 1.0, 0.08) << "band " << band;
        overall += s / 15.0;
    }
    // All 120 frequencies together give 1 / sqrt(120 * 400) = 0.46 %, so 2 % is a little over four
    // standard deviations.
    EXPECT_NEAR(overall / S0, 1.0, 0.02);
}

// Displacement filter T = 0.5, zeta = 0.1, q = 1, pulses every delta = 0.01:
// Var a(5 s) = sum_j h(5 - t_j)^2 = 19.69536, near c^2 (1 - zeta^2) / (4 zeta wn delta) = 19.69542.
TEST_F(RandomProcessInScratch, DisplacementFilterEnsembleVariance) {
    const int N = 500, M = 4000;
    const double delta = 0.01;
    PulseModel model(grid(N, delta, delta), new StandardLinearOscillatorDisplacementFilter(1, 0.5, 0.1));
    double exact = 0.0;
    for (int j = 0; j < N; j++) {
        // The factor is linear in independent values of unit variance, so its variance is the sum
        // of the squared sensitivities.
        double h = model.series->getPulseSensitivity(5.0, model.series->getKickInTime(j));
        exact += h * h;
    }
    EXPECT_NEAR(exact, 19.69536, 2e-4);
    // wn = 2 pi / T = 4 pi. The closed form is the steady state; after 5 s what is missing is of
    // order exp(-2 zeta wn 5) = 3.5e-6.
    double wn = 4.0 * pi;
    EXPECT_NEAR(exact, (1.0 - 0.01) / (4.0 * 0.1 * wn * delta), 2e-4);

    GeneralRandGenerator rng(1, 31);
    double s1 = 0.0, s2 = 0.0;
    for (int r = 0; r < M; r++) {
        rng.generateStandardNormals(N, 0);
        for (int n = 0; n < N; n++)
            model.series->setPulseValue(n, rng.getGeneratedNumbers()(n));
        double a = model.series->getFactor(5.0);
        s1 += a;
        s2 += a * a;
    }
    // Dividing by M instead of M - 1 shifts the result by 1 / 4000, far inside the 8.9 % band.
    double variance = s2 / M - (s1 / M) * (s1 / M);
    // The sample variance of M normal values has relative standard deviation sqrt(2 / M) = 2.2 %.
    EXPECT_NEAR(variance / exact, 1.0, 4.0 * std::sqrt(2.0 / M));
}

TEST_F(RandomProcessInScratch, RandomProcessLinksAndOrdersPulses) {
    // Random variable 5 drives no pulse; 10, 20, 30 drive pulses registered at 0.06, 0.02, 0.04.
    PulseModel model({}, new NewWhitenoiseFilter(1, 1.0));
    model.rd->addRandomVariable(new NormalRV(5, 0.0, 1.0));
    model.addPulse(0.06, 10, 201);
    model.addPulse(0.02, 20, 202);
    model.addPulse(0.04, 30, 203);
    // Nonzero on purpose, as is the pulse value below: the zeros checked later then show that
    // constructing the process cleared them.
    model.rd->getRandomVariablePtr(20)->setStartValue(1.5);
    model.series->setPulseValue(1, 2.0);

    testing::internal::CaptureStderr();
    RandomProcess process(&model.domain, model.rd.get(), true);
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(process.isValid()) << err;
    EXPECT_NE(err.find(" Random Excitation Problem "), std::string::npos);
    EXPECT_EQ(process.getNumTotalPulse(), 3);
    EXPECT_EQ(process.getDirection(), 1);
    EXPECT_NEAR(process.getPulseInterval(), 0.02, 1e-12);
    // Sorted by time: 0.02 (variable 20, index 2), 0.04 (30, index 3), 0.06 (10, index 1).
    EXPECT_EQ(process.getRVNumberOfPulse(0), 3);
    // The number is the variable's index plus 1: variable 5 holds index 0 although it drives
    // nothing, so 20, 30 and 10 give 3, 4 and 2.
    EXPECT_EQ(process.getRVNumberOfPulse(1), 4);
    EXPECT_EQ(process.getRVNumberOfPulse(2), 2);
    // Pulse times are numbered from 1, unlike the argument of getRVNumberOfPulse, which starts at
    // 0.
    EXPECT_DOUBLE_EQ(process.getPulseTime(1), 0.02 + 1e-8);
    EXPECT_DOUBLE_EQ(process.getPulseTime(3), 0.06 + 1e-8);
    struct {
        double time;
        int active;
    } cases[] = {{0.01, 0}, {0.02, 1}, {0.0399999, 1}, {0.04, 2}, {1.0, 3}};
    // A pulse counts as active at its nominal time despite the 1e-8 delay: 0.04 gives 2, while
    // 0.0399999, 1e-7 earlier, gives 1.
    for (auto c : cases)
        EXPECT_EQ(process.getNumOfActivePulses(c.time), c.active) << "t = " << c.time;
    // Start values and pulse values are cleared.
    EXPECT_EQ(model.rd->getRandomVariablePtr(20)->getStartValue(), 0.0);
    EXPECT_EQ(model.series->getPulseValue(1), 0.0);
    // getFactors reads the series at (i + 1) dt.
    model.series->setPulseValue(0, 7.0);
    // The series keeps registration order even after the process has sorted its own list, so index
    // 0 is still the pulse at 0.06, read by f(5) at 6 * 0.01.
    Vector f = process.getFactors(7, 0.01);
    ASSERT_EQ(f.Size(), 7);
    EXPECT_DOUBLE_EQ(f(5), 7.0);
    EXPECT_EQ(f(4), 0.0);
    EXPECT_DOUBLE_EQ(process.getFactorSensitivity(0.04, process.getPulseTime(2)), 1.0);
}

TEST_F(RandomProcessInScratch, RandomProcessBadInputRefusedWithoutExit) {
    struct Case {
        const char *what;
        std::vector<double> times;
        bool secondExcitation;
        bool plainParameter;
        const char *message;
    } cases[] = {
        {"no excitation", {}, false, false, " Get contact with the developer !!"},
        {"one pulse", {0.01}, false, false, "at least two"},
        {"zero interval", {0.01, 0.01}, false, false, "must be positive"},
        {"two excitations", {0.01, 0.02}, true, false, "only one uniform excitataion"},
        {"pulse of a plain parameter", {0.01, 0.02}, false, true, "driven by no random variable"},
    };
    for (const Case &c : cases) {
        auto model = std::make_unique<PulseModel>(c.times, new NewWhitenoiseFilter(1, 1.0));
        // Removal hands the pattern back and the caller deletes it, so model->pattern must not be
        // used after this. Empty times stand for a domain without an excitation, not an excitation
        // without pulses.
        if (c.times.empty())
            delete model->domain.removeLoadPattern(1);
        if (c.secondExcitation) {
            ModulatingFunction *m = model->rd->getModulatingFunctionPtr(1);
            ModulatingFunction *functions[1] = {m};
            auto *other = new NewDiscretizedRandomProcessSeries(1, functions, 0.0, 1.0);
            // Tag 2, because the model's own excitation holds tag 1.
            model->domain.addLoadPattern(new UniformExcitation(*new GroundMotion(nullptr, nullptr, other), 0, 2));
        }
        if (c.plainParameter) {
            const char *words[2] = {"-randomProcessDiscretizer", "0.03"};
            // No RVParameter is wrapped around this one, so it registers a third pulse that no
            // random variable drives. Tag 300 stays clear of the 100 + k tags.
            model->domain.addParameter(new Parameter(300, model->pattern, words, 2));
        }
        testing::internal::CaptureStderr();
        RandomProcess process(&model->domain, model->rd.get());
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(process.isValid()) << c.what;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
        if (c.secondExcitation) {
            // The heading has to appear twice here. Were it absent, first would be npos and first
            // + 1 would wrap to 0, so the second search would fail as well.
            size_t first = err.find(" Random Excitation Problem ");
            EXPECT_NE(err.find(" Random Excitation Problem ", first + 1), std::string::npos) << err;
        }
    }
}
