// The pressure-dependent elastic solid, the initial-state wrapper and the 2-D frictional contact.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/StandardStream.h"
#include "SoilDriver.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/StepState.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"
#include "material/nd/soil/PressureDependentElastic3D.h"

using namespace soiltest;

// Check 7: E' = E (max(-p_c, p_cut) / p_ref)^0.6 with the committed mean p_c.
TEST(PressureDependentElastic3DTest, ModulusFollowsTheCommittedConfinement) {
    const double E = 1.0e5, v = 0.25;
    PressureDependentElastic3D m(4, E, v, 1.8);
    double d11 = E * (1 - v) / ((1 + v) * (1 - 2 * v));
    EXPECT_NEAR(m.getModulusFactor(), 0.0416277, 1e-7);  // 0.005^0.6 before any commit
    EXPECT_NEAR(m.getTangent()(0, 0), 0.0416277 * d11, 1e-2);
    EXPECT_NEAR(m.getInitialTangent()(0, 0), d11, 1e-9);
    // an isotropic strain that gives a mean of -200 at the present modulus
    double e = -200.0 / (0.0416277 * E / (3.0 * (1 - 2 * v)));  // volume strain: p = K' e
    ASSERT_EQ(m.setTrialStrain(vec({e / 3, e / 3, e / 3, 0, 0, 0})), 0);
    EXPECT_NEAR((m.getStress()(0) + m.getStress()(1) + m.getStress()(2)) / 3.0, -200.0, 1e-3);
    EXPECT_NEAR(m.getModulusFactor(), 0.0416277, 1e-7);  // within the step the law is linear
    m.commitState();
    EXPECT_NEAR(m.getModulusFactor(), std::pow(2.0, 0.6), 1e-6);
    EXPECT_NEAR(m.getModulusFactor(), 1.5157166, 1e-6);
    // shear: G' gamma
    ASSERT_EQ(m.setTrialStrain(vec({0, 0, 0, 0.001, 0, 0})), 0);
    EXPECT_NEAR(m.getStress()(3), 1.5157166 * E / (2 * (1 + v)) * 0.001, 1e-3);
    // increments add to the trial strain
    m.setTrialStrainIncr(vec({0, 0, 0, 0.001, 0, 0}));
    EXPECT_DOUBLE_EQ(m.getStrain()(3), 0.002);
}

TEST(PressureDependentElastic3DTest, ResetCopiesAndParameters) {
    PressureDependentElastic3D m(4, 1.0e5, 0.25, 0.0, 0.5, 100.0, 0.5);
    m.setTrialStrain(vec({-0.01, -0.01, -0.01, 0, 0, 0}));
    m.getStress();
    m.commitState();
    double confined = m.getModulusFactor();
    EXPECT_GT(confined, 1.0);
    theInitialStateAnalysisFlag = true;
    m.revertToStart();
    theInitialStateAnalysisFlag = false;
    EXPECT_DOUBLE_EQ(m.getModulusFactor(), confined);
    EXPECT_DOUBLE_EQ(m.getStrain()(0), -0.01);
    std::unique_ptr<NDMaterial> copy(m.getCopy("ThreeDimensional"));
    EXPECT_DOUBLE_EQ(static_cast<PressureDependentElastic3D &>(*copy).getModulusFactor(), confined);
    EXPECT_EQ(copy->getStrain()(0), 0.0);
    EXPECT_EQ(m.getCopy("PlaneStrain"), nullptr);
    m.revertToStart();
    EXPECT_DOUBLE_EQ(m.getModulusFactor(), std::pow(0.005, 0.5));
    EXPECT_EQ(m.getStrain()(0), 0.0);
    // the elastic parameters, not the stage
    Parameter param(1, 0);
    const char *stage[] = {"updateMaterialStage", "4"};
    const char *modulus[] = {"E", "4"};
    EXPECT_EQ(m.setParameter(stage, 2, param), -1);
    EXPECT_EQ(m.setParameter(modulus, 2, param), 0);
    EXPECT_STREQ(m.classTypeName(), "PressureDependentElastic");
}

TEST(InitialStateAnalysisWrapperTest, ForwardsAndAddsTheInitialStrain) {
    ElasticIsotropicMaterial elastic(1, 1.0e5, 0.25, 2.0);
    InitialStateAnalysisWrapper w(5, elastic, 2);
    EXPECT_STREQ(w.getType(), "PlaneStrain");
    EXPECT_EQ(w.getOrder(), 3);
    EXPECT_EQ(w.getMainClassTag(), w.getWrappedMaterial()->getClassTag());
    EXPECT_DOUBLE_EQ(w.getRho(), 2.0);
    ASSERT_EQ(w.setTrialStrain(vec({0.0, -0.001, 0.0})), 0);
    double s22 = w.getStress()(1);
    w.commitState();
    theInitialStateAnalysisFlag = true;
    w.revertToStart();
    theInitialStateAnalysisFlag = false;
    ASSERT_EQ(w.setTrialStrain(vec({0.0, 0.0, 0.0})), 0);
    EXPECT_DOUBLE_EQ(w.getStress()(1), s22);
    EXPECT_DOUBLE_EQ(w.getStrain()(1), -0.001);
    // the flag off: the initial strain stays
    w.revertToStart();
    EXPECT_DOUBLE_EQ(w.getInitialStrain()(1), -0.001);
    // the result of the wrapped material comes back; rate and increment forms are not offered
    EXPECT_EQ(w.setTrialStrain(vec({0, 0, 0, 0, 0, 0})), -1);
    EXPECT_EQ(w.setTrialStrain(vec({0, 0, 0}), vec({0, 0, 0})), -1);
    EXPECT_EQ(w.setTrialStrainIncr(vec({0, 0, 0})), -1);
    // the stage words for another tag are not answered, even when the wrapped material has it
    Parameter param(1, 0);
    const char *words[] = {"updateMaterialStage", "1"};
    EXPECT_EQ(w.setParameter(words, 2, param), -1);
}

// Check 8.
TEST(ContactMaterial2DTest, StickSlideAndSeparation) {
    ContactMaterial2D m(6, 0.5, 1000.0, 0.0, 0.0);
    EXPECT_STREQ(m.getType(), "Two_Dimensional");
    // stick: q = G ds
    ASSERT_EQ(m.setTrialStrain(vec({0.0, 1e-3, 10.0})), 0);
    EXPECT_NEAR(m.getStress()(1), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(m.getTangent()(1, 1), 1000.0);
    EXPECT_DOUBLE_EQ(m.getTangent()(0, 2), 1.0);
    EXPECT_DOUBLE_EQ(m.getTangent()(2, 0), 1.0);
    // slide: |q| = mu p = 5, dq/dp = mu
    ASSERT_EQ(m.setTrialStrain(vec({0.0, 0.01, 10.0})), 0);
    EXPECT_NEAR(m.getStress()(1), 5.0, 1e-12);
    EXPECT_EQ(m.getTangent()(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(m.getTangent()(1, 2), 0.5);
    m.commitState();
    EXPECT_NEAR(m.getElasticSlide(), 0.005, 1e-15);
    m.commitState();  // two commits without a trial keep it
    EXPECT_NEAR(m.getElasticSlide(), 0.005, 1e-15);
    // separation: no tangential force
    ASSERT_EQ(m.setTrialStrain(vec({0.1, 0.01, -1.0})), 0);
    EXPECT_EQ(m.getStress()(1), 0.0);
    EXPECT_EQ(m.getTangent()(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(m.getStress()(2), 0.1);
    // a tiny slide from zero does not slide
    ContactMaterial2D tiny(7, 0.5, 1000.0, 0.0, 0.0);
    tiny.setTrialStrain(vec({0.0, 1e-13, 0.0}));
    EXPECT_FALSE(tiny.isSliding());
    // the initial tangent is the stick tangent
    EXPECT_DOUBLE_EQ(tiny.getInitialTangent()(1, 1), 1000.0);
    EXPECT_DOUBLE_EQ(tiny.getInitialTangent()(0, 2), 1.0);
}

TEST(ContactMaterial2DTest, TensileCutOffAndStage) {
    ContactMaterial2D capped(6, 0.5, 1000.0, 2.0, 10.0);
    EXPECT_DOUBLE_EQ(capped.getTensileStrength(), 4.0);  // the apex c / mu
    ContactMaterial2D frictionless(7, 0.0, 1000.0, 2.0, 10.0);
    EXPECT_EQ(frictionless.getTensileStrength(), 0.0);
    frictionless.setTrialStrain(vec({0.0, 0.0, -0.1}));  // the stage check keeps t = 0 without friction
    EXPECT_EQ(frictionless.getTensileStrength(), 0.0);
    EXPECT_EQ(frictionless.getStress()(1), 0.0);
    // stage 0 for every contact material: frictionless at the next step, restored at stage 1
    Information info;
    info.theDouble = 0.0;
    capped.updateParameter(1, info);
    capped.setTrialStrain(vec({0.0, 0.01, 10.0}));
    EXPECT_EQ(capped.getStress()(1), 0.0);
    EXPECT_EQ(capped.getFrictionCoefficient(), 0.0);
    info.theDouble = 1.0;
    capped.updateParameter(1, info);
    EXPECT_EQ(ContactMaterial2D::getContactStage(), 1);
    capped.setTrialStrain(vec({0.0, 0.01, 10.0}));
    EXPECT_NEAR(capped.getStress()(1), 0.5 * 10.0 + 2.0, 1e-12);
    std::unique_ptr<NDMaterial> copy(capped.getCopy("ContactMaterial2D"));
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->getStress()(1), 7.0, 1e-12);
    EXPECT_EQ(capped.getCopy("PlaneStrain"), nullptr);
}

// The edges: a normal force exactly at -t separates (no tangential force) while the tangent keeps
// the stick entries; a plane-strain copy of the 3-D elastic solid is refused with its message;
// increments add up until a commit.
TEST(ContactMaterial2DTest, NormalForceAtTheTensileLimit) {
    ContactMaterial2D m(8, 0.5, 1000.0, 2.0, 10.0);  // t lowered to c / mu = 4
    ASSERT_EQ(m.setTrialStrain(vec({0.0, 1e-3, -4.0})), 0);
    EXPECT_EQ(m.getStress()(1), 0.0);
    EXPECT_DOUBLE_EQ(m.getTangent()(1, 1), 1000.0);
    ASSERT_EQ(m.setTrialStrain(vec({0.0, 1e-3, -3.999})), 0);
    EXPECT_NEAR(m.getStress()(1), 0.5 * -3.999 + 2.0, 1e-12);  // just inside: on the cone, mu p + c
}

TEST(PressureDependentElastic3DTest, PlaneStrainRefusedAndIncrementsAdd) {
    PressureDependentElastic3D m(4, 1.0e5, 0.25, 1.8);
    ErrorStreamCapture capture;
    EXPECT_EQ(m.getCopy("PlaneStrain"), nullptr);
    EXPECT_NE(capture.text().find("PressureDependentElastic3D::getCopy PlaneStrain not supported\n"), std::string::npos)
        << capture.text();
    m.setTrialStrainIncr(vec({0, 0, 0, 0.001, 0, 0}));
    m.setTrialStrainIncr(vec({0, 0, 0, 0.002, 0, 0}));
    EXPECT_DOUBLE_EQ(m.getStrain()(3), 0.003);
}
