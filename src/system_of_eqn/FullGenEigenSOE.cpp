/*
 * Stores both matrices of a dense eigenproblem as full size by size arrays and adds element
 * matrices into them. setSize comes first: it allocates and clears the arrays, then lets the
 * solver size itself. Assembly through addA and addM follows, and zeroA or zeroM clears one matrix
 * for another assembly.
 */
#include "system_of_eqn/FullGenEigenSOE.h"

#include <new>

#include "analysis/Graph.h"
#include "core/AlignedDoubles.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "system_of_eqn/DenseAssembly.h"
#include "system_of_eqn/FullGenEigenSolver.h"
#include "system_of_eqn/SquareMatrixForID.h"

FullGenEigenSOE::FullGenEigenSOE(FullGenEigenSolver &theSolver, AnalysisModel &aModel)
    : EigenSOE(theSolver, 4), size(0), A(nullptr), Asize(0), M(nullptr), Msize(0), factored(false),
      theModel(&aModel)
{
    theSolver.setEigenSOE(*this);
}

// The base destructor deletes the solver after this body, so the solver's own destructor must not
// touch A or M.
FullGenEigenSOE::~FullGenEigenSOE()
{
    deleteAlignedDoubles(A);
    deleteAlignedDoubles(M);
}

int FullGenEigenSOE::getNumEqn() const { return size; }

int FullGenEigenSOE::setSize(Graph &theGraph)
{
    int result = 0;
    size = theGraph.getNumVertex();
    // Widened before multiplying: 50000 equations need 2.5e9 entries, more than a 32-bit int
    // holds.
    std::size_t newSize = (std::size_t)size * (std::size_t)size;

    // The array only grows: going from 100 to 60 equations keeps Asize at 10000 and uses 3600
    // entries. On failure Asize and size drop to 0, so the clearing loop does nothing.
    if (Asize < newSize) {
        deleteAlignedDoubles(A);
        A = newAlignedDoubles(newSize);
        if (A == nullptr) {
            errorStream << "WARNING FullGenEigenSOE::setSize() - " << "ran out of memory for A (size,size) ("
                        << size << ", " << size << ")\n";
            Asize = 0;
            size = 0;
            result = -1;
        } else
            Asize = newSize;
    }
    for (std::size_t i = 0; i < Asize; i++)
        A[i] = 0.0;

    if (Msize < newSize) {
        deleteAlignedDoubles(M);
        M = newAlignedDoubles(newSize);
        if (M == nullptr) {
            errorStream << "WARNING FullGenEigenSOE::setSize() - " << "ran out of memory for M (size,size) ("
                        << size << ", " << size << ")\n";
            Msize = 0;
            size = 0;
            result = -1;
        } else
            Msize = newSize;
    }
    for (std::size_t i = 0; i < Msize; i++)
        M[i] = 0.0;

    factored = false;
    int solverOK = this->getSolver()->setSize();
    if (solverOK < 0) {
        errorStream << "WARNING FullGenEigenSOE::setSize() - " << "solver failed in setSize()\n";
        return solverOK;
    }
    return result;
}

int FullGenEigenSOE::addA(const Matrix &m, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    // Rejected only if neither dimension matches: with 6 ids, a 6 by 8 matrix passes here and is
    // made square below.
    if (id.Size() != m.noRows() && id.Size() != m.noCols()) {
        errorStream << "FullGenEigenSOE::addA() - Matrix and ID not of similar sizes\n";
        return -1;
    }
    if (m.noRows() != id.Size() || m.noCols() != id.Size())
        return FullGenEigenSOE::addA(squareMatrixForID(m, id.Size()), id, fact);
    return addDense(A, size, m, id, fact);
}

int FullGenEigenSOE::addM(const Matrix &m, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    if (id.Size() != m.noRows() && id.Size() != m.noCols()) {
        errorStream << "FullGenEigenSOE::addM() - Matrix and ID not of similar sizes\n";
        return -1;
    }
    if (m.noRows() != id.Size() || m.noCols() != id.Size())
        return FullGenEigenSOE::addM(squareMatrixForID(m, id.Size()), id, fact);
    return addDense(M, size, m, id, fact);
}

void FullGenEigenSOE::zeroA()
{
    // Clears the whole capacity, which may exceed size * size.
    for (std::size_t i = 0; i < Asize; i++)
        A[i] = 0.0;
    factored = false;
}

void FullGenEigenSOE::zeroM()
{
    for (std::size_t i = 0; i < Msize; i++)
        M[i] = 0.0;
    factored = false;
}
