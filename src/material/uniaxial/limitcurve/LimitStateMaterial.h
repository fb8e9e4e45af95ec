#ifndef LimitStateMaterial_h
#define LimitStateMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/hysteretic/TrilinearEnvelope.h"

class LimitCurve;

// Pinching hysteretic law on a trilinear backbone, coupled to a limit curve. Reloading aims at the
// peak of the side being entered through a pinching point built from the midpoint
//   m = release + pinchY (peak - release),
//   pinchStrain = m + pinchX (peak - (1 - pinchY) sigmaPeak / Eu - m),   Eu = E1 k,
// the peak grown by the damage of the side being left (energy, and ductility when the reversal
// is at that peak), k = min(1, (peak/rot1)^-beta). At every commit the material hands its stress
// to its own copy of the curve; when the curve reports failure the backbone of the loaded side is
// reshaped into a branch of the curve's degrading slope down to its residual force (the other side
// mirrored, except for axial curves, whose shed load the material adds up in loadLoss).
class LimitStateMaterial : public UniaxialMaterial {
  public:
    // form 1: three-point backbone; form 2: two-point backbone, whose second point (given as both
    // second and third point) is split at its middle; form 3: three-point with a curve (copied).
    LimitStateMaterial(int tag, int form, const TrilinearEnvelope &backbone, double pinchX, double pinchY,
                       double damfc1, double damfc2, double beta, LimitCurve *curve = nullptr, int curveType = 0,
                       int degrade = 0);
    // The empty form a record is received into.
    LimitStateMaterial();
    ~LimitStateMaterial() override;
    LimitStateMaterial(const LimitStateMaterial &) = delete;
    LimitStateMaterial &operator=(const LimitStateMaterial &) = delete;

    const char *classTypeName() const override { return "LimitStateMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override;
    double getStress() override { return T.stress + loadLoss; }
    double getTangent() override;
    double getInitialTangent() override { return bb.E1p; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    // One Vector of 41: the tag, the twelve current backbone values, pinchX, pinchY, damfc1,
    // damfc2, beta, the committed peaks, zero-stress strains, energy, direction, stress and strain,
    // the tangent, then energyA, the form and the backbone as constructed (what revertToStart
    // returns to). A material driven by a limit curve is refused: the curve has no record.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // "limitState": (curve type, 1 once the curve has been reached else 0); other words the base's.
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;
    int updateParameter(int parameterID, Information &info) override { return 0; }
    int activateParameter(int parameterID) override { return 0; }

    // The backbone and factors that make every division of the law well defined (the strains
    // are checked on their own): positive first slopes, a positive backbone area, beta >= 0.
    // Returns the name of the first offending value, or null.
    static const char *invalidInput(const TrilinearEnvelope &backbone, double beta);

    double getLoadLoss() const { return loadLoss; }
    int getCurveState() const { return CstateFlag; }

  private:
    struct State {
        double posPeak = 0.0, negPeak = 0.0, posZero = 0.0, negZero = 0.0, energy = 0.0;
        int direction = 0;
        double strain = 0.0, stress = 0.0, tangent = 0.0;
    };

    void restoreBackbone();
    void updateDegradation();
    void loadPositive(double dStrain);
    void loadNegative(double dStrain);
    void modifyEnvelope(int code);
    void mirrorEnvelope();

    int form;
    TrilinearEnvelope bb, construction;
    double pinchX, pinchY, damfc1, damfc2, beta;
    double energyA = 0.0, initialE1p = 0.0, initialE1n = 0.0;
    double kp = 1.0, kn = 1.0;
    double kpPeak = 0.0, knPeak = 0.0;  // the committed peaks kp and kn belong to

    LimitCurve *theCurve;
    int curveType, degrade;
    int CstateFlag = 0;
    double loadLoss = 0.0;

    State T, C;
};

#endif
