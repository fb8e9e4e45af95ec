// The plate and shell sections against hand values: E = 1.092e7, nu = 0.3, h = 0.01 give
// C = E h / (1 - nu^2) = 120000, G h = 42000, D = E h^3 / (12 (1 - nu^2)) = 1.
#include <gtest/gtest.h>

#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/section/shell/ElasticMembranePlateSection.h"
#include "material/section/shell/ElasticPlateSection.h"
#include "material/section/shell/LayeredShellFiberSection.h"
#include "material/section/shell/MembranePlateFiberSection.h"

namespace {
const double E = 1.092e7, nu = 0.3, h = 0.01;
}

TEST(ShellSectionTest, MembranePlateTangentAndResultants) {
    ElasticMembranePlateSection s(1, E, nu, h, 2.0);
    const Matrix &k = s.getSectionTangent();
    EXPECT_NEAR(k(0, 0), 120000.0, 1e-7);
    EXPECT_NEAR(k(0, 1), 36000.0, 1e-7);
    EXPECT_NEAR(k(2, 2), 42000.0, 1e-7);
    EXPECT_NEAR(k(3, 3), -1.0, 1e-12);
    EXPECT_NEAR(k(3, 4), -0.3, 1e-12);
    EXPECT_NEAR(k(5, 5), -0.35, 1e-12);
    EXPECT_NEAR(k(6, 6), 35000.0, 1e-7);
    EXPECT_NEAR(k(7, 7), 35000.0, 1e-7);
    EXPECT_EQ(k(0, 3), 0.0);
    EXPECT_DOUBLE_EQ(s.getRho(), 0.02);
    Vector e(8);
    e(0) = 1e-3;
    e(3) = 2.0;
    e(6) = 1e-4;
    s.setTrialSectionDeformation(e);
    const Vector &r = s.getStressResultant();
    EXPECT_NEAR(r(0), 120.0, 1e-9);
    EXPECT_NEAR(r(1), 36.0, 1e-9);
    EXPECT_NEAR(r(3), -2.0, 1e-12);
    EXPECT_NEAR(r(4), -0.6, 1e-12);
    EXPECT_NEAR(r(6), 3.5, 1e-9);
    SectionForceDeformation *copy = s.getCopy();
    EXPECT_EQ(copy->getTag(), 1);
    EXPECT_EQ(copy->getOrder(), 8);
    EXPECT_DOUBLE_EQ(copy->getSectionDeformation()(3), 2.0);
    EXPECT_DOUBLE_EQ(copy->getRho(), 0.02);
    delete copy;
}

TEST(ShellSectionTest, PlateOnlySectionHandValues) {
    // E = 12, nu = 0, h = 1: D = 1, G = 6
    ElasticPlateSection s(2, 12.0, 0.0, 1.0);
    EXPECT_EQ(s.getOrder(), 5);
    Vector e(5);
    e(2) = 1.0;
    e(3) = 1.0;
    s.setTrialSectionDeformation(e);
    const Vector &r = s.getStressResultant();
    EXPECT_DOUBLE_EQ(r(0), 0.0);
    EXPECT_DOUBLE_EQ(r(2), -0.5);
    EXPECT_DOUBLE_EQ(r(3), 5.0);
}

// Five Lobatto points with the truncated constants: S = sum wg sg^2 = 0.6666666656,
// (3,3) = -(h^3/8) S Q11 = -1.5 S D, (0,0) = 0.5 x 1.9999999999 C, (6,6) = 35000 x 0.99999999995.
TEST(ShellSectionTest, PlateFiberTangentOfAnElasticMaterial) {
    ElasticIsotropicMaterial steel(7, E, nu, 3.0);
    MembranePlateFiberSection s(3, h, steel);
    ASSERT_TRUE(s.isValid());
    const Matrix &k = s.getSectionTangent();
    EXPECT_NEAR(k(0, 0), 119999.999994, 1e-6);
    EXPECT_NEAR(k(3, 3), -0.9999999984, 1e-10);
    EXPECT_NEAR(k(3, 4), -0.3 * 0.9999999984, 1e-10);
    EXPECT_NEAR(k(6, 6), 35000.0 * 0.99999999995, 1e-6);
    EXPECT_NEAR(k(0, 3), 0.0, 1e-9);
    EXPECT_NEAR(s.getRho(), 3.0 * h * 1.9999999999 / 2.0, 1e-15);
    // theta11 = 1 alone: m11 = (3,3), p11 = 0; the resultants are the tangent times the deformation
    Vector e(8);
    e(3) = 1.0;
    s.setTrialSectionDeformation(e);
    const Vector &r = s.getStressResultant();
    EXPECT_NEAR(r(3), -0.9999999984, 1e-10);
    EXPECT_NEAR(r(0), 0.0, 1e-9);
    e.Zero();
    e(6) = 1e-3;
    s.setTrialSectionDeformation(e);
    EXPECT_NEAR(s.getStressResultant()(6), 35.0 * 0.99999999995, 1e-9);
}

// n equal layers of one material: membrane block C, bending -(1 - 1/n^2) D, full shear G h.
TEST(ShellSectionTest, LayeredShellOfEqualLayers) {
    ElasticIsotropicMaterial steel(7, E, nu, 0.0);
    for (int n : {3, 10}) {
        SCOPED_TRACE(n);
        std::vector<double> t(n, h / n);
        std::vector<NDMaterial *> m(n, &steel);
        LayeredShellFiberSection s(4, n, t.data(), m.data());
        ASSERT_TRUE(s.isValid());
        const Matrix &k = s.getSectionTangent();
        EXPECT_NEAR(k(0, 0), 120000.0, 1e-7);
        EXPECT_NEAR(k(3, 3), -(1.0 - 1.0 / (n * n)), 1e-12);
        EXPECT_NEAR(k(6, 6), 42000.0, 1e-7);
        EXPECT_NEAR(k(0, 3), 0.0, 1e-9);
        // a pure shear strain reaches every layer unscaled
        Vector e(8);
        e(6) = 1e-3;
        s.setTrialSectionDeformation(e);
        EXPECT_NEAR(s.getStressResultant()(6), 42.0, 1e-9);
        SectionForceDeformation *copy = s.getCopy();
        const Matrix &kc = copy->getSectionTangent();
        EXPECT_NEAR(kc(3, 3), -(1.0 - 1.0 / (n * n)), 1e-12);
        delete copy;
    }
}

// Thicknesses 1, 2, 1: h = 4, z = (-1.5, 0, 1.5), w = (1, 2, 1); with one material the membrane
// block is 4 d and the bending block -(2 x 1.5^2) d, and an unsymmetric stack couples the two.
TEST(ShellSectionTest, LayeredShellGeometryAndCoupling) {
    ElasticIsotropicMaterial soft(1, 1000.0, 0.0, 0.0);
    ElasticIsotropicMaterial stiff(2, 3000.0, 0.0, 0.0);
    const double t[3] = {1.0, 2.0, 1.0};
    NDMaterial *same[3] = {&soft, &soft, &soft};
    LayeredShellFiberSection s(5, 3, t, same);
    EXPECT_DOUBLE_EQ(s.getThickness(), 4.0);
    const Matrix &k = s.getSectionTangent();
    EXPECT_NEAR(k(0, 0), 4000.0, 1e-9);
    EXPECT_NEAR(k(3, 3), -4500.0, 1e-9);
    NDMaterial *mixed[3] = {&stiff, &soft, &soft};
    LayeredShellFiberSection u(6, 3, t, mixed);
    const Matrix &ku = u.getSectionTangent();
    // bottom layer z = -1.5: p11 from theta11 is -z w d = 1.5 x 1 x 3000 + (-1.5) x 1000 = 3000
    EXPECT_NEAR(ku(0, 3), 3000.0, 1e-9);
    EXPECT_NEAR(ku(3, 0), -3000.0, 1e-9);
}
