#include <gtest/gtest.h>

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
