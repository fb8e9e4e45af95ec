#ifndef FrictionModel_h
#define FrictionModel_h

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

class Response;
class Information;

// A friction law of a sliding interface: from a trial normal force N and sliding velocity v it gives
// the friction force F(N, v) = mu(N, v) N for N > 0 (0 in uplift), the coefficient mu and dF/dN.
// Sliding bearings own a copy each and evaluate it at every pass of their state determination.
class FrictionModel : public TaggedObject, public MovableObject {
  public:
    FrictionModel(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}
    ~FrictionModel() override = default;

    void Print(TVL_Stream &s, int flag = 0) override = 0;
    virtual int setTrial(double normalForce, double velocity) = 0;
    virtual double getNormalForce() { return trialN; }
    virtual double getVelocity() { return trialVel; }
    virtual double getFrictionForce() = 0;
    virtual double getFrictionCoeff() = 0;
    virtual double getFrictionForceSlope() = 0;
    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;
    virtual FrictionModel *getCopy() = 0;

    // "velocity" 1, "normalForce" 2, "frictionForce" 3, "frictionCoeff" 4 (exact words); else null.
    virtual Response *setResponse(const char **argv, int argc);
    // Ids 1..4: the value as a double, 0; any other id -1.
    virtual int getResponse(int responseID, Information &info);

  protected:
    double trialN = 0.0;
    double trialVel = 0.0;
};

#endif
