#ifndef ReliabilityConvergenceCheck_h
#define ReliabilityConvergenceCheck_h

#include "core/Vector.h"

// Acceptance test of a design point: 1 converged, -1 only criterion 1 (g small against the
// scale) fails, -2 only criterion 2 (u along the gradient) fails, -3 both fail.
class ReliabilityConvergenceCheck {
  public:
    virtual ~ReliabilityConvergenceCheck() = default;
    virtual int check(const Vector &u, double g, const Vector &gradU) = 0;
    virtual int getNumberOfCriteria() = 0;
    virtual double getCriteriaValue(int whichCriterion) = 0;
    virtual int setScaleValue(double value) = 0;
    virtual double getScaleValue() = 0;
    virtual void setScaleValueFixed(bool fixed) = 0;
    virtual bool getScaleValueFixed() = 0;
    virtual double getCheck1() = 0;
    virtual double getCheck2() = 0;
    virtual int checkG(double g) = 0;
};

#endif
