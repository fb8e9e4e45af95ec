#ifndef PlateFiberMaterial_h
#define PlateFiberMaterial_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Plate fiber from a three-dimensional law: (eps11, eps22, gamma12, gamma23, gamma31) imposed, eps33
// iterated until sigma33 = 0; tangent statically condensed.
// The condensation makes at most 10 passes with a tolerance relative to the stress scale; a
// step that does not converge is reported and refused (-1).
class PlateFiberMaterial : public NDMaterial {
  public:
    PlateFiberMaterial(int tag, NDMaterial &material);
    PlateFiberMaterial();  // the empty form the broker makes: no wrapped material until recvSelf
    ~PlateFiberMaterial() override;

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
    const char *getType() const override { return "PlateFiber"; }
    int getOrder() const override { return 5; }

    const char *classTypeName() const override { return "PlateFiberMAterial"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // Condensed strains (eps33) of the trial state.
    double getCondensedStrain(int i) const { return trialCond[i]; }

  private:
    double trialCond[1], commitCond[1];
    NDMaterial *theMaterial;  // three-dimensional law, owned
    Vector strain;
    Vector stress;
    Matrix tangent;
    Vector eps6;
};

#endif
