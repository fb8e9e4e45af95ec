#ifndef MultiDimVisPrincPlane_h
#define MultiDimVisPrincPlane_h

#include <memory>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/analysis/ReliabilityAnalysis.h"

class ReliabilityDomain;
class FunctionEvaluator;
class ProbabilityTransformation;
class GradientEvaluator;
class Hessian;
class PrincipalPlane;
class SensitivitySwitch;

// Cuts the limit-state surface around the design point u* with the m principal planes of
// largest curvature magnitude: the Hessian at u* is reduced to the curvature matrix, its
// eigenpairs give the curvatures kappa_i and directions d_i = R^T (v_i, 0), and g is
// tabulated on a grid in each plane u = u* + a d_i + b u*/|u*|, one file per plane
// ("a   b   g" per line). Curvatures and directions go to "axis_recorder.out", the rotation R
// to "debug.out".
class MultiDimVisPrincPlane : public ReliabilityAnalysis {
  public:
    static const int maxPlanes = 20;

    // gridInfo: records (plane, lower, upper, points); a leading plane 0 sets the design-point
    // axis of every plane. hessian, when given, is used instead of differencing.
    MultiDimVisPrincPlane(ReliabilityDomain *theReliabilityDomain, FunctionEvaluator *theGFunEvaluator,
                          ProbabilityTransformation *theProbabilityTransformation, const char *outputFileName,
                          GradientEvaluator *theGradientEvaluator, const Vector *designPoint, int numPrincPlane,
                          int funSurf, const Vector *gridInfo, const Matrix *hessian, const char *hessianFileName,
                          int isTimeVariant, double littleDt);
    ~MultiDimVisPrincPlane() override;

    // Creates the planes and applies the grid records; 0, or -1 after a message for a record
    // with a plane number below 1 (other than a leading 0), fewer than 2 points or lower >= upper.
    int setGridInfo(const Vector *gridInfo, int numPlanes);
    // 0, or -1 after a message; nothing is evaluated when the set-up fails.
    int analyze() override;

    // The modes (1-based, ascending eigenvalues) given to planes 1..m: the m of largest
    // magnitude, merged as the planes are filled.
    static std::vector<int> selectModes(const std::vector<double> &ascendingEigenvalues, int m);
    // base + p + "." + ext of the output name (ext "out" without one); "_dt" before p for the
    // second function.
    static std::string planeFileName(const std::string &outputName, int p, bool secondFunction);

    // Sensitivities are switched off for the grid evaluations (after the Hessian) and back on
    // when analyze ends.
    void setSensitivitySwitch(SensitivitySwitch *s) { theSensitivitySwitch = s; }

    int getNumberOfPlanes() const { return numPrincPlane; }
    PrincipalPlane *getPrincipalPlane(int i) { return i >= 1 && i <= numPrincPlane ? thePrincipalPlanes[i - 1].get() : nullptr; }
    const Matrix &getRotationMatrix() const { return rotationMatrix; }

  private:
    int prepare();
    void createPlanes(int n);

    ReliabilityDomain *theReliabilityDomain;
    FunctionEvaluator *theGFunEvaluator;
    ProbabilityTransformation *theProbabilityTransformation;
    GradientEvaluator *theGradientEvaluator;
    std::string outputFileName;
    std::string hessianFileName;
    Vector designPointX;
    Vector designPointU;
    Vector gridInfo;
    bool hasGridInfo;
    Matrix givenHessian;
    bool hasGivenHessian;
    int numPrincPlane;
    int funSurf;
    int isTimeVariant;
    double littleDt;
    bool prepared = false;
    SensitivitySwitch *theSensitivitySwitch = nullptr;

    std::unique_ptr<PrincipalPlane> thePrincipalPlanes[maxPlanes];
    std::unique_ptr<Hessian> theHessian;
    Matrix reducedHessian;
    Matrix rotationMatrix;
    Vector axisValues;
    Vector axisValuesG2;
};

#endif
