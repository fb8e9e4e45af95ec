#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/panel/FAFourSteelPCPlaneStress.h"
#include "material/nd/panel/FAPrestressedConcretePlaneStress.h"
#include "material/nd/panel/FAReinforcedConcretePlaneStress.h"
#include "material/nd/panel/PrestressedConcretePlaneStress.h"
#include "material/nd/panel/RAFourSteelPCPlaneStress.h"
#include "material/nd/panel/ReinforcedConcretePlaneStress.h"
#include "material/uniaxial/panel/ConcreteL01.h"
#include "material/uniaxial/panel/ConcreteZ01.h"
#include "material/uniaxial/panel/SteelZ01.h"
#include "material/uniaxial/panel/TendonL01.h"

namespace {

const double halfTurn = 1.5707963267949;

// Bars of 1% at 0 and 90 degrees in ConcreteZ01 -30 -0.002 (the values of the hand checks).
struct RCFixture {
    SteelZ01 steel{1, 400.0, 200000.0, 30.0, 0.01};
    ConcreteZ01 concrete{2, -30.0, -0.002};
    UniaxialMaterial *constituents[4] = {&steel, &steel, &concrete, &concrete};
    double parameters[8] = {0.0, halfTurn, 0.01, 0.01, 30.0, 400.0, 200000.0, 0.002};
};

// A tendon (prestrain p along angle1) and a steel layer in ConcreteL01.
struct PCFixture {
    TendonL01 tendon{1, 1600.0, 195000.0, 1860.0, 0.002, 0.0};
    SteelZ01 steel{2, 400.0, 200000.0, 30.0, 0.01};
    ConcreteL01 concrete{3, -30.0, -0.002};
    UniaxialMaterial *two[4] = {&tendon, &steel, &concrete, &concrete};
    UniaxialMaterial *four[6] = {&tendon, &tendon, &steel, &steel, &concrete, &concrete};
};

Vector strain(double ex, double ey, double g) {
    Vector v(3);
    v(0) = ex;
    v(1) = ey;
    v(2) = g;
    return v;
}

}  // namespace

// With no shear the struts stay on x and y for nearby strains, so the tangent's normal-strain
// columns are the derivatives of the stress, the lateral-strain coupling of the concretes included.
TEST(PanelMaterials, BiaxialTangentIsTheDerivativeOfTheStress) {
    RCFixture f;
    for (int fixed = 0; fixed < 2; fixed++) {
        std::unique_ptr<PanelMaterial> panel;
        if (fixed)
            panel.reset(new FAReinforcedConcretePlaneStress(10, 0.0, f.constituents, f.parameters));
        else
            panel.reset(new ReinforcedConcretePlaneStress(10, 0.0, f.constituents, f.parameters));
        const Vector base = strain(0.003, -0.0005, 0.0);
        panel->setTrialStrain(base);
        EXPECT_NEAR(panel->getStress()(0), 3.981851293, 1e-8);
        EXPECT_NEAR(panel->getStress()(1), -13.495915940, 1e-8);
        ASSERT_NE(dynamic_cast<ConcreteZ01 *>(panel->getConstituent(3))->getPD(), 0.0);
        Matrix tangent = panel->getTangent();
        const double h = 1e-8;
        for (int j = 0; j < 2; j++) {
            Vector up = base, down = base;
            up(j) += h;
            down(j) -= h;
            panel->setTrialStrain(up);
            Vector sUp = panel->getStress();
            panel->setTrialStrain(down);
            Vector sDown = panel->getStress();
            for (int i = 0; i < 3; i++) {
                double difference = (sUp(i) - sDown(i)) / (2.0 * h);
                EXPECT_NEAR(tangent(i, j), difference, 1e-4 * std::fabs(difference) + 1e-2)
                    << (fixed ? "fixed" : "rotating") << " K(" << i << "," << j << ")";
            }
        }
    }
}

// The fixed-angle search: one evaluation where the principal axes of stress and strain agree;
// otherwise candidates half a degree apart until the stress axes lie within 0.0088 of the struts.
TEST(PanelMaterials, FixedAngleSearchEndsOnTheStrutAxesOrItsBestCandidate) {
    RCFixture f;
    FAReinforcedConcretePlaneStress fa(10, 0.0, f.constituents, f.parameters);
    fa.setTrialStrain(strain(0.0, 0.0, 1e-4));
    EXPECT_EQ(fa.getEvaluationCount(), 1);
    EXPECT_NEAR(fa.getStrainAngle(), 0.7853981633975, 1e-13);

    // bars of 2% and 0.5% turn the principal stress 0.0032 off the 45-degree struts: within tolerance
    RCFixture g;
    g.parameters[2] = 0.02;
    g.parameters[3] = 0.005;
    FAReinforcedConcretePlaneStress unequal(12, 0.0, g.constituents, g.parameters);
    unequal.setTrialStrain(strain(0.0, 0.0, 1e-4));
    EXPECT_EQ(unequal.getEvaluationCount(), 1);
    EXPECT_NEAR(std::fabs(unequal.getStressAngle() - 0.7853981633975), 0.0032, 0.0002);

    fa.setTrialStrain(strain(2e-4, 1e-4, 3e-4));
    EXPECT_GT(fa.getEvaluationCount(), 1);
    EXPECT_LE(fa.getEvaluationCount(), 182);
    const double quarter = 1.570796326795;
    const Vector &s = fa.getStress();
    // principal stress direction of the final state, modulo a quarter turn, against the struts
    double stressAngle = 0.5 * std::atan2(2.0 * s(2), s(0) - s(1));
    double strutAngle = fa.getCrackAngle();
    double error = std::fmod(std::fabs(stressAngle - strutAngle), quarter);
    error = std::min(error, quarter - error);
    if (fa.getEvaluationCount() < 182)
        EXPECT_LT(error, 0.0088);
    EXPECT_NEAR(fa.getStressAngle(), std::fmod(stressAngle + 2.0 * quarter, quarter), 1e-6);
}

// A prestrain p along a 45-degree tendon is the uniaxial strain (p/2, p/2, p/2) of the membrane:
// the strut along the tendon takes all of p and the other none. At zero strain every prestressed
// panel gives numbers (its strut strains are equal there when the tendon lies on x).
TEST(PanelMaterials, PrestrainIsAUniaxialStrainAlongTheTendon) {
    PCFixture f;
    const double p = 0.001;
    double two[10] = {M_PI / 4.0, halfTurn, 0.005, 0.01, p, 30.0, 1600.0, 400.0, 200000.0, 0.002};
    PrestressedConcretePlaneStress pc(11, 0.0, f.two, two);
    pc.setTrialStrain(strain(0.0, 0.0, 0.0));
    EXPECT_NEAR(pc.getStrainAngle(), 0.785398163375, 1e-13);
    EXPECT_NEAR(pc.getConstituent(2)->getStrain(), p, 1e-15);
    EXPECT_NEAR(pc.getConstituent(3)->getStrain(), 0.0, 1e-15);
    EXPECT_NEAR(pc.getConstituent(0)->getStrain(), p, 1e-15);  // the tendon itself

    double alongX[10] = {0.0, halfTurn, 0.005, 0.01, 0.0, 30.0, 1600.0, 400.0, 200000.0, 0.002};
    double four[15] = {0.0, halfTurn, 0.0, halfTurn, 0.005, 0.0, 0.01, 0.0, 0.0, 0.0, 30.0, 1600.0, 400.0,
                       200000.0, 0.002};
    std::unique_ptr<PanelMaterial> panels[] = {
        std::make_unique<PrestressedConcretePlaneStress>(1, 0.0, f.two, alongX),
        std::make_unique<FAPrestressedConcretePlaneStress>(2, 0.0, f.two, alongX),
        std::make_unique<RAFourSteelPCPlaneStress>(3, 0.0, f.four, four),
        std::make_unique<FAFourSteelPCPlaneStress>(4, 0.0, f.four, four)};
    for (auto &panel : panels) {
        panel->setTrialStrain(strain(0.0, 0.0, 0.0));
        for (int i = 0; i < 3; i++) {
            EXPECT_TRUE(std::isfinite(panel->getStress()(i))) << panel->getLayout().name;
            for (int j = 0; j < 3; j++)
                EXPECT_TRUE(std::isfinite(panel->getTangent()(i, j))) << panel->getLayout().name;
        }
    }
}

// Once a bar's committed strain passes its apparent yield strain the panel keeps the post-yield
// Poisson ratio (1.0 in tension-compression) through a revert; only the return to start clears it.
TEST(PanelMaterials, SteelStatusOutlivesRevertButNotRevertToStart) {
    RCFixture f;
    ReinforcedConcretePlaneStress panel(10, 0.0, f.constituents, f.parameters);
    panel.setTrialStrain(strain(0.003, -0.0005, 0.0));
    panel.commitState();
    panel.setTrialStrain(strain(0.001, -0.0005, 0.0));
    EXPECT_EQ(panel.getSteelStatus(), 1);
    EXPECT_EQ(panel.getV12(), 1.0);
    panel.revertToLastCommit();
    panel.setTrialStrain(strain(0.001, -0.0005, 0.0));
    EXPECT_EQ(panel.getSteelStatus(), 1);
    panel.revertToStart();
    EXPECT_EQ(panel.getSteelStatus(), 0);
    panel.setTrialStrain(strain(0.001, -0.0005, 0.0));
    EXPECT_NEAR(panel.getV12(), 0.2 + 400.0 * 0.001, 1e-12);

    // a copy starts from rest: zero tangent, no yield, angles not computed
    panel.setTrialStrain(strain(0.003, -0.0005, 0.0));
    panel.commitState();
    std::unique_ptr<NDMaterial> copy(panel.getCopy("PlaneStrain"));
    auto *c = dynamic_cast<ReinforcedConcretePlaneStress *>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getSteelStatus(), 0);
    EXPECT_EQ(c->getStrainAngle(), 10.0);
    EXPECT_EQ(c->getTangent()(0, 0), 0.0);
    EXPECT_EQ(c->getConstituent(0)->getStrain(), 0.0);
}

TEST(PanelMaterials, BadInputStrainOfAnotherSizeIsRefused) {
    RCFixture f;
    ReinforcedConcretePlaneStress panel(10, 0.0, f.constituents, f.parameters);
    EXPECT_EQ(panel.setTrialStrain(Vector(2)), -1);
    EXPECT_EQ(panel.setTrialStrain(Vector(4)), -1);
    EXPECT_EQ(panel.getStress()(0), 0.0);

    // a strain that is not a number (a diverged iteration) ends the angle search like any other
    FAReinforcedConcretePlaneStress fa(11, 0.0, f.constituents, f.parameters);
    EXPECT_EQ(fa.setTrialStrain(strain(std::nan(""), 0.0, 1e-4)), 0);
    EXPECT_LE(fa.getEvaluationCount(), 182);
    EXPECT_EQ(fa.setTrialStrain(strain(HUGE_VAL, -HUGE_VAL, 1e-4)), 0);
    EXPECT_LE(fa.getEvaluationCount(), 182);
}

TEST(PanelMaterials, BadInputConstituentWithoutItsResponseWordLeavesAnIncompletePanel) {
    RCFixture f;
    UniaxialMaterial *swapped[4] = {&f.concrete, &f.steel, &f.concrete, &f.concrete};
    ReinforcedConcretePlaneStress panel(10, 0.0, swapped, f.parameters);
    EXPECT_FALSE(panel.isComplete());
}

TEST(PanelMaterials, TrialsDoNotAllocate) {
    RCFixture f;
    ReinforcedConcretePlaneStress ra(10, 0.0, f.constituents, f.parameters);
    FAReinforcedConcretePlaneStress fa(11, 0.0, f.constituents, f.parameters);
    const Vector strains[] = {strain(1e-4, -2e-4, 3e-4), strain(2e-4, 1e-4, 3e-4), strain(0.0, 0.0, 2e-3)};
    for (const Vector &e : strains) {  // warm-up
        ra.setTrialStrain(e);
        fa.setTrialStrain(e);
    }
    long before = allocationCount();
    for (const Vector &e : strains) {
        ra.setTrialStrain(e);
        ra.getStress();
        ra.getTangent();
        ra.commitState();
        fa.setTrialStrain(e);
        fa.getStress();
        fa.getTangent();
        fa.commitState();
    }
    EXPECT_EQ(allocationCount(), before);
}
