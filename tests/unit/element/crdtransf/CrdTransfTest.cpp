#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/crdtransf/PDeltaCrdTransf2d.h"
#include "element/crdtransf/PDeltaCrdTransf3d.h"

namespace {

Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

void setDisp(Node &node, std::initializer_list<double> values) { node.setTrialDisp(vec(values)); }

// Deterministic "random" numbers for the consistency checks.
double pseudo(int i) { return std::sin(1.7 * i + 0.3) * 0.01; }

// A transformation with its two nodes, for one geometry.
struct Frame {
    std::unique_ptr<Node> nodeI, nodeJ;
    std::unique_ptr<CrdTransf> transf;
    int ndf;
};

Frame plane(CrdTransf *proto, double xi, double yi, double xj, double yj) {
    Frame f;
    f.ndf = 3;
    f.nodeI.reset(new Node(1, 3, xi, yi));
    f.nodeJ.reset(new Node(2, 3, xj, yj));
    f.transf.reset(proto->getCopy2d());
    delete proto;
    EXPECT_EQ(f.transf->initialize(f.nodeI.get(), f.nodeJ.get()), 0);
    return f;
}

Frame space(CrdTransf *proto, double xi, double yi, double zi, double xj, double yj, double zj) {
    Frame f;
    f.ndf = 6;
    f.nodeI.reset(new Node(1, 6, xi, yi, zi));
    f.nodeJ.reset(new Node(2, 6, xj, yj, zj));
    f.transf.reset(proto->getCopy3d());
    delete proto;
    EXPECT_EQ(f.transf->initialize(f.nodeI.get(), f.nodeJ.get()), 0);
    return f;
}

// Work conjugacy and stiffness consistency: for any end displacements ug and basic forces pb,
//   pg(pb) . ug = pb . ub(ug)   and   Kg ug = T^T kb T ug = pg(kb ub(ug)),
// which ties the basic getters, the resisting force and the stiffness of one class together.
// (for the P-Delta classes the conjugacy is checked without axial force: N adds N D^2 / L of work)
void checkConsistency(Frame &f, bool pDelta) {
    const int n = 2 * f.ndf;
    const int nb = f.ndf == 3 ? 3 : 6;
    Vector ug(n), dI(f.ndf), dJ(f.ndf);
    for (int i = 0; i < n; i++)
        ug(i) = pseudo(i + 1);
    for (int i = 0; i < f.ndf; i++) {
        dI(i) = ug(i);
        dJ(i) = ug(f.ndf + i);
    }
    f.nodeI->setTrialDisp(dI);
    f.nodeJ->setTrialDisp(dJ);
    f.transf->update();
    Vector ub = f.transf->getBasicTrialDisp();
    Vector pb(nb), p0(nb == 3 ? 3 : 5);
    for (int i = 0; i < nb; i++)
        pb(i) = 1.0 + i;
    if (pDelta)
        pb(0) = 0.0;
    Vector pg = f.transf->getGlobalResistingForce(pb, p0);
    EXPECT_NEAR(pg.dot(ug), pb.dot(ub), 1e-14) << "work conjugacy";
    Matrix kb(nb, nb);
    for (int i = 0; i < nb; i++)
        for (int j = 0; j < nb; j++)
            kb(i, j) = (i == j ? 10.0 : 0.0) + 0.5 * (i + j);
    const Matrix &kg = f.transf->getInitialGlobalStiffMatrix(kb);
    Vector kgu(n);
    kgu.addMatrixVector(0.0, kg, ug, 1.0);
    Vector q(nb);
    q.addMatrixVector(0.0, kb, ub, 1.0);
    // with zero drift the P-Delta resisting force is the linear one
    f.nodeI->setTrialDisp(Vector(f.ndf));
    f.nodeJ->setTrialDisp(Vector(f.ndf));
    f.transf->update();
    Vector pgq = f.transf->getGlobalResistingForce(q, p0);
    for (int i = 0; i < n; i++)
        EXPECT_NEAR(kgu(i), pgq(i), 1e-10) << "K ug against T^T kb T ug, entry " << i;
    if (!pDelta)
        return;
    // geometric stiffness: with kb = 0 and axial force N, Kg ug = pg(N; ug) - pg(N; 0)
    Matrix zeroKb(nb, nb);
    Vector axial(nb);
    axial(0) = 5.0;
    Vector atRest = f.transf->getGlobalResistingForce(axial, p0);
    Vector kGeo(n);
    kGeo.addMatrixVector(0.0, f.transf->getGlobalStiffMatrix(zeroKb, axial), ug, 1.0);
    f.nodeI->setTrialDisp(dI);
    f.nodeJ->setTrialDisp(dJ);
    f.transf->update();
    Vector moved = f.transf->getGlobalResistingForce(axial, p0);
    for (int i = 0; i < n; i++)
        EXPECT_NEAR(kGeo(i), moved(i) - atRest(i), 1e-12) << "geometric stiffness, entry " << i;
}

}  // namespace

TEST(LinearCrdTransf2d, HorizontalMemberBasicDeformations) {
    Frame f = plane(new LinearCrdTransf2d(1, vec({0, 0}), vec({0, 0})), 0, 0, 4, 0);
    setDisp(*f.nodeJ, {0, 1, 0});
    const Vector &ub = f.transf->getBasicTrialDisp();
    EXPECT_DOUBLE_EQ(ub(0), 0.0);
    EXPECT_DOUBLE_EQ(ub(1), -0.25);
    EXPECT_DOUBLE_EQ(ub(2), -0.25);
    EXPECT_DOUBLE_EQ(f.transf->getUndeformedLength(), 4.0);
}

TEST(LinearCrdTransf2d, OffsetsEnterTheAxialRowThroughTheRotations) {
    Frame f = plane(new LinearCrdTransf2d(1, vec({0, 0.5}), vec({0, 0.5})), 0, 0, 4, 0);
    EXPECT_DOUBLE_EQ(f.transf->getUndeformedLength(), 4.0);
    setDisp(*f.nodeI, {0, 0, 1});
    EXPECT_DOUBLE_EQ(f.transf->getBasicTrialDisp()(0), 0.5);
    setDisp(*f.nodeI, {0, 0, 0});
    setDisp(*f.nodeJ, {0, 0, 1});
    EXPECT_DOUBLE_EQ(f.transf->getBasicTrialDisp()(0), -0.5);
}

TEST(LinearCrdTransf2d, StartDisplacementsBecomeTheReference) {
    Node nodeI(1, 3, 0.0, 0.0), nodeJ(2, 3, 4.0, 0.0);
    nodeJ.setTrialDisp(vec({0.1, 0, 0}));
    nodeJ.commitState();
    LinearCrdTransf2d proto(1, vec({0, 0}), vec({0, 0}));
    std::unique_ptr<CrdTransf> t(proto.getCopy2d());
    ASSERT_EQ(t->initialize(&nodeI, &nodeJ), 0);
    EXPECT_DOUBLE_EQ(t->getUndeformedLength(), 4.1);
    const Vector &ub = t->getBasicTrialDisp();
    for (int i = 0; i < 3; i++)
        EXPECT_DOUBLE_EQ(ub(i), 0.0);
}

TEST(LinearCrdTransf2d, BadInputCoincidentEndsAndBadOffsets) {
    Node nodeI(1, 3, 1.0, 1.0), nodeJ(2, 3, 1.0, 1.0);
    LinearCrdTransf2d t(1, vec({0, 0}), vec({0, 0}));
    EXPECT_EQ(t.initialize(&nodeI, &nodeJ), -2);
    EXPECT_EQ(t.initialize(nullptr, &nodeJ), -1);
    // an offset of the wrong size is refused, the right one kept
    LinearCrdTransf2d u(2, vec({1, 2, 3}), vec({0, -1}));
    Node a(3, 3, 0.0, 0.0), b(4, 3, 0.0, 3.0);
    ASSERT_EQ(u.initialize(&a, &b), 0);
    EXPECT_DOUBLE_EQ(u.getUndeformedLength(), 2.0);
}

TEST(CrdTransf, CopiesOfTheOtherDimensionAndAxesOfAPlaneTransformation) {
    LinearCrdTransf2d t2(1, vec({0, 0}), vec({0, 0}));
    LinearCrdTransf3d t3(2, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    EXPECT_EQ(t2.getCopy3d(), nullptr);
    EXPECT_EQ(t3.getCopy2d(), nullptr);
    Vector x(3), y(3), z(3);
    EXPECT_EQ(t2.getLocalAxes(x, y, z), -1);
    // the base gradient defaults answer a zero vector of the caller's size
    EXPECT_EQ(t3.getBasicTrialDispShapeSensitivity().Size(), 6);
    PDeltaCrdTransf2d p2(3, vec({0, 0}), vec({0, 0}));
    EXPECT_EQ(p2.getBasicTrialDispShapeSensitivity().Size(), 3);
    EXPECT_EQ(p2.getGlobalResistingForceSensitivity(Vector(3), Vector(3)).Size(), 6);
}

TEST(CrdTransf, ConsistencyOfEveryClassWithAndWithoutOffsets) {
    {
        Frame f = plane(new LinearCrdTransf2d(1, vec({0.3, -0.2}), vec({-0.1, 0.4})), 0.5, 0.2, 3.0, 4.1);
        checkConsistency(f, false);
    }
    {
        Frame f = plane(new PDeltaCrdTransf2d(1, vec({0.3, -0.2}), vec({-0.1, 0.4})), 0.5, 0.2, 3.0, 4.1);
        checkConsistency(f, true);
    }
    {
        Frame f = space(new LinearCrdTransf3d(1, vec({0.2, -0.5, 0.9}), vec({0.1, 0.2, -0.3}), vec({-0.2, 0.1, 0.4})),
                        0.1, 0.2, 0.3, 2.0, 3.0, 1.5);
        checkConsistency(f, false);
    }
    {
        Frame f = space(new PDeltaCrdTransf3d(1, vec({0.2, -0.5, 0.9}), vec({0.1, 0.2, -0.3}), vec({-0.2, 0.1, 0.4})),
                        0.1, 0.2, 0.3, 2.0, 3.0, 1.5);
        checkConsistency(f, true);
    }
    {
        Frame f = space(new LinearCrdTransf3d(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0})), 0, 0, 0, 5, 0, 0);
        checkConsistency(f, false);
    }
    {
        Frame f = plane(new PDeltaCrdTransf2d(1, vec({0, 0}), vec({0, 0})), 0.5, 0.2, 3.0, 4.1);
        checkConsistency(f, true);
    }
}

// A plane member without offsets forms T^T kb T (+ N/L g g^T) over the nonzero entries of T: the
// same matrix as the general product the initial stiffness uses, for a full unsymmetric kb.
TEST(LinearCrdTransf2d, StiffnessWithoutOffsetsIsTheGeneralProduct) {
    Matrix kb(3, 3);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            kb(i, j) = (i == j ? 7.0 : 0.0) + 0.3 * i - 0.7 * j + 0.1 * i * j;
    const Vector pb = vec({12.0, 1.0, -2.0});
    for (bool pDelta : {false, true}) {
        CrdTransf *proto = pDelta ? static_cast<CrdTransf *>(new PDeltaCrdTransf2d(1, vec({0, 0}), vec({0, 0})))
                                  : new LinearCrdTransf2d(1, vec({0, 0}), vec({0, 0}));
        Frame f = plane(proto, 0.5, 0.2, 3.0, 4.1);
        f.transf->update();
        const Matrix general(f.transf->getInitialGlobalStiffMatrix(kb));
        const Matrix geometric(f.transf->getGlobalStiffMatrix(Matrix(3, 3), pb));
        const Matrix &k = f.transf->getGlobalStiffMatrix(kb, pb);
        double scale = 0.0;
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++)
                scale = std::fmax(scale, std::fabs(general(i, j)));
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++) {
                EXPECT_NEAR(k(i, j) - geometric(i, j), general(i, j), 1e-14 * scale) << i << " " << j;
                if (!pDelta)
                    EXPECT_EQ(geometric(i, j), 0.0) << i << " " << j;
            }
        // the P-Delta term N/L g g^T acts on the translations only, |g_I| = 1
        if (pDelta) {
            EXPECT_NEAR(geometric(0, 0) + geometric(1, 1), pb(0) / f.transf->getUndeformedLength(), 1e-12);
            for (int j = 0; j < 6; j++) {
                EXPECT_EQ(geometric(2, j), 0.0) << j;
                EXPECT_EQ(geometric(j, 5), 0.0) << j;
            }
        }
    }
}

TEST(PDeltaCrdTransf2d, DriftShearsAndGeometricStiffness) {
    // vertical column L = 10, end I displaced 0.2 horizontally relative to end J, N = 30
    Frame f = plane(new PDeltaCrdTransf2d(1, vec({0, 0}), vec({0, 0})), 0, 0, 0, 10);
    Frame g = plane(new LinearCrdTransf2d(1, vec({0, 0}), vec({0, 0})), 0, 0, 0, 10);
    for (Frame *fr : {&f, &g}) {
        setDisp(*fr->nodeI, {0.2, 0, 0});
        fr->transf->update();
    }
    Vector pb = vec({30, 0, 0}), p0(3);
    Vector pd = f.transf->getGlobalResistingForce(pb, p0);
    Vector pl = g.transf->getGlobalResistingForce(pb, p0);
    // local y of a vertical member points to -X: the drift of I to +X is -0.2 along local y
    EXPECT_NEAR(pd(0) - pl(0), 30 * 0.2 / 10, 1e-12);
    EXPECT_NEAR(pd(3) - pl(3), -30 * 0.2 / 10, 1e-12);
    Matrix kb(3, 3);
    kb(0, 0) = 1.0;
    Matrix kd = f.transf->getGlobalStiffMatrix(kb, pb);
    const Matrix &kl = g.transf->getGlobalStiffMatrix(kb, pb);
    EXPECT_NEAR(kd(0, 0) - kl(0, 0), 3.0, 1e-12);
    EXPECT_NEAR(kd(3, 3) - kl(3, 3), 3.0, 1e-12);
    EXPECT_NEAR(kd(0, 3) - kl(0, 3), -3.0, 1e-12);
    EXPECT_NEAR(kd(1, 1) - kl(1, 1), 0.0, 1e-12);
    // the initial stiffness has no geometric term
    const Matrix &ki = f.transf->getInitialGlobalStiffMatrix(kb);
    EXPECT_NEAR(ki(0, 0), kl(0, 0), 1e-12);
}

TEST(LinearCrdTransf3d, LocalAxesFromTheXZPlaneVector) {
    Frame f = space(new LinearCrdTransf3d(1, vec({1, 0, 0}), vec({0, 0, 0}), vec({0, 0, 0})), 0, 0, 0, 0, 0, 7);
    Vector x(3), y(3), z(3);
    ASSERT_EQ(f.transf->getLocalAxes(x, y, z), 0);
    EXPECT_DOUBLE_EQ(y(0), 0.0);
    EXPECT_DOUBLE_EQ(y(1), -1.0);
    EXPECT_DOUBLE_EQ(z(0), 1.0);
    EXPECT_DOUBLE_EQ(x(2), 1.0);
    // repeating gives the same axes
    ASSERT_EQ(f.transf->getLocalAxes(x, y, z), 0);
    EXPECT_DOUBLE_EQ(y(1), -1.0);
}

TEST(LinearCrdTransf3d, BadInputParallelVectorAndZeroLength) {
    Node a(1, 6, 0.0, 0.0, 0.0), b(2, 6, 3.0, 0.0, 0.0), c(3, 6, 0.0, 0.0, 0.0);
    for (double vx : {1.0, -2.0}) {
        LinearCrdTransf3d t(1, vec({vx, 0, 0}), vec({0, 0, 0}), vec({0, 0, 0}));
        EXPECT_EQ(t.initialize(&a, &b), -3);
    }
    LinearCrdTransf3d zero(1, vec({0, 0, 0}), vec({0, 0, 0}), vec({0, 0, 0}));
    EXPECT_EQ(zero.initialize(&a, &b), -3);
    LinearCrdTransf3d t(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    EXPECT_EQ(t.initialize(&a, &c), -2);
    // offsets that separate coincident nodes form a valid member
    LinearCrdTransf3d off(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({2, 0, 0}));
    EXPECT_EQ(off.initialize(&a, &c), 0);
    EXPECT_DOUBLE_EQ(off.getUndeformedLength(), 2.0);
}

TEST(LinearCrdTransf3d, OffsetRotationMovesTheEnd) {
    // node I at (0,-1,0), offset (0,1,0): end I on the axis; theta about Z moves end I by -theta along X
    Frame f = space(new LinearCrdTransf3d(1, vec({0, 0, 1}), vec({0, 1, 0}), vec({0, 0, 0})), 0, -1, 0, 4, 0, 0);
    EXPECT_DOUBLE_EQ(f.transf->getUndeformedLength(), 4.0);
    const double theta = 0.01;
    setDisp(*f.nodeI, {0, 0, 0, 0, 0, theta});
    const Vector &ub = f.transf->getBasicTrialDisp();
    EXPECT_NEAR(ub(0), theta, 1e-15);
    EXPECT_NEAR(ub(1), theta, 1e-15);
    for (int i = 2; i < 6; i++)
        EXPECT_NEAR(ub(i), 0.0, 1e-15);
    // a global force along X at end I gains a moment about the node through the offset
    Frame g = space(new LinearCrdTransf3d(1, vec({0, 1, 0}), vec({0, 0, 1}), vec({0, 0, 0})), 0, 0, -1, 4, 0, 0);
    Vector pb = vec({-5, 0, 0, 0, 0, 0}), p0(5);  // N = -5: force +5 along X on end I
    const Vector &pg = g.transf->getGlobalResistingForce(pb, p0);
    EXPECT_NEAR(pg(0), 5.0, 1e-12);
    EXPECT_NEAR(pg(4), 5.0, 1e-12);
}

TEST(PDeltaCrdTransf3d, ChordDeltasGiveEndShears) {
    Frame f = space(new PDeltaCrdTransf3d(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0})), 0, 0, 0, 2, 0, 0);
    Vector pb = vec({100, 0, 0, 0, 0, 0}), p0(5);
    // before any update the force is the linear one
    EXPECT_NEAR(f.transf->getGlobalResistingForce(pb, p0)(1), 0.0, 1e-15);
    setDisp(*f.nodeJ, {0, 0.1, 0, 0, 0, 0});
    f.transf->update();
    const Vector &pg = f.transf->getGlobalResistingForce(pb, p0);
    EXPECT_NEAR(pg(0), -100.0, 1e-12);
    EXPECT_NEAR(pg(1), -5.0, 1e-12);
    EXPECT_NEAR(pg(6), 100.0, 1e-12);
    EXPECT_NEAR(pg(7), 5.0, 1e-12);
    Matrix kb(6, 6);
    Frame g = space(new LinearCrdTransf3d(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0})), 0, 0, 0, 2, 0, 0);
    Matrix kd = f.transf->getGlobalStiffMatrix(kb, pb);
    const Matrix &kl = g.transf->getGlobalStiffMatrix(kb, pb);
    const int plus[4][2] = {{1, 1}, {2, 2}, {7, 7}, {8, 8}};
    const int minus[4][2] = {{1, 7}, {7, 1}, {2, 8}, {8, 2}};
    for (auto &e : plus)
        EXPECT_NEAR(kd(e[0], e[1]) - kl(e[0], e[1]), 50.0, 1e-12);
    for (auto &e : minus)
        EXPECT_NEAR(kd(e[0], e[1]) - kl(e[0], e[1]), -50.0, 1e-12);
    EXPECT_NEAR(kd(0, 0) - kl(0, 0), 0.0, 1e-12);
}

TEST(CrdTransfRegistry, DuplicateTagsUnknownTagsAndClearing) {
    clearAllCrdTransf();
    ASSERT_TRUE(addCrdTransf(*new LinearCrdTransf2d(5, vec({0, 0}), vec({0, 0}))));
    LinearCrdTransf2d *second = new LinearCrdTransf2d(5, vec({0, 1}), vec({0, 0}));
    EXPECT_FALSE(addCrdTransf(*second));
    delete second;
    ASSERT_NE(getCrdTransf(5), nullptr);
    EXPECT_EQ(getCrdTransf(5)->getClassTag(), 1);
    EXPECT_EQ(getCrdTransf(7), nullptr);
    clearAllCrdTransf();
    EXPECT_EQ(getCrdTransf(5), nullptr);
}

TEST(CrdTransf, StateDeterminationDoesNotAllocate) {
    Frame frames[4] = {
        plane(new LinearCrdTransf2d(1, vec({0.1, 0}), vec({0, 0.2})), 0, 0, 3, 4),
        plane(new PDeltaCrdTransf2d(1, vec({0.1, 0}), vec({0, 0.2})), 0, 0, 3, 4),
        space(new LinearCrdTransf3d(1, vec({0, 0, 1}), vec({0.1, 0, 0}), vec({0, 0.2, 0})), 0, 0, 0, 3, 4, 0),
        space(new PDeltaCrdTransf3d(1, vec({0, 0, 1}), vec({0.1, 0, 0}), vec({0, 0.2, 0})), 0, 0, 0, 3, 4, 0)};
    Vector pb3(3), p03(3), pb6(6), p05(5);
    Matrix kb3(3, 3), kb6(6, 6);
    auto run = [&]() {
        for (Frame &f : frames) {
            const bool planar = f.ndf == 3;
            f.transf->update();
            f.transf->getBasicTrialDisp();
            f.transf->getBasicIncrDeltaDisp();
            f.transf->getGlobalResistingForce(planar ? pb3 : pb6, planar ? p03 : p05);
            f.transf->getGlobalStiffMatrix(planar ? kb3 : kb6, planar ? pb3 : pb6);
            f.transf->getInitialGlobalStiffMatrix(planar ? kb3 : kb6);
        }
    };
    run();  // warm-up: work objects are created at first use
    const long before = allocationCount();
    for (int i = 0; i < 10; i++)
        run();
    EXPECT_EQ(allocationCount(), before);
}

// Shape gradients of the plane linear transformation against central differences in a node coordinate.
TEST(LinearCrdTransf2d, ShapeGradientsAgainstFiniteDifferences) {
    const double xI = 0.3, yI = -0.2, xJ = 3.1, yJ = 2.2, h = 1e-6;
    const double uI[3] = {0.01, -0.02, 0.003}, uJ[3] = {-0.015, 0.012, -0.004};
    Vector pb = vec({5.0, 2.0, -3.0}), p0(3);
    for (int coordinate = 1; coordinate <= 2; coordinate++)
        for (int atJ = 0; atJ <= 1; atJ++) {
            auto build = [&](double delta, Node &a, Node &b, LinearCrdTransf2d &t) {
                (void)delta;
                a.setTrialDisp(vec({uI[0], uI[1], uI[2]}));
                b.setTrialDisp(vec({uJ[0], uJ[1], uJ[2]}));
                EXPECT_EQ(t.initialize(&a, &b), 0);
            };
            auto shifted = [&](double delta, double &L, Vector &ub, Vector &pg) {
                const double dxI = (!atJ && coordinate == 1) ? delta : 0.0, dyI = (!atJ && coordinate == 2) ? delta : 0.0;
                const double dxJ = (atJ && coordinate == 1) ? delta : 0.0, dyJ = (atJ && coordinate == 2) ? delta : 0.0;
                Node a(1, 3, xI + dxI, yI + dyI), b(2, 3, xJ + dxJ, yJ + dyJ);
                LinearCrdTransf2d t(1, vec({0, 0}), vec({0, 0}));
                build(delta, a, b, t);
                L = t.getUndeformedLength();
                ub = t.getBasicTrialDisp();
                pg = t.getGlobalResistingForce(pb, p0);
            };
            double Lp, Lm;
            Vector ubp, ubm, pgp, pgm;
            shifted(h, Lp, ubp, pgp);
            shifted(-h, Lm, ubm, pgm);
            Node a(1, 3, xI, yI), b(2, 3, xJ, yJ);
            (atJ ? b : a).activateParameter(3 + coordinate);
            LinearCrdTransf2d t(1, vec({0, 0}), vec({0, 0}));
            build(0.0, a, b, t);
            ASSERT_TRUE(t.hasShapeSensitivity());
            EXPECT_NEAR(t.getLengthGradient(), (Lp - Lm) / (2 * h), 1e-7) << "dL/dh";
            EXPECT_NEAR(t.getInverseLengthGradient(), (1 / Lp - 1 / Lm) / (2 * h), 1e-7) << "d(1/L)/dh";
            const Vector &dub = t.getBasicTrialDispShapeSensitivity();
            for (int i = 0; i < 3; i++)
                EXPECT_NEAR(dub(i), (ubp(i) - ubm(i)) / (2 * h), 1e-7) << "dub/dh entry " << i;
            const Vector &dpg = t.getGlobalResistingForceSensitivity(pb, p0);
            for (int i = 0; i < 6; i++)
                EXPECT_NEAR(dpg(i), (pgp(i) - pgm(i)) / (2 * h), 1e-6) << "dpg/dh entry " << i;
        }
}

// The element end of a member attached to a displaced node sits at the node's displaced position plus
// the offset; the P-Delta class ignores start displacements here.
TEST(LinearCrdTransf3d, PointCoordinatesOfAPreDisplacedMember) {
    Node nodeI(1, 6, 1.0, 2.0, 3.0), nodeJ(2, 6, 5.0, 2.0, 3.0);
    Vector d(6);
    d(1) = 0.5;
    nodeI.setTrialDisp(d);
    nodeI.commitState();
    LinearCrdTransf3d linear(1, vec({0, 0, 1}), vec({0, 0, 0.25}), vec({0, 0, 0}));
    PDeltaCrdTransf3d pdelta(2, vec({0, 0, 1}), vec({0, 0, 0.25}), vec({0, 0, 0}));
    ASSERT_EQ(linear.initialize(&nodeI, &nodeJ), 0);
    ASSERT_EQ(pdelta.initialize(&nodeI, &nodeJ), 0);
    const Vector &xl = linear.getPointGlobalCoordFromLocal(vec({0, 0, 0}));
    EXPECT_DOUBLE_EQ(xl(0), 1.0);
    EXPECT_DOUBLE_EQ(xl(1), 2.5);
    EXPECT_DOUBLE_EQ(xl(2), 3.25);
    const Vector &xp = pdelta.getPointGlobalCoordFromLocal(vec({0, 0, 0}));
    EXPECT_DOUBLE_EQ(xp(1), 2.0);
    EXPECT_DOUBLE_EQ(xp(2), 3.25);
    // the start displacement is the reference: no basic deformation at that state
    const Vector &ub = linear.getBasicTrialDisp();
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(ub(i), 0.0, 1e-15);
    // a rigid translation of both nodes after that gives no deformation either
    Vector t(6);
    t(0) = 0.1;
    t(1) = 0.5 + 0.2;
    nodeI.setTrialDisp(t);
    t(1) = 0.2;
    nodeJ.setTrialDisp(t);
    const Vector &ub2 = linear.getBasicTrialDisp();
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(ub2(i), 0.0, 1e-15);
    // the displacement of a point on the chord between the ends follows the ends
    const Vector &ug = linear.getPointGlobalDisplFromBasic(0.5, vec({0, 0, 0}));
    EXPECT_NEAR(ug(0), 0.1, 1e-15);
    EXPECT_NEAR(ug(1), 0.2, 1e-15);
}
