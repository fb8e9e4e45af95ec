/*
 * Checks three eigen systems, an ARPACK one, a full general one and a symmetric band one, against
 * the exact vibration modes of a small shear building. Each test sizes the system from the
 * building's graph, assembles stiffness and, where wanted, mass, solves for a number of modes,
 * then reads eigenvalues and eigenvectors by 1-based mode number. The boolean given to solve
 * selects the generalized problem: the ARPACK and full systems accept only true, the band system
 * only false. Refused requests are checked through return codes and through what the getters hand
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SystemFixtures.h"
#include "system_of_eqn/ArpackSOE.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"
#include "system_of_eqn/FullGenEigenSOE.h"
#include "system_of_eqn/FullGenEigenSolver.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/SparseGenColLinSOE.h"
#include "system_of_eqn/SuperLU.h"
#include "system_of_eqn/SymBandEigenSOE.h"
#include "system_of_eqn/SymBandEigenSolver.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

namespace {

// The dense eigen systems only keep the analysis model's address; no model is needed here.
AnalysisModel &unusedModel()
{
    alignas(64) static char storage[1024];
    return *reinterpret_cast<AnalysisModel *>(storage);
}

// Shear building of three storeys, k = 1000 between floors, floor masses m = 2:
// lambda_j = 4 (k/m) sin^2((2j - 1) pi / 14).
const double k = 1000.0, m = 2.0;
const double pi = 3.14159265358979323846;

// The 14 is 2 (2n + 1) for n = 3 storeys, so j runs from 1 to 3. With mass 2 the values are about
// 99.0, 777.5 and 1623.5; with mass 1 they are twice that.
double closedForm(int j, double mass) { return 4.0 * (k / mass) * std::pow(std::sin((2 * j - 1) * pi / 14.0), 2); }

// Holds the building as element matrices with their equation numbers, so that one description
// serves every system. The ground spring acts on equation 0 alone and the other two couple
// neighbours, which assembles to K = [2000 -1000 0; -1000 2000 -1000; 0 -1000 1000].
struct ShearBuilding {
    AssembledProblem stiffness;
    std::vector<ID> massIds;
    Matrix massMatrix{1, 1};

    explicit ShearBuilding(double mass)
    {
        stiffness.n = 3;
        Matrix ke(2, 2);
        ke(0, 0) = ke(1, 1) = k;
        ke(0, 1) = ke(1, 0) = -k;
        Matrix kg(1, 1);
        kg(0, 0) = k;
        stiffness.ids = {makeID({0}), makeID({0, 1}), makeID({1, 2})};
        stiffness.mats = {kg, ke, ke};
        stiffness.loads = {Vector(1), Vector(2), Vector(2)};
        massIds = {makeID({0}), makeID({1}), makeID({2})};
        massMatrix(0, 0) = mass;
    }

    // Clears both matrices even when no mass follows, so a mass from an earlier call cannot
    // linger; the band test relies on this. A failed ASSERT here leaves only this helper, and the
    // calling test carries on.
    void assemble(EigenSOE &soe, bool withMass) const
    {
        soe.zeroA();
        soe.zeroM();
        for (size_t e = 0; e < stiffness.ids.size(); e++)
            ASSERT_EQ(soe.addA(stiffness.mats[e], stiffness.ids[e], 1.0), 0);
        if (withMass)
            for (const ID &id : massIds)
                ASSERT_EQ(soe.addM(massMatrix, id, 1.0), 0);
    }
};

// Checks x_a' M x_b = 1 for a = b and 0 otherwise. M is mass times the identity, so a scalar is
// enough. The loop over i is fixed at the building's three equations.
void expectMassOrthonormal(EigenSOE &soe, int numModes, double mass)
{
    for (int a = 1; a <= numModes; a++)
        for (int b = 1; b <= numModes; b++) {
            // Held by value, so the second getEigenvector call cannot change mode a while the
            // product is formed.
            Vector xa = soe.getEigenvector(a);
            const Vector &xb = soe.getEigenvector(b);
            double dot = 0.0;
            for (int i = 0; i < 3; i++)
                dot += xa(i) * mass * xb(i);
            EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, 1e-9) << "modes " << a << ", " << b;
        }
}

// A factory rather than a finished object: each case builds its own linear system, inside its own
// trace scope.
struct ArpackCase {
    std::string name;
    std::function<LinearSOE *()> make;
};

}  // namespace

TEST(EigenSOETest, ArpackOverEveryLinearSystemGivesTheClosedForm)
{
    std::vector<ArpackCase> cases = {
        {"BandGeneral", [] { return new BandGenLinSOE(*new BandGenLinLapackSolver()); }},
        {"ProfileSPD", [] { return new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver(1.0e-12)); }},
        {"SuperLU", [] { return new SparseGenColLinSOE(*new SuperLU(0, 0.0, 6, 6, 'N')); }},
        {"UmfPack", [] { return new UmfpackGenLinSOE(*new UmfpackGenLinSolver(), 10, 0, 0); }},
    };
    ShearBuilding building(m);
    std::unique_ptr<Graph> g = building.stiffness.graph();
    for (const ArpackCase &c : cases) {
        SCOPED_TRACE(c.name);
        ArpackSOE soe(*c.make(), 0.0);
        ASSERT_EQ(soe.setSize(*g), 0);
        // The second pass assembles and solves again on the same object, so anything left behind
        // by the first solve would show up as wrong values.
        for (int repeat = 0; repeat < 2; repeat++) {
            building.assemble(soe, true);
            ASSERT_EQ(soe.solve(2, true), 0);
            EXPECT_NEAR(soe.getEigenvalue(1), closedForm(1, m), 1e-8 * closedForm(1, m));
            EXPECT_NEAR(soe.getEigenvalue(2), closedForm(2, m), 1e-8 * closedForm(2, m));
            expectMassOrthonormal(soe, 2, m);
        }
        // 1 mode after 2: the work arrays follow the request
        building.assemble(soe, true);
        ASSERT_EQ(soe.solve(1, true), 0);
        EXPECT_NEAR(soe.getEigenvalue(1), closedForm(1, m), 1e-8 * closedForm(1, m));
    }
}

TEST(EigenSOEBadInputTest, ArpackRefusals)
{
    ShearBuilding building(m);
    std::unique_ptr<Graph> g = building.stiffness.graph();
    ArpackSOE soe(*new BandGenLinSOE(*new BandGenLinLapackSolver()), 0.0);
    ASSERT_EQ(soe.setSize(*g), 0);
    // The counts below sit at the int limits: INT_MAX - 7 is the smallest nev for which nev + 8
    // overflows, and INT_MAX / 2 + 1 = 1073741824 the smallest for which 2 nev does.
    building.assemble(soe, true);
    // nev = n leaves ncv = n: ARPACK's own refusal, -3
    EXPECT_EQ(soe.solve(3, true), -3);
    // any int of modes is refused the same way, before nev + 8 or 2 nev is formed in int
    for (int nev : {INT_MAX, INT_MAX - 7, INT_MAX / 2 + 1})
        EXPECT_EQ(soe.solve(nev, true), -3) << nev;
    // No solve has succeeded on this system yet, so there is no mode 1 to return; the eigenvector
    // still has one entry per equation.
    EXPECT_DOUBLE_EQ(soe.getEigenvalue(1), -1.0);
    EXPECT_EQ(soe.getEigenvector(1).Size(), 3);
    EXPECT_EQ(soe.solve(1, false), -1);

    // a free structure at shift 0: K singular, the Lanczos iteration is stopped
    AssembledProblem chain = makeFreeChain(4);
    std::unique_ptr<Graph> g2 = chain.graph();
    ArpackSOE free(*new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver(1.0e-12)), 0.0);
    ASSERT_EQ(free.setSize(*g2), 0);
    free.zeroA();
    free.zeroM();
    for (size_t e = 0; e < chain.ids.size(); e++)
        free.addA(chain.mats[e], chain.ids[e], 1.0);
    // Every equation gets a unit mass, so M is regular and the singularity comes from K alone.
    Matrix mass(1, 1);
    mass(0, 0) = 1.0;
    for (int i = 0; i < 4; i++)
        free.addM(mass, makeID({i}), 1.0);
    // Only the sign is checked, so the test does not depend on a particular failure code.
    EXPECT_LT(free.solve(1, true), 0);
}

TEST(EigenSOETest, ArpackWithConsistentMass)
{
    // Lumped and consistent mass give the same pencil when the consistent mass assembles to the
    // same matrix: here diag(2, 2, 2) written as one 3 x 3 element with zero off-diagonal terms
    // plus an off-diagonal pair that cancels.
    ShearBuilding building(m);
    std::unique_ptr<Graph> g = building.stiffness.graph();
    ArpackSOE soe(*new BandGenLinSOE(*new BandGenLinLapackSolver()), 0.0);
    ASSERT_EQ(soe.setSize(*g), 0);
    soe.zeroA();
    soe.zeroM();
    for (size_t e = 0; e < building.stiffness.ids.size(); e++)
        soe.addA(building.stiffness.mats[e], building.stiffness.ids[e], 1.0);
    // Both passes add 1 to the diagonals of equations 1 and 2, giving 2 each, while 0.25 and -0.25
    // cancel exactly. Equation 0 gets its 2 from the lumped matrix, so the closed form for mass 2
    // applies, although each element matrix passed in has off-diagonal terms.
    Matrix me(2, 2);
    me(0, 0) = me(1, 1) = 1.0;
    me(0, 1) = me(1, 0) = 0.25;
    soe.addM(me, makeID({1, 2}), 1.0);
    me(0, 1) = me(1, 0) = -0.25;
    soe.addM(me, makeID({1, 2}), 1.0);
    Matrix lumped(1, 1);
    lumped(0, 0) = 2.0;
    soe.addM(lumped, makeID({0}), 1.0);
    ASSERT_EQ(soe.solve(2, true), 0);
    EXPECT_NEAR(soe.getEigenvalue(1), closedForm(1, m), 1e-8 * closedForm(1, m));
    EXPECT_NEAR(soe.getEigenvalue(2), closedForm(2, m), 1e-8 * closedForm(2, m));
}

TEST(EigenSOETest, FullGeneralGivesAllModesMassNormalised)
{
    ShearBuilding building(m);
    std::unique_ptr<Graph> g = building.stiffness.graph();
    FullGenEigenSOE soe(*new FullGenEigenSolver(), unusedModel());
    ASSERT_EQ(soe.setSize(*g), 0);
    building.assemble(soe, true);
    ASSERT_EQ(soe.solve(3, true), 0);
    for (int j = 1; j <= 3; j++)
        EXPECT_NEAR(soe.getEigenvalue(j), closedForm(j, m), 1e-9 * closedForm(j, m));
    expectMassOrthonormal(soe, 3, m);
    // Three equations have three modes, so mode 4 is out of range and reads as zero.
    EXPECT_DOUBLE_EQ(soe.getEigenvalue(4), 0.0);
    EXPECT_EQ(soe.solve(3, false), -1);
    building.assemble(soe, true);
    // Asking for no modes is a valid request, not an error.
    ASSERT_EQ(soe.solve(0, true), 0);
}

TEST(EigenSOETest, SymmetricBandStandardAndFoldedMass)
{
    ShearBuilding building(m);
    std::unique_ptr<Graph> g = building.stiffness.graph();
    SymBandEigenSOE soe(*new SymBandEigenSolver(), unusedModel());
    ASSERT_EQ(soe.setSize(*g), 0);

    // K alone: the unit-mass values
    building.assemble(soe, false);
    ASSERT_EQ(soe.solve(3, false), 0);
    for (int j = 1; j <= 3; j++)
        EXPECT_NEAR(soe.getEigenvalue(j), closedForm(j, 1.0), 1e-9 * closedForm(j, 1.0));
    expectMassOrthonormal(soe, 3, 1.0);

    // the generalized flag is refused
    building.assemble(soe, true);
    EXPECT_EQ(soe.solve(2, true), -1);

    // a diagonal M assembled for a standard solve is folded in
    building.assemble(soe, true);
    ASSERT_EQ(soe.solve(2, false), 0);
    // Folding in the mass of 2 halves the first value from about 198.1 to 99.0, so a mass that was
    // ignored would fail here.
    EXPECT_NEAR(soe.getEigenvalue(1), closedForm(1, m), 1e-9 * closedForm(1, m));
    // The vectors must be normalised against M itself: unit-length vectors would give 2 instead of
    // 1 on the diagonal.
    expectMassOrthonormal(soe, 2, m);

    // a cleared M is no mass: K alone again, not "M matrix singular"
    building.assemble(soe, false);
    ASSERT_EQ(soe.solve(1, false), 0);
    EXPECT_NEAR(soe.getEigenvalue(1), closedForm(1, 1.0), 1e-9 * closedForm(1, 1.0));
}
