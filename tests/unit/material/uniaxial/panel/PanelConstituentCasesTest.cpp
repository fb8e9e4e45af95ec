#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../../../channel/ByteChannel.h"
#include "core/TVL_Stream.h"
#include "material/uniaxial/panel/ConcreteL01.h"
#include "material/uniaxial/panel/ConcreteZ01.h"
#include "material/uniaxial/panel/SteelZ01.h"
#include "material/uniaxial/panel/TendonL01.h"

// Cases of the membrane constituent laws at the joints of their branches and at the edges of
// their history machines, against values worked out by hand from the laws (ConcreteZ01 -30
// -0.002: a = 30000, fcr = 0.31 sqrt(30) = 1.6979399; SteelZ01 400 200000 30 0.01: B =
// 0.0276563, eps_n = 0.00175665).

namespace {

class TextStream : public TVL_Stream {
  public:
    TextStream() : TVL_Stream(6) {}
    std::string text;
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
    TVL_Stream &operator<<(double v) override {
        char b[32];
        std::snprintf(b, sizeof b, "%g", v);
        text += b;
        return *this;
    }
    TVL_Stream &operator<<(int v) override {
        text += std::to_string(v);
        return *this;
    }
    TVL_Stream &operator<<(const char *s) override {
        text += s;
        return *this;
    }
};

// descendingPower, zetaFactor, D, eta, lateral strain
void setWall(ConcreteZ01 &c, double lateral, double power = 2.0) {
    double v[5] = {power, 1.0, 1.0, 1.0, lateral};
    c.setWallVariables(v);
}

void commitAlong(UniaxialMaterial &m, const std::vector<double> &strains) {
    for (double e : strains) {
        m.setTrialStrain(e);
        m.commitState();
    }
}

// entry i of the record a law sends
double recordEntry(UniaxialMaterial &m, int i) {
    ByteChannel channel;
    EXPECT_EQ(m.sendSelf(0, channel), 0);
    double v = 0.0;
    std::memcpy(&v, channel.bytes.data() + 8 * i, 8);
    return v;
}

}  // namespace

TEST(PanelConstituentCases, ConcreteEnvelopeJointsAndReversals) {
    const double fcr = 0.31 * std::sqrt(30.0);
    const double crackedSlope = 3875.0 * std::sqrt(30.0);
    struct Case {
        const char *name;
        double lateral;                // wall variable 4 (0: no softening)
        std::vector<double> committed;  // history before the trial
        double trial, stress, tangent;
        int state;
    } cases[] = {
        // a first strain of 0 is on the tension branch, not on the slope a that the start leaves
        {"first trial of zero", 0.0, {}, 0.0, 0.0, crackedSlope, 3},
        // both sides of the cracking strain give fcr
        {"at the cracking strain", 0.0, {}, 0.00008, fcr, crackedSlope, 3},
        {"just past the cracking strain", 0.0, {}, 0.00008 * (1.0 + 1e-9), fcr * std::pow(1.0 + 1e-9, -0.4),
         -0.4 * fcr * std::pow(0.00008, 0.4) * std::pow(0.00008 * (1.0 + 1e-9), -1.4), 4},
        // a zero increment from the envelope unloads, from the committed point
        {"zero increment on the ascending branch", 0.0, {-0.001}, -0.001, -22.5, 30000.0, 5},
        {"zero increment on the descending branch", 0.0, {-0.004}, -0.004, -80.0 / 3.0, 24000.0, 5},
        // softened (zeta 0.78928) and deep in the descending branch: the residual 0.2 zeta fpc
        {"residual plateau when softened", 0.002, {}, -0.02, 0.2 * 0.78928002823 * -30.0, 0.0, 2},
        // cracked without any compression before: past epslonC the compression envelope
        {"cracked then compressed past epslonC", 0.0, {0.0006}, -0.001, -22.5, 15000.0, 1},
    };
    for (const Case &c : cases) {
        ConcreteZ01 z(1, -30.0, -0.002);
        setWall(z, c.lateral);
        commitAlong(z, c.committed);
        z.setTrialStrain(c.trial);
        EXPECT_NEAR(z.getStress(), c.stress, 1e-9 * std::fmax(1.0, std::fabs(c.stress))) << c.name;
        EXPECT_NEAR(z.getTangent(), c.tangent, 1e-6 * std::fmax(1.0, std::fabs(c.tangent))) << c.name;
        EXPECT_EQ(z.getLoadingState(), c.state) << c.name;
        if (c.lateral > 0.0) {
            EXPECT_GT(z.getZeta(), 0.25) << c.name;  // inside the bounds, where getPD is not zeroed for them
            EXPECT_LT(z.getZeta(), 0.9) << c.name;
            EXPECT_EQ(z.getPD(), 0.0) << c.name << ": no derivative on the plateau";
        }
    }
}

// Positive words are stored negative, so the initial tangent is positive; at zero strain the
// secant is the initial tangent (2 fpc/epsc0, for ConcreteL01 1.7 fpc/epsc0). Print writes one
// value per line whatever the flag.
TEST(PanelConstituentCases, ConcreteSignsSecantAndPrint) {
    ConcreteZ01 z(3, 30.0, 0.002);
    ConcreteL01 l(4, 30.0, 0.002);
    EXPECT_DOUBLE_EQ(z.getInitialTangent(), 30000.0);
    EXPECT_DOUBLE_EQ(l.getInitialTangent(), 25500.0);
    EXPECT_DOUBLE_EQ(z.getSecant(), 30000.0);
    EXPECT_DOUBLE_EQ(l.getSecant(), 25500.0);
    z.setTrialStrain(-0.001);
    EXPECT_DOUBLE_EQ(z.getStress(), -22.5);
    EXPECT_DOUBLE_EQ(z.getSecant(), 22500.0);
    for (int flag : {0, 2}) {
        TextStream out;
        z.Print(out, flag);
        EXPECT_EQ(out.text, "ConcreteZ01, tag: 3\n strain: -0.001\n stress: -22.5\n tangent: 15000\n zeta: 1\n D: 1\n"
                            " TloadingState: 1\n reverseFromFourStrain: 0\n");
    }
    TextStream out;
    l.Print(out, 0);
    EXPECT_EQ(out.text.rfind("ConcreteL01, tag: 4\n strain: 0\n", 0), 0u) << out.text;
}

// The descending search of the path-six approach on a line through the origin of slope
// 0.93 sigma2/eps2, after a reversal from the descending branch (power 25, so that Newton needs
// many steps from 1.5 epsc0). A search that needs 50 steps counts as failed even though its 50th
// met the tolerance (residual 4.4e-7 after a 49th of 4.7e-3): the approach strain is where the
// line reaches the residual -6, -0.0079834, and a trial at -0.00796 stays on the unloading line
// (-6.1011788) with the iteration-limit message. With a reversal at -0.00794 the search ends in
// 49 steps at -0.0079447, and the same trial is on the envelope.
TEST(PanelConstituentCases, ConcreteSearchOfFiftyStepsCountsAsFailed) {
    struct Case {
        double reversal;
        double stress;
        int state;
        bool message;
    } cases[] = {{-0.0079425, -6.101178821, 6, true}, {-0.00794, -6.0, 2, false}};
    for (const Case &c : cases) {
        ConcreteZ01 z(1, -30.0, -0.002);
        setWall(z, 0.0, 25.0);
        commitAlong(z, {c.reversal, 0.0003});
        ASSERT_EQ(z.getLoadingState(), 4);
        testing::internal::CaptureStderr();
        z.setTrialStrain(-0.00796);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NEAR(z.getStress(), c.stress, 1e-8) << c.reversal;
        EXPECT_EQ(z.getLoadingState(), c.state) << c.reversal;
        EXPECT_EQ(said, c.message ? " ConcreteZ01::getApproachSixToComStrain -- overflow the iteration limit! \n" : "")
            << c.reversal;
        // past the residual point the strut is on the plateau either way
        testing::internal::CaptureStderr();
        z.setTrialStrain(-0.0080);
        testing::internal::GetCapturedStderr();
        EXPECT_NEAR(z.getStress(), -6.0, 1e-12) << c.reversal;
    }
}

TEST(PanelConstituentCases, SteelEnvelopeJointsAndReversals) {
    const double B = 0.027656262890366833, epsn = 0.0017566536399561423;
    const double postSlope = (0.02 + 0.25 * B) * 200000.0;
    auto post = [&](double e) { return (0.91 - 2.0 * B) * 400.0 + postSlope * e; };
    struct Case {
        const char *name;
        std::vector<double> committed;
        double trial, stress, tangent;
        int state, loopPath;
    } cases[] = {
        // first loading: continuous at eps_n, where E0 eps_n lies below fy
        {"elastic at eps_n", {}, epsn, 200000.0 * epsn, 200000.0, 1, 0},
        {"post-yield just past eps_n", {}, epsn * (1.0 + 1e-12), post(epsn * (1.0 + 1e-12)), postSlope, 1, 0},
        {"compression: elastic at -fy/E0", {}, -0.002, -400.0, 200000.0, 1, 0},
        {"compression: yield line past -fy/E0", {}, -0.002 * (1.0 + 1e-9), -400.0 - 200.0 * 2e-12, 200.0, 1, 0},
        // an elastic reversal on the first loading enters no loop
        {"elastic reversal", {0.001}, -0.001, -200.0, 200000.0, 1, 0},
        // from tension past the compression approach in one trial: the compression line, no loop
        {"unloaded past the approach to compression", {0.01}, -0.01, -401.6, 200.0, 3, 0},
        // inside the loops of a tension unloading, within 1e-6 of the reversal is the envelope
        {"within 1e-6 of the tension reversal", {0.01, 0.006}, 0.01 - 5e-7, post(0.01 - 5e-7), postSlope, 2, 0},
        // inside the loops of a compression unloading there is no such tolerance
        {"5e-7 inside the compression reversal", {-0.006, -0.004}, -0.006 + 5e-7, std::nan(""), std::nan(""), 5, 4},
        {"5e-7 past the compression reversal", {-0.006, -0.004}, -0.006 - 5e-7, (-0.0060005 + 0.002) * 200.0 - 400.0,
         200.0, 3, 0},
    };
    for (const Case &c : cases) {
        SteelZ01 s(1, 400.0, 200000.0, 30.0, 0.01);
        commitAlong(s, c.committed);
        s.setTrialStrain(c.trial);
        if (!std::isnan(c.stress)) {
            EXPECT_NEAR(s.getStress(), c.stress, 1e-9 * std::fabs(c.stress)) << c.name;
            EXPECT_NEAR(s.getTangent(), c.tangent, 1e-7 * c.tangent) << c.name;
        }
        EXPECT_EQ(s.getLoadingState(), c.state) << c.name;
        EXPECT_EQ(s.getLoopPathState(), c.loopPath) << c.name;
    }
    EXPECT_LT(200000.0 * epsn, 400.0);
    // B = 0 (a concrete of no strength): E0 eps_n = fy 0.91/0.98, still below fy
    SteelZ01 bare(2, 400.0, 200000.0, 1e-30, 0.01);
    bare.setTrialStrain(0.002 * 0.91 / 0.98);
    EXPECT_NEAR(bare.getStress(), 400.0 * 0.91 / 0.98, 1e-9);
    EXPECT_EQ(bare.getTangent(), 200000.0);
    // the secant at zero strain is E0
    SteelZ01 fresh(3, 400.0, 200000.0, 30.0, 0.01);
    EXPECT_EQ(fresh.getSecant(), 200000.0);
}

// A ratio below 0.0025 is stored as 0.0025 and acts so (record entry 4, and the post-yield stress
// (0.91 - 2B) fy + (0.02 + 0.25B) E0 eps with B = 0.1106251).
TEST(PanelConstituentCases, SteelRatioIsRaisedToTheMinimum) {
    SteelZ01 s(1, 400.0, 200000.0, 30.0, 0.001);
    s.setTrialStrain(0.01);
    EXPECT_EQ(recordEntry(s, 4), 0.0025);
    EXPECT_NEAR(s.getStress(), 370.8124845315598, 1e-9);
}

// Within 1e-10 of the committed strain setTrialStrain determines nothing: the trial history is
// the committed one. setTrial always determines the state: 5e-11 below a committed tension point
// it unloads into the loops.
TEST(PanelConstituentCases, SteelTrialsAtTheCommittedStrain) {
    SteelZ01 s(1, 400.0, 200000.0, 30.0, 0.01);
    commitAlong(s, {0.01});
    s.setTrialStrain(0.006);
    ASSERT_EQ(s.getLoadingState(), 4);
    s.setTrialStrain(0.01 - 5e-11);
    EXPECT_EQ(s.getLoadingState(), 1);
    EXPECT_EQ(s.getStrain(), 0.01);
    double stress = 0.0, tangent = 0.0;
    s.setTrial(0.01 - 5e-11, stress, tangent);
    EXPECT_EQ(s.getLoadingState(), 4);
    EXPECT_EQ(s.getLoopPathState(), 1);
    EXPECT_NEAR(stress, 395.70312113289, 1e-4);
}

// The reversal that would take index 30 of either memory (the 30th pushed on that side after the
// loops were entered) writes the overflow message; the 29 before it do not.
TEST(PanelConstituentCases, SteelLoopMemoryOverflowIsNamedAtTheThirtiethReversal) {
    SteelZ01 s(1, 400.0, 200000.0, 30.0, 0.01);
    commitAlong(s, {0.01, -0.002});
    ASSERT_EQ(s.getLoadingState(), 4);
    const std::string overflow = " SteelZ01::determineTrialLoop -- overflowed the size of the array storing the loop!\n"
                                 " Size of the array : 30\n";
    double top = 0.009, bottom = -0.001;
    for (int push = 1; push <= 31; push++) {
        testing::internal::CaptureStderr();
        commitAlong(s, {top});  // a new bottom reversal
        std::string bottomSaid = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        commitAlong(s, {bottom});  // a new top reversal
        std::string topSaid = testing::internal::GetCapturedStderr();
        EXPECT_EQ(bottomSaid, push >= 30 ? overflow : "") << "bottom reversal " << push;
        EXPECT_EQ(topSaid, push >= 30 ? overflow : "") << "top reversal " << push;
        top -= 0.0001;
        bottom += 0.0001;
    }
}

// A tendon's first trial from rest is measured from its prestrain: a strain of 0 sits at epsp
// on the envelope (elastic there, eps_n = 0.7 fpu/Eps = 0.0066769).
TEST(PanelConstituentCases, TendonStartsAtItsPrestrain) {
    TendonL01 t(1, 1600.0, 195000.0, 1860.0, 0.002, 0.004);
    t.setTrialStrain(0.0);
    EXPECT_EQ(t.getStrain(), 0.004);
    EXPECT_NEAR(t.getStress(), 780.0, 1e-9);
    EXPECT_EQ(t.getTangent(), 195000.0);
    EXPECT_EQ(t.getLoadingState(), 1);
    t.commitState();
    EXPECT_EQ(t.getCommittedStrain(), 0.004);
    TextStream out;
    t.Print(out, 1);
    EXPECT_EQ(out.text, "TendonL01 tag: 1\n Strain = 0.004\n Stress = 780\n Tangent = 195000\n LoadingState = 1\n"
                        " LoopPathState = 0\n");
}
