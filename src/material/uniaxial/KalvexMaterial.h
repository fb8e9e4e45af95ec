#ifndef KalvexMaterial_h
#define KalvexMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

class Vector;

// Base of the routine-driven materials of the Kalvex family: a parameter array, a history array
// (committed half, then trial half) and committed and trial strain, stress and tangent. The
// state update is the routine hook invokeSubroutine, which reads the committed history and
// writes the trial state only; commitState is the one operation that moves the history.
class KalvexMaterial : public UniaxialMaterial {
  public:
    KalvexMaterial(int tag, int classTag, int historyCount, int parameterCount);
    ~KalvexMaterial() override;

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override = 0;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // Computes the trial stress and tangent from the trial strain and the committed history.
    virtual int invokeSubroutine(int request);

    // Whether the doubles of a record (history, parameters, committed state) are ones the law's
    // command takes (here: finite), the first refused one named on the error stream.
    virtual bool storedValuesAccepted(const Vector &data, int tag) const;

  protected:
    // Copies the history and the committed state of this material into another of its class.
    void copyStateTo(KalvexMaterial &other) const;
    // The history and the committed state of a record finite, refusals named as className's.
    bool storedStateAccepted(const Vector &data, int tag, const char *className) const;

    double *parameters;
    double *history;
    int parameterCount;
    int historyCount;
    double commitStrain, commitStress, commitTangent;
    double trialStrain, trialStress, trialTangent;
};

#endif
