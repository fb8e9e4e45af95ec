/*
 * Assembles a symmetric system straight into the storage of its factor, which numbers the
 * equations in its own order. setSize builds the adjacency and runs the symbolic factorisation;
 * from then on storage.newNumber translates a caller's equation into the factor's. B is held in
 * the new order, and getB translates it back into outerB. addA records where the entries of each
 * ID go, so that repeated assembly can write through pointers, and falls back to searching when no
 * record is available.
 */
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SquareMatrixForID.h"

#include <algorithm>
#include <new>
#include <vector>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "core/AlignedDoubles.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/SOEVectors.h"
#include "system_of_eqn/SymSparseLinSolver.h"

SymSparseLinSOE::SymSparseLinSOE(SymSparseLinSolver &theSolver, int ordering)
    : LinearSOE(theSolver, 11), size(0), nnz(0), B(nullptr), X(nullptr), vectX(nullptr), vectB(nullptr),
      outerB(nullptr), Bsize(0), factored(false), orderingChoice(ordering)
{
    theSolver.setLinearSOE(*this);
}

SymSparseLinSOE::~SymSparseLinSOE()
{
    deleteAlignedDoubles(B);
    deleteAlignedDoubles(X);
    delete vectX;
    delete vectB;
    delete outerB;
}

int SymSparseLinSOE::getNumEqn() const { return size; }

int SymSparseLinSOE::setSize(Graph &theGraph)
{
    int result = 0;
    int oldSize = size;
    size = theGraph.getNumVertex();
    factored = false;

    if (SOEVectors::sizeVectors(B, X, Bsize, size, "WARNING SymSparseLinSOE::SymSparseLinSOE :") < 0)
        result = -1;
    SOEVectors::remakeViews(vectX, vectB, X, B, size, oldSize);
    // A separate vector is needed because B is in the factor's order and cannot be returned to
    // callers as it stands.
    if (outerB == nullptr || outerB->Size() != size) {
        delete outerB;
        outerB = new Vector(size);
    }

    // the adjacency compressed by rows, each row ascending
    std::vector<int> adjStart(size + 1, 0);
    // Holds off-diagonal neighbours only, each coupling appearing in both rows. The chain 0-1-2
    // gives adjStart 0, 1, 3, 4 and colA 1, 0 2, 1, so nnz is 4.
    std::vector<int> colA;
    nnz = 0;
    for (int i = 0; i < size; i++) {
        Vertex *theVertex = theGraph.getVertexPtr(i);
        if (theVertex == nullptr) {
            errorStream << "WARNING:SymSparseLinSOE::setSize :" << " vertex " << i
                        << " not in graph! - size set to 0\n";
            size = 0;
            // Brings the storage down to an empty system as well, to agree with size = 0.
            storage.symbolicFactorization(0, adjStart, colA, orderingChoice);
            return -1;
        }
        const ID &adj = theVertex->getAdjacency();
        for (int k = 0; k < adj.Size(); k++)
            if (adj(k) >= 0 && adj(k) < size && adj(k) != i)
                colA.push_back(adj(k));
        // Sorts only the part appended for row i. The iterators are taken after the appends, which
        // may have moved the vector.
        std::sort(colA.begin() + adjStart[i], colA.end());
        adjStart[i + 1] = (int)colA.size();
    }
    nnz = (int)colA.size();
    // The recorded positions are pointers to entries of this storage, so they have to be cleared
    // after it is rebuilt.
    if (storage.symbolicFactorization(size, adjStart, colA, orderingChoice) < 0) {
        errorStream << "WARNING SymSparseLinSOE::setSize : symbolic factorization failed\n";
        size = 0;
        return -1;
    }
    // the kept places may take up to twice the entries of the factor, about an element's pairs
    // per stored entry of the matrix
    positions.clear(2 * (std::size_t)storage.numOffDiagonal() + 8 * (std::size_t)(nnz + size) + 4096, true);
    return result;
}

int SymSparseLinSOE::addA(const Matrix &m, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    int idSize = id.Size();
    // This return also ensures that the matrix is not empty when the address of m(0, 0) is taken
    // further down.
    if (idSize == 0)
        return 0;
    if (idSize != m.noRows() && idSize != m.noCols()) {
        errorStream << "SymSparseLinSOE::addA() " << " - Matrix and ID not of similiar sizes\n";
        return -1;
    }
    if (m.noRows() != idSize || m.noCols() != idSize)
        return SymSparseLinSOE::addA(squareMatrixForID(m, idSize), id, fact);
    typedef AssemblyPositions<double *>::Slot Slot;
    // A null slot means that no places are known for this ID. record may return null too, and then
    // the entries are searched for on every call.
    const Slot *slot = positions.lookup(id);
    if (slot == nullptr) {
        Slot *fresh = positions.record(id, size);
        if (fresh != nullptr) {
            // the places of the pairs (a, b >= a) of the local positions in range
            int k = (int)fresh->local.size();
            // The places run row by row through the upper triangle. For k = 3 the order is 00, 01,
            // 02, 11, 12, 22, so pair (a, b) is at place[b - a] once the earlier rows, of lengths
            // 3 and 2, have been passed.
            double **place = fresh->positions.data();
            for (int a = 0; a < k; a++) {
                int ra = storage.newNumber[id(fresh->local[a])];
                *place++ = storage.diagonalEntry(ra);
                for (int b = a + 1; b < k; b++) {
                    int rb = storage.newNumber[id(fresh->local[b])];
                    // Two cases are kept apart. Null marks two local positions that share one
                    // equation, and a pair without an entry in the factor points to outside, so
                    // its sum goes there and the loops need no extra test.
                    double *entry;
                    if (ra == rb)
                        entry = nullptr;
                    else
                        entry = ra > rb ? storage.lowerEntry(ra, rb) : storage.lowerEntry(rb, ra);
                    *place++ = entry != nullptr ? entry : (ra == rb ? nullptr : &outside);
                }
            }
            // True when no local position was left out and no equation repeats; then the element
            // matrix can be read directly, without local indices or null tests.
            fresh->plain = k == idSize;
            for (double *p : fresh->positions)
                fresh->plain = fresh->plain && p != nullptr;
            slot = fresh;
        }
    }
    if (slot == nullptr) {
        addBySearch(m, id, fact);
        return 0;
    }
    // the element matrix is taken as symmetric: its upper triangle over the local positions
    int k = (int)slot->local.size();
    double *const *place = slot->positions.data();
    if (slot->plain && m.noRows() == k && m.noCols() == k) {
        // the same sums over every position of the matrix, each pair to its own entry
        const double *column = &m(0, 0);
        // The matrix is stored by columns, so column[b * rows + a] is m(a, b).
        const int rows = m.noRows();
        for (int a = 0; a < k; a++) {
            *place[0] += fact * column[a * rows + a];
            for (int b = a + 1; b < k; b++)
                *place[b - a] += fact * column[b * rows + a];
            place += k - a;
        }
        return 0;
    }
    const int *local = slot->local.data();
    // When two positions share an equation, m(a, b) and m(b, a) both fall on its diagonal, hence
    // the factor 2. For rows (3, -3) and (-3, 3) with both positions on one equation, the diagonal
    // receives 3 - 6 + 3 = 0.
    for (int a = 0; a < k; a++) {
        int pa = local[a];
        *place[0] += fact * m(pa, pa);
        for (int b = a + 1; b < k; b++) {
            double v = fact * m(pa, local[b]);
            double *entry = place[b - a];
            if (entry != nullptr)
                *entry += v;
            else
                *place[0] += 2.0 * v;  // a second local position of equation a's
        }
        place += k - a;
    }
    return 0;
}

// Makes the same sums as the recorded path but locates each entry through storage. localPos and
// localNew are members, refilled on each call, and stay parallel: entry a gives the matrix index
// and the factor's equation number.
void SymSparseLinSOE::addBySearch(const Matrix &m, const ID &id, double fact)
{
    int idSize = id.Size();
    // the local positions in range with their new numbers
    localNew.clear();
    localPos.clear();
    for (int p = 0; p < idSize; p++) {
        int eq = id(p);
        if (eq >= 0 && eq < size) {
            localPos.push_back(p);
            localNew.push_back(storage.newNumber[eq]);
        }
    }
    int k = (int)localPos.size();
    for (int a = 0; a < k; a++) {
        int pa = localPos[a], ra = localNew[a];
        storage.addDiagonal(ra, fact * m(pa, pa));
        for (int b = a + 1; b < k; b++) {
            int pb = localPos[b], rb = localNew[b];
            if (ra == rb) {
                storage.addDiagonal(ra, 2.0 * fact * m(pa, pb));
                continue;
            }
            double v = fact * m(pa, pb);
            // Only the lower triangle is stored, so the larger new number has to be passed as the
            // row. Renumbering can reverse the order the two equations had in the ID.
            if (ra > rb)
                storage.addLower(ra, rb, v);
            else
                storage.addLower(rb, ra, v);
        }
    }
}

int SymSparseLinSOE::addB(const Vector &v, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    int idSize = id.Size();
    if (idSize != v.Size()) {
        errorStream << "SymSparseLinSOE::addB() " << " - Vector and ID not of similar sizes\n";
        return -1;
    }
    // An equation that occurs twice in the ID receives both contributions; numbers outside the
    // system are skipped.
    for (int i = 0; i < idSize; i++) {
        int eq = id(i);
        if (eq >= 0 && eq < size)
            B[storage.newNumber[eq]] += fact * v(i);
    }
    return 0;
}

int SymSparseLinSOE::setB(const Vector &v, double fact)
{
    // A zero factor leaves B as it was; zeroB is the call that clears it. Otherwise the values are
    // replaced, not added.
    if (fact == 0.0)
        return 0;
    if (v.Size() != size) {
        errorStream << "WARNING SymSparseLinSOE::setB() -" << " incomptable sizes " << size << " and " << v.Size()
                    << "\n";
        return -1;
    }
    for (int i = 0; i < size; i++)
        B[storage.newNumber[i]] = fact * v(i);
    return 0;
}

void SymSparseLinSOE::zeroA()
{
    storage.zero();
    // The pattern is unchanged, so positions is only restarted here, whereas setSize clears it
    // because the storage is rebuilt.
    positions.restart();
    factored = false;
}

void SymSparseLinSOE::zeroB()
{
    for (int i = 0; i < size; i++)
        B[i] = 0.0;
}

void SymSparseLinSOE::setX(int loc, double value)
{
    // loc indexes X directly, without the renumbering that B goes through.
    if (loc < size && loc >= 0)
        X[loc] = value;
}

void SymSparseLinSOE::setX(const Vector &x)
{
    if (x.Size() == size && vectX != nullptr)
        *vectX = x;
}

const Vector &SymSparseLinSOE::getX() { return SOEVectors::view(vectX, "SymSparseLinSOE", "::getX - vectX == 0"); }

const Vector &SymSparseLinSOE::getB()
{
    // Called for its check of vectB; the returned view is not used because it follows the factor's
    // order. outerB is refilled on each call, so a reference obtained earlier shows later changes
    // to B only after getB is called again.
    SOEVectors::view(vectB, "SymSparseLinSOE", "::getB - vectB == 0");
    for (int i = 0; i < size; i++)
        (*outerB)(i) = B[storage.newNumber[i]];
    return *outerB;
}

// B can be used in the factor's order, since renumbering only permutes its entries.
double SymSparseLinSOE::normRHS() { return SOEVectors::norm(B, size); }
