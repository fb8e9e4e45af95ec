/*
 * Shares the items of a loop between the calling thread and waiting threads through one atomic
 * word that packs a loop generation, an item count and the next item. run sets the body and the
 * finished count, then stores the cursor; a member that sees a new generation takes items by
 * compare-and-swap until the count is reached. run takes items too, and returns once the finished
 * count shows that all are done.
 */
#include "system_of_eqn/ThreadTeam.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "system_of_eqn/BlasThreads.h"

namespace {

inline void relax()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

// how long a member spins for the next loop before it sleeps
constexpr std::chrono::microseconds spinTime(100);

}  // namespace

ThreadTeam::ThreadTeam(int members)
{
    threads.reserve(members > 1 ? members - 1 : 0);
    try {
        for (int m = 1; m < members; m++)
            threads.emplace_back(&ThreadTeam::memberLoop, this, m);
    } catch (const std::system_error &) {
        // the members started so far make the team
    }
}

ThreadTeam::~ThreadTeam()
{
    ending.store(true);
    cursor.store(pack(nextGeneration(), 0, 0));
    {
        // Passing through the lock waits out a member that is between its test and its sleep;
        // without this the notification could fall into that gap and join would wait forever.
        std::lock_guard<std::mutex> guard(lock);
    }
    wake.notify_all();
    for (std::thread &t : threads)
        t.join();
}

void ThreadTeam::takeItems(int member)
{
    std::uint64_t c = cursor.load(std::memory_order_acquire);
    while (nextOf(c) < countOf(c)) {
        // The next item sits in the low bits, so c + 1 claims one item: with count 5 and next 2,
        // next becomes 3 and item 2 is taken. On failure c is reloaded and the loop test is made
        // again.
        if (!cursor.compare_exchange_weak(c, c + 1, std::memory_order_acq_rel, std::memory_order_acquire))
            continue;
        // the item is this member's: the loop cannot end (nor its body change) before it is done
        (*body)(nextOf(c), member);
        finished.fetch_add(1, std::memory_order_release);
        c = cursor.load(std::memory_order_acquire);
    }
}

void ThreadTeam::memberLoop(int member)
{
    BlasThreads::oneThreadOnThisThread();
    std::uint32_t seen = 0;
    while (!ending.load(std::memory_order_acquire)) {
        std::uint64_t c = cursor.load(std::memory_order_acquire);
        if (generationOf(c) != seen) {
            seen = generationOf(c);
            takeItems(member);
            continue;
        }
        auto until = std::chrono::steady_clock::now() + spinTime;
        int spins = 0;
        auto waiting = [&] {
            return generationOf(cursor.load(std::memory_order_acquire)) == seen &&
                   !ending.load(std::memory_order_acquire);
        };
        while (waiting()) {
            relax();
            if (++spins % 64 == 0 && std::chrono::steady_clock::now() > until) {
                // asleep until the next loop: the loop's start either sees this sleeper or is
                // seen by the test under the lock
                sleepers.fetch_add(1);
                {
                    std::unique_lock<std::mutex> guard(lock);
                    wake.wait(guard, [&] { return generationOf(cursor.load()) != seen || ending.load(); });
                }
                sleepers.fetch_sub(1);
                break;
            }
        }
    }
}

void ThreadTeam::run(int count, const std::function<void(int, int)> &items)
{
    if (count <= 0)
        return;
    if (threads.empty() || count == 1) {
        for (int i = 0; i < count; i++)
            items(i, 0);
        return;
    }
    // maxItems is 1048575, so 1500000 items run as two loops, the second with 451425 items whose
    // index is shifted by first.
    for (int first = 0; first < count; first += maxItems) {
        int part = std::min(maxItems, count - first);
        std::function<void(int, int)> shifted;
        if (first > 0)
            shifted = [&items, first](int i, int m) { items(first + i, m); };
        // The body and the reset count must be in place before the cursor is stored, since that
        // store lets the members start.
        body = first > 0 ? &shifted : &items;
        finished.store(0, std::memory_order_relaxed);
        cursor.store(pack(nextGeneration(), (std::uint64_t)part, 0));
        if (sleepers.load() > 0) {
            {
                std::lock_guard<std::mutex> guard(lock);
            }
            wake.notify_all();
        }
        takeItems(0);
        int spins = 0;
        // An empty cursor is not enough to go on: other members may still be inside items, and
        // body may point at shifted, which ends with this pass.
        while (finished.load(std::memory_order_acquire) < part) {
            relax();
            if (++spins % 1024 == 0)
                std::this_thread::yield();
        }
    }
}
