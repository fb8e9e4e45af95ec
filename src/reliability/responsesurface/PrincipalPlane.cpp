/*
 * Maps plane coordinates (a, b) to a point in u space through theEvaluator, evaluates g there, and
 * keeps the values the caller stores by index. The two halves are not linked: evaluating stores
 * nothing. For each point getGFunValueOnGrid must run before getValueG2OnGrid, which relies on the
 * evaluationOK flag it leaves. Grid sizes must be set before the first value is stored.
 */
#include "reliability/responsesurface/PrincipalPlane.h"

#include <cmath>
#include <sstream>

#include "core/StandardStream.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"

PrincipalPlane::PrincipalPlane(int tag, Vector *designPt, Vector *eigenVector, Matrix *matrix,
                               ProbabilityTransformation *transformation, FunctionEvaluator *gFunEvaluator,
                               double c, ReliabilityDomain *domain)
    : curvature(c), theEvaluator(transformation, gFunEvaluator, domain), planeTag(tag) {
    // The plane owns copies, so the caller keeps its objects; a null argument leaves the member
    // empty.
    if (designPt != nullptr)
        theDesignPt = std::make_unique<Vector>(*designPt);
    if (eigenVector != nullptr)
        theEigenVector = std::make_unique<Vector>(*eigenVector);
    if (matrix != nullptr)
        theMatrix = std::make_unique<Matrix>(*matrix);
}

int PrincipalPlane::setGridInfoAxis1(int numPts, double lowerBound, double upperBound) {
    numPts1 = numPts;
    lowerBound1 = lowerBound;
    upperBound1 = upperBound;
    return 0;
}

int PrincipalPlane::setGridInfoAxis2(int numPts, double lowerBound, double upperBound) {
    numPts2 = numPts;
    lowerBound2 = lowerBound;
    upperBound2 = upperBound;
    return 0;
}

int PrincipalPlane::setEigenVector(const Vector &v) {
    if (theEigenVector)
        *theEigenVector = v;
    else
        theEigenVector = std::make_unique<Vector>(v);
    return 0;
}

int PrincipalPlane::store(std::unique_ptr<Matrix> &m, int rows, int cols, int i, int j, double value) {
    // The size is taken from the point counts only on the first store; later setGridInfo calls do
    // not resize the matrix. A negative count becomes 0, and then every index throws.
    if (!m)
        m = std::make_unique<Matrix>(rows > 0 ? rows : 0, cols > 0 ? cols : 0);
    // Checked against the matrix, not the current counts: with the default 10 x 10 grid, (9, 9) is
    // accepted and (10, 0) throws.
    if (i < 0 || j < 0 || i >= m->noRows() || j >= m->noCols()) {
        std::ostringstream msg;
        msg << "PrincipalPlane::setValueOnGrid - entry (" << i << ", " << j << ") outside the grid of "
            << m->noRows() << " x " << m->noCols() << " points";
        errorStream << msg.str().c_str() << "\n";
        throw ResponseSurfaceError(msg.str());
    }
    (*m)(i, j) = value;
    return 0;
}

int PrincipalPlane::setValueOnGrid(int i, int j, double value) {
    return store(gridValues, numPts1, numPts2, i, j, value);
}

int PrincipalPlane::setValueG2OnGrid(int i, int j, double value) {
    return store(gridValuesG2, numPts1, numPts2, i, j, value);
}

int PrincipalPlane::zeroValuesOnGrid() {
    if (gridValues)
        gridValues->Zero();
    return 0;
}

// Deep copies; a part the other plane lacks is dropped here too. Pointers obtained earlier from
// getMatrix or getEigenVector dangle afterwards.
int PrincipalPlane::copyFrom(PrincipalPlane &other) {
    curvature = other.curvature;
    if (other.theMatrix)
        theMatrix = std::make_unique<Matrix>(*other.theMatrix);
    else
        theMatrix.reset();
    if (other.theEigenVector)
        theEigenVector = std::make_unique<Vector>(*other.theEigenVector);
    else
        theEigenVector.reset();
    return 0;
}

Vector PrincipalPlane::getValueOnGrid(double a, double b) {
    // The design point is passed twice, as the plane's origin and as the direction of the second
    // axis.
    return theEvaluator.pointAt(theDesignPt.get(), theEigenVector.get(), theDesignPt.get(), a, b,
                                "PrincipalPlane::getValueOnGrid wrong. theEigenVector or theDesignPt is zero");
}

double PrincipalPlane::getGFunValueOnGrid(double a, double b) {
    // Reset first, so that a failure at an earlier point does not carry over to the shortcut
    // below.
    evaluationOK = true;
    if (std::fabs(a) < 1e-14 && std::fabs(b) < 1e-14)
        return 0.0;  // the design point lies on the surface
    Vector u = getValueOnGrid(a, b);
    bool ok = false;
    double g = theEvaluator.gAt(u, ok);
    evaluationOK = ok;
    return g;
}

// The second function equals g except at the design point, where g is evaluated.
double PrincipalPlane::getValueG2OnGrid(double a, double b, double gValue, double) {
    // After a failed g evaluation gValue is meaningless, so -1.0 is returned and the flag stays
    // false.
    if (!evaluationOK)
        return -1.0;
    double result = gValue;
    if (std::fabs(a) < 1e-14 && std::fabs(b) < 1e-14)
        result = theEvaluator.gAtDesignPoint(getValueOnGrid(a, b), true);
    evaluationOK = true;
    return result;
}
