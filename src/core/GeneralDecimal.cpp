#include "core/GeneralDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>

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

char *fallback(char *first, char *last, double value, int p) {
    return std::to_chars(first, last, value, std::chars_format::general, p).ptr;
}
}  // namespace

// The digits are m = round(|v| 10^(p-1-e)), 10^(p-1) <= m < 10^p, with e the decimal exponent.
// v 10^k for |k| <= 27 is one long-double product or quotient of exact operands, so the scaled
// value is within 2^-64 of its own size; only a fraction that close to one half leaves the
// rounding in doubt, and those values (and those outside the table) take the library's exact
// conversion.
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
    int b = std::ilogb(value);
    int e = (b * 78913) >> 18;
    long double lower = powers.p[p - 1], upper = powers.p[p];
    long double s = 0.0L;
    for (int attempt = 0; attempt < 4; attempt++) {
        int k = p - 1 - e;
        if (k > 27 || k < -27)
            return fallback(first, last, original, p);
        s = k >= 0 ? static_cast<long double>(value) * powers.p[k] : static_cast<long double>(value) / powers.p[-k];
        if (s < lower)
            e--;
        else if (s >= upper)
            e++;
        else
            break;
    }
    if (!(s >= lower && s < upper))
        return fallback(first, last, original, p);
    std::uint64_t m = static_cast<std::uint64_t>(s);  // s < 10^15: the truncation is exact
    long double fraction = s - static_cast<long double>(m);
    long double offTie = fraction - 0.5L;
    if ((offTie < 0.0L ? -offTie : offTie) <= s * 1e-17L)
        return fallback(first, last, original, p);
    if (fraction > 0.5L)
        m++;
    if (static_cast<long double>(m) >= upper) {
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
