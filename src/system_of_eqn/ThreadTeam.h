#ifndef ThreadTeam_h
#define ThreadTeam_h

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A team of threads, the calling thread among them, that runs the items of one loop at a time:
// run(count, body) calls body(item, member) once for every item 0 .. count - 1 and returns when all
// are done. The members take the items in order as they come free, so that a member held up by
// another process costs only the items it has taken. Which member runs an item is left to chance:
// an item must give the same result on any member (each member has only its own work arrays).
//
// Between loops the members wait a little while spinning (the loops of a factorisation follow one
// another within microseconds), then asleep. Every member runs the library's calls on one thread
// (BlasThreads::oneThreadOnThisThread).
class ThreadTeam {
  public:
    // Starts members - 1 threads, or as many of them as can be started (a limit on the user's
    // processes): the team is then smaller, never wrong.
    explicit ThreadTeam(int members);
    ~ThreadTeam();
    ThreadTeam(const ThreadTeam &) = delete;
    ThreadTeam &operator=(const ThreadTeam &) = delete;

    // The members, the calling thread (member 0) included.
    int size() const { return (int)threads.size() + 1; }
    // body(item, member) for every item from 0 to count - 1 (count at most maxItems), on the team;
    // called from the thread that made the team, never from inside an item.
    void run(int count, const std::function<void(int item, int member)> &body);

    static constexpr int maxItems = (1 << 20) - 1;

  private:
    // the loop now running: generation (24 bits), count (20 bits), next item to take (20 bits)
    static std::uint64_t pack(std::uint64_t generation, std::uint64_t count, std::uint64_t next)
    {
        return (generation << 40) | (count << 20) | next;
    }
    static std::uint32_t generationOf(std::uint64_t c) { return (std::uint32_t)(c >> 40); }
    static int countOf(std::uint64_t c) { return (int)((c >> 20) & maxItems); }
    static int nextOf(std::uint64_t c) { return (int)(c & maxItems); }

    // takes and runs items of the current loop until none is left
    void takeItems(int member);
    // the generation of the next loop (24 bits; never 0, the members' start)
    std::uint32_t nextGeneration()
    {
        generation = (generation + 1) & 0xffffff;
        if (generation == 0)
            generation = 1;
        return generation;
    }
    void memberLoop(int member);

    std::vector<std::thread> threads;
    const std::function<void(int, int)> *body = nullptr;
    std::atomic<std::uint64_t> cursor{0};
    std::atomic<int> finished{0};
    std::atomic<int> sleepers{0};
    std::atomic<bool> ending{false};
    std::uint32_t generation = 0;
    std::mutex lock;
    std::condition_variable wake;
};

#endif
