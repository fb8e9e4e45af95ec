// A 200 x 50 grid of plane-strain quads (100 m x 25 m, 10,251 nodes, base fixed, 20,100 equations)
// of an elastic soil (E 2e5, nu 0.3, rho 2) shaken at its base by a 2 Hz sine acceleration
// (UniformExcitation), Newmark average acceleration with dt = 0.01, Rayleigh damping on the mass and
// the committed stiffness, through the interpreter as a user runs it.
//   QuadGrid/Newton:        algorithm Newton (two iterations a step: each forms the tangent and
//                           factors it). Floor: one factorisation and back-substitution of the
//                           same system (the tangent assembled, then the system's solve timed).
//                           Ratio: the time of one iteration over the floor.
//   QuadGrid/LinearFactorOnce: algorithm Linear -factorOnce (each step one residual, one
//                           back-substitution with the kept factors and the Newmark update). Floor:
//                           one back-substitution with those factors, timed after a residual pass
//                           over the model as a step meets it. Ratio: a step over the floor.
// Both also report the parts of a step timed on their own after the run (the zeroing of the system's
// matrix, tangent formation with that zeroing and the assembly, residual formation; for Linear
// -factorOnce one step taken phase by phase as the analysis takes it: the integrator's newStep
// (loads and predictor), the residual, the back-substitution, the update and the commit), the
// operator-new calls per step (must be 0) and a hash of every node's
// displacement after every step, compared with the one of the reference history (a change of the
// arithmetic anywhere on the step's path shows as another hash).
// Steps and floors alternate within each benchmark iteration so that both see the same load of the
// machine; the figures are the fastest of each.
//
// Instruction counts, repeatable on a shared machine: bench/quad_grid_profile.sh runs the same
// cases under callgrind, counting only inside quadGridSteps and the floor functions.
//
// Usage: quad_grid_newmark [--system=SparseSYM] [benchmark flags]; run with OPENBLAS_NUM_THREADS=1.
#include <benchmark/benchmark.h>
#include <tcl.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BenchScript.h"
#include "core/AllocationCounter.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"
#include "system_of_eqn/LinearSOE.h"

namespace {

std::string systemWords = "SparseSYM";
const double dt = 0.01;
const int historySteps = 20;

// FNV-1a over the bit patterns of every node's displacement after each of the first 20 steps, as
// computed before the element passes kept their geometry, mass, committed stiffness and damping,
// with the nested-dissection ordering SparseSYM takes for this grid (its factor has less fill than
// that of the system's own ordering, whose history hashed to 0x1f03c9c0abde3a89 and
// 0xfc0471c60b2d12a2: the factors differ in the last bits).
const std::uint64_t referenceHash[2] = {0xf114081670ee2026ULL, 0x945c89d4917076baULL};

Tcl_Interp *theInterp = nullptr;

std::string gridScript(const char *algorithm) {
    return R"(
        wipe
        model basic -ndm 2 -ndf 2
        nDMaterial ElasticIsotropic 1 2.0e5 0.3 2.0
        block2D 200 50 1 1 quad {1.0 PlaneStrain 1} {1 0 0 2 100 0 3 100 25 4 0 25}
        fixY 0.0 1 1
        timeSeries Sine 1 0.0 1000.0 0.5 -factor 3.0
        pattern UniformExcitation 1 1 -accel 1
        rayleigh 0.5 0.0 0.0 0.002
        constraints Plain; numberer Plain; system )" +
           systemWords + R"(
        test NormDispIncr 1.0e-8 10; algorithm )" + algorithm + R"(
        integrator Newmark 0.5 0.25; analysis Transient
    )";
}

void buildGrid(const char *algorithm) {
    if (theInterp == nullptr) {
        theInterp = Tcl_CreateInterp();
        registerGlobalCommands(theInterp);
    }
    evalOrExit(theInterp, gridScript(algorithm));
}

void hashBits(std::uint64_t &h, const Vector &v) {
    for (int i = 0; i < v.Size(); i++) {
        std::uint64_t bits;
        std::memcpy(&bits, &v(i), sizeof bits);
        for (int b = 0; b < 8; b++) {
            h ^= (bits >> (8 * b)) & 0xffu;
            h *= 0x100000001b3ULL;
        }
    }
}

// n steps through the interpreter; returns the number of iterations they took.
bool newtonSteps = false;

const std::string oneStep = "analyze 1 " + std::to_string(dt);

__attribute__((noinline)) int quadGridSteps(int n) {
    int iterations = 0;
    for (int s = 0; s < n; s++) {
        evalOrExit(theInterp, oneStep);
        iterations += newtonSteps ? theTest->getIterationCount() : 1;
    }
    return iterations;
}

// One factorisation and back-substitution of the assembled system (the tangent is assembled first,
// outside this function).
__attribute__((noinline)) void quadGridFactorSolve() {
    if (theSOE->solve() < 0)
        std::exit(1);
}

// One back-substitution with the factors the system keeps (a function of its own: the check keeps
// the compiler from folding it into the one above, which would merge their counts).
__attribute__((noinline)) void quadGridBackSubstitution() {
    static int calls = 0;
    calls++;
    if (theSOE->solve() < 0) {
        std::fprintf(stderr, "back-substitution %d failed\n", calls);
        std::exit(1);
    }
}

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}
using Clock = std::chrono::steady_clock;

void BM_QuadGrid(benchmark::State &state, bool newton) {
    const char *algorithm = newton ? "Newton" : "Linear -factorOnce";
    // the history hash of a fresh model
    newtonSteps = newton;
    buildGrid(algorithm);
    std::uint64_t h = 0xcbf29ce484222325ULL;
    const std::string one = "analyze 1 " + std::to_string(dt);
    for (int s = 0; s < historySteps; s++) {
        evalOrExit(theInterp, one);
        NodeIter &nodes = theDomain.getNodes();
        for (Node *node = nodes(); node != nullptr; node = nodes())
            hashBits(h, node->getDisp());
    }
    const std::uint64_t reference = referenceHash[newton ? 0 : 1];
    std::printf("%s: history hash 0x%016llx (reference 0x%016llx)\n", algorithm, static_cast<unsigned long long>(h),
                static_cast<unsigned long long>(reference));

    const int steps = 10;
    const long a0 = allocationCount();
    const int warmIterations = quadGridSteps(steps);
    const double allocsPerStep = static_cast<double>(allocationCount() - a0) / steps;
    double bestStep = 1e30, bestFloor = 1e30, bestTangent = 1e30, bestResidual = 1e30, bestZero = 1e30;
    double bestPhase[5] = {1e30, 1e30, 1e30, 1e30, 1e30};  // newStep, residual, solve, update, commit
    int iterations = warmIterations;
    for (auto _ : state) {
        auto t0 = Clock::now();
        iterations = quadGridSteps(steps);
        auto t1 = Clock::now();
        bestStep = std::min(bestStep, seconds(t0, t1) / steps);
        // the parts of a step and the floor, each on its own at the state the steps left: the
        // system's zeroing (which the tangent formation starts with), then the tangent formation
        auto tz = Clock::now();
        theSOE->zeroA();
        bestZero = std::min(bestZero, seconds(tz, Clock::now()));
        auto t2 = Clock::now();
        theTransientIntegrator->formTangent();
        auto t3 = Clock::now();
        bestTangent = std::min(bestTangent, seconds(t2, t3));
        // the floor as a step meets it: the factorisation right after the assembly; the
        // back-substitution after a residual pass over the model
        if (newton) {
            auto t4 = Clock::now();
            quadGridFactorSolve();
            bestFloor = std::min(bestFloor, seconds(t4, Clock::now()));
        } else {
            quadGridFactorSolve();  // the factors of the tangent just assembled, as the steps keep them
        }
        auto t5 = Clock::now();
        theTransientIntegrator->formUnbalance();
        bestResidual = std::min(bestResidual, seconds(t5, Clock::now()));
        if (!newton) {
            auto t6 = Clock::now();
            quadGridBackSubstitution();
            bestFloor = std::min(bestFloor, seconds(t6, Clock::now()));
        }
        if (!newton) {
            // one more step, phase by phase (the factors of the tangent kept)
            Clock::time_point t[6];
            t[0] = Clock::now();
            theTransientIntegrator->newStep(dt);
            t[1] = Clock::now();
            theTransientIntegrator->formUnbalance();
            t[2] = Clock::now();
            theSOE->solve();
            t[3] = Clock::now();
            theTransientIntegrator->update(theSOE->getX());
            t[4] = Clock::now();
            theTransientIntegrator->commit();
            t[5] = Clock::now();
            for (int p = 0; p < 5; p++)
                bestPhase[p] = std::min(bestPhase[p], seconds(t[p], t[p + 1]));
        }
    }
    const double perIteration = bestStep * steps / iterations;
    state.counters["equations"] = theSOE->getNumEqn();
    state.counters["iterations_per_step"] = static_cast<double>(iterations) / steps;
    state.counters["ms_per_step"] = 1e3 * bestStep;
    state.counters["ms_per_iteration"] = 1e3 * perIteration;
    state.counters[newton ? "ms_factor_solve" : "ms_back_substitution"] = 1e3 * bestFloor;
    state.counters["ms_tangent_assembly"] = 1e3 * bestTangent;
    state.counters["ms_zero_system"] = 1e3 * bestZero;
    state.counters["ms_residual"] = 1e3 * bestResidual;
    state.counters[newton ? "ratio_iteration_over_floor" : "ratio_step_over_floor"] =
        (newton ? perIteration : bestStep) / bestFloor;
    state.counters["allocs_per_step"] = allocsPerStep;
    if (!newton) {
        static const char *const phase[5] = {"ms_new_step", "ms_step_residual", "ms_step_solve", "ms_step_update",
                                             "ms_step_commit"};
        for (int p = 0; p < 5; p++)
            state.counters[phase[p]] = 1e3 * bestPhase[p];
    }
    state.counters["history_matches"] = h == reference ? 1 : 0;
}

// The profile run (--profile=newton or --profile=linear): the model, two steps outside the counted
// functions, then `profileSteps` counted steps and one counted floor.
int profileRun(bool newton, int profileSteps) {
    newtonSteps = newton;
    buildGrid(newton ? "Newton" : "Linear -factorOnce");
    evalOrExit(theInterp, "analyze 2 " + std::to_string(dt));
    const int iterations = quadGridSteps(profileSteps);
    if (newton) {
        theTransientIntegrator->formTangent();
        quadGridFactorSolve();
    } else {
        quadGridBackSubstitution();  // with the factors the steps kept
    }
    std::printf("steps %d iterations %d equations %d\n", profileSteps, iterations, theSOE->getNumEqn());
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--profile=newton") == 0 || std::strcmp(argv[i], "--profile=linear") == 0) {
            const bool newton = std::strcmp(argv[i], "--profile=newton") == 0;
            for (int j = 1; j < argc; j++)
                if (std::strncmp(argv[j], "--system=", 9) == 0)
                    systemWords = argv[j] + 9;
            return profileRun(newton, 3);
        }
    }
    for (int i = 1; i < argc; i++)
        if (std::strncmp(argv[i], "--system=", 9) == 0) {
            systemWords = argv[i] + 9;
            for (int j = i; j + 1 < argc; j++)
                argv[j] = argv[j + 1];
            argc--;
            i--;
        }
    benchmark::RegisterBenchmark("QuadGrid/Newton", BM_QuadGrid, true)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("QuadGrid/LinearFactorOnce", BM_QuadGrid, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
