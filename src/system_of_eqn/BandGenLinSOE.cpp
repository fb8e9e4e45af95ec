#include "system_of_eqn/BandGenLinSOE.h"

#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/SOEVectors.h"
#include "system_of_eqn/BandGenLinSolver.h"

BandGenLinSOE::BandGenLinSOE(BandGenLinSolver &theSolver)
    : LinearSOE(theSolver, 2), size(0), numSuperD(0), numSubD(0), A(nullptr), B(nullptr), X(nullptr),
      vectX(nullptr), vectB(nullptr), Asize(0), Bsize(0), factored(false)
{
    theSolver.setLinearSOE(*this);
}

BandGenLinSOE::~BandGenLinSOE()
{
    delete[] A;
    delete[] keptLU;
    delete[] B;
    delete[] X;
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

    std::size_t newSize = (std::size_t)size * (std::size_t)(2 * numSubD + numSuperD + 1);
    if (newSize > Asize) {
        delete[] A;
        A = new (std::nothrow) double[newSize];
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
    std::size_t ldA = 2 * numSubD + numSuperD + 1;
    for (int i = 0; i < idSize; i++) {
        int col = id(i);
        if (col < size && col >= 0) {
            double *coliiPtr = A + (std::size_t)col * ldA + numSubD + numSuperD;
            for (int j = 0; j < idSize; j++) {
                int row = id(j);
                if (row < size && row >= 0) {
                    int diff = col - row;
                    if ((diff > 0 && diff <= numSuperD) || (diff <= 0 && -diff <= numSubD)) {
                        if (fact == 1.0)
                            coliiPtr[-diff] += m(j, i);
                        else
                            coliiPtr[-diff] += fact * m(j, i);
                    }
                }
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
            delete[] keptLU;
            keptLU = new (std::nothrow) double[Asize];
            keptSize = keptLU != nullptr ? Asize : 0;
        }
        if (keptLU != nullptr) {
            std::swap(A, keptLU);
            factorsKept = true;
        }
    }
    for (std::size_t i = 0; i < Asize; i++)
        A[i] = 0.0;
    factored = false;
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
