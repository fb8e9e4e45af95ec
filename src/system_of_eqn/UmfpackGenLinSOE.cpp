/*
 * Assembles a sparse matrix stored by rows, with its right-hand side and solution, and decides
 * when the factors held by the solver may be used again. setSize lays out the pattern and forgets
 * the remembered places; addA then finds the places of an element's entries once and reuses them.
 * The factored flag links assembly and solving: while it is set addA changes nothing, and zeroA
 * normally clears it. When factors are to be kept, zeroA puts the factored values aside so that a
 * later solve can compare the new matrix with them.
 */
#include "system_of_eqn/UmfpackGenLinSOE.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "analysis/AnalysisModel.h"
#include "analysis/ConstraintHandler.h"
#include "analysis/Graph.h"
#include "core/AlignedDoubles.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/SOEVectors.h"
#include "system_of_eqn/SparsePattern.h"
#include "system_of_eqn/SquareMatrixForID.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

UmfpackGenLinSOE::UmfpackGenLinSOE(UmfpackGenLinSolver &theSolver, int factLVALUE, int factoredOnce, int printTimeFlag)
    : LinearSOE(theSolver, 10), size(0), nnz(0), A(nullptr), B(nullptr), X(nullptr), colA(nullptr),
      rowStartA(nullptr), lValue(0), vectX(nullptr), vectB(nullptr), Asize(0), Bsize(0), factored(false),
      lValueFact(factLVALUE), factorOnce(factoredOnce), printTime(printTimeFlag), theModel(nullptr),
      penaltyTerms(false)
{
    theSolver.setUmfpackSOE(*this);
}

UmfpackGenLinSOE::~UmfpackGenLinSOE()
{
    delete[] A;
    delete[] keptA;
    // B and X need the release function of the aligned doubles, unlike the arrays freed with
    // delete[].
    deleteAlignedDoubles(B);
    deleteAlignedDoubles(X);
    delete[] colA;
    delete[] rowStartA;
    delete vectX;
    delete vectB;
}

int UmfpackGenLinSOE::setLinks(AnalysisModel &model)
{
    theModel = &model;
    return 0;
}

int UmfpackGenLinSOE::setSize(Graph &theGraph)
{
    ConstraintHandler *handler = theModel != nullptr ? theModel->getHandlerPtr() : nullptr;
    penaltyTerms = handler != nullptr && handler->addsPenaltyTerms();
    int result = 0;
    int oldSize = size;
    size = theGraph.getNumVertex();

    nnz = SparsePattern::countEntries(theGraph);
    // UMFPACK 5 keeps its factors in its own memory: the values need nnz entries only, and
    // lValue is the figure the older interface reserved.
    long long values = static_cast<long long>(lValueFact) * nnz;
    // The product is formed in 64 bits and capped: a factor of 10 with 300000000 entries gives
    // 3000000000, which is stored as 2147483647.
    lValue = values < 0x7fffffffLL ? static_cast<int>(values) : 0x7fffffff;

    if (SparsePattern::sizeEntries(A, colA, Asize, nnz, size, "WARNING UmfpackGenLinSOE::UmfpackGenLinSOE :",
                                   "colA") < 0)
        result = -1;
    // Factors and values put aside belong to the old pattern, so neither may be used after a
    // resize.
    factored = false;
    factorsKept = false;

    if (SOEVectors::sizeVectors(B, X, Bsize, size, "WARNING UmfpackGenLinSOE::UmfpackGenLinSOE :",
                                &rowStartA) < 0)
        result = -1;
    SOEVectors::remakeViews(vectX, vectB, X, B, size, oldSize);

    if (SparsePattern::fill(theGraph, size, colA, rowStartA, "UmfpackGenLinSOE") < 0) {
        size = 0;
        return -1;
    }
    // the kept places may take up to eight times the entries of A
    positions.clear(8 * (std::size_t)nnz + 4096, false);

    int solverOK = this->getSolver()->setSize();
    if (solverOK < 0) {
        errorStream << "WARNING:UmfpackGenLinSOE::setSize :" << " solver failed setSize()\n";
        return solverOK;
    }
    return result;
}

int UmfpackGenLinSOE::addA(const Matrix &m, const ID &id, double fact)
{
    // The kept factors are the operator until zeroA releases them.
    if (factored)
        return 0;
    if (fact == 0.0)
        return 0;
    int idSize = id.Size();
    // Only a matrix with neither dimension equal to the size of id is refused. For an id of 6, a 5
    // by 8 matrix returns -1, while a 6 by 8 one goes through squareMatrixForID and is added by a
    // second call.
    if (idSize != m.noRows() && idSize != m.noCols()) {
        errorStream << "UmfpackGenLinSOE::addA() " << " - Matrix and ID not of similar sizes\n";
        return -1;
    }
    if (m.noRows() != id.Size() || m.noCols() != id.Size())
        return UmfpackGenLinSOE::addA(squareMatrixForID(m, id.Size()), id, fact);
    typedef AssemblyPositions<int>::Slot Slot;
    const Slot *slot = positions.lookup(id);
    if (slot == nullptr) {
        Slot *fresh = positions.record(id, size);
        // Without a record to fill, the element is still added, through SparsePattern::add, and no
        // places are kept for it.
        if (fresh == nullptr) {
            SparsePattern::add<false>(A, colA, rowStartA, size, m, id, fact);
            return 0;
        }
        int *place = fresh->positions.data();
        // The equation numbers index rowStartA unchecked, so local must list only positions of id
        // whose equation lies in 0 .. size - 1.
        for (int i : fresh->local) {
            int e = id(i);
            const int *first = colA + rowStartA[e], *last = colA + rowStartA[e + 1];
            for (int j : fresh->local) {
                // The binary search relies on ascending columns within a row. If the row starts at
                // place 10 with columns 1, 4, 7, then column 4 gives place 11, while column 5
                // stops at 7 and gives -1.
                const int *pos = std::lower_bound(first, last, id(j));
                *place++ = (pos != last && *pos == id(j)) ? (int)(pos - colA) : -1;
            }
        }
        slot = fresh;
    }
    // row e = id(i) of A takes m(i, j) at column id(j)
    int k = (int)slot->local.size();
    const int *local = slot->local.data();
    const int *place = slot->positions.data();
    // place runs on through both loops in the order in which the places were recorded, row by row:
    // local = {0, 2} reads them for (0,0), (0,2), (2,0), (2,2). Changing one loop order means
    // changing the other.
    for (int a = 0; a < k; a++) {
        int i = local[a];
        if (fact == 1.0) {
            for (int b = 0; b < k; b++, place++)
                if (*place >= 0)
                    A[*place] += m(i, local[b]);
        } else {
            for (int b = 0; b < k; b++, place++)
                if (*place >= 0)
                    A[*place] += fact * m(i, local[b]);
        }
    }
    return 0;
}

void UmfpackGenLinSOE::zeroA()
{
    positions.restart();
    // Here A keeps its values and factored stays true, so the addA calls that follow are ignored
    // as well.
    if (factorOnce == 1 && factored)
        return;
    factorsKept = false;
    if (keepFactors && factored) {
        // The spare array is made again only when the size of A has changed. If it cannot be
        // allocated, factorsKept stays false and the matrix is simply factored anew.
        if (keptSize != Asize) {
            delete[] keptA;
            keptA = new (std::nothrow) double[Asize];
            keptSize = keptA != nullptr ? Asize : 0;
        }
        if (keptA != nullptr) {
            std::swap(A, keptA);
            factorsKept = true;
        }
    }
    // This must follow the swap, because the array that has just become A holds older or
    // uninitialised values.
    for (int i = 0; i < Asize; i++)
        A[i] = 0.0;
    factored = false;
}

void UmfpackGenLinSOE::keepFactorsOfUnchangedMatrix(bool keep)
{
    keepFactors = keep;
    if (!keep)
        factorsKept = false;
}

int UmfpackGenLinSOE::solve()
{
    // After this solve the factors may no longer be those of keptA, so the claim is dropped first;
    // the next zeroA can set it again.
    factorsKept = false;
    return LinearSOE::solve();
}

int UmfpackGenLinSOE::solveWithFactorsOfUnchangedMatrix()
{
    // The comparison is bit for bit over the nnz stored entries, so even 0.0 against -0.0 counts
    // as a change and leads to a new factorisation.
    if (!factored && factorsKept && nnz > 0 &&
        std::memcmp(A, keptA, static_cast<std::size_t>(nnz) * sizeof(double)) == 0)
        factored = true;
    return solve();
}

// Nothing of the system travels: its record is its solver's.
int UmfpackGenLinSOE::sendSelf(int commitTag, Channel &theChannel)
{
    LinearSOESolver *solver = getSolver();
    if (solver == nullptr) {
        errorStream << "WARNING " << "UmfpackGenLinSOE::sendSelf()" << " - no solver to send!\n";
        return -1;
    }
    if (solver->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "WARNING " << "UmfpackGenLinSOE::sendSelf()" << " - failed to send solver\n";
        return -1;
    }
    return 0;
}

// A new solver receives; on success it replaces the one the system had (which the system owns).
int UmfpackGenLinSOE::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker)
{
    UmfpackGenLinSolver *solver = new UmfpackGenLinSolver();
    if (solver->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "WARNING " << "UmfpackGenLinSOE::recvSelf()" << " - failed to recv solver\n";
        delete solver;
        return -1;
    }
    solver->setUmfpackSOE(*this);
    LinearSOESolver *old = getSolver();
    // The new solver is installed before the old one is deleted, so the system does not hold a
    // pointer to a deleted solver.
    setSolver(*solver);
    if (old != solver)
        delete old;
    return 0;
}

int UmfpackGenLinSOE::getNumEqn() const { return size; }

// Element matrices formed as T^T k T are symmetric only to rounding, so the pairs are compared
// against the largest entry of the two rows. The pattern is symmetric, so the rows taken in order
// meet the entries below the diagonal of each later row c in the order of their columns: a cursor
// per row walks them, and every mirror is found without a search.
bool UmfpackGenLinSOE::isSymmetric()
{
    if (size == 0 || A == nullptr)
        return true;
    rowMax.assign(size, 0.0);
    mirrorAt.resize(size);
    for (int e = 0; e < size; e++) {
        mirrorAt[e] = rowStartA[e];
        for (int k = rowStartA[e]; k < rowStartA[e + 1]; k++)
            rowMax[e] = std::max(rowMax[e], std::fabs(A[k]));
    }
    for (int e = 0; e < size; e++) {
        // Walking back from the end of the row visits just the entries right of the diagonal. In a
        // full 3 by 3 matrix, row 0 checks (0,2) and (0,1), moving the cursors of rows 2 and 1
        // past column 0; row 1 then finds row 2's cursor at column 1.
        int k = rowStartA[e + 1] - 1;
        for (; k >= rowStartA[e] && colA[k] > e; k--) {
            int c = colA[k], &m = mirrorAt[c];
            if (m >= rowStartA[c + 1] || colA[m] != e)
                return false;  // not a symmetric pattern
            // With a largest entry of 1.0e6 in the two rows, a pair may differ by up to 1.0e-6.
            if (std::fabs(A[k] - A[m]) > 1.0e-12 * std::max(rowMax[e], rowMax[c]))
                return false;
            m++;
        }
    }
    return true;
}

int UmfpackGenLinSOE::addB(const Vector &v, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    if (id.Size() != v.Size()) {
        errorStream << "UmfpackGenLinSOE::addB() " << " - Vector and ID not of similar sizes\n";
        return -1;
    }
    SOEVectors::addB(B, size, v, id, fact);
    return 0;
}

int UmfpackGenLinSOE::setB(const Vector &v, double fact) { return SOEVectors::setB(B, size, v, fact, "UmfpackGenLinSOE"); }

void UmfpackGenLinSOE::zeroB()
{
    for (int i = 0; i < size; i++)
        B[i] = 0.0;
}

void UmfpackGenLinSOE::setX(int loc, double value)
{
    if (loc < size && loc >= 0)
        X[loc] = value;
}

void UmfpackGenLinSOE::setX(const Vector &x)
{
    // A vector of another length is ignored without a message, and the solution stays as it was.
    if (x.Size() == size && vectX != nullptr)
        *vectX = x;
}

const Vector &UmfpackGenLinSOE::getX() { return SOEVectors::view(vectX, "UmfpackGenLinSOE", "::getX - vectX == 0"); }

const Vector &UmfpackGenLinSOE::getB() { return SOEVectors::view(vectB, "UmfpackGenLinSOE", "::getB - vectB == 0"); }

double UmfpackGenLinSOE::normRHS() { return SOEVectors::norm(B, size); }
