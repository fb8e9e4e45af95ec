/*
 * Runs small assembled problems through a table of linear-equation systems and compares the
 * answers with a dense LAPACK solve, or with values worked out by hand. A test takes a fresh
 * system from the table, sizes it from the problem's graph, assembles element matrices and loads,
 * solves, and reads the solution back. Sizing has to come before assembly, and assembly before the
 * solve. Since one system object goes through several solves within a test, the order of zeroing,
 * adding and solving decides whether factors are reused or made again. Further tests cover
 * singular matrices, mismatched input, empty and shrunken systems, and traits of single systems.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SystemFixtures.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"
#include "system_of_eqn/BandSPDLinLapackSolver.h"
#include "system_of_eqn/BandSPDLinSOE.h"
#include "system_of_eqn/DiagonalDirectSolver.h"
#include "system_of_eqn/DiagonalSOE.h"
#include "system_of_eqn/FullGenLinLapackSolver.h"
#include "system_of_eqn/FullGenLinSOE.h"
#include "system_of_eqn/LapackRoutines.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/SparseGenColLinSOE.h"
#include "system_of_eqn/SuperLU.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SymSparseLinSolver.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

namespace {

// One row of the table. Tests skip a row with symmetricOnly set when the problem is unsymmetric.
// make builds a new system on each call and the caller owns it, so no factors or sizes pass from
// one test to the next.
struct SystemCase {
    std::string name;
    bool symmetricOnly;
    std::function<LinearSOE *()> make;
};

std::vector<SystemCase> systemCases()
{
    // The names are more than labels: tests compare them with "UmfPack_factorOnce", "BandGeneral"
    // and "UmfPack", and search them for "SuperLU", "UmfPack" and "SparseSYM". Renaming a row, or
    // adding one, can therefore change which checks it goes through.
    return {
        {"ProfileSPD", true, [] { return new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver(1.0e-12)); }},
        {"BandSPD", true, [] { return new BandSPDLinSOE(*new BandSPDLinLapackSolver()); }},
        {"BandGeneral", false, [] { return new BandGenLinSOE(*new BandGenLinLapackSolver()); }},
        {"FullGeneral", false, [] { return new FullGenLinSOE(*new FullGenLinLapackSolver()); }},
        {"SuperLU", false, [] { return new SparseGenColLinSOE(*new SuperLU(0, 0.0, 6, 6, 'N')); }},
        {"SuperLU_symmetric", false, [] { return new SparseGenColLinSOE(*new SuperLU(0, 0.0, 6, 6, 'Y')); }},
        {"SuperLU_colamd", false, [] { return new SparseGenColLinSOE(*new SuperLU(3, 0.0, 6, 6, 'N')); }},
        {"UmfPack", false, [] { return new UmfpackGenLinSOE(*new UmfpackGenLinSolver(), 10, 0, 0); }},
        {"UmfPack_factorOnce", false,
         [] { return new UmfpackGenLinSOE(*new UmfpackGenLinSolver(), 10, 1, 0); }},
        {"SparseSYM_1", true, [] { return new SymSparseLinSOE(*new SymSparseLinSolver(), 1); }},
        {"SparseSYM_2", true, [] { return new SymSparseLinSOE(*new SymSparseLinSolver(), 2); }},
        {"SparseSYM_3", true, [] { return new SymSparseLinSOE(*new SymSparseLinSolver(), 3); }},
        {"SparseSYM_4", true, [] { return new SymSparseLinSOE(*new SymSparseLinSolver(), 4); }},
    };
}

// Gives the reference solution by Gaussian elimination with partial pivoting. dgesv_ overwrites
// the matrix with its factors and the right-hand side with the solution, so it works on copies and
// p and b stay usable. It reads the matrix column by column, which matters for the unsymmetric
// problems.
std::vector<double> lapackSolve(const AssembledProblem &p, const std::vector<double> &b)
{
    std::vector<double> A = p.dense();
    std::vector<double> x = b;
    std::vector<int> ipiv(p.n);
    int n = p.n, nrhs = 1, info = 0;
    dgesv_(&n, &nrhs, A.data(), &n, ipiv.data(), x.data(), &n, &info);
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in a
    // function returning a vector.
    EXPECT_EQ(info, 0);
    return x;
}

// Clears both sides and adds the elements one by one. loadScale multiplies the loads only, so the
// matrix is the same for every scale and the solution grows with the scale. A failed ASSERT here
// leaves only this helper; the calling test goes on to its next statement.
void assemble(LinearSOE &soe, const AssembledProblem &p, double loadScale = 1.0)
{
    soe.zeroA();
    soe.zeroB();
    for (size_t e = 0; e < p.ids.size(); e++) {
        ASSERT_EQ(soe.addA(p.mats[e], p.ids[e], 1.0), 0);
        ASSERT_EQ(soe.addB(p.loads[e], p.ids[e], loadScale), 0);
    }
}

// Euclidean norm of the difference over the norm of ref: x = (3, 4.05) against (3, 4) gives 0.05 /
// 5 = 0.01. The length is taken from ref, so x must have at least as many entries. A NaN in x
// makes the result NaN, which fails EXPECT_LT, as does a ref of all zeros.
double relativeError(const Vector &x, const std::vector<double> &ref)
{
    double num = 0.0, den = 0.0;
    for (size_t i = 0; i < ref.size(); i++) {
        num += (x((int)i) - ref[i]) * (x((int)i) - ref[i]);
        den += ref[i] * ref[i];
    }
    return std::sqrt(num / den);
}

bool hasNaN(const Vector &x)
{
    for (int i = 0; i < x.Size(); i++)
        if (std::isnan(x(i)))
            return true;
    return false;
}

}  // namespace

// Every system, the same assembled problem: the solution agrees with a dense LAPACK solve; a new
// right-hand side reuses the factors; re-assembly after zeroA factors anew.
TEST(LinearSOETest, EverySystemSolvesTheSameProblems)
{
    // The symmetric pass takes in the whole table; the unsymmetric pass leaves out the rows marked
    // symmetricOnly.
    for (bool symmetric : {true, false}) {
        AssembledProblem p = makeProblem(13, symmetric);
        std::unique_ptr<Graph> g = p.graph();
        std::vector<double> ref1 = lapackSolve(p, p.rhs(1.0));
        std::vector<double> ref2 = lapackSolve(p, p.rhs(-2.5));
        for (const SystemCase &c : systemCases()) {
            if (c.symmetricOnly && !symmetric)
                continue;
            SCOPED_TRACE(c.name + (symmetric ? " SPD" : " unsymmetric"));
            std::unique_ptr<LinearSOE> soe(c.make());
            ASSERT_EQ(soe->setSize(*g), 0);
            EXPECT_EQ(soe->getNumEqn(), p.n);
            assemble(*soe, p);
            ASSERT_EQ(soe->solve(), 0);
            EXPECT_LT(relativeError(soe->getX(), ref1), 1e-10);

            // new right-hand side through setB, factors kept
            Vector b2(p.n);
            std::vector<double> r2 = p.rhs(-2.5);
            for (int i = 0; i < p.n; i++)
                b2(i) = r2[i];
            ASSERT_EQ(soe->setB(b2, 1.0), 0);
            // Neither zeroA nor addA has been called since the last solve, so the matrix is
            // unchanged and only the substitution has to be done again.
            ASSERT_EQ(soe->solve(), 0);
            EXPECT_LT(relativeError(soe->getX(), ref2), 1e-10);
            // The norm is read after the solve, so solving must not disturb the right-hand side
            // that setB stored.
            EXPECT_NEAR(soe->normRHS(), b2.Norm(), 1e-12 * b2.Norm());

            // a second set-up with the same graph, then re-assembly
            ASSERT_EQ(soe->setSize(*g), 0);
            // The matrix is the same as before and only the loads are scaled by -2.5, so ref2 is
            // again the expected answer.
            assemble(*soe, p, -2.5);
            ASSERT_EQ(soe->solve(), 0);
            EXPECT_LT(relativeError(soe->getX(), ref2), 1e-10);

            // a new tangent on the kept pattern (zeroA, addA): twice the matrix, half the solution
            if (c.name != "UmfPack_factorOnce") {
                // Only the matrix is cleared. The right-hand side of the last assembly stays in
                // place, so the system now reads 2 A x = b and the answer is ref2 / 2. Calling
                // zeroB here would make the solution zero.
                soe->zeroA();
                for (size_t e = 0; e < p.ids.size(); e++)
                    ASSERT_EQ(soe->addA(p.mats[e], p.ids[e], 2.0), 0);
                ASSERT_EQ(soe->solve(), 0);
                std::vector<double> half = ref2;
                for (double &v : half)
                    v *= 0.5;
                EXPECT_LT(relativeError(soe->getX(), half), 1e-10);
            }
        }
    }
}

// Every system, equations of very different sizes (a stiffness with rotations and translations, a
// constraint row): the same problem with equation i scaled by s_i, s spanning twelve orders of
// magnitude and not powers of two, D A D x' = D b with x = D x'. The solution, a second
// right-hand side on the kept factors, and a re-assembly agree with the dense solve.
TEST(LinearSOETest, WidelyScaledEquationsSolveAlike)
{
    for (bool symmetric : {true, false}) {
        AssembledProblem p = makeProblem(13, symmetric, 11);
        std::vector<double> d(p.n);
        for (int i = 0; i < p.n; i++)
            d[i] = std::pow(10.0, (i * 5) % 13 - 6.0) * (1.0 + 0.37 * (i % 3));
        // Scales the element matrices and loads in place, before assembly. With 13 equations the
        // exponent (i * 5) % 13 - 6 takes each value from -6 to 6 once, in mixed order: d[0] =
        // 1e-6, d[1] = 0.137, d[5] = 1.74e6. Neighbouring equations thus differ widely, and
        // diagonal terms, scaled by d squared, differ even more.
        for (size_t e = 0; e < p.ids.size(); e++)
            for (int a = 0; a < p.ids[e].Size(); a++) {
                // A negative number marks a constrained equation. It has no entry in d, so it must
                // be skipped before d is indexed; the column loop makes the same test.
                const int ia = p.ids[e](a);
                if (ia < 0)
                    continue;
                // A load is scaled once, by its row, while a matrix term is scaled by its row and
                // its column. This keeps a symmetric matrix symmetric, so the symmetric-only
                // systems can still take it.
                p.loads[e](a) *= d[ia];
                for (int b = 0; b < p.ids[e].Size(); b++)
                    if (p.ids[e](b) >= 0)
                        p.mats[e](a, b) *= d[ia] * d[p.ids[e](b)];
            }
        std::unique_ptr<Graph> g = p.graph();
        // The references come from the already scaled problem, so the comparison is between scaled
        // unknowns x' and nothing has to be scaled back.
        const std::vector<double> ref1 = lapackSolve(p, p.rhs(1.0)), ref2 = lapackSolve(p, p.rhs(-3.0));
        for (const SystemCase &c : systemCases()) {
            if (c.symmetricOnly && !symmetric)
                continue;
            SCOPED_TRACE(c.name + (symmetric ? " SPD" : " unsymmetric"));
            std::unique_ptr<LinearSOE> soe(c.make());
            ASSERT_EQ(soe->setSize(*g), 0);
            assemble(*soe, p);
            ASSERT_EQ(soe->solve(), 0);
            EXPECT_LT(relativeError(soe->getX(), ref1), 1e-9);
            Vector b2(p.n);
            const std::vector<double> r2 = p.rhs(-3.0);
            for (int i = 0; i < p.n; i++)
                b2(i) = r2[i];
            ASSERT_EQ(soe->setB(b2, 1.0), 0);
            ASSERT_EQ(soe->solve(), 0);
            EXPECT_LT(relativeError(soe->getX(), ref2), 1e-9);
            if (c.name == "UmfPack_factorOnce")
                continue;
            assemble(*soe, p, -3.0);
            ASSERT_EQ(soe->solve(), 0);
            EXPECT_LT(relativeError(soe->getX(), ref2), 1e-9);
        }
    }
}

// Kept factors, every system: a re-assembly of the factored matrix solves with the same answer
// bit for bit (and a further right-hand side through the kept factors is right); a changed matrix,
// a matrix changed back and a re-sized system are factored anew, never solved with stale factors.
TEST(LinearSOETest, KeptFactorsServeOnlyTheUnchangedMatrix)
{
    // The symmetric problem lets the symmetric-only systems take part as well.
    AssembledProblem p = makeProblem(13, true);
    std::unique_ptr<Graph> g = p.graph();
    std::vector<double> ref1 = lapackSolve(p, p.rhs(1.0));
    std::vector<double> ref2 = lapackSolve(p, p.rhs(-2.5));
    for (const SystemCase &c : systemCases()) {
        if (c.name == "UmfPack_factorOnce")
            continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<LinearSOE> soe(c.make());
        ASSERT_EQ(soe->setSize(*g), 0);
        // Switched on before the first solve, so that the first factorisation is already one that
        // can be kept.
        soe->keepFactorsOfUnchangedMatrix(true);
        assemble(*soe, p);
        ASSERT_EQ(soe->solve(), 0);
        // Held as a Vector of its own, because the later solves write new values into the system's
        // solution.
        const Vector first = soe->getX();
        EXPECT_LT(relativeError(first, ref1), 1e-10);

        assemble(*soe, p);
        ASSERT_EQ(soe->solveWithFactorsOfUnchangedMatrix(), 0);
        for (int i = 0; i < p.n; i++)
            EXPECT_EQ(soe->getX()(i), first(i)) << "equation " << i;
        assemble(*soe, p, -2.5);
        ASSERT_EQ(soe->solveWithFactorsOfUnchangedMatrix(), 0);
        EXPECT_LT(relativeError(soe->getX(), ref2), 1e-10);

        // twice the matrix: half the solution
        soe->zeroA();
        // The loads are set from p.rhs(1.0), not doubled with the matrix, so the answer has to be
        // ref1 / 2. Stale factors of the first matrix would give ref1 itself.
        soe->zeroB();
        std::vector<double> r1 = p.rhs(1.0);
        Vector b1(p.n);
        for (int i = 0; i < p.n; i++)
            b1(i) = r1[i];
        for (size_t e = 0; e < p.ids.size(); e++)
            ASSERT_EQ(soe->addA(p.mats[e], p.ids[e], 2.0), 0);
        ASSERT_EQ(soe->setB(b1, 1.0), 0);
        ASSERT_EQ(soe->solveWithFactorsOfUnchangedMatrix(), 0);
        std::vector<double> half = ref1;
        for (double &v : half)
            v *= 0.5;
        EXPECT_LT(relativeError(soe->getX(), half), 1e-10);

        // back to the first matrix, through a plain solve and through the kept-factor solve
        assemble(*soe, p);
        // The last factors belong to twice the matrix, so a plain solve must replace them too. The
        // kept-factor solve after it must then use the factors that this plain solve made.
        ASSERT_EQ(soe->solve(), 0);
        EXPECT_LT(relativeError(soe->getX(), ref1), 1e-10);
        assemble(*soe, p, -2.5);
        ASSERT_EQ(soe->solveWithFactorsOfUnchangedMatrix(), 0);
        EXPECT_LT(relativeError(soe->getX(), ref2), 1e-10);

        // a new set-up drops what was kept
        ASSERT_EQ(soe->setSize(*g), 0);
        // There is no zeroA here: the addA calls build on the matrix as setSize leaves it, which
        // has to be zero for the halved answer to come out.
        soe->zeroB();
        for (size_t e = 0; e < p.ids.size(); e++)
            ASSERT_EQ(soe->addA(p.mats[e], p.ids[e], 2.0), 0);
        ASSERT_EQ(soe->setB(b1, 1.0), 0);
        ASSERT_EQ(soe->solveWithFactorsOfUnchangedMatrix(), 0);
        EXPECT_LT(relativeError(soe->getX(), half), 1e-10);

        // keeping paused while twice the matrix is factored, then resumed: the first matrix
        // assembled again is factored anew, not solved with the factors of twice it
        const bool keeps = soe->keepsFactorsOfUnchangedMatrix();
        // The general band system and the plain UMFPACK system must report that they keep factors.
        // Any other row may report either, and its answers are checked all the same.
        EXPECT_TRUE(keeps || (c.name != "BandGeneral" && c.name != "UmfPack"));
        assemble(*soe, p);
        ASSERT_EQ(soe->solve(), 0);
        soe->keepFactorsOfUnchangedMatrix(false);
        EXPECT_FALSE(soe->keepsFactorsOfUnchangedMatrix());
        soe->zeroA();
        soe->zeroB();
        for (size_t e = 0; e < p.ids.size(); e++)
            ASSERT_EQ(soe->addA(p.mats[e], p.ids[e], 2.0), 0);
        ASSERT_EQ(soe->setB(b1, 1.0), 0);
        ASSERT_EQ(soe->solve(), 0);
        EXPECT_LT(relativeError(soe->getX(), half), 1e-10);
        soe->keepFactorsOfUnchangedMatrix(true);
        // Resuming brings back the earlier report: a system that reported false while keeping was
        // asked for still reports false.
        EXPECT_EQ(soe->keepsFactorsOfUnchangedMatrix(), keeps);
        assemble(*soe, p);
        ASSERT_EQ(soe->solveWithFactorsOfUnchangedMatrix(), 0);
        EXPECT_LT(relativeError(soe->getX(), ref1), 1e-10);
    }
}

// A singular matrix (free spring chain: last pivot exactly zero) is a failed solve.
TEST(LinearSOETest, SingularSystemIsAFailedSolve)
{
    // A chain tied to nothing can shift as a whole without force, so its matrix has no unique
    // solution.
    AssembledProblem p = makeFreeChain(6);
    std::unique_ptr<Graph> g = p.graph();
    auto cases = systemCases();
    cases.push_back({"Diagonal", false, [] { return new DiagonalSOE(*new DiagonalDirectSolver(1.0e-18)); }});
    for (const SystemCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LinearSOE> soe(c.make());
        ASSERT_EQ(soe->setSize(*g), 0);
        assemble(*soe, p);
        if (c.name == "Diagonal") {
            // the diagonal system sees only the diagonal: zero it through a negative diagonal term
            Matrix m(1, 1);
            m(0, 0) = -1.0;
            soe->addA(m, makeID({0}), 1.0);
        }
        int result = soe->solve();
        // Only the sign is checked, so each solver is free to use its own negative code.
        EXPECT_LT(result, 0);
    }
}

TEST(LinearSOEBadInputTest, MismatchedSizesAndFactorsOfZero)
{
    AssembledProblem p = makeProblem(7, true);
    std::unique_ptr<Graph> g = p.graph();
    auto cases = systemCases();
    cases.push_back({"Diagonal", false, [] { return new DiagonalSOE(*new DiagonalDirectSolver(1.0e-18)); }});
    for (const SystemCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LinearSOE> soe(c.make());
        ASSERT_EQ(soe->setSize(*g), 0);
        Matrix m2(2, 2);
        Vector v3(3);
        ID id2 = makeID({0, 1});
        ID id3 = makeID({0, 1, 2});
        EXPECT_EQ(soe->addA(m2, id3, 1.0), -1);
        // A factor of zero adds nothing and succeeds even where the sizes disagree, so the test
        // for zero has to come before the size check.
        EXPECT_EQ(soe->addA(m2, id3, 0.0), 0);
        EXPECT_EQ(soe->addB(v3, id2, 1.0), -1);
        EXPECT_EQ(soe->addB(v3, id2, 0.0), 0);
        EXPECT_EQ(soe->setB(v3, 1.0), -1);
        // out-of-range and constrained equations are skipped
        Vector v(2);
        v(0) = 5.0;
        v(1) = 7.0;
        // Entry 5.0 falls on a skipped number in both calls, first -1 and then p.n, one past the
        // last equation. Only the 7.0 beside it may arrive, in equation 2 and then 3. As zeroB is
        // not called, this also needs setSize to leave B at zero.
        EXPECT_EQ(soe->addB(v, makeID({-1, 2}), 1.0), 0);
        EXPECT_EQ(soe->addB(v, makeID({p.n, 3}), 1.0), 0);
        EXPECT_DOUBLE_EQ(soe->getB()(2), 7.0);
        EXPECT_DOUBLE_EQ(soe->getB()(3), 7.0);
        soe->setX(p.n, 1.0);  // no effect, no crash
        soe->setX(1, 4.0);
        EXPECT_DOUBLE_EQ(soe->getX()(1), 4.0);
    }
}

// A graph without vertices gives zero equations. Set-up and solve must still succeed, and the
// solution and right-hand side must be vectors of length 0.
TEST(LinearSOETest, EmptySystemHasViewsAndSolves)
{
    Graph empty;
    for (const SystemCase &c : systemCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LinearSOE> soe(c.make());
        ASSERT_EQ(soe->setSize(empty), 0);
        EXPECT_EQ(soe->solve(), 0);
        EXPECT_EQ(soe->getX().Size(), 0);
        EXPECT_EQ(soe->getB().Size(), 0);
    }
}

// The determinant is followed through three matrices: diag(2, 3) gives 6, diag(2, -3) gives -6,
// and a zero in the first place ends the solve with -2. A negative pivot is thus allowed, and only
// the zero one is an error.
TEST(LinearSOETest, ProfilePivotsAndDeterminant)
{
    // diag(2, 3): determinant 6; a negative pivot is accepted by solve and keeps the sign
    AssembledProblem p;
    p.n = 2;
    Matrix k(2, 2);
    k(0, 0) = 2.0;
    k(1, 1) = 3.0;
    Vector f(2);
    f(0) = 4.0;
    f(1) = 3.0;
    p.ids.push_back(makeID({0, 1}));
    p.mats.push_back(k);
    p.loads.push_back(f);
    std::unique_ptr<Graph> g = p.graph();
    ProfileSPDLinSOE soe(*new ProfileSPDLinDirectSolver(1.0e-12));
    soe.setSize(*g);
    assemble(soe, p);
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_DOUBLE_EQ(soe.getX()(0), 2.0);
    EXPECT_DOUBLE_EQ(soe.getX()(1), 1.0);
    EXPECT_NEAR(soe.getDeterminant(), 6.0, 1e-12);

    p.mats[0](1, 1) = -3.0;
    assemble(soe, p);
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_NEAR(soe.getDeterminant(), -6.0, 1e-12);

    p.mats[0](0, 0) = 0.0;
    assemble(soe, p);
    EXPECT_EQ(soe.solve(), -2);
}

TEST(LinearSOETest, DiagonalSystemTakesDiagonalTermsOnly)
{
    DiagonalSOE soe(*new DiagonalDirectSolver(1.0e-18));
    Graph g;
    g.addVertex(new Vertex(0, 0));
    g.addVertex(new Vertex(1, 1));
    g.addEdge(0, 1);
    ASSERT_EQ(soe.setSize(g), 0);
    Matrix k(2, 2);
    k(0, 0) = k(1, 1) = 4.0;
    k(0, 1) = k(1, 0) = 1.0;
    soe.addA(k, makeID({0, 1}), 1.0);
    Vector b(2);
    b(0) = 8.0;
    b(1) = 2.0;
    soe.setB(b);
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_DOUBLE_EQ(soe.getX()(0), 2.0);
    // This entry shows that the off-diagonal terms were dropped: 2 / 4 = 0.5, whereas the full
    // matrix [[4, 1], [1, 4]] would give 0. The first entry is 2 either way.
    EXPECT_DOUBLE_EQ(soe.getX()(1), 0.5);
    // setSize zeroes A and with it the stored reciprocals
    ASSERT_EQ(soe.setSize(g), 0);
    soe.addA(k, makeID({0, 1}), 2.0);
    soe.setB(b);
    ASSERT_EQ(soe.solve(), 0);
    // The factor 2 makes the diagonal 8, and 8 / 8 = 1. A reciprocal 0.25 left in A would have
    // made it 8.25.
    EXPECT_DOUBLE_EQ(soe.getX()(0), 1.0);
}

TEST(LinearSOETest, UmfpackFactorOnceKeepsTheFirstOperator)
{
    AssembledProblem p = makeProblem(9, false);
    std::unique_ptr<Graph> g = p.graph();
    UmfpackGenLinSOE soe(*new UmfpackGenLinSolver(), 10, 1, 0);
    soe.setSize(*g);
    assemble(soe, p);
    ASSERT_EQ(soe.solve(), 0);
    Vector first = soe.getX();
    AssembledProblem q = p;
    for (Matrix &m : q.mats)
        for (int i = 0; i < m.noRows(); i++)
            m(i, i) *= 3.0;
    assemble(soe, q);
    // loads unchanged: the same operator gives the same solution
    assemble(soe, p);
    // B holds the loads of p again, so the answer must match the first one to within the few
    // last-place units that EXPECT_DOUBLE_EQ allows.
    ASSERT_EQ(soe.solve(), 0);
    for (int i = 0; i < p.n; i++)
        EXPECT_DOUBLE_EQ(soe.getX()(i), first(i));
}

// Re-sizing to a smaller problem: the views follow the new size and the answers stay right.
TEST(LinearSOETest, ShrinkingTheSystemKeepsAnswersRight)
{
    AssembledProblem big = makeProblem(11, true);
    AssembledProblem small = makeProblem(5, true, 11);
    std::unique_ptr<Graph> gBig = big.graph(), gSmall = small.graph();
    std::vector<double> ref = lapackSolve(small, small.rhs());
    // Both problems are symmetric, so no row is skipped. The large problem is solved first so that
    // its arrays and factors exist when the system shrinks from 11 equations to 5.
    for (const SystemCase &c : systemCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LinearSOE> soe(c.make());
        ASSERT_EQ(soe->setSize(*gBig), 0);
        assemble(*soe, big);
        ASSERT_EQ(soe->solve(), 0);
        ASSERT_EQ(soe->setSize(*gSmall), 0);
        EXPECT_EQ(soe->getX().Size(), 5);
        EXPECT_EQ(soe->getNumEqn(), 5);
        assemble(*soe, small);
        ASSERT_EQ(soe->solve(), 0);
        EXPECT_LT(relativeError(soe->getX(), ref), 1e-10);
    }
}

// The sparse patterns need every equation number as a vertex.
TEST(LinearSOEBadInputTest, GraphWithoutAnEquationIsRefused)
{
    // Two vertices, numbered 0 and 2: a system of two equations has room for 0 and 1 only, so
    // number 1 is missing and the edge points past the end.
    Graph g;
    g.addVertex(new Vertex(0, 0));
    g.addVertex(new Vertex(2, 2));
    g.addEdge(0, 2);
    for (const SystemCase &c : systemCases()) {
        if (c.name.find("SuperLU") == std::string::npos && c.name.find("UmfPack") == std::string::npos &&
            c.name.find("SparseSYM") == std::string::npos)
            continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<LinearSOE> soe(c.make());
        EXPECT_EQ(soe->setSize(g), -1);
        // A refused set-up leaves a system of zero equations, so the solve that follows has
        // nothing to do and succeeds.
        EXPECT_EQ(soe->getNumEqn(), 0);
        EXPECT_EQ(soe->solve(), 0);
    }
}
