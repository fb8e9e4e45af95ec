// The stage protocol in a real Domain: a MaterialStageParameter registers through the first element
// that knows the material, and the table row shared by every copy carries the stage to all of them;
// the initial-state wrapper and the porous wrapper pass the protocol on; an initial-state reset keeps
// the wrapped stresses.
#include <gtest/gtest.h>

#include <memory>

#include "SoilDriver.h"
#include "SoilTestElement.h"
#include "domain/Domain.h"
#include "domain/MatParameter.h"
#include "domain/MaterialStageParameter.h"
#include "domain/StepState.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureIndependMultiYield.h"

using namespace soiltest;

namespace {

PressureIndependMultiYield clayPrototype() {
    return PressureIndependMultiYield(1, 3, 0.0, 1000.0, 3000.0, 10.0, 0.05, 0.0, 100.0, 0.0, 5);
}

struct StageDomain : ::testing::Test {
    Domain domain;
    SoilTestElement *add(int tag, NDMaterial &prototype, const char *type, int copies) {
        auto *e = new SoilTestElement(tag, prototype, type, copies);
        EXPECT_TRUE(domain.addElement(e));
        return e;
    }
    int stage(int paramTag, int materialTag, int value) {
        auto *p = new MaterialStageParameter(paramTag, materialTag);
        EXPECT_TRUE(domain.addParameter(p));
        if (p->getNumTargets() == 0)
            return -100;
        return domain.updateParameter(paramTag, value);
    }
};

}  // namespace

TEST_F(StageDomain, OneCommandSwitchesEveryCopy) {
    PressureIndependMultiYield prototype = clayPrototype();
    SoilTestElement *a = add(1, prototype, "ThreeDimensional", 4);
    SoilTestElement *b = add(2, prototype, "ThreeDimensional", 4);
    for (SoilTestElement *e : {a, b})
        e->strain = shear(0.02).in(*e->copies[0]);
    ASSERT_EQ(domain.update(), 0);
    EXPECT_NEAR(b->copies[3]->getStress()(3), 20.0, 1e-12);  // elastic, no strength
    ASSERT_EQ(stage(1, 1, 1), 0);
    // only the first element registered, yet every copy (and the prototype) is in stage 1
    EXPECT_EQ(prototype.getStage(), 1);
    for (SoilTestElement *e : {a, b})
        for (auto &m : e->copies) {
            EXPECT_EQ(static_cast<PressureIndependMultiYield &>(*m).getStage(), 1);
            // the uncommitted trial is run again, from the committed zero state, on the virgin curve
            EXPECT_NEAR(m->getStress()(3), 8.1786702, 1e-6);
        }
    // a stage command for a tag no element uses reaches nothing
    EXPECT_EQ(stage(2, 77, 1), -100);
}

TEST_F(StageDomain, ModulusUpdateReachesEveryPressureIndependentCopy) {
    PressureIndependMultiYield prototype = clayPrototype();
    SoilTestElement *a = add(1, prototype, "ThreeDimensional", 2);
    SoilTestElement *b = add(2, prototype, "ThreeDimensional", 3);
    domain.addParameter(new MatParameter(1, 1, "shearModulus"));
    ASSERT_EQ(domain.updateParameter(1, 2000.0), 0);
    for (SoilTestElement *e : {a, b})
        for (auto &m : e->copies)
            EXPECT_DOUBLE_EQ(static_cast<PressureIndependMultiYield &>(*m).getShearModulus(), 2000.0);
    EXPECT_DOUBLE_EQ(prototype.getShearModulus(), 1000.0);  // the prototype is in no element
    // an integer value (as a script writes "2500") reaches the modulus too
    domain.addParameter(new MatParameter(2, 1, "shearModulus"));
    ASSERT_EQ(domain.updateParameter(2, 2500), 0);
    EXPECT_DOUBLE_EQ(static_cast<PressureIndependMultiYield &>(*b->copies[2]).getShearModulus(), 2500.0);
}

TEST_F(StageDomain, WrappersPassTheStageOn) {
    PressureIndependMultiYield clay = clayPrototype();
    InitialStateAnalysisWrapper wrapper(5, clay, 3);
    SoilTestElement *w = add(1, wrapper, "ThreeDimensional", 2);
    // the wrapper's tag: the wrapped clay registers itself under its own id
    ASSERT_EQ(stage(1, 5, 1), 0);
    auto &inner = static_cast<PressureIndependMultiYield &>(
        *static_cast<InitialStateAnalysisWrapper &>(*w->copies[1]).getWrappedMaterial());
    EXPECT_EQ(inner.getStage(), 1);

    // an elastic wrapped material does not take part: the command reaches nothing
    ElasticIsotropicMaterial elastic(8, 1.0e5, 0.25, 0.0);
    InitialStateAnalysisWrapper elasticWrapper(6, elastic, 3);
    add(2, elasticWrapper, "ThreeDimensional", 1);
    EXPECT_EQ(stage(2, 6, 1), -100);

    // the porous wrapper answers for its own tag and hands the soil's tag to the soil
    PressureIndependMultiYield soil(11, 3, 0.0, 1000.0, 3000.0, 10.0, 0.05, 0.0, 100.0, 0.0, 5);
    FluidSolidPorousMaterial porous(12, 3, soil, 2.0e6);
    SoilTestElement *p = add(3, porous, "FluidSolidPorous", 1);
    auto &pore = static_cast<FluidSolidPorousMaterial &>(*p->copies[0]);
    ASSERT_EQ(stage(3, 11, 1), 0);
    EXPECT_EQ(static_cast<PressureIndependMultiYield *>(pore.getSoil())->getStage(), 1);
    EXPECT_EQ(pore.getStage(), 0);
    ASSERT_EQ(stage(4, 12, 1), 0);
    EXPECT_EQ(pore.getStage(), 1);
    // the pressure-dependent sand refuses a stage it does not know, in every copy
    PressureDependMultiYield sand(21, 3, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0, 0.1, 0.3, 0.0, 0.0, 0.0,
                                  0.0);
    add(4, sand, "ThreeDimensional", 2);
    EXPECT_NE(stage(5, 21, 7), 0);
    EXPECT_EQ(sand.getStage(), 0);
}

// InitialStateAnalysis on, gravity, off: the domain returns to zero strain while the wrapped soil
// keeps its stresses; a second reset changes nothing.
TEST_F(StageDomain, InitialStateResetKeepsTheWrappedStresses) {
    PressureDependMultiYield sand(31, 3, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0, 0.1, 0.3, 0.0, 0.0, 0.0,
                                  0.0);
    InitialStateAnalysisWrapper wrapper(32, sand, 3);
    SoilTestElement *e = add(1, wrapper, "ThreeDimensional", 2);
    StrainState gravity;
    gravity.e11 = gravity.e22 = -0.0005;
    gravity.e33 = -0.002;
    e->strain = gravity.in(*e->copies[0]);
    ASSERT_EQ(domain.update(), 0);
    ASSERT_EQ(domain.commit(), 0);
    Vector kept = e->copies[0]->getStress();
    EXPECT_LT(kept(2), -50.0);

    for (int reset = 0; reset < 2; reset++) {
        theInitialStateAnalysisFlag = true;
        domain.revertToStart();
        theInitialStateAnalysisFlag = false;
        EXPECT_EQ(e->strain(2), 0.0);
        for (auto &m : e->copies) {
            auto &w = static_cast<InitialStateAnalysisWrapper &>(*m);
            EXPECT_DOUBLE_EQ(w.getInitialStrain()(2), -0.002) << reset;
            for (int i = 0; i < 6; i++)
                EXPECT_NEAR(m->getStress()(i), kept(i), 1e-9) << reset;
        }
    }
    // a copy made now carries the initial strain
    std::unique_ptr<NDMaterial> copy(e->copies[0]->getCopy());
    EXPECT_DOUBLE_EQ(static_cast<InitialStateAnalysisWrapper &>(*copy).getInitialStrain()(2), -0.002);
    // with the flag off a reset clears the wrapped state but keeps the initial strain
    domain.revertToStart();
    EXPECT_DOUBLE_EQ(static_cast<InitialStateAnalysisWrapper &>(*e->copies[0]).getInitialStrain()(2), -0.002);
}
