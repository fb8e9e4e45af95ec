#ifndef DualNumber_h
#define DualNumber_h

#include <cmath>

// A value with its derivative with respect to one parameter: the arithmetic of forward
// differentiation. Laws written over a scalar type evaluate their exact direct-differentiation
// sensitivity by running their own update on these values.
struct DualNumber {
    double v, d;
    DualNumber(double value = 0.0, double deriv = 0.0) : v(value), d(deriv) {}
};

inline DualNumber operator+(DualNumber a, DualNumber b) { return {a.v + b.v, a.d + b.d}; }
inline DualNumber operator-(DualNumber a, DualNumber b) { return {a.v - b.v, a.d - b.d}; }
inline DualNumber operator-(DualNumber a) { return {-a.v, -a.d}; }
inline DualNumber operator*(DualNumber a, DualNumber b) { return {a.v * b.v, a.d * b.v + a.v * b.d}; }
inline DualNumber operator/(DualNumber a, DualNumber b) {
    return {a.v / b.v, (a.d * b.v - a.v * b.d) / (b.v * b.v)};
}
inline DualNumber operator*(double a, DualNumber b) { return {a * b.v, a * b.d}; }
inline DualNumber operator*(DualNumber a, double b) { return {a.v * b, a.d * b}; }
inline DualNumber operator+(DualNumber a, double b) { return {a.v + b, a.d}; }
inline DualNumber operator+(double a, DualNumber b) { return {a + b.v, b.d}; }
inline DualNumber operator-(DualNumber a, double b) { return {a.v - b, a.d}; }
inline DualNumber operator-(double a, DualNumber b) { return {a - b.v, -b.d}; }
inline DualNumber operator/(DualNumber a, double b) { return {a.v / b, a.d / b}; }
inline DualNumber operator/(double a, DualNumber b) { return {a / b.v, -a * b.d / (b.v * b.v)}; }

// t^r with both varying; the logarithmic term only where t > 0
inline DualNumber pow(DualNumber t, DualNumber r) {
    const double p = std::pow(t.v, r.v);
    double d = t.d != 0.0 ? r.v * std::pow(t.v, r.v - 1.0) * t.d : 0.0;
    if (r.d != 0.0 && t.v > 0.0)
        d += p * std::log(t.v) * r.d;
    return {p, d};
}
inline DualNumber pow(DualNumber t, double r) { return pow(t, DualNumber(r)); }
inline DualNumber fabs(DualNumber a) { return a.v < 0.0 ? -a : a; }

inline double valueOf(double x) { return x; }
inline double valueOf(DualNumber x) { return x.v; }

#endif
