#ifndef BlockEnvelopeMatrix_h
#define BlockEnvelopeMatrix_h

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "core/AlignedDoubles.h"

class ThreadTeam;

// Storage and LDL^T factorisation of a symmetric sparse matrix in block-envelope form.
//
// The equations are reordered (fill-reducing ordering, then a postorder of the elimination
// tree) and cut into blocks, each a chain of the tree. Row i keeps a dense envelope inside its
// own block (columns i - len_i .. i - 1) and, towards every earlier block J it reaches, one dense
// segment from its first column in J to the end of J; the symbolic set-up includes all fill.
// The factorisation works in place: L unit lower triangular, D diagonal, no square roots. The
// segments into one block lie side by side as the columns of a dense panel (padded with zeros to the
// block's width), so that the updates between blocks are BLAS matrix products and triangular solves
// on the storage itself.
//
// The factorisation is left-looking by blocks: block k reads the factored blocks below it in the
// elimination tree and writes only its own rows and the segments into its own columns. Blocks of
// disjoint subtrees are therefore independent: on several threads the subtrees below the top
// separators, then the separators as their children are done, are factored side by side (each on
// one thread), and the top separators last, in order, each by all the threads together: their
// products, triangular solves and copies are cut into pieces of fixed size (tiles, chunks of rows),
// and the threads share the pieces.
//
// Every block does the same operations in the same order whatever the thread count: the pieces
// depend on the shapes alone, every BLAS call is made on one thread (the library's own threads
// split a product by their count), and each entry is written by one piece. The factor is
// therefore the same bit for bit on any number of threads.
class BlockEnvelopeMatrix {
  public:
    struct Segment {
        int row;          // r
        int block;        // J, the block of the columns
        int firstColumn;  // first column of J that row r holds
        int length;       // blockStart[J + 1] - firstColumn
        double *values;   // the entries of columns firstColumn .. blockStart[J + 1] - 1
    };

    // Orders and lays out the matrix of the graph (xadj/adj: 0-based, sorted, no self entries).
    // orderingChoice: 1 minimum degree, 2 nested dissection, 3 reverse Cuthill-McKee, each replaced
    // by METIS's nested dissection when that gives the smaller factor; 4 or more the natural order
    // as a single block. Returns the number of blocks, -1 on failure.
    int symbolicFactorization(int n, const std::vector<int> &xadj, const std::vector<int> &adj,
                              int orderingChoice);

    void zero();
    // a(r, c) += value for new numbers c < r; false when the storage has no such entry
    bool addLower(int r, int c, double value);
    void addDiagonal(int r, double value)
    {
        valuesZero = false;
        diag[r] += value;
    }
    // the stored entry a(r, c), c < r, or null when the storage has no such entry; the place of
    // a(r, r). Both stay valid until the next symbolicFactorization.
    double *lowerEntry(int r, int c);
    double *diagonalEntry(int r)
    {
        valuesZero = false;
        return &diag[r];
    }

    // 0 success; a positive value when a pivot is zero (after the message on standard output),
    // the block of the first zero pivot in the order of the blocks, whatever the thread count.
    // threads: the threads to factor on (1: one block after the other on the calling thread);
    // the library's calls are made on one thread in every case.
    int pfsfct(int threads = 1);
    // the threads the last factorisation ran on (fewer than asked when threads could not be started)
    int threadsUsed() const { return lastThreads; }
    // solves L D L^T y = x in place (new numbering)
    void blockSolve(double *x) const;

    int numEqn() const { return n; }
    // the ordering of the current layout: 1 to 3 the program's own, 5 METIS, 0 the natural order
    int orderingInUse() const { return orderingUsed; }
    int numBlocks() const { return (int)blockStart.size() - 1; }
    // stored off-diagonal entries: the size of the factor
    long long numOffDiagonal() const;
    // the off-diagonal values the layout holds, the zeros that pad the panels included: the
    // measure by which orderings are compared
    long long numValues() const { return envStart.empty() ? 0 : envStart[n] + segmentOffset.back(); }
    // floating-point operations of the factorisation, estimated from the row lengths of the factor
    double factorFlops() const { return factorWork; }

    std::vector<int> newNumber;  // outer equation -> new number
    std::vector<int> oldNumber;  // new number -> outer equation

  private:
    void partition(const std::vector<int> &xadj, const std::vector<int> &adj, const int *perm);
    long long layout(const std::vector<int> &xadj, const std::vector<int> &adj, bool store);
    void allocateValues();
    // doubles from calloc, zero: a large array comes as fresh pages of the kernel's, which are zero
    // already, so that the values are cleared once (by the first zero before an assembly), not twice
    class ZeroedValues {
      public:
        ZeroedValues() = default;
        ~ZeroedValues() { std::free(raw); }
        ZeroedValues(const ZeroedValues &) = delete;
        ZeroedValues &operator=(const ZeroedValues &) = delete;
        void allocate(std::size_t count);
        double &operator[](std::size_t i) { return values[i]; }
        const double &operator[](std::size_t i) const { return values[i]; }
        double *data() { return values; }
        std::size_t size() const { return count; }
        void zero() { std::fill(values, values + count, 0.0); }
        // every page of the values made now, zero, as by a first write
        void populate();

      private:
        void *raw = nullptr;  // what calloc gave; values starts at its first 64-byte boundary
        double *values = nullptr;
        std::size_t count = 0;
    };
    // The reduction of the rows of block k by block J (see reduceBlock): the rows G of k that
    // reach J, the later rows with them (nAll in all, from entry a of J's list), the columns
    // cmin .. of J they hold (width), W (the panel of J in place, or gathered) and L_G.
    struct Reduction {
        int J = 0, a = 0, nG = 0, nAll = 0, cmin = 0, width = 0, ldW = 0;
        const double *Wt = nullptr;
        std::vector<int> rowsG, runsG;
        // the later rows' segments into k, for the rows p = nG .. nAll - 1 of J's list: the place of
        // column 0 and the first column (null: no segment)
        std::vector<double *> targetBase;
        std::vector<int> targetFirst;
        AlignedDoubleVector invDiag, denseL, denseW;
    };
    // the work arrays of one thread of the factorisation, kept between factorisations
    struct Scratch {
        std::vector<int> blocksReached;
        // for the block being factored: the segment into it of each later row that has one
        // (segmentOfRow[r], valid where segmentBlock[r] is the block)
        std::vector<int> segmentOfRow, segmentBlock;
        // [0]: the block being reduced; [1], on a team: the next one, made ready beside it. The
        // dense block and the transposed triangle of the forward solve reuse [0]'s denseL.
        Reduction reduction[2];
        // the dense factor's 1 / d of the half being applied; on a team, the 1 / d of the block
        // reduced before the current one
        AlignedDoubleVector pivotInverse;
        AlignedDoubleVector denseC;        // a piece's own: product strip, strip of L, right-hand sides
        char message[96] = "";  // the zero-pivot message of the block that failed
        int failedBlock = 0;    // on a thread of the subtrees: its earliest failed block
        char failedMessage[96] = "";
    };
    int factorBlock(int k, Scratch &ws);
    int pfefct(int block, Scratch &ws);
    bool isDenseBlock(int block) const;
    void reduceBlock(int k, Scratch &ws);
    bool prepareReduction(int k, int J, Reduction &r, const Scratch &ws);
    void gatherColumns(Reduction &r, int p0, int p1);
    void reduceRows(Reduction &r, int g0, int g1);
    void copyBackRows(int J, int a, int cmin, const double *inv, int g0, int g1);
    int chunksOfStrip(const Reduction &r, int strip) const;
    int numTiles(const Reduction &r) const;
    void reduceTile(int k, const Reduction &r, int t, Scratch &own);
    void forwardSolveSegments(int k, Scratch &ws);
    int denseBlockFactor(int block, Scratch &ws);
    void copyDenseRows(int s, int m, double *A, bool toDense, int i0);
    int denseLDL(double *A, int n, int ld, int s, int first, Scratch &ws);
    // item(i, own) for i = 0 .. count - 1: on the team when there is one and the work (in
    // floating-point operations) is worth it, else on this thread with ws as its own arrays
    template <class Item> void forItems(Scratch &ws, int count, double work, const Item &item);
    void scheduleSubtrees(int threads);
    int factorInParallel(int threads);
    double *envelopeEntry(int r, int c) { return &env[envStart[r + 1] - (r - c)]; }
    int envelopeLength(int r) const { return envStart[r + 1] - envStart[r]; }
    Segment *findSegment(int r, int block);
    void envelopeForwardSolve(int firstRow, int numRows, double *x) const;
    void envelopeBackSolve(int firstRow, int numRows, double *x) const;

    int n = 0;
    int orderingUsed = 0;
    double factorWork = 0.0;
    std::vector<int> parentBlockStart;  // per block: the first row of the block of its top's parent
    std::vector<long long> segmentOffset;  // per block: where the values of its segments begin
    std::vector<int> blockStart;      // block k: rows blockStart[k] .. blockStart[k + 1] - 1
    std::vector<int> rowBlock;        // block of each row
    AlignedDoubleVector diag;         // diagonal, D after factorisation
    std::vector<long long> envStart;  // row i's envelope: env[envStart[i] .. envStart[i + 1] - 1]
    ZeroedValues env;
    // no value written since the allocation: the next zero() has nothing to do
    bool valuesZero = false;
    std::vector<Segment> segments;          // in row order, within a row by increasing block
    std::vector<int> rowSegmentStart;       // row i's segments: rowSegmentStart[i] .. [i + 1] - 1
    std::vector<std::vector<int>> blockColumnList;  // per block, its segments by increasing row
    ZeroedValues segmentValues;
    std::vector<int> blockSegments;         // per block: the number of segments into it
    std::vector<long long> blockPacked;     // per block: their entries, the padding left out
    std::vector<char> panelled;     // per block: its segments form a dense panel (see the set-up)
    long long segmentEntries = 0;   // stored segment entries, the padding of the panels left out
    AlignedDoubleVector work;
    // the substitution's products of the panels: as many entries as the longest list of segments
    mutable AlignedDoubleVector solveWork;
    Scratch scratch;
    std::vector<Scratch> threadScratch;
    // the threaded schedule of the layout, for scheduledFor threads: tasks (ranges of blocks; the
    // first numSubtrees whole subtrees, by decreasing work, then single blocks above them), the task
    // that waits for each (-1: none) and the count each waits for; the last blocks, in order
    int scheduledFor = 0;
    int numSubtrees = 0;
    std::vector<int> taskFirst, taskLast, taskParent, taskChildren, lastBlocks;
    // the team that factors the last blocks (null: every piece on the calling thread)
    ThreadTeam *team = nullptr;
    int lastThreads = 1;
    // The pieces, fixed by the shapes alone. Tiles of the block products (strips of columns, whose
    // results stay in cache, cut into rows) and of the trailing updates of the dense blocks; rows
    // of the dense blocks' triangular solves and right-hand sides of the forward solves; rows of
    // the other loops over a block (no arithmetic depends on how they are cut).
    static constexpr int productStrip = 128;
    static constexpr int productRows = 128;
    static constexpr int diagonalStrip = 32;  // the narrower products where a tile meets the diagonal
    static constexpr int trailingStrip = 256;
    static constexpr int trailingTile = 256;
    static constexpr int solveRows = 128;
    static constexpr int solveColumns = 128;
    static constexpr int copyRows = 32;
    // entries of a panel from which the substitution takes it as one matrix-vector product
    static constexpr long long panelSolve = 512;
    // below this work (operations) a loop is not worth waking the team for
    static constexpr double teamWork = 2.0e5;
    // the share of the work above which a block's subtree makes it one of the last blocks
    static constexpr double lastShare = 0.25;
    // equations from which the two orderings may run on two threads, and values (8 MB) from which
    // a factor's pages are first touched on the factorisation's threads, or made at once for one
    static constexpr int sideBySideOrderings = 10000;
    static constexpr std::size_t touchedSideBySide = (std::size_t)1 << 20;
};

#endif
