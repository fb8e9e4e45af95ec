#ifndef RestartFile_h
#define RestartFile_h

#include <limits>
#include <string>
#include <vector>

// The small text files from which a sampling run continues. A file is written under a
// temporary name and renamed, so a run stopped mid-write leaves the previous file whole;
// reading checks the number of values and that each is finite.
class RestartFile {
  public:
    // 0 when written, -1 (with a message) when the file cannot be written.
    static int write(const std::string &name, const std::string &text);
    // 1 with `values` filled when the file holds exactly `count` finite numbers; 0 when there
    // is no file; -1 with a warning when the file is there but does not fit (ignored).
    static int read(const std::string &name, int count, std::vector<double> &values);
    // A count stored in a restart file: a whole number in [lowest, highest]. A count the analysis
    // goes on adding to is read with a highest value below the int range's end.
    static bool isCount(double v, int lowest, int highest = std::numeric_limits<int>::max());
};

#endif
