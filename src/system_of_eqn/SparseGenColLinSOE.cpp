#include "system_of_eqn/SparseGenColLinSOE.h"

#include <algorithm>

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
#include "system_of_eqn/SparseGenColLinSolver.h"

SparseGenColLinSOE::SparseGenColLinSOE(SparseGenColLinSolver &theSolver)
    : LinearSOE(theSolver, 6), size(0), nnz(0), A(nullptr), B(nullptr), X(nullptr), rowA(nullptr),
      colStartA(nullptr), vectX(nullptr), vectB(nullptr), Asize(0), Bsize(0), factored(false)
{
    theSolver.setLinearSOE(*this);
}

SparseGenColLinSOE::SparseGenColLinSOE()
    : LinearSOE(6), size(0), nnz(0), A(nullptr), B(nullptr), X(nullptr), rowA(nullptr), colStartA(nullptr),
      vectX(nullptr), vectB(nullptr), Asize(0), Bsize(0), factored(false)
{
}

SparseGenColLinSOE::~SparseGenColLinSOE()
{
    delete[] A;
    delete[] B;
    delete[] X;
    delete[] rowA;
    delete[] colStartA;
    delete vectX;
    delete vectB;
}

int SparseGenColLinSOE::setSize(Graph &theGraph)
{
    int result = 0;
    int oldSize = size;
    size = theGraph.getNumVertex();

    int newNNZ = 0;
    Vertex *vertexPtr;
    VertexIter &theVertices = theGraph.getVertices();
    while ((vertexPtr = theVertices()) != nullptr)
        newNNZ += vertexPtr->getAdjacency().Size() + 1;
    nnz = newNNZ;

    if (nnz > Asize) {
        delete[] A;
        delete[] rowA;
        A = new (std::nothrow) double[nnz];
        rowA = new (std::nothrow) int[nnz];
        if (A == nullptr || rowA == nullptr) {
            errorStream << "WARNING SparseGenColLinSOE::SparseGenColLinSOE :"
                        << " ran out of memory for A and rowA with nnz = " << nnz << " \n";
            delete[] A;
            delete[] rowA;
            A = nullptr;
            rowA = nullptr;
            size = 0;
            Asize = 0;
            nnz = 0;
            result = -1;
        } else
            Asize = nnz;
    }
    for (int i = 0; i < Asize; i++)
        A[i] = 0.0;
    factored = false;

    if (SOEVectors::sizeVectors(B, X, Bsize, size, "WARNING SparseGenColLinSOE::SparseGenColLinSOE :", &colStartA) < 0)
        result = -1;
    SOEVectors::remakeViews(vectX, vectB, X, B, size, oldSize);

    if (size != 0) {
        colStartA[0] = 0;
        int startLoc = 0;
        int lastLoc = 0;
        for (int a = 0; a < size; a++) {
            Vertex *theVertex = theGraph.getVertexPtr(a);
            if (theVertex == nullptr) {
                errorStream << "WARNING:SparseGenColLinSOE::setSize :" << " vertex " << a
                            << " not in graph! - size set to 0\n";
                size = 0;
                return -1;
            }
            rowA[lastLoc++] = theVertex->getTag();
            const ID &theAdjacency = theVertex->getAdjacency();
            for (int i = 0; i < theAdjacency.Size(); i++)
                rowA[lastLoc++] = theAdjacency(i);
            // rows ascending within the column, so that assembly finds a row by binary search
            std::sort(rowA + startLoc, rowA + lastLoc);
            colStartA[a + 1] = lastLoc;
            startLoc = lastLoc;
        }
    }

    int solverOK = this->getSolver()->setSize();
    if (solverOK < 0) {
        errorStream << "WARNING:SparseGenColLinSOE::setSize :" << " solver failed setSize()\n";
        return solverOK;
    }
    return result;
}

int SparseGenColLinSOE::addA(const Matrix &m, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    int idSize = id.Size();
    if (idSize != m.noRows() && idSize != m.noCols()) {
        errorStream << "SparseGenColLinSOE::addA() " << " - Matrix and ID not of similar sizes\n";
        return -1;
    }
    for (int i = 0; i < idSize; i++) {
        int col = id(i);
        if (col < size && col >= 0) {
            int *first = rowA + colStartA[col];
            int *last = rowA + colStartA[col + 1];
            for (int j = 0; j < idSize; j++) {
                int row = id(j);
                if (row < size && row >= 0) {
                    int *pos = std::lower_bound(first, last, row);
                    if (pos != last && *pos == row) {
                        if (fact == 1.0)
                            A[pos - rowA] += m(j, i);
                        else
                            A[pos - rowA] += fact * m(j, i);
                    }
                }
            }
        }
    }
    return 0;
}

void SparseGenColLinSOE::zeroA()
{
    for (int i = 0; i < Asize; i++)
        A[i] = 0.0;
    factored = false;
}

int SparseGenColLinSOE::getNumEqn() const { return size; }

int SparseGenColLinSOE::addB(const Vector &v, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    if (id.Size() != v.Size()) {
        errorStream << "SparseGenColLinSOE::addB() " << " - Vector and ID not of similar sizes\n";
        return -1;
    }
    SOEVectors::addB(B, size, v, id, fact);
    return 0;
}

int SparseGenColLinSOE::setB(const Vector &v, double fact) { return SOEVectors::setB(B, size, v, fact, "SparseGenColLinSOE"); }

void SparseGenColLinSOE::zeroB()
{
    for (int i = 0; i < size; i++)
        B[i] = 0.0;
}

void SparseGenColLinSOE::setX(int loc, double value)
{
    if (loc < size && loc >= 0)
        X[loc] = value;
}

void SparseGenColLinSOE::setX(const Vector &x)
{
    if (x.Size() == size && vectX != nullptr)
        *vectX = x;
}

const Vector &SparseGenColLinSOE::getX() { return SOEVectors::view(vectX, "SparseGenColLinSOE", "::getX - vectX == 0"); }

const Vector &SparseGenColLinSOE::getB() { return SOEVectors::view(vectB, "SparseGenColLinSOE", "::getB - vectB == 0"); }

double SparseGenColLinSOE::normRHS() { return SOEVectors::norm(B, size); }

int SparseGenColLinSOE::setSolver(SparseGenColLinSolver &newSolver)
{
    newSolver.setLinearSOE(*this);
    if (size != 0) {
        int solverOK = newSolver.setSize();
        if (solverOK < 0) {
            errorStream << "WARNING:SparseGenColLinSOE::setSolver :" << "the new solver could not setSeize() - staying with old\n";
            return -1;
        }
    }
    return LinearSOE::setSolver(newSolver);
}
