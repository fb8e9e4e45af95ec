/*
 * Checks the graph's bookkeeping on small graphs of up to ten vertices: how edges are counted and
 * stored, in which order vertices come out, and which input is refused. Most tests start from
 * makeGraph and read edges back through adjacencyOf, so an expected list fixes both the neighbours
 * and their order. Removal, merging and the printed text of a single vertex close the set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/ID.h"
#include "core/MapOfTaggedObjects.h"
#include "core/RecordingStream.h"

namespace {

// Tags run from 0 to numVertices - 1 and references from 10, so a mixed-up tag and reference
// shows. The caller owns the graph returned.
Graph *makeGraph(int numVertices)
{
    Graph *g = new Graph();
    for (int i = 0; i < numVertices; i++)
        g->addVertex(new Vertex(i, 10 + i, 0.0, 0));
    return g;
}

// Copies the adjacency into a vector, so one comparison covers size, content and order. The tag
// must exist, since the vertex pointer is not checked.
std::vector<int> adjacencyOf(Graph &g, int tag)
{
    const ID &adj = g.getVertexPtr(tag)->getAdjacency();
    std::vector<int> result;
    for (int i = 0; i < adj.Size(); i++)
        result.push_back(adj(i));
    return result;
}

}  // namespace

TEST(GraphTest, EdgesAreUndirectedCountedOnceAndSorted)
{
    std::unique_ptr<Graph> g(makeGraph(10));
    EXPECT_EQ(g->addEdge(3, 7), 0);
    EXPECT_EQ(g->addEdge(3, 7), 0);
    EXPECT_EQ(g->addEdge(7, 3), 0);
    EXPECT_EQ(g->getNumEdge(), 1);
    EXPECT_EQ(adjacencyOf(*g, 3), std::vector<int>({7}));
    EXPECT_EQ(adjacencyOf(*g, 7), std::vector<int>({3}));

    // Offered as 9, 2, 5 and expected back as 2, 5, 9: the order comes from the tags, not from
    // insertion.
    g->addEdge(1, 9);
    g->addEdge(1, 2);
    g->addEdge(1, 5);
    EXPECT_EQ(adjacencyOf(*g, 1), std::vector<int>({2, 5, 9}));
    EXPECT_EQ(g->getVertexPtr(1)->getDegree(), 3);

    // a self edge stores nothing but is counted
    int before = g->getNumEdge();
    EXPECT_EQ(g->addEdge(4, 4), 0);
    EXPECT_EQ(g->getVertexPtr(4)->getDegree(), 0);
    EXPECT_EQ(g->getNumEdge(), before + 1);
}

TEST(GraphTest, VerticesComeOutInTagOrderAndFreeTagFollowsTheLargest)
{
    Graph g;
    EXPECT_EQ(g.getFreeTag(), 0);
    for (int tag : {7, 3, 5})
        EXPECT_TRUE(g.addVertex(new Vertex(tag, tag, 0.0, 0)));
    // The largest tag is 7, so the next free one is 8; the gaps at 0, 4 and 6 are not reused.
    EXPECT_EQ(g.getFreeTag(), 8);
    EXPECT_EQ(g.getNumVertex(), 3);
    std::vector<int> order;
    VertexIter &it = g.getVertices();
    Vertex *v;
    while ((v = it()) != nullptr)
        order.push_back(v->getTag());
    EXPECT_EQ(order, std::vector<int>({3, 5, 7}));

    // a second vertex with a tag in use is refused; the first stays
    Vertex duplicate(5, 99, 0.0, 0);
    EXPECT_FALSE(g.addVertex(&duplicate));
    EXPECT_EQ(g.getVertexPtr(5)->getRef(), 5);

    Graph fromStore(*new MapOfTaggedObjects());
    EXPECT_EQ(fromStore.getFreeTag(), 0);
    for (int tag = 0; tag < 3; tag++)
        fromStore.addVertex(new Vertex(tag, tag));
    EXPECT_EQ(fromStore.getFreeTag(), 3);
}

TEST(GraphBadInputTest, UnknownVerticesAndAdjacencyAreRefused)
{
    std::unique_ptr<Graph> g(makeGraph(3));
    // Vertex 0 exists but 42 does not; one missing end is enough to refuse the edge and leave the
    // count at 0.
    EXPECT_EQ(g->addEdge(0, 42), -1);
    EXPECT_EQ(g->getNumEdge(), 0);
    EXPECT_FALSE(g->addVertex(nullptr));

    Vertex *orphan = new Vertex(5, 5);
    orphan->addEdge(77);
    EXPECT_FALSE(g->addVertex(orphan, true));
    // The refused vertex still belongs to the caller.
    delete orphan;
}

TEST(GraphTest, RemoveAndMerge)
{
    std::unique_ptr<Graph> g(makeGraph(4));
    g->addEdge(0, 1);
    g->addEdge(1, 2);
    Vertex *removed = g->removeVertex(3, false);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->getTag(), 3);
    delete removed;
    EXPECT_EQ(g->removeVertex(3, false), nullptr);
    EXPECT_EQ(g->removeVertex(2, true), nullptr);
    EXPECT_EQ(g->getNumVertex(), 2);

    Graph other;
    other.addVertex(new Vertex(1, 11));
    other.addVertex(new Vertex(8, 18));
    other.addEdge(1, 8);
    // Tag 1 is in both graphs, so only vertex 8 is new, and edge (1, 8) joins the list vertex 1
    // already has.
    EXPECT_EQ(g->merge(other), 0);
    EXPECT_EQ(g->getNumVertex(), 3);
    EXPECT_EQ(g->getVertexPtr(8)->getRef(), 18);
    EXPECT_EQ(adjacencyOf(*g, 1), std::vector<int>({0, 2, 8}));
}

TEST(GraphTest, VertexPrintFormats)
{
    Vertex v(5, 12, 1.5, 3);
    v.addEdge(6);
    v.addEdge(4);
    RecordingStream s2;
    v.Print(s2, 2);
    EXPECT_EQ(s2.text, "5 12 3 ADJACENCY: 4 6 \n");
    RecordingStream s4;
    v.setTmp(9);
    v.Print(s4, 4);
    EXPECT_EQ(s4.text, "5 12  weight: 1.5 color: 3 tmp: 9 ADJACENCY: 4 6 \n");
    RecordingStream s0;
    v.Print(s0, 0);
    EXPECT_EQ(s0.text, "5 12 ADJACENCY: 4 6 \n");
}
