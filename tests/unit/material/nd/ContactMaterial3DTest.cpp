// ContactMaterial3D in the identity metric, G 100, mu 0.5, c 0, lambda 10: stick, slip, separation,
// the tension cut-off, the class-wide friction switch and tables, more than 20 materials in a run.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../../core/FloatingPointFlags.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/nd/ContactMaterial3D.h"
#include "material/nd/soil/ContactMaterial2D.h"

namespace {
Matrix identity2() {
    Matrix g(2, 2);
    g(0, 0) = g(1, 1) = 1.0;
    return g;
}
Vector contactStrain(double gap, double s1, double s2, double lambda) {
    Vector v(4);
    v(0) = gap;
    v(1) = s1;
    v(2) = s2;
    v(3) = lambda;
    return v;
}
}  // namespace

TEST(ContactMaterial3DTest, StickSlipAndSeparation) {
    ContactMaterial3D m(1, 0.5, 100.0, 0.0, 0.0);
    m.setSurfaceMetric(identity2());
    m.setTrialStrain(contactStrain(0.2, 0.01, 0.0, 10.0));
    EXPECT_FALSE(m.isSlipping());
    EXPECT_NEAR(m.getStress()(1), 1.0, 1e-14);
    EXPECT_EQ(m.getStress()(0), 10.0);
    EXPECT_EQ(m.getStress()(3), 0.2);
    const Matrix &k = m.getTangent();
    EXPECT_EQ(k(1, 1), 100.0);
    EXPECT_EQ(k(2, 2), 100.0);
    EXPECT_EQ(k(0, 3), 1.0);
    EXPECT_EQ(k(3, 0), 1.0);
    // slip: phi = 10 - 5, gamma = 0.05 (1 - 1e-12), f = 0.5000000000005
    m.setTrialStrain(contactStrain(0.0, 0.1, 0.0, 10.0));
    EXPECT_TRUE(m.isSlipping());
    EXPECT_NEAR(m.getStress()(1), 5.000000000005, 1e-12);
    const Matrix &ks = m.getTangent();
    EXPECT_NEAR(ks(1, 1), 0.0, 1e-12);
    EXPECT_NEAR(ks(2, 2), 50.00000000005, 1e-9);
    EXPECT_NEAR(ks(1, 3), 0.5, 1e-15);
    EXPECT_NEAR(ks(2, 3), 0.0, 1e-15);
    // committed slip carries over; separation (lambda <= -t = 0) zeroes the tractions
    m.commitState();
    m.setTrialStrain(contactStrain(0.3, 0.1, 0.0, -1.0));
    EXPECT_EQ(m.getStress()(1), 0.0);
    EXPECT_EQ(m.getStress()(3), 0.3);
    EXPECT_EQ(m.getTangent()(1, 1), 0.0);
    EXPECT_EQ(m.getCopy("ThreeDimensional"), nullptr);
    std::unique_ptr<NDMaterial> copy(m.getCopy("ContactMaterial3D"));
    ASSERT_NE(copy, nullptr);
}

// c = 0 limits the tension strength to c / mu = 0; with cohesion the contact holds up to t
TEST(ContactMaterial3DTest, TensionLimitFollowsCohesion) {
    ContactMaterial3D noCohesion(2, 0.5, 100.0, 0.0, 5.0);
    noCohesion.setSurfaceMetric(identity2());
    noCohesion.setTrialStrain(contactStrain(0.0, 0.01, 0.0, -1.0));
    EXPECT_EQ(noCohesion.getStress()(1), 0.0);  // separated
    ContactMaterial3D sticky(3, 0.5, 100.0, 2.0, 3.0);  // t = min(3, 2/0.5 = 4) = 3
    sticky.setSurfaceMetric(identity2());
    sticky.setTrialStrain(contactStrain(0.0, 0.001, 0.0, -1.0));
    EXPECT_NEAR(sticky.getStress()(1), 0.1, 1e-14);  // in contact, sticking under c - mu = 1.5
    sticky.setTrialStrain(contactStrain(0.0, 0.001, 0.0, -3.5));
    EXPECT_EQ(sticky.getStress()(1), 0.0);
    // without friction the cone has no apex to limit t: it stays as given, found without forming
    // c / 0 (an infinity, or 0/0 when c is 0 as well)
    FloatingPointFlags flags;
    ContactMaterial3D smooth(4, 0.0, 100.0, 2.0, 5.0);
    smooth.setSurfaceMetric(identity2());
    smooth.setTrialStrain(contactStrain(0.0, 0.01, 0.0, -1.0));
    EXPECT_EQ(smooth.getStress()(1), 1.0);  // in contact at lambda -1 > -t, sticking under c = 2
    ContactMaterial3D bare(5, 0.0, 100.0, 0.0, 5.0);
    bare.setSurfaceMetric(identity2());
    bare.setTrialStrain(contactStrain(0.0, 0.01, 0.0, -1.0));
    EXPECT_TRUE(bare.isSlipping());  // in contact, and slipping with neither friction nor cohesion
    EXPECT_EQ(flags.raised(FE_INVALID | FE_DIVBYZERO), "");
}

// The switch acts on all materials at once; back on, each restores its saved parameters once. Ids
// 20 and 21 set this material's table entries, shared by its copies. The test restores the switch.
TEST(ContactMaterial3DTest, FrictionSwitchAndTables) {
    ContactMaterial3D m(4, 0.5, 100.0, 0.0, 0.0);
    m.setSurfaceMetric(identity2());
    std::unique_ptr<NDMaterial> copyHolder(m.getCopy());
    ContactMaterial3D *copy = static_cast<ContactMaterial3D *>(copyHolder.get());
    Information off(0.0), on(1.0), mu(0.25), stiff(200.0);
    m.updateParameter(1, off);
    EXPECT_EQ(ContactMaterial3D::frictionSwitch(), 0);
    m.setTrialStrain(contactStrain(0.0, 0.01, 0.0, 10.0));
    EXPECT_TRUE(m.isSlipping());  // frictionless: any slip slips, keeping 1e-12 of its traction
    EXPECT_NEAR(m.getStress()(1), 1e-12, 1e-15);
    m.updateParameter(1, on);
    m.setTrialStrain(contactStrain(0.0, 0.01, 0.0, 10.0));
    EXPECT_FALSE(m.isSlipping());
    EXPECT_NEAR(m.getStress()(1), 1.0, 1e-14);
    EXPECT_EQ(m.updateParameter(21, stiff), 0);
    EXPECT_EQ(m.updateParameter(20, mu), 0);
    EXPECT_EQ(m.updateParameter(99, mu), 0);
    // the copy was made after the metric was set: it has it too
    copy->setTrialStrain(contactStrain(0.0, 0.01, 0.0, 10.0));
    // the copy reads the shared entries: G 200 gives 2 < mu lambda = 2.5, sticking
    EXPECT_NEAR(copy->getStress()(1), 2.0, 1e-13);
    ContactMaterial3D::setFrictionSwitch(1);
}

TEST(ContactMaterial3DTest, TwentyFiveMaterialsKeepTheirOwnTables) {
    std::vector<std::unique_ptr<ContactMaterial3D>> all;
    for (int i = 0; i < 25; i++) {
        all.emplace_back(new ContactMaterial3D(100 + i, 0.5, 10.0 * (i + 1), 0.0, 0.0));
        all.back()->setSurfaceMetric(identity2());
    }
    for (int i = 0; i < 25; i++) {
        all[i]->setTrialStrain(contactStrain(0.0, 1e-3, 0.0, 1e6));
        EXPECT_NEAR(all[i]->getStress()(1), 10.0 * (i + 1) * 1e-3, 1e-12) << i;
    }
}

// The class-wide stage of the 2-D contact material and friction switch of the 3-D one are the
// whole part of a parameter value; a value without one (NaN, an infinity, beyond the int range)
// is refused and leaves them as they were.
TEST(ContactMaterialBadInput, SwitchValuesWithoutAWholePartAreRefused) {
    ContactMaterial2D plane(8, 0.5, 1000.0, 0.0, 0.0);
    ContactMaterial3D solid(9, 0.5, 100.0, 0.0, 0.0);
    Information one(1.0);
    ASSERT_EQ(plane.updateParameter(1, one), 0);
    ASSERT_EQ(solid.updateParameter(1, one), 0);
    for (double value : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1.0e300, 2147483648.0, -2147483649.0}) {
        SCOPED_TRACE(value);
        Information info(value);
        EXPECT_EQ(plane.updateParameter(1, info), -1);
        EXPECT_EQ(ContactMaterial2D::getContactStage(), 1);
        EXPECT_EQ(solid.updateParameter(1, info), -1);
        EXPECT_EQ(ContactMaterial3D::frictionSwitch(), 1);
    }
}
