#include "interpreter/ResultFormat.h"

#include <cstdio>

template <class T> static void appendValue(std::string &text, const char *format, T value) {
    char buffer[64];
    int n = snprintf(buffer, sizeof(buffer), format, value);
    if (n < 0)
        return;
    if (n < static_cast<int>(sizeof(buffer))) {
        text.append(buffer, n);
        return;
    }
    std::string wide(n + 1, '\0');
    snprintf(&wide[0], wide.size(), format, value);
    text.append(wide.data(), n);
}

void appendFormatted(std::string &text, const char *format, double value) { appendValue(text, format, value); }

void appendFormatted(std::string &text, const char *format, int value) { appendValue(text, format, value); }
