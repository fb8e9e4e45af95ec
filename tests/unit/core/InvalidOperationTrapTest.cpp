/*
 * Exercises the trap that ends the process when an invalid floating-point operation forms a NaN,
 * and the Masked scopes that suspend it. Tests that arm the trap run their statements in a
 * death-test child, because the expected outcome is often death by SIGFPE and the armed state must
 * not reach the other tests. Inside a child, require turns a failed check into exit status 1,
 * which matches neither the expected signal nor the expected status 0. The flag of a past invalid
 * operation and the mask that decides whether it traps are checked separately throughout.
 */
#include <gtest/gtest.h>

#include <fenv.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/InvalidOperationTrap.h"
#include "core/Matrix.h"
#include "reliability/numerics/MatrixOperations.h"
#include "renderer/OsMesaLibrary.h"

// Not static and not inlined, so that the backtrace of the trap names it.
__attribute__((noinline)) double quotientOfZerosForTheTrap(double zero) {
    // The volatile read keeps the compiler from working out 0/0 in advance, so the division really
    // runs and raises the exception.
    volatile double numerator = zero;
    return numerator / zero;
}

namespace {

// Ends a death-test child with a status that names the failed check.
void require(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "check failed: %s\n", what);
        // _exit does not flush the stdio buffers, so the message is flushed first for the parent
        // to see it.
        std::fflush(stderr);
        _exit(1);
    }
}

// The flag is sticky: it stays raised after an invalid operation until something clears it.
bool invalidRaised() { return fetestexcept(FE_INVALID) != 0; }
bool invalidTrapped() { return (fegetexcept() & FE_INVALID) != 0; }

TEST(InvalidOperationTrap, ANaNFormedFromFiniteNumbersEndsTheProcessNamingTheFunction) {
    EXPECT_EXIT(
        {
            InvalidOperationTrap::arm();
            const double q = quotientOfZerosForTheTrap(0.0);
            std::fprintf(stderr, "not trapped: %g\n", q);
            _exit(0);
        },
        ::testing::KilledBySignal(SIGFPE),
        "FATAL invalid floating-point operation: a NaN formed from finite numbers.*\n"
        "  #0 quotientOfZerosForTheTrap\\(double\\)\\+0x[0-9a-f]+ in .*unit_tests \\[0x[0-9a-f]+\\]");
}

// A library's NaN inside a Masked scope (nested too) is let through and its flag cleared; after the
// outer scope the trap holds again.
TEST(InvalidOperationTrap, MaskedScopesLetALibraryFormNaNAndTrapAgainAfterwards) {
    // The last division has to kill the child. Reaching _exit(0), or failing any require before
    // it, ends the child without SIGFPE and fails the test.
    EXPECT_EXIT(
        {
            InvalidOperationTrap::arm();
            {
                InvalidOperationTrap::Masked outer;
                require(!invalidTrapped(), "trapped inside the scope");
                {
                    InvalidOperationTrap::Masked inner;
                    require(std::isnan(quotientOfZerosForTheTrap(0.0)), "0/0 not NaN");
                }
                require(!invalidTrapped(), "the inner scope unmasked the outer one's exception");
                require(std::isnan(quotientOfZerosForTheTrap(0.0)), "0/0 not NaN");
            }
            require(!invalidRaised(), "the library's flag is left raised");
            require(invalidTrapped(), "not trapped after the scope");
            quotientOfZerosForTheTrap(0.0);
            _exit(0);
        },
        ::testing::KilledBySignal(SIGFPE), "FATAL invalid floating-point operation");
}

// Switch off: a Masked scope changes nothing, neither the flag nor the mask.
TEST(InvalidOperationTrap, MaskedScopeWithTheSwitchOffLeavesTheFlagsAlone) {
    // With the trap armed, the bare division below would end the whole test program, so the test
    // is skipped.
    if (InvalidOperationTrap::armed()) GTEST_SKIP() << "the trap is armed for this run (TREMVALE_TRAP_INVALID=1)";
    feclearexcept(FE_ALL_EXCEPT);
    // Raises the flag before the scope opens, so a scope that cleared flags while the switch is
    // off would be noticed.
    quotientOfZerosForTheTrap(0.0);
    {
        InvalidOperationTrap::Masked scope;
    }
    EXPECT_TRUE(invalidRaised());
    EXPECT_FALSE(invalidTrapped());
    // Leaves no raised flag behind for the tests that follow in the same process.
    feclearexcept(FE_ALL_EXCEPT);
}

TEST(InvalidOperationTrap, TheSwitchIsOneOrZero) {
    struct Case {
        const char *value;  // nullptr: unset
        bool accepted;
        bool arms;
    };
    // The value 10 is refused although it begins with 1, so the whole text counts and not just its
    // first character.
    const Case cases[] = {{nullptr, true, false}, {"", true, false}, {"0", true, false},
                          {"1", true, true},      {"yes", false, false}, {"10", false, false}};
    for (const Case &c : cases) {
        // Each value gets its own child, which keeps the environment and the trap mask of the
        // parent unchanged. The child first disables all traps, so an armed parent cannot make a
        // case look armed. The text in failure starts as non-null, so an accepted value must set
        // it to null to pass.
        EXPECT_EXIT(
            {
                if (c.value != nullptr)
                    setenv("TREMVALE_TRAP_INVALID", c.value, 1);
                else
                    unsetenv("TREMVALE_TRAP_INVALID");
                fedisableexcept(FE_ALL_EXCEPT);
                const char *failure = "not set";
                const bool accepted = InvalidOperationTrap::armFromEnvironment(failure);
                require(accepted == c.accepted, "accepted");
                require(accepted ? failure == nullptr
                                 : failure != nullptr && std::string(failure).find("TREMVALE_TRAP_INVALID") == 0,
                        "failure text");
                require(invalidTrapped() == c.arms, "trapped as the value says");
                _exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << (c.value != nullptr ? c.value : "(unset)");
    }
}

// The libraries that form NaN on purpose are called inside Masked scopes: LAPACK's dsyevr (its IEEE
// probe) under the eigen analysis, Mesa while it creates a context.
TEST(InvalidOperationTrap, LibrariesThatFormNaNOnPurposeRunUntrapped) {
    EXPECT_EXIT(
        {
            InvalidOperationTrap::arm();
            Matrix a(3, 3);
            a(0, 0) = 2.0; a(1, 1) = 3.0; a(2, 2) = 5.0; a(0, 1) = a(1, 0) = 1.0;
            MatrixOperations operations(a);
            require(operations.performEigenAnalysis(1, 3) == 0, "eigen analysis");
            require(invalidTrapped() && !invalidRaised(), "trap and flag after dsyevr");
            std::string failure;
            OsMesaLibrary *mesa = OsMesaLibrary::instance(failure);
            if (mesa != nullptr) {
                // Reached only when instance returned a library; with a null result the test rests
                // on the eigen analysis alone.
                void *context = mesa->createContext();
                require(context != nullptr, "GL context");
                mesa->destroyContext(context);
                require(invalidTrapped() && !invalidRaised(), "trap and flag after the GL context");
            }
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
