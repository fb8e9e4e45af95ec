#include "system_of_eqn/BandGenLinSOE.h"

#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/AlignedDoubles.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/SOEVectors.h"
#include "system_of_eqn/BandGenLinSolver.h"
#include "system_of_eqn/SquareMatrixForID.h"

BandGenLinSOE::BandGenLinSOE(BandGenLinSolver &theSolver)
    : LinearSOE(theSolver, 2), size(0), numSuperD(0), numSubD(0), A(nullptr), B(nullptr), X(nullptr),
      vectX(nullptr), vectB(nullptr), Asize(0), Bsize(0), factored(false)
{
    theSolver.setLinearSOE(*this);
}

BandGenLinSOE::~BandGenLinSOE()
{
    deleteAlignedDoubles(A);
    deleteAlignedDoubles(keptLU);
    deleteAlignedDoubles(B);
    deleteAlignedDoubles(X);
    delete vectX;
    delete vectB;
}

int BandGenLinSOE::setSize(Graph &theGraph)
{
    int result = 0;
    int oldSize = size;
    size = theGraph.getNumVertex();
    numSuperD = 0;
    numSubD = 0;
    Vertex *vertexPtr;
    VertexIter &theVertices = theGraph.getVertices();
    while ((vertexPtr = theVertices()) != nullptr) {
        int vertexNum = vertexPtr->getTag();
        const ID &theAdjacency = vertexPtr->getAdjacency();
        for (int i = 0; i < theAdjacency.Size(); i++) {
            int diff = vertexNum - theAdjacency(i);
            if (diff > 0) {
                if (diff > numSuperD)
                    numSuperD = diff;
            } else if (diff < numSubD)
                numSubD = diff;
        }
    }
    numSubD = -numSubD;
    // The band factorization updates each column below the pivot with an axpy of kl entries; the
    // BLAS kernels run those in blocks of 16 doubles and finish the rest one at a time. A lower band
    // a few entries short of a multiple of 16 is stored as that multiple: the added sub-diagonals
    // hold zeros and stay zero (the multipliers of a band LU lie within the true band), so every
    // column update runs on whole blocks for a few more zero products.
    const int paddedSubD = (numSubD + 15) / 16 * 16;
    if (numSubD >= 12 && paddedSubD - numSubD <= 4)
        numSubD = paddedSubD;

    std::size_t newSize = (std::size_t)size * (std::size_t)(2 * numSubD + numSuperD + 1);
    if (newSize > Asize) {
        deleteAlignedDoubles(A);
        A = newAlignedDoubles(newSize);
        if (A == nullptr) {
            errorStream << "WARNING BandGenLinSOE::BandGenLinSOE :" << " ran out of memory for A (size,super,sub) ("
                        << size << ", " << numSuperD << ", " << numSubD << ") \n";
            Asize = 0;
            size = 0;
            numSubD = 0;
            numSuperD = 0;
            result = -1;
        } else
            Asize = newSize;
    }
    for (std::size_t i = 0; i < Asize; i++)
        A[i] = 0.0;
    factored = false;
    factorsKept = false;

    if (SOEVectors::sizeVectors(B, X, Bsize, size, "WARNING BandGenLinSOE::BandGenLinSOE :") < 0)
        result = -1;
    SOEVectors::remakeViews(vectX, vectB, X, B, size, oldSize);

    int solverOK = this->getSolver()->setSize();
    if (solverOK < 0) {
        errorStream << "WARNING:BandGenLinSOE::setSize :" << " solver failed setSize()\n";
        return solverOK;
    }
    return result;
}

int BandGenLinSOE::addA(const Matrix &m, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    int idSize = id.Size();
    if (idSize != m.noRows() && idSize != m.noCols()) {
        errorStream << "BandGenLinSOE::addA()\t- Matrix and ID not of similar sizes\n";
        return -1;
    }
    if (m.noRows() != id.Size() || m.noCols() != id.Size())
        return BandGenLinSOE::addA(squareMatrixForID(m, id.Size()), id, fact);
    if (idSize == 0)
        return 0;
    // Entry (row, col) lies in the band when -kl <= col - row <= ku; both tests are one unsigned
    // comparison, and the scaling test is made once per call.
    const std::size_t ldA = 2 * numSubD + numSuperD + 1;
    const unsigned bandWidth = static_cast<unsigned>(numSubD + numSuperD);
    const unsigned numEqn = static_cast<unsigned>(size);
    const int *ids = &id(0);
    const int mRows = m.noRows();
    const double *mData = &m(0, 0);
    // The common case: every equation of the element is free and the element's equations span no
    // more than the narrower half of the band, so every entry goes in without a test.
    int lo = ids[0], hi = ids[0];
    for (int i = 1; i < idSize; i++) {
        lo = ids[i] < lo ? ids[i] : lo;
        hi = ids[i] > hi ? ids[i] : hi;
    }
    if (lo >= 0 && hi < size && hi - lo <= (numSubD < numSuperD ? numSubD : numSuperD)) {
        for (int i = 0; i < idSize; i++) {
            double *coliiPtr = A + (std::size_t)ids[i] * ldA + numSubD + numSuperD;
            const double *mCol = mData + (std::size_t)i * mRows;
            if (fact == 1.0)
                for (int j = 0; j < idSize; j++)
                    coliiPtr[ids[j] - ids[i]] += mCol[j];
            else
                for (int j = 0; j < idSize; j++)
                    coliiPtr[ids[j] - ids[i]] += fact * mCol[j];
        }
        return 0;
    }
    for (int i = 0; i < idSize; i++) {
        const int col = ids[i];
        if (static_cast<unsigned>(col) >= numEqn)
            continue;
        double *coliiPtr = A + (std::size_t)col * ldA + numSubD + numSuperD;
        const double *mCol = mData + (std::size_t)i * mRows;
        if (fact == 1.0) {
            for (int j = 0; j < idSize; j++) {
                const int row = ids[j];
                const int diff = col - row;
                if (static_cast<unsigned>(row) < numEqn && static_cast<unsigned>(diff + numSubD) <= bandWidth)
                    coliiPtr[-diff] += mCol[j];
            }
        } else {
            for (int j = 0; j < idSize; j++) {
                const int row = ids[j];
                const int diff = col - row;
                if (static_cast<unsigned>(row) < numEqn && static_cast<unsigned>(diff + numSubD) <= bandWidth)
                    coliiPtr[-diff] += fact * mCol[j];
            }
        }
    }
    return 0;
}

void BandGenLinSOE::zeroA()
{
    factorsKept = false;
    if (keepFactors && factored) {
        if (keptSize != Asize) {
            deleteAlignedDoubles(keptLU);
            keptLU = newAlignedDoubles(Asize);
            keptSize = keptLU != nullptr ? Asize : 0;
        }
        if (keptLU != nullptr) {
            std::swap(A, keptLU);
            factorsKept = true;
        }
    }
    factored = false;
    if (keepFactors) {
        // the kept factors are matched against the whole assembled array
        for (std::size_t i = 0; i < Asize; i++)
            A[i] = 0.0;
        return;
    }
    // The first kl rows of each column only receive the fill-in of the pivoting, which the band
    // factorization clears itself as it reaches them; the band rows below are cleared for assembly.
    const std::size_t ldA = 2 * numSubD + numSuperD + 1;
    const std::size_t bandRows = numSubD + numSuperD + 1;
    for (int col = 0; col < size; col++) {
        double *a = A + col * ldA + numSubD;
        for (std::size_t i = 0; i < bandRows; i++)
            a[i] = 0.0;
    }
}

int BandGenLinSOE::getNumEqn() const { return size; }

int BandGenLinSOE::addB(const Vector &v, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    if (id.Size() != v.Size()) {
        errorStream << "BandGenLinSOE::addB()\t- Vector and ID not of similar sizes\n";
        return -1;
    }
    SOEVectors::addB(B, size, v, id, fact);
    return 0;
}

int BandGenLinSOE::setB(const Vector &v, double fact) { return SOEVectors::setB(B, size, v, fact, "BandGenLinSOE"); }

void BandGenLinSOE::zeroB()
{
    for (int i = 0; i < size; i++)
        B[i] = 0.0;
}

void BandGenLinSOE::setX(int loc, double value)
{
    if (loc < size && loc >= 0)
        X[loc] = value;
}

void BandGenLinSOE::setX(const Vector &x)
{
    if (x.Size() == size && vectX != nullptr)
        *vectX = x;
}

const Vector &BandGenLinSOE::getX() { return SOEVectors::view(vectX, "BandGenLinSOE", "::getX - vectX == 0!"); }

const Vector &BandGenLinSOE::getB() { return SOEVectors::view(vectB, "BandGenLinSOE", "::getB - vectB == 0!"); }

double BandGenLinSOE::normRHS() { return SOEVectors::norm(B, size); }

// Solves without keeping take no copy of A, so the copy of an earlier factorization no longer
// describes the factors a later zeroA puts aside: it is dropped (its storage stays).
void BandGenLinSOE::keepFactorsOfUnchangedMatrix(bool keep)
{
    keepFactors = keep;
    if (!keep) {
        factorsKept = false;
        factoredMatrix.clear();
    }
}

int BandGenLinSOE::solve()
{
    factorsKept = false;
    if (!factored && keepFactors)
        factoredMatrix.assign(A, A + usedSize());
    return LinearSOE::solve();
}

int BandGenLinSOE::solveWithFactorsOfUnchangedMatrix()
{
    const std::size_t n = usedSize();
    if (!factored && factorsKept && factoredMatrix.size() == n &&
        std::memcmp(A, factoredMatrix.data(), n * sizeof(double)) == 0) {
        std::swap(A, keptLU);
        factored = true;
    }
    return solve();
}

int BandGenLinSOE::setSolver(BandGenLinSolver &newSolver)
{
    factorsKept = false;
    newSolver.setLinearSOE(*this);
    if (size != 0) {
        int solverOK = newSolver.setSize();
        if (solverOK < 0) {
            errorStream << "WARNING:BandGenLinSOE::setSolver :" << "the new solver could not setSeize() - staying with old\n";
            return solverOK;
        }
    }
    return LinearSOE::setSolver(newSolver);
}
