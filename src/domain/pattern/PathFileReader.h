#ifndef PathFileReader_h
#define PathFileReader_h

#include <vector>

// Reads a plain text file of numbers for the path series and the ground-motion records.
// Any white space separates numbers; the first item that is not a number (or the end of the
// file) ends the list. The file is read in one pass into memory and parsed in place (std::from_chars), so a
// 20,000-value record costs one read and one scan. The same rules read the records fetched
// from the record database.
class PathFileReader {
  public:
    enum Status { ok = 0, cannotOpen = 1 };

    // Fills values; returns ok or cannotOpen. stoppedAtItem is the 0-based index of the first
    // item that is not a number (-1 when the whole file was numbers).
    static Status read(const char *fileName, std::vector<double> &values, long &stoppedAtItem);

    // The number that starts at p (no white space before it), read up to end: an optional sign,
    // then a digit or a point, within the range of a double. Returns the position after it, or
    // nullptr when the item there is no such number ("nan", "inf", "1e999", a word).
    static const char *scanNumber(const char *p, const char *end, double &value);

    // A record's constant time step: a positive, finite double of normal size (the interval
    // index t / dt of a subnormal step overflows for any time).
    static bool isTimeStep(double dt);
};

#endif
