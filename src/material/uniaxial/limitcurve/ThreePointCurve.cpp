/*
 * Checks a watched element's force against a piecewise linear limit and records whether the limit
 * has been reached. checkElementState gets deformation and forces from watched, asks getLimitForce
 * for the limit at that deformation and advances stateFlag, which getCopy carries over and
 * revertToStart clears.
 */
#include "material/uniaxial/limitcurve/ThreePointCurve.h"

#include <cmath>

#include "core/TVL_Stream.h"

ThreePointCurve::ThreePointCurve(int tag, int eleTag, Domain *domain, double X1, double Y1, double X2, double Y2,
                                 double X3, double Y3, double kdeg, double fres, int defType, int force, int ndI,
                                 int ndJ, int dof, int perpDirn)
    : LimitCurve(tag, 1972), watched(domain, eleTag, defType, ndI, ndJ, dof, perpDirn), x1(X1), y1(Y1), x2(X2),
      y2(Y2), x3(X3), y3(Y3), Kdeg(kdeg), Fres(fres), forType(force) {}

LimitCurve *ThreePointCurve::getCopy() {
    auto *copy = new ThreePointCurve(getTag(), watched.getElementTag(), watched.getDomain(), x1, y1, x2, y2, x3, y3,
                                     Kdeg, Fres, watched.getDeformationType(), forType, watched.getNodeI(),
                                     watched.getNodeJ(), watched.getDof(), watched.getPerpDirn());
    copy->stateFlag = stateFlag;
    return copy;
}

double ThreePointCurve::getLimitForce(double deformation) {
    if (deformation < x1)
        return 0.0;
    // The tests run in ascending x, so x1 <= x2 <= x3 is assumed. If two x values coincide, the
    // segment between them is never entered and its division by zero never happens. Between (0.01,
    // 100) and (0.03, 60) a deformation of 0.02 gives 80.
    if (deformation < x2)
        return y1 + (y2 - y1) / (x2 - x1) * (deformation - x1);
    if (deformation < x3)
        return y2 + (y3 - y2) / (x3 - x2) * (deformation - x2);
    return y3;
}

int ThreePointCurve::checkElementState(double springForce) {
    double deformation, axial, shear;
    // A failed read returns before stateFlag is touched, so the last known state survives it.
    if (watched.read(getTag(), deformation, axial, shear) < 0)
        return -1;
    const double force = forType == 0 ? std::fabs(springForce) : std::fabs(forType == 1 ? shear : axial);
    const double limit = getLimitForce(deformation);
    if (stateFlag == 0)
        stateFlag = force < limit ? 0 : 1;
    else
        stateFlag = force < limit ? 3 : 2;
    return stateFlag;
}

// Back to the intact state, so that a material reverted to its start watches the curve afresh.
int ThreePointCurve::revertToStart() {
    stateFlag = 0;
    return 0;
}

void ThreePointCurve::Print(TVL_Stream &s, int) {
    s << "Three-Point Limit Curve, tag: " << getTag() << "\n";
    s << "x1,y1: " << x1 << ", " << y1 << "\n";
    s << "x2,y2: " << x2 << ", " << y2 << "\n";
    s << "x3,y3: " << x3 << ", " << y3 << "\n";
    watched.print(s, forType);
}
