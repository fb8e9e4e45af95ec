#include "core/ArithmeticRangeCheck.h"

#include "core/StandardStream.h"

namespace {
thread_local ArithmeticRangeCheck *innermost = nullptr;
}

ArithmeticRangeCheck::ArithmeticRangeCheck(bool outOfRangeAnswered) : refused(outOfRangeAnswered), outer(innermost) {
    fegetenv(&saved);
    feclearexcept(FE_ALL_EXCEPT);
    outerRecord = InvalidOperationTrap::deferTo(&deferred);
    innermost = this;
}

ArithmeticRangeCheck::ArithmeticRangeCheck(const char *label) : ArithmeticRangeCheck(false) { this->label = label; }

ArithmeticRangeCheck::~ArithmeticRangeCheck() {
    innermost = outer;
    InvalidOperationTrap::deferTo(outerRecord);
    const bool leftRange = outOfRange();
    const int raised = fetestexcept(FE_ALL_EXCEPT);
    if (deferred.happened && !(leftRange && refused)) InvalidOperationTrap::endBy(deferred);
    // the environment as it was, then the flags of this work added to it (a check around this one
    // sees them), the invalid one only where the trap would not fire again for it
    fesetenv(&saved);
    const int keep = InvalidOperationTrap::armed() ? raised & ~FE_INVALID : raised;
    if (keep != 0) feraiseexcept(keep);
}

bool ArithmeticRangeCheck::outOfRange() const {
    const int raised = fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_DIVBYZERO | FE_INVALID);
    return (raised & FE_OVERFLOW) != 0 || ((raised & FE_UNDERFLOW) != 0 && (raised & (FE_DIVBYZERO | FE_INVALID)) != 0);
}

bool ArithmeticRangeCheck::refuseOutOfRange(const char *what, int tag) {
    if (innermost == nullptr || !innermost->outOfRange()) return false;
    innermost->refused = true;
    errorStream << "WARNING " << (innermost->label != nullptr ? innermost->label : what) << " " << tag
                << " - its values carry the arithmetic beyond the range of a double (a value overflows, or"
                   " underflows to zero and is then divided by): not created\n";
    return true;
}

const ArithmeticRangeCheck *ArithmeticRangeCheck::current() { return innermost; }
