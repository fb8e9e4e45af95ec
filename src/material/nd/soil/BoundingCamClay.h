#ifndef BoundingCamClay_h
#define BoundingCamClay_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Bounding-surface Cam-clay (tension positive), after Borja, Lin and Montans (2001):
//   elastic     p = pc exp((ev0 - ev)/kappa) (1 + 1.5 alpha es^2/kappa),  q = 3 (mu_o - alpha pc exp(..)) es
//   surfaces    f = |dev(xi)|^2 + C^2 p(xi)^2 - s^2, the bounding ellipse (size H, centre -(H/C) 1)
//               and the loading ellipse, its image about H b with ratio 1/(g + 1), size l = H/(g + 1)
//   hardening   H = Hc / (1 + theta dEvp),  l = (lc - h theta g^m dEvp) / (1 + theta dEvp),
//               theta = 1/(lambda - kappa); associative flow d(eps_p) = dl 2 M (sigma - c_l)
// The plastic step is a backward-Euler return solved by Newton on (eps_e, g, dl) with the exact
// Jacobian; the consistent tangent is the linearisation of the converged equations. The stage (one
// value for every object of the family): 0 elastic with bulk modulus `bulk`, each step calibrating
// kappa, pc and the surfaces to the stress reached; 1 elastoplastic (initial).
//
// The object the command builds is a prototype: getCopy(type) gives BoundingCamClayPlaneStrain or
// BoundingCamClay3D, which integrate here on six components (11 22 33 12 23 31, engineering shear
// strains, tensor shear stresses).
class BoundingCamClay : public NDMaterial {
  public:
    BoundingCamClay(int tag, int classTag, double C, double bulk, double OCR, double mu_o, double alpha, double lambda,
                    double h, double m, double massDensity);
    BoundingCamClay();
    // The class tag of the plane-strain form, which the broker makes for a received record; the
    // prototype and the three-dimensional form carry 14008.
    static constexpr int planeStrainClassTag = 14009;

    const char *classTypeName() const override { return "BoundingCamClay"; }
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
    int activateParameter(int) override { return 0; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // The stage of every BoundingCamClay object: 0 elastic, 1 elastoplastic (initial).
    static double getStage() { return stage; }
    static void setStage(double value) { stage = value; }

    // (p, q, tr eps_p, |dev eps_p|, |eps_p|, l, H) of the last trial
    const Vector &getState() const { return state; }
    const Vector &getProjectionCenter() const { return projectionCenter; }
    double getSwellingIndex() const { return swellingIndex; }
    double getRefPressure() const { return refPressure; }
    double getDistanceRatio() const { return distanceRatio; }
    double getLoadingSize() const { return loadingSize; }
    double getBoundingSize() const { return boundingSize; }
    // Newton passes of the last plastic trial
    int getIterations() const { return iterations; }

  protected:
    // An empty object of the given class tag (the plane-strain form's empty constructor).
    explicit BoundingCamClay(int classTag);
    // Integrates `strain` from the committed state; 0, or -1 (one line on the error stream, the
    // trial back at the committed state) when Newton fails, a matrix is singular or a value is not
    // finite.
    int integrateStress();
    void initializeState();
    // `tangent`, formed again when the stage has changed since it was formed: the elastic stiffness
    // of the present stage at the committed state (stage 0: K = bulk; stage 1: K = -p/kappa, with
    // the reference strain the first elastoplastic integration takes), so that the first solve of a
    // stage, and the one after a switch, runs on that stage's law.
    const Matrix &stageTangent();

    double C, bulk, OCR, swellingIndex, mu_o, alpha, lambda, h, m, refVolStrain, massDensity;
    double loadingSize, loadingSizeCommitted, boundingSize, boundingSizeCommitted, distanceRatio,
        distanceRatioCommitted;
    double refPressure, invLambdaKappa, pressureRatio;
    Vector strain, plasticStrain, plasticStrainCommitted, stress, stressCommitted, projectionCenter,
        projectionCenterCommitted;
    bool centerSet, refVolStrainSet;
    // The calibration of the elastic stage (kappa, pc, theta, p/pc), the reference strain of the first
    // elastoplastic step and the two flags, as the last commit left them: every integration starts
    // from these, so that the trials of a step do not depend on one another.
    struct Calibration {
        double swellingIndex, refPressure, invLambdaKappa, pressureRatio, refVolStrain;
        bool centerSet, refVolStrainSet;
    };
    Calibration calibrationCommitted;
    Calibration calibration() const;
    void setCalibration(const Calibration &c);
    Matrix tangent;
    // the stage `tangent` (trial) and `tangentCommitted` were formed in
    double tangentStage, tangentStageCommitted;
    Vector state;
    // the committed strain, tangent and state that revertToLastCommit and a failed trial return to
    Vector strainCommitted, stateCommitted;
    Matrix tangentCommitted;
    int iterations;

  private:
    struct ElasticState {
        double sig[6], u[6], p, q, epsV, epsS, E, G;
    };
    void elasticLaw(const double *ee, ElasticState &s) const;
    void elasticStiffnessAt(const ElasticState &s, bool withCoupling, double *D) const;
    double metric(const double *a, const double *b) const;
    void restoreCommitted();
    void fillState(double p, double q);

    // Newton work storage: the 8x8 Jacobian (column-major), the residual and the tangent solve
    double jac[64], rhs[48];
    int pivots[8];

    static double stage;
};

#endif
