#ifndef GeneralDecimal_h
#define GeneralDecimal_h

// A double in the C library's general form with p significant digits, "%.{p}g": the shorter of
// fixed and scientific notation, trailing zeros dropped. The text is byte for byte what
// std::to_chars(first, last, value, std::chars_format::general, p) writes, at a fraction of its
// cost for the values a log line carries.
class GeneralDecimal {
  public:
    // Writes into [first, last) and returns one past the last character written. The text is
    // at most 22 characters for p up to 15 (the library's own conversion, which takes the
    // rare cases, stops at last).
    static char *write(char *first, char *last, double value, int p);
};

#endif
