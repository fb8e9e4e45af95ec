/*
 * Approximates a function of many variables by polynomials on the planes spanned by pairs of
 * principal axes, corrected by the single-axis polynomials and a constant. fitSurface must come
 * first: it turns the stored axis and grid values into coefficients, writes them to files and lays
 * them out flat for evaluation. An evaluation reduces a point to its axis coordinates, sums the
 * plane and axis polynomials there and joins the sums in combine. Single points, pairs and groups
 * of four take separate paths to the same formula. Scratch members are reused between calls, so
 * one object cannot serve concurrent evaluations.
 */
#include "reliability/responsesurface/BivariateDecomposition.h"

#include <fstream>
#include <iomanip>

#include "core/StandardStream.h"
#include "reliability/responsesurface/ExperimentalPointRule1D.h"
#include "reliability/responsesurface/GridPlane.h"
#include "reliability/responsesurface/PairedHorner.h"
#include "reliability/responsesurface/QuadHorner.h"
#include "reliability/responsesurface/PrincipalAxis.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"

// The axis and plane arrays are kept as pointers, so they must outlive their use here. There is
// one plane for each pair of axes: four axes need 4 * 3 / 2 = 6 planes in the array.
BivariateDecomposition::BivariateDecomposition(int n, PrincipalAxis **axes, GridPlane **planes, bool second)
    : hasSecondFunction(second), thePrincipalAxes(axes), theGridPlanes(planes), numAxes(n),
      numPlanes(n * (n - 1) / 2) {}

int BivariateDecomposition::fitSurface() {
    if (thePrincipalAxes == nullptr || theGridPlanes == nullptr)
        throw ResponseSurfaceError("BivariateDecomposition::fitSurface - no principal axes or grid planes");
    // The shape coefficients must exist before the axis fit below and the plane loop further down
    // read them.
    for (int i = 0; i < numAxes; i++)
        thePrincipalAxes[i]->computeShapeFuncCoeff();
    {
        // The enclosing block closes this file as soon as the axis fit has written it.
        std::ofstream shapeFile("point_shape_coeff.out");
        axisPolynomials.fit(thePrincipalAxes, numAxes, hasSecondFunction, shapeFile, false);
    }
    std::ofstream file("Bivariate_coefficient_recorder.out");
    for (int j = 0; j < numAxes; j++) {
        file << "axisCoeff[" << j << "]" << "\n";
        const Vector &c = axisPolynomials.getCoefficients(j);
        for (int k = 0; k < c.Size(); k++) {
            file << c(k) << "\n";
        }
    }

    planeCoefficients.assign(numPlanes, Matrix());
    planeCoefficients2.assign(hasSecondFunction ? numPlanes : 0, Matrix());
    // -1 marks an axis not found yet, which the check after the search relies on.
    firstAxis.assign(numPlanes, -1);
    secondAxis.assign(numPlanes, -1);
    for (int k = 0; k < numPlanes; k++) {
        GridPlane *plane = theGridPlanes[k];
        PrincipalAxis *a = plane->getAxisPtr(1);
        PrincipalAxis *b = plane->getAxisPtr(2);
        for (int i = 0; i < numAxes; i++) {
            // Axes are matched by address, so a plane must refer to the very objects in the
            // principal axis array, not to equal copies.
            if (thePrincipalAxes[i] == a)
                firstAxis[k] = i;
            if (thePrincipalAxes[i] == b)
                secondAxis[k] = i;
        }
        if (firstAxis[k] < 0 || secondAxis[k] < 0)
            throw ResponseSurfaceError("BivariateDecomposition::fitSurface - a plane's axis is not a principal axis");
        const Matrix *V = plane->getValuesOnGrid();
        const Matrix *V2 = hasSecondFunction ? plane->getValuesG2OnGrid() : nullptr;
        int na = a->getExperimentalPointRule()->getNumberOfPoints();
        int nb = b->getExperimentalPointRule()->getNumberOfPoints();
        // The grid needs one row for each point of the first axis and one column for each point of
        // the second, because the sums below index it by these counts.
        if (V == nullptr || V->noRows() != na || V->noCols() != nb || (hasSecondFunction && V2 == nullptr)) {
            errorStream << "GridPlane::getSavedValueOnGrid(), gridValues matrix not exist \n" << "\n";
            throw ResponseSurfaceError("BivariateDecomposition::fitSurface - a plane has no grid values");
        }
        Matrix &C = planeCoefficients[k];
        C.resize(na, nb);
        C.Zero();
        if (hasSecondFunction) {
            planeCoefficients2[k].resize(na, nb);
            planeCoefficients2[k].Zero();
        }
        for (int l = 0; l < na; l++) {
            const Vector &La = *a->getShapeFuncCoeff(l);
            for (int m = 0; m < nb; m++) {
                const Vector &Lb = *b->getShapeFuncCoeff(m);
                for (int p = 0; p < na; p++)
                    for (int q = 0; q < nb; q++) {
                        // The basis polynomial of grid point (l, m) is the product of the two axis
                        // polynomials, so its coefficient for a pair of powers is La(p) * Lb(q).
                        // Powers fall with the index: C(0, 0) belongs to the highest powers and
                        // C(na-1, nb-1) is the constant term. For a 5 by 5 grid, each of the 25
                        // grid values adds to 25 coefficients.
                        C(p, q) += La(p) * Lb(q) * (*V)(l, m);
                        if (hasSecondFunction)
                            planeCoefficients2[k](p, q) += La(p) * Lb(q) * (*V2)(l, m);
                    }
            }
        }
    }
    for (int k = 0; k < numPlanes; k++) {
        const Matrix *V = theGridPlanes[k]->getValuesOnGrid();
        const Matrix &C = planeCoefficients[k];
        file << "plane +++++++++++" << k << "+++++++++++++++" << "\n";
        file << "values on grid ===============================" << "\n";
        for (int l = 0; l < V->noRows(); l++)
            for (int m = 0; m < V->noCols(); m++) {
                file << "values" << l << "," << m << ":" << (*V)(l, m) << "\n";
            }
        file << "coeff on grid ===============================" << "\n";
        for (int p = 0; p < C.noRows(); p++)
            for (int q = 0; q < C.noCols(); q++) {
                file << "coefficients" << p << "," << q << ":" << C(p, q) << "\n";
            }
    }
    // the coefficients once more, each plane's row by row in one array, for the evaluation
    planeOffset.assign(numPlanes, 0);
    planeRows.assign(numPlanes, 0);
    planeCols.assign(numPlanes, 0);
    flatPlanes.clear();
    flatPlanes2.clear();
    for (int k = 0; k < numPlanes; k++) {
        const Matrix &C = planeCoefficients[k];
        // The offset counts single coefficients; the paired and fourfold arrays use it times 2 and
        // times 4.
        planeOffset[k] = static_cast<int>(flatPlanes.size());
        planeRows[k] = C.noRows();
        planeCols[k] = C.noCols();
        for (int p = 0; p < C.noRows(); p++)
            for (int q = 0; q < C.noCols(); q++) {
                flatPlanes.push_back(C(p, q));
                // Zeros without a second function keep both arrays the same length, so the offsets
                // fit either.
                flatPlanes2.push_back(hasSecondFunction ? planeCoefficients2[k](p, q) : 0.0);
            }
    }
    pairedPlanes.assign(2 * flatPlanes.size(), 0.0);
    for (size_t k = 0; k < flatPlanes.size(); k++)
        pairedPlanes[2 * k] = pairedPlanes[2 * k + 1] = flatPlanes[k];
    useAvx = BlockSums::hasAvx();
    quadPlanes.assign(useAvx ? 4 * flatPlanes.size() : 0, 0.0);
    for (size_t k = 0; k < quadPlanes.size(); k++)
        quadPlanes[k] = flatPlanes[k / 4];
    t.resize(numAxes);
    // A new fit may change the directions, so the cached shift term has to be computed again.
    crossTermKnown = false;
    fitted = true;
    return 0;
}

namespace {

// sum_p x^(na-1-p) sum_q C(p, q) y^(nb-1-q), both sums by Horner's rule, C row by row; NB > 0
// fixes the row length at compile time so the inner sum is unrolled. Each Horner sum starts
// from its leading coefficient (what 0 t + c gives, but for the sign of a zero).
template <int NB>
double hornerPlane(const double *C, int na, int nbRuntime, double x, double y) {
    const int nb = NB > 0 ? NB : nbRuntime;
    double value = 0.0;
    // The pointer moves on by one row per pass. For rows (1, 2) and (3, 4) with x = 2 and y = 3,
    // the rows give 5 and 13 and the result is 5 * 2 + 13 = 23, the value of xy + 2x + 3y + 4.
    for (int p = 0; p < na; p++, C += nb) {
        double row = C[0];
        for (int q = 1; q < nb; q++)
            row = row * y + C[q];
        value = p == 0 ? row : value * x + row;
    }
    return value;
}

}  // namespace

// Chooses on the row length, since the inner sum over a row is the one that gets unrolled. Lengths
// outside 2 to 11 use the runtime loop, and an empty plane gives 0.
double BivariateDecomposition::planeValue(const double *C, int na, int nb, double x, double y) {
    switch (nb) {
    case 2: return hornerPlane<2>(C, na, nb, x, y);
    case 3: return hornerPlane<3>(C, na, nb, x, y);
    case 4: return hornerPlane<4>(C, na, nb, x, y);
    case 5: return hornerPlane<5>(C, na, nb, x, y);
    case 6: return hornerPlane<6>(C, na, nb, x, y);
    case 7: return hornerPlane<7>(C, na, nb, x, y);
    case 8: return hornerPlane<8>(C, na, nb, x, y);
    case 9: return hornerPlane<9>(C, na, nb, x, y);
    case 10: return hornerPlane<10>(C, na, nb, x, y);
    case 11: return hornerPlane<11>(C, na, nb, x, y);
    default: return na > 0 && nb > 0 ? hornerPlane<0>(C, na, nb, x, y) : 0.0;
    }
}

// tt holds one coordinate for each principal axis; firstAxis and secondAxis pick the two that
// belong to a plane.
double BivariateDecomposition::decompositionAt(const double *tt, bool second) const {
    const double *planes = second ? flatPlanes2.data() : flatPlanes.data();
    double S2 = 0.0;
    for (int k = 0; k < numPlanes; k++)
        S2 += planeValue(planes + planeOffset[k], planeRows[k], planeCols[k], tt[firstAxis[k]], tt[secondAxis[k]]);
    double S1 = axisPolynomials.sumOfPolynomials(tt, second);
    return combine(S2, S1, planes);
}

// Joins the plane sum S2 and the axis sum S1 so that repeated parts count once. For a constant
// function c and four axes, S2 = 6c, S1 = 4c and g0 = c, giving 6c - 2 * 4c + 3c = c. With two
// axes both corrections vanish and the single plane is the result.
double BivariateDecomposition::combine(double S2, double S1, const double *planes) const {
    const int last = numPlanes - 1;
    // The last coefficient of a plane is its constant term, the value at the origin of the axes.
    // It is read from the last plane, so at least one plane, and hence two axes, must exist.
    double g0 = planes[planeOffset[last] + planeRows[last] * planeCols[last] - 1];
    double M = numAxes;
    return S2 - (M - 2.0) * S1 + (M - 1.0) * (M - 2.0) / 2.0 * g0;
}

void BivariateDecomposition::decompositionOfPair(const double *t0, const double *t1, double &g0, double &g1) const {
#if defined(__SSE2__)
    const double *planes = pairedPlanes.data();
    __m128d S2 = _mm_setzero_pd();
    for (int k = 0; k < numPlanes; k++) {
        const int a = firstAxis[k], b = secondAxis[k];
        // The first point occupies the low lane and the second the high one, matching the order in
        // which the sums are stored below.
        S2 = _mm_add_pd(S2, PairedHorner::ofAnyPlane(planes + 2 * static_cast<size_t>(planeOffset[k]), planeRows[k],
                                                     planeCols[k], _mm_set_pd(t1[a], t0[a]), _mm_set_pd(t1[b], t0[b])));
    }
    double S20, S21, S10, S11;
    _mm_storel_pd(&S20, S2);
    _mm_storeh_pd(&S21, S2);
    axisPolynomials.sumOfPolynomials(t0, t1, S10, S11);
    // combine indexes with unscaled offsets, so it gets the flat array and not the paired one.
    g0 = combine(S20, S10, flatPlanes.data());
    g1 = combine(S21, S11, flatPlanes.data());
#else
    g0 = decompositionAt(t0, false);
    g1 = decompositionAt(t1, false);
#endif
}

#if defined(QUAD_HORNER_AVAILABLE)
namespace {

// S2 = sum over the planes of their polynomials at four points
__attribute__((target("avx"))) void quadPlaneSum(const double *planes, int numPlanes, const int *offset,
                                                 const int *rows, const int *cols, const int *first,
                                                 const int *second, const double *const *t, double *S2) {
    // Each lane accumulates the plane sum of one point, so the four results come out in the order
    // of t.
    __m256d sum = _mm256_setzero_pd();
    for (int k = 0; k < numPlanes; k++)
        sum = _mm256_add_pd(sum, QuadHorner::ofAnyPlane(planes + 4 * static_cast<size_t>(offset[k]), rows[k], cols[k],
                                                        QuadHorner::lanes(t, first[k]), QuadHorner::lanes(t, second[k])));
    _mm256_storeu_pd(S2, sum);
}

}  // namespace
#endif

// Reads quadPlanes, which is filled only when useAvx is set, so callers must check that flag
// before choosing this path.
void BivariateDecomposition::decompositionOfFour(const double *const *t, double *g) const {
#if defined(QUAD_HORNER_AVAILABLE)
    double S2[4], S1[4];
    quadPlaneSum(quadPlanes.data(), numPlanes, planeOffset.data(), planeRows.data(), planeCols.data(),
                 firstAxis.data(), secondAxis.data(), t, S2);
    axisPolynomials.sumOfPolynomialsOfFour(t, S1);
    for (int q = 0; q < 4; q++)
        g[q] = combine(S2[q], S1[q], flatPlanes.data());
#else
    for (int q = 0; q < 4; q++)
        g[q] = decompositionAt(t[q], false);
#endif
}

// The points to evaluate four at a time where the processor has AVX, then two at a time, the
// last odd one alone.
void BivariateDecomposition::valuesFromCoordinates(int count, const unsigned char *needed, double *G) {
    // useAvx decides whether groups of four may be formed. blockT must already hold the
    // coordinates of the needed points, one row of axis values per point, and the evaluators
    // passed here use the first function alone.
    valuesOfNeededPoints(
        count, needed, axisPolynomials.size(), blockT, useAvx, neededPoints, G,
        [this](const double **t, double *g) { decompositionOfFour(t, g); },
        [this](const double *t0, const double *t1, double &g0, double &g1) { decompositionOfPair(t0, t1, g0, g1); },
        [this](const double *t) { return decompositionAt(t, false); });
}

double BivariateDecomposition::decomposition(const Vector &z, bool second) {
    // Asking for the second function on a surface fitted without it is refused as well, because
    // its coefficients would be just the zero filling.
    if (!fitted || (second && !hasSecondFunction))
        throw ResponseSurfaceError("BivariateDecomposition evaluated before it was fitted");
    axisPolynomials.coordinates(z, t);
    return decompositionAt(&t(0), second);
}

// The coordinates of all points first (the sums of one point are chains of dependent
// additions, those of consecutive points overlap), then the polynomials.
void BivariateDecomposition::getFunctionValues(const double *z, int n, int count, const unsigned char *needed,
                                               double *G) {
    if (!fitted)
        throw ResponseSurfaceError("BivariateDecomposition evaluated before it was fitted");
    // The coordinates must be in blockT before valuesFromCoordinates reads them, and both calls
    // take the same flags so that no unset row is used.
    axisPolynomials.coordinatesOfBlock(z, n, count, needed, blockT);
    valuesFromCoordinates(count, needed, G);
}

// The norms and the axis coordinates of every point in one pass, then the polynomials outside
// the sphere.
void BivariateDecomposition::evaluateBlock(const double *uStar, const double *z, int n, int count, double beta, double *uu,
                       double *zz, unsigned char *needed, double *G) {
    if (!fitted)
        throw ResponseSurfaceError("BivariateDecomposition evaluated before it was fitted");
    axisPolynomials.sumsOfBlock(uStar, z, n, count, uu, zz, blockT);
    // The flags come from the norms just computed, so this step has to stand between the sums and
    // the polynomials. Here needed is an output, unlike in getFunctionValues, where the caller
    // sets it.
    markOutsideSphere(uu, count, beta, needed);
    valuesFromCoordinates(count, needed, G);
}

double BivariateDecomposition::getFunctionValue(const Vector &z) { return decomposition(z, false); }

// Adds to the second function's surface a linear term along f for what lies outside the axes. For
// mutually orthogonal axes the contributions of h in the two added terms cancel, leaving the part
// of z outside their span times f.
double BivariateDecomposition::getFunctionValue2(const Vector &z, const Vector &h, const Vector &f) {
    double value = decomposition(z, true);
    // The projection takes its length from p, so p must match z exactly.
    if (p.Size() != z.Size())
        p.resize(z.Size());
    value += axisPolynomials.orthogonalPart(z, h, f, p);
    // The shift term does not depend on z and is computed once per fit. Later calls reuse it, so h
    // and f have to stay the same until the next fitSurface.
    if (!crossTermKnown) {
        crossTerm = axisPolynomials.crossTerm(h, f, p);
        crossTermKnown = true;
    }
    return value + crossTerm;
}

// Compares the stored grid values with the fitted surface at the grid points, once per object.
double BivariateDecomposition::checkFitOnGrid(const Vector &h, const Vector &f) {
    // A call before the fit does not set the flag, so the comparison can still run later.
    if (checked || !fitted)
        return 0.0;
    checked = true;
    std::ofstream file("Bivariate_surface_fitting_debug.out");
    // Sixteen digits let small differences between stored and fitted values show in the file.
    file << std::setprecision(16);
    for (int k = 0; k < numPlanes; k++) {
        GridPlane *plane = theGridPlanes[k];
        ExperimentalPointRule1D *ra = plane->getAxisPtr(1)->getExperimentalPointRule();
        ExperimentalPointRule1D *rb = plane->getAxisPtr(2)->getExperimentalPointRule();
        const Vector &ea = axisPolynomials.getUnitDirection(firstAxis[k]);
        const Vector &eb = axisPolynomials.getUnitDirection(secondAxis[k]);
        int na = ra->getNumberOfPoints(), nb = rb->getNumberOfPoints();
        file << "\n the " << k << "  th plane: " << "\n";
        for (int l = 0; l < na; l++)
            for (int m = 0; m < nb; m++) {
                // Rebuilds the coordinates of evenly spaced points from the bounds: from -3 to 3
                // with five points, l = 1 gives -3 + 6 * 1 / 4 = -1.5. The indices l and m must
                // follow the order in which the grid values were stored.
                double x = ra->getLowerBound() + (ra->getUpperBound() - ra->getLowerBound()) * l / (na - 1);
                double y = rb->getLowerBound() + (rb->getUpperBound() - rb->getLowerBound()) * m / (nb - 1);
                // The unit directions turn the two plane coordinates back into a full point, so
                // the check goes through the same projection as an ordinary evaluation.
                Vector point = ea * x + eb * y;
                file << "x:" << x << "y:" << y << "\n";
                file << "grid value G saved in the valueOnGrid is: " << plane->getSavedValueOnGrid(l, m) << "\n";
                file << "grid value G computed by the response surface is: " << getFunctionValue(point) << "\n";
                if (hasSecondFunction) {
                    file << "grid value G2 saved in the valueOnGrid is: " << plane->getSavedValueG2OnGrid(l, m) << "\n";
                    file << "grid value G2 computed by the response surface is: " << getFunctionValue2(point, h, f)
                         << "\n";
                }
            }
    }
    // The number returned carries no measure of the fit; the comparison is found in the file
    // alone.
    return 0.0;
}
