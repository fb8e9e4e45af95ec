#include "system_of_eqn/BlasThreads.h"

#include <dlfcn.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// A positive count from the start of the variable's value ("8", or "8,4" as OpenMP allows), else 0.
int countFrom(const char *variable)
{
    const char *value = std::getenv(variable);
    if (value == nullptr)
        return 0;
    char *end = nullptr;
    long count = std::strtol(value, &end, 10);
    if (end == value || count < 1)
        return 0;
    return count > 1024 ? 1024 : (int)count;
}

// The variable is set to "false" (in any case, blanks around it allowed, as OpenMP reads it).
bool switchedOff(const char *variable)
{
    const char *value = std::getenv(variable);
    if (value == nullptr)
        return false;
    while (std::isspace((unsigned char)*value))
        value++;
    const char *word = "false";
    std::size_t k = 0;
    for (; word[k] != '\0'; k++)
        if (std::tolower((unsigned char)value[k]) != word[k])
            return false;
    for (value += k; *value != '\0'; value++)
        if (!std::isspace((unsigned char)*value))
            return false;
    return true;
}

// OpenBLAS's thread controls, looked up at run time so that any BLAS can be linked.
struct Controls {
    void (*setThreads)(int) = nullptr;
    int (*getThreads)() = nullptr;
    int (*getParallel)() = nullptr;
    void (*setOmpThreads)(int) = nullptr;
    int available = 1;
    int requested = 0;
    int cores = 1;  // the library's count when none is asked for: one per core
    int depth = 0;
    int last = 1;
    bool limitToIdle = true;

    Controls()
    {
        setThreads = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"));
        getThreads = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "openblas_get_num_threads"));
        getParallel = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "openblas_get_parallel"));
        setOmpThreads = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
        if (setThreads == nullptr || getThreads == nullptr)
            return;
        cores = std::max(1, getThreads());
        readVariables();
        setThreads(1);
    }
    // The count asked for: OPENBLAS_NUM_THREADS, else OMP_NUM_THREADS (the OpenMP build follows
    // the OpenMP count and would take one per core whatever OPENBLAS_NUM_THREADS says), else none
    // asked: one per core. OMP_DYNAMIC, OpenMP's switch for counts fitted to the load: "false"
    // asks for the count as it is.
    void readVariables()
    {
        if (setThreads == nullptr || getThreads == nullptr)
            return;
        requested = countFrom("OPENBLAS_NUM_THREADS");
        if (requested == 0)
            requested = countFrom("OMP_NUM_THREADS");
        available = requested > 0 ? requested : cores;
        limitToIdle = !switchedOff("OMP_DYNAMIC");
    }
    void use(int threads)
    {
        if (setThreads != nullptr)
            setThreads(threads);
    }
};

Controls &controls()
{
    static Controls theControls;
    return theControls;
}

// One thread from the start of the program, before any element or solver calls the library.
const bool oneThreadAtStart = (controls(), true);

}  // namespace

int BlasThreads::available() { return controls().available; }

int BlasThreads::asked() { return controls().requested; }

int BlasThreads::current()
{
    Controls &c = controls();
    return c.getThreads != nullptr ? c.getThreads() : 1;
}

const char *BlasThreads::build()
{
    Controls &c = controls();
    if (c.getParallel == nullptr)
        return "unknown";
    switch (c.getParallel()) {
    case 0:
        return "serial";
    case 1:
        return "pthreads";
    case 2:
        return "OpenMP";
    default:
        return "unknown";
    }
}

void BlasThreads::setAvailable(int threads)
{
    Controls &c = controls();
    if (c.setThreads == nullptr)
        return;
    c.requested = threads < 1 ? 0 : threads;
    c.available = c.requested > 0 ? c.requested : c.cores;
    if (c.depth > 0)
        c.use(c.available);
}

int BlasThreads::lastThreaded() { return controls().last; }

void BlasThreads::readVariables() { controls().readVariables(); }

void BlasThreads::limitToIdleCores(bool limit) { controls().limitToIdle = limit; }

namespace {

// The number after `key` on its line of the kernel's file `path`, -1 if it cannot be read.
int kernelCount(const char *path, const char *key)
{
    FILE *f = std::fopen(path, "r");
    if (f == nullptr)
        return -1;
    char line[256];
    int count = -1;
    std::size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, f) != nullptr)
        if (std::strncmp(line, key, length) == 0) {
            count = std::atoi(line + length);
            break;
        }
    std::fclose(f);
    return count;
}

// The kernel's count of threads running or ready to run now, -1 if it cannot be read.
int runnableThreads() { return kernelCount("/proc/stat", "procs_running "); }

// The threads of this process, -1 if the count cannot be read.
int threadsOfThisProcess() { return kernelCount("/proc/self/status", "Threads:"); }

// How many more threads can be started now, up to `wanted`: as many are started side by side,
// counted, and ended. A limit on the user's processes (RLIMIT_NPROC), or on memory for their stacks,
// may allow fewer. A thread's place under the limit comes free a little after its join returns (the
// kernel releases it after it has woken the joining thread), so the count of this process's threads
// is awaited back at its value before the probe.
int startableThreads(int wanted)
{
    if (wanted <= 0)
        return 0;
    int before = threadsOfThisProcess();
    std::vector<std::thread> probe;
    probe.reserve(wanted);
    std::mutex lock;
    std::condition_variable wake;
    bool release = false;
    try {
        for (int i = 0; i < wanted; i++)
            probe.emplace_back([&] {
                std::unique_lock<std::mutex> guard(lock);
                wake.wait(guard, [&] { return release; });
            });
    } catch (const std::system_error &) {
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        release = true;
    }
    wake.notify_all();
    for (std::thread &t : probe)
        t.join();
    int started = (int)probe.size();
    if (started > 0 && before > 0)
        for (int wait = 0; wait < 2000 && threadsOfThisProcess() > before; wait++) {
            timespec pause = {0, 10000};
            nanosleep(&pause, nullptr);
        }
    return started;
}

}  // namespace

int BlasThreads::idleCores()
{
    cpu_set_t set;
    int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : (int)sysconf(_SC_NPROCESSORS_ONLN);
    if (cores < 1)
        cores = 1;
    // the median of five readings a millisecond apart: the count changes from one moment to the next
    int readings[5], n = 0;
    for (int i = 0; i < 5; i++) {
        int r = runnableThreads();
        if (r < 0)
            break;
        readings[n++] = r;
        if (i < 4) {
            timespec pause = {0, 1000000};
            nanosleep(&pause, nullptr);
        }
    }
    int others;
    if (n == 5) {
        std::sort(readings, readings + n);
        others = readings[2] - 1;  // this thread is one of them
    } else {
        double load = 0.0;
        if (getloadavg(&load, 1) != 1)
            return cores;
        others = (int)std::floor(load + 0.5);
    }
    return std::max(0, cores - std::max(0, others));
}

int BlasThreads::threadsFor(double flops)
{
    Controls &c = controls();
    if (flops < threadedWork || c.available <= 1)
        return 1;
    int threads = c.available;
    if (c.limitToIdle)
        threads = std::min(threads, idleCores());
    return std::max(1, threads);
}

BlasThreads::Scope::Scope(double flops) : raised(false)
{
    Controls &c = controls();
    if (c.depth > 0) {
        c.depth++;
        raised = true;
        return;
    }
    int threads = threadsFor(flops);
    if (threads <= 1)
        return;
    // the OpenMP runtime ends the program when it cannot start a thread the count asks for
    threads = 1 + startableThreads(threads - 1);
    if (threads <= 1)
        return;
    c.depth = 1;
    raised = true;
    c.last = threads;
    c.use(threads);
}

BlasThreads::Scope::~Scope()
{
    if (!raised)
        return;
    Controls &c = controls();
    if (--c.depth == 0)
        c.use(1);
}

BlasThreads::OneThread::OneThread() : saved(current())
{
    if (saved != 1)
        controls().use(1);
}

BlasThreads::OneThread::~OneThread()
{
    if (saved != 1)
        controls().use(saved);
}

void BlasThreads::oneThreadOnThisThread()
{
    Controls &c = controls();
    if (c.setOmpThreads != nullptr)
        c.setOmpThreads(1);
}
