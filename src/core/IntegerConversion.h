#ifndef IntegerConversion_h
#define IntegerConversion_h

#include <cmath>
#include <limits>

// Conversions of a double to an int where the double comes from outside the program's control:
// a count computed from a trial state (a number of sub-steps), or an integer that travelled as
// a double (a tag, a direction or a size in a stored or received record). static_cast<int> of
// NaN, of an infinity or of a value outside the int range is undefined behaviour; these
// conversions refuse such values instead and leave the result untouched.
namespace IntegerConversion {

// Truncation toward zero, as static_cast<int> does, of a finite value whose truncation lies in
// [lo, hi]. Returns false (result unchanged) for NaN, infinities and values outside the range.
inline bool truncate(double value, int &result, int lo = std::numeric_limits<int>::min(),
                     int hi = std::numeric_limits<int>::max()) {
    if (!std::isfinite(value))
        return false;
    const double t = std::trunc(value);
    if (t < static_cast<double>(lo) || t > static_cast<double>(hi))
        return false;
    result = static_cast<int>(t);
    return true;
}

// An integer stored as a double: it must be finite, integral and within [lo, hi].
inline bool stored(double value, int &result, int lo = std::numeric_limits<int>::min(),
                   int hi = std::numeric_limits<int>::max()) {
    if (!std::isfinite(value) || std::trunc(value) != value)
        return false;
    return truncate(value, result, lo, hi);
}

}  // namespace IntegerConversion

#endif
