// The solution algorithms, convergence tests, line searches and accelerators at their edges: an
// integrator and recorders that keep what the algorithms ask of them (the tangent codes, the
// corrections applied, the commit tags), a system of one equation whose unbalance the test sets for
// the line searches, and scripted norms for the convergence tests.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnalysisFixture.h"
#include "analysis/AcceleratedNewton.h"
#include "analysis/AnalysisModel.h"
#include "analysis/BFGS.h"
#include "analysis/BisectionLineSearch.h"
#include "analysis/Broyden.h"
#include "analysis/CTestFixedNumIter.h"
#include "analysis/CTestNormUnbalance.h"
#include "analysis/CTestRelativeNormUnbalance.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/InitialInterpolatedLineSearch.h"
#include "analysis/KrylovAccelerator.h"
#include "analysis/KrylovNewton.h"
#include "analysis/Linear.h"
#include "analysis/ModifiedNewton.h"
#include "analysis/NewtonLineSearch.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/NormDispAndUnbalance.h"
#include "analysis/NormDispOrUnbalance.h"
#include "analysis/PeriodicAccelerator.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/RaphsonAccelerator.h"
#include "analysis/RegulaFalsiLineSearch.h"
#include "analysis/SecantAccelerator2.h"
#include "analysis/SecantLineSearch.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/LoadControl.h"
#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/RecordingStream.h"
#include "recorder/Recorder.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"

using namespace analysistest;

namespace {

// What the algorithm asked of the integrator in the last run.
struct Asked {
    std::vector<int> tangentCodes;
    int unbalances = 0;
    std::vector<Vector> corrections, solutions;  // each update's vector, and the system's X then
};
Asked asked;

class KeepingLoadControl : public LoadControl {
  public:
    KeepingLoadControl() : LoadControl(1.0, 1, 1.0, 1.0) {}
    int formTangent(int code) override {
        asked.tangentCodes.push_back(code);
        return LoadControl::formTangent(code);
    }
    int formUnbalance() override {
        asked.unbalances++;
        return LoadControl::formUnbalance();
    }
    int update(const Vector &deltaU) override {
        asked.corrections.push_back(deltaU);
        asked.solutions.push_back(getLinearSOE()->getX());
        return LoadControl::update(deltaU);
    }
};

// The commit tags and time stamps a recorder was called with.
class KeptRecords : public Recorder {
  public:
    KeptRecords(std::vector<std::string> &log, const std::string &name) : Recorder(999), log(log), name(name) {}
    int record(int commitTag, double timeStamp) override {
        log.push_back(name + " " + std::to_string(commitTag) + " " + std::to_string(timeStamp));
        return 0;
    }

  private:
    std::vector<std::string> &log;
    std::string name;
};

// Springs from the fixed node 1: the plastic pair of AlgorithmTest (k 100 up to a force of 1,
// and 50) to node 2 under P = 2 (u = 0.02 past yield), and, with chain > 0, further springs of 100
// out to node 2 + chain, each node under the load 0.1.
struct Springs {
    Model1D m;
    StaticAnalysis *analysis;
    Springs(EquiSolnAlgo *algo, ConvergenceTest *test, int chain = 0, bool plastic = true) {
        m.node(1, 0.0);
        m.node(2, 1.0);
        m.fix(1);
        m.spring(1, 1, 2, 100.0, plastic ? 1.0 : 0.0);
        m.spring(2, 1, 2, 50.0);
        m.load(2, 2.0);
        for (int i = 0; i < chain; i++) {
            m.node(3 + i, 2.0 + i);
            m.spring(3 + i, 2 + i, 3 + i, 100.0);
            m.load(3 + i, 0.1);
        }
        LinearSOE *soe = new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver());
        analysis = new StaticAnalysis(*m.domain, *new PlainHandler(), *new DOF_Numberer(*new RCM(false)),
                                      *new AnalysisModel(), *algo, *soe, *new KeepingLoadControl(), test);
        asked = Asked();
    }
    ~Springs() {
        analysis->clearAll();
        delete analysis;
    }
};

std::string captured(const std::function<void()> &f) {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

}  // namespace

// Newton's first test succeeding: its result after one solve and one update, commit tag 0.
TEST(NewtonFamily, FirstTestSucceeds) {
    std::vector<std::string> log;
    auto *newton = new NewtonRaphson();
    newton->addRecorder(*new KeptRecords(log, "a"));
    Springs s(newton, new CTestNormUnbalance(1e-8, 25, 0), 0, false);
    ASSERT_EQ(s.analysis->analyze(1), 0);
    EXPECT_EQ(s.analysis->getConvergenceTest()->getIterationCount(), 1);
    EXPECT_EQ(asked.corrections.size(), 1u);
    EXPECT_EQ(asked.tangentCodes.size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"a 0 0.000000"}));
}

// Tangent option 3: code 1 at the first iteration of every step, 0 afterwards.
TEST(NewtonFamily, InitialThenCurrentTangent) {
    Springs s(new NewtonRaphson(3), new CTestNormUnbalance(1e-8, 60, 0));
    ASSERT_EQ(s.analysis->analyze(1), 0);
    std::vector<int> first = asked.tangentCodes;
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0], 1);
    for (size_t i = 1; i < first.size(); i++) EXPECT_EQ(first[i], 0) << i;
    asked = Asked();
    ASSERT_EQ(s.analysis->analyze(1), 0);
    ASSERT_FALSE(asked.tangentCodes.empty());
    EXPECT_EQ(asked.tangentCodes[0], 1);
}

// Modified Newton forms the tangent once per step (44 iterations here); Linear -factorOnce in the
// first step only.
TEST(NewtonFamily, TangentsFormedOncePerStepOrOnce) {
    {
        Springs s(new ModifiedNewton(), new CTestNormUnbalance(1e-8, 60, 0));
        ASSERT_EQ(s.analysis->analyze(1), 0);
        EXPECT_EQ(s.analysis->getConvergenceTest()->getIterationCount(), 44);
        EXPECT_EQ(asked.tangentCodes.size(), 1u);
    }
    Springs s(new Linear(0, 1), nullptr, 0, false);
    ASSERT_EQ(s.analysis->analyze(3), 0);
    EXPECT_EQ(asked.tangentCodes.size(), 1u);
    EXPECT_EQ(asked.corrections.size(), 3u);
    EXPECT_NEAR(s.m.u(2), 6.0 / 150.0, 1e-12);
}

// Without a test Newton fails with -5 before forming the unbalance; Linear runs without one.
TEST(NewtonFamily, BadInputNoTest) {
    AnalysisModel model;
    KeepingLoadControl integrator;
    ProfileSPDLinSOE soe(*new ProfileSPDLinDirectSolver());
    NewtonRaphson newton;
    newton.setLinks(model, integrator, soe, nullptr);
    asked = Asked();
    int result = 0;
    std::string said = captured([&] { result = newton.solveCurrentStep(); });
    EXPECT_EQ(result, -5);
    EXPECT_EQ(asked.unbalances, 0);
    EXPECT_NE(said.find("WARNING NewtonRaphson::solveCurrentStep() - setLinks() has not been called - or no "
                        "ConvergenceTest has been set\n"),
              std::string::npos);
    Springs s(new Linear(), nullptr, 0, false);
    EXPECT_EQ(s.analysis->analyze(1), 0);
}

// A test at its maximum fails the algorithm's step with -3 (not the test's -2), after the
// algorithm's head and "the ConvergenceTest object failed in test()".
TEST(NewtonFamily, TestAtItsMaximumIsMinusThree) {
    class Kept : public ModifiedNewton {
      public:
        int solveCurrentStep() override { return last = ModifiedNewton::solveCurrentStep(); }
        int last = 0;
    };
    auto *algo = new Kept();
    Springs s(algo, new CTestNormUnbalance(1e-8, 25, 0));
    std::string said = captured([&] { EXPECT_EQ(s.analysis->analyze(1), -3); });
    EXPECT_EQ(algo->last, -3);
    EXPECT_NE(said.find("ModifiedNewton::solveCurrentStep() -the ConvergenceTest object failed in test()\n"),
              std::string::npos)
        << said;
}

// Two recorders: called in the order added, with the iteration index and a time stamp of 0.
TEST(NewtonFamily, RecordersInTheirOrder) {
    std::vector<std::string> log;
    auto *newton = new NewtonRaphson();
    newton->addRecorder(*new KeptRecords(log, "first"));
    newton->addRecorder(*new KeptRecords(log, "second"));
    Springs s(newton, new CTestNormUnbalance(1e-8, 25, 0));
    ASSERT_EQ(s.analysis->analyze(1), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"first 0 0.000000", "second 0 0.000000", "first 1 0.000000",
                                             "second 1 0.000000"}));
}

namespace {
// A system of n equations whose right-hand side and solution the test writes.
class ScriptedSOE : public LinearSOE {
  public:
    explicit ScriptedSOE(int n) : LinearSOE(998), B(n), X(n) {}
    int setSize(Graph &) override { return 0; }
    int getNumEqn() const override { return B.Size(); }
    int addA(const Matrix &, const ID &, double) override { return 0; }
    int addB(const Vector &, const ID &, double) override { return 0; }
    int setB(const Vector &v, double fact) override {
        B = v;
        B *= fact;
        return 0;
    }
    void zeroA() override {}
    void zeroB() override { B.Zero(); }
    const Vector &getX() override { return X; }
    const Vector &getB() override { return B; }
    double normRHS() override { return B.Norm(); }
    void setX(int loc, double value) override { X(loc) = value; }
    void setX(const Vector &x) override { X = x; }
    int solve() override { return 0; }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    Vector B, X;
};

// A test linked to a scripted system: its B and X are set before each test() call.
struct Scripted {
    AnalysisModel model;
    LoadControl integrator{1.0, 1, 1.0, 1.0};
    ScriptedSOE soe{1};
    Linear algo;
    std::unique_ptr<ConvergenceTest> test;
    explicit Scripted(ConvergenceTest *t) : test(t) {
        algo.setLinks(model, integrator, soe, nullptr);
        test->setEquiSolnAlgo(algo);
        test->start();
    }
    int next(double b, double x = 1.0) {
        soe.B(0) = b;
        soe.X(0) = x;
        return test->test();
    }
};
}  // namespace

// NormUnbalance (1e-6, 25): norms 1, 0.1, 1e-7 converge at 3 with a history of three values and
// 22 zeros; never converging: -1 up to 24, -2 at 25 after the two failure lines, count 26; with
// print flag 5 the 25th returns 25 and only the going-on warning is written; a norm equal to the
// tolerance converges.
TEST(ConvergenceTestEdges, NormUnbalanceAtItsLimits) {
    {
        Scripted s(new CTestNormUnbalance(1e-6, 25, 0));
        EXPECT_EQ(s.next(1.0), -1);
        EXPECT_EQ(s.next(0.1), -1);
        EXPECT_EQ(s.next(1e-7), 3);
        const Vector &h = s.test->getNormHistory();
        ASSERT_EQ(h.Size(), 25);
        EXPECT_EQ(h(2), 1e-7);
        for (int i = 3; i < 25; i++) EXPECT_EQ(h(i), 0.0);
    }
    {
        Scripted s(new CTestNormUnbalance(1e-6, 25, 0));
        for (int k = 1; k < 25; k++) ASSERT_EQ(s.next(1.0), -1) << k;
        int last = 0;
        std::string said = captured([&] { last = s.next(1.0); });
        EXPECT_EQ(last, -2);
        EXPECT_EQ(s.test->getIterationCount(), 26);
        EXPECT_NE(said.find("failed to converge"), std::string::npos) << said;
        EXPECT_NE(said.find("25 iterations"), std::string::npos) << said;
    }
    {
        Scripted s(new CTestNormUnbalance(1e-6, 25, 5));
        std::string said = captured([&] {
            for (int k = 1; k < 25; k++) ASSERT_EQ(s.next(1.0), -1) << k;
            EXPECT_EQ(s.next(1.0), 25);
        });
        EXPECT_EQ(said.find("WARNING: CTestNormUnbalance::test() - failed to converge but going on -"), 0u) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
    Scripted s(new CTestNormUnbalance(0.5, 25, 0));
    EXPECT_EQ(s.next(0.5), 1);
}

// RelativeNormUnbalance with a zero unbalance at the start tests undivided norms; FixedNumIter of 3
// answers -1, -1, 3; NormDispOrUnbalance stops on a small unbalance alone, NormDispAndUnbalance goes
// on.
TEST(ConvergenceTestEdges, RelativeFixedAndCombinedTests) {
    {
        AnalysisModel model;
        LoadControl integrator(1.0, 1, 1.0, 1.0);
        ScriptedSOE soe(1);
        Linear algo;
        algo.setLinks(model, integrator, soe, nullptr);
        CTestRelativeNormUnbalance relative(0.5, 10, 0);
        relative.setEquiSolnAlgo(algo);
        soe.B(0) = 0.0;
        relative.start();
        soe.B(0) = 0.4;
        EXPECT_EQ(relative.test(), 1);  // 0.4 <= 0.5 undivided
    }
    {
        Scripted s(new CTestFixedNumIter(3, 0));
        EXPECT_EQ(s.next(1e10, 1e10), -1);
        EXPECT_EQ(s.next(0.0, 0.0), -1);
        EXPECT_EQ(s.next(5.0), 3);
    }
    Scripted either(new NormDispOrUnbalance(1e-6, 1e-3, 10, 0));
    Scripted both(new NormDispAndUnbalance(1e-6, 1e-3, 10, 0));
    EXPECT_EQ(either.next(1e-4, 1.0), 1);
    EXPECT_EQ(both.next(1e-4, 1.0), -1);
}

// A received test sizes its history for the received maximum: 7 for NormUnbalance, twice 7 for
// NormDispAndUnbalance, one more for RelativeNormUnbalance.
TEST(ConvergenceTestEdges, ReceivedHistorySizes) {
    struct Case {
        ConvergenceTest *sent, *received;
        int size;
    } cases[] = {
        {new CTestNormUnbalance(1e-6, 7, 0), new CTestNormUnbalance(), 7},
        {new NormDispAndUnbalance(1e-6, 1e-3, 7, 0), new NormDispAndUnbalance(), 14},
        {new CTestRelativeNormUnbalance(1e-6, 7, 0), new CTestRelativeNormUnbalance(), 8},
    };
    FEM_ObjectBrokerAllClasses broker;
    for (Case &c : cases) {
        ByteChannel bytes;
        ASSERT_EQ(c.sent->sendSelf(1, bytes), 0);
        ASSERT_EQ(c.received->recvSelf(1, bytes, broker), 0);
        EXPECT_EQ(c.received->getNormHistory().Size(), c.size);
        EXPECT_EQ(c.received->getMaxIterations(), 7);
        delete c.sent;
        delete c.received;
    }
}

// KrylovNewton: with maximum dimension 0 every iteration forms a tangent and the records count from
// 1; with 3 on four equations the tangent is formed at iterations 1 and 5; the first iteration of
// each cycle applies the plain solution; on two equations the subspace is 2 from the first step.
TEST(KrylovNewtonEdges, CyclesAndTheirTangents) {
    {
        std::vector<std::string> log;
        auto *krylov = new KrylovNewton(0, 0);
        krylov->addRecorder(*new KeptRecords(log, "r"));
        Springs s(krylov, new CTestFixedNumIter(3, 0), 3);
        ASSERT_EQ(s.analysis->analyze(1), 0);
        EXPECT_EQ(asked.tangentCodes.size(), 3u);
        EXPECT_EQ(log, (std::vector<std::string>{"r 1 0.000000", "r 2 0.000000", "r 3 0.000000"}));
    }
    {
        Springs s(new KrylovNewton(0, 3), new CTestFixedNumIter(6, 0), 3);
        ASSERT_EQ(s.analysis->analyze(1), 0);
        EXPECT_EQ(asked.tangentCodes.size(), 2u);
        ASSERT_EQ(asked.corrections.size(), 6u);
        for (int k : {0, 4}) {  // iterations 1 and 5 start a cycle
            for (int i = 0; i < 4; i++) EXPECT_EQ(asked.corrections[k](i), asked.solutions[k](i)) << k << i;
        }
    }
    auto *krylov = new KrylovNewton(0, 3);
    Springs s(krylov, new CTestNormUnbalance(1e-8, 60, 0), 1);
    ASSERT_EQ(s.analysis->analyze(1), 0);
    RecordingStream out;
    krylov->Print(out, 0);
    EXPECT_NE(out.text.find("Max subspace dimension: 2"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("Number of equations: 2"), std::string::npos) << out.text;
}

namespace {
// A system of one equation under an unbalance B(u) of the total displacement u that the searches'
// updates reach: the line searches see s = -(dU B(u)).
class OneDOF : public LoadControl {
  public:
    OneDOF(ScriptedSOE &soe, std::function<double(double)> unbalance)
        : LoadControl(1.0, 1, 1.0, 1.0), soe(soe), unbalance(std::move(unbalance)) {}
    int update(const Vector &x) override {
        u += x(0);
        updates++;
        return 0;
    }
    int formUnbalance() override {
        soe.B(0) = unbalance(u);
        return 0;
    }
    double u = 0.0;
    int updates = 0;

  private:
    ScriptedSOE &soe;
    std::function<double(double)> unbalance;
};

// The Newton correction dU = 0.5 applied (u = 0.5), then the search with s0 = -(dU B(0)) and
// s1 = -(dU B(0.5)). Returns what the search wrote; the final u and X are in the integrator and
// the system.
std::string searchOnce(LineSearch &search, ScriptedSOE &soe, OneDOF &integrator) {
    soe.X(0) = 0.5;
    search.newStep(soe);
    integrator.u = 0.0;
    integrator.formUnbalance();
    double s0 = -(0.5 * soe.B(0));
    integrator.update(soe.X);
    integrator.formUnbalance();
    double s1 = -(0.5 * soe.B(0));
    return captured([&] { search.search(s0, s1, soe, integrator); });
}

// The etas of the trial lines a search wrote.
std::vector<double> trialEtas(const std::string &said) {
    std::vector<double> etas;
    for (size_t at = said.find("eta(j) : "); at != std::string::npos; at = said.find("eta(j) : ", at + 1))
        etas.push_back(std::stod(said.substr(at + 9)));
    return etas;
}
}  // namespace

// With s0 = 0, or |s1/s0| within the tolerance (0.5 against the default 0.8), nothing moves: the
// Newton correction stays and X is dU.
TEST(LineSearchEdges, NothingToSearch) {
    ScriptedSOE soe(1);
    OneDOF flat(soe, [](double) { return 0.0; });
    RegulaFalsiLineSearch regula(0.8, 10, 0.1, 10.0, 1);
    searchOnce(regula, soe, flat);
    EXPECT_EQ(flat.updates, 1);
    EXPECT_EQ(soe.X(0), 0.5);
    OneDOF half(soe, [](double u) { return 1.0 - u; });  // s1/s0 = 0.5
    for (LineSearch *search : std::vector<LineSearch *>{
             new RegulaFalsiLineSearch(0.8, 10, 0.1, 10.0, 1), new SecantLineSearch(0.8, 10, 0.1, 10.0, 1),
             new BisectionLineSearch(0.8, 10, 0.1, 10.0, 1), new InitialInterpolatedLineSearch(0.8, 10, 0.1, 10.0, 1)}) {
        half.updates = 0;
        searchOnce(*search, soe, half);
        EXPECT_EQ(half.updates, 1);
        EXPECT_EQ(half.u, 0.5);
        EXPECT_EQ(soe.X(0), 0.5);
        delete search;
    }
}

// On B(u) = 1 - u, regula falsi's first trial is s0 / (s0 - s1) = 2, the root: u = 1 and X = 2 dU;
// with maxEta 1.5 it is clamped there (X = 1.5 dU).
TEST(LineSearchEdges, RegulaFalsiFirstTrial) {
    ScriptedSOE soe(1);
    OneDOF linear(soe, [](double u) { return 1.0 - u; });
    RegulaFalsiLineSearch free(0.1, 10, 0.1, 10.0, 0);
    std::vector<double> etas = trialEtas(searchOnce(free, soe, linear));
    ASSERT_EQ(etas.size(), 1u);
    EXPECT_EQ(etas[0], 2.0);
    EXPECT_EQ(linear.u, 1.0);
    EXPECT_EQ(soe.X(0), 1.0);
    RegulaFalsiLineSearch clamped(0.1, 1, 0.1, 1.5, 0);
    etas = trialEtas(searchOnce(clamped, soe, linear));
    ASSERT_EQ(etas.size(), 1u);
    EXPECT_EQ(etas[0], 1.5);
    EXPECT_EQ(soe.X(0), 0.75);
    EXPECT_EQ(linear.u, 0.75);
}

// A first trial that makes the ratio worse than r0 makes the next trial eta = 1 (regula falsi,
// secant, initial interpolated; the bisection midpoint likewise). B(u) = 1 - u up to u = 0.5, then
// falling steeply to -3 at u = 1: the first trial (eta 2 for the interpolations) lands at -3.
TEST(LineSearchEdges, WorseTrialGoesBackToOne) {
    ScriptedSOE soe(1);
    auto steep = [](double u) { return u <= 0.5 ? 1.0 - u : 0.5 - 7.0 * (u - 0.5); };
    OneDOF integrator(soe, steep);
    std::vector<LineSearch *> searches = {new RegulaFalsiLineSearch(0.1, 2, 0.1, 10.0, 0),
                                          new SecantLineSearch(0.1, 2, 0.1, 10.0, 0),
                                          new InitialInterpolatedLineSearch(0.1, 2, 0.1, 10.0, 0)};
    for (LineSearch *search : searches) {
        std::vector<double> etas = trialEtas(searchOnce(*search, soe, integrator));
        ASSERT_EQ(etas.size(), 2u);
        EXPECT_EQ(etas[0], 2.0);
        EXPECT_EQ(etas[1], 1.0);
        EXPECT_EQ(soe.X(0), 0.5);  // eta dU of the last trial
        delete search;
    }
    // bisection: B falls slowly to 0.375 at u = 1 (s keeps its sign at eta 2), then steeply to -6.375
    // at u = 2: bracketed at eta 4 with a ratio worse than r0, so the first "midpoint" is 1, not 2
    OneDOF bracketed(soe, [](double u) {
        return u <= 0.5 ? 1.0 - u : (u <= 1.0 ? 0.5 - 0.25 * (u - 0.5) : 0.375 - 6.75 * (u - 1.0));
    });
    BisectionLineSearch bisection(0.1, 1, 0.1, 10.0, 0);
    std::string said = searchOnce(bisection, soe, bracketed);
    std::vector<double> etas = trialEtas(said);
    ASSERT_EQ(etas.size(), 3u) << said;
    EXPECT_EQ(etas[0], 2.0);  // bracketing
    EXPECT_EQ(etas[1], 4.0);
    EXPECT_EQ(etas[2], 1.0) << said;
}

// A bisection search whose unbalance keeps its sign up to maxEta ends at eta 1, X = dU.
TEST(LineSearchEdges, BisectionWithoutBracket) {
    ScriptedSOE soe(1);
    OneDOF soft(soe, [](double u) { return 1.0 - 0.01 * u; });
    BisectionLineSearch bisection(0.8, 10, 0.1, 10.0, 1);
    searchOnce(bisection, soe, soft);
    EXPECT_EQ(soe.X(0), 0.5);
    EXPECT_NEAR(soft.u, 0.5, 1e-15);
}

// The recorders of a Newton line search get commit tag 0 at every iteration; a received one
// searches with the sender's settings (a tolerance of 0.5), which its record carries.
TEST(LineSearchEdges, RecordsAndReceivedSettings) {
    std::vector<std::string> log;
    CTestNormUnbalance proto(1e-8, 60, 0);
    auto *algo = new NewtonLineSearch(proto, new RegulaFalsiLineSearch(0.5, 10, 0.1, 10.0, 1));
    algo->addRecorder(*new KeptRecords(log, "r"));
    Springs s(algo, new CTestNormUnbalance(1e-8, 60, 0));
    ASSERT_EQ(s.analysis->analyze(1), 0);
    ASSERT_GE(log.size(), 2u);
    for (const std::string &line : log) EXPECT_EQ(line, "r 0 0.000000");
    ByteChannel bytes;
    ASSERT_EQ(algo->sendSelf(1, bytes), 0);
    NewtonLineSearch received;
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_EQ(received.recvSelf(1, bytes, broker), 0);
    RecordingStream out;
    received.Print(out, 0);
    EXPECT_NE(out.text.find("RegulaFalsiLineSearch :: Line Search Tolerance = 0.5\n"), std::string::npos) << out.text;
}

// BFGS and Broyden: with count 0 each outer iteration makes one inner one (two updates, one
// tangent); a linear step converging at the first check made the Newton correction and a
// quasi-Newton one; the recorders see the outer count.
TEST(QuasiNewtonEdges, InnerAndOuterIterations) {
    CTestFixedNumIter proto(2, 0);
    for (int which = 0; which < 2; which++) {
        std::vector<std::string> log;
        EquiSolnAlgo *algo = which == 0 ? static_cast<EquiSolnAlgo *>(new BFGS(proto, 0, 0))
                                        : static_cast<EquiSolnAlgo *>(new Broyden(proto, 0, 0));
        static_cast<SolutionAlgorithm *>(algo)->addRecorder(*new KeptRecords(log, "r"));
        Springs s(algo, new CTestFixedNumIter(2, 0));
        ASSERT_EQ(s.analysis->analyze(1), 0) << which;
        EXPECT_EQ(asked.tangentCodes.size(), 2u) << which;
        EXPECT_EQ(asked.corrections.size(), 4u) << which;
        EXPECT_EQ(log, (std::vector<std::string>{"r 0 0.000000", "r 1 0.000000"})) << which;
    }
    CTestNormUnbalance converging(1e-8, 25, 0);
    for (int which = 0; which < 2; which++) {
        EquiSolnAlgo *algo = which == 0 ? static_cast<EquiSolnAlgo *>(new BFGS(converging, 0, 10))
                                        : static_cast<EquiSolnAlgo *>(new Broyden(converging, 0, 10));
        Springs s(algo, new CTestNormUnbalance(1e-8, 25, 0), 0, false);
        ASSERT_EQ(s.analysis->analyze(1), 0) << which;
        EXPECT_EQ(s.analysis->getConvergenceTest()->getIterationCount(), 1) << which;
        EXPECT_GE(asked.corrections.size(), 2u) << which;
        EXPECT_NEAR(s.m.u(2), 2.0 / 150.0, 1e-12) << which;
    }
}

// A Broyden received with another count takes it (its stores of the new length, empty) and runs; a
// BFGS cannot be sent: -1, no message.
TEST(QuasiNewtonEdges, Records) {
    CTestNormUnbalance proto(1e-8, 60, 0);
    Broyden sent(proto, 0, 4);
    ByteChannel bytes;
    ASSERT_EQ(sent.sendSelf(1, bytes), 0);
    auto *received = new Broyden(proto, 0, 10);
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_EQ(received->recvSelf(1, bytes, broker), 0);
    RecordingStream out;
    received->Print(out, 0);
    EXPECT_NE(out.text.find("Number of Iterations = 4"), std::string::npos) << out.text;
    Springs s(received, new CTestNormUnbalance(1e-8, 60, 0));
    EXPECT_EQ(s.analysis->analyze(1), 0);
    EXPECT_NEAR(s.m.u(2), 0.02, 1e-9);
    BFGS bfgs(proto, 0, 10);
    ByteChannel none;
    int result = 0;
    std::string said = captured([&] { result = bfgs.sendSelf(1, none); });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(said, "");
}

// MillerNewton (no accelerator) forms the tangent once per step; Krylov with maximum 3 after the
// fourth unconverged iteration; the initial tangent of an accelerator's "-iterate initial" is not
// counted as a factorisation; a periodic accelerator of maximum 0 acts as one of 1; the secant
// accelerator leaves the first iteration of a step as solved.
TEST(AcceleratedNewtonEdges, TangentsAndCorrections) {
    CTestNormUnbalance proto(1e-8, 60, 0);
    {
        Springs s(new AcceleratedNewton(proto, nullptr, 0), new CTestNormUnbalance(1e-8, 60, 0));
        ASSERT_EQ(s.analysis->analyze(1), 0);
        EXPECT_GT(s.analysis->getConvergenceTest()->getIterationCount(), 2);
        EXPECT_EQ(asked.tangentCodes.size(), 1u);
    }
    {
        Springs s(new AcceleratedNewton(proto, new KrylovAccelerator(3, 0), 0), new CTestFixedNumIter(6, 0), 3);
        ASSERT_EQ(s.analysis->analyze(1), 0);
        // at the start, then after the fourth iteration (the fifth forms nothing: 6 is the last)
        EXPECT_EQ(asked.tangentCodes.size(), 2u);
    }
    {
        auto *algo = new AcceleratedNewton(proto, new RaphsonAccelerator(1), 0);
        Springs s(algo, new CTestFixedNumIter(4, 0));
        ASSERT_EQ(s.analysis->analyze(1), 0);
        EXPECT_EQ(asked.tangentCodes, (std::vector<int>{0, 1, 1, 1}));
        EXPECT_EQ(algo->getNumFactorizations(), 1);
    }
    std::vector<size_t> formed;
    for (int maximum : {0, 1}) {
        Springs s(new AcceleratedNewton(proto, new PeriodicAccelerator(maximum, 0), 0), new CTestFixedNumIter(4, 0));
        ASSERT_EQ(s.analysis->analyze(1), 0);
        formed.push_back(asked.tangentCodes.size());
    }
    EXPECT_EQ(formed[0], formed[1]);
    Springs s(new AcceleratedNewton(proto, new SecantAccelerator2(3, 0), 0), new CTestNormUnbalance(1e-8, 60, 0), 2);
    ASSERT_EQ(s.analysis->analyze(1), 0);
    for (int i = 0; i < 3; i++) EXPECT_EQ(asked.corrections[0](i), asked.solutions[0](i)) << i;
}

// A Krylov accelerator of maximum 5 on three equations works with 3; an accelerated Newton
// received without an accelerator keeps the one it had.
TEST(AcceleratedNewtonEdges, SubspaceAndReceivedAccelerator) {
    CTestNormUnbalance proto(1e-8, 60, 0);
    auto *krylov = new KrylovAccelerator(5, 0);
    Springs s(new AcceleratedNewton(proto, krylov, 0), new CTestNormUnbalance(1e-8, 60, 0), 2);
    ASSERT_EQ(s.analysis->analyze(1), 0);
    RecordingStream out;
    krylov->Print(out, 0);
    EXPECT_NE(out.text.find("Max subspace dimension: 3"), std::string::npos) << out.text;
    AcceleratedNewton sent(proto, nullptr, 0);
    ByteChannel bytes;
    ASSERT_EQ(sent.sendSelf(1, bytes), 0);
    AcceleratedNewton kept(proto, new RaphsonAccelerator(0), 0);
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_EQ(kept.recvSelf(1, bytes, broker), 0);
    AnalysisModel model;
    LoadControl integrator(1.0, 1, 1.0, 1.0);
    ProfileSPDLinSOE soe(*new ProfileSPDLinDirectSolver());
    kept.setLinks(model, integrator, soe, &proto);
    RecordingStream printed;
    kept.Print(printed, 0);
    EXPECT_NE(printed.text.find("RaphsonAccelerator"), std::string::npos) << printed.text;
}
