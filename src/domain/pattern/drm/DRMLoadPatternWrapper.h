#ifndef DRMLoadPatternWrapper_h
#define DRMLoadPatternWrapper_h

#include <string>
#include <vector>

#include "domain/pattern/LoadPattern.h"

class DRMLoadPattern;

// Set-up form of the DRM pattern: it holds only the values a DRMLoadPattern is built from
// (plane files, grids, box, record and cache sizes) and builds the pattern, its plane handler
// and boundary search over the owning domain at the first load application, then drives it.
// The built pattern belongs to the wrapper and is not added to the domain.
class DRMLoadPatternWrapper : public LoadPattern {
  public:
    DRMLoadPatternWrapper(int tag, double factor, const std::vector<std::string> &fileNames, double dt,
                          int numSteps, const int planeGrids[15], int numPoints5a, int numPoints5b,
                          const double boxBounds[6], const double elementSize[3], int stepsToCache);
    DRMLoadPatternWrapper();
    ~DRMLoadPatternWrapper() override;

    // Builds the pattern (tag 1); false after a WARNING when the files or the mesh refuse it.
    bool createPattern();
    bool isCreated() const { return created; }
    DRMLoadPattern *getPattern() const { return thePattern; }

    void applyLoad(double pseudoTime) override;
    void applyNodalLoadIncrement(double pseudoTime, double increment) override;
    LoadPattern *getCopy() override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    std::vector<std::string> fileNames;
    double dt;
    int numSteps;
    int planeGrids[15];
    int numPoints5a, numPoints5b;
    double boxBounds[6];
    double elementSize[3];
    int stepsToCache;
    DRMLoadPattern *thePattern;
    double factor;
    bool created;
};

#endif
