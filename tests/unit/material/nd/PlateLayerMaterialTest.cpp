// Layer materials of the layered shells: the rebar direction cosines with the 0.0174532925 degree
// factor, the plate-from-plane-stress split, and ConcreteS against its hand-worked states.
#include <gtest/gtest.h>

#include <cmath>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/ConcreteS.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/PlateFromPlaneStressMaterial.h"
#include "material/nd/PlateRebarMaterial.h"
#include "material/uniaxial/ElasticMaterial.h"

TEST(PlateRebarMaterialTest, DirectionsAndTangent) {
    ElasticMaterial bar(1, 29000.0);
    Vector e(5);
    e(0) = 1e-3;
    {
        PlateRebarMaterial r(2, bar, 30.0);
        r.setTrialStrain(e);
        const Vector &s = r.getStress();
        EXPECT_NEAR(s(0), 16.3125, 1e-6);
        EXPECT_NEAR(s(1), 5.4375, 1e-6);
        EXPECT_NEAR(s(2), 9.41803, 1e-5);
        EXPECT_EQ(s(3), 0.0);
    }
    {
        // 45 degrees: every in-plane tangent entry is E/4 (to the 4e-9 of the truncated degree factor)
        PlateRebarMaterial r(3, bar, 45.0);
        const Matrix &D = r.getTangent();
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                EXPECT_NEAR(D(i, j), 29000.0 / 4.0, 1e-4);
        EXPECT_EQ(D(3, 3), 0.0);
        NDMaterial *copy = r.getCopy("PlateFiber");
        EXPECT_STREQ(copy->getType(), "PlateRebarMaterial");
        delete copy;
    }
    {
        // 90 degrees: c is 1.8e-9, not 0
        PlateRebarMaterial r(4, bar, 90.0);
        Vector e2(5);
        e2(1) = 1e-3;
        r.setTrialStrain(e2);
        EXPECT_NEAR(r.getStress()(1), 29.0, 1e-9);
        EXPECT_NEAR(r.getTangent()(1, 1), 29000.0, 1e-9);
        EXPECT_GT(std::fabs(r.getTangent()(0, 1)), 0.0);
    }
}

TEST(PlateFromPlaneStressMaterialTest, InPlaneLawAndElasticShear) {
    ElasticIsotropicMaterial concrete(1, 30000.0, 0.2, 0.0);
    PlateFromPlaneStressMaterial p(2, concrete, 12500.0);
    ASSERT_TRUE(p.isValid());
    Vector e(5);
    e(0) = 1e-4;
    e(3) = 2e-4;
    p.setTrialStrain(e);
    const Vector &s = p.getStress();
    EXPECT_NEAR(s(0), 31250.0 * 1e-4, 1e-9);
    EXPECT_NEAR(s(1), 31250.0 * 0.2e-4, 1e-9);
    EXPECT_NEAR(s(3), 2.5, 1e-12);
    const Matrix &D = p.getTangent();
    EXPECT_NEAR(D(0, 0), 31250.0, 1e-9);
    EXPECT_EQ(D(0, 3), 0.0);
    EXPECT_EQ(D(4, 4), 12500.0);
    // a plate-fiber law offers no plane-stress form of order 3
    ElasticMaterial unit(9, 1.0);
    PlateRebarMaterial r(3, unit, 0.0);
    PlateFromPlaneStressMaterial bad(4, r, 1.0);
    EXPECT_FALSE(bad.isValid());
}

// E 30000, nu 0.2, fc 30, ft 3, Es 3000: Ce(0,0) = 31250
TEST(ConcreteSTest, CrackingCompressionAndRestart) {
    ConcreteS c(1, 30000.0, 0.2, 30.0, 3.0, 3000.0);
    Vector e(3);
    // uncracked: the elastic answer
    e(0) = 2e-5;
    c.setTrialStrain(e);
    EXPECT_NEAR(c.getStress()(0), 31250.0 * 2e-5, 1e-12);
    EXPECT_EQ(c.getTrialKappa(), 0.0);
    // trial (6, 0, 0) = 2 ft: kappa = ft / (11 E), history 63/11, reported softened
    e(0) = 2e-4;
    e(1) = -4e-5;
    c.setTrialStrain(e);
    EXPECT_NEAR(c.getTrialKappa(), 3.0 / 330000.0, 1e-18);
    EXPECT_NEAR(c.getStress()(0), 63.0 / 11.0 * std::exp(-(0.1 + 10.0 / 11.0)), 1e-12);
    EXPECT_NEAR(c.getStress()(1), 0.0, 1e-12);
    // a second trial before commit restarts from the committed (zero) kappa
    e(0) = 1e-4;
    e(1) = -2e-5;
    c.setTrialStrain(e);
    EXPECT_EQ(c.getTrialKappa(), 0.0);
    EXPECT_NEAR(c.getStress()(0), 3.0, 1e-12);
    // uniaxial compression past fc: the von Mises correction softens the tangent
    ConcreteS d(2, 30000.0, 0.2, 30.0, 3.0, 3000.0);
    Vector ec(3);
    ec(0) = -2e-3;
    ec(1) = 4e-4;  // trial (-60, 0, 0)
    d.setTrialStrain(ec);
    EXPECT_LT(d.getTangent()(0, 0), 0.5 * d.getInitialTangent()(0, 0));
    EXPECT_LT(d.getStress()(0), 0.0);
    EXPECT_GT(d.getStress()(0), -60.0);
    const long before = allocationCount();
    d.setTrialStrain(ec);
    d.getTangent();
    EXPECT_EQ(allocationCount() - before, 0);
}
