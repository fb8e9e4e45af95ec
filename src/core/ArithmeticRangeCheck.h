#ifndef ArithmeticRangeCheck_h
#define ArithmeticRangeCheck_h

#include <fenv.h>

#include "core/InvalidOperationTrap.h"

// Watches the floating-point flags of one piece of work, the building of a model object from the
// words of its command, to tell whether its arithmetic left the range of a double: a value
// overflowed, or one underflowed and was then divided by or turned into a NaN. An object built so
// holds values that are not finite, so it is refused where it would join the model (the
// registries and the Domain ask refuseOutOfRange before adding it) and the model stays as it was.
//
// With invalid operations trapped (InvalidOperationTrap), such work forms NaN on its way, so the
// scope records the first invalid operation instead of ending the process there; at the end of
// the scope a NaN that no refusal answered (one formed without leaving the range, from plain
// finite numbers such as 0/0, or one in an object that was kept) still ends the process, with the
// backtrace of where it was formed.
//
// The scope sets the flags clear at its start and gives back the floating-point environment it
// found at its end, with the flags of its work added. The innermost scope of the thread is
// current().
class ArithmeticRangeCheck {
  public:
    // outOfRangeAnswered: work whose values out of range never stay, however it ends (an analysis
    // step, which is refused or fails and is reverted), so that out of range is answered already.
    explicit ArithmeticRangeCheck(bool outOfRangeAnswered = false);
    // A scope whose refusals name the work by `label` (the command and its type word, say) in place
    // of the class name the refusing place knows; the text must outlive the scope.
    explicit ArithmeticRangeCheck(const char *label);
    ~ArithmeticRangeCheck();
    ArithmeticRangeCheck(const ArithmeticRangeCheck &) = delete;
    ArithmeticRangeCheck &operator=(const ArithmeticRangeCheck &) = delete;

    // The work so far has overflowed, or underflowed with a zero division or an invalid operation.
    bool outOfRange() const;
    // True, with "WARNING <what> <tag> - ..." on the error stream (the innermost scope's label in place
    // of what when it has one) and the innermost open scope marked
    // as answered by a refusal, when that scope's work has left the range; false when it has not or
    // when no scope is open.
    static bool refuseOutOfRange(const char *what, int tag = noTag);
    // The same for an object named by its kind and class ("uniaxialMaterial Steel01"): the two
    // words are joined only when the object is refused.
    static bool refuseOutOfRange(const char *kind, const char *className, int tag);
    // The tag of refuseOutOfRange for an object that has none (an integrator): none is written.
    static constexpr int noTag = -2147483647 - 1;
    // The work built nothing that stays (its command failed): values out of range are answered.
    void answerByRefusal() { refused = true; }
    // The innermost open scope of the calling thread, null when none is open.
    static const ArithmeticRangeCheck *current();

  private:
    bool refused = false;
    const char *label = nullptr;
#if defined(__x86_64__)
    unsigned savedCsr;
#else
    fenv_t saved;
#endif
    InvalidOperationTrap::Deferred deferred;
    InvalidOperationTrap::Deferred *outerRecord;
    ArithmeticRangeCheck *outer;
};

#endif
