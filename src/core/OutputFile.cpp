#include "core/OutputFile.h"

#include <iostream>

OutputFile::OutputFile(const char *theStreamName, const char *theOpenWho, std::ios::openmode theMode)
    : streamName(theStreamName), openWho(theOpenWho), mode(theMode | std::ios::out) {}

int OutputFile::setFile(const char *name, int append) {
    if (name == nullptr) {
        std::cerr << streamName << "::setFile() - no name passed\n";
        return -1;
    }
    fileName = name;
    haveName = true;
    if (fileOpen) {
        stream.close();
        fileOpen = false;
    }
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
    stream.open(fileName, mode | (appendMode ? std::ios::app : std::ios::trunc));
    appendMode = true;
    if (!stream.is_open()) {
        std::cerr << "WARNING - " << streamName << "::" << openWho << "()"
                  << " - could not open file " << fileName << "\n";
        fileOpen = false;
        return -1;
    }
    fileOpen = true;
    return 0;
}

void OutputFile::close() {
    if (fileOpen)
        stream.close();
    fileOpen = false;
}

void OutputFile::setFloatField(int format) {
    if (format == 0)
        stream.setf(std::ios::fixed);
    else if (format == 1)
        stream.setf(std::ios::scientific);
}
