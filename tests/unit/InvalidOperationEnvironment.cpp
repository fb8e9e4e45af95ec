// With TREMVALE_TRAP_INVALID=1 every test runs with invalid floating-point operations trapped, as
// the program runs with it (a NaN formed from finite numbers ends the test by SIGFPE, with the
// backtrace of where it was formed).
#include <gtest/gtest.h>

#include <cstdio>

#include "core/InvalidOperationTrap.h"

namespace {

class InvalidOperationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        const char *failure = nullptr;
        if (!InvalidOperationTrap::armFromEnvironment(failure)) std::fprintf(stderr, "WARNING %s\n", failure);
    }
};

::testing::Environment *const theEnvironment = ::testing::AddGlobalTestEnvironment(new InvalidOperationEnvironment);

}  // namespace
