// Drucker-Prager with tension cut-off through the NDMaterial interface: the cone, the cut-off and
// the kinematic hardening against closed forms, the stages, the consistent tangent against
// central differences, copies, reverts and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "SoilDriver.h"
#include "domain/Information.h"
#include "domain/StepState.h"
#include "material/nd/soil/DruckerPrager.h"
#include "material/nd/soil/DruckerPrager3D.h"
#include "material/nd/soil/DruckerPragerPlaneStrain.h"

using namespace soiltest;

namespace {

const double K0 = 1.0e4, G0 = 6.0e3;

// phi 30 degrees, c 10: rho = 2 sqrt(2/3) sin(phi)/(3 - sin(phi)), sigma_y = 6 c cos(phi)/(3 - sin(phi))
const double PI = 3.14159265358979323846;
const double sinPhi = 0.5, cosPhi = std::sqrt(3.0) / 2.0;
const double rhoCone = 2.0 * std::sqrt(2.0 / 3.0) * sinPhi / (3.0 - sinPhi);
const double sigmaCone = 6.0 * 10.0 * cosPhi / (3.0 - sinPhi);

// The family's stage is one class-wide value: every test starts and ends at the initial 2.
class DruckerPragerTest : public ::testing::Test {
  protected:
    void SetUp() override { DruckerPrager::setStage(2.0); }
    void TearDown() override {
        DruckerPrager::setStage(2.0);
        theInitialStateAnalysisFlag = false;
    }
};

std::unique_ptr<DruckerPrager3D> make3D(double sy, double rho, double rhoBar, double H = 0.0, double theta = 0.0,
                                        double delta2 = 0.0, double Kinf = 0.0, double Ko = 0.0, double delta1 = 0.0) {
    return std::make_unique<DruckerPrager3D>(1, K0, G0, sy, rho, rhoBar, Kinf, Ko, delta1, delta2, H, theta, 2.0);
}

Vector six(double a, double b, double c, double d = 0, double e = 0, double f = 0) { return vec({a, b, c, d, e, f}); }

double qOf(const Vector &s) {
    double p = (s(0) + s(1) + s(2)) / 3.0, j2 = 0.0;
    for (int i = 0; i < 3; i++)
        j2 += 0.5 * (s(i) - p) * (s(i) - p);
    j2 += s(3) * s(3) + s(4) * s(4) + s(5) * s(5);
    return std::sqrt(3.0 * j2);
}

}  // namespace

TEST_F(DruckerPragerTest, ElasticRangeGivesIsotropicElasticityInBothForms) {
    auto m = make3D(20.0, 0.2, 0.1);
    Vector e = six(1e-5, -2e-5, 3e-6, 4e-6, -1e-6, 2e-6);
    ASSERT_EQ(m->setTrialStrain(e), 0);
    double ev = 1e-5 - 2e-5 + 3e-6;
    const Vector &s = m->getStress();
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(s(i), K0 * ev + 2 * G0 * (e(i) - ev / 3), 1e-12);
    for (int i = 3; i < 6; i++)
        EXPECT_NEAR(s(i), G0 * e(i), 1e-12);
    EXPECT_NEAR(m->getTangent()(0, 1), K0 - 2 * G0 / 3, 1e-9);
    EXPECT_NEAR(m->getTangent()(3, 3), G0, 1e-9);

    DruckerPragerPlaneStrain p(1, K0, G0, 20.0, 0.2, 0.1, 0, 0, 0, 0, 0, 0, 2.0);
    ASSERT_EQ(p.setTrialStrain(vec({1e-5, -2e-5, 4e-6})), 0);
    ASSERT_EQ(m->setTrialStrain(six(1e-5, -2e-5, 0, 4e-6)), 0);
    for (int k = 0; k < 3; k++) {
        int i = k < 2 ? k : 3;
        EXPECT_DOUBLE_EQ(p.getStress()(k), m->getStress()(i));
        for (int l = 0; l < 3; l++)
            EXPECT_DOUBLE_EQ(p.getTangent()(k, l), m->getTangent()(i, l < 2 ? l : 3));
    }
    EXPECT_EQ(p.getOrder(), 3);
    EXPECT_STREQ(p.getType(), "PlaneStrain");
    EXPECT_DOUBLE_EQ(p.getRho(), 2.0);
}

// Triaxial compression at sigma3 = -100 ends on the cone at q = (sqrt(2/3) sy + 300 rho)/(sqrt(2/3) - rho)
// whatever the dilation; undrained with rho_bar 0 ends at q = sy + 100 M with p unchanged.
TEST_F(DruckerPragerTest, TriaxialPathsEndOnTheCone) {
    ASSERT_NEAR(rhoCone, 0.32659863, 1e-8);
    ASSERT_NEAR(sigmaCone, 20.7846097, 1e-7);
    const double r23 = std::sqrt(2.0 / 3.0);
    const double qDrained = (r23 * sigmaCone + 300 * rhoCone) / (r23 - rhoCone);
    EXPECT_NEAR(qDrained, 234.641016, 1e-6);
    const double e0 = -100.0 / (3.0 * K0);
    for (double rhoBar : {0.0, 0.5 * rhoCone, rhoCone}) {
        auto m = make3D(sigmaCone, rhoCone, rhoBar);
        walk(*m, StrainState{}, triaxial(0.0, e0), 1);
        double e22 = e0, e33 = e0;
        for (int k = 1; k <= 300; k++) {
            ASSERT_GE(triaxialStep(*m, e0 - 1e-4 * k, -100.0, e22, e33), 0) << rhoBar << " step " << k;
            m->commitState();
        }
        const Vector &s = m->getStress();
        EXPECT_NEAR(s(1), -100.0, 1e-8);
        EXPECT_NEAR(qOf(s), qDrained, 1e-6) << "rho_bar " << rhoBar;
        // dilation: the volume change after yield follows rho_bar
        if (rhoBar == 0.0)
            EXPECT_NEAR(m->getState()(2), 0.0, 1e-14);
        else
            EXPECT_GT(m->getState()(2), 0.0);
    }
    auto u = make3D(sigmaCone, rhoCone, 0.0);
    Reading r = walk(*u, triaxial(0.0, e0), triaxial(-0.02, e0), 200);
    EXPECT_NEAR(qOf(r.stress), sigmaCone + 100 * 3 * std::sqrt(1.5) * rhoCone, 1e-7);
    EXPECT_NEAR(qOf(r.stress), 140.784610, 1e-6);
    EXPECT_NEAR((r.stress(0) + r.stress(1) + r.stress(2)) / 3, -100.0, 1e-9);
}

// Hydrostatic tension of 0.002 per normal strain (trial I1 = 180) beyond the apex I0 = sqrt(2/3) 20/0.3:
// both surfaces active and I1 back at I0 without softening; with delta2 = 100 the cut-off alone,
// 180 - 9e4 dg2 = I0 exp(-100 dg2).
TEST_F(DruckerPragerTest, TensionCutOffReturnsI1) {
    const double I0 = std::sqrt(2.0 / 3.0) * 20.0 / 0.3;
    ASSERT_NEAR(I0, 54.4331054, 1e-7);
    struct Case {
        double delta2, dg2, I1;
    } cases[] = {{0.0, (180.0 - I0) / 9.0e4, I0}, {100.0, 1.478303e-3, 46.9527732}};
    for (const Case &c : cases) {
        auto m = make3D(20.0, 0.3, 0.0, 0.0, 0.0, c.delta2);
        ASSERT_EQ(m->setTrialStrain(six(0.002, 0.002, 0.002)), 0);
        EXPECT_NEAR(m->getState()(0), c.I1, 1e-6);
        const Vector &s = m->getStress();
        EXPECT_NEAR(s(0) + s(1) + s(2), c.I1, 1e-6);
        EXPECT_NEAR(s(0), s(1), 1e-10);
        EXPECT_NEAR(m->getState()(2), 3.0 * c.dg2, 3e-9) << c.delta2;
        EXPECT_NEAR(m->getState()(3), 0.0, 1e-14);  // no deviatoric flow
    }
    EXPECT_NEAR(1.39519e-3, (180.0 - I0) / 9.0e4, 1e-8);
    // at the apex the flow direction is zero and the tangent stays finite
    auto apex = make3D(20.0, 0.3, 0.0);
    ASSERT_EQ(apex->setTrialStrain(six(0.002, 0.002, 0.002)), 0);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_TRUE(std::isfinite(apex->getTangent()(i, j)));
}

// The plane-strain initial tangent is the elastic block, also at a plastic state.
TEST_F(DruckerPragerTest, PlaneStrainInitialTangentIsElastic) {
    DruckerPragerPlaneStrain m(1, K0, G0, 20.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, 0.0);
    walk(m, StrainState{}, shear(0.01), 10);
    EXPECT_LT(m.getTangent()(2, 2), 1.0);  // perfectly plastic in shear
    const Matrix &D0 = m.getInitialTangent();
    EXPECT_DOUBLE_EQ(D0(0, 0), K0 + 4.0 / 3.0 * G0);
    EXPECT_DOUBLE_EQ(D0(0, 1), K0 - 2.0 / 3.0 * G0);
    EXPECT_DOUBLE_EQ(D0(2, 2), G0);
}

// Linear kinematic hardening (rho 0, H 800, theta 0): isochoric 0.004 (-1, 1/2, 1/2) gives
// q = 20 + (72 - 20) H/(3G + H) in one step or in a hundred; simple shear to 0.01, back to 0 and to
// -0.01 follows tau_y = 20/sqrt(3) and the slope G (H/3)/(G + H/3).
TEST_F(DruckerPragerTest, KinematicHardeningFollowsTheClosedForms) {
    const double H = 800.0, qEnd = 20.0 + (72.0 - 20.0) * H / (3 * G0 + H);
    EXPECT_NEAR(qEnd, 22.2127660, 1e-7);
    for (int steps : {1, 100}) {
        auto m = make3D(20.0, 0.0, 0.0, H, 0.0);
        Reading r = walk(*m, StrainState{}, triaxial(-0.004), steps);
        EXPECT_NEAR(qOf(r.stress), qEnd, 1e-9) << steps;
    }
    auto m = make3D(20.0, 0.0, 0.0, H, 0.0);
    const double tauY = 20.0 / std::sqrt(3.0), slope = G0 * (H / 3) / (G0 + H / 3);
    EXPECT_NEAR(slope, 255.319149, 1e-6);
    Reading r = walk(*m, StrainState{}, shear(0.01), 100);
    EXPECT_NEAR(r.stress(3), tauY + slope * (0.01 - tauY / G0), 1e-9);
    EXPECT_NEAR(r.stress(3), 13.6088349, 1e-7);
    EXPECT_NEAR(r.tangent(3, 3), slope, 1e-9);
    r = walk(*m, shear(0.01), shear(0.0), 100);
    EXPECT_NEAR(r.stress(3), -11.0556435, 1e-7);
    r = walk(*m, shear(0.0), shear(-0.01), 100);
    EXPECT_NEAR(r.stress(3), -13.6088349, 1e-7);
    // the cyclic loop closes: back to +0.01 at the first peak
    r = walk(*m, shear(-0.01), shear(0.01), 200);
    EXPECT_NEAR(r.stress(3), 13.6088349, 1e-7);

    // the same in pascals (every modulus and strength times 1e6): the local solve converges to the
    // round-off of the stresses, not to an absolute 1e-10
    DruckerPrager3D pa(2, K0 * 1e6, G0 * 1e6, 20.0e6, 0.0, 0.0, 0, 0, 0, 0, H * 1e6, 0.0, 0.0);
    r = walk(pa, StrainState{}, shear(0.01), 100);
    ASSERT_EQ(r.result, 0);
    EXPECT_NEAR(r.stress(3), 13.6088349e6, 1e-1);
    // and with the exponential saturation, whose Newton ends at the round-off of 1e7
    DruckerPrager3D sat(3, K0 * 1e6, G0 * 1e6, 20.0e6, 0.2, 0.1, 30.0e6, 10.0e6, 50.0, 0, 0.0, 0.0, 0.0);
    DruckerPrager3D satKPa(3, K0, G0, 20.0, 0.2, 0.1, 30.0, 10.0, 50.0, 0, 0.0, 0.0, 0.0);
    Reading big = walk(sat, StrainState{}, shear(0.02, -0.001), 50);
    Reading small = walk(satKPa, StrainState{}, shear(0.02, -0.001), 50);
    ASSERT_EQ(big.result, 0);
    EXPECT_NEAR(big.stress(3), 1e6 * small.stress(3), 1e-8 * std::fabs(big.stress(3)));
}

// Stage 0 is elastic past the cone; the first stage-1 integration at p = 303 (atm 101) doubles K and
// G once; the stage switches every object of the family.
TEST_F(DruckerPragerTest, StagesSwitchTheWholeFamily) {
    auto a = make3D(20.0, 0.2, 0.2), b = make3D(20.0, 0.2, 0.2);
    Information info;
    info.theInt = 0;
    a->updateParameter(1, info);
    EXPECT_EQ(DruckerPrager::getStage(), 0.0);
    Reading r = walk(*b, StrainState{}, shear(0.05), 1);
    EXPECT_NEAR(r.stress(3), G0 * 0.05, 1e-9);
    EXPECT_DOUBLE_EQ(r.tangent(3, 3), G0);
    b->revertToStart();

    const double ev = -303.0 / K0 / 3.0;
    walk(*b, StrainState{}, triaxial(0.0, ev), 1);
    info.theDouble = 1.0;
    a->updateParameter(5, info);
    ASSERT_EQ(b->setTrialStrain(triaxial(0.0, ev).in(*b)), 0);
    EXPECT_NEAR(b->getStress()(0), -303.0, 1e-9);  // formed with the moduli before the update
    EXPECT_NEAR(b->getBulkModulus(), 2.0 * K0, 1e-9);
    EXPECT_NEAR(b->getShearModulus(), 2.0 * G0, 1e-9);
    EXPECT_NEAR(b->getTangent()(3, 3), 2.0 * G0, 1e-8);
    b->commitState();
    ASSERT_EQ(b->setTrialStrain(triaxial(0.0, 2.0 * ev).in(*b)), 0);  // no second update
    EXPECT_NEAR(b->getBulkModulus(), 2.0 * K0, 1e-9);
    EXPECT_NEAR(b->getStress()(0), -2.0 * 2.0 * 303.0, 1e-8);
    // a tensile mean stress leaves the factor at 1
    auto c = make3D(20.0, 0.2, 0.2);
    ASSERT_EQ(c->setTrialStrain(six(1e-4, 1e-4, 1e-4)), 0);
    EXPECT_NEAR(c->getBulkModulus(), K0, 1e-9);
}

// Shear and bulk moduli through the parameter ids 10 and 11 rebuild the elastic stiffness.
TEST_F(DruckerPragerTest, ModulusParametersRebuildTheStiffness) {
    auto m = make3D(20.0, 0.2, 0.2);
    Information info;
    info.theDouble = 9.0e3;
    m->updateParameter(10, info);
    info.theDouble = 3.0e4;
    m->updateParameter(11, info);
    EXPECT_DOUBLE_EQ(m->getStage(), 2.0);
    ASSERT_EQ(m->setTrialStrain(six(1e-6, 0, 0, 1e-6)), 0);
    EXPECT_NEAR(m->getStress()(3), 9.0e3 * 1e-6, 1e-12);
    EXPECT_NEAR(m->getStress()(0), (3.0e4 + 4.0 / 3.0 * 9.0e3) * 1e-6, 1e-12);
}

// The tangent is the derivative of the stress update: every hardening term on, rho_bar != rho,
// general three-dimensional states; the cut-off alone; the plane-strain form.
TEST_F(DruckerPragerTest, ConsistentTangentMatchesCentralDifferences) {
    {
        auto m = make3D(20.0, 0.2, 0.1, 500.0, 0.5, 10.0, 30.0, 10.0, 50.0);
        walk(*m, StrainState{}, triaxial(0.0, -0.002), 1);
        Vector e = six(-0.0020, -0.0024, -0.0016, 0.0060, -0.0020, 0.0040);
        m->setTrialStrain(e);
        m->commitState();
        e = six(-0.0025, -0.0020, -0.0018, 0.0100, -0.0040, 0.0060);
        m->setTrialStrain(e);
        ASSERT_GT(m->getState()(4), 0.0);  // plastic
        EXPECT_LT(tangentError(*m, e, 1e-8), 1e-6);
        EXPECT_GT(std::fabs(m->getTangent()(0, 3) - m->getTangent()(3, 0)), 1.0);  // non-associative
    }
    {
        // the softened cut-off alone: a first tension step softens it below the apex, the second
        // (with a little shear, inside the cone) returns on it only
        auto m = make3D(20.0, 0.3, 0.1, 0.0, 0.0, 100.0);
        m->setTrialStrain(six(0.002, 0.002, 0.002));
        m->commitState();
        Vector e = six(0.00204, 0.00203, 0.00203, 5e-5, -3e-5, 2e-5);
        m->setTrialStrain(e);
        EXPECT_NEAR(m->getState()(3), 0.0, 1e-14);  // no deviatoric flow: the cone is not active
        EXPECT_GT(m->getState()(2), 3.0 * 1.478303e-3);
        EXPECT_LT(tangentError(*m, e, 1e-8), 1e-6);
    }
    {
        DruckerPragerPlaneStrain m(1, K0, G0, 20.0, 0.2, 0.1, 30.0, 10.0, 50.0, 10.0, 500.0, 0.5, 0.0);
        walk(m, StrainState{}, shear(0.004, -0.001), 10);
        Vector e = vec({-0.0012, -0.0009, 0.006});
        EXPECT_LT(tangentError(m, e, 1e-8), 1e-6);
    }
}

// A copy taken mid-history continues exactly as the original; revertToLastCommit returns stress,
// strain and tangent to the committed ones; a failed trial keeps the committed state.
TEST_F(DruckerPragerTest, CopiesRevertsAndFailures) {
    auto m = make3D(20.0, 0.2, 0.1, 500.0, 0.5, 10.0, 30.0, 10.0, 50.0);
    walk(*m, StrainState{}, shear(0.004, -0.001), 20);
    std::unique_ptr<NDMaterial> copy(m->getCopy());
    Reading a = walk(*m, shear(0.004, -0.001), shear(-0.003, -0.0015), 15);
    Reading b = walk(*copy, shear(0.004, -0.001), shear(-0.003, -0.0015), 15);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(a.stress(i), b.stress(i));
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(a.tangent(i, j), b.tangent(i, j));
    }
    Vector committed = m->getStress();
    Matrix committedTangent = m->getTangent();
    m->setTrialStrain(shear(0.01, -0.003).in(*m));
    ASSERT_NE(m->getStress()(3), committed(3));
    m->revertToLastCommit();
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(m->getStress()(i), committed(i));
        EXPECT_EQ(m->getTangent()(i, i), committedTangent(i, i));
    }
    EXPECT_EQ(m->getStrain()(3), shear(-0.003, -0.0015).g12);

    Vector bad = shear(0.01).in(*m);
    bad(2) = std::nan("");
    EXPECT_EQ(m->setTrialStrain(bad), -1);
    EXPECT_EQ(m->getStress()(3), committed(3));
    EXPECT_EQ(m->setTrialStrain(vec({0.0, 0.0, 0.0})), -1);  // wrong size

    // revertToStart clears, except under an initial-state analysis
    theInitialStateAnalysisFlag = true;
    m->revertToStart();
    EXPECT_EQ(m->getStress()(3), committed(3));
    theInitialStateAnalysisFlag = false;
    m->revertToStart();
    EXPECT_EQ(m->getStress()(3), 0.0);
    EXPECT_EQ(m->getState()(4), 0.0);
}

TEST_F(DruckerPragerTest, PrototypeGivesFormsAndRefusesTheRest) {
    DruckerPrager proto(7, 0, K0, G0, 20.0, 0.2, 0.1, 0, 0, 0, 0, 0, 0, 1.5, 101.0);
    EXPECT_EQ(proto.getClassTag(), 14003);
    for (const char *type : {"PlaneStrain", "PlaneStrain2D", "ThreeDimensional", "3D"}) {
        std::unique_ptr<NDMaterial> c(proto.getCopy(type));
        ASSERT_NE(c, nullptr) << type;
        EXPECT_EQ(c->getTag(), 7);
        EXPECT_EQ(c->getClassTag(), type[0] == 'P' ? DruckerPrager::planeStrainClassTag : 14003);
        EXPECT_EQ(c->getOrder(), type[0] == 'P' ? 3 : 6);
        EXPECT_DOUBLE_EQ(c->getRho(), 1.5);
    }
    EXPECT_EQ(proto.getCopy("PlaneStress"), nullptr);
    EXPECT_EQ(proto.getCopy(), nullptr);
    EXPECT_STREQ(proto.getType(), "DruckerPrager");
    EXPECT_EQ(proto.getOrder(), 0);
    EXPECT_EQ(proto.setTrialStrain(six(0, 0, 0)), -1);
}
