#ifndef PressureIndependMultiYield_h
#define PressureIndependMultiYield_h

#include <vector>

#include "core/Matrix.h"
#include "material/nd/soil/MultiYieldMaterial.h"
#include "material/nd/soil/MultiYieldSurface.h"
#include "material/nd/soil/T2Vector.h"

// Multi-yield-surface plasticity for soils whose strength does not follow the confinement while
// they deform plastically (clays; Prevost 1985, Elgamal, Yang and Parra 2003): N nested von Mises
// surfaces in deviatoric stress space,
//   f_i = 1.5 (s - alpha_i) && (s - alpha_i) - r_i^2,
// each with a plastic shear modulus H_i, so that the shear stress-strain curve is piecewise linear
// (slope G H_i / (H_i + 2G) on surface i, 0 on the outer one); the inner surfaces translate with the
// stress (Mroz rule) and unloading follows Masing's rule. The volume response is elastic. The
// strength is a cohesion (friction angle 0) or, with a friction angle, is fixed from the mean stress
// found when the material first turns plastic: the moduli and the surface sizes are scaled once then.
//
// Stage 0 (and any stage but 1) is elastic with the present moduli; stage 1 plastic. The material
// constants and the stage live in a table shared by all copies of one material command (one row per
// command), so a stage change through one copy reaches every copy; the two moduli belong to each copy.
// The stress update runs when the trial strain is set and is kept until the trial strain, the stage or
// a modulus changes.
class PressureIndependMultiYield : public MultiYieldMaterial {
  public:
    PressureIndependMultiYield(int tag, int nd, double rho, double refShearModul, double refBulkModul,
                               double cohesi, double peakShearStra, double frictionAng = 0.0,
                               double refPress = 100.0, double pressDependCoe = 0.0, int numberOfYieldSurf = 20,
                               const double *userCurve = nullptr);
    PressureIndependMultiYield();
    PressureIndependMultiYield(const PressureIndependMultiYield &other);
    PressureIndependMultiYield &operator=(const PressureIndependMultiYield &) = delete;
    ~PressureIndependMultiYield() override;

    // The checks that refuse a material, in the order the constructor meets them, with their
    // messages (user curve included); 0 when the material can be built, -1 otherwise.
    static int checkParameters(int tag, int nd, double refShearModul, double refBulkModul, double cohesi,
                               double peakShearStra, double frictionAng, double refPress, double pressDependCoe,
                               int numberOfYieldSurf, const double *userCurve);

    const char *classTypeName() const override { return "PressureIndependMultiYield"; }
    double getRho() override;

    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;

    int commitState() override;
    int revertToStart() override;

    NDMaterial *getCopy() override;
    NDMaterial *getCopy(const char *type) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;
    int getResponseSensitivity(int responseID, int gradNumber, Information &info) override { return -1; }
    int commitSensitivity(const Vector &strainSensitivity, int gradIndex, int numGrads) override { return 0; }

    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override { return 0; }

    // The constants, this copy's moduli and the committed state (surfaces, stress, strain, stage);
    // a received material shares one table row with every other object received for its tag.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int getStage() const;
    double getShearModulus() const { return refShearModulus; }
    double getBulkModulus() const { return refBulkModulus; }

    // One row of the class-wide table: the constants of one material command.
    struct Row {
        int tag = 0;
        int loadStage = 0;
        int nd = 3;
        double rho = 0.0, frictionAngle = 0.0, peakShearStra = 0.0, refPress = 0.0, cohesion = 0.0;
        double pressDependCoe = 0.0, apexPressure = 0.0;
        int numberOfSurfaces = 0;
        bool usable = true;
        std::vector<MultiYieldSurface> setupSurfaces;  // 1 .. N as set up (element 0 unused)
        unsigned version = 0;                          // raised by every change of the row
    };

  private:
    Row &row() const;
    static int normalise(Row &r, int tag, double G, bool report);
    static int setUpSurfaces(Row &r, int tag, double G, const double *userCurve, bool report);

    int evaluate() override;
    int rowNd() const override;
    bool rowUsable() const override;
    unsigned rowVersion() const override;
    void elasticTrial(const T2Vector &base, const T2Vector &increment);
    void startPlasticity();
    double yieldFunction(const T2Vector &stress, const MultiYieldSurface &surface) const;
    bool crossesNextSurface() const;
    bool isLoadReversal();
    void moveInnerSurfaces();
    void correctStress();
    void backToSurface(T2Vector &stress, const std::vector<MultiYieldSurface> &surfaces, int i);
    int updateActiveSurface();
    int subStepCount() const;
    void formTangent();

    double refShearModulus, refBulkModulus;      // present moduli of this copy
    double startShearModulus, startBulkModulus;  // before the scaling at the start of plasticity
};

#endif
