// Shell elements.
// (a) Tangent + resisting force of one distorted shell element, ns per call, ShellMITC4 and ShellNL
//     over an ElasticMembranePlateSection, a J2 PlateFiber section on its plastic branch and a
//     five-layer LayeredShell of elastic layers, with the operator-new calls per call (must be 0).
// (b) The comparator: the Gauss-point sum of B^T D B in plain loops for the same sizes (4 points of
//     an 8 x 24 B, 9 points of an 8 x 54 B, D 8 x 8), and the eight-node brick's tangent (24 x 24)
//     beside MITC4's.
// (c) A clamped 64 x 64 MITC4 plate (4,225 nodes), one Newton step through the interpreter with
//     `system UmfPack`: element formation time per element, and its share of the step.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.
#include <benchmark/benchmark.h>
#include <tcl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"
#include "element/shell/ShellMITC4.h"
#include "element/shell/ShellNL.h"
#include "element/solid/Brick.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"
#include "material/section/shell/ElasticMembranePlateSection.h"
#include "material/section/shell/LayeredShellFiberSection.h"
#include "material/section/shell/MembranePlateFiberSection.h"

// Registers and runs timing cases for shell elements, with a dense matrix product, a brick and a
// full plate solve as yardsticks. The replaced global operator new feeds one counter, which the
// shell-state case reads before and after its timed loop to report allocations per pass. That case
// builds its element directly in a local domain, while the plate case evaluates a generated script
// in an interpreter and then walks the active domain's elements itself. main has to register the
// cases before it hands control to the library's runner.
static long g_allocations = 0;
// The replacement is program-wide, so allocations made inside element and material code are
// counted too, not just those written here.
void *operator new(std::size_t n) {
    ++g_allocations;
    // malloc(0) may return null, but operator new must give a non-null pointer, so a zero-size
    // request asks for one byte.
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// Forwards to the scalar form, which already counts; an increment here as well would count each
// array twice.
void *operator new[](std::size_t n) { return operator new(n); }
void *operator new(std::size_t n, const std::nothrow_t &) noexcept {
    ++g_allocations;
    return std::malloc(n ? n : 1);
}
void *operator new[](std::size_t n, const std::nothrow_t &t) noexcept { return operator new(n, t); }
// The replaced operator new takes its memory from malloc, so the matching deletes must end in
// free.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

namespace {
enum class Kind { Elastic, J2Fiber, Layered };

struct Single {
    Domain domain;
    Element *element = nullptr;
};

// distorted, slightly warped-free element in a tilted plane, displaced past first yield of the J2 law
void build(Single &s, bool nine, SectionForceDeformation &section) {
    static const double q[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};
    double p[9][2];
    for (int a = 0; a < 4; a++) {
        p[a][0] = q[a][0];
        p[a][1] = q[a][1];
        // Nodes 5 to 8 sit at the edge midpoints, and the modulo closes the loop: for a = 3 the
        // edge runs from corner 4 back to corner 1, giving (-0.05, 0.65).
        p[4 + a][0] = 0.5 * (q[a][0] + q[(a + 1) % 4][0]);
        p[4 + a][1] = 0.5 * (q[a][1] + q[(a + 1) % 4][1]);
    }
    // The ninth node is slightly off the corner average of (1.025, 0.775), so the nine-node
    // mapping is distorted inside as well.
    p[8][0] = 1.05;
    p[8][1] = 0.75;
    const int n = nine ? 9 : 4;
    // The in-plane y axis is mapped to (0.8, 0.6) in y and z. That is a unit vector (0.64 + 0.36 =
    // 1), so the element is tilted but keeps its lengths and stays flat.
    for (int a = 0; a < n; a++)
        s.domain.addNode(new Node(a + 1, 6, p[a][0], 0.8 * p[a][1], 0.6 * p[a][1]));
    const int tags[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (nine)
        s.element = new ShellNL(1, tags, section);
    else
        s.element = new ShellMITC4(1, 1, 2, 3, 4, section);
    s.domain.addElement(s.element);
    for (int a = 0; a < n; a++) {
        Vector u(6);
        // The linear part is the same for all six components; the sine differs by node and
        // component. For node 2, component 0: 0.01 * (0.6 - 0.04 + 0.2 sin 3) = about 0.0059.
        for (int i = 0; i < 6; i++)
            u(i) = 0.01 * (0.3 * p[a][0] - 0.2 * p[a][1] + 0.2 * std::sin(1.0 + 2.0 * a + 0.7 * i));
        s.domain.getNode(a + 1)->setTrialDisp(u);
    }
}

void BM_ShellState(benchmark::State &state, bool nine, Kind kind) {
    ElasticMembranePlateSection elastic(1, 200000.0, 0.3, 0.1);
    // The two moduli are the bulk and shear values of E = 200000 and nu = 0.3, that is 200000 /
    // 1.2 and 200000 / 2.6, so all three sections share the same elastic constants.
    J2Plasticity j2(2, 0, 166666.667, 76923.0769, 250.0, 300.0, 10.0, 1000.0);
    MembranePlateFiberSection fiber(3, 0.1, j2);
    ElasticIsotropicMaterial layer(4, 200000.0, 0.3, 0.0);
    // Five layers of 0.02 add up to 0.1, the thickness given to the other two sections.
    const double t[5] = {0.02, 0.02, 0.02, 0.02, 0.02};
    NDMaterial *layers[5] = {&layer, &layer, &layer, &layer, &layer};
    LayeredShellFiberSection layered(5, 5, t, layers);
    SectionForceDeformation *section = kind == Kind::Elastic ? static_cast<SectionForceDeformation *>(&elastic)
                                       : kind == Kind::J2Fiber ? static_cast<SectionForceDeformation *>(&fiber)
                                                               : static_cast<SectionForceDeformation *>(&layered);
    // Declared after the sections and materials, so it is destroyed before them.
    Single s;
    build(s, nine, *section);
    // Warm-up calls before the counter is read, so that one-off allocations on first use are not
    // charged to the loop.
    for (int i = 0; i < 3; i++) {
        s.element->getTangentStiff();
        s.element->getResistingForce();
    }
    const long start = g_allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.element->getTangentStiff()(0, 0));
        benchmark::DoNotOptimize(s.element->getResistingForce()(0));
    }
    // kAvgIterations divides the total by the iteration count: two allocations in every pass would
    // show as 2.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations - start), benchmark::Counter::kAvgIterations);
}

// sum over the points of B^T D B for a dense 8 x n B and 8 x 8 D, plain loops
void BM_DenseTripleProduct(benchmark::State &state, int points, int n) {
    std::vector<double> B(8 * n), D(64), K(n * n), DB(8 * n);
    for (int i = 0; i < 8 * n; i++)
        B[i] = std::sin(0.1 * i + 1.0);
    for (int i = 0; i < 64; i++)
        D[i] = std::cos(0.3 * i);
    for (auto _ : state) {
        // K accumulates over the points, so it has to be cleared in each pass.
        for (double &k : K)
            k = 0.0;
        for (int g = 0; g < points; g++) {
            // Forming D B first keeps the cost at 64 n + 8 n^2 multiplications per point. For n =
            // 24 that is 6,144, or 24,576 over four points. B and D are filled densely and
            // symmetry is not used, so the full K is formed.
            for (int r = 0; r < 8; r++)
                for (int c = 0; c < n; c++) {
                    double v = 0.0;
                    for (int s = 0; s < 8; s++)
                        v += D[r * 8 + s] * B[s * n + c];
                    DB[r * n + c] = v;
                }
            for (int a = 0; a < n; a++)
                for (int c = 0; c < n; c++) {
                    double v = 0.0;
                    for (int r = 0; r < 8; r++)
                        v += B[r * n + a] * DB[r * n + c];
                    K[a * n + c] += v;
                }
        }
        benchmark::DoNotOptimize(K[0]);
        benchmark::ClobberMemory();
    }
}

void BM_BrickTangent(benchmark::State &state) {
    ElasticIsotropicMaterial elastic(1, 200000.0, 0.3, 0.0);
    Domain domain;
    static const double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // The shift 0.05 * a acts only where y = 1, and differs by node: node 3 moves to x = 1.1 and
    // node 4 to x = 0.15, so the brick is not a plain box.
    for (int a = 0; a < 8; a++)
        domain.addNode(new Node(a + 1, 3, cube[a][0] + 0.05 * a * cube[a][1], cube[a][1], cube[a][2] * 1.1));
    const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Element *e = new Brick(1, tags, elastic);
    domain.addElement(e);
    e->getTangentStiff();
    // Each pass times update, tangent and resisting force together; the tangent call above keeps
    // first-use work out of the loop.
    for (auto _ : state) {
        e->update();
        benchmark::DoNotOptimize(e->getTangentStiff()(0, 0));
        benchmark::DoNotOptimize(e->getResistingForce()(0));
    }
}

// Returns the model and analysis setup but no analyze command, so the caller can time the step
// apart from model building. Nodes are numbered row by row from 1: with n = 64, the first element
// joins 1, 2, 67 and 66. Edge nodes are fully fixed; interior ones keep only the deflection and
// two bending rotations. Each element puts 1 / (4 n^2) on each of its corners, so the total load
// is 1 and an interior node collects 1 / 4096 from its four elements.
std::string plateScript(int n) {
    const std::string N = std::to_string(n);
    return "model BasicBuilder -ndm 3 -ndf 6\n"
           "section ElasticMembranePlateSection 1 1.092e7 0.3 0.01\n"
           "set N " + N + "\n"
           "for {set j 0} {$j <= $N} {incr j} { for {set i 0} {$i <= $N} {incr i} {\n"
           "  set n [expr {$j*($N+1) + $i + 1}]\n"
           "  node $n [expr {double($i)/$N}] [expr {double($j)/$N}] 0.0\n"
           "  if {$i == 0 || $j == 0 || $i == $N || $j == $N} { fix $n 1 1 1 1 1 1 } else { fix $n 1 1 0 0 0 1 }\n"
           "} }\n"
           "set p [expr {1.0/$N/$N/4.0}]\n"
           "pattern Plain 1 Linear {\n"
           "  set e 1\n"
           "  for {set j 0} {$j < $N} {incr j} { for {set i 0} {$i < $N} {incr i} {\n"
           "    set n1 [expr {$j*($N+1) + $i + 1}]\n"
           "    set c [list $n1 [expr {$n1+1}] [expr {$n1+$N+2}] [expr {$n1+$N+1}]]\n"
           "    element ShellMITC4 $e {*}$c 1; incr e\n"
           "    foreach n $c { load $n 0 0 -$p 0 0 0 }\n"
           "  } }\n"
           "}\n"
           "constraints Plain; numberer RCM; system UmfPack\n"
           "test NormUnbalance 1e-6 5; algorithm Newton; integrator LoadControl 1.0; analysis Static\n";
}

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void BM_ClampedPlate(benchmark::State &state, int n) {
    Tcl_Interp *interp = Tcl_CreateInterp();
    registerGlobalCommands(interp);
    const std::string script = plateScript(n);
    double step = 0.0, formation = 0.0;
    int iterations = 0;
    for (auto _ : state) {
        // Building the model falls inside the library's own timing, but outside the step counter,
        // which starts at t1.
        if (Tcl_Eval(interp, script.c_str()) != TCL_OK) {
            // SkipWithError does not leave the loop by itself, so the break is needed.
            state.SkipWithError(Tcl_GetStringResult(interp));
            break;
        }
        auto t1 = std::chrono::steady_clock::now();
        if (Tcl_Eval(interp, "analyze 1") != TCL_OK) {
            state.SkipWithError(Tcl_GetStringResult(interp));
            break;
        }
        auto t2 = std::chrono::steady_clock::now();
        // The count must be fetched before the wipe, and its string read before another Tcl_Eval
        // replaces the interpreter's result.
        Tcl_Eval(interp, "testIter");
        iterations = std::atoi(Tcl_GetStringResult(interp));
        // The element sweep and the wipe are kept out of the library's time; the sweep is measured
        // with its own clock readings.
        state.PauseTiming();
        // one Newton iteration's element work: a tangent and a resisting force of every element
        auto t3 = std::chrono::steady_clock::now();
        ElementIter &it = activeDomain->getElements();
        Element *e;
        while ((e = it()) != nullptr) {
            benchmark::DoNotOptimize(e->getTangentStiff()(0, 0));
            benchmark::DoNotOptimize(e->getResistingForce()(0));
        }
        auto t4 = std::chrono::steady_clock::now();
        step += seconds(t1, t2);
        formation += seconds(t3, t4);
        // Clears the model so that another pass can create the same tags in this interpreter.
        Tcl_Eval(interp, "wipe");
        state.ResumeTiming();
    }
    Tcl_DeleteInterp(interp);
    const double runs = static_cast<double>(state.iterations());
    state.counters["newton_iters"] = iterations;
    state.counters["step_s"] = step / runs;
    // Seconds per sweep become microseconds per element: with n = 64, a sweep of 0.004096 s gives
    // 1.
    state.counters["element_us_per_iter"] = 1e6 * formation / runs / (n * n);
    // the step forms the tangent once per iteration and the forces once more per iteration
    state.counters["element_share"] = iterations * formation / step;
}
}  // namespace

int main(int argc, char **argv) {
    // Names and kinds are matched by index, so the two arrays must keep the same order.
    const char *names[3] = {"elastic", "J2PlateFiber", "layered5"};
    const Kind kinds[3] = {Kind::Elastic, Kind::J2Fiber, Kind::Layered};
    for (int nine = 0; nine < 2; nine++)
        for (int k = 0; k < 3; k++)
            benchmark::RegisterBenchmark(
                (std::string(nine ? "ShellNL/" : "ShellMITC4/") + names[k]).c_str(), BM_ShellState, nine == 1,
                kinds[k]);
    benchmark::RegisterBenchmark("DenseBtDB/4x8x24", BM_DenseTripleProduct, 4, 24);
    benchmark::RegisterBenchmark("DenseBtDB/9x8x54", BM_DenseTripleProduct, 9, 54);
    benchmark::RegisterBenchmark("BrickTangent/elastic", BM_BrickTangent);
    // One iteration is fixed because a pass is a whole build and solve; without it the library
    // would choose the count.
    benchmark::RegisterBenchmark("ClampedPlate64/UmfPack", BM_ClampedPlate, 64)
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
    // Initialize takes the library's own flags out of argv, and must come before the run for them
    // to have effect.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
