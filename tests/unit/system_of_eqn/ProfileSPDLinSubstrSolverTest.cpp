/*
 * Checks the solver that eliminates the leading, interior equations and leaves a smaller system
 * for the trailing, external ones. The calls run in a fixed order: assemble, condenseA,
 * condenseRHS, solve the condensed system outside, hand its solution to setComputedxExt, then
 * recover the interior unknowns with solveXint. Results are compared with hand-worked numbers and
 * with a direct solve of the whole system.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SystemFixtures.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/ProfileSPDLinSubstrSolver.h"

namespace {

void assemble(LinearSOE &soe, const AssembledProblem &p)
{
    soe.zeroA();
    soe.zeroB();
    for (size_t e = 0; e < p.ids.size(); e++) {
        soe.addA(p.mats[e], p.ids[e], 1.0);
        soe.addB(p.loads[e], p.ids[e], 1.0);
    }
}

}  // namespace

TEST(ProfileSPDLinSubstrSolverTest, ChainCondensesToTheSchurComplement)
{
    // A = [[4, -1, 0], [-1, 4, -1], [0, -1, 4]], interior equations 0 and 1:
    // S = 4 - [0 -1] A_ii^-1 [0 -1]^T = 4 - 4/15
    AssembledProblem p;
    p.n = 3;
    Matrix k(3, 3);
    k(0, 0) = k(1, 1) = k(2, 2) = 4.0;
    k(0, 1) = k(1, 0) = k(1, 2) = k(2, 1) = -1.0;
    Vector f(3);
    f(0) = 1.0;
    f(1) = 2.0;
    f(2) = 3.0;
    p.ids.push_back(makeID({0, 1, 2}));
    p.mats.push_back(k);
    p.loads.push_back(f);
    std::unique_ptr<Graph> g(new Graph());
    for (int i = 0; i < 3; i++)
        g->addVertex(new Vertex(i, i));
    g->addEdge(0, 1);
    g->addEdge(1, 2);

    // The pointer is kept because the condensing calls belong to the solver, while assembly and
    // the final solution go through the system.
    ProfileSPDLinSubstrSolver *solver = new ProfileSPDLinSubstrSolver(1.0e-12);
    ProfileSPDLinSOE soe(*solver);
    ASSERT_EQ(soe.setSize(*g), 0);
    assemble(soe, p);
    ASSERT_EQ(solver->condenseA(2), 0);
    EXPECT_EQ(solver->condenseA(2), -1);  // the same A twice is refused
    ASSERT_EQ(solver->condenseRHS(2), 0);
    const Matrix &S = solver->getCondensedA();
    ASSERT_EQ(S.noRows(), 1);
    // A_ii^-1 is [[4, 1], [1, 4]] / 15. Only equation 1 couples to equation 2, so just its last
    // entry, 4/15, counts and S = 56/15.
    EXPECT_NEAR(S(0, 0), 4.0 - 4.0 / 15.0, 1e-14);
    // b_e - A_ei A_ii^-1 b_i, with A_ii^-1 b_i = (6/15, 9/15)
    double ye = 3.0 + 9.0 / 15.0;
    EXPECT_NEAR(solver->getCondensedRHS()(0), ye, 1e-14);

    Vector xe(1);
    xe(0) = ye / S(0, 0);
    // There is one external equation, so a vector of length 2 is refused, and the right one must
    // still be accepted afterwards.
    EXPECT_EQ(solver->setComputedxExt(Vector(2)), -1);
    ASSERT_EQ(solver->setComputedxExt(xe), 0);
    ASSERT_EQ(solver->solveXint(), 0);

    ProfileSPDLinSOE direct(*new ProfileSPDLinDirectSolver(1.0e-12));
    direct.setSize(*g);
    assemble(direct, p);
    ASSERT_EQ(direct.solve(), 0);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(soe.getX()(i), direct.getX()(i), 1e-14);

    // a fresh assembly may be condensed again
    assemble(soe, p);
    EXPECT_EQ(solver->condenseA(2), 0);
    // A was condensed with 2 interior equations, so the right-hand side cannot be condensed with
    // 1.
    EXPECT_EQ(solver->condenseRHS(1), -1);
}

// Condensed, solved on the external equations and recovered, against the direct solve. The
// 700-equation problem has external columns that reach back to row 0 (the long-range elements)
// next to short ones, over several bands of the matrix-product update.
TEST(ProfileSPDLinSubstrSolverTest, GridSubdomainMatchesTheDirectSolve)
{
  for (int n : {15, 700}) {
    AssembledProblem p = makeProblem(n, true);
    std::unique_ptr<Graph> g = p.graph();
    ProfileSPDLinDirectSolver *directSolver = new ProfileSPDLinDirectSolver(1.0e-12);
    ProfileSPDLinSOE direct(*directSolver);
    direct.setSize(*g);
    assemble(direct, p);
    ASSERT_EQ(direct.solve(), 0);

    // The counts include both ends: 0 leaves every equation external, while 14 of 15 and 699 of
    // 700 leave a single one.
    std::vector<int> interiors = n == 15 ? std::vector<int>{0, 5, 11, 14} : std::vector<int>{300, 600, 699};
    for (int numInt : interiors) {
        SCOPED_TRACE(std::to_string(n) + " equations, interior " + std::to_string(numInt));
        ProfileSPDLinSubstrSolver *solver = new ProfileSPDLinSubstrSolver(1.0e-12);
        ProfileSPDLinSOE soe(*solver);
        soe.setSize(*g);
        assemble(soe, p);
        ASSERT_EQ(solver->condenseA(numInt), 0);
        ASSERT_EQ(solver->condenseRHS(numInt), 0);
        if (numInt == 0) {
            // With no interior equations nothing has been eliminated, so the ordinary solve does
            // the whole job.
            ASSERT_EQ(soe.solve(), 0);
        } else {
            Matrix S = solver->getCondensedA();
            Vector y = solver->getCondensedRHS();
            Vector xe(S.noRows());
            ASSERT_EQ(S.Solve(y, xe), 0);
            ASSERT_EQ(solver->setComputedxExt(xe), 0);
            ASSERT_EQ(solver->solveXint(), 0);
        }
        // The tolerance is absolute for small values and relative for large ones: 1e-11 at x = 0,
        // about 1e-8 at x = 1000.
        for (int i = 0; i < p.n; i++)
            EXPECT_NEAR(soe.getX()(i), direct.getX()(i), 1e-11 * (1.0 + std::fabs(direct.getX()(i))));
    }
  }
}
