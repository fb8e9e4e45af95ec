#ifndef BeamFiberMaterial_h
#define BeamFiberMaterial_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Beam fiber from a three-dimensional law: (eps11, gamma12, gamma31) imposed, (eps22, eps33, gamma23)
// iterated until sigma22 = sigma33 = sigma23 = 0; tangent statically condensed.
// The condensation makes at most 25 passes with a tolerance relative to the stress scale; a
// step that does not converge is reported and refused (-1).
class BeamFiberMaterial : public NDMaterial {
  public:
    BeamFiberMaterial(int tag, NDMaterial &material);
    BeamFiberMaterial();  // the empty form the broker makes: no wrapped material until recvSelf
    ~BeamFiberMaterial() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    double getRho() override;
    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override { return setTrialStrain(strain); }
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;
    const Vector &getStress() override;
    const Vector &getStrain() override { return strain; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    NDMaterial *getCopy(const char *type) override;
    NDMaterial *getCopy() override;
    const char *getType() const override { return "BeamFiber"; }
    int getOrder() const override { return 3; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // Condensed strains (eps22, eps33, gamma23) of the trial state.
    double getCondensedStrain(int i) const { return trialCond[i]; }

  private:
    double trialCond[3], commitCond[3];
    NDMaterial *theMaterial;  // three-dimensional law, owned
    Vector strain;
    Vector stress;
    Matrix tangent;
    Vector eps6;
};

#endif
