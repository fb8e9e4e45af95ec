#include "core/GeneralDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
// 10^k for k = 0..27, all exact in the 64-bit mantissa of long double (5^27 < 2^64).
struct Powers {
    long double p[28];
    Powers() {
        p[0] = 1.0L;
        for (int k = 1; k < 28; k++)
            p[k] = p[k - 1] * 10.0L;
    }
};
const Powers powers;
const double exactPowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

char *fallback(char *first, char *last, double value, int p) {
    return std::to_chars(first, last, value, std::chars_format::general, p).ptr;
}
}  // namespace

// The digits are m = round(|v| 10^(p-1-e)), 10^(p-1) <= m < 10^p, with e the decimal exponent.
// For 0 <= k <= 22, 10^k is exact in a double, and v 10^k = hi + lo exactly (lo by a fused
// multiply-add), so the rounding of the scaled value is decided exactly. Larger scales take one
// long-double product or quotient of exact operands (within 2^-64 of itself), where only a
// fraction that close to one half leaves the rounding in doubt. Those values, and scales outside
// the tables, take the library's exact conversion.
char *GeneralDecimal::write(char *first, char *last, double value, int p) {
    if (!std::isfinite(value) || p < 1 || p > 15)
        return fallback(first, last, value, p);
    const double original = value;
    char *out = first;
    if (std::signbit(value)) {
        *out++ = '-';
        value = -value;
    }
    if (value == 0.0) {
        *out++ = '0';
        return out;
    }
    if (value < 1e-200 || value > 1e200)
        return fallback(first, last, original, p);
    // the decimal exponent from the binary one, floor(b log10 2) within one; the loop settles it
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    int b = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    int e = (b * 78913) >> 18;
    const double lower = exactPowers[p - 1], upper = exactPowers[p];
    std::uint64_t m = 0;
    int k = 0;
    for (int attempt = 0; attempt < 4; attempt++) {
        k = p - 1 - e;
        double probe = k >= 0 && k <= 22 ? value * exactPowers[k]
                                         : static_cast<double>(k >= 0 && k <= 27 ? value * powers.p[k]
                                                               : k < 0 && k >= -27 ? value / powers.p[-k] : 0.0L);
        if (probe == 0.0)
            return fallback(first, last, original, p);
        if (probe < lower)
            e--;
        else if (probe >= upper)
            e++;
        else
            break;
        if (attempt == 3)
            return fallback(first, last, original, p);
    }
    bool roundUp;
    if (k >= 0 && k <= 22) {
        double hi = value * exactPowers[k];
        double lo = std::fma(value, exactPowers[k], -hi);
        if (!(hi >= lower && hi < upper))
            return fallback(first, last, original, p);
        m = static_cast<std::uint64_t>(hi);
        double fraction = (hi - static_cast<double>(m)) + lo;
        if (std::fabs(fraction - 0.5) <= 1e-15)
            return fallback(first, last, original, p);
        if (fraction < 0.0) {  // hi was an integer and lo takes the value just below it
            if (static_cast<double>(m) <= lower)
                return fallback(first, last, original, p);
            m--;
            fraction += 1.0;
        }
        roundUp = fraction > 0.5;
    } else {
        long double s = k >= 0 ? static_cast<long double>(value) * powers.p[k]
                               : static_cast<long double>(value) / powers.p[-k];
        if (!(s >= lower && s < upper))
            return fallback(first, last, original, p);
        m = static_cast<std::uint64_t>(s);  // s < 10^15: the truncation is exact
        long double fraction = s - static_cast<long double>(m);
        long double offTie = fraction - 0.5L;
        if ((offTie < 0.0L ? -offTie : offTie) <= s * 1e-17L)
            return fallback(first, last, original, p);
        roundUp = fraction > 0.5L;
    }
    if (roundUp)
        m++;
    if (static_cast<double>(m) >= upper) {
        m /= 10;
        e++;
    }
    char digits[16];
    for (int i = p - 1; i >= 0; i--) {
        digits[i] = static_cast<char>('0' + m % 10);
        m /= 10;
    }
    int n = p;  // significant digits kept, trailing zeros dropped
    while (n > 1 && digits[n - 1] == '0')
        n--;
    if (e < -4 || e >= p) {
        *out++ = digits[0];
        if (n > 1) {
            *out++ = '.';
            for (int i = 1; i < n; i++)
                *out++ = digits[i];
        }
        *out++ = 'e';
        *out++ = e < 0 ? '-' : '+';
        int a = e < 0 ? -e : e;
        if (a >= 100)
            *out++ = static_cast<char>('0' + a / 100);
        *out++ = static_cast<char>('0' + a / 10 % 10);
        *out++ = static_cast<char>('0' + a % 10);
    } else if (e >= 0) {
        for (int i = 0; i <= e; i++)
            *out++ = digits[i];
        if (n > e + 1) {
            *out++ = '.';
            for (int i = e + 1; i < n; i++)
                *out++ = digits[i];
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -e - 1; i++)
            *out++ = '0';
        for (int i = 0; i < n; i++)
            *out++ = digits[i];
    }
    return out;
}
