#ifndef MultiaxialCyclicPlasticity_h
#define MultiaxialCyclicPlasticity_h

#include "material/nd/NDMaterial.h"

class Matrix;
class Vector;

// Bounding-surface plasticity for the cyclic total-stress response of clay (3 x 3 tensors, tensor
// shear strains). Deviatoric: a von Mises bounding surface of radius R = sqrt(8/3) Su about the back
// stress b, kinematic hardening Ho on it; inside, a loading surface through the last unloading point u
// with the distance ratio kappa, the image point s - b + kappa (s - u) on the bounding surface, and the
// secant deviatoric modulus Psi = 2G (1 - G / (H/3 + G)), H = Ho + h kappa^m (beta weighs the end of
// the step). Volumetric: linear, K. Stage 1 (class-wide) is elastic with the at-rest moduli of KCoeff:
// E = 9KG/(3K + G), nu0 = KCoeff/(1 + KCoeff). Elements receive a dimension variant through getCopy.
// Every trial starts from the committed state; only commitState moves it.
class MultiaxialCyclicPlasticity : public NDMaterial {
  public:
    MultiaxialCyclicPlasticity(int tag, int classTag, double rho, double K, double G, double Su, double Ho, double h,
                               double m, double beta, double KCoeff, double eta = 0.0);
    MultiaxialCyclicPlasticity();

    void Print(TVL_Stream &s, int flag = 0) override;
    double getRho() override { return rho; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    NDMaterial *getCopy(const char *type) override;
    // the prototype itself integrates nothing: these answer with a message and a harmless value
    NDMaterial *getCopy() override;
    const char *getType() const override;
    int getOrder() const override;

    // "updateMaterialStage" (with this material's tag, when given) registers id 1; the update's integer
    // is the stage, 1 (elastic) or 2 (plastic)
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    // One Vector: the tag, rho, K, G, R, Ho, h, m, beta, eta, then what the model needs to go on:
    // KCoeff, the stage-1 moduli, the class-wide stage, the committed and trial state, the
    // tangent and the committed count of plastic steps.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    static int getStage();
    static void setStage(int stage);
    double getElasticStageShear() const { return elasticStageShear; }
    double getElasticStageBulk() const { return elasticStageBulk; }

    virtual void indexMap(int component, int &i, int &j) const;

  protected:
    typedef double Tensor[3][3];

    // An empty object of a dimension variant's class tag (10032 three-dimensional, 10033
    // axisymmetric, 10034 plane strain), which a record is received into.
    explicit MultiaxialCyclicPlasticity(int classTag);

    // strain vector components (shear angles) into the trial strain tensor, then the stage's integrator
    void setTrialComponents(const Vector &v, int n);
    void stressComponents(Vector &s, int n) const;
    void strainComponents(Vector &e, int n) const;
    // the current tangent (formed again for the present stage when the stage has changed since it
    // was formed) or, `initial`, K Ivol + 2G Idev
    void tangentComponents(Matrix &D, int n, bool initial);
    double getSu() const;

  private:
    void resetState();
    void deriveElasticStage();  // the elastic-stage moduli from K, G and KCoeff
    static void elasticStageModuli(double K, double G, double KCoeff, double &bulk, double &shear);
    void elasticIntegrator();
    void plasticIntegrator();
    void setTangent(double bulk, double dev, double nn, const Tensor *n);
    // the elastic tangent of the present stage: stage 1 the at-rest moduli, otherwise K and G
    void setStageTangent();

    double rho, K, G, R, Ho, h, m, beta, KCoeff, eta;
    double elasticStageBulk, elasticStageShear;
    Tensor strain_n, stress_n, backStress_n, unloadPoint_n;
    double kappa_n, Psi_n;
    int plasticflag_n;
    Tensor strain, stress, backStress, unloadPoint;
    double X1, X2;
    int plasticflag;
    double alpha, load;
    // plastic steps since the last elastic step or reset, 0, 1 or 2 for more: the trial count
    // (this step included) and the committed one; a trial counting 1 centres the surfaces
    int icounter, plasticCallCount, plasticCallCount_n;
    double tangent[81];
    // the stage the tangent was formed in (0 for none)
    int tangentStage = 0;
    // set by recvSelf, cleared by commitState and revertToStart: while its model is received the
    // law keeps the trial state of its record (the saved law stood at it) instead of integrating
    // the strain the update gives, which differs from the recorded one in the last bits and would
    // replace the tangent of the last iteration by that of a trial at the committed strain
    bool heldFromRecord = false;
};

#endif
