/*
 * Fits one interpolating polynomial per principal axis and evaluates their sum for one, two or
 * four points, or prepares whole blocks of points. fit must run first: it builds the coefficients
 * and unit directions as vectors, then copies them into flat arrays, with repeated entries for the
 * SIMD routines. A point is first reduced to its coordinates along the axes, and the sums then
 * work on those coordinates alone. The projection methods treat what the axes do not cover, as a
 * linear term.
 */
#include "reliability/responsesurface/AxisPolynomials.h"

#include <ostream>

#include "reliability/responsesurface/ExperimentalPointRule1D.h"
#include "reliability/responsesurface/PairedHorner.h"
#include "reliability/responsesurface/QuadHorner.h"
#include "reliability/responsesurface/PrincipalAxis.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"

void AxisPolynomials::fit(PrincipalAxis **axes, int numAxes, bool secondFunction, std::ostream &shapeFile,
                          bool withAxisHeader) {
    // Everything is reassigned, so fit can be called again with another number of axes.
    coefficients.assign(numAxes, Vector());
    coefficients2.assign(secondFunction ? numAxes : 0, Vector());
    unitDirections.assign(numAxes, Vector());
    for (int i = 0; i < numAxes; i++) {
        PrincipalAxis *axis = axes[i];
        const Vector *direction = axis->getAxisDirection();
        // A zero length would be a divisor when the direction is normalised.
        if (direction == nullptr || direction->Norm() <= 0.0)
            throw ResponseSurfaceError("a principal axis has no direction");
        unitDirections[i] = *direction / direction->Norm();
        if (withAxisHeader)
            shapeFile << "ii=" << i << "\n";
        // Each axis may have its own number of points, and its polynomial has as many coefficients
        // as points.
        int n = axis->getExperimentalPointRule()->getNumberOfPoints();
        coefficients[i].resize(n);
        coefficients[i].Zero();
        if (secondFunction) {
            coefficients2[i].resize(n);
            coefficients2[i].Zero();
        }
        for (int j = 0; j < n; j++) {
            const Vector &shape = *axis->getShapeFuncCoeff(j);
            // Adds the basis polynomial of point j times the value stored there. Each basis
            // polynomial is 1 at its own point and 0 at the others, so the sum passes through the
            // stored values. The shape coefficients must therefore have been computed before fit
            // is called.
            coefficients[i].addVector(1.0, shape, axis->getValueOnAxis(j));
            if (secondFunction)
                coefficients2[i].addVector(1.0, shape, axis->getValueG2OnAxis(j));
            shapeFile << "point num=" << j << ", shape_coeff:" << "\n";
            for (int k = 0; k < shape.Size(); k++)
                shapeFile << shape(k) << "\n";
        }
    }

    // The first axis sets the dimension; the loop below refuses an axis that differs from it.
    dimension = numAxes > 0 ? unitDirections[0].Size() : 0;
    flatDirections.assign(static_cast<size_t>(numAxes) * dimension, 0.0);
    offsets.assign(numAxes, 0);
    counts.assign(numAxes, 0);
    flatCoefficients.clear();
    flatCoefficients2.clear();
    for (int i = 0; i < numAxes; i++) {
        if (unitDirections[i].Size() != dimension)
            throw ResponseSurfaceError("the principal axes' directions differ in size");
        for (int k = 0; k < dimension; k++)
            flatDirections[static_cast<size_t>(i) * dimension + k] = unitDirections[i](k);
        // Taken before this axis's coefficients are appended, so it is the index of the leading
        // one. Axes with 3 and 5 points get offsets 0 and 3.
        offsets[i] = static_cast<int>(flatCoefficients.size());
        counts[i] = coefficients[i].Size();
        for (int k = 0; k < counts[i]; k++) {
            flatCoefficients.push_back(coefficients[i](k));
            // Zeros keep the second array as long as the first, so one set of offsets serves both.
            flatCoefficients2.push_back(secondFunction ? coefficients2[i](k) : 0.0);
        }
    }
    blockSums.setDirections(flatDirections.data(), numAxes, dimension);
    pairedCoefficients.assign(2 * flatCoefficients.size(), 0.0);
    for (size_t k = 0; k < flatCoefficients.size(); k++)
        pairedCoefficients[2 * k] = pairedCoefficients[2 * k + 1] = flatCoefficients[k];
    // Left empty without AVX, so the four-point sum must not be called on such a processor.
    quadCoefficients.assign(BlockSums::hasAvx() ? 4 * flatCoefficients.size() : 0, 0.0);
    for (size_t k = 0; k < quadCoefficients.size(); k++)
        quadCoefficients[k] = flatCoefficients[k / 4];
}

void AxisPolynomials::coordinates(const Vector &z, Vector &t) const {
    if (z.Size() != dimension || t.Size() < size())
        throw ResponseSurfaceError("a point of another dimension than the principal axes'");
    // Taking the address of entry 0 needs at least one entry in both vectors.
    if (dimension > 0 && size() > 0)
        coordinates(&z(0), dimension, &t(0));
}

void AxisPolynomials::coordinates(const double *z, int n, double *t) const {
    const int M = size();
    const double *e = flatDirections.data();
    int i = 0;
    // Seven axes, for example, go as one group of four, one of two and a single one. Each sum has
    // its own accumulator and adds its terms in the order of k, so the grouping does not change
    // the order of additions within a coordinate.
    for (; i + 4 <= M; i += 4) {
        const double *e0 = e + static_cast<size_t>(i) * n, *e1 = e0 + n, *e2 = e1 + n, *e3 = e2 + n;
        double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
        for (int k = 0; k < n; k++) {
            s0 += z[k] * e0[k];
            s1 += z[k] * e1[k];
            s2 += z[k] * e2[k];
            s3 += z[k] * e3[k];
        }
        t[i] = s0, t[i + 1] = s1, t[i + 2] = s2, t[i + 3] = s3;
    }
    for (; i + 2 <= M; i += 2) {
        const double *e0 = e + static_cast<size_t>(i) * n, *e1 = e0 + n;
        double s0 = 0.0, s1 = 0.0;
        for (int k = 0; k < n; k++) {
            s0 += z[k] * e0[k];
            s1 += z[k] * e1[k];
        }
        t[i] = s0, t[i + 1] = s1;
    }
    for (; i < M; i++) {
        const double *e0 = e + static_cast<size_t>(i) * n;
        double s0 = 0.0;
        for (int k = 0; k < n; k++)
            s0 += z[k] * e0[k];
        t[i] = s0;
    }
}

namespace {

// c(0) t^(k-1) + ... + c(k-1) by Horner's rule from the leading coefficient; K > 0 fixes the
// count at compile time so the sum is unrolled.
template <int K>
double horner(const double *c, int countRuntime, double t) {
    const int count = K > 0 ? K : countRuntime;
    // Reads c[0] unconditionally, so the count must be at least 1. For c = (2, 3, 1) and t = 2 the
    // value runs 2, 7, 15, which is 2*4 + 3*2 + 1.
    double value = c[0];
    for (int k = 1; k < count; k++)
        value = value * t + c[k];
    return value;
}

// Sends the listed counts to unrolled versions and others to the runtime loop. An empty polynomial
// contributes 0 and never reaches the read of c[0].
double hornerOfAnyCount(const double *c, int count, double t) {
    switch (count) {
    case 5: return horner<5>(c, count, t);
    case 11: return horner<11>(c, count, t);
    case 3: return horner<3>(c, count, t);
    case 7: return horner<7>(c, count, t);
    case 9: return horner<9>(c, count, t);
    default: return count > 0 ? horner<0>(c, count, t) : 0.0;
    }
}

}  // namespace

double AxisPolynomials::sumOfPolynomials(const double *t, bool second) const {
    const double *c = second ? flatCoefficients2.data() : flatCoefficients.data();
    double sum = 0.0;
    for (int i = 0; i < size(); i++)
        sum += hornerOfAnyCount(c + offsets[i], counts[i], t[i]);
    return sum;
}

// Both lanes multiply by the same coefficient, which is why each one is stored twice and the
// offsets are doubled. _mm_set_pd takes the high lane first, so t0 sits in the low lane and its
// sum goes to s0.
void AxisPolynomials::sumOfPolynomials(const double *t0, const double *t1, double &s0, double &s1) const {
#if defined(__SSE2__)
    const double *c = pairedCoefficients.data();
    __m128d sum = _mm_setzero_pd();
    for (int i = 0; i < size(); i++)
        sum = _mm_add_pd(sum, PairedHorner::ofAnyCount(c + 2 * static_cast<size_t>(offsets[i]), counts[i],
                                                       _mm_set_pd(t1[i], t0[i])));
    _mm_storel_pd(&s0, sum);
    _mm_storeh_pd(&s1, sum);
#else
    s0 = sumOfPolynomials(t0, false);
    s1 = sumOfPolynomials(t1, false);
#endif
}

#if defined(QUAD_HORNER_AVAILABLE)
namespace {

// The target attribute lets this one function use AVX even when the rest is built without it, so
// the processor check is left to the caller.
__attribute__((target("avx"))) void quadSum(const double *c, const int *offsets, const int *counts, int M,
                                            const double *const *t, double *s) {
    __m256d sum = _mm256_setzero_pd();
    for (int i = 0; i < M; i++)
        sum = _mm256_add_pd(sum, QuadHorner::ofAnyCount(c + 4 * static_cast<size_t>(offsets[i]), counts[i],
                                                        QuadHorner::lanes(t, i)));
    _mm256_storeu_pd(s, sum);
}

}  // namespace
#endif

void AxisPolynomials::sumOfPolynomialsOfFour(const double *const *t, double *s) const {
#if defined(QUAD_HORNER_AVAILABLE)
    quadSum(quadCoefficients.data(), offsets.data(), counts.data(), size(), t, s);
#else
    for (int q = 0; q < 4; q++)
        s[q] = sumOfPolynomials(t[q], false);
#endif
}

namespace {

// work -= (work.e) e for every unit direction, then work.f.
double projectOut(const std::vector<Vector> &directions, const Vector &f, Vector &work) {
    const int n = work.Size();
    // Each projection is taken from the work vector already reduced by the earlier axes. With
    // directions (1, 0) and (0.6, 0.8), work (1, 1) becomes (0, 1) and then (-0.48, 0.36).
    for (const Vector &e : directions) {
        double along = 0.0;
        for (int k = 0; k < n; k++)
            along += work(k) * e(k);
        for (int k = 0; k < n; k++)
            work(k) -= along * e(k);
    }
    double value = 0.0;
    for (int k = 0; k < n; k++)
        value += work(k) * f(k);
    return value;
}

}  // namespace

// work is overwritten and must have exactly the size of z, since projectOut takes its length from
// work.
double AxisPolynomials::orthogonalPart(const Vector &z, const Vector &h, const Vector &f, Vector &work) const {
    for (int k = 0; k < z.Size(); k++)
        work(k) = z(k) - h(k);
    return projectOut(unitDirections, f, work);
}

double AxisPolynomials::crossTerm(const Vector &h, const Vector &f, Vector &work) const {
    const int n = h.Size();
    for (int k = 0; k < n; k++)
        work(k) = h(k);
    for (const Vector &e : unitDirections) {
        // The component is taken from h itself and not from the reduced work, unlike in
        // projectOut. The two agree for mutually orthogonal directions; for h = (1, 1) and the
        // directions (1, 0) and (0.6, 0.8) this one gives (-0.84, -0.12).
        double along = 0.0;
        for (int k = 0; k < n; k++)
            along += h(k) * e(k);
        for (int k = 0; k < n; k++)
            work(k) -= along * e(k);
    }
    double value = 0.0;
    for (int k = 0; k < n; k++)
        value += work(k) * f(k);
    return value;
}

void AxisPolynomials::coordinatesOfBlock(const double *z, int n, int count, const unsigned char *needed,
                                         std::vector<double> &t) const {
    if (n != dimension)
        throw ResponseSurfaceError("a point of another dimension than the principal axes'");
    const int M = size();
    // The rows of points that are not needed are left unset or keep earlier values, so a reader of
    // t has to consult the same flags.
    t.resize(static_cast<size_t>(count) * M);
    for (int j = 0; j < count; j++)
        if (needed[j])
            coordinates(z + static_cast<size_t>(j) * n, n, &t[static_cast<size_t>(j) * M]);
}

void AxisPolynomials::sumsOfBlock(const double *uStar, const double *z, int n, int count, double *uu, double *zz,
                                  std::vector<double> &t) {
    if (n != dimension)
        throw ResponseSurfaceError("a point of another dimension than the principal axes'");
    const int M = size();
    t.resize(static_cast<size_t>(count) * M);
    blockSums.compute(uStar, z, count, uu, zz, t.data());
}
