/*
 * Stores a linear system whose matrix is kept as its diagonal alone, in plain arrays that the
 * solver reads and writes directly. setSize takes the number of equations from the graph's
 * vertices and must come before assembly; addA and addB then accumulate contributions by equation
 * number. After a successful solve A may hold reciprocals, marked by isAfactored, so zeroA has to
 * precede the assembly of a new matrix. The right-hand side can change alone, which lets the
 * solver reuse A.
 */
#include "system_of_eqn/DiagonalSOE.h"

#include <cmath>
#include <cstring>
#include <new>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/SOEVectors.h"
#include "system_of_eqn/DiagonalSolver.h"

DiagonalSOE::DiagonalSOE(DiagonalSolver &theSolver)
    : LinearSOE(theSolver, 19), size(0), A(nullptr), B(nullptr), X(nullptr), vectX(nullptr), vectB(nullptr),
      isAfactored(false)
{
    // The solver is handed this object while it is still empty: size is 0 and the arrays are null
    // until setSize.
    theSolver.setLinearSOE(*this);
}

DiagonalSOE::~DiagonalSOE()
{
    delete[] A;
    delete[] B;
    delete[] X;
    delete vectX;
    delete vectB;
}

int DiagonalSOE::setSize(Graph &theGraph)
{
    int oldSize = size;
    size = theGraph.getNumVertex();
    // The comparison is with the last size, not the largest so far: going from 10 to 6 equations
    // keeps the arrays, and going on to 8 allocates again.
    if (size > oldSize) {
        delete[] A;
        delete[] B;
        delete[] X;
        A = new (std::nothrow) double[size];
        B = new (std::nothrow) double[size];
        X = new (std::nothrow) double[size];
        if (A == nullptr || B == nullptr || X == nullptr) {
            errorStream << "ERROR DiagonalSOE::setSize() - " << " ran out of memory for size: " << size << "\n";
            delete[] A;
            delete[] B;
            delete[] X;
            A = B = X = nullptr;
            // With size 0 the loops of zeroA and zeroB and the range tests of addA and setX never
            // reach the null arrays.
            size = 0;
            delete vectX;
            delete vectB;
            vectX = new Vector(X, 0);
            vectB = new Vector(B, 0);
            return -1;
        }
    }
    SOEVectors::remakeViews(vectX, vectB, X, B, size, oldSize);
    for (int i = 0; i < size; i++) {
        A[i] = 0.0;
        B[i] = 0.0;
        X[i] = 0.0;
    }
    // A was zeroed: it holds no reciprocals any more.
    isAfactored = false;

    int solverOK = this->getSolver()->setSize();
    if (solverOK < 0) {
        errorStream << "WARNING DiagonalSOE::setSize :" << " solver failed setSize()\n";
        return solverOK;
    }
    return 0;
}

// Adds only the diagonal terms of m and drops the rest. With id = (3, -1), m(0,0) goes to A[3] and
// m(1,1) is skipped. An equation listed twice receives both of its terms.
int DiagonalSOE::addA(const Matrix &m, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    int idSize = id.Size();
    if (idSize > m.noRows() || idSize > m.noCols()) {
        errorStream << "DiagonalSOE::addA() - Matrix and ID not of similar sizes\n";
        return -1;
    }
    for (int i = 0; i < idSize; i++) {
        int pos = id(i);
        if (pos < size && pos >= 0) {
            if (fact == 1.0)
                A[pos] += m(i, i);
            else if (fact == -1.0)
                A[pos] -= m(i, i);
            else
                A[pos] += fact * m(i, i);
        }
    }
    return 0;
}

// Clearing the flag with the values makes the next solve check and invert the newly assembled
// diagonal instead of multiplying by it.
void DiagonalSOE::zeroA()
{
    for (int i = 0; i < size; i++)
        A[i] = 0.0;
    isAfactored = false;
}

int DiagonalSOE::getNumEqn() const { return size; }

int DiagonalSOE::addB(const Vector &v, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    if (id.Size() != v.Size()) {
        errorStream << "DiagonalSOE::addB() - Vector and ID not of similar sizes\n";
        return -1;
    }
    SOEVectors::addB(B, size, v, id, fact);
    return 0;
}

int DiagonalSOE::setB(const Vector &v, double fact) { return SOEVectors::setB(B, size, v, fact, "DiagonalSOE"); }

void DiagonalSOE::zeroB()
{
    for (int i = 0; i < size; i++)
        B[i] = 0.0;
}

void DiagonalSOE::setX(int loc, double value)
{
    if (loc < size && loc >= 0)
        X[loc] = value;
}

// A vector of another length, or a call before the views exist, is ignored without a message.
void DiagonalSOE::setX(const Vector &x)
{
    if (x.Size() == size && vectX != nullptr)
        *vectX = x;
}

const Vector &DiagonalSOE::getX() { return SOEVectors::view(vectX, "DiagonalSOE", "::getX - vectX == 0"); }

const Vector &DiagonalSOE::getB() { return SOEVectors::view(vectB, "DiagonalSOE", "::getB - vectB == 0"); }

double DiagonalSOE::normRHS() { return SOEVectors::norm(B, size); }
