#ifndef Fiber_h
#define Fiber_h

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

class Vector;
class Matrix;
class ID;
class Information;
class Response;
class TVL_Stream;
class UniaxialMaterial;

// One point of a cross-section: a uniaxial material standing for an area at a location (y, z).
// Sections read location, area and material to build themselves; a fiber also acts as a one-point
// section with strain eps = a . e for its compatibility row a = (1, -y[, z]).
class Fiber : public TaggedObject, public MovableObject {
  public:
    Fiber(int tag, int classTag);
    ~Fiber() override;

    void Print(TVL_Stream &s, int flag = 0) override = 0;
    virtual int setTrialFiberStrain(const Vector &sectionDeformation) = 0;
    virtual const Vector &getFiberStressResultants() = 0;
    virtual const Matrix &getFiberTangentStiffContr() = 0;
    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;
    virtual Fiber *getCopy() = 0;
    virtual int getOrder() = 0;
    virtual const ID &getType() = 0;
    virtual Response *setResponse(const char **argv, int argc, TVL_Stream &output) { return nullptr; }
    virtual int getResponse(int responseID, Information &info) { return -1; }
    virtual void getFiberLocation(double &y, double &z) = 0;
    virtual UniaxialMaterial *getMaterial() = 0;
    virtual double getArea() = 0;
    virtual const Vector &getFiberSensitivity(int gradNumber, bool conditional);
    virtual int commitSensitivity(const Vector &dedh, int gradNumber, int numGrads) { return -1; }

  private:
    Vector *sDefault;
};

#endif
