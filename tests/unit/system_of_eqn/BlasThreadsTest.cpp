// The BLAS threads: one outside the factorisations, the threads asked for inside a large one, and
// the same solution to round-off whatever their count.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <sched.h>

#include "SystemFixtures.h"
#include "system_of_eqn/BlasThreads.h"
#include "system_of_eqn/SymSparseLinSOE.h"
#include "system_of_eqn/SymSparseLinSolver.h"
#include "system_of_eqn/UmfpackGenLinSOE.h"
#include "system_of_eqn/UmfpackGenLinSolver.h"

namespace {

// restores the count the test run started with (asked for or not) and the limit to idle cores;
// until then the Scopes take the threads asked for whatever the load of the machine
struct AvailableThreads {
    int saved = BlasThreads::asked();
    AvailableThreads() { BlasThreads::limitToIdleCores(false); }
    ~AvailableThreads()
    {
        BlasThreads::setAvailable(saved);
        BlasThreads::limitToIdleCores(true);
    }
};

std::vector<double> solveWith(LinearSOE &soe, const AssembledProblem &p, Graph &g)
{
    EXPECT_EQ(soe.setSize(g), 0);
    soe.zeroA();
    soe.zeroB();
    for (size_t e = 0; e < p.ids.size(); e++) {
        soe.addA(p.mats[e], p.ids[e], 1.0);
        soe.addB(p.loads[e], p.ids[e], 1.0);
    }
    EXPECT_EQ(soe.solve(), 0);
    std::vector<double> x(p.n);
    for (int i = 0; i < p.n; i++)
        x[i] = soe.getX()(i);
    return x;
}

double relativeDifference(const std::vector<double> &a, const std::vector<double> &b)
{
    double num = 0.0, den = 0.0;
    for (size_t i = 0; i < a.size(); i++) {
        num = std::max(num, std::fabs(a[i] - b[i]));
        den = std::max(den, std::fabs(b[i]));
    }
    return num / den;
}

}  // namespace

// The build links OpenBLAS's OpenMP variant, whose idle threads sleep instead of yielding.
TEST(BlasThreadsTest, OpenMPBuildOnOneThreadOutsideTheScopes)
{
    EXPECT_STREQ(BlasThreads::build(), "OpenMP");
    EXPECT_EQ(BlasThreads::current(), 1);
    AvailableThreads restore;
    BlasThreads::setAvailable(4);
    {
        BlasThreads::Scope small(BlasThreads::threadedWork / 2);
        EXPECT_FALSE(small.threaded());
        EXPECT_EQ(BlasThreads::current(), 1);
    }
    {
        BlasThreads::Scope large(BlasThreads::threadedWork);
        EXPECT_TRUE(large.threaded());
        EXPECT_EQ(BlasThreads::current(), 4);
        {
            BlasThreads::Scope inner(1.0);
            EXPECT_EQ(BlasThreads::current(), 4);
        }
        EXPECT_EQ(BlasThreads::current(), 4);
    }
    EXPECT_EQ(BlasThreads::current(), 1);
    BlasThreads::setAvailable(1);
    BlasThreads::Scope one(1.0e30);
    EXPECT_FALSE(one.threaded());
    EXPECT_EQ(BlasThreads::current(), 1);
}

// Setting a count and then none asked gives back one per core; a count asked for is the most a
// Scope takes, and no Scope takes a busy core: with a spinning thread on every core (other
// processes can only add to them) a large Scope stays on one thread.
TEST(BlasThreadsTest, AskedCountAndBusyCores)
{
    AvailableThreads restore;
    cpu_set_t set;
    ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    const int cores = CPU_COUNT(&set);
    BlasThreads::setAvailable(3);
    EXPECT_EQ(BlasThreads::asked(), 3);
    EXPECT_EQ(BlasThreads::available(), 3);
    BlasThreads::setAvailable(0);
    EXPECT_EQ(BlasThreads::asked(), 0);
    EXPECT_EQ(BlasThreads::available(), cores);

    BlasThreads::setAvailable(4);
    BlasThreads::limitToIdleCores(true);
    EXPECT_GE(BlasThreads::idleCores(), 0);
    EXPECT_LE(BlasThreads::idleCores(), cores);
    std::atomic<bool> stop{false};
    std::vector<std::thread> spinners;
    for (int i = 0; i < cores; i++)
        spinners.emplace_back([&stop] {
            while (!stop.load(std::memory_order_relaxed)) {
            }
        });
    int idle = BlasThreads::idleCores();
    bool threaded;
    {
        BlasThreads::Scope large(1.0e30);
        threaded = large.threaded();
        EXPECT_EQ(BlasThreads::current(), 1);
    }
    stop = true;
    for (std::thread &t : spinners)
        t.join();
    EXPECT_EQ(idle, 0);
    EXPECT_FALSE(threaded);
}

// A 3-D pattern whose factorisations are large enough for threads, of more than 10^4 equations (so
// that SparseSYM also orders on two threads and touches its factor's pages on four): SparseSYM and
// UmfPack give the same solution on one thread and on four, to round-off.
TEST(BlasThreadsTest, SameSolutionForAnyThreadCount)
{
    AssembledProblem p = brickGrid(22, 22, 21);
    std::unique_ptr<Graph> g = p.graph();
    AvailableThreads restore;
    std::vector<double> sym[2], umf[2];
    int counts[2] = {1, 4};
    for (int t = 0; t < 2; t++) {
        SCOPED_TRACE(counts[t]);
        BlasThreads::setAvailable(counts[t]);
        SymSparseLinSOE symSOE(*new SymSparseLinSolver(), 2);
        sym[t] = solveWith(symSOE, p, *g);
        EXPECT_GE(symSOE.getFactorFlops(), BlasThreads::threadedWork);
        if (counts[t] > 1)
            EXPECT_EQ(BlasThreads::lastThreaded(), counts[t]);
        UmfpackGenLinSolver *solver = new UmfpackGenLinSolver();
        UmfpackGenLinSOE umfSOE(*solver, 10, 0, 0);
        umf[t] = solveWith(umfSOE, p, *g);
        EXPECT_GE(solver->getFlopsEstimate(), BlasThreads::threadedWork);
        EXPECT_EQ(BlasThreads::current(), 1);
    }
    EXPECT_LT(relativeDifference(sym[1], sym[0]), 1e-13);
    EXPECT_LT(relativeDifference(umf[1], umf[0]), 1e-13);
    EXPECT_LT(relativeDifference(umf[0], sym[0]), 1e-12);
}
