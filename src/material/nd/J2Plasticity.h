#ifndef J2Plasticity_h
#define J2Plasticity_h

#include "material/nd/NDMaterial.h"

class Vector;

class Parameter;

// Small-strain von Mises plasticity with isotropic elasticity (K, G), saturation-plus-linear hardening
//   q(xi) = sigmaInf + (sigma0 - sigmaInf) exp(-delta xi) + H xi,
// and an optional viscosity eta (overstress form, through the analysis time increment). Radial
// return on the deviatoric trial stress, with the consistent fourth-order tangent. This general form
// is the prototype; elements copy it into one of the dimension variants (getCopy(type)).
class J2Plasticity : public NDMaterial {
  public:
    J2Plasticity(int tag, int classTag, double K, double G, double sigma0, double sigmaInf, double delta, double H,
                 double eta = 0.0, double rho = 0.0);
    J2Plasticity();
    ~J2Plasticity() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;
    double getRho() override { return rho; }
    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;
    NDMaterial *getCopy(const char *type) override;
    NDMaterial *getCopy() override;
    const char *getType() const override;
    int getOrder() const override;

    const char *classTypeName() const override { return "J2Plasticity"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // Tensor index pair (i, j) of vector component `component` (0..5).
    virtual void indexMap(int component, int &i, int &j) const;

    double getEquivalentPlasticStrain() const { return trialEqPlasticStrain; }

  protected:
    // Whether a record's K, G, ..., rho and equivalent plastic strain (entries 1 to 9) are ones the
    // command takes (K and G positive, eta not negative) and its state from entry 10 on finite,
    // the first refused value named as className's.
    static bool storedValuesAccepted(const Vector &data, int tag, const char *className);
    void plasticIntegrator();
    void zeroState();
    void fillInitialTangent();
    // Newton on eps33 until sigma33 vanishes (tolerance max(tolFloor, 1e-10 |sigma|)), then the tangent
    // condensed onto the first n layout components: D_ab - D_a33 D_33b / D_3333. Non-convergence is
    // reported with className and gives -1.
    int condenseOutOfPlane(int n, double tolFloor, const char *className);
    // The record's second vector: the strain, stress and tangent tensors of the last trial,
    // which the commit took as its own.
    int sendTrialState(int commitTag, Channel &theChannel);
    int recvTrialState(int commitTag, Channel &theChannel);
    // A received material stands at the state its record gave while its model is received: the
    // model's update then (at the committed displacements) keeps it instead of integrating again
    // from the committed plastic strain, which would give back the stress in the last bits only
    // and the elastic tangent for the consistent one. Each form calls it once its trial strain
    // tensor is built; true when the trial is to be left there.
    bool keepsReceivedTrial();
    // The elastic tensor condensed the same way, sigma33 = 0, into the n x n D.
    void condensedInitialTangent(Matrix &D, int n);
    double hardeningStress(double xi) const;
    double hardeningSlope(double xi) const;
    void copyStateFrom(const J2Plasticity &other);

    double K, G, sigma0, sigmaInf, delta, H, eta;
    double plasticStrain[3][3], trialPlasticStrain[3][3];
    double eqPlasticStrain, trialEqPlasticStrain;
    double stress[3][3];
    double tangent[3][3][3][3];
    double strain[3][3];
    double rho;
    static double initialTangentTensor[3][3][3][3];
    // the strain, stress and tangent tensors in the second vector of the record
    static constexpr int stateSize = 9 + 9 + 81;
    struct TrialState {
        double strain[3][3], stress[3][3], tangent[3][3][3][3];
    } received;
    // the state came from a record (no commit since)
    bool heldFromRecord = false;
};

#endif
