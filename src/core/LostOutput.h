#ifndef LostOutput_h
#define LostOutput_h

#include <string>
#include <vector>

class TVL_Stream;

// The files whose output could not be written (a full disk, a failing device, a folder that is
// gone): the run goes on, but such a file is incomplete. Each is kept once, in the order of the
// failures, and decides the exit status at the end of the run.
class LostOutput {
  public:
    // Keeps the file (once) after its stream has reported the failure.
    static void add(const std::string &fileName);
    // Reports on `out` that a write to the file failed, "WARNING - <who> - could not write to file
    // <name>: <why>" and `consequence` on one line, and keeps the file.
    static void writeFailed(TVL_Stream &out, const char *who, const std::string &fileName, int error,
                            const char *consequence = "");
    // Why a write failed: the system's reason for `error` (errno), or "the write failed" without one.
    static const char *writeFailure(int error);
    static const std::vector<std::string> &files();
    // The status the run ends with: `status`, or 1 in place of 0 when output was lost; with lost
    // output the error stream names the files first.
    static int exitStatus(int status);
    // Why the last file that could not be opened was not: "the folder out does not exist", or the
    // system's reason ("Permission denied").
    static std::string openFailure(const std::string &fileName, int error);
};

#endif
