// The threads of the factorisations: the library on one thread outside them, the threads asked for
// inside a large one (fitted to the idle cores, or as asked), SparseSYM's factor the same bit for
// bit on any count, UmfPack's the same to round-off.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string>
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
// processes can only add to them) a large Scope stays on one thread, unless OMP_DYNAMIC is
// "false" (in any case, blanks allowed): then it takes the count asked for.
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
    // OMP_DYNAMIC=false: the count as asked, busy cores or not
    const char *savedDynamic = std::getenv("OMP_DYNAMIC");
    std::string dynamic = savedDynamic != nullptr ? savedDynamic : "";
    const char *savedAsked = std::getenv("OPENBLAS_NUM_THREADS");
    std::string asked = savedAsked != nullptr ? savedAsked : "";
    setenv("OMP_DYNAMIC", " False ", 1);
    setenv("OPENBLAS_NUM_THREADS", "4", 1);
    BlasThreads::readVariables();
    int exact;
    {
        BlasThreads::Scope large(1.0e30);
        exact = BlasThreads::current();
    }
    setenv("OMP_DYNAMIC", "true", 1);
    BlasThreads::readVariables();
    bool fitted;
    {
        BlasThreads::Scope large(1.0e30);
        fitted = large.threaded();
    }
    stop = true;
    for (std::thread &t : spinners)
        t.join();
    auto putBack = [](const char *name, const std::string &value, bool was) {
        if (was)
            setenv(name, value.c_str(), 1);
        else
            unsetenv(name);
    };
    putBack("OMP_DYNAMIC", dynamic, savedDynamic != nullptr);
    putBack("OPENBLAS_NUM_THREADS", asked, savedAsked != nullptr);
    BlasThreads::readVariables();
    EXPECT_EQ(idle, 0);
    EXPECT_FALSE(threaded);
    EXPECT_EQ(exact, 4);
    EXPECT_FALSE(fitted);
}

// A 3-D pattern of more than 10^4 equations whose factorisations are large enough for threads (so
// that SparseSYM also orders on two threads, touches its factor's pages on several, and factors
// its three top separators on all of them together: two of 276 and 264 rows, each with the 552
// rows of the third to forward-solve, then that one, a dense block). On exactly 1, 2, 4 and 8
// threads SparseSYM gives the same solution bit for bit; UmfPack, whose BLAS threads block their
// products by their count, the same to round-off.
TEST(BlasThreadsTest, SparseSymSameBitsOnAnyThreadCount)
{
    AssembledProblem p = brickGrid(24, 24, 23);
    ASSERT_GT(p.n, 10000);
    std::unique_ptr<Graph> g = p.graph();
    AvailableThreads restore;
    const int counts[4] = {1, 2, 4, 8};
    std::vector<double> sym[4], umf[4];
    for (int t = 0; t < 4; t++) {
        SCOPED_TRACE(counts[t]);
        BlasThreads::setAvailable(counts[t]);
        SymSparseLinSOE symSOE(*new SymSparseLinSolver(), 2);
        sym[t] = solveWith(symSOE, p, *g);
        EXPECT_GE(symSOE.getFactorFlops(), BlasThreads::threadedWork);
        EXPECT_EQ(symSOE.getFactorThreads(), counts[t]);
        int differ = 0;
        for (int i = 0; i < p.n; i++)
            differ += std::memcmp(&sym[t][i], &sym[0][i], sizeof(double)) != 0;
        EXPECT_EQ(differ, 0) << "of " << p.n << " values";
        if (t == 0 || t == 2) {
            UmfpackGenLinSolver *solver = new UmfpackGenLinSolver();
            UmfpackGenLinSOE umfSOE(*solver, 10, 0, 0);
            umf[t] = solveWith(umfSOE, p, *g);
            EXPECT_GE(solver->getFlopsEstimate(), BlasThreads::threadedWork);
            if (t > 0)
                EXPECT_EQ(BlasThreads::lastThreaded(), counts[t]);
        }
        EXPECT_EQ(BlasThreads::current(), 1);
    }
    EXPECT_LT(relativeDifference(umf[2], umf[0]), 1e-13);
    EXPECT_LT(relativeDifference(umf[0], sym[0]), 1e-12);
}
