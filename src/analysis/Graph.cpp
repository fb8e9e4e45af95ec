/*
 * Keeps vertices in a tagged-object store and joins two of them by writing each one's tag into the
 * other's adjacency list. Both ends must be stored before addEdge is called, which is why merge
 * copies vertices first and edges second. The graph owns its store and a single iterator over it,
 * which the callers of getVertices share. The edge count and the next free tag are kept beside the
 * store and change as vertices and edges are added.
 */
#include "analysis/Graph.h"

#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/MapOfTaggedObjects.h"
#include "core/StandardStream.h"
#include "core/TaggedObjectIter.h"

Graph::Graph() : myVertices(new MapOfTaggedObjects()), theVertexIter(nullptr), numEdge(0), nextFreeTag(0)
{
    theVertexIter = new VertexIter(myVertices);
}

Graph::Graph(int numVertices) : Graph() {}

// The graph takes over the store and deletes it in its destructor, so the object passed in must
// come from new and must not be deleted elsewhere.
Graph::Graph(TaggedObjectStorage &theVerticesStorage)
    : myVertices(&theVerticesStorage), theVertexIter(nullptr), numEdge(0), nextFreeTag(0)
{
    TaggedObjectIter &theObjects = myVertices->getComponents();
    TaggedObject *theObject;
    while ((theObject = theObjects()) != nullptr)
        if (theObject->getTag() >= nextFreeTag)
            nextFreeTag = theObject->getTag() + 1;
    // The tags are read before the store is emptied. With old tags 2 and 5, nextFreeTag stays at 6
    // although the graph starts without vertices.
    myVertices->clearAll(true);
    theVertexIter = new VertexIter(myVertices);
}

Graph::~Graph()
{
    myVertices->clearAll(true);
    delete myVertices;
    delete theVertexIter;
}

bool Graph::addVertex(Vertex *vertexPtr, bool checkAdjacency)
{
    if (vertexPtr == nullptr) {
        errorStream << "WARNING Graph::addVertex" << " - attempting to add a NULL vertex*\n";
        return false;
    }
    // With the check on, neighbours must already be stored. Vertices that name one another can
    // therefore only be added with checkAdjacency false.
    if (checkAdjacency && vertexPtr->getDegree() != 0) {
        const ID &adjacency = vertexPtr->getAdjacency();
        for (int i = 0; i < adjacency.Size(); i++) {
            if (this->getVertexPtr(adjacency(i)) == nullptr) {
                errorStream << "WARNING Graph::addVertex" << " - vertex with adjacent vertex not in graph\n";
                return false;
            }
        }
    }
    bool result = myVertices->addComponent(vertexPtr);
    if (!result) {
        this->Print(errorStream, 0);
        errorStream << "BAD VERTEX\n: ";
        vertexPtr->Print(errorStream, 0);
        errorStream << "WARNING Graph::addVertex" << " - vertex could not be stored in TaggedObjectStorage object\n";
    }
    // Keeps the free tag above the tags handed in: tag 7 moves it from 3 to 8, while tag 1 leaves
    // it at 3.
    if (vertexPtr->getTag() >= nextFreeTag)
        nextFreeTag = vertexPtr->getTag() + 1;
    return result;
}

int Graph::addEdge(int vertexTag, int otherVertexTag)
{
    Vertex *vertex1 = this->getVertexPtr(vertexTag);
    Vertex *vertex2 = this->getVertexPtr(otherVertexTag);
    if (vertex1 == nullptr || vertex2 == nullptr) {
        errorStream << "WARNING Graph::addEdge() - one or both of the vertices " << vertexTag << " "
                    << otherVertexTag << " not in Graph\n";
        return -1;
    }
    int result = vertex1->addEdge(otherVertexTag);
    // A 1 from the first vertex counts as success, but numEdge stays as it is and the second
    // vertex is not touched.
    if (result == 1)
        return 0;
    // The two lists would disagree: report with the graph and refuse the edge. The caller sees a
    // failure instead of a silent end of the program.
    if (result != 0) {
        errorStream << " WARNING Graph::addEdge() - " << vertexTag << " added to " << otherVertexTag
                    << " adjacency - but not vica versa!.\n";
        this->Print(errorStream, 0);
        return -2;
    }
    result = vertex2->addEdge(vertexTag);
    if (result == 0) {
        numEdge++;
        return 0;
    }
    errorStream << " WARNING Graph::addEdge() - " << vertexTag << " added to " << otherVertexTag
                << " adjacency - but already there in otherVertexTag!.\n";
    this->Print(errorStream, 0);
    return -2;
}

Vertex *Graph::getVertexPtr(int vertexTag)
{
    return static_cast<Vertex *>(myVertices->getComponentPtr(vertexTag));
}

// Rewinds and returns the same iterator on every call. A loop over the vertices must not call
// getVertices on this graph again before it ends, or it loses its place.
VertexIter &Graph::getVertices()
{
    theVertexIter->reset();
    return *theVertexIter;
}

int Graph::getNumVertex() const { return myVertices->getNumComponents(); }
int Graph::getNumEdge() const { return numEdge; }
int Graph::getFreeTag() const { return nextFreeTag; }

// The caller receives the vertex, and must release it, only when removeEdges is false. With the
// default true the result is null even if the tag was found.
Vertex *Graph::removeVertex(int tag, bool removeEdges)
{
    TaggedObject *mc = myVertices->removeComponent(tag);
    if (mc == nullptr)
        return nullptr;
    Vertex *result = static_cast<Vertex *>(mc);
    if (removeEdges) {
        errorStream << "Graph::removeVertex(int tag, bool flag = true)" << " - no code to remove edges yet\n";
        // Neither returned nor kept: release it here.
        delete result;
        return nullptr;
    }
    return result;
}

int Graph::merge(Graph &other)
{
    VertexIter &otherVertices = other.getVertices();
    Vertex *vertexPtr;
    // A tag already present keeps this graph's own vertex. The others get a new vertex with an
    // empty adjacency, filled by the second pass, so the neighbour check is switched off.
    while ((vertexPtr = otherVertices()) != nullptr) {
        int vertexTag = vertexPtr->getTag();
        if (this->getVertexPtr(vertexTag) == nullptr) {
            Vertex *newVertex = new Vertex(vertexTag, vertexPtr->getRef(), 0.0, 0);
            this->addVertex(newVertex, false);
        }
    }
    VertexIter &otherVertices2 = other.getVertices();
    // An edge listed at both ends is offered twice, for example as (1, 2) and (2, 1). A negative
    // answer ends the merge with everything added so far left in place.
    while ((vertexPtr = otherVertices2()) != nullptr) {
        int vertexTag = vertexPtr->getTag();
        const ID &adjacency = vertexPtr->getAdjacency();
        for (int i = 0; i < adjacency.Size(); i++) {
            if (this->addEdge(vertexTag, adjacency(i)) < 0) {
                errorStream << "Graph::merge - could not add an edge!\n";
                return -2;
            }
        }
    }
    return 0;
}

void Graph::Print(TVL_Stream &s, int flag)
{
    myVertices->Print(s, flag);
}

TVL_Stream &operator<<(TVL_Stream &s, Graph &theGraph)
{
    theGraph.Print(s, 0);
    return s;
}
