#include "domain/pattern/PathFileReader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

const char *PathFileReader::scanNumber(const char *p, const char *end, double &value) {
    // A number is an optional sign, then a digit or a point: the formatted extraction of a
    // double takes neither "nan" nor "inf", and reads "0x1A" as 0 followed by an item that
    // is not a number (which is what from_chars in general format does too).
    const char *digits = (p < end && (*p == '+' || *p == '-')) ? p + 1 : p;
    if (!(digits < end && (std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.')))
        return nullptr;
    const char *q = (*p == '+') ? p + 1 : p;  // from_chars takes a minus sign but no plus sign
    double v = 0.0;
    const std::from_chars_result r = std::from_chars(q, end, v);
    // a number outside the range of a double is no number either
    if (r.ec != std::errc() || r.ptr == q)
        return nullptr;
    value = v;
    return r.ptr;
}

bool PathFileReader::isTimeStep(double dt) {
    return std::isfinite(dt) && dt >= std::numeric_limits<double>::min();
}

PathFileReader::Status PathFileReader::read(const char *fileName, std::vector<double> &values,
                                            long &stoppedAtItem) {
    values.clear();
    stoppedAtItem = -1;
    if (fileName == nullptr) return cannotOpen;
    std::FILE *f = std::fopen(fileName, "rb");
    if (f == nullptr) return cannotOpen;
    std::string text;
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) text.append(buf, n);
    std::fclose(f);

    const char *p = text.data();
    const char *end = p + text.size();
    while (true) {
        while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (p >= end) break;
        double v = 0.0;
        const char *after = scanNumber(p, end, v);
        // Text that is no number, or a number outside the range of a double, ends the list.
        if (after == nullptr) {
            stoppedAtItem = static_cast<long>(values.size());
            break;
        }
        values.push_back(v);
        p = after;
    }
    return ok;
}
