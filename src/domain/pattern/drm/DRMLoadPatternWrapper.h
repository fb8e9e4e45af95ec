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

    // The set-up values travel as four transfers under the wrapper's database tag: an ID of 22
    // (tag, grid count 15, the 15 grid integers, file count, steps, points of files 5a and 5b,
    // cache length), a Vector of 11 (dt, the box, the grid spacings, the factor), an ID of the
    // file-name lengths and their sum plus 1, and a Message of the names joined, ended by a zero
    // byte. A received wrapper holds no built pattern: the next load application builds one.
    // recvSelf takes only what the pattern command would take (six files, 15 grid integers, at
    // least one step, dt and the spacings positive, an ordered box), else nothing is changed.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    const std::vector<std::string> &getFileNames() const { return fileNames; }
    double getFactor() const { return factor; }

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
