#include "core/OutputFile.h"

#include <cerrno>
#include <iostream>

#include "core/LostOutput.h"
#include "core/StandardStream.h"

OutputFile::OutputFile(const char *theStreamName, const char *theOpenWho, std::ios::openmode theMode)
    : streamName(theStreamName), openWho(theOpenWho), mode(theMode | std::ios::out) {}

int OutputFile::setFile(const char *name, int append) {
    if (name == nullptr) {
        std::cerr << streamName << "::setFile() - no name passed\n";
        return -1;
    }
    if (fileOpen)
        close();
    fileName = name;
    haveName = true;
    lost = false;
    appendMode = append != 0;
    return 0;
}

int OutputFile::open() {
    if (!haveName) {
        std::cerr << streamName << "::open(void) - no file name has been set\n";
        return -1;
    }
    if (fileOpen)
        return 0;
    stream.clear();
    errno = 0;
    stream.open(fileName, mode | (appendMode ? std::ios::app : std::ios::trunc));
    const int error = errno;
    appendMode = true;
    if (!stream.is_open()) {
        openReason = LostOutput::openFailure(fileName, error);
        fileOpen = false;
        return -1;
    }
    fileOpen = true;
    return 0;
}

bool OutputFile::ready() {
    if (fileOpen)
        return true;
    if (lost || !haveName)
        return false;
    if (open() == 0)
        return true;
    giveUp();
    return false;
}

void OutputFile::giveUp() {
    errorStream << "WARNING - " << streamName << "::" << openWho << "()"
                << " - could not open file " << fileName.c_str() << ": " << openReason.c_str()
                << "; what the file should hold is lost\n";
    lost = true;
    LostOutput::add(fileName);
}

void OutputFile::writeFailed(int error) {
    if (lost)
        return;
    lost = true;
    LostOutput::writeFailed(errorStream, streamName, fileName, error,
                            "; what the file should hold from here on is lost");
}

void OutputFile::flush() {
    if (!fileOpen || lost)
        return;
    errno = 0;
    stream.flush();
    if (!stream)
        writeFailed(errno);
}

void OutputFile::close() {
    if (!fileOpen)
        return;
    const bool good = !stream.fail();
    errno = 0;
    stream.close();
    if (!lost && (!good || stream.fail()))
        writeFailed(errno);
    fileOpen = false;
}

void OutputFile::setFloatField(int format) {
    if (format == 0)
        stream.setf(std::ios::fixed);
    else if (format == 1)
        stream.setf(std::ios::scientific);
}
