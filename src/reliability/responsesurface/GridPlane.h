#ifndef GridPlane_h
#define GridPlane_h

#include <memory>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/responsesurface/PlaneEvaluator.h"

class PrincipalAxis;
class ProbabilityTransformation;
class FunctionEvaluator;
class ReliabilityDomain;

// The plane through the design point spanned by the directions of two principal axes, with
// the values of g (and of a second function) on the grid of the two axes' experimental points.
class GridPlane {
  public:
    GridPlane(int planeTag, Vector *theDesignPt, PrincipalAxis *theFirstAxis, PrincipalAxis *theSecondAxis,
              Matrix *theRotationMatrix, ProbabilityTransformation *theProbabilityTransformation,
              FunctionEvaluator *theGFunEvaluator, ReliabilityDomain *theReliabilityDomain);
    virtual ~GridPlane();

    int getNumPointsAxis1();
    int getNumPointsAxis2();
    // 1 the first axis, 2 the second; anything else throws ResponseSurfaceError.
    PrincipalAxis *getAxisPtr(int i);
    int getPlaneTag() const { return planeTag; }

    // Entries (i, j), 0-based, of the k1 x k2 grid fixed at the first store; outside it, or a
    // read before any store, throws ResponseSurfaceError.
    int setValueOnGrid(int i, int j, double value);
    int setValueG2OnGrid(int i, int j, double value);
    double getSavedValueOnGrid(int i, int j);
    double getSavedValueG2OnGrid(int i, int j);
    Matrix *getValuesOnGrid() { return gridValues.get(); }
    Matrix *getValuesG2OnGrid() { return gridValuesG2.get(); }
    bool getEvaluationOK() const { return evaluationOK; }

    Vector getValueOnGrid(double a, double b);
    double getGFunValueOnGrid(double a, double b);
    double getValueG2OnGrid(double a, double b, double gValue, double dt);

  private:
    int store(std::unique_ptr<Matrix> &m, int i, int j, double value);

    std::unique_ptr<Matrix> gridValuesG2;
    std::unique_ptr<Matrix> gridValues;
    PlaneEvaluator theEvaluator;
    std::unique_ptr<Vector> theDesignPt;
    Matrix *theRotationMatrix;
    int planeTag;
    PrincipalAxis *theFirstAxis;
    PrincipalAxis *theSecondAxis;
    bool evaluationOK = true;
};

#endif
