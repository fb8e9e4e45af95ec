// One state determination of a coordinate transformation (update, basic trial deformations, global
// resisting force, global tangent), per class, with and without rigid joint offsets. Floor: the
// tangent alone as two dgemm calls (kb T, then T^T (kb T)) on fixed arrays of the same sizes.
//
// Build with -DTREMVALE_BENCH=ON; run with OPENBLAS_NUM_THREADS=1.

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <memory>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/crdtransf/PDeltaCrdTransf2d.h"
#include "element/crdtransf/PDeltaCrdTransf3d.h"

namespace {

Vector vec3(double a, double b, double c) {
    Vector v(3);
    v(0) = a;
    v(1) = b;
    v(2) = c;
    return v;
}
Vector vec2(double a, double b) {
    Vector v(2);
    v(0) = a;
    v(1) = b;
    return v;
}

// kind: 0 Linear2d, 1 PDelta2d, 2 Linear3d, 3 PDelta3d; offsets: 0 none, 1 at both ends
void BM_TransfState(benchmark::State &state) {
    const int kind = static_cast<int>(state.range(0));
    const bool offsets = state.range(1) != 0;
    const bool planar = kind < 2;
    std::unique_ptr<Node> nodeI, nodeJ;
    std::unique_ptr<CrdTransf> proto, t;
    if (planar) {
        nodeI.reset(new Node(1, 3, 0.0, 0.0));
        nodeJ.reset(new Node(2, 3, 3.0, 4.0));
        Vector oI = offsets ? vec2(0.1, 0.2) : vec2(0, 0), oJ = offsets ? vec2(-0.1, 0.3) : vec2(0, 0);
        if (kind == 0)
            proto.reset(new LinearCrdTransf2d(1, oI, oJ));
        else
            proto.reset(new PDeltaCrdTransf2d(1, oI, oJ));
        t.reset(proto->getCopy2d());
    } else {
        nodeI.reset(new Node(1, 6, 0.0, 0.0, 0.0));
        nodeJ.reset(new Node(2, 6, 3.0, 4.0, 1.0));
        Vector oI = offsets ? vec3(0.1, 0.2, 0.0) : vec3(0, 0, 0), oJ = offsets ? vec3(-0.1, 0.3, 0.2) : vec3(0, 0, 0);
        if (kind == 2)
            proto.reset(new LinearCrdTransf3d(1, vec3(0, 0, 1), oI, oJ));
        else
            proto.reset(new PDeltaCrdTransf3d(1, vec3(0, 0, 1), oI, oJ));
        t.reset(proto->getCopy3d());
    }
    t->initialize(nodeI.get(), nodeJ.get());
    const int ndf = planar ? 3 : 6, nb = planar ? 3 : 6;
    Vector d(ndf);
    for (int i = 0; i < ndf; i++)
        d(i) = 0.001 * (i + 1);
    nodeJ->setTrialDisp(d);
    Vector pb(nb), p0(planar ? 3 : 5);
    Matrix kb(nb, nb);
    for (int i = 0; i < nb; i++) {
        pb(i) = 1.0 + i;
        for (int j = 0; j < nb; j++)
            kb(i, j) = (i == j) ? 10.0 : 1.0;
    }
    for (auto _ : state) {
        t->update();
        benchmark::DoNotOptimize(t->getBasicTrialDisp()(0));
        benchmark::DoNotOptimize(t->getGlobalResistingForce(pb, p0)(0));
        benchmark::DoNotOptimize(t->getGlobalStiffMatrix(kb, pb)(0, 0));
    }
}
BENCHMARK(BM_TransfState)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"kind", "offsets"});

// Floor: T^T kb T by two dgemm calls, nb x 2ndf
void BM_TangentFloor(benchmark::State &state) {
    const int nb = static_cast<int>(state.range(0)), n = 2 * nb;
    std::vector<double> T(nb * n, 0.3), kb(nb * nb, 1.0), kbT(nb * n), kg(n * n);
    for (auto _ : state) {
        cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, nb, n, nb, 1.0, kb.data(), nb, T.data(), nb, 0.0,
                    kbT.data(), nb);
        cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, n, n, nb, 1.0, T.data(), nb, kbT.data(), nb, 0.0,
                    kg.data(), n);
        benchmark::DoNotOptimize(kg[0]);
    }
}
BENCHMARK(BM_TangentFloor)->Arg(3)->Arg(6);

}  // namespace

BENCHMARK_MAIN();
