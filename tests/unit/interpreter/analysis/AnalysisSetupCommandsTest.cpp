// The analysis set-up commands (`system`, `numberer`, `constraints`, `algorithm`, `test`,
// `integrator`, `analysis`) read their words into the pieces they build: each case runs the
// command in a fresh shell and reads the piece back from the shell state, through the record the
// piece writes of itself (its sendSelf) or its accessors, and checks where the piece went (the
// shell's slot, the analysis in place).
#include <gtest/gtest.h>

#include <tcl.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/AcceleratedNewton.h"
#include "analysis/BFGS.h"
#include "analysis/BisectionLineSearch.h"
#include "analysis/Broyden.h"
#include "analysis/CTestEnergyIncr.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/KrylovAccelerator.h"
#include "analysis/LagrangeConstraintHandler.h"
#include "analysis/NewtonLineSearch.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/QuasiNewtonAlgo.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/DisplacementControl.h"
#include "analysis/integrator/HHTGeneralized.h"
#include "analysis/integrator/HHTHSIncrLimit.h"
#include "analysis/integrator/HSConstraint.h"
#include "analysis/integrator/LoadControl.h"
#include "analysis/integrator/MinUnbalDispNorm.h"
#include "analysis/integrator/Newmark.h"
#include "analysis/integrator/NewmarkExplicit.h"
#include "analysis/integrator/CollocationHSFixedNumIter.h"
#include "analysis/sensitivity/NewNewmarkSensitivityIntegrator.h"
#include "analysis/sensitivity/NewmarkSensitivityIntegrator.h"
#include "channel/ByteChannel.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"
#include "system_of_eqn/DiagonalSOE.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/SparseGenColLinSOE.h"
#include "system_of_eqn/SuperLU.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"

namespace {

// A bar of three nodes in a chain along x (two trusses, E A = 100, unit masses), loaded at its end.
const char *chainModel = R"(
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0 -mass 1.0; node 3 2.0 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 1.0 }
)";

class AnalysisSetupCommands : public testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
    }
    void TearDown() override {
        run("wipe");
        Tcl_DeleteInterp(interp);
    }
    int run(const std::string &script) { return Tcl_Eval(interp, script.c_str()); }
    std::string result() const { return Tcl_GetStringResult(interp); }
    Tcl_Interp *interp = nullptr;
};

// The record an object writes of itself, and readers of its ints (4 bytes) and doubles (8 bytes).
std::string recordOf(MovableObject &object) {
    ByteChannel channel;
    EXPECT_EQ(object.sendSelf(0, channel), 0);
    return channel.bytes;
}
std::vector<int> intsAt(const std::string &bytes, size_t offset, size_t n) {
    std::vector<int> out(n);
    EXPECT_GE(bytes.size(), offset + 4 * n);
    if (bytes.size() >= offset + 4 * n)
        std::memcpy(out.data(), bytes.data() + offset, 4 * n);
    return out;
}
std::vector<double> doublesAt(const std::string &bytes, size_t offset, size_t n) {
    std::vector<double> out(n);
    EXPECT_GE(bytes.size(), offset + 8 * n);
    if (bytes.size() >= offset + 8 * n)
        std::memcpy(out.data(), bytes.data() + offset, 8 * n);
    return out;
}

TEST_F(AnalysisSetupCommands, SystemWordsChooseTheSolverAndItsOptions) {
    ASSERT_EQ(run("system UmfPack -lValueFact 20 -factorOnce"), TCL_OK) << result();
    auto *umf = dynamic_cast<UmfpackGenLinSOE *>(theSOE);
    ASSERT_NE(umf, nullptr);
    EXPECT_EQ(umf->getLValueFact(), 20);
    EXPECT_TRUE(umf->factorsOnce());
    ASSERT_EQ(run("system Umfpack"), TCL_OK);
    umf = dynamic_cast<UmfpackGenLinSOE *>(theSOE);
    ASSERT_NE(umf, nullptr);
    EXPECT_EQ(umf->getLValueFact(), 10);
    EXPECT_FALSE(umf->factorsOnce());

    for (auto [words, symmetric] : std::vector<std::pair<std::string, bool>>{
             {"system SuperLU symmetric", true}, {"system SparseGeneral -symm", true},
             {"system SuperLU -np 4", false}, {"system SparseGEN", false}}) {
        ASSERT_EQ(run(words), TCL_OK) << words << ": " << result();
        auto *soe = dynamic_cast<SparseGenColLinSOE *>(theSOE);
        ASSERT_NE(soe, nullptr) << words;
        auto *solver = dynamic_cast<SuperLU *>(soe->getSolver());
        ASSERT_NE(solver, nullptr) << words;
        EXPECT_EQ(solver->symmetricMode(), symmetric) << words;
    }

    // The ordering is the one asked for once a step has sized the system (on a chain, reverse
    // Cuthill-McKee's factor is as small as any, so METIS does not take its place).
    for (auto [words, ordering] : std::vector<std::pair<std::string, int>>{
             {"system SparseSYM 3", 3}, {"system SparseSYM 3 extra", 1}, {"system SparseSPD", 1}}) {
        run("wipe");
        ASSERT_EQ(run(chainModel), TCL_OK) << result();
        ASSERT_EQ(run(words), TCL_OK) << words << ": " << result();
        ASSERT_EQ(run("integrator LoadControl 1.0; analysis Static; analyze 1"), TCL_OK) << result();
        EXPECT_EQ(result(), "0");
        auto *soe = dynamic_cast<SymSparseLinSOE *>(theSOE);
        ASSERT_NE(soe, nullptr) << words;
        EXPECT_EQ(soe->getOrderingInUse(), ordering) << words;
    }
}

TEST_F(AnalysisSetupCommands, SystemReplacesTheAnalysisSystemAtOnceNumbererAndHandlerWaitForAnalysis) {
    ASSERT_EQ(run(chainModel), TCL_OK) << result();
    ASSERT_EQ(run("integrator Newmark 0.5 0.25; analysis Transient"), TCL_OK) << result();
    ASSERT_NE(theTransientAnalysis, nullptr);
    EXPECT_NE(dynamic_cast<ProfileSPDLinSOE *>(theTransientAnalysis->getLinearSOE()), nullptr) << "the default";
    ASSERT_EQ(run("system Diagonal"), TCL_OK);
    EXPECT_EQ(theTransientAnalysis->getLinearSOE(), theSOE);
    EXPECT_NE(dynamic_cast<DiagonalSOE *>(theSOE), nullptr);

    run("wipe");
    ASSERT_EQ(run(chainModel), TCL_OK) << result();
    ASSERT_EQ(run("numberer Plain; constraints Plain; analysis Static"), TCL_OK) << result();
    DOF_Numberer *built = theStaticAnalysis->getDOF_Numberer();
    ConstraintHandler *handler = theStaticAnalysis->getConstraintHandler();
    ASSERT_EQ(run("numberer RCM; constraints Transformation"), TCL_OK);
    EXPECT_EQ(theStaticAnalysis->getDOF_Numberer(), built) << "the analysis keeps its numberer";
    EXPECT_EQ(theStaticAnalysis->getConstraintHandler(), handler) << "and its handler";
    EXPECT_NE(theNumberer, built);
    ASSERT_EQ(run("analysis Static"), TCL_OK);
    EXPECT_EQ(theStaticAnalysis->getDOF_Numberer(), theNumberer) << "until analysis again";
    EXPECT_EQ(theStaticAnalysis->getConstraintHandler(), theHandler);
}

TEST_F(AnalysisSetupCommands, ConstraintsLagrangeReadsItsFactorsOnlyFromFourWords) {
    for (auto [words, sp, mp] : std::vector<std::tuple<std::string, double, double>>{
             {"constraints Lagrange 2.0", 1.0, 1.0}, {"constraints Lagrange 2.0 3.0", 2.0, 3.0},
             {"constraints Lagrange 2.0 3.0 4.0", 1.0, 1.0}, {"constraints Lagrange", 1.0, 1.0}}) {
        ASSERT_EQ(run(words), TCL_OK) << words << ": " << result();
        auto *lagrange = dynamic_cast<LagrangeConstraintHandler *>(theHandler);
        ASSERT_NE(lagrange, nullptr) << words;
        EXPECT_EQ(lagrange->getAlphaSP(), sp) << words;
        EXPECT_EQ(lagrange->getAlphaMP(), mp) << words;
    }
    EXPECT_EQ(run("constraints Penalty 1.0e12"), TCL_ERROR);
    EXPECT_NE(dynamic_cast<LagrangeConstraintHandler *>(theHandler), nullptr) << "a refusal keeps the handler";
}

TEST_F(AnalysisSetupCommands, AlgorithmWordsSetTangentsDimensionsCountsAndTheLineSearch) {
    EXPECT_EQ(run("algorithm Newton"), TCL_ERROR) << "no test yet";
    EXPECT_EQ(theAlgorithm, nullptr);
    ASSERT_EQ(run("algorithm Linear"), TCL_OK) << "Linear needs no test";
    ASSERT_EQ(run("test NormUnbalance 1.0e-8 10"), TCL_OK);

    // NewtonRaphson's record: its tangent option (0 current, 1 initial, 3 initial then current).
    for (auto [words, tangent] : std::vector<std::pair<std::string, int>>{
             {"algorithm Newton -initial extra", 1}, {"algorithm Newton extra -initial", 0},
             {"algorithm Newton -initialThenCurrent", 3}, {"algorithm Newton", 0}}) {
        ASSERT_EQ(run(words), TCL_OK) << words << ": " << result();
        auto *newton = dynamic_cast<NewtonRaphson *>(theAlgorithm);
        ASSERT_NE(newton, nullptr) << words;
        EXPECT_EQ(intsAt(recordOf(*newton), 0, 1)[0], tangent) << words;
    }

    // AcceleratedNewton's record: its increment tangent and the accelerator's class; then the
    // Krylov accelerator's: its iterate tangent and its dimension.
    ASSERT_EQ(run("algorithm KrylovNewton -maxDim 6 -increment initial"), TCL_OK) << result();
    auto *accelerated = dynamic_cast<AcceleratedNewton *>(theAlgorithm);
    ASSERT_NE(accelerated, nullptr);
    KrylovAccelerator krylov(3, 0);
    EXPECT_EQ(intsAt(recordOf(*accelerated), 0, 4), (std::vector<int>{1, krylov.getClassTag(), 0, 6}));
    ASSERT_EQ(run("algorithm KrylovNewton"), TCL_OK);
    EXPECT_EQ(intsAt(recordOf(*theAlgorithm), 0, 4), (std::vector<int>{0, krylov.getClassTag(), 0, 3}));

    // Quasi-Newton: an unknown word takes the word after it along; -count -1 is the default 10.
    for (auto [words, tangent, count] : std::vector<std::tuple<std::string, int, int>>{
             {"algorithm BFGS -count 5", 0, 5}, {"algorithm Broyden", 0, 10},
             {"algorithm Broyden foo -secant", 0, 10}, {"algorithm Broyden -secant", 2, 10},
             {"algorithm BFGS -initial -count 3", 1, 3}, {"algorithm BFGS -count -1", 0, 10}}) {
        ASSERT_EQ(run(words), TCL_OK) << words << ": " << result();
        auto *quasi = dynamic_cast<QuasiNewtonAlgo *>(theAlgorithm);
        ASSERT_NE(quasi, nullptr) << words;
        EXPECT_EQ(quasi->getTangent(), tangent) << words;
        EXPECT_EQ(quasi->getCount(), count) << words;
    }
    EXPECT_NE(dynamic_cast<BFGS *>(theAlgorithm), nullptr);

    // NewtonLineSearch's record: the line search's class, then (tolerance, iterations, min eta,
    // max eta, print flag).
    ASSERT_EQ(run("algorithm NewtonLineSearch -type Bisection -tol 0.5"), TCL_OK) << result();
    auto *lineSearch = dynamic_cast<NewtonLineSearch *>(theAlgorithm);
    ASSERT_NE(lineSearch, nullptr);
    const std::string record = recordOf(*lineSearch);
    BisectionLineSearch bisection(0.8, 10, 0.1, 10.0, 1);
    EXPECT_EQ(intsAt(record, 0, 1)[0], bisection.getClassTag());
    EXPECT_EQ(doublesAt(record, 4, 5), (std::vector<double>{0.5, 10.0, 0.1, 10.0, 1.0}));
}

TEST_F(AnalysisSetupCommands, TestWordsByCountAndTheAnalysisTakesTheNewTest) {
    EXPECT_EQ(run("test NormDispIncr 1.0e-8 0"), TCL_ERROR);
    EXPECT_EQ(run("test NormDispIncr 0.0 10"), TCL_ERROR);
    EXPECT_EQ(theTest, nullptr);
    ASSERT_EQ(run("test FixedNumIter 5"), TCL_OK) << result();
    EXPECT_EQ(theTest->getMaxIterations(), 5);

    // record: tolerance, iterations, print flag, norm type
    ASSERT_EQ(run("test EnergyIncr 1.0e-6 10 1 3"), TCL_OK) << result();
    auto *energy = dynamic_cast<CTestEnergyIncr *>(theTest);
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(doublesAt(recordOf(*energy), 0, 4), (std::vector<double>{1.0e-6, 10.0, 1.0, 3.0}));
    ASSERT_EQ(run("test EnergyIncr 1.0e-6 10"), TCL_OK);
    EXPECT_EQ(doublesAt(recordOf(*theTest), 0, 4), (std::vector<double>{1.0e-6, 10.0, 0.0, 2.0}));

    ASSERT_EQ(run(chainModel), TCL_OK) << result();
    ASSERT_EQ(run("algorithm Newton; integrator LoadControl 1.0; analysis Static"), TCL_OK) << result();
    ASSERT_EQ(run("test NormUnbalance 1.0e-10 7"), TCL_OK);
    EXPECT_EQ(theStaticAnalysis->getConvergenceTest(), theTest);
    ASSERT_EQ(run("analyze 1; testIter"), TCL_OK) << result();
    EXPECT_EQ(result(), "1") << "a linear step converges at the first iteration";
}

TEST_F(AnalysisSetupCommands, AnEigenSystemMadeBeforeGoesToTheNewStaticAnalysis) {
    ASSERT_EQ(run(chainModel), TCL_OK) << result();
    ASSERT_EQ(run("eigen -fullGenLapack 1"), TCL_OK) << result();
    ASSERT_NE(theEigenSOE, nullptr);
    ASSERT_NE(theTransientAnalysis, nullptr) << "eigen built a transient analysis";
    ASSERT_EQ(run("analysis Static"), TCL_OK) << result();
    EXPECT_EQ(theTransientAnalysis, nullptr);
    ASSERT_NE(theStaticAnalysis, nullptr);
    EXPECT_EQ(theStaticAnalysis->getEigenSOE(), theEigenSOE);
    // both modes of the two-equation chain (K = 100 [[2, -1], [-1, 1]], M = I): the full solver in
    // place answers them, where the default band solver could not
    ASSERT_EQ(run("eigen 2"), TCL_OK) << result();
    double lambda1 = 0.0, lambda2 = 0.0;
    ASSERT_EQ(sscanf(result().c_str(), "%lf %lf", &lambda1, &lambda2), 2) << result();
    EXPECT_NEAR(lambda1, 50.0 * (3.0 - std::sqrt(5.0)), 1e-10);
    EXPECT_NEAR(lambda2, 50.0 * (3.0 + std::sqrt(5.0)), 1e-10);
}

// Static integrators: their records hold what the words gave.
TEST_F(AnalysisSetupCommands, StaticIntegratorWordsAndTheHandOver) {
    ASSERT_EQ(run("model basic -ndm 2 -ndf 3; node 3 0.0 0.0"), TCL_OK) << result();
    // LoadControl record: dlam, Jd, iterations of the last step, dlamMin, dlamMax
    for (const char *words : {"integrator LoadControl 0.1", "integrator LoadControl 0.1 3",
                              "integrator LoadControl 0.1 3 0.01"}) {
        ASSERT_EQ(run(words), TCL_OK) << words << ": " << result();
        auto *control = dynamic_cast<LoadControl *>(theStaticIntegrator);
        ASSERT_NE(control, nullptr) << words;
        std::vector<double> r = doublesAt(recordOf(*control), 0, 5);
        EXPECT_EQ(r[0], 0.1) << words;
        EXPECT_EQ(r[1], 1.0) << words;
        EXPECT_EQ(r[3], 0.1) << words;
        EXPECT_EQ(r[4], 0.1) << words;
    }
    // HSConstraint record: squares of the arc length, then of psi_u, psi_f, u_ref at 4 to 6
    for (auto [words, psiU, psiF] : std::vector<std::tuple<std::string, double, double>>{
             {"integrator HSConstraint 2.0", 1.0, 1.0}, {"integrator HSConstraint 2.0 0.5 0.3", 0.5, 0.3}}) {
        ASSERT_EQ(run(words), TCL_OK) << words << ": " << result();
        auto *hs = dynamic_cast<HSConstraint *>(theStaticIntegrator);
        ASSERT_NE(hs, nullptr) << words;
        std::vector<double> r = doublesAt(recordOf(*hs), 0, 7);
        EXPECT_EQ(r[0], 4.0) << words;
        EXPECT_EQ(r[4], psiU * psiU) << words;
        EXPECT_EQ(r[5], psiF * psiF) << words;
        EXPECT_EQ(r[6], 1.0) << words;
    }
    for (auto [words, rule] : std::vector<std::pair<std::string, int>>{
             {"integrator MinUnbalDispNorm 0.1 -det", 2},
             {"integrator MinUnbalDispNorm 0.1 2 0.05 0.2 -determinant", 2},
             {"integrator MinUnbalDispNorm 0.1 2 0.05 0.2", 1}, {"integrator MinUnbalDispNorm 0.1", 1}}) {
        ASSERT_EQ(run(words), TCL_OK) << words << ": " << result();
        auto *norm = dynamic_cast<MinUnbalDispNorm *>(theStaticIntegrator);
        ASSERT_NE(norm, nullptr) << words;
        EXPECT_EQ(norm->getSignRule(), rule) << words;
    }
    // DisplacementControl record: node, dof (from 0), dU
    ASSERT_EQ(run("integrator DisplacementControl 3 2 0.01"), TCL_OK) << result();
    auto *displacement = dynamic_cast<DisplacementControl *>(theStaticIntegrator);
    ASSERT_NE(displacement, nullptr);
    EXPECT_EQ(doublesAt(recordOf(*displacement), 0, 3), (std::vector<double>{3.0, 1.0, 0.01}));
    for (const char *refused : {"integrator DisplacementControl 3 0 0.01", "integrator DisplacementControl 3 4 0.01",
                                "integrator DisplacementControl 99 1 0.01"}) {
        EXPECT_EQ(run(refused), TCL_ERROR) << refused;
        EXPECT_EQ(theStaticIntegrator, displacement) << refused << ": the slot is unchanged";
    }

    // With no analysis only the slot changes; with one, the analysis takes the new integrator.
    run("wipe");
    ASSERT_EQ(run(chainModel), TCL_OK) << result();
    ASSERT_EQ(run("integrator LoadControl 0.5; analysis Static"), TCL_OK) << result();
    StaticIntegrator *first = theStaticAnalysis->getIntegrator();
    ASSERT_EQ(run("integrator LoadControl 0.25"), TCL_OK);
    EXPECT_NE(theStaticIntegrator, first);
    EXPECT_EQ(theStaticAnalysis->getIntegrator(), theStaticIntegrator);
    ASSERT_EQ(run("analyze 1; getTime"), TCL_OK);
    EXPECT_EQ(result(), "0.25");
}

// Transient integrators: the forms the words choose, read from the accessors and the records.
TEST_F(AnalysisSetupCommands, TransientIntegratorFormsAndOptions) {
    // HHTGeneralized from the spectral radius (Chung and Hulbert): alphaI = (2 - rho) / (1 + rho),
    // alphaF = 1 / (1 + rho), gamma = 1/2 + alphaI - alphaF, beta = (1 + alphaI - alphaF)^2 / 4
    ASSERT_EQ(run("integrator HHTGeneralized 0.8"), TCL_OK) << result();
    auto *hht = dynamic_cast<HHTGeneralized *>(theTransientIntegrator);
    ASSERT_NE(hht, nullptr);
    const double rho = 0.8, aI = (2.0 - rho) / (1.0 + rho), aF = 1.0 / (1.0 + rho);
    EXPECT_NEAR(hht->getAlphaI(), aI, 1e-15);
    EXPECT_NEAR(hht->getAlphaF(), aF, 1e-15);
    EXPECT_NEAR(hht->getGamma(), 0.5 + aI - aF, 1e-15);
    EXPECT_NEAR(hht->getBeta(), 0.25 * (1.0 + aI - aF) * (1.0 + aI - aF), 1e-15);
    EXPECT_EQ(run("integrator HHTGeneralized 0.8 0.1"), TCL_ERROR);
    EXPECT_EQ(theTransientIntegrator, hht) << "a refused form keeps the slot";

    // NewmarkExplicit record: gamma, the four Rayleigh factors, the update-domain flag
    for (auto [words, record] : std::vector<std::pair<std::string, std::vector<double>>>{
             {"integrator NewmarkExplicit 0.5 -updateDomain", {0.5, 0, 0, 0, 0, 1}},
             {"integrator NewmarkExplicit 0.5 0.1 0 0 0.002 -updateDomain", {0.5, 0.1, 0, 0, 0.002, 1}},
             {"integrator NewmarkExplicit 0.6", {0.6, 0, 0, 0, 0, 0}}}) {
        ASSERT_EQ(run(words), TCL_OK) << words << ": " << result();
        auto *explicitNewmark = dynamic_cast<NewmarkExplicit *>(theTransientIntegrator);
        ASSERT_NE(explicitNewmark, nullptr) << words;
        EXPECT_EQ(doublesAt(recordOf(*explicitNewmark), 0, 6), record) << words;
    }

    // The hybrid-simulation schemes' records: the scheme's values, then limit and norm type (or
    // the polynomial order), then the Rayleigh factors.
    for (auto [words, normType] : std::vector<std::pair<std::string, double>>{
             {"integrator HHTHSIncrLimit 0.9 0.001 -normType 1", 1.0}, {"integrator HHTHSIncrLimit 0.9 0.001", 2.0}}) {
        ASSERT_EQ(run(words), TCL_OK) << words << ": " << result();
        auto *limit = dynamic_cast<HHTHSIncrLimit *>(theTransientIntegrator);
        ASSERT_NE(limit, nullptr) << words;
        std::vector<double> r = doublesAt(recordOf(*limit), 0, 6);
        EXPECT_EQ(r[4], 0.001) << words;
        EXPECT_EQ(r[5], normType) << words;
    }
    TransientIntegrator *kept = theTransientIntegrator;
    EXPECT_EQ(run("integrator HHTHSIncrLimit 0.9 0.001 -normType x"), TCL_ERROR);
    EXPECT_EQ(theTransientIntegrator, kept);
    ASSERT_EQ(run("integrator CollocationHSFixedNumIter 1.4 -polyOrder 3"), TCL_OK) << result();
    auto *fixed = dynamic_cast<CollocationHSFixedNumIter *>(theTransientIntegrator);
    ASSERT_NE(fixed, nullptr);
    std::vector<double> r = doublesAt(recordOf(*fixed), 0, 4);
    EXPECT_EQ(r[0], 1.4);
    EXPECT_EQ(r[3], 3.0);
}

// Newmark's words: two values or four with "-form"; the form's first letter A or a selects the
// acceleration form, any other the displacement form (the record's third value 0.0 or 1.0); a
// count of three is refused with the count message.
TEST_F(AnalysisSetupCommands, NewmarkFormWords) {
    for (auto [words, form] : std::vector<std::pair<std::string, double>>{{"integrator Newmark 0.5 0.25", 1.0},
                                                                          {"integrator Newmark 0.5 0.25 -form V", 1.0},
                                                                          {"integrator Newmark 0.5 0.25 -form d", 1.0},
                                                                          {"integrator Newmark 0.5 0.25 -form a", 0.0},
                                                                          {"integrator Newmark 0.5 0.25 -form Accel", 0.0}}) {
        ASSERT_EQ(run(words), TCL_OK) << words << ": " << result();
        auto *newmark = dynamic_cast<Newmark *>(theTransientIntegrator);
        ASSERT_NE(newmark, nullptr) << words;
        EXPECT_EQ(doublesAt(recordOf(*newmark), 0, 3), (std::vector<double>{0.5, 0.25, form})) << words;
    }
    TransientIntegrator *kept = theTransientIntegrator;
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("integrator Newmark 0.5 0.25 -form"), TCL_ERROR);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("WARNING - incorrect number of args want Newmark $gamma $beta <-form $typeUnknown>"),
              std::string::npos)
        << err;
    EXPECT_EQ(theTransientIntegrator, kept);
}

// The Newmark schemes with sensitivity: the assemble tag, and the slot a refused hand-over leaves.
TEST_F(AnalysisSetupCommands, SensitivityNewmarkWordsAndSlots) {
    ASSERT_EQ(run("integrator NewmarkWithSensitivity 0.5 0.25 -assemble 1"), TCL_OK) << result();
    auto *newmark = dynamic_cast<NewmarkSensitivityIntegrator *>(theTransientIntegrator);
    ASSERT_NE(newmark, nullptr);
    EXPECT_EQ(newmark->getAssembleOption(), 1);
    ASSERT_EQ(run("integrator NewmarkWithSensitivity 0.5 0.25"), TCL_OK);
    EXPECT_EQ(dynamic_cast<NewmarkSensitivityIntegrator *>(theTransientIntegrator)->getAssembleOption(), 0);
    TransientIntegrator *kept = theTransientIntegrator;
    EXPECT_EQ(run("integrator NewmarkWithSensitivity 0.5 0.25 -assembly 1"), TCL_ERROR);
    EXPECT_EQ(theTransientIntegrator, kept);

    ASSERT_EQ(run(chainModel), TCL_OK) << result();
    ASSERT_EQ(run("analysis Transient"), TCL_OK) << result();
    EXPECT_EQ(run("integrator NewNewmarkWithSensitivity 0.5 0.25"), TCL_ERROR);
    // refused before anything is built: the slot and the analysis keep the scheme they had
    EXPECT_EQ(theTransientIntegrator, kept);
    EXPECT_EQ(theTransientAnalysis->getIntegrator(), kept);
    // without an ordinary transient analysis the scheme is built and takes the slot
    ASSERT_EQ(run("wipeAnalysis; integrator NewNewmarkWithSensitivity 0.5 0.25"), TCL_OK) << result();
    EXPECT_NE(dynamic_cast<NewNewmarkSensitivityIntegrator *>(theTransientIntegrator), nullptr);
}

}  // namespace
