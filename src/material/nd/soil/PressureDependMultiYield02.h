#ifndef PressureDependMultiYield02_h
#define PressureDependMultiYield02_h

#include <vector>

#include "core/Matrix.h"
#include "material/nd/soil/MultiYieldMaterial.h"
#include "material/nd/soil/MultiYieldSurface.h"
#include "material/nd/soil/T2Vector.h"

// Second-generation multi-yield-surface sand (Elgamal, Yang, Parra and Ragheb 2003; Yang, Elgamal
// and Parra 2003): the nest of conical surfaces of the pressure-dependent model,
//   f_i = 1.5 (s - p' a_i) && (s - p' a_i) - (M_i p')^2,   p' = p - p_res,
// with a plastic volume flow V that contracts below the phase-transformation ratio,
//   V = -|(c1 + c2 gamma_liq) (cos r / Mpt - 1)^2 ((|p| + p_res) / p_atm)^c3|,
// dilates above it while loading,
//   V = ((|p| + p_res) / p_atm)^-d3 (r / Mpt - 1)^2 (gamma_d^d2 + d1),
// and carries a perfectly plastic zone in strain space (V = 0) whose radius grows with the
// accumulated dilation strain scaled by the loss of confinement: cyclic mobility. A crossing of
// the critical-state line switches V off. Stages 0 (elastic, reference moduli), 1 (plastic) and
// 2 (elastic, moduli frozen at the confinement found first) act through a table row shared by
// every copy of one material command. The update runs when the trial strain is set and is cached.
class PressureDependMultiYield02 : public MultiYieldMaterial {
  public:
    PressureDependMultiYield02(int tag, int nd, double rho, double refShearModul, double refBulkModul,
                               double frictionAng, double peakShearStra, double refPress, double pressDependCoe,
                               double phaseTransformAngle, double contractionParam1, double contractionParam3,
                               double dilationParam1, double dilationParam3, int numberOfYieldSurf = 20,
                               const double *curve = nullptr, double contractionParam2 = 5.0,
                               double dilationParam2 = 3.0, double liquefactionParam1 = 1.0,
                               double liquefactionParam2 = 0.0, double e = 0.6, double volLimit1 = 0.9,
                               double volLimit2 = 0.02, double volLimit3 = 0.7, double atm = 101.0,
                               double cohesi = 0.1, double Hv = 0.0, double Pv = 1.0);
    // A blank object for the object broker, made whole by recvSelf.
    PressureDependMultiYield02();
    PressureDependMultiYield02(const PressureDependMultiYield02 &other);
    PressureDependMultiYield02 &operator=(const PressureDependMultiYield02 &) = delete;
    ~PressureDependMultiYield02() override;

    // The construction checks in the constructor's order with their messages (curve included);
    // 0 when the material can be built, -1 otherwise. The WARNING resets are not reported here.
    static int checkParameters(int tag, int nd, double rho, double refShearModul, double refBulkModul,
                               double frictionAng, double peakShearStra, double refPress, double pressDependCoe,
                               double phaseTransformAngle, int numberOfYieldSurf, const double *curve, double e,
                               double volLimit1, double atm, double cohesi);

    const char *classTypeName() const override { return "PressureDependMultiYield02"; }
    double getRho() override;

    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;

    int commitState() override;
    int revertToStart() override;

    NDMaterial *getCopy() override;
    NDMaterial *getCopy(const char *type) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override { return 0; }

    // The constants and the committed state (surfaces, stress, strain, PPZ history, stage); a
    // received material shares one table row with every other object received for its tag.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int getStage() const;
    int getNumberOfSurfaces() const;
    double getResidualPressure() const;
    double getPhaseTransformationRatio() const;
    double getPhaseTransformationStrain() const;
    double getFrictionAngle() const;
    const MultiYieldSurface &getCommittedSurface(int i) const { return committedSurfaces[i]; }
    int getOnPPZ() const { return trial.onPPZ; }
    double getAccumulatedPlasticVolumeStrain() const { return trial.accumPlasticVolStrain; }

    // One row of the class-wide table: the constants of one material command.
    struct Row {
        int tag = 0;
        int loadStage = 0;
        int nd = 3;
        int numberOfSurfaces = 0;
        double rho = 0.0, refShearModul = 0.0, refBulkModul = 0.0, frictionAng = 0.0, peakShearStra = 0.0;
        double refPress = 0.0, cohesi = 0.0, pressDependCoe = 0.0, residualPress = 0.0, phaseTransformAngle = 0.0;
        double contractionParam1 = 0.0, contractionParam2 = 0.0, contractionParam3 = 0.0;
        double dilationParam1 = 0.0, dilationParam2 = 0.0, dilationParam3 = 0.0;
        double liquefactionParam1 = 0.0, liquefactionParam2 = 0.0, e = 0.6;
        double volLimit1 = 0.9, volLimit2 = 0.02, volLimit3 = 0.7, stressRatioPT = 0.0, Hv = 0.0, Pv = 1.0;
        double phaseTransformStrain = 0.0;
        bool usable = true;
        std::vector<MultiYieldSurface> setupSurfaces;  // 1 .. N as built (element 0 unused)
        unsigned version = 0;                          // raised by every change of the row
    };

  private:
    // Trial or committed history of plastic volume change and of the perfectly plastic zone.
    struct PPZState {
        double accumPlasticVolStrain = 0.0;
        int onPPZ = -1;  // -1 never reached, 0 below it, 1 inside its limits, 2 on it (dilating)
        double ppzRadius = 0.0, dilationStrainInPPZ = 0.0, liquefactionStrainSum = 0.0;
        double reversalStrainMax = 0.0, prePPZStrain = 0.0, previousPrePPZStrain = 0.0;
        T2Vector ppzAnchorStrain, ppzMidStrain, ppzEntryDirection;
    };

    Row &row() const;
    static int normalise(Row &r, bool report);
    static int buildSurfaces(Row &r, const double *curve, double atm, bool report);

    int evaluate() override;
    int rowNd() const override;
    bool rowUsable() const override;
    unsigned rowVersion() const override;

    double pressureFactorOf(const T2Vector &stress) const;
    double frozenFactor();
    void formTangent();
    void elasticPredictor(const T2Vector &start);
    void placeSurfaces();
    double yieldValue(const T2Vector &stress, const MultiYieldSurface &surface) const;
    bool reachesNextSurface() const;
    const T2Vector &surfaceNormal(const T2Vector &stress, int surface);
    bool unloadsFrom(const T2Vector &test);
    void alignInnerSurfaces();
    int substepCount();
    int correctStress();
    void pullBack(T2Vector &stress, const std::vector<MultiYieldSurface> &surfaces, int k);
    int updateActiveSurface();

    // plastic volume flow, PPZ and critical state
    int volumeFlow(const T2Vector &contact, double &V);
    void updatePPZ(const T2Vector &contact);
    void updateReversalStrain();
    void updateDamageIndex();
    bool crossesCriticalState(const T2Vector &contact) const;

    double currentPressureFactor;
    double frozenPressure;  // mean stress captured at the first stage-1 or stage-2 evaluation
    bool pressureFrozen;
    double damageIndex;
    double extremePressure;  // most compressive committed mean stress
    T2Vector stepStartStress;
    PPZState trial, committed;
};

#endif
