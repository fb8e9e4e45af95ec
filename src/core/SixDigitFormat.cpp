#include "core/SixDigitFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// 10^0 ... 10^22, all exact in double.
constexpr double powersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// "00", "01", ..., "99"
constexpr char pairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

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
    int n = static_cast<int>(s);  // s > 0: the truncation is the floor
    const double fraction = s - n;
    if (std::fabs(fraction - 0.5) < 1e-6)
        return general(out, v);
    n += fraction > 0.5 ? 1 : 0;
    if (n >= 1000000) {
        n = 100000;
        e++;
    }
    if (n < 100000)
        return general(out, v);

    // the six digits by pairs, and the number of them kept (trailing zeros dropped)
    char digits[6];
    const int high = n / 10000, middle = (n / 100) % 100, low = n % 100;
    std::memcpy(digits, pairs + 2 * high, 2);
    std::memcpy(digits + 2, pairs + 2 * middle, 2);
    std::memcpy(digits + 4, pairs + 2 * low, 2);
    int kept = 6;
    while (kept > 1 && digits[kept - 1] == '0')
        kept--;

    if (v < 0.0)
        *out++ = '-';
    if (e >= -4 && e < 6) {
        if (e >= 0) {
            // e + 1 digits before the point, the kept rest after it
            std::memcpy(out, digits, e + 1);
            out += e + 1;
            if (kept > e + 1) {
                *out++ = '.';
                std::memcpy(out, digits + e + 1, kept - e - 1);
                out += kept - e - 1;
            }
        } else {
            // "0." and -e - 1 zeros (at most three), then the digits
            std::memcpy(out, "0.000", 5);
            out += 1 - e;
            std::memcpy(out, digits, kept);
            out += kept;
        }
        return out;
    }
    *out++ = digits[0];
    if (kept > 1) {
        *out++ = '.';
        std::memcpy(out, digits + 1, kept - 1);
        out += kept - 1;
    }
    *out++ = 'e';
    *out++ = e < 0 ? '-' : '+';
    const int x = e < 0 ? -e : e;
    if (x >= 100) {
        *out++ = static_cast<char>('0' + x / 100);
        std::memcpy(out, pairs + 2 * (x % 100), 2);
    } else {
        std::memcpy(out, pairs + 2 * x, 2);
    }
    return out + 2;
}
