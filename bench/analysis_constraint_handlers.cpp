// Rebuild of the analysis model (handle, number, graph) for the four constraint handlers on a
// model with many constraints: 50 000 nodes, 10 000 fixed, 2 000 tied to one retained node.
// Indexing the constraints by node keeps every handler near-linear in the number of constraints.

#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/FE_Element.h"
#include "analysis/Graph.h"
#include "analysis/LagrangeConstraintHandler.h"
#include "analysis/PenaltyConstraintHandler.h"
#include "analysis/PlainHandler.h"
#include "analysis/RCM.h"
#include "analysis/TransformationConstraintHandler.h"
#include "analysis/integrator/LoadControl.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"
#include "domain/MP_ConstraintIter.h"
#include "domain/NodeIter.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"

namespace {

// Builds the domain on the first call and returns that same object from then on; it is not
// deleted, so all the benchmarks here work on one set of nodes and constraints. Callers fetch it
// before their timed loop, which keeps the construction out of the figures.
Domain &model() {
    static Domain *d = nullptr;
    if (d == nullptr) {
        d = new Domain();
        const int numNodes = 50000;
        for (int i = 1; i <= numNodes; i++)
            d->addNode(new Node(i, 1, double(i)));
        // The constrained ranges do not overlap: nodes 1 to 10000 are fixed, 20001 to 22000 are
        // tied, and node 50000 is the retained one.
        for (int i = 1; i <= 10000; i++)
            d->addSP_Constraint(new SP_Constraint(i, 0, 0.0, true));
        // With one freedom per node, a 1 x 1 matrix holding 1.0 makes a tied displacement equal to
        // that of the retained node.
        Matrix C(1, 1);
        C(0, 0) = 1.0;
        ID dofs(1);
        dofs(0) = 0;
        for (int i = 0; i < 2000; i++)
            d->addMP_Constraint(new MP_Constraint(numNodes, 20001 + i, C, dofs, dofs));
    }
    return *d;
}

// Declared without a general body, so a handler type needs its own specialization before it can be
// benchmarked. The caller owns the returned object.
template <class H> ConstraintHandler *makeHandler();
template <> ConstraintHandler *makeHandler<PlainHandler>() { return new PlainHandler(); }
template <> ConstraintHandler *makeHandler<PenaltyConstraintHandler>() {
    return new PenaltyConstraintHandler(1e12, 1e12);
}
template <> ConstraintHandler *makeHandler<LagrangeConstraintHandler>() {
    return new LagrangeConstraintHandler(1.0, 1.0);
}
template <> ConstraintHandler *makeHandler<TransformationConstraintHandler>() {
    return new TransformationConstraintHandler();
}

template <class H> void BM_HandleAndNumber(benchmark::State &state) {
    Domain &d = model();
    AnalysisModel theModel;
    std::unique_ptr<ConstraintHandler> handler(makeHandler<H>());
    LoadControl integrator(1.0, 1, 1.0, 1.0);
    DOF_Numberer numberer(*new RCM(false));
    theModel.setLinks(d, *handler);
    handler->setLinks(d, theModel, integrator);
    numberer.setLinks(theModel);
    for (auto _ : state) {
        // Each pass starts from an emptied handler and model, otherwise it would add to what the
        // previous pass built.
        handler->clearAll();
        theModel.clearAll();
        handler->handle(nullptr);
        numberer.numberDOF(-1);
        // Runs after the numbering because it finishes work that needs the equation numbers.
        handler->doneNumberingDOF();
        // Asking for the graph inside the loop puts its construction in the measured time.
        benchmark::DoNotOptimize(theModel.getDOFGraph().getNumVertex());
        theModel.clearDOFGraph();
    }
    // Read before the clearing below. For comparison, the domain has 50000 freedoms, of which
    // 10000 + 2000 are constrained, leaving 38000 free.
    state.counters["equations"] = theModel.getNumEqn();
    // The domain outlives these local objects and serves the next handler type, so both are
    // emptied before they go out of scope.
    handler->clearAll();
    theModel.clearAll();
}
BENCHMARK_TEMPLATE(BM_HandleAndNumber, PlainHandler)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HandleAndNumber, PenaltyConstraintHandler)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HandleAndNumber, LagrangeConstraintHandler)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HandleAndNumber, TransformationConstraintHandler)->Unit(benchmark::kMillisecond);

// Floor: the Domain's own walk over its nodes and constraints (what any handler must do once).
void BM_WalkDomainFloor(benchmark::State &state) {
    Domain &d = model();
    for (auto _ : state) {
        int count = 0;
        // The iterators are requested anew in each pass so that the walk starts at the first item
        // again; a full pass counts 50000 + 10000 + 2000 = 62000.
        NodeIter &nodes = d.getNodes();
        while (nodes() != nullptr)
            count++;
        SP_ConstraintIter &sps = d.getAllSPs();
        while (sps() != nullptr)
            count++;
        MP_ConstraintIter &mps = d.getMPs();
        while (mps() != nullptr)
            count++;
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_WalkDomainFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
