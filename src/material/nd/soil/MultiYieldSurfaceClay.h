#ifndef MultiYieldSurfaceClay_h
#define MultiYieldSurfaceClay_h

#include <vector>

#include "core/Matrix.h"
#include "material/nd/soil/MultiYieldMaterial.h"
#include "material/nd/soil/MultiYieldSurface.h"
#include "material/nd/soil/T2Vector.h"

// Multi-yield clay: N nested von Mises surfaces in deviatoric stress,
//   f_k = 1.5 (s - c_k) && (s - c_k) - R_k^2,
// each with a plastic shear modulus H_k (0 on the outermost), translating by the Mroz rule, so
// that monotonic shear follows a piecewise-linear backbone (hyperbolic, or a user G/Gmax curve)
// and unloading follows Masing's rule. Volume change is elastic. Each step is one return from the
// elastic trial onto the active surface with the algorithmic tangent accumulated alongside, and
// the stress can be differentiated directly with respect to G, the cohesion and K (sensitivity).
// Plastic from the first evaluation on (no material stages). With a friction angle the moduli
// and sizes are scaled once by the confinement met at the first evaluation.
class MultiYieldSurfaceClay : public MultiYieldMaterial {
  public:
    MultiYieldSurfaceClay(int tag, int nd, double rho, double refShearModul, double refBulkModul, double cohesi,
                          double peakShearStra, double frictionAng = 0.0, double refPress = 100.0,
                          double pressDependCoe = 0.0, int numberOfYieldSurf = 20, const double *curve = nullptr);
    // A blank object for the object broker, made whole by recvSelf.
    MultiYieldSurfaceClay();
    MultiYieldSurfaceClay(const MultiYieldSurfaceClay &other);
    MultiYieldSurfaceClay &operator=(const MultiYieldSurfaceClay &) = delete;
    ~MultiYieldSurfaceClay() override;

    // The construction checks in the constructor's order with their messages (curve included);
    // 0 when the material can be built, -1 otherwise. Resets are not reported here.
    static int checkParameters(int tag, int nd, double refShearModul, double refBulkModul, double cohesi,
                               double peakShearStra, double frictionAng, double refPress, int numberOfYieldSurf,
                               const double *curve);

    const char *classTypeName() const override { return "MultiYieldSurfaceClay"; }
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
    int activateParameter(int parameterID) override;
    const Vector &getStressSensitivity(int gradIndex, bool conditional) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 3; }
    int commitSensitivity(const Vector &strainSensitivity, int gradIndex, int numGrads) override;

    // The constants and the committed state (surfaces, stress, strain, confinement scaling); a
    // received material shares one table row with every other object received for its tag. The
    // sensitivity state does not travel.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int getNumberOfSurfaces() const;
    double getShearModulus() const { return G; }
    double getBulkModulus() const { return K; }
    double getCohesion() const;
    double getFrictionAngle() const;
    double getResidualPressure() const;
    const MultiYieldSurface &getCommittedSurface(int k) const { return committedSurfaces[k]; }

    struct Row {
        int tag = 0;
        int loadStage = 0;
        int nd = 3;
        int numberOfSurfaces = 0;
        double rho = 0.0, frictionAngle = 0.0, peakShearStra = 0.0, refPress = 0.0, cohesion = 0.0;
        double pressDependCoe = 0.0, residualPress = 0.0;
        std::vector<double> curve;  // the user's (strain, G/Gmax) pairs, empty without
        bool usable = true;
        unsigned version = 0;
    };

  private:
    Row &row() const;
    static int normalise(Row &r, double G, double K, bool report);
    // Builds the sizes and moduli (centres zero) into `surfaces`; -1 with a message on a bad curve.
    static int buildSurfaces(Row &r, double G, const double *curve, std::vector<MultiYieldSurface> &surfaces,
                             bool report, bool writeFile);
    void rebuildSurfaces();

    int evaluate() override;
    int rowNd() const override;
    bool rowUsable() const override;
    unsigned rowVersion() const override;

    // One return from the committed state. `mode` 0: stress and tangent; 1: with the stress
    // derivative for gradient `gradNumber` (the surfaces are not moved); 2: the same with the
    // active surface moved and its centre derivative.
    int update(int mode);
    void transition();
    double yieldValue(const T2Vector &stress, const MultiYieldSurface &surface) const;
    bool crossesNext() const;
    bool reverses();
    void alignInnerSurfaces(bool withSensitivity);
    void trialFrom(const T2Vector &start, bool withSensitivity);
    void correct(bool withSensitivity);
    int moveActiveSurface(bool withSensitivity);

    // sensitivity tables of one gradient g (1-based)
    void growTables(int gradients);
    double *centerSensitivity(int g, int k) { return &centerSens[((g - 1) * (numSurfaces() + 1) + k) * 6]; }
    double *committedCenterSensitivity(int g, int k) {
        return &committedCenterSens[((g - 1) * (numSurfaces() + 1) + k) * 6];
    }
    double sizeSensitivity(int k) const { return sizeSens[(gradNumber - 1) * (numSurfaces() + 1) + k]; }
    double modulusSensitivity(int k) const { return modulusSens[(gradNumber - 1) * (numSurfaces() + 1) + k]; }
    int setUpSurfaceSensitivity(int g);
    int numSurfaces() const;
    void readCommittedSensitivity(int g);
    const Vector &sensitivityOut(const Vector &six);
    const Vector &stressOutput();
    const Vector &committedSensitivity(int g, bool stress);

    double G0, K0;               // moduli as given (or as set by a parameter)
    double G, K;                 // moduli in use: G0, K0 times the confinement factor of the transition
    double confinementFactor;    // ((p_res - p) / (p_ref + p_res))^n at the transition (1 without)
    double confinementHeight;    // p_res - p at the transition (1 without)
    Matrix consistentTangent;

    // sensitivity state
    int parameterID;
    int gradientCount;
    int gradNumber;
    Matrix *SHVs;
    std::vector<double> centerSens, committedCenterSens, sizeSens, modulusSens;
    std::vector<int> surfacesSensitivityMark;
};

#endif
