/*
 * Evaluates a piecewise linear backbone held as three points per direction. The slopes are derived
 * data: writing points, through set() or directly, leaves them stale until the matching compute
 * function has run, and the stress, tangent and zero-limit queries read points and slopes
 * together. The area and the ordering test need the points alone.
 */
#include "material/uniaxial/hysteretic/TrilinearEnvelope.h"

#include <cmath>

#include "core/TVL_Stream.h"

void TrilinearEnvelope::set(const double v[12]) {
    mom1p = v[0];
    rot1p = v[1];
    mom2p = v[2];
    rot2p = v[3];
    mom3p = v[4];
    rot3p = v[5];
    mom1n = v[6];
    rot1n = v[7];
    mom2n = v[8];
    rot2n = v[9];
    mom3n = v[10];
    rot3n = v[11];
}

void TrilinearEnvelope::computePositiveSlopes() {
    // Each divisor is a strain difference, so two equal neighbouring strains give no finite slope;
    // strainsOrdered() is the condition that rules this out.
    E1p = mom1p / rot1p;
    E2p = (mom2p - mom1p) / (rot2p - rot1p);
    E3p = (mom3p - mom2p) / (rot3p - rot2p);
}

void TrilinearEnvelope::computeNegativeSlopes() {
    E1n = mom1n / rot1n;
    E2n = (mom2n - mom1n) / (rot2n - rot1n);
    E3n = (mom3n - mom2n) / (rot3n - rot2n);
}

void TrilinearEnvelope::computeSlopes() {
    computePositiveSlopes();
    computeNegativeSlopes();
}

bool TrilinearEnvelope::strainsOrdered() const {
    return rot1p > 0.0 && rot2p > rot1p && rot3p > rot2p && rot1n < 0.0 && rot2n < rot1n && rot3n < rot2n;
}

double TrilinearEnvelope::area() const {
    // Sums trapezoids. On the negative side stress and strain are both negative, so the products
    // add: the points (10, 1) and (-10, -1) each contribute 5.
    return 0.5 * (mom1p * rot1p + (mom1p + mom2p) * (rot2p - rot1p) + (mom2p + mom3p) * (rot3p - rot2p) +
                  mom1n * rot1n + (mom1n + mom2n) * (rot2n - rot1n) + (mom2n + mom3n) * (rot3n - rot2n));
}

const char *TrilinearEnvelope::invalidUnloadingFactor(double beta) const {
    // The larger of the two strain ratios gives the smallest factor. With a ratio of 10 and beta
    // 400, 10^-400 underflows to 0 and is refused; beta 0 gives a factor of 1 and skips the test.
    if (beta > 0.0 && !std::isnormal(std::pow(std::fmax(rot3p / rot1p, rot3n / rot1n), -beta)))
        return "beta - the unloading factor (rot3/rot1)^-beta at the backbone's last points is no normal number";
    return nullptr;
}

double TrilinearEnvelope::posEnvStress(double x) const {
    if (x <= 0.0)
        return 0.0;
    if (x <= rot1p)
        return E1p * x;
    if (x <= rot2p)
        return mom1p + E2p * (x - rot1p);
    if (x <= rot3p || E3p > 0.0)
        return mom2p + E3p * (x - rot2p);
    return mom3p;
}

double TrilinearEnvelope::posEnvTangent(double x) const {
    if (x < 0.0)
        return E1p * 1.0e-9;
    if (x <= rot1p)
        return E1p;
    if (x <= rot2p)
        return E2p;
    if (x <= rot3p || E3p > 0.0)
        return E3p;
    return E1p * 1.0e-9;
}

double TrilinearEnvelope::negEnvStress(double x) const {
    if (x >= 0.0)
        return 0.0;
    if (x >= rot1n)
        return E1n * x;
    if (x >= rot2n)
        return mom1n + E2n * (x - rot1n);
    if (x >= rot3n || E3n > 0.0)
        return mom2n + E3n * (x - rot2n);
    return mom3n;
}

double TrilinearEnvelope::negEnvTangent(double x) const {
    if (x > 0.0)
        return E1n * 1.0e-9;
    if (x >= rot1n)
        return E1n;
    if (x >= rot2n)
        return E2n;
    if (x >= rot3n || E3n > 0.0)
        return E3n;
    return E1n * 1.0e-9;
}

double TrilinearEnvelope::posZeroLimit(double x) const {
    const double none = 1.0e16;
    if (x <= rot1p)
        return none;
    double limit = none;
    // The falling line is extended to zero: from stress 10 at strain 1 with slope -5 the limit is
    // 1 + 10/5 = 3.
    if (x <= rot2p && E2p < 0.0)
        limit = rot1p - mom1p / E2p;
    if (x > rot2p && E3p < 0.0)
        limit = rot2p - mom2p / E3p;
    // The extended line may leave its own branch before reaching zero. If the second branch ends
    // at strain 2 with stress 5 and the third is flat, the backbone still carries 5 at strain 3,
    // so there is no limit.
    if (limit == none || posEnvStress(limit) > 0.0)
        return none;
    return limit;
}

double TrilinearEnvelope::negZeroLimit(double x) const {
    const double none = -1.0e16;
    if (x >= rot1n)
        return none;
    double limit = none;
    // A negative slope means a falling magnitude on this side too, since stress and strain both
    // change sign.
    if (x >= rot2n && E2n < 0.0)
        limit = rot1n - mom1n / E2n;
    if (x < rot2n && E3n < 0.0)
        limit = rot2n - mom2n / E3n;
    if (limit == none || negEnvStress(limit) < 0.0)
        return none;
    return limit;
}

void TrilinearEnvelope::print(TVL_Stream &s) const {
    s << "mom1p: " << mom1p << "\n" << "rot1p: " << rot1p << "\n" << "E1p: " << E1p << "\n";
    s << "mom2p: " << mom2p << "\n" << "rot2p: " << rot2p << "\n" << "E2p: " << E2p << "\n";
    s << "mom3p: " << mom3p << "\n" << "rot3p: " << rot3p << "\n" << "E3p: " << E3p << "\n";
    s << "mom1n: " << mom1n << "\n" << "rot1n: " << rot1n << "\n" << "E1n: " << E1n << "\n";
    s << "mom2n: " << mom2n << "\n" << "rot2n: " << rot2n << "\n" << "E2n: " << E2n << "\n";
    s << "mom3n: " << mom3n << "\n" << "rot3n: " << rot3n << "\n" << "E3n: " << E3n << "\n";
}
