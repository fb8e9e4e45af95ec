#ifndef SystemFixtures_h
#define SystemFixtures_h

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

// A small "model" for the system tests: element connectivities (equation numbers, -1 for a
// constrained DOF), element matrices and load vectors, the graph the analysis would build from
// them, and the dense assembled matrix for a reference solve.
struct AssembledProblem {
    int n = 0;
    std::vector<ID> ids;
    std::vector<Matrix> mats;
    std::vector<Vector> loads;

    std::unique_ptr<Graph> graph() const
    {
        std::unique_ptr<Graph> g(new Graph());
        for (int i = 0; i < n; i++)
            g->addVertex(new Vertex(i, i, 0.0, 0), false);
        for (const ID &id : ids)
            for (int a = 0; a < id.Size(); a++)
                for (int b = a + 1; b < id.Size(); b++)
                    if (id(a) >= 0 && id(b) >= 0)
                        g->addEdge(id(a), id(b));
        return g;
    }

    std::vector<double> dense() const
    {
        std::vector<double> A((size_t)n * n, 0.0);
        for (size_t e = 0; e < ids.size(); e++)
            for (int i = 0; i < ids[e].Size(); i++)
                for (int j = 0; j < ids[e].Size(); j++)
                    if (ids[e](i) >= 0 && ids[e](j) >= 0)
                        A[(size_t)ids[e](j) * n + ids[e](i)] += mats[e](i, j);
        return A;
    }

    std::vector<double> rhs(double scale = 1.0) const
    {
        std::vector<double> b(n, 0.0);
        for (size_t e = 0; e < ids.size(); e++)
            for (int i = 0; i < ids[e].Size(); i++)
                if (ids[e](i) >= 0)
                    b[ids[e](i)] += scale * loads[e](i);
        return b;
    }
};

inline ID makeID(std::initializer_list<int> list)
{
    ID id((int)list.size());
    int k = 0;
    for (int v : list)
        id(k++) = v;
    return id;
}

// Elements of three equations along a chain, a long-range element (so profile, band and
// sparse patterns differ) and one element with a constrained DOF. symmetric: SPD element
// matrices; otherwise unsymmetric, with a Lagrange-style equation whose diagonal is zero.
inline AssembledProblem makeProblem(int n, bool symmetric, unsigned seed = 7)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    AssembledProblem p;
    p.n = n;
    std::vector<ID> conn;
    for (int i = 0; i + 2 < n; i += 2)
        conn.push_back(makeID({i, i + 1, i + 2}));
    conn.push_back(makeID({0, n / 2, n - 1}));
    conn.push_back(makeID({1, -1, n - 2}));
    for (const ID &id : conn) {
        int m = id.Size();
        Matrix k(m, m);
        for (int i = 0; i < m; i++)
            for (int j = 0; j < m; j++)
                k(i, j) = u(gen);
        if (symmetric) {
            Matrix s(m, m);  // k^T k + m I: symmetric positive definite
            for (int i = 0; i < m; i++)
                for (int j = 0; j < m; j++) {
                    double sum = (i == j) ? m : 0.0;
                    for (int l = 0; l < m; l++)
                        sum += k(l, i) * k(l, j);
                    s(i, j) = sum;
                }
            k = s;
        } else
            for (int i = 0; i < m; i++)
                k(i, i) += 4.0;
        Vector f(m);
        for (int i = 0; i < m; i++)
            f(i) = u(gen);
        p.ids.push_back(id);
        p.mats.push_back(k);
        p.loads.push_back(f);
    }
    if (!symmetric) {
        // A Lagrange multiplier on the last equation: a constraint row/column of ones with a zero
        // diagonal, coupling it to equation 0; the partial pivoting must pass it.
        int lam = n - 1;
        Matrix c(2, 2);
        c(0, 1) = 1.0;
        c(1, 0) = 1.0;
        c(1, 1) = -p.dense()[(size_t)lam * n + lam];  // cancel the diagonal of the multiplier
        p.ids.push_back(makeID({0, lam}));
        p.mats.push_back(c);
        Vector f(2);
        f(1) = 0.5;
        p.loads.push_back(f);
    }
    return p;
}

// Free spring chain k = 1 between consecutive equations and no support: singular with an
// exactly zero last pivot.
inline AssembledProblem makeFreeChain(int n)
{
    AssembledProblem p;
    p.n = n;
    for (int i = 0; i + 1 < n; i++) {
        Matrix k(2, 2);
        k(0, 0) = k(1, 1) = 1.0;
        k(0, 1) = k(1, 0) = -1.0;
        Vector f(2);
        f(0) = 1.0;
        p.ids.push_back(makeID({i, i + 1}));
        p.mats.push_back(k);
        p.loads.push_back(f);
    }
    return p;
}

// nx x ny x nz nodes of one equation each, 8-node bricks with an SPD element matrix (a trilinear
// Laplacian plus a small mass term, scaled per element): the pattern of a 3-D continuum.
inline AssembledProblem brickGrid(int nx, int ny, int nz, unsigned seed = 5)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.5, 1.5);
    AssembledProblem p;
    p.n = nx * ny * nz;
    Matrix k8(8, 8);
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++) {
            int differ = ((a ^ b) & 1) + (((a ^ b) >> 1) & 1) + (((a ^ b) >> 2) & 1);
            k8(a, b) = differ == 0 ? 1.0 / 3.0 + 0.01 : (differ == 1 ? 0.0 : -1.0 / 12.0);
        }
    auto node = [=](int i, int j, int k) { return (k * ny + j) * nx + i; };
    for (int k = 0; k + 1 < nz; k++)
        for (int j = 0; j + 1 < ny; j++)
            for (int i = 0; i + 1 < nx; i++) {
                ID id(8);
                for (int a = 0; a < 8; a++)
                    id(a) = node(i + (a & 1), j + ((a >> 1) & 1), k + ((a >> 2) & 1));
                double scale = u(gen);
                Matrix ke = k8;
                ke *= scale;
                Vector f(8);
                for (int a = 0; a < 8; a++)
                    f(a) = u(gen) - 1.0;
                p.ids.push_back(id);
                p.mats.push_back(ke);
                p.loads.push_back(f);
            }
    return p;
}

#endif
