// The storage schemes one operation at a time: what assembly takes and drops, the shapes the
// graph gives, the pivots each factorisation accepts or refuses with its message, the reuse of the
// factors, and the fatal views of a system never sized.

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
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/ProfileSPDLinSubstrSolver.h"
#include "system_of_eqn/SparseGenColLinSOE.h"
#include "system_of_eqn/SuperLU.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SymSparseLinSolver.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

namespace {

// Views of what the systems keep.
struct ProfilePeek : ProfileSPDLinSOE {
    using ProfileSPDLinSOE::ProfileSPDLinSOE;
    // Entries in the packed column storage, so storage() may be indexed from 0 to profile() - 1.
    int profile() const { return profileSize; }
    // The difference between neighbouring entries is a column's height, which is how the tests
    // read it.
    const int *diagLoc() const { return iDiagLoc; }
    const double *storage() const { return A; }
    double &a(int i) { return A[i]; }
};
struct BandGenPeek : BandGenLinSOE {
    using BandGenLinSOE::BandGenLinSOE;
    // The band widths leave the diagonal out here, whereas halfBand() of the symmetric band system
    // counts it: a chain gives 1 and 1 here, but 2 there.
    int ku() const { return numSuperD; }
    int kl() const { return numSubD; }
    std::size_t capacity() const { return Asize; }
    bool isFactored() const { return factored; }
};
struct BandSPDPeek : BandSPDLinSOE {
    using BandSPDLinSOE::BandSPDLinSOE;
    int halfBand() const { return half_band; }
    std::size_t capacity() const { return Asize; }
};
struct FullPeek : FullGenLinSOE {
    using FullGenLinSOE::FullGenLinSOE;
    // The storage is column by column, so the column index is the one multiplied: with size 3,
    // a(0, 2) reads A[6]. It uses the current size, so the same A index means another entry after
    // a resize.
    double a(int r, int c) const { return A[c * size + r]; }
};
struct DiagonalPeek : DiagonalSOE {
    using DiagonalSOE::DiagonalSOE;
    const double *storage() const { return A; }
    double a(int i) const { return A[i]; }
};
struct SparseColPeek : SparseGenColLinSOE {
    using SparseGenColLinSOE::SparseGenColLinSOE;
    int stored() const { return nnz; }
    // Column c owns the half-open range colStartA[c] to colStartA[c + 1] of rowA; the copy lets a
    // test compare a whole column's pattern, order included, with one expectation.
    std::vector<int> rowsOf(int c) const { return std::vector<int>(rowA + colStartA[c], rowA + colStartA[c + 1]); }
    // A writable reference straight into A. Writing through it passes by addA and zeroA, so the
    // factored flag stays as it was, and the sparse column test relies on that.
    double &value(int k) { return A[k]; }
    bool isFactored() const { return factored; }
};
struct UmfpackPeek : UmfpackGenLinSOE {
    using UmfpackGenLinSOE::UmfpackGenLinSOE;
    int stored() const { return nnz; }
    int lvalue() const { return lValue; }
};

// Holds a recipe instead of a finished system, so that each test loop starts with an unsized
// system that no earlier test has touched. The name only serves to tell which scheme failed.
struct Maker {
    std::string name;
    // Returns a raw pointer that the caller has to own; the loops put it into a unique_ptr at
    // once.
    std::function<LinearSOE *()> make;
};

std::vector<Maker> everySystem() {
    return {
        {"ProfileSPD", [] { return new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver(1.0e-12)); }},
        {"BandSPD", [] { return new BandSPDLinSOE(*new BandSPDLinLapackSolver()); }},
        {"BandGeneral", [] { return new BandGenLinSOE(*new BandGenLinLapackSolver()); }},
        {"FullGeneral", [] { return new FullGenLinSOE(*new FullGenLinLapackSolver()); }},
        {"Diagonal", [] { return new DiagonalSOE(*new DiagonalDirectSolver(1.0e-18)); }},
        {"SuperLU", [] { return new SparseGenColLinSOE(*new SuperLU(0, 0.0, 6, 6, 'N')); }},
        {"UmfPack", [] { return new UmfpackGenLinSOE(*new UmfpackGenLinSolver(), 10, 0, 0); }},
        {"SparseSYM", [] { return new SymSparseLinSOE(*new SymSparseLinSolver(), 1); }},
    };
}

// A diagonal problem every scheme holds whole: d_i = i + 2 on the diagonal, b_i = 1.
AssembledProblem diagonalProblem(int n) {
    // One 1 x 1 element per equation, so no off-diagonal term arises and the diagonal scheme loses
    // nothing. The solution is x_i = 1 / (i + 2), that is 1/2, 1/3, 1/4, 1/5 for n = 4.
    AssembledProblem p;
    p.n = n;
    for (int i = 0; i < n; i++) {
        Matrix k(1, 1);
        k(0, 0) = i + 2.0;
        Vector f(1);
        f(0) = 1.0;
        p.ids.push_back(makeID({i}));
        p.mats.push_back(k);
        p.loads.push_back(f);
    }
    return p;
}

// The ASSERT macros need a void function, and a failure in here leaves only this helper: the
// calling test goes on with its next statement.
void assemble(LinearSOE &soe, const AssembledProblem &p) {
    // addA and addB accumulate, so both are cleared first. Clearing A also makes the next solve
    // factor again instead of substituting with kept factors.
    soe.zeroA();
    soe.zeroB();
    for (size_t e = 0; e < p.ids.size(); e++) {
        ASSERT_EQ(soe.addA(p.mats[e], p.ids[e], 1.0), 0);
        ASSERT_EQ(soe.addB(p.loads[e], p.ids[e], 1.0), 0);
    }
}

// Vertex i stands for equation i, and edges join neighbours only, which gives a tridiagonal
// pattern: n = 3 has 3 diagonal and 4 off-diagonal places. The caller owns the graph.
Graph *chainGraph(int n) {
    Graph *g = new Graph();
    for (int i = 0; i < n; i++)
        g->addVertex(new Vertex(i, i));
    for (int i = 0; i + 1 < n; i++)
        g->addEdge(i, i + 1);
    return g;
}

// Without edges the pattern is the bare diagonal, the narrowest shape a scheme can be given. The
// caller owns the graph.
Graph *isolatedGraph(int n) {
    Graph *g = new Graph();
    for (int i = 0; i < n; i++)
        g->addVertex(new Vertex(i, i));
    return g;
}

// A substring test, so an expected message may stop before a number whose printed form is not
// fixed, and other output around it does no harm.
bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

// The arguments are in the order (0,0), off-diagonal, (1,1): sym2(4, 1, 3) is [[4, 1], [1, 3]].
Matrix sym2(double a, double b, double c) {
    Matrix k(2, 2);
    k(0, 0) = a;
    k(0, 1) = k(1, 0) = b;
    k(1, 1) = c;
    return k;
}

Vector vec(std::initializer_list<double> values) {
    Vector v(int(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

}  // namespace

// ---- the framework, every scheme ----------------------------------------------------------

// Factors of 0 add nothing, even with mismatched sizes; -1 and out-of-range equations are passed
// over without a word; setB with 0 keeps B; setX at the system's size changes nothing.
TEST(SystemAssembly, ZeroFactorsSkippedEquationsAndOutOfRangeWrites) {
    AssembledProblem p = diagonalProblem(4);
    // The chain gives the schemes off-diagonal places that the diagonal problem leaves at zero, so
    // a stray write into one of them would show in the solution.
    std::unique_ptr<Graph> g(chainGraph(4));
    for (const Maker &c : everySystem()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LinearSOE> soe(c.make());
        ASSERT_EQ(soe->setSize(*g), 0);
        assemble(*soe, p);
        // Everything up to the matching Get call has to be silent, which is how "without a word"
        // is checked.
        testing::internal::CaptureStderr();
        // Three rows against an ID of two would be a size mismatch; the expected 0 means that the
        // zero factor is looked at before the sizes. The value 1000 makes any entry that slips
        // through plain to see.
        Matrix big(3, 3);
        big(0, 0) = big(1, 1) = big(2, 2) = 1000.0;
        EXPECT_EQ(soe->addA(big, makeID({0, 1}), 0.0), 0);
        EXPECT_EQ(soe->addB(vec({1000.0, 1000.0, 1000.0}), makeID({0, 1}), 0.0), 0);
        // With 4 equations the valid range is 0 to 3, so -1 and 4 are the nearest values outside
        // it at either end.
        EXPECT_EQ(soe->addA(Matrix(2, 2) = sym2(1000.0, 0.0, 1000.0), makeID({-1, 4}), 1.0), 0);
        EXPECT_EQ(soe->addB(vec({1000.0, 1000.0}), makeID({-1, 4}), 1.0), 0);
        // Scaling by 0 would turn B into zeros and a plain copy into nines; B has to stay at the
        // ones that assemble put there.
        EXPECT_EQ(soe->setB(vec({9.0, 9.0, 9.0, 9.0}), 0.0), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(soe->getB()(i), 1.0) << i;
        // Solved only after all the skipped calls, so the values 1 / (i + 2) also show that A took
        // nothing from them.
        ASSERT_EQ(soe->solve(), 0);
        for (int i = 0; i < 4; i++)
            EXPECT_NEAR(soe->getX()(i), 1.0 / (i + 2.0), 1e-15) << i;
        double last = soe->getX()(3);
        // Index 4 is the first past the end and -1 the last before the start. The entries next to
        // them, 3 and 0, are read afterwards, since a write that was not dropped could change
        // them.
        soe->setX(4, 77.0);
        soe->setX(-1, 77.0);
        EXPECT_EQ(soe->getX()(3), last);
        EXPECT_NEAR(soe->getX()(0), 0.5, 1e-15);
    }
}

// An ID whose size is the matrix's column count (or row count) but not both is taken, and only
// the entries the matrix holds are assembled: a 2 x 3 matrix W on equations 0, 1, 2 and its
// transpose, with 1 more on the last diagonal, make [[2, 0, .5], [0, 2, .25], [.5, .25, 1]],
// whose solution for b = (1, 1, 1) is (17, 22, 40) / 54 by hand. (The diagonal system reads m(i, i)
// for every entry of the ID and refuses an ID longer than either count; the symmetric sparse
// system reads such a matrix as square.)
TEST(SystemAssemblyBadInput, IdOfTheColumnCountIsAcceptedAndNothingOutsideTheMatrixIsRead) {
    // All three pairs are joined, so each of the nine places exists in every pattern. With a
    // chain, the entry at (0, 2) would have no place and the hand solution would not hold.
    Graph g;
    for (int i = 0; i < 3; i++)
        g.addVertex(new Vertex(i, i));
    g.addEdge(0, 1);
    g.addEdge(0, 2);
    g.addEdge(1, 2);
    for (const Maker &c : everySystem()) {
        // the symmetric system takes the upper triangle of each matrix: wide's is that of the sum
        if (c.name == "Diagonal")
            continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<LinearSOE> soe(c.make());
        ASSERT_EQ(soe->setSize(g), 0);
        // wide gives 1 at (0,0) and (1,1), 0.5 at (0,2) and 0.25 at (1,2). tall repeats the ones,
        // making 2, and fills the mirrored places (2,0) and (2,1). one supplies the only term at
        // (2,2).
        Matrix wide(2, 3), tall(3, 2), one(1, 1);
        wide(0, 0) = wide(1, 1) = 1.0;
        wide(0, 2) = 0.5;
        wide(1, 2) = 0.25;
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 3; j++)
                tall(j, i) = wide(i, j);
        one(0, 0) = 1.0;
        EXPECT_EQ(soe->addA(wide, makeID({0, 1, 2}), 1.0), 0);
        EXPECT_EQ(soe->addA(tall, makeID({0, 1, 2}), 1.0), 0);
        EXPECT_EQ(soe->addA(one, makeID({2}), 1.0), 0);
        testing::internal::CaptureStderr();
        // Four entries match neither the 2 rows nor the 3 columns. The refusal has to come before
        // any entry is added, because the solution below is that of the three accepted matrices
        // alone.
        EXPECT_EQ(soe->addA(wide, makeID({0, 1, 2, 0}), 1.0), -1) << "neither count";
        testing::internal::GetCapturedStderr();
        soe->setB(vec({1.0, 1.0, 1.0}));
        ASSERT_EQ(soe->solve(), 0);
        EXPECT_NEAR(soe->getX()(0), 17.0 / 54.0, 1e-15);
        EXPECT_NEAR(soe->getX()(1), 22.0 / 54.0, 1e-15);
        EXPECT_NEAR(soe->getX()(2), 40.0 / 54.0, 1e-15);
    }
}

// getX and getB of a system never sized end the program with the class's fatal line.
TEST(SystemAssemblyDeathTest, ViewsBeforeAnySizeAreFatal) {
    // In this style the child process runs the test binary anew up to the death statement instead
    // of going on from a fork, so threads already running in the parent play no part.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    struct Case {
        const char *name;
        std::function<LinearSOE *()> make;
        // EXPECT_EXIT takes these as regular expressions and searches the child's stderr for them,
        // so a character with a special meaning there would need escaping.
        const char *getX, *getB;
    } cases[] = {
        {"ProfileSPD", [] { return new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver(1.0e-12)); },
         "FATAL ProfileSPDLinSOE::getX - vectX == 0", "FATAL ProfileSPDLinSOE::getB - vectB == 0"},
        {"BandGeneral", [] { return new BandGenLinSOE(*new BandGenLinLapackSolver()); },
         "FATAL BandGenLinSOE::getX - vectX == 0!", "FATAL BandGenLinSOE::getB - vectB == 0!"},
        {"BandSPD", [] { return new BandSPDLinSOE(*new BandSPDLinLapackSolver()); },
         "FATAL BandSPDLinSOE::getX - vectX == 0", "FATAL BandSPDLinSOE::getB - vectB == 0"},
        {"FullGeneral", [] { return new FullGenLinSOE(*new FullGenLinLapackSolver()); },
         "FATAL FullGenLinSOE::getX - vectX == 0", "FATAL FullGenLinSOE::getB - vectB == 0"},
        {"Diagonal", [] { return new DiagonalSOE(*new DiagonalDirectSolver(1.0e-18)); },
         "FATAL DiagonalSOE::getX - vectX == 0", "FATAL DiagonalSOE::getB - vectB == 0"},
        {"SuperLU", [] { return new SparseGenColLinSOE(*new SuperLU()); },
         "FATAL SparseGenColLinSOE::getX - vectX == 0", "FATAL SparseGenColLinSOE::getB - vectB == 0"},
        {"UmfPack", [] { return new UmfpackGenLinSOE(*new UmfpackGenLinSolver()); },
         "FATAL UmfpackGenLinSOE::getX - vectX == 0", "FATAL UmfpackGenLinSOE::getB - vectB == 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The system is built inside the statement, so it exists in the child process only, and
        // setSize is never called on it. Exit code 255 is what a POSIX parent sees after exit(-1).
        EXPECT_EXIT(c.make()->getX(), testing::ExitedWithCode(255), c.getX);
        EXPECT_EXIT(c.make()->getB(), testing::ExitedWithCode(255), c.getB);
    }
}

// Without a solver the determinant is 0; a solver that forms none gives 1; a second setSize of
// the same graph keeps the storage and zeroes A, B and X.
TEST(SystemAssembly, DeterminantDefaultsAndASecondSizeOfTheSameGraph) {
    // Built by the default constructor, so there is no solver to ask for a determinant.
    SparseGenColLinSOE noSolver;
    EXPECT_EQ(noSolver.getDeterminant(), 0.0);
    std::unique_ptr<Graph> g(chainGraph(3));
    FullGenLinSOE full(*new FullGenLinLapackSolver());
    ASSERT_EQ(full.setSize(*g), 0);
    assemble(full, diagonalProblem(3));
    ASSERT_EQ(full.solve(), 0);
    // The matrix is diag(2, 3, 4) with determinant 24, so the 1 is the fixed answer of a solver
    // that forms none, not a computed value.
    EXPECT_EQ(full.getDeterminant(), 1.0);

    ProfilePeek profile(*new ProfileSPDLinDirectSolver(1.0e-12));
    ASSERT_EQ(profile.setSize(*g), 0);
    assemble(profile, diagonalProblem(3));
    ASSERT_EQ(profile.solve(), 0);
    // The addresses are kept to tell a reused array from a new one of equal content. The solve
    // before has left factors in A and a solution in X, so there is something to be zeroed.
    const double *storage = profile.storage();
    const double *b = &profile.getB()(0);
    ASSERT_EQ(profile.setSize(*g), 0);
    EXPECT_EQ(profile.storage(), storage);
    EXPECT_EQ(&profile.getB()(0), b);
    // Runs over the whole packed storage, off-diagonal places included: a chain of 3 has columns
    // of height 1, 2 and 2, hence 5 entries.
    for (int i = 0; i < profile.profile(); i++)
        EXPECT_EQ(profile.storage()[i], 0.0) << i;
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(profile.getB()(i), 0.0);
        EXPECT_EQ(profile.getX()(i), 0.0);
    }
}

// ---- the profile system ------------------------------------------------------------------

TEST(ProfileSystem, PivotChecksOfSolveAndFactor) {
    std::unique_ptr<Graph> one(isolatedGraph(1)), two(chainGraph(2));
    // 1 x 1: only A(0,0) > 0 is tested; x = b / A(0,0)
    {
        ProfileSPDLinSOE soe(*new ProfileSPDLinDirectSolver(1.0e-12));
        ASSERT_EQ(soe.setSize(*one), 0);
        Matrix k(1, 1);
        k(0, 0) = 4.0;
        soe.addA(k, makeID({0}));
        soe.setB(vec({3.0}));
        ASSERT_EQ(soe.solve(), 0);
        EXPECT_EQ(soe.getX()(0), 0.75);
    }
    // The off-diagonal term is 0 in each case, so the second pivot is a11 itself. In row 0 zero
    // and negative values are refused. In row 1 the size counts, not the sign: -1 passes, while
    // 1e-12 and -1e-12, equal to the tolerance, are refused.
    struct Case {
        double a00, a11, tol;
        int result;
        const char *message;
    } cases[] = {
        {0.0, 1.0, 1e-12, -2, " aii < 0 (i, aii): (0,0)\n"},
        {-2.0, 1.0, 1e-12, -2, " aii < 0 (i, aii): (0,0)\n"},
        {1.0, 0.0, 1e-12, -2, " aii < 0 (i, aii): (1, 0)\n"},
        {1.0, -1.0, 1e-12, 0, ""},
        {1.0, 1e-12, 1e-12, -2, " aii < minDiagTol (i, aii): (1, "},
        {1.0, -1e-12, 1e-12, -2, " aii < minDiagTol (i, aii): (1, "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.a00) + " " + std::to_string(c.a11));
        ProfileSPDLinSOE soe(*new ProfileSPDLinDirectSolver(c.tol));
        ASSERT_EQ(soe.setSize(*two), 0);
        soe.addA(sym2(c.a00, 0.0, c.a11), makeID({0, 1}));
        soe.setB(vec({1.0, 1.0}));
        // Captured for the accepted case too, so that each Capture has its Get before the next
        // round starts.
        testing::internal::CaptureStderr();
        EXPECT_EQ(soe.solve(), c.result);
        std::string err = testing::internal::GetCapturedStderr();
        // The only accepted case has a11 = -1, hence x(1) = 1 / -1 = -1. Another accepted case
        // with a different a11 would need its own expected value.
        if (c.result < 0)
            EXPECT_TRUE(has(err, std::string("ProfileSPDLinDirectSolver::solve() - ") + c.message)) << err;
        else
            EXPECT_EQ(soe.getX()(1), -1.0);
    }
    // factor: a pivot of -1 fails; n beyond the size fails; factor(0) changes nothing
    auto *solver = new ProfileSPDLinDirectSolver(1.0e-12);
    // The solver pointer is kept because factor(n) is called on the solver itself, while the
    // matrix it works on is filled through the system.
    ProfilePeek soe(*solver);
    ASSERT_EQ(soe.setSize(*two), 0);
    soe.addA(sym2(1.0, 0.0, -1.0), makeID({0, 1}));
    testing::internal::CaptureStderr();
    // factor is stricter than solve: diag(1, -1), which solve accepts in the table above, fails
    // here on the sign of the second pivot. With 2 equations, n = 3 is refused by its own check
    // and gives -1.
    EXPECT_EQ(solver->factor(2), -2);
    EXPECT_EQ(solver->factor(3), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, " aii < 0 (i, aii): (1, -1)\n")) << err;
    EXPECT_TRUE(has(err, " - n 3 greater than size of system")) << err;
    // Without this the new terms would be added to what the failed attempt left behind.
    soe.zeroA();
    soe.addA(sym2(4.0, 1.0, 3.0), makeID({0, 1}));
    // Place 1 of the storage is the entry (0, 1). It still holds 1; a factorisation would have
    // turned it into 1 / 4 = 0.25. The solve below then has the whole matrix to factor, and 4 + 1
    // = 5 and 1 + 3 = 4 give x = (1, 1).
    EXPECT_EQ(solver->factor(0), 0);
    EXPECT_EQ(soe.storage()[1], 1.0) << "the column above the diagonal untouched";
    soe.setB(vec({5.0, 4.0}));
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_NEAR(soe.getX()(0), 1.0, 1e-15);
    EXPECT_NEAR(soe.getX()(1), 1.0, 1e-15);
}

// Column heights from the graph: tags 0 and 5 joined give column 5 a height of 6; no edges give
// a diagonal storage of n entries.
TEST(ProfileSystem, ProfileFromTheGraphAndReusedFactors) {
    Graph g;
    for (int i = 0; i < 6; i++)
        g.addVertex(new Vertex(i, i));
    g.addEdge(0, 5);
    ProfilePeek soe(*new ProfileSPDLinDirectSolver(1.0e-12));
    ASSERT_EQ(soe.setSize(g), 0);
    // Column 5 reaches up to row 0, so it holds rows 0 to 5. A difference of two locations gives
    // this height whichever number the locations start from.
    EXPECT_EQ(soe.diagLoc()[5] - soe.diagLoc()[4], 6);
    // Columns 0 to 4 have no edge to a lower tag and hold their diagonal alone: 5 * 1 + 6 = 11.
    EXPECT_EQ(soe.profile(), 5 + 6);
    // The same system is sized anew, so the profile has to be rebuilt from 11 to 4 and not merely
    // grown.
    std::unique_ptr<Graph> none(isolatedGraph(4));
    ASSERT_EQ(soe.setSize(*none), 0);
    EXPECT_EQ(soe.profile(), 4);

    // [[4, 1], [1, 3]]: b = (5, 4) gives (1, 1); a new right-hand side on the kept factors
    std::unique_ptr<Graph> two(chainGraph(2));
    ASSERT_EQ(soe.setSize(*two), 0);
    soe.addA(sym2(4.0, 1.0, 3.0), makeID({0, 1}));
    soe.setB(vec({5.0, 4.0}));
    ASSERT_EQ(soe.solve(), 0);
    double l = soe.storage()[1];  // L-transpose above the diagonal after the factorisation
    EXPECT_EQ(l, 0.25);
    // Only B is touched, so the factors stay valid. The inverse of [[4, 1], [1, 3]] is [[3, -1],
    // [-1, 4]] / 11, and b = (1, 0) picks its first column.
    soe.zeroB();
    soe.addB(vec({1.0, 0.0}), makeID({0, 1}));
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_EQ(soe.storage()[1], l) << "not factored again";
    EXPECT_NEAR(soe.getX()(0), 3.0 / 11.0, 1e-15);
    EXPECT_NEAR(soe.getX()(1), -1.0 / 11.0, 1e-15);
}

// ---- the band systems ------------------------------------------------------------------------

TEST(BandSystems, WidthsAndStorageFromTheGraph) {
    const int n = 5;
    std::unique_ptr<Graph> chain(chainGraph(n)), none(isolatedGraph(n));
    BandGenPeek gen(*new BandGenLinLapackSolver());
    BandSPDPeek spd(*new BandSPDLinLapackSolver());
    ASSERT_EQ(gen.setSize(*chain), 0);
    ASSERT_EQ(spd.setSize(*chain), 0);
    EXPECT_EQ(gen.ku(), 1);
    EXPECT_EQ(gen.kl(), 1);
    // LAPACK's band LU wants 2 * kl + ku + 1 = 4 rows per column; the additional kl rows take the
    // fill that row exchanges bring. The Cholesky band exchanges no rows and stores one triangle,
    // so 2 rows are enough.
    EXPECT_EQ(gen.capacity(), 4u * n);
    EXPECT_EQ(spd.halfBand(), 2);
    EXPECT_EQ(spd.capacity(), 2u * n);

    // New systems, so these widths come from the edgeless graph alone and not from an earlier
    // size.
    BandGenPeek gen0(*new BandGenLinLapackSolver());
    BandSPDPeek spd0(*new BandSPDLinLapackSolver());
    ASSERT_EQ(gen0.setSize(*none), 0);
    ASSERT_EQ(spd0.setSize(*none), 0);
    EXPECT_EQ(gen0.ku(), 0);
    EXPECT_EQ(gen0.kl(), 0);
    EXPECT_EQ(spd0.halfBand(), 1);
    // an entry outside the band (equations 0 and 2 of a chain) is dropped without a word: the
    // system keeps its diagonal, x = b / 2
    for (LinearSOE *soe : std::vector<LinearSOE *>{&gen, &spd}) {
        // Sizing again clears A and B, so the two systems start the loop empty.
        ASSERT_EQ(soe->setSize(*chain), 0);
        for (int i = 0; i < n; i++) {
            Matrix k(1, 1);
            k(0, 0) = 2.0;
            soe->addA(k, makeID({i}));
        }
        testing::internal::CaptureStderr();
        // Equations 0 and 2 lie two apart and the band reaches only one. The diagonal terms of
        // this matrix are 0, so the 5 is all that could change the system; if it were kept, x(0)
        // and x(2) would be 1 / 7.
        EXPECT_EQ(soe->addA(sym2(0.0, 5.0, 0.0), makeID({0, 2})), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        soe->setB(vec({1.0, 1.0, 1.0, 1.0, 1.0}));
        ASSERT_EQ(soe->solve(), 0);
        for (int i = 0; i < n; i++)
            EXPECT_NEAR(soe->getX()(i), 0.5, 1e-15);
    }
}

// LAPACK's failures come back negated: the first zero pivot of the LU, the order of the minor
// that is not positive definite.
TEST(BandSystems, LapackFailuresAndReusedFactors) {
    std::unique_ptr<Graph> chain(chainGraph(3));
    {
        BandGenLinSOE soe(*new BandGenLinLapackSolver());
        ASSERT_EQ(soe.setSize(*chain), 0);
        // Elimination leaves 1 - 1 = 0 as the second pivot. The empty third equation has a zero
        // pivot as well, but LAPACK reports the first one, hence 2 and, negated, -2.
        soe.addA(sym2(1.0, 1.0, 1.0), makeID({0, 1}));  // rows 0 and 1 equal; equation 2 empty
        soe.setB(vec({1.0, 1.0, 1.0}));
        testing::internal::CaptureStderr();
        EXPECT_EQ(soe.solve(), -2);
        EXPECT_TRUE(has(testing::internal::GetCapturedStderr(),
                        "WARNING BandGenLinLapackSolver::solve() -LAPACK routine returned 2\n"));
    }
    {
        BandSPDLinSOE soe(*new BandSPDLinLapackSolver());
        ASSERT_EQ(soe.setSize(*chain), 0);
        soe.addA(sym2(1.0, 2.0, 1.0), makeID({0, 1}));  // minor of order 2: 1 - 4 < 0
        // Equation 2 gets a sound pivot of its own, so the minor of order 2 is the only cause of
        // failure.
        Matrix k(1, 1);
        k(0, 0) = 1.0;
        soe.addA(k, makeID({2}));
        soe.setB(vec({1.0, 1.0, 1.0}));
        testing::internal::CaptureStderr();
        EXPECT_EQ(soe.solve(), -2);
        EXPECT_TRUE(has(testing::internal::GetCapturedStderr(),
                        "WARNING BandSPDLinLapackSolver::solve() - the LAPACK routines returned 2\n"));
    }
    // a second right-hand side substitutes with the kept LU: the factored band is left as it is
    BandGenPeek soe(*new BandGenLinLapackSolver());
    std::unique_ptr<Graph> two(chainGraph(2));
    ASSERT_EQ(soe.setSize(*two), 0);
    // [[2, 1], [1, 3]] has determinant 5: b = (3, 5) gives (0.8, 1.4), and the later b = (1, 0)
    // gives (3, -1) / 5 = (0.6, -0.2).
    soe.addA(sym2(2.0, 1.0, 3.0), makeID({0, 1}));
    soe.setB(vec({3.0, 5.0}));
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_TRUE(soe.isFactored());
    // setB leaves the factored flag alone; zeroA is not called in between, as that would discard
    // the matrix.
    soe.setB(vec({1.0, 0.0}));
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_NEAR(soe.getX()(0), 0.6, 1e-15);
    EXPECT_NEAR(soe.getX()(1), -0.2, 1e-15);
}

// ---- the full system ---------------------------------------------------------------------------

TEST(FullSystem, DenseWhateverTheGraphAndTheTwoSolves) {
    std::unique_ptr<Graph> none(isolatedGraph(3));
    FullPeek soe(*new FullGenLinLapackSolver());
    ASSERT_EQ(soe.setSize(*none), 0);
    // The graph has no edge between 0 and 2, yet both mirrored entries are kept, where the band
    // and sparse schemes drop such a term.
    soe.addA(sym2(1.0, 7.0, 1.0), makeID({0, 2}));
    EXPECT_EQ(soe.a(0, 2), 7.0);
    EXPECT_EQ(soe.a(2, 0), 7.0);
    std::unique_ptr<Graph> two(chainGraph(2));
    ASSERT_EQ(soe.setSize(*two), 0);
    soe.addA(sym2(2.0, 1.0, 3.0), makeID({0, 1}));
    soe.setB(vec({3.0, 5.0}));
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_NEAR(soe.getX()(0), 0.8, 1e-15);
    EXPECT_NEAR(soe.getX()(1), 1.4, 1e-15);
    // After the solve the storage holds the factors: pivot 2, multiplier 0.5 and second pivot 3 -
    // 0.5 = 2.5. Substituting b = (1, 0) with them gives y = (1, -0.5) and x = (0.6, -0.2);
    // factoring these numbers as if they were a matrix would give another x.
    double u00 = soe.a(0, 0);
    soe.setB(vec({1.0, 0.0}));
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_EQ(soe.a(0, 0), u00) << "the LU factors kept";
    EXPECT_NEAR(soe.getX()(0), 0.6, 1e-15);
    EXPECT_NEAR(soe.getX()(1), -0.2, 1e-15);
}

// ---- the diagonal system -----------------------------------------------------------------------

TEST(DiagonalSystem, ConstrainedTermsPivotsReciprocalsAndStorage) {
    std::unique_ptr<Graph> three(chainGraph(3));
    DiagonalPeek soe(*new DiagonalDirectSolver(1.0e-12));
    ASSERT_EQ(soe.setSize(*three), 0);
    // The 4 belongs to the constrained DOF and is passed over, the two 1s are off-diagonal and
    // have no place, so just the 5 arrives, at equation 1.
    soe.addA(sym2(4.0, 1.0, 5.0), makeID({-1, 1}));
    EXPECT_EQ(soe.a(0), 0.0);
    EXPECT_EQ(soe.a(1), 5.0);
    Matrix k(1, 1);
    k(0, 0) = 2.0;
    // Equations 0 and 2 need a nonzero diagonal too, or the solve would stop at them.
    soe.addA(k, makeID({0}));
    soe.addA(k, makeID({2}));
    soe.setB(vec({1.0, 1.0, 1.0}));
    ASSERT_EQ(soe.solve(), 0);
    // The solve overwrites the diagonal with its reciprocals, 1 / 5 = 0.2, and the next solve only
    // multiplies. A new matrix therefore needs zeroA first, or its terms would be added to
    // reciprocals.
    EXPECT_EQ(soe.a(1), 0.2) << "the reciprocal kept";
    soe.setB(vec({2.0, 2.0, 2.0}));
    ASSERT_EQ(soe.solve(), 0);
    EXPECT_EQ(soe.getX()(1), 0.2 * 2.0);
    // The product of the diagonal is 2 * 5 * 2 = 20; the 0 shows that this solver does not form
    // it.
    EXPECT_EQ(soe.getDeterminant(), 0.0);

    // d goes to equation 1, between two good pivots, so the index 1 in the message shows which
    // equation was refused. 1e-13 is not zero but lies below the tolerance of 1e-12.
    struct Case {
        double d;
        const char *message;
    } cases[] = {{0.0, " aii = 0 (i, aii): (1, 0)\n"}, {1.0e-13, " aii < minDiagTol (i, aii): (1, "}};
    for (const Case &c : cases) {
        soe.zeroA();
        soe.addA(sym2(1.0, 0.0, c.d), makeID({0, 1}));
        soe.addA(k, makeID({2}));
        testing::internal::CaptureStderr();
        EXPECT_EQ(soe.solve(), -2);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(has(err, std::string("DiagonalDirectSolver::solve() - ") + c.message)) << err;
    }
    // growing replaces the storage; shrinking keeps it and zeroes the leading entries
    const double *before = soe.storage();
    std::unique_ptr<Graph> two(chainGraph(2)), many(chainGraph(50));
    // Puts a nonzero value into the leading entry, so that the zero read after the resize can only
    // come from setSize.
    soe.addA(k, makeID({0}));
    ASSERT_EQ(soe.setSize(*two), 0);
    EXPECT_EQ(soe.storage(), before);
    EXPECT_EQ(soe.a(0), 0.0);
    EXPECT_EQ(soe.a(1), 0.0);
    ASSERT_EQ(soe.setSize(*many), 0);
    EXPECT_EQ(soe.getX().Size(), 50);
}

// ---- the sparse column system ------------------------------------------------------------------

TEST(SparseColumnSystem, PatternFromTheGraph) {
    // The edges of vertex 2 are added in the order 5, 0, 3, so the ascending rows expected below
    // have to come from sorting, with the diagonal 2 put in its place among them.
    Graph g;
    for (int i = 0; i < 6; i++)
        g.addVertex(new Vertex(i, i));
    g.addEdge(2, 5);
    g.addEdge(2, 0);
    g.addEdge(2, 3);
    SparseColPeek soe(*new SuperLU());
    ASSERT_EQ(soe.setSize(g), 0);
    EXPECT_EQ(soe.rowsOf(2), std::vector<int>({0, 2, 3, 5}));
    std::unique_ptr<Graph> chain(chainGraph(3));
    ASSERT_EQ(soe.setSize(*chain), 0);
    // The end columns of the chain hold 2 entries and the middle one 3: 2 + 3 + 2 = 7. The column
    // counts of the earlier graph must not carry over.
    EXPECT_EQ(soe.stored(), 7);

    // equations 0 and 2 of the chain are not adjacent: the entry is dropped without a word
    for (int i = 0; i < 3; i++) {
        Matrix k(1, 1);
        k(0, 0) = 2.0;
        soe.addA(k, makeID({i}));
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.addA(sym2(0.0, 5.0, 0.0), makeID({0, 2})), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    soe.setB(vec({1.0, 1.0, 1.0}));
    ASSERT_EQ(soe.solve(), 0);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(soe.getX()(i), 0.5);
    // a second solve substitutes with the factors: values changed behind the system's back (no
    // zeroA) do not enter
    EXPECT_TRUE(soe.isFactored());
    // A is now 20 on the diagonal while the factors still stand for 2. With b = 2 the kept factors
    // give 1; a new factorisation would give 0.1.
    for (int k = 0; k < soe.stored(); k++)
        soe.value(k) *= 10.0;
    soe.setB(vec({2.0, 2.0, 2.0}));
    ASSERT_EQ(soe.solve(), 0);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(soe.getX()(i), 1.0);

    // Two vertices with the tags 0 and 2. Tags have to run from 0 without a gap, because they
    // serve as equation numbers, so the lookup of vertex 1 fails.
    Graph gap;
    gap.addVertex(new Vertex(0, 0));
    gap.addVertex(new Vertex(2, 2));
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.setSize(gap), -1);
    EXPECT_TRUE(has(testing::internal::GetCapturedStderr(),
                    "WARNING:SparseGenColLinSOE::setSize : vertex 1 not in graph! - size set to 0\n"));
    // The system had 3 equations before the call; after the failure it is empty and does not keep
    // its earlier size.
    EXPECT_EQ(soe.getNumEqn(), 0);
}

// Re-factoring a changed matrix of the same pattern, one that needs another row order than the
// first: both modes solve it ('N' with factors made anew, 'Y' refilling the kept ones).
TEST(SparseColumnSystem, RefactorisationOfAChangedMatrix) {
    std::unique_ptr<Graph> two(chainGraph(2));
    for (char symmetric : {'N', 'Y'}) {
        SCOPED_TRACE(symmetric);
        SparseGenColLinSOE soe(*new SuperLU(0, 0.0, 6, 6, symmetric));
        ASSERT_EQ(soe.setSize(*two), 0);
        // The two matrices alternate, so over three rounds the row order has to change in both
        // directions, also when factors of the other matrix are already there.
        for (int round = 0; round < 3; round++) {
            soe.zeroA();
            soe.addA(sym2(2.0, 1.0, 2.0), makeID({0, 1}));
            soe.setB(vec({3.0, 3.0}));
            ASSERT_EQ(soe.solve(), 0);
            EXPECT_NEAR(soe.getX()(0), 1.0, 1e-15);
            soe.zeroA();
            // A zero diagonal: the first pivot can only be found by exchanging the rows. The
            // solution is b with its entries swapped, (2, 1), and no rounding enters, so it is
            // compared exactly.
            soe.addA(sym2(0.0, 1.0, 0.0), makeID({0, 1}));
            soe.setB(vec({1.0, 2.0}));
            ASSERT_EQ(soe.solve(), 0);
            EXPECT_EQ(soe.getX()(0), 2.0);
            EXPECT_EQ(soe.getX()(1), 1.0);
        }
    }
}

// ---- the UMFPACK system --------------------------------------------------------------------------

TEST(UmfpackSystem, StoredEntriesAndTimeStamps) {
    std::unique_ptr<Graph> two(chainGraph(2));
    // The last argument is 1 where everySystem passes 0; this is the setting under which the solve
    // is expected to print its time stamps.
    UmfpackPeek soe(*new UmfpackGenLinSolver(), 10, 0, 1);
    ASSERT_EQ(soe.setSize(*two), 0);
    EXPECT_EQ(soe.stored(), 4);
    // Ten times the 4 stored entries.
    EXPECT_EQ(soe.lvalue(), 40);
    soe.addA(sym2(2.0, 1.0, 3.0), makeID({0, 1}));
    soe.setB(vec({3.0, 5.0}));
    testing::internal::CaptureStderr();
    // Both streams are captured and joined before counting, so the test does not depend on which
    // of them the stamps are written to.
    testing::internal::CaptureStdout();
    ASSERT_EQ(soe.solve(), 0);
    std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_NEAR(soe.getX()(0), 0.8, 1e-15);
    int starts = 0, stops = 0;
    // Each search resumes one character after the last hit, so every occurrence is counted once; a
    // single solve has to give exactly one start and one stop.
    for (size_t at = out.find("start"); at != std::string::npos; at = out.find("start", at + 1))
        starts++;
    for (size_t at = out.find("stop"); at != std::string::npos; at = out.find("stop", at + 1))
        stops++;
    EXPECT_EQ(starts, 1) << out;
    EXPECT_EQ(stops, 1) << out;
}

// ---- the substructure solver -----------------------------------------------------------------------

TEST(SubstructureSolver, NoInteriorAndRefusals) {
    AssembledProblem p;
    p.n = 3;
    // A tridiagonal matrix, which fits the chain graph: the pair (0, 2) is zero, so no term is
    // lost in assembly.
    Matrix k(3, 3);
    k(0, 0) = k(1, 1) = k(2, 2) = 4.0;
    k(0, 1) = k(1, 0) = k(1, 2) = k(2, 1) = -1.0;
    p.ids.push_back(makeID({0, 1, 2}));
    p.mats.push_back(k);
    p.loads.push_back(vec({1.0, 2.0, 3.0}));
    std::unique_ptr<Graph> g(chainGraph(3));
    // The condensation is driven through the solver, while the matrix and right-hand side live in
    // the system. The order matters: size, assemble, condenseA, condenseRHS, and only then the
    // condensed views.
    auto *solver = new ProfileSPDLinSubstrSolver(1.0e-12);
    ProfilePeek soe(*solver);
    ASSERT_EQ(soe.setSize(*g), 0);
    assemble(soe, p);
    // The argument is the number of interior equations. With 0 nothing is eliminated, so the
    // condensed matrix and vector are the assembled ones.
    ASSERT_EQ(solver->condenseA(0), 0);
    ASSERT_EQ(solver->condenseRHS(0), 0);
    const Matrix &all = solver->getCondensedA();
    ASSERT_EQ(all.noRows(), 3) << "with no interior the whole system is external";
    EXPECT_EQ(all(0, 1), -1.0);
    EXPECT_EQ(solver->getCondensedRHS()(2), 3.0);

    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // Two interior equations leave equation 2 as the only external one, which is the 1 in the size
    // mismatch message below.
    ASSERT_EQ(solver->condenseA(2), 0);
    ASSERT_EQ(solver->condenseRHS(2), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr(), "")
        << "a condensation says nothing";
    // A marker in the interior part of X. The refused vector must change neither this entry nor
    // x(2), the place of the one external unknown.
    soe.setX(0, 9.0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(solver->setComputedxExt(vec({1.0, 2.0})), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "ProfileSPDLinSubstrSolver::setComputedxExt() : - size mismatch 2 and 1\n")) << err;
    EXPECT_EQ(soe.getX()(0), 9.0);
    EXPECT_EQ(soe.getX()(2), 0.0);
}

// The condensed matrix-vector product does not exist: the message, and an empty vector instead of
// the end of the program.
TEST(SubstructureSolver, CondensedMatrixVectorProductIsNotThere) {
    // The system is never sized: both calls have to answer without any storage behind them.
    auto *solver = new ProfileSPDLinSubstrSolver(1.0e-12);
    ProfileSPDLinSOE soe(*solver);
    testing::internal::CaptureStderr();
    // The program has to survive this call for the next line to run at all, so the empty vector is
    // itself the check that it no longer ends there.
    EXPECT_EQ(solver->getCondensedMatVect().Size(), 0);
    EXPECT_EQ(solver->computeCondensedMatVect(0, Vector(1)), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "ProfileSPDLinSubstrSolver::computeCondensedMatVect() - not implemented yet\n")) << err;
}
