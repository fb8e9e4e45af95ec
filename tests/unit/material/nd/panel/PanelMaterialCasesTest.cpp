#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "material/nd/panel/FAFourSteelPCPlaneStress.h"
#include "material/nd/panel/FAFourSteelRCPlaneStress.h"
#include "material/nd/panel/FAPrestressedConcretePlaneStress.h"
#include "material/nd/panel/FAReinforcedConcretePlaneStress.h"
#include "material/nd/panel/PrestressedConcretePlaneStress.h"
#include "material/nd/panel/RAFourSteelPCPlaneStress.h"
#include "material/nd/panel/RAFourSteelRCPlaneStress.h"
#include "material/nd/panel/ReinforcedConcretePlaneStress.h"
#include "material/uniaxial/panel/ConcreteL01.h"
#include "material/uniaxial/panel/ConcreteZ01.h"
#include "material/uniaxial/panel/SteelZ01.h"
#include "material/uniaxial/panel/TendonL01.h"
#include "recorder/Response.h"

// Cases of the panel material family around its solution: the state before the first strain,
// copies, reverts, the strain forms, Print and the responses, for all eight classes.

namespace {

const double halfTurn = 1.5707963267949;

class TextStream : public TVL_Stream {
  public:
    TextStream() : TVL_Stream(6) {}
    std::string text, attributes;
    int tag(const char *, const char *) override { return 0; }
    int tag(const char *) override { return 0; }
    int endTag() override { return 0; }
    int attr(const char *name, const char *value) override {
        attributes += std::string(name) + "=" + value + ";";
        return 0;
    }
    int attr(const char *, double) override { return 0; }
    int attr(const char *name, int value) override {
        attributes += std::string(name) + "=" + std::to_string(value) + ";";
        return 0;
    }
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

Vector strain(double ex, double ey, double g) {
    Vector v(3);
    v(0) = ex;
    v(1) = ey;
    v(2) = g;
    return v;
}

// Bars of 1% at 0 and 90 degrees (steel 400, 200000 in ConcreteZ01 -30 -0.002); the prestressed
// classes with a tendon (1600, 195000, 1860, no prestrain of its own) of 0.5% along x, the panel's
// prestrain 0.001, in ConcreteL01.
struct Constituents {
    SteelZ01 steel{1, 400.0, 200000.0, 30.0, 0.01};
    TendonL01 tendon{2, 1600.0, 195000.0, 1860.0, 0.002, 0.0};
    ConcreteZ01 z{3, -30.0, -0.002};
    ConcreteL01 l{4, -30.0, -0.002};
    UniaxialMaterial *rc2[4] = {&steel, &steel, &z, &z};
    UniaxialMaterial *rc4[6] = {&steel, &steel, &steel, &steel, &z, &z};
    UniaxialMaterial *pc2[4] = {&tendon, &steel, &l, &l};
    UniaxialMaterial *pc4[6] = {&tendon, &tendon, &steel, &steel, &l, &l};
};

// fpc is given negative: it is stored as its absolute value
const double rc2Parameters[8] = {0.0, halfTurn, 0.01, 0.01, -30.0, 400.0, 200000.0, 0.002};
const double rc4Parameters[12] = {0.0, halfTurn, 0.0, halfTurn, 0.01, 0.01, 0.0, 0.0, -30.0, 400.0, 200000.0, 0.002};
const double pc2Parameters[10] = {0.0, halfTurn, 0.005, 0.01, 0.001, -30.0, 1600.0, 400.0, 200000.0, 0.002};
const double pc4Parameters[15] = {0.0, halfTurn, 0.0,   halfTurn, 0.005,  0.0,      0.01, 0.0,
                                  0.001, 0.0,    -30.0, 1600.0,   400.0, 200000.0, 0.002};

struct PanelCase {
    const char *name;
    std::function<PanelMaterial *(Constituents &, const double *)> make;
    const double *parameters;
    int parameterCount;
    bool printsAngles;
};

std::vector<PanelCase> panelCases() {
    return {
        {"ReinforcedConcretePlaneStress",
         [](Constituents &c, const double *p) { return new ReinforcedConcretePlaneStress(20, 2.5, c.rc2, p); },
         rc2Parameters, 8, false},
        {"FAReinforcedConcretePlaneStress",
         [](Constituents &c, const double *p) { return new FAReinforcedConcretePlaneStress(20, 2.5, c.rc2, p); },
         rc2Parameters, 8, false},
        {"FAFourSteelRCPlaneStress",
         [](Constituents &c, const double *p) { return new FAFourSteelRCPlaneStress(20, 2.5, c.rc4, p); },
         rc4Parameters, 12, false},
        {"RAFourSteelRCPlaneStress",
         [](Constituents &c, const double *p) { return new RAFourSteelRCPlaneStress(20, 2.5, c.rc4, p); },
         rc4Parameters, 12, false},
        {"PrestressedConcretePlaneStress",
         [](Constituents &c, const double *p) { return new PrestressedConcretePlaneStress(20, 2.5, c.pc2, p); },
         pc2Parameters, 10, false},
        {"FAPrestressedConcretePlaneStress",
         [](Constituents &c, const double *p) { return new FAPrestressedConcretePlaneStress(20, 2.5, c.pc2, p); },
         pc2Parameters, 10, true},
        {"FAFourSteelPCPlaneStress",
         [](Constituents &c, const double *p) { return new FAFourSteelPCPlaneStress(20, 2.5, c.pc4, p); },
         pc4Parameters, 15, true},
        {"RAFourSteelPCPlaneStress",
         [](Constituents &c, const double *p) { return new RAFourSteelPCPlaneStress(20, 2.5, c.pc4, p); },
         pc4Parameters, 15, false},
    };
}

void expectZero(const Matrix &m, const std::string &what) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(m(i, j), 0.0) << what << " (" << i << "," << j << ")";
}
void expectZero(const Vector &v, const std::string &what) {
    for (int i = 0; i < v.Size(); i++)
        EXPECT_EQ(v(i), 0.0) << what << " " << i;
}
void expectSame(const Matrix &a, const Matrix &b, const std::string &what) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(a(i, j), b(i, j)) << what << " (" << i << "," << j << ")";
}
void expectSame(const Vector &a, const Vector &b, const std::string &what) {
    ASSERT_EQ(a.Size(), b.Size()) << what;
    for (int i = 0; i < a.Size(); i++)
        EXPECT_EQ(a(i), b(i)) << what << " " << i;
}

// a strain that yields the bars along x and y (committed strain 0.003 > eps_n 0.00176) and cracks
// the concrete; the yield shows at the next trial
const Vector yielding = strain(0.003, 0.003, 4e-4);
const Vector later = strain(0.001, -0.0005, 2e-4);

}  // namespace

// Before the first strain every answer is zero (the angles 10, "not computed", which the two
// prestressed fixed-angle classes print as 10/3.14159 x 180 = 572.958); the heading names the
// class; the type, order, density and the responses' matType are those of the family.
TEST(PanelMaterialCases, StartStatePrintAndInterface) {
    for (const PanelCase &pc : panelCases()) {
        Constituents c;
        std::unique_ptr<PanelMaterial> panel(pc.make(c, pc.parameters));
        expectZero(panel->getTangent(), std::string(pc.name) + ": tangent at rest");
        expectZero(panel->getInitialTangent(), std::string(pc.name) + ": initial tangent at rest");
        expectZero(panel->getStress(), std::string(pc.name) + ": stress at rest");
        expectZero(panel->getStrain(), std::string(pc.name) + ": strain at rest");
        EXPECT_STREQ(panel->getType(), "PlaneStress") << pc.name;
        EXPECT_EQ(panel->getOrder(), 3) << pc.name;
        EXPECT_EQ(panel->getRho(), 2.5) << pc.name;

        TextStream out;
        panel->Print(out, 2);
        std::string heading = std::string("\n\t") + pc.name + ", material id: 20\n";
        if (pc.printsAngles)
            heading += "Principal Strain: citaStrain = 572.958\nPrincipal Stress: citaStress = 572.958\n";
        heading += "\t call the material print() function : \n";
        EXPECT_EQ(out.text.substr(0, heading.size()), heading) << out.text;
        const int layers = panel->getLayout().layers, tendons = panel->getLayout().tendons;
        for (int k = 0; k < layers; k++) {
            std::string role = k < tendons ? "tendon " + std::to_string(k + 1) : "steel " + std::to_string(k - tendons + 1);
            EXPECT_NE(out.text.find("\t the " + role + " information is : \n"), std::string::npos) << pc.name << role;
        }
        EXPECT_NE(out.text.find("\t the concrete 2 information is : \n"), std::string::npos) << pc.name;

        const char *words[] = {"stresses"};
        TextStream xml;
        std::unique_ptr<Response> r(panel->setResponse(words, 1, xml));
        ASSERT_TRUE(r) << pc.name;
        EXPECT_EQ(xml.attributes, "matType=UnknownMovableObject;matTag=20;") << pc.name;
        const char *unknown[] = {"crackAngle"};
        EXPECT_EQ(panel->setResponse(unknown, 1, xml), nullptr) << pc.name;
    }
}

// A negative fpc is stored as its absolute value: the panel answers as one given +30, also once
// a bar has yielded (the yield limit takes sqrt(fpc)).
TEST(PanelMaterialCases, NegativeConcreteStrengthIsItsAbsoluteValue) {
    for (const PanelCase &pc : panelCases()) {
        Constituents c;
        std::vector<double> positive(pc.parameters, pc.parameters + pc.parameterCount);
        for (double &v : positive)
            if (v == -30.0)
                v = 30.0;
        std::unique_ptr<PanelMaterial> given(pc.make(c, pc.parameters)), absolute(pc.make(c, positive.data()));
        for (PanelMaterial *p : {given.get(), absolute.get()}) {
            p->setTrialStrain(yielding);
            p->commitState();
            p->setTrialStrain(later);
        }
        expectSame(given->getStress(), absolute->getStress(), pc.name);
        expectSame(given->getTangent(), absolute->getTangent(), pc.name);
        EXPECT_EQ(given->getSteelStatus(), absolute->getSteelStatus()) << pc.name;
    }
}

// A copy of a loaded panel whose bars have yielded (steel status 1) is in the start state: every
// constituent at its start, no yield, both angles 10, zero tangent; the source keeps its state. A
// copy for any type string is the same plane-stress copy.
TEST(PanelMaterialCases, CopiesStartFromRest) {
    for (const PanelCase &pc : panelCases()) {
        Constituents c;
        std::unique_ptr<PanelMaterial> panel(pc.make(c, pc.parameters));
        panel->setTrialStrain(yielding);
        panel->commitState();
        panel->setTrialStrain(later);
        ASSERT_EQ(panel->getSteelStatus(), 1) << pc.name;
        const Matrix tangent = panel->getTangent();
        const Vector stress = panel->getStress();
        std::unique_ptr<NDMaterial> plain(panel->getCopy()), strained(panel->getCopy("PlaneStrain"));
        for (NDMaterial *m : {plain.get(), strained.get()}) {
            auto *copy = dynamic_cast<PanelMaterial *>(m);
            ASSERT_NE(copy, nullptr) << pc.name;
            EXPECT_EQ(copy->getClassTag(), panel->getClassTag()) << pc.name;
            EXPECT_STREQ(copy->getType(), "PlaneStress") << pc.name;
            EXPECT_EQ(copy->getSteelStatus(), 0) << pc.name;
            EXPECT_EQ(copy->getStrainAngle(), 10.0) << pc.name;
            EXPECT_EQ(copy->getStressAngle(), 10.0) << pc.name;
            expectZero(copy->getTangent(), std::string(pc.name) + ": the copy's tangent");
            expectZero(copy->getStrain(), std::string(pc.name) + ": the copy's strain");
            for (int i = 0; i < copy->getLayout().layers + 2; i++) {
                EXPECT_EQ(copy->getConstituent(i)->getStrain(), 0.0) << pc.name << " constituent " << i;
                EXPECT_EQ(copy->getConstituent(i)->getStress(), 0.0) << pc.name << " constituent " << i;
            }
        }
        // both copies answer a strain as a fresh panel does
        std::unique_ptr<PanelMaterial> fresh(pc.make(c, pc.parameters));
        fresh->setTrialStrain(later);
        plain->setTrialStrain(later);
        strained->setTrialStrain(later);
        expectSame(plain->getStress(), fresh->getStress(), std::string(pc.name) + ": getCopy()");
        expectSame(strained->getStress(), fresh->getStress(), std::string(pc.name) + ": getCopy(\"PlaneStrain\")");
        expectSame(strained->getTangent(), fresh->getTangent(), std::string(pc.name) + ": getCopy(\"PlaneStrain\")");
        // the source keeps its own
        EXPECT_EQ(panel->getSteelStatus(), 1) << pc.name;
        expectSame(panel->getTangent(), tangent, std::string(pc.name) + ": the source's tangent");
        expectSame(panel->getStress(), stress, std::string(pc.name) + ": the source's stress");
    }
}

// The strain forms take v as the total strain; a revert keeps the answers of the last trial until
// the next strain, which starts from the committed state; the return to start keeps the tangent,
// the angles and the Velkor ratios of the last trial (only strain, stress and the steel status
// are cleared), and the steel status survives a revert.
TEST(PanelMaterialCases, StrainFormsRevertsAndReturnToStart) {
    for (const PanelCase &pc : panelCases()) {
        Constituents c;
        std::unique_ptr<PanelMaterial> panel(pc.make(c, pc.parameters)), reference(pc.make(c, pc.parameters));
        const Vector first = strain(2e-4, -1e-4, 3e-4);
        panel->setTrialStrain(first);
        panel->commitState();
        reference->setTrialStrain(first);
        reference->commitState();

        panel->setTrialStrainIncr(later);
        reference->setTrialStrain(later);
        expectSame(panel->getStrain(), later, std::string(pc.name) + ": setTrialStrainIncr sets the strain");
        expectSame(panel->getStress(), reference->getStress(), std::string(pc.name) + ": setTrialStrainIncr");
        panel->setTrialStrainIncr(later, strain(1.0, 1.0, 1.0));
        expectSame(panel->getStress(), reference->getStress(), std::string(pc.name) + ": with a rate");
        panel->setTrialStrain(later, strain(1.0, 1.0, 1.0));
        expectSame(panel->getStress(), reference->getStress(), std::string(pc.name) + ": setTrialStrain with a rate");

        // the revert keeps the last trial's answers; the next strain starts from the committed state
        panel->setTrialStrain(yielding);
        const Vector trialStress = panel->getStress();
        const Matrix trialTangent = panel->getTangent();
        panel->revertToLastCommit();
        expectSame(panel->getStress(), trialStress, std::string(pc.name) + ": stress after the revert");
        expectSame(panel->getTangent(), trialTangent, std::string(pc.name) + ": tangent after the revert");
        panel->setTrialStrain(later);
        expectSame(panel->getStress(), reference->getStress(), std::string(pc.name) + ": from the committed state");

        // the steel status survives the revert, not the return to start, which keeps the rest
        panel->setTrialStrain(yielding);
        panel->commitState();
        panel->setTrialStrain(later);
        ASSERT_EQ(panel->getSteelStatus(), 1) << pc.name;
        panel->revertToLastCommit();
        EXPECT_EQ(panel->getSteelStatus(), 1) << pc.name;
        const Matrix tangent = panel->getTangent();
        const double angles[4] = {panel->getStrainAngle(), panel->getStressAngle(), panel->getV12(), panel->getV21()};
        panel->revertToStart();
        EXPECT_EQ(panel->getSteelStatus(), 0) << pc.name;
        expectZero(panel->getStrain(), std::string(pc.name) + ": strain after the return to start");
        expectZero(panel->getStress(), std::string(pc.name) + ": stress after the return to start");
        expectSame(panel->getTangent(), tangent, std::string(pc.name) + ": tangent after the return to start");
        EXPECT_EQ(panel->getStrainAngle(), angles[0]) << pc.name;
        EXPECT_EQ(panel->getStressAngle(), angles[1]) << pc.name;
        EXPECT_EQ(panel->getV12(), angles[2]) << pc.name;
        EXPECT_EQ(panel->getV21(), angles[3]) << pc.name;
        for (int i = 0; i < panel->getLayout().layers + 2; i++)
            EXPECT_EQ(panel->getConstituent(i)->getStrain(), 0.0) << pc.name << " constituent " << i << " at its start";
    }
}

// A panel received into one of other values takes the sender's whole state, its epsc0 and steel
// status included, and goes on as the sender does, bit for bit.
TEST(PanelMaterialCases, ReceivedPanelIsTheSender) {
    for (const PanelCase &pc : panelCases()) {
        Constituents c;
        std::vector<double> other(pc.parameters, pc.parameters + pc.parameterCount);
        other[pc.parameterCount - 1] = 0.003;  // epsc0
        std::unique_ptr<PanelMaterial> sender(pc.make(c, pc.parameters)), receiver(pc.make(c, other.data()));
        sender->setTrialStrain(yielding);
        sender->commitState();
        sender->setTrialStrain(later);
        sender->commitState();
        ASSERT_EQ(sender->getSteelStatus(), 1) << pc.name;
        ByteChannel channel;
        ASSERT_EQ(sender->sendSelf(0, channel), 0) << pc.name;
        FEM_ObjectBrokerAllClasses broker;
        ASSERT_EQ(receiver->recvSelf(0, channel, broker), 0) << pc.name;
        EXPECT_EQ(receiver->getSteelStatus(), 1) << pc.name;
        sender->setTrialStrain(yielding);
        receiver->setTrialStrain(yielding);
        expectSame(receiver->getStress(), sender->getStress(), std::string(pc.name) + ": the next trial");
        expectSame(receiver->getTangent(), sender->getTangent(), std::string(pc.name) + ": the next trial");
        // epsc0 is the sender's: the records of both are the same bytes
        ByteChannel again, original;
        receiver->sendSelf(0, again);
        sender->sendSelf(0, original);
        EXPECT_EQ(again.bytes, original.bytes) << pc.name;
    }
}

// ---- the rotating-angle solution ----

namespace {

std::unique_ptr<PanelMaterial> rotatingRC(Constituents &c, double rou1, double rou2) {
    const double p[8] = {0.0, halfTurn, rou1, rou2, 30.0, 400.0, 200000.0, 0.002};
    return std::make_unique<ReinforcedConcretePlaneStress>(30, 0.0, c.rc2, p);
}

}  // namespace

// The embedded-steel yield limit: with fpc 30, fy 400, E0 200000 and a ratio of 0.01, B =
// 0.0276563 and the limit 0.00175665; with ratios 0.001 and 0.02 the smaller, raised to 0.0025:
// B = 0.110625, limit 0.00144643. A bar committed just past the limit raises the steel status at
// the next trial, one just short of it does not. (The bar along x takes the strain ex under
// (ex, 0, 0): theta = 0 and the Poisson matrix leaves the first strut's strain alone.)
TEST(PanelSolutionCases, YieldLimitOfTheEmbeddedSteel) {
    struct Case {
        double rou1, rou2, committed;
        int status;
    } cases[] = {{0.01, 0.01, 0.00175665 * (1.0 + 1e-5), 1}, {0.01, 0.01, 0.00175665 * (1.0 - 1e-5), 0},
                 {0.001, 0.02, 0.00144643 * (1.0 + 1e-5), 1}, {0.001, 0.02, 0.00144643 * (1.0 - 1e-5), 0}};
    for (const Case &k : cases) {
        Constituents c;
        std::unique_ptr<PanelMaterial> panel = rotatingRC(c, k.rou1, k.rou2);
        panel->setTrialStrain(strain(k.committed, 0.0, 0.0));
        ASSERT_EQ(panel->getConstituent(0)->getStrain(), k.committed);
        panel->commitState();
        panel->setTrialStrain(strain(0.0, 0.0, 0.0));
        EXPECT_EQ(panel->getSteelStatus(), k.status) << k.rou1 << " " << k.committed;
    }
}

// The principal strain angle with the solution's constants: 0.5 atan(1) for (0.001, 0, 0.001);
// 0.785398163375 whenever ex and ey are within 1e-7, whatever the shear; 0 for a half shear below
// 1e-7 also when ey > ex; 3.1415926535 - t for ex > ey with negative shear, reduced once by
// 1.57079632675.
TEST(PanelSolutionCases, PrincipalStrainAngle) {
    const double t = 0.5 * std::atan(1.0);
    struct Case {
        double ex, ey, g, theta;
    } cases[] = {{0.001, 0.0, 0.001, t},
                 {0.0005, 0.0005 + 5e-8, 0.003, 0.785398163375},
                 {0.0005, 0.0005 - 9e-8, -0.003, 0.785398163375},
                 {0.0002, 0.0009, 1.9e-7, 0.0},
                 {0.001, 0.0, -0.001, 3.1415926535 - t - 1.57079632675}};
    for (const Case &k : cases) {
        Constituents c;
        std::unique_ptr<PanelMaterial> panel = rotatingRC(c, 0.01, 0.01);
        panel->setTrialStrain(strain(k.ex, k.ey, k.g));
        EXPECT_NEAR(panel->getStrainAngle(), k.theta, 1e-15) << k.ex << " " << k.ey << " " << k.g;
    }
}

// The Velkor ratios by the signs of the strut strains and the largest layer strain es (bars along
// x and y): both struts in tension give 0 and 0, the concretes then take the strut strains
// themselves; tension and compression with es = 0.001 give 0.2 + 400 es = 0.6 and 0, or 1.0 once a
// bar has yielded; with every layer compressed 0.2 in the mixed cases and in biaxial compression.
TEST(PanelSolutionCases, VelkorRatios) {
    struct Case {
        const char *name;
        bool yielded;
        double ex, ey, g, v12, v21;
    } cases[] = {
        {"both struts in tension", false, 0.001, 0.0005, 0.0, 0.0, 0.0},
        {"tension and compression, es 0.001", false, 0.001, -0.0005, 0.0, 0.6, 0.0},
        {"tension and compression after yield", true, 0.001, -0.0005, 0.0, 1.0, 0.0},
        {"layers compressed, strut 1 in tension", false, -0.0005, -0.0005, 0.004, 0.2, 0.0},
        {"layers compressed, strut 2 in tension", false, -0.0005, -0.0005, -0.004, 0.0, 0.2},
        {"biaxial compression", false, -0.001, -0.0005, 0.0, 0.2, 0.2},
    };
    for (const Case &k : cases) {
        Constituents c;
        std::unique_ptr<PanelMaterial> panel = rotatingRC(c, 0.01, 0.01);
        if (k.yielded) {
            panel->setTrialStrain(strain(0.003, -0.0005, 0.0));
            panel->commitState();
        }
        panel->setTrialStrain(strain(k.ex, k.ey, k.g));
        EXPECT_NEAR(panel->getV12(), k.v12, 1e-15) << k.name;
        EXPECT_NEAR(panel->getV21(), k.v21, 1e-15) << k.name;
        if (k.v12 == 0.0 && k.v21 == 0.0) {
            EXPECT_EQ(panel->getConstituent(2)->getStrain(), 0.001) << k.name;
            EXPECT_EQ(panel->getConstituent(3)->getStrain(), 0.0005) << k.name;
        }
    }
}

// The wall record of concrete 1 carries the uniaxial strain of concrete 2 and the other way round:
// under (0.003, -0.0005, 0) the struts take 0.0025 and -0.0005 (v12 = 1), so concrete 2 is softened
// by 0.0025 (zeta 5.8/sqrt(30 (1 + 400 0.0025)) = 0.7487767) and concrete 1 not at all; with x and y
// swapped (theta stays 0) concrete 1 is the softened one.
TEST(PanelSolutionCases, WallRecordCarriesTheOtherStrutsStrain) {
    const double zeta = 5.8 / std::sqrt(30.0 * 2.0);
    for (bool swapped : {false, true}) {
        Constituents c;
        std::unique_ptr<PanelMaterial> panel = rotatingRC(c, 0.01, 0.01);
        panel->setTrialStrain(swapped ? strain(-0.0005, 0.003, 0.0) : strain(0.003, -0.0005, 0.0));
        auto *concrete1 = dynamic_cast<ConcreteZ01 *>(panel->getConstituent(2));
        auto *concrete2 = dynamic_cast<ConcreteZ01 *>(panel->getConstituent(3));
        ConcreteZ01 *softened = swapped ? concrete1 : concrete2, *plain = swapped ? concrete2 : concrete1;
        EXPECT_NEAR(softened->getZeta(), zeta, 1e-15) << swapped;
        EXPECT_EQ(plain->getZeta(), 1.0) << swapped;
        EXPECT_NEAR(softened->getStrain(), -0.0005, 1e-18) << swapped;
        EXPECT_NEAR(plain->getStrain(), 0.0025, 1e-18) << swapped;
    }
}

// One trial of a fresh panel (bars of 1% along x and y) under (0.0008, -0.0003, 0.0012), against
// the steps of the solution worked by hand (outside the program): theta 0.414424529, v12 0.52, the
// struts at 7.70692e-4 and -5.63941e-4 (zeta 0.9 for the compressed one), the stress and the whole
// tangent, whose third column is half that of K (-3210.157, -12868.587, 5550.810).
TEST(PanelSolutionCases, OneTrialAgainstTheHandSolution) {
    Constituents c;
    std::unique_ptr<PanelMaterial> panel = rotatingRC(c, 0.01, 0.01);
    panel->setTrialStrain(strain(0.0008, -0.0003, 0.0012));
    EXPECT_NEAR(panel->getStrainAngle(), 0.41442452939448954, 1e-15);
    EXPECT_NEAR(panel->getV12(), 0.52, 1e-15);
    const double stress[3] = {-0.629901244137, -12.5384531871, 5.51174374883};
    const double tangent[3][3] = {{2407.70649183, 3350.3406096, -1605.07860969},
                                  {2772.71613287, 16568.9309218, -6434.29352123},
                                  {-1352.16135578, -6440.39513525, 2775.40524334}};
    // the hand values carry 12 digits
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(panel->getStress()(i), stress[i], 1e-10 * 12.6) << i;
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR(panel->getTangent()(i, j), tangent[i][j], 1e-11 * 16569.0) << i << "," << j;
    }
}

// With no prestrain a prestressed member answers as the reinforced one of the same constituents
// and yield stresses where its deviation values X1, X2 do not act (no lateral tension on either
// strut: biaxial compression with shear); under tension they do (the ConcreteL01 softening takes
// the angle), and its yield limits take each layer's own ratio: with 0.001 along x the limit is
// 0.000784 against the reinforced member's 0.00144643, so a bar committed at 0.001 has yielded in
// the one and not in the other.
TEST(PanelSolutionCases, PrestressedWithoutPrestrainIsReinforced) {
    Constituents c;
    UniaxialMaterial *parts[4] = {&c.steel, &c.steel, &c.l, &c.l};
    auto pair = [&](double rou1) {
        const double rc[8] = {0.0, halfTurn, rou1, 0.01, 30.0, 400.0, 200000.0, 0.002};
        const double pc[10] = {0.0, halfTurn, rou1, 0.01, 0.0, 30.0, 400.0, 400.0, 200000.0, 0.002};
        return std::make_pair(std::unique_ptr<PanelMaterial>(new ReinforcedConcretePlaneStress(1, 0.0, parts, rc)),
                              std::unique_ptr<PanelMaterial>(new PrestressedConcretePlaneStress(2, 0.0, parts, pc)));
    };
    auto same = pair(0.01);
    for (auto *p : {same.first.get(), same.second.get()})
        p->setTrialStrain(strain(-0.0008, -0.0004, 0.0002));
    expectSame(same.second->getStress(), same.first->getStress(), "biaxial compression");
    expectSame(same.second->getTangent(), same.first->getTangent(), "biaxial compression");
    for (auto *p : {same.first.get(), same.second.get()})
        p->setTrialStrain(strain(0.0035, -0.0012, 0.0003));
    EXPECT_NE(same.second->getStress()(1), same.first->getStress()(1)) << "the deviation values act under tension";

    auto limits = pair(0.001);
    for (auto *p : {limits.first.get(), limits.second.get()}) {
        p->setTrialStrain(strain(0.001, 0.0, 0.0));
        p->commitState();
        p->setTrialStrain(strain(0.0, 0.0, 0.0));
    }
    EXPECT_EQ(limits.first->getSteelStatus(), 0);
    EXPECT_EQ(limits.second->getSteelStatus(), 1);
}

// ---- the fixed-angle solution ----

namespace {

// bars along a1 and a2 of ratios r1 and r2 in ConcreteZ01 -30 -0.002
std::unique_ptr<PanelMaterial> fixedRC(Constituents &c, double a1, double a2, double r1, double r2) {
    const double p[8] = {a1, a2, r1, r2, 30.0, 400.0, 200000.0, 0.002};
    return std::make_unique<FAReinforcedConcretePlaneStress>(40, 0.0, c.rc2, p);
}

}  // namespace

// The search starts at the principal strain angle with this solution's constants:
// 0.7853981633975 for ex, ey within 1e-7 whatever the shear and for a zero strain; 0 for a half
// shear below 1e-7 also when ey > ex; 3.14159265359 - t for ex > ey with negative shear, reduced
// once by 1.570796326795.
TEST(FixedAngleCases, StartingAngle) {
    const double t = 0.5 * std::atan(1.0);
    struct Case {
        double ex, ey, g, theta;
    } cases[] = {{0.0, 0.0, 0.0, 0.7853981633975},
                 {0.0005, 0.0005 + 5e-8, 0.003, 0.7853981633975},
                 {0.0002, 0.0009, 1.9e-7, 0.0},
                 {0.001, 0.0, -0.001, 3.14159265359 - t - 1.570796326795}};
    for (const Case &k : cases) {
        Constituents c;
        std::unique_ptr<PanelMaterial> panel = fixedRC(c, 0.0, halfTurn, 0.01, 0.01);
        panel->setTrialStrain(strain(k.ex, k.ey, k.g));
        EXPECT_NEAR(panel->getStrainAngle(), k.theta, 1e-15) << k.ex << " " << k.ey << " " << k.g;
    }
}

// Two searches worked by hand (outside the program) candidate by candidate on fresh panels:
//  - bars of 1% along x and y under (0.0033461, 0.00010769, 0.00037925): from 0.0582907 the
//    downward candidate of the fifth pass (0.0146574) meets the tolerance (error 0.0004), so the
//    upward one of that pass is not evaluated: 10 evaluations, an even count;
//  - bars of 0.1% at 0.7854 and 2.3562 under a strain with ex, ey within 1e-7: no candidate meets
//    the tolerance; the start (error 0.00925) is better than every candidate, but the search ends
//    on the best candidate, 0.7766715 (error 0.0143, the next best 0.0328), evaluated last: 182
//    evaluations.
// The state left is that of the evaluation at the angle settled on.
TEST(FixedAngleCases, SearchEndsOnTheDownwardCandidateOrTheBestOne) {
    struct Case {
        const char *name;
        double a1, a2, r, ex, ey, g;
        int evaluations;
        double start, settled;
        double stress[3];
    } cases[] = {
        {"downward candidate meets", 0.0, halfTurn, 0.01, 0.0033460660206447767, 0.0001076935843245465,
         0.0003792534997217427, 10, 0.05829066566768783, 0.014657434367826717,
         {3.97877683799, 1.75232657231, 0.0335633010955}},
        {"no candidate meets", 0.7854, 2.3562, 0.001, 0.000667629134244114, 0.000667616942778905,
         1.4441627524580117e-06, 182, 0.7853981633975, 0.7766715171375278,
         {0.860201336761, 0.860216996903, -0.000169869171442}},
    };
    for (const Case &k : cases) {
        Constituents c;
        std::unique_ptr<PanelMaterial> panel = fixedRC(c, k.a1, k.a2, k.r, k.r);
        testing::internal::CaptureStderr();
        panel->setTrialStrain(strain(k.ex, k.ey, k.g));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << k.name << ": a search that meets nothing is silent";
        EXPECT_EQ(panel->getEvaluationCount(), k.evaluations) << k.name;
        EXPECT_NEAR(panel->getStrainAngle(), k.start, 1e-15) << k.name;
        EXPECT_NEAR(panel->getCrackAngle(), k.settled, 1e-12) << k.name;
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(panel->getStress()(i), k.stress[i], 1e-11) << k.name << " " << i;
    }
}

// The secant shear modulus of the struts: equal crack-frame normal strains (ex = ey = 3e-5, the
// cracks at 45 degrees) give 10000, which enters K(0,0) as G12/2: 0.5 (3875 sqrt 30) + 5000 +
// 2000 (the bar along x); a larger quotient is cut to 10000: under (5e-5, 2e-5, 0) the struts along
// x and y before cracking give 3875 sqrt(30) = 21224, and the shear entry of the tangent is G12/2.
TEST(FixedAngleCases, ShearModulusOfTheStruts) {
    const double uncracked = 3875.0 * std::sqrt(30.0);
    Constituents c;
    std::unique_ptr<PanelMaterial> equal = fixedRC(c, 0.0, halfTurn, 0.01, 0.01), apart = fixedRC(c, 0.0, halfTurn, 0.01, 0.01);
    equal->setTrialStrain(strain(3e-5, 3e-5, 0.0));
    EXPECT_EQ(equal->getEvaluationCount(), 1);
    EXPECT_NEAR(equal->getTangent()(0, 0), 0.5 * uncracked + 5000.0 + 2000.0, 1e-8);
    EXPECT_NEAR(equal->getTangent()(2, 2), 0.5 * uncracked, 1e-8);
    apart->setTrialStrain(strain(5e-5, 2e-5, 0.0));
    EXPECT_EQ(apart->getEvaluationCount(), 1);
    EXPECT_EQ(apart->getCrackAngle(), 0.0);
    EXPECT_NEAR(apart->getTangent()(2, 2), 5000.0, 1e-9);
}

// A group of layers whose ratios are all 0 (no lower bound in the prestressed members) has no
// yield limit: its bars strained to 0.005 never raise the steel status, which bars of 1% do.
TEST(FixedAngleCases, RatioGroupOfZeroNeverYields) {
    struct Case {
        bool four;
        double ratio;
        int status;
    } cases[] = {{false, 0.0, 0}, {false, 0.01, 1}, {true, 0.0, 0}, {true, 0.01, 1}};
    for (const Case &k : cases) {
        Constituents c;
        std::unique_ptr<PanelMaterial> panel;
        if (k.four) {
            // tendons along x (0.5% and 0), bars along y
            const double p[15] = {0.0, 0.0, halfTurn, halfTurn, 0.005, 0.0, k.ratio, k.ratio,
                                  0.0, 0.0, 30.0, 1600.0, 400.0, 200000.0, 0.002};
            panel.reset(new FAFourSteelPCPlaneStress(50, 0.0, c.pc4, p));
        } else {
            const double p[10] = {0.0, halfTurn, 0.005, k.ratio, 0.0, 30.0, 1600.0, 400.0, 200000.0, 0.002};
            panel.reset(new FAPrestressedConcretePlaneStress(50, 0.0, c.pc2, p));
        }
        panel->setTrialStrain(strain(0.0, 0.005, 0.0));
        panel->commitState();
        panel->setTrialStrain(strain(0.0, 0.004, 0.0));
        EXPECT_EQ(panel->getSteelStatus(), k.status) << (k.four ? "four layers" : "two layers") << " ratio " << k.ratio;
    }
}

// With no prestrain the fixed-angle prestressed member answers as the reinforced one where its
// deviation values do not act, and differs where they do and in its yield limits.
TEST(FixedAngleCases, PrestressedWithoutPrestrainDiffersOnlyInLimitsAndDeviation) {
    Constituents c;
    UniaxialMaterial *parts[4] = {&c.steel, &c.steel, &c.l, &c.l};
    auto pair = [&](double rou1) {
        const double rc[8] = {0.0, halfTurn, rou1, 0.01, 30.0, 400.0, 200000.0, 0.002};
        const double pc[10] = {0.0, halfTurn, rou1, 0.01, 0.0, 30.0, 400.0, 400.0, 200000.0, 0.002};
        return std::make_pair(std::unique_ptr<PanelMaterial>(new FAReinforcedConcretePlaneStress(1, 0.0, parts, rc)),
                              std::unique_ptr<PanelMaterial>(new FAPrestressedConcretePlaneStress(2, 0.0, parts, pc)));
    };
    auto same = pair(0.01);
    for (auto *p : {same.first.get(), same.second.get()})
        p->setTrialStrain(strain(-0.0008, -0.0004, 0.0002));
    expectSame(same.second->getStress(), same.first->getStress(), "biaxial compression");
    for (auto *p : {same.first.get(), same.second.get()})
        p->setTrialStrain(strain(0.0035, -0.0012, 0.0003));
    EXPECT_NE(same.second->getStress()(1), same.first->getStress()(1)) << "the deviation values act under tension";
    auto limits = pair(0.001);
    for (auto *p : {limits.first.get(), limits.second.get()}) {
        p->setTrialStrain(strain(0.001, 0.0, 0.0));
        p->commitState();
        p->setTrialStrain(strain(0.0, 0.0, 0.0));
    }
    EXPECT_EQ(limits.first->getSteelStatus(), 0);
    EXPECT_EQ(limits.second->getSteelStatus(), 1);
}
