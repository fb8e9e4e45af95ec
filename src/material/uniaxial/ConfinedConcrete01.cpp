/*
 * Tabulates the compressive envelope of a confined concrete core and then follows load histories
 * along it. The constructor steps through axial strain, settling the concrete secant modulus
 * against the pressure of the steel sets at each step, and stores the points with signs turned so
 * that compression is negative. Trial strains go through trialUpdate, which starts from the
 * committed state C and writes the trial state T; commitState then makes T the new C. The same
 * templates run on dual numbers for the sensitivities, so stress and derivative take the same
 * branches. commitSensitivity has to run before commitState, because it needs the step from C to
 * T.
 */
#include "material/uniaxial/ConfinedConcrete01.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "channel/Channel.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/MaterialRecordChecks.h"
#include "material/uniaxial/DualNumber.h"

namespace {

// Serves both as the smallest strain change that counts as a step and as the tolerance below which
// an unloading length is taken as zero.
const double machineEps = 2.220446049250313e-16;
const double pi = 3.141592653589793;

// ---------------------------------------------------------------------------------------------
// Confining pressure of the transverse reinforcement (strains and stresses positive in
// compression while the envelope is built).

struct ReinforcementSets {
    // Picks the formula in combine and matches the secType of the constructor. The number of sets
    // n then tells whether an extra outer set is present.
    int code;
    int n;
    std::vector<double> L, phis, S, fyh, Es0, haRatio, mu, As, I;
    // Working values that outlive a call: Es is the secant steel modulus, softened as the steel
    // yields, and P and Q are the load coefficients of the last pass. k is fixed once by
    // effectiveness, and c is rebuilt on each call of pressure.
    std::vector<double> Es, P, Q, k, c;
    std::vector<bool> tie;

    // Fills k, the share of each set's pressure that counts between its levels. It depends on
    // geometry alone, so one call before the strain loop is enough.
    void effectiveness(double phiLon) {
        for (int i = 0; i < n; i++) {
            // A zero phis marks a set without discrete bars: it counts in full, and the division
            // by phis squared below is avoided.
            if (phis[i] == 0.0) {
                k[i] = 1.0;
                continue;
            }
            // For S = 100 and L = 300 this gives (1 - 0.0833)^2 = 0.84. The square grows past 1
            // again once S exceeds 8 L, hence the cap.
            double f = (1.0 - S[i] / (4.0 * L[i])) * (1.0 - S[i] / (4.0 * L[i]));
            if (f > 1.0)
                f = 1.0;
            const double h = phiLon / S[i];
            const double r = 45.0 * h * h * h / (phis[i] * phis[i] / (L[i] * phiLon) + 45.0 * h * h * h);
            // The larger of the spacing term and the longitudinal bar term governs. With phiLon =
            // 0 the latter is 0 over infinity, that is 0, and f remains.
            k[i] = std::max(f, r);
        }
    }

    // Returns the confining pressure at axial strain eps for a trial concrete secant modulus Ecs
    // and dilation nu. Steel strains come from the P and Q of the previous pass, so the steel
    // modulus lags one pass behind, and the caller's iteration brings the two together.
    double pressure(double eps, double Ecs, double nu) {
        for (int i = 0; i < n; i++) {
            const double ey = fyh[i] / Es0[i];
            const double es = tie[i] ? L[i] * Q[i] / (As[i] * Es[i])
                                     : (3.0 * Q[i] + P[i]) * L[i] * L[i] * L[i] * S[i] / (3.0 * Es[i] * As[i]);
            // Beyond mu times the yield strain Es stays as it was last set. Below yield it is not
            // reset either, so softening reached at one axial strain carries over to the next.
            if (es > mu[i] * ey) {
            } else if (es >= ey) {
                // Secant to a bilinear steel law. With fyh = 400, Es0 = 200000 and haRatio = 0.01,
                // yield is at 0.002, and es = 0.004 gives (400 + 2000 * 0.002) / 0.004 = 101000.
                Es[i] = (fyh[i] + Es0[i] * haRatio[i] * (es - ey)) / es;
            }
        }
        for (int i = 0; i < n; i++) {
            const double l = L[i], s = S[i], es = Es[i], as = As[i], in = I[i];
            if (tie[i]) {
                // Q, like P and Q of the other sets below, has eps as a factor. At zero strain the
                // sets therefore press with zero, and confinedCurve takes its unconfined branch.
                Q[i] = eps * Ecs * es * as * nu * s / (as * es * (1.0 - nu) * (1.0 + nu * eps) + l * Ecs * s);
            } else {
                const double D = 25.0 * s * s * Ecs * Ecs * l * l * l * l +
                                 6.0 * s * Ecs * es * l * (2.0 * as * l * l * (2.0 * nu + 5.0) + 315.0 * in * (1.0 + nu)) -
                                 1890.0 * Ecs * Ecs * in * as * (nu * nu - 1.0);
                P[i] = 21.0 * s * Ecs * Ecs * es * as * nu * l * eps / D;
                Q[i] = 18.0 * Ecs * es * as * nu * (105.0 * es * in * (1.0 + nu) + Ecs * s * l * l * l) * eps / (l * l * D);
            }
        }
        for (int i = 0; i < n; i++)
            c[i] = tie[i] ? (Q[i] / S[i]) * k[i] : L[i] * L[i] * Q[i] * k[i];
        return combine();
    }

    // Merges the effective pressures c of the sets into one value for the core. Inner sets are
    // scaled by length ratios to the outer section before the outer set is added, so the order of
    // the sets in the input vectors matters.
    double combine() const {
        auto A2 = [&](int a, int b) {  // (Lb^2 cb + (La - Lb) Lb ca) / (La Lb)
            // A weighted mean whose weights add up to 1: La = 300 and Lb = 200 give ca / 3 + 2 cb
            // / 3, and equal lengths give cb alone.
            return (L[b] * L[b] * c[b] + (L[a] - L[b]) * L[b] * c[a]) / (L[a] * L[b]);
        };
        switch (code) {
        case 1:
        case 6:
            // With L0 = 200 inside L1 = 250 the inner pressure counts 0.64 times, the ratio of the
            // squared lengths.
            return n == 1 ? c[0] : (L[0] / L[1]) * (L[0] / L[1]) * c[0] + c[1];
        case 2:
        case 3:
            return n == 2 ? c[0] + 0.5 * c[1] : (c[0] + 0.5 * c[1]) * (L[0] / L[2]) * (L[0] / L[2]) + c[2];
        case 5: {
            if (n == 2)
                return c[0] + (pi / 4.0) * c[1];
            const double r2 = (L[0] / L[2]) * (L[0] / L[2]);
            return r2 * c[0] + (pi / 4.0) * r2 * c[1] + c[2];
        }
        case 7: {
            const double A = A2(0, 1);
            if (n == 2)
                return A;
            return (L[0] * L[1] / (L[2] * L[3])) * A + A2(2, 3);
        }
        case 41: {
            const double A = A2(0, 1), B = A2(2, 3);
            if (n == 4)
                return (L[3] / L[0]) * B + (L[3] / L[0] + 1.0) * A;
            return B * L[3] * L[0] / (L[4] * L[4]) + A * L[0] * (L[3] + L[0]) / (L[4] * L[4]) + c[4];
        }
        case 42: {
            const double N = A2(1, 2);
            if (n == 3)
                return 2.0 * (L[2] / L[0]) * N + c[0];
            return 2.0 * (L[2] * L[0] / (L[3] * L[3])) * N + (L[0] / L[3]) * (L[0] / L[3]) * c[0] + c[3];
        }
        default:
            // An unknown section code yields zero pressure, which means the unconfined curve.
            return 0.0;
        }
    }
};

// Values of the unconfined concrete, positive in compression: (e0, fcEff) is the peak, (epsPost,
// sigPost) a point on the falling branch, and E0 the initial modulus.
struct ConcreteProperties {
    double fcEff, f45, g, E0, e0, epsPost, sigPost, fct;
};

// Confined curve at eps under the pressure sl; returns the stress, sets the new secant modulus
// and, for the gamma rule, the ultimate strain.
double confinedCurve(const ConcreteProperties &c, double eps, double sl, bool gammaRule, double threshold,
                     double epscuLimit, double &Enew, double &epsu) {
    double fp, ep, A, w, v, u;
    // The exact comparison works because the caller clamps the pressure at 0.0.
    if (sl == 0.0) {
        fp = c.fcEff;
        ep = c.e0;
        A = c.E0 * c.e0 / c.fcEff;
        const double k = c.f45 / c.fcEff;
        w = A * A * (1.0 - c.g) / (c.g * c.g * k * (1.0 - k)) + (A - 1.0) * (A - 1.0) / ((1.0 - k) * c.g) - 1.0;
        // Chosen with u = 0 so that the falling branch passes through (epsPost, sigPost). For
        // fcEff = 30 that point is about 1.48 e0 at 0.832 fcEff, giving v = 0.832 * 0.48^2 / (1.48
        // * 0.168) = 0.77.
        v = (c.sigPost / (c.e0 * c.epsPost)) * (c.epsPost - c.e0) * (c.epsPost - c.e0) / (c.fcEff - c.sigPost);
        u = 0.0;
    } else {
        const double r = sl / c.fcEff;
        const double Kc = std::pow(1.0 + sl / c.fct, 1.25 * std::pow(c.fcEff, -0.21) * (1.0 + 0.062 * r));
        fp = Kc * c.fcEff;
        ep = c.e0 * (1.0 + (17.0 - 0.06 * c.fcEff) * r);
        const double s1 = fp * (1.0 + (c.sigPost / c.fcEff - 1.0) / (1.0 + 5.06 * std::pow(r, 0.57)));
        const double e1 = ep * (2.0 + (c.epsPost / c.e0 - 2.0) / (1.0 + 1.12 * std::pow(r, 0.26)));
        const double s2 = fp * (1.0 + (0.45 - 0.25 * std::log(c.fcEff)) / (1.0 + 6.35 * std::pow(r, 0.62)));
        // The second point lies twice as far past the peak as the first. That doubled distance,
        // squared, is the factor 4 in v and u, which together make the falling branch pass through
        // (e1, s1) and (e2, s2).
        const double e2 = 2.0 * e1 - ep;
        A = c.E0 * ep / fp;
        const double j45 = 1.0 - c.f45 / fp;
        w = A * A * (1.0 - c.g) / (c.g * c.g * (c.f45 / fp) * j45) + (A - 1.0) * (A - 1.0) / (j45 * c.g) - 1.0;
        // Keeps the coefficient w + 1 of x^2 in the rising branch's denominator from going
        // negative.
        if (w < -1.0)
            w = -1.0;
        v = ((s1 / e1) * e2 / (fp - s1) - 4.0 * e1 * (s2 / e2) / (fp - s2)) * (e2 - e1) / ep;
        u = ((s1 / e1) / (fp - s1) - 4.0 * (s2 / e2) / (fp - s2)) * (e1 - e2);
    }
    const double x = eps / ep;
    // Both branches give F = 1 at x = 1, since numerator and denominator become A + w or v + u
    // there, so the curve is continuous at the peak.
    const double F = eps <= ep ? (A * x + w * x * x) / (1.0 + (A - 2.0) * x + (w + 1.0) * x * x)
                               : (v * x + u * x * x) / (1.0 + (v - 2.0) * x + (u + 1.0) * x * x);
    const double sigma = F * fp;
    if (gammaRule) {
        // Setting the falling branch equal to m gives H x^2 + G x - m = 0. For u = 0, v = 1 and m
        // = 0.5: G = 1.5, H = -0.5, disc = 1.25 and xu = 2.618, where F is 0.5 again.
        const double m = threshold / fp;
        const double G = (1.0 - m) * v + 2.0 * m;
        const double H = (1.0 - m) * u - m;
        const double disc = 4.0 * m * H + G * G;
        // no real root: the descending branch never falls to the threshold, the limit holds
        const double xu = disc >= 0.0 ? (-G - std::sqrt(disc)) / (2.0 * H) : 0.0;
        // A root that is negative, infinite or not a number falls back to the limit. This happens
        // at the first strain, where the threshold is still 0.
        epsu = xu > 0.0 && std::isfinite(xu) ? xu * ep : epscuLimit;
    }
    // At zero stress the secant would be 0/0 at the origin, so the initial modulus stands in.
    Enew = sigma == 0.0 ? c.E0 : sigma / eps;
    return sigma;
}

// ---------------------------------------------------------------------------------------------
// The law at a trial strain, over a scalar type carrying parameter derivatives.

template <class S> inline double val(S x) { return valueOf(x); }

// One state type for plain and dual numbers. Branches are chosen through val, so a derivative
// belongs to the branch that the plain value takes.
template <class S> using CState = ConfinedConcrete01::State<S>;

// Envelope from the table (strains decreasing from 0); strains between the last table point and
// epscu stay on the last segment; beyond epscu the core is crushed.
template <class S>
void envelope(const std::vector<double> &st, const std::vector<double> &sg, S epscu, CState<S> &T) {
    const double e = val(T.strain);
    if (e > 0.0 || e < val(epscu) || st.size() < 2) {
        T.stress = S(0.0);
        T.tangent = S(0.0);
        return;
    }
    // first index i with e > st[i] (st decreasing): binary search
    size_t lo = 0, hi = st.size();
    // For st = {0, -0.0005, -0.001} and e = -0.0007 the search ends at 2, the segment from point 1
    // to point 2. A strain at or past the last point ends at st.size() and is moved back to the
    // last segment below.
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (e > st[mid])
            hi = mid;
        else
            lo = mid + 1;
    }
    size_t i = lo;
    if (i == 0)
        i = 1;
    if (i >= st.size())
        i = st.size() - 1;
    // The slope is a plain double because the table does not depend on the parameters; stress
    // derivatives enter through T.strain alone.
    const double tangent = (sg[i] - sg[i - 1]) / (st[i] - st[i - 1]);
    T.tangent = S(tangent);
    T.stress = (T.strain - st[i - 1]) * tangent + sg[i - 1];
}

// Sets the strain where unloading from minStrain reaches zero stress and the slope leading there.
// T.stress must already hold the envelope stress at minStrain, so envelope runs first.
template <class S> void unloadRule(S epsc0, S epscu, double E0, CState<S> &T) {
    S tempStrain = T.minStrain;
    // Strains past epscu do not move the residual strain further; the ratio is taken at epscu.
    if (val(epscu) > val(T.minStrain))
        tempStrain = epscu;
    const S eta = tempStrain / epsc0;
    // For epsc0 = -0.002 and minStrain = -0.003, eta is 1.5, the ratio 0.145 * 2.25 + 0.13 * 1.5 =
    // 0.521 and endStrain about -0.00104.
    const S ratio = val(eta) < 2.0 ? 0.145 * eta * eta + 0.13 * eta : 0.707 * (eta - 2.0) + 0.834;
    T.endStrain = epsc0 * ratio;
    const S temp1 = T.minStrain - T.endStrain;
    const S temp2 = T.stress / E0;
    // temp1 is negative for a real unloading length. Near zero it cannot serve as a divisor, so E0
    // is used.
    if (val(temp1) > -machineEps) {
        T.unloadSlope = S(E0);
    } else if (val(temp1) <= val(temp2)) {
        T.endStrain = T.minStrain - temp1;
        // The line is no steeper than E0 here: stress -30 over temp1 = -0.00196 gives about 15300
        // against E0 = 30000. After crushing the stress is 0, so the slope is 0 too and later
        // reloading carries nothing.
        T.unloadSlope = T.stress / temp1;
    } else {
        // The residual strain lies too close for a slope of E0 or less, so it is moved to where a
        // line of slope E0 meets zero stress.
        T.endStrain = T.minStrain - temp2;
        T.unloadSlope = S(E0);
    }
}

// The trial state from the committed one at the strain x (|x - C.strain| >= eps).
template <class S>
void trialUpdate(const std::vector<double> &st, const std::vector<double> &sg, S epsc0, S epscu, double E0,
                 const CState<S> &C, S x, CState<S> &T) {
    // Keeps the committed history unless the step passes minStrain, the one case that rewrites
    // minStrain, endStrain and unloadSlope.
    T = C;
    T.strain = x;
    if (val(x) > 0.0) {
        T.stress = S(0.0);
        T.tangent = S(0.0);
        return;
    }
    const S U = C.unloadSlope;
    // Stress on the straight line through the committed point. A positive value would be tension,
    // which means the crack is open.
    const S tempStress = C.stress + U * x - U * C.strain;
    if (val(x) < val(C.strain)) {
        if (val(x) <= val(T.minStrain)) {
            T.minStrain = x;
            envelope(st, sg, epscu, T);
            unloadRule(epsc0, epscu, E0, T);
        } else if (val(x) <= val(T.endStrain)) {
            T.tangent = T.unloadSlope;
            T.stress = (x - T.endStrain) * T.unloadSlope;
        } else {
            T.stress = S(0.0);
            T.tangent = S(0.0);
        }
        // A step from a partly unloaded state follows the line through the committed point until
        // it meets the envelope or reloading line. The less compressive of the two stresses
        // therefore wins.
        if (val(tempStress) > val(T.stress)) {
            T.stress = tempStress;
            T.tangent = T.unloadSlope;
        }
    } else if (val(tempStress) <= 0.0) {
        T.stress = tempStress;
        T.tangent = U;
    } else {
        T.stress = S(0.0);
        T.tangent = S(0.0);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

ConfinedConcrete01::ConfinedConcrete01(int tag)
    : UniaxialMaterial(tag, 53), fpc(0.0), epsc0(0.0), fpcu(0.0), epscu(0.0), E0(0.0), C{}, T{}, parameterID(0),
      SHVs(nullptr) {}

// Takes strengths and strains positive in compression and leaves fpc, epsc0, fpcu and epscu
// negative. The fixed limits and the logarithms of strength tie the input to one unit of stress.
ConfinedConcrete01::ConfinedConcrete01(int tag, int secType, int dim, const std::vector<double> &L,
                                       const std::vector<double> &phis, const std::vector<double> &S,
                                       const std::vector<double> &fyh, const std::vector<double> &Es0,
                                       const std::vector<double> &haRatio, const std::vector<double> &mu,
                                       const std::vector<double> &As, const std::vector<double> &Is, double rho,
                                       double fpcIn, double stRatio, double Ec, int epscuOption, double epscuIn,
                                       double epscuLimit, int nuOption, double nuc, double phiLon, int concrType,
                                       int aggrType, double tol, int maxNumIter)
    : UniaxialMaterial(tag, 53), fpc(0.0), epsc0(0.0), fpcu(0.0), epscu(0.0), E0(0.0), C{}, T{}, parameterID(0),
      SHVs(nullptr) {
    ConcreteProperties c;
    c.fcEff = fpcIn * stRatio;
    c.f45 = 0.45 * c.fcEff;
    // Falls linearly from 1.17 at a strength of 20 to 1.0 at 100, for example 1.085 at 60. It uses
    // the unscaled fpcIn, whereas fcEff includes stRatio.
    c.g = fpcIn >= 100.0 ? 1.0 : (fpcIn <= 20.0 ? 1.17 : 1.17 - 0.17 * (fpcIn - 20.0) / 80.0);
    c.E0 = c.g * Ec;
    c.e0 = (fpcIn / Ec) * (aggrType == 1 ? 3.78 : 4.26) / std::pow(fpcIn, 0.25);
    c.epsPost = (2.5 - 0.3 * std::log(c.fcEff)) * c.e0;
    c.sigPost = (1.41 - 0.17 * std::log(c.fcEff)) * c.fcEff;
    c.fct = concrType == 1 ? 0.9 * 0.62 * std::pow(c.fcEff, 0.5) : 0.9 * 0.32 * std::pow(c.fcEff, 0.67);
    E0 = c.E0;

    ReinforcementSets sets;
    sets.code = secType;
    sets.n = dim;
    sets.L = L;
    sets.phis = phis;
    sets.S = S;
    sets.fyh = fyh;
    sets.Es0 = Es0;
    sets.haRatio = haRatio;
    sets.mu = mu;
    sets.As = As;
    sets.I = Is;
    // Secant moduli start elastic; Es0 is kept apart because the yield strain is computed from it.
    sets.Es = Es0;
    sets.P.assign(dim, 0.0);
    sets.Q.assign(dim, 0.0);
    sets.k.assign(dim, 0.0);
    sets.c.assign(dim, 0.0);
    sets.tie.assign(dim, secType == 6);
    if (secType == 5 && dim > 1)
        sets.tie[1] = true;
    sets.effectiveness(phiLon);

    const bool gammaRule = epscuOption == 2;
    const double gamma = epscuIn;
    // Under the gamma rule this is a starting value that confinedCurve rewrites on each pass;
    // otherwise it stays at the given strain.
    double epsu = gammaRule ? epscuLimit : epscuIn;
    double peak = 0.0, threshold = 0.0;

    std::vector<double> strains{0.0}, stresses{0.0};
    // Carried from one strain to the next as the first guess of the iteration.
    double Ecs = c.E0;
    while (true) {
        const double eps = strains.back();
        if (eps > epsu + 5.0e-5 || (gammaRule && eps > epscuLimit + 5.0e-5)) {
            strains.pop_back();
            stresses.pop_back();
            break;
        }
        int j = 0;
        bool oscillating = false;
        double previousDiff = 0.0, sigma = 0.0;
        while (true) {
            double nu = nuc;
            if (nuOption == 1 || nuOption == 2) {
                const double x = eps / c.e0;
                // With x = 1 this gives 0.2 * 1.75 = 0.35, and with x = 1.5 it gives 0.856, which
                // option 1 cuts to 0.5.
                nu = 0.2 * (1.0 + 0.2 * x - x * x + 1.55 * x * x * x);
                if (nuOption == 1 && nu >= 0.5)
                    nu = 0.5;
            }
            // the curves take a confining pressure, of no sign but compression: a transverse steel
            // that would pull the core (a dilation ratio that turns the lateral strain inwards)
            // confines nothing, and the powers of a negative ratio sl / fc have no value
            const double sl = std::max(sets.pressure(eps, Ecs, nu), 0.0);
            double Enew;
            sigma = confinedCurve(c, eps, sl, gammaRule, threshold, epscuLimit, Enew, epsu);
            const double Eold = Ecs;
            const double diff = Enew - Eold;
            const double rel = diff / Eold;
            // A change of sign between passes means the iteration is jumping over the solution.
            // From then on old and new moduli are averaged for the rest of this strain.
            if (j > 0 && ((previousDiff < 0.0 && diff > 0.0) || (previousDiff > 0.0 && diff < 0.0)))
                oscillating = true;
            Ecs = oscillating ? (Enew + Eold) / 2.0 : Enew;
            previousDiff = diff;
            j++;
            // Written as a negation so that a rel that is not a number also ends the loop.
            if (!(std::fabs(rel) > tol && j < maxNumIter))
                break;
        }
        if (j == maxNumIter)
            std::cout << "WARNING: Does not converge with specified maximum number of iterations.\n";
        stresses.back() = sigma;
        if (sigma > peak) {
            peak = sigma;
            fpc = -sigma;
            epsc0 = -eps;
            // The threshold follows the highest stress so far, so it takes effect from the next
            // strain on.
            if (gammaRule)
                threshold = gamma * sigma;
        }
        // Adds a point when at least 0.00045 is left to the ultimate strain, shortening the step
        // to end on it. With epsu = 0.0102 the table stops at 0.010, and envelope extends the last
        // segment over the remaining 0.0002.
        if (epsu + 5.0e-5 >= eps + 5.0e-4 && (!gammaRule || epscuLimit + 5.0e-5 >= eps + 5.0e-4)) {
            strains.push_back(std::min(eps + 0.0005, epsu));
            stresses.push_back(0.0);
            // The new strain starts with zero steel strain on its first pass, while the secant
            // moduli Es are kept.
            for (int i = 0; i < dim; i++)
                sets.P[i] = sets.Q[i] = 0.0;
        } else {
            break;
        }
    }

    epscu = -epsu;
    fpcu = -stresses.back();
    double running = 0.0;
    for (size_t i = 0; i < strains.size(); i++) {
        strains[i] = -strains[i];
        // A point without a numeric stress is stored as zero so that it cannot spread through the
        // interpolation.
        stresses[i] = std::isnan(stresses[i]) ? 0.0 : -stresses[i];
        if (stresses[i] > running) {
            running = stresses[i];
            epsc0 = strains[i];
        }
    }
    strainTable = std::make_shared<const std::vector<double>>(std::move(strains));
    stressTable = std::make_shared<const std::vector<double>>(std::move(stresses));
    // Comes last because the starting slopes are taken from E0.
    revertToStart();
}

ConfinedConcrete01::~ConfinedConcrete01() { delete SHVs; }

int ConfinedConcrete01::setTrialStrain(double strain, double strainRate) {
    // Restarting from the committed state makes the result independent of earlier trials in the
    // same step. A strain within machineEps of the committed one leaves T equal to C, strain
    // included.
    T = C;
    if (std::fabs(strain - C.strain) < machineEps)
        return 0;
    trialUpdate<double>(*strainTable, *stressTable, epsc0, epscu, E0, C, strain, T);
    return 0;
}

int ConfinedConcrete01::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = T.stress;
    tangent = T.tangent;
    return 0;
}

int ConfinedConcrete01::commitState() {
    C = T;
    return 0;
}

int ConfinedConcrete01::revertToLastCommit() {
    T = C;
    return 0;
}

// Clears the history and the sensitivities and deactivates the parameter, but keeps the tables and
// current parameter values.
int ConfinedConcrete01::revertToStart() {
    C.minStrain = C.endStrain = C.strain = C.stress = 0.0;
    C.unloadSlope = C.tangent = E0;
    T = C;
    if (SHVs != nullptr)
        SHVs->Zero();
    parameterID = 0;
    return 0;
}

UniaxialMaterial *ConfinedConcrete01::getCopy() {
    auto *theCopy = new ConfinedConcrete01(getTag());
    theCopy->strainTable = strainTable;
    theCopy->stressTable = stressTable;
    theCopy->fpc = fpc;
    theCopy->epsc0 = epsc0;
    theCopy->fpcu = fpcu;
    theCopy->epscu = epscu;
    theCopy->E0 = E0;
    theCopy->C = C;
    // The copy starts from the committed state, not the current trial, and has no sensitivity
    // history because SHVs stays null.
    theCopy->T = C;
    return theCopy;
}

void ConfinedConcrete01::Print(TVL_Stream &s, int flag) {
    s << "ConfinedConcrete01, tag: " << getTag() << "\n";
    s << "  fpc: " << fpc << "\n";
    s << "  epsc0: " << epsc0 << "\n";
    s << "  fpcu: " << fpcu << "\n";
    s << "  epscu: " << epscu << "\n";
}

// The numbers 1 to 4 are the ids that updateParameter switches on; differentiate tests for 2 and
// 4. An unknown name returns -1.
int ConfinedConcrete01::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (std::strcmp(argv[0], "fc") == 0)
        return param.addTarget(1, this);
    if (std::strcmp(argv[0], "epsco") == 0)
        return param.addTarget(2, this);
    if (std::strcmp(argv[0], "fcu") == 0)
        return param.addTarget(3, this);
    if (std::strcmp(argv[0], "epscu") == 0)
        return param.addTarget(4, this);
    return -1;
}

int ConfinedConcrete01::updateParameter(int id, Information &info) {
    switch (id) {
    case 1: fpc = info.theDouble; break;
    case 2: epsc0 = info.theDouble; break;
    case 3: fpcu = info.theDouble; break;
    case 4: epscu = info.theDouble; break;
    default: break;
    }
    // Either sign is accepted and stored as compression. The tables stay as built, so new values
    // of epsc0 and epscu act through unloadRule and the crushing limit.
    if (fpc > 0.0)
        fpc = -fpc;
    if (epsc0 > 0.0)
        epsc0 = -epsc0;
    if (fpcu > 0.0)
        fpcu = -fpcu;
    if (epscu > 0.0)
        epscu = -epscu;
    C.unloadSlope = T.unloadSlope = E0;
    C.tangent = T.tangent = E0;
    return 0;
}

int ConfinedConcrete01::activateParameter(int id) {
    parameterID = id;
    return 0;
}

int ConfinedConcrete01::getNamedVariable(const char *name, Information &info) {
    if (std::strcmp(name, "ec") == 0) {
        // Despite its short name, "ec" returns the strain epsc0, negative in compression, not a
        // modulus.
        info.theDouble = epsc0;
        return 0;
    }
    return -1;
}

namespace {

// Derivatives of the trial state of the law the material actually evaluates (the table envelope
// and the unloading rule on epsc0 and epscu), from the committed history derivatives h
// (min strain, unloading slope, end strain, stress, strain) and the strain derivative dx.
CState<DualNumber> differentiate(const std::vector<double> &st, const std::vector<double> &sg, double epsc0,
                                 double epscu, double E0, int parameterID, const CState<double> &C, double x,
                                 const double h[5], double dx) {
    using D = DualNumber;
    // The members of State run strain, stress, whereas h holds stress at 3 and strain at 4, hence
    // the swapped indices.
    CState<D> Cd{D(C.minStrain, h[0]), D(C.unloadSlope, h[1]), D(C.endStrain, h[2]),
                 D(C.strain, h[4]),    D(C.stress, h[3]),      D(C.tangent, 0.0)};
    CState<D> Td = Cd;
    trialUpdate<D>(st, sg, D(epsc0, parameterID == 2 ? 1.0 : 0.0), D(epscu, parameterID == 4 ? 1.0 : 0.0), E0, Cd,
                   D(x, dx), Td);
    return Td;
}

}  // namespace

// Derivative of the trial stress with the strain held fixed, so the strain derivative passed on is
// 0. Without stored history for gradIndex the history derivatives count as zero.
double ConfinedConcrete01::getStressSensitivity(int gradIndex, bool conditional) {
    double h[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    if (SHVs != nullptr && gradIndex >= 0 && gradIndex < SHVs->noCols())
        for (int i = 0; i < 5; i++)
            h[i] = (*SHVs)(i, gradIndex);
    if (std::fabs(T.strain - C.strain) < machineEps)
        return h[3] - C.tangent * h[4];
    return differentiate(*strainTable, *stressTable, epsc0, epscu, E0, parameterID, C, T.strain, h, 0.0).stress.d;
}

// Advances the stored derivatives over the step from C to T. Once commitState has run the two
// strains agree, and the short branch below would be taken instead.
int ConfinedConcrete01::commitSensitivity(double strainGradient, int gradIndex, int numGrads) {
    if (SHVs == nullptr) {
        if (numGrads <= 0)
            return -1;
        // The column count is fixed by the first call; a later gradIndex beyond it returns -1.
        SHVs = new Matrix(5, numGrads);
        SHVs->Zero();
    }
    if (gradIndex < 0 || gradIndex >= SHVs->noCols())
        return -1;
    Matrix &m = *SHVs;
    double h[5];
    for (int i = 0; i < 5; i++)
        h[i] = m(i, gradIndex);
    if (std::fabs(T.strain - C.strain) < machineEps) {
        // The history rows stay as they are; stress moves along the committed tangent by the
        // change in the strain derivative.
        m(3, gradIndex) = h[3] + C.tangent * (strainGradient - h[4]);
        m(4, gradIndex) = strainGradient;
        return 0;
    }
    const CState<DualNumber> Td =
        differentiate(*strainTable, *stressTable, epsc0, epscu, E0, parameterID, C, T.strain, h, strainGradient);
    m(0, gradIndex) = Td.minStrain.d;
    m(1, gradIndex) = Td.unloadSlope.d;
    m(2, gradIndex) = Td.endStrain.d;
    m(3, gradIndex) = Td.stress.d;
    m(4, gradIndex) = strainGradient;
    return 0;
}

ConfinedConcrete01::ConfinedConcrete01() : ConfinedConcrete01(0) {}

namespace {
// the 11 of the law, then E0 and the number of envelope points
const int confinedRecordSize = 13;
// a table far longer than any ultimate strain gives (one point per 0.0005 of strain)
const int confinedTableLimit = 10000000;
}  // namespace

// Record: a Vector of 13 (the tag, fpc, epsc0, fpcu, epscu, the six committed values, E0 and the
// number n of envelope points), then a Vector of 2n: the strain table, then the stress table.
int ConfinedConcrete01::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(confinedRecordSize);
    static Vector tables(0);
    const int n = strainTable ? static_cast<int>(strainTable->size()) : 0;
    // The order is a contract with recvSelf, which reads the same positions. The trial state is
    // left out, since the receiver sets T from C.
    const double values[confinedRecordSize] = {static_cast<double>(getTag()), fpc, epsc0, fpcu, epscu,
                                               C.minStrain, C.unloadSlope, C.endStrain, C.strain, C.stress,
                                               C.tangent, E0, static_cast<double>(n)};
    for (int i = 0; i < confinedRecordSize; i++)
        data(i) = values[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ConfinedConcrete01::sendSelf() - failed to send data\n";
        return res;
    }
    if (tables.Size() != 2 * n)
        tables.resize(2 * n);
    for (int i = 0; i < n; i++) {
        tables(i) = (*strainTable)[i];
        tables(n + i) = (*stressTable)[i];
    }
    res = theChannel.sendVector(getDbTag(), commitTag, tables);
    if (res < 0)
        errorStream << "ConfinedConcrete01::sendSelf() - material " << getTag()
                    << " failed to send its envelope tables\n";
    return res;
}

int ConfinedConcrete01::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(confinedRecordSize);
    static Vector tables(0);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ConfinedConcrete01::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    int tag = 0, n = 0;
    // The point count has to be checked before it sizes the second buffer.
    if (!MaterialRecordChecks::integer(data, 0, tag) ||
        !MaterialRecordChecks::integer(data, 12, n, 1, confinedTableLimit)) {
        errorStream << "ConfinedConcrete01::recvSelf() - the record is not one of a ConfinedConcrete01 (a tag or "
                       "table size that is no integer of its range, or a value that is no number)\n";
        return -1;
    }
    // the envelope's peak and ultimate points are compressive (not positive), its initial modulus
    // g Ec positive
    using RecordChecks::nonPositive;
    // The bound -4.5e-4 on epscu matches the constructor, which needs at least that much ultimate
    // strain to add a second table point.
    if (!MaterialRecordChecks::stored(data, "ConfinedConcrete01", tag,
                                      {{1, "fpc", nonPositive}, {2, "epsc0", RecordChecks::negative}, {3, "fpcu", nonPositive},
                                       {4, "epscu", RecordChecks::ValueRange{-RecordChecks::inf, -4.5e-4, true, false}},
                                       {5, "minStrain"}, {6, "unloadSlope"},
                                       {7, "endStrain"}, {8, "strain"}, {9, "stress"}, {10, "tangent"},
                                       {11, "E0", RecordChecks::positive}}))
        return -1;
    if (tables.Size() != 2 * n)
        tables.resize(2 * n);
    res = theChannel.recvVector(getDbTag(), commitTag, tables);
    if (res < 0) {
        errorStream << "ConfinedConcrete01::recvSelf() - material " << tag << " failed to receive its envelope "
                       "tables\n";
        return res;
    }
    // the envelope starts at the origin and its strains fall (compression negative)
    if (!RecordChecks::finiteEntries(tables, "ConfinedConcrete01", tag, "envelope strain", 0, n) ||
        !RecordChecks::finiteEntries(tables, "ConfinedConcrete01", tag, "envelope stress", n, 2 * n))
        return -1;
    bool valid = tables(0) == 0.0 && tables(n) == 0.0;
    // Strictly falling strains keep the segment lengths in envelope nonzero and are what its
    // binary search relies on.
    for (int i = 1; i < n && valid; i++)
        valid = tables(i) < tables(i - 1);
    if (!valid) {
        errorStream << "ConfinedConcrete01::recvSelf() - the envelope tables of material " << tag
                    << " are not a compressive envelope from the origin\n";
        return -1;
    }
    auto strains = std::make_shared<std::vector<double>>(n), stresses = std::make_shared<std::vector<double>>(n);
    for (int i = 0; i < n; i++) {
        (*strains)[i] = tables(i);
        (*stresses)[i] = tables(n + i);
    }
    // State and tables are assigned after both vectors have passed their checks. Swapping the
    // pointers instead of editing the vectors leaves copies that share the old tables unchanged.
    strainTable = strains;
    stressTable = stresses;
    setTag(tag);
    fpc = data(1);
    epsc0 = data(2);
    fpcu = data(3);
    epscu = data(4);
    C.minStrain = data(5);
    C.unloadSlope = data(6);
    C.endStrain = data(7);
    C.strain = data(8);
    C.stress = data(9);
    C.tangent = data(10);
    E0 = data(11);
    T = C;
    return res;
}
