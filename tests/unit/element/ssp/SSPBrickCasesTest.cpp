// Cases of the stabilized single-point bricks: the hourglass stiffness of each mode on the unit cube,
// the masses of a parallelepiped, the massless skeleton of the u-p brick, its permeability
// parameters and the symmetry of its matrices, and a brick received into a material of another
// class.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/ssp/SSPbrick.h"
#include "element/ssp/SSPbrickUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2ThreeDimensional.h"

namespace {

const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
const int signs[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};

// nodes of the cube [0,1]^3 mapped by x -> A x
std::unique_ptr<Domain> nodes(int ndf, const double A[3][3]) {
    auto d = std::make_unique<Domain>();
    for (int i = 0; i < 8; i++) {
        double p[3];
        for (int r = 0; r < 3; r++) {
            p[r] = 0.0;
            for (int c = 0; c < 3; c++)
                p[r] += A[r][c] * 0.5 * (1.0 + signs[i][c]);
        }
        d->addNode(new Node(i + 1, ndf, p[0], p[1], p[2]));
    }
    return d;
}
const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// u^T K u over the displacement entries for u = the sign pattern s of the nodes in direction b
double modeEnergy(const Matrix &K, int perNode, const std::vector<double> &s, int b) {
    double e = 0.0;
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++)
            e += s[i] * K(perNode * i + b, perNode * j + b) * s[j];
    return e;
}

// e = 1 (porosity 1/2), fBulk 2.2e5, fDen 1, permeabilities 1e-4, 2e-4, 3e-4, alpha 1e-6
SSPbrickUP *upBrick(NDMaterial &m, double k1 = 1e-4, double b3 = 0.0) {
    return new SSPbrickUP(1, tags, m, 2.2e5, 1.0, k1, 2e-4, 3e-4, 1.0, 1e-6, 0.0, 0.0, b3);
}

}  // namespace

// On the unit cube with lambda 3 and mu 2 (E 5.2, nu 0.3) the stabilization of the hourglass mode
// k in direction b is the condensed K12 - G^T A^-1 G of that entry, worked by hand: the xi eta zeta
// mode, which couples to no enhanced mode, keeps its K12 of 44/9 in every direction; the other
// three take 160/21 in the directions of their plane and their K12 of 16/3 across it. The mean
// strain of a mode is zero, so the material part of the tangent adds nothing.
TEST(SSPBrickCases, HourglassStiffnessOfEachModeOnTheUnitCube) {
    ElasticIsotropicMaterial m(1, 5.2, 0.3, 0.0);
    const double inPlane = 160.0 / 21.0, across = 16.0 / 3.0;
    // xi eta, eta zeta, xi zeta, xi eta zeta: the sign products and the expected energies
    const int product[4][3] = {{1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
    const double expected[4][3] = {{inPlane, inPlane, across},
                                   {across, inPlane, inPlane},
                                   {inPlane, across, inPlane},
                                   {44.0 / 9.0, 44.0 / 9.0, 44.0 / 9.0}};
    for (bool up : {false, true}) {
        auto d = nodes(up ? 4 : 3, identity);
        Element *e = up ? static_cast<Element *>(upBrick(m)) : new SSPbrick(1, tags, m);
        ASSERT_TRUE(d->addElement(e));
        const Matrix &K = e->getTangentStiff();
        for (int k = 0; k < 4; k++) {
            std::vector<double> s(8, 1.0);
            for (int i = 0; i < 8; i++)
                for (int c = 0; c < 3; c++)
                    if (product[k][c])
                        s[i] *= signs[i][c];
            for (int b = 0; b < 3; b++)
                EXPECT_NEAR(modeEnergy(K, up ? 4 : 3, s, b), expected[k][b], 1e-12)
                    << (up ? "SSPbrickUP" : "SSPbrick") << " mode " << k << " direction " << b;
        }
    }
}

// A sheared parallelepiped of volume 1 (x + 0.3 y + 0.2 z, y + 0.1 z, z): every nodal weight is
// V/8, so the lumped masses are equal, rho_mix/8 = (0.5 x 1 + 0.5 x 2)/8 = 0.1875, and a body
// force reaches every node alike (the weight of the mixture, rho_mix b w_i).
TEST(SSPBrickCases, ParallelepipedLumpsEqualMasses) {
    const double shear[3][3] = {{1, 0.3, 0.2}, {0, 1, 0.1}, {0, 0, 1}};
    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, 2.0);
    auto d = nodes(4, shear);
    Element *e = upBrick(m, 1e-4, -9.81);
    ASSERT_TRUE(d->addElement(e));
    const Matrix &M = e->getMass();
    for (int i = 0; i < 8; i++)
        for (int a = 0; a < 3; a++)
            EXPECT_NEAR(M(4 * i + a, 4 * i + a), 0.1875, 1e-14) << i << " " << a;
    const Vector &F = e->getResistingForce();
    for (int i = 0; i < 8; i++)
        EXPECT_NEAR(F(4 * i + 2), 1.5 * 9.81 / 8.0, 1e-12) << i;  // the mixture's weight rho_mix b w_i
}

// rho = 0: the displacement mass is zero but the pressure block keeps -V n/(64 fBulk) - the
// pressure stabilization, whose rows sum to zero (each row of the block sums to -n V/(8 fBulk));
// under gravity the skeleton's body force vanishes and the fluid term fDen V b_i,z k3 bz remains,
// b_i,z = zeta_i/4 on the unit cube: -+7.3575e-4 at the pressures.
TEST(SSPBrickCases, MasslessSkeletonKeepsTheFluid) {
    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, 0.0);
    auto d = nodes(4, identity);
    Element *e = upBrick(m, 1e-4, -9.81);
    ASSERT_TRUE(d->addElement(e));
    const Matrix &M = e->getMass();
    for (int i = 0; i < 8; i++) {
        double row = 0.0;
        for (int j = 0; j < 8; j++) {
            row += M(4 * i + 3, 4 * j + 3);
            for (int a = 0; a < 3; a++)
                for (int b = 0; b < 3; b++)
                    EXPECT_EQ(M(4 * i + a, 4 * j + b), 0.0);
        }
        EXPECT_NEAR(row, -0.5 / (8.0 * 2.2e5), 1e-20) << i;
    }
    const Vector &F = e->getResistingForce();
    for (int i = 0; i < 8; i++) {
        for (int a = 0; a < 3; a++)
            EXPECT_EQ(F(4 * i + a), 0.0) << i;
        EXPECT_NEAR(F(4 * i + 3), 1.0 * (signs[i][2] / 4.0) * 3e-4 * -9.81, 1e-18) << i;
    }
}

// "xPerm" registers the brick under id 3: an update of the parameter rebuilds the flow matrix as a
// brick built with that k1 has it (and id 3 itself answers 0).
TEST(SSPBrickCases, XPermRebuildsThePermeability) {
    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, 1.0);
    auto d1 = nodes(4, identity), d2 = nodes(4, identity);
    Element *updated = upBrick(m), *built = upBrick(m, 5e-4);
    ASSERT_TRUE(d1->addElement(updated));
    ASSERT_TRUE(d2->addElement(built));
    Parameter p(1, 0);
    const char *word[] = {"xPerm"};
    EXPECT_EQ(updated->setParameter(word, 1, p), 0);
    p.update(5e-4);  // reaches the brick's id 3
    Information info;
    info.theDouble = 5e-4;
    EXPECT_EQ(built->updateParameter(3, info), 0);  // its own value again: no change
    const Matrix &C = updated->getDampMatrix();
    Matrix C1(C);
    const Matrix &C2 = built->getDampMatrix();
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++)
            EXPECT_NEAR(C1(4 * i + 3, 4 * j + 3), C2(4 * i + 3, 4 * j + 3), 1e-18) << i << "," << j;
}

// On a distorted brick the mass is symmetric, and so is the damping (elastic tangent); every row of
// the flow matrix (the damping's pressure block) sums to zero, and so does every row of the
// pressure stabilization (the mass's pressure block rows sum to -n V/(8 fBulk) alone).
TEST(SSPBrickCases, MatricesOfADistortedBrick) {
    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, 1.0);
    auto d = std::make_unique<Domain>();
    const double x[8][3] = {{0, 0, 0}, {1, 0, 0}, {1.1, 1, 0}, {0, 1, 0.1}, {0, 0, 1}, {1, 0.1, 1}, {1.2, 1.1, 1.3}, {0, 1, 1}};
    for (int i = 0; i < 8; i++)
        d->addNode(new Node(i + 1, 4, x[i][0], x[i][1], x[i][2]));
    SSPbrickUP *e = upBrick(m);
    ASSERT_TRUE(d->addElement(e));
    e->setRayleighDampingFactors(0.1, 0.01, 0.0, 0.0);
    Matrix M(e->getMass()), C(e->getDampMatrix());
    double volume = 0.0;
    for (int i = 0; i < 8; i++)
        volume += M(4 * i, 4 * i) / 1.0;  // rho_mix 1: the masses add up to the volume
    for (int i = 0; i < 32; i++)
        for (int j = 0; j < 32; j++) {
            EXPECT_NEAR(M(i, j), M(j, i), 1e-15 * (1.0 + std::fabs(M(i, j)))) << i << "," << j;
            EXPECT_NEAR(C(i, j), C(j, i), 1e-12 * (1.0 + std::fabs(C(i, j)))) << i << "," << j;
        }
    for (int i = 0; i < 8; i++) {
        double flow = 0.0, storage = 0.0;
        for (int j = 0; j < 8; j++) {
            flow += C(4 * i + 3, 4 * j + 3);
            storage += M(4 * i + 3, 4 * j + 3);
        }
        EXPECT_NEAR(flow, 0.0, 1e-18) << i;
        EXPECT_NEAR(storage, -0.5 * volume / (8.0 * 2.2e5), 1e-19) << i;
    }
}

// A brick received into one whose material is of another class (elastic) takes a new material of
// the received class (J2 plasticity, of the same elastic moduli, past yield) and goes on as the
// sender does.
TEST(SSPBrickCases, ReceivedIntoAnotherMaterialClass) {
    const double K = 1.0e4 / (3.0 * 0.5), G = 1.0e4 / 2.5;  // E 1e4, nu 0.25
    J2ThreeDimensional plastic(1, K, G, 10.0, 15.0, 5.0, 100.0);
    ElasticIsotropicMaterial elastic(2, 1.0e4, 0.25, 0.0);
    auto d1 = nodes(3, identity), d2 = nodes(3, identity);
    auto *sender = new SSPbrick(1, tags, plastic);
    auto *receiver = new SSPbrick(1, tags, elastic);
    ASSERT_TRUE(d1->addElement(sender));
    ASSERT_TRUE(d2->addElement(receiver));
    auto strain = [](Domain &d, Element *e, double amount) {
        for (int i = 0; i < 8; i++) {
            Vector u(3);
            u(0) = amount * 0.5 * (1.0 + signs[i][1]);  // shear: ux = amount y
            d.getNode(i + 1)->setTrialDisp(u);
        }
        ASSERT_EQ(e->update(), 0);
    };
    strain(*d1, sender, 0.01);
    sender->commitState();
    ByteChannel channel;
    ASSERT_EQ(sender->sendSelf(0, channel), 0);
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_EQ(receiver->recvSelf(0, channel, broker), 0);
    strain(*d1, sender, 0.012);
    strain(*d2, receiver, 0.012);
    const Vector a(sender->getResistingForce()), b(receiver->getResistingForce());
    for (int i = 0; i < 24; i++)
        EXPECT_EQ(b(i), a(i)) << i;
    // an elastic brick would carry G 0.012 in shear; the plastic one less
    EXPECT_LT(std::fabs(a(1)), 0.5 * G * 0.012);
}
