#ifndef T2Vector_h
#define T2Vector_h

#include <cmath>

#include "core/Vector.h"

class Matrix;

// Symmetric second-order tensor held in six components (11, 22, 33, 12, 23, 31; shear as tensor
// components) together with its split into a deviator and a volumetric part:
//   t = s + v 1,   v = (t11 + t22 + t33) / 3,   s11 + s22 + s33 = 0.
// The twelve numbers and the mean live inside the object; the two Vectors are views on them, so a
// T2Vector never touches the heap after it is made. The engineering forms (shear doubled) and the
// unit tensor are written into one work vector shared by the class: each such call overwrites
// what the last one returned, so copy one result before asking for another.
class T2Vector {
  public:
    T2Vector();
    // `engineeringShear` = 1 halves entries 3..5 (engineering shear strains to tensor components).
    explicit T2Vector(const Vector &init, int engineeringShear = 0);
    T2Vector(const T2Vector &other);
    T2Vector &operator=(const T2Vector &other);

    // Wrong sizes leave the zero tensor and say so.
    void setData(const Vector &init, int engineeringShear = 0);
    // A tensor from a deviator (made deviatoric again) and a mean.
    void setData(const Vector &deviator, double volume);
    int reset();
    // The exact stored split: the tensor, its deviator and its mean as another tensor held them
    // (a record restores a tensor bit for bit through these; a split made again can differ in the
    // last bit from one made by setData(deviator, volume)).
    double storedMean() const { return meanValue; }
    void restoreSplit(const double *tensor, const double *deviator, double mean) {
        for (int i = 0; i < 6; i++) {
            store[i] = tensor[i];
            store[6 + i] = deviator[i];
        }
        meanValue = mean;
    }

    // 0: the stored tensor; non-zero: the shared work vector with the shear entries doubled.
    const Vector &tensorValue(int engineeringShear = 0) const;
    const Vector &deviator(int engineeringShear = 0) const;
    double volume() const { return meanValue; }

    double tensorLength() const;    // sqrt(t && t)
    double deviatorLength() const;  // sqrt(s && s)
    // sqrt(1/3) |s|, twice that for the engineering octahedral shear strain.
    double octahedralShear(int engineeringShear = 0) const;
    // sqrt(1.5 s && s) / (|v| + |residualPressure|).
    double deviatorRatio(double residualPressure = 0.0) const;
    // t / |t|, in the shared work vector.
    const Vector &unitT2Vector() const;
    // This tensor becomes t / |t| (the same numbers as setData(unitT2Vector())).
    void normalise();
    // The unit tensor of the tensor with this deviator and mean: the numbers of setData(deviator,
    // volume) followed by normalise(), worked out without storing the intermediate tensor.
    void setUnit(const Vector &deviator, double volume);
    int isZero() const;

  private:
    void split();
    // store t (six entries) with its split; the same numbers as copying t in and split()
    void assign(const double *t);
    // the shared work vector holding src (six entries) with entries 3..5 doubled
    static const Vector &engineeringForm(const double *src);
    void sizeError(const char *which);

    double store[12];
    Vector components;  // view on store[0..5]
    Vector deviatoric;  // view on store[6..11]
    double meanValue;
};

// Tolerance of the tensor and surface operations: twenty machine epsilons.
constexpr double T2_LOW_LIMIT = 4.440892098500626e-15;

// Double-dot product of two tensors in six components, shear entries counted twice:
//   a && b = sum_{i<3} a_i b_i + 2 sum_{i<3} a_{i+3} b_{i+3}.
// Wrong sizes give NaN and a message.
double doubleDotSizeError();
inline double operator&&(const Vector &a, const Vector &b) {
    if (a.Size() != 6 || b.Size() != 6)
        return doubleDotSizeError();
    double sum = 0.0;
    for (int i = 0; i < 3; i++)
        sum += a(i) * b(i) + 2.0 * a(i + 3) * b(i + 3);
    return sum;
}
// The accessors are used many times per stress update of the multi-yield soils: inline.
inline T2Vector &T2Vector::operator=(const T2Vector &other) {
    for (int i = 0; i < 12; i++)
        store[i] = other.store[i];
    meanValue = other.meanValue;
    return *this;
}

inline void T2Vector::assign(const double *t) {
    meanValue = (t[0] + t[1] + t[2]) / 3.0;
    for (int i = 0; i < 3; i++) {
        store[i] = t[i];
        store[6 + i] = t[i] - meanValue;
    }
    for (int i = 3; i < 6; i++)
        store[i] = store[6 + i] = t[i];
}

// The entries are worked on as locals and stored once (reading back entries just stored one by one
// as pairs stalls the loads).
inline void T2Vector::setData(const Vector &init, int engineeringShear) {
    if (init.Size() != 6) {
        sizeError("FATAL:T2Vector::T2Vector(Vector &): vector size not equal to 6");
        return;
    }
    double t[6];
    for (int i = 0; i < 6; i++)
        t[i] = init(i);
    if (engineeringShear == 1)
        for (int i = 3; i < 6; i++)
            t[i] *= 0.5;
    assign(t);
}

inline void T2Vector::setData(const Vector &d, double v) {
    if (d.Size() != 6) {
        sizeError("FATAL:T2Vector::T2Vector(Vector &, double): vector size not equal 6");
        return;
    }
    meanValue = v;
    double m = (d(0) + d(1) + d(2)) / 3.0;
    for (int i = 0; i < 3; i++) {
        store[6 + i] = d(i) - m;
        store[i] = store[6 + i] + v;
    }
    for (int i = 3; i < 6; i++)
        store[i] = store[6 + i] = d(i);
}

inline const Vector &T2Vector::tensorValue(int engineeringShear) const {
    return engineeringShear == 0 ? components : engineeringForm(store);
}

inline const Vector &T2Vector::deviator(int engineeringShear) const {
    return engineeringShear == 0 ? deviatoric : engineeringForm(store + 6);
}

inline double T2Vector::tensorLength() const { return std::sqrt(components && components); }

inline double T2Vector::deviatorLength() const { return std::sqrt(deviatoric && deviatoric); }

inline double T2Vector::octahedralShear(int engineeringShear) const {
    double oct = std::sqrt(1.0 / 3.0) * deviatorLength();
    return engineeringShear == 0 ? oct : 2.0 * oct;
}

inline int T2Vector::isZero() const {
    for (int i = 0; i < 6; i++)
        if (store[i] != 0.0)
            return 0;
    return 1;
}

// result_j = sum_{k<3} v_k M_kj + 2 v_{k+3} M_{k+3,j}
void doubledotproduct(Vector &result, const Vector &v, const Matrix &m);
// result_ij = sum_{k<3} A_ik B_kj + 2 A_i,k+3 B_k+3,j
void doubledotproduct(Matrix &result, const Matrix &a, const Matrix &b);
// result_ij = u_i v_j
void tensorProduct(Matrix &result, const Vector &u, const Vector &v);

#endif
