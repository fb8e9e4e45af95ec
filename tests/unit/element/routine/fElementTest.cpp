#include <gtest/gtest.h>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/routine/fElement.h"
#include "element/routine/ElementRoutineBlock.h"
#include "element/routine/fElmt02.h"

#include <string>

namespace {
struct PlaneBar : ::testing::Test {
    Domain domain;
    void SetUp() override {
        domain.addNode(new Node(1, 2, 0.0, 0.0));
        domain.addNode(new Node(2, 2, 3.0, 4.0));
    }
};

// An fElement of the given routine type over nodes 1 and 2.
struct Routine : fElement {
    Routine(int tag, int type) : fElement(tag, 99, type, 3, 2, 2, 2, 0, 0) {
        connectedNodes(0) = 1;
        connectedNodes(1) = 2;
    }
};
}  // namespace

// A placeholder routine (no routine of that number linked) or an unknown type is refused at set-up
// instead of running with zero stiffness.
TEST_F(PlaneBar, BadInputPlaceholderAndUnknownRoutineTypesAreRefused) {
    for (int type : {1, 3, 4, 5, 0, 6, 7, -1}) {
        Routine element(1, type);
        EXPECT_EQ(element.checkSetDomain(&domain), -1) << "type " << type;
    }
    Routine bar(1, 2);
    EXPECT_EQ(bar.checkSetDomain(&domain), 0);
}

// elmt02: EA/L along the direction (0.6, 0.8) and N from the axial strain.
TEST_F(PlaneBar, Elmt02StiffnessAndForceAreThoseOfTheBar) {
    fElmt02 *bar = new fElmt02(1, 1, 2, 2.0, 10.0, 0.0);
    ASSERT_EQ(bar->checkSetDomain(&domain), 0);
    ASSERT_TRUE(domain.addElement(bar));
    const double k = 2.0 * 10.0 / 5.0;
    const double db[4] = {0.6, 0.8, -0.6, -0.8};
    const Matrix &K = bar->getTangentStiff();
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++)
            EXPECT_NEAR(K(a, b), k * db[a] * db[b], 1e-12) << a << "," << b;
    Vector u(2);
    u(0) = 0.6 * 0.1;
    u(1) = 0.8 * 0.1;  // elongation 0.1
    domain.getNode(2)->setTrialDisp(u);
    bar->update();
    const Vector &P = bar->getResistingForce();
    const double N = 2.0 * 10.0 * 0.1 / 5.0;
    for (int a = 0; a < 4; a++)
        EXPECT_NEAR(P(a), -N * db[a], 1e-12) << a;
    const Matrix &M = bar->getMass();
    for (int a = 0; a < 4; a++)
        EXPECT_EQ(M(a, a), 0.0);
}

TEST_F(PlaneBar, BadInputZeroLengthBarIsRefused) {
    domain.addNode(new Node(3, 2, 0.0, 0.0));
    fElmt02 bar(1, 1, 3, 2.0, 10.0, 0.0);
    EXPECT_EQ(bar.checkSetDomain(&domain), -1);
}

// An element that never joined a Domain (a refused command prints it) answers without its nodes.
TEST_F(PlaneBar, BadInputElementWithoutDomainPrintsAndAnswersSafely) {
    fElmt02 bar(1, 1, 99, 2.0, 10.0, 0.0);
    TVL_Stream &s = errorStream;
    bar.Print(s, 0);
    EXPECT_EQ(bar.getTangentStiff().noRows(), 1);
    EXPECT_EQ(bar.getResistingForce().Size(), 1);
}

namespace {
// elmt02 over nodes 1 and 2 whose area the test can change between calls.
struct Bar : fElmt02 {
    Bar(int tag, double rho = 0.0) : fElmt02(tag, 1, 2, 2.0, 10.0, rho) {}
    void setArea(double A) { data[0] = A; }
};
}  // namespace

// Two bars of one nst hand out one stiffness object: the second call overwrites the first result.
// elmt02's tangent is that of the undeformed bar whatever the displacement; getInitialStiff keeps the
// tangent of its first call (an area changed after it changes the tangent only); no damping matrix.
TEST_F(PlaneBar, RoutineResultsSharedInitialStiffnessKept) {
    Bar *a = new Bar(1), *b = new Bar(2);
    ASSERT_TRUE(domain.addElement(a));
    ASSERT_TRUE(domain.addElement(b));
    const Matrix &Ka = a->getTangentStiff();
    const Matrix K0(Ka);
    b->setArea(4.0);
    const Matrix &Kb = b->getTangentStiff();
    EXPECT_EQ(&Ka, &Kb);
    EXPECT_NEAR(Ka(0, 0), 2.0 * K0(0, 0), 1e-12) << "overwritten by the second bar's";
    Vector u(2);
    u(0) = 1.5;
    u(1) = -2.0;
    domain.getNode(2)->setTrialDisp(u);
    a->update();
    const Matrix &Kd = a->getTangentStiff();
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_NEAR(Kd(i, j), K0(i, j), 1e-12) << "deformed: " << i << "," << j;
    const Matrix Ki(a->getInitialStiff());
    a->setArea(6.0);
    EXPECT_NEAR(a->getTangentStiff()(0, 0), 3.0 * K0(0, 0), 1e-12);
    const Matrix &Ki2 = a->getInitialStiff();
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(Ki2(i, j), Ki(i, j)) << "initial stiffness of the first call " << i << "," << j;
    const Matrix &C = a->getDampMatrix();
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(C(i, j), 0.0);
}

// The routine sees the updates since the last commit (3.0 after three), a commit or a revert sets
// the count back to 0; a bar without history gets the history positions (1, 1, 1).
TEST_F(PlaneBar, RoutineBlockUpdateCountAndHistoryPositions) {
    Bar *bar = new Bar(1);
    ASSERT_TRUE(domain.addElement(bar));
    bar->commitState();
    for (int i = 0; i < 3; i++)
        bar->update();
    bar->getTangentStiff();
    EXPECT_EQ(elementRoutineBlock.updateCount, 3.0);
    EXPECT_EQ(elementRoutineBlock.historyPositions[0], 1);
    EXPECT_EQ(elementRoutineBlock.historyPositions[1], 1);
    EXPECT_EQ(elementRoutineBlock.historyPositions[2], 1);
    bar->commitState();
    bar->getTangentStiff();
    EXPECT_EQ(elementRoutineBlock.updateCount, 0.0);
    bar->update();
    bar->revertToLastCommit();
    bar->getTangentStiff();
    EXPECT_EQ(elementRoutineBlock.updateCount, 0.0);
}

// The inertia load of a ground acceleration enters the force with inertia as it enters the resisting
// force (README routine-element-inertia-load): a bar of rho 0.5 at rest under a ground acceleration of
// 2 along x has the load -m a at each node, m = rho A L / 2 = 2.5, in both.
TEST_F(PlaneBar, RoutineInertiaLoadInBothForces) {
    Bar *bar = new Bar(1, 0.5);
    ASSERT_TRUE(domain.addElement(bar));
    // the ground motion's influence: x of each node follows the first excitation
    for (int tag : {1, 2}) {
        Node *n = domain.getNode(tag);
        n->setNumColR(1);
        n->setR(0, 0, 1.0);
    }
    Vector accel(1);
    accel(0) = 2.0;
    EXPECT_EQ(bar->addInertiaLoadToUnbalance(accel), 0);
    const Vector P(bar->getResistingForce());
    const Vector &Pi = bar->getResistingForceIncInertia();
    EXPECT_NEAR(P(0), 2.5 * 2.0, 1e-12);
    EXPECT_NEAR(P(2), 2.5 * 2.0, 1e-12);
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(Pi(i), P(i), 1e-12) << i;
}

// Print with the in unit -1 echoes the routine's report lines to standard output besides the error
// stream.
TEST_F(PlaneBar, RoutinePrintEchoesToStandardOutput) {
    Bar *bar = new Bar(1);
    ASSERT_TRUE(domain.addElement(bar));
    testing::internal::CaptureStdout();
    ErrorStreamCapture capture;
    bar->Print(errorStream, 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("strain"), std::string::npos) << out;
    EXPECT_NE(out.find("Area"), std::string::npos) << out;
    EXPECT_NE(capture.text().find("strain"), std::string::npos) << capture.text();
}
