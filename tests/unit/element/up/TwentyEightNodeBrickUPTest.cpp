// The twenty-eight node u-p brick on an affine hexahedron (mid-edge nodes at the edge midpoints):
// pressure rows and columns of K are zero, the compressibility block sums to -V/bulk and the solid
// mass to rho V per direction, M, C and K are symmetric, and nothing is allocated once warmed up.
#include <gtest/gtest.h>

#include <memory>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/up/TwentyEightNodeBrickUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"

namespace {
// The columns of A are the images of the unit cube's edges, so the brick is a skewed
// parallelepiped whose volume is det A = 3.64 - 0.066 - 0.017 = 3.557.
const double A[3][3] = {{2.0, 0.3, 0.1}, {0.2, 1.5, 0.2}, {0.1, -0.1, 1.2}};
const double corner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
// First displacement dof of node a. Corners carry four dofs and the later nodes three, so node 8
// starts at 32, node 19 at 65, and the matrices have 68 rows.
int dofIndex(int a) { return a < 8 ? 4 * a : 3 * a + 8; }
}  // namespace

TEST(TwentyEightNodeBrickUPTest, MatrixBlocksAndNoAllocation) {
    Domain domain;
    double x[20][3];
    for (int a = 0; a < 8; a++)
        for (int i = 0; i < 3; i++)
            x[a][i] = A[i][0] * corner[a][0] + A[i][1] * corner[a][1] + A[i][2] * corner[a][2];
    // Node 8 + e sits on edge e, so the order of the edges table fixes the numbering of the
    // mid-edge nodes.
    for (int e = 0; e < 12; e++)
        for (int i = 0; i < 3; i++)
            x[8 + e][i] = 0.5 * (x[edges[e][0]][i] + x[edges[e][1]][i]);
    int tags[20];
    for (int a = 0; a < 20; a++) {
        domain.addNode(new Node(a + 1, a < 8 ? 4 : 3, x[a][0], x[a][1], x[a][2]));
        tags[a] = a + 1;
    }
    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, 1.8);
    TwentyEightNodeBrickUP *element = new TwentyEightNodeBrickUP(1, tags, m, 2.0e6, 1.0, 1e-3, 2e-3, 3e-3);
    ASSERT_EQ(element->checkSetDomain(&domain), 0);
    ASSERT_TRUE(domain.addElement(element));
    const double V = A[0][0] * (A[1][1] * A[2][2] - A[1][2] * A[2][1]) - A[0][1] * (A[1][0] * A[2][2] - A[1][2] * A[2][0]) +
                     A[0][2] * (A[1][0] * A[2][1] - A[1][1] * A[2][0]);
    Matrix K(element->getTangentStiff()), M(element->getMass()), C(element->getDampMatrix());
    double sp = 0.0, sm = 0.0;
    for (int a = 0; a < 20; a++) {
        for (int b = 0; b < 20; b++) {
            // Only first-direction entries are summed. The displacement shape functions add up to
            // one, so the sum over all node pairs is the whole mass, 1.8 * 3.557 = 6.4026.
            sm += M(dofIndex(a), dofIndex(b));
            if (a < 8 && b < 8)
                sp += M(4 * a + 3, 4 * b + 3);
        }
        if (a < 8)
            for (int j = 0; j < 68; j++) {
                EXPECT_EQ(K(4 * a + 3, j), 0.0);
                EXPECT_EQ(K(j, 4 * a + 3), 0.0);
            }
    }
    EXPECT_NEAR(sm, 1.8 * V, 1e-12);
    // The tolerance scales with the expected value, about 1.78e-6 in size; an absolute 1e-12 would
    // check only some six digits.
    EXPECT_NEAR(sp, -V / 2.0e6, 1e-12 * V / 2.0e6);
    for (int i = 0; i < 68; i++)
        for (int j = 0; j < 68; j++) {
            EXPECT_NEAR(M(i, j), M(j, i), 1e-14);
            EXPECT_NEAR(C(i, j), C(j, i), 1e-14);
            EXPECT_NEAR(K(i, j), K(j, i), 1e-9);
        }
    auto pass = [element]() {
        element->update();
        element->getResistingForceIncInertia();
        element->getTangentStiff();
        element->getDampMatrix();
        element->getMass();
        element->commitState();
    };
    // This pass runs before the count is read, so storage set up on first use is left out; the
    // three repeats must then add nothing.
    pass();
    const long before = allocationCount();
    for (int i = 0; i < 3; i++)
        pass();
    EXPECT_EQ(allocationCount() - before, 0);
}
