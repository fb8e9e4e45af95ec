/*
 * Stores a symmetric matrix as its upper band, column by column with half_band entries each,
 * together with the right-hand side B and the solution X. setSize takes the band width from the
 * graph and has to come first; addA and addB then assemble into the arrays, and the solver works
 * on them directly. A solve leaves the factor in A, so zeroA has to precede the next assembly of
 * the matrix.
 */
#include "system_of_eqn/BandSPDLinSOE.h"

#include <cmath>
#include <cstring>
#include <new>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/AlignedDoubles.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/SOEVectors.h"
#include "system_of_eqn/BandSPDLinSolver.h"
#include "system_of_eqn/SquareMatrixForID.h"

BandSPDLinSOE::BandSPDLinSOE(BandSPDLinSolver &theSolver)
    : LinearSOE(theSolver, 3), size(0), half_band(0), A(nullptr), B(nullptr), X(nullptr), vectX(nullptr),
      vectB(nullptr), Asize(0), Bsize(0), factored(false)
{
    theSolver.setLinearSOE(*this);
}

BandSPDLinSOE::~BandSPDLinSOE()
{
    deleteAlignedDoubles(A);
    deleteAlignedDoubles(B);
    deleteAlignedDoubles(X);
    delete vectX;
    delete vectB;
}

int BandSPDLinSOE::setSize(Graph &theGraph)
{
    int result = 0;
    int oldSize = size;
    size = theGraph.getNumVertex();
    half_band = 0;
    Vertex *vertexPtr;
    VertexIter &theVertices = theGraph.getVertices();
    while ((vertexPtr = theVertices()) != nullptr) {
        int vertexNum = vertexPtr->getTag();
        const ID &theAdjacency = vertexPtr->getAdjacency();
        for (int i = 0; i < theAdjacency.Size(); i++) {
            int diff = vertexNum - theAdjacency(i);
            // Only positive differences count: an edge listed at both its ends is measured from
            // the higher number. Edges 0-1 and 1-4 give 3, and the diagonal added below makes
            // half_band 4.
            if (diff > half_band)
                half_band = diff;
        }
    }
    half_band += 1;

    std::size_t newSize = (std::size_t)half_band * (std::size_t)size;
    // Asize is the capacity, not the size in use: A is replaced only when the new band needs more,
    // and a smaller system keeps the larger array.
    if (newSize > Asize) {
        deleteAlignedDoubles(A);
        A = newAlignedDoubles(newSize);
        if (A == nullptr) {
            errorStream << "WARNING BandSPDLinSOE::setSize() :" << " ran out of memory for A (size,ku) (" << size
                        << ", " << half_band - 1 << ") \n";
            Asize = 0;
            // With no equations left, the range tests in addA and setX reject every index, so
            // nothing is written through the null A.
            size = 0;
            result = -1;
        } else
            Asize = newSize;
    }
    for (std::size_t i = 0; i < Asize; i++)
        A[i] = 0.0;
    factored = false;

    if (SOEVectors::sizeVectors(B, X, Bsize, size, "WARNING BandSPDLinSOE::setSize():") < 0)
        result = -1;
    keepRHSEntries(B, size);  // addB adds at the equations and nothing else
    SOEVectors::remakeViews(vectX, vectB, X, B, size, oldSize);

    // The solver comes last because it may read the new size from this object.
    int solverOK = this->getSolver()->setSize();
    if (solverOK < 0) {
        errorStream << "WARNING:BandSPDLinSOE::setSize :" << " solver failed setSize()\n";
        return solverOK;
    }
    return result;
}

int BandSPDLinSOE::addA(const Matrix &m, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    int idSize = id.Size();
    if (idSize != m.noRows() && idSize != m.noCols()) {
        errorStream << "BandSPDLinSOE::addA()\t- Matrix and ID not of similar sizes\n";
        return -1;
    }
    // Reached when just one dimension of m matches the ID; the call is repeated with a square
    // matrix made for that ID.
    if (m.noRows() != id.Size() || m.noCols() != id.Size())
        return BandSPDLinSOE::addA(squareMatrixForID(m, id.Size()), id, fact);
    for (int i = 0; i < idSize; i++) {
        int col = id(i);
        if (col < size && col >= 0) {
            // Points at the diagonal, the last entry of the column. With half_band = 3 and col = 4
            // it is A[14], and row 2, the topmost row of the band, is A[12].
            double *coliiPtr = A + ((std::size_t)col + 1) * half_band - 1;
            int minColRow = col - half_band + 1;
            for (int j = 0; j < idSize; j++) {
                int row = id(j);
                // Entries below the diagonal are skipped, since their mirror entries above it
                // carry the same value; m is therefore taken to be symmetric. Negative or too
                // large equation numbers drop out here too. An equation that appears twice in the
                // ID gets all four of its entries on the diagonal.
                if (row < size && row >= 0 && row <= col && row >= minColRow) {
                    if (fact == 1.0)
                        coliiPtr[row - col] += m(j, i);
                    else
                        coliiPtr[row - col] += fact * m(j, i);
                }
            }
        }
    }
    return 0;
}

void BandSPDLinSOE::zeroA()
{
    for (std::size_t i = 0; i < Asize; i++)
        A[i] = 0.0;
    // Without this the next solve would take the newly assembled matrix for a factor.
    factored = false;
}

int BandSPDLinSOE::sendSelf(int commitTag, Channel &theChannel)
{
    errorStream << "BandSPDLinSOE::sendSelf() - not implemented\n";
    return -1;
}

int BandSPDLinSOE::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker)
{
    errorStream << "BandSPDLinSOE::recvSelf( - not implemented\n";
    return -1;
}

int BandSPDLinSOE::getNumEqn() const { return size; }

int BandSPDLinSOE::addB(const Vector &v, const ID &id, double fact)
{
    // A zero factor returns before the size check, so mismatched sizes go unreported in that case.
    if (fact == 0.0)
        return 0;
    if (id.Size() != v.Size()) {
        errorStream << "BandSPDLinSOE::addB()\t- Vector and ID not of similar sizes\n";
        return -1;
    }
    SOEVectors::addB(B, size, v, id, fact);
    return 0;
}

int BandSPDLinSOE::setB(const Vector &v, double fact) { return SOEVectors::setB(B, size, v, fact, "BandSPDLinSOE"); }

void BandSPDLinSOE::zeroB()
{
    for (int i = 0; i < size; i++)
        B[i] = 0.0;
}

void BandSPDLinSOE::setX(int loc, double value)
{
    // An index out of range is ignored without a message.
    if (loc < size && loc >= 0)
        X[loc] = value;
}

void BandSPDLinSOE::setX(const Vector &x)
{
    if (x.Size() == size && vectX != nullptr)
        *vectX = x;
}

const Vector &BandSPDLinSOE::getX() { return SOEVectors::view(vectX, "BandSPDLinSOE", "::getX - vectX == 0"); }

const Vector &BandSPDLinSOE::getB() { return SOEVectors::view(vectB, "BandSPDLinSOE", "::getB - vectB == 0"); }

double BandSPDLinSOE::normRHS() { return SOEVectors::norm(B, size); }

int BandSPDLinSOE::setSolver(BandSPDLinSolver &newSolver)
{
    // The new solver needs its pointer to this system before its setSize, which may read the size
    // through it. With size 0 that call is left to the later setSize of the system.
    newSolver.setLinearSOE(*this);
    if (size != 0) {
        int solverOK = newSolver.setSize();
        if (solverOK < 0) {
            errorStream << "WARNING:BandSPDLinSOE::setSolver :" << "the new solver could not setSeize() - staying with old\n";
            // Returning here skips LinearSOE::setSolver, so the new solver is not registered with
            // the base class.
            return solverOK;
        }
    }
    return LinearSOE::setSolver(newSolver);
}
