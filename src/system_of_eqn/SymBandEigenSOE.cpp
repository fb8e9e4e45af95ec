/*
 * Assembles a symmetric band matrix A and an optional diagonal mass M for SymBandEigenSolver,
 * which works on both arrays directly. setSize derives the bandwidth from the graph and must
 * precede addA and addM. M is created by the first addM that needs it, and massAssembled tells the
 * solver whether to use it. A solve overwrites the band, so each further solve needs zeroA and a
 * fresh assembly.
 */
#include "system_of_eqn/SymBandEigenSOE.h"

#include <cstdlib>
#include <new>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/AlignedDoubles.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "system_of_eqn/SquareMatrixForID.h"
#include "system_of_eqn/SymBandEigenSolver.h"

SymBandEigenSOE::SymBandEigenSOE(SymBandEigenSolver &theSolver, AnalysisModel &aModel)
    : EigenSOE(theSolver, 3), size(0), numSuperD(0), A(nullptr), Asize(0), factored(false), theModel(&aModel),
      M(nullptr), Msize(0), massAssembled(false)
{
    theSolver.setEigenSOE(*this);
}

SymBandEigenSOE::~SymBandEigenSOE()
{
    deleteAlignedDoubles(A);
    deleteAlignedDoubles(M);
}

int SymBandEigenSOE::getNumEqn() const { return size; }

int SymBandEigenSOE::setSize(Graph &theGraph)
{
    int result = 0;
    size = theGraph.getNumVertex();
    numSuperD = 0;
    Vertex *vertexPtr;
    VertexIter &theVertices = theGraph.getVertices();
    // The half bandwidth is the largest difference between coupled equation numbers. Edges 0-1 and
    // 1-4 give numSuperD = 3, so five equations take 5 * 4 = 20 doubles. The equation numbering
    // therefore decides the storage.
    while ((vertexPtr = theVertices()) != nullptr) {
        int vertexNum = vertexPtr->getTag();
        const ID &theAdjacency = vertexPtr->getAdjacency();
        for (int i = 0; i < theAdjacency.Size(); i++) {
            int diff = std::abs(vertexNum - theAdjacency(i));
            if (diff > numSuperD)
                numSuperD = diff;
        }
    }
    // The cast comes before the product so that a large system is not multiplied out in int.
    std::size_t newSize = (std::size_t)size * (numSuperD + 1);
    if (newSize > Asize) {
        deleteAlignedDoubles(A);
        A = newAlignedDoubles(newSize);
        if (A == nullptr) {
            errorStream << "SymBandEigenSOE::setSize() -- ran out of memory for A, size = " << size
                        << " and numSuperD = : " << numSuperD << "\n";
            Asize = 0;
            size = 0;
            numSuperD = 0;
            result = -1;
        } else
            Asize = newSize;
    }
    // After a failed allocation Asize is 0, so this loop does not touch the null A. Otherwise it
    // also clears capacity left over from a larger system.
    for (std::size_t i = 0; i < Asize; i++)
        A[i] = 0.0;
    factored = false;

    // The solver reads size from this object, so it is called once size is final, including the 0
    // set on failure.
    int solverOK = this->getSolver()->setSize();
    if (solverOK < 0) {
        errorStream << "SymBandEigenSOE::setSize() -- solver failed in setSize()\n";
        return solverOK;
    }
    return result;
}

int SymBandEigenSOE::addA(const Matrix &m, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    int idSize = id.Size();
    if (idSize != m.noRows() && idSize != m.noCols()) {
        errorStream << "SymBandEigenSOE::addA() -- Matrix and ID not of similar sizes,\n";
        return -1;
    }
    if (m.noRows() != id.Size() || m.noCols() != id.Size())
        return SymBandEigenSOE::addA(squareMatrixForID(m, id.Size()), id, fact);
    int ldA = numSuperD + 1;
    for (int i = 0; i < idSize; i++) {
        int col = id(i);
        if (col < size && col >= 0) {
            // Points at the diagonal entry of the column; rows above it lie at smaller addresses.
            // With numSuperD = 2, column 4 has its diagonal at 4 * 3 + 2 = 14 and row 3 at 13.
            double *coliiPtr = A + (std::size_t)col * ldA + numSuperD;
            for (int j = 0; j < idSize; j++) {
                int row = id(j);
                if (row < size && row >= 0) {
                    int diff = col - row;
                    // Pairs below the diagonal are skipped because their mirror images supply the
                    // stored triangle, so m must be symmetric. The upper bound keeps couplings
                    // outside the graph's band from landing in another column.
                    if (diff >= 0 && diff <= numSuperD) {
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

void SymBandEigenSOE::zeroA()
{
    for (std::size_t i = 0; i < Asize; i++)
        A[i] = 0.0;
    factored = false;
}

int SymBandEigenSOE::addM(const Matrix &m, const ID &id, double fact)
{
    if (fact == 0.0)
        return 0;
    // A changed size discards the old mass and starts again from zeros. An empty system still
    // requests one double.
    if (M == nullptr || Msize != size) {
        deleteAlignedDoubles(M);
        M = newAlignedDoubles(size > 0 ? size : 1);
        if (M == nullptr) {
            errorStream << "WARNING SymBandEigenSOE::addM() - out of memory creating M for size: " << size << "\n";
            Msize = 0;
            return -1;
        }
        Msize = size;
        for (int i = 0; i < Msize; i++)
            M[i] = 0.0;
    }
    int idSize = id.Size();
    if (idSize != m.noRows() && idSize != m.noCols()) {
        errorStream << "WARING: SymBandEigenSOE::addM() -- Matrix and ID not of similar sizes!!\n";
        return -1;
    }
    if (m.noRows() != id.Size() || m.noCols() != id.Size())
        return SymBandEigenSOE::addM(squareMatrixForID(m, id.Size()), id, fact);
    for (int i = 0; i < idSize; i++) {
        int loc = id(i);
        if (loc >= 0 && loc < size)
            M[loc] += fact * m(i, i);
    }
    // Records that M holds a mass. After zeroM the solver treats the problem as having no mass,
    // instead of rejecting the zeros in M as singular.
    massAssembled = true;
    bool issueWarning = false;
    // Off-diagonal terms are dropped with a warning, and the call still returns 0. From rows (2,
    // 1) and (1, 2) only the two 2s are added.
    for (int i = 0; i < m.noRows(); i++)
        for (int j = 0; j < m.noCols(); j++)
            if (i != j && m(i, j) != 0.0)
                issueWarning = true;
    if (issueWarning)
        errorStream << "WARNING SymBandEigenSOE::addM() - m passed was not diagonal, only diagonal entries added\n";
    return 0;
}

void SymBandEigenSOE::zeroM()
{
    // Bounded by both sizes, since setSize may have changed size while M still has its earlier
    // length.
    if (M != nullptr)
        for (int i = 0; i < size && i < Msize; i++)
            M[i] = 0.0;
    massAssembled = false;
}
