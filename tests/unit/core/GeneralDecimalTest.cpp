// The general-form writer against the library's exact conversion, byte for byte: random doubles
// over every decade the log lines meet, the decimal ties and near-ties where a sloppy rounding
// goes wrong, and the boundaries between fixed and scientific notation.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/GeneralDecimal.h"

namespace {

std::string library(double v, int p) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, v, std::chars_format::general, p).ptr);
}

std::string ours(double v, int p) {
    char text[64];
    return std::string(text, GeneralDecimal::write(text, text + sizeof text, v, p));
}

}  // namespace

TEST(GeneralDecimal, RandomValuesOverTheDecades) {
    std::mt19937_64 engine(17);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> decade(-30, 30);
    int mismatches = 0;
    for (int p : {1, 2, 6, 10, 15}) {
        for (int i = 0; i < 200000; i++) {
            double v = mantissa(engine) * std::pow(10.0, decade(engine));
            if (i % 2)
                v = -v;
            if (ours(v, p) != library(v, p) && ++mismatches < 10)
                ADD_FAILURE() << v << " p " << p << ": " << ours(v, p) << " against " << library(v, p);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(GeneralDecimal, TiesCarriesAndNotationBoundaries) {
    std::vector<double> values{0.0,      -0.0,     1.0,        0.5,       2.5,       0.125,    1.5e-5,
                               1.25e-5,  0.0001,   0.00009999995, 0.000099999949, 999999.5, 999999.4,
                               9999995,  999999,   1000000,    123456.5,  0.15,      0.25,     0.35,
                               1e-4,     1e-5,     9.9999995e-5, 99999.95, 1.0000005, 1.0000015, 0.01,
                               0.07,     3.999999, 4.0000005,  1e21,      1e22,      1e-22,    5e-324,
                               1e300,    1.7976931348623157e308, 2.2250738585072014e-308, 0.1 + 0.2,
                               std::nan(""), HUGE_VAL, -HUGE_VAL};
    // values a hair either side of every six-digit tie between 1 and 10
    for (int m = 100000; m < 1000000; m += 7919) {
        double tie = (m + 0.5) * 1e-5;
        values.push_back(tie);
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(std::nextafter(tie, 20.0));
    }
    // powers of ten and their neighbours, where the scaled value meets the digit range's ends
    for (int j = -12; j <= 22; j++) {
        double power = std::pow(10.0, j);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0));
        values.push_back(std::nextafter(power, HUGE_VAL));
        values.push_back(power * 0.9999995);
    }
    for (int p = 1; p <= 15; p++)
        for (double v : values) {
            EXPECT_EQ(ours(v, p), library(v, p)) << v << " p " << p;
            EXPECT_EQ(ours(-v, p), library(-v, p)) << -v << " p " << p;
        }
}

// The pulse times and factors of a run: a step of 0.01 to 100 s, and factors down to rounding.
TEST(GeneralDecimal, TimesOfARun) {
    for (int i = 1; i <= 10000; i++) {
        double t = i * 0.01;
        double f = std::sin(1.7 * i) * std::pow(10.0, (i % 13) - 9);
        ASSERT_EQ(ours(t, 6), library(t, 6)) << t;
        ASSERT_EQ(ours(f, 6), library(f, 6)) << f;
    }
}
