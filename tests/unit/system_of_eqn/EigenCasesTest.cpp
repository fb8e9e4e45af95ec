// The eigen systems one operation at a time: what the analysis assembles for each problem, the
// refusals and their messages, the modes handed out (out of range, infinite, complex), and what a
// mass the system no longer holds means.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>

#include "../analysis/AnalysisFixture.h"
#include "SystemFixtures.h"
#include "analysis/AnalysisModel.h"
#include "analysis/CTestNormDispIncr.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "system_of_eqn/ArpackSOE.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"
#include "system_of_eqn/FullGenEigenSOE.h"
#include "system_of_eqn/FullGenEigenSolver.h"
#include "system_of_eqn/FullGenLinLapackSolver.h"
#include "system_of_eqn/FullGenLinSOE.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/SymBandEigenSOE.h"
#include "system_of_eqn/SymBandEigenSolver.h"

using analysistest::Model1D;

namespace {

// An eigen system without a solver.
class BareEigenSOE : public EigenSOE {
  public:
    BareEigenSOE() : EigenSOE(99) {}
    int addA(const Matrix &, const ID &, double) override { return 0; }
    int addM(const Matrix &, const ID &, double) override { return 0; }
    int setSize(Graph &) override { return 0; }
    void zeroA() override {}
    void zeroM() override {}
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
};

// The symmetric band system counting the mass matrices it is given.
class CountingBandEigenSOE : public SymBandEigenSOE {
  public:
    CountingBandEigenSOE(SymBandEigenSolver &solver, AnalysisModel &model) : SymBandEigenSOE(solver, model) {}
    int addM(const Matrix &m, const ID &id, double fact = 1.0) override {
        massCalls++;
        return SymBandEigenSOE::addM(m, id, fact);
    }
    int massCalls = 0;
    int halfBand() const { return numSuperD; }
    std::size_t capacity() const { return Asize; }
};

struct DensePeek : FullGenLinSOE {
    using FullGenLinSOE::FullGenLinSOE;
    double a(int r, int c) const { return A[c * size + r]; }
};

bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

Matrix mat2(double a, double b, double c, double d) {
    Matrix k(2, 2);
    k(0, 0) = a;
    k(0, 1) = b;
    k(1, 0) = c;
    k(1, 1) = d;
    return k;
}

Matrix one(double v) {
    Matrix k(1, 1);
    k(0, 0) = v;
    return k;
}

std::unique_ptr<Graph> graphOf(int n, int tagDistance = 1) {
    std::unique_ptr<Graph> g(new Graph());
    for (int i = 0; i < n; i++)
        g->addVertex(new Vertex(i, i));
    for (int i = 0; i + tagDistance < n; i += tagDistance)
        g->addEdge(i, i + tagDistance);
    return g;
}

// k = 100 between a support and equation 0 and between equations 0 and 1 (a two-mass chain).
void assembleChain(EigenSOE &soe, double m0, double m1, bool withMass) {
    soe.zeroA();
    soe.zeroM();
    soe.addA(one(100.0), makeID({0}));
    soe.addA(mat2(100.0, -100.0, -100.0, 100.0), makeID({0, 1}));
    if (withMass) {
        soe.addM(one(m0), makeID({0}));
        soe.addM(one(m1), makeID({1}));
    }
}

const double lowUnit = 100.0 * (3.0 - std::sqrt(5.0)) / 2.0, highUnit = 100.0 * (3.0 + std::sqrt(5.0)) / 2.0;

}  // namespace

// ---- the framework ------------------------------------------------------------------------

TEST(EigenFramework, NoSolverAndLinksOfTheDenseSystems) {
    BareEigenSOE bare;
    testing::internal::CaptureStderr();
    EXPECT_EQ(bare.solve(2, true), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    AnalysisModel analysisModel;
    FullGenEigenSOE full(*new FullGenEigenSolver(), analysisModel);
    SymBandEigenSOE band(*new SymBandEigenSolver(), analysisModel);
    std::unique_ptr<Graph> g = graphOf(2);
    for (EigenSOE *soe : std::vector<EigenSOE *>{&full, &band}) {
        ASSERT_EQ(soe->setSize(*g), 0);
        EXPECT_EQ(soe->setLinks(analysisModel), 0);
        assembleChain(*soe, 1.0, 1.0, soe == &full);
        ASSERT_EQ(soe->solve(2, soe == &full), 0);
        EXPECT_NEAR(soe->getEigenvalue(1), lowUnit, 1e-10);
        EXPECT_NEAR(soe->getEigenvalue(2), highUnit, 1e-10);
    }
}

// The analysis assembles the mass only for the generalized problem: the standard problem of a
// model with nodal masses 2 gives the unit-mass values.
TEST(EigenFramework, StandardProblemAssemblesNoMass) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 0.0, 2.0);
    m.node(3, 0.0, 2.0);
    m.fix(1);
    m.spring(1, 1, 2, 100.0);
    m.spring(2, 2, 3, 100.0);
    auto *model = new AnalysisModel();
    StaticAnalysis analysis(*m.domain, *new PlainHandler(), *new PlainNumberer(), *model, *new NewtonRaphson(),
                            *new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver(1e-12)), *new LoadControl(0.1, 1, 0.1, 0.1),
                            new CTestNormDispIncr(1e-12, 10, 0, 2));
    auto *soe = new CountingBandEigenSOE(*new SymBandEigenSolver(), *model);
    analysis.setEigenSOE(*soe);
    ASSERT_EQ(analysis.eigen(2, false), 0);
    EXPECT_EQ(soe->massCalls, 0);
    ASSERT_TRUE(m.domain->hasEigenvalues());
    EXPECT_NEAR(m.domain->getEigenvalues()(0), lowUnit, 1e-10);
    testing::internal::CaptureStderr();
    EXPECT_LT(analysis.eigen(2, true), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_GT(soe->massCalls, 0);
    analysis.clearAll();
}

// ---- ARPACK ---------------------------------------------------------------------------------

TEST(ArpackEigen, RefusalsOutOfRangeModesAndAFailedSolve) {
    std::unique_ptr<Graph> g = graphOf(3);
    ArpackSOE soe(*new BandGenLinSOE(*new BandGenLinLapackSolver()), 0.0);
    ASSERT_EQ(soe.setSize(*g), 0);
    auto assemble = [&] {
        soe.zeroA();
        soe.zeroM();
        soe.addA(one(100.0), makeID({0}));
        soe.addA(mat2(100.0, -100.0, -100.0, 100.0), makeID({0, 1}));
        soe.addA(mat2(100.0, -100.0, -100.0, 100.0), makeID({1, 2}));
        for (int i = 0; i < 3; i++)
            soe.addM(one(1.0), makeID({i}));
    };
    assemble();
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.solve(1, false), -1);
    EXPECT_TRUE(has(testing::internal::GetCapturedStderr(),
                    "ArpackSolver::solve() - at moment only solves generalized problem\n"));
    ASSERT_EQ(soe.solve(1, true), 0);
    EXPECT_GT(soe.getEigenvalue(1), 0.0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.getEigenvalue(0), -1.0);
    EXPECT_TRUE(has(testing::internal::GetCapturedStderr(), "ArpackSOE::getEigenvalue() - mode is out of range(1 - nev)"));
    for (int mode : {0, 2, -1}) {
        const Vector &x = soe.getEigenvector(mode);
        ASSERT_EQ(x.Size(), 3);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(x(i), 0.0) << mode;
    }
    // nev = n: ncv = n, refused by ARPACK's own bounds; the modes of the solve before are gone
    assemble();
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.solve(3, true), -3);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "NCV must be greater than NEV and less than or equal to N.\n")) << err;
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.getEigenvalue(1), -2.0);
    EXPECT_TRUE(has(testing::internal::GetCapturedStderr(), "ArpackSOE::getEigenvalue() - eigenvalues not yet determined"));
}

// K - shift M goes to the linear system: with shift 0 the mass adds nothing there, with 10 it
// adds -10 M; a factor of 0 is not passed on.
TEST(ArpackEigen, ShiftedMassInTheLinearSystem) {
    std::unique_ptr<Graph> g = graphOf(2);
    for (double shift : {0.0, 10.0}) {
        auto *linear = new DensePeek(*new FullGenLinLapackSolver());
        ArpackSOE soe(*linear, shift);
        ASSERT_EQ(soe.setSize(*g), 0);
        assembleChain(soe, 2.0, 3.0, true);
        EXPECT_EQ(linear->a(0, 0), 200.0 - shift * 2.0);
        EXPECT_EQ(linear->a(1, 1), 100.0 - shift * 3.0);
        EXPECT_EQ(linear->a(0, 1), -100.0);
        EXPECT_EQ(soe.addA(Matrix(3, 3), makeID({0, 1}), 0.0), 0);
        ASSERT_EQ(soe.solve(1, true), 0);
    }
}

// The lowest modes of a chain of 30 equal springs and masses, 1, 8 and 10 of them, against the
// closed form lambda_j = 4 (k / m) sin^2((2j - 1) pi / (2 (2n + 1))); a consistent mass (one
// off-diagonal pair) in between, and a diagonal one again after zeroM.
TEST(ArpackEigen, LowestModesOfAChainForSeveralCounts) {
    const int n = 30;
    const double pi = std::acos(-1.0);
    std::unique_ptr<Graph> g = graphOf(n);
    ArpackSOE soe(*new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver(1e-12)), 0.0);
    ASSERT_EQ(soe.setSize(*g), 0);
    auto assemble = [&](bool consistent) {
        soe.zeroA();
        soe.zeroM();
        soe.addA(one(100.0), makeID({0}));
        for (int i = 0; i + 1 < n; i++)
            soe.addA(mat2(100.0, -100.0, -100.0, 100.0), makeID({i, i + 1}));
        for (int i = 0; i < n; i++)
            soe.addM(one(1.0), makeID({i}));
        if (consistent) {  // a pair that cancels: the same M
            soe.addM(mat2(0.0, 0.25, 0.25, 0.0), makeID({3, 4}));
            soe.addM(mat2(0.0, -0.25, -0.25, 0.0), makeID({3, 4}));
        }
    };
    for (auto [nev, consistent] : std::vector<std::pair<int, bool>>{{1, false}, {8, false}, {10, true}, {8, false}}) {
        assemble(consistent);
        ASSERT_EQ(soe.solve(nev, true), 0) << nev;
        for (int j = 1; j <= nev; j++) {
            double exact = 400.0 * std::pow(std::sin((2 * j - 1) * pi / (2.0 * (2 * n + 1))), 2);
            EXPECT_NEAR(soe.getEigenvalue(j), exact, 1e-9 * exact) << nev << " modes, mode " << j;
        }
    }
}

// ---- the full generalized solver ----------------------------------------------------------------

TEST(FullGenEigen, ModeCountsInfiniteAndComplexValues) {
    AnalysisModel unused;
    std::unique_ptr<Graph> g = graphOf(2);
    FullGenEigenSOE soe(*new FullGenEigenSolver(), unused);
    ASSERT_EQ(soe.setSize(*g), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.solve(2, false), -1);
    EXPECT_TRUE(has(testing::internal::GetCapturedStderr(), "FullGenEigenSolver::solve() - only solves generalized problem\n"));
    assembleChain(soe, 1.0, 1.0, true);
    ASSERT_EQ(soe.solve(0, true), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.getEigenvalue(1), 0.0) << "no modes after solve(0)";
    testing::internal::GetCapturedStderr();

    // more modes than equations: refused, naming both counts
    assembleChain(soe, 1.0, 1.0, true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.solve(5, true), -1);
    std::string why = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(why, "FullGenEigenSolver::solve() - 5 modes asked for but the system has only 2 equations")) << why;
    assembleChain(soe, 1.0, 1.0, true);
    ASSERT_EQ(soe.solve(2, true), 0);
    EXPECT_NEAR(soe.getEigenvalue(1), lowUnit, 1e-10);
    EXPECT_NEAR(soe.getEigenvalue(2), highUnit, 1e-10);
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.getEigenvalue(3), 0.0);
    const Vector &beyond = soe.getEigenvector(3);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(has(err, "FullGenEigenSolver::getEigenvalue() - mode 3 is out of range (1 - 2)\n")) << err;
    EXPECT_TRUE(has(err, "FullGenEigenSolver::getEigenVector() - mode 3 is out of range (1 - 2)\n")) << err;
    EXPECT_EQ(beyond(0), 0.0);
    EXPECT_EQ(beyond(1), 0.0);

    // no mass on equation 1: its value is infinite, stored as the largest double, sorted last
    assembleChain(soe, 1.0, 0.0, true);
    testing::internal::CaptureStderr();
    ASSERT_EQ(soe.solve(2, true), 0);
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(soe.getEigenvalue(2), DBL_MAX);
    EXPECT_TRUE(std::isfinite(soe.getEigenvalue(1)));
    EXPECT_TRUE(has(err, "FullGenEigenSolver::solve() - the eigenvalue 2 is numerically undetermined or infinite\n"))
        << err;

    // K = [[0, 1], [-1, 0]], M = I: lambda = +-i, both reported and stored as -1
    soe.zeroA();
    soe.zeroM();
    soe.addA(mat2(0.0, 1.0, -1.0, 0.0), makeID({0, 1}));
    soe.addM(mat2(1.0, 0.0, 0.0, 1.0), makeID({0, 1}));
    testing::internal::CaptureStderr();
    ASSERT_EQ(soe.solve(2, true), 0);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NEAR(soe.getEigenvalue(1), -1.0, 1e-15);
    EXPECT_EQ(soe.getEigenvalue(1), soe.getEigenvalue(2));
    EXPECT_TRUE(has(err, "FullGenEigenSolver::solve() - the eigenvalue 1 is complex with magnitude 1\n")) << err;
    EXPECT_TRUE(has(err, "FullGenEigenSolver::solve() - the eigenvalue 2 is complex with magnitude 1\n")) << err;
}

// ---- the symmetric band solver ------------------------------------------------------------------

TEST(SymBandEigen, StandardOnlyMassScalingAndBand) {
    AnalysisModel unused;
    std::unique_ptr<Graph> g = graphOf(2);
    CountingBandEigenSOE soe(*new SymBandEigenSolver(), unused);
    ASSERT_EQ(soe.setSize(*g), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.solve(2, true), -1);
    EXPECT_TRUE(has(testing::internal::GetCapturedStderr(), "SymBandEigenSolver::solve() - only does standard problem\n"));
    assembleChain(soe, 1.0, 1.0, false);
    EXPECT_EQ(soe.solve(0, false), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.getEigenvalue(1), 0.0) << "no modes after solve(0)";
    testing::internal::GetCapturedStderr();

    // a diagonal mass held for the standard solve is folded in: masses 2 halve the values
    assembleChain(soe, 2.0, 2.0, true);
    ASSERT_EQ(soe.solve(2, false), 0);
    EXPECT_NEAR(soe.getEigenvalue(1), lowUnit / 2.0, 1e-10);
    // one equation without mass while the others have some: singular
    assembleChain(soe, 2.0, 0.0, true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(soe.solve(2, false), -1);
    EXPECT_TRUE(has(testing::internal::GetCapturedStderr(), "SymBandEigenSolver::solve() - M matrix singular\n"));
    // a consistent element mass: its diagonal only, one warning for the element
    soe.zeroA();
    soe.zeroM();
    soe.addA(one(100.0), makeID({0}));
    soe.addA(mat2(100.0, -100.0, -100.0, 100.0), makeID({0, 1}));
    testing::internal::CaptureStderr();
    soe.addM(mat2(2.0, 0.5, 0.5, 2.0), makeID({0, 1}));
    std::string err = testing::internal::GetCapturedStderr();
    int warnings = 0;
    for (size_t at = err.find("not diagonal"); at != std::string::npos; at = err.find("not diagonal", at + 1))
        warnings++;
    EXPECT_EQ(warnings, 1) << err;
    EXPECT_TRUE(has(err, "WARNING SymBandEigenSOE::addM() - m passed was not diagonal, only diagonal entries added\n"));
    ASSERT_EQ(soe.solve(2, false), 0);
    EXPECT_NEAR(soe.getEigenvalue(1), lowUnit / 2.0, 1e-10);

    // a largest tag distance of 3: a band of 4 rows per column
    std::unique_ptr<Graph> wide = graphOf(7, 3);
    ASSERT_EQ(soe.setSize(*wide), 0);
    EXPECT_EQ(soe.halfBand(), 3);
    EXPECT_EQ(soe.capacity(), 4u * 7u);
}

// A mass the system once held and the next step cleared (the standard problem assembles none)
// is no mass: K x = lambda x, not a singular-mass failure.
TEST(SymBandEigen, ClearedMassIsNoMass) {
    AnalysisModel unused;
    std::unique_ptr<Graph> g = graphOf(2);
    SymBandEigenSOE soe(*new SymBandEigenSolver(), unused);
    ASSERT_EQ(soe.setSize(*g), 0);
    assembleChain(soe, 2.0, 2.0, true);
    ASSERT_EQ(soe.solve(2, false), 0);
    assembleChain(soe, 0.0, 0.0, false);
    ASSERT_EQ(soe.solve(2, false), 0);
    EXPECT_NEAR(soe.getEigenvalue(1), lowUnit, 1e-10);
    EXPECT_NEAR(soe.getEigenvalue(2), highUnit, 1e-10);
}
