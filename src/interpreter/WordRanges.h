#ifndef WordRanges_h
#define WordRanges_h

#include <climits>

// Script words count dofs, directions and modes from 1; the engine counts them from 0. The lowest
// int has no predecessor, so it maps to -1, which every caller's range check refuses like any other
// number below 1.
inline int indexFromOneBased(int number) { return number > INT_MIN ? number - 1 : -1; }

// The most iterations, stored vectors or history entries a count word may ask for: far above any
// engineering use, and low enough that the arrays sized by it and the sums on it stay in range.
const int maxCountWord = 1000000;

// A number word read as a double and used as a count or a switch: truncated toward zero like a cast,
// but a value beyond the int range saturates at its end and NaN gives 0, so the caller's range check
// sees a number it can refuse instead of an undefined conversion.
inline int truncateToInt(double x) {
    if (!(x == x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

#endif
