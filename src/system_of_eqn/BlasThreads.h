#ifndef BlasThreads_h
#define BlasThreads_h

// The threads of the BLAS library under the factorisations.
//
// The program runs on one thread, and so does its BLAS, except inside a Scope opened around a
// factorisation large enough to gain from threads: there the library uses the threads asked for
// (OPENBLAS_NUM_THREADS, else OMP_NUM_THREADS, else one per core), but never more than the cores
// idle when the Scope opens (unless OMP_DYNAMIC is "false", OpenMP's switch for a count as asked,
// whatever the load), and never more than can be started then: the OpenMP runtime ends the
// program when it cannot start one, so a Scope first starts and ends that many threads of its own
// and asks the library for no more than it could start (a limit on the user's processes). Element
// passes, assembly and substitutions therefore never wake the library's threads. The
// block-envelope factorisation runs threads of its own instead, for as long as such a
// factorisation (and its orderings) lasts, as many as a Scope would take (threadsFor), each
// calling the library on one thread (oneThreadOnThisThread).
//
// Idle cores: the cores less the threads of other processes that are running or waiting for a
// core at that moment (the median of a few readings of the kernel's count, a millisecond apart).
// The threads of a threaded BLAS call meet at a barrier at its end, and within a product each waits
// for the blocks the others pack: a thread that waits for a busy core holds up all the others,
// which spin meanwhile (an 8,000-equation factorisation took 30 s on 15 threads of a machine whose
// other processes kept every core busy, against 0.4 s on one). The load average is not used: it
// trails by a minute and counts the program's own threads of the last factorisation.
//
// The build links OpenBLAS's OpenMP variant (libopenblas0-openmp). Its idle threads are OpenMP
// threads, which spin briefly at the end of a parallel call and then wait on a futex (how long
// they spin is libgomp's OMP_WAIT_POLICY and GOMP_SPINCOUNT, read when the library loads, before
// the program starts; OMP_WAIT_POLICY=PASSIVE makes them wait at once), and the library follows the
// OpenMP thread count of each call. The pthread variant keeps its idle threads calling sched_yield
// for about 2^28 cycles after every threaded call: between the calls of a factorisation, and
// during the element pass after it, they took most of the machine's time in the kernel (a 3-D solid
// model ran 6.8 times slower on 8 threads than on one). The serial variant has no threads at all.
//
// Threaded calls split a product among the threads by their count, and block its sums otherwise
// than one thread does: their results differ from one count to another in the last bits. A
// factorisation whose results must not depend on the count (the block-envelope one) makes every
// call on one thread and shares out pieces of fixed size among threads of its own.
class BlasThreads {
  public:
    // Threads the library may use inside a Scope (1 when the library cannot change its count); a
    // Scope takes no more than the idle cores.
    static int available();
    // The count asked for (by the variables or setAvailable), 0 when none was.
    static int asked();
    // Threads the library uses now.
    static int current();
    // "OpenMP", "pthreads", "serial" (OpenBLAS's builds) or "unknown" (another BLAS)
    static const char *build();
    // Asks for the threads used inside a Scope, as the variables do at start; 0 or less: none asked
    // (one per core).
    static void setAvailable(int threads);
    // Threads the library was given by the last Scope that opened them (1 if none did).
    static int lastThreaded();
    // The cores no other process is using now (at least 0).
    static int idleCores();
    // false: Scopes take the threads available whether the cores are busy or not (a run that
    // must have a given count of threads); true unless OMP_DYNAMIC is "false" at start.
    static void limitToIdleCores(bool limit);
    // Reads OPENBLAS_NUM_THREADS, OMP_NUM_THREADS and OMP_DYNAMIC again, as at the start of the
    // program (the count asked for and the limit to idle cores).
    static void readVariables();

    // Floating-point operations from which a factorisation opens the library's threads. Below it
    // the time of a factorisation is too short for threads to gain more than they cost.
    static constexpr double threadedWork = 2.0e8;

    // The threads a Scope opened now for work of `flops` operations would take (1: none), for the
    // program's own threads beside the library's (at most the idle cores, unless not limited).
    static int threadsFor(double flops);

    // The library's threads for work of `flops` operations (only from threadedWork up), one thread
    // again at the end of the scope. Scopes may nest.
    class Scope {
      public:
        explicit Scope(double flops);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        bool threaded() const { return raised; }

      private:
        bool raised;
    };

    // On a thread the program starts itself: the library's calls from this thread on one thread.
    // (The OpenMP build follows the OpenMP thread count of the calling thread, which a new thread
    // takes from OMP_NUM_THREADS, not from the thread that started it.)
    static void oneThreadOnThisThread();

    // The library on one thread until the end of the scope, then on the count it had: for calls
    // made by the program's own threads, each of which takes a core.
    class OneThread {
      public:
        OneThread();
        ~OneThread();
        OneThread(const OneThread &) = delete;
        OneThread &operator=(const OneThread &) = delete;

      private:
        int saved;
    };
};

#endif
