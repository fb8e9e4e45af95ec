#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "system_of_eqn/FillReducingOrdering.h"

namespace {

struct TestGraph {
    int n;
    std::vector<int> xadj, adj;
    TestGraph(int numVertex, const std::vector<std::pair<int, int>> &edges) : n(numVertex)
    {
        std::vector<std::vector<int>> lists(n);
        for (auto e : edges) {
            lists[e.first].push_back(e.second);
            lists[e.second].push_back(e.first);
        }
        xadj.push_back(0);
        for (auto &l : lists) {
            std::sort(l.begin(), l.end());
            adj.insert(adj.end(), l.begin(), l.end());
            xadj.push_back((int)adj.size());
        }
    }
};

bool isPermutation(std::vector<int> perm, int n)
{
    std::sort(perm.begin(), perm.end());
    for (int i = 0; i < n; i++)
        if (perm[i] != i)
            return false;
    return (int)perm.size() == n;
}

}  // namespace

TEST(FillReducingOrderingTest, PathGivesReversedOrder)
{
    TestGraph path(4, {{0, 1}, {1, 2}, {2, 3}});
    FillReducingOrdering ordering(path.n, path.xadj, path.adj);
    std::vector<int> xls, ls;
    int nlvl = 0;
    EXPECT_EQ(ordering.findPseudoPeripheralNode(0, nlvl, xls, ls), 0);
    EXPECT_EQ(nlvl, 3);
    std::vector<int> perm;
    ordering.rcmOrder(perm);
    EXPECT_EQ(perm, std::vector<int>({3, 2, 1, 0}));
}

// Every ordering numbers every vertex once, also with an isolated vertex and two components.
TEST(FillReducingOrderingTest, EveryOrderingIsAPermutation)
{
    std::vector<std::pair<int, int>> edges;
    for (int i = 0; i < 9; i++)
        edges.push_back({i, i + 1});  // a path 0..9
    for (int i = 11; i < 20; i++)
        edges.push_back({11, i + 1});  // a star centred at 11, leaves 12..20
    // 10 is isolated
    TestGraph g(21, edges);
    FillReducingOrdering ordering(g.n, g.xadj, g.adj);
    std::vector<int> perm;
    ordering.rcmOrder(perm);
    EXPECT_TRUE(isPermutation(perm, g.n));
    ordering.nestedDissectionOrder(perm);
    EXPECT_TRUE(isPermutation(perm, g.n));
    ordering.minimumDegreeOrder(perm);
    EXPECT_TRUE(isPermutation(perm, g.n));
    // minimum degree numbers the isolated vertex first and the star's centre after its leaves
    EXPECT_EQ(perm[0], 10);
    auto pos = [&perm](int v) { return std::find(perm.begin(), perm.end(), v) - perm.begin(); };
    for (int leaf = 12; leaf <= 20; leaf++)
        EXPECT_LT(pos(leaf), pos(11));
}
