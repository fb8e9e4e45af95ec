#include <gtest/gtest.h>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/routine/fElement.h"
#include "element/routine/fElmt02.h"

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
    for (int type : {1, 3, 4, 5, 0, 6, -1}) {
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
