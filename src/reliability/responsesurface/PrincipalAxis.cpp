/*
 * Keeps what belongs to one axis of a plane: its direction and curvature, the function values at
 * its experimental points, and the polynomial shape functions through those points. The value
 * vectors are created by the first store, and the shape functions by the first request if they
 * have not been computed yet. Both take their size from the experimental-point rule, so an axis
 * without a rule can hold neither. Misuse, such as a point out of range or a value read before it
 * was stored, throws ResponseSurfaceError after a message.
 */
#include "reliability/responsesurface/PrincipalAxis.h"

#include <cstring>
#include <sstream>

#include "core/StandardStream.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"
#include "reliability/responsesurface/UniformExperimentalPointRule1D.h"

PrincipalAxis::PrincipalAxis(int tag, ExperimentalPointRule1D *rule) : axisTag(tag) {
    if (rule == nullptr)
        return;
    // The types are compared by their text, as equal names may sit at different addresses. Other
    // types are refused because the axis builds its own uniform rule from the argument.
    if (std::strcmp(rule->getType(), "UniformExperimentalPointRule1D") != 0) {
        const char *msg = "Fatal: only UniformExperimentalPointRule1D is implemented now. unrecgnized "
                          "ExperimentalPointRule!";
        errorStream << msg << "\n";
        throw ResponseSurfaceError(msg);
    }
    theExperimentalPointRule = std::make_unique<UniformExperimentalPointRule1D>(rule);
}

PrincipalAxis::~PrincipalAxis() = default;

void PrincipalAxis::setAxisDirection(const Vector &direction) { axisDirection = std::make_unique<Vector>(direction); }

void PrincipalAxis::store(std::unique_ptr<Vector> &v, int i, double value) {
    if (!v) {
        // Without a rule the vector gets length 0, so the range check below refuses every index.
        int n = theExperimentalPointRule ? theExperimentalPointRule->getNumberOfPoints() : 0;
        v = std::make_unique<Vector>(n > 0 ? n : 0);
    }
    if (i < 0 || i >= v->Size()) {
        std::ostringstream msg;
        msg << "PrincipalAxis::setValueOnAxis - point " << i << " outside the " << v->Size() << " points of the axis";
        errorStream << msg.str().c_str() << "\n";
        throw ResponseSurfaceError(msg.str());
    }
    (*v)(i) = value;
}

void PrincipalAxis::setValueOnAxis(int i, double value) { store(valuesOnAxis, i, value); }
void PrincipalAxis::setValueG2OnAxis(int i, double value) { store(valuesG2OnAxis, i, value); }
// Only the first function's values go; those of the second stay. Reading throws until a new value
// has been stored.
void PrincipalAxis::clearValuesOnAxis() { valuesOnAxis.reset(); }

namespace {
double readEntry(const std::unique_ptr<Vector> &v, int i, const char *missing) {
    if (!v) {
        errorStream << missing;
        throw ResponseSurfaceError(missing);
    }
    if (i < 0 || i >= v->Size()) {
        std::ostringstream msg;
        msg << "PrincipalAxis - point " << i << " outside the " << v->Size() << " points of the axis";
        errorStream << msg.str().c_str() << "\n";
        throw ResponseSurfaceError(msg.str());
    }
    return (*v)(i);
}
}  // namespace

double PrincipalAxis::getValueOnAxis(int i) {
    return readEntry(valuesOnAxis, i, "Fatal: PrincipalAxis::getValueOnAxis() not axis value exist\n");
}

double PrincipalAxis::getValueG2OnAxis(int i) {
    return readEntry(valuesG2OnAxis, i, "Fatal: PrincipalAxis::getValueG2OnAxis() not axis value exist\n");
}

// Takes over curvature and direction only. The stored values of the first function are dropped, as
// they belonged to the former direction, while this axis keeps its own tag and rule.
int PrincipalAxis::copyFrom(PrincipalAxis &other) {
    curvature = other.curvature;
    if (other.axisDirection)
        axisDirection = std::make_unique<Vector>(*other.axisDirection);
    else
        axisDirection.reset();
    clearValuesOnAxis();
    return 0;
}

// prod_m (t - q_m) in descending powers: c = (1, 0, ..., 0), then for each root
// c_j <- c_j - c_{j-1} q_m, j = 1..m+1, from the coefficients before that root.
void PrincipalAxis::polynomialProduct(const std::vector<double> &roots) {
    // For roots (1, 3) the coefficients go from (1, 0, 0) to (1, -1, 0) and then (1, -4, 3), which
    // is t^2 - 4t + 3.
    int k = static_cast<int>(roots.size());
    if (!polynomialCoeff || polynomialCoeff->Size() != k + 1)
        polynomialCoeff = std::make_unique<Vector>(k + 1);
    Vector &c = *polynomialCoeff;
    c.Zero();
    c(0) = 1.0;
    for (int m = 0; m < k; m++)
        for (int j = m + 1; j >= 1; j--)  // downwards: c(j-1) is still the value before this root
            c(j) -= c(j - 1) * roots[m];
}

// Builds the Lagrange polynomials, each 1 at its own point and 0 at the others. For points (-1, 0,
// 1) and i = 2 the roots are -1 and 0, the product is t^2 + t and D = 2 * 1 = 2, giving (0.5, 0.5,
// 0).
int PrincipalAxis::computeShapeFuncCoeff() {
    if (!theExperimentalPointRule) {
        const char *msg = "PrincipalAxis::computeShapeFuncCoeff - the axis has no experimental-point rule";
        errorStream << msg << "\n";
        throw ResponseSurfaceError(msg);
    }
    int n = theExperimentalPointRule->getNumberOfPoints();
    std::vector<double> r(n > 0 ? n : 0);
    for (int i = 0; i < n; i++)
        r[i] = theExperimentalPointRule->getPointCoord(i);
    shapeFuncCoeff.clear();
    std::vector<double> roots;
    for (int i = 0; i < n; i++) {
        roots.clear();
        double D = 1.0;
        for (int j = 0; j < n; j++)
            if (j != i) {
                roots.push_back(r[j]);
                D *= r[i] - r[j];
            }
        if (D == 0.0) {
            const char *msg = "PrincipalAxis::computeShapeFuncCoeff - two experimental points coincide";
            errorStream << msg << "\n";
            // The polynomials built so far are removed, because getShapeFuncCoeff takes a list
            // that is not empty as complete.
            shapeFuncCoeff.clear();
            throw ResponseSurfaceError(msg);
        }
        polynomialProduct(roots);
        // Copied because polynomialCoeff is overwritten for the next point.
        auto coeff = std::make_unique<Vector>(*polynomialCoeff);
        *coeff /= D;
        shapeFuncCoeff.push_back(std::move(coeff));
    }
    return 0;
}

Vector *PrincipalAxis::getShapeFuncCoeff(int i) {
    if (shapeFuncCoeff.empty()) {
        computeShapeFuncCoeff();
    }
    if (i < 0 || i >= static_cast<int>(shapeFuncCoeff.size())) {
        std::ostringstream msg;
        msg << "PrincipalAxis::getShapeFuncCoeff - point " << i << " outside the " << shapeFuncCoeff.size()
            << " points of the axis";
        errorStream << msg.str().c_str() << "\n";
        throw ResponseSurfaceError(msg.str());
    }
    // The axis keeps ownership, and the pointer becomes invalid when computeShapeFuncCoeff runs
    // again.
    return shapeFuncCoeff[i].get();
}
