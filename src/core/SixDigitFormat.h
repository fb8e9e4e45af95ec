#ifndef SixDigitFormat_h
#define SixDigitFormat_h

// The text a stream of default precision writes for a double (printf "%g": six significant
// digits, round to nearest with ties to even on the exact binary value, trailing zeros dropped,
// exponent form below 1e-4 and from 1e6 up), formed without the general conversion.
// |v| in [1e-16, 1e21) is scaled by one exact power of ten into [1e5, 1e6): the product carries one
// rounding (below 1.2e-10), so the nearest integer is the correctly rounded digit string unless the
// fraction lies within 1e-6 of one half; that case, and every value outside the range, goes to
// std::to_chars.
class SixDigitFormat {
  public:
    // Writes the text of v at `out` (at most 13 characters, no terminator) and returns its end.
    static char *write(char *out, double v);
};

#endif
