/*
 * Compares a force of the watched element with a capacity that shrinks as drift grows, and
 * remembers the outcome between checks. Each check reads the element, asks getLimitForce for the
 * capacity at that drift and moves stateFlag. An intact check also stores its excess and drift,
 * which the check that finds the failure needs to interpolate the failure drift.
 */
#include "material/uniaxial/limitcurve/AxialCurve.h"

#include <cmath>
#include <cstdio>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "material/uniaxial/limitcurve/ScriptVariableSetter.h"

namespace {
const double tan65 = std::tan(1.1344640137963142);
}

AxialCurve::AxialCurve(ScriptVariableSetter *vars, int tag, int eleTag, Domain *domain, double fsw, double kdeg,
                       double fres, int defType, int force, int ndI, int ndJ, int dof, int perpDirn, double shift,
                       int remove)
    : LimitCurve(tag, 1973), variables(vars), watched(domain, eleTag, defType, ndI, ndJ, dof, perpDirn), Fsw(fsw),
      Kdeg(kdeg), Fres(fres), forType(force), delta(shift), eleRemove(remove) {}

LimitCurve *AxialCurve::getCopy() {
    auto *copy = new AxialCurve(variables, getTag(), watched.getElementTag(), watched.getDomain(), Fsw, Kdeg, Fres,
                                watched.getDeformationType(), forType, watched.getNodeI(), watched.getNodeJ(),
                                watched.getDof(), watched.getPerpDirn(), delta, eleRemove);
    // The constructor starts a curve as intact, so the failure history is carried over by hand.
    // The variable setter and the domain are shared with the original.
    copy->stateFlag = stateFlag;
    copy->lastExcess = lastExcess;
    copy->lastDeform = lastDeform;
    copy->failDeform = failDeform;
    copy->checkCount = checkCount;
    return copy;
}

double AxialCurve::getLimitForce(double deformation) {
    double x = deformation - delta;
    // The floor keeps the division finite and the capacity positive and very large at zero drift.
    // At x = 0.02 the formula gives about 19.4 Fsw; beyond about 0.104 it turns negative and Fres
    // takes over.
    if (x <= 0.0)
        x = 1.0e-9;
    const double P = Fsw * tan65 * ((1.0 + tan65 * tan65) / (25.0 * x) - tan65);
    return Fres > P ? Fres : P;
}

int AxialCurve::checkElementState(double springForce) {
    checkCount++;
    // Once removal has been requested the element is no longer read.
    if (eleRemove == 2)
        return stateFlag;
    excessForce = 0.0;
    double deformation, axial, shear;
    if (watched.read(getTag(), deformation, axial, shear) < 0)
        return -1;
    // Shear enters as a magnitude, while the spring and axial forces keep their sign in the
    // comparison with the limit.
    const double force = forType == 0 ? springForce : (forType == 1 ? std::fabs(shear) : axial);
    const double limit = getLimitForce(deformation);
    const int eleTag = watched.getElementTag();
    char name[32];
    std::snprintf(name, sizeof(name), "fail_%d", eleTag);

    if (stateFlag == 0) {
        if (variables != nullptr)
            variables->setInt(name, 0);
        if (force < limit) {
            lastExcess = std::fabs(force) - std::fabs(limit);
            lastDeform = deformation;
            return 0;
        }
        if (eleRemove == 1) {
            if (watched.getDomain() != nullptr)
                watched.getDomain()->requestElementRemoval(eleTag);
            eleRemove = 2;
            return 0;
        }
        stateFlag = 1;
        excessForce = std::fabs(force) - std::fabs(limit);
        errorStream << "AxialCurve - failure detected at deform = " << deformation << ", force = " << force
                    << ",element: " << eleTag << "\n";
        // the drift where the excess passed through zero, between this check and the last one
        const double span = excessForce - lastExcess;
        // Linear interpolation to zero excess: -10 at drift 0.01 and 30 at drift 0.03 give (30 *
        // 0.01 + 10 * 0.03) / 40 = 0.015. A zero span would divide by zero, so the current drift
        // is used.
        failDeform = span == 0.0 ? deformation : (excessForce * lastDeform - lastExcess * deformation) / span;
        writeFailureFile(deformation);
        if (variables != nullptr)
            variables->setInt(name, 1);
        return 1;
    }

    if (force < limit) {
        stateFlag = 3;
    } else {
        // The exact comparison works because getLimitForce returns Fres itself once the formula
        // falls below it.
        stateFlag = limit == Fres ? 4 : 2;
        excessForce = std::fabs(force) - std::fabs(limit);
    }
    return stateFlag;
}

void AxialCurve::writeFailureFile(double deformation) const {
    char fileName[64];
    std::snprintf(fileName, sizeof(fileName), "AxialFailureOfElement%d.txt", watched.getElementTag());
    std::FILE *file = std::fopen(fileName, "w");
    // A file that cannot be opened is skipped silently; the failure is still reported through the
    // state code.
    if (file == nullptr)
        return;
    std::fprintf(file, "%d %20.8e  %20.8e  %20.8e\n", checkCount, lastDeform, failDeform, deformation);
    std::fclose(file);
}

int AxialCurve::revertToStart() {
    stateFlag = 0;
    lastExcess = lastDeform = failDeform = 0.0;
    checkCount = 0;
    return 0;
}

int AxialCurve::setParameter(const char **, int argc, Parameter &) {
    if (argc > 0)
        errorStream << "WARNING: Could not set parameter in Axial Curve. " << "\n";
    return -1;
}

void AxialCurve::Print(TVL_Stream &s, int) {
    s << "Axial Limit Curve, tag: " << getTag() << "\n";
    s << "Fsw: " << Fsw << "\n";
    watched.print(s, forType);
}
