#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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

namespace {

// nx x ny x nz nodes of `dofs` equations each, every node joined to the nodes of the bricks it
// belongs to (the pattern of trilinear solids), all equations of two joined nodes coupled
TestGraph brickPattern(int nx, int ny, int nz, int dofs)
{
    auto node = [=](int i, int j, int k) { return i + nx * (j + ny * k); };
    std::vector<std::pair<int, int>> edges;
    for (int k = 0; k < nz; k++)
        for (int j = 0; j < ny; j++)
            for (int i = 0; i < nx; i++)
                for (int dk = 0; dk <= 1; dk++)
                    for (int dj = -1; dj <= 1; dj++)
                        for (int di = -1; di <= 1; di++) {
                            int i2 = i + di, j2 = j + dj, k2 = k + dk;
                            if (i2 < 0 || i2 >= nx || j2 < 0 || j2 >= ny || k2 >= nz)
                                continue;
                            int a = node(i, j, k), b = node(i2, j2, k2);
                            if (b <= a)
                                continue;
                            for (int p = 0; p < dofs; p++)
                                for (int q = 0; q < dofs; q++)
                                    edges.push_back({a * dofs + p, b * dofs + q});
                        }
    for (int v = 0; v < nx * ny * nz; v++)
        for (int p = 0; p < dofs; p++)
            for (int q = p + 1; q < dofs; q++)
                edges.push_back({v * dofs + p, v * dofs + q});
    return TestGraph(nx * ny * nz * dofs, edges);
}

// The off-diagonal entries of the Cholesky factor of the graph's matrix in the order perm: the
// structure of each column is its later neighbours and those of its children in the elimination
// tree.
long long factorEntries(const TestGraph &g, const std::vector<int> &perm)
{
    std::vector<int> position(g.n);
    for (int i = 0; i < g.n; i++)
        position[perm[i]] = i;
    std::vector<std::vector<int>> childStructure(g.n);
    long long entries = 0;
    for (int j = 0; j < g.n; j++) {
        std::vector<int> s = childStructure[j];
        for (int k = g.xadj[perm[j]]; k < g.xadj[perm[j] + 1]; k++)
            if (position[g.adj[k]] > j)
                s.push_back(position[g.adj[k]]);
        std::sort(s.begin(), s.end());
        s.erase(std::unique(s.begin(), s.end()), s.end());
        s.erase(std::remove(s.begin(), s.end(), j), s.end());
        entries += (long long)s.size();
        if (!s.empty()) {
            std::vector<int> &parent = childStructure[s.front()];
            parent.insert(parent.end(), s.begin() + 1, s.end());
        }
        std::vector<int>().swap(childStructure[j]);
    }
    return entries;
}

}  // namespace

// With a fill limit the minimum-degree ordering stops only once its factor is sure to exceed it:
// given its own factor's size it runs to the end with the order it makes without a limit; given a
// tenth less it stops on the way (a bound that overcounted would stop it at the first limit, one
// that missed the entries to come would let it run past the second).
TEST(FillReducingOrderingTest, MinimumDegreeStopsOnlyOnceItsFactorIsSureToExceedTheLimit)
{
    struct Case {
        const char *name;
        TestGraph g;
    };
    Case cases[] = {{"bricks, 3 equations a node", brickPattern(7, 6, 5, 3)},
                    {"bricks, one equation a node", brickPattern(9, 8, 7, 1)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> free, limited;
        ASSERT_EQ(FillReducingOrdering(c.g.n, c.g.xadj, c.g.adj).minimumDegreeOrder(free), 0);
        ASSERT_TRUE(isPermutation(free, c.g.n));
        long long entries = factorEntries(c.g, free);
        std::atomic<long long> limit{entries};
        EXPECT_EQ(FillReducingOrdering(c.g.n, c.g.xadj, c.g.adj).minimumDegreeOrder(limited, 1, &limit), 0);
        EXPECT_EQ(limited, free);
        limit.store(entries * 9 / 10);
        EXPECT_EQ(FillReducingOrdering(c.g.n, c.g.xadj, c.g.adj).minimumDegreeOrder(limited, 1, &limit), 1);
    }
}
