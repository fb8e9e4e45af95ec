#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../core/RecordingStream.h"
#include "core/StandardStream.h"

#include "material/cyclic/BilinearCyclic.h"
#include "material/cyclic/LinearCyclic.h"
#include "material/cyclic/QuadraticCyclic.h"

namespace {

// Raw hinge history (force, deformation, yielding, resultant factor handed over at the commit).
// Normalised by the first yield (10, 0.01): yield at (1, 1), peak (2, 1.2), unloading to (1.5, 0.6)
// starts a full-cycle task towards the mirrored first yield (-1, -1), the force crosses zero at
// (0.5, -0.2), and the negative first yield at (-1, -1) reaches the target.
struct Step {
    double force, deformation;
    bool yielding;
    double resultant;
};
const Step history[] = {
    {10, 0.01, true, 0.8}, {12, 0.02, true, 0.7}, {6, 0.015, false, 0.6}, {-2, 0.005, false, 0.5},
    {-10, -0.01, true, 0.4},
};

std::vector<double> run(CyclicModel &m, std::vector<double> *duringStep = nullptr) {
    std::vector<double> factors;
    for (const Step &s : history) {
        m.setCurrent(s.force, s.deformation, s.yielding);
        if (duringStep) duringStep->push_back(m.getCurrentFactor());
        m.commitState(s.resultant);
        factors.push_back(m.getCurrentFactor());
    }
    return factors;
}

}  // namespace

TEST(CyclicModel, LinearAndBilinearFollowTheTask) {
    // the zero-crossing step of the bilinear law: secant from (0.5, -0.2) to the target (-1, -1)
    // over k_init = 1, blended half and half with the resultant factor 0.6
    const double secant = 0.8 / 1.5;
    struct Case {
        const char *name;
        CyclicModel *model;
        double expected[5];
    } cases[] = {
        {"linear", new LinearCyclic(1), {1, 1, 0.7, 0.6, 0.6}},
        {"bilinear w 0.5", new BilinearCyclic(2, 0.5), {1, 1, 0.7, 0.5 * 0.6 + 0.5 * secant, 0.5 * 0.6 + 0.5 * secant}},
        {"bilinear w 0", new BilinearCyclic(3, 0.0), {1, 1, 0.7, 0.6, 0.6}},
    };
    for (Case &c : cases) {
        std::unique_ptr<CyclicModel> owner(c.model);
        std::unique_ptr<CyclicModel> m(owner->getCopy());
        EXPECT_EQ(m->getCurrentFactor(), 1.0);
        std::vector<double> during;
        const std::vector<double> f = run(*m, &during);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(f[i], c.expected[i], 1e-12) << c.name << " step " << i;
        // the first unloading step is stiffened with the last commit's resultant factor
        EXPECT_EQ(during[2], 0.7) << c.name;
        // a copy keeps none of the history
        std::unique_ptr<CyclicModel> fresh(m->getCopy());
        EXPECT_EQ(fresh->getCurrentFactor(), 1.0);
    }
}

TEST(CyclicModel, QuadraticFollowsTheFittedParabola) {
    QuadraticCyclic m(4, 0.5, 0.5);
    const std::vector<double> f = run(m);
    // the fit of the full-cycle task started at (2, 1.2) with resFactor 0.7 and k_init 1
    const double du = 1.2 / 0.7, x0 = 2 - du;
    const double p[3][2] = {{2, 1.2}, {2 - 0.5 * du, 0.6}, {0, 0}};
    const double L1 = std::hypot(0.6, p[1][0] - x0), L2 = std::hypot(1.0, -1 - x0);
    const double p3[2] = {x0 + (-1 - x0) * L1 / L2, -L1 / L2};
    const double xs[3] = {p[0][0], p[1][0], p3[0]}, ys[3] = {p[0][1], p[1][1], p3[1]};
    // derivative of the Lagrange parabola through the three points at d = 1.5: the secant over the
    // symmetric interval around the trial point
    double slope = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        slope += ys[i] * ((1.5 - xs[j]) + (1.5 - xs[k])) / ((xs[i] - xs[j]) * (xs[i] - xs[k]));
    }
    EXPECT_NEAR(f[2], std::fabs(slope), 1e-9);
    // the zero crossing at -0.2 lies between the first and third fitted forces: the parabola again
    // (secant over (0.5 +- 0.5))
    double slope2 = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        slope2 += ys[i] * ((0.5 - xs[j]) + (0.5 - xs[k])) / ((xs[i] - xs[j]) * (xs[i] - xs[k]));
    }
    EXPECT_NEAR(f[3], std::min(1.0, std::fabs(slope2)), 1e-9);
    EXPECT_EQ(f[4], f[3]);  // the target is reached: the committed factor is held
}

TEST(CyclicModel, FirstYieldAnyDirectionNormalisesToOne) {
    // a first yield with negative raw values is recorded as the positive first yield at (1, 1)
    LinearCyclic m(1);
    m.setCurrent(-10, -0.01, true);
    m.commitState(0.9);
    EXPECT_EQ(m.getCurrentFactor(), 1.0);
    // a step back of the same sign, then the mirrored target: a full-cycle task with resFactor
    m.setCurrent(-5, -0.005, false);
    m.commitState(0.8);
    EXPECT_EQ(m.getCurrentFactor(), 0.9);
    // before any yield a zero force gives no NaN
    LinearCyclic z(2);
    z.setCurrent(0.0, 0.0, false);
    z.commitState(0.5);
    EXPECT_EQ(z.getCurrentFactor(), 1.0);
}

// The seven-step hand history: two positive yields, a negative yield, unloading that starts a
// full-cycle task towards (-3, -1.2) in first-yield units, a zero crossing, and a yield beyond the
// target that ends the task. Factors after each commit, by hand.
TEST(CyclicModel, SevenStepHandHistory) {
    const Step steps[] = {
        {10, 0.01, true, 1.0},    {12, 0.03, true, 0.9},   {-10, -0.01, true, 0.85}, {-12, -0.03, true, 0.8},
        {-6, -0.02, false, 0.8}, {4, 0.01, false, 0.75}, {12.5, 0.035, true, 0.7},
    };
    struct Case {
        const char *name;
        CyclicModel *model;
        double expected[7];
        double tol;
    } cases[] = {
        {"linear", new LinearCyclic(1), {1, 1, 1, 1, 0.8, 0.8, 0.8}, 1e-12},
        {"bilinear w 0.5", new BilinearCyclic(2, 0.5), {1, 1, 1, 1, 0.8, 0.6, 0.6}, 1e-12},
        {"bilinear w 1", new BilinearCyclic(3, 1.0), {1, 1, 1, 1, 0.8, 0.4, 0.4}, 1e-12},
        {"quadratic w 0.5 r 0.5", new QuadraticCyclic(4, 0.5, 0.5), {1, 1, 1, 1, 0.648149, 0.6, 0.6}, 1e-6},
    };
    for (Case &c : cases) {
        std::unique_ptr<CyclicModel> m(c.model);
        for (int i = 0; i < 7; ++i) {
            m->setCurrent(steps[i].force, steps[i].deformation, steps[i].yielding);
            m->commitState(steps[i].resultant);
            EXPECT_NEAR(m->getCurrentFactor(), c.expected[i], c.tol) << c.name << " step " << i;
        }
    }
}

namespace {

// A law with the tracked state in view and settable.
template <class Law> class Probe : public Law {
  public:
    using Law::Law;
    using Law::d_bgn;
    using Law::d_end;
    using Law::d_hist;
    using Law::dpeakNeg;
    using Law::f_hist;
    using Law::f_norm;
    using Law::fpeakNeg;
    using Law::fullCycleTask;
    using Law::initDneg;
    using Law::initDpos;
    using Law::initFneg;
    using Law::initFpos;
    using Law::initYieldNeg;
    using Law::initYieldPos;
    using Law::k_init;
    using Law::cycFactor;
    using Law::d_norm;
    using Law::resFactor;
    using Law::state;
    using Law::state_hist;
    using Law::delT_hist;
    // yielded both ways, normalisers and k_init 1, committed loading at (d, f)
    void yieldedAt(double d, double f) {
        initYieldPos = initYieldNeg = true;
        f_norm = d_norm = k_init = 1.0;
        d_hist = d;
        f_hist = f;
        state_hist = 1;
    }
};

}  // namespace

// Before the first yield every commit of a nonzero deformation gives 1 (unloading included); a
// first yield of negative raw values is the positive one at (1, 1) with k_init 1, and mirrored to
// (-1, -1); a commit at the committed deformation (within 1e-10) keeps the factor and loads.
TEST(CyclicModel, BeforeAndAtTheFirstYield) {
    Probe<BilinearCyclic> m(1, 1.0);
    EXPECT_EQ(m.getCurrentFactor(), 1.0);
    for (double d : {0.002, 0.004, 0.001, -0.003}) {
        m.setCurrent(1000 * d, d, false);
        m.commitState(0.5);
        EXPECT_EQ(m.getCurrentFactor(), 1.0) << d;
    }
    Probe<LinearCyclic> n(2);
    n.setCurrent(-10, -0.01, true);
    n.commitState(0.9);
    EXPECT_TRUE(n.initYieldPos);
    EXPECT_FALSE(n.initYieldNeg);
    EXPECT_EQ(n.initDpos, 1.0);
    EXPECT_EQ(n.initFpos, 1.0);
    EXPECT_EQ(n.k_init, 1.0);
    EXPECT_EQ(n.initDneg, -1.0);
    EXPECT_EQ(n.initFneg, -1.0);
    // a step back starts a task (factor 0.9); the same deformation again within 1e-10 keeps it
    n.setCurrent(-5, -0.005, false);
    n.commitState(0.8);
    ASSERT_EQ(n.getCurrentFactor(), 0.9);
    n.setCurrent(-5, -0.005 * (1 + 1e-12), false);
    n.commitState(0.7);
    EXPECT_EQ(n.getCurrentFactor(), 0.9);
    EXPECT_EQ(n.state, 1);
}

// A committed loading step followed by an unloading step of the same force sign starts one
// full-cycle task, with its line once; a target at deformation 0 has sign -1, so a deformation
// beyond it on the positive side does not end the task.
TEST(CyclicModel, FullCycleTaskAndTheSignOfZero) {
    LinearCyclic m(1);
    m.setCurrent(10, 0.01, true);
    m.commitState(0.9);
    m.setCurrent(12, 0.02, true);
    m.commitState(0.9);
    {
        ErrorStreamCapture said;
        m.setCurrent(6, 0.015, false);
        m.commitState(0.8);
        m.setCurrent(4, 0.012, false);
        m.commitState(0.8);
        EXPECT_EQ(said.text(), "Creating new full-cycle task\n");
    }
    Probe<LinearCyclic> z(2);
    z.yieldedAt(0.5, 0.5);
    z.state_hist = 2;  // already unloading: the running task is asked, no new one starts
    z.fullCycleTask = true;
    z.d_end = 0.0;
    z.delT_hist = 0.5;
    z.setCurrent(0.3, 0.2, false);  // nearer to 0, on the positive side
    z.commitState(0.7);
    EXPECT_TRUE(z.fullCycleTask) << "sign(0) = -1: not reached from the positive side";
    Probe<LinearCyclic> r(3);
    r.yieldedAt(-0.5, -0.5);
    r.state_hist = 2;
    r.fullCycleTask = true;
    r.d_end = -0.1;
    r.delT_hist = 0.4;
    r.setCurrent(-0.3, -0.2, false);
    r.commitState(0.7);
    EXPECT_FALSE(r.fullCycleTask) << "beyond a negative target on its side: reached";
}

// The floor 0.05 and the override of the first unloading step; a task factor above 1.001 is
// capped to 1 by a running task but not when a full-cycle task has just started.
TEST(CyclicModel, FloorOverrideAndCap) {
    Probe<LinearCyclic> f(1);
    f.cycFactor = 0.01;
    EXPECT_EQ(f.getCurrentFactor(), 0.05);
    f.cycFactor = 0.01;
    f.state = 2;
    f.state_hist = 1;
    f.resFactor = 0.02;
    EXPECT_EQ(f.getCurrentFactor(), 0.02) << "the override is not floored";
    // bilinear, weight 1: the secant of a task from (2, 3) to (-1, 9), |6 / -3| / 1 = 2
    Probe<BilinearCyclic> b(2, 1.0);
    b.yieldedAt(2.0, 3.0);
    b.dpeakNeg = -1.0;
    b.fpeakNeg = 9.0;
    b.setCurrent(2.5, 1.9, false);
    b.commitState(0.6);
    EXPECT_EQ(b.getCurrentFactor(), 2.0) << "a fresh full-cycle task: not capped";
    b.setCurrent(2.4, 1.8, false);
    b.commitState(0.6);
    EXPECT_EQ(b.getCurrentFactor(), 1.0) << "a running task: capped";
}

// A task that does not cross zero force: the quadratic law fits nothing (a = b = c = 0) and gives
// the bilinear blend (1 - w) resFactor + w secant.
TEST(CyclicModel, QuadraticWithoutZeroCrossingIsBilinear) {
    Probe<QuadraticCyclic> q(1, 0.5, 0.5);
    Probe<BilinearCyclic> b(2, 0.5);
    q.yieldedAt(2.0, 3.0);
    b.yieldedAt(2.0, 3.0);
    q.dpeakNeg = b.dpeakNeg = -1.0;
    q.fpeakNeg = b.fpeakNeg = 1.5;  // |1.5 - 3| / 3 = 0.5
    for (double d : {1.9, 1.7}) {
        q.setCurrent(3.0 - (2.0 - d), d, false);
        b.setCurrent(3.0 - (2.0 - d), d, false);
        q.commitState(0.8);
        b.commitState(0.8);
        EXPECT_EQ(q.getCurrentFactor(), b.getCurrentFactor()) << d;
    }
    EXPECT_NEAR(b.getCurrentFactor(), 0.5 * 0.8 + 0.5 * 0.5, 1e-15);
    RecordingStream out;
    q.Print(out, 0);
    EXPECT_NE(out.text.find("   a=0, b=0, c=0\n"), std::string::npos) << out.text;
}
