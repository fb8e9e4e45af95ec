#include "core/TVL_Stream.h"

#include <cstdio>

// Base row: each value followed by a blank, then a line end; n == 0 writes nothing and a
// negative n writes only the line end.
TVL_Stream &TVL_Stream::write(const double *values, int n) {
    if (n == 0)
        return *this;
    for (int i = 0; i < n; i++) {
        *this << values[i];
        *this << " ";
    }
    *this << "\n";
    return *this;
}

void TVL_Stream::appendNumber(std::string &out, double d, int precision, bool fixed, bool scientific) {
    const char *format = (fixed && scientific) ? "%a" : fixed ? "%.*f" : scientific ? "%.*e" : "%.*g";
    char buf[64];
    int n = (fixed && scientific) ? snprintf(buf, sizeof buf, format, d)
                                  : snprintf(buf, sizeof buf, format, precision, d);
    if (n < 0)
        return;
    if (static_cast<size_t>(n) < sizeof buf) {
        out.append(buf, static_cast<size_t>(n));
        return;
    }
    size_t start = out.size();
    out.resize(start + static_cast<size_t>(n) + 1);
    if (fixed && scientific)
        snprintf(&out[start], static_cast<size_t>(n) + 1, format, d);
    else
        snprintf(&out[start], static_cast<size_t>(n) + 1, format, precision, d);
    out.resize(start + static_cast<size_t>(n));
}
