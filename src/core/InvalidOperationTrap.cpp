#include "core/InvalidOperationTrap.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fenv.h>
#include <signal.h>
#include <sys/resource.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

bool InvalidOperationTrap::isArmed = false;

namespace {

// Room for the demangled names of the handler, taken when the trap is armed so that the handler
// itself allocates nothing in the usual case (__cxa_demangle grows it when a name is longer).
char *demangleBuffer = nullptr;
size_t demangleLength = 0;

void writeText(const char *text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t written = write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void writeHex(uintptr_t value) {
    char digits[2 + 2 * sizeof value + 1];
    int at = static_cast<int>(sizeof digits) - 1;
    digits[at] = '\0';
    do {
        digits[--at] = "0123456789abcdef"[value & 0xf];
        value >>= 4;
    } while (value != 0);
    digits[--at] = 'x';
    digits[--at] = '0';
    writeText(digits + at);
}

// One line of the backtrace: the function and the offset within it, the object file and the
// address within it (what addr2line -f -C -e object address reads).
void writeFrame(int index, void *pc, bool returnAddress) {
    char number[16];
    int n = 0;
    number[n++] = ' ';
    number[n++] = ' ';
    number[n++] = '#';
    if (index >= 10) number[n++] = static_cast<char>('0' + index / 10 % 10);
    number[n++] = static_cast<char>('0' + index % 10);
    number[n++] = ' ';
    number[n] = '\0';
    writeText(number);
    // a return address may be the first byte after the call's function: look up the call itself
    const uintptr_t at = reinterpret_cast<uintptr_t>(pc) - (returnAddress ? 1 : 0);
    Dl_info found{};
    if (dladdr(reinterpret_cast<void *>(at), &found) == 0) {
        writeHex(reinterpret_cast<uintptr_t>(pc));
        writeText("\n");
        return;
    }
    if (found.dli_sname != nullptr) {
        int status = -1;
        char *name = abi::__cxa_demangle(found.dli_sname, demangleBuffer, &demangleLength, &status);
        if (status == 0 && name != nullptr) {
            demangleBuffer = name;
            writeText(name);
        } else {
            writeText(found.dli_sname);
        }
        writeText("+");
        writeHex(reinterpret_cast<uintptr_t>(pc) - reinterpret_cast<uintptr_t>(found.dli_saddr));
    } else {
        writeText("??");
    }
    writeText(" in ");
    writeText(found.dli_fname != nullptr ? found.dli_fname : "??");
    writeText(" [");
    writeHex(reinterpret_cast<uintptr_t>(pc) - reinterpret_cast<uintptr_t>(found.dli_fbase));
    writeText("]\n");
}

thread_local InvalidOperationTrap::Deferred *deferredTraps = nullptr;

// The backtrace of the interrupted instruction: its own address first (frames[0] of backtrace is
// the handler and the next the kernel's signal return; the interrupted function follows, reported
// with the faulting instruction's address), then the return addresses of its callers.
void recordTrap(InvalidOperationTrap::Deferred &record, void *faulting) {
    void *frames[InvalidOperationTrap::Deferred::maxFrames];
    const int count = backtrace(frames, InvalidOperationTrap::Deferred::maxFrames);
    int first = 0;
    while (first < count && frames[first] != faulting) first++;
    record.count = 0;
    record.frames[record.count++] = faulting;
    for (int k = first == count ? 2 : first + 1; k < count; k++) record.frames[record.count++] = frames[k];
    record.happened = true;
}

// Writes the recorded place of the invalid operation and ends the process by SIGFPE, without a
// core file.
[[noreturn]] void endByTrap(const InvalidOperationTrap::Deferred &record, bool invalid) {
    struct rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none);
    writeText(invalid ? "\nFATAL invalid floating-point operation: a NaN formed from finite numbers "
                        "(trapped because TREMVALE_TRAP_INVALID is 1), at\n"
                      : "\nFATAL floating-point exception, at\n");
    for (int k = 0; k < record.count; k++) writeFrame(k, record.frames[k], k > 0);
    signal(SIGFPE, SIG_DFL);
    sigset_t fpe;
    sigemptyset(&fpe);
    sigaddset(&fpe, SIGFPE);
    sigprocmask(SIG_UNBLOCK, &fpe, nullptr);
    raise(SIGFPE);
    _exit(128 + SIGFPE);
}

// An invalid operation ends the process where it happened, unless a Deferred record is open on
// the thread: there its place is recorded (the first one only) and the operation is let through,
// the exception masked in the interrupted context (x86-64), for the record's owner to judge.
void onFloatingPointException(int, siginfo_t *info, void *context) {
    void *faulting = info->si_addr;
#if defined(__x86_64__)
    ucontext_t *interrupted = static_cast<ucontext_t *>(context);
    if (interrupted != nullptr) faulting = reinterpret_cast<void *>(interrupted->uc_mcontext.gregs[REG_RIP]);
    if (info->si_code == FPE_FLTINV && deferredTraps != nullptr && interrupted != nullptr &&
        interrupted->uc_mcontext.fpregs != nullptr) {
        if (!deferredTraps->happened) recordTrap(*deferredTraps, faulting);
        // mask the invalid exception (SSE and x87) and let the instruction run again; the x87
        // exception summary is cleared so that it is not raised again at the next x87 instruction
        interrupted->uc_mcontext.fpregs->mxcsr |= 0x80u;
        interrupted->uc_mcontext.fpregs->cwd |= 0x1u;
        interrupted->uc_mcontext.fpregs->swd &= static_cast<unsigned short>(~0x8080u);
        return;
    }
#endif
    InvalidOperationTrap::Deferred here;
    recordTrap(here, faulting);
    endByTrap(here, info->si_code == FPE_FLTINV);
}

}  // namespace

bool InvalidOperationTrap::armFromEnvironment(const char *&failure) {
    failure = nullptr;
    const char *value = std::getenv("TREMVALE_TRAP_INVALID");
    if (value == nullptr || value[0] == '\0' || std::strcmp(value, "0") == 0) return true;
    if (std::strcmp(value, "1") != 0) {
        failure = "TREMVALE_TRAP_INVALID is neither 1 nor 0: invalid operations are not trapped";
        return false;
    }
    arm();
    return true;
}

void InvalidOperationTrap::arm() {
    if (!isArmed) {
        // the first backtrace loads the unwinder, which the handler must not have to do
        void *frames[2];
        backtrace(frames, 2);
        demangleLength = 4096;
        demangleBuffer = static_cast<char *>(std::malloc(demangleLength));
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_sigaction = onFloatingPointException;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGFPE, &action, nullptr);
        isArmed = true;
    }
    feclearexcept(FE_INVALID);
    feenableexcept(FE_INVALID);
}

bool InvalidOperationTrap::mask() { return (fedisableexcept(FE_INVALID) & FE_INVALID) != 0; }

void InvalidOperationTrap::unmask() {
    feclearexcept(FE_INVALID);
    feenableexcept(FE_INVALID);
}

InvalidOperationTrap::Deferred *InvalidOperationTrap::deferTo(Deferred *record) {
    Deferred *previous = deferredTraps;
    deferredTraps = record;
    return previous;
}

void InvalidOperationTrap::endBy(const Deferred &record) { endByTrap(record, true); }
