// The symmetric sparse system's set-up and factorisation one step at a time: the blocks and the
// storage the graph and the ordering give, the reuse of the factor, the right-hand side in either
// numbering, the zero pivots, and the nested dissection of a short component.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SystemFixtures.h"
#include "system_of_eqn/BlockEnvelopeMatrix.h"
#include "system_of_eqn/FillReducingOrdering.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SymSparseLinSolver.h"

namespace {

struct SymSparsePeek : SymSparseLinSOE {
    using SymSparseLinSOE::SymSparseLinSOE;
    BlockEnvelopeMatrix &matrix() { return storage; }
};

// compressed adjacency of an edge list, each row sorted, no self entries
struct Adjacency {
    int n;
    std::vector<int> xadj, adj;
    Adjacency(int numVertex, const std::vector<std::pair<int, int>> &edges) : n(numVertex) {
        std::vector<std::vector<int>> lists(n);
        for (auto e : edges) {
            lists[e.first].push_back(e.second);
            lists[e.second].push_back(e.first);
        }
        xadj.push_back(0);
        for (auto &l : lists) {
            std::sort(l.begin(), l.end());
            adj.insert(adj.end(), l.begin(), l.end());
            xadj.push_back((int)adj.size());
        }
    }
};

std::vector<std::pair<int, int>> chainEdges(int n) {
    std::vector<std::pair<int, int>> e;
    for (int i = 0; i + 1 < n; i++)
        e.push_back({i, i + 1});
    return e;
}

// leaves 0 .. n-2 joined to the centre n-1
std::vector<std::pair<int, int>> starEdges(int n) {
    std::vector<std::pair<int, int>> e;
    for (int i = 0; i + 1 < n; i++)
        e.push_back({i, n - 1});
    return e;
}

// a chain of springs k on equations 0 .. n-1 with the first tied to the ground by k
AssembledProblem groundedChain(int n, double k) {
    AssembledProblem p;
    p.n = n;
    Matrix g(1, 1);
    g(0, 0) = k;
    p.ids.push_back(makeID({0}));
    p.mats.push_back(g);
    p.loads.push_back(Vector(1));
    for (int i = 0; i + 1 < n; i++) {
        Matrix m(2, 2);
        m(0, 0) = m(1, 1) = k;
        m(0, 1) = m(1, 0) = -k;
        Vector f(2);
        f(1) = 1.0;
        p.ids.push_back(makeID({i, i + 1}));
        p.mats.push_back(m);
        p.loads.push_back(f);
    }
    return p;
}

void assemble(LinearSOE &soe, const AssembledProblem &p) {
    soe.zeroA();
    soe.zeroB();
    for (size_t e = 0; e < p.ids.size(); e++) {
        soe.addA(p.mats[e], p.ids[e], 1.0);
        soe.addB(p.loads[e], p.ids[e], 1.0);
    }
}

bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

}  // namespace

// ---- the system ---------------------------------------------------------------------------------

// The second solve with a new right-hand side substitutes with the factor (the stored pivots stay
// as the factorisation left them); setB gives what zeroB and addB over 0 .. n-1 give; the natural
// order (4) keeps the outer numbering in one block.
TEST(SymSparseSystem, ReusedFactorRightHandSidesAndTheNaturalOrder) {
    const int n = 12;
    AssembledProblem p = groundedChain(n, 3.0);
    std::unique_ptr<Graph> g = p.graph();
    for (int ordering : {1, 2, 3, 4}) {
        SCOPED_TRACE(ordering);
        SymSparsePeek soe(*new SymSparseLinSolver(), ordering);
        ASSERT_EQ(soe.setSize(*g), 0);
        assemble(soe, p);
        ASSERT_EQ(soe.solve(), 0);
        std::vector<double> pivots;
        for (int r = 0; r < n; r++)
            pivots.push_back(*soe.matrix().diagonalEntry(r));
        Vector b(n);
        for (int i = 0; i < n; i++)
            b(i) = 1.0 + i;
        ASSERT_EQ(soe.setB(b), 0);
        ASSERT_EQ(soe.solve(), 0);
        Vector viaSetB = soe.getX();
        for (int r = 0; r < n; r++)
            EXPECT_EQ(*soe.matrix().diagonalEntry(r), pivots[r]) << "row " << r << ": not factored again";
        soe.zeroB();
        ID all(n);
        for (int i = 0; i < n; i++)
            all(i) = i;
        ASSERT_EQ(soe.addB(b, all), 0);
        for (int i = 0; i < n; i++)
            EXPECT_EQ(soe.getB()(i), b(i)) << "outer numbering of B";
        ASSERT_EQ(soe.solve(), 0);
        for (int i = 0; i < n; i++)
            EXPECT_EQ(soe.getX()(i), viaSetB(i));
        // u_i of a grounded chain of springs 3 under loads 1 .. n: sum over j <= i of (loads beyond j) / 3
        double u = 0.0, beyond = 0.0;
        for (int i = 0; i < n; i++)
            beyond += 1.0 + i;
        for (int i = 0; i < n; i++) {
            u += beyond / 3.0;
            beyond -= 1.0 + i;
            EXPECT_NEAR(viaSetB(i), u, 1e-12 * u);
        }
        if (ordering == 4) {
            EXPECT_EQ(soe.getNumBlocks(), 1);
            EXPECT_EQ(soe.getOrderingInUse(), 0);
            for (int i = 0; i < n; i++)
                EXPECT_EQ(soe.matrix().newNumber[i], i);
        }
    }
}

// ---- the symbolic factorisation --------------------------------------------------------------

TEST(SymSparseSymbolic, ChainStarIsolatedRowsAndRepeatability) {
    // a chain in the natural order: one block, each row's envelope the one column before it
    const int n = 6;
    Adjacency chain(n, chainEdges(n));
    BlockEnvelopeMatrix m;
    EXPECT_EQ(m.symbolicFactorization(n, chain.xadj, chain.adj, 4), 1);
    EXPECT_EQ(m.numOffDiagonal(), n - 1);
    for (int r = 1; r < n; r++) {
        EXPECT_NE(m.lowerEntry(r, r - 1), nullptr) << r;
        if (r >= 2)
            EXPECT_EQ(m.lowerEntry(r, r - 2), nullptr) << r;
    }
    // a star, the centre numbered last by the minimum degree: a block of one row per leaf, the
    // centre's block last, its row reaching every leaf block
    Adjacency star(6, starEdges(6));
    BlockEnvelopeMatrix s;
    EXPECT_EQ(s.symbolicFactorization(6, star.xadj, star.adj, 1), 6);
    int centre = s.newNumber[5];
    EXPECT_EQ(centre, 5);
    EXPECT_EQ(s.numOffDiagonal(), 5);
    for (int leaf = 0; leaf < 5; leaf++)
        EXPECT_NE(s.lowerEntry(centre, s.newNumber[leaf]), nullptr) << leaf;
    // rows without earlier neighbours (isolated equations) store nothing off the diagonal
    Adjacency isolated(4, {});
    BlockEnvelopeMatrix none;
    EXPECT_GE(none.symbolicFactorization(4, isolated.xadj, isolated.adj, 4), 1);
    EXPECT_EQ(none.numOffDiagonal(), 0);
    // the same graph and choice twice: the same numbering and layout
    for (int choice : {1, 2, 3}) {
        BlockEnvelopeMatrix a, b;
        Adjacency grid(9, {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {0, 3}, {3, 6}, {1, 4}, {4, 7}, {2, 5}, {5, 8}});
        int ba = a.symbolicFactorization(9, grid.xadj, grid.adj, choice);
        int bb = b.symbolicFactorization(9, grid.xadj, grid.adj, choice);
        EXPECT_EQ(ba, bb) << choice;
        EXPECT_EQ(a.newNumber, b.newNumber) << choice;
        EXPECT_EQ(a.numOffDiagonal(), b.numOffDiagonal()) << choice;
    }
}

// ---- the factorisation ---------------------------------------------------------------------------

// A free star of unit springs: the centre's pivot cancels to exactly 0 through the leaf blocks,
// reported with its row. A diagonal assembled as small as 1e-61 with nothing to cancel is a
// stiffness like any other and factors (x = 1e61 for a unit load).
TEST(SymSparseFactor, ZeroPivotThroughEarlierBlocksAndATinyAssembledDiagonal) {
    Adjacency star(6, starEdges(6));
    BlockEnvelopeMatrix s;
    ASSERT_EQ(s.symbolicFactorization(6, star.xadj, star.adj, 1), 6);
    s.zero();
    int c = s.newNumber[5];
    for (int leaf = 0; leaf < 5; leaf++) {
        int r = s.newNumber[leaf];
        s.addDiagonal(r, 1.0);
        s.addDiagonal(c, 1.0);
        ASSERT_TRUE(c > r ? s.addLower(c, r, -1.0) : s.addLower(r, c, -1.0));
    }
    testing::internal::CaptureStdout();
    int result = s.pfsfct();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_GT(result, 0);
    EXPECT_TRUE(has(out, "!!!pfsfct(): The diagonal entry " + std::to_string(c) + " is zero !!!\n")) << out;

    Adjacency two(2, {{0, 1}});
    BlockEnvelopeMatrix t;
    ASSERT_EQ(t.symbolicFactorization(2, two.xadj, two.adj, 4), 1);
    t.zero();
    t.addDiagonal(0, 1.0);
    t.addDiagonal(1, 1.0e-61);
    testing::internal::CaptureStdout();
    EXPECT_EQ(t.pfsfct(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    double x[2] = {0.0, 1.0};
    t.blockSolve(x);
    EXPECT_EQ(x[0], 0.0);
    EXPECT_NEAR(x[1], 1.0e61, 1e46);
}

// A right-hand side that is zero in every leaf row of the star: the forward pass leaves them zero,
// the backward pass fills them from the centre: x_leaf = x_centre = the solution of the grounded
// star (leaf springs 1, the centre grounded by 1): x_centre = 1, x_leaf = 1.
TEST(SymSparseFactor, BlockSolveOfAVectorZeroInTheLeafBlocks) {
    Adjacency star(6, starEdges(6));
    BlockEnvelopeMatrix s;
    ASSERT_EQ(s.symbolicFactorization(6, star.xadj, star.adj, 1), 6);
    s.zero();
    int c = s.newNumber[5];
    s.addDiagonal(c, 1.0);
    for (int leaf = 0; leaf < 5; leaf++) {
        int r = s.newNumber[leaf];
        s.addDiagonal(r, 1.0);
        s.addDiagonal(c, 1.0);
        ASSERT_TRUE(c > r ? s.addLower(c, r, -1.0) : s.addLower(r, c, -1.0));
    }
    ASSERT_EQ(s.pfsfct(), 0);
    double x[6] = {0, 0, 0, 0, 0, 0};
    x[c] = 1.0;
    s.blockSolve(x);
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(x[i], 1.0, 1e-15) << i;
}

// ---- the orderings ---------------------------------------------------------------------------

// A path of five vertices has five levels from its end: the dissection takes it whole, in level
// order from the pseudo-peripheral root 0, and reverses it.
TEST(SymSparseOrdering, ShortComponentIsItsOwnSeparator) {
    Adjacency path(5, chainEdges(5));
    FillReducingOrdering ordering(path.n, path.xadj, path.adj);
    std::vector<int> perm;
    ordering.nestedDissectionOrder(perm);
    EXPECT_EQ(perm, std::vector<int>({4, 3, 2, 1, 0}));
    // an isolated vertex is a component of its own wherever it lies
    Adjacency split(4, {{0, 1}, {2, 3}});
    FillReducingOrdering rcm(split.n, split.xadj, split.adj);
    rcm.rcmOrder(perm);
    EXPECT_EQ(perm, std::vector<int>({1, 0, 3, 2}));
}
