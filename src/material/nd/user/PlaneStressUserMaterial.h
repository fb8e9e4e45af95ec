#ifndef PlaneStressUserMaterial_h
#define PlaneStressUserMaterial_h

#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"
#include "material/nd/user/PlaneStressUserRoutine.h"

// A plane-stress law computed by a user routine of the fixed argument list of PlaneStressUserRoutine:
// the material owns the properties and the state variables and hands the routine the committed
// stress, the committed strain, the trial strain, the increment and a copy of the committed state at
// every trial, so trials of one step do not accumulate; commitState keeps the last trial. The routine
// is the built-in smeared-crack concrete law.
class PlaneStressUserMaterial : public NDMaterial {
  public:
    PlaneStressUserMaterial(int tag, int nstatevs, int nprops, const double *props,
                            PlaneStressUserRoutine routine = planeStressUserRoutine);
    PlaneStressUserMaterial();  // the empty form the broker makes: no state or properties until recvSelf

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialStrain(const Vector &strain) override;
    const Matrix &getTangent() override { return tangent; }
    const Matrix &getInitialTangent() override { return initialTangent; }
    const Vector &getStress() override { return trialStress; }
    const Vector &getStrain() override { return trialStrain; }
    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;
    NDMaterial *getCopy(const char *type) override { return getCopy(); }
    NDMaterial *getCopy() override;
    const char *getType() const override { return "PlaneStressUserMaterial"; }
    int getOrder() const override { return 3; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // the trial state variables (after the last trial)
    const std::vector<double> &getTrialStateVariables() const { return trialState; }

  private:
    bool storedValuesAccepted(int tag, int states, int properties) const;  // of the record just received
    void initialise();
    void callRoutine();

    PlaneStressUserRoutine routine;
    int nstatevs, nprops;
    std::vector<double> props;
    std::vector<double> work;  // state variables handed to the routine
    std::vector<double> committedState, trialState;
    std::vector<double> record;  // the record's Vector, kept for the next transfer
    Vector trialStrain, committedStrain, trialStress, committedStress;
    Matrix tangent, initialTangent;
    Matrix committedTangent{3, 3};  // the received tangent, while the record's state holds
    bool heldFromRecord = false;    // the state came from a record, no commit since
    double bufStress[3], bufCommittedStrain[3], bufStrain[3], bufIncrement[3], bufTangent[9];
};

#endif
