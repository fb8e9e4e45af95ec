#ifndef PathFileReader_h
#define PathFileReader_h

#include <vector>

// Reads a plain text file of numbers for the path series and the ground-motion records.
// Any white space separates numbers; the first item that is not a number (or the end of the
// file) ends the list. The file is read in one pass into memory and parsed in place (std::from_chars), so a
// 20,000-value record costs one read and one scan.
class PathFileReader {
  public:
    enum Status { ok = 0, cannotOpen = 1 };

    // Fills values; returns ok or cannotOpen. stoppedAtItem is the 0-based index of the first
    // item that is not a number (-1 when the whole file was numbers).
    static Status read(const char *fileName, std::vector<double> &values, long &stoppedAtItem);
};

#endif
