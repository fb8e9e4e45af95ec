#ifndef UniformExcitation_h
#define UniformExcitation_h

#include "domain/pattern/EarthquakePattern.h"

class GroundMotion;

// One ground motion shaking every support in one direction: each node's influence matrix is
// R = e_dir (ndf x 1), so its inertia load is -M e_dir ag(t). An initial velocity vel0 in that
// direction is given to every node when the pattern joins a domain.
class UniformExcitation : public EarthquakePattern {
  public:
    // Takes over the motion; direction counts from 0.
    UniformExcitation(GroundMotion &theMotion, int direction, int tag, double vel0 = 0.0);
    UniformExcitation();
    ~UniformExcitation() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    void setDomain(Domain *theDomain) override;
    void applyLoad(double time) override;
    void applyLoadSensitivity(double time) override;
    // A new pattern of the same tag and direction on the same motion, which the copy does not
    // own (motions cannot be copied); vel0 is not carried over.
    LoadPattern *getCopy() override;

    const GroundMotion *getGroundMotion() const { return theMotion; }
    int getDirection() const { return theDof; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    void auditSensitivity(SensitivityAudit &audit) override;

  private:
    GroundMotion *theMotion;
    int theDof;
    double vel0;
};

#endif
