#ifndef WrapperNDMaterial_h
#define WrapperNDMaterial_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"
#include "material/uniaxial/MaterialRoutineRecord.h"

// A multi-dimensional material whose law is a routine supplied at run time. Kind 4 plane stress,
// 5 plane strain (3 components), 6 three-dimensional (6 components). The routine writes strain,
// stress, tangent and initial tangent into one block of 2n + 2n^2 doubles that the views cover.
class WrapperNDMaterial : public NDMaterial {
  public:
    // Takes ownership of the record; asks the routine for the state at zero strain.
    WrapperNDMaterial(const char *routineName, MaterialRoutineRecord *record, int kind);
    ~WrapperNDMaterial() override;

    int setTrialStrain(const Vector &strain) override;
    const Vector &getStrain() override { return strainView; }
    const Vector &getStress() override { return stressView; }
    const Matrix &getTangent() override { return tangentView; }
    const Matrix &getInitialTangent() override { return initialView; }
    double getRho() override { return 0.0; }

    int commitState() override { return call(ROUTINE_COMMIT); }
    int revertToLastCommit() override { return call(ROUTINE_REVERT); }
    int revertToStart() override { return call(ROUTINE_REVERT_TO_START); }

    NDMaterial *getCopy() override;
    NDMaterial *getCopy(const char *type) override;
    const char *getType() const override;

    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    int call(int request);

    char *routineName;
    MaterialRoutineRecord *record;
    int kind;
    int componentCount;
    double *block;
    Vector strainView, stressView;
    Matrix tangentView, initialView;
};

#endif
