/*
 * Numbers a graph by listing vertex tags in the order the graph hands them out, reusing one result
 * array while the vertex count stays the same.
 */
#include "analysis/SimpleNumberer.h"

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/ID.h"
#include "core/StandardStream.h"

SimpleNumberer::SimpleNumberer() : GraphNumberer(2) {}

SimpleNumberer::~SimpleNumberer() { delete theRefResult; }

// The returned ID belongs to this object, and the next call overwrites or replaces it.
const ID &SimpleNumberer::number(Graph &theGraph, int lastVertex) {
    int n = theGraph.getNumVertex();
    if (n != numVertex) {
        delete theRefResult;
        numVertex = n;
        theRefResult = new ID(n);
    }
    if (n == 0)
        return *theRefResult;
    if (lastVertex != -1)
        errorStream << "WARNING:  SimpleNumberer::number -"
                    << " - does not deal with lastVertex";
    VertexIter &vertexIter = theGraph.getVertices();
    Vertex *v;
    int count = 0;
    // Tags met as 7, 3, 9 give the ID (7, 3, 9) and the temporaries 1, 2, 3.
    while ((v = vertexIter()) != nullptr && count < n) {
        (*theRefResult)(count++) = v->getTag();
        v->setTmp(count);
    }
    return *theRefResult;
}

const ID &SimpleNumberer::number(Graph &theGraph, const ID &) { return number(theGraph, -1); }

int SimpleNumberer::sendSelf(int, Channel &) { return 0; }

int SimpleNumberer::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }
