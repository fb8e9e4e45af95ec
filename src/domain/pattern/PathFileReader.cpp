#include "domain/pattern/PathFileReader.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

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

    const char *p = text.c_str();
    const char *end = p + text.size();
    while (true) {
        while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (p >= end) break;
        // A number starts with a digit, a sign or a point (the formatted extraction of a double
        // does not take "nan", "inf" or hexadecimal text).
        char c = *p;
        bool startsNumber = std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        char *stop = nullptr;
        double v = startsNumber ? std::strtod(p, &stop) : 0.0;
        if (!startsNumber || stop == p) {
            stoppedAtItem = static_cast<long>(values.size());
            break;
        }
        // "0x1A" is read by strtod as hexadecimal; the extraction reads the 0 and stops at 'x'.
        const char *q = p;
        if (*q == '+' || *q == '-') ++q;
        if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) {
            values.push_back(0.0);
            stoppedAtItem = static_cast<long>(values.size());
            break;
        }
        values.push_back(v);
        p = stop;
    }
    return ok;
}
