// Stationary first passage of the white-noise SDOF (omega = 4 pi, zeta = 0.1, Newmark 1/2,
// 1/4, dt = 0.01, one N(0,1) ground-acceleration pulse per step): the design point at 4 s,
// shifted step by step over 10 s, as a first-order series system, against a crude
// simulation of the same recurrence, and below Poisson's 1 - exp(-2 nu+ T).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "reliability/numerics/GeneralRandGenerator.h"
#include "reliability/randomvibration/FOSeriesSimulation.h"
#include "reliability/randomvibration/StatFirstPassageAnalyzer.h"

namespace {

const double pi = std::acos(-1.0);
const double omega = 4.0 * pi, zeta = 0.1, dt = 0.01;

// One Newmark average-acceleration step of u'' + 2 zeta omega u' + omega^2 u = -a.
struct Newmark {
    double c = 2.0 * zeta * omega, k = omega * omega, b = 0.25, g = 0.5;
    double kh = k + g / (b * dt) * c + 1.0 / (b * dt * dt);
    double u = 0.0, v = 0.0, a = 0.0;
    void step(double ground) {
        double ph = -ground + (u / (b * dt * dt) + v / (b * dt) + (0.5 / b - 1.0) * a) +
                    c * (g * u / (b * dt) + (g / b - 1.0) * v + dt * (0.5 * g / b - 1.0) * a);
        double un = ph / kh;
        double an = (un - u) / (b * dt * dt) - v / (b * dt) - (0.5 / b - 1.0) * a;
        v += dt * ((1.0 - g) * a + g * an);
        u = un;
        a = an;
    }
};

// h[m]: the response m steps after a unit pulse.
std::vector<double> pulseResponse(int n) {
    Newmark s;
    std::vector<double> h;
    for (int i = 0; i < n; i++) {
        s.step(i == 0 ? 1.0 : 0.0);
        h.push_back(s.u);
    }
    return h;
}

}  // namespace

TEST(StationaryFirstPassage, SeriesOfShiftedDesignPointsAgainstCrudeSimulation) {
    const int n0 = 400, window = 1000, total = n0 + window;
    const double sigma = 3.5425e-3;
    const std::vector<double> r{3.0, 3.5, 4.0};
    std::vector<double> h = pulseResponse(n0);
    double h2 = 0.0;
    for (double v : h)
        h2 += v * v;

    // crude simulation of the recurrence: max |u| over steps 400 .. 1400
    const int trials = 200000;
    std::vector<int> crossings(r.size(), 0);
    std::mt19937_64 engine(11);
    std::normal_distribution<double> normal;
    for (int t = 0; t < trials; t++) {
        Newmark s;
        double peak = 0.0;
        for (int i = 1; i <= total; i++) {
            s.step(normal(engine));
            if (i >= n0)
                peak = std::max(peak, std::fabs(s.u));
        }
        for (size_t k = 0; k < r.size(); k++)
            if (peak >= r[k] * sigma)
                crossings[k]++;
    }

    double previousRatio = 0.0;
    for (size_t k = 0; k < r.size(); k++) {
        double b = r[k] * sigma, beta = b / std::sqrt(h2);
        // the design point of u(t0) = b: x_j = b h[n0 - j] / |h|^2 for the pulse at step j
        Vector pulse0(n0), tpulse0(n0);
        for (int j = 0; j < n0; j++) {
            pulse0(j) = -b * h[n0 - 1 - j] / h2;
            tpulse0(j) = (j + 1) * dt;
        }
        std::vector<Vector> uDes, alpha;
        ASSERT_EQ(StatFirstPassageAnalyzer::buildComponents(Vector(), pulse0, tpulse0, total, n0 * dt, dt, dt,
                                                            window + 1, beta, uDes, alpha),
                  0);
        ASSERT_NEAR(uDes[window].Norm(), beta, 1e-12 * beta);
        FOSeriesSimulation fo(4000, 100, 0.03, true, 2, false, std::make_unique<GeneralRandGenerator>(1, 6));
        fo.setNrv(total);
        fo.setNcomp(window + 1);
        fo.setBetaVec(Vector(window + 1) + beta);
        fo.setAlphaVec(alpha);
        fo.setuDesVec(uDes);
        ASSERT_EQ(fo.analyze1(), 0);
        double pFO = fo.getProbEstimate();
        double pMC = static_cast<double>(crossings[k]) / trials;
        double sdMC = std::sqrt(pMC * (1.0 - pMC) / trials), sdFO = fo.getCov() * pFO;
        EXPECT_NEAR(pFO, pMC, 3.0 * std::sqrt(sdMC * sdMC + sdFO * sdFO)) << "r = " << r[k];
        double poisson = 1.0 - std::exp(-2.0 * (omega / (2.0 * pi)) * std::exp(-0.5 * r[k] * r[k]) * window * dt);
        EXPECT_LT(pFO, poisson) << "r = " << r[k];
        EXPECT_GT(pFO / poisson, previousRatio) << "Poisson is closer at higher thresholds";
        previousRatio = pFO / poisson;
    }
}

// A shift of c steps moves every pulse, the last included, c places along the grid.
TEST(StationaryFirstPassage, ShiftMovesPulsesAlongTheGrid) {
    Vector p(3), t(3);
    for (int j = 0; j < 3; j++) {
        p(j) = j + 1.0;
        t(j) = (j + 1) * 0.5;
    }
    for (int c = 0; c < 3; c++) {
        Vector s = StatFirstPassageAnalyzer::shiftPulse(1.5, p, t, 6, 1.5 + c * 0.5, 0.5);
        ASSERT_EQ(s.Size(), 6);
        for (int k = 0; k < 6; k++)
            EXPECT_NEAR(s(k), k >= c && k < c + 3 ? p(k - c) : 0.0, 1e-12) << "shift " << c << " entry " << k;
    }
    // half a pulse interval interpolates between neighbours, the first from 0
    Vector half = StatFirstPassageAnalyzer::shiftPulse(1.5, p, t, 6, 1.75, 0.5);
    EXPECT_NEAR(half(0), 0.5, 1e-9);
    EXPECT_NEAR(half(1), 1.5, 1e-9);
    // a time before the reference time: the messages, and no shifted train
    ErrorStreamCapture capture;
    EXPECT_EQ(StatFirstPassageAnalyzer::shiftPulse(1.5, p, t, 6, 1.0, 0.5).Size(), 0);
    EXPECT_EQ(capture.text().rfind("Fatal in StatFirstPassageAnalyzer::shiftPulse\nshiftTime must be positive\ntimeNew 1", 0),
              0u)
        << capture.text();
}
