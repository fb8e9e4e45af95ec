/*
 * Assembles the matrices of a shifted eigenproblem: K - shift M goes into an owned linear system,
 * and M into a diagonal array and a compressed-row array. setSize must come first, because it
 * sizes these stores, builds the row pattern that addM searches and then lets the solver read the
 * new size. Stiffness and mass contributions follow, and ArpackSolver works directly on the
 * arrays. sendSelf and recvSelf carry the linear system and the shift, but not the mass arrays.
 */
#include "system_of_eqn/ArpackSOE.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/ArpackSolver.h"
#include "system_of_eqn/LinearSOE.h"

// Takes ownership of theLinSOE, which the destructor deletes, so it must come from new and have no
// other owner.
ArpackSOE::ArpackSOE(LinearSOE &theLinSOE, double theShift)
    : EigenSOE(5), theSOE(&theLinSOE), shift(theShift), M(nullptr), Msize(0), mDiagonal(false),
      theModel(nullptr), rowStart(nullptr), colIndex(nullptr), Mfull(nullptr), nnzFull(0)
{
    ArpackSolver *theSolver = new ArpackSolver();
    this->setSolver(*theSolver);
    // The solver calls getShift from here, so the shift has to be initialised already.
    theSolver->setEigenSOE(*this);
}

ArpackSOE::ArpackSOE()
    : EigenSOE(5), theSOE(nullptr), shift(0.0), M(nullptr), Msize(0), mDiagonal(false), theModel(nullptr),
      rowStart(nullptr), colIndex(nullptr), Mfull(nullptr), nnzFull(0)
{
    ArpackSolver *theSolver = new ArpackSolver();
    this->setSolver(*theSolver);
    theSolver->setEigenSOE(*this);
}

ArpackSOE::~ArpackSOE()
{
    delete[] M;
    delete[] rowStart;
    delete[] colIndex;
    delete[] Mfull;
    delete theSOE;
}

int ArpackSOE::setLinks(AnalysisModel &model)
{
    theModel = &model;
    // the linear system of the shifted stiffness may take its method from the model too
    if (theSOE != nullptr)
        theSOE->setLinks(model);
    return 0;
}

double ArpackSOE::getShift() { return shift; }

LinearSOE *ArpackSOE::getLinearSOE() { return theSOE; }

int ArpackSOE::setSize(Graph &theGraph)
{
    int size = theGraph.getNumVertex();
    int result = 0;
    if (theSOE == nullptr || theSOE->setSize(theGraph) < 0) {
        errorStream << "WARNING ArpackSOE::ArpackSOE : - LinearSOE - failed in setSize\n";
        return -1;
    }

    // The arrays are kept while the equation count is unchanged. Msize is zeroed before
    // allocating, so a failure leaves an empty system and not a size without arrays.
    if (size != Msize) {
        delete[] M;
        delete[] rowStart;
        M = nullptr;
        rowStart = nullptr;
        Msize = 0;
        if (size > 0) {
            M = new (std::nothrow) double[size];
            rowStart = new (std::nothrow) int[size + 1];
            if (M == nullptr || rowStart == nullptr) {
                errorStream << "WARNING ArpackSOE::ArpackSOE : - out of memory creating memory for M\n";
                delete[] M;
                delete[] rowStart;
                M = nullptr;
                rowStart = nullptr;
                return -1;
            }
            Msize = size;
        }
    }

    // Pattern of the full mass: the equation and its neighbours, columns ascending.
    int nnz = 0;
    // One place for the diagonal plus one per neighbour. A chain 0-1-2 needs 2 + 3 + 2 = 7 places,
    // giving rowStart 0, 2, 5, 7 and colIndex 0 1, 0 1 2, 1 2.
    for (int e = 0; e < Msize; e++) {
        Vertex *theVertex = theGraph.getVertexPtr(e);
        nnz += 1 + (theVertex != nullptr ? theVertex->getAdjacency().Size() : 0);
    }
    if (nnz != nnzFull) {
        delete[] colIndex;
        delete[] Mfull;
        colIndex = new (std::nothrow) int[nnz > 0 ? nnz : 1];
        Mfull = new (std::nothrow) double[nnz > 0 ? nnz : 1];
        if (colIndex == nullptr || Mfull == nullptr) {
            errorStream << "WARNING ArpackSOE::ArpackSOE : - out of memory creating memory for M\n";
            delete[] colIndex;
            delete[] Mfull;
            colIndex = nullptr;
            Mfull = nullptr;
            nnzFull = 0;
            // Zero makes the next setSize of a non-empty graph allocate M and rowStart again, and
            // makes addM skip every row meanwhile.
            Msize = 0;
            return -1;
        }
        nnzFull = nnz;
    }
    // Refilled even when nnz is unchanged, since another graph can have the same count with other
    // columns.
    int loc = 0;
    for (int e = 0; e < Msize; e++) {
        rowStart[e] = loc;
        int start = loc;
        colIndex[loc++] = e;
        Vertex *theVertex = theGraph.getVertexPtr(e);
        if (theVertex != nullptr) {
            const ID &adj = theVertex->getAdjacency();
            for (int i = 0; i < adj.Size(); i++)
                colIndex[loc++] = adj(i);
        }
        // addM finds a column by binary search, which needs the row sorted.
        std::sort(colIndex + start, colIndex + loc);
    }
    if (Msize > 0)
        rowStart[Msize] = loc;
    // New arrays hold indeterminate values and kept ones the old mass, so both are cleared before
    // assembly.
    this->zeroM();

    EigenSolver *theSolver = this->getSolver();
    if (theSolver == nullptr) {
        errorStream << "ArpackSOE::setSize(Graph &theGraph) - no EigenSolver set\n";
        return -1;
    }
    int solverOK = theSolver->setSize();
    if (solverOK < 0) {
        errorStream << "WARNING:ArpackSOE::setSize() -  solver failed setSize()\n";
        return solverOK;
    }
    return result;
}

int ArpackSOE::addA(const Matrix &m, const ID &id, double fact)
{
    // With a shift of zero, addM arrives here with factor zero and leaves the linear system
    // untouched.
    if (fact == 0.0)
        return 0;
    if (theSOE == nullptr)
        return -1;
    return theSOE->addA(m, id, fact);
}

// The linear system also carries the -shift M terms, so with a nonzero shift the mass has to be
// assembled again along with the stiffness.
void ArpackSOE::zeroA()
{
    if (theSOE != nullptr)
        theSOE->zeroA();
}

// K - shift M into the linear system; M itself into the diagonal store and the full store.
int ArpackSOE::addM(const Matrix &m, const ID &id, double fact)
{
    // With shift 2, a mass entry of 3 adds -6 to the linear system and 3 to the stores below.
    int result = this->addA(m, id, -shift);
    if (result < 0)
        return result;
    int idSize = id.Size();
    if (idSize > m.noRows() || idSize > m.noCols())
        return -1;
    for (int i = 0; i < idSize; i++) {
        int row = id(i);
        if (row < 0 || row >= Msize)
            continue;
        int *first = colIndex + rowStart[row];
        int *last = colIndex + rowStart[row + 1];
        for (int j = 0; j < idSize; j++) {
            int col = id(j);
            if (col < 0 || col >= Msize)
                continue;
            double mij = m(i, j);
            // Equation numbers are compared, not i and j, because two local rows may share one
            // equation. A nonzero off-diagonal term switches mass products to the compressed rows
            // until zeroM; those rows receive the diagonal as well, so nothing assembled earlier
            // is lost.
            if (row == col)
                M[row] += mij;
            else if (mij != 0.0)
                mDiagonal = false;
            int *pos = std::lower_bound(first, last, col);
            // A term outside the graph's pattern has no place and is left out of the full store.
            if (pos != last && *pos == col)
                Mfull[pos - colIndex] += mij;
        }
    }
    return 0;
}

void ArpackSOE::zeroM()
{
    mDiagonal = true;
    for (int i = 0; i < Msize; i++)
        M[i] = 0.0;
    for (int i = 0; i < nnzFull; i++)
        Mfull[i] = 0.0;
}

// recvSelf reads the same three messages in the same order, so the two must change together.
int ArpackSOE::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(2);
    static Vector shiftData(1);
    if (theSOE == nullptr) {
        errorStream << "WARNING ArpackSOE::sendSelf() - no LinearSOE to send\n";
        return -1;
    }
    if (processIndex == -1)
        processIndex = 0;
    int identifier = processIndex;
    if (processIndex == 0) {
        identifier = 0;
        // A channel keeps its number: the first gets 1, the second 2, and sending on the first
        // again gives 1.
        for (int i = 0; i < static_cast<int>(channels.size()); i++)
            if (channels[i] == &theChannel)
                identifier = i + 1;
        if (identifier == 0) {
            channels.push_back(&theChannel);
            identifier = static_cast<int>(channels.size());
        }
    }
    idData(0) = identifier;
    idData(1) = theSOE->getClassTag();
    if (theChannel.sendID(0, commitTag, idData) < 0) {
        errorStream << "WARNING ArpackSOE::sendSelf() - failed to send data\n";
        return -1;
    }
    if (theSOE->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "WARNING ArpackSOE::sendSelf() - failed to send LinearSOE\n";
        return -1;
    }
    shiftData(0) = shift;
    if (theChannel.sendVector(0, commitTag, shiftData) < 0) {
        errorStream << "WARNING ArpackSOE::sendSelf() - failed to send the shift\n";
        return -1;
    }
    return 0;
}

// The received linear system replaces the present one only when it came whole.
int ArpackSOE::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(2);
    static Vector shiftData(1);
    if (theChannel.recvID(0, commitTag, idData) < 0) {
        errorStream << "WARNING ArpackSOE::recvSelf() - failed to send data\n";
        return -1;
    }
    LinearSOE *received = theBroker.getNewLinearSOE(idData(1));
    if (received == nullptr) {
        errorStream << "WARNING ArpackSOE::recvSelf() - failed to get LinearSOE of type: " << idData(1) << "\n";
        return -1;
    }
    if (received->recvSelf(commitTag, theChannel, theBroker) < 0) {
        delete received;
        errorStream << "WARNING ArpackSOE::recvSelf() - LinearSOE of type: " << idData(1) << " failed in recvSelf\n";
        return -1;
    }
    if (theChannel.recvVector(0, commitTag, shiftData) < 0 || !std::isfinite(shiftData(0))) {
        delete received;
        errorStream << "WARNING ArpackSOE::recvSelf() - failed to receive the shift\n";
        return -1;
    }
    // Nothing of this object changes before this point. The identifier is positive, so a later
    // sendSelf from here passes it on instead of numbering channels.
    processIndex = idData(0);
    channels.assign(1, &theChannel);
    // Pointers obtained earlier from getLinearSOE become invalid here.
    delete theSOE;
    theSOE = received;
    shift = shiftData(0);
    return 0;
}
