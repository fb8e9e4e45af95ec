#ifndef DP_RSM_Sim_h
#define DP_RSM_Sim_h

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/analysis/ReliabilityAnalysis.h"

class ReliabilityDomain;
class FunctionEvaluator;
class GradientEvaluator;
class ProbabilityTransformation;
class RandomNumberGenerator;
class ExperimentalPointRule1D;
class PrincipalAxis;
class GridPlane;
class SurfaceDesign;
class RespSurfaceSimulation;
class Hessian;

// Response-surface simulation around a known design point u*. g is evaluated on principal
// axes through u* (axis 0 along u*, axes 1..m along the eigenvectors of the curvature matrix
// with the m largest curvature magnitudes), at the points of a one-dimensional rule on each,
// and for the bivariate design also on the grid of every plane spanned by two axes; the
// decomposition surface through those values is then sampled by importance sampling around
// u* (Rahman and Xu 2004, Xu and Rahman 2004). A failed analysis at an axis point is
// replaced by the linear extrapolation from its two inner neighbours, forced to the failure
// side; a failed grid point by interpolation or extrapolation from its neighbours.
// The time-variant form (out-crossing within littleDt) carries a second function G2, equal
// to g except at u*, where g is evaluated by an analysis.
// Every condition under which the analysis cannot go on raises ResponseSurfaceError after
// its message; the files are then closed and nothing is kept.
class DP_RSM_Sim : public ReliabilityAnalysis {
  public:
    DP_RSM_Sim(ReliabilityDomain *theReliabilityDomain, FunctionEvaluator *theGFunEvaluator,
               ProbabilityTransformation *theProbabilityTransformation, const char *outputFileName,
               GradientEvaluator *theGradientEvaluator, const Vector *designPoint, int numPrincipalPlanes,
               const char *experimentalPointRule, std::function<void()> detachSensitivities, const Matrix *hessian,
               const char *hessianFileName, const char *surfaceDesign, const char *simulation,
               const Vector *gridInfo, RandomNumberGenerator *theRandomNumberGenerator, double targetCOV,
               int numberOfSimulations);
    ~DP_RSM_Sim() override;

    int analyze() override;

    void setGridInfo(const Vector *gridInfo);
    // 1-based plane number -> index of its first (which = 1) or second (which = 2) axis.
    int getAxisIndexOfPlane(int which, int planeNumber) const;
    double correctGridValue(int planeIndex, int origin1, int origin2, int offset1, int offset2, int limit1, int limit2,
                            int quadrant);

    double getFailureProbability() const { return failureProbability; }
    double getCOV() const { return cov; }
    PrincipalAxis *getPrincipalAxis(int i) { return thePrincipalAxes[i]; }
    GridPlane *getGridPlane(int i) { return theGridPlanes[i]; }
    SurfaceDesign *getSurfaceDesign() { return theSurfaceDesign.get(); }

  protected:
    // The time-variant form: G2 beside g, the crossing event and the shift littleDt / impulseInterval.
    DP_RSM_Sim(ReliabilityDomain *, FunctionEvaluator *, ProbabilityTransformation *, const char *,
               GradientEvaluator *, const Vector *, int, const char *, std::function<void()>, const Matrix *,
               const char *, const char *, const char *, const Vector *, RandomNumberGenerator *, double, int,
               double littleDt, double impulseInterval);

  private:
    void construct(const Vector *designPoint, const char *experimentalPointRule, const Matrix *hessian,
                   const char *surfaceDesign, const char *simulation, const Vector *gridInfo);
    void selectPrincipalAxes();
    void evaluateAxes(std::ostream &recorder);
    void evaluateGrids();
    // value at plane `ii` of grid (i, j); G2 when `second`
    double saved(int ii, int i, int j, bool second);
    double correct(int planeIndex, int origin1, int origin2, int offset1, int offset2, int limit1, int limit2,
                   bool second);
    std::string planeFileName(int planeNumber) const;

    bool timeVariant;
    double impulseInterval = 0.0;
    double littleDt = 0.0;
    std::unique_ptr<ExperimentalPointRule1D> theExperimentalPointRule;
    std::function<void()> detachSensitivities;
    GradientEvaluator *theGradientEvaluator;
    FunctionEvaluator *theGFunEvaluator;
    ProbabilityTransformation *theProbabilityTransformation;
    ReliabilityDomain *theReliabilityDomain;
    // owned; the raw arrays beside them are what the surface designs take
    std::vector<std::unique_ptr<PrincipalAxis>> ownedAxes;
    std::vector<std::unique_ptr<GridPlane>> ownedPlanes;
    std::vector<PrincipalAxis *> thePrincipalAxes;
    std::vector<GridPlane *> theGridPlanes;
    std::unique_ptr<SurfaceDesign> theSurfaceDesign;
    std::unique_ptr<RespSurfaceSimulation> theSimulation;
    std::string hessianFileName;
    Matrix reducedHessian;
    Vector designPointX;
    Vector designPointU;
    std::string outputFileName;
    Matrix rotationMatrix;
    std::unique_ptr<Hessian> theHessian;
    int numPrincipalPlanes;
    RandomNumberGenerator *theRandomNumberGenerator;
    double targetCOV;
    int numberOfSimulations;
    double failureProbability = 0.0;
    double cov = 1.0;
    int nrv;
};

#endif
