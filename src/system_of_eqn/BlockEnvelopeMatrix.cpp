#include "system_of_eqn/BlockEnvelopeMatrix.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include <sys/mman.h>

#include "core/StandardStream.h"
#include "system_of_eqn/BlasThreads.h"
#include "system_of_eqn/FillReducingOrdering.h"
#include "system_of_eqn/ThreadTeam.h"

// BLAS matrix product and triangular solve (gfortran convention: hidden lengths of the character
// arguments at the end). The SuperLU headers declare dgemm_ differently; they are not included here.
extern "C" void dgemm_(const char *transa, const char *transb, const int *m, const int *n, const int *k,
                       const double *alpha, const double *a, const int *lda, const double *b, const int *ldb,
                       const double *beta, double *c, const int *ldc, std::size_t, std::size_t);

extern "C" void dgemv_(const char *trans, const int *m, const int *n, const double *alpha, const double *a,
                       const int *lda, const double *x, const int *incx, const double *beta, double *y,
                       const int *incy, std::size_t);

extern "C" void dtrsm_(const char *side, const char *uplo, const char *transa, const char *diag, const int *m,
                       const int *n, const double *alpha, const double *a, const int *lda, double *b,
                       const int *ldb, std::size_t, std::size_t, std::size_t, std::size_t);

namespace {

inline double dotProduct(const double *a, const double *b, int count)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int k = 0;
    for (; k + 3 < count; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < count; k++)
        s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

// y += alpha x; nothing to do for count <= 0
inline void axpy(double *y, const double *x, double alpha, int count)
{
    for (int k = 0; k < count; k++)
        y[k] += alpha * x[k];
}

// madvise's MADV_POPULATE_WRITE (Linux 5.14), which older headers lack
#ifdef MADV_POPULATE_WRITE
constexpr int populateWrite = MADV_POPULATE_WRITE;
#else
constexpr int populateWrite = 23;
#endif

// v holds at least count entries. The work arrays only grow, so that a factorisation does not
// clear their new entries again and again (every entry is written before it is read, so that a
// larger array keeps nothing of the smaller one).
template <class T, class A> inline void growTo(std::vector<T, A> &v, std::size_t count)
{
    if (v.size() >= count)
        return;
    if (count > v.capacity())
        v.clear();  // a new array: nothing of the old one to copy
    v.resize(count);
}

// A pivot is zero when it has cancelled to rounding level of the assembled diagonal.
inline bool isZeroPivot(double d, double assembled)
{
    return d == 0.0 || std::fabs(d) <= 1.0e-14 * std::fabs(assembled);
}

}  // namespace

int BlockEnvelopeMatrix::symbolicFactorization(int numEqn, const std::vector<int> &xadj,
                                               const std::vector<int> &adj, int orderingChoice)
{
    n = numEqn;
    orderingUsed = orderingChoice >= 1 && orderingChoice <= 3 ? orderingChoice : 0;
    if (orderingUsed == 0) {
        partition(xadj, adj, nullptr);
        layout(xadj, adj, true);
        allocateValues();
        return numBlocks();
    }
    // The ordering asked for, and the size of its factor counted on a trial layout; METIS's nested
    // dissection takes its place when its factor is smaller (as on most 3-D models of 10^4
    // equations and more). METIS's layout comes first: the minimum-degree ordering stops as soon as
    // its factor is sure to be the larger (the factor's entries of an order are at most the values
    // of its layout), which decides as the whole ordering would. On a large model with cores to
    // spare the two orderings run side by side, the limit set when METIS's layout is done.
    std::vector<int> perm(n), metisPerm;
    std::atomic<long long> metisSize{LLONG_MAX};
    bool metisDone = false;
    auto metisOrdering = [&]() {
        FillReducingOrdering ordering(n, xadj, adj);
        metisDone = n > 1 && ordering.metisNestedDissectionOrder(metisPerm);
        if (metisDone) {
            partition(xadj, adj, metisPerm.data());
            metisSize.store(layout(xadj, adj, true));
        }
    };
    long long own = 0;
    bool ownComplete = true;
    auto ownOrdering = [&]() {
        FillReducingOrdering ordering(n, xadj, adj);
        if (orderingChoice == 1)
            ownComplete = ordering.minimumDegreeOrder(perm, 1, &metisSize) == 0;
        else if (orderingChoice == 2)
            ordering.nestedDissectionOrder(perm);
        else
            ordering.rcmOrder(perm);
        if (!ownComplete)
            return;
        BlockEnvelopeMatrix trial;
        trial.n = n;
        trial.partition(xadj, adj, perm.data());
        own = trial.layout(xadj, adj, false);
    };
    if (n >= sideBySideOrderings && BlasThreads::threadsFor(BlasThreads::threadedWork) > 1) {
        // METIS on the second thread: the own orderings may write progress to the error stream,
        // which belongs to this thread
        std::thread beside;
        try {
            beside = std::thread(metisOrdering);
        } catch (const std::system_error &) {
            metisOrdering();  // no thread to be had: one after the other
        }
        ownOrdering();
        if (beside.joinable())
            beside.join();
    } else {
        metisOrdering();
        ownOrdering();
    }
    if (metisDone && (!ownComplete || metisSize.load() < own)) {
        orderingUsed = 5;
        allocateValues();
        return numBlocks();
    }
    partition(xadj, adj, perm.data());
    layout(xadj, adj, true);
    allocateValues();
    return numBlocks();
}

// newNumber, oldNumber, blockStart, rowBlock and parentBlockStart from the ordering perm (new
// position -> equation): the new numbering is a postorder of the elimination tree of the reordered
// matrix, cut into blocks at leaves and at nodes with two or more children. Without perm, the
// natural order as one block.
void BlockEnvelopeMatrix::partition(const std::vector<int> &xadj, const std::vector<int> &adj, const int *perm)
{
    newNumber.assign(n + 1, 0);
    oldNumber.assign(n + 1, 0);
    if (perm != nullptr) {
        std::vector<int> invp(n);
        for (int i = 0; i < n; i++)
            invp[perm[i]] = i;

        // Elimination tree of the reordered matrix (path compression); roots hang below a
        // virtual root n, so that a forest is numbered whole.
        std::vector<int> parent(n, n), ancestor(n, -1);
        for (int i = 0; i < n; i++) {
            int v = perm[i];
            for (int k = xadj[v]; k < xadj[v + 1]; k++) {
                int r = invp[adj[k]];
                if (r >= i)
                    continue;
                while (ancestor[r] != -1 && ancestor[r] != i) {
                    int t = ancestor[r];
                    ancestor[r] = i;
                    r = t;
                }
                if (ancestor[r] == -1) {
                    ancestor[r] = i;
                    parent[r] = i;
                }
            }
        }

        // Postorder of the tree.
        std::vector<int> firstChild(n + 1, -1), nextSibling(n, -1);
        for (int i = 0; i < n; i++) {
            nextSibling[i] = firstChild[parent[i]];
            firstChild[parent[i]] = i;
        }
        std::vector<int> post;
        post.reserve(n);
        std::vector<int> stack;
        stack.reserve(n + 1);
        std::vector<int> cursor(n + 1);
        for (int i = 0; i <= n; i++)
            cursor[i] = firstChild[i];
        stack.push_back(n);
        while (!stack.empty()) {
            int v = stack.back();
            int c = cursor[v];
            if (c != -1) {
                cursor[v] = nextSibling[c];
                stack.push_back(c);
            } else {
                stack.pop_back();
                if (v != n)
                    post.push_back(v);
            }
        }
        std::vector<int> newOfPosition(n);
        for (int k = 0; k < n; k++) {
            newOfPosition[post[k]] = k;
            oldNumber[k] = perm[post[k]];
            newNumber[oldNumber[k]] = k;
        }

        // Blocks: a block starts at a leaf or at a node with two or more children and runs up
        // through nodes with exactly one child (which, in postorder, is the node just before).
        std::vector<int> numChildren(n, 0), newParent(n, n);
        for (int k = 0; k < n; k++) {
            int p = parent[post[k]];
            if (p < n) {
                newParent[k] = newOfPosition[p];
                numChildren[newParent[k]]++;
            }
        }
        blockStart.clear();
        rowBlock.assign(n + 1, 0);
        for (int k = 0; k < n; k++) {
            if (numChildren[k] != 1)
                blockStart.push_back(k);
            rowBlock[k] = (int)blockStart.size() - 1;
        }
        blockStart.push_back(n);
        int nb = (int)blockStart.size() - 1;
        parentBlockStart.assign(nb, n);
        for (int b = 0; b < nb; b++) {
            int top = blockStart[b + 1] - 1;
            int p = newParent[top];
            parentBlockStart[b] = p < n ? blockStart[rowBlock[p]] : n;
        }
    } else {
        for (int i = 0; i < n; i++)
            newNumber[i] = oldNumber[i] = i;
        blockStart.assign({0, n});
        rowBlock.assign(n + 1, 0);
        parentBlockStart.assign(1, n);
    }
    if (n == 0) {
        blockStart.assign({0});
        parentBlockStart.clear();
    }
}

// The segments and envelopes of every row (fill included) and the places of their values; returns
// the number of doubles the values take (the padding of the panels included), the measure of fill
// by which orderings are compared. Without store only that number is counted: the layout, the
// segments and the envelopes are left as they were.
long long BlockEnvelopeMatrix::layout(const std::vector<int> &xadj, const std::vector<int> &adj, bool store)
{
    int nb = (int)blockStart.size() - 1;
    blockSegments.assign(nb, 0);
    blockPacked.assign(nb, 0);
    if (store) {
        scheduledFor = 0;
        segments.clear();
        rowSegmentStart.assign(n + 1, 0);
        blockColumnList.assign(nb + 1, std::vector<int>());
        envStart.assign(n + 1, 0);
    }
    // the columns c < i of every row i in the new numbering, ascending without a sort: the
    // columns taken in increasing order, each appended to the rows below it (the graph is
    // symmetric)
    std::vector<int> lowerStart(n + 1, 0);
    for (int c = 0; c < n; c++) {
        int v = oldNumber[c];
        for (int k = xadj[v]; k < xadj[v + 1]; k++) {
            int r = newNumber[adj[k]];
            if (r > c)
                lowerStart[r + 1]++;
        }
    }
    for (int i = 0; i < n; i++)
        lowerStart[i + 1] += lowerStart[i];
    std::vector<int> lowerColumns(lowerStart[n]);
    std::vector<int> lowerNext(lowerStart);
    for (int c = 0; c < n; c++) {
        int v = oldNumber[c];
        for (int k = xadj[v]; k < xadj[v + 1]; k++) {
            int r = newNumber[adj[k]];
            if (r > c)
                lowerColumns[lowerNext[r]++] = c;
        }
    }

    long long envelope = 0;
    for (int i = 0; i < n; i++) {
        if (store)
            rowSegmentStart[i] = (int)segments.size();
        const int *cols = lowerColumns.data() + lowerStart[i];
        int count = lowerStart[i + 1] - lowerStart[i];
        int next = 0;
        int x = count > 0 ? cols[0] : i;
        while (parentBlockStart[rowBlock[x]] <= i) {
            int J = rowBlock[x];
            int endJ = blockStart[J + 1];
            blockSegments[J]++;
            blockPacked[J] += endJ - x;
            if (store) {
                Segment seg;
                seg.row = i;
                seg.block = J;
                seg.firstColumn = x;
                seg.length = endJ - x;
                seg.values = nullptr;
                blockColumnList[J].push_back((int)segments.size());
                segments.push_back(seg);
            }
            while (next < count && cols[next] < endJ)
                next++;
            int g = next < count ? cols[next] : i;
            int p = parentBlockStart[J];
            x = (p < g) ? p : g;
        }
        envelope += i - x;
        if (store)
            envStart[i + 1] = envStart[i] + (i - x);
    }

    // The values of the segments into block J lie side by side in the order of its list, each over
    // every column of J (the columns before its first one stay zero): a dense panel, column p the
    // segment of the p-th row, that the block updates read and write in place. A block whose panel
    // would pad its segments by more than a quarter keeps them packed.
    long long total = envelope;
    if (store) {
        panelled.assign(nb, 0);
        segmentOffset.assign(nb + 1, 0);
        segmentEntries = 0;
    }
    for (int J = 0; J < nb; J++) {
        long long packed = blockPacked[J];
        long long padded = (long long)(blockStart[J + 1] - blockStart[J]) * (long long)blockSegments[J];
        bool panel = padded <= packed + packed / 4;
        total += panel ? padded : packed;
        if (store) {
            panelled[J] = panel;
            segmentOffset[J + 1] = segmentOffset[J] + (panel ? padded : packed);
            segmentEntries += packed;
        }
    }
    if (!store)
        return total;
    rowSegmentStart[n] = (int)segments.size();
    // the work of the factorisation: about the square of each row's stored length
    factorWork = 0.0;
    for (int i = 0; i < n; i++) {
        double len = (double)(envStart[i + 1] - envStart[i]);
        for (int g = rowSegmentStart[i]; g < rowSegmentStart[i + 1]; g++)
            len += segments[g].length;
        factorWork += len * len;
    }
    return total;
}

// Zeroed values of the layout: envelopes, segments (each pointed at its place) and the diagonal.
void BlockEnvelopeMatrix::allocateValues()
{
    int nb = numBlocks();
    env.allocate(envStart[n] + 1);
    segmentValues.allocate(segmentOffset[nb] + 1);
    for (int J = 0; J < nb; J++) {
        double *next = segmentValues.data() + segmentOffset[J];
        int width = blockStart[J + 1] - blockStart[J];
        for (int q : blockColumnList[J]) {
            Segment &sg = segments[q];
            if (panelled[J]) {
                sg.values = next + (sg.firstColumn - blockStart[J]);
                next += width;
            } else {
                sg.values = next;
                next += sg.length;
            }
        }
    }
    diag.assign(n + 1, 0.0);
    work.assign(n + 1, 0.0);
    std::size_t longestList = 1, largestDense = 0;
    for (int J = 0; J < nb; J++) {
        longestList = std::max(longestList, blockColumnList[J].size());
        int s = blockStart[J], e = blockStart[J + 1], m = e - s;
        if (isDenseBlock(J))
            largestDense = std::max(largestDense, (std::size_t)m * m);
        if (!blockColumnList[J].empty()) {
            int c0 = e;
            for (int q : blockColumnList[J])
                c0 = std::min(c0, segments[q].firstColumn);
            largestDense = std::max(largestDense, (std::size_t)(e - c0) * (e - c0));
        }
    }
    solveWork.assign(longestList, 0.0);
    // room for the largest dense copy of a block (its factor, or the triangle its segments are
    // solved with), taken once instead of growing block after block
    scratch.reduction[0].denseL.reserve(largestDense);
    // the rows' segments into each block are looked up anew in the new layout
    scratch.segmentBlock.clear();
    for (Scratch &own : threadScratch)
        own.segmentBlock.clear();
    // the first touch of each page of a large factor, on the threads the factorisation will use:
    // the kernel's page faults side by side
    int threads = BlasThreads::threadsFor(factorWork);
    std::size_t total = env.size() + segmentValues.size();
    if (threads > 1 && total >= touchedSideBySide) {
        auto touch = [this, threads](int id) {
            for (ZeroedValues *values : {&env, &segmentValues}) {
                std::size_t chunk = values->size() / threads + 1;
                std::size_t first = std::min(values->size(), chunk * id);
                std::size_t last = std::min(values->size(), first + chunk);
                std::fill(values->data() + first, values->data() + last, 0.0);
            }
        };
        // a part whose thread cannot be started keeps its fresh zero pages
        std::vector<std::thread> pool;
        try {
            for (int id = 1; id < threads; id++)
                pool.emplace_back(touch, id);
        } catch (const std::system_error &) {
        }
        touch(0);
        for (std::thread &t : pool)
            t.join();
    } else if (total >= touchedSideBySide) {
        // on one thread: the pages made at once by the kernel (one call instead of a fault for
        // each page on its first touch); a kernel without the call leaves them to the first touch
        env.populate();
        segmentValues.populate();
    }
    valuesZero = true;
}

void BlockEnvelopeMatrix::ZeroedValues::populate()
{
    const std::uintptr_t page = 4096;
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(values);
    const std::uintptr_t first = (at + page - 1) / page * page;
    const std::uintptr_t last = (at + count * sizeof(double)) / page * page;
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, populateWrite);
}

void BlockEnvelopeMatrix::ZeroedValues::allocate(std::size_t newCount)
{
    std::free(raw);
    raw = nullptr;
    values = nullptr;
    count = 0;
    // calloc for its pages of zeros, with room to start the values on the kernels' boundary
    const std::size_t pad = alignedDoublesBoundary / sizeof(double);
    raw = std::calloc(newCount + pad, sizeof(double));
    if (raw == nullptr)
        throw std::bad_alloc();
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = (at + alignedDoublesBoundary - 1) / alignedDoublesBoundary * alignedDoublesBoundary;
    values = static_cast<double *>(raw) + (start - at) / sizeof(double);
    count = newCount;
}

long long BlockEnvelopeMatrix::numOffDiagonal() const
{
    return (long long)(env.size() - 1) + segmentEntries;
}

void BlockEnvelopeMatrix::zero()
{
    if (valuesZero)
        return;
    std::fill(diag.begin(), diag.end(), 0.0);
    env.zero();
    segmentValues.zero();
}

BlockEnvelopeMatrix::Segment *BlockEnvelopeMatrix::findSegment(int r, int block)
{
    int lo = rowSegmentStart[r], hi = rowSegmentStart[r + 1] - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int b = segments[mid].block;
        if (b == block)
            return &segments[mid];
        if (b < block)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}

double *BlockEnvelopeMatrix::lowerEntry(int r, int c)
{
    valuesZero = false;
    if (c >= blockStart[rowBlock[r]]) {
        if (r - c > envelopeLength(r))
            return nullptr;
        return envelopeEntry(r, c);
    }
    Segment *seg = findSegment(r, rowBlock[c]);
    if (seg == nullptr || c < seg->firstColumn)
        return nullptr;
    return &seg->values[c - seg->firstColumn];
}

bool BlockEnvelopeMatrix::addLower(int r, int c, double value)
{
    valuesZero = false;
    double *entry = lowerEntry(r, c);
    if (entry == nullptr)
        return false;
    *entry += value;
    return true;
}

// Forward substitution with the unit lower triangle of numRows consecutive rows from firstRow.
void BlockEnvelopeMatrix::envelopeForwardSolve(int firstRow, int numRows, double *x) const
{
    for (int a = 1; a < numRows; a++) {
        int row = firstRow + a;
        int len = (int)(envStart[row + 1] - envStart[row]);
        int b = std::min(a, len);
        if (b > 0)
            x[a] -= dotProduct(&env[envStart[row + 1] - b], &x[a - b], b);
    }
}

// Backward substitution with the transpose of that triangle.
void BlockEnvelopeMatrix::envelopeBackSolve(int firstRow, int numRows, double *x) const
{
    for (int i = numRows - 1; i >= 0; i--) {
        double xi = x[i];
        if (xi == 0.0)
            continue;
        int row = firstRow + i;
        int len = (int)(envStart[row + 1] - envStart[row]);
        axpy(&x[i - len], &env[envStart[row]], -xi, len);
    }
}

// A block large enough and full enough to be factored as a dense matrix.
bool BlockEnvelopeMatrix::isDenseBlock(int block) const
{
    int s = blockStart[block], e = blockStart[block + 1], m = e - s;
    long long stored = envStart[e] - envStart[s];
    return m >= 48 && 4 * stored >= (long long)m * (m - 1);
}

// LDL^T of the envelope of one diagonal block (its rows already reduced by the earlier blocks).
int BlockEnvelopeMatrix::pfefct(int block, Scratch &ws)
{
    int s = blockStart[block], e = blockStart[block + 1];
    // the first row of a block: its pivot is final once the earlier blocks are applied
    if (isZeroPivot(diag[s], work[s])) {
        std::snprintf(ws.message, sizeof ws.message, "!!!pfsfct(): The diagonal entry %d is zero !!!\n", s);
        return 1;
    }
    if (isDenseBlock(block))
        return denseBlockFactor(block, ws);
    for (int i = s + 1; i < e; i++) {
        int len = envelopeLength(i);
        if (len > 0) {
            double *w = &env[envStart[i]];
            envelopeForwardSolve(i - len, len, w);
            double d = diag[i];
            for (int k = 0; k < len; k++) {
                double wk = w[k];
                double l = wk / diag[i - len + k];
                w[k] = l;
                d -= l * wk;
            }
            diag[i] = d;
        }
        if (isZeroPivot(diag[i], work[i])) {
            std::snprintf(ws.message, sizeof ws.message, "!!! pfefct(): diagonal %d is zero !!!\n", i - s);
            return 1;
        }
    }
    return 0;
}

// Runs the pieces of one loop: on the team when there is one and the work is worth waking it for,
// else one after the other on this thread. The pieces are the same either way.
template <class Item>
void BlockEnvelopeMatrix::forItems(Scratch &ws, int count, double work, const Item &item)
{
    if (team != nullptr && team->size() > 1 && count > 1 && work >= teamWork) {
        team->run(count, [&](int i, int member) { item(i, threadScratch[member]); });
        return;
    }
    for (int i = 0; i < count; i++)
        item(i, ws);
}

// The rows G of block k and the later rows H that reach block J: with W the values (w) of their
// segments over the columns of J and L_G = W_G D_J^-1,
//   d_g -= l_g . w_g,   a(h, g) -= w_h . l_g   for every h after g,
// the second as matrix products L_G^T W over the pairs below the diagonal; the G segments then hold
// l. W is the panel of J (each row's segment a column), read in place; the columns of J before the
// first one that a row of G holds are left out, as they meet zeros of L_G.
//
// prepareReduction finds G, H and the columns (false: no row of k reaches J); gatherColumns gathers
// W where the segments into J are packed; reduceRows forms rows of L_G and their d_g; reduceTile
// forms and applies one tile of the products (the rows g of a chunk of G against the rows p of a
// strip); copyBackRows then puts l = w D_J^-1 into the segments of G, once no tile reads their w.
bool BlockEnvelopeMatrix::prepareReduction(int k, int J, Reduction &r, const Scratch &ws)
{
    int s = blockStart[k], e = blockStart[k + 1];
    int endJ = blockStart[J + 1];
    const std::vector<int> &list = blockColumnList[J];
    auto rowLess = [this](int segIndex, int row) { return segments[segIndex].row < row; };
    int a = (int)(std::lower_bound(list.begin(), list.end(), s, rowLess) - list.begin());
    int b = (int)(std::lower_bound(list.begin() + a, list.end(), e, rowLess) - list.begin());
    r.J = J;
    r.a = a;
    r.nAll = (int)list.size() - a;
    r.nG = b - a;
    if (r.nG <= 0)
        return false;
    int cmin = endJ;
    growTo(r.rowsG, r.nG);
    for (int g = 0; g < r.nG; g++) {
        const Segment &seg = segments[list[a + g]];
        cmin = std::min(cmin, seg.firstColumn);
        r.rowsG[g] = seg.row;
    }
    r.cmin = cmin;
    r.width = endJ - cmin;
    // the targets of the later rows, found once for every tile
    int later = r.nAll - r.nG;
    growTo(r.targetBase, later);
    growTo(r.targetFirst, later);
    for (int p = 0; p < later; p++) {
        int row = segments[list[a + r.nG + p]].row;
        if (ws.segmentBlock[row] != k) {
            r.targetBase[p] = nullptr;
            continue;
        }
        Segment &target = segments[ws.segmentOfRow[row]];
        r.targetBase[p] = target.values - target.firstColumn;
        r.targetFirst[p] = target.firstColumn;
    }
    // runs of consecutive rows in G: runsG[q] .. runsG[q + 1] - 1
    r.runsG.clear();
    for (int g = 0; g < r.nG; g++)
        if (g == 0 || r.rowsG[g] != r.rowsG[g - 1] + 1)
            r.runsG.push_back(g);
    r.runsG.push_back(r.nG);
    // Wt: column p = w of the p-th row over the columns cmin .. endJ - 1, in place in the panel
    // of J or gathered from packed segments
    if (panelled[J]) {
        r.ldW = endJ - blockStart[J];
        r.Wt = segments[list[a]].values - (segments[list[a]].firstColumn - cmin);
    } else {
        r.ldW = r.width;
        growTo(r.denseW, (size_t)r.nAll * r.width);
        r.Wt = r.denseW.data();
    }
    growTo(r.invDiag, r.width);
    for (int c = 0; c < r.width; c++)
        r.invDiag[c] = 1.0 / diag[cmin + c];
    growTo(r.denseL, (size_t)r.nG * r.width);
    return true;
}

void BlockEnvelopeMatrix::gatherColumns(Reduction &r, int p0, int p1)
{
    const std::vector<int> &list = blockColumnList[r.J];
    for (int p = p0; p < p1; p++) {
        const Segment &h = segments[list[r.a + p]];
        double *col = &r.denseW[(size_t)p * r.width];
        int off = h.firstColumn - r.cmin;
        if (off >= 0) {
            std::fill(col, col + off, 0.0);
            std::copy(h.values, h.values + h.length, col + off);
        } else
            std::copy(h.values - off, h.values + h.length, col);
    }
}

// Lt: column g = l of row g of G; d_g -= l_g . w_g (w read from the row's segment)
void BlockEnvelopeMatrix::reduceRows(Reduction &r, int g0, int g1)
{
    const std::vector<int> &list = blockColumnList[r.J];
    for (int g = g0; g < g1; g++) {
        const Segment &seg = segments[list[r.a + g]];
        const double *w = seg.values;  // w at column cmin + c is w[c - off]
        double *l = &r.denseL[(size_t)g * r.width];
        int off = seg.firstColumn - r.cmin;
        std::fill(l, l + off, 0.0);
        double sum = 0.0;
        for (int c = off; c < r.width; c++) {
            l[c] = w[c - off] * r.invDiag[c];
            sum += l[c] * w[c - off];
        }
        diag[r.rowsG[g]] -= sum;
    }
}

// The segments into J of the rows g0 .. g1 - 1 of G (from entry a of J's list) take l = w d^-1,
// the products of reduceRows again (inv: the 1 / d of the columns of J from cmin)
void BlockEnvelopeMatrix::copyBackRows(int J, int a, int cmin, const double *inv, int g0, int g1)
{
    const std::vector<int> &list = blockColumnList[J];
    for (int g = g0; g < g1; g++) {
        Segment &seg = segments[list[a + g]];
        const double *d = inv + (seg.firstColumn - cmin);
        for (int c = 0; c < seg.length; c++)
            seg.values[c] = seg.values[c] * d[c];
    }
}

// The chunks of productRows rows of G that pair with strip `strip` of the later rows (the rows p
// from 1 + strip * productStrip): the rows of G above the strip's last row.
int BlockEnvelopeMatrix::chunksOfStrip(const Reduction &r, int strip) const
{
    int p1 = std::min(1 + (strip + 1) * productStrip, r.nAll);
    return (std::min(p1 - 1, r.nG) + productRows - 1) / productRows;
}

int BlockEnvelopeMatrix::numTiles(const Reduction &r) const
{
    int tiles = 0;
    for (int strip = 0; 1 + strip * productStrip < r.nAll; strip++)
        tiles += chunksOfStrip(r, strip);
    return tiles;
}

// Ct(g, p) = l_g . w_p for the rows g of one chunk of G below the rows p of one strip (one matrix
// product, kept small enough to stay in cache), then a(h, g) -= Ct(g, h) on the envelope of the
// rows of k and the segments into k of the later rows. Tile t in the order of the strips, and
// within a strip of the chunks.
void BlockEnvelopeMatrix::reduceTile(int k, const Reduction &r, int t, Scratch &own)
{
    int strip = 0;
    while (t >= chunksOfStrip(r, strip))
        t -= chunksOfStrip(r, strip++);
    int p0 = 1 + strip * productStrip, p1 = std::min(p0 + productStrip, r.nAll);
    int rows = std::min(p1 - 1, r.nG);
    const std::vector<int> &list = blockColumnList[r.J];
    int g0 = t * productRows, g1 = std::min(g0 + productRows, rows);
    int m = g1 - g0, cols = p1 - p0;
    const char *T = "T", *N = "N";
    double one = 1.0, zero = 0.0;
    growTo(own.denseC, (size_t)m * cols);
    // Ct(g, p) is wanted for g < p only: where the tile meets the diagonal, narrower products,
    // each over the rows below its last column; past the diagonal, one product
    for (int q0 = p0; q0 < p1;) {
        int q1 = q0 >= g1 ? p1 : std::min(q0 + diagonalStrip, p1);
        int rowsHere = std::min(g1, q1 - 1) - g0, width = q1 - q0;
        if (rowsHere > 0)
            dgemm_(T, N, &rowsHere, &width, &r.width, &one, r.denseL.data() + (size_t)g0 * r.width, &r.width,
                   r.Wt + (size_t)q0 * r.ldW, &r.ldW, &zero, own.denseC.data() + (size_t)(q0 - p0) * m, &m, 1, 1);
        q0 = q1;
    }
    for (int p = std::max(p0, g0 + 1); p < p1; p++) {
        const Segment &h = segments[list[r.a + p]];
        const double *update = &own.denseC[(size_t)(p - p0) * m];  // Ct(g, p) at update[g - g0]
        int gEnd = std::min(std::min(p, r.nG), g1);
        double *base;
        int firstCol;
        if (p < r.nG) {
            base = &env[envStart[h.row + 1] - h.row];
            firstCol = h.row - envelopeLength(h.row);
        } else {
            base = r.targetBase[p - r.nG];
            if (base == nullptr)
                continue;
            firstCol = r.targetFirst[p - r.nG];
        }
        // the symbolic set-up holds every such entry (fill included); the rows of G come in
        // runs of consecutive rows, each a contiguous stretch of the target
        int g = g0;
        while (g < gEnd && r.rowsG[g] < firstCol)
            g++;
        std::size_t q = std::upper_bound(r.runsG.begin(), r.runsG.end(), g) - r.runsG.begin() - 1;
        for (; q + 1 < r.runsG.size() && g < gEnd; q++) {
            int gb = std::min(r.runsG[q + 1], gEnd);
            double *t = base + (r.rowsG[r.runsG[q]] - r.runsG[q]);
            for (int i = g; i < gb; i++)
                t[i] -= update[i - g0];
            g = gb;
        }
    }
}

// Block k's rows reduced by every earlier block they reach, in increasing order of the blocks. On
// the team the tiles of one block's products run beside the rows of L_G (and the gathering) of the
// next block, which read the segments into the next block and write its own work arrays and the
// d_g, which no tile touches, and beside the l of the block before, whose w no tile reads any more.
// The arithmetic is that of one block after the other.
void BlockEnvelopeMatrix::reduceBlock(int k, Scratch &ws)
{
    const std::vector<int> &reached = ws.blocksReached;
    if (team == nullptr) {
        Reduction &r = ws.reduction[0];
        for (int J : reached) {
            if (!prepareReduction(k, J, r, ws))
                continue;
            if (!panelled[J])
                gatherColumns(r, 0, r.nAll);
            reduceRows(r, 0, r.nG);
            for (int t = 0, tiles = numTiles(r); t < tiles; t++)
                reduceTile(k, r, t, ws);
            copyBackRows(J, r.a, r.cmin, r.invDiag.data(), 0, r.nG);
        }
        return;
    }
    std::size_t j = 0;
    auto prepareNext = [&](Reduction &r) {
        while (j < reached.size())
            if (prepareReduction(k, reached[j++], r, ws))
                return true;
        return false;
    };
    auto pieces = [](int count) { return (count + copyRows - 1) / copyRows; };
    Reduction *current = &ws.reduction[0], *next = &ws.reduction[1];
    bool haveCurrent = prepareNext(*current);
    if (haveCurrent) {
        int rowItems = pieces(current->nG);
        int gatherItems = panelled[current->J] ? 0 : pieces(current->nAll);
        forItems(ws, rowItems + gatherItems, 3.0 * current->nAll * current->width, [&](int i, Scratch &) {
            if (i < rowItems)
                reduceRows(*current, i * copyRows, std::min((i + 1) * copyRows, current->nG));
            else {
                i -= rowItems;
                gatherColumns(*current, i * copyRows, std::min((i + 1) * copyRows, current->nAll));
            }
        });
    }
    // the block whose segments of G still hold w (none at first), and its 1 / d
    int doneJ = -1, doneA = 0, doneG = 0, doneCmin = 0;
    AlignedDoubleVector &doneInv = ws.pivotInverse;
    auto copyDone = [&](int i) {
        copyBackRows(doneJ, doneA, doneCmin, doneInv.data(), i * copyRows, std::min((i + 1) * copyRows, doneG));
    };
    while (haveCurrent) {
        bool haveNext = prepareNext(*next);
        int tiles = numTiles(*current);
        int rowItems = haveNext ? pieces(next->nG) : 0;
        int gatherItems = haveNext && !panelled[next->J] ? pieces(next->nAll) : 0;
        int copyItems = pieces(doneG);
        double work = (double)current->nG * current->nAll * current->width;
        if (haveNext)
            work += 3.0 * next->nAll * next->width;
        forItems(ws, tiles + rowItems + gatherItems + copyItems, work, [&](int i, Scratch &own) {
            if (i < tiles) {
                reduceTile(k, *current, tiles - 1 - i, own);  // the tiles of the widest strips first
                return;
            }
            i -= tiles;
            if (i < rowItems) {
                reduceRows(*next, i * copyRows, std::min((i + 1) * copyRows, next->nG));
                return;
            }
            i -= rowItems;
            if (i < gatherItems) {
                gatherColumns(*next, i * copyRows, std::min((i + 1) * copyRows, next->nAll));
                return;
            }
            copyDone(i - gatherItems);
        });
        doneJ = current->J;
        doneA = current->a;
        doneG = current->nG;
        doneCmin = current->cmin;
        growTo(doneInv, current->width);
        std::copy(current->invDiag.begin(), current->invDiag.begin() + current->width, doneInv.begin());
        std::swap(current, next);
        haveCurrent = haveNext;
    }
    if (doneJ >= 0)
        forItems(ws, pieces(doneG), (double)doneG * (blockStart[doneJ + 1] - doneCmin),
                 [&](int i, Scratch &) { copyDone(i); });
}

// Every segment of the later rows into block k becomes w = a L_k^-T, L_k the unit lower
// triangle of the block: triangular solves with them as right-hand sides (each segment a column,
// L_k^T packed by columns from the envelope rows), solveColumns of them at a time.
void BlockEnvelopeMatrix::forwardSolveSegments(int k, Scratch &ws)
{
    const std::vector<int> &list = blockColumnList[k];
    int s = blockStart[k], e = blockStart[k + 1];
    int nq = (int)list.size();
    if (nq == 0 || e - s <= 1)
        return;
    // the columns before the first one any segment holds stay zero
    int c0 = e;
    for (int qi : list)
        c0 = std::min(c0, segments[qi].firstColumn);
    int m = e - c0;
    if ((long long)nq * m < 256 || m <= 1) {
        for (int qi : list) {
            Segment &q = segments[qi];
            envelopeForwardSolve(q.firstColumn, q.length, q.values);
        }
        return;
    }
    // U = L_k^T over the rows c0 .. e - 1: column i = envelope row c0 + i
    AlignedDoubleVector &denseU = ws.reduction[0].denseL;
    growTo(denseU, (size_t)m * m);
    double *U = denseU.data();
    forItems(ws, (m + copyRows - 1) / copyRows, (double)m * m, [&](int t, Scratch &) {
        for (int i = t * copyRows; i < std::min(m, (t + 1) * copyRows); i++) {
            int row = c0 + i;
            int len = std::min(envelopeLength(row), i);
            double *col = U + (size_t)i * m;
            std::fill(col, col + (i - len), 0.0);
            const double *src = &env[envStart[row + 1] - len];
            std::copy(src, src + len, col + (i - len));
        }
    });
    int numPieces = (nq + solveColumns - 1) / solveColumns;
    double work = (double)m * m * nq;
    if (panelled[k]) {
        // the panel of k from row c0 on, in place
        int ld = e - s;
        double *B = segments[list[0]].values - (segments[list[0]].firstColumn - c0);
        forItems(ws, numPieces, work, [&](int t, Scratch &) {
            int p0 = t * solveColumns, cols = std::min(solveColumns, nq - p0);
            double one = 1.0;
            dtrsm_("L", "U", "T", "U", &m, &cols, &one, U, &m, B + (size_t)p0 * ld, &ld, 1, 1, 1, 1);
        });
        return;
    }
    forItems(ws, numPieces, work, [&](int t, Scratch &own) {
        int p0 = t * solveColumns, cols = std::min(solveColumns, nq - p0);
        growTo(own.denseC, (size_t)m * cols);
        double *W = own.denseC.data();
        for (int p = 0; p < cols; p++) {
            const Segment &q = segments[list[p0 + p]];
            double *col = W + (size_t)p * m;
            int off = q.firstColumn - c0;
            std::fill(col, col + off, 0.0);
            std::copy(q.values, q.values + q.length, col + off);
        }
        double one = 1.0;
        dtrsm_("L", "U", "T", "U", &m, &cols, &one, U, &m, W, &m, 1, 1, 1, 1);
        for (int p = 0; p < cols; p++) {
            Segment &q = segments[list[p0 + p]];
            const double *col = W + (size_t)p * m + (q.firstColumn - c0);
            std::copy(col, col + q.length, q.values);
        }
    });
}

// LDL^T in place of the dense lower triangle of A (n x n, column-major, leading dimension ld), the
// rows s + first .. of the block; split in halves: A11 = L11 D1 L11^T, W21 = A21 L11^-T by
// triangular solves (solveRows rows each), A22 -= W21 D1^-1 W21^T by tiles (each one matrix
// product), L21 = W21 D1^-1, then A22 in turn. 0, or 1 after the zero-pivot message.
int BlockEnvelopeMatrix::denseLDL(double *A, int n, int ld, int s, int first, Scratch &ws)
{
    if (n <= 64) {
        for (int j = 0; j < n; j++) {
            double *colj = &A[(size_t)j * ld];
            double d = colj[j];
            if (isZeroPivot(d, work[s + first + j])) {
                if (first + j == 0)
                    std::snprintf(ws.message, sizeof ws.message, "!!!pfsfct(): The diagonal entry %d is zero !!!\n", s);
                else
                    std::snprintf(ws.message, sizeof ws.message, "!!! pfefct(): diagonal %d is zero !!!\n", first + j);
                return 1;
            }
            // a(i, c) -= w(i) l(c), w = l d
            for (int c = j + 1; c < n; c++) {
                double lc = colj[c] / d;
                double *colc = &A[(size_t)c * ld];
                for (int i = c; i < n; i++)
                    colc[i] -= colj[i] * lc;
            }
            double invd = 1.0 / d;
            for (int i = j + 1; i < n; i++)
                colj[i] *= invd;
        }
        return 0;
    }
    int n1 = n / 2, n2 = n - n1;
    if (denseLDL(A, n1, ld, s, first, ws) != 0)
        return 1;
    double *A21 = A + n1;
    double *A22 = A + (size_t)n1 * ld + n1;
    forItems(ws, (n2 + solveRows - 1) / solveRows, (double)n2 * n1 * n1, [&](int t, Scratch &) {
        int r0 = t * solveRows, rows = std::min(solveRows, n2 - r0);
        double one = 1.0;
        dtrsm_("R", "L", "T", "U", &rows, &n1, &one, A, &ld, A21 + r0, &ld, 1, 1, 1, 1);
    });
    growTo(ws.pivotInverse, n1);
    double *inv = ws.pivotInverse.data();
    for (int c = 0; c < n1; c++)
        inv[c] = 1.0 / A[(size_t)c * ld + c];
    // tile (q, i): the columns c0 .. c0 + cols of strip q of A22, the rows r0 .. r0 + rows from c0
    // on; L21 of the strip's columns, transposed, times W21 of the tile's rows
    int numStripsA = (n2 + trailingStrip - 1) / trailingStrip;
    auto tilesOf = [n2](int c0) { return (n2 - c0 + trailingTile - 1) / trailingTile; };
    int numTiles = 0;
    for (int q = 0; q < numStripsA; q++)
        numTiles += tilesOf(q * trailingStrip);
    forItems(ws, numTiles, 2.0 * n2 * n2 * n1, [&](int t, Scratch &own) {
        int q = 0;
        while (t >= tilesOf(q * trailingStrip))
            t -= tilesOf(q++ * trailingStrip);
        int c0 = q * trailingStrip, cols = std::min(trailingStrip, n2 - c0);
        int r0 = c0 + t * trailingTile, rows = std::min(trailingTile, n2 - r0);
        growTo(own.denseC, (size_t)n1 * cols);
        double *stripL = own.denseC.data();
        for (int j = 0; j < cols; j++)
            for (int c = 0; c < n1; c++)
                stripL[(size_t)j * n1 + c] = A21[(size_t)c * ld + c0 + j] * inv[c];
        double one = 1.0, minusOne = -1.0;
        double *tile = A22 + (size_t)c0 * ld + r0;
        dgemm_("N", "N", &rows, &cols, &n1, &minusOne, A21 + r0, &ld, stripL, &n1, &one, tile, &ld, 1, 1);
    });
    forItems(ws, (n1 + copyRows - 1) / copyRows, (double)n1 * n2, [&](int t, Scratch &) {
        for (int c = t * copyRows; c < std::min(n1, (t + 1) * copyRows); c++) {
            double *col = A21 + (size_t)c * ld;
            for (int i = 0; i < n2; i++)
                col[i] *= inv[c];
        }
    });
    return denseLDL(A22, n2, ld, s, first + n1, ws);
}

// A large, nearly full diagonal block: dense LDL^T of its packed lower triangle (the upper one is
// never read). Same pivots and test as pfefct.
int BlockEnvelopeMatrix::denseBlockFactor(int block, Scratch &ws)
{
    int s = blockStart[block], e = blockStart[block + 1];
    int m = e - s;
    AlignedDoubleVector &dense = ws.reduction[0].denseL;
    growTo(dense, (size_t)m * m);
    double *A = dense.data();
    int pieces = (m + copyRows - 1) / copyRows;
    double copying = (double)m * m;
    forItems(ws, pieces, copying, [&](int t, Scratch &) {
        for (int c = t * copyRows; c < std::min(m, (t + 1) * copyRows); c++)
            std::fill(A + (size_t)c * m + c, A + (size_t)c * m + m, 0.0);
    });
    forItems(ws, pieces, copying, [&](int t, Scratch &) { copyDenseRows(s, m, A, true, t * copyRows); });
    if (denseLDL(A, m, m, s, 0, ws) != 0)
        return 1;
    forItems(ws, pieces, copying, [&](int t, Scratch &) { copyDenseRows(s, m, A, false, t * copyRows); });
    return 0;
}

// The envelope rows and the diagonal of the rows i0 .. i0 + copyRows - 1 of the m rows from s into
// the lower triangle of A (m x m, column-major), or back: a tile of rows, so that the writes of
// each column stay contiguous.
void BlockEnvelopeMatrix::copyDenseRows(int s, int m, double *A, bool toDense, int i0)
{
    long long rowBase[copyRows];
    int firstColumn[copyRows];
    int i1 = std::min(i0 + copyRows, m);
    int cFirst = i1;
    for (int i = i0; i < i1; i++) {
        int row = s + i;
        firstColumn[i - i0] = i - envelopeLength(row);
        // env index of the entry at local column c: rowBase + c
        rowBase[i - i0] = envStart[row + 1] - i;
        cFirst = std::min(cFirst, firstColumn[i - i0]);
        if (toDense)
            A[(size_t)i * m + i] = diag[row];
        else
            diag[row] = A[(size_t)i * m + i];
    }
    for (int c = cFirst; c < i1 - 1; c++) {
        double *col = A + (size_t)c * m;
        for (int i = std::max(i0, c + 1); i < i1; i++) {
            if (c < firstColumn[i - i0])
                continue;
            double &entry = env[rowBase[i - i0] + c];
            if (toDense)
                col[i] = entry;
            else
                entry = col[i];
        }
    }
}

// Steps of block k: its rows against their segments towards each earlier block J, the block
// itself, then the segments of later rows into block k forward-solved against it. 0, or 1 with the
// zero-pivot message in ws.
int BlockEnvelopeMatrix::factorBlock(int k, Scratch &ws)
{
    int s = blockStart[k], e = blockStart[k + 1];
    ws.blocksReached.clear();
    for (int r = s; r < e; r++)
        for (int gi = rowSegmentStart[r]; gi < rowSegmentStart[r + 1]; gi++)
            ws.blocksReached.push_back(segments[gi].block);
    std::sort(ws.blocksReached.begin(), ws.blocksReached.end());
    ws.blocksReached.erase(std::unique(ws.blocksReached.begin(), ws.blocksReached.end()), ws.blocksReached.end());
    if (ws.segmentBlock.size() < (std::size_t)n) {
        ws.segmentBlock.assign(n, -1);
        ws.segmentOfRow.resize(n);
    }
    for (int q : blockColumnList[k]) {
        ws.segmentOfRow[segments[q].row] = q;
        ws.segmentBlock[segments[q].row] = k;
    }
    reduceBlock(k, ws);
    if (pfefct(k, ws) != 0)
        return 1;
    forwardSolveSegments(k, ws);
    return 0;
}

int BlockEnvelopeMatrix::pfsfct(int threads)
{
    valuesZero = false;
    lastThreads = 1;
    // the library's calls on one thread, whatever the caller's count: its threads would split the
    // products by their count
    BlasThreads::OneThread oneThread;
    int nb = numBlocks();
    // the assembled diagonal, the scale of the pivot test
    for (int i = 0; i < n; i++)
        work[i] = diag[i];
    if (threads > 1 && nb > 1)
        return factorInParallel(threads);
    for (int k = 0; k < nb; k++)
        if (factorBlock(k, scratch) != 0) {
            std::fputs(scratch.message, stdout);
            return k + 1;
        }
    return 0;
}

// The tasks for `threads` threads. From the roots of the block tree down, the subtree of the most
// work is split (its root becomes a task of one block, its children subtrees) while it holds more
// than 1/(2 threads) of the whole work and has children; each subtree left is a task, the range of
// blocks from its first descendant to its root (a postorder keeps a subtree together). A block is
// a task once the tasks of its children are done. Blocks whose subtree holds more than a quarter of
// the work (the top separators: each has nothing, or one other such block, to run beside it) come
// last, in order, each by all the threads together, which factor it faster than one thread each
// would factor two side by side. The work of a block: the squares of its columns' stored lengths
// (the diagonal included), about the operations of eliminating them.
void BlockEnvelopeMatrix::scheduleSubtrees(int threads)
{
    int nb = numBlocks();
    AlignedDoubleVector subtreeWork(nb, 0.0);
    std::vector<int> firstDescendant(nb), parentBlock(nb);
    std::vector<int> childStart(nb + 2, 0), children;
    // column counts: every row's envelope and segments cover a run of columns
    std::vector<long long> count(n + 1, 0);
    for (int i = 0; i < n; i++) {
        count[i - envelopeLength(i)]++;
        count[i + 1]--;
        for (int g = rowSegmentStart[i]; g < rowSegmentStart[i + 1]; g++) {
            count[segments[g].firstColumn]++;
            count[segments[g].firstColumn + segments[g].length]--;
        }
    }
    long long running = 0;
    for (int b = 0; b < nb; b++) {
        for (int c = blockStart[b]; c < blockStart[b + 1]; c++) {
            running += count[c];
            subtreeWork[b] += (double)running * (double)running;
        }
        firstDescendant[b] = b;
        parentBlock[b] = parentBlockStart[b] < n ? rowBlock[parentBlockStart[b]] : nb;
    }
    // children before their parent: the sums and first descendants in one pass up
    for (int b = 0; b < nb; b++) {
        int p = parentBlock[b];
        childStart[p + 1]++;
        if (p < nb) {
            subtreeWork[p] += subtreeWork[b];
            firstDescendant[p] = std::min(firstDescendant[p], firstDescendant[b]);
        }
    }
    for (int b = 0; b <= nb; b++)
        childStart[b + 1] += childStart[b];
    children.resize(nb);
    {
        std::vector<int> next(childStart.begin(), childStart.end() - 1);
        for (int b = 0; b < nb; b++)
            children[next[parentBlock[b]]++] = b;
    }
    double total = 0.0;
    for (int c = childStart[nb]; c < childStart[nb + 1]; c++)
        total += subtreeWork[children[c]];
    double limit = total / (2.0 * threads);

    auto lessWork = [&subtreeWork](int a, int b) {
        return subtreeWork[a] < subtreeWork[b] || (subtreeWork[a] == subtreeWork[b] && a > b);
    };
    std::vector<int> heap(children.begin() + childStart[nb], children.begin() + childStart[nb + 1]);
    std::make_heap(heap.begin(), heap.end(), lessWork);
    std::vector<int> split;
    while (!heap.empty()) {
        int b = heap.front();
        if (subtreeWork[b] <= limit || childStart[b] == childStart[b + 1])
            break;
        std::pop_heap(heap.begin(), heap.end(), lessWork);
        heap.pop_back();
        split.push_back(b);
        for (int c = childStart[b]; c < childStart[b + 1]; c++) {
            heap.push_back(children[c]);
            std::push_heap(heap.begin(), heap.end(), lessWork);
        }
    }
    // tasks: the subtrees by decreasing work, then the split blocks below the last ones
    std::sort(heap.begin(), heap.end(), [&lessWork](int a, int b) { return lessWork(b, a); });
    std::sort(split.begin(), split.end());
    taskFirst.clear();
    taskLast.clear();
    lastBlocks.clear();
    std::vector<int> taskOfBlock(nb + 1, -1);
    for (int b : heap) {
        taskFirst.push_back(firstDescendant[b]);
        taskLast.push_back(b);
    }
    for (int b : split) {
        if (subtreeWork[b] > lastShare * total) {
            lastBlocks.push_back(b);
            continue;
        }
        taskOfBlock[b] = (int)taskLast.size();
        taskFirst.push_back(b);
        taskLast.push_back(b);
    }
    int numTasks = (int)taskLast.size();
    taskParent.assign(numTasks, -1);
    taskChildren.assign(numTasks, 0);
    for (int t = 0; t < numTasks; t++) {
        taskParent[t] = taskOfBlock[parentBlock[taskLast[t]]];
        if (taskParent[t] >= 0)
            taskChildren[taskParent[t]]++;
    }
    numSubtrees = (int)heap.size();
    scheduledFor = threads;
}

// The tasks on a team of `threads` threads (as many as can be started), then the last blocks in
// order, each by the whole team. The first zero pivot in the order of the blocks is reported, as
// one block after the other would: a task stops at its first failed block and the blocks above it
// are not factored; the earliest failed block is reported, unless a last block before it fails
// first.
int BlockEnvelopeMatrix::factorInParallel(int threads)
{
    if (scheduledFor != threads)
        scheduleSubtrees(threads);
    int numTasks = (int)taskLast.size();
    ThreadTeam members(threads);
    int numMembers = members.size();
    lastThreads = numMembers;
    if (threadScratch.size() < (std::size_t)numMembers)
        threadScratch.resize(numMembers);
    int firstFailed = numBlocks();
    if (numTasks > 0) {
        // ready: the tasks whose children are done (the subtrees from the start), taken in order
        std::vector<int> ready(numTasks), pending(taskChildren);
        std::vector<char> skip(numTasks, 0);
        for (int t = 0; t < numSubtrees; t++)
            ready[t] = t;
        int numReady = numSubtrees, taken = 0, done = 0;
        std::mutex lock;
        std::condition_variable wake;
        auto worker = [&](int id) {
            Scratch &ws = threadScratch[id];
            std::unique_lock<std::mutex> guard(lock);
            while (true) {
                wake.wait(guard, [&] { return taken < numReady || done == numTasks; });
                if (taken == numReady)
                    break;
                int t = ready[taken++];
                bool failedHere = skip[t] != 0;
                guard.unlock();
                for (int k = taskFirst[t]; k <= taskLast[t] && !failedHere; k++)
                    if (factorBlock(k, ws) != 0) {
                        failedHere = true;
                        if (k < ws.failedBlock) {
                            ws.failedBlock = k;
                            std::memcpy(ws.failedMessage, ws.message, sizeof ws.message);
                        }
                    }
                guard.lock();
                done++;
                int p = taskParent[t];
                if (p >= 0) {
                    if (failedHere)
                        skip[p] = 1;
                    if (--pending[p] == 0)
                        ready[numReady++] = p;
                }
                wake.notify_all();
            }
        };
        for (int id = 0; id < numMembers; id++)
            threadScratch[id].failedBlock = numBlocks();
        // every member runs the queue until every task is done (a member that comes late finds
        // none left)
        members.run(numMembers, [&](int, int member) { worker(member); });
        for (int id = 0; id < numMembers; id++)
            firstFailed = std::min(firstFailed, threadScratch[id].failedBlock);
    }
    int failed = 0;
    team = &members;
    for (int k : lastBlocks) {
        if (k > firstFailed)
            break;
        if (factorBlock(k, scratch) != 0) {
            std::fputs(scratch.message, stdout);
            failed = k + 1;
            break;
        }
    }
    team = nullptr;
    if (failed != 0)
        return failed;
    if (firstFailed < numBlocks()) {
        for (int id = 0; id < numMembers; id++)
            if (threadScratch[id].failedBlock == firstFailed) {
                std::fputs(threadScratch[id].failedMessage, stdout);
                break;
            }
        return firstFailed + 1;
    }
    return 0;
}

void BlockEnvelopeMatrix::blockSolve(double *x) const
{
    int nb = numBlocks();
    // the segments into a panelled block of some size as one matrix-vector product with its panel
    // (the zeros before each segment's first column included)
    BlasThreads::OneThread oneThread;
    double one = 1.0, zero = 0.0, minusOne = -1.0;
    int inc = 1;
    auto panelOf = [this](int k) {
        const Segment &q = segments[blockColumnList[k][0]];
        return q.values - (q.firstColumn - blockStart[k]);
    };
    auto byPanel = [this](int k) {
        return panelled[k] && (long long)blockColumnList[k].size() * (blockStart[k + 1] - blockStart[k]) >= panelSolve;
    };
    double *y = solveWork.data();
    for (int k = 0; k < nb; k++) {
        int s = blockStart[k], e = blockStart[k + 1];
        envelopeForwardSolve(s, e - s, x + s);
        const std::vector<int> &list = blockColumnList[k];
        if (byPanel(k)) {
            int m = e - s, nq = (int)list.size();
            dgemv_("T", &m, &nq, &one, panelOf(k), &m, x + s, &inc, &zero, y, &inc, 1);
            for (int p = 0; p < nq; p++)
                x[segments[list[p]].row] -= y[p];
            continue;
        }
        for (int qi : list) {
            const Segment &q = segments[qi];
            x[q.row] -= dotProduct(q.values, x + q.firstColumn, q.length);
        }
    }
    for (int k = nb - 1; k >= 0; k--) {
        int s = blockStart[k], e = blockStart[k + 1];
        for (int i = s; i < e; i++)
            x[i] /= diag[i];
        const std::vector<int> &list = blockColumnList[k];
        if (byPanel(k)) {
            int m = e - s, nq = (int)list.size();
            for (int p = 0; p < nq; p++)
                y[p] = x[segments[list[p]].row];
            dgemv_("N", &m, &nq, &minusOne, panelOf(k), &m, y, &inc, &one, x + s, &inc, 1);
        } else
            for (int qi : list) {
                const Segment &q = segments[qi];
                axpy(x + q.firstColumn, q.values, -x[q.row], q.length);
            }
        envelopeBackSolve(s, e - s, x + s);
    }
}
