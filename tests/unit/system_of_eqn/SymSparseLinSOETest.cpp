#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "SystemFixtures.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SymSparseLinSolver.h"

namespace {

// nx x ny nodes, one equation per node, bilinear quads with an SPD element matrix (a Laplacian
// plus a small mass term); components > 1 lays several unconnected grids side by side.
AssembledProblem gridProblem(int nx, int ny, int components = 1, unsigned seed = 3)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.5, 1.5);
    AssembledProblem p;
    int perGrid = nx * ny;
    p.n = perGrid * components;
    Matrix k(4, 4);
    const double lap[4][4] = {{4, -1, -2, -1}, {-1, 4, -1, -2}, {-2, -1, 4, -1}, {-1, -2, -1, 4}};
    for (int c = 0; c < components; c++)
        for (int j = 0; j + 1 < ny; j++)
            for (int i = 0; i + 1 < nx; i++) {
                int n0 = c * perGrid + j * nx + i;
                double scale = u(gen);
                for (int a = 0; a < 4; a++)
                    for (int b = 0; b < 4; b++)
                        k(a, b) = scale * lap[a][b] / 6.0 + (a == b ? 0.01 : 0.0);
                Vector f(4);
                for (int a = 0; a < 4; a++)
                    f(a) = u(gen) - 1.0;
                p.ids.push_back(makeID({n0, n0 + 1, n0 + nx + 1, n0 + nx}));
                p.mats.push_back(k);
                p.loads.push_back(f);
            }
    return p;
}

void assemble(LinearSOE &soe, const AssembledProblem &p)
{
    soe.zeroA();
    soe.zeroB();
    for (size_t e = 0; e < p.ids.size(); e++) {
        soe.addA(p.mats[e], p.ids[e], 1.0);
        soe.addB(p.loads[e], p.ids[e], 1.0);
    }
}

std::vector<double> profileSolution(const AssembledProblem &p, Graph &g)
{
    ProfileSPDLinSOE soe(*new ProfileSPDLinDirectSolver(1.0e-12));
    soe.setSize(g);
    assemble(soe, p);
    EXPECT_EQ(soe.solve(), 0);
    std::vector<double> x(p.n);
    for (int i = 0; i < p.n; i++)
        x[i] = soe.getX()(i);
    return x;
}

}  // namespace

// Every ordering gives the profile solver's solution, with no more fill than the natural order.
TEST(SymSparseLinSOETest, OrderingsAgreeAndDoNotAddFill)
{
    for (int components : {1, 3}) {
        SCOPED_TRACE(components);
        AssembledProblem p = gridProblem(24, 17, components);
        std::unique_ptr<Graph> g = p.graph();
        std::vector<double> ref = profileSolution(p, *g);
        long long naturalFill = 0;
        std::vector<long long> fill(5, 0);
        for (int ordering : {4, 1, 2, 3}) {
            SCOPED_TRACE(ordering);
            SymSparseLinSOE soe(*new SymSparseLinSolver(), ordering);
            ASSERT_EQ(soe.setSize(*g), 0);
            assemble(soe, p);
            ASSERT_EQ(soe.solve(), 0);
            double err = 0.0, norm = 0.0;
            for (int i = 0; i < p.n; i++) {
                err += std::pow(soe.getX()(i) - ref[i], 2);
                norm += ref[i] * ref[i];
            }
            EXPECT_LT(std::sqrt(err / norm), 1e-10);
            fill[ordering] = soe.getFactorSize();
            if (ordering == 4) {
                naturalFill = fill[4];
                EXPECT_EQ(soe.getNumBlocks(), 1);
            } else
                EXPECT_LE(fill[ordering], naturalFill);
            // solve again without zeroA: the factor is reused
            ASSERT_EQ(soe.solve(), 0);
            EXPECT_NEAR(soe.getX()(p.n / 2), ref[p.n / 2], 1e-10 * std::fabs(ref[p.n / 2]) + 1e-14);
        }
        // nested dissection and minimum degree are far below the natural envelope on a grid
        EXPECT_LT(fill[1], naturalFill * 3 / 4);
        EXPECT_LT(fill[2], naturalFill);
    }
}

// A grid large enough that the separators form full blocks of 48 rows and more (factored as
// dense blocks) and that segments are forward-solved together.
TEST(SymSparseLinSOETest, LargeSeparatorBlocks)
{
    AssembledProblem p = gridProblem(64, 60);
    std::unique_ptr<Graph> g = p.graph();
    std::vector<double> ref = profileSolution(p, *g);
    for (int ordering : {1, 2}) {
        SCOPED_TRACE(ordering);
        SymSparseLinSOE soe(*new SymSparseLinSolver(), ordering);
        ASSERT_EQ(soe.setSize(*g), 0);
        assemble(soe, p);
        ASSERT_EQ(soe.solve(), 0);
        double err = 0.0, norm = 0.0;
        for (int i = 0; i < p.n; i++) {
            err += std::pow(soe.getX()(i) - ref[i], 2);
            norm += ref[i] * ref[i];
        }
        EXPECT_LT(std::sqrt(err / norm), 1e-10);
    }
}

TEST(SymSparseLinSOETest, RightHandSideInTheOuterNumberingAndReversedIDs)
{
    AssembledProblem p = gridProblem(6, 5);
    std::unique_ptr<Graph> g = p.graph();
    SymSparseLinSOE soe(*new SymSparseLinSolver(), 2);
    ASSERT_EQ(soe.setSize(*g), 0);
    Vector v(3);
    v(0) = 1.0;
    v(1) = 2.0;
    v(2) = 3.0;
    soe.addB(v, makeID({7, -1, 12}), 1.0);
    EXPECT_DOUBLE_EQ(soe.getB()(7), 1.0);
    EXPECT_DOUBLE_EQ(soe.getB()(12), 3.0);
    EXPECT_DOUBLE_EQ(soe.getB()(0), 0.0);

    // the same elements with their IDs listed backwards assemble the same matrix
    AssembledProblem q = p;
    for (size_t e = 0; e < q.ids.size(); e++) {
        int m = q.ids[e].Size();
        ID rid(m);
        Matrix rk(m, m);
        Vector rf(m);
        for (int a = 0; a < m; a++) {
            rid(a) = p.ids[e](m - 1 - a);
            rf(a) = p.loads[e](m - 1 - a);
            for (int b = 0; b < m; b++)
                rk(a, b) = p.mats[e](m - 1 - a, m - 1 - b);
        }
        q.ids[e] = rid;
        q.mats[e] = rk;
        q.loads[e] = rf;
    }
    std::vector<double> ref = profileSolution(p, *g);
    assemble(soe, q);
    ASSERT_EQ(soe.solve(), 0);
    for (int i = 0; i < p.n; i++)
        EXPECT_NEAR(soe.getX()(i), ref[i], 1e-10 * (std::fabs(ref[i]) + 1.0));
}

TEST(SymSparseLinSOETest, ZeroPivotIsAFailedSolveWhateverTheOrdering)
{
    AssembledProblem p = makeFreeChain(9);
    std::unique_ptr<Graph> g = p.graph();
    for (int ordering : {1, 2, 3, 4}) {
        SCOPED_TRACE(ordering);
        SymSparseLinSOE soe(*new SymSparseLinSolver(), ordering);
        ASSERT_EQ(soe.setSize(*g), 0);
        assemble(soe, p);
        EXPECT_EQ(soe.solve(), -1);
    }
    // a star: every leaf is a block of one row, the centre's row reaches all of them
    AssembledProblem star;
    star.n = 6;
    for (int leaf = 0; leaf < 5; leaf++) {
        Matrix k(2, 2);
        k(0, 0) = 2.0;
        k(1, 1) = 1.0;
        k(0, 1) = k(1, 0) = -1.0;
        Vector f(2);
        f(0) = 1.0;
        star.ids.push_back(makeID({leaf, 5}));
        star.mats.push_back(k);
        star.loads.push_back(f);
    }
    std::unique_ptr<Graph> gs = star.graph();
    std::vector<double> ref = profileSolution(star, *gs);
    for (int ordering : {1, 2, 3, 4}) {
        SymSparseLinSOE soe(*new SymSparseLinSolver(), ordering);
        ASSERT_EQ(soe.setSize(*gs), 0);
        assemble(soe, star);
        ASSERT_EQ(soe.solve(), 0);
        for (int i = 0; i < star.n; i++)
            EXPECT_NEAR(soe.getX()(i), ref[i], 1e-12);
    }
}

// METIS's nested dissection takes the place of each ordering where it gives the smaller factor: on
// the 3-D pattern of bricks for every ordering (the same METIS order, so the same factor), not on a
// ladder, whose reverse Cuthill-McKee envelope holds no fill to remove. The solution is the
// profile solver's either way.
TEST(SymSparseLinSOETest, MetisWhereItGivesTheSmallerFactor)
{
    struct Case {
        const char *name;
        AssembledProblem p;
        std::vector<int> orderings;
        bool metisExpected;
    };
    Case cases[] = {{"bricks", brickGrid(12, 12, 12), {1, 2, 3}, true}, {"ladder", gridProblem(60, 2), {3}, false}};
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Graph> g = c.p.graph();
        std::vector<double> ref = profileSolution(c.p, *g);
        SymSparseLinSOE natural(*new SymSparseLinSolver(), 4);
        ASSERT_EQ(natural.setSize(*g), 0);
        EXPECT_EQ(natural.getOrderingInUse(), 0);
        long long metisFill = -1;
        for (int ordering : c.orderings) {
            SCOPED_TRACE(ordering);
            SymSparseLinSOE soe(*new SymSparseLinSolver(), ordering);
            ASSERT_EQ(soe.setSize(*g), 0);
            EXPECT_EQ(soe.getOrderingInUse(), c.metisExpected ? 5 : ordering);
            if (c.metisExpected) {
                if (metisFill < 0)
                    metisFill = soe.getFactorSize();
                EXPECT_EQ(soe.getFactorSize(), metisFill);
                EXPECT_LT(soe.getFactorSize(), natural.getFactorSize() * 2 / 3);
            }
            assemble(soe, c.p);
            ASSERT_EQ(soe.solve(), 0);
            for (int i = 0; i < c.p.n; i++)
                ASSERT_NEAR(soe.getX()(i), ref[i], 1e-10 * (std::fabs(ref[i]) + 1.0));
        }
    }
}

// Assembly through the kept positions: a second pass gives the same factor to the bit; a pass whose
// calls bring other IDs (elements in another order, an ID listing one equation twice, a constrained
// DOF) finds their places anew and assembles what the search would.
TEST(SymSparseLinSOETest, KeptAssemblyPositionsFollowTheCalls)
{
    AssembledProblem p = brickGrid(6, 5, 4);
    std::unique_ptr<Graph> g = p.graph();
    SymSparseLinSOE soe(*new SymSparseLinSolver(), 2);
    ASSERT_EQ(soe.setSize(*g), 0);
    assemble(soe, p);
    ASSERT_EQ(soe.solve(), 0);
    Vector first = soe.getX();
    assemble(soe, p);
    ASSERT_EQ(soe.solve(), 0);
    for (int i = 0; i < p.n; i++)
        ASSERT_EQ(soe.getX()(i), first(i));

    AssembledProblem q = p;
    std::reverse(q.ids.begin(), q.ids.end());
    std::reverse(q.mats.begin(), q.mats.end());
    std::reverse(q.loads.begin(), q.loads.end());
    // an inner element's last node replaced by its first: equation id(0) twice
    size_t inner = q.ids.size() / 2;
    q.ids[inner](7) = q.ids[inner](0);
    q.ids.back()(2) = -1;
    std::vector<double> ref = profileSolution(q, *g);
    assemble(soe, q);
    ASSERT_EQ(soe.solve(), 0);
    for (int i = 0; i < p.n; i++)
        ASSERT_NEAR(soe.getX()(i), ref[i], 1e-10 * (std::fabs(ref[i]) + 1.0));
}
