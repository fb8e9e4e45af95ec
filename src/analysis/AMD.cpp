/*
 * Numbers the vertices of a graph with SuiteSparse's approximate minimum degree ordering, which
 * keeps fill low in a later factorization. The adjacency lists are copied into compressed columns,
 * and the permutation that amd_order returns becomes the returned ID. When the tags do not match
 * the positions or the library refuses the pattern, RCM numbers the graph instead and
 * lastCallSucceeded() returns false.
 */
#include "analysis/AMD.h"

#include <vector>

extern "C" {
#include <amd.h>
}

#include "analysis/Graph.h"
#include "analysis/RCM.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/StandardStream.h"

AMD::AMD() : GraphNumberer(5) {}

AMD::~AMD() = default;

// Column k of the compressed-column pattern is the k-th vertex; its rows are its neighbours.
const ID &AMD::number(Graph &theGraph, int) {
    int n = theGraph.getNumVertex();
    if (n == 0)
        return theRefResult;

    std::vector<int> P(n + 1, 0);
    std::vector<int> Ai;
    VertexIter &vertexIter = theGraph.getVertices();
    Vertex *vertex;
    int k = 0;
    bool tagsConsecutive = true;
    while ((vertex = vertexIter()) != nullptr && k < n) {
        // Neighbour tags go into Ai as row indices, so each tag must equal its column number.
        if (vertex->getTag() != k)
            tagsConsecutive = false;
        const ID &adj = vertex->getAdjacency();
        for (int i = 0; i < adj.Size(); i++)
            Ai.push_back(adj(i));
        // For the path 0-1-2, P becomes 0, 1, 3, 4 and Ai becomes 1, 0, 2, 1.
        P[k + 1] = P[k] + adj.Size();
        k++;
    }
    // A graph without edges could give a null data pointer, which amd_order rejects; P[n] is 0, so
    // the dummy entry is not used.
    if (Ai.empty())
        Ai.push_back(0);

    std::vector<int> perm(n, 0);
    int status = tagsConsecutive ? amd_order(n, P.data(), Ai.data(), perm.data(), nullptr, nullptr) : AMD_INVALID;
    lastOK = (status == AMD_OK || status == AMD_OK_BUT_JUMBLED);
    if (!lastOK) {
        errorStream << "WARNING AMD::number - the AMD ordering failed (status " << status
                    << "), using RCM instead\n";
        RCM fallback(false);
        theRefResult = fallback.number(theGraph, -1);
        return theRefResult;
    }
    theRefResult.resize(n);
    // perm[j] is the vertex eliminated j-th, and its index is also its tag.
    for (int j = 0; j < n; j++)
        theRefResult(j) = perm[j];
    return theRefResult;
}

const ID &AMD::number(Graph &, const ID &) {
    errorStream << "WARNING:  AMD::number - Not implemented with startVertices";
    return theRefResult;
}

int AMD::sendSelf(int, Channel &) { return 0; }

int AMD::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }
