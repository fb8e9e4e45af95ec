#ifndef DruckerPrager_h
#define DruckerPrager_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Drucker-Prager plasticity for soils with a tension cut-off on I1:
//   f1 = ||s - beta|| + rho I1 - sqrt(2/3) Y(a1),  Y(a) = sigma_y + theta H a + (Kinf - Ko)(1 - exp(-delta1 a))
//   f2 = I1 - T(a2),                               T(a) = T0 exp(-delta2 a),  T0 = sqrt(2/3) sigma_y / rho
// flow d(eps_p) = dg1 (n + rho_bar 1) + dg2 1 (non-associative unless rho_bar = rho), linear
// kinematic hardening d(beta) = 2/3 (1 - theta) H dg1 n, a1 += sqrt(2/3) dg1, a2 += rho_bar dg1 + dg2.
// One implicit return on the active surfaces with a 2x2 Newton, an active-set search, and the
// consistent tangent. The stage (one value for every object of the family): 0 elastic, 1 elastic
// with K, G scaled once by sqrt(p/atm + 1) at the first integration, 2 and above plastic.
//
// The object the command builds is a prototype: getCopy(type) gives DruckerPragerPlaneStrain or
// DruckerPrager3D, which integrate here on six components (11 22 33 12 23 31, engineering shear
// strains, tensor shear stresses). Stresses are total, compression negative.
class DruckerPrager : public NDMaterial {
  public:
    DruckerPrager(int tag, int classTag, double K, double G, double sigma_y, double rho, double rho_bar, double Kinf,
                  double Ko, double delta1, double delta2, double H, double theta, double massDensity,
                  double atm = 101.0);
    DruckerPrager();
    // The class tag of the plane-strain form, which the broker makes for a received record; the
    // prototype and the three-dimensional form carry 14003.
    static constexpr int planeStrainClassTag = 14004;

    const char *classTypeName() const override { return "DruckerPrager"; }
    double getRho() override { return massDensity; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    NDMaterial *getCopy(const char *type) override;
    NDMaterial *getCopy() override;
    const char *getType() const override;
    int getOrder() const override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override { return 0; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // The stage of every DruckerPrager object (initially 2).
    static double getStage() { return stage; }
    static void setStage(double value) { stage = value; }

    double getBulkModulus() const { return K; }
    double getShearModulus() const { return G; }
    // (I1, ||xi|| of the trial, tr eps_p, ||dev eps_p||, ||eps_p||)
    const Vector &getState() const { return state; }

  protected:
    // An empty object of the given class tag (the plane-strain form's empty constructor).
    explicit DruckerPrager(int classTag);
    // Integrates `strain` from the committed state; 0, or -1 (one line on the error stream, the
    // committed state kept) when the local Newton fails, J is singular or a value is not finite.
    int returnMapping();
    void initializeState();
    // `tangent`, or the elastic stiffness when the family has switched to an elastic stage (0 or 1)
    // since the tangent was formed: the first solve after a switch runs on that stage's law.
    const Matrix &stageTangent();

    double refBulkModulus, refShearModulus, atm;
    double K, G;
    double sigma_y, rho, rho_bar, Kinf, Ko, delta1, delta2, H, theta;
    double initialCutoff, massDensity;

    Vector strain, plasticStrainCommitted, plasticStrain, stress, backStressCommitted, backStress;
    double kinematicModulus;
    double hardeningCommitted, hardening, cutoffSofteningCommitted, cutoffSoftening;
    // the moduli and the pending stage-1 update of the trial (K, G, moduliUpdatePending) and of the
    // last commit: every integration starts from the committed ones
    int moduliUpdatePending;
    double bulkCommitted, shearCommitted;
    int moduliUpdatePendingCommitted;
    Matrix elasticStiffness, tangent;
    // the stage `tangent` (trial) and `tangentCommitted` were formed in
    double tangentStage = 2.0, tangentStageCommitted = 2.0;
    Vector state;
    // the committed strain, stress, tangent and state that revertToLastCommit and a failed trial return to
    Vector strainCommitted, stressCommitted, stateCommitted;
    Matrix tangentCommitted;
    // the state came from a record (no commit since)
    bool heldFromRecord = false;

  private:
    double yieldStrength(double a) const;
    double yieldStrengthSlope(double a) const;
    double cutoffStrength(double a) const;
    void updatePressureModuli();
    void rebuildElasticStiffness();
    void fillState(double I1, double normXi);
    void restoreCommitted();
    void restoreCommittedModuli();

    static double stage;
};

#endif
