/*
 * Numbers the vertices of a graph by a reverse Cuthill-McKee search: a breadth-first walk fills
 * the result from the last position down to the first. During the walk a vertex's tmp value is -1
 * until it is placed and then holds its position; at the end it becomes the one-based number. One
 * overload starts from a single vertex, the other tries each vertex of a given set as the start
 * and keeps the order with the smallest profile measure. Both return a reference to theRefResult,
 * which this object owns and reuses.
 */
#include "analysis/MyRCM.h"

#include <vector>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/ID.h"
#include "core/StandardStream.h"

MyRCM::MyRCM(int startVertex) : GraphNumberer(3), startVertexTag(startVertex) {}

MyRCM::~MyRCM() { delete theRefResult; }

// Has to run before every search, because tmp values left from an earlier one would make vertices
// look already placed.
static void myResetTmp(Graph &theGraph) {
    VertexIter &iter = theGraph.getVertices();
    Vertex *v;
    while ((v = iter()) != nullptr)
        v->setTmp(-1);
}

const ID &MyRCM::number(Graph &theGraph, int startVertex) {
    int n = theGraph.getNumVertex();
    // The array is replaced only when the vertex count changes, which ends the life of the ID
    // returned before; otherwise the next call overwrites it.
    if (n != numVertex) {
        delete theRefResult;
        numVertex = n;
        theRefResult = new ID(n);
    }
    ID &result = *theRefResult;
    if (n == 0)
        return result;
    myResetTmp(theGraph);
    // The start is remembered: a later call with -1 uses this tag again. An unknown tag resets it
    // to -1.
    if (startVertex != -1)
        startVertexTag = startVertex;
    Vertex *start = nullptr;
    if (startVertexTag != -1) {
        start = theGraph.getVertexPtr(startVertexTag);
        if (start == nullptr) {
            errorStream << "WARNING:  MyRCM::number - No vertex with tag " << startVertexTag
                        << "Exists - using first come from iter\n";
            startVertexTag = -1;
        }
    }
    VertexIter &vertexIter = theGraph.getVertices();
    if (start == nullptr)
        start = vertexIter();
    theGraph.getVertices();  // restart the iterator for the search

    // nextRefNum is the next free position and currentRefNum the vertex being expanded; both move
    // down. For a path A-B-C started at A the result is (C, B, A).
    int nextRefNum = n - 1;
    result(nextRefNum) = start->getTag();
    start->setTmp(nextRefNum--);
    int currentRefNum = n - 1;
    while (nextRefNum >= 0) {
        Vertex *vertexPtr = theGraph.getVertexPtr(result(currentRefNum));
        const ID &adjacency = vertexPtr->getAdjacency();
        // Neighbours are taken in adjacency order, without sorting them by degree.
        for (int i = 0; i < adjacency.Size(); i++) {
            Vertex *other = theGraph.getVertexPtr(adjacency(i));
            if (other != nullptr && other->getTmp() == -1) {
                other->setTmp(nextRefNum);
                result(nextRefNum--) = adjacency(i);
            }
        }
        currentRefNum--;
        // The two indices meet when each placed vertex has been expanded and positions are still
        // free, so the rest lies in another component.
        if (currentRefNum == nextRefNum && currentRefNum >= 0) {
            errorStream << "WARNING:  MyRCM::number - Disconnected graph\n";
            Vertex *v;
            // The iterator goes on from where the previous gap left it. That is enough, as the
            // vertices it has passed are all placed.
            while ((v = vertexIter()) != nullptr && v->getTmp() != -1) {
            }
            if (v == nullptr)
                break;
            v->setTmp(currentRefNum);
            result(currentRefNum) = v->getTag();
            nextRefNum--;
        }
    }
    for (int i = 0; i < n; i++) {
        // Turns positions into one-based numbers: the vertex at result(0) gets 1.
        Vertex *v = theGraph.getVertexPtr(result(i));
        if (v != nullptr)
            v->setTmp(i + 1);
    }
    theGraph.Print(errorStream, 3);
    for (int i = 0; i < n; i++)
        errorStream << result(i) << " ";
    errorStream << "\n";
    return result;
}

// One trial with candidate c: the start vertices are placed first (they take the last positions,
// so they are numbered last), then the rest of the graph. Returns the profile measure.
static long myTrial(Graph &theGraph, const ID &startVertices, int candidate, ID &result, int n, bool report) {
    // Sums, over the vertices reached through a neighbour, the distance between their position and
    // that neighbour's. For a path A-B-C-D with start set {A, B}, candidate A gives 1 + 1 + 1 = 3
    // and candidate B gives 1 + 2 + 1 = 4.
    long profile = 0;
    int m = startVertices.Size();
    myResetTmp(theGraph);
    VertexIter &vertexIter = theGraph.getVertices();
    std::vector<bool> placed(m, false);
    placed[candidate] = true;
    Vertex *c = theGraph.getVertexPtr(startVertices(candidate));
    if (c == nullptr)
        return -1;
    result(n - 1) = c->getTag();
    c->setTmp(n - 1);
    int numPlaced = 1;
    int cur = n - 1, next = n - 2;
    // First stage: a breadth-first walk that accepts only members of the start set, so they fill
    // the last m positions together.
    while (numPlaced < m && next >= 0) {
        Vertex *vp = theGraph.getVertexPtr(result(cur));
        const ID &adj = vp->getAdjacency();
        for (int i = 0; i < adj.Size(); i++) {
            int pos = startVertices.getLocation(adj(i));
            if (pos < 0)
                continue;
            Vertex *other = theGraph.getVertexPtr(adj(i));
            if (other != nullptr && other->getTmp() == -1) {
                other->setTmp(next);
                placed[pos] = true;
                numPlaced++;
                result(next) = adj(i);
                profile += cur - next;
                next--;
            }
        }
        cur--;
        // The start set need not be connected. When the walk runs dry, the first member not yet
        // placed takes the free position and the walk goes on from it; this adds nothing to the
        // profile.
        if (cur == next && numPlaced < m) {
            for (int k = 0; k < m; k++) {
                if (placed[k])
                    continue;
                Vertex *other = theGraph.getVertexPtr(startVertices(k));
                placed[k] = true;
                if (other == nullptr || other->getTmp() != -1)
                    continue;
                other->setTmp(cur);
                result(cur) = other->getTag();
                numPlaced++;
                next--;
                break;
            }
        }
    }
    // Second stage: expansion begins again at the last position, since the first stage skipped
    // neighbours outside the set. The free positions begin at n - m - 1, which relies on m
    // distinct start tags.
    cur = n - 1;
    next = n - m - 1;
    while (next >= 0) {
        Vertex *vp = theGraph.getVertexPtr(result(cur));
        const ID &adj = vp->getAdjacency();
        for (int i = 0; i < adj.Size(); i++) {
            Vertex *other = theGraph.getVertexPtr(adj(i));
            if (other != nullptr && other->getTmp() == -1) {
                other->setTmp(next);
                result(next) = adj(i);
                profile += cur - next;
                next--;
            }
        }
        cur--;
        if (cur == next && cur >= 0) {
            // Trials stay silent, so the warning comes only from the final run.
            if (report)
                errorStream << "WARNING:  MyRCM::number - Disconnected graph ";
            Vertex *v;
            while ((v = vertexIter()) != nullptr && v->getTmp() != -1) {
            }
            if (v == nullptr)
                break;
            v->setTmp(cur);
            result(cur) = v->getTag();
            next--;
        }
    }
    return profile;
}

const ID &MyRCM::number(Graph &theGraph, const ID &startVertices) {
    int n = theGraph.getNumVertex();
    if (n != numVertex) {
        delete theRefResult;
        numVertex = n;
        theRefResult = new ID(n);
    }
    ID &result = *theRefResult;
    if (n == 0)
        return result;
    int m = startVertices.Size();
    // An empty set falls back to the single-start search, which uses the remembered start vertex
    // if there is one.
    if (m == 0)
        return number(theGraph, -1);
    // Checked up front, so that the trials can look up each start vertex without finding it
    // missing.
    for (int k = 0; k < m; k++)
        if (theGraph.getVertexPtr(startVertices(k)) == nullptr) {
            errorStream << "WARNING:  MyRCM::number - No vertex with tag " << startVertices(k)
                        << "Exists - using the plain search\n";
            return number(theGraph, -1);
        }
    long best = -1;
    int bestCandidate = 0;
    for (int k = 0; k < m; k++) {
        long profile = myTrial(theGraph, startVertices, k, result, n, false);
        // A negative best marks that no trial has been kept yet. On a tie the earlier candidate
        // stays.
        if (best < 0 || profile < best) {
            best = profile;
            bestCandidate = k;
        }
    }
    // The trials share result and the tmp values, which now hold the last candidate's order, so
    // the best one is run again.
    myTrial(theGraph, startVertices, bestCandidate, result, n, true);
    for (int i = 0; i < n; i++) {
        Vertex *v = theGraph.getVertexPtr(result(i));
        if (v != nullptr)
            v->setTmp(i + 1);
    }
    return result;
}

int MyRCM::sendSelf(int, Channel &) { return 0; }

int MyRCM::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }
