#ifndef PrincipalAxis_h
#define PrincipalAxis_h

#include <memory>
#include <vector>

#include "core/Vector.h"

class ExperimentalPointRule1D;

// One axis through the design point in u space: its direction and curvature, its own copy of
// the experimental-point rule, the values of g (and of a second function) at the rule's points
// and the Lagrange basis of those points,
//   L_i(t) = prod_{j != i} (t - t_j) / (t_i - t_j),
// each as polynomial coefficients, highest power first.
class PrincipalAxis {
  public:
    // Only the uniform rule is accepted (ResponseSurfaceError otherwise); the axis keeps a copy.
    PrincipalAxis(int axisTag, ExperimentalPointRule1D *rule);
    virtual ~PrincipalAxis();

    void setAxisDirection(const Vector &direction);
    Vector *getAxisDirection() { return axisDirection.get(); }
    void setCurvature(double c) { curvature = c; }
    double getCurvature() const { return curvature; }
    int getAxisTag() const { return axisTag; }
    ExperimentalPointRule1D *getExperimentalPointRule() { return theExperimentalPointRule.get(); }

    // Entry i (0-based) of the vector of the rule's points, created on first use; an index
    // outside it, or a read before any store, throws ResponseSurfaceError.
    void setValueOnAxis(int i, double value);
    void setValueG2OnAxis(int i, double value);
    void clearValuesOnAxis();
    double getValueOnAxis(int i);
    double getValueG2OnAxis(int i);

    // Curvature and direction of the other axis; this axis's values are cleared.
    int copyFrom(PrincipalAxis &other);

    int computeShapeFuncCoeff();
    Vector *getShapeFuncCoeff(int i);
    int getNumberOfShapeFunctions() const { return static_cast<int>(shapeFuncCoeff.size()); }

  private:
    void store(std::unique_ptr<Vector> &v, int i, double value);
    void polynomialProduct(const std::vector<double> &roots);

    std::vector<std::unique_ptr<Vector>> shapeFuncCoeff;
    std::unique_ptr<Vector> valuesG2OnAxis;
    std::unique_ptr<Vector> polynomialCoeff;
    double curvature = 0.0;
    std::unique_ptr<Vector> valuesOnAxis;
    int axisTag;
    std::unique_ptr<Vector> axisDirection;
    std::unique_ptr<ExperimentalPointRule1D> theExperimentalPointRule;
};

#endif
