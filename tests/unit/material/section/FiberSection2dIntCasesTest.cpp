// The interaction section case by case: strips formed from the fiber order, the material kinds by
// tag, strip thicknesses, the initial tangent, the principal directions of unsheared strips, the
// strips that carry no strain, fiber responses and printing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/DummyStream.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/section/FiberSection2dInt.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/InitStrainMaterial.h"
#include "material/uniaxial/Steel01.h"
#include "recorder/Response.h"

namespace {
Vector vec3(double a, double b, double c) {
    Vector v(3);
    v(0) = a;
    v(1) = b;
    v(2) = c;
    return v;
}

// Builds a section of vertical fibers (material, area, y) and horizontal fibers, with the three
// strip groups; the fibers are the caller's.
std::unique_ptr<FiberSection2dInt> build(std::vector<UniaxialFiber2d *> v, std::vector<UniaxialFiber2d *> h,
                                         int n1, double t1, int n2 = 0, double t2 = 0.2, int n3 = 0,
                                         double t3 = 0.2) {
    std::vector<Fiber *> vf(v.begin(), v.end()), hf(h.begin(), h.end());
    return std::unique_ptr<FiberSection2dInt>(new FiberSection2dInt(1, static_cast<int>(vf.size()), vf.data(),
                                                                    static_cast<int>(hf.size()), hf.data(), n1, t1,
                                                                    n2, t2, n3, t3));
}

Vector respond(FiberSection2dInt &section, std::vector<const char *> words) {
    DummyStream out;
    std::unique_ptr<Response> r(section.setResponse(words.data(), static_cast<int>(words.size()), out));
    if (r == nullptr)
        return Vector();
    EXPECT_EQ(r->getResponse(), 0);
    Information &info = r->getInformation();
    if (info.theVector != nullptr)
        return Vector(*info.theVector);
    Vector one(1);
    one(0) = info.theDouble;
    return one;
}
}  // namespace

// Fibers at y = 0.1, 0.1, 0.2, 0.1 open three strips (the last 0.1 is not next to the first two):
// three strips build, two are refused with the documented message.
TEST(FiberSection2dIntCases, BadInputStripsFollowTheFiberOrder) {
    ElasticMaterial c(1, 3e4);
    UniaxialFiber2d a(0, c, 1.0, 0.1), b(1, c, 1.0, 0.1), d(2, c, 1.0, 0.2), e(3, c, 1.0, 0.1);
    auto three = build({&a, &b, &d, &e}, {}, 3, 0.2);
    EXPECT_TRUE(three->isValid());
    EXPECT_EQ(three->getNumStrips(), 3);
    ErrorStreamCapture capture;
    auto two = build({&a, &b, &d, &e}, {}, 2, 0.2);
    EXPECT_FALSE(two->isValid());
    EXPECT_NE(capture.text().find("\n Failed - Not consistent number of fibers \n"), std::string::npos)
        << capture.text();
}

// One fiber of area 2 and initial modulus 30 at the centroid: ks(P, e0) = 60 and, for concrete (tag
// 1000), ks(V, gamma) = 30; steel (tag 1001) carries no shear. The section's first state (zero
// deformations, as the element's setDomain gives it) has that tangent.
TEST(FiberSection2dIntCases, InitialTangentByMaterialKind) {
    for (int tag : {1000, 1001}) {
        ElasticMaterial m(tag, 30.0);
        UniaxialFiber2d f(0, m, 2.0, 0.0);
        auto section = build({&f}, {}, 1, 0.2);
        ASSERT_TRUE(section->isValid());
        const Matrix &k0 = section->getInitialTangent();
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) {
                const double want = i == 0 && j == 0 ? 60.0 : i == 2 && j == 2 && tag == 1000 ? 30.0 : 0.0;
                EXPECT_EQ(k0(i, j), want) << "tag " << tag << " entry " << i << j;
            }
        EXPECT_EQ(section->setTrialSectionDeformationInt(vec3(0, 0, 0), 1.0), 0);
        const Matrix &k = section->getSectionTangent();
        EXPECT_EQ(k(0, 0), 60.0);
        EXPECT_EQ(k(2, 2), tag == 1000 ? 30.0 : 0.0);
    }
}

// The initial tangent is formed beside the current one: asked for between two state determinations
// (an initial-stiffness solve, stiffness-proportional damping on it) it leaves the tangent of the
// current state as it was. A strip of a bilinear law (30, then 3 past a strain of 0.001) strained to
// 0.002: ks(P, e0) = 2 x 3 = 6 stays 6 after the initial tangent (60) was formed.
TEST(FiberSection2dIntCases, InitialTangentLeavesTheCurrentTangent) {
    Steel01 steel(1001, 0.03, 30.0, 0.1);
    UniaxialFiber2d f(0, steel, 2.0, 0.0);
    auto section = build({&f}, {}, 1, 0.2);
    ASSERT_TRUE(section->isValid());
    EXPECT_EQ(section->setTrialSectionDeformationInt(vec3(0.002, 0, 0), 1.0), 0);
    const Matrix current(section->getSectionTangent());
    const Vector force(section->getStressResultant());
    EXPECT_NEAR(current(0, 0), 6.0, 1e-12);
    const Matrix &k0 = section->getInitialTangent();
    EXPECT_EQ(k0(0, 0), 60.0);
    const Matrix &after = section->getSectionTangent();
    for (int a = 0; a < 3; a++)
        for (int b = 0; b < 3; b++)
            EXPECT_EQ(after(a, b), current(a, b)) << a << b;
    EXPECT_EQ(section->getStressResultant()(0), force(0));
}

// All deformations zero: the initial tangent and no force. A strip at the centroid (y_j = 0) with
// e0 = 0 and gamma = 0 carries no strain and adds its initial share, while the strained strips carry
// their forces: pure bending of two elastic strips at -+0.5 (A 1, E 3e4) gives M = E (2 x 0.25) kappa.
TEST(FiberSection2dIntCases, UnstrainedStripsAndTheUnstrainedSection) {
    ElasticMaterial c(1, 3e4);
    UniaxialFiber2d a(0, c, 1.0, -0.5), b(1, c, 1.0, 0.0), d(2, c, 1.0, 0.5);
    ElasticMaterial h(1001, 2e5);
    UniaxialFiber2d hf(0, h, 0.01, 0.0);
    auto section = build({&a, &b, &d}, {&hf}, 3, 0.2);
    ASSERT_TRUE(section->isValid());
    EXPECT_EQ(section->setTrialSectionDeformationInt(vec3(0, 0, 0), 2.0), 0);
    const Matrix k0(section->getInitialTangent());
    {
        const Matrix &k = section->getSectionTangent();
        const Vector &s = section->getStressResultant();
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(s(i), 0.0);
            for (int j = 0; j < 3; j++)
                EXPECT_EQ(k(i, j), k0(i, j));
        }
    }
    const double kappa = 1e-4;
    EXPECT_EQ(section->setTrialSectionDeformationInt(vec3(0, kappa, 0), 2.0), 0);
    const Vector &s = section->getStressResultant();
    EXPECT_NEAR(std::fabs(s(1)), 3e4 * 0.5 * kappa, 1e-9);
    EXPECT_NEAR(s(0), 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(section->getSectionTangent()(1, 1)), 3e4 * 0.5, 1e-6);
    EXPECT_EQ(respond(*section, {"iter"})(1), 0.0);  // the centroid strip: no solve
}

// Unsheared strips: with no committed shear theta = 0, the first copies take eY and the second eX;
// after a committed positive shear, a strip with eY > eX turns to theta = 1.570796325 and the first
// copies take eX, the second eY. One elastic concrete strip held transversally by a pre-strained
// horizontal fiber, so that eX is not 0.
TEST(FiberSection2dIntCases, PrincipalDirectionsOfUnshearedStrips) {
    ElasticMaterial c(1, 3e4);
    ElasticMaterial steel(1001, 2e5);
    InitStrainMaterial pre(1002, steel, 0.001);
    UniaxialFiber2d v(0, c, 1.0, 0.0);
    UniaxialFiber2d h(0, pre, 0.01, 0.0);
    auto section = build({&v}, {&h}, 1, 0.2);
    ASSERT_TRUE(section->isValid());
    EXPECT_EQ(section->setTrialSectionDeformationInt(vec3(0.002, 0, 0), 1.0), 0);
    const double eX = respond(*section, {"e2"})(0);
    EXPECT_NE(eX, 0.0);
    EXPECT_EQ(respond(*section, {"alpha"})(0), 0.0);
    EXPECT_EQ(respond(*section, {"e1"})(0), 0.002);  // eY
    EXPECT_EQ(respond(*section, {"eY"})(0), 0.002);
    // a committed positive shear, then none: (eY - eX) gammaCommitted > 0
    EXPECT_EQ(section->setTrialSectionDeformationInt(vec3(0.002, 0, 0.001), 1.0), 0);
    section->commitStateInt();
    EXPECT_EQ(section->setTrialSectionDeformationInt(vec3(0.002, 0, 0), 1.0), 0);
    EXPECT_EQ(respond(*section, {"alpha"})(0), 1.570796325);
    EXPECT_EQ(respond(*section, {"e2"})(0), 0.002);  // eY
    EXPECT_NEAR(respond(*section, {"e1"})(0), eX, 1e-15);
}

// NStrip1 = 2, NStrip2 = 3, NStrip3 = 1 with t 0.1, 0.2, 0.4: the horizontal fiber's share of strip j
// is c = Ah Aj / (tj L), seen in the transverse strain that balances an elastic strip
// (Ac E eX + c Eh (eX + e0h) = 0, e0h the pre-strain) under an axial strain (theta = 0).
TEST(FiberSection2dIntCases, StripThicknessesByGroup) {
    ElasticMaterial c(1, 3e4);
    ElasticMaterial steel(1001, 2e5);
    InitStrainMaterial pre(1002, steel, 0.001);
    std::vector<std::unique_ptr<UniaxialFiber2d>> own;
    std::vector<UniaxialFiber2d *> v;
    for (int j = 0; j < 6; j++) {
        own.emplace_back(new UniaxialFiber2d(j, c, 0.5, -0.5 + 0.2 * j));
        v.push_back(own.back().get());
    }
    UniaxialFiber2d h(0, pre, 0.01, 0.0);
    auto section = build(v, {&h}, 2, 0.1, 3, 0.2, 1, 0.4);
    ASSERT_TRUE(section->isValid());
    const double L = 2.0;
    EXPECT_EQ(section->setTrialSectionDeformationInt(vec3(0.002, 0, 0), L), 0);
    const Vector eX = respond(*section, {"e2"});
    const double t[6] = {0.1, 0.1, 0.2, 0.2, 0.2, 0.4};
    for (int j = 0; j < 6; j++) {
        const double cj = 0.01 * 0.5 / (t[j] * L);
        const double want = -cj * 2e5 * 0.001 / (0.5 * 3e4 + cj * 2e5);  // the pre-strain pulls
        EXPECT_NEAR(eX(j), want, 1e-12 * std::fabs(want)) << "strip " << j;
    }
}

// Fiber responses: (fiber, 0.35, 0, strain) reaches the first copy of the fiber nearest to y = 0.35,
// (fiber2, ...) its second copy, (fiber, 2, strain) the fiber of index 2; (Hfiber, 1, 0, strain)
// the copy of horizontal fiber 0 for strip 1. A sheared strip gives the two copies other strains.
TEST(FiberSection2dIntCases, FiberAndHorizontalFiberResponses) {
    ElasticMaterial c(1, 3e4);
    ElasticMaterial steel(1001, 2e5);
    UniaxialFiber2d a(0, c, 1.0, -0.4), b(1, c, 1.0, 0.0), d(2, c, 1.0, 0.4);
    UniaxialFiber2d h(0, steel, 0.01, 0.0);
    auto section = build({&a, &b, &d}, {&h}, 3, 0.2);
    ASSERT_TRUE(section->isValid());
    EXPECT_EQ(section->setTrialSectionDeformationInt(vec3(-0.0005, 0.001, 0.002), 1.0), 0);
    const Vector e1 = respond(*section, {"e1"}), e2 = respond(*section, {"e2"});
    const Vector eY = respond(*section, {"eY"});
    EXPECT_NE(e1(2), e2(2));
    // the fiber at 0.4 is strip 2
    EXPECT_EQ(respond(*section, {"fiber", "0.35", "0", "strain"})(0), e1(2));
    EXPECT_EQ(respond(*section, {"fiber1", "0.35", "0", "strain"})(0), e1(2));
    EXPECT_EQ(respond(*section, {"fiber2", "0.35", "0", "strain"})(0), e2(2));
    EXPECT_EQ(respond(*section, {"fiber", "2", "strain"})(0), e1(2));
    EXPECT_EQ(respond(*section, {"fiber", "-0.1", "0", "strain"})(0), e1(1));
    EXPECT_EQ(respond(*section, {"fiber", "3", "strain"}).Size(), 0);  // no fiber 3
    // the horizontal copy of strip 1 takes the strip's transverse strain (the trial one)
    section->commitStateInt();
    const Vector eX = respond(*section, {"eX"});
    EXPECT_EQ(respond(*section, {"Hfiber", "1", "0", "strain"})(0), eX(0));
    EXPECT_EQ(respond(*section, {"Hfiber", "3", "0", "strain"})(0), eX(2));
    EXPECT_EQ(respond(*section, {"Hfiber", "1", "strain"}).Size(), 0);  // too few words
    EXPECT_EQ(respond(*section, {"Hfiber", "4", "0", "strain"}).Size(), 0);
}

TEST(FiberSection2dIntCases, PrintWritesTheHeaderUnlessTheFlagIsOne) {
    ElasticMaterial c(1, 3e4);
    UniaxialFiber2d a(0, c, 1.0, -0.5), b(1, c, 3.0, 0.5);
    auto section = build({&a, &b}, {}, 2, 0.2);
    const std::string header = "\nFiberSection2d, tag: 1\n\tSection code: 2 1 3 \n\tNumber of Fibers: 2\n\tCentroid: 0.25\n";
    for (int flag : {0, 2, 3}) {
        ErrorStreamCapture capture;
        section->Print(errorStream, flag);
        EXPECT_EQ(capture.text(), header) << flag;
    }
    ErrorStreamCapture capture;
    section->Print(errorStream, 1);
    EXPECT_EQ(capture.text().rfind(header + "\nLocation (y) = (-0.5)\nArea = 1\n", 0), 0u) << capture.text();
}
