#ifndef PatternRecorder_h
#define PatternRecorder_h

#include <cstdio>
#include <string>

#include "recorder/Recorder.h"

// Writes the load factor of one load pattern to its own text file after each recorded commit:
// "[time ]factor \n" in general notation with 6 significant digits, flushed line by line so the
// file can be read while the analysis runs. The pattern is looked up at every record; one that does
// not exist reads 0 (the first record says so).
class PatternRecorder : public Recorder {
  public:
    // flag 0: the factor only; 1 or 2: the time, then the factor.
    PatternRecorder(int patternTag, Domain &theDomain, const char *fileName, double sampleInterval = 0.0,
                    int flag = 0);
    ~PatternRecorder() override;

    // False when the file could not be opened.
    bool isOpen() const { return outputFile != nullptr; }

    int record(int commitTag, double timeStamp) override;
    int restart() override;

  private:
    void writeFailed(int error);

    int patternTag;
    Domain *domain;
    int flag;
    std::string fileName;
    FILE *outputFile;
    double sampleInterval;
    double nextSampleTime;
    bool recordedOnce = false;
};

#endif
