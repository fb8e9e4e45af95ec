/*
 * Derives the force-slip backbone of anchored bars from material and geometry data and hands it to
 * the four-point pinching rules of the base class. The constructor runs the chain once: bond
 * stresses, then both envelopes with the pinching ratios and strength limit, then initialize().
 * After that the base class drives the response, and updateDamage() supplies the damage growth
 * that depends on the damage code.
 */
#include "material/uniaxial/hysteretic/BarSlipMaterial.h"

#include <algorithm>
#include <cmath>

#include "core/TVL_Stream.h"

BarSlipMaterial::BarSlipMaterial(int tag, double f_c, double f_y, double E_s, double f_u, double E_h, double d_b,
                                 double l_d, int n_b, double w, double dep, int bond, int location, int damage,
                                 int unitCode)
    : FourPointPinchingMaterial(tag, 19), fc(f_c), fy(f_y), Es(E_s), fu(f_u), Eh(E_h), db(d_b), ld(l_d), nb(n_b),
      width(w), depth(dep), bsflag(bond), type(location), damageCode(damage), unit(unitCode),
      posSlipEnvelope(4, 2), negSlipEnvelope(4, 2) {
    pathAdditions = true;
    double ratios[6] = {0.25, 0.25, 0.0, 0.25, 0.25, 0.0};
    double g[15] = {0.3, 0.0, 0.1, 0.0, 0.4, 0.6, 0.0, 0.2, 0.0, 0.25, 0.7, 0.3, 0.5, 0.1, 0.0};
    // Code 0 clears all fifteen damage values, code 1 the last five, and code 2 replaces four of
    // those five. The last entry, g[14], is overwritten by computeEnvelopes() for every code, so
    // that call must follow this block.
    if (damageCode == 0) {
        std::fill(g, g + 15, 0.0);
    } else if (damageCode == 1) {
        std::fill(g + 10, g + 15, 0.0);
    } else if (damageCode == 2) {
        g[10] = 11.8986;
        g[11] = 0.0;
        g[12] = 3.9694;
        g[13] = 0.0;
    }
    // The envelopes need the bond stresses, and they index their unit tables with unit - 1, so a
    // unit of 0 must have been resolved here first.
    computeBondStresses();
    computeEnvelopes(ratios, g[14]);  // also the strength-damage limit and the pinching ratios

    double b[16];
    for (int i = 0; i < 4; i++) {
        // The base class takes force before slip, the reverse of the matrix columns: b[0] and b[1]
        // are force and slip of the first pull-out point, and push-in starts at b[8].
        b[2 * i] = posSlipEnvelope(i, 1);
        b[2 * i + 1] = posSlipEnvelope(i, 0);
        b[8 + 2 * i] = negSlipEnvelope(i, 1);
        b[8 + 2 * i + 1] = negSlipEnvelope(i, 0);
    }
    initialize(b, ratios, g, 10.0);
}

// tau = c sqrt(fc), c by unit and bond condition: elastic and yield tension, elastic and yield
// compression, residual.
void BarSlipMaterial::computeBondStresses() {
    // Only MPa and psi can be inferred: an fc of 30 gives unit 1 and an fc of 4000 gives unit 2.
    // The result is stored, so getCopy() passes on the resolved unit.
    if (unit == 0)
        unit = fc < 1000.0 ? 1 : 2;
    static const double c[6][2][5] = {
        {{1.8, 0.4, 2.2, 3.7, 0.15}, {1.8, 0.05, 2.2, 3.7, 0.15}},          // MPa
        {{21.0, 4.8, 26.0, 43.0, 1.8}, {10.0, 0.6, 13.0, 21.0, 0.6}},       // psi
        {{56.92, 12.65, 69.57, 117.0, 4.74}, {56.92, 1.58, 69.57, 117.0, 4.74}},  // Pa
        {{252.0, 57.6, 312.0, 516.0, 21.6}, {252.0, 7.2, 312.0, 516.0, 21.6}},    // psf
        {{0.66, 0.15, 0.82, 1.36, 0.06}, {0.66, 0.02, 0.82, 1.36, 0.06}},         // ksi
        {{7.92, 1.8, 9.84, 16.32, 0.72}, {7.92, 0.24, 9.84, 16.32, 0.72}},        // ksf
    };
    const int u = std::min(std::max(unit, 1), 6) - 1, bond = bsflag != 0 ? 1 : 0;
    // For fc = 25 MPa and strong bond the root is 5, giving 9.0 and 2.0 in tension, 11.0 and 18.5
    // in compression and 0.75 residual.
    const double s = std::pow(fc, 0.5);
    tauElasticTension = c[u][bond][0] * s;
    tauYieldTension = c[u][bond][1] * s;
    tauElasticCompression = c[u][bond][2] * s;
    tauYieldCompression = c[u][bond][3] * s;
    tauResidual = c[u][bond][4] * s;
}

void BarSlipMaterial::computeEnvelopes(double ratios[6], double &strengthLimit) {
    // p is bar perimeter over bar area, which reduces to 4 / db. A bar stress divided by p times a
    // bond stress is therefore the length needed to develop it: 400 / (0.2 * 9) = 222 for db = 20.
    const double Ab = M_PI * db * db / 4.0, As = nb * Ab, p = M_PI * db / Ab;
    posSlipEnvelope.Zero();
    negSlipEnvelope.Zero();
    Matrix &P = posSlipEnvelope, &N = negSlipEnvelope;

    // post-yield stiffness of a bar of area A with bond stresses tauE, tauY over lengths leS, lyS
    auto postYield = [&](double A, double tauY, double ly, double le, double lreq) {
        if (ld <= lreq || bsflag != 0) {
            // Each term of squared length times p * 0.5 * tauY over a modulus is the elongation of
            // a length whose stress varies linearly, so the denominator is a slip and the result a
            // force per slip.
            const double lyFull = fy / (p * tauY);
            return (fu - fy) * A /
                   ((lyFull * lyFull / Es - le * le / Es + ly * ly / Eh) * p * 0.5 * tauY + fy * ly / Es);
        }
        return (fu - fy) * A / (p * 0.5 * tauY * ly * ly / Eh + fy * ly / Es);
    };

    // pull-out
    const double k1 = (tauElasticTension / fy) * Es * 2.0 * p * As;
    // The area cancels in the slip, leaving fy * fy / (2 p tau Es) at yield: 160000 / 720000 =
    // 0.222 for fy = 400, Es = 200000, p = 0.2 and tau = 9.
    P(0, 0) = 0.5 * fy * As / k1;
    P(0, 1) = 0.5 * fy * As;
    P(1, 0) = fy * As / k1;
    P(1, 1) = fy * As;
    const double lyT = (fu - fy) / (p * tauYieldTension), leT = fy / (p * tauElasticTension), lT = lyT + leT;
    const double k2 = postYield(As, tauYieldTension, lyT, leT, lT);
    P(2, 0) = fy * As / k1 + (fu - fy) * As / k2;
    P(2, 1) = fu * As;
    P(3, 0) = 10.0 * P(2, 0);
    P(3, 1) = P(2, 1) + (P(2, 1) - P(1, 1)) * (P(3, 0) - P(2, 0)) / (P(2, 0) - P(1, 0));
    // The share of the peak force that can be lost before the residual bond over the embedded
    // length carries the rest. With ld = 500, tau = 0.75, p = 0.2 and fu = 600 it is 1 - 75 / 600
    // = 0.875.
    strengthLimit = 1.0 - (ld * tauResidual * M_PI * db * nb) / P(2, 1);

    // push-in: the concrete under the bars shares the force through the area factor
    static const double toPsi[6] = {145.0, 1.0, 0.000145, 0.00694, 1000.0, 6.94};
    const double fcp = fc * toPsi[unit - 1];
    // Grows by 0.05 per 1000 psi above 4000 psi and stops at 0.2, reached at 8000 psi; hence the
    // conversion of fc to psi.
    const double beta = std::min(std::max((fcp - 4000.0) * 0.05 / 1000.0, 0.0), 0.2);
    const double r = type == 2 ? 0.75 : 0.85;
    const double F = 1.0 + (fc * 0.85 * depth * width * 2.0 * (1.0 - r)) /
                               ((1.0 - (0.85 - beta) * depth * 0.1 / (depth * 2.0 * (1.0 - r))) * As * Es * 0.003 *
                                (0.85 - beta));
    const double Ac = As * F;
    const double k1n = (tauElasticCompression / fy) * Es * 2.0 * p * Ac;
    N(0, 0) = -0.5 * fy * Ac / k1n;
    N(0, 1) = -0.5 * fy * Ac;
    N(1, 0) = -fy * Ac / k1n;
    N(1, 1) = -fy * Ac;
    const double lyC = (fu - fy) / (p * tauYieldCompression), leC = fy / (p * tauElasticCompression);
    const double lC = lyC + leC;
    const double k2n = postYield(Ac, tauYieldCompression, lyC, leC, lC);
    // push-in slip limit and fourth-point slip: 3 and 10 mm in the unit of length
    static const double sCaps[6] = {3.0, 3.0 / 25.43, 0.003, 3.0 / (25.43 * 12.0), 3.0 / 25.43, 3.0 / (25.43 * 12.0)};
    static const double s4s[6] = {10.0, 10.0 / 25.43, 0.01, 10.0 / (25.43 * 12.0), 10.0 / 25.43,
                                  10.0 / (25.43 * 12.0)};
    const double sCap = sCaps[unit - 1], s4 = s4s[unit - 1];
    const double s2 = std::min(fy * Ac / k1n + (fu - fy) * Ac / k2n, sCap);
    N(2, 0) = -s2;
    // The exact comparison works because std::min returns sCap itself when the cap governs. The
    // force is then read at the cap on the post-yield line instead of being the ultimate force.
    N(2, 1) = N(2, 0) == -sCap ? (fy * Ac / k1n - sCap) * k2n - fy * Ac : -fu * Ac;
    N(3, 0) = -s4;
    N(3, 1) = N(2, 1) + (N(3, 0) - N(2, 0)) * k1n * 0.001;

    // pinching ratios from the residual bond
    const double uForceP = (tauResidual * M_PI * db * nb * std::min(ld, lC)) / P(2, 1);
    const double uForceN = -(tauResidual * M_PI * db * nb * std::min(ld, lT)) / N(2, 1);
    ratios[1] = 0.25;
    ratios[2] = uForceP;
    ratios[4] = uForceN * 1.1 * N(3, 1) / N(0, 1);
    ratios[5] = uForceN;
}

bool BarSlipMaterial::hasValidBackbone() const {
    // The negated comparisons also reject a NaN slip, which a plain <= 0.0 test would let through.
    for (int i = 0; i < 4; i++)
        if (!(posSlipEnvelope(i, 0) > 0.0) || !(negSlipEnvelope(i, 0) < 0.0))
            return false;
    return true;
}

void BarSlipMaterial::updateDamage(double u, double) {
    if (beyondUltimate(u))
        return;
    const double L = envelopeLimit();
    if (!(T.energy < energyLimit)) {
        exhaustedEnergy(L);
        return;
    }
    double demandF;
    demandTerms(demandRatio(), T.gammaK, T.gammaD, demandF);
    const double umax = std::fmax(T.maxDemand, -T.minDemand);
    if (damageCode != 1) {
        T.gammaF = demandF;
    } else if (umax >= posEnvStrain[3]) {
        // linear from the ultimate-stress slip to the fourth point's slip
        const double P2 = posSlipEnvelope(2, 0), P3 = posSlipEnvelope(3, 0), d = P3 - P2, uult = ultimateStrain();
        // Equals gammaFLimit * uult * (P3 * demandRatio() - P2) / d. Since P3 is ten times P2, the
        // factor on gammaFLimit * uult is (10 * demandRatio() - 1) / 9, zero at a ratio of 0.1 and
        // one at a ratio of 1.
        T.gammaF = (gammaFLimit * P3 * uult / d) * demandRatio() - P2 * gammaFLimit * uult / d;
    }
    if (T.energy > recoverableEnergy) {
        const double x = (T.energy - recoverableEnergy) / energyLimit;
        T.gammaK += term(gammaK2, x, gammaK4);
        T.gammaD += term(gammaD2, x, gammaD4);
        T.gammaF += term(gammaF2, x, gammaF4);
    }
    applyLimits(L);
}

UniaxialMaterial *BarSlipMaterial::getCopy() {
    auto *copy = new BarSlipMaterial(getTag(), fc, fy, Es, fu, Eh, db, ld, nb, width, depth, bsflag, type, damageCode,
                                     unit);
    // The constructor rebuilds the same envelopes from the stored inputs; the loading history has
    // to be copied separately.
    copyStateTo(*copy);
    return copy;
}

void BarSlipMaterial::Print(TVL_Stream &s, int) {
    s << "BarSlipMaterial, tag: " << getTag() << "\n";
    s << "Positive Envelope : " << posSlipEnvelope << "\n";
    s << "Negative Envelope : " << negSlipEnvelope << "\n";
}
