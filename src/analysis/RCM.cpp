/*
 * Orders the vertices of a graph by a breadth-first search whose result is filled from the last
 * position down. Each vertex's tmp value carries the state: -1 while unplaced, its position during
 * a search, and its one-based number after finalPass(). With several candidate starts, a search is
 * run for each and the one with the smallest profile is kept. All searches write into one result
 * array owned by the object, so a returned reference is overwritten by the next call.
 */
#include "analysis/RCM.h"

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/ID.h"
#include "core/StandardStream.h"

RCM::RCM(bool gps) : GraphNumberer(1), GPS(gps) {}

RCM::~RCM() { delete theRefResult; }

bool RCM::allocate(int n) {
    // numVertex starts at -1, so even an empty graph gets an array and the reference returned for
    // it is valid.
    if (n != numVertex) {
        delete theRefResult;
        numVertex = n;
        theRefResult = new ID(n);
    }
    return true;
}

// Breadth-first search from start, filling the result from the end; returns the profile measure
// (sum of cur - next over the vertices placed from the adjacency lists).
static long reverseSearch(Graph &theGraph, Vertex *start, ID &result, int numVertex) {
    // On the path 0-1-2, starting at 0 gives the result 2, 1, 0 and a profile of 1 + 1 = 2;
    // starting at 1 gives 1 + 2 = 3.
    long profile = 0;
    // This iterator is kept across restarts: vertices it has passed stay placed, so it need not
    // begin again.
    VertexIter &vertexIter = theGraph.getVertices();
    int nextRefNum = numVertex - 1;
    result(nextRefNum) = start->getTag();
    start->setTmp(nextRefNum--);
    int currentRefNum = numVertex - 1;
    // The array doubles as the queue: currentRefNum is the vertex being expanded and nextRefNum
    // the next empty slot, both moving down.
    while (nextRefNum >= 0) {
        Vertex *vertexPtr = theGraph.getVertexPtr(result(currentRefNum));
        const ID &adjacency = vertexPtr->getAdjacency();
        for (int i = 0; i < adjacency.Size(); i++) {
            int vertexTag = adjacency(i);
            Vertex *other = theGraph.getVertexPtr(vertexTag);
            // The mark keeps a vertex from being placed twice, which would also push nextRefNum
            // below zero.
            if (other != nullptr && other->getTmp() == -1) {
                other->setTmp(nextRefNum);
                result(nextRefNum) = vertexTag;
                profile += currentRefNum - nextRefNum;
                nextRefNum--;
            }
        }
        currentRefNum--;
        // The two indices meet when every placed vertex has been expanded while slots remain. The
        // restart vertex takes this slot and adds nothing to the profile.
        if (currentRefNum == nextRefNum && currentRefNum >= 0) {
            // Disconnected part: restart from the next vertex not yet placed.
            Vertex *v;
            while ((v = vertexIter()) != nullptr && v->getTmp() != -1) {
            }
            if (v == nullptr)
                break;
            v->setTmp(currentRefNum);
            result(currentRefNum) = v->getTag();
            nextRefNum--;
        }
    }
    return profile;
}

// Must run before every search, since marks left from an earlier one would make vertices look
// placed.
static void resetTmp(Graph &theGraph) {
    VertexIter &iter = theGraph.getVertices();
    Vertex *v;
    while ((v = iter()) != nullptr)
        v->setTmp(-1);
}

// Replaces the zero-based search positions with final numbers from 1 to n.
static void finalPass(Graph &theGraph, ID &result, int n) {
    for (int i = 0; i < n; i++) {
        Vertex *v = theGraph.getVertexPtr(result(i));
        if (v != nullptr)
            v->setTmp(i + 1);
    }
}

static Vertex *firstVertex(Graph &theGraph) {
    VertexIter &iter = theGraph.getVertices();
    return iter();
}

// Falls back to the graph's first vertex when startVertex is -1 or unknown. The start ends up in
// the last position.
const ID &RCM::number(Graph &theGraph, int startVertex) {
    int n = theGraph.getNumVertex();
    allocate(n);
    if (n == 0)
        return *theRefResult;
    resetTmp(theGraph);
    Vertex *start = nullptr;
    if (startVertex != -1) {
        start = theGraph.getVertexPtr(startVertex);
        if (start == nullptr)
            errorStream << "WARNING:  RCM::number - No vertex with tag " << startVertex
                        << "Exists - using first come from iter\n";
    }
    if (start == nullptr)
        start = firstVertex(theGraph);
    reverseSearch(theGraph, start, *theRefResult, n);
    finalPass(theGraph, *theRefResult, n);
    return *theRefResult;
}

const ID &RCM::number(Graph &theGraph, const ID &startVertices) {
    int n = theGraph.getNumVertex();
    allocate(n);
    if (n == 0)
        return *theRefResult;
    int numCandidates = startVertices.Size();
    if (numCandidates == 0)
        return number(theGraph, -1);

    // A negative value means no candidate has been measured yet; a real profile is never negative.
    long minProfile = -1;
    int best = 0;
    for (int k = 0; k < numCandidates; k++) {
        resetTmp(theGraph);
        int tag = startVertices(k);
        Vertex *start = nullptr;
        if (tag != -1) {
            start = theGraph.getVertexPtr(tag);
            if (start == nullptr)
                errorStream << "WARNING:  RCM::number - No vertex with tag " << tag
                            << "Exists - using first come from iter\n";
        }
        if (start == nullptr)
            start = firstVertex(theGraph);
        long profile = reverseSearch(theGraph, start, *theRefResult, n);
        // Strictly smaller, so the earlier candidate wins a tie.
        if (minProfile < 0 || profile < minProfile) {
            minProfile = profile;
            best = k;
        }
    }
    // The array holds the ordering of the last candidate, so any other winner is searched again.
    // Profiles 2 and 3 need the repeat; 3 and 2 do not.
    if (best != numCandidates - 1) {
        resetTmp(theGraph);
        int tag = startVertices(best);
        Vertex *start = tag != -1 ? theGraph.getVertexPtr(tag) : nullptr;
        if (start == nullptr)
            start = firstVertex(theGraph);
        reverseSearch(theGraph, start, *theRefResult, n);
    }
    finalPass(theGraph, *theRefResult, n);
    return *theRefResult;
}

int RCM::sendSelf(int, Channel &) { return 0; }

int RCM::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }
