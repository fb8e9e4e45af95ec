#include <gtest/gtest.h>

#include <tcl.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "interpreter/ResultFormat.h"

namespace {
uint64_t bitsOf(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Tcl's objects and number parser need its subsystems, which creating an interpreter sets up.
Tcl_Interp *tcl() {
    static Tcl_Interp *interp = Tcl_CreateInterp();
    return interp;
}

// Tcl's own text of a double at its default precision (the shortest that reads back).
std::string tclText(double v) {
    tcl();
    Tcl_Obj *obj = Tcl_NewDoubleObj(v);
    Tcl_IncrRefCount(obj);
    std::string text = Tcl_GetString(obj);
    Tcl_DecrRefCount(obj);
    return text;
}

// The text reads back as the same double, bit for bit, through C and through Tcl, and is the text
// Tcl itself gives the double.
void expectReadsBack(double v) {
    const std::string text = numberText(v);
    char *end = nullptr;
    const double c = std::strtod(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << text;
    EXPECT_EQ(bitsOf(c), bitsOf(v)) << text;
    double t = 0.0;
    EXPECT_EQ(Tcl_GetDouble(tcl(), text.c_str(), &t), TCL_OK) << text;
    EXPECT_EQ(bitsOf(t), bitsOf(v)) << text;
    EXPECT_EQ(text, tclText(v));
}
}  // namespace

// Values the printf formats of the queries lost ("%f", "%12.8f", "%.6e", "%.10e", "%35.20f") and
// the edges of the layout: both sides of the switch to exponent form, whole numbers, signed zero,
// the smallest subnormal and the largest double.
TEST(ResultFormat, NumbersReadBackBitForBitAsTclWritesThem) {
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {1.234e-7, "1.234e-7"},
        {1e-7, "1e-7"},
        {-3.4483e-5, "-3.4483e-5"},
        {0.0001, "0.0001"},
        {0.00001, "1e-5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2.0, "2.0"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {123456.0, "123456.0"},
        {1.2345678901234567, "1.2345678901234567"},
        {0.39269908169872414, "0.39269908169872414"},
        {1e16, "10000000000000000.0"},
        {1e17, "1e+17"},
        {1e20, "1e+20"},
        {-1.5e300, "-1.5e+300"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberText(c.value), c.text);
        expectReadsBack(c.value);
    }
}

// Doubles of every exponent, drawn as random bit patterns.
TEST(ResultFormat, RandomDoublesReadBackBitForBit) {
    std::mt19937_64 random(20240607);
    int checked = 0;
    while (checked < 20000) {
        uint64_t b = random();
        if ((b & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL)
            continue;  // an infinity or a NaN, told by its bits: testing a signalling NaN raises the invalid flag
        double v;
        std::memcpy(&v, &b, sizeof v);
        expectReadsBack(v);
        checked++;
        if (HasFailure())
            break;
    }
}

TEST(ResultFormat, InfinitiesAndNaNAreSpelledAsTclReadsThem) {
    EXPECT_EQ(numberText(std::numeric_limits<double>::infinity()), "Inf");
    EXPECT_EQ(numberText(-std::numeric_limits<double>::infinity()), "-Inf");
    EXPECT_EQ(numberText(std::nan("")), "NaN");
    double t = 0.0;
    EXPECT_EQ(Tcl_GetDouble(tcl(), "-Inf", &t), TCL_OK);
    EXPECT_TRUE(std::isinf(t) && t < 0);
}

TEST(ResultFormat, ListValuesAreSeparatedByOneBlank) {
    std::string text;
    appendListNumber(text, 1.0);
    appendListNumber(text, -2.5e-9);
    appendListNumber(text, 0.0);
    EXPECT_EQ(text, "1.0 -2.5e-9 0.0");
    text = "x ";
    appendNumber(text, 3.0);
    EXPECT_EQ(text, "x 3.0");
}
