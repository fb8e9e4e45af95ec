#include "recorder/PatternRecorder.h"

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
    if (outputFile != nullptr) std::fclose(outputFile);
}

int PatternRecorder::record(int, double timeStamp) {
    if (sampleInterval != 0.0) {
        if (timeStamp < nextSampleTime) return 0;
        nextSampleTime = timeStamp + sampleInterval;
    }
    if (outputFile == nullptr) return 0;
    LoadPattern *pattern = domain->getLoadPattern(patternTag);
    double value = pattern != nullptr ? pattern->getLoadFactor() : 0.0;
    if (flag == 1 || flag == 2) std::fprintf(outputFile, "%g ", timeStamp);
    std::fprintf(outputFile, "%g \n", value);
    std::fflush(outputFile);
    return 0;
}

int PatternRecorder::restart() {
    if (outputFile != nullptr) std::fclose(outputFile);
    outputFile = std::fopen(fileName.c_str(), "w");
    if (outputFile == nullptr)
        errorStream << "WARNING - PatternRecorder::restart() - could not open file " << fileName.c_str() << "\n";
    return 0;
}
