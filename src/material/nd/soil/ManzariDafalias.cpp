#include "material/nd/soil/ManzariDafalias.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "channel/Channel.h"
#include "core/SmallMatrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/StepState.h"
#include "material/nd/soil/ManzariDafalias3D.h"
#include "material/nd/soil/ManzariDafaliasPlaneStrain.h"
#include "material/nd/soil/SoilFormSupport.h"
#include "recorder/MaterialResponse.h"
#include "material/MaterialRecordChecks.h"

namespace {
const double PI = 4.0 * std::atan(1.0);
const double k23 = std::sqrt(2.0 / 3.0);
// the angle guard: the square root of the machine epsilon
const double angleGuard = std::sqrt(2.220446049250313e-16);
// weights of the tensor contraction on six-entry stress-like vectors
const double w[6] = {1.0, 1.0, 1.0, 2.0, 2.0, 2.0};
inline double one(int i) { return i < 3 ? 1.0 : 0.0; }
inline double trace(const double *v) { return v[0] + v[1] + v[2]; }
inline double contract(const double *a, const double *b) {
    double s = 0.0;
    for (int i = 0; i < 6; i++)
        s += w[i] * a[i] * b[i];
    return s;
}
inline double macaulay(double x) { return x > 0.0 ? x : 0.0; }
inline double step(double x) { return x > 0.0 ? 1.0 : 0.0; }
inline double signOf(double x) { return x < 0.0 ? -1.0 : 1.0; }
// determinant of the symmetric tensor (11 22 33 12 23 31)
inline double det(const double *t) {
    return t[0] * t[1] * t[2] + 2.0 * t[3] * t[4] * t[5] - t[0] * t[4] * t[4] - t[1] * t[5] * t[5] -
           t[2] * t[3] * t[3];
}
// t.t of the symmetric tensor in the same layout
inline void square(const double *t, double *s) {
    s[0] = t[0] * t[0] + t[3] * t[3] + t[5] * t[5];
    s[1] = t[3] * t[3] + t[1] * t[1] + t[4] * t[4];
    s[2] = t[5] * t[5] + t[4] * t[4] + t[2] * t[2];
    s[3] = t[0] * t[3] + t[3] * t[1] + t[5] * t[4];
    s[4] = t[3] * t[5] + t[1] * t[4] + t[4] * t[2];
    s[5] = t[0] * t[5] + t[3] * t[4] + t[5] * t[2];
}
// No infinite or NaN entry among the n: an exponent field of all ones, plus one in its lowest
// bit, carries into the sign bit, and no other exponent does; integer operations only, so the
// loop runs packed.
inline bool allFinite(const double *v, int n) {
    const std::uint64_t exponent = 0x7ff0000000000000ULL, lowest = 0x0010000000000000ULL;
    std::uint64_t carry = 0;
    for (int i = 0; i < n; i++) {
        std::uint64_t u;
        std::memcpy(&u, v + i, sizeof u);
        carry |= (u & exponent) + lowest;
    }
    return (carry >> 63) == 0;
}
inline void deviator(const double *v, double *d) {
    const double m = trace(v) / 3.0;
    for (int i = 0; i < 6; i++)
        d[i] = v[i] - m * one(i);
}
}  // namespace

ManzariDafalias::ManzariDafalias(int tag, int classTag, double k0, double spareValue, double poisson, double exponentK,
                                 double pRef, double a0, double hardening0, double cmValue, double mE, double mC,
                                 double kBE, double kBC, double kDE, double kDC, double eC0, double lam,
                                 double pcReference, double mInit, double zLimit, double czValue, double eInit,
                                 double density)
    : NDMaterial(tag, classTag == planeStrainClassTag ? planeStrainClassTag : 14012), K0(k0), spare(spareValue), nu(poisson), nK(exponentK), pa(pRef), A0(a0),
      h0(hardening0), cm(cmValue), Me(mE), Mc(mC), kbe(kBE), kbc(kBC), kde(kDE), kdc(kDC), ec0(eC0), lambda(lam),
      pcRef(pcReference), m0(mInit), zMax(zLimit), cz(czValue), e0(eInit), rho(density), bulkModulus(0.0),
      shearModulus(0.0), materialStage(0.0), iterationCount(0), strain(6), stress(6), tangent(6, 6),
      tangentC(6, 6), stateResponse(7), stateResponseC(7), dilatancy(0.0), powersPn(std::nan("")),
      powPaNK(std::pow(pa, nK)), powPnOneMinusNK(0.0) {
    initializeState();
}

ManzariDafalias::ManzariDafalias() : ManzariDafalias(14012) {}

ManzariDafalias::ManzariDafalias(int classTag)
    : ManzariDafalias(0, classTag, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                      1.0, 0.0, 0.0, 0.0, 0.0, 0.0) {}

void ManzariDafalias::initializeState() {
    for (int i = 0; i < 6; i++) {
        epsT[i] = epsC[i] = elasticStrainT[i] = elasticStrainC[i] = 0.0;
        stressT[i] = stressC[i] = alphaT[i] = alphaC[i] = fabricT[i] = fabricC[i] = 0.0;
    }
    yieldSizeT = yieldSizeC = m0;
    plasticMultiplier = 0.0;
    iterationCount = 0;
    strain.Zero();
    stress.Zero();
    // before the first trial the tangent is the elastic stiffness at rest, where the law takes
    // p_n = pa/100: K = K0 (1/100)^nK
    bulkModulus = K0 * pressureFactor(0.01);
    shearModulus = 1.5 * bulkModulus * (1.0 - 2.0 * nu) / (1.0 + nu);
    fillTangent(tangent);
    tangentBulk = bulkModulus;
    tangentShear = shearModulus;
    tangentC = tangent;
    stateResponse.Zero();
    stateResponseC.Zero();
}

// g from C = cos(theta - pi/3) and its slope from C and dC/dtheta = -sin(theta - pi/3), so that one
// cosine (and one sine) serves the three interpolations of an evaluation.
namespace {
inline double lodeFromCos(double C, double c) {
    const double D = 4.0 * (1.0 - c * c) * C * C;
    return ((2.0 * c - 1.0) * std::sqrt(5.0 * c * c + D - 4.0 * c) + 2.0 * (1.0 - c * c) * C) /
           ((1.0 - 2.0 * c) * (1.0 - 2.0 * c) + D);
}
inline double lodeSlopeFromCos(double C, double dC, double c) {
    const double D = 4.0 * (1.0 - c * c) * C * C, dDv = 8.0 * (1.0 - c * c) * C * dC;
    const double root = std::sqrt(5.0 * c * c + D - 4.0 * c);
    const double num = (2.0 * c - 1.0) * root + 2.0 * (1.0 - c * c) * C;
    const double dNum = (2.0 * c - 1.0) * 0.5 * dDv / root + 2.0 * (1.0 - c * c) * dC;
    const double den = (1.0 - 2.0 * c) * (1.0 - 2.0 * c) + D;
    return (dNum * den - num * dDv) / (den * den);
}
// Lode angle of the deviator t with J2 = t:t / 2 > 0
inline double lodeAngleOfDeviator(const double *t, double J2) {
    double x = 1.5 * std::sqrt(3.0) * det(t) / std::pow(J2, 1.5);
    x = x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x);
    return std::acos(x) / 3.0;
}
}  // namespace

double ManzariDafalias::lodeInterpolation(double th, double c) { return lodeFromCos(std::cos(th - PI / 3.0), c); }

double ManzariDafalias::lodeInterpolationSlope(double th, double c) {
    return lodeSlopeFromCos(std::cos(th - PI / 3.0), -std::sin(th - PI / 3.0), c);
}

double ManzariDafalias::lodeAngle(const double *v) {
    double t[6];
    deviator(v, t);
    const double J2 = 0.5 * contract(t, t);
    if (J2 <= 0.0)
        return 0.0;
    return lodeAngleOfDeviator(t, J2);
}

// (p/pa)^nK, by a square root for the usual exponent 1/2
double ManzariDafalias::pressureFactor(double pRatio) const {
    return nK == 0.5 ? std::sqrt(pRatio) : std::pow(pRatio, nK);
}

// p_n^(1 - nK) of the committed mean stress p_n (kept at pa/100 or above) in the secant law, formed
// again only when p_n changes.
void ManzariDafalias::updatePressurePowers(double pn) {
    if (pn == powersPn)
        return;
    powersPn = pn;
    powPnOneMinusNK = nK == 0.5 ? std::sqrt(pn) : std::pow(pn, 1.0 - nK);
}

// sigma = sigma_n + C (eps_e - eps_e_n), C = 2G Idev + K 1 (x) 1, with the secant bulk modulus of
// dp/dv = K0 (p/pa)^nK over the step (the tangent one for a step without volume change).
void ManzariDafalias::elasticStressUpdate(const double *sigN, const double *epsE, const double *epsEN, double *s,
                                          bool frozenModuli) {
    if (!frozenModuli) {
        double pn = trace(sigN) / 3.0;
        if (pn < pa / 100.0)
            pn = pa / 100.0;
        updatePressurePowers(pn);
        const double dv = trace(epsE) - trace(epsEN);
        double K;
        if (std::fabs(dv) < 1.0e-13)
            K = K0 * pressureFactor(pn / pa);
        else {
            // p^(1 - nK) reached by the step; at zero or below the law has no pressure for it (the
            // power of a negative base is not taken): the modulus is the NaN that marks it
            const double base = powPnOneMinusNK + (1.0 - nK) * K0 * dv / powPaNK;
            if (base > 0.0) {
                const double pEnd = nK == 0.5 ? base * base : std::pow(base, 1.0 / (1.0 - nK));
                K = (pEnd - pn) / dv;
            } else {
                K = std::nan("");
            }
        }
        bulkModulus = K;
        shearModulus = 1.5 * K * (1.0 - 2.0 * nu) / (1.0 + nu);
    }
    const double K = bulkModulus, G = shearModulus;
    double de[6];
    for (int i = 0; i < 6; i++)
        de[i] = epsE[i] - epsEN[i];
    const double dv = de[0] + de[1] + de[2];
    for (int i = 0; i < 3; i++)
        s[i] = sigN[i] + K * dv + 2.0 * G * (de[i] - dv / 3.0);
    for (int i = 3; i < 6; i++)
        s[i] = sigN[i] + G * de[i];
}

void ManzariDafalias::fillTangent(Matrix &C) const {
    const double K = bulkModulus, G = shearModulus;
    C.Zero();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            C(i, j) = K + 2.0 * G * ((i == j ? 1.0 : 0.0) - 1.0 / 3.0);
    for (int i = 3; i < 6; i++)
        C(i, i) = G;
}

// The residual of the corrector at x = (eps_e, alpha, m, z, dl); the quantities it forms stay in
// `ev` for the Jacobian at the same x.
bool ManzariDafalias::residualAt(const double *x, bool frozenModuli, double *R) {
    Evaluation &e = ev;
    const double *epsE = x, *alpha = x + 6, *z = x + 13;
    const double m = x[12], dl = x[19];
    for (int i = 0; i < numUnknowns; i++)
        e.x[i] = x[i];

    elasticStressUpdate(stressC, epsE, elasticStrainC, e.sg, frozenModuli);
    const double p = trace(e.sg) / 3.0;
    e.p = p;
    // a pressure the elastic law has none for (its NaN mark) is tested as such, not compared
    if (std::isnan(p) || !(p > 0.0))
        return false;
    double *F = e.F;
    for (int i = 0; i < 6; i++)
        F[i] = e.sg[i] - p * one(i) - p * alpha[i];
    const double normF = std::sqrt(contract(F, F));
    e.normF = normF;
    if (!(normF > 0.0))
        return false;
    double *n = e.n;
    for (int i = 0; i < 6; i++)
        n[i] = F[i] / normF;
    const double psi = e0 - (1.0 + e0) * trace(epsT) - (ec0 - lambda * std::log(p / pcRef));
    e.psi = psi;
    // Lode angle of F from its deviator, kept for the gradient of cos 3 theta
    deviator(F, e.t);
    e.J2 = 0.5 * contract(e.t, e.t);
    const double th = e.J2 <= 0.0 ? 0.0 : lodeAngleOfDeviator(e.t, e.J2);
    e.theta = th;
    const double Cth = std::cos(th - PI / 3.0);
    const double gM = lodeFromCos(Cth, Me / Mc), gB = lodeFromCos(Cth, kbe / kbc), gD = lodeFromCos(Cth, kde / kdc);
    e.gM = gM;
    e.gB = gB;
    e.gD = gD;
    const double Mb = gB * kbc * macaulay(-psi) + gM * Mc - m;
    const double Md = gD * kdc * psi + gM * Mc - m;
    e.Mb = Mb;
    e.Md = Md;
    double *d = e.d, *b = e.b;
    for (int i = 0; i < 6; i++) {
        d[i] = k23 * Md * n[i] - alpha[i];
        b[i] = k23 * Mb * n[i] - alpha[i];
    }
    const double bref = 2.0 * k23 * Mb;
    const double zn = contract(z, n), dn = contract(d, n), bn = contract(b, n);
    const double Ad = A0 * (1.0 + macaulay(zn));
    const double D = Ad * dn;
    const double h = h0 * std::fabs(bn) / (bref - std::fabs(bn));
    const double negD = macaulay(-D);
    e.bref = bref;
    e.zn = zn;
    e.dn = dn;
    e.bn = bn;
    e.Ad = Ad;
    e.D = D;
    e.h = h;
    e.negD = negD;
    dilatancy = D;

    for (int i = 0; i < 6; i++) {
        R[i] = epsE[i] - (elasticStrainC[i] + epsT[i] - epsC[i]) + dl * w[i] * (n[i] + D / 3.0 * one(i));
        R[6 + i] = alpha[i] - alphaC[i] - dl * h * b[i];
        R[13 + i] = z[i] - fabricC[i] + dl * cz * negD * (zMax * n[i] + z[i]);
    }
    R[12] = m - yieldSizeC - dl * cm * (1.0 + e0) * D;
    R[19] = normF - k23 * m * p;
    for (int i = 0; i < numUnknowns; i++)
        if (!std::isfinite(R[i]))
            return false;
    return true;
}

// The derivative of the residual at the x of the last residualAt, column-major, with K, G frozen
// or (exactModuli) with the secant moduli moving. Each intermediate quantity carries its gradient
// over the unknowns it depends on: the stress and F over eps_e and alpha (columns 0-11), the
// images and h also over m (12), the dilatancy also over z (13-18); dl (19) enters explicitly.
bool ManzariDafalias::jacobianAtLast(double *J, bool exactModuli) {
    const int N = numUnknowns, NS = 12, NM = 13, NZ = 19;
    const Evaluation &e = ev;
    const double *epsE = e.x, *alpha = e.x + 6, *z = e.x + 13;
    const double m = e.x[12], dl = e.x[19];
    const double K = bulkModulus, G = shearModulus;
    const double p = e.p, normF = e.normF, psi = e.psi, th = e.theta, Mb = e.Mb, Md = e.Md, bref = e.bref;
    const double zn = e.zn, dn = e.dn, bn = e.bn, Ad = e.Ad, D = e.D, h = e.h, negD = e.negD;
    const double gB = e.gB, gD = e.gD;
    const double *n = e.n, *d = e.d, *b = e.b;

    // With exact moduli the secant K(dv) (and G = c K) moves with the elastic volume of the step:
    // d(sigma) gains dK/d(dv) (dv 1 + 2c dev(d eps_e)) (x) 1, and dp/d(eps_e) is the tangent
    // modulus at the end of the step.
    double extra[6] = {0, 0, 0, 0, 0, 0};
    double Kend = K;
    const double dvStep = trace(epsE) - trace(elasticStrainC);
    if (exactModuli) {
        double pn = trace(stressC) / 3.0;
        if (pn < pa / 100.0)
            pn = pa / 100.0;
        // without volume change the secant is the tangent, and its slope half the tangent's
        double dKdv = 0.5 * nK * K * K / pn;
        if (std::fabs(dvStep) >= 1.0e-13) {
            Kend = K0 * pressureFactor((pn + K * dvStep) / pa);
            dKdv = (Kend - K) / dvStep;
        }
        const double c = G / K;
        for (int i = 0; i < 6; i++) {
            const double dev = i < 3 ? epsE[i] - elasticStrainC[i] - dvStep / 3.0 : 0.5 * (epsE[i] - elasticStrainC[i]);
            extra[i] = dKdv * (dvStep * one(i) + 2.0 * c * dev);
        }
    }
    // dP is Kend on the normal elastic strains, dF spans columns 0-11
    double dP[NS] = {Kend, Kend, Kend, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    double dF[6][NS], dNormF[NS], dN[6][NS];
    for (int i = 0; i < 6; i++) {
        for (int j = 0; j < 6; j++) {
            const double Cij = i < 3 && j < 3 ? K + 2.0 * G * ((i == j ? 1.0 : 0.0) - 1.0 / 3.0) : (i == j ? G : 0.0);
            dF[i][j] = Cij + extra[i] * one(j) - (one(i) + alpha[i]) * dP[j];
        }
        for (int j = 6; j < NS; j++)
            dF[i][j] = 0.0;
        dF[i][6 + i] -= p;
    }
    for (int j = 0; j < NS; j++) {
        double s = 0.0;
        for (int k = 0; k < 6; k++)
            s += w[k] * n[k] * dF[k][j];
        dNormF[j] = s;
    }
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < NS; j++)
            dN[i][j] = (dF[i][j] - n[i] * dNormF[j]) / normF;

    // Lode angle: d theta = -d(cos 3 theta) / (3 sin 3 theta), at an angle kept off the ends where
    // the interpolations are flat
    double t2[6], dxdF[6];
    const double *t = e.t;
    square(t, t2);
    const double J2 = e.J2, J3 = det(t);
    const double tr2 = trace(t2) / 3.0;
    const double J2r = std::sqrt(J2), J2to15 = J2 * J2r, J2to25 = J2 * J2to15;
    for (int k = 0; k < 6; k++)
        dxdF[k] = J2 < 1.0e-30 ? 0.0
                               : 1.5 * std::sqrt(3.0) * w[k] * ((t2[k] - tr2 * one(k)) / J2to15 - 1.5 * J3 * t[k] / J2to25);
    double thG = th;
    if (thG <= angleGuard)
        thG = angleGuard;
    else if (PI / 3.0 - thG <= angleGuard)
        thG = PI / 3.0 - angleGuard;
    const double dThdX = -1.0 / (3.0 * std::sin(3.0 * thG));
    const double CG = std::cos(thG - PI / 3.0), dCG = -std::sin(thG - PI / 3.0);
    const double sM = lodeSlopeFromCos(CG, dCG, Me / Mc) * dThdX, sB = lodeSlopeFromCos(CG, dCG, kbe / kbc) * dThdX,
                 sD = lodeSlopeFromCos(CG, dCG, kde / kdc) * dThdX;

    double dMb[NM], dMd[NM];
    for (int j = 0; j < NS; j++) {
        double dx = 0.0;
        for (int k = 0; k < 6; k++)
            dx += dxdF[k] * dF[k][j];
        const double dpsi = lambda / p * dP[j];
        dMb[j] = kbc * (macaulay(-psi) * sB * dx - step(-psi) * gB * dpsi) + Mc * sM * dx;
        dMd[j] = kdc * (psi * sD * dx + gD * dpsi) + Mc * sM * dx;
    }
    dMb[12] = -1.0;
    dMd[12] = -1.0;

    // dDil over columns 0-18, dH and db over 0-12
    double dDil[NZ], dH[NM], db[6][NM];
    const double den = (bref - std::fabs(bn)) * (bref - std::fabs(bn));
    // one column j: dNkj(k) gives dN over the unknown (0 for m), unitK the k of d(alpha_k)/d(alpha_k)
    auto dilatancyColumn = [&](int j, auto dNkjOf, int unitK) {
        double ddn = 0.0, dbn = 0.0, dzn = 0.0;
        for (int k = 0; k < 6; k++) {
            const double dNkj = dNkjOf(k);
            const double unit = k == unitK ? 1.0 : 0.0;
            const double ddk = k23 * (n[k] * dMd[j] + Md * dNkj) - unit;
            const double dbk = k23 * (n[k] * dMb[j] + Mb * dNkj) - unit;
            db[k][j] = dbk;
            ddn += w[k] * (n[k] * ddk + d[k] * dNkj);
            dbn += w[k] * (n[k] * dbk + b[k] * dNkj);
            dzn += w[k] * (z[k] * dNkj);
        }
        dDil[j] = A0 * step(zn) * dzn * dn + Ad * ddn;
        dH[j] = h0 * (bref * signOf(bn) * dbn - std::fabs(bn) * 2.0 * k23 * dMb[j]) / den;
    };
    for (int j = 0; j < NS; j++)
        dilatancyColumn(j, [&dN, j](int k) { return dN[k][j]; }, j - 6);
    dilatancyColumn(12, [](int) { return 0.0; }, -1);
    for (int k = 0; k < 6; k++)
        dDil[13 + k] = A0 * step(zn) * (w[k] * n[k]) * dn;

    auto at = [J](int i, int j) -> double & { return J[i + numUnknowns * j]; };
    // the entries no column below writes: the yield row under m and dl, the alpha rows and the
    // yield row under z
    at(19, 12) = at(19, 19) = 0.0;
    for (int j = NM; j < NZ; j++) {
        for (int i = 6; i < 12; i++)
            at(i, j) = 0.0;
        at(19, j) = 0.0;
    }
    const double c1 = cm * (1.0 + e0);
    double dlw[6], zDir[6];
    for (int i = 0; i < 6; i++) {
        dlw[i] = dl * w[i];
        zDir[i] = zMax * n[i] + z[i];
    }
    const double dlcz = dl * cz, minusDl = -dl;
    // columns of eps_e and alpha (dN nonzero), of m (dN zero), of z (no alpha rows)
    for (int j = 0; j < NS; j++) {
        const double dNegD = -step(-D) * dDil[j];
        double *col = J + numUnknowns * j;
        for (int i = 0; i < 6; i++) {
            const double dNij = dN[i][j];
            col[i] = dlw[i] * (dNij + one(i) * dDil[j] / 3.0);
            col[6 + i] = minusDl * (dH[j] * b[i] + h * db[i][j]);
            col[13 + i] = dlcz * (dNegD * zDir[i] + negD * (zMax * dNij + 0.0));
        }
        col[12] = -dl * c1 * dDil[j];
    }
    {
        const int j = 12;
        const double dNegD = -step(-D) * dDil[j];
        double *col = J + numUnknowns * j;
        for (int i = 0; i < 6; i++) {
            col[i] = dlw[i] * (0.0 + one(i) * dDil[j] / 3.0);
            col[6 + i] = minusDl * (dH[j] * b[i] + h * db[i][j]);
            col[13 + i] = dlcz * (dNegD * zDir[i] + negD * (zMax * 0.0 + 0.0));
        }
        col[12] = -dl * c1 * dDil[j];
    }
    for (int j = NM; j < NZ; j++) {
        const double dNegD = -step(-D) * dDil[j];
        double *col = J + numUnknowns * j;
        for (int i = 0; i < 6; i++) {
            col[i] = dlw[i] * (0.0 + one(i) * dDil[j] / 3.0);
            col[13 + i] = dlcz * (dNegD * zDir[i] + negD * (zMax * 0.0 + (j == 13 + i ? 1.0 : 0.0)));
        }
        col[12] = -dl * c1 * dDil[j];
    }
    for (int j = 0; j < NS; j++)
        at(19, j) = dNormF[j] - k23 * m * dP[j];
    for (int i = 0; i < 6; i++) {
        at(i, i) += 1.0;
        at(6 + i, 6 + i) += 1.0;
        at(13 + i, 13 + i) += 1.0;
        at(i, 19) = w[i] * (n[i] + D / 3.0 * one(i));
        at(6 + i, 19) = -h * b[i];
        at(13 + i, 19) = cz * negD * (zMax * n[i] + z[i]);
    }
    at(12, 12) += 1.0;
    at(12, 19) = -c1 * D;
    at(19, 12) -= k23 * p;
    return allFinite(J, N * N);
}

bool ManzariDafalias::evaluate(const double *x, bool frozenModuli, double *R, double *J, bool exactModuli) {
    if (!residualAt(x, frozenModuli, R))
        return false;
    return J == nullptr || jacobianAtLast(J, exactModuli);
}

bool ManzariDafalias::computeResidual(const double *x, double *R, bool frozenModuli) {
    return evaluate(x, frozenModuli, R, nullptr);
}

bool ManzariDafalias::computeJacobian(const double *x, double *R, double *J, bool exactModuli) {
    return evaluate(x, false, R, J, exactModuli);
}

// Newton on the 20 unknowns (the matrix with the secant moduli moving) until the residual norm
// (the yield row divided by the pressure scale of the step) is below 1e-10, each step halved (up
// to 10 times) while it does not reduce that norm or leaves the admissible range; false after 200
// steps or on a singular matrix.
bool ManzariDafalias::newtonSolve(double *x) {
    const int N = numUnknowns;
    double pScale = trace(stressC) / 3.0;
    if (pScale < pa / 100.0)
        pScale = pa / 100.0;
    auto norm = [pScale](const double *R) {
        double s = 0.0;
        for (int i = 0; i < 19; i++)
            s += R[i] * R[i];
        return std::sqrt(s + (R[19] / pScale) * (R[19] / pScale));
    };
    iterationCount = 0;
    if (!residualAt(x, false, RWork))
        return false;
    double current = norm(RWork);
    while (current >= 1.0e-10) {
        if (iterationCount >= 200)
            return false;
        iterationCount++;
        // the last residual evaluated is the one at x (the start or the accepted step)
        if (!jacobianAtLast(JWork, true))
            return false;
        if (!solveNewtonSystem(JWork, RWork))
            return false;
        double step[N], trial[N];
        for (int i = 0; i < N; i++)
            step[i] = RWork[i];
        double t = 1.0;
        bool accepted = false;
        for (int cut = 0; cut <= 10 && !accepted; cut++, t *= 0.5) {
            for (int i = 0; i < N; i++)
                trial[i] = x[i] - t * step[i];
            if (!residualAt(trial, false, RWork))
                continue;
            const double next = norm(RWork);
            if (next < current || cut == 10) {
                for (int i = 0; i < N; i++)
                    x[i] = trial[i];
                current = next;
                accepted = true;
            }
        }
        if (!accepted)
            return false;
    }
    return true;
}

// J dx = R in place on R, by fixed-size LU with partial pivoting. Without softening of the fabric
// (D >= 0) its six rows are unit rows, dz = R_z: the other 14 equations, less their z columns times
// R_z, are solved alone.
bool ManzariDafalias::solveNewtonSystem(double *J, double *R) {
    const int N = numUnknowns, NR = numUnknowns - 6;
    // rows 13-18 read column by column, where they lie side by side, without branches: a sum of
    // the distances to the unit rows, 0 only when each is 0 (NaN for a NaN entry)
    double distance = 0.0;
    for (int j = 0; j < N; j++) {
        const double *col = J + 13 + N * j;
        for (int k = 0; k < 6; k++)
            distance += std::fabs(col[k] - (13 + k == j ? 1.0 : 0.0));
    }
    const bool unitRows = distance == 0.0;
    if (!unitRows) {
        if (SmallMatrix::luFactor<N>(J, pivots) != 0)
            return false;
        SmallMatrix::luSolve<N>(J, pivots, R);
        return true;
    }
    // unknowns and equations 0-12 and 19 of the full system
    auto full = [](int k) { return k < 13 ? k : 19; };
    // each column: rows 0-12 side by side, then row 19
    for (int c = 0; c < NR; c++) {
        const double *from = J + N * full(c);
        double *to = reducedJ + NR * c;
        std::memcpy(to, from, sizeof(double) * 13);
        to[13] = from[19];
    }
    for (int r = 0; r < NR; r++) {
        double b = R[full(r)];
        for (int k = 13; k < 19; k++)
            b -= J[full(r) + N * k] * R[k];
        reducedR[r] = b;
    }
    if (SmallMatrix::luFactor<NR>(reducedJ, pivots) != 0)
        return false;
    SmallMatrix::luSolve<NR>(reducedJ, pivots, reducedR);
    for (int r = 0; r < NR; r++)
        R[full(r)] = reducedR[r];
    return true;
}

void ManzariDafalias::fillState() {
    const double pm = trace(stressT) / 3.0;
    double s[6];
    deviator(stressT, s);
    stateResponse(0) = pm;
    stateResponse(1) = std::sqrt(1.5 * contract(s, s));
    stateResponse(2) = e0 - (1.0 + e0) * trace(epsT);
    stateResponse(3) = pm > 0.0 ? stateResponse(2) - (ec0 - lambda * std::log(pm / pcRef)) : 0.0;
    stateResponse(4) = yieldSizeT;
    stateResponse(5) = plasticMultiplier;
    stateResponse(6) = iterationCount;
}

void ManzariDafalias::publishTrial() {
    for (int i = 0; i < 6; i++) {
        strain(i) = epsT[i];
        stress(i) = stressT[i];
    }
}

void ManzariDafalias::restoreCommitted() {
    for (int i = 0; i < 6; i++) {
        epsT[i] = epsC[i];
        elasticStrainT[i] = elasticStrainC[i];
        stressT[i] = stressC[i];
        alphaT[i] = alphaC[i];
        fabricT[i] = fabricC[i];
    }
    yieldSizeT = yieldSizeC;
    tangent = tangentC;
    tangentBulk = tangentShear = std::nan("");
    stateResponse = stateResponseC;
    plasticMultiplier = stateResponseC(5);
    publishTrial();
}

int ManzariDafalias::implicitIntegrate() {
    for (int i = 0; i < 6; i++)
        epsT[i] = strain(i);
    double epsETrial[6], sigTrial[6];
    for (int i = 0; i < 6; i++)
        epsETrial[i] = elasticStrainC[i] + epsT[i] - epsC[i];
    elasticStressUpdate(stressC, epsETrial, elasticStrainC, sigTrial, false);
    // compression positive: a trial without a compressive mean stress is one the sand cannot take
    const char *noPressure = " leaves the sand no compressive mean stress: the law counts compression positive (positive "
                             "normal strains compress the sand) and a sand carries no tension\n";
    if (std::isnan(bulkModulus)) {
        errorStream << "ManzariDafalias::implicitIntegrate - the trial strain, an extension beyond what the elastic "
                       "law gives from p = "
                    << std::fmax(trace(stressC) / 3.0, pa / 100.0) << "," << noPressure;
        restoreCommitted();
        return -1;
    }

    double s[6];
    const double pTrial = trace(sigTrial) / 3.0;
    for (int i = 0; i < 6; i++)
        s[i] = sigTrial[i] - pTrial * one(i) - pTrial * alphaC[i];
    const double f = std::sqrt(contract(s, s)) - k23 * yieldSizeC * pTrial;
    if (!std::isfinite(f)) {
        errorStream << "ManzariDafalias::implicitIntegrate - the trial stress is not finite\n";
        restoreCommitted();
        return -1;
    }
    // (zero stress, at rest, is the one state without compression it takes)
    if (pTrial < 0.0 || (f > 1.0e-5 && !(pTrial > 0.0))) {
        errorStream << "ManzariDafalias::implicitIntegrate - the trial strain, of mean stress p = " << pTrial << ","
                    << noPressure;
        restoreCommitted();
        return -1;
    }
    if (f <= 1.0e-5) {
        for (int i = 0; i < 6; i++) {
            elasticStrainT[i] = epsETrial[i];
            stressT[i] = sigTrial[i];
            alphaT[i] = alphaC[i];
            fabricT[i] = fabricC[i];
        }
        yieldSizeT = yieldSizeC;
        plasticMultiplier = 0.0;
        iterationCount = 0;
    } else {
        for (int i = 0; i < 6; i++) {
            xWork[i] = epsETrial[i];
            xWork[6 + i] = alphaC[i];
            xWork[13 + i] = fabricC[i];
        }
        xWork[12] = yieldSizeC;
        xWork[19] = 0.0;
        if (!newtonSolve(xWork)) {
            errorStream << "ManzariDafalias::implicitIntegrate - the plastic corrector failed after " << iterationCount
                        << " Newton iterations (p <= 0, a singular or non-finite Jacobian, or no convergence)\n";
            restoreCommitted();
            return -1;
        }
        for (int i = 0; i < 6; i++) {
            elasticStrainT[i] = xWork[i];
            alphaT[i] = xWork[6 + i];
            fabricT[i] = xWork[13 + i];
        }
        yieldSizeT = xWork[12];
        plasticMultiplier = xWork[19];
        // the last residual was evaluated at the solution: its stress and moduli are the trial's
        for (int i = 0; i < 6; i++)
            stressT[i] = ev.sg[i];
    }
    if (bulkModulus != tangentBulk || shearModulus != tangentShear) {
        fillTangent(tangent);
        tangentBulk = bulkModulus;
        tangentShear = shearModulus;
    }
    fillState();
    publishTrial();
    return 0;
}

int ManzariDafalias::commitState() {
    for (int i = 0; i < 6; i++) {
        epsC[i] = epsT[i];
        elasticStrainC[i] = elasticStrainT[i];
        stressC[i] = stressT[i];
        alphaC[i] = alphaT[i];
        fabricC[i] = fabricT[i];
    }
    yieldSizeC = yieldSizeT;
    tangentC = tangent;
    stateResponseC = stateResponse;
    return 0;
}

int ManzariDafalias::revertToLastCommit() {
    restoreCommitted();
    return 0;
}

// The state reached in an initial-state analysis survives the domain's revertToStart.
int ManzariDafalias::revertToStart() {
    if (!theInitialStateAnalysisFlag)
        initializeState();
    return 0;
}

NDMaterial *ManzariDafalias::getCopy(const char *type) {
    switch (SoilFormSupport::formOfCopy(type, "ManzariDafalias")) {
    case SoilFormSupport::Form::PlaneStrain:
        return new ManzariDafaliasPlaneStrain(getTag(), K0, spare, nu, nK, pa, A0, h0, cm, Me, Mc, kbe, kbc, kde, kdc,
                                              ec0, lambda, pcRef, m0, zMax, cz, e0, rho);
    case SoilFormSupport::Form::ThreeDimensional:
        return new ManzariDafalias3D(getTag(), K0, spare, nu, nK, pa, A0, h0, cm, Me, Mc, kbe, kbc, kde, kdc, ec0,
                                     lambda, pcRef, m0, zMax, cz, e0, rho);
    default:
        return nullptr;
    }
}

NDMaterial *ManzariDafalias::getCopy() {
    SoilFormSupport::refuseOnPrototype("ManzariDafalias", "getCopy");
    return nullptr;
}
const char *ManzariDafalias::getType() const {
    SoilFormSupport::refuseOnPrototype("ManzariDafalias", "getType");
    return "ManzariDafalias";
}
int ManzariDafalias::getOrder() const {
    SoilFormSupport::refuseOnPrototype("ManzariDafalias", "getOrder");
    return 0;
}

Response *ManzariDafalias::setResponse(const char **argv, int argc, TVL_Stream &) {
    return SoilFormSupport::formResponse(this, argv, argc, stateResponse);
}

int ManzariDafalias::getResponse(int responseID, Information &info) {
    return SoilFormSupport::formResponseValue(this, responseID, info, stateResponse);
}

int ManzariDafalias::setParameter(const char **argv, int argc, Parameter &param) {
    return SoilFormSupport::stageParameter(this, argv, argc, param);
}

// The stage is kept (1 an integer, 5 a double) and changes nothing: the model is the same at every
// stage, its gravity state coming from an initial-state analysis.
int ManzariDafalias::updateParameter(int parameterID, Information &info) {
    if (parameterID == 1)
        materialStage = static_cast<double>(info.theInt);
    else if (parameterID == 5)
        materialStage = info.theDouble;
    return 0;
}

namespace {
// tag, form, 22 constants, the stage and the committed yield size, the committed strain, elastic
// strain, stress, back stress ratio and fabric (6 each), tangent (36) and state (7)
constexpr int mdRecordSize = 2 + 22 + 2 + 5 * 6 + 36 + 7;

SoilFormSupport::Form formOf(const ManzariDafalias *m) {
    if (dynamic_cast<const ManzariDafalias3D *>(m) != nullptr)
        return SoilFormSupport::Form::ThreeDimensional;
    if (dynamic_cast<const ManzariDafaliasPlaneStrain *>(m) != nullptr)
        return SoilFormSupport::Form::PlaneStrain;
    return SoilFormSupport::Form::None;
}
}  // namespace

// The record: the constants and the committed state; pa^nK is rebuilt from them and the trial
// state restarts at the committed one.
int ManzariDafalias::sendSelf(int commitTag, Channel &theChannel) {
    static Vector record(mdRecordSize);
    using SoilFormSupport::put;
    int at = 0;
    put(record, at, getTag());
    put(record, at, SoilFormSupport::formCode(formOf(this)));
    for (double v : {K0, spare, nu, nK, pa, A0, h0, cm, Me, Mc, kbe, kbc, kde, kdc, ec0, lambda, pcRef, m0, zMax, cz,
                     e0, rho, materialStage, yieldSizeC})
        put(record, at, v);
    for (const double *a : {epsC, elasticStrainC, stressC, alphaC, fabricC})
        for (int i = 0; i < 6; i++)
            put(record, at, a[i]);
    put(record, at, tangentC);
    put(record, at, stateResponseC);
    if (theChannel.sendVector(getDbTag(), commitTag, record) < 0)
        return SoilFormSupport::refuseSend("ManzariDafalias");
    return 0;
}

int ManzariDafalias::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector record(mdRecordSize);
    if (theChannel.recvVector(getDbTag(), commitTag, record) < 0)
        return SoilFormSupport::refuseRecv("ManzariDafalias");
    using SoilFormSupport::take;
    int at = 0;
    int tag = 0;
    if (!RecordChecks::storedInt(record, 0, tag)) {
        errorStream << "ManzariDafalias::recvSelf - the record is not one of a ManzariDafalias\n";
        return -1;
    }
    take(record, at);
    if (take(record, at) != SoilFormSupport::formCode(formOf(this))) {
        errorStream << "ManzariDafalias::recvSelf - the record is of another form of the material\n";
        return -1;
    }
    // the parameters as the command takes them (K0, pa and pcRef positive, nu in (-1, 0.5), nK
    // not 1), the stage and the state finite
    using RecordChecks::positive;
    const char *name = "ManzariDafalias";
    if (!MaterialRecordChecks::stored(record, name, tag,
                                      {{2, "K0", positive}, {3, "spare"}, {4, "nu", RecordChecks::open(-1.0, 0.5)},
                                       MaterialRecordChecks::except(5, "nK", 1.0), {6, "pa", positive}, {7, "A0"},
                                       {8, "h0"}, {9, "cm"}, {10, "Me"}, {11, "Mc", positive}, {12, "kbe"},
                                       {13, "kbc", positive}, {14, "kde"}, {15, "kdc", positive}, {16, "ec0"}, {17, "lambda"}, {18, "pcRef", positive},
                                       {19, "m0"}, {20, "zMax"}, {21, "cz"}, {22, "e0"}, {23, "rho"},
                                       {24, "materialStage"}, {25, "yield surface size"}}) ||
        !RecordChecks::finiteEntries(record, name, tag, "committed state entry", 26, mdRecordSize))
        return -1;
    setTag(tag);
    for (double *v : {&K0, &spare, &nu, &nK, &pa, &A0, &h0, &cm, &Me, &Mc, &kbe, &kbc, &kde, &kdc, &ec0, &lambda,
                      &pcRef, &m0, &zMax, &cz, &e0, &rho, &materialStage, &yieldSizeC})
        *v = take(record, at);
    for (double *a : {epsC, elasticStrainC, stressC, alphaC, fabricC})
        for (int i = 0; i < 6; i++)
            a[i] = take(record, at);
    take(record, at, tangentC);
    take(record, at, stateResponseC);
    powPaNK = std::pow(pa, nK);
    powersPn = std::nan("");
    restoreCommitted();
    return 0;
}

void ManzariDafalias::Print(TVL_Stream &s, int) { s << "ManzariDafalias\n"; }
