/*
 * Assembles a general sparse system A X = B whose arrays the attached solver reads and fills
 * directly. setSize must come first: it takes the pattern from the graph, sizes the arrays and
 * then the solver, after which addA and addB accumulate contributions by equation number. The flag
 * factored ties assembly to solution: setSize and zeroA clear it, and SuperLU sets it once its
 * factors match A. addA leaves the flag alone, so assembling a new matrix starts with zeroA.
 */
#include "system_of_eqn/SparseGenColLinSOE.h"

#include <cmath>
#include <cstring>
#include <new>

#include "analysis/Graph.h"
#include "core/AlignedDoubles.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/SOEVectors.h"
#include "system_of_eqn/SparsePattern.h"
#include "system_of_eqn/SparseGenColLinSolver.h"
#include "system_of_eqn/SquareMatrixForID.h"

SparseGenColLinSOE::SparseGenColLinSOE(SparseGenColLinSolver &theSolver)
    : LinearSOE(theSolver, 6), size(0), nnz(0), A(nullptr), B(nullptr), X(nullptr), rowA(nullptr),
      colStartA(nullptr), vectX(nullptr), vectB(nullptr), Asize(0), Bsize(0), factored(false)
{
    theSolver.setLinearSOE(*this);
}

// Leaves the object without a solver. setSolver has to attach one before setSize, which calls
// through getSolver().
SparseGenColLinSOE::SparseGenColLinSOE()
    : LinearSOE(6), size(0), nnz(0), A(nullptr), B(nullptr), X(nullptr), rowA(nullptr), colStartA(nullptr),
      vectX(nullptr), vectB(nullptr), Asize(0), Bsize(0), factored(false)
{
}

SparseGenColLinSOE::~SparseGenColLinSOE()
{
    // Each release matches its allocation: A and rowA come from new[] in
    // SparsePattern::sizeEntries, while B and X are aligned blocks with their own release
    // function.
    delete[] A;
    deleteAlignedDoubles(B);
    deleteAlignedDoubles(X);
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

    // The count includes the diagonal. A chain of equations 0-1-2 gives 2 + 3 + 2 = 7 entries,
    // with colStartA 0, 2, 5, 7 and rowA 0 1, 0 1 2, 1 2.
    nnz = SparsePattern::countEntries(theGraph);

    // On failure this sets size and nnz to 0 through its references, so the steps below run on an
    // empty system while result carries the -1 to the end.
    if (SparsePattern::sizeEntries(A, rowA, Asize, nnz, size, "WARNING SparseGenColLinSOE::SparseGenColLinSOE :",
                                   "rowA") < 0)
        result = -1;
    factored = false;

    if (SOEVectors::sizeVectors(B, X, Bsize, size, "WARNING SparseGenColLinSOE::SparseGenColLinSOE :",
                                &colStartA) < 0)
        result = -1;
    SOEVectors::remakeViews(vectX, vectB, X, B, size, oldSize);

    if (SparsePattern::fill(theGraph, size, rowA, colStartA, "SparseGenColLinSOE") < 0) {
        size = 0;
        return -1;
    }

    // The solver comes last because SuperLU::setSize wraps the pointers A, rowA, colStartA and X
    // and orders the columns from the finished pattern.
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
    // One matching dimension is enough to get here. A 3 x 2 matrix with three equations is padded
    // to 3 x 3 with a zero column, and the second call then passes this test.
    if (m.noRows() != id.Size() || m.noCols() != id.Size())
        return SparseGenColLinSOE::addA(squareMatrixForID(m, id.Size()), id, fact);
    SparsePattern::add<true>(A, rowA, colStartA, size, m, id, fact);
    return 0;
}

void SparseGenColLinSOE::zeroA()
{
    // Clears the whole capacity, which exceeds nnz after the system has shrunk.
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
    // The new solver must know this system before it can size itself. The base class receives it
    // only after that succeeds. With size 0 there is nothing to size yet, and a later setSize does
    // it.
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
