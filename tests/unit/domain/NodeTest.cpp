#include <gtest/gtest.h>

#include <string>

#include "../channel/ByteChannel.h"
#include "TestSpring.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values) v(i++) = x;
    return v;
}
}  // namespace

// After a commit at 0.1: setTrialDisp(0.3) -> step and iteration increments 0.2;
// incrTrialDisp(0.05) -> trial 0.35, step 0.25, iteration 0.05; revert -> 0.1, 0, 0.
TEST(Node, TrialCommittedAndIncrementsThroughCommitAndRevert) {
    Node n(1, 1, 0.0);
    EXPECT_EQ(n.getDisp().Size(), 1);
    EXPECT_EQ(n.getDisp()(0), 0.0);
    n.setTrialDisp(vec({0.1}));
    n.commitState();
    EXPECT_DOUBLE_EQ(n.getDisp()(0), 0.1);
    EXPECT_EQ(n.getStepDispIncrement()(0), 0.0);
    EXPECT_EQ(n.getIterationDispIncrement()(0), 0.0);

    n.setTrialDisp(vec({0.3}));
    EXPECT_DOUBLE_EQ(n.getStepDispIncrement()(0), 0.2);
    EXPECT_DOUBLE_EQ(n.getIterationDispIncrement()(0), 0.2);
    n.incrTrialDisp(vec({0.05}));
    EXPECT_DOUBLE_EQ(n.getTrialDisp()(0), 0.35);
    EXPECT_DOUBLE_EQ(n.getStepDispIncrement()(0), 0.25);
    EXPECT_DOUBLE_EQ(n.getIterationDispIncrement()(0), 0.05);
    EXPECT_DOUBLE_EQ(n.getDisp()(0), 0.1);

    n.revertToLastCommit();
    EXPECT_DOUBLE_EQ(n.getTrialDisp()(0), 0.1);
    EXPECT_EQ(n.getStepDispIncrement()(0), 0.0);
    EXPECT_EQ(n.getIterationDispIncrement()(0), 0.0);

    // a second trial in one step: the iteration increment is the change between the two trials
    n.setTrialDisp(vec({0.2}));
    n.setTrialDisp(vec({0.5}));
    EXPECT_DOUBLE_EQ(n.getStepDispIncrement()(0), 0.4);
    EXPECT_DOUBLE_EQ(n.getIterationDispIncrement()(0), 0.3);

    Node fresh(2, 2, 0.0, 0.0);
    fresh.incrTrialDisp(vec({0.4, -0.2}));
    EXPECT_EQ(fresh.getDisp()(1), 0.0);
    EXPECT_EQ(fresh.getTrialDisp()(1), -0.2);
    EXPECT_EQ(fresh.getStepDispIncrement()(1), -0.2);
    EXPECT_EQ(fresh.getIterationDispIncrement()(1), -0.2);
}

// A node stepped by increments and one given the same trial displacements hold the same state to
// the bit: the increments are the differences of the displacements, so an element sees one state
// whichever way the node got there (an increment that rounds in the sum, 0.2 added to 0.1, gives
// the increment the sum shows, 0.30000000000000004 - 0.1).
TEST(Node, IncrementsAreTheDifferencesOfTheDisplacements) {
    Node stepped(1, 2, 0.0, 0.0), set(2, 2, 0.0, 0.0);
    stepped.setTrialDisp(vec({0.1, -1.0}));
    set.setTrialDisp(vec({0.1, -1.0}));
    stepped.commitState();
    set.commitState();
    for (const Vector &du : {vec({0.2, 3.0e-17}), vec({1.0e-3, -0.7}), vec({-0.3, 2.0})}) {
        stepped.incrTrialDisp(du);
        set.setTrialDisp(stepped.getTrialDisp());
        for (int d = 0; d < 2; d++) {
            EXPECT_EQ(stepped.getTrialDisp()(d), set.getTrialDisp()(d));
            EXPECT_EQ(stepped.getStepDispIncrement()(d), set.getStepDispIncrement()(d)) << d;
            EXPECT_EQ(stepped.getIterationDispIncrement()(d), set.getIterationDispIncrement()(d)) << d;
        }
    }
    Node one(3, 1, 0.0);
    one.setTrialDisp(vec({0.1}));
    one.incrTrialDisp(vec({0.2}));
    EXPECT_EQ(one.getIterationDispIncrement()(0), one.getTrialDisp()(0) - 0.1);
    EXPECT_NE(one.getIterationDispIncrement()(0), 0.2);
}

TEST(Node, VelocityAndAccelerationCommitAndRevert) {
    Node n(1, 2, 0.0, 0.0);
    n.setTrialVel(vec({1.0, 2.0}));
    n.setTrialAccel(vec({3.0, 4.0}));
    EXPECT_EQ(n.getVel()(0), 0.0);
    n.commitState();
    EXPECT_EQ(n.getVel()(1), 2.0);
    EXPECT_EQ(n.getAccel()(1), 4.0);
    n.incrTrialVel(vec({1.0, 1.0}));
    n.incrTrialAccel(vec({-1.0, -1.0}));
    EXPECT_EQ(n.getTrialVel()(0), 2.0);
    EXPECT_EQ(n.getTrialAccel()(0), 2.0);
    n.revertToLastCommit();
    EXPECT_EQ(n.getTrialVel()(0), 1.0);
    EXPECT_EQ(n.getTrialAccel()(0), 3.0);
    Matrix M(2, 2);
    M(0, 0) = 5.0;
    n.setMass(M);
    n.revertToStart();
    EXPECT_EQ(n.getTrialVel()(1), 0.0);
    EXPECT_EQ(n.getAccel()(1), 0.0);
    EXPECT_EQ(n.getMass()(0, 0), 5.0);  // mass and coordinates are kept
}

// 1 DOF: M = 2, a = 3, v = 4, alphaM = 0.1, P = 10 -> 10 - 6 - 0.8 = 3.2.
TEST(Node, UnbalanceWithInertiaAndReactions) {
    Node n(1, 1, 0.0);
    Matrix M(1, 1);
    M(0, 0) = 2.0;
    n.setMass(M);
    n.setRayleighDampingFactor(0.1);
    n.setTrialAccel(vec({3.0}));
    n.setTrialVel(vec({4.0}));
    n.addunbalLoad(vec({5.0}), 2.0);
    EXPECT_DOUBLE_EQ(n.getunbalLoadWithInertia()(0), 3.2);

    n.resetReaction(0);
    EXPECT_DOUBLE_EQ(n.getReaction()(0), -10.0);
    n.resetReaction(1);
    EXPECT_DOUBLE_EQ(n.getReaction()(0), -3.2);
    n.resetReaction(2);
    EXPECT_DOUBLE_EQ(n.getReaction()(0), 0.8);
    n.addReactionForce(vec({1.5}), 2.0);
    EXPECT_DOUBLE_EQ(n.getReaction()(0), 3.8);
    EXPECT_DOUBLE_EQ(n.getDampMatrix()(0, 0), 0.2);
}

TEST(Node, MassGroundInfluenceAndEigenvectors) {
    Node n(1, 3, 0.0, 0.0);
    EXPECT_EQ(n.getMass().noRows(), 3);
    EXPECT_EQ(n.getMass()(1, 1), 0.0);
    Matrix M(3, 3);
    M(0, 0) = M(1, 1) = 2.0;
    ASSERT_EQ(n.setMass(M), 0);
    Node alpha(2, 3, 0.0, 0.0);
    alpha.setMass(M);
    alpha.setRayleighDampingFactor(0.05);
    EXPECT_DOUBLE_EQ(alpha.getDampMatrix()(1, 1), 0.1);
    EXPECT_EQ(alpha.getDampMatrix()(2, 2), 0.0);

    // uniform excitation along x: P -= M R a_g
    n.setNumColR(1);
    EXPECT_EQ(n.setR(3, 0, 1.0), -1);
    ASSERT_EQ(n.setR(0, 0, 1.0), 0);
    n.addInertiaLoadToUnbalance(vec({0.5}), 1.0);
    EXPECT_DOUBLE_EQ(n.getunbalLoad()(0), -1.0);
    EXPECT_EQ(n.getunbalLoad()(1), 0.0);
    EXPECT_DOUBLE_EQ(n.getRV(vec({2.0}))(0), 2.0);
    EXPECT_EQ(n.getRV(vec({2.0, 1.0}))(0), 0.0);  // wrong size: zero

    EXPECT_FALSE(n.hasEigenvectors());
    EXPECT_EQ(n.setNumEigenvectors(0), -1);
    ASSERT_EQ(n.setNumEigenvectors(2), 0);
    EXPECT_EQ(n.setEigenvectors(3, vec({1, 2, 3})), -1);
    EXPECT_EQ(n.setEigenvectors(2, vec({1, 2})), -2);
    ASSERT_EQ(n.setEigenvectors(2, vec({1, 2, 3})), 0);
    EXPECT_EQ(n.getEigenvectors()(2, 1), 3.0);
    EXPECT_EQ(n.getEigenvectors()(2, 0), 0.0);

    EXPECT_EQ(n.getResponse(7), nullptr);
    EXPECT_EQ(n.getResponse(1), &n.getDisp());
    EXPECT_EQ(n.getResponse(6), &n.getReaction());
}

// The single-excitation entries a solid element takes are those of getRV, to the bit (a negative
// excitation on a zero influence entry included); any other node or excitation is refused with
// nothing written.
TEST(Node, SingleExcitationRVIsGetRVToTheBit) {
    Node n(1, 3, 0.0, 0.0);
    double rv[3] = {7.0, 7.0, 7.0};
    EXPECT_FALSE(n.singleExcitationRV(vec({0.5}), 3, rv));  // no influence matrix
    n.setNumColR(1);
    n.setR(0, 0, 1.0);
    n.setR(1, 0, -0.25);
    for (double ag : {0.37, -0.37, 0.0}) {
        ASSERT_TRUE(n.singleExcitationRV(vec({ag}), 3, rv));
        const Vector &expected = n.getRV(vec({ag}));
        for (int i = 0; i < 3; i++) {
            std::uint64_t a, b;
            std::memcpy(&a, &rv[i], sizeof a);
            std::memcpy(&b, &expected(i), sizeof b);
            EXPECT_EQ(a, b) << "excitation " << ag << " entry " << i;
        }
    }
    const double before[3] = {rv[0], rv[1], rv[2]};
    EXPECT_FALSE(n.singleExcitationRV(vec({0.5, 1.0}), 3, rv));  // two excitations
    EXPECT_FALSE(n.singleExcitationRV(vec({0.5}), 2, rv));       // another DOF count
    Node two(2, 3, 0.0, 0.0);
    two.setNumColR(2);
    EXPECT_FALSE(two.singleExcitationRV(vec({0.5}), 3, rv));  // an influence matrix of two columns
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(rv[i], before[i]);
}

TEST(Node, ParametersReachMassAndCoordinates) {
    Domain d;
    Node *n = new Node(1, 2, 1.0, 2.0);
    d.addNode(n);
    Matrix M(2, 2);
    M(0, 0) = M(1, 1) = 1.0;
    n->setMass(M);
    const char *massXY[] = {"mass", "xy"};
    const char *coordY[] = {"coord", "2"};
    const char *coordBad[] = {"coord", "4"};
    Parameter *pm = new Parameter(1, n, massXY, 2);
    Parameter *pc = new Parameter(2, n, coordY, 2);
    EXPECT_EQ(pm->getNumTargets(), 1);
    EXPECT_EQ(pc->getNumTargets(), 1);
    Parameter bad(3, n, coordBad, 2);
    EXPECT_EQ(bad.getNumTargets(), 0);
    d.addParameter(pm);
    d.addParameter(pc);
    EXPECT_EQ(d.updateParameter(1, 4.0), 0);
    EXPECT_EQ(n->getMass()(0, 0), 4.0);
    EXPECT_EQ(n->getMass()(1, 1), 4.0);
    EXPECT_EQ(d.updateParameter(2, 7.5), 0);
    EXPECT_EQ(n->getCoordinates()(1), 7.5);
}

TEST(NodeBadInput, WrongSizesChangeNothing) {
    Node n(1, 2, 0.0, 0.0);
    n.setTrialDisp(vec({1.0, 2.0}));
    EXPECT_EQ(n.setTrialDisp(vec({1.0})), -2);
    EXPECT_EQ(n.setTrialDisp(5.0, 2), -2);
    EXPECT_EQ(n.setTrialDisp(5.0, -1), -2);
    EXPECT_EQ(n.setTrialVel(vec({1.0, 2.0, 3.0})), -2);
    EXPECT_EQ(n.setTrialAccel(vec({})), -2);
    EXPECT_EQ(n.incrTrialDisp(vec({1.0})), -2);
    EXPECT_EQ(n.addunbalLoad(vec({1.0})), -1);
    EXPECT_EQ(n.addReactionForce(vec({1.0}), 1.0), -1);
    EXPECT_EQ(n.setMass(Matrix(3, 3)), -1);
    EXPECT_EQ(n.getTrialDisp()(1), 2.0);
    EXPECT_EQ(n.getunbalLoad()(0), 0.0);
    // eigenvectors asked before an eigen analysis: an empty answer, the program goes on
    EXPECT_EQ(n.getEigenvectors().noCols(), 0);
}

namespace {
// The ten views of a node's motion, bit by bit.
bool sameMotion(Node &a, Node &b) {
    const Vector *va[] = {&a.getTrialDisp(), &a.getDisp(), &a.getStepDispIncrement(),
                          &a.getIterationDispIncrement(), &a.getTrialVel(), &a.getVel(), &a.getTrialAccel(),
                          &a.getAccel()};
    const Vector *vb[] = {&b.getTrialDisp(), &b.getDisp(), &b.getStepDispIncrement(),
                          &b.getIterationDispIncrement(), &b.getTrialVel(), &b.getVel(), &b.getTrialAccel(),
                          &b.getAccel()};
    for (int k = 0; k < 8; k++) {
        if (va[k]->Size() != vb[k]->Size()) return false;
        for (int i = 0; i < va[k]->Size(); i++)
            if (std::memcmp(&(*va[k])(i), &(*vb[k])(i), sizeof(double)) != 0) return false;
    }
    return true;
}

// x merged into the node's trial values at eqn, as the setters take it.
Vector merged(const Vector &trial, const Vector &x, const ID &eqn) {
    Vector v(trial);
    for (int i = 0; i < eqn.Size() && i < v.Size(); i++)
        if (eqn(i) >= 0 && eqn(i) < x.Size()) v(i) = x(eqn(i));
    return v;
}
}  // namespace

// The analysis side's write-backs are the setters applied to the merged vectors, to the bit:
// DOFs without an equation (negative, past the end of x, or past the end of eqn) keep their trial
// value and their increments follow from it; vectors of different sizes take the separate path.
TEST(Node, WriteBacksAreTheSettersOfTheMergedVectors) {
    struct Case {
        int ndf;
        std::vector<int> eqn;
        int numEqn;
    } cases[] = {
        {1, {0}, 3}, {1, {-1}, 3}, {1, {5}, 3}, {2, {2, -1}, 3}, {3, {0, 7, 1}, 3}, {6, {0, 1, -2, 2, 4, 3}, 5},
        {4, {1, 0}, 3},  // eqn shorter than ndf
    };
    for (const Case &c : cases) {
        ID eqn(static_cast<int>(c.eqn.size()));
        for (int i = 0; i < eqn.Size(); i++) eqn(i) = c.eqn[i];
        Vector u(c.numEqn), v(c.numEqn), a(c.numEqn), v2(c.numEqn + 1), start(c.ndf);
        for (int i = 0; i < c.numEqn; i++) {
            u(i) = 0.1 * (i + 1) / 3.0;
            v(i) = -0.7 * (i + 2) / 7.0;
            a(i) = 1.3 * (i + 3) / 11.0;
            v2(i) = v(i);
        }
        for (int i = 0; i < c.ndf; i++) start(i) = 0.01 * (i + 1) / 9.0;
        Node fused(1, c.ndf, 0.0), reference(2, c.ndf, 0.0), split(3, c.ndf, 0.0);
        for (Node *n : {&fused, &reference, &split}) {
            n->setTrialDisp(start);
            n->setTrialVel(start);
            n->setTrialAccel(start);
            n->commitState();
            n->setTrialDisp(start * 2.0);
        }
        fused.mergeTrialResponse(u, v, a, eqn);
        split.mergeTrialDisp(u, eqn);
        split.mergeTrialVel(v, eqn);
        split.mergeTrialAccel(a, eqn);
        reference.setTrialDisp(merged(reference.getTrialDisp(), u, eqn));
        reference.setTrialVel(merged(reference.getTrialVel(), v, eqn));
        reference.setTrialAccel(merged(reference.getTrialAccel(), a, eqn));
        EXPECT_TRUE(sameMotion(fused, reference)) << "ndf " << c.ndf;
        EXPECT_TRUE(sameMotion(split, reference)) << "ndf " << c.ndf;

        fused.mergeTrialVelAccel(a, u, eqn);
        reference.setTrialVel(merged(reference.getTrialVel(), a, eqn));
        reference.setTrialAccel(merged(reference.getTrialAccel(), u, eqn));
        EXPECT_TRUE(sameMotion(fused, reference)) << "ndf " << c.ndf;

        // velocity and acceleration vectors of different sizes
        fused.mergeTrialVelAccel(v2, a, eqn);
        fused.mergeTrialResponse(u, v2, a, eqn);
        reference.setTrialVel(merged(reference.getTrialVel(), v2, eqn));
        reference.setTrialAccel(merged(reference.getTrialAccel(), a, eqn));
        reference.setTrialDisp(merged(reference.getTrialDisp(), u, eqn));
        reference.setTrialVel(merged(reference.getTrialVel(), v2, eqn));
        EXPECT_TRUE(sameMotion(fused, reference)) << "ndf " << c.ndf;

        fused.commitState();
        reference.commitState();
        EXPECT_TRUE(sameMotion(fused, reference)) << "ndf " << c.ndf;
    }
}

// P - M a - alphaM M v against the Vector kernels it replaces, to the bit, for one DOF (served
// inline) and three, with and without damping, and after the mass changed through a parameter.
TEST(Node, UnbalanceWithInertiaIsTheKernelsResultToTheBit) {
    for (int ndf : {1, 3}) {
        for (double alphaM : {0.0, 0.37, 1.0}) {
            Domain d;
            Node *n = new Node(1, ndf, 0.0);
            d.addNode(n);
            Matrix M(ndf, ndf);
            Vector a(ndf), v(ndf), P(ndf);
            for (int i = 0; i < ndf; i++) {
                for (int j = 0; j < ndf; j++) M(i, j) = (i == j ? 2.1 : 0.3) / (1 + i + j);
                a(i) = 0.3 / (i + 7);
                v(i) = -1.1 / (i + 3);
                P(i) = 0.7 / (i + 1);
            }
            n->setMass(M);
            n->setRayleighDampingFactor(alphaM);
            n->setTrialAccel(a);
            n->setTrialVel(v);
            n->addunbalLoad(P, 1.0);
            const char *massX[] = {"mass", "x"};
            Parameter *pm = new Parameter(1, n, massX, 2);
            d.addParameter(pm);
            for (int round = 0; round < 2; round++) {
                if (round == 1) {
                    d.updateParameter(1, 5.3);
                    M(0, 0) = 5.3;
                }
                Vector expected(P);
                expected.addMatrixVector(1.0, M, a, -1.0);
                if (alphaM != 0.0) expected.addMatrixVector(1.0, M, v, -alphaM);
                const Vector &got = n->getunbalLoadWithInertia();
                ASSERT_EQ(got.Size(), ndf);
                for (int i = 0; i < ndf; i++)
                    EXPECT_EQ(std::memcmp(&got(i), &expected(i), sizeof(double)), 0)
                        << "ndf " << ndf << " alphaM " << alphaM << " round " << round << " entry " << i;
            }
        }
    }
}

// A load first added with factor 2 is stored twice over; the next one is added once. The inertia
// of a ground motion needs both a mass and an influence matrix: without either nothing changes.
TEST(Node, UnbalancedLoadAccumulatesAndGroundInertiaNeedsMassAndInfluence) {
    Node n(1, 2, 0.0, 0.0);
    EXPECT_EQ(n.addunbalLoad(vec({1.0, -2.0}), 2.0), 0);
    EXPECT_EQ(n.addunbalLoad(vec({0.5, 0.5}), 1.0), 0);
    EXPECT_EQ(n.getunbalLoad()(0), 2.5);
    EXPECT_EQ(n.getunbalLoad()(1), -3.5);

    Node noMass(2, 2, 0.0, 0.0), noR(3, 2, 0.0, 0.0);
    noMass.setNumColR(1);
    noMass.setR(0, 0, 1.0);
    Matrix M(2, 2);
    M(0, 0) = M(1, 1) = 3.0;
    noR.setMass(M);
    for (Node *node : {&noMass, &noR}) {
        node->addunbalLoad(vec({1.0, 1.0}), 1.0);
        EXPECT_EQ(node->addInertiaLoadToUnbalance(vec({9.0}), 1.0), 0);
        EXPECT_EQ(node->getunbalLoad()(0), 1.0);
        EXPECT_EQ(node->getunbalLoad()(1), 1.0);
    }
}

// getunbalLoadWithInertia and getRV hand out one holder: the second call overwrites the first's
// answer. revertToStart keeps the coordinates (and the mass).
TEST(Node, InertiaUnbalanceAndRVShareTheirHolder) {
    Node n(1, 1, 4.0);
    Matrix M(1, 1);
    M(0, 0) = 2.0;
    n.setMass(M);
    n.setNumColR(1);
    n.setR(0, 0, 1.0);
    n.addunbalLoad(vec({10.0}), 1.0);
    n.setTrialAccel(vec({1.0}));
    const Vector &withInertia = n.getunbalLoadWithInertia();
    EXPECT_EQ(withInertia(0), 8.0);
    const Vector &rv = n.getRV(vec({-0.5}));
    EXPECT_EQ(&rv, &withInertia);
    EXPECT_EQ(withInertia(0), -0.5);
    n.revertToStart();
    EXPECT_EQ(n.getCoordinates()(0), 4.0);
    EXPECT_EQ(n.getMass()(0, 0), 2.0);
}

// Mass damping needs alphaM: a node with mass and alphaM 0 damps nothing. The refusals of setR,
// getRV and setNumEigenvectors say why, and setR leaves R as it was.
TEST(NodeBadInput, DampingAndTheInfluenceAndEigenvectorRefusals) {
    Node n(1, 3, 0.0, 0.0);
    Matrix M(3, 3);
    M(0, 0) = M(1, 1) = 2.0;
    n.setMass(M);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(n.getDampMatrix()(i, i), 0.0);
    n.setNumColR(1);
    n.setR(1, 0, 1.0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(n.setR(3, 0, 7.0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Node:setR() - row, col index out of range\n");
    EXPECT_EQ(n.getRV(vec({1.0}))(1), 1.0);  // R unchanged
    EXPECT_EQ(n.getRV(vec({1.0}))(0), 0.0);
    testing::internal::CaptureStderr();
    const Vector &zero = n.getRV(vec({1.0, 2.0}));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("WARNING Node::getRV() - R and V of incompatable dimesions\nR: ", 0), 0u) << said;
    EXPECT_NE(said.find("V: "), std::string::npos) << said;
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(zero(i), 0.0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(n.setNumEigenvectors(0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Node::setNumEigenvectors() - 0 < 0\n");
}

// The node's own answers to the parameter words: "mass" "xy" is code 7, "coord" "4" is nothing
// (without a word), any other first word is warned about; updating a coordinate to the value it
// has touches no element, another value hands every element the Domain again.
TEST(Node, ParameterWordsAndACoordinateUpdate) {
    Domain d;
    Node *n = new Node(1, 2, 1.0, 2.0);
    d.addNode(n);
    d.addNode(new Node(2, 2, 3.0, 2.0));
    domaintest::TestSpring *spring = new domaintest::TestSpring(1, {1, 2}, 2, 1.0);
    d.addElement(spring);
    Parameter p(1, nullptr, nullptr, 0);
    const char *massXY[] = {"mass", "xy"}, *coord4[] = {"coord", "4"}, *foo[] = {"foo", "1"};
    EXPECT_GE(n->setParameter(massXY, 2, p), 0);
    ASSERT_EQ(p.getNumTargets(), 1);
    EXPECT_EQ(p.getTargetID(0), 7);
    testing::internal::CaptureStderr();
    EXPECT_EQ(n->setParameter(coord4, 2, p), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(n->setParameter(foo, 2, p), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARNING: Could not set parameter in Node. \n");
    EXPECT_EQ(p.getNumTargets(), 1);

    const int before = spring->numSetDomain;
    Information sameY(2.0);
    n->updateParameter(5, sameY);
    EXPECT_EQ(spring->numSetDomain, before);
    Information newY(2.5);
    n->updateParameter(5, newY);
    EXPECT_EQ(n->getCoordinates()(1), 2.5);
    EXPECT_EQ(spring->numSetDomain, before + 1);
}

// A node without mass sent and received into the broker's empty node: no mass; the trial state is
// the committed one received, with both increments zero.
TEST(Node, RecordWithoutMassArrivesAtItsCommittedState) {
    Node sent(4, 2, 1.5, -2.0);
    sent.setTrialDisp(vec({0.1, 0.2}));
    sent.commitState();
    sent.setTrialDisp(vec({0.7, 0.9}));  // a trial the record does not carry
    ByteChannel channel;
    ASSERT_EQ(sent.sendSelf(3, channel), 0);
    Node got(1);
    ASSERT_EQ(got.recvSelf(3, channel, FEM_ObjectBrokerAllClasses::instance()), 0);
    EXPECT_EQ(got.getTag(), 4);
    EXPECT_EQ(got.getDofCount(), 2);
    EXPECT_FALSE(got.hasMass());
    EXPECT_EQ(got.getCoordinates()(1), -2.0);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(got.getTrialDisp()(i), sent.getDisp()(i));
        EXPECT_EQ(got.getDisp()(i), sent.getDisp()(i));
        EXPECT_EQ(got.getStepDispIncrement()(i), 0.0);
        EXPECT_EQ(got.getIterationDispIncrement()(i), 0.0);
    }
}

// The displacement gradients of another count of gradients replace the stored matrix by zeros of
// the new shape before the column is stored.
TEST(Node, DisplacementSensitivityOfAnotherShapeStartsFromZeros) {
    Node n(1, 2, 0.0, 0.0);
    n.saveDispSensitivity(vec({1.0, 2.0}), 0, 2);
    n.saveDispSensitivity(vec({3.0, 4.0}), 1, 2);
    n.saveDispSensitivity(vec({5.0, 6.0}), 1, 3);
    EXPECT_EQ(n.getDispSensitivity(1, 0), 0.0);
    EXPECT_EQ(n.getDispSensitivity(2, 0), 0.0);
    EXPECT_EQ(n.getDispSensitivity(1, 1), 5.0);
    EXPECT_EQ(n.getDispSensitivity(2, 1), 6.0);
    EXPECT_EQ(n.getDispSensitivity(1, 2), 0.0);
}
