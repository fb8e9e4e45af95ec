// Trials that are not committed leave no trace: a material that tries several strains (as Newton
// iterations do, overshooting across many surfaces and back, with reverts in between) before each
// commit follows the same cyclic history as one that is given only the committed strains.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "SoilDriver.h"
#include "domain/Information.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureDependMultiYield02.h"
#include "material/nd/soil/PressureIndependMultiYield.h"

using namespace soiltest;

namespace {

void setStage(NDMaterial &m, int stage) {
    Information info;
    info.theInt = stage;
    m.updateParameter(1, info);
}

// committed shear strain of step k: a growing cycle on a compression of -1e-3 per normal strain
StrainState target(int k) { return shear(0.0004 * k * std::sin(0.4 * k), -1.0e-3); }

void compareHistories(NDMaterial &iterated, NDMaterial &direct) {
    for (NDMaterial *m : {&iterated, &direct}) {
        setStage(*m, 0);
        ASSERT_EQ(m->setTrialStrain(shear(0.0, -1.0e-3).in(*m)), 0);
        m->commitState();
        setStage(*m, 1);
    }
    for (int k = 1; k <= 60; k++) {
        // an overshoot far along the load, one against it, a revert, then the converged strain
        StrainState over = target(k), back = target(k);
        over.g12 = 3.0 * target(k).g12 + 0.01;
        back.g12 = -over.g12;
        ASSERT_EQ(iterated.setTrialStrain(over.in(iterated)), 0);
        iterated.getStress();
        ASSERT_EQ(iterated.setTrialStrain(back.in(iterated)), 0);
        iterated.getTangent();
        iterated.revertToLastCommit();
        ASSERT_EQ(iterated.setTrialStrain(target(k).in(iterated)), 0);
        ASSERT_EQ(direct.setTrialStrain(target(k).in(direct)), 0);
        const Vector &a = iterated.getStress();
        const Vector &b = direct.getStress();
        for (int i = 0; i < a.Size(); i++)
            ASSERT_DOUBLE_EQ(a(i), b(i)) << "step " << k << " entry " << i;
        const Matrix &ta = iterated.getTangent();
        const Matrix &tb = direct.getTangent();
        for (int i = 0; i < ta.noRows(); i++)
            for (int j = 0; j < ta.noCols(); j++)
                ASSERT_DOUBLE_EQ(ta(i, j), tb(i, j)) << "step " << k;
        iterated.commitState();
        direct.commitState();
    }
}

}  // namespace

TEST(MultiYieldTrialTest, PressureIndependentTrialsLeaveNoTrace) {
    for (int nd : {3, 2}) {
        PressureIndependMultiYield a(1, nd, 0.0, 1000.0, 3000.0, 10.0, 0.05);
        PressureIndependMultiYield b(2, nd, 0.0, 1000.0, 3000.0, 10.0, 0.05);
        compareHistories(a, b);
    }
}

TEST(MultiYieldTrialTest, PressureDependentTrialsLeaveNoTrace) {
    for (int nd : {3, 2}) {
        PressureDependMultiYield a(1, nd, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0, 0.1, 0.3, 0.0, 0.0, 0.0,
                                   0.0);
        PressureDependMultiYield b(2, nd, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0, 0.1, 0.3, 0.0, 0.0, 0.0,
                                   0.0);
        compareHistories(a, b);
    }
}

// A trial whose increment needs more elastic-plastic sub-steps than the bound (the pressure-
// dependent laws count one per 1e-4 or 1e-5 of shear strain: a shear increment of hundreds), or
// whose count is not a number, is refused by the multi-yield laws in their plastic stage; the
// pressure-independent law needs at most one sub-step per surface, so only a shear strain of NaN
// (whose count once went through an undefined conversion) is refused there. Each law takes an
// ordinary trial afterwards as before.
TEST(MultiYieldTrialBadInput, IncrementsBeyondTheSubStepBoundAreRefused) {
    PressureIndependMultiYield independent(1, 3, 0.0, 1000.0, 3000.0, 10.0, 0.05);
    PressureDependMultiYield dependent(2, 3, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0, 0.1, 0.3, 0.0, 0.0,
                                       0.0, 0.0);
    PressureDependMultiYield02 second(3, 3, 0.0, 1.0e4, 3.0e4, 30.0, 0.1, 100.0, 0.5, 25.0, 0.1, 0.0, 0.1, 0.0);
    const double nan = std::nan("");
    struct Case {
        NDMaterial *law;
        double g12;
        int result;
    } cases[] = {
        {&independent, nan, -1},   {&independent, 500.0, 0},       {&dependent, 500.0, -1},
        {&dependent, -1.0e300, -1}, {&dependent, HUGE_VAL, -1},    {&second, 500.0, -1},
        {&second, -1.0e300, -1},   {&second, HUGE_VAL, -1},
    };
    for (NDMaterial *law : {static_cast<NDMaterial *>(&independent), static_cast<NDMaterial *>(&dependent),
                            static_cast<NDMaterial *>(&second)}) {
        setStage(*law, 0);
        ASSERT_EQ(law->setTrialStrain(shear(0.0, -1.0e-3).in(*law)), 0);
        law->commitState();
        setStage(*law, 1);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.law->classTypeName()) + " g12 " + std::to_string(c.g12));
        ASSERT_EQ(c.law->setTrialStrain(shear(0.002, -1.0e-3).in(*c.law)), 0);
        const Vector stress = c.law->getStress();
        EXPECT_EQ(c.law->setTrialStrain(shear(c.g12, -1.0e-3).in(*c.law)), c.result);
        ASSERT_EQ(c.law->setTrialStrain(shear(0.002, -1.0e-3).in(*c.law)), 0);
        const Vector &again = c.law->getStress();
        for (int i = 0; i < stress.Size(); i++)
            EXPECT_DOUBLE_EQ(again(i), stress(i)) << "entry " << i;
    }
}
