/*
 * Assembles a symmetric system of equations into one packed array and hands it to an attached
 * solver. setSize() turns the graph's connectivity into column heights, allocates and zeroes the
 * storage, and finally lets the solver size itself. After that addA() and addB() scatter element
 * contributions by equation number, and getX() and getB() hand out Vectors built over the X and B
 * arrays. The solver is a friend and works directly on A, B, X and the two state flags, so sizing
 * must come before assembly, and assembly before solving.
 */
#include "system_of_eqn/ProfileSPDLinSOE.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/ProfileSPDLinSolver.h"
#include "system_of_eqn/SquareMatrixForID.h"

ProfileSPDLinSOE::ProfileSPDLinSOE(ProfileSPDLinSolver &theSolver)
    : LinearSOE(theSolver, 4), size(0), profileSize(0), A(nullptr), B(nullptr), X(nullptr), vectX(nullptr),
      vectB(nullptr), iDiagLoc(nullptr), Asize(0), Bsize(0), factored(false), condensed(false), numInt(0)
{
    // Only attaches the solver; its own sizing waits for setSize(), because there are no equations
    // yet.
    theSolver.setLinearSOE(*this);
}

ProfileSPDLinSOE::~ProfileSPDLinSOE()
{
    delete[] A;
    delete[] B;
    delete[] X;
    delete[] iDiagLoc;
    delete vectX;
    delete vectB;
}

int ProfileSPDLinSOE::getNumEqn() const { return size; }

int ProfileSPDLinSOE::setSize(Graph &theGraph)
{
    int oldSize = size;
    int result = 0;
    size = theGraph.getNumVertex();

    // Bsize is the capacity of iDiagLoc as well as of B and X, so a system no larger than an
    // earlier one reuses all three arrays. It is raised further down, once B and X have grown too.
    if (size > Bsize) {
        delete[] iDiagLoc;
        iDiagLoc = new (std::nothrow) int[size];
        if (iDiagLoc == nullptr) {
            errorStream << "WARNING ProfileSPDLinSOE::setSize() : " << " - ran out of memory for iDiagLoc\n";
            // B and X are released too, so that no later call writes through a stale capacity.
            delete[] B;
            delete[] X;
            B = X = nullptr;
            size = Asize = Bsize = 0;
            return -1;
        }
    }

    // Column heights: the farthest coupled equation above the diagonal.
    for (int i = 0; i < size; i++)
        iDiagLoc[i] = 0;
    Vertex *vertexPtr;
    VertexIter &theVertices = theGraph.getVertices();
    while ((vertexPtr = theVertices()) != nullptr) {
        int vertexNum = vertexPtr->getTag();
        // The tag serves as the equation number and indexes iDiagLoc, so tags outside 0..size-1
        // have to be skipped.
        if (vertexNum < 0 || vertexNum >= size)
            continue;
        const ID &theAdjacency = vertexPtr->getAdjacency();
        for (int i = 0; i < theAdjacency.Size(); i++) {
            // A positive difference means the neighbour has a lower number and so lies above the
            // diagonal in this column. Higher-numbered neighbours belong to their own columns, and
            // the diagonal itself is counted in the next step.
            int diff = vertexNum - theAdjacency(i);
            if (diff > 0 && diff > iDiagLoc[vertexNum])
                iDiagLoc[vertexNum] = diff;
        }
    }
    if (size > 0) {
        // Running sum that turns heights into 1-based diagonal positions. With three equations
        // coupled 0-1 and 1-2 the heights are 0, 1, 1, which gives iDiagLoc = 1, 3, 5 and a
        // profile of 5 entries. The sum must run upwards, since each position builds on the one
        // before it.
        iDiagLoc[0] = 1;
        for (int j = 1; j < size; j++)
            iDiagLoc[j] = iDiagLoc[j] + 1 + iDiagLoc[j - 1];
        profileSize = iDiagLoc[size - 1];
    } else
        profileSize = 0;

    // A grows only when the profile exceeds its capacity Asize; a smaller profile uses the front
    // of the existing array.
    if (profileSize > Asize) {
        delete[] A;
        A = new (std::nothrow) double[profileSize];
        if (A == nullptr) {
            errorStream << "ProfileSPDLinSOE::ProfileSPDLinSOE :" << " ran out of memory for A (size,Profile) ("
                        << size << ", " << profileSize << ") \n";
            size = Asize = profileSize = 0;
            result = -1;
        } else
            Asize = profileSize;
    }
    for (int k = 0; k < profileSize; k++)
        A[k] = 0.0;
    // The entries were just zeroed, so an earlier factorisation or condensation no longer
    // describes A.
    factored = false;
    condensed = false;

    if (size > Bsize) {
        delete[] B;
        delete[] X;
        B = new (std::nothrow) double[size];
        X = new (std::nothrow) double[size];
        if (B == nullptr || X == nullptr) {
            errorStream << "ProfileSPDLinSOE::ProfileSPDLinSOE :" << " ran out of memory for vectors (size) ("
                        << size << ") \n";
            delete[] B;
            delete[] X;
            B = X = nullptr;
            size = Bsize = 0;
            result = -1;
        }
    }
    for (int j = 0; j < size; j++) {
        B[j] = 0.0;
        X[j] = 0.0;
    }

    // The views exist from the first setSize on, also for a system without equations.
    if (size != oldSize || vectX == nullptr) {
        delete vectX;
        delete vectB;
        vectX = new Vector(X, size);
        vectB = new Vector(B, size);
        if (size > Bsize)
            Bsize = size;
    }

    // The solver is sized last, because A and iDiagLoc may have been reallocated and the column
    // layout may have changed.
    LinearSOESolver *theSolver = this->getSolver();
    int solverOK = theSolver->setSize();
    if (solverOK < 0) {
        errorStream << "WARNING ProfileSPDLinSOE::setSize :" << " solver failed setSize()\n";
        return solverOK;
    }
    return result;
}

int ProfileSPDLinSOE::addA(const Matrix &m, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    int idSize = id.Size();
    if (idSize != m.noRows() && idSize != m.noCols()) {
        errorStream << "ProfileSPDLinSOE::addA()\t- Matrix and ID not of similar sizes\n";
        return -1;
    }
    // Reached when just one dimension of m matches the ID. The recursion ends because it relies on
    // squareMatrixForID() giving a matrix of id.Size() rows and columns.
    if (m.noRows() != id.Size() || m.noCols() != id.Size())
        return ProfileSPDLinSOE::addA(squareMatrixForID(m, id.Size()), id, fact);
    if (fact == 1.0) {
        for (int i = 0; i < idSize; i++) {
            int col = id(i);
            if (col < size && col >= 0) {
                // Points at the diagonal of the column; an entry d rows above it is d positions
                // earlier in A.
                double *coliiPtr = A + iDiagLoc[col] - 1;
                // First stored row of the column. For iDiagLoc = 1, 3, 5 and col = 2 this is 2 -
                // (5 - 3) + 1 = 1, so row 0 has no storage and is skipped below. Column 0 has no
                // predecessor and needs its own case.
                int minColRow = (col == 0) ? 0 : col - (iDiagLoc[col] - iDiagLoc[col - 1]) + 1;
                for (int j = 0; j < idSize; j++) {
                    int row = id(j);
                    // Only the upper triangle is stored. Both (i, j) and (j, i) of m are visited,
                    // and the row <= col test lets one of each off-diagonal pair through, so m is
                    // expected to be symmetric.
                    if (row < size && row >= 0 && row <= col && row >= minColRow)
                        *(coliiPtr - (col - row)) += m(j, i);
                }
            }
        }
    } else {
        for (int i = 0; i < idSize; i++) {
            int col = id(i);
            if (col < size && col >= 0) {
                double *coliiPtr = A + iDiagLoc[col] - 1;
                int minColRow = (col == 0) ? 0 : col - (iDiagLoc[col] - iDiagLoc[col - 1]) + 1;
                for (int j = 0; j < idSize; j++) {
                    int row = id(j);
                    if (row < size && row >= 0 && row <= col && row >= minColRow)
                        *(coliiPtr - (col - row)) += fact * m(j, i);
                }
            }
        }
    }
    return 0;
}

int ProfileSPDLinSOE::addB(const Vector &v, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    int idSize = id.Size();
    if (idSize != v.Size()) {
        errorStream << "ProfileSPDLinSOE::addB() -" << " Vector and ID not of similar sizes\n";
        return -1;
    }
    if (fact == 1.0) {
        for (int i = 0; i < idSize; i++) {
            int pos = id(i);
            // Equation numbers outside the system, such as negative ones, are ignored; an equation
            // that occurs twice in the ID receives both contributions.
            if (pos < size && pos >= 0)
                B[pos] += v(i);
        }
    } else if (fact == -1.0) {
        for (int i = 0; i < idSize; i++) {
            int pos = id(i);
            if (pos < size && pos >= 0)
                B[pos] -= v(i);
        }
    } else {
        for (int i = 0; i < idSize; i++) {
            int pos = id(i);
            if (pos < size && pos >= 0)
                B[pos] += v(i) * fact;
        }
    }
    return 0;
}

int ProfileSPDLinSOE::setB(const Vector &v, double fact)
{
    if (fact == 0.0)
        return 0;
    if (v.Size() != size) {
        errorStream << "WARNING ProfileSPDLinSOE::setB() -" << " incomptable sizes " << size << " and "
                    << v.Size() << "\n";
        return -1;
    }
    if (fact == 1.0)
        for (int i = 0; i < size; i++)
            B[i] = v(i);
    else if (fact == -1.0)
        for (int i = 0; i < size; i++)
            B[i] = -v(i);
    else
        for (int i = 0; i < size; i++)
            B[i] = v(i) * fact;
    return 0;
}

void ProfileSPDLinSOE::zeroA()
{
    // Clears the whole capacity, not only the current profile. Resetting factored is what lets the
    // condensing solver accept the newly assembled matrix, as its check for a repeated
    // condensation needs both flags set.
    for (int i = 0; i < Asize; i++)
        A[i] = 0.0;
    factored = false;
}

void ProfileSPDLinSOE::zeroB()
{
    for (int i = 0; i < size; i++)
        B[i] = 0.0;
}

void ProfileSPDLinSOE::setX(int loc, double value)
{
    // An index outside the system is silently ignored.
    if (loc < size && loc >= 0)
        X[loc] = value;
}

void ProfileSPDLinSOE::setX(const Vector &x)
{
    if (x.Size() == size && vectX != nullptr)
        *vectX = x;
}

const Vector &ProfileSPDLinSOE::getX()
{
    // The Vector is created by the first setSize(); asking for it earlier ends the process.
    if (vectX == nullptr) {
        errorStream << "FATAL ProfileSPDLinSOE::getX - vectX == 0";
        std::exit(-1);
    }
    return *vectX;
}

const Vector &ProfileSPDLinSOE::getB()
{
    if (vectB == nullptr) {
        errorStream << "FATAL ProfileSPDLinSOE::getB - vectB == 0";
        std::exit(-1);
    }
    return *vectB;
}

double ProfileSPDLinSOE::normRHS()
{
    double norm = 0.0;
    for (int i = 0; i < size; i++)
        norm += B[i] * B[i];
    return std::sqrt(norm);
}

int ProfileSPDLinSOE::setSolver(ProfileSPDLinSolver &newSolver)
{
    // The new solver is attached and sized before the base class is told about it, so a failure
    // leaves the old one registered. With no equations yet, sizing is left to the next setSize().
    newSolver.setLinearSOE(*this);
    if (size != 0) {
        int solverOK = newSolver.setSize();
        if (solverOK < 0) {
            errorStream << "WARNING:ProfileSPDLinSOE::setSolver :"
                        << "the new solver could not setSeize() - staying with old\n";
            return -1;
        }
    }
    return LinearSOE::setSolver(newSolver);
}
