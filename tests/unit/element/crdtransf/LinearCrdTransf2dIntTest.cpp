/*
 * Runs the interaction transformation beside the linear one on the same nodes and offsets,
 * comparing length, basic displacements, end forces and stiffness. A second case initializes it on
 * nodes that have already moved, then compares its two local-to-global stiffness rotations and
 * checks the return code for a member of no length.
 */
#include <gtest/gtest.h>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}
}  // namespace

// With nodes at rest when the element is defined, the interaction transformation is the linear one.
TEST(LinearCrdTransf2dIntTest, SameBasicSystemAsTheLinearTransformation) {
    // Inclined member with unequal offsets: the ends sit at (1.1, 1.8) and (5.0, 5.3), so both
    // direction cosines and the offset terms enter the results.
    Node nI(1, 3, 1.0, 2.0), nJ(2, 3, 5.0, 5.0);
    const Vector oI = vec({0.1, -0.2}), oJ = vec({0.0, 0.3});
    LinearCrdTransf2d lin(1, oI, oJ);
    LinearCrdTransf2dInt lint(2, oI, oJ);
    ASSERT_EQ(lin.initialize(&nI, &nJ), 0);
    ASSERT_EQ(lint.initialize(&nI, &nJ), 0);
    EXPECT_DOUBLE_EQ(lint.getUndeformedLength(), lin.getUndeformedLength());
    nI.setTrialDisp(vec({0.01, -0.02, 0.03}));
    nJ.setTrialDisp(vec({0.05, 0.04, -0.06}));
    // Copied because the getters return references, whose contents a later call may replace.
    const Vector v(lin.getBasicTrialDisp());
    const Vector vi(lint.getBasicTrialDisp());
    for (int k = 0; k < 3; k++)
        EXPECT_NEAR(vi(k), v(k), 1e-14);
    Matrix kb(3, 3);
    kb(0, 0) = 100.0;
    kb(1, 1) = kb(2, 2) = 4.0;
    kb(1, 2) = kb(2, 1) = 2.0;
    const Vector pb = vec({3.0, -2.0, 5.0}), p0 = vec({1.0, -0.5, 0.25});
    const Vector P(lin.getGlobalResistingForce(pb, p0));
    const Vector Pi(lint.getGlobalResistingForce(pb, p0));
    const Matrix K(lin.getGlobalStiffMatrix(kb, pb));
    const Matrix Ki(lint.getGlobalStiffMatrix(kb, pb));
    for (int i = 0; i < 6; i++) {
        EXPECT_NEAR(Pi(i), P(i), 1e-12) << i;
        for (int j = 0; j < 6; j++)
            EXPECT_NEAR(Ki(i, j), K(i, j), 1e-12) << i << "," << j;
    }
}

TEST(LinearCrdTransf2dIntTest, EarlierDisplacementsCountAndLocalRotations) {
    Node nI(1, 3, 0.0, 0.0), nJ(2, 3, 10.0, 0.0);
    nJ.setTrialDisp(vec({0.1, 0.0, 0.0}));
    // Committed before initialize, yet the length stays 10 from the coordinates and the 0.1 counts
    // as axial deformation: 0.1 - 0 = 0.1.
    nJ.commitState();
    LinearCrdTransf2dInt t(1, Vector(2), Vector(2));
    ASSERT_EQ(t.initialize(&nI, &nJ), 0);
    EXPECT_DOUBLE_EQ(t.getUndeformedLength(), 10.0);
    EXPECT_NEAR(t.getBasicTrialDisp()(0), 0.1, 1e-15);
    Matrix kl(6, 6);
    for (int i = 0; i < 6; i++)
        kl(i, i) = i + 1.0;
    const Matrix &a = t.getGlobalTangentFromLocal(kl);
    const Matrix &b = t.getGlobalInitialTangentFromLocal(kl);
    // Separate storage matters here: with one shared matrix the entry comparison below would
    // compare it with itself.
    EXPECT_NE(&a, &b);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(a(i, j), b(i, j));
    // Same coordinates as nI, so the length is zero and initialize must refuse with -2.
    Node dummy(3, 3, 0.0, 0.0);
    EXPECT_EQ(t.initialize(&nI, &dummy), -2);
}
