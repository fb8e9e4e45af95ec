/*
 * Fits one polynomial per principal axis and evaluates the surface as their sum, at single points
 * or over blocks. fitSurface must run first: it builds the polynomials, writes their coefficients
 * to text files and sets the flag without which the evaluators throw. Block evaluation first fills
 * blockT with axis coordinates and then sums the polynomials at the flagged points. The work
 * members are overwritten during evaluation, so one object cannot serve two calls at the same
 * time.
 */
#include "reliability/responsesurface/UnivariateDecomposition.h"

#include <fstream>

#include "core/StandardStream.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"

UnivariateDecomposition::UnivariateDecomposition(int n, PrincipalAxis **axes, bool second)
    : hasSecondFunction(second), thePrincipalAxes(axes), numAxes(n) {}

int UnivariateDecomposition::fitSurface() {
    if (thePrincipalAxes == nullptr)
        throw ResponseSurfaceError("UnivariateDecomposition::fitSurface - no principal axes");
    {
        // The inner block ends the life of shapeFile, so it is closed before the recorder file is
        // opened.
        std::ofstream shapeFile("point_shape_coeff_uni.out");
        axisPolynomials.fit(thePrincipalAxes, numAxes, hasSecondFunction, shapeFile, true);
    }
    std::ofstream file("univariate_coefficient_recorder.out");
    for (int j = 0; j < numAxes; j++) {
        file << "coefficients[" << j << "]" << "\n";
        const Vector &c = axisPolynomials.getCoefficients(j);
        for (int k = 0; k < c.Size(); k++) {
            file << c(k) << "\n";
        }
    }
    if (hasSecondFunction) {
        for (int j = 0; j < numAxes; j++) {
            file << "coefficients_2[" << j << "]" << "\n";
            const Vector &c = axisPolynomials.getCoefficients2(j);
            for (int k = 0; k < c.Size(); k++) {
                file << c(k) << "\n";
            }
        }
    }
    t.resize(numAxes);
    useAvx = BlockSums::hasAvx();
    // A stored cross term belongs to the previous polynomials, so a refit discards it. fitted is
    // set last, so an exception during a first fit leaves the evaluators locked.
    crossTermKnown = false;
    fitted = true;
    return 0;
}

double UnivariateDecomposition::getFunctionValue(const Vector &z) {
    if (!fitted)
        throw ResponseSurfaceError("UnivariateDecomposition evaluated before it was fitted");
    axisPolynomials.coordinates(z, t);
    return axisPolynomials.sumOfPolynomials(&t(0), false);
}

// The coordinates of all points first, then the polynomials (see the bivariate design).
void UnivariateDecomposition::getFunctionValues(const double *z, int n, int count, const unsigned char *needed,
                                                double *G) {
    if (!fitted)
        throw ResponseSurfaceError("UnivariateDecomposition evaluated before it was fitted");
    axisPolynomials.coordinatesOfBlock(z, n, count, needed, blockT);
    valuesFromCoordinates(count, needed, G);
}

// The points to evaluate four at a time where the processor has AVX, then two at a time, the
// last odd one alone.
void UnivariateDecomposition::valuesFromCoordinates(int count, const unsigned char *needed, double *G) {
    // The lambda parameter t hides the member t, so the sums read the coordinates handed to them
    // and not the single-point work vector.
    valuesOfNeededPoints(
        count, needed, axisPolynomials.size(), blockT, useAvx, neededPoints, G,
        [this](const double **t, double *g) { axisPolynomials.sumOfPolynomialsOfFour(t, g); },
        [this](const double *t0, const double *t1, double &g0, double &g1) {
            axisPolynomials.sumOfPolynomials(t0, t1, g0, g1);
        },
        [this](const double *t) { return axisPolynomials.sumOfPolynomials(t, false); });
}

// The norms and the axis coordinates of every point in one pass, then the polynomials outside
// the sphere.
void UnivariateDecomposition::evaluateBlock(const double *uStar, const double *z, int n, int count, double beta, double *uu,
                       double *zz, unsigned char *needed, double *G) {
    if (!fitted)
        throw ResponseSurfaceError("UnivariateDecomposition evaluated before it was fitted");
    axisPolynomials.sumsOfBlock(uStar, z, n, count, uu, zz, blockT);
    // The sphere test reads the norms just computed in uu, and its flags must be set before the
    // polynomials are summed.
    markOutsideSphere(uu, count, beta, needed);
    valuesFromCoordinates(count, needed, G);
}

double UnivariateDecomposition::getFunctionValue2(const Vector &z, const Vector &h, const Vector &f) {
    if (!fitted || !hasSecondFunction)
        throw ResponseSurfaceError("UnivariateDecomposition: no second function fitted");
    axisPolynomials.coordinates(z, t);
    double value = axisPolynomials.sumOfPolynomials(&t(0), true);
    const Vector &last = axisPolynomials.getCoefficients2(numAxes - 1);
    // Each of the M polynomials includes the value at the common origin, so M - 1 copies come off;
    // the constant is the last coefficient. With M = 3 and a constant of 0.5, the sum drops by
    // 1.0.
    value -= (numAxes - 1) * last(last.Size() - 1);
    if (p.Size() != z.Size())
        p.resize(z.Size());
    value += axisPolynomials.orthogonalPart(z, h, f, p);
    // The cross term is computed once per fit, so h and f must stay the same until the next
    // fitSurface.
    if (!crossTermKnown) {
        crossTerm = axisPolynomials.crossTerm(h, f, p);
        crossTermKnown = true;
    }
    return value + crossTerm;
}
