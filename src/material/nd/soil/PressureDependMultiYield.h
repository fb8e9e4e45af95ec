#ifndef PressureDependMultiYield_h
#define PressureDependMultiYield_h

#include <limits>
#include <vector>

#include "core/Matrix.h"
#include "material/nd/soil/MultiYieldMaterial.h"
#include "material/nd/soil/MultiYieldSurface.h"
#include "material/nd/soil/T2Vector.h"

// Multi-yield-surface plasticity for frictional, pressure-dependent soils (sands; Prevost 1985,
// Elgamal, Yang, Parra and Ragheb 2003): N nested conical surfaces in the space of stress ratios,
//   f_i = 1.5 (s - p' alpha_i) && (s - p' alpha_i) - (r_i p')^2,   p' = p - a  (compression negative,
// a the apex shift from the cohesion), each with a plastic shear modulus; the moduli follow the
// confinement as ((p - a) / (p_ref - a))^n. The plastic flow is non-associative in its volumetric
// part: contractive below the phase-transformation stress ratio Mpt, dilative above it, with a
// perfectly plastic zone in strain space (the PPZ) that holds the stress after dilation and a
// critical-state line that ends dilation.
//
// Stages: 0 linear elastic with the reference moduli; 1 elastic-plastic (the surfaces are placed
// around the committed stress at the first stage-1 evaluation); 2 linear elastic with the moduli
// scaled once to the confinement found at the first stage-2 evaluation. All material constants and
// the stage live in a table shared by every copy of one material command. The stress update runs
// when the trial strain is set and is kept until the trial strain, the stage or a modulus changes.
class PressureDependMultiYield : public MultiYieldMaterial {
  public:
    PressureDependMultiYield(int tag, int nd, double rho, double refShearModul, double refBulkModul,
                             double frictionAng, double peakShearStra, double refPress, double pressDependCoe,
                             double phaseTransformAngle, double contractionParam1, double dilationParam1,
                             double dilationParam2, double liquefactionParam1, double liquefactionParam2,
                             double liquefactionParam4, int numberOfYieldSurf = 20, const double *userCurve = nullptr,
                             double e = 0.6, double volLimit1 = 0.9, double volLimit2 = 0.02,
                             double volLimit3 = 0.7, double atm = 101.0, double cohesi = 0.3, double hv = 0.0,
                             double pv = 1.0);
    PressureDependMultiYield();
    PressureDependMultiYield(const PressureDependMultiYield &other);
    PressureDependMultiYield &operator=(const PressureDependMultiYield &) = delete;
    ~PressureDependMultiYield() override;

    // The checks that refuse a material, in the order the constructor meets them, with their
    // messages (user curve included); 0 when the material can be built, -1 otherwise.
    static int checkParameters(int tag, int nd, double rho, double refShearModul, double refBulkModul,
                               double frictionAng, double peakShearStra, double refPress, double pressDependCoe,
                               double phaseTransformAngle, int numberOfYieldSurf, const double *userCurve, double e,
                               double atm, double cohesi);

    const char *classTypeName() const override { return "PressureDependMultiYield"; }
    double getRho() override;

    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;

    int commitState() override;
    int revertToStart() override;

    NDMaterial *getCopy() override;
    NDMaterial *getCopy(const char *type) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override { return 0; }

    // The constants and the committed state (surfaces, stress, strain, dilation and PPZ history,
    // stage); a received material shares one table row with every other object received for its tag.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int getStage() const;
    double getApexPressure() const;
    double getPhaseTransformationRatio() const;

    // One row of the class-wide table: the constants of one material command.
    struct Row {
        int tag = 0;
        int loadStage = 0;
        int nd = 3;
        double rho = 0.0, refShearModulus = 0.0, refBulkModulus = 0.0, frictionAngle = 0.0;
        double peakShearStra = 0.0, refPress = 0.0, cohesion = 0.0, pressDependCoe = 0.0;
        int numberOfSurfaces = 0;
        double phaseTransformAng = 0.0, contractionParam1 = 0.0, dilationParam1 = 0.0, dilationParam2 = 0.0;
        double liquefactionParam1 = 0.0, liquefactionParam2 = 0.0, liquefactionParam4 = 0.0;
        double e = 0.6, volLimit1 = 0.9, volLimit2 = 0.02, volLimit3 = 0.7, Hv = 0.0, Pv = 1.0;
        double pAtm = 101.0, apexPressure = 0.0, ptStressRatio = 0.0, ptStrain = 0.0;
        bool usable = true;
        std::vector<MultiYieldSurface> setupSurfaces;  // 1 .. N as set up (element 0 unused)
        unsigned version = 0;                          // raised by every change of the row
    };

  private:
    // The trial or committed state of dilation and of the perfectly plastic zone.
    struct DilationState {
        double dilationStartPressure = 0.0;
        T2Vector lastDilationStress;
        int onPPZ = -1;  // -1 never entered, 0 left, 1 inside (stress held), 2 dilating beyond it
        double ppzSize = 0.0, cumulativeDilationStrain = 0.0, maxCumulativeDilationStrain = 0.0;
        double cumulativeTranslationStrain = 0.0, prePPZStrain = 0.0, oppositePrePPZStrain = 0.0;
        T2Vector ppzPivot, ppzCenter, frozenStress;
    };

    Row &row() const;
    static int normalise(Row &r, bool report);
    static int setUpSurfaces(Row &r, const double *userCurve, bool report);

    int evaluate() override;
    int rowNd() const override;
    bool rowUsable() const override;
    unsigned rowVersion() const override;
    double pressureFactorOf(const T2Vector &stress) const;
    double stageFactor();
    void elasticTrial(const T2Vector &base, const T2Vector &increment);
    void placeSurfaces();
    double yieldFunction(const T2Vector &stress, const MultiYieldSurface &surface) const;
    bool crossesNextSurface() const;
    const T2Vector &surfaceNormal(const T2Vector &stress, int surface);
    bool isLoadReversal(const T2Vector &reference);
    void moveInnerSurfaces();
    int correctStress();
    double loadingFactor(const T2Vector &contact, const T2Vector &normal, double flow, bool crossing) const;
    void backToSurface(T2Vector &stress, const std::vector<MultiYieldSurface> &surfaces, int i);
    int updateActiveSurface();
    int subStepCount() const;
    void formTangent();

    // dilatancy, PPZ and critical state
    double volumetricFlow(const T2Vector &contact, const T2Vector &normal);
    double ppzLimit(int which, const T2Vector &contact) const;
    void updatePPZ(const T2Vector &contact);
    void translatePPZ(const T2Vector &contact);
    bool isCriticalState(const T2Vector &contact) const;
    static double octahedralShearOfDifference(const T2Vector &a, const T2Vector &b);

    double pressureFactor;     // of the moduli in the present step
    double lockedConfinement;  // mean stress fixed at the first stage-2 evaluation
    bool confinementLocked;
    DilationState trial, committed;
    double minMeanStress;  // largest committed compression (most negative mean)
    // critical void ratios at the committed mean stress (asked for at every sub-step) and at the last
    // trial mean asked for, kept so that each power is taken once
    mutable double criticalMean = std::numeric_limits<double>::quiet_NaN(), criticalVoidRatio = 0.0;
    mutable double trialCriticalMean = std::numeric_limits<double>::quiet_NaN(), trialCriticalVoidRatio = 0.0;
};

#endif
