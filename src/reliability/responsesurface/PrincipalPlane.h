#ifndef PrincipalPlane_h
#define PrincipalPlane_h

#include <memory>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/responsesurface/PlaneEvaluator.h"

class ProbabilityTransformation;
class FunctionEvaluator;
class ReliabilityDomain;

// The plane through the design point u* spanned by one principal direction (first axis, a)
// and the design-point direction (second axis, b), with its curvature and the values of g on
// a numPts1 x numPts2 grid (10 points on [-2, 2] on both axes by default).
class PrincipalPlane {
  public:
    PrincipalPlane(int planeTag, Vector *theDesignPt, Vector *theEigenVector, Matrix *theMatrix,
                   ProbabilityTransformation *theProbabilityTransformation, FunctionEvaluator *theGFunEvaluator,
                   double curvature, ReliabilityDomain *theReliabilityDomain);

    int setGridInfoAxis1(int numPts, double lowerBound, double upperBound);
    int setGridInfoAxis2(int numPts, double lowerBound, double upperBound);
    int getNumPointsAxis1() const { return numPts1; }
    int getNumPointsAxis2() const { return numPts2; }
    double getLowerBound1() const { return lowerBound1; }
    double getUpperBound1() const { return upperBound1; }
    double getLowerBound2() const { return lowerBound2; }
    double getUpperBound2() const { return upperBound2; }

    int setEigenVector(const Vector &v);
    Vector *getEigenVector() { return theEigenVector.get(); }
    void setCurvature(double c) { curvature = c; }
    double getCurvature() const { return curvature; }
    Matrix *getMatrix() { return theMatrix.get(); }
    int getPlaneTag() const { return planeTag; }

    // Entries (i, j), 0-based, of the grid fixed when the first value is stored; an index
    // outside it throws ResponseSurfaceError.
    int setValueOnGrid(int i, int j, double value);
    int setValueG2OnGrid(int i, int j, double value);
    int zeroValuesOnGrid();
    Matrix *getValuesOnGrid() { return gridValues.get(); }
    Matrix *getValuesG2OnGrid() { return gridValuesG2.get(); }

    // Curvature, matrix and direction of the other plane; grid, values and tag stay.
    int copyFrom(PrincipalPlane &other);

    Vector getValueOnGrid(double a, double b);
    double getGFunValueOnGrid(double a, double b);
    double getValueG2OnGrid(double a, double b, double gValue, double dt);
    bool getEvaluationOK() const { return evaluationOK; }

  private:
    static int store(std::unique_ptr<Matrix> &m, int rows, int cols, int i, int j, double value);

    bool evaluationOK = true;
    std::unique_ptr<Matrix> gridValues;
    std::unique_ptr<Matrix> gridValuesG2;
    double curvature;
    PlaneEvaluator theEvaluator;
    std::unique_ptr<Vector> theDesignPt;
    int planeTag;
    int numPts1 = 10;
    double upperBound1 = 2.0, lowerBound1 = -2.0;
    int numPts2 = 10;
    double upperBound2 = 2.0, lowerBound2 = -2.0;
    std::unique_ptr<Matrix> theMatrix;
    std::unique_ptr<Vector> theEigenVector;
};

#endif
