/*
 * Turns strains, stresses and tangents between element layouts and six-component tensors,
 * evaluates and repositions yield surfaces, fills backbone columns and packs state into record
 * vectors. No material's state is kept here, but several results are references or pointers to
 * function-level static storage, so a caller copies what it still needs before the next call.
 * Components run 11, 22, 33, 12 and two more shears; shear is halved where an engineering strain
 * becomes a tensor and doubled on the way out. A received tensor is rebuilt from the entries of
 * recordTensor and recordSplit together.
 */
#include "material/nd/soil/MultiYieldSupport.h"

#include <cmath>
#include <cstdlib>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/nd/soil/MultiYieldSurface.h"
#include "material/nd/soil/T2Vector.h"
#include "material/MaterialRecordChecks.h"

namespace MultiYieldSupport {

bool storedSandParameters(const Vector &v, const char *className, int tag) {
    using RecordChecks::nonNegative;
    using RecordChecks::positive;
    return MaterialRecordChecks::stored(
        v, className, tag,
        {{0, "rho", nonNegative}, {1, "e", nonNegative}, {2, "refShearModul", positive}, {3, "refBulkModul", positive},
         {4, "frictionAng", RecordChecks::ValueRange{0.0, 90.0, true, false}}, {5, "peakShearStra", positive},
         {6, "refPress"}, {7, "cohesi", nonNegative}, {8, "pressDependCoe", nonNegative}, {9, "phaseTransformAng"},
         {10, "contractionParam1"}, {11, "dilationParam1"}, {12, "dilationParam2"}, {13, "volLimit1"},
         {14, "volLimit2"}, {15, "volLimit3"}, {16, "pAtm"}, {17, "liquefactionParam1"}, {18, "liquefactionParam2"}});
}

namespace {
// Backs the pointer that fullStrain returns for plane input, so the next plane call overwrites the
// strain an earlier caller still holds.
Vector &work6() {
    static Vector v(6);
    return v;
}
}  // namespace

const Vector *fullStrain(const Vector &strain, int nd, const char *prefix) {
    bool plane = nd == 2 || nd == 0;
    int wanted = plane ? 3 : 6;
    if (strain.Size() != wanted) {
        errorStream << prefix << " Material dimension is: " << (plane ? 2 : 3) << "\n"
                    << "But strain vector size is: " << strain.Size() << "\n";
        return nullptr;
    }
    // No copy in three dimensions: the pointer refers to the caller's own vector and lives no
    // longer than that.
    if (!plane)
        return &strain;
    Vector &full = work6();
    // Entries 2, 4 and 5 get their zeros here, as the assignments below skip them: (0.001, 0.002,
    // 0.004) becomes (0.001, 0.002, 0, 0.004, 0, 0).
    full.Zero();
    full(0) = strain(0);
    full(1) = strain(1);
    full(3) = strain(2);
    return &full;
}

void strainIncrement(const Vector &engineeringStrain, const T2Vector &committed, T2Vector &increment) {
    static Vector difference(6);
    const Vector &c = committed.tensorValue();
    for (int i = 0; i < 3; i++)
        difference(i) = engineeringStrain(i) - c(i);
    // An engineering shear of 0.004 is a tensor shear of 0.002; against a committed 0.0015 the
    // increment is 0.0005.
    for (int i = 3; i < 6; i++)
        difference(i) = 0.5 * engineeringStrain(i) - c(i);
    increment.setData(difference);
}

void add(const T2Vector &a, const T2Vector &b, T2Vector &sum) {
    // The sum is complete before setData runs, so `sum` may be the same object as `a` or `b`.
    static Vector s(6);
    const Vector &x = a.tensorValue();
    const Vector &y = b.tensorValue();
    for (int i = 0; i < 6; i++)
        s(i) = x(i) + y(i);
    sum.setData(s);
}

const Vector &stressOut(const T2Vector &stress, int nd) {
    if (nd != 2)
        return stress.tensorValue();
    static Vector plane(3);
    const Vector &t = stress.tensorValue();
    plane(0) = t(0);
    plane(1) = t(1);
    plane(2) = t(3);
    return plane;
}

const Vector &strainOut(const T2Vector &strain, int nd) {
    static Vector full(6), plane(3);
    const Vector &t = strain.tensorValue();
    // The test is nd == 3 here but nd != 2 in stressOut, so for nd 0 the strain leaves in three
    // entries and the stress in six.
    if (nd == 3) {
        for (int i = 0; i < 3; i++) {
            full(i) = t(i);
            full(i + 3) = 2.0 * t(i + 3);
        }
        return full;
    }
    plane(0) = t(0);
    plane(1) = t(1);
    plane(2) = 2.0 * t(3);
    return plane;
}

const Matrix &tangentOut(const Matrix &tangent6, int nd) {
    if (nd != 2)
        return tangent6;
    static Matrix plane(3, 3);
    // The 12 component sits at index 3 of the six, so plane(2, 1) is tangent6(3, 1).
    static const int map[3] = {0, 1, 3};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            plane(i, j) = tangent6(map[i], map[j]);
    return plane;
}

const Vector &stressRecord(const T2Vector &stress, int nd, double ratio) {
    static Vector solid(7), plane(5);
    const Vector &t = stress.tensorValue();
    if (nd == 3) {
        for (int i = 0; i < 6; i++)
            solid(i) = t(i);
        solid(6) = ratio;
        return solid;
    }
    for (int i = 0; i < 4; i++)
        plane(i) = t(i);
    plane(4) = ratio;
    return plane;
}

void elasticTangent(Matrix &D, double K, double G) {
    D.Zero();
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++)
            D(i, j) = K - 2.0 * G / 3.0;
        // Has to follow the inner loop, which has just put the off-diagonal value here. K = 3 and
        // G = 1.5 give 5 on the diagonal and 2 beside it, a row sum of 9 = 3K.
        D(i, i) = K + 4.0 * G / 3.0;
        D(i + 3, i + 3) = G;
    }
}

bool namesMaterial(const char **argv, int argc, int tag) { return argc >= 2 && std::atoi(argv[1]) == tag; }

bool readConfinements(const char **argv, int argc, Matrix &backbone) {
    for (int k = 1; k < argc; k++) {
        char *end = nullptr;
        double p = std::strtod(argv[k], &end);
        // The first test catches a word with no leading number, the second a number with text
        // behind it, such as 50kPa.
        if (end == argv[k] || *end != '\0') {
            errorStream << "WARNING invalid confinement for backbone recorder: " << argv[k] << "\n";
            return false;
        }
        // Word 1 goes to column 0 and word 2 to column 2; the odd columns stay free for the
        // moduli.
        backbone(0, 2 * (k - 1)) = p;
    }
    return true;
}

void fillBackbonePair(Matrix &backbone, int column, const std::vector<MultiYieldSurface> &surfaces,
                      int numSurfaces, double Gp, double tauScale, double hScale) {
    const double root3 = std::sqrt(3.0);
    double gamma = 0.0, previousTau = 0.0;
    for (int j = 1; j <= numSurfaces; j++) {
        double tau = tauScale * surfaces[j].getSize() / root3;
        if (j == 1) {
            gamma = tau / Gp;
            backbone(1, column) = gamma;
            backbone(1, column + 1) = Gp;
        } else {
            double h = hScale * surfaces[j - 1].getPlasticShearModulus();
            // Elastic 2Gp and plastic h act in series. With Gp = 1000, h = 2000, tau from 10 to 15
            // and gamma_1 = 0.01, the series modulus is 1000, gamma grows by 2 * 5 / 1000 to 0.02
            // and the secant is 750. The outermost modulus, 0, is not read, since j - 1 stops one
            // short of it.
            gamma += 2.0 * (tau - previousTau) / (2.0 * Gp * h / (2.0 * Gp + h));
            backbone(j, column) = gamma;
            backbone(j, column + 1) = tau / gamma;
        }
        previousTau = tau;
    }
}

double cylinderYield(const T2Vector &stress, const MultiYieldSurface &surface) {
    const Vector &s = stress.deviator();
    const Vector &a = surface.getCenter();
    double sum = 0.0;
    for (int i = 0; i < 3; i++) {
        double x = s(i) - a(i), y = s(i + 3) - a(i + 3);
        // Shear counts twice because the symmetric tensor holds it twice. For s - a = (2, -1, -1,
        // 0, 0, 0) the sum is 6, so f = 9 - r * r, which is zero at r = 3.
        sum += x * x + 2.0 * y * y;
    }
    double r = surface.getSize();
    return 1.5 * sum - r * r;
}

double coneYield(const T2Vector &stress, const MultiYieldSurface &surface, double shift) {
    double p = stress.volume() - shift;
    const Vector &s = stress.deviator();
    const Vector &a = surface.getCenter();
    double sum = 0.0;
    for (int i = 0; i < 3; i++) {
        double x = s(i) - p * a(i), y = s(i + 3) - p * a(i + 3);
        sum += x * x + 2.0 * y * y;
    }
    // Squaring makes the sign of p irrelevant to the radius; at p = 0 the cone has shrunk to its
    // apex and f is zero just for a zero deviator.
    double rp = surface.getSize() * p;
    return 1.5 * sum - rp * rp;
}

void pullBackToCone(T2Vector &stress, const MultiYieldSurface &surface, bool outermost, double shift,
                    Vector &scratch) {
    const Vector &a = surface.getCenter();
    for (int pass = 0; pass < 100; pass++) {
        double f = coneYield(stress, surface, shift);
        double p = stress.volume() - shift;
        const Vector &s = stress.deviator();
        if (!outermost && f < 0.0) {
            // c is the cone's radius when p is negative and rr the stress's present distance from
            // the axis point p a. Radius 10 and f = -36 give rr = 8.
            double c = -p * surface.getSize(), rr = std::sqrt(c * c + f);
            // Written negated so that a NaN root, from a sum rounded below zero, also returns
            // instead of dividing.
            if (!(rr > T2_LOW_LIMIT))
                return;
            // Radius 10 and distance 8 give 0.25, which stretches s - p a to 10. The floor keeps
            // the step outward when rounding leaves almost nothing, and the loop then tests f
            // again.
            double factor = std::fmax((c - rr) / rr, 1.0e-13);
            for (int i = 0; i < 6; i++)
                scratch(i) = s(i) + factor * (s(i) - p * a(i));
            stress.setData(scratch, stress.volume());
            continue;
        }
        if (outermost && std::fabs(f) > T2_LOW_LIMIT) {
            double rp = p * surface.getSize(), rr = std::sqrt(rp * rp + f);
            if (!(rr > T2_LOW_LIMIT))
                return;
            for (int i = 0; i < 6; i++)
                scratch(i) = s(i) * (-rp) / rr;
            stress.setData(scratch, stress.volume());
        }
        return;
    }
}

void alignInnerCones(std::vector<MultiYieldSurface> &surfaces, int m, const T2Vector &stress, double shift,
                     Vector &scratch) {
    if (m <= 1)
        return;
    const Vector &s = stress.deviator();
    double p = stress.volume() - shift;
    const Vector &am = surfaces[m].getCenter();
    double Mm = surfaces[m].getSize();
    for (int i = 1; i < m; i++) {
        // With a ratio of 0.5 the axis point p a_i lies halfway between s and p a_m. The division
        // by p needs a mean stress away from the apex, and surface m itself is not written, so
        // `am` stays valid.
        double ratio = surfaces[i].getSize() / Mm;
        for (int k = 0; k < 6; k++)
            scratch(k) = (s(k) + ratio * (p * am(k) - s(k))) / p;
        surfaces[i].setCenter(scratch);
    }
}

double incrementAlong(const T2Vector &trial, const T2Vector &committed, const T2Vector &normal) {
    const Vector &n = normal.tensorValue();
    const Vector &t = trial.tensorValue();
    const Vector &c = committed.tensorValue();
    double sum = 0.0;
    for (int i = 0; i < 3; i++)
        sum += (t(i) - c(i)) * n(i) + 2.0 * (t(i + 3) - c(i + 3)) * n(i + 3);
    return sum;
}

void recordSurface(Vector &v, int at, const MultiYieldSurface &s) {
    v(at) = s.getSize();
    v(at + 1) = s.getPlasticShearModulus();
    const Vector &c = s.getCenter();
    // setData accepts a centre of another length; such a surface is recorded with a zero centre so
    // that the eight entries are filled.
    for (int i = 0; i < 6; i++)
        v(at + 2 + i) = c.Size() == 6 ? c(i) : 0.0;
}

MultiYieldSurface readSurface(const Vector &v, int at) {
    Vector c(6);
    for (int i = 0; i < 6; i++)
        c(i) = v(at + 2 + i);
    return MultiYieldSurface(c, v(at), v(at + 1));
}

void recordTensor(Vector &v, int at, const T2Vector &t) {
    const Vector &x = t.tensorValue();
    for (int i = 0; i < 6; i++)
        v(at + i) = x(i);
}

void recordSplit(Vector &v, int at, const T2Vector &t) {
    const Vector &d = t.deviator();
    for (int i = 0; i < 6; i++)
        v(at + i) = d(i);
    v(at + 6) = t.storedMean();
}

void readTensor(const Vector &v, int tensorAt, int splitAt, T2Vector &t) {
    double x[6], d[6];
    for (int i = 0; i < 6; i++) {
        x[i] = v(tensorAt + i);
        d[i] = v(splitAt + i);
    }
    // The stored deviator and mean are passed on, not recomputed, since subtracting the mean again
    // could round differently.
    t.restoreSplit(x, d, v(splitAt + 6));
}

}  // namespace MultiYieldSupport
