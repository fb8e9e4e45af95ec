#include "core/SixDigitFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// 10^0 ... 10^22, all exact in double.
constexpr double powersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

char *general(char *out, double v) { return std::to_chars(out, out + 32, v, std::chars_format::general, 6).ptr; }

// a 10^k with one rounding (|k| <= 22).
double scaled(double a, int k) { return k >= 0 ? a * powersOfTen[k] : a / powersOfTen[-k]; }

}  // namespace

char *SixDigitFormat::write(char *out, double v) {
    double a = std::fabs(v);
    if (v == 0.0) {
        if (std::signbit(v))
            *out++ = '-';
        *out++ = '0';
        return out;
    }
    if (!(a >= 1e-16 && a < 1e21))
        return general(out, v);

    // a lies in [2^b, 2^(b+1)), so its decimal exponent is floor(b log10 2) or one more
    // (78913 / 2^18 is log10 2 to seven digits, exact in the floor for |b| < 1650).
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int b = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    int e = (b * 78913) >> 18;
    double s = scaled(a, 5 - e);
    if (s >= 1e6) {
        e++;
        s = scaled(a, 5 - e);
    }
    const double whole = std::floor(s);
    const double fraction = s - whole;
    if (std::fabs(fraction - 0.5) < 1e-6)
        return general(out, v);
    int n = static_cast<int>(whole) + (fraction > 0.5 ? 1 : 0);
    if (n >= 1000000) {
        n = 100000;
        e++;
    }
    if (n < 100000)
        return general(out, v);

    char digits[6];
    for (int k = 5; k >= 0; k--) {
        digits[k] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    int last = 5;  // the last significant digit kept
    while (last > 0 && digits[last] == '0')
        last--;

    if (v < 0.0)
        *out++ = '-';
    if (e >= -4 && e < 6) {
        if (e >= 0) {
            for (int k = 0; k <= e; k++)
                *out++ = digits[k];
            if (last > e) {
                *out++ = '.';
                for (int k = e + 1; k <= last; k++)
                    *out++ = digits[k];
            }
        } else {
            *out++ = '0';
            *out++ = '.';
            for (int k = -1; k > e; k--)
                *out++ = '0';
            for (int k = 0; k <= last; k++)
                *out++ = digits[k];
        }
        return out;
    }
    *out++ = digits[0];
    if (last > 0) {
        *out++ = '.';
        for (int k = 1; k <= last; k++)
            *out++ = digits[k];
    }
    *out++ = 'e';
    *out++ = e < 0 ? '-' : '+';
    int x = e < 0 ? -e : e;
    if (x >= 10) {
        *out++ = static_cast<char>('0' + x / 10);
        *out++ = static_cast<char>('0' + x % 10);
    } else {
        *out++ = '0';
        *out++ = static_cast<char>('0' + x);
    }
    return out;
}
