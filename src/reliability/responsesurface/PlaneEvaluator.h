#ifndef PlaneEvaluator_h
#define PlaneEvaluator_h

#include "core/Vector.h"
#include "reliability/responsesurface/LimitStateAtPoint.h"

class ProbabilityTransformation;

// The point map and the evaluation shared by the principal and the grid planes: plane
// coordinates (a, b) through u* along the directions d1, d2 map to
//   u = u* + (a / |d1|) d1 + (b / |d2|) d2,
// and g is evaluated at the x image of u, with g(u*) = 0 taken without an analysis.
class PlaneEvaluator {
  public:
    PlaneEvaluator(ProbabilityTransformation *transformation, FunctionEvaluator *evaluator,
                   ReliabilityDomain *domain);

    // Throws ResponseSurfaceError (after the message) when a vector is missing or zero; `zeroText`
    // names the zero vectors.
    Vector pointAt(const Vector *designPt, const Vector *d1, const Vector *d2, double a, double b,
                   const char *zeroText) const;
    // g at u; -1 with ok false when the mapping or the analysis fails.
    double gAt(const Vector &u, bool &ok);
    // g at the design point for the second function; throws when it cannot be evaluated.
    double gAtDesignPoint(const Vector &u, bool checkTransformation);

    bool hasTools() const { return theProbabilityTransformation != nullptr && theModel.getFunctionEvaluator() != nullptr; }

  private:
    ProbabilityTransformation *theProbabilityTransformation;
    LimitStateAtPoint theModel;
    Vector x;
};

#endif
