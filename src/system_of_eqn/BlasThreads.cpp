#include "system_of_eqn/BlasThreads.h"

#include <dlfcn.h>

namespace {

// OpenBLAS's thread controls, looked up at run time so that any BLAS can be linked.
struct Controls {
    void (*setThreads)(int) = nullptr;
    int (*getThreads)() = nullptr;
    int (*getParallel)() = nullptr;
    int available = 1;
    int depth = 0;

    Controls()
    {
        setThreads = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"));
        getThreads = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "openblas_get_num_threads"));
        getParallel = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "openblas_get_parallel"));
        if (setThreads == nullptr || getThreads == nullptr)
            return;
        // the count the library started with is the one the user asked for
        available = getThreads();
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
    if (c.depth > 0)
        c.use(c.available);
}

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
    c.depth = 1;
    raised = true;
    c.use(c.available);
}

BlasThreads::Scope::~Scope()
{
    if (!raised)
        return;
    Controls &c = controls();
    if (--c.depth == 0)
        c.use(1);
}
