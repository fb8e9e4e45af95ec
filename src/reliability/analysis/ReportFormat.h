#ifndef ReportFormat_h
#define ReportFormat_h

#include <ostream>

// The framed 71-character lines of the reliability reports.
class ReportFormat {
  public:
    static const char *rule();     // 71 '#'
    static const char *boxLine();  // '#', 69 blanks, '#'
    // label, the value left-justified in 12 with precision 5, "  #"
    static void valueLine(std::ostream &out, const char *label, double value);
    static void countLine(std::ostream &out, const char *label, int value);
    // a sign character ('-' or blank) and |value| left-justified in `width`, scientific or fixed
    static void signedField(std::ostream &out, double value, int width, int precision, bool scientific);
};

#endif
