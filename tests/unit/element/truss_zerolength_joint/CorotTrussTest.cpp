#include <gtest/gtest.h>

#include <cmath>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/truss_zerolength_joint/CorotTruss.h"
#include "element/truss_zerolength_joint/CorotTrussSection.h"
#include "element/truss_zerolength_joint/Truss.h"
#include "element/truss_zerolength_joint/TrussSection.h"
#include "material/section/ElasticSection3d.h"
#include "material/uniaxial/ElasticMaterial.h"

namespace {
// Sets node 2's trial displacement (node 1 fixed at zero) and updates the element.
void displace(Domain &domain, Element &e, const double *u, int ndf) {
    Vector d(ndf);
    for (int i = 0; i < ndf; i++)
        d(i) = u[i];
    domain.getNode(2)->setTrialDisp(d);
    e.update();
}

// Central differences of the resisting force against the tangent at the trial state u of node 2.
void expectTangentMatchesForce(Domain &domain, Element &e, const double *u, int ndf, double tol) {
    displace(domain, e, u, ndf);
    const Matrix K = e.getTangentStiff();
    const int n = e.getDofCount() / 2;
    const double h = 1e-6;
    for (int j = 0; j < ndf; j++) {
        double up[6], um[6];
        for (int i = 0; i < ndf; i++)
            up[i] = um[i] = u[i];
        up[j] += h;
        um[j] -= h;
        displace(domain, e, up, ndf);
        const Vector Pp = e.getResistingForce();
        displace(domain, e, um, ndf);
        const Vector Pm = e.getResistingForce();
        for (int i = 0; i < 2 * n; i++)
            EXPECT_NEAR(K(i, n + j), (Pp(i) - Pm(i)) / (2 * h), tol) << "row " << i << " column " << n + j;
    }
    displace(domain, e, u, ndf);
}

// A bar from (1, 2, 3) to (1, 5, 7): in the plane of y and z (the second branch of the frame R).
struct SpaceBar : ::testing::Test {
    Domain domain;
    void SetUp() override {
        domain.addNode(new Node(1, 3, 1.0, 2.0, 3.0));
        domain.addNode(new Node(2, 3, 1.0, 5.0, 7.0));
    }
};
}  // namespace

TEST_F(SpaceBar, CorotTangentIsTheDerivativeOfTheForceAndStateDoesNotAllocate) {
    ElasticMaterial steel(1, 200.0);
    CorotTruss *bar = new CorotTruss(1, 3, 1, 2, steel, 2.0, 0.3);
    ASSERT_TRUE(domain.addElement(bar));
    ASSERT_EQ(bar->getDofCount(), 6);
    const CorotTrussGeometry &g = bar->getGeometry();
    EXPECT_NEAR(g.getLo(), 5.0, 1e-14);
    // orthonormal frame, row 0 along the member
    for (int r = 0; r < 3; r++)
        for (int s = 0; s < 3; s++) {
            double dot = 0.0;
            for (int k = 0; k < 3; k++)
                dot += g.R[r][k] * g.R[s][k];
            EXPECT_NEAR(dot, r == s ? 1.0 : 0.0, 1e-14);
        }
    EXPECT_NEAR(g.R[0][1], 0.6, 1e-14);
    EXPECT_NEAR(g.R[0][2], 0.8, 1e-14);
    // a large, rotated and stretched state: the geometric terms matter
    const double u[3] = {0.7, -0.4, 0.9};
    expectTangentMatchesForce(domain, *bar, u, 3, 1e-5);
    bar->getResistingForceIncInertia();
    const long before = allocationCount();
    for (int i = 0; i < 10; i++) {
        bar->update();
        bar->getTangentStiff();
        bar->getResistingForce();
        bar->getResistingForceIncInertia();
    }
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(SpaceBar, CorotRigidRotationGivesNoStrain) {
    ElasticMaterial steel(1, 200.0);
    CorotTruss *bar = new CorotTruss(1, 3, 1, 2, steel, 2.0);
    ASSERT_TRUE(domain.addElement(bar));
    // rotate the member vector (0, 3, 4) by 90 degrees about x: (0, -4, 3)
    const double u[3] = {0.0, -4.0 - 3.0, 3.0 - 4.0};
    displace(domain, *bar, u, 3);
    EXPECT_NEAR(bar->getGeometry().getLn(), 5.0, 1e-13);
    const Vector &P = bar->getResistingForce();
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(P(i), 0.0, 1e-11);
    // twice the length along the member: strain 1
    const double v[3] = {0.0, 3.0, 4.0};
    displace(domain, *bar, v, 3);
    EXPECT_NEAR(bar->getResistingForce()(4), 200.0 * 2.0 * 0.6, 1e-11);
}

TEST_F(SpaceBar, CorotSectionTangentIsTheDerivativeOfTheForceAndStateDoesNotAllocate) {
    ElasticSection3d section(1, 200.0, 2.0, 1.0, 1.0, 80.0, 1.0);
    CorotTrussSection *bar = new CorotTrussSection(1, 3, 1, 2, section, 0.3);
    ASSERT_TRUE(domain.addElement(bar));
    const double u[3] = {-0.5, 0.8, -1.1};
    expectTangentMatchesForce(domain, *bar, u, 3, 1e-5);
    // same bar with a material of the same EA gives the same forces
    ElasticMaterial steel(2, 200.0);
    Domain other;
    other.addNode(new Node(1, 3, 1.0, 2.0, 3.0));
    other.addNode(new Node(2, 3, 1.0, 5.0, 7.0));
    CorotTruss *twin = new CorotTruss(2, 3, 1, 2, steel, 2.0);
    ASSERT_TRUE(other.addElement(twin));
    displace(other, *twin, u, 3);
    const Vector Pt = twin->getResistingForce();
    const Vector &Ps = bar->getResistingForce();
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(Ps(i), Pt(i), 1e-12);
    bar->getResistingForceIncInertia();  // the nodes create their acceleration vectors on first use
    const long before = allocationCount();
    for (int i = 0; i < 10; i++) {
        bar->update();
        bar->getTangentStiff();
        bar->getResistingForce();
        bar->getResistingForceIncInertia();
    }
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(SpaceBar, SectionTrussEqualsMaterialTrussAndStateDoesNotAllocate) {
    ElasticSection3d section(1, 200.0, 2.0, 1.0, 1.0, 80.0, 1.0);
    TrussSection *bar = new TrussSection(1, 3, 1, 2, section, 0.3);
    ASSERT_TRUE(domain.addElement(bar));
    ElasticMaterial steel(2, 200.0);
    Domain other;
    other.addNode(new Node(1, 3, 1.0, 2.0, 3.0));
    other.addNode(new Node(2, 3, 1.0, 5.0, 7.0));
    Truss *twin = new Truss(2, 3, 1, 2, steel, 2.0, 0.3);
    ASSERT_TRUE(other.addElement(twin));
    const double u[3] = {0.01, -0.02, 0.03};
    displace(domain, *bar, u, 3);
    displace(other, *twin, u, 3);
    const Matrix Kt = twin->getTangentStiff();
    const Matrix &Ks = bar->getTangentStiff();
    const Vector Pt = twin->getResistingForce();
    const Vector &Ps = bar->getResistingForce();
    for (int i = 0; i < 6; i++) {
        EXPECT_NEAR(Ps(i), Pt(i), 1e-12);
        for (int j = 0; j < 6; j++)
            EXPECT_NEAR(Ks(i, j), Kt(i, j), 1e-12);
    }
    const Matrix Mt = twin->getMass();
    const Matrix &Ms = bar->getMass();
    EXPECT_NEAR(Ms(4, 4), Mt(4, 4), 1e-14);
    EXPECT_NEAR(Ms(4, 4), 0.3 * 5.0 / 2, 1e-14);
    bar->getResistingForceIncInertia();  // the nodes create their acceleration vectors on first use
    const long before = allocationCount();
    for (int i = 0; i < 10; i++) {
        bar->update();
        bar->getTangentStiff();
        bar->getResistingForce();
        bar->getResistingForceIncInertia();
    }
    EXPECT_EQ(allocationCount(), before);
}

// Along x (R the identity), stretched by du with an axial force q: the local tangent in the global
// axes has A E / Lo on the axial entry and q / Ln on the two transverse ones; twice its length gives a
// strain of 1; an id outside 1 to 3 answers -1 (no such response) and leaves the information as it
// was, for the material and the section forms alike.
TEST(CorotTrussAlongX, LocalStiffnessStrainAndUnknownResponse) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 2.0, 0.0, 0.0));
    ElasticMaterial steel(1, 100.0);
    CorotTruss *bar = new CorotTruss(1, 3, 1, 2, steel, 0.5);
    ASSERT_TRUE(domain.addElement(bar));
    const double u[3] = {0.4, 0.0, 0.0};
    displace(domain, *bar, u, 3);
    const double Lo = 2.0, Ln = 2.4, q = 100.0 * 0.5 * (Ln - Lo) / Lo;
    const Matrix &K = bar->getTangentStiff();
    EXPECT_NEAR(K(3, 3), 100.0 * 0.5 / Lo, 1e-12);
    EXPECT_NEAR(K(4, 4), q / Ln, 1e-12);
    EXPECT_NEAR(K(5, 5), q / Ln, 1e-12);
    EXPECT_NEAR(K(3, 4), 0.0, 1e-15);
    const double twice[3] = {2.0, 0.0, 0.0};
    displace(domain, *bar, twice, 3);
    Information defo(0.0);
    EXPECT_EQ(bar->getResponse(3, defo), 0);
    EXPECT_NEAR(defo.getDouble() / Lo, 1.0, 1e-15);  // the strain (Ln - Lo) / Lo
    Information info(7.5);
    EXPECT_EQ(bar->getResponse(4, info), -1);
    EXPECT_EQ(info.getDouble(), 7.5);
    Truss *plain = new Truss(2, 3, 1, 2, steel, 0.5);
    ASSERT_TRUE(domain.addElement(plain));
    EXPECT_EQ(plain->getResponse(4, info), -1);
    EXPECT_EQ(info.getDouble(), 7.5);
}
