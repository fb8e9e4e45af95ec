/*
 * Gathers the names of files that lost output in one process-wide list, which writeFailed fills
 * through add and exitStatus reads to turn a success into a failure. The reason texts are built
 * from an errno value the caller passes in, so it must be saved before another call changes it.
 */
#include "core/LostOutput.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/StandardStream.h"

namespace {
// Built on first use, so the list exists even when a failure is reported during static
// initialisation.
std::vector<std::string> &lostFiles() {
    static std::vector<std::string> files;
    return files;
}
}  // namespace

void LostOutput::add(const std::string &fileName) {
    std::vector<std::string> &files = lostFiles();
    if (std::find(files.begin(), files.end(), fileName) == files.end())
        files.push_back(fileName);
}

void LostOutput::writeFailed(TVL_Stream &out, const char *who, const std::string &fileName, int error,
                             const char *consequence) {
    out << "WARNING - " << who << " - could not write to file " << fileName.c_str() << ": " << writeFailure(error)
        << consequence << "\n";
    add(fileName);
}

// The text may lie in strerror's own buffer, which a later call can overwrite.
const char *LostOutput::writeFailure(int error) { return error != 0 ? std::strerror(error) : "the write failed"; }

const std::vector<std::string> &LostOutput::files() { return lostFiles(); }

int LostOutput::exitStatus(int status) {
    const std::vector<std::string> &files = lostFiles();
    if (files.empty())
        return status;
    errorStream << "WARNING - output was lost: the writes to " << static_cast<int>(files.size())
                << (files.size() == 1 ? " file" : " files") << " failed, and " << (files.size() == 1 ? "it is" : "they are")
                << " incomplete:";
    for (const std::string &name : files)
        errorStream << " " << name.c_str();
    errorStream << "\n";
    // An earlier failure keeps its own status: 0 becomes 1, but 3 stays 3.
    return status == 0 ? 1 : status;
}

// A missing folder is named: the system's "No such file or directory" would leave the reader
// looking for the file.
std::string LostOutput::openFailure(const std::string &fileName, int error) {
    if (error == ENOENT) {
        const size_t slash = fileName.find_last_of('/');
        // For "out/run/a.txt" the folder tested is "out/run"; a slash at position 0 means the
        // root, which is not tested.
        if (slash != std::string::npos && slash > 0) {
            const std::string folder = fileName.substr(0, slash);
            struct stat info;
            if (::stat(folder.c_str(), &info) != 0)
                return "the folder " + folder + " does not exist";
        }
    }
    if (error == 0)
        return "the file cannot be made";
    return std::strerror(error);
}
