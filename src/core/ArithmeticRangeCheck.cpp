#include "core/ArithmeticRangeCheck.h"

#include "core/StandardStream.h"

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace {

thread_local ArithmeticRangeCheck *innermost = nullptr;

// The flags of the arithmetic, read and set through the SSE control and status register on x86-64
// (a few cycles: a check opens and closes at every analysis step), through <fenv.h> elsewhere. The
// program's arithmetic is SSE arithmetic there; the x87 unit's flags are not watched.
#if defined(__x86_64__)
constexpr unsigned flagBits = 0x3f;
unsigned flagsOf(int raised) {
    return ((raised & FE_INVALID) ? 0x01u : 0u) | ((raised & FE_DIVBYZERO) ? 0x04u : 0u) |
           ((raised & FE_OVERFLOW) ? 0x08u : 0u) | ((raised & FE_UNDERFLOW) ? 0x10u : 0u) |
           ((raised & FE_INEXACT) ? 0x20u : 0u);
}
int raisedNow() {
    const unsigned csr = _mm_getcsr();
    return ((csr & 0x01u) ? FE_INVALID : 0) | ((csr & 0x04u) ? FE_DIVBYZERO : 0) | ((csr & 0x08u) ? FE_OVERFLOW : 0) |
           ((csr & 0x10u) ? FE_UNDERFLOW : 0) | ((csr & 0x20u) ? FE_INEXACT : 0);
}
#else
int raisedNow() { return fetestexcept(FE_ALL_EXCEPT); }
#endif

}  // namespace

ArithmeticRangeCheck::ArithmeticRangeCheck(bool outOfRangeAnswered) : refused(outOfRangeAnswered), outer(innermost) {
#if defined(__x86_64__)
    savedCsr = _mm_getcsr();
    _mm_setcsr(savedCsr & ~flagBits);
#else
    fegetenv(&saved);
    feclearexcept(FE_ALL_EXCEPT);
#endif
    outerRecord = InvalidOperationTrap::deferTo(&deferred);
    innermost = this;
}

ArithmeticRangeCheck::ArithmeticRangeCheck(const char *label) : ArithmeticRangeCheck(false) { this->label = label; }

ArithmeticRangeCheck::~ArithmeticRangeCheck() {
    innermost = outer;
    InvalidOperationTrap::deferTo(outerRecord);
    const bool leftRange = outOfRange();
    const int raised = raisedNow();
    if (deferred.happened && !(leftRange && refused)) InvalidOperationTrap::endBy(deferred);
    // the flags of this work added to those found at the start (a check around this one sees
    // them), the invalid one only where the trap would not fire again for it
    const int keep = InvalidOperationTrap::armed() ? raised & ~FE_INVALID : raised;
    if (deferred.happened) {
        // the trap masked itself at the first NaN of the work: armed again, its flag cleared
        feclearexcept(FE_INVALID);
        feenableexcept(FE_INVALID);
    }
#if defined(__x86_64__)
    _mm_setcsr(savedCsr | flagsOf(keep));
#else
    fesetenv(&saved);
    if (keep != 0) feraiseexcept(keep);
#endif
}

bool ArithmeticRangeCheck::outOfRange() const {
    const int raised = raisedNow();
    return (raised & FE_OVERFLOW) != 0 || ((raised & FE_UNDERFLOW) != 0 && (raised & (FE_DIVBYZERO | FE_INVALID)) != 0);
}

bool ArithmeticRangeCheck::refuseOutOfRange(const char *what, int tag) { return refuseOutOfRange(what, nullptr, tag); }

bool ArithmeticRangeCheck::refuseOutOfRange(const char *kind, const char *className, int tag) {
    if (innermost == nullptr || !innermost->outOfRange()) return false;
    innermost->refused = true;
    errorStream << "WARNING ";
    if (innermost->label != nullptr)
        errorStream << innermost->label;
    else {
        errorStream << kind;
        if (className != nullptr)
            errorStream << " " << className;
    }
    if (tag != noTag)
        errorStream << " " << tag;
    errorStream << " - its values carry the arithmetic beyond the range of a double (a value overflows, or"
                   " underflows to zero and is then divided by): not created\n";
    return true;
}

const ArithmeticRangeCheck *ArithmeticRangeCheck::current() { return innermost; }
