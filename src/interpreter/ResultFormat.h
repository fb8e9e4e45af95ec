#ifndef ResultFormat_h
#define ResultFormat_h

#include <string>

// Appends one number formatted with a printf format to a result text of any length
// ("%35.20f" of 1e200 is over 200 characters).
void appendFormatted(std::string &text, const char *format, double value);
void appendFormatted(std::string &text, const char *format, int value);

#endif
