// Graph numberers and DOF numberers.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AnalysisFixture.h"
#include "analysis/AMD.h"
#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/Graph.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/RCM.h"
#include "analysis/SimpleNumberer.h"
#include "analysis/Vertex.h"
#include "analysis/integrator/LoadControl.h"

using namespace analysistest;

namespace {
Graph *graphOf(int n, const std::vector<std::pair<int, int>> &edges) {
    Graph *g = new Graph();
    for (int i = 0; i < n; i++)
        g->addVertex(new Vertex(i, i, 0.0, 0), false);
    for (auto &e : edges)
        g->addEdge(e.first, e.second);
    return g;
}
std::vector<int> asVector(const ID &id) {
    std::vector<int> v;
    for (int i = 0; i < id.Size(); i++)
        v.push_back(id(i));
    return v;
}
}  // namespace

TEST(GraphNumberers, ReverseCuthillMcKee) {
    RCM rcm(false);
    std::unique_ptr<Graph> path(graphOf(4, {{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(asVector(rcm.number(*path, -1)), (std::vector<int>{3, 2, 1, 0}));
    for (int tag = 0; tag < 4; tag++)
        EXPECT_EQ(path->getVertexPtr(tag)->getTmp(), 4 - tag);

    std::unique_ptr<Graph> star(graphOf(4, {{0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(asVector(rcm.number(*star, 0)), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(asVector(rcm.number(*star, 2)), (std::vector<int>{3, 1, 0, 2}));

    std::unique_ptr<Graph> twoParts(graphOf(4, {{0, 1}, {2, 3}}));
    EXPECT_EQ(asVector(rcm.number(*twoParts, 0)), (std::vector<int>{3, 2, 1, 0}));

    // An unknown start vertex falls back to the first vertex; equal profiles keep the first candidate.
    EXPECT_EQ(asVector(rcm.number(*path, 99)), (std::vector<int>{3, 2, 1, 0}));
    ID candidates(2);
    candidates(0) = 0;
    candidates(1) = 3;
    EXPECT_EQ(asVector(rcm.number(*path, candidates)), (std::vector<int>{3, 2, 1, 0}));

    std::unique_ptr<Graph> empty(new Graph());
    EXPECT_EQ(rcm.number(*empty, -1).Size(), 0);
}

TEST(GraphNumberers, SimpleAndAMD) {
    SimpleNumberer simple;
    std::unique_ptr<Graph> path(graphOf(5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}));
    EXPECT_EQ(asVector(simple.number(*path, -1)), (std::vector<int>{0, 1, 2, 3, 4}));

    AMD amd;
    std::vector<int> order = asVector(amd.number(*path, -1));
    EXPECT_TRUE(amd.lastCallSucceeded());
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));  // a permutation of the vertices
}

// Vertex tags that are not 0 ... n-1 cannot go to the AMD library: the numberer warns and orders
// by RCM instead, still a permutation of the tags.
TEST(GraphNumberersBadInput, AMDFallsBackToRCM) {
    std::unique_ptr<Graph> g(new Graph());
    for (int tag : {4, 7, 9})
        g->addVertex(new Vertex(tag, tag, 0.0, 0), false);
    g->addEdge(4, 7);
    g->addEdge(7, 9);
    AMD amd;
    std::vector<int> order = asVector(amd.number(*g, -1));
    EXPECT_FALSE(amd.lastCallSucceeded());
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{4, 7, 9}));
}

// Three 1-DOF nodes in a chain with RCM: groups numbered 2, 1, 0 in that order; a fixed DOF stays -1.
TEST(DOFNumberers, ChainWithAFixedNode) {
    Model1D m;
    m.node(1, 0.0);
    m.node(2, 1.0);
    m.node(3, 2.0);
    m.fix(1);
    m.spring(1, 1, 2, 1.0);
    m.spring(2, 2, 3, 1.0);
    AnalysisModel model;
    PlainHandler handler;
    LoadControl integrator(1.0, 1, 1.0, 1.0);
    model.setLinks(*m.domain, handler);
    handler.setLinks(*m.domain, model, integrator);
    ASSERT_EQ(handler.handle(nullptr), 0);
    DOF_Numberer numberer(*new RCM(false));
    numberer.setLinks(model);
    EXPECT_EQ(numberer.numberDOF(-1), 2);
    EXPECT_EQ(model.getDOF_GroupPtr(0)->getID()(0), -1);
    EXPECT_EQ(model.getDOF_GroupPtr(2)->getID()(0), 0);
    EXPECT_EQ(model.getDOF_GroupPtr(1)->getID()(0), 1);
    // Numbering again without a new handle finds no markers left.
    EXPECT_EQ(numberer.numberDOF(-1), 0);

    model.clearAll();
    handler.clearAll();
    ASSERT_EQ(handler.handle(nullptr), 0);
    PlainNumberer plain;
    plain.setLinks(model);
    EXPECT_EQ(plain.numberDOF(5), 2);  // a warning: lastDOF is not used
    EXPECT_EQ(model.getDOF_GroupPtr(1)->getID()(0), 0);
    EXPECT_EQ(model.getDOF_GroupPtr(2)->getID()(0), 1);
    model.clearAll();
    handler.clearAll();
}
