/*
 * Keeps a six-component tensor in step with its deviator and mean, and derives ratios, unit
 * tensors and products from it. The numbers sit in one array of twelve, tensor first and deviator
 * second, so code that changes the first half must refresh the second through split or assign.
 * Divisions by a length or pressure are bounded below by T2_LOW_LIMIT, with a warning. The free
 * product functions write into a result supplied by the caller and fill it with NaN when a size is
 * wrong.
 */
#include "material/nd/soil/T2Vector.h"

#include <cmath>
#include <limits>

#include "core/Matrix.h"
#include "core/StandardStream.h"

namespace {
// shared result of the engineering forms and the unit tensor (a namespace-scope object: no
// initialisation check per call)
Vector theWorkVector(6);
inline Vector &workVector() { return theWorkVector; }
// NaN carries through later arithmetic, so a refused product cannot pass for an ordinary number.
const double NaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

// The views take their addresses from store, which is declared ahead of them.
T2Vector::T2Vector() : store{}, components(store, 6), deviatoric(store + 6, 6), meanValue(0.0) {}

T2Vector::T2Vector(const Vector &init, int engineeringShear) : T2Vector() { setData(init, engineeringShear); }

// Default construction first sets the views on this object's own store; the assignment then copies
// only the numbers.
T2Vector::T2Vector(const T2Vector &other) : T2Vector() { *this = other; }

void T2Vector::split() {
    // For (3, 0, 0, 1, 0, 0) the mean is 1 and the deviator (2, -1, -1, 1, 0, 0); shear entries
    // carry over unchanged because the mean acts on the diagonal alone.
    meanValue = (store[0] + store[1] + store[2]) / 3.0;
    for (int i = 0; i < 3; i++)
        store[6 + i] = store[i] - meanValue;
    for (int i = 3; i < 6; i++)
        store[6 + i] = store[i];
}

// Returns 1, not 0, on completion.
int T2Vector::reset() {
    for (double &x : store)
        x = 0.0;
    meanValue = 0.0;
    return 1;
}

// src may be either half of store; it is left as it was, as the doubling happens in the work
// vector.
const Vector &T2Vector::engineeringForm(const double *src) {
    Vector &work = workVector();
    for (int i = 0; i < 3; i++)
        work(i) = src[i];
    for (int i = 3; i < 6; i++)
        work(i) = 2.0 * src[i];
    return work;
}

void T2Vector::sizeError(const char *which) {
    errorStream << which << "\n";
    // Clears the old tensor so that refused data does not leave earlier values in place.
    reset();
}

// A vanishing denominator is replaced by the limit, as unitT2Vector does with a vanishing length.
double T2Vector::deviatorRatio(double residualPressure) const {
    double denominator = std::fabs(meanValue) + std::fabs(residualPressure);
    if (denominator <= T2_LOW_LIMIT) {
        errorStream << "WARNING:T2Vector::deviatorRatio(): volume <=" << T2_LOW_LIMIT << "\n";
        denominator = T2_LOW_LIMIT;
    }
    // With deviator (2, -1, -1, 0, 0, 0), mean -3 and no residual pressure, the double dot is 6,
    // the root of 9 is 3, and the ratio is 3 / 3 = 1.
    return std::sqrt(1.5 * (deviatoric && deviatoric)) / denominator;
}

const Vector &T2Vector::unitT2Vector() const {
    Vector &work = workVector();
    double length = tensorLength();
    // A zero tensor thus gives six zeros instead of NaN, and a non-zero one below the limit gives
    // a result shorter than 1.
    if (length <= T2_LOW_LIMIT) {
        errorStream << "WARNING:T2Vector::unitT2Vector(): vector length <=" << T2_LOW_LIMIT << "\n";
        length = T2_LOW_LIMIT;
    }
    for (int i = 0; i < 6; i++)
        work(i) = store[i] / length;
    return work;
}

void T2Vector::setUnit(const Vector &d, double v) {
    if (d.Size() != 6) {
        setData(d, v);  // the message and the zero tensor
        normalise();
        return;
    }
    double t[6];
    // Any trace left in d is removed before v is added. For d = (2, -1, -1, 0, 0, 0) and v = 1, t
    // is (3, 0, 0, 0, 0, 0), its length 3 and the unit tensor (1, 0, 0, 0, 0, 0).
    const double m = (d(0) + d(1) + d(2)) / 3.0;
    for (int i = 0; i < 3; i++)
        t[i] = (d(i) - m) + v;
    for (int i = 3; i < 6; i++)
        t[i] = d(i);
    // Another order of addition could round differently and break the agreement with setData
    // followed by normalise.
    double sum = 0.0;  // t && t, in the order of operator&&
    for (int i = 0; i < 3; i++)
        sum += t[i] * t[i] + 2.0 * t[i + 3] * t[i + 3];
    double length = std::sqrt(sum);
    if (length <= T2_LOW_LIMIT) {
        errorStream << "WARNING:T2Vector::unitT2Vector(): vector length <=" << T2_LOW_LIMIT << "\n";
        length = T2_LOW_LIMIT;
    }
    for (int i = 0; i < 6; i++)
        t[i] = t[i] / length;
    // The deviator and mean are worked out from the scaled entries.
    assign(t);
}

void T2Vector::normalise() {
    double length = tensorLength();
    if (length <= T2_LOW_LIMIT) {
        errorStream << "WARNING:T2Vector::unitT2Vector(): vector length <=" << T2_LOW_LIMIT << "\n";
        length = T2_LOW_LIMIT;
    }
    for (int i = 0; i < 6; i++)
        store[i] = store[i] / length;
    // The loop scaled only the tensor half, so the deviator and mean are still those of the old
    // length until this call.
    split();
}

double doubleDotSizeError() {
    errorStream << "FATAL:operator && (Vector &, Vector &): vector size not equal 6" << "\n";
    return NaN;
}

namespace {
// Goes by the actual size, as the result itself may be the argument with the wrong one.
void fillNaN(Vector &v) {
    for (int i = 0; i < v.Size(); i++)
        v(i) = NaN;
}
void fillNaN(Matrix &m) {
    for (int i = 0; i < m.noRows(); i++)
        for (int j = 0; j < m.noCols(); j++)
            m(i, j) = NaN;
}
}  // namespace

void doubledotproduct(Vector &result, const Vector &v, const Matrix &m) {
    if (result.Size() != 6 || v.Size() != 6 || m.noRows() != 6 || m.noCols() != 6) {
        errorStream << "FATAL:operator && (Vector &, Matrix &): vector or Matrix size not equal 6" << "\n";
        fillNaN(result);
        return;
    }
    // result must not be v: its entries are written while v is still needed for later columns.
    for (int j = 0; j < 6; j++) {
        double sum = 0.0;
        for (int k = 0; k < 3; k++)
            sum += v(k) * m(k, j) + 2.0 * v(k + 3) * m(k + 3, j);
        result(j) = sum;
    }
}

void doubledotproduct(Matrix &result, const Matrix &a, const Matrix &b) {
    if (result.noRows() != 6 || result.noCols() != 6 || a.noRows() != 6 || a.noCols() != 6 || b.noRows() != 6 ||
        b.noCols() != 6) {
        errorStream << "FATAL: doubledotproduct(Matrix &, Matrix &): Matrix size not equal 6" << "\n";
        fillNaN(result);
        return;
    }
    // result must be neither a nor b, which are read throughout. The doubled shear terms mean that
    // the matrix leaving b unchanged has diagonal (1, 1, 1, 0.5, 0.5, 0.5), since 2 * 0.5 = 1.
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            double sum = 0.0;
            for (int k = 0; k < 3; k++)
                sum += a(i, k) * b(k, j) + 2.0 * a(i, k + 3) * b(k + 3, j);
            result(i, j) = sum;
        }
}

void tensorProduct(Matrix &result, const Vector &u, const Vector &v) {
    if (result.noRows() != 6 || result.noCols() != 6 || u.Size() != 6 || v.Size() != 6) {
        errorStream << "FATAL:operator && (Vector &, Matrix &): vector or Matrix size not equal 6" << "\n";
        fillNaN(result);
        return;
    }
    // No shear doubling here: the factor 2 enters when the result is contracted by
    // doubledotproduct, and applying it twice would overcount shear.
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            result(i, j) = u(i) * v(j);
}
