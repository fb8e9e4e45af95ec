/*
 * Compares the force on a watched column with a shear strength that falls as drift grows, and
 * keeps the outcome in stateFlag. checkElementState reads the element through watched, stores the
 * axial load P, evaluates getLimitForce and moves the flag. At the first failure it may also turn
 * Kdeg into a degrading slope, which getCopy passes on together with the flag.
 */
#include "material/uniaxial/limitcurve/ShearCurve.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

ShearCurve::ShearCurve(int tag, int eleTag, Domain *domain, double r, double f, double bw, double hw, double dw,
                       double fsw, double kdeg, double fres, int defType, int force, int ndI, int ndJ, int dof,
                       int perpDirn, double shift)
    : LimitCurve(tag, 1972), watched(domain, eleTag, defType, ndI, ndJ, dof, perpDirn), rho(r), fc(f), b(bw),
      h(hw), d(dw), Fsw(fsw), Kdeg(kdeg), Fres(fres), forType(force), delta(shift) {}

LimitCurve *ShearCurve::getCopy() {
    auto *copy = new ShearCurve(getTag(), watched.getElementTag(), watched.getDomain(), rho, fc, b, h, d, Fsw, Kdeg,
                                Fres, watched.getDeformationType(), forType, watched.getNodeI(), watched.getNodeJ(),
                                watched.getDof(), watched.getPerpDirn(), delta);
    // The constructor received the current Kdeg, converted already if failure has occurred, so the
    // flag must go with it: at 0 the copy would look for a first failure again.
    copy->stateFlag = stateFlag;
    copy->theta1 = theta1;
    copy->theta4 = theta4;
    copy->theta5 = theta5;
    copy->sigma = sigma;
    copy->eps_normal = eps_normal;
    return copy;
}

double ShearCurve::getLimitForce(double deformation) {
    if (deformation < 0.01)
        return 9.9e9;
    // With delta 0, rho 0.01 and P 0 the bracket is 0.07 - deformation: the strength is used up at
    // a drift of 0.07 and is held at 0 beyond it.
    const double Vn = std::sqrt(fc) * b * d / 1000.0 * 500.0 *
                      (delta + 0.03 + 4.0 * rho - deformation - (0.025 * P / (b * h)) / (fc / 1000.0));
    return Vn >= 0.0 ? Vn : 0.0;
}

int ShearCurve::checkElementState(double springForce) {
    double deformation, axial, shear;
    if (watched.read(getTag(), deformation, axial, shear) < 0)
        return -1;
    const double force = forType == 0 ? std::fabs(springForce) : std::fabs(forType == 1 ? shear : axial);
    // Must precede getLimitForce, which takes the axial load from this member.
    P = std::fabs(axial);
    const double limit = getLimitForce(deformation);
    // After the first failure the flag never returns to 0 here: it is 3 while the force is below
    // the limit and 2 while it is at or above it.
    if (stateFlag != 0) {
        stateFlag = force < limit ? 3 : 2;
        return stateFlag;
    }
    if (force < limit)
        return 0;
    stateFlag = 1;
    if (Kdeg > 0.0 && watched.getDeformationType() == 2) {
        const double t = std::tan(1.1344640137963142);
        const double axialDrift = 0.04 * (1.0 + t * t) / (P / Fsw / t + t);
        const double Kt = -(force / (axialDrift - deformation)) * watched.getOneOverLength();
        // Kt is negative when axialDrift exceeds the current drift. For Kt = -50 and Kdeg = 100
        // the result is 1 / (-0.02 - 0.01) = -33.3.
        Kdeg = 1.0 / (1.0 / Kt - 1.0 / Kdeg);
    }
    errorStream << "ShearCurve - failure detected....." << "\n";
    return stateFlag;
}

int ShearCurve::revertToStart() {
    stateFlag = 0;
    return 0;
}

int ShearCurve::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return 0;
    static const char *const names[] = {"theta1", "theta4", "theta5", "sigma", "eps_normal", "fc"};
    for (int i = 0; i < 6; i++)
        if (std::strcmp(argv[0], names[i]) == 0)
            return param.addTarget(i + 1, this);
    errorStream << "WARNING: Could not set parameter in Shear Curve. " << "\n";
    return -1;
}

int ShearCurve::updateParameter(int parameterID, Information &info) {
    // Same order as names in setParameter, whose ids start at 1: "fc" is id 6 and lands on entry
    // 5.
    double *targets[] = {&theta1, &theta4, &theta5, &sigma, &eps_normal, &fc};
    if (parameterID < 1 || parameterID > 6)
        return -1;
    *targets[parameterID - 1] = info.theDouble;
    return 0;
}

void ShearCurve::Print(TVL_Stream &s, int) {
    s << "Shear Limit Curve, tag: " << getTag() << "\n";
    s << "rho: " << rho << "\n";
    s << "fc: " << fc << " psi" << "\n";
    s << "b,d: " << b << " in., " << d << " in." << "\n";
    watched.print(s, forType);
}
