// Corner cases shared by the four stabilized single-point elements, each on a unit square of
// thickness 1 or a unit cube: the body force under self-weight loads, the lumped mass and inertia
// with and without density, the damping of mass-proportional Rayleigh factors, inertia loads of two
// steps of a uniform excitation, the point words of the parameters, and the initial stiffness.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "domain/SelfWeight.h"
#include "element/ssp/SSPbrick.h"
#include "element/ssp/SSPbrickUP.h"
#include "element/ssp/SSPquad.h"
#include "element/ssp/SSPquadUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"

namespace {

const double square[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

struct Specimen {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    Element *element = nullptr;
    int nodes = 4, dim = 2, perNode = 2;
    bool up = false;
};

// e = 1 (porosity 1/2) in the u-p forms, whose mass and weight use the mixture density
// (1 - n) rho + n fDen
Specimen build(const std::string &kind, double rho, const double b[3]) {
    Specimen s;
    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, rho);
    const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    s.up = kind == "SSPquadUP" || kind == "SSPbrickUP";
    if (kind == "SSPquad" || kind == "SSPquadUP") {
        s.perNode = s.up ? 3 : 2;
        for (int a = 0; a < 4; a++)
            s.domain->addNode(new Node(a + 1, s.perNode, square[a][0], square[a][1]));
        if (s.up)
            s.element = new SSPquadUP(1, 1, 2, 3, 4, m, 1.0, 2.2e5, 1.0, 1e-4, 2e-4, 1.0, 1e-6, b[0], b[1]);
        else
            s.element = new SSPquad(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0, b[0], b[1]);
    } else {
        s.nodes = 8;
        s.dim = 3;
        s.perNode = s.up ? 4 : 3;
        for (int a = 0; a < 8; a++)
            s.domain->addNode(new Node(a + 1, s.perNode, cube[a][0], cube[a][1], cube[a][2]));
        if (s.up)
            s.element = new SSPbrickUP(1, tags, m, 2.2e5, 1.0, 1e-4, 2e-4, 3e-4, 1.0, 1e-6, b[0], b[1], b[2]);
        else
            s.element = new SSPbrick(1, tags, m, b[0], b[1], b[2]);
    }
    EXPECT_TRUE(s.domain->addElement(s.element)) << kind;
    return s;
}

const char *const kinds[] = {"SSPquad", "SSPquadUP", "SSPbrick", "SSPbrickUP"};

// the sum over the nodes of the force entries of direction d
double directionSum(const Specimen &s, const Vector &F, int d) {
    double sum = 0.0;
    for (int a = 0; a < s.nodes; a++)
        sum += F(s.perNode * a + d);
    return sum;
}

// the weight per unit volume b carries: b itself in the plain forms (a force per volume), the
// mixture density times b in the u-p forms (an acceleration)
double weightOf(const Specimen &s, double rho, double b) { return s.up ? (0.5 * rho + 0.5 * 1.0) * b : b; }

}  // namespace

// The body force acts at full value in every force until a self-weight load is added, then as the
// load factor times b (0.5: half), and at full value again after clearLoads.
TEST(SSPElementCases, BodyForceFollowsTheSelfWeightLoads) {
    const double b[3] = {0.6, -9.81, -3.0}, rho = 1.8;
    for (const char *kind : kinds) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind, rho, b);
        auto sums = [&](double factor) {
            const Vector F(s.element->getResistingForce());
            for (int d = 0; d < s.dim; d++)
                EXPECT_NEAR(directionSum(s, F, d), -factor * weightOf(s, rho, b[d]), 1e-12) << factor << " " << d;
        };
        sums(1.0);
        sums(1.0);
        SelfWeight load(1, 1);
        ASSERT_EQ(s.element->addLoad(&load, 0.5), 0);
        sums(0.5);
        s.element->clearLoads();
        sums(1.0);
    }
}

// rho = 0: the mass has no solid part (the plain forms none at all), an inertia load changes
// nothing, and the force with inertia is the force (with the damping of a stiffness-proportional
// factor only). rho not 0 with alphaM alone: the force with inertia holds M a + alphaM M v.
TEST(SSPElementCases, DensityInertiaAndMassProportionalDamping) {
    const double none[3] = {0, 0, 0};
    for (const char *kind : kinds) {
        SCOPED_TRACE(kind);
        for (double rho : {0.0, 2.0}) {
            Specimen s = build(kind, rho, none);
            const int n = s.element->getDofCount();
            for (int a = 0; a < s.nodes; a++) {
                Node *node = s.domain->getNode(a + 1);
                Vector v(s.perNode), acc(s.perNode);
                for (int i = 0; i < s.perNode; i++) {
                    v(i) = 0.1 * (a + 1) - 0.02 * i;
                    acc(i) = 0.3 - 0.1 * a + 0.05 * i;
                }
                node->setTrialVel(v);
                node->setTrialAccel(acc);
                node->setNumColR(1);
                node->setR(0, 0, 1.0);
                node->setR(1, 0, 0.5);
            }
            const Matrix M(s.element->getMass());
            for (int a = 0; a < s.nodes; a++)
                for (int d = 0; d < s.dim; d++)
                    EXPECT_EQ(M(s.perNode * a + d, s.perNode * a + d) == 0.0, rho == 0.0) << a << " " << d;
            Vector ground(1);
            ground(0) = 2.5;
            const Vector before(s.element->getResistingForce());
            EXPECT_EQ(s.element->addInertiaLoadToUnbalance(ground), 0);
            const Vector after(s.element->getResistingForce());
            for (int a = 0; a < s.nodes; a++) {
                // the x rows take M 2.5, the y rows M 1.25 (the influence 0.5); z and the pressures nothing
                EXPECT_NEAR(after(s.perNode * a) - before(s.perNode * a), M(s.perNode * a, s.perNode * a) * 2.5, 1e-12);
                EXPECT_NEAR(after(s.perNode * a + 1) - before(s.perNode * a + 1),
                            M(s.perNode * a + 1, s.perNode * a + 1) * 1.25, 1e-12);
                for (int i = 2; i < s.perNode; i++)
                    EXPECT_EQ(after(s.perNode * a + i), before(s.perNode * a + i));
                // the lumped masses of the square and the cube are equal, rho_mix V / nodes
                if (rho != 0.0)
                    EXPECT_NEAR(M(s.perNode * a, s.perNode * a), (s.up ? 0.5 * rho + 0.5 : rho) / s.nodes, 1e-15);
            }
            for (int i = 0; i < n; i++)
                for (int j = 0; j < n; j++)
                    EXPECT_EQ(M(i, j), M(j, i));
            // two steps of the excitation: after clearLoads the next step's load stands alone
            s.element->clearLoads();
            EXPECT_EQ(s.element->addInertiaLoadToUnbalance(ground), 0);
            const Vector again(s.element->getResistingForce());
            for (int i = 0; i < n; i++)
                EXPECT_EQ(again(i), after(i)) << i;
            s.element->clearLoads();

            s.element->setRayleighDampingFactors(0.4, 0.0, 0.0, 0.0);
            const Vector F(s.element->getResistingForce());
            const Vector total(s.element->getResistingForceIncInertia());
            const Matrix C(s.element->getDampMatrix());
            for (int i = 0; i < n; i++) {
                double want = F(i);
                for (int j = 0; j < n; j++) {
                    const double vj = s.domain->getNode(j / s.perNode + 1)->getTrialVel()(j % s.perNode);
                    const double aj = s.domain->getNode(j / s.perNode + 1)->getTrialAccel()(j % s.perNode);
                    if (s.up)
                        want += M(i, j) * aj + C(i, j) * vj;  // the u-p forms: their own damping matrix
                    else
                        want += M(i, j) * (aj + 0.4 * vj);
                }
                EXPECT_NEAR(total(i), want, 1e-12 * (1.0 + std::fabs(want))) << "rho " << rho << " entry " << i;
            }
        }
    }
}

// setParameter: "material" with a point number outside 1 to 4 gives -1, with 2 (or 1) the remaining
// words reach the material; "materialState" registers id 5, which then reaches the material; the
// initial stiffness is the current tangent at every state, with zero pressure rows and columns.
TEST(SSPElementCases, ParameterWordsAndTheInitialStiffness) {
    const double none[3] = {0, 0, 0};
    for (const char *kind : kinds) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind, 0.0, none);
        Parameter p(1, 0), q(2, 0), state(3, 0);
        const char *five[] = {"material", "5", "E"}, *two[] = {"material", "2", "E"}, *stage[] = {"materialState"};
        EXPECT_EQ(s.element->setParameter(five, 3, p), -1);
        EXPECT_EQ(s.element->setParameter(two, 3, q), 0);
        EXPECT_EQ(s.element->setParameter(stage, 1, state), 0);
        const Matrix K0(s.element->getTangentStiff());
        Matrix stabilization(1, 1);
        if (SSPquad *quad = dynamic_cast<SSPquad *>(s.element))
            stabilization = quad->getStabilization();
        if (SSPbrick *brick = dynamic_cast<SSPbrick *>(s.element))
            stabilization = brick->getStabilization();
        q.update(2.0e4);
        // the stabilization built at setDomain stays
        if (SSPquad *quad = dynamic_cast<SSPquad *>(s.element))
            for (int i = 0; i < 8; i++)
                for (int j = 0; j < 8; j++)
                    EXPECT_EQ(quad->getStabilization()(i, j), stabilization(i, j));
        if (SSPbrick *brick = dynamic_cast<SSPbrick *>(s.element))
            for (int i = 0; i < 24; i++)
                for (int j = 0; j < 24; j++)
                    EXPECT_EQ(brick->getStabilization()(i, j), stabilization(i, j));
        // the material's modulus doubled: so did the material part of the tangent
        const Matrix K1(s.element->getTangentStiff());
        EXPECT_GT(K1(0, 0), K0(0, 0) * 1.05);
        const int n = s.element->getDofCount();
        for (int k = 0; k < 2; k++) {
            for (int a = 0; a < s.nodes; a++) {
                Vector u(s.perNode);
                u(0) = 1e-3 * (k + 1) * (a % 2);
                s.domain->getNode(a + 1)->setTrialDisp(u);
            }
            s.element->update();
            const Matrix Kt(s.element->getTangentStiff());
            const Matrix &Ki = s.element->getInitialStiff();
            for (int i = 0; i < n; i++)
                for (int j = 0; j < n; j++) {
                    EXPECT_EQ(Ki(i, j), Kt(i, j));
                    if (s.up && (i % s.perNode == s.perNode - 1 || j % s.perNode == s.perNode - 1))
                        EXPECT_EQ(Kt(i, j), 0.0);
                }
        }
        Information info;
        info.theDouble = 0.0;
        info.theInt = 0;
        EXPECT_EQ(s.element->updateParameter(2, info), 0);
        EXPECT_EQ(s.element->updateParameter(7, info), -1);
    }
}

// The u-p forms send the porosity e/(1 + e), not e (entry 6 of the square's record, 0.5 for e = 1;
// entry 6 of the brick's, 1/3 for e = 0.5), and under gravity b2 with no self-weight load the
// pressure rows of the square's force are 4 detJ0 t fDen k2 dN_I/dy b2 (the square of side 1:
// dN_I/dy = eta_I / 2); the permeability rows of the damping sum to zero and the damping is
// symmetric for an elastic skeleton.
TEST(SSPElementCases, PorosityRecordGravityFluxAndPermeabilityRows) {
    const double g[3] = {0.0, -9.81, 0.0};
    Specimen quad = build("SSPquadUP", 1.8, g);
    ByteChannel bytes;
    ASSERT_GE(quad.element->sendSelf(1, bytes), 0);
    double entry;
    std::memcpy(&entry, bytes.bytes.data() + 8 * 6, 8);
    EXPECT_EQ(entry, 0.5);
    const Vector F(quad.element->getResistingForce());
    const double eta[4] = {-1, -1, 1, 1};
    for (int I = 0; I < 4; I++)
        EXPECT_NEAR(F(3 * I + 2), 4.0 * 0.25 * 1.0 * 1.0 * 2e-4 * (eta[I] / 2.0) * -9.81, 1e-15) << I;

    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, 1.8);
    Domain d;
    for (int a = 0; a < 8; a++)
        d.addNode(new Node(a + 1, 4, cube[a][0], cube[a][1], cube[a][2]));
    const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Element *brick = new SSPbrickUP(1, tags, m, 2.2e5, 1.0, 1e-4, 2e-4, 3e-4, 0.5, 1e-6);
    ASSERT_TRUE(d.addElement(brick));
    ByteChannel brickBytes;
    ASSERT_GE(brick->sendSelf(1, brickBytes), 0);
    std::memcpy(&entry, brickBytes.bytes.data() + 8 * 6, 8);
    EXPECT_NEAR(entry, 1.0 / 3.0, 1e-16);
    for (Element *e : {quad.element, brick}) {
        const Matrix C(e->getDampMatrix());
        const int n = e->getDofCount(), per = n / e->getNodeCount();
        for (int i = 0; i < n; i++) {
            double row = 0.0;
            for (int j = 0; j < n; j++) {
                EXPECT_NEAR(C(i, j), C(j, i), 1e-15 * (1.0 + std::fabs(C(i, j))));
                if (i % per == per - 1 && j % per == per - 1)
                    row += C(i, j);
            }
            if (i % per == per - 1)
                EXPECT_NEAR(row, 0.0, 1e-18) << i;
        }
    }
}
