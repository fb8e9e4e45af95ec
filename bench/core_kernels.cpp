// Element-loop kernels of Matrix and Vector against direct BLAS/LAPACK calls on the same data,
// dense solves and inverses, and tagged-object storage lookups.
// Each kernel benchmark reports "allocs" (operator new calls per iteration): the in-place
// kernels must show 0. Run single-threaded: OPENBLAS_NUM_THREADS=1.
#include <benchmark/benchmark.h>
#include <cblas.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/ArrayOfTaggedObjects.h"
#include "core/ID.h"
#include "core/MapOfTaggedObjects.h"
#include "core/Matrix.h"
#include "core/TaggedObject.h"
#include "core/Vector.h"

extern "C" {
// LAPACK's Fortran interface passes everything by pointer, scalars included, and takes matrices in
// column-major order with leading dimension lda. ipiv needs room for n pivots, and info is zero on
// success.
void dgesv_(int *n, int *nrhs, double *a, int *lda, int *ipiv, double *b, int *ldb, int *info);
void dgetrf_(int *m, int *n, double *a, int *lda, int *ipiv, int *info);
// Works on the factors and pivots that dgetrf_ leaves in a and ipiv, so it has to follow that call
// on the same arrays.
void dgetri_(int *n, double *a, int *lda, int *ipiv, double *work, int *lwork, int *info);
}

// Counts calls, not bytes, and no delete lowers it, so the difference of two readings is the
// number of allocations made between them, freed or not. It is a plain long without
// synchronization, which fits the single-threaded run.
static long g_allocations = 0;
// A request for zero bytes becomes one byte, because malloc(0) may return null and that would be
// taken for a failure here.
void *operator new(std::size_t n) {
    ++g_allocations;
    if (void *p = std::malloc(n ? n : 1))
        return p;
    // The throwing forms may not return null, so failure has to leave as an exception.
    throw std::bad_alloc();
}
// Calls malloc itself and does not forward to the scalar form, so one new[] raises the counter by
// one and not by two.
void *operator new[](std::size_t n) {
    ++g_allocations;
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// The nothrow forms report failure by returning null, so malloc's result goes back unchecked.
void *operator new(std::size_t n, const std::nothrow_t &) noexcept {
    ++g_allocations;
    return std::malloc(n ? n : 1);
}
void *operator new[](std::size_t n, const std::nothrow_t &) noexcept {
    ++g_allocations;
    return std::malloc(n ? n : 1);
}
// Every replaced new takes its memory from malloc, so each delete form must give it back with
// free. The sized forms ignore the size.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

namespace {

// The entries depend only on the shape and the seed, so a kernel and its BLAS or LAPACK
// counterpart work on equal data by passing equal seeds.
Matrix filled(int rows, int cols, int seed) {
    Matrix M(rows, cols);
    unsigned s = 99u + 31u * seed;
    for (int c = 0; c < cols; c++)
        for (int r = 0; r < rows; r++) {
            // Unsigned arithmetic wraps modulo 2^32 by definition; a signed s could overflow,
            // which is undefined.
            s = s * 1103515245u + 12345u;
            // The shift drops the low eight bits, which repeat with short periods in a generator
            // of this kind. The remainder 0 to 2000 maps to -1.0 to 1.0 in steps of 0.001: 0 gives
            // -1.0, 1500 gives 0.5.
            M(r, c) = ((s >> 8) % 2001) / 1000.0 - 1.0;
        }
    // Makes square matrices diagonally dominant, for the sake of the solves and inverses. With n =
    // 6 a diagonal entry lies between 5 and 7, while the five others in its row add up to at most
    // 5 in magnitude.
    if (rows == cols)
        for (int i = 0; i < rows; i++)
            M(i, i) += rows;
    return M;
}

// Takes a reading when constructed and reports the difference when destroyed. Declare it after the
// matrices and vectors are set up and just before the timed loop, or the setup allocations are
// counted too.
struct AllocationScope {
    benchmark::State &state;
    long start;
    explicit AllocationScope(benchmark::State &s) : state(s), start(g_allocations) {}
    ~AllocationScope() {
        // kAvgIterations divides by the iteration count: 3000 allocations over 1000 iterations
        // show as 3. The right side of an assignment is evaluated first in C++17, so the counter
        // is read before the map entry for "allocs" is created.
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(g_allocations - start), benchmark::Counter::kAvgIterations);
    }
};

// ---- matrix products --------------------------------------------------------------------------

void BM_addMatrixProduct(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix A = filled(n, n, 1), B = filled(n, n, 2), C = filled(n, n, 3);
    AllocationScope scope(state);
    for (auto _ : state) {
        // Same operation as in BM_dgemm, C = 1.0 C + 0.5 A B. C is not reset, so it grows by the
        // same product each iteration, linearly and far from overflow.
        C.addMatrixProduct(1.0, A, B, 0.5);
        benchmark::DoNotOptimize(&C(0, 0));
    }
}

void BM_dgemm(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix A = filled(n, n, 1), B = filled(n, n, 2), C = filled(n, n, 3);
    for (auto _ : state) {
        // Passing &A(0, 0) with leading dimension n relies on Matrix keeping its entries
        // contiguous and column by column.
        cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, n, n, n, 0.5, &A(0, 0), n, &B(0, 0), n, 1.0,
                    &C(0, 0), n);
        benchmark::DoNotOptimize(&C(0, 0));
    }
}

void BM_addMatrixTransposeProduct(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix A = filled(n, n, 1), B = filled(n, n, 2), C = filled(n, n, 3);
    AllocationScope scope(state);
    for (auto _ : state) {
        C.addMatrixTransposeProduct(1.0, A, B, 0.5);
        benchmark::DoNotOptimize(&C(0, 0));
    }
}

void BM_dgemmTransA(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix A = filled(n, n, 1), B = filled(n, n, 2), C = filled(n, n, 3);
    for (auto _ : state) {
        cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, n, n, n, 0.5, &A(0, 0), n, &B(0, 0), n, 1.0,
                    &C(0, 0), n);
        benchmark::DoNotOptimize(&C(0, 0));
    }
}

// K = T^T B T, the element transformation.
void BM_addMatrixTripleProduct(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix T = filled(n, n, 4), B = filled(n, n, 5), K(n, n);
    AllocationScope scope(state);
    for (auto _ : state) {
        // The factor 0.0 drops the previous K, so nothing accumulates and each iteration computes
        // the same result.
        K.addMatrixTripleProduct(0.0, T, B, 1.0);
        benchmark::DoNotOptimize(&K(0, 0));
    }
}

// The same with two dgemm calls and a caller-held work matrix.
void BM_dgemmTriple(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix T = filled(n, n, 4), B = filled(n, n, 5), K(n, n), W(n, n);
    for (auto _ : state) {
        // W = B T has to come first, since the second call reads W to form K = T^T W. With beta
        // 0.0 BLAS overwrites the output without using its old contents.
        cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, n, n, n, 1.0, &B(0, 0), n, &T(0, 0), n, 0.0,
                    &W(0, 0), n);
        cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, n, n, n, 1.0, &T(0, 0), n, &W(0, 0), n, 0.0,
                    &K(0, 0), n);
        benchmark::DoNotOptimize(&K(0, 0));
    }
}

void BM_addMatrixVector(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix A = filled(n, n, 6);
    Vector x(n), y(n);
    for (int i = 0; i < n; i++)
        x(i) = i;
    AllocationScope scope(state);
    for (auto _ : state) {
        y.addMatrixVector(1.0, A, x, 0.5);
        benchmark::DoNotOptimize(&y(0));
    }
}

void BM_dgemv(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix A = filled(n, n, 6);
    Vector x(n), y(n);
    for (int i = 0; i < n; i++)
        x(i) = i;
    for (auto _ : state) {
        cblas_dgemv(CblasColMajor, CblasNoTrans, n, n, 0.5, &A(0, 0), n, &x(0), 1, 1.0, &y(0), 1);
        benchmark::DoNotOptimize(&y(0));
    }
}

// ---- vector updates on n*n entries (an element matrix worth of data) --------------------------

void BM_addVector(benchmark::State &state) {
    // The argument is a matrix order, so sizes 6, 12 and 24 give vectors of 36, 144 and 576
    // entries.
    const int n = static_cast<int>(state.range(0)) * static_cast<int>(state.range(0));
    Vector x(n), y(n);
    for (int i = 0; i < n; i++)
        y(i) = i;
    AllocationScope scope(state);
    for (auto _ : state) {
        x.addVector(1.0, y, 1e-3);
        benchmark::DoNotOptimize(&x(0));
    }
}

void BM_VectorPlusEquals(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0)) * static_cast<int>(state.range(0));
    Vector x(n), y(n);
    // += has no factor to scale the update, so y itself is tiny: the largest entry for n = 576 is
    // 5.75e-7, and a million iterations add only about 0.575 to x.
    for (int i = 0; i < n; i++)
        y(i) = 1e-9 * i;
    AllocationScope scope(state);
    for (auto _ : state) {
        x += y;
        benchmark::DoNotOptimize(&x(0));
    }
}

void BM_MatrixPlusEquals(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix A = filled(n, n, 7), B = filled(n, n, 8);
    // Keeps A near its starting values, for the same reason as the small y in BM_VectorPlusEquals.
    B *= 1e-9;
    AllocationScope scope(state);
    for (auto _ : state) {
        A += B;
        benchmark::DoNotOptimize(&A(0, 0));
    }
}

void BM_daxpy(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0)) * static_cast<int>(state.range(0));
    Vector x(n), y(n);
    for (int i = 0; i < n; i++)
        y(i) = i;
    for (auto _ : state) {
        cblas_daxpy(n, 1e-3, &y(0), 1, &x(0), 1);
        benchmark::DoNotOptimize(&x(0));
    }
}

// ---- assembly of an element matrix into a larger one through its equation numbers -----------

void BM_AssembleMatrix(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix K(3 * n, 3 * n), k = filled(n, n, 9);
    k *= 1e-9;
    ID eq(n);
    // Every third equation from 1: n = 6 gives 1, 4, 7, 10, 13, 16 in a K of order 18. The
    // largest, 3n - 2, stays inside K, and no two are equal.
    for (int i = 0; i < n; i++)
        eq(i) = 3 * i + 1;
    AllocationScope scope(state);
    for (auto _ : state) {
        K.Assemble(k, eq, eq, 1.0);
        benchmark::DoNotOptimize(&K(0, 0));
    }
}

// The floor: the scatter loop written directly on the arrays, one daxpy-like pass per column.
void BM_AssembleRawLoop(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    const int N = 3 * n;
    std::vector<double> K(static_cast<size_t>(N) * N, 0.0);
    Matrix k = filled(n, n, 9);
    k *= 1e-9;
    std::vector<int> eq(n);
    for (int i = 0; i < n; i++)
        eq[i] = 3 * i + 1;
    for (auto _ : state) {
        for (int j = 0; j < n; j++) {
            // Start of the target column. With n = 6 and N = 18, j = 2 has equation 7 and starts
            // at 126, so i = 1 (equation 4) updates K[130].
            double *col = K.data() + static_cast<size_t>(eq[j]) * N;
            // Walks column j of k through a bare pointer, which needs the entries of a column to
            // be adjacent.
            const double *kc = &k(0, j);
            for (int i = 0; i < n; i++)
                col[eq[i]] += kc[i];
        }
        benchmark::DoNotOptimize(K.data());
    }
}

void BM_AssembleVector(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Vector R(3 * n), r(n);
    for (int i = 0; i < n; i++)
        r(i) = 1e-9 * i;
    ID eq(n);
    for (int i = 0; i < n; i++)
        eq(i) = 3 * i + 1;
    AllocationScope scope(state);
    for (auto _ : state) {
        R.Assemble(r, eq, 1.0);
        benchmark::DoNotOptimize(&R(0));
    }
}

// ---- dense solves and inverses -----------------------------------------------------------------

void BM_Solve(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix A = filled(n, n, 10);
    Vector b(n), x(n);
    for (int i = 0; i < n; i++)
        b(i) = 1.0 + i;
    AllocationScope scope(state);
    for (auto _ : state) {
        // A and b are filled once before the loop, so the iterations repeat the same solve only as
        // long as Solve leaves both unchanged.
        A.Solve(b, x);
        benchmark::DoNotOptimize(&x(0));
    }
}

// dgesv on copies made into caller-held arrays (dgesv overwrites both).
void BM_dgesv(benchmark::State &state) {
    // Not const, because LAPACK takes its address as a plain int pointer.
    int n = static_cast<int>(state.range(0));
    Matrix A = filled(n, n, 10);
    std::vector<double> a(static_cast<size_t>(n) * n), x(n);
    std::vector<int> ipiv(n);
    for (auto _ : state) {
        // The copy is inside the timed loop, so its cost is part of the result. Without it the
        // second iteration would factor the LU factors left by the first.
        for (int i = 0; i < n * n; i++)
            a[i] = (&A(0, 0))[i];
        for (int i = 0; i < n; i++)
            x[i] = 1.0 + i;
        int nrhs = 1, info = 0;
        dgesv_(&n, &nrhs, a.data(), &n, ipiv.data(), x.data(), &n, &info);
        benchmark::DoNotOptimize(x.data());
    }
}

void BM_Invert(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    Matrix A = filled(n, n, 11), inv(n, n);
    AllocationScope scope(state);
    for (auto _ : state) {
        A.Invert(inv);
        benchmark::DoNotOptimize(&inv(0, 0));
    }
}

void BM_dgetrf_dgetri(benchmark::State &state) {
    int n = static_cast<int>(state.range(0));
    Matrix A = filled(n, n, 11);
    std::vector<double> a(static_cast<size_t>(n) * n), work(static_cast<size_t>(n) * n);
    std::vector<int> ipiv(n);
    for (auto _ : state) {
        for (int i = 0; i < n * n; i++)
            a[i] = (&A(0, 0))[i];
        // dgetri needs a work array of at least n entries; n * n leaves room for its blocked form
        // as well.
        int info = 0, lwork = n * n;
        dgetrf_(&n, &n, a.data(), &n, ipiv.data(), &info);
        dgetri_(&n, a.data(), &n, ipiv.data(), work.data(), &lwork, &info);
        benchmark::DoNotOptimize(a.data());
    }
}

// ---- tagged-object storage: 1e5 components, lookups of consecutive against sparse tags --------

class Item : public TaggedObject {
  public:
    explicit Item(int tag) : TaggedObject(tag) {}
    void Print(TVL_Stream &, int) override {}
};

const int NUM_ITEMS = 100000;

// Built once per (kind, spacing): spacing 1 gives tags 0, 1, 2, ...; spacing 100 gives 100, 200, ...
TaggedObjectStorage &storage(bool array, int spacing) {
    // The storages receive raw pointers, while items owns the objects. Both are static, so the
    // pointers stay good across all the benchmarks that share a storage.
    static std::unique_ptr<TaggedObjectStorage> built[2][2];
    static std::vector<std::unique_ptr<Item>> items[2][2];
    // Any spacing other than 1 shares the second slot, so only one such value can be used per
    // kind: asking for 50 after 100 would return the storage with tags 100, 200, ...
    auto &slot = built[array ? 1 : 0][spacing == 1 ? 0 : 1];
    if (!slot) {
        if (array)
            slot.reset(new ArrayOfTaggedObjects(NUM_ITEMS));
        else
            slot.reset(new MapOfTaggedObjects());
        auto &own = items[array ? 1 : 0][spacing == 1 ? 0 : 1];
        for (int i = 0; i < NUM_ITEMS; i++) {
            // Spacing 100 ends at tag 10,000,000, well within int.
            own.emplace_back(new Item(spacing == 1 ? i : spacing * (i + 1)));
            slot->addComponent(own.back().get());
        }
    }
    return *slot;
}

void lookups(benchmark::State &state, bool array, int spacing) {
    // Fetched before the loop, so building the storage on first use is not timed.
    TaggedObjectStorage &s = storage(array, spacing);
    unsigned seed = 7;
    for (auto _ : state) {
        seed = seed * 1664525u + 1013904223u;
        // The shift leaves 24 bits, so the value fits an int and is not negative. Drawing the
        // index is timed as well, at the same cost in all four lookup benchmarks.
        int i = static_cast<int>((seed >> 8) % NUM_ITEMS);
        // Must match the tag formula in storage(), or the lookups would ask for tags that were not
        // added. Index 41 means tag 41 with spacing 1 and tag 4200 with spacing 100.
        int tag = spacing == 1 ? i : spacing * (i + 1);
        benchmark::DoNotOptimize(s.getComponentPtr(tag));
    }
}

void BM_ArrayLookupConsecutive(benchmark::State &state) { lookups(state, true, 1); }
void BM_ArrayLookupSparse(benchmark::State &state) { lookups(state, true, 100); }
void BM_MapLookupConsecutive(benchmark::State &state) { lookups(state, false, 1); }
void BM_MapLookupSparse(benchmark::State &state) { lookups(state, false, 100); }

void BM_ArrayIterateConsecutive(benchmark::State &state) {
    TaggedObjectStorage &s = storage(true, 1);
    for (auto _ : state) {
        // Requested again for each pass, because the while loop runs the iterator to its null end.
        TaggedObjectIter &it = s.getComponents();
        // The tags 0 to 99999 add up to 4,999,950,000, more than a 32-bit int can hold.
        long sum = 0;
        while (TaggedObject *c = it())
            sum += c->getTag();
        benchmark::DoNotOptimize(sum);
    }
    // One iteration is a whole pass, so this makes the report show a rate per component.
    state.SetItemsProcessed(state.iterations() * NUM_ITEMS);
}

void BM_MapIterate(benchmark::State &state) {
    TaggedObjectStorage &s = storage(false, 1);
    for (auto _ : state) {
        TaggedObjectIter &it = s.getComponents();
        long sum = 0;
        while (TaggedObject *c = it())
            sum += c->getTag();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * NUM_ITEMS);
}

// Filling a storage with 1e5 consecutive tags (the common case of a model's nodes or DOF groups).
void BM_ArrayFillConsecutive(benchmark::State &state) {
    std::vector<std::unique_ptr<Item>> own;
    for (int i = 0; i < NUM_ITEMS; i++)
        own.emplace_back(new Item(i));
    for (auto _ : state) {
        // Constructed with 1024, not NUM_ITEMS as in storage(), so any growth on the way to
        // 100,000 components is timed, as are construction and destruction.
        ArrayOfTaggedObjects a(1024);
        for (auto &it : own)
            a.addComponent(it.get());
        benchmark::DoNotOptimize(a.getNumComponents());
    }
}

void BM_MapFillConsecutive(benchmark::State &state) {
    std::vector<std::unique_ptr<Item>> own;
    for (int i = 0; i < NUM_ITEMS; i++)
        own.emplace_back(new Item(i));
    for (auto _ : state) {
        // A new map for each iteration, since adding the same tags to a filled one would measure
        // something else.
        MapOfTaggedObjects m;
        for (auto &it : own)
            m.addComponent(it.get());
        benchmark::DoNotOptimize(m.getNumComponents());
    }
}

}  // namespace

// Starts with Arg and not with an arrow, because each use supplies the first arrow after
// BENCHMARK(...).
#define KERNEL_SIZES Arg(6)->Arg(12)->Arg(24)
BENCHMARK(BM_addMatrixProduct)->KERNEL_SIZES;
BENCHMARK(BM_dgemm)->KERNEL_SIZES;
BENCHMARK(BM_addMatrixTransposeProduct)->KERNEL_SIZES;
BENCHMARK(BM_dgemmTransA)->KERNEL_SIZES;
BENCHMARK(BM_addMatrixTripleProduct)->KERNEL_SIZES;
BENCHMARK(BM_dgemmTriple)->KERNEL_SIZES;
BENCHMARK(BM_addMatrixVector)->KERNEL_SIZES;
BENCHMARK(BM_dgemv)->KERNEL_SIZES;
BENCHMARK(BM_addVector)->KERNEL_SIZES;
BENCHMARK(BM_VectorPlusEquals)->KERNEL_SIZES;
BENCHMARK(BM_MatrixPlusEquals)->KERNEL_SIZES;
BENCHMARK(BM_daxpy)->KERNEL_SIZES;
BENCHMARK(BM_AssembleMatrix)->KERNEL_SIZES;
BENCHMARK(BM_AssembleRawLoop)->KERNEL_SIZES;
BENCHMARK(BM_AssembleVector)->KERNEL_SIZES;
// Sizes 3, 6, 9, ... 30. The LAPACK counterparts use the same range, so the results pair up size
// by size.
BENCHMARK(BM_Solve)->DenseRange(3, 30, 3);
BENCHMARK(BM_dgesv)->DenseRange(3, 30, 3);
BENCHMARK(BM_Invert)->DenseRange(3, 30, 3);
BENCHMARK(BM_dgetrf_dgetri)->DenseRange(3, 30, 3);
BENCHMARK(BM_ArrayLookupConsecutive);
BENCHMARK(BM_ArrayLookupSparse);
BENCHMARK(BM_MapLookupConsecutive);
BENCHMARK(BM_MapLookupSparse);
BENCHMARK(BM_ArrayIterateConsecutive);
BENCHMARK(BM_MapIterate);
// One iteration adds 100,000 objects, so milliseconds read better than the default nanoseconds.
BENCHMARK(BM_ArrayFillConsecutive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFillConsecutive)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
