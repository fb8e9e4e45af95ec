#include "system_of_eqn/BlockEnvelopeMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "core/StandardStream.h"
#include "system_of_eqn/FillReducingOrdering.h"

// BLAS matrix product and triangular solve (gfortran convention: hidden lengths of the character
// arguments at the end). The SuperLU headers declare dgemm_ differently; they are not included here.
extern "C" void dgemm_(const char *transa, const char *transb, const int *m, const int *n, const int *k,
                       const double *alpha, const double *a, const int *lda, const double *b, const int *ldb,
                       const double *beta, double *c, const int *ldc, std::size_t, std::size_t);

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
    std::vector<int> perm(n);
    {
        FillReducingOrdering ordering(n, xadj, adj);
        if (orderingChoice == 1)
            ordering.minimumDegreeOrder(perm);
        else if (orderingChoice == 2)
            ordering.nestedDissectionOrder(perm);
        else
            ordering.rcmOrder(perm);
        // METIS's nested dissection takes the place of the ordering asked for when its factor is
        // smaller (as on most 3-D models of 10^4 equations and more); the size of the own
        // ordering's factor is counted without laying it out
        std::vector<int> metisPerm;
        if (n > 1 && ordering.metisNestedDissectionOrder(metisPerm)) {
            partition(xadj, adj, perm.data());
            long long own = layout(xadj, adj, false);
            partition(xadj, adj, metisPerm.data());
            long long metis = layout(xadj, adj, true);
            if (metis < own) {
                orderingUsed = 5;
                allocateValues();
                return numBlocks();
            }
        }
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
    env.assign(envStart[n] + 1, 0.0);
    segmentValues.assign(segmentOffset[nb] + 1, 0.0);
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
}

long long BlockEnvelopeMatrix::numOffDiagonal() const
{
    return (long long)(env.size() - 1) + segmentEntries;
}

void BlockEnvelopeMatrix::zero()
{
    std::fill(diag.begin(), diag.end(), 0.0);
    std::fill(env.begin(), env.end(), 0.0);
    std::fill(segmentValues.begin(), segmentValues.end(), 0.0);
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

// LDL^T of the envelope of one diagonal block (its rows already reduced by the earlier blocks).
int BlockEnvelopeMatrix::pfefct(int block)
{
    int s = blockStart[block], e = blockStart[block + 1];
    // the first row of a block: its pivot is final once the earlier blocks are applied
    if (isZeroPivot(diag[s], work[s])) {
        printf("!!!pfsfct(): The diagonal entry %d is zero !!!\n", s);
        return 1;
    }
    int m = e - s;
    long long stored = envStart[e] - envStart[s];
    if (m >= 48 && 4 * stored >= (long long)m * (m - 1))
        return denseBlockFactor(block);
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
            printf("!!! pfefct(): diagonal %d is zero !!!\n", i - s);
            return 1;
        }
    }
    return 0;
}

// The rows G of block k and the later rows H that reach block J: with W the values (w) of their
// segments over the columns of J and L_G = W_G D_J^-1,
//   d_g -= l_g . w_g,   a(h, g) -= w_h . l_g   for every h after g,
// the second as matrix products L_G^T W over the pairs below the diagonal; the G segments then hold
// l. W is the panel of J (each row's segment a column), read in place; the columns of J before the
// first one that a row of G holds are left out, as they meet zeros of L_G.
void BlockEnvelopeMatrix::reduceByBlock(int k, int J)
{
    int s = blockStart[k], e = blockStart[k + 1];
    int endJ = blockStart[J + 1];
    const std::vector<int> &list = blockColumnList[J];
    auto rowLess = [this](int segIndex, int row) { return segments[segIndex].row < row; };
    int a = (int)(std::lower_bound(list.begin(), list.end(), s, rowLess) - list.begin());
    int b = (int)(std::lower_bound(list.begin() + a, list.end(), e, rowLess) - list.begin());
    int nAll = (int)list.size() - a;
    int nG = b - a;
    if (nG <= 0)
        return;
    int cmin = endJ;
    rowsG.resize(nG);
    for (int g = 0; g < nG; g++) {
        const Segment &seg = segments[list[a + g]];
        cmin = std::min(cmin, seg.firstColumn);
        rowsG[g] = seg.row;
    }
    int width = endJ - cmin;
    // runs of consecutive rows in G: runsG[r] .. runsG[r + 1] - 1
    runsG.clear();
    for (int g = 0; g < nG; g++)
        if (g == 0 || rowsG[g] != rowsG[g - 1] + 1)
            runsG.push_back(g);
    runsG.push_back(nG);

    // Wt: column p = w of the p-th row over the columns cmin .. endJ - 1, in place in the panel
    // of J or gathered from packed segments
    const double *Wt;
    int ldW;
    if (panelled[J]) {
        ldW = endJ - blockStart[J];
        Wt = segments[list[a]].values - (segments[list[a]].firstColumn - cmin);
    } else {
        ldW = width;
        denseW.resize((size_t)nAll * width);
        for (int p = 0; p < nAll; p++) {
            const Segment &h = segments[list[a + p]];
            double *col = &denseW[(size_t)p * width];
            int off = h.firstColumn - cmin;
            if (off >= 0) {
                std::fill(col, col + off, 0.0);
                std::copy(h.values, h.values + h.length, col + off);
            } else
                std::copy(h.values - off, h.values + h.length, col);
        }
        Wt = denseW.data();
    }
    // Lt: column g = l of row g; d_g -= l_g . w_g
    invDiag.resize(width);
    for (int c = 0; c < width; c++)
        invDiag[c] = 1.0 / diag[cmin + c];
    denseL.resize((size_t)nG * width);
    for (int g = 0; g < nG; g++) {
        const double *w = Wt + (size_t)g * ldW;
        double *l = &denseL[(size_t)g * width];
        int off = segments[list[a + g]].firstColumn - cmin;
        std::fill(l, l + off, 0.0);
        double sum = 0.0;
        for (int c = off; c < width; c++) {
            l[c] = w[c] * invDiag[c];
            sum += l[c] * w[c];
        }
        diag[rowsG[g]] -= sum;
    }

    // Ct(g, p) = l_g . w_p for g < p, by strips of the rows p (one matrix product each, kept small
    // enough to stay in cache), then a(h, g) -= Ct(g, h) on the envelope of the rows of k and the
    // segments into k of the later rows
    const char *T = "T", *N = "N";
    double one = 1.0, zero = 0.0;
    denseC.resize((size_t)nG * std::min(productStrip, nAll));
    for (int p0 = 1; p0 < nAll; p0 += productStrip) {
        int p1 = std::min(p0 + productStrip, nAll);
        int rows = std::min(p1 - 1, nG), cols = p1 - p0;
        dgemm_(T, N, &rows, &cols, &width, &one, denseL.data(), &width, Wt + (size_t)p0 * ldW, &ldW, &zero,
               denseC.data(), &rows, 1, 1);
        for (int p = p0; p < p1; p++) {
            const Segment &h = segments[list[a + p]];
            const double *update = &denseC[(size_t)(p - p0) * rows];
            int gEnd = std::min(p, nG);
            double *base;
            int firstCol;
            if (p < nG) {
                base = &env[envStart[h.row + 1] - h.row];
                firstCol = h.row - envelopeLength(h.row);
            } else {
                Segment *target = findSegment(h.row, k);
                if (target == nullptr)
                    continue;
                base = target->values - target->firstColumn;
                firstCol = target->firstColumn;
            }
            // the symbolic set-up holds every such entry (fill included); the rows of G come in
            // runs of consecutive rows, each a contiguous stretch of the target
            int g = 0;
            while (g < gEnd && rowsG[g] < firstCol)
                g++;
            for (size_t r = 0; r + 1 < runsG.size() && g < gEnd; r++) {
                int gb = std::min(runsG[r + 1], gEnd);
                if (g >= gb)
                    continue;
                double *t = base + (rowsG[runsG[r]] - runsG[r]);
                for (int i = g; i < gb; i++)
                    t[i] -= update[i];
                g = gb;
            }
        }
    }
    for (int g = 0; g < nG; g++) {
        Segment &seg = segments[list[a + g]];
        const double *l = &denseL[(size_t)g * width + (seg.firstColumn - cmin)];
        std::copy(l, l + seg.length, seg.values);
    }
}

// Every segment of the later rows into block k becomes w = a L_k^-T, L_k the unit lower
// triangle of the block: one triangular solve with all of them as right-hand sides (each segment
// a column, L_k^T packed by columns from the envelope rows).
void BlockEnvelopeMatrix::forwardSolveSegments(int k)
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
    denseL.resize((size_t)m * m);
    for (int i = 0; i < m; i++) {
        int row = c0 + i;
        int len = std::min(envelopeLength(row), i);
        double *col = &denseL[(size_t)i * m];
        std::fill(col, col + (i - len), 0.0);
        const double *src = &env[envStart[row + 1] - len];
        std::copy(src, src + len, col + (i - len));
    }
    double one = 1.0;
    if (panelled[k]) {
        // the panel of k from row c0 on, in place
        int ld = e - s;
        double *B = segments[list[0]].values - (segments[list[0]].firstColumn - c0);
        dtrsm_("L", "U", "T", "U", &m, &nq, &one, denseL.data(), &m, B, &ld, 1, 1, 1, 1);
        return;
    }
    denseW.resize((size_t)m * nq);
    for (int p = 0; p < nq; p++) {
        const Segment &q = segments[list[p]];
        double *col = &denseW[(size_t)p * m];
        int off = q.firstColumn - c0;
        std::fill(col, col + off, 0.0);
        std::copy(q.values, q.values + q.length, col + off);
    }
    dtrsm_("L", "U", "T", "U", &m, &nq, &one, denseL.data(), &m, denseW.data(), &m, 1, 1, 1, 1);
    for (int p = 0; p < nq; p++) {
        Segment &q = segments[list[p]];
        const double *col = &denseW[(size_t)p * m + (q.firstColumn - c0)];
        std::copy(col, col + q.length, q.values);
    }
}

// LDL^T in place of the dense lower triangle of A (n x n, column-major, leading dimension ld), the
// rows s + first .. of the block; split in halves: A11 = L11 D1 L11^T, W21 = A21 L11^-T by a
// triangular solve, A22 -= W21 D1^-1 W21^T in column strips (one matrix product each), L21 = W21
// D1^-1, then A22 in turn. 0, or 1 after the zero-pivot message.
int BlockEnvelopeMatrix::denseLDL(double *A, int n, int ld, int s, int first)
{
    if (n <= 64) {
        for (int j = 0; j < n; j++) {
            double *colj = &A[(size_t)j * ld];
            double d = colj[j];
            if (isZeroPivot(d, work[s + first + j])) {
                if (first + j == 0)
                    printf("!!!pfsfct(): The diagonal entry %d is zero !!!\n", s);
                else
                    printf("!!! pfefct(): diagonal %d is zero !!!\n", first + j);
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
    if (denseLDL(A, n1, ld, s, first) != 0)
        return 1;
    double *A21 = A + n1;
    double *A22 = A + (size_t)n1 * ld + n1;
    double one = 1.0, minusOne = -1.0;
    dtrsm_("R", "L", "T", "U", &n2, &n1, &one, A, &ld, A21, &ld, 1, 1, 1, 1);
    invDiag.resize(n1);
    for (int c = 0; c < n1; c++)
        invDiag[c] = 1.0 / A[(size_t)c * ld + c];
    // strip c0 .. c0 + cols of A22: L21 of those rows, transposed, times W21 below them
    denseL.resize((size_t)n1 * trailingStrip);
    for (int c0 = 0; c0 < n2; c0 += trailingStrip) {
        int cols = std::min(trailingStrip, n2 - c0);
        int rows = n2 - c0;
        for (int j = 0; j < cols; j++)
            for (int c = 0; c < n1; c++)
                denseL[(size_t)j * n1 + c] = A21[(size_t)c * ld + c0 + j] * invDiag[c];
        dgemm_("N", "N", &rows, &cols, &n1, &minusOne, A21 + c0, &ld, denseL.data(), &n1, &one,
               A22 + (size_t)c0 * ld + c0, &ld, 1, 1);
    }
    for (int c = 0; c < n1; c++) {
        double *col = A21 + (size_t)c * ld;
        for (int i = 0; i < n2; i++)
            col[i] *= invDiag[c];
    }
    return denseLDL(A22, n2, ld, s, first + n1);
}

// A large, nearly full diagonal block: dense LDL^T of its packed lower triangle. Same pivots and
// test as pfefct.
int BlockEnvelopeMatrix::denseBlockFactor(int block)
{
    int s = blockStart[block], e = blockStart[block + 1];
    int m = e - s;
    auto &A = denseC;
    A.assign((size_t)m * m, 0.0);
    copyDenseBlock(s, m, A.data(), true);
    if (denseLDL(A.data(), m, m, s, 0) != 0)
        return 1;
    copyDenseBlock(s, m, A.data(), false);
    return 0;
}

// The envelope rows and the diagonal of the m rows from s into the lower triangle of A (m x m,
// column-major), or back. By tiles of rows, so that the writes of each column stay contiguous.
void BlockEnvelopeMatrix::copyDenseBlock(int s, int m, double *A, bool toDense)
{
    const int tile = 32;
    long long rowBase[tile];
    int firstColumn[tile];
    for (int i0 = 0; i0 < m; i0 += tile) {
        int i1 = std::min(i0 + tile, m);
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
}

int BlockEnvelopeMatrix::pfsfct()
{
    int nb = numBlocks();
    // the assembled diagonal, the scale of the pivot test
    for (int i = 0; i < n; i++)
        work[i] = diag[i];

    for (int k = 0; k < nb; k++) {
        int s = blockStart[k], e = blockStart[k + 1];
        // 1. rows of block k against their segments towards each earlier block J
        blocksReached.clear();
        for (int r = s; r < e; r++)
            for (int gi = rowSegmentStart[r]; gi < rowSegmentStart[r + 1]; gi++)
                blocksReached.push_back(segments[gi].block);
        std::sort(blocksReached.begin(), blocksReached.end());
        blocksReached.erase(std::unique(blocksReached.begin(), blocksReached.end()), blocksReached.end());
        for (int J : blocksReached)
            reduceByBlock(k, J);
        // 2. the block itself
        if (pfefct(k) != 0)
            return k + 1;
        // 3. the segments of later rows into block k, forward-solved against it
        forwardSolveSegments(k);
    }
    return 0;
}

void BlockEnvelopeMatrix::blockSolve(double *x) const
{
    int nb = numBlocks();
    for (int k = 0; k < nb; k++) {
        int s = blockStart[k], e = blockStart[k + 1];
        envelopeForwardSolve(s, e - s, x + s);
        for (int qi : blockColumnList[k]) {
            const Segment &q = segments[qi];
            x[q.row] -= dotProduct(q.values, x + q.firstColumn, q.length);
        }
    }
    for (int k = nb - 1; k >= 0; k--) {
        int s = blockStart[k], e = blockStart[k + 1];
        for (int i = s; i < e; i++)
            x[i] /= diag[i];
        for (int qi : blockColumnList[k]) {
            const Segment &q = segments[qi];
            axpy(x + q.firstColumn, q.values, -x[q.row], q.length);
        }
        envelopeBackSolve(s, e - s, x + s);
    }
}
