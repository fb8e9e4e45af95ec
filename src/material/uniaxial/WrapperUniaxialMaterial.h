#ifndef WrapperUniaxialMaterial_h
#define WrapperUniaxialMaterial_h

#include "material/uniaxial/MaterialRoutineRecord.h"
#include "material/uniaxial/UniaxialMaterial.h"

// A uniaxial material whose law is a routine supplied at run time: every state operation is one
// routine call with a request code; the history lives in the routine record.
class WrapperUniaxialMaterial : public UniaxialMaterial {
  public:
    // Takes ownership of the record (and its arrays); asks the routine for the state at zero strain.
    WrapperUniaxialMaterial(const char *routineName, MaterialRoutineRecord *record);
    ~WrapperUniaxialMaterial() override;

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override { return initialTangent; }

    int commitState() override { return call(ROUTINE_COMMIT); }
    int revertToLastCommit() override { return call(ROUTINE_REVERT); }
    int revertToStart() override { return call(ROUTINE_REVERT_TO_START); }

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

    const char *getRoutineName() const { return routineName; }

  private:
    int call(int request);

    char *routineName;
    MaterialRoutineRecord *record;
    double trialStrain, trialStress, trialTangent, initialTangent;
};

#endif
