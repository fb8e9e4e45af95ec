#ifndef ElasticIsotropicMaterial_h
#define ElasticIsotropicMaterial_h

#include "material/nd/NDMaterial.h"

class Vector;

class Parameter;

// Linear isotropic elasticity (E, v, rho). This general form is the prototype the nDMaterial command
// registers; elements ask it for a copy in their layout (getCopy(type)), which is one of the dimension
// variants that evaluate sigma = D(E, v) eps in closed form.
//   m = E/(1+v) = 2G,  lambda = v m / (1 - 2v).
class ElasticIsotropicMaterial : public NDMaterial {
  public:
    ElasticIsotropicMaterial(int tag, double E, double v, double rho);
    ElasticIsotropicMaterial(int tag, int classTag, double E, double v, double rho);
    ~ElasticIsotropicMaterial() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;
    double getRho() override { return rho; }

    // The general form computes nothing: these say so and return harmless values.
    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override;
    int setTrialStrainIncr(const Vector &strain) override;
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override;
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;
    const Vector &getStress() override;
    const Vector &getStrain() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    NDMaterial *getCopy(const char *type) override;
    NDMaterial *getCopy() override;
    const char *getType() const override;
    int getOrder() const override;

    const char *classTypeName() const override { return "ElasticIsotropicMaterial"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    // Remembers which constant (1 E, 2 v) the sensitivity computation differentiates by; 0 for none.
    int activateParameter(int parameterID) override {
        activeParameter = parameterID;
        return 0;
    }

    double getE() const { return E; }
    double getNu() const { return v; }

  protected:
    // Whether a record's E, v and rho (entries 1 to 3) are ones the command takes (v in (-1, 0.5))
    // and its entries from first on (a committed strain) are finite, the first refused value
    // named as className's.
    static bool storedValuesAccepted(const Vector &data, int tag, const char *className, int first = 4);
    // Derivatives of the Lame constants lambda = E v / ((1+v)(1-2v)) and mu = E / (2(1+v)) by the
    // active constant: by E they are lambda/E and mu/E; by v
    //   dlambda/dv = E (1 + 2v^2) / ((1+v)(1-2v))^2,  dmu/dv = -E / (2 (1+v)^2).
    // Both are 0 when neither E nor v is active.
    void lameSensitivity(double &dLambda, double &dMu) const;
    // E, v or rho changed: a new revision (the constants revision of the variants whose tangent is
    // D(E, v) alone).
    void constantsChanged() { revision = newConstantsRevision(); }

    double E, v, rho;
    long revision;  // taken at construction and at every change of E, v or rho
    int activeParameter = 0;
};

#endif
