#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Vector.h"
#include "reliability/numerics/CStdLibRandGenerator.h"
#include "reliability/responsesurface/RespSurfaceSimulation.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"
#include "reliability/responsesurface/SurfaceDesign.h"
#include "../../core/AllocationCounter.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

double Phi(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

// A surface given by two functions of z (and of z, h, f for the second one).
class StubSurface : public SurfaceDesign {
  public:
    std::function<double(const Vector &)> g = [](const Vector &) { return 1.0; };
    std::function<double(const Vector &, const Vector &, const Vector &)> g2 =
        [](const Vector &, const Vector &, const Vector &) { return 1.0; };
    const char *getType() const override { return "Stub"; }
    double getFunctionValue(const Vector &z) override { return g(z); }
    double getFunctionValue2(const Vector &z, const Vector &h, const Vector &f) override { return g2(z, h, f); }
};

// The report and the ignored points go to fixed names: each test runs in its own directory.
class SurfaceSampling : public ::testing::Test {
  protected:
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("tremvale_rss_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    static std::vector<std::string> lines(const char *name) {
        std::ifstream in(name);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    std::filesystem::path old, dir;
    CStdLibRandGenerator generator;
};

}  // namespace

// Time-invariant estimates against closed forms, each within three c.o.v. of the exact value:
//   plane   g = 3 - u2                 pf = Phi(-3)
//   parabola g = 3 - u2 + 0.1 u1^2      pf = int phi(s) Phi(-3 - 0.1 s^2) ds = 1.043599e-3
//   the weight bound with g = 2 - z2 around u* = (0.5, 0): failing samples with z1 < 0 are
//   redrawn, so pf = Phi(-2) Phi(-0.5) / (1 - Phi(-2)/2) instead of Phi(-2).
TEST_F(SurfaceSampling, TimeInvariantEstimatesMatchClosedForms) {
    struct Case {
        const char *name;
        Vector designPoint;
        std::function<double(const Vector &)> g;
        double exact, target;
    };
    const double bounded = Phi(-2.0) * Phi(-0.5) / (1.0 - Phi(-2.0) / 2.0);
    std::vector<Case> cases = {
        {"plane", vec({0.0, 3.0}), [](const Vector &z) { return -z(1); }, Phi(-3.0), 0.01},
        {"parabola", vec({0.0, 3.0}), [](const Vector &z) { return -z(1) + 0.1 * z(0) * z(0); }, 1.043599e-3, 0.005},
        {"bound", vec({0.5, 0.0}), [](const Vector &z) { return 2.0 - z(1); }, bounded, 0.02},
    };
    for (const Case &c : cases) {
        StubSurface surface;
        surface.g = c.g;
        RespSurfaceSimulation sim(nullptr, c.designPoint, "report.out", &surface, &generator, c.target, 1000000, false,
                                  0.05, 0.0);
        ASSERT_EQ(sim.runSimulationAnalysis(), 0) << c.name;
        EXPECT_LE(sim.getCOV(), c.target) << c.name;
        EXPECT_NEAR(sim.getFailureProbability(), c.exact, 3.0 * sim.getCOV() * c.exact) << c.name;
        // one report line per accepted sample, the last one carrying the result
        std::vector<std::string> report = lines("report.out");
        ASSERT_EQ(static_cast<int>(report.size()), sim.getNumberOfSamples()) << c.name;
        EXPECT_EQ(report.back().rfind("k:" + std::to_string(sim.getNumberOfSamples()) + ",  Pf: ", 0), 0u) << c.name;
    }
}

// The ignored samples are failing ones behind the tangent plane (u*.z < 0), written to
// ignoredPoints.out three lines per point; none is counted, and a second run repeats the first.
TEST_F(SurfaceSampling, IgnoredPointsAndRepeatability) {
    StubSurface surface;
    surface.g = [](const Vector &z) { return 2.0 - z(1); };
    Vector dp = vec({0.5, 0.0});
    RespSurfaceSimulation sim(nullptr, dp, "report.out", &surface, &generator, 0.05, 1000000, false, 0.05, 0.0);
    ASSERT_EQ(sim.runSimulationAnalysis(), 0);
    ASSERT_GT(sim.getNumberOfIgnoredSamples(), 0);
    std::vector<std::string> ignored = lines("ignoredPoints.out");
    ASSERT_EQ(static_cast<int>(ignored.size()), 3 * sim.getNumberOfIgnoredSamples());
    for (size_t k = 0; k < ignored.size(); k += 3) {
        EXPECT_EQ(ignored[k], " point in u space:");
        EXPECT_LT(std::stod(ignored[k + 1]), 0.5);   // u1 = 0.5 + z1 with z1 < 0
        EXPECT_GE(std::stod(ignored[k + 2]), 2.0);   // failing: z2 >= 2
    }
    double pf = sim.getFailureProbability();
    int n = sim.getNumberOfSamples();
    std::vector<std::string> first = lines("report.out");
    // an ignored sample takes no number: the report counts k = 1 .. n without a gap
    ASSERT_EQ(static_cast<int>(first.size()), n);
    for (int k = 0; k < n; k++)
        ASSERT_EQ(first[static_cast<size_t>(k)].rfind("k:" + std::to_string(k + 1) + ",", 0), 0u) << first[k];
    // and adds no weight: the estimate is of P(U1 >= 0.5, U2 >= 2) = Phi(-0.5) Phi(-2), not of
    // P(U2 >= 2) = Phi(-2); the run stops at a c.o.v. of 0.05, so 0.2 is four standard errors
    EXPECT_NEAR(pf / (Phi(-0.5) * Phi(-2.0)), 1.0, 0.2);
    RespSurfaceSimulation again(nullptr, dp, "report.out", &surface, &generator, 0.05, 1000000, false, 0.05, 0.0);
    ASSERT_EQ(again.runSimulationAnalysis(), 0);
    EXPECT_EQ(again.getFailureProbability(), pf);
    EXPECT_EQ(again.getNumberOfSamples(), n);
    EXPECT_EQ(lines("report.out"), first);
}

// Stopping: a surface that never fails runs to the sample limit with pf 0 and c.o.v. 1 (the
// 10000th sample reports its progress); a target the first failures already meet still takes
// two samples.
TEST_F(SurfaceSampling, StopsAtTheLimitOrAfterTwoSamples) {
    StubSurface safe;
    RespSurfaceSimulation never(nullptr, vec({0.0, 3.0}), "report.out", &safe, &generator, 0.01, 10000, false, 0.05,
                                0.0);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(never.runSimulationAnalysis(), 0);
    std::string progress = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(progress.find("Sample #10000,  ,  Pf: 0, cov:1"), std::string::npos) << progress;
    EXPECT_EQ(progress.find("Sample #9999"), std::string::npos);
    EXPECT_EQ(never.getNumberOfSamples(), 10000);
    EXPECT_EQ(never.getFailureProbability(), 0.0);
    EXPECT_EQ(never.getCOV(), 1.0);

    StubSurface failing;
    failing.g = [](const Vector &z) { return -z(1); };
    RespSurfaceSimulation quick(nullptr, vec({0.0, 3.0}), "report.out", &failing, &generator, 10.0, 1000, false, 0.05,
                                0.0);
    ASSERT_EQ(quick.runSimulationAnalysis(), 0);
    EXPECT_EQ(quick.getNumberOfSamples(), 2);
    EXPECT_EQ(lines("report.out").size(), 2u);
}

// Out-crossing: the shifted design point s_k = u*_k - f (u*_k - u*_{k-1}) gives h = s - u* and
// the linear term f = -|grad| s/|s| handed to the second function; with G = 1 and
// G2 = 2 - z2 around u* = (0.5, 0) the crossings behind the plane through u* (z1 < 0) are
// ignored as in the time-invariant run, so pf -> Phi(-2) Phi(-0.5) / (1 - Phi(-2)/2).
TEST_F(SurfaceSampling, TimeVariantShiftAndCrossingEstimate) {
    StubSurface probe;
    Vector seenH, seenF;
    probe.g2 = [&](const Vector &, const Vector &h, const Vector &f) {
        seenH = h;
        seenF = f;
        return 1.0;
    };
    RespSurfaceSimulation shift(nullptr, vec({2.0, 4.0, 6.0}), "report.out", &probe, &generator, 0.1, 3, true, 0.5,
                                2.0);
    ASSERT_EQ(shift.runSimulationAnalysis(), 0);
    const double sNorm = std::sqrt(1.0 + 9.0 + 25.0);
    for (int k = 0; k < 3; k++) {
        EXPECT_DOUBLE_EQ(seenH(k), -1.0);
        EXPECT_DOUBLE_EQ(seenF(k), -2.0 * (2 * k + 1) / sNorm);
    }

    StubSurface crossing;
    crossing.g2 = [](const Vector &z, const Vector &, const Vector &) { return 2.0 - z(1); };
    RespSurfaceSimulation sim(nullptr, vec({0.5, 0.0}), "report.out", &crossing, &generator, 0.02, 1000000, true,
                              0.5, 1.0);
    ASSERT_EQ(sim.runSimulationAnalysis(), 0);
    EXPECT_GT(sim.getNumberOfIgnoredSamples(), 0);
    const double bounded = Phi(-2.0) * Phi(-0.5) / (1.0 - Phi(-2.0) / 2.0);
    EXPECT_NEAR(sim.getFailureProbability(), bounded, 3.0 * sim.getCOV() * bounded);
}

// The run draws its normals ahead in blocks and gives back what it did not use: afterwards the
// generator continues where the samples (accepted and ignored) left the sequence of seed 1.
TEST_F(SurfaceSampling, GeneratorContinuesAfterTheLastSample) {
    StubSurface surface;
    surface.g = [](const Vector &z) { return 2.0 - z(1); };
    for (int limit : {37, 1000}) {
        RespSurfaceSimulation sim(nullptr, vec({0.5, 0.0}), "report.out", &surface, &generator, 0.0, limit, false,
                                  0.05, 0.0);
        ASSERT_EQ(sim.runSimulationAnalysis(), 0);
        const int used = 2 * (sim.getNumberOfSamples() + sim.getNumberOfIgnoredSamples());
        generator.generateStandardNormals(3, 0);
        const Vector next = generator.getGeneratedNumbers();
        CStdLibRandGenerator reference;
        reference.generateStandardNormals(used + 3, 1);
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(next(k), reference.getGeneratedNumbers()(used + k)) << limit << " samples, number " << k;
    }
}

TEST_F(SurfaceSampling, BadInputTimeVariantWithoutGradientNormIsRefused) {
    StubSurface surface;
    RespSurfaceSimulation sim(nullptr, vec({0.5, 0.0}), "report.out", &surface, &generator, 0.1, 10, true, 0.5, 0.0);
    EXPECT_THROW(sim.runSimulationAnalysis(), ResponseSurfaceError);
}

// The loop allocates nothing per sample: a run of 9000 samples makes as many allocations as
// one of 100 (both past their first failures and below the 10000th sample, whose progress
// line goes to the error stream).
TEST_F(SurfaceSampling, NoAllocationPerSample) {
    StubSurface surface;
    surface.g = [](const Vector &z) { return -z(1) + 0.1 * z(0) * z(0); };
    Vector dp = vec({0.0, 3.0});
    auto allocationsOfRun = [&](int samples) {
        std::ostringstream sink;
        sink.str(std::string(1000000, ' '));  // room for the report lines
        sink.seekp(0);
        RespSurfaceSimulation sim(nullptr, dp, "report.out", &surface, &generator, 0.0, samples, false, 0.05, 0.0);
        sim.setReportStream(&sink);
        long before = allocationCount();
        EXPECT_EQ(sim.runSimulationAnalysis(), 0);
        EXPECT_GT(sim.getFailureProbability(), 0.0);
        return allocationCount() - before;
    };
    allocationsOfRun(100);  // sizes the generator's numbers
    EXPECT_EQ(allocationsOfRun(9000), allocationsOfRun(100));
}
