/*
 * Computes the uniaxial stress and tangent of a material that both yields and loses stiffness,
 * with separate damage variables for tension and compression. invokeSubroutine hands
 * plasticDamageStep the parameters, the committed history and the strain increment. The step tests
 * the effective stress, taken before damage, against the current strength, solves for the damage
 * variable if the strength is exceeded, then applies damage and a viscous lag. It reads the
 * committed history without writing it, so a step can be tried repeatedly from the same start.
 */
#include "material/uniaxial/PlasticDamageMaterial.h"

#include <cmath>
#include <cstdio>

#include "core/StandardStream.h"
#include "material/MaterialRecordChecks.h"

PlasticDamageMaterial::PlasticDamageMaterial(int tag, double Ec, double Gf, double Gc, double ft, double fcy,
                                             double fc, double ktcr, double relax)
    : KalvexMaterial(tag, 1011, 11, 8) {
    parameters[0] = Ec;
    parameters[1] = Gf;
    parameters[2] = Gc;
    parameters[3] = ft;
    parameters[4] = fcy;
    parameters[5] = fc;
    parameters[6] = ktcr;
    parameters[7] = relax;
    commitTangent = trialTangent = Ec;
}

PlasticDamageMaterial::PlasticDamageMaterial() : KalvexMaterial(0, 1011, 11, 8) {}

bool PlasticDamageMaterial::validCompressionParameters(double fcy, double fc) {
    if (fcy == 0.0)
        return false;
    // fc -30 with fcy -20 gives 1.5 and passes. At exactly 1, aC in plasticDamageStep becomes 1
    // and cC divides by log(1) = 0; between 0 and 1, the square root of a * a - a is not real.
    double a = fc / fcy;
    return a > 1.0 && std::isfinite(a);
}

bool PlasticDamageMaterial::storedValuesAccepted(const Vector &data, int tag) const {
    using RecordChecks::positive;
    const char *name = "PlasticDamageMaterial";
    // The record holds the history first and the parameters behind it. The labels Ft and Fc name
    // the slots that plasticDamageStep reads as Gf and Gc.
    const int first = historyCount;
    if (!storedStateAccepted(data, tag, name) ||
        !MaterialRecordChecks::stored(data, name, tag,
                                      {{first, "Ec", positive}, {first + 1, "Ft", positive},
                                       {first + 2, "Fc", positive},
                                       {first + 3, "ft_max", positive}, {first + 4, "fcy", RecordChecks::negative},
                                       {first + 5, "fc"}, {first + 6, "Ktcr"},
                                       {first + 7, "relax", RecordChecks::nonNegative}}))
        return false;
    // fc/fcy > 1: fc beyond fcy on the compressive side
    return RecordChecks::checkedDouble(data(first + 5), name, tag, "fc",
                                       RecordChecks::ValueRange{-RecordChecks::inf, data(first + 4), true, true});
}

UniaxialMaterial *PlasticDamageMaterial::getCopy() {
    auto *theCopy = new PlasticDamageMaterial(getTag(), parameters[0], parameters[1], parameters[2], parameters[3],
                                              parameters[4], parameters[5], parameters[6], parameters[7]);
    copyStateTo(*theCopy);
    return theCopy;
}

// The history array holds the committed values in its first half and the trial values in its
// second. Stress and tangent go through locals, so a refused step leaves the members as they were.
int PlasticDamageMaterial::invokeSubroutine(int request) {
    double stress = trialStress;
    double tangent = trialTangent;
    int res = plasticDamageStep(parameters, history, history + historyCount, commitStrain, trialStrain - commitStrain,
                                &stress, &tangent);
    if (res != 0) {
        // the trial is refused: trial history back to the committed one
        for (int i = 0; i < historyCount; i++)
            history[i + historyCount] = history[i];
        return res;
    }
    trialStress = stress;
    trialTangent = tangent;
    return 0;
}

namespace {

// Strength functions of one sign, with a, c, f0 = aT, cT, ft in tension and aC, cC, fcy in
// compression:
//   phi = 1 + a (a + 2) kappa,  g = (a + 1 - sqrt(phi)) / a,
//   F1 = f0 ((a + 1) sqrt(phi) - phi) / a          (effective strength)
//   F2 = +-g^(1-c) sqrt(phi) f0                     (current nominal strength)
struct Strength {
    // kappa runs from 0, where g = 1 and F1 = f0, to 1, where sqrt(phi) = a + 1 and both g and F1
    // are 0. Apart from the sign, F1 equals g^c times F2, so with the damage 1 - g^c used below it
    // is what remains of F2.
    double a, c, f0;
    double sign;  // +1 tension, -1 compression (F2 and its derivative change sign)

    double r(double kappa) const { return std::sqrt(1.0 + a * (a + 2.0) * kappa); }
    double g(double kappa) const { return (a + 1.0 - r(kappa)) / a; }
    double F1(double kappa) const {
        double phi = 1.0 + a * (a + 2.0) * kappa;
        return f0 * ((a + 1.0) * std::sqrt(phi) - phi) / a;
    }
    double dF1(double kappa) const { return ((a + 1.0) / (2.0 * r(kappa)) - 1.0) * (a + 2.0) * f0; }
    double F2(double kappa) const { return sign * std::pow(g(kappa), 1.0 - c) * r(kappa) * f0; }
    double dF2(double kappa) const {
        double gk = g(kappa);
        return sign * (std::pow(gk, 1.0 - c) / r(kappa) - std::pow(gk, -c) * (1.0 - c) / a) * f0 * 0.5 * a *
               (a + 2.0);
    }
};

// The order fixes the slots of the history. The 11 entries must match the 11 passed to the base
// constructor and the size of h in the step.
enum { EPS_V = 0, EPS_P, KAPPA_T, KAPPA_C, FT_CUR, FC_CUR, DAMAGE, DAMAGE_V, CRACK, LAST_STRAIN, LOAD_RATIO };

}  // namespace

int plasticDamageStep(const double *p, const double *hc, double *ht, double committedStrain, double strainIncrement,
                      double *stressOut, double *tangentOut) {
    const double Ec = p[0], Gf = p[1], Gc = p[2], ft = p[3], fcy = p[4], fc = p[5], ktcr = p[6], relax = p[7];

    const double aRatio = fc / fcy;
    // Solves (aC + 1)^2 / (4 aC) = fc / fcy, so that the peak of F1 is fc. A ratio of 1.5 gives aC
    // = 3.732, and 4.732^2 / 14.93 = 1.5.
    const double aC = 2.0 * aRatio - 1.0 + 2.0 * std::sqrt(aRatio * aRatio - aRatio);
    // At that peak g = 0.5 / aC + 0.5, and this exponent makes g^cC = 0.5, so compressive damage
    // is one half there; for aC = 3.732, cC is about 1.52.
    const double cC = std::log(0.5) / std::log(0.5 / aC + 0.5);
    const double cT = 1.0;
    const double Dt = 0.30000001192092896;
    const double aT = (Dt - 0.5) / (Dt * Dt - Dt);
    // The two weights add up to 1. relax 0 gives 0 and 1, so there is no lag; relax 1 gives 0.5
    // each, so half of the committed value stays.
    const double eta1 = relax / (relax + 1.0);
    const double eta2 = 1.0 / (relax + 1.0);
    const double tol = 1.0e-11;
    const int maxIter = 10;

    const Strength tension{aT, cT, ft, 1.0};
    const Strength compression{aC, cC, fcy, -1.0};

    const double eps = committedStrain + strainIncrement;
    double h[11];
    for (int i = 0; i < 11; i++)
        h[i] = hc[i];
    double &epsV = h[EPS_V], &epsP = h[EPS_P], &kt = h[KAPPA_T], &kc = h[KAPPA_C];
    double &ftCur = h[FT_CUR], &fcCur = h[FC_CUR], &Dv = h[DAMAGE_V];

    if (kt + kc <= 0.0) {
        ftCur = ft;
        fcCur = -fcy;
    }

    double sigBar = Ec * (eps - epsP);
    const bool inTension = sigBar >= 0.0;
    const double sign = inTension ? 1.0 : -1.0;
    double kappa = inTension ? kt : kc;
    // The crack reduces the stiffness under tension; under compression it counts as closed.
    double rho = inTension ? 1.0 - h[CRACK] : 1.0;
    const Strength &active = inTension ? tension : compression;

    // Both branches are measured against the compressive strength: with ftCur 2 and fcCur 20,
    // sigBar 3 gives 10, beyond the limit, and sigBar 1 gives -10.
    auto yieldValue = [&](double sb) { return (inTension ? sb * fcCur / ftCur : -sb) - fcCur; };
    auto damage = [&](double ktv, double kcv) {
        double dt = 1.0 - std::pow(tension.g(ktv), cT);
        double dc = 1.0 - std::pow(compression.g(kcv), cC);
        // Tensile damage counts while the effective stress is tensile: dt 0.5 and dc 0.2 give 0.6
        // in tension but 0.2 in compression.
        double s = inTension ? 1.0 : 0.0;
        return 1.0 - (1.0 - dc) * (1.0 - s * dt);
    };

    double F = yieldValue(sigBar);
    double stress, tangent;

    if (F < tol * std::sqrt(ft * ft + fcy * fcy)) {
        // elastic step
        if (!inTension && kc > 0.0) {
            if (eps - hc[LAST_STRAIN] < 0.0) {
                fcCur = compression.F2(kc);
                F = yieldValue(sigBar);
                if (F / fcCur + 1.0 < 0.0) {
                    errorStream << "RELOADING: Negative phi!\n";
                    return -1;
                }
            } else {
                h[LOAD_RATIO] = F / fcCur + 1.0;
            }
        }
        double D = damage(kt, kc);
        h[DAMAGE] = D;
        Dv = eta1 * hc[DAMAGE_V] + eta2 * D;
        epsV = eta1 * hc[EPS_V] + eta2 * epsP;
        tangent = (1.0 - Dv) * rho * Ec;
        stress = tangent * (eps - epsV);
    } else {
        // Past ktcr, kappa and the plastic strain stand still and the crack grows instead: from
        // rho 1, ftCur 2 and sigBar 4, rho becomes 0.5.
        const bool cracking = inTension && kt > ktcr;
        double dEpsP = 0.0;
        double x = 0.0;
        double Ealg = 0.0;
        double dF2 = 0.0;
        if (cracking) {
            rho = rho * ftCur / sigBar;
            h[CRACK] = 1.0 - rho;
            x = -(1.0 - rho) * Ec / sigBar;
        } else {
            const double Ep = Ec * rho;
            const double G = inTension ? Gf : Gc;
            const double kappa0 = kappa;
            double dLambda = 0.0, F1 = 0.0, dF1 = 0.0;
            // Newton iteration on kappa, on which both the strength and dLambda depend. R vanishes
            // when kappa has grown by dLambda F1 / G; in compression F1 is negative and sign turns
            // the product positive. After 10 corrections without convergence the step fails,
            // before ht is written.
            for (int iter = 0;; iter++) {
                F1 = active.F1(kappa);
                dF1 = active.dF1(kappa);
                double strength = active.F2(kappa);
                dF2 = active.dF2(kappa);
                if (inTension)
                    ftCur = strength;
                else
                    fcCur = strength;
                dLambda = inTension ? (sigBar - ftCur) / Ep : -(sigBar + fcCur) / Ep;
                double dDLambda = -dF2 / Ep;
                double R = sign * dLambda * F1 / G + (kappa0 - kappa);
                if (std::fabs(R) <= tol)
                    break;
                if (iter == maxIter || !std::isfinite(R)) {
                    char text[160];
                    std::snprintf(text, sizeof(text), "toler = %f\n error = %f\n kp = %f\n", tol, std::fabs(R), kappa);
                    errorStream << text << "VEPD_@D: exceed the maximum iteration(iter)!\n";
                    return -1;
                }
                double dR = sign * dLambda * dF1 / G - 1.0 + (sign * F1 / G) * dDLambda;
                kappa -= R / dR;
                // Damage does not heal, so kappa stays at or above its start; the upper cap keeps
                // g above 0, which dF2 raises to a negative power.
                if (kappa < kappa0)
                    kappa = kappa0;
                else if (kappa > 1.0 - 1.0e-11)
                    kappa = 1.0 - 1.0e-11;
            }
            dEpsP = sign * dLambda;
            // effective hardening modulus H = d(sigma_bar)/d(eps_p) of the return, and the
            // algorithmic tangent Ec H / (Ec + H); F1 carries the sign of the branch, so H = sign b
            double b = F1 * dF2 / (G - sign * dLambda * dF1);
            double H = sign * b;
            Ealg = Ec * H / (Ec + H);
        }

        if (inTension)
            kt = kappa;
        else
            kc = kappa;
        epsP += dEpsP;
        sigBar = Ec * (eps - epsP);
        double D = damage(kt, kc);
        double dD = 0.0;
        if (!cracking) {
            if (inTension) {
                double dc = 1.0 - std::pow(compression.g(kc), cC);
                dD = (1.0 - dc) * (1.0 - dc) * 0.5 * (aT + 2.0) * cT * std::pow(tension.g(kt), cT - 1.0) /
                     (tension.r(kt) * dF2);
            } else {
                double dt = 1.0 - std::pow(tension.g(kt), cT);
                double s = 0.0;
                dD = -(1.0 - s * dt) * (1.0 - s * dt) * 0.5 * (aC + 2.0) * cC * std::pow(compression.g(kc), cC - 1.0) /
                     (compression.r(kc) * dF2);
            }
        }
        h[DAMAGE] = D;
        double sigBarV = Ec * rho * (eps - hc[EPS_V]);
        // hc holds the committed values, so repeated trials of one step apply the lag once from
        // the same start instead of piling it up.
        Dv = eta1 * hc[DAMAGE_V] + eta2 * D;
        epsV = eta1 * hc[EPS_V] + eta2 * epsP;
        stress = (1.0 - Dv) * rho * Ec * (eps - epsV);
        if (cracking) {
            tangent = (Ec * rho - sigBar * x) * (1.0 - Dv);
        } else {
            double sigBarVPrime = std::pow(eta2, rho) * sigBar + eta1 * sigBarV;
            tangent = eta2 * ((1.0 - Dv) - sigBarVPrime * dD) * Ealg + eta1 * (1.0 - Dv) * rho * Ec;
        }
    }

    // Once committed, this strain tells the next step whether it moves further into compression or
    // back.
    h[LAST_STRAIN] = eps;
    for (int i = 0; i < 11; i++)
        ht[i] = h[i];
    *stressOut = stress;
    *tangentOut = tangent;
    return 0;
}
