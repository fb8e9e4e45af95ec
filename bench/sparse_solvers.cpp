// Direct solvers on the stiffness of a 3-D grid of 8-node bricks with 3 DOFs per node (the base
// z = 0 fixed), against the same matrix factorised by UMFPACK and CHOLMOD called directly.
//   BM_System/<system>/<nodes per side>/<assembly included>
//   BM_Floor/<library>/<nodes per side>/<assembly included>
// Time per iteration: setSize (ordering, symbolic set-up) + assembly + factorisation + one solve
// (included), or the same without the assembly (excluded); the floors likewise with and without
// the assembly of their compressed columns. OPENBLAS_NUM_THREADS=1 is forced.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <suitesparse/cholmod.h>
#include <suitesparse/umfpack.h>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "system_of_eqn/BandGenLinLapackSolver.h"
#include "system_of_eqn/BandGenLinSOE.h"
#include "system_of_eqn/BandSPDLinLapackSolver.h"
#include "system_of_eqn/BandSPDLinSOE.h"
#include "system_of_eqn/ProfileSPDLinDirectSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/SparseGenColLinSOE.h"
#include "system_of_eqn/SuperLU.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SymSparseLinSolver.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

namespace {

// Times a full direct solution, from set-up through factorisation to one solve, for the engine's
// equation systems and for UMFPACK and CHOLMOD called directly on the same matrix. problem builds
// a grid once per size and keeps its equation numbers, graph and compressed-column patterns;
// values are assembled anew in each iteration. The systems take the graph and the brick matrices,
// while the library runs go through assembleColumns, which also rewrites the shared load b.
// registerAll crosses grid sizes, solvers and the assembly flag, and must run before the
// benchmarks are started.
struct GridProblem {
    int n = 0;
    std::vector<ID> ids;
    Matrix ke{24, 24};
    Vector fe{24};
    std::unique_ptr<Graph> graph;
    // compressed columns of the full matrix (both triangles) and of its upper triangle
    std::vector<int> Ap, Ai, Up, Ui;
    std::vector<double> Ax, Ux, b;
};

// Trilinear brick Laplacian of the unit cube (diagonal 1/3, face diagonal and body diagonal
// -1/12, edge 0) times a 3 x 3 SPD coupling of the DOFs of a node.
Matrix brickStiffness()
{
    // The bits of a node number are its x, y and z positions in the brick, so the set bits of a ^
    // b count the directions in which two nodes differ: 0 and 3 differ in two, a face diagonal,
    // giving -1/12. A row sums to 1/3 - 3/12 - 1/12 = 0, so only the fixed base makes the
    // assembled matrix non-singular.
    Matrix k8(8, 8);
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++) {
            int differ = ((a ^ b) & 1) + (((a ^ b) >> 1) & 1) + (((a ^ b) >> 2) & 1);
            k8(a, b) = differ == 0 ? 1.0 / 3.0 : (differ == 1 ? 0.0 : -1.0 / 12.0);
        }
    // Eigenvalues 0.7, 0.7 and 1.6, hence positive definite, as the Cholesky-type solvers need.
    const double c[3][3] = {{1.0, 0.3, 0.3}, {0.3, 1.0, 0.3}, {0.3, 0.3, 1.0}};
    Matrix k(24, 24);
    // DOF i of node a sits at 3a + i. Nodes 0 and 3 with i = 0, j = 1 give 1000 * (-1/12) * 0.3 =
    // -25.
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++)
            for (int i = 0; i < 3; i++)
                for (int j = 0; j < 3; j++)
                    k(3 * a + i, 3 * b + j) = 1000.0 * k8(a, b) * c[i][j];
    return k;
}

// Builds the grid with m nodes per side on the first request and returns the cached one
// afterwards. Callers share the object, so values left in Ax, Ux and b by one benchmark are still
// there for the next.
GridProblem &problem(int m)
{
    static std::map<int, std::unique_ptr<GridProblem>> cache;
    // A reference into the map, so the reset below fills the cache entry itself.
    std::unique_ptr<GridProblem> &slot = cache[m];
    if (slot)
        return *slot;
    slot.reset(new GridProblem());
    GridProblem &p = *slot;
    // equations: nodes above the base, x fastest, 3 per node
    auto eq = [m](int i, int j, int k, int d) { return k == 0 ? -1 : (((k - 1) * m + j) * m + i) * 3 + d; };
    // The m * m base nodes get no equations; eq returns -1 for them. With m = 16, node (1, 0, 1)
    // and d = 2 give ((0 * 16 + 0) * 16 + 1) * 3 + 2 = 5.
    p.n = m * m * (m - 1) * 3;
    p.ke = brickStiffness();
    for (int i = 0; i < 24; i++)
        p.fe(i) = 1.0;
    for (int k = 0; k + 1 < m; k++)
        for (int j = 0; j + 1 < m; j++)
            for (int i = 0; i + 1 < m; i++) {
                ID id(24);
                // The corner order must use the same bits as brickStiffness, or matrix entries
                // would land on the wrong nodes.
                for (int a = 0; a < 8; a++)
                    for (int d = 0; d < 3; d++)
                        id(3 * a + d) = eq(i + (a & 1), j + ((a >> 1) & 1), k + ((a >> 2) & 1), d);
                p.ids.push_back(id);
            }
    p.graph.reset(new Graph());
    for (int e = 0; e < p.n; e++)
        p.graph->addVertex(new Vertex(e, e), false);
    // Couples all free DOFs of a brick, including edge neighbours whose stiffness is zero, so the
    // pattern holds some explicit zeros. Neighbouring bricks share nodes and name the same pair
    // again; the column patterns below rely on the graph listing each neighbour once.
    for (const ID &id : p.ids)
        for (int a = 0; a < 24; a++)
            for (int b = a + 1; b < 24; b++)
                if (id(a) >= 0 && id(b) >= 0)
                    p.graph->addEdge(id(a), id(b));
    // patterns
    p.Ap.assign(p.n + 1, 0);
    p.Up.assign(p.n + 1, 0);
    for (int c = 0; c < p.n; c++) {
        const ID &adj = p.graph->getVertexPtr(c)->getAdjacency();
        std::vector<int> rows(adj.Size() + 1);
        for (int i = 0; i < adj.Size(); i++)
            rows[i] = adj(i);
        // The loop above adds no edge from an equation to itself, so the diagonal is put in by
        // hand.
        rows[adj.Size()] = c;
        // Ascending rows are needed by the binary search in assembleColumns, by UMFPACK, and by
        // the sorted flag given to CHOLMOD.
        std::sort(rows.begin(), rows.end());
        for (int r : rows) {
            p.Ai.push_back(r);
            if (r <= c)
                p.Ui.push_back(r);
        }
        p.Ap[c + 1] = (int)p.Ai.size();
        p.Up[c + 1] = (int)p.Ui.size();
    }
    p.Ax.assign(p.Ai.size(), 0.0);
    p.Ux.assign(p.Ui.size(), 0.0);
    p.b.assign(p.n, 0.0);
    return p;
}

// Assembly of the compressed columns, the floor's share of the assembly.
void assembleColumns(GridProblem &p, std::vector<int> &colPtr, std::vector<int> &rowIdx, std::vector<double> &val,
                     bool upperOnly)
{
    // Clears values and load first, so repeated calls do not accumulate. colPtr, rowIdx and val
    // must belong to one pattern, the upper one when upperOnly is set.
    std::fill(val.begin(), val.end(), 0.0);
    std::fill(p.b.begin(), p.b.end(), 0.0);
    for (const ID &id : p.ids)
        for (int a = 0; a < 24; a++) {
            int c = id(a);
            if (c < 0)
                continue;
            // With fe all ones, b[c] counts the bricks that meet at the node: 8 inside the grid, 1
            // at a top corner.
            p.b[c] += p.fe(a);
            int *first = rowIdx.data() + colPtr[c], *last = rowIdx.data() + colPtr[c + 1];
            for (int bb = 0; bb < 24; bb++) {
                int r = id(bb);
                if (r < 0 || (upperOnly && r > c))
                    continue;
                // The hit is not checked for equality: every pair of free DOFs in a brick is in
                // the pattern, so r is found.
                int *pos = std::lower_bound(first, last, r);
                val[pos - rowIdx.data()] += p.ke(bb, a);
            }
        }
}

using Factory = std::function<LinearSOE *()>;

// Maps the name used in the benchmark title to a maker of a new, empty system. Being a sorted map,
// it also sets the order of registration within a size.
const std::map<std::string, Factory> &factories()
{
    static std::map<std::string, Factory> f = {
        {"ProfileSPD", [] { return new ProfileSPDLinSOE(*new ProfileSPDLinDirectSolver(1.0e-12)); }},
        {"BandSPD", [] { return new BandSPDLinSOE(*new BandSPDLinLapackSolver()); }},
        {"BandGeneral", [] { return new BandGenLinSOE(*new BandGenLinLapackSolver()); }},
        {"SuperLU_natural", [] { return new SparseGenColLinSOE(*new SuperLU(0, 0.0, 6, 6, 'N')); }},
        {"SuperLU_colamd", [] { return new SparseGenColLinSOE(*new SuperLU(3, 0.0, 6, 6, 'N')); }},
        {"UmfPack", [] { return new UmfpackGenLinSOE(*new UmfpackGenLinSolver(), 10, 0, 0); }},
        {"SparseSYM_1", [] { return new SymSparseLinSOE(*new SymSparseLinSolver(), 1); }},
        {"SparseSYM_2", [] { return new SymSparseLinSOE(*new SymSparseLinSolver(), 2); }},
        {"SparseSYM_3", [] { return new SymSparseLinSOE(*new SymSparseLinSolver(), 3); }},
    };
    return f;
}

void runSystem(benchmark::State &state, const std::string &name)
{
    // Fetched before the loop, so building the grid and its graph is never timed.
    GridProblem &p = problem((int)state.range(0));
    bool includeAssembly = state.range(1) != 0;
    for (auto _ : state) {
        // A new system per iteration makes setSize repeat the ordering and symbolic work; at
        // throws if the name is not a key.
        std::unique_ptr<LinearSOE> soe(factories().at(name)());
        soe->setSize(*p.graph);
        if (!includeAssembly)
            state.PauseTiming();
        soe->zeroA();
        soe->zeroB();
        for (const ID &id : p.ids) {
            // The ids go in with their -1 entries, which assembleColumns by contrast skips itself.
            soe->addA(p.ke, id, 1.0);
            soe->addB(p.fe, id, 1.0);
        }
        if (!includeAssembly)
            state.ResumeTiming();
        if (soe->solve() != 0)
            state.SkipWithError("solve failed");
        benchmark::DoNotOptimize(soe->getX()(0));
        if (SymSparseLinSOE *sym = dynamic_cast<SymSparseLinSOE *>(soe.get()))
            state.counters["factor_entries"] = (double)sym->getFactorSize();
        if (!includeAssembly)
            state.PauseTiming();
        // Destroyed here explicitly so that its cost can be left out when assembly is excluded;
        // otherwise it is timed.
        soe.reset();
        if (!includeAssembly)
            state.ResumeTiming();
    }
    state.counters["equations"] = p.n;
}

void runUmfpack(benchmark::State &state)
{
    GridProblem &p = problem((int)state.range(0));
    bool includeAssembly = state.range(1) != 0;
    std::vector<double> x(p.n);
    for (auto _ : state) {
        if (!includeAssembly)
            state.PauseTiming();
        assembleColumns(p, p.Ap, p.Ai, p.Ax, false);
        if (!includeAssembly)
            state.ResumeTiming();
        double control[UMFPACK_CONTROL], info[UMFPACK_INFO];
        umfpack_dl_defaults(control);
        // the settings UmfpackGenLinSolver uses: unsymmetric strategy, no row scaling
        control[UMFPACK_STRATEGY] = UMFPACK_STRATEGY_UNSYMMETRIC;
        control[UMFPACK_SCALE] = UMFPACK_SCALE_NONE;
        void *symbolic = nullptr, *numeric = nullptr;
        // The dl routines take long indices, so the int pattern is copied in each iteration,
        // within the timed part.
        std::vector<SuiteSparse_long> Ap(p.Ap.begin(), p.Ap.end()), Ai(p.Ai.begin(), p.Ai.end());
        SuiteSparse_long status = umfpack_dl_symbolic(p.n, p.n, Ap.data(), Ai.data(), p.Ax.data(), &symbolic, control, info);
        // Each phase runs only if the one before succeeded, and the first failing status is the
        // one reported.
        if (status == UMFPACK_OK)
            status = umfpack_dl_numeric(Ap.data(), Ai.data(), p.Ax.data(), symbolic, &numeric, control, info);
        if (status == UMFPACK_OK)
            status = umfpack_dl_solve(UMFPACK_A, Ap.data(), Ai.data(), p.Ax.data(), x.data(), p.b.data(), numeric,
                                      control, info);
        if (status != UMFPACK_OK)
            state.SkipWithError(("umfpack failed, status " + std::to_string(status)).c_str());
        // Reached after a failure too; both handles start as null, which the free routines accept.
        umfpack_dl_free_symbolic(&symbolic);
        umfpack_dl_free_numeric(&numeric);
        benchmark::DoNotOptimize(x[0]);
    }
    state.counters["equations"] = p.n;
}

void runCholmod(benchmark::State &state)
{
    GridProblem &p = problem((int)state.range(0));
    bool includeAssembly = state.range(1) != 0;
    // One common object serves all iterations; starting and finishing it stays outside the timing.
    cholmod_common c;
    cholmod_start(&c);
    for (auto _ : state) {
        if (!includeAssembly)
            state.PauseTiming();
        assembleColumns(p, p.Up, p.Ui, p.Ux, true);
        if (!includeAssembly)
            state.ResumeTiming();
        // Only a header over the arrays of p, which keep ownership, so it is never handed to a
        // CHOLMOD free routine.
        cholmod_sparse A;
        A.nrow = A.ncol = p.n;
        A.nzmax = p.Ui.size();
        A.p = p.Up.data();
        A.i = p.Ui.data();
        A.nz = nullptr;
        A.x = p.Ux.data();
        A.z = nullptr;
        // A positive stype tells CHOLMOD that the matrix is symmetric with its upper triangle
        // stored, matching the upperOnly assembly above.
        A.stype = 1;
        A.itype = CHOLMOD_INT;
        A.xtype = CHOLMOD_REAL;
        A.dtype = CHOLMOD_DOUBLE;
        A.sorted = 1;
        A.packed = 1;
        cholmod_dense B;
        B.nrow = p.n;
        B.ncol = 1;
        B.nzmax = p.n;
        B.d = p.n;
        B.x = p.b.data();
        B.z = nullptr;
        B.xtype = CHOLMOD_REAL;
        B.dtype = CHOLMOD_DOUBLE;
        cholmod_factor *L = cholmod_analyze(&A, &c);
        cholmod_factorize(&A, L, &c);
        cholmod_dense *X = cholmod_solve(CHOLMOD_A, L, &B, &c);
        // lnz includes the diagonal; subtracting n leaves the off-diagonal entries.
        state.counters["factor_entries"] = c.lnz - p.n;
        // Both tests count: a matrix that is not positive definite sets the status without
        // necessarily leaving X null.
        if (X == nullptr || c.status != CHOLMOD_OK)
            state.SkipWithError("cholmod failed");
        benchmark::DoNotOptimize(X);
        cholmod_free_dense(&X, &c);
        cholmod_free_factor(&L, &c);
    }
    cholmod_finish(&c);
    state.counters["equations"] = p.n;
}

// nodes per side m gives 3 m^2 (m - 1) equations: 16 -> 11520, 22 -> 30492, 33 -> 104544.
const int small = 16, large = 33, medium = 22;

void registerAll()
{
    setenv("OPENBLAS_NUM_THREADS", "1", 1);
    for (int inc : {0, 1}) {
        for (int size : {small, medium, large}) {
            // The largest grid runs once and reports that run; the others run three times and
            // report only aggregates.
            int reps = size == large ? 1 : 3;
            benchmark::RegisterBenchmark("BM_Floor/UMFPACK", runUmfpack)->Args({size, inc})
                ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(reps)->ReportAggregatesOnly(reps > 1);
            benchmark::RegisterBenchmark("BM_Floor/CHOLMOD", runCholmod)->Args({size, inc})
                ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(reps)->ReportAggregatesOnly(reps > 1);
            for (const auto &f : factories()) {
                std::string name = f.first;
                // band, profile, RCM envelopes and natural-order SuperLU are the wrong tools at
                // 10^5 equations of a 3-D model (their fill grows with the bandwidth squared)
                bool scales = name == "UmfPack" || name == "SuperLU_colamd" || name == "SparseSYM_1" ||
                              name == "SparseSYM_2";
                // The small grid gets all nine systems, the larger ones four each. With two floors
                // per size that is 11 + 6 + 6 = 23 benchmarks per assembly setting, 46 in all.
                if (size != small && !scales)
                    continue;
                // The lambda copies name because it runs after registerAll has returned. Args puts
                // size in range(0) and inc in range(1), as the run functions read them.
                benchmark::RegisterBenchmark(("BM_System/" + name).c_str(),
                                             [name](benchmark::State &s) { runSystem(s, name); })
                    ->Args({size, inc})->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(reps)
                    ->ReportAggregatesOnly(reps > 1);
            }
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
