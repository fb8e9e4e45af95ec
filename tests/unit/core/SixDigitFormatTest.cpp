#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/SixDigitFormat.h"

namespace {

std::string formatted(double v) {
    char text[32];
    return std::string(text, SixDigitFormat::write(text, v));
}

std::string printfText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

// The texts of the two forms, the switch between them at 1e-4 and 1e6, rounding that carries into
// the next decade, exact ties (to even), zeros, signs, and the values outside the scaled range.
TEST(SixDigitFormat, FormsAndRounding) {
    struct Case {
        double v;
        const char *text;
    } cases[] = {
        {0.0, "0"},           {-0.0, "-0"},           {1.0, "1"},
        {0.001043599, "0.0010436"}, {1.0e-4, "0.0001"},  {9.99999e-5, "9.99999e-05"},
        {1.0e-5, "1e-05"},    {123456.0, "123456"},   {1234567.0, "1.23457e+06"},
        {999999.4, "999999"}, {999999.5, "1e+06"},    {999998.5, "999998"},
        {9.9999951, "10"},    {0.19999999999999, "0.2"}, {-1.0e-14, "-1e-14"},
        {-3.25, "-3.25"},     {2.5e-5, "2.5e-05"},    {1.0e20, "1e+20"},
        {5.0e-324, "4.94066e-324"}, {1.0e300, "1e+300"},
        {std::numeric_limits<double>::infinity(), "inf"}, {std::nan(""), "nan"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatted(c.v), c.text) << printfText(c.v);
}

// Against the C library's "%g" on values spread over every decade the fast path takes and past
// its ends, and on the hardest inputs: the doubles nearest to a six-digit decimal and to the
// half-way point between two of them.
TEST(SixDigitFormat, AgreesWithPrintf) {
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> exponent(-20.0, 24.0), unit(0.0, 1.0);
    int mismatches = 0;
    auto compare = [&](double v) {
        if (formatted(v) != printfText(v) && ++mismatches <= 10)
            ADD_FAILURE() << "value " << printfText(v) << " (" << std::hexfloat << v << ") written as " << formatted(v);
    };
    for (int k = 0; k < 300000; k++) {
        double v = std::pow(10.0, exponent(random)) * (k % 2 ? -1.0 : 1.0);
        compare(v);
        compare(std::nextafter(v, 0.0));
    }
    std::uniform_int_distribution<int> digits(100000, 999999), decade(-16, 20);
    for (int k = 0; k < 200000; k++) {
        int d = decade(random);
        double unitInLastPlace = std::pow(10.0, d - 5);
        double onDigits = digits(random) * unitInLastPlace;
        double halfWay = (digits(random) + 0.5) * unitInLastPlace;
        for (double v : {onDigits, halfWay}) {
            compare(v);
            compare(std::nextafter(v, 0.0));
            compare(std::nextafter(v, 1.0e300));
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The pulse times and factors a random-process series logs: a step of 0.01 to 100 s, and factors
// down to rounding, against the library's general conversion at six digits.
TEST(SixDigitFormat, TimesAndFactorsOfARun) {
    auto library = [](double v) {
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6).ptr);
    };
    for (int i = 1; i <= 10000; i++) {
        double t = i * 0.01;
        double f = std::sin(1.7 * i) * std::pow(10.0, (i % 13) - 9);
        ASSERT_EQ(formatted(t), library(t)) << t;
        ASSERT_EQ(formatted(f), library(f)) << f;
    }
}
