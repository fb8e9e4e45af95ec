// The aggregated section, the bidirectional plasticity section and the two-spring isolator: their
// component layout, named variables, parameters and records, and the return mapping and the
// equilibrium of the tilted bearing against the closed forms worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/section/Bidirectional.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/FiberSectionGJ.h"
#include "material/section/Isolator2spring.h"
#include "material/section/SectionAggregator.h"
#include "material/section/TagTranscript.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

ID codes(std::initializer_list<int> v) {
    ID r(static_cast<int>(v.size()));
    int i = 0;
    for (int x : v)
        r(i++) = x;
    return r;
}

}  // namespace

// A plane section with springs under Vy and T: order 4, codes (2, 1, 3, 6), no coupling; without a
// section the codes are the springs'; a spring without stiffness stands in 1e14 in silence.
TEST(AggregatorCases, LayoutOfTheComponents) {
    ElasticSection2d base(1, 100.0, 2.0, 3.0);
    ElasticMaterial shear(7, 50.0), torsion(8, 30.0), axial(9, 10.0), none(10, 0.0);
    UniaxialMaterial *two[2] = {&shear, &torsion};
    SectionAggregator a(5, base, 2, two, codes({3, 6}));
    EXPECT_EQ(a.getOrder(), 4);
    const int want[4] = {2, 1, 3, 6};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(a.getType()(i), want[i]);
    a.setTrialSectionDeformation(vec({0.01, 0.02, 0.03, 0.04}));
    const Matrix &k = a.getSectionTangent();
    EXPECT_EQ(k(2, 0), 0.0);
    EXPECT_EQ(k(0, 2), 0.0);
    EXPECT_EQ(k(3, 2), 0.0);
    EXPECT_EQ(k(2, 2), 50.0);
    EXPECT_EQ(k(1, 1), 300.0);

    UniaxialMaterial *three[3] = {&shear, &torsion, &axial};
    SectionAggregator b(6, 3, three, codes({5, 6, 2}));
    EXPECT_EQ(b.getOrder(), 3);
    const int bWant[3] = {5, 6, 2};
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(b.getType()(i), bWant[i]);

    UniaxialMaterial *soft[1] = {&none};
    SectionAggregator c(7, base, 1, soft, codes({3}));
    c.setTrialSectionDeformation(vec({0.0, 0.0, 0.1}));
    testing::internal::CaptureStderr();
    const double f = c.getSectionFlexibility()(2, 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(f, 1.0e14);
    EXPECT_EQ(c.getLastFlexibilityStatus(), 1);
}

// Order 11, a space torsion section of order 4 and seven springs, is built: each aggregator keeps
// its results in storage of its own, so there is no bound of 10, and one aggregator's resultant is
// not overwritten by another's.
TEST(AggregatorCases, OrderElevenAndResultsOfTheirOwn) {
    ElasticMaterial m(1, 10.0);
    Vector p(2);
    UniaxialFiber3d f0(0, m, 1.0, vec({1.0, 1.0})), f1(1, m, 1.0, vec({-1.0, -1.0}));
    Fiber *fibers[2] = {&f0, &f1};
    FiberSectionGJ gj(1, 2, fibers, 5.0);
    std::vector<std::unique_ptr<ElasticMaterial>> springs;
    std::vector<UniaxialMaterial *> mats;
    for (int i = 0; i < 7; i++) {
        springs.emplace_back(new ElasticMaterial(10 + i, 1.0 + i));
        mats.push_back(springs.back().get());
    }
    SectionAggregator big(2, gj, 7, mats.data(), codes({3, 5, 3, 5, 3, 5, 3}));
    ASSERT_EQ(big.getOrder(), 11);
    Vector e(11);
    for (int i = 0; i < 11; i++)
        e(i) = 0.001 * (i + 1);
    big.setTrialSectionDeformation(e);
    const Vector &s = big.getStressResultant();
    EXPECT_DOUBLE_EQ(s(10), 7.0 * 0.011);  // the seventh spring, k = 7
    EXPECT_DOUBLE_EQ(s(3), 5.0 * 0.004);   // GJ theta

    UniaxialMaterial *one[1] = {springs[0].get()};
    SectionAggregator other(3, 1, one, codes({2}));
    other.setTrialSectionDeformation(vec({1.0}));
    other.getStressResultant();
    EXPECT_DOUBLE_EQ(s(10), 7.0 * 0.011);
}

// axialStrain sums every deformation under code 2, the section's and the springs'.
TEST(AggregatorCases, NamedVariablesAndParameters) {
    ElasticSection2d base(1, 100.0, 2.0, 3.0);
    ElasticMaterial axial(7, 50.0), shear(8, 30.0);
    UniaxialMaterial *mats[2] = {&axial, &shear};
    SectionAggregator a(5, base, 2, mats, codes({2, 3}));
    a.setTrialSectionDeformation(vec({0.01, 0.02, 0.03, 0.04}));
    Information info;
    ASSERT_EQ(a.getNamedVariable("axialStrain", info), 0);
    EXPECT_DOUBLE_EQ(info.theDouble, 0.04);
    ASSERT_EQ(a.getNamedVariable("curvatureZ", info), 0);
    EXPECT_DOUBLE_EQ(info.theDouble, 0.02);
    ASSERT_EQ(a.getNamedVariable("curvatureY", info), 0);
    EXPECT_EQ(info.theDouble, 0.0);
    EXPECT_EQ(a.getNamedVariable("twist", info), -1);
    EXPECT_EQ(info.theDouble, 0.0);

    // "addition" anywhere in the first word picks the springs by tag; "section" with no more words
    // is refused with its message
    Parameter byTag;
    const char *addition[] = {"myadditions", "8", "E"};
    EXPECT_GE(a.setParameter(addition, 3, byTag), 0);
    ASSERT_EQ(byTag.getNumTargets(), 1);
    auto *target = dynamic_cast<UniaxialMaterial *>(byTag.getTarget(0));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getTag(), 8);
    Parameter shortSection;
    const char *section[] = {"section"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(a.setParameter(section, 1, shortSection), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "SectionAggregator::setParameter() - insufficient argc < 2 for section option. \n");
    Parameter toBase;
    const char *baseWord[] = {"section", "E"};
    EXPECT_GE(a.setParameter(baseWord, 2, toBase), 0);
    EXPECT_EQ(toBase.getNumTargets(), 1);
}

// A broker-made aggregator receives the codes of the one sent, without a section.
TEST(AggregatorCases, ReceivedAggregatorReportsTheSameCodes) {
    ElasticMaterial shear(7, 50.0), torsion(8, 30.0);
    UniaxialMaterial *mats[2] = {&shear, &torsion};
    SectionAggregator sent(5, 2, mats, codes({3, 6}));
    sent.setTrialSectionDeformation(vec({0.1, 0.2}));
    sent.commitState();
    ByteChannel c;
    ASSERT_GE(sent.sendSelf(0, c), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<SectionForceDeformation> received(broker.getNewSection(7));
    ASSERT_NE(received, nullptr);
    ASSERT_GE(received->recvSelf(0, c, broker), 0);
    ASSERT_EQ(received->getOrder(), 2);
    EXPECT_EQ(received->getType()(0), 3);
    EXPECT_EQ(received->getType()(1), 6);
    EXPECT_EQ(received->getTag(), 5);
}

// E = 100, sigY = 1, no hardening, trial (0.03, 0.04): the trial force (3, 4) returns to (0.6, 0.8)
// with dlambda = (5 - 1)/100 = 0.04, and the consistent tangent with c1 = 80, c2 = 100 is
// [[12.8, -9.6], [-9.6, 7.2]]; the committed plastic deformation is dlambda n = (0.024, 0.032).
TEST(BidirectionalCases, ReturnMappingTangentAndCommit) {
    Bidirectional b(1, 100.0, 1.0, 0.0, 0.0, 3, 2);
    b.setTrialSectionDeformation(vec({0.03, 0.04}));
    const Vector s(b.getStressResultant());
    EXPECT_NEAR(s(0), 0.6, 1e-14);
    EXPECT_NEAR(s(1), 0.8, 1e-14);
    const Matrix &k = b.getSectionTangent();
    EXPECT_NEAR(k(0, 0), 12.8, 1e-12);
    EXPECT_NEAR(k(0, 1), -9.6, 1e-12);
    EXPECT_NEAR(k(1, 0), -9.6, 1e-12);
    EXPECT_NEAR(k(1, 1), 7.2, 1e-12);
    b.commitState();
    // the plastic deformation shows as the zero-force deformation: from (0.024, 0.032) elastic
    b.setTrialSectionDeformation(vec({0.024, 0.032}));
    EXPECT_NEAR(b.getStressResultant()(0), 0.0, 1e-14);
    EXPECT_NEAR(b.getStressResultant()(1), 0.0, 1e-14);
    b.setTrialSectionDeformation(vec({0.034, 0.032}));
    EXPECT_NEAR(b.getStressResultant()(0), 1.0, 1e-12);  // E 0.01, on the circle: elastic
}

// A force exactly on the circle takes the plastic branch with dlambda = 0; an elastic evaluation
// after a plastic one, before any commit, leaves nothing to commit; a revert changes nothing.
TEST(BidirectionalCases, OnTheCircleAndAfterAnElasticEvaluation) {
    Bidirectional b(1, 100.0, 1.0, 0.0, 0.0, 3, 2);
    b.setTrialSectionDeformation(vec({0.006, 0.008}));  // (0.6, 0.8): f = 0
    EXPECT_NEAR(b.getStressResultant()(0), 0.6, 1e-15);
    b.commitState();
    b.setTrialSectionDeformation(vec({0.0, 0.0}));
    EXPECT_EQ(b.getStressResultant()(0), 0.0);  // nothing plastic was committed

    b.setTrialSectionDeformation(vec({0.03, 0.04}));
    b.getStressResultant();                            // plastic
    b.setTrialSectionDeformation(vec({0.001, 0.0}));
    b.getStressResultant();                            // elastic from the committed state
    b.commitState();
    b.setTrialSectionDeformation(vec({0.0, 0.0}));
    EXPECT_EQ(b.getStressResultant()(0), 0.0);
    EXPECT_EQ(b.revertToLastCommit(), 0);

    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<SectionForceDeformation> empty(broker.getNewSection(16));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getType()(0), 3);
    EXPECT_EQ(empty->getType()(1), 2);
    EXPECT_STREQ(empty->classTypeName(), "Bidirectionald");
    TagTranscript out;
    b.Print(out, 0);
    EXPECT_EQ(out.text, "Bidirectional, tag: 1\n\tE:    100\n\tsigY: 1\n\tHiso: 0\n\tHkin: 0\n");
}

// The isolator at rest: zero residual, no iteration, resultant (0, 0, 0) and the tangent
// diag(k1 Pe / (Pe + k1 h), kv, 0) = diag(1000/110, kv, 0) for k1 = 10, h = 1, Pe = 100; the initial
// tangent diag(k1, kv, 0) stays until the next solve.
TEST(IsolatorCases, AtRestInitialTangentAndYieldForce) {
    Isolator2spring iso(1, 1e-10, 10.0, 1.0, 1.0, 1000.0, 1.0, 100.0, 0.0);
    ASSERT_EQ(iso.setTrialSectionDeformation(vec({0.0, 0.0, 5.0})), 0);
    const Vector &s = iso.getStressResultant();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(s(i), 0.0);
    EXPECT_NEAR(iso.getSectionTangent()(0, 0), 1000.0 / 110.0, 1e-12);
    EXPECT_NEAR(iso.getSectionTangent()(1, 1), 1000.0, 1e-9);
    EXPECT_EQ(iso.getSectionTangent()(2, 2), 0.0);
    const Matrix &k0 = iso.getInitialTangent();
    EXPECT_EQ(k0(0, 0), 10.0);
    EXPECT_EQ(k0(1, 1), 1000.0);
    EXPECT_EQ(k0(2, 2), 0.0);
    EXPECT_EQ(iso.getSectionTangent()(0, 0), 10.0);

    // Po = 0: the yield force is Fy at any P, so a pull of u = 0.05 (k1 u = 0.5 < Fy = 1) is elastic
    // and F = k1 s; Po > 0 without compression: no elastic range, the spring yields at once (kt = k2)
    Isolator2spring fixedFy(2, 1e-12, 10.0, 1.0, 1.0, 1000.0, 1.0, 1.0e6, 0.0);
    Isolator2spring grows(3, 1e-12, 10.0, 1.0, 1.0, 1000.0, 1.0, 1.0e6, 5.0);
    fixedFy.setTrialSectionDeformation(vec({0.05, 0.0, 0.0}));
    grows.setTrialSectionDeformation(vec({0.05, 0.0, 0.0}));
    const double F1 = fixedFy.getStressResultant()(0);
    const double F2 = grows.getStressResultant()(0);
    // with Pe huge the rotation is negligible: F close to the spring force
    EXPECT_NEAR(F1, 0.5, 1e-5);
    EXPECT_NEAR(F2, 0.05, 1e-5);  // k2 u from zero yield force
    // the moment resultant (P u + h F)/2, P the compression (minus the second resultant)
    const Vector &r = fixedFy.getStressResultant();
    EXPECT_NEAR(r(2), 0.5 * (-r(1) * 0.05 + 1.0 * F1), 1e-15);
}

// A solve that cannot meet the tolerance warns once per call after 20 updates, and the trial
// that asked for it fails.
TEST(IsolatorCases, SolveBeyondTwentyUpdatesWarnsOnceAndFails) {
    Isolator2spring iso(1, 0.0, 10.0, 1.0, 1.0, 1000.0, 1.0, 100.0, 0.0);  // tol 0: never met
    testing::internal::CaptureStderr();
    EXPECT_LT(iso.setTrialSectionDeformation(vec({0.2, -0.01, 0.0})), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    size_t first = said.find("WARNING! Iso2spring: Newton iteration failed. Norm Resid: ");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("WARNING! Iso2spring", first + 1), std::string::npos) << said;
}

// revertToLastCommit changes nothing in either law: the trial plastic state of the last evaluation
// stays, and a commit right after the revert keeps it (every evaluation forms it afresh from the
// committed state, so the next trial does not depend on it).
TEST(BidirectionalCases, RevertChangesNothing) {
    Bidirectional b(1, 100.0, 1.0, 0.0, 0.0, 3, 2);
    b.setTrialSectionDeformation(vec({0.03, 0.04}));
    b.getStressResultant();  // plastic: (0.024, 0.032) of plastic deformation in the trial
    ASSERT_EQ(b.revertToLastCommit(), 0);
    b.commitState();
    b.setTrialSectionDeformation(vec({0.024, 0.032}));
    EXPECT_NEAR(b.getStressResultant()(0), 0.0, 1e-14);  // the plastic deformation was committed

    Isolator2spring iso(2, 1e-12, 10.0, 1.0, 1.0, 1000.0, 1.0, 1.0e6, 0.0);
    ASSERT_EQ(iso.setTrialSectionDeformation(vec({0.5, 0.0, 0.0})), 0);  // past yield: plastic
    ASSERT_EQ(iso.revertToLastCommit(), 0);
    iso.commitState();
    ASSERT_EQ(iso.setTrialSectionDeformation(vec({0.0, 0.0, 0.0})), 0);
    EXPECT_LT(iso.getStressResultant()(0), -0.5);  // back at zero: the committed plastic offset pulls
}
