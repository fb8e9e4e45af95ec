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

// Writes where the invalid operation happened, then ends the process by SIGFPE (without a core
// file). The handler was installed with SA_RESETHAND: the signal raised here, pending until the
// handler returns, takes the default action.
void onFloatingPointException(int, siginfo_t *info, void *context) {
    struct rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none);
    writeText(info->si_code == FPE_FLTINV
                  ? "\nFATAL invalid floating-point operation: a NaN formed from finite numbers "
                    "(trapped because TREMVALE_TRAP_INVALID is 1), at\n"
                  : "\nFATAL floating-point exception, at\n");
    void *faulting = info->si_addr;
#if defined(__x86_64__)
    if (context != nullptr)
        faulting = reinterpret_cast<void *>(static_cast<ucontext_t *>(context)->uc_mcontext.gregs[REG_RIP]);
#endif
    void *frames[64];
    const int count = backtrace(frames, 64);
    // frames[0] is this handler and the next the kernel's signal return; the interrupted
    // function follows, whose frame backtrace reports with the faulting instruction's address
    int first = 0;
    while (first < count && frames[first] != faulting) first++;
    int index = 0;
    if (first == count) {
        writeFrame(index++, faulting, false);
        first = 2;
    } else {
        writeFrame(index++, frames[first++], false);
    }
    for (int k = first; k < count; k++) writeFrame(index++, frames[k], true);
    raise(SIGFPE);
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
        action.sa_flags = SA_SIGINFO | SA_RESETHAND;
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
