#ifndef EarthquakePattern_h
#define EarthquakePattern_h

#include <vector>

#include "domain/pattern/LoadPattern.h"

// Turns ground accelerations into effective inertia loads: at time t every node adds
//   P -= M R ag(t)
// (and every element its own inertia load), ag holding the acceleration of each motion at t.
// Frozen by makeLoadsConstant: the accelerations of the last time seen are applied again.
// It holds no loads or constraints of its own; it owns its motions.
class EarthquakePattern : public LoadPattern {
  public:
    EarthquakePattern(int tag, int classTag);
    ~EarthquakePattern() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    bool addSP_Constraint(SP_Constraint *theSp) override;
    bool addNodalLoad(NodalLoad *theLoad) override;
    bool addElementalLoad(ElementalLoad *theLoad) override;
    void applyLoad(double time) override;
    // The nodes' inertia loads of the change of the ground accelerations over [t, t + dt].
    void applyNodalLoadIncrement(double time, double increment) override;
    void applyLoadSensitivity(double time) override;
    LoadPattern *getCopy() override = 0;
    using LoadPattern::addMotion;  // (motion, tag): refused, as for a plain pattern

    int setParameter(const char **argv, int argc, Parameter &param) override;
    void auditSensitivity(SensitivityAudit &audit) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;

  protected:
    void auditElementInertia(SensitivityAudit &audit);
    // Appends a motion the pattern then owns; 0.
    int addMotion(GroundMotion &theMotion);

    std::vector<GroundMotion *> theMotions;
    bool ownsMotions;  // false for a copy that shares the motions of its original
    Vector *uDotG;    // ground velocity of each motion
    Vector *uDotDotG; // ground acceleration of each motion
    double currentTime;
    int parameterID;
};

#endif
