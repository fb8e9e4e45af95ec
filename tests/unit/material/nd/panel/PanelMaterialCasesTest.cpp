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
