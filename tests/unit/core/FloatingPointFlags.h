#ifndef FloatingPointFlags_h
#define FloatingPointFlags_h

// The IEEE exception flags raised by the code run between construction and a check: an invalid
// operation (a NaN formed from numbers), a division by zero (an infinity formed from finite
// numbers) and an overflow. A test names the flags it forbids and prints the ones that were raised.
#include <cfenv>
#include <string>

class FloatingPointFlags {
  public:
    FloatingPointFlags() { std::feclearexcept(FE_ALL_EXCEPT); }

    // the flags of mask raised since construction (or the last clear), as words: "" when none
    static std::string raised(int mask = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) {
        const int set = std::fetestexcept(mask);
        std::string words;
        if (set & FE_INVALID)
            words += " invalid";
        if (set & FE_DIVBYZERO)
            words += " divide-by-zero";
        if (set & FE_OVERFLOW)
            words += " overflow";
        return words;
    }

    static void clear() { std::feclearexcept(FE_ALL_EXCEPT); }
};

#endif
