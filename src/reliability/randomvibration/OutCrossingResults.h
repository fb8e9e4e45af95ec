#ifndef OutCrossingResults_h
#define OutCrossingResults_h

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "core/Vector.h"

// The design points of a random-vibration analysis, one record per (limit state, fragility
// level) pair: numPoints = numLsf x numFragility records, addressed from 1. Each holds the
// search statistics, threshold, beta, pf, nu, time, convergence measures and four vectors of
// numRV entries (x*, u*, alpha, impulse-response function).
//
// The design-point file is little-endian binary, 4-byte ints and 8-byte doubles, P = numPoints,
// R = numRV:
//   numPoints, numLsf, numFragility, numRV; numSteps, Lsf, numAna, numAnaIncSens, numLinSearch,
//   iresult (P ints each); thresholdVal, beta, pf, nu, resTime, check1, check2 (P doubles each);
//   then per point x*, u*, alpha, hfunc (R doubles each): 16 + 80 P + 32 P R bytes.
// It is written under a temporary name and renamed over the old file; the reader checks the
// counts against the file size before it changes the store.
//
// Setters return 0, or -1 after the message for a point number out of 1..numPoints or a vector
// of the wrong size, leaving the store unchanged. Getters take a point in 1..numPoints.
class OutCrossingResults {
  public:
    OutCrossingResults(int numLsf, int numFragility, int numRV, const char *fileName = nullptr,
                       bool print = false);
    OutCrossingResults(const OutCrossingResults &) = delete;
    OutCrossingResults &operator=(const OutCrossingResults &) = delete;

    int allocate(int numPoints, int numRV);
    // Fits the store to the counts (a warning when they differ) and zeroes it; resTime 1.0e10.
    void clear(int numLsf, int numFragility, int numRV);

    int setLsf(int i, int value);
    int setNumSteps(int i, int value);
    int setNumAna(int i, int value);
    int setNumAnaIncSens(int i, int value);
    int setNumLinSearch(int i, int value);
    int setIresult(int i, int value);
    int setThresholdVal(int i, double value);
    int setBetaPoints(int i, double value);
    int setPfPoints(int i, double value);
    int setNuPoints(int i, double value);
    int setResTime(int i, double value);
    int setCheck1(int i, double value);
    int setCheck2(int i, double value);
    int setCheck1Init(int i, double value);
    int setCheck2Init(int i, double value);
    int setXDesPoints(int i, const Vector &value);
    int setUDesPoints(int i, const Vector &value);
    int setAlphaPoints(int i, const Vector &value);
    int setHfuncs(int i, const Vector &value);

    int getLsf(int i) const { return lsf[i - 1]; }
    int getNumSteps(int i) const { return numSteps[i - 1]; }
    int getNumAna(int i) const { return numAna[i - 1]; }
    int getNumAnaIncSens(int i) const { return numAnaIncSens[i - 1]; }
    int getNumLinSearch(int i) const { return numLinSearch[i - 1]; }
    int getIresult(int i) const { return iresult[i - 1]; }
    double getThresholdVal(int i) const { return thresholdVal(i - 1); }
    double getBetaPoints(int i) const { return betaPoints(i - 1); }
    double getPfPoints(int i) const { return pfPoints(i - 1); }
    double getNuPoints(int i) const { return nuPoints(i - 1); }
    double getResTime(int i) const { return resTime(i - 1); }
    double getCheck1(int i) const { return check1(i - 1); }
    double getCheck2(int i) const { return check2(i - 1); }
    double getCheck1Init(int i) const { return check1Init(i - 1); }
    double getCheck2Init(int i) const { return check2Init(i - 1); }
    Vector &getXDesPoints(int i) { return xDesPoints[i - 1]; }
    Vector &getUDesPoints(int i) { return uDesPoints[i - 1]; }
    Vector &getAlphaPoints(int i) { return alphaPoints[i - 1]; }
    Vector &getHfuncs(int i) { return hfuncs[i - 1]; }

    int getNumLsf() const { return numLsf; }
    int getNumFragility() const { return numFragility; }
    int getNumPoints() const { return numPoints; }
    int getNumRV() const { return numRV; }
    const std::string &getFileName() const { return fileName; }

    void printResultHeader(std::ostream &s, int lsf);
    void printSinglePoint(std::ostream &s, int i);

    // 0, or -1 after the message (the file could not be written; the old file is kept).
    int writeDesignPoints();
    // 0, or -1 after the message (missing, foreign or truncated file); the store is changed
    // only by a file that passed every check.
    int readDesignPoints();

  private:
    bool pointInRange(int i, const char *first, const char *second);
    bool vectorFits(int i, const Vector &v, const char *first, const char *second);

    int numPoints = 0, numLsf, numFragility, numRV = 0;
    std::vector<int> lsf, numSteps, numAna, numAnaIncSens, numLinSearch, iresult;
    Vector thresholdVal, betaPoints, pfPoints, nuPoints, resTime, check1, check2, check1Init, check2Init;
    std::vector<Vector> xDesPoints, uDesPoints, alphaPoints, hfuncs;
    std::string fileName;
    bool print;
    std::ofstream output;
};

#endif
