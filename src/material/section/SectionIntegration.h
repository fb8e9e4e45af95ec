#ifndef SectionIntegration_h
#define SectionIntegration_h

#include "core/MovableObject.h"

class TVL_Stream;

// A parametric planar section layout: fiber count, locations y (from mid-depth, positive to the top
// face), weights (areas) and their derivatives with respect to one active design parameter. Arrays
// belong to the caller and hold at least nFibers entries.
class SectionIntegration : public MovableObject {
  public:
    explicit SectionIntegration(int classTag) : MovableObject(classTag) {}
    ~SectionIntegration() override = default;

    virtual int getNumFibers(int kind = 0) = 0;  // kind 0 all, 1 concrete, 2 steel
    virtual void getFiberLocations(int nFibers, double *yi, double *zi = nullptr) = 0;
    virtual void getFiberWeights(int nFibers, double *wt) = 0;
    virtual SectionIntegration *getCopy() = 0;
    virtual void getLocationsDeriv(int nFibers, double *dyidh, double *dzidh = nullptr);
    virtual void getWeightsDeriv(int nFibers, double *dwtdh);
    virtual void Print(TVL_Stream &s, int flag = 0) = 0;
    // True while a parameter is active, so that locations and weights may change between calls.
    virtual bool hasActiveParameter() const { return false; }
};

#endif
