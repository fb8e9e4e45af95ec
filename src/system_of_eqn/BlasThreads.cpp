#include "system_of_eqn/BlasThreads.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

// OpenBLAS's thread controls, looked up at run time so that any BLAS can be linked.
struct Controls {
    void (*setThreads)(int) = nullptr;
    int (*getThreads)() = nullptr;
    int (*getParallel)() = nullptr;
    int available = 1;
    int requested = 0;
    int depth = 0;
    int last = 1;

    Controls()
    {
        setThreads = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"));
        getThreads = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "openblas_get_num_threads"));
        getParallel = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "openblas_get_parallel"));
        if (setThreads == nullptr || getThreads == nullptr)
            return;
        // The count asked for: OPENBLAS_NUM_THREADS, else OMP_NUM_THREADS (the OpenMP build follows
        // the OpenMP count and would take one per core whatever OPENBLAS_NUM_THREADS says), else
        // none asked: then the cores left idle by the machine's load (see threadsFor).
        requested = countFrom("OPENBLAS_NUM_THREADS");
        if (requested == 0)
            requested = countFrom("OMP_NUM_THREADS");
        available = requested > 0 ? requested : getThreads();
        if (available < 1)
            available = 1;
        setThreads(1);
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
    c.available = threads < 1 ? 1 : threads;
    c.requested = c.available;
    if (c.depth > 0)
        c.use(c.available);
}

int BlasThreads::lastThreaded() { return controls().last; }

BlasThreads::Scope::Scope(double flops) : raised(false)
{
    Controls &c = controls();
    if (c.depth > 0) {
        c.depth++;
        raised = true;
        return;
    }
    if (flops < threadedWork || c.available <= 1)
        return;
    int threads = c.available;
    if (c.requested == 0) {
        // Without a count asked for, only the cores the machine's load leaves idle: the library's
        // threads wait for one another at every call, and one that waits for a core holds up all.
        double load = 0.0;
        long cores = sysconf(_SC_NPROCESSORS_ONLN);
        if (cores > 0 && getloadavg(&load, 1) == 1) {
            int idle = (int)std::floor((double)cores - load + 0.5);
            threads = std::max(1, std::min(threads, idle));
        }
        if (threads <= 1)
            return;
    }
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
