#include <gtest/gtest.h>

#include <fenv.h>
#include <signal.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/ArithmeticRangeCheck.h"
#include "core/InvalidOperationTrap.h"

// Not static and not inlined, so that the backtrace of a trap names them.
__attribute__((noinline)) double differenceOfOverflows(double big) {
    volatile double infinite = big * big;
    return infinite - infinite;
}
__attribute__((noinline)) double quotientOfZerosInRange(double zero) {
    volatile double numerator = zero;
    return numerator / zero;
}

namespace {

void require(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::fflush(stderr);
        _exit(1);
    }
}

volatile double huge = DBL_MAX, tiny = 1e-300, zero = 0.0, one = 1.0;
void overflow() { huge = huge * 2.0; huge = DBL_MAX; }
void underflow() { tiny = tiny * 1e-300; tiny = 1e-300; }
void divideByZero() { one = one / zero; one = 1.0; }
void inexact() { one = one / 3.0; one = 1.0; }

// Which work leaves the range: one that overflows, or one that underflows and then divides by zero.
// (The invalid operation is made by the trapped cases below.)
TEST(ArithmeticRangeCheck, OverflowOrUnderflowThenDivisionLeavesTheRange) {
    struct Case {
        const char *work;
        std::vector<void (*)()> steps;
        bool out;
    } cases[] = {{"nothing", {}, false},
                 {"an overflow", {overflow}, true},
                 {"an underflow", {underflow}, false},
                 {"a division by zero", {divideByZero}, false},
                 {"an underflow, then a division by zero", {underflow, divideByZero}, true},
                 {"a rounding", {inexact}, false}};
    for (const Case &c : cases) {
        ArithmeticRangeCheck check;
        for (auto step : c.steps)
            step();
        EXPECT_EQ(check.outOfRange(), c.out) << c.work;
    }
    // the flags of the work are added to those found at the start, not lost
    feclearexcept(FE_ALL_EXCEPT);
    {
        ArithmeticRangeCheck check;
        overflow();
    }
    EXPECT_NE(fetestexcept(FE_OVERFLOW), 0);
    feclearexcept(FE_ALL_EXCEPT);
}

// A scope without a label names the refused object by the kind and class its registry gives.
TEST(ArithmeticRangeCheck, AnUnlabelledRefusalNamesTheKindAndTheClass) {
    testing::internal::CaptureStderr();
    bool refused = false;
    {
        ArithmeticRangeCheck check;
        overflow();
        refused = ArithmeticRangeCheck::refuseOutOfRange("element", "Truss", 3);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    feclearexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(refused);
    EXPECT_EQ(said.rfind("WARNING element Truss 3 - its values carry the arithmetic beyond the range of a double", 0), 0u)
        << said;
}

TEST(ArithmeticRangeCheck, NoScopeRefusesNothing) {
    overflow();
    EXPECT_FALSE(ArithmeticRangeCheck::refuseOutOfRange("uniaxialMaterial Elastic", 1));
    feclearexcept(FE_ALL_EXCEPT);
}

// With invalid operations trapped, a NaN that an overflow led to is recorded and let through; the
// refusal answers it, and the trap holds again after the scope.
TEST(ArithmeticRangeCheck, TrappedNaNAfterAnOverflowIsAnsweredByTheRefusal) {
    EXPECT_EXIT(
        {
            InvalidOperationTrap::arm();
            {
                ArithmeticRangeCheck check("uniaxialMaterial Elastic");
                require(std::isnan(differenceOfOverflows(DBL_MAX)), "inf - inf not NaN");
                require(check.outOfRange(), "not out of range");
                require(ArithmeticRangeCheck::refuseOutOfRange("Elastic", 7), "not refused");
            }
            std::fprintf(stderr, "survived the refused scope\n");
            quotientOfZerosInRange(0.0);
            _exit(0);
        },
        ::testing::KilledBySignal(SIGFPE),
        "WARNING uniaxialMaterial Elastic 7 - its values carry the arithmetic beyond the range of a double.*"
        "survived the refused scope.*FATAL invalid floating-point operation.*\n  #0 quotientOfZerosInRange");
}

// Work whose out-of-range values never stay (an analysis step) is answered without a refusal.
TEST(ArithmeticRangeCheck, AnsweredScopeLetsAnOverflowNaNPass) {
    EXPECT_EXIT(
        {
            InvalidOperationTrap::arm();
            {
                ArithmeticRangeCheck step(true);
                differenceOfOverflows(1e300);
            }
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A NaN formed within the range (0/0 of finite values), and one after an overflow that is kept
// (not refused), end the process with the place where the NaN was formed, not where the scope ends.
TEST(ArithmeticRangeCheck, UnansweredNaNEndsTheProcessWhereItWasFormed) {
    EXPECT_EXIT(
        {
            InvalidOperationTrap::arm();
            ArithmeticRangeCheck check;
            quotientOfZerosInRange(0.0);
            require(!check.outOfRange(), "0/0 of finite values is out of range");
        },
        ::testing::KilledBySignal(SIGFPE), "FATAL invalid floating-point operation.*\n  #0 quotientOfZerosInRange");
    EXPECT_EXIT(
        {
            InvalidOperationTrap::arm();
            {
                ArithmeticRangeCheck kept;
                differenceOfOverflows(1e300);
            }
            _exit(0);
        },
        ::testing::KilledBySignal(SIGFPE), "FATAL invalid floating-point operation.*\n  #0 differenceOfOverflows");
}

// Nested scopes: the inner one's refusal answers its own NaN; the outer one sees its flags.
TEST(ArithmeticRangeCheck, NestedScopesAnswerTheirOwnNaN) {
    EXPECT_EXIT(
        {
            InvalidOperationTrap::arm();
            {
                ArithmeticRangeCheck outer;
                {
                    ArithmeticRangeCheck inner;
                    differenceOfOverflows(1e300);
                    require(ArithmeticRangeCheck::refuseOutOfRange("section Fiber", 2), "inner not refused");
                }
                require(outer.outOfRange(), "the outer scope does not see the inner overflow");
                require(ArithmeticRangeCheck::current() == &outer, "the outer scope is not current again");
            }
            require(ArithmeticRangeCheck::current() == nullptr, "a scope is left open");
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
