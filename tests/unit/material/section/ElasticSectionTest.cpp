// Elastic, tube, generic, isolator and bidirectional sections: rigidities, flexibilities, the
// trial/commit protocol and the closed-form values of their mechanics.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/Bidirectional.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
#include "material/section/ElasticShearSection2d.h"
#include "material/section/ElasticTubeSection3d.h"
#include "material/section/GenericSection1d.h"
#include "material/section/Isolator2spring.h"
#include "material/uniaxial/ElasticMaterial.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

TEST(ElasticSectionTest, ResultantsFlexibilityAndCommitProtocol) {
    ElasticSection2d s(1, 2.0, 3.0, 4.0);
    s.setTrialSectionDeformation(vec({0.001, 0.002}));
    s.commitState();
    s.setTrialSectionDeformation(vec({0.5, 0.5}));
    s.revertToLastCommit();
    EXPECT_NEAR(s.getStressResultant()(0), 0.006, 1e-15);
    EXPECT_NEAR(s.getStressResultant()(1), 0.016, 1e-15);
    EXPECT_DOUBLE_EQ(s.getSectionFlexibility()(1, 1), 1.0 / 8.0);
    // revertToStart zeroes the committed deformation only: the trial resultant stays until a revert
    s.revertToStart();
    EXPECT_NEAR(s.getStressResultant()(0), 0.006, 1e-15);
    s.revertToLastCommit();
    EXPECT_DOUBLE_EQ(s.getStressResultant()(0), 0.0);
    // the copy carries the committed deformation, not the trial one
    s.setTrialSectionDeformation(vec({0.001, 0.0}));
    s.commitState();
    s.setTrialSectionDeformation(vec({0.3, 0.0}));
    std::unique_ptr<SectionForceDeformation> c(s.getCopy());
    EXPECT_DOUBLE_EQ(c->getStressResultant()(0), 0.0);
    c->revertToLastCommit();
    EXPECT_NEAR(c->getStressResultant()(0), 0.006, 1e-15);

    ElasticSection3d s3(2, 1000, 10, 50, 20, 400, 30);
    s3.setTrialSectionDeformation(vec({0.001, 0.002, 0.003, 0.004}));
    const Vector &r = s3.getStressResultant();
    EXPECT_NEAR(r(0), 10.0, 1e-12);
    EXPECT_NEAR(r(1), 100.0, 1e-12);
    EXPECT_NEAR(r(2), 60.0, 1e-12);
    EXPECT_NEAR(r(3), 48.0, 1e-12);

    ElasticShearSection2d sh(3, 200, 10, 100, 80, 5.0 / 6.0);
    EXPECT_EQ(sh.getOrder(), 3);
    EXPECT_NEAR(sh.getSectionTangent()(2, 2), 80 * 10 * 5.0 / 6.0, 1e-9);
}

TEST(ElasticSectionTest, TubeProperties) {
    ElasticTubeSection3d t(1, 1.0, 2.0, 0.1, 1.0);
    const Matrix &k = t.getSectionTangent();
    EXPECT_NEAR(k(0, 0), 0.5969021, 1e-7);
    EXPECT_NEAR(k(1, 1), 0.2700982, 1e-7);
    EXPECT_NEAR(k(2, 2), 0.2700982, 1e-7);
    EXPECT_NEAR(k(3, 3), 0.5401964, 1e-7);
}

TEST(ElasticSectionTest, GenericSectionFlexibilityOfAZeroTangent) {
    ElasticMaterial m(1, 0.0);
    GenericSection1d g(1, m, 1);
    EXPECT_EQ(g.getType()(0), 1);
    EXPECT_DOUBLE_EQ(g.getSectionFlexibility()(0, 0), 1.0e12);
    // base flexibility of a singular 2x2 tangent keeps the cache and reports it
    ElasticSection2d s(2, 1.0, 1.0, 1.0);
    EXPECT_EQ(s.SectionForceDeformation::getSectionFlexibility()(0, 0), 1.0);
    EXPECT_EQ(s.getLastFlexibilityStatus(), 0);
}

TEST(ElasticSectionTest, IsolatorAtRestAndInitialTangent) {
    Isolator2spring iso(1, 1e-10, 10.0, 1.0, 1.0, 1000.0, 1.0, 100.0, 0.0);
    ASSERT_EQ(iso.setTrialSectionDeformation(vec({0.0, 0.0, 0.0})), 0);
    const Vector &s = iso.getStressResultant();
    EXPECT_DOUBLE_EQ(s(0), 0.0);
    EXPECT_NEAR(iso.getSectionTangent()(0, 0), 1000.0 / 110.0, 1e-12);
    EXPECT_NEAR(iso.getSectionTangent()(1, 1), 1000.0, 1e-9);
    EXPECT_EQ(iso.getSectionDeformation().Size(), 3);
    // its moment row is zero: the flexibility reports the singular tangent instead of garbage
    iso.getSectionFlexibility();
    EXPECT_LT(iso.getLastFlexibilityStatus(), 0);
    const Matrix &k0 = iso.getInitialTangent();
    EXPECT_DOUBLE_EQ(k0(0, 0), 10.0);
    EXPECT_DOUBLE_EQ(k0(1, 1), 1000.0);
    // a horizontal displacement past the yield force: Newton converges and the shear force is bounded
    ASSERT_EQ(iso.setTrialSectionDeformation(vec({0.5, 0.0, 0.0})), 0);
    EXPECT_GT(iso.getStressResultant()(0), 0.0);
    EXPECT_LT(iso.getStressResultant()(0), 1.0 + 1.0 * 0.5);
}

TEST(ElasticSectionTest, BidirectionalReturnAndSeparateResults) {
    Bidirectional b(1, 100.0, 1.0, 0.0, 0.0);
    b.setTrialSectionDeformation(vec({0.03, 0.04}));
    const Vector &s = b.getStressResultant();
    EXPECT_NEAR(s(0), 0.6, 1e-12);
    EXPECT_NEAR(s(1), 0.8, 1e-12);
    const Matrix &k = b.getSectionTangent();
    EXPECT_NEAR(k(0, 0), 12.8, 1e-12);
    EXPECT_NEAR(k(0, 1), -9.6, 1e-12);
    // the resultant read by reference is not overwritten by the tangent's trial force
    EXPECT_NEAR(s(0), 0.6, 1e-12);
    // an elastic evaluation after the plastic one takes the trial plastic state back: a commit
    // then commits nothing new
    b.setTrialSectionDeformation(vec({0.003, 0.004}));
    b.getStressResultant();
    b.commitState();
    b.setTrialSectionDeformation(vec({0.0, 0.0}));
    EXPECT_NEAR(b.getStressResultant()(0), 0.0, 1e-12);
    EXPECT_EQ(b.getType()(0), 3);
    EXPECT_EQ(b.getType()(1), 2);
}

}  // namespace

#include "material/section/SoilFootingSection2d.h"

namespace {

TEST(SoilFootingSectionTest, InterfaceAndFirstVerticalIncrement) {
    SoilFootingSection2d f(1, 2.0, 100.0, 1.0, 1200.0, 500.0, 0.1, 0.1);
    EXPECT_EQ(f.getNumIntervals(), 11);
    EXPECT_DOUBLE_EQ(f.getContactPressure(5), 0.5);
    const Matrix &k0 = f.getInitialTangent();
    EXPECT_DOUBLE_EQ(k0(0, 0), 1200.0);
    EXPECT_DOUBLE_EQ(k0(2, 2), 100.0);
    ASSERT_EQ(f.setTrialSectionDeformation(vec({0.01, 0.0, 0.0})), 0);
    EXPECT_NEAR(f.getStressResultant()(0), 12.0, 1e-9);
    EXPECT_NEAR(f.getStressResultant()(1), 0.0, 1e-12);
    EXPECT_NEAR(f.getStressResultant()(2), 0.0, 1e-12);
    EXPECT_NEAR(f.getSectionTangent()(0, 0), 1200.0, 1e-9);
    EXPECT_NEAR(f.getSectionTangent()(1, 1), 500.0, 1e-9);
    // beyond the bearing capacity the vertical force stops at 0.99 Vult
    ASSERT_EQ(f.setTrialSectionDeformation(vec({1.0, 0.0, 0.0})), 0);
    EXPECT_NEAR(f.getStressResultant()(0), 99.0, 1e-9);
    f.setTrialSectionDeformation(vec({0.05, 0.0, 0.0}));
    f.commitState();
    // a rotation after the first commit stays finite and a pure rotation leaves the shear unchanged
    ASSERT_EQ(f.setTrialSectionDeformation(vec({0.05, 0.0, 0.001})), 0);
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(std::isfinite(f.getStressResultant()(i)));
    EXPECT_NEAR(f.getStressResultant()(1), 0.0, 1e-12);
    std::unique_ptr<SectionForceDeformation> c(f.getCopy());
    EXPECT_EQ(c->getOrder(), 3);
}

}  // namespace
