#ifndef InvalidOperationTrap_h
#define InvalidOperationTrap_h

// A test-only switch that ends the process where the program forms a NaN from finite numbers
// (an IEEE invalid operation: 0/0, inf - inf, 0 * inf, the root or logarithm of a negative
// number), instead of letting the NaN travel on into results.
//
// With TREMVALE_TRAP_INVALID=1 in the environment, arm() unmasks the invalid-operation exception
// (feenableexcept(FE_INVALID)) on the calling thread, whose later threads inherit it, and
// installs a SIGFPE handler that writes the backtrace of the faulting instruction (function names
// with their offsets and the object file with the address within it, for addr2line) to the error
// stream and ends the process by the signal. A program started from this one (exec) begins with
// every exception masked, whatever this process does; only a copy of this program arms itself
// again, from the variable it inherits.
//
// Some libraries form NaN on purpose and test the result: LAPACK's IEEE probe (ieeeck, under
// ilaenv) in every dsyevr, Mesa while it creates a GL context. Their calls run inside a Masked
// scope, which masks the exception and clears the flag the library leaves behind. When the switch
// is off a Masked scope reads one flag and does nothing else.
class InvalidOperationTrap {
  public:
    // Reads TREMVALE_TRAP_INVALID: "1" arms the trap, unset, empty or "0" leaves it off. Any other
    // value leaves it off and returns false with the reason in `failure`.
    static bool armFromEnvironment(const char *&failure);
    // Arms the trap on the calling thread (idempotent).
    static void arm();
    // Whether arm() has been called in this process.
    static bool armed() { return isArmed; }

    // The exception masked, on this thread, until the end of the scope; the invalid flag the
    // library leaves is cleared and the exception unmasked again as it was. Scopes may nest.
    class Masked {
      public:
        Masked() : unmaskAgain(isArmed && mask()) {}
        ~Masked() {
            if (unmaskAgain) unmask();
        }
        Masked(const Masked &) = delete;
        Masked &operator=(const Masked &) = delete;

      private:
        bool unmaskAgain;
    };

    // The place of an invalid operation recorded instead of ending the process, while the record
    // is open on the thread (deferTo): the first one only, its backtrace as the handler took it.
    struct Deferred {
        static constexpr int maxFrames = 64;
        void *frames[maxFrames];
        int count = 0;
        bool happened = false;
    };
    // Opens `record` on the calling thread (null: none) and returns the one open before; while a
    // record is open an invalid operation is recorded in it and let through (on x86-64; elsewhere it
    // still ends the process).
    static Deferred *deferTo(Deferred *record);
    // Writes the place recorded and ends the process by SIGFPE, as the trap does.
    [[noreturn]] static void endBy(const Deferred &record);

  private:
    // Masks the exception; true when it was unmasked.
    static bool mask();
    // Clears the invalid flag and unmasks the exception.
    static void unmask();
    static bool isArmed;
};

#endif
