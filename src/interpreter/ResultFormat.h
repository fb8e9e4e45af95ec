#ifndef ResultFormat_h
#define ResultFormat_h

#include <string>

#include <tcl.h>

// Numbers handed to a script as command results. Each is the shortest text that reads back as
// the same double, laid out as Tcl writes a double: fixed notation for decimal exponents -5 < e < 17
// ("0.0001", "2.0", "123456.0"), otherwise d.ddde±x ("1.234e-7", "1e+20"); "Inf", "-Inf", "NaN".
// So `expr {[getTime] == $t}` holds bit for bit, and `puts` of a result reads as Tcl's own.
std::string numberText(double value);
void appendNumber(std::string &text, double value);

// Makes numberText of the value the command's result.
void setNumberResult(Tcl_Interp *interp, double value);

// appendNumber after one blank when the text is not empty: a Tcl list of numbers.
void appendListNumber(std::string &text, double value);

// Appends an integer formatted with a printf format ("%d ", "%d").
void appendFormatted(std::string &text, const char *format, int value);

#endif
