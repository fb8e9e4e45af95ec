/*
 * Turns doubles into text for Tcl results by taking digits and exponent from one scientific
 * conversion and laying them out again by hand. The list and interpreter-result functions go
 * through appendNumber too, so a number reads the same wherever it is returned. Appending
 * functions keep what the string already holds.
 */
#include "interpreter/ResultFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

void appendNumber(std::string &text, double value) {
    if (std::isnan(value)) {
        text += "NaN";
        return;
    }
    if (std::isinf(value)) {
        text += value < 0 ? "-Inf" : "Inf";
        return;
    }
    // The shortest round-trip digits come from to_chars in scientific form: [-]d[.ddd]e±xx.
    char buffer[40];
    std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    const char *end = r.ptr;
    *r.ptr = '\0';  // to_chars writes no terminator; the exponent is read up to here
    const char *p = buffer;
    if (*p == '-') {
        text += '-';
        ++p;
    }
    char digits[24];  // at most 17 significant digits
    size_t count = 0;
    while (p < end && *p != 'e') {
        if (*p != '.')
            digits[count++] = *p;
        ++p;
    }
    const int exponent = std::atoi(p + 1);  // the power of ten of the first digit
    // The exponent is printed unpadded: 1.234e-07 in the buffer becomes 1.234e-7.
    if (exponent < -4 || exponent > 16) {
        text += digits[0];
        if (count > 1) {
            text += '.';
            text.append(digits + 1, count - 1);
        }
        char power[8];
        std::snprintf(power, sizeof(power), "e%+d", exponent);
        text += power;
        return;
    }
    // For 0.00123 the digits are 123 and the exponent is -3, so two zeros follow the point.
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<size_t>(-exponent - 1), '0');
        text.append(digits, count);
        return;
    }
    const size_t whole = static_cast<size_t>(exponent) + 1;  // digits before the point
    // 1500 has digits 15 and whole 4, so two zeros are filled in before ".0"; 12.5 has digits 125
    // and whole 2, so the point falls after 12.
    if (count <= whole) {
        text.append(digits, count);
        text.append(whole - count, '0');
        text += ".0";
    } else {
        text.append(digits, whole);
        text += '.';
        text.append(digits + whole, count - whole);
    }
}

std::string numberText(double value) {
    std::string text;
    appendNumber(text, value);
    return text;
}

void setNumberResult(Tcl_Interp *interp, double value) {
    const std::string text = numberText(value);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
}

void appendListNumber(std::string &text, double value) {
    if (!text.empty())
        text += ' ';
    appendNumber(text, value);
}

void appendFormatted(std::string &text, const char *format, int value) {
    char buffer[32];
    int n = std::snprintf(buffer, sizeof(buffer), format, value);
    // snprintf returns the untruncated length, so longer text is cut to the 31 characters the
    // buffer holds.
    if (n > 0)
        text.append(buffer, static_cast<size_t>(n) < sizeof(buffer) ? n : sizeof(buffer) - 1);
}
