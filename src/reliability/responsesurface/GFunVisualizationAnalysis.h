#ifndef GFunVisualizationAnalysis_h
#define GFunVisualizationAnalysis_h

#include <cstdio>
#include <fstream>
#include <string>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/analysis/ReliabilityAnalysis.h"
#include "reliability/responsesurface/LimitStateAtPoint.h"

class ReliabilityDomain;
class FunctionEvaluator;
class ProbabilityTransformation;
class GradientEvaluator;
class MeritFunctionCheck;
class ReliabilityConvergenceCheck;
class RootFinding;

// Tabulates the limit-state function over a grid in x or u space: along one random variable's
// axis (axes 1), over two (axes 2) or along a polyline of file points (axes 3), one output line
// per row. Function mode writes g (and, on request, the quantities the design-point search
// judges convergence by: g, |u|, the merit value and the criteria); surface mode writes the
// signed distance from the point to g = 0 along a fixed direction, found by the root finder.
// A value of -1 marks a point whose evaluation failed.
class GFunVisualizationAnalysis : public ReliabilityAnalysis {
  public:
    GFunVisualizationAnalysis(ReliabilityDomain *theReliabilityDomain, FunctionEvaluator *theGFunEvaluator,
                              ProbabilityTransformation *theProbabilityTransformation, const char *outputFileName,
                              const char *convResultsFileName, int convResults, int space, int funSurf, int axes,
                              int dir);
    ~GFunVisualizationAnalysis() override;
    GFunVisualizationAnalysis(const GFunVisualizationAnalysis &) = delete;
    GFunVisualizationAnalysis &operator=(const GFunVisualizationAnalysis &) = delete;

    int setDirectionRV(int rvNumber);
    int setDirectionVector(const Vector &direction);
    // rv1, from1, to1, numPts1 [, rv2, from2, to2, numPts2]
    int setGridAxes(const Vector &coords);
    // One column per point.
    int setGridPoints(const Matrix &points);
    int setNumPoints(int n);
    int setGradientEvaluator(GradientEvaluator *g);
    int setMeritFunctionCheck(MeritFunctionCheck *m);
    int setReliabilityConvergenceCheck(ReliabilityConvergenceCheck *c);
    int setRootFindingAlgorithm(RootFinding *r);

    // 0, or -1 after a message when a file cannot be opened or a u point cannot be mapped to x
    // in function mode.
    int analyze() override;

  private:
    Vector gridPoint(int i, int j);
    double evaluateGFunction(const Vector &x, bool firstOfRow);
    double distanceToSurface(const Vector &p);
    bool toX(const Vector &p, Vector &x);

    ReliabilityDomain *theReliabilityDomain;
    FunctionEvaluator *theGFunEvaluator;
    ProbabilityTransformation *theProbabilityTransformation;
    MeritFunctionCheck *theMeritFunctionCheck = nullptr;
    GradientEvaluator *theGradGEvaluator = nullptr;
    ReliabilityConvergenceCheck *theReliabilityConvergenceCheck = nullptr;
    RootFinding *theRootFindingAlgorithm = nullptr;
    LimitStateAtPoint theModel;
    std::string outputFileName;
    std::string convResultsFileName;
    int convResults;
    int space;
    int funSurf;
    int axes;
    int dir;
    int rvDir = 0;
    Vector dirVector;
    int rv1 = 0, numPts1 = 0;
    double from1 = 0.0, interval1 = 0.0;
    int rv2 = 0, numPts2 = 0;
    double from2 = 0.0, interval2 = 0.0;
    Matrix gridCoordinates;
    int numPts = 0;
    int nrv;
    double firstGFunValue = 1.0;
    FILE *convResultsFile = nullptr;

    Vector basePoint;
    Vector u, gradX, gradU;
    Matrix jacobian;
};

#endif
