/*
 * Opens its text file on construction and appends one line per accepted record, flushing it so
 * that a failed write shows up at that step. A failure is reported once and the file closed;
 * outputFile is then null, and record() returns 0 without writing until restart() reopens the
 * file. The Domain is only referred to and must outlive the recorder's use.
 */
#include "recorder/PatternRecorder.h"

#include <cerrno>
#include <string>

#include "core/LostOutput.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/pattern/LoadPattern.h"

PatternRecorder::PatternRecorder(int tag, Domain &theDomain, const char *name, double dT, int startFlag)
    : Recorder(13), patternTag(tag), domain(&theDomain), flag(startFlag), fileName(name != nullptr ? name : ""),
      outputFile(nullptr), sampleInterval(dT), nextSampleTime(0.0) {
    outputFile = std::fopen(fileName.c_str(), "w");
    if (outputFile == nullptr)
        errorStream << "WARNING - PatternRecorder::PatternRecorder()" << " - could not open file "
                    << fileName.c_str() << "\n";
}

PatternRecorder::~PatternRecorder() {
    errno = 0;
    if (outputFile != nullptr && std::fclose(outputFile) != 0)
        LostOutput::writeFailed(errorStream, "PatternRecorder", fileName, errno);
}

int PatternRecorder::record(int, double timeStamp) {
    if (sampleInterval != 0.0) {
        if (timeStamp < nextSampleTime) return 0;
        // The next sample counts from the time just recorded, not from a fixed grid: with an
        // interval of 0.5, a record at 1.2 sets 1.7, so 1.6 is skipped and 1.8 is written.
        nextSampleTime = timeStamp + sampleInterval;
    }
    if (outputFile == nullptr) return 0;
    // the pattern is looked up at every record: one defined after the recorder is found
    LoadPattern *pattern = domain->getLoadPattern(patternTag);
    if (!recordedOnce && pattern == nullptr)
        warnAtFirstRecord("Pattern", "load pattern " + std::to_string(patternTag) +
                                         " does not exist at its first record: its factor reads 0");
    recordedOnce = true;
    double value = pattern != nullptr ? pattern->getLoadFactor() : 0.0;
    bool written = true;
    errno = 0;
    if (flag == 1 || flag == 2) written = std::fprintf(outputFile, "%g ", timeStamp) >= 0;
    // The call stands before "&& written" so that it still runs when the time failed to print,
    // while the earlier failure is kept.
    written = std::fprintf(outputFile, "%g \n", value) >= 0 && written;
    written = std::fflush(outputFile) == 0 && written;
    if (!written) {
        writeFailed(errno);
        return -1;
    }
    return 0;
}

// Reported once; the file is given up (what it should hold from here on is lost).
void PatternRecorder::writeFailed(int error) {
    LostOutput::writeFailed(errorStream, "PatternRecorder", fileName, error,
                            "; what the file should hold from here on is lost");
    // The pointer is cleared after closing, so neither the destructor nor restart() closes the
    // same file twice.
    std::fclose(outputFile);
    outputFile = nullptr;
}

int PatternRecorder::restart() {
    if (outputFile != nullptr) std::fclose(outputFile);
    outputFile = std::fopen(fileName.c_str(), "w");
    if (outputFile == nullptr)
        errorStream << "WARNING - PatternRecorder::restart() - could not open file " << fileName.c_str() << "\n";
    return 0;
}
