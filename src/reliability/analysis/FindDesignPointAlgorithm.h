#ifndef FindDesignPointAlgorithm_h
#define FindDesignPointAlgorithm_h

#include "core/Matrix.h"
#include "core/Vector.h"

// Search of the design point of the active limit-state function: the point of the surface
// g = 0 closest to the origin of the standard normal space.
class FindDesignPointAlgorithm {
  public:
    virtual ~FindDesignPointAlgorithm() = default;

    // 1 when found, negative on failure.
    virtual int findDesignPoint() = 0;
    virtual const Vector &get_x() = 0;
    virtual const Vector &get_u() = 0;
    virtual const Vector &get_alpha() = 0;
    virtual const Vector &get_gamma() = 0;
    virtual int getNumberOfSteps() = 0;
    virtual const Vector &getSecondLast_u() = 0;
    virtual const Vector &getSecondLast_alpha() = 0;
    virtual const Vector &getLastSearchDirection() = 0;
    virtual double getFirstGFunValue() = 0;
    virtual double getLastGFunValue() = 0;
    virtual const Vector &getGradientInStandardNormalSpace() = 0;
    virtual int getNumberOfEvaluations() = 0;
    // The limit-state function of the last search, -1 before any.
    virtual int getLimitStateTag() { return -1; }

    // What the time-variant analyses read of a search; a search without them says so.
    virtual int getNumberOfSensAna();
    virtual double get_check1_init();
    virtual double get_check2_init();
    virtual double get_check1_conv();
    virtual double get_check2_conv();
    virtual void set_u(const Vector &u);
    // The next search starts at this point of the random variables' space (once).
    virtual void set_x(const Vector &x);
    virtual double get_beta();
    // dx/du at the design point of the last search.
    virtual Matrix getJacobian_x_u();
};

#endif
