/*
 * Stores a dense system and assembles element matrices and vectors into it, with the solver
 * working directly on the same arrays. setSize allocates for the equations of the graph and then
 * sizes the solver; after that the order is zeroA, addA, solve. The factored flag links the two
 * classes: the solver sets it once A holds LU factors, and setSize and zeroA clear it.
 */
#include "system_of_eqn/FullGenLinSOE.h"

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
#include "system_of_eqn/DenseAssembly.h"
#include "system_of_eqn/SOEVectors.h"
#include "system_of_eqn/FullGenLinSolver.h"
#include "system_of_eqn/SquareMatrixForID.h"

FullGenLinSOE::FullGenLinSOE(FullGenLinSolver &theSolver)
    : LinearSOE(theSolver, 1), size(0), A(nullptr), B(nullptr), X(nullptr), vectX(nullptr), vectB(nullptr),
      Asize(0), Bsize(0), factored(false)
{
    // Gives the solver its way back to this storage; the base class holds the solver and deletes
    // it.
    theSolver.setLinearSOE(*this);
}

FullGenLinSOE::~FullGenLinSOE()
{
    deleteAlignedDoubles(A);
    deleteAlignedDoubles(B);
    deleteAlignedDoubles(X);
    delete vectX;
    delete vectB;
}

int FullGenLinSOE::setSize(Graph &theGraph)
{
    int result = 0;
    int oldSize = size;
    size = theGraph.getNumVertex();

    // Widened before multiplying: 50000 equations need 2500000000 entries, more than a 32-bit int
    // can hold.
    std::size_t newSize = (std::size_t)size * (std::size_t)size;
    if (newSize > Asize) {
        deleteAlignedDoubles(A);
        A = newAlignedDoubles(newSize);
        if (A == nullptr) {
            errorStream << "WARNING FullGenLinSOE::FullGenLinSOE :" << " ran out of memory for A (size,size) ("
                        << size << ", " << size << ") \n";
            // With size and Asize at 0 the clearing loop below does not touch the null A.
            size = 0;
            Asize = 0;
            result = -1;
        } else
            Asize = newSize;
    }
    for (std::size_t i = 0; i < Asize; i++)
        A[i] = 0.0;
    factored = false;

    if (SOEVectors::sizeVectors(B, X, Bsize, size, "WARNING FullGenLinSOE::FullGenLinSOE :") < 0)
        result = -1;
    // Has to follow sizeVectors, since it is handed the X and B that call may have replaced.
    SOEVectors::remakeViews(vectX, vectB, X, B, size, oldSize);

    // Comes last because the solver reads the new size; its error code takes precedence over
    // result.
    int solverOK = this->getSolver()->setSize();
    if (solverOK < 0) {
        errorStream << "WARNING:FullGenLinSOE::setSize :" << " solver failed setSize()\n";
        return solverOK;
    }
    return result;
}

// Adds fact times m at the equations in id. It leaves factored alone, so after a solve zeroA must
// come first, or the terms would be added to LU factors.
int FullGenLinSOE::addA(const Matrix &m, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    int idSize = id.Size();
    // One matching dimension is enough to go on: with three ids a 3 x 4 matrix is passed through
    // squareMatrixForID, while a 4 x 4 one is refused.
    if (idSize != m.noRows() && idSize != m.noCols()) {
        errorStream << "FullGenLinSOE::addA()\t- Matrix and ID not of similar sizes\n";
        return -1;
    }
    if (m.noRows() != id.Size() || m.noCols() != id.Size())
        return FullGenLinSOE::addA(squareMatrixForID(m, id.Size()), id, fact);
    return addDense(A, size, m, id, fact);
}

void FullGenLinSOE::zeroA()
{
    std::size_t n2 = (std::size_t)size * (std::size_t)size;
    for (std::size_t i = 0; i < n2; i++)
        A[i] = 0.0;
    factored = false;
}

int FullGenLinSOE::getNumEqn() const { return size; }

int FullGenLinSOE::addB(const Vector &v, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    if (id.Size() != v.Size()) {
        errorStream << "FullGenLinSOE::addB()\t- Vector and ID not of similar sizes\n";
        return -1;
    }
    SOEVectors::addB(B, size, v, id, fact);
    return 0;
}

int FullGenLinSOE::setB(const Vector &v, double fact) { return SOEVectors::setB(B, size, v, fact, "FullGenLinSOE"); }

void FullGenLinSOE::zeroB()
{
    for (int i = 0; i < size; i++)
        B[i] = 0.0;
}

void FullGenLinSOE::setX(int loc, double value)
{
    // Locations outside the system are ignored without a message.
    if (loc < size && loc >= 0)
        X[loc] = value;
}

void FullGenLinSOE::setX(const Vector &x)
{
    if (x.Size() == size && vectX != nullptr)
        *vectX = x;
}

const Vector &FullGenLinSOE::getX() { return SOEVectors::view(vectX, "FullGenLinSOE", "::getX - vectX == 0"); }

const Vector &FullGenLinSOE::getB() { return SOEVectors::view(vectB, "FullGenLinSOE", "::getB - vectB == 0"); }

double FullGenLinSOE::normRHS() { return SOEVectors::norm(B, size); }
