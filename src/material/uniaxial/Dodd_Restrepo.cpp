/*
 * Computes the cyclic response of a steel bar, taking engineering strain in and giving engineering
 * stress and tangent out, while working in natural strain and true stress. setTrialStrain copies
 * the committed history C into T and runs updateState, which tests for fracture, handles a
 * reversal at the last committed point, then picks an elastic, skeleton or bauschingerCurve value.
 * The results also go into the out fields, which commitState shifts into the prev fields that the
 * next reversal test reads. A trial therefore depends on the last two committed points and not on
 * earlier trials.
 */
#include "material/uniaxial/Dodd_Restrepo.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/TVL_Stream.h"

namespace {
// (1 - (1 - x)^2)^p, the base held at 0 outside the curve's range
inline double curveTerm(double x, double p) {
    const double base = 1.0 - (1.0 - x) * (1.0 - x);
    return std::pow(std::max(base, 0.0), p);
}
}  // namespace

Dodd_Restrepo::Dodd_Restrepo(int tag, double fy, double fsu, double esh, double esu, double youngs, double eshi,
                             double fshi, double omegaFac, double scale)
    : UniaxialMaterial(tag, 0), Fy(fy), Fsu(fsu), ESH(esh), ESU(esu), Youngs(youngs), ESHI(eshi), FSHI(fshi),
      OmegaFac(omegaFac), strainScale(scale) {
    if (OmegaFac < 0.75)
        OmegaFac = 0.75;
    // The upper limit keeps the exponent from majorExponent positive: with its inner value at
    // 0.085, a factor of 1.15 gives q = 0.02075 and an exponent of about 0.022.
    if (OmegaFac > 1.15)
        OmegaFac = 1.15;
    revertToStart();
}

int Dodd_Restrepo::revertToStart() {
    ey = Fy / Youngs;
    eshN = std::log(1.0 + ESH / strainScale);
    esuN = std::log(1.0 + ESU / strainScale);
    fsuT0 = (1.0 + ESU / strainScale) * Fsu;
    const double eimN = std::log(1.0 + ESHI / strainScale);
    const double fimT = (1.0 + ESHI / strainScale) * FSHI;
    const double fshT = (1.0 + ESH / strainScale) * Fy;
    // Solves the hardening law for the power that makes it pass through (eimN, fimT). ESHI has to
    // lie strictly between ESH and ESU: at ESH the lower logarithm is zero, at ESU its argument is
    // zero.
    P = std::log(((esuN - eimN) * fsuT0 + fimT - fsuT0) / ((fshT - fsuT0) + (esuN - eshN) * fsuT0)) /
        std::log((esuN - eimN) / (esuN - eshN));

    History h{};
    h.limE[0] = esuN;
    h.limE[1] = -esuN;
    h.Eun = Youngs;
    h.fsuT = fsuT0;
    h.fractured = false;
    C = T = h;
    prevE = prevF = prevPrevE = 0.0;
    prevT = Youngs;
    outNatStrain = outTrueStress = 0.0;
    outNatTangent = Youngs;
    tStrain = tStress = 0.0;
    tTangent = Youngs;
    // The out fields must be reset before this call, because commitState may copy them into prevE,
    // prevF and prevT.
    commitState();
    return 0;
}

int Dodd_Restrepo::setTrialStrain(double strain, double strainRate) {
    if (std::fabs(strain - tStrain) <= 2.220446049250313e-16)
        return 0;
    tStrain = strain;
    // updateState writes reversal data straight into T, so each new trial restarts from C;
    // otherwise the iterations of one step would pile up reversals.
    T = C;
    updateState(strain);
    return 0;
}

int Dodd_Restrepo::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = tStress;
    tangent = tTangent;
    return 0;
}

int Dodd_Restrepo::commitState() {
    // A repeated commit at the same strain must not shift the history: prevPrevE would become
    // equal to prevE, and updateState would lose the last loading direction and miss the next
    // reversal.
    if (cStrain != tStrain) {
        prevPrevE = prevE;
        prevE = outNatStrain;
        prevF = outTrueStress;
        prevT = outNatTangent;
    }
    cStrain = tStrain;
    cStress = tStress;
    cTangent = tTangent;
    C = T;
    return 0;
}

int Dodd_Restrepo::revertToLastCommit() {
    tStrain = cStrain;
    tStress = cStress;
    tTangent = cTangent;
    T = C;
    return 0;
}

UniaxialMaterial *Dodd_Restrepo::getCopy() {
    return new Dodd_Restrepo(getTag(), Fy, Fsu, ESH, ESU, Youngs, ESHI, FSHI, OmegaFac, strainScale);
}

void Dodd_Restrepo::Print(TVL_Stream &s, int flag) {
    s << "Dodd_Restrepo: " << getTag() << "\n";
    s << "tStrain: " << tStrain << "  tStress: " << tStress << " tTangent: " << tTangent << "\n";
}

// Gives the exponent of a major curve towards direction J. The inner value p is held to 0.05 to
// 0.085, scaled by OmegaFac and put through a quadratic. With OmegaFac = 1, p = 0.085 gives about
// 0.064 and p = 0.05 about 0.274; a smaller exponent makes a squarer curve.
double Dodd_Restrepo::majorExponent(double s, int J, int K) const {
    const double Y = T.yldE[K], F = T.yldF[K], L = T.limE[J], O = T.offset[J];
    const double X =
        std::fabs(((Y - L + s) * T.fsuT - F) / ((2.0 - T.limE[0] + T.limE[1]) * T.fsuT)) - 0.6899999976158142;
    const double c02 = 0.20000000298023224;
    const double W = (0.00107999995816499 / (1.0429999828338623 - std::fabs((s * c02 - Y + O) / c02)) +
                      0.0010000000474974513) /
                     0.18000000715255737;
    double p = X * W + 0.08500000089406967;
    p = std::min(p, 0.08500000089406967);
    p = std::max(p, 0.05000000074505806);
    const double q = p * OmegaFac - 0.07699999958276749;
    return 56.68899917602539 * q * q + 0.10000000149011612 - 4.921000003814697 * q;
}

// Fallback for bauschingerCurve near the start of the curve. It brackets the root between 0, where
// the residual is -D, and the incoming x, and runs ten fixed steps; x is both the upper bound and
// the result.
void Dodd_Restrepo::solveFalsePosition(double &x, double C, double D, double p) {
    double x0 = 0.0, g0 = -D;
    double x1 = x, g1 = curveTerm(x1, p) - C * x1 - D;
    double xn = x;
    for (int i = 0; i < 10; i++) {
        xn = x0 - (x1 - x0) * g0 / (g1 - g0);
        if (xn < 0.0)
            xn = 0.0;
        const double gn = curveTerm(xn, p) - C * xn - D;
        if (gn <= 0.0) {
            x0 = xn;
            g0 = gn;
        } else {
            x1 = xn;
            g1 = gn;
        }
    }
    x = xn;
}

// Joins (ea, fa), left with slope E0, to (eb, fb), reached with slope Eh. The stress is the
// elastic line plus A times x, where x solves curveTerm(x, p) = D + C x. At e = ea, D is 0 and x =
// 0 gives fa; at e = eb, D + C is 1 and x = 1 gives fb. Both signs of loading work, since df and
// de change sign together.
void Dodd_Restrepo::bauschingerCurve(double e, double ea, double fa, double eb, double fb, double E0, double &Eh,
                                     double p, double &stress, double &tangent) {
    const double df = fb - fa;
    const double de = eb - ea;
    // Eh is a reference, so a cap applied here stays in the caller's variable; for a stored target
    // slope it lasts in the trial history.
    Eh = std::min(Eh, 0.800000011920929 * df / de);
    const double A = df - E0 * de;
    const double C = A / (df - de * Eh);
    const double u = e - ea;
    const double D = (E0 - Eh) * u / (df - Eh * de);
    double x = u / de;
    for (int round = 0; round < 10; round++) {
        const double g = curveTerm(x, p) - D - C * x;
        const double base = std::max(1.0 - (1.0 - x) * (1.0 - x), 0.0);
        const double gp = 2.0 * p * (1.0 - x) * std::pow(base, p - 1.0) - C;
        const double xNew = x - g / gp;
        if (xNew <= 0.019999999552965164) {
            solveFalsePosition(x, C, D, p);
            break;
        }
        x = xNew;
        // Written as a negated test so that a NaN residual also ends the loop.
        if (!(std::fabs(g) > 0.0010000000474974513))
            break;
    }
    stress = fa + E0 * u + A * x;
    // Near x = 0 the power p - 1 is negative and the slope expression grows without bound, so the
    // elastic slope is used. At x = 1, k is 0 and the tangent is Eh.
    if (x >= 9.999999747378752e-05 && (E0 - Eh) / E0 >= 0.009999999776482582) {
        const double t = 1.0 - x;
        const double k = 2.0 * p * std::pow(std::max(1.0 - t * t, 0.0), p - 1.0) * t * (df - de * Eh) /
                         ((E0 * de - df) / (E0 - Eh));
        tangent = Eh + E0 * k / (E0 + k);
    } else {
        tangent = E0;
    }
}

void Dodd_Restrepo::updateState(double eps) {
    History &H = T;
    const double en = std::log(1.0 + eps);
    double dir = en - prevE;
    // With no movement since the last commit, the direction of the last committed increment is
    // kept.
    if (dir == 0.0)
        dir = prevE - prevPrevE;
    const double S = dir > 0.0 ? 1.0 : -1.0;
    // J indexes the direction being loaded (0 tension, 1 compression) and K the opposite one.
    const int J = S > 0.0 ? 0 : 1;
    const int K = 1 - J;

    if (S * H.limE[J] < S * en) {
        // the bar breaks: no stress and no stiffness from here on; the fracture is committed with
        // the step that reached it
        H.fsuT = 0.0;
        H.fractured = true;
        std::cout << " The peak strain has been exceeded, REBAR FRACTURE!" << std::endl;
        outNatStrain = en;
        outTrueStress = 0.0;
        outNatTangent = 0.0;
        tStress = 0.0;
        tTangent = 0.0;
        return;
    }
    if (H.fractured) {
        outNatStrain = en;
        outTrueStress = 0.0;
        outNatTangent = 0.0;
        tStress = 0.0;
        tTangent = 0.0;
        return;
    }

    const bool reversal = (prevE - prevPrevE) * dir < 0.0;
    // d is 1 if the last processed reversal turned the bar into the present direction, -1 if into
    // the opposite one, and 0 if there was none. The tests below skip small turns that stayed on
    // the elastic line.
    int d = static_cast<int>(S) * H.halfDir;
    bool process = false;
    if (!reversal || (H.offset[0] == 0.0 && H.offset[1] == 0.0 && std::fabs(prevE) < ey))
        process = false;
    else if (d == 1)
        process = S * (prevE - H.revE[K]) < 0.0;
    else if (d == -1)
        process = S * (prevE - H.yldE[J]) < 0.0;
    else
        process = true;

    if (process) {
        // Plastic strain left on unloading from the last committed point: at strain 0.012 and
        // stress 400 with a modulus of 200000, c is 0.010. The fracture limit for the new
        // direction shifts by the same amount.
        const double c = prevE - prevF / H.Eun;
        bool isNew = false;
        if (S * c < S * H.offset[J]) {
            H.offset[J] = c;
            H.limE[J] = S * esuN + c;
            isNew = true;
            if (std::fabs(c) > H.maxOffset) {
                H.maxOffset = std::fabs(c);
                // The unloading modulus falls as the largest plastic strain grows: at |c| = 0.01
                // the factor is 0.82 + 1/15.55, about 0.884. This must precede the yldE line
                // below, which uses the new modulus.
                H.Eun = Youngs * (0.8199999928474426 + 1.0 / (5.550000190734863 + 1000.0 * std::fabs(c)));
            }
        }
        H.halfDir = static_cast<int>(S);
        H.revE[K] = prevE;
        H.revF[K] = prevF;
        H.yldE[K] = prevE + S * Fy / H.Eun;
        H.yldF[K] = prevF + S * Fy;
        // A reversal is major when it sets a new plastic extreme before both directions are
        // flagged, when the stress gap to the target exceeds 2 Fy, or when it passes the earlier
        // target on a flagged side.
        const bool major = ((H.major[J] == 0 || H.major[K] == 0) && isNew) || S * (H.tgtF[J] - prevF) > 2.0 * Fy ||
                           ((prevE - H.majE[J]) / (H.tgtE[K] - H.majE[J]) > 1.0 && H.major[J] == 1);
        if (!major) {
            if (S * (prevE - H.tgtE[K]) < 0.0) {
                H.tgtE[K] = prevE;
                H.tgtF[K] = prevF;
                H.tgtT[K] = prevT;
            }
            H.curveP[J] = 0.3499999940395355;
        } else {
            H.tgtT[K] = prevT;
            H.tgtE[K] = prevE;
            H.tgtF[K] = prevF;
            H.majE[K] = H.yldE[K];
            H.majF[K] = H.yldF[K];
            H.revE[J] = prevE;
            // Puts the target at the reversal itself, so further strain counts as past it and the
            // curve runs on from majE instead of towards an old target.
            H.tgtE[J] = prevE;
            // Until the plastic range covers the plateau length, the direction is not flagged and
            // can still return to the plateau.
            if (H.offset[1] - H.offset[0] >= eshN - ey) {
                H.major[J] = 1;
                H.curveP[J] = majorExponent(S, J, K);
            } else {
                H.curveP[J] = 0.3499999940395355;
            }
            H.majP[J] = H.curveP[J];
        }
        d = 1;
    }

    // Selects the reversal point whose elastic line is in force; with no reversal yet, its zero
    // entries give a line through the origin.
    const int i = d == -1 ? J : K;
    const double elasticStress = H.revF[i] + H.Eun * (en - H.revE[i]);
    const bool hasStart = d == 1 || d == -1;
    const double y = d == -1 ? H.revE[J] : H.yldE[K];
    double stress = elasticStress, tangent = H.Eun;

    if (H.major[J] == 1) {
        if (hasStart && S * y < S * en) {
            if (S * (en - H.tgtE[J]) <= 0.0) {
                bauschingerCurve(en, H.yldE[K], H.yldF[K], H.tgtE[J], H.tgtF[J], H.Eun, H.tgtT[J], H.curveP[J],
                                 stress, tangent);
            } else {
                double Eh = H.fsuT;  // a lowered end slope does not change the ultimate stress
                bauschingerCurve(en, H.majE[K], H.majF[K], H.limE[J], S * H.fsuT, H.Eun, Eh, H.majP[J], stress,
                                 tangent);
            }
        }
    } else if (H.offset[0] == 0.0 && H.offset[1] == 0.0 && std::fabs(en) <= ey) {
        stress = Youngs * en;
        tangent = Youngs;
    } else {
        const double c = S * Fy / H.Eun;
        // Back on the skeleton, shifted by the plastic offset, once strain reaches the yield point
        // in this direction, within 1e-5.
        if (S * (en - H.offset[K] - c) >= -9.999999747378752e-06) {
            const double x = en - H.offset[J];
            if (S * (x - S * ey) > eshN - ey) {
                // z runs from 1 at the start of hardening, where the stress is Fy exp(eshN), to 0
                // at the ultimate strain, where it is fsuT.
                const double z = (esuN - S * x) / (esuN - eshN);
                const double A = Fy * std::exp(eshN) - H.fsuT + H.fsuT * (esuN - eshN);
                stress = S * A * std::pow(z, P) - (S * esuN - en + H.offset[J]) * H.fsuT + S * H.fsuT;
                tangent = H.fsuT - P * A / (esuN - eshN) * std::pow(z, P - 1.0);
            } else {
                // In tension this true stress converts back to an engineering stress of exactly
                // Fy, with zero tangent.
                stress = S > 0.0 ? Fy * (1.0 + eps) : -Fy / (1.0 + eps);
                tangent = Fy * std::exp(S * en);
            }
        } else if (S * (H.tgtE[J] - H.offset[J]) < eshN) {
            if (hasStart && S * y < S * en) {
                if (S * (en - H.tgtE[J]) <= 0.0) {
                    bauschingerCurve(en, H.yldE[K], H.yldF[K], H.tgtE[J], H.tgtF[J], H.Eun, H.tgtT[J], H.curveP[J],
                                     stress, tangent);
                } else {
                    double Eh = Fy;  // a lowered end slope does not change the yield stress
                    bauschingerCurve(en, H.majE[K], H.majF[K], H.offset[K] + c, S * Fy * (1.0 + eps), H.Eun, Eh,
                                     H.curveP[J], stress, tangent);
                }
            }
        } else if (hasStart && S * y < S * en) {
            bauschingerCurve(en, H.yldE[K], H.yldF[K], H.tgtE[J], H.tgtF[J], H.Eun, H.tgtT[J], H.curveP[J], stress,
                             tangent);
        }
    }

    outNatStrain = en;
    outTrueStress = stress;
    outNatTangent = tangent;
    tStress = stress / (1.0 + eps);
    // Chain rule for stress/(1 + eps) with en = ln(1 + eps). Where true tangent equals true
    // stress, as at the tensile ultimate point of the skeleton, the engineering tangent is zero.
    tTangent = (tangent - stress) * std::exp(-2.0 * en);
}
