/*
 * Takes a plane point (a, b) to a value of g: pointAt builds u, then gAt or gAtDesignPoint maps u
 * to x and runs the model. The two evaluations do the same work and differ in how a failure comes
 * back, gAt by its ok flag and gAtDesignPoint by an exception. Both write to the member x, so one
 * object cannot serve two evaluations at the same time.
 */
#include "reliability/responsesurface/PlaneEvaluator.h"

#include "core/StandardStream.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"
#include "reliability/transformation/ProbabilityTransformation.h"

namespace {
const char *analysisFailed =
    "SearchWithStepSizeAndStepDirection::doTheActualSearch() - \n could not run analysis to evaluate "
    "limit-state function. \n";
}

PlaneEvaluator::PlaneEvaluator(ProbabilityTransformation *transformation, FunctionEvaluator *evaluator,
                               ReliabilityDomain *domain)
    : theProbabilityTransformation(transformation), theModel(domain, evaluator) {}

Vector PlaneEvaluator::pointAt(const Vector *designPt, const Vector *d1, const Vector *d2, double a, double b,
                               const char *zeroText) const {
    if (designPt == nullptr || d1 == nullptr || d2 == nullptr) {
        const char *msg = "PrincipalPlane::getValueOnGrid wrong. theEigenVector or theDesignPt not exist";
        errorStream << msg << "\n";
        throw ResponseSurfaceError(msg);
    }
    double n1 = d1->Norm(), n2 = d2->Norm();
    // The lengths are divisors below, so a zero direction has to stop here. Directions need not
    // have unit length: d1 = (3, 4) with a = 10 gives the factor 10 / 5 = 2 and a step of (6, 8),
    // whose length is 10.
    if (n1 < 1e-16 || n2 < 1e-16) {
        errorStream << zeroText << "\n";
        throw ResponseSurfaceError(zeroText);
    }
    if (d1->Size() != designPt->Size() || d2->Size() != designPt->Size()) {
        const char *msg = "PrincipalPlane::getValueOnGrid wrong. the directions and the design point differ in size";
        errorStream << msg << "\n";
        throw ResponseSurfaceError(msg);
    }
    Vector u(*designPt);
    u.addVector(1.0, *d1, a / n1);
    u.addVector(1.0, *d2, b / n2);
    return u;
}

double PlaneEvaluator::gAt(const Vector &u, bool &ok) {
    // Cleared first, so each early return reports failure. Callers must test ok and not the value,
    // since -1 can also be a genuine g.
    ok = false;
    if (!hasTools()) {
        errorStream << "PrincipalPlane - no transformation or function evaluator\n";
        return -1.0;
    }
    if (x.Size() != u.Size())
        x = Vector(u.Size());
    if (theProbabilityTransformation->transform_u_to_x(u, x) < 0) {
        errorStream << "PrincipalPlane::getGFunValueOnGrid - could not transform from u to x.\n";
        return -1.0;
    }
    double g = -1.0;
    if (theModel.evaluate(x, g) != LimitStateAtPoint::Failure::None) {
        errorStream << analysisFailed;
        return -1.0;
    }
    ok = true;
    return g;
}

double PlaneEvaluator::gAtDesignPoint(const Vector &u, bool checkTransformation) {
    if (!hasTools()) {
        const char *msg = "PrincipalPlane - no transformation or function evaluator";
        errorStream << msg << "\n";
        throw ResponseSurfaceError(msg);
    }
    if (x.Size() != u.Size())
        x = Vector(u.Size());
    if (theProbabilityTransformation->transform_u_to_x(u, x) < 0) {
        // The flag selects only the wording of the message; a failed transformation throws in
        // either case.
        const char *msg = checkTransformation ? "PrincipalPlane::getValueG2OnGrid -  could not transform from u to x."
                                              : "GridPlane::getValueG2OnGrid -  could not transform from u to x.";
        errorStream << msg << "\n";
        throw ResponseSurfaceError(msg);
    }
    double g = -1.0;
    if (theModel.evaluate(x, g) != LimitStateAtPoint::Failure::None) {
        errorStream << analysisFailed;
        throw ResponseSurfaceError("the limit-state function could not be evaluated at the design point");
    }
    return g;
}
