#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../../core/AllocationCounter.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/uniaxial/panel/ConcreteL01.h"
#include "material/uniaxial/panel/ConcreteZ01.h"
#include "material/uniaxial/panel/SteelZ01.h"
#include "material/uniaxial/panel/TendonL01.h"
#include "recorder/Response.h"

using Mat = std::unique_ptr<UniaxialMaterial>;

namespace {

class NullStream : public TVL_Stream {
  public:
    NullStream() : TVL_Stream(0) {}
    int tag(const char *, const char *) override { return 0; }
    int tag(const char *) override { return 0; }
    int endTag() override { return 0; }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }
    using TVL_Stream::write;
    int write(const Vector &) override { return 0; }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
    using TVL_Stream::operator<<;
    TVL_Stream &operator<<(double) override { return *this; }
    TVL_Stream &operator<<(int) override { return *this; }
    TVL_Stream &operator<<(const char *) override { return *this; }
};

// descendingPower, zetaFactor, D, eta (beta), lateral strain
void setWall(ConcreteZ01 &c, double lateral, double eta = 1.0, double power = 2.0, double D = 1.0) {
    double v[5] = {power, 1.0, D, eta, lateral};
    c.setWallVariables(v);
}

// Along a strain history, committing each step: at every step the tangent of the trial must
// match the central difference of two trials from the same committed state.
void expectTangentsMatchDifferences(UniaxialMaterial &m, const std::vector<double> &history, const char *name) {
    const double h = 1e-8;
    for (size_t i = 0; i < history.size(); i++) {
        double e = history[i];
        m.setTrialStrain(e + h);
        double up = m.getStress();
        m.setTrialStrain(e - h);
        double down = m.getStress();
        m.setTrialStrain(e);
        double tangent = m.getTangent();
        double difference = (up - down) / (2.0 * h);
        EXPECT_NEAR(tangent, difference, 1e-4 * std::fabs(difference) + 1e-3)
            << name << ": step " << i << " at strain " << e;
        m.commitState();
    }
}

}  // namespace

TEST(PanelConstituents, TangentsAreTheDerivativesAlongCyclicHistories) {
    ConcreteZ01 z(1, -30.0, -0.002);
    expectTangentsMatchDifferences(
        z, {-0.001, -0.0015, -0.001, -0.0004, 0.00002, -0.0006, -0.0014, -0.003, -0.0045, -0.004, -0.0035, -0.0042,
            0.00005, 0.0003, 0.0006, 0.0004, 0.0001, -0.0001, -0.002},
        "ConcreteZ01");
    ConcreteZ01 softened(2, -30.0, -0.002);
    setWall(softened, 0.002);
    expectTangentsMatchDifferences(softened, {-0.0005, -0.0011, -0.0016, -0.0012, -0.0025, -0.002}, "softened ConcreteZ01");

    ConcreteL01 l(3, -30.0, -0.002);
    expectTangentsMatchDifferences(l, {-0.0005, -0.0011, -0.0025, -0.0045, -0.0038, -0.0042, 0.0002, 0.0005, 0.0003},
                                   "ConcreteL01");
    // on its parabola ConcreteL01 reports a D (1 - r) with a = 1.4 fpc/epsc0: 0.7 of the slope
    ConcreteL01 parabola(6, -30.0, -0.002);
    parabola.setTrialStrain(-0.0016);
    EXPECT_NEAR(parabola.getTangent(), 0.7 * 30000.0 * (1.0 - 0.8), 1e-9);

    SteelZ01 s(4, 400.0, 200000.0, 30.0, 0.01);
    expectTangentsMatchDifferences(s, {0.001, 0.005, 0.01, 0.009, 0.006, 0.004, 0.0045, 0.007, 0.012, -0.002, -0.006,
                                       -0.0045, -0.005, 0.0, 0.003, 0.015},
                                   "SteelZ01");

    TendonL01 t(5, 1600.0, 195000.0, 1860.0, 0.002, 0.004);
    expectTangentsMatchDifferences(t, {0.001, 0.004, 0.008, 0.006, 0.0035, 0.005, 0.009, 0.002, -0.009, -0.006, 0.0015,
                                       0.012},
                                   "TendonL01");
}

// zeta = 5.8/sqrt(30 (1 + 400 x 0.002)) = 0.78928; at r = 0.633488 the ascending stress is
// 0.78928 (-30) (2r - r^2) and d(sigma)/d(lateral) = r^2 1160 sqrt(30) 1.8^-1.5.
TEST(PanelConstituents, ConcreteSofteningAndItsLateralDerivative) {
    ConcreteZ01 z(1, -30.0, -0.002);
    setWall(z, 0.002);
    z.setTrialStrain(-0.001);
    EXPECT_NEAR(z.getZeta(), 0.7892800, 1e-7);
    EXPECT_NEAR(z.getStress(), -20.4976691, 1e-6);
    EXPECT_NEAR(z.getPD(), 1055.8145, 1e-3);

    // the same derivative by difference, on the ascending and the descending branch, for both laws
    auto stressAt = [](ConcreteZ01 &c, double lateral, double strain) {
        c.revertToStart();
        setWall(c, lateral);
        c.setTrialStrain(strain);
        return c.getStress();
    };
    ConcreteL01 l(2, -30.0, -0.002);
    struct Case {
        ConcreteZ01 *law;
        double lateral, strain;
        int state;
    } cases[] = {{&z, 0.002, -0.001, 1}, {&z, 0.003, -0.0025, 2}, {&l, 0.002, -0.0014, 1}, {&l, 0.003, -0.0025, 2}};
    for (const Case &c : cases) {
        const double h = 1e-9;
        double difference = (stressAt(*c.law, c.lateral + h, c.strain) - stressAt(*c.law, c.lateral - h, c.strain)) / (2 * h);
        stressAt(*c.law, c.lateral, c.strain);
        ASSERT_EQ(c.law->getLoadingState(), c.state);
        EXPECT_NEAR(c.law->getPD(), difference, 1e-4 * std::fabs(difference)) << c.law->classTypeName() << " state " << c.state;
    }

    // no lateral tension: zeta 1 (above the 0.9 bound); a bound reached: no derivative
    setWall(z, -0.001);
    z.setTrialStrain(-0.001);
    EXPECT_EQ(z.getZeta(), 1.0);
    EXPECT_EQ(z.getPD(), 0.0);
    setWall(z, 1e-5);
    z.setTrialStrain(-0.001);
    EXPECT_EQ(z.getZeta(), 0.9);
    EXPECT_EQ(z.getPD(), 0.0);
    setWall(z, 1.0);
    z.setTrialStrain(-0.001);
    EXPECT_EQ(z.getZeta(), 0.25);
    EXPECT_EQ(z.getPD(), 0.0);
}

// The panels reach the laws through response handles: the wall record in, the derivative and the
// committed strain out.
TEST(PanelConstituents, ResponseHandlesCarryTheWallRecordAndTheCommittedStrain) {
    NullStream out;
    ConcreteZ01 z(1, -30.0, -0.002);
    const char *wall[] = {"setWallVar"};
    const char *pd[] = {"getPD"};
    std::unique_ptr<Response> setWallVar(z.setResponse(wall, 1, out));
    std::unique_ptr<Response> getPD(z.setResponse(pd, 1, out));
    ASSERT_TRUE(setWallVar && getPD);
    Vector &record = *setWallVar->getInformation().theVector;
    record(0) = 2.0;
    record(1) = 1.0;
    record(2) = 1.0;
    record(3) = 1.0;
    record(4) = 0.002;
    ASSERT_EQ(setWallVar->getResponse(), 0);
    z.setTrialStrain(-0.001);
    ASSERT_EQ(getPD->getResponse(), 0);
    EXPECT_NEAR(getPD->getInformation().theDouble, 1055.8145, 1e-3);

    TendonL01 t(2, 1600.0, 195000.0, 1860.0, 0.002, 0.004);
    const char *committed[] = {"getCommittedStrain"};
    std::unique_ptr<Response> strain(t.setResponse(committed, 1, out));
    ASSERT_TRUE(strain);
    t.setTrialStrain(0.001);
    t.commitState();
    t.setTrialStrain(0.002);
    ASSERT_EQ(strain->getResponse(), 0);
    EXPECT_DOUBLE_EQ(strain->getInformation().theDouble, 0.005);  // prestrain included, trial not
}

// A copy carries every wall variable, so it answers a trial as the original does (a descending
// power of 3, D 0.9 and lateral tension all matter on the descending branch).
TEST(PanelConstituents, CopiesKeepWallVariablesAndHistory) {
    ConcreteZ01 z(1, -30.0, -0.002);
    setWall(z, 0.001, 1.0, 3.0, 0.9);
    z.setTrialStrain(-0.003);
    z.commitState();
    Mat copy(z.getCopy());
    z.setTrialStrain(-0.0035);
    copy->setTrialStrain(-0.0035);
    EXPECT_EQ(copy->getStress(), z.getStress());
    EXPECT_EQ(copy->getTangent(), z.getTangent());

    ConcreteL01 l(2, -30.0, -0.002);
    Mat lcopy(l.getCopy());
    EXPECT_STREQ(lcopy->classTypeName(), "ConcreteL01");
    EXPECT_EQ(lcopy->getInitialTangent(), 1.7 * 15000.0);

    SteelZ01 s(3, 400.0, 200000.0, 30.0, 0.01);
    for (double e : {0.01, 0.006, 0.008}) {
        s.setTrialStrain(e);
        s.commitState();
    }
    Mat scopy(s.getCopy());
    s.setTrialStrain(0.0);
    scopy->setTrialStrain(0.0);
    EXPECT_EQ(scopy->getStress(), s.getStress());
}

// A reloading after an unloading from the descending branch of ConcreteL01 runs on the line of
// slope 0.8 a = 16800 from the reversal point until it meets the envelope, not onto the envelope.
TEST(PanelConstituents, ConcreteL01ReloadsFromTheDescendingBranchOnItsLine) {
    ConcreteL01 l(1, -30.0, -0.002);
    for (double e : {-0.004, -0.003}) {
        l.setTrialStrain(e);
        l.commitState();
    }
    EXPECT_NEAR(l.getStress(), -80.0 / 3.0 + 16.8, 1e-9);
    l.setTrialStrain(-0.0035);
    EXPECT_NEAR(l.getStress(), -80.0 / 3.0 + 8.4, 1e-9);
    EXPECT_NEAR(l.getTangent(), 16800.0, 1e-6);
}

// A trial at the committed strain gives the committed point, not what an earlier trial left.
TEST(PanelConstituents, SteelTrialAtTheCommittedStrainGivesTheCommittedPoint) {
    SteelZ01 s(1, 400.0, 200000.0, 30.0, 0.01);
    s.setTrialStrain(0.01);
    s.commitState();
    s.setTrialStrain(0.009);
    s.setTrialStrain(0.01 + 1e-11);
    EXPECT_NEAR(s.getStress(), 395.7031211, 1e-6);
    EXPECT_NEAR(s.getTangent(), 5382.8131445, 1e-6);
    EXPECT_EQ(s.getStrain(), 0.01);
}

// Reloading a tendon from compression steps along the strain to its power-law envelope; it ends
// (the stepping line crosses the envelope between two steps) and rejoins the envelope.
TEST(PanelConstituents, TendonReloadingFromCompressionRejoinsItsEnvelope) {
    TendonL01 t(1, 1600.0, 195000.0, 1860.0, 0.002, 0.0);
    for (double e : {-0.012, -0.004, 0.004, 0.02}) {
        t.setTrialStrain(e);
        t.commitState();
    }
    const double Ep = 1.046 * 195000.0;
    const double g = Ep * 0.02 / (0.963 * 1860.0);
    EXPECT_NEAR(t.getStress(), Ep * 0.02 / std::pow(1.0 + std::pow(g, 5.0), 0.2), 1e-9);
    EXPECT_EQ(t.getLoadingState(), 2);
}

// Thirty-five nested reversals of shrinking amplitude: the memory holds 30 per side, keeps its
// outer loops and the stresses stay between the envelopes.
TEST(PanelConstituents, SteelLoopMemoryOverflowKeepsItsOuterLoops) {
    SteelZ01 s(1, 400.0, 200000.0, 30.0, 0.01);
    s.setTrialStrain(0.01);
    s.commitState();
    s.setTrialStrain(-0.002);
    s.commitState();
    ASSERT_EQ(s.getLoadingState(), 4);
    double top = 0.009, bottom = -0.001;
    for (int i = 0; i < 35; i++) {
        s.setTrialStrain(top);
        s.commitState();
        s.setTrialStrain(bottom);
        s.commitState();
        EXPECT_TRUE(std::isfinite(s.getStress()));
        EXPECT_LE(s.getStress(), 400.0);
        EXPECT_GE(s.getStress(), -401.0);
        top -= 0.0001;
        bottom += 0.0001;
    }
    EXPECT_EQ(s.getReverseTopNum(), SmearedSteelLaw::loopSize - 1);
    EXPECT_EQ(s.getReverseBottomNum(), SmearedSteelLaw::loopSize - 1);
    // past the outer top reversal the bar is back on its tension envelope
    s.setTrialStrain(0.012);
    s.commitState();
    EXPECT_EQ(s.getLoadingState(), 2);
    EXPECT_NEAR(s.getStress(), 0.854687 * 400.0 + 0.0269141 * 200000.0 * 0.012, 0.01);
}

TEST(PanelConstituents, TrialsDoNotAllocate) {
    ConcreteZ01 z(1, -30.0, -0.002);
    ConcreteL01 l(2, -30.0, -0.002);
    SteelZ01 s(3, 400.0, 200000.0, 30.0, 0.01);
    TendonL01 t(4, 1600.0, 195000.0, 1860.0, 0.002, 0.004);
    UniaxialMaterial *laws[] = {&z, &l, &s, &t};
    const double history[] = {-0.001, -0.003, -0.002, 0.001, 0.008, 0.004, -0.006, 0.01};
    long before = allocationCount();
    for (UniaxialMaterial *m : laws)
        for (double e : history) {
            m->setTrialStrain(e);
            m->getStress();
            m->getTangent();
            m->commitState();
        }
    EXPECT_EQ(allocationCount(), before);
}

// A ConcreteL01 strut unloaded from its straight initial branch: the unloading line has that
// branch's slope and passes through the reversal point, so it touches the ascending parabola
// there, and its discriminant is zero but for rounding, which may make it a little negative. That
// is a path like any other, which the strut follows in silence to finite stresses.
TEST(PanelConstituents, UnloadingFromTheStraightBranchIsSilent) {
    ConcreteL01 z(1, -30.0, -0.002);
    setWall(z, 0.0);
    testing::internal::CaptureStderr();
    for (double e : {0.0003082705324502695, -0.0011856248340715446, 0.00061454839499162114, -0.00013100828307337491}) {
        z.setTrialStrain(e);
        EXPECT_TRUE(std::isfinite(z.getStress())) << "at " << e;
        z.commitState();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NEAR(z.getStress(), -3.27954, 1e-5);  // the path it followed while it wrote the message
}
