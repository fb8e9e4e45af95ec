/*
 * Follows the cyclic stress of a reinforcing bar in natural strain and true stress, and converts
 * to engineering values on output. setTrialStrain restores the committed state and hands the
 * strain to the rule of the current branch. That rule evaluates the backbone or the current curve,
 * or fits a new curve at a reversal and passes control to the next rule within the same step.
 * Fields starting with T hold the trial state and those starting with C the committed one, while
 * mem keeps the curves of nested loops, stored by commitState. getStress and getTangent then add
 * buckling and fatigue to the trial result.
 */
#include "material/uniaxial/ReinforcingSteel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

// The backbone key starts as NaN, which equals nothing, so the first updateBackbone is sure to
// build the curve.
ReinforcingSteel::ReinforcingSteel(int tag, double fy, double fu, double es, double Esh, double eshIn,
                                   double eultIn, int buckModel, double lsr, double betaIn, double r,
                                   double gamaIn, double Cf, double alpha, double Cd, double rc1, double rc2,
                                   double rc3, double A1, double limit)
    : UniaxialMaterial(tag, 24), fyE(fy), fuE(fu), Es(es), EshE(Esh), esh(eshIn), eult(eultIn),
      BuckleModel(buckModel), LDratio(lsr), beta(betaIn), rFact(r), gama(gamaIn), RC1(rc1), RC2(rc2),
      RC3(rc3), a1(A1), hardLim(limit), tol(1.0e-14), ETr(0.0), epsTr(0.0),
      backboneT(std::numeric_limits<double>::quiet_NaN()), failureReported(false), revStrain(0.0),
      dmStress(0.0), commitCount(0), trialCount(0) {
    if (rFact < 0.0)
        rFact = 0.0;
    if (rFact > 1.0)
        rFact = 1.0;
    // Fatigue damage of a half cycle is (amplitude / Cf)^(1 / alpha): with Cf = 0.2 and alpha =
    // 0.5, an amplitude of 0.1 adds 0.25. Deg1 turns the damage sum into a strength loss; with Cd
    // zero there is no loss until the sum passes 1.
    if (Cf != 0.0 && alpha != 0.0) {
        Fat1 = Cf;
        Fat2 = 1.0 / alpha;
        Deg1 = Cd != 0.0 ? std::pow(Cf / Cd, 1.0 / alpha) : 0.0;
    } else {
        // So large a divisor makes the damage of realistic amplitudes vanish, which switches
        // fatigue off.
        Fat1 = 9.9e30;
        Fat2 = 1.0;
        Deg1 = 0.0;
    }
    // The order matters: revertToStart builds the backbone and sets the first tangent from the
    // points derived here.
    deriveNaturalPoints();
    revertToStart();
}

// Converts engineering points by strain ln(1 + e) and stress s (1 + e). With fy = 400 and Es =
// 200000, the yield strain is 0.002, eyp is about 0.001998, fyp is 400.8 and Esp is about 200600.
// Es must not be zero.
void ReinforcingSteel::deriveNaturalPoints() {
    eyp = std::log(1.0 + fyE / Es);
    fyp = fyE * (1.0 + fyE / Es);
    Esp = fyp / eyp;
    eup = std::log(1.0 + eult);
    fup = fuE * (1.0 + eult);
}

// An empty shell for copyInto to fill. It builds no backbone, because with zero moduli the
// divisions there would have no meaning.
ReinforcingSteel::ReinforcingSteel(int tag)
    : UniaxialMaterial(tag, 24), fyE(0.0), fuE(0.0), Es(0.0), EshE(0.0), esh(0.0), eult(0.0), BuckleModel(0),
      LDratio(0.0), beta(1.0), rFact(1.0), gama(0.5), Fat1(9.9e30), Fat2(1.0), Deg1(0.0), RC1(0.0), RC2(0.0),
      RC3(0.0), a1(0.0), hardLim(0.01), eyp(0.0), fyp(0.0), Esp(0.0), eup(0.0), fup(0.0), tol(1.0e-14),
      eshp(0.0), fshp(0.0), fint(0.0), Eshp(0.0), p(0.0), Eypp(0.0), fyintp(0.0), ETr(0.0), epsTr(0.0),
      backboneT(std::numeric_limits<double>::quiet_NaN()), TR(1.0), CR(1.0), TBranch(0), CBranch(0),
      memIndex(0), TShiftT(0.0), CShiftT(0.0), TShiftC(0.0), CShiftC(0.0), TReachT(0.0), CReachT(0.0),
      TReachC(0.0), CReachC(0.0), TEpsMax(0.0), CEpsMax(0.0), TEpsMin(0.0), CEpsMin(0.0), TSum(0.0), CSum(0.0),
      Tdamage(0.0), Cdamage(0.0), TStrain(0.0), CStrain(0.0), TStress(0.0), CStress(0.0), TTangent(0.0),
      CTangent(0.0), TSigRevT(0.0), CSigRevT(0.0), TSigRevC(0.0), CSigRevC(0.0), Tfailed(0), Cfailed(0),
      failureReported(false), cur{}, revStrain(0.0), dmStress(0.0), commitCount(0), trialCount(0) {
    for (int i = 0; i < memSize; i++) {
        THalf[i] = CHalf[i] = 0.0;
        mem[i] = Curve{};
    }
}

// ---------------------------------------------------------------------------------------------
// Backbone in natural strain and true stress.

// The hardening curve from (epsShN, sigShN) to the ultimate point.
double ReinforcingSteel::hardeningBranch(double x) const {
    // Runs from fshp at eshp to fup at eup. Beyond eup the power would take a negative base, so
    // callers test for that range first.
    return (fint - fshp) * (1.0 - std::pow((eup - x) / (eup - eshp), p)) + (x - eshp) * fup + fshp;
}

// The backbone is a function of T alone: the transition point is found from the hardening curve
// at epsShN + 0.0002, so a revert rebuilds exactly the backbone the committed state had.
void ReinforcingSteel::updateBackbone() {
    // Rules call this after every change of TR and each revert calls it too; the key saves the
    // work when TR is the same.
    if (TR == backboneT)
        return;
    backboneT = TR;
    const double ey = std::exp(eyp) - 1.0;
    // a is 1 plus the engineering strain at which hardening starts, and TR below 1 shortens the
    // plateau. With ey = 0.002, esh = 0.01 and TR = 0.5, a is 1.006.
    const double a = (esh - ey) * TR + ey + 1.0;
    eshp = std::log(a);
    // On the plateau the engineering stress stays at fy, so the true stress grows with the stretch
    // a.
    fshp = fyp / (ey + 1.0) * a;
    // The line of slope fup through the ultimate point, read back at eshp. A true-stress slope
    // equal to the stress itself is where the engineering stress peaks.
    fint = fup - (eup - eshp) * fup;
    // The true-stress tangent at the start of hardening, less fup, because hardeningBranch adds a
    // linear term of slope fup.
    Eshp = a * a * EshE + fshp - fup;
    Eypp = (fshp - fyp) / (eshp - eyp);
    fyintp = fyp - Eypp * eyp;
    // This exponent gives the hardening curve the slope Eshp + fup at its start.
    p = Eshp * (eup - eshp) / (fint - fshp);
    // A short transition smooths the corner between plateau and hardening. epsTr is placed so that
    // a slope growing linearly from zero to ETr gains the stress s2 - fshp by strain e2.
    const double e2 = eshp + 0.0002;
    const double s2 = e2 > eup ? (e2 - eshp) * fup + fint : hardeningBranch(e2);
    ETr = std::pow((fint - s2) / (fint - fshp), 1.0 - 1.0 / p) * Eshp;
    epsTr = e2 - 2.0 * (s2 - fshp) / ETr;
}

// Expects x not negative; signedBackboneStress supplies the sign. The order of the tests matters,
// since the range past eup has to be taken out before hardeningBranch is reached.
double ReinforcingSteel::backboneStress(double x) const {
    if (x <= epsTr)
        return x * (Eypp + (Esp - Eypp) / std::pow(1.0 + std::pow((Esp - Eypp) * x / fyintp, 10.0), 0.1));
    if (x > eup)
        return (x - eshp) * fup + fint;
    if (x >= eshp + 0.0002)
        return hardeningBranch(x);
    // A parabola whose slope rises from Eypp at epsTr to ETr at eshp + 0.0002.
    return (x - epsTr) * (x - epsTr) * (ETr - Eypp) / (2.0 * (eshp + 0.0002 - epsTr)) + Eypp * x + fyintp;
}

// Tension and compression share one curve, mirrored through the origin.
double ReinforcingSteel::signedBackboneStress(double x) const {
    return x >= 0.0 ? backboneStress(x) : -backboneStress(-x);
}

// Takes strains of either sign, as the slope of a mirrored curve is the same on both sides. Its
// ranges have to match those of backboneStress, or stress and stiffness would disagree near the
// limits.
double ReinforcingSteel::backboneTangent(double x) const {
    const double ax = std::fabs(x);
    if (ax <= epsTr)
        return Eypp + (Esp - Eypp) / std::pow(1.0 + std::pow((Esp - Eypp) * ax / fyintp, 10.0), 1.1);
    if (ax > eup)
        return fup;
    if (ax < eshp + 0.0002)
        return Eypp + (ETr - Eypp) * (ax - epsTr) / (eshp + 0.0002 - epsTr);
    return std::pow(std::pow((eup - ax) / (eup - eshp), p), 1.0 - 1.0 / p) * Eshp + fup;
}

// Callers form ep with the backbone as it stands and must read target stresses and tangents after
// the call, because a new TR moves the plateau end and the hardening curve. With a1 = 4 and e =
// 0.05, TR becomes 0.8; the result is held between hardLim and 1.
void ReinforcingSteel::updateIsotropicHardening(double ep) {
    const double A = TReachT - signedBackboneStress(TReachT) / Esp;
    const double B = TReachC + signedBackboneStress(TReachC) / Esp;
    const double e = A > -B ? ep - A : ep + B;
    TR = 1.0 - a1 * e;
    if (TR < hardLim)
        TR = hardLim;
    if (TR > 1.0)
        TR = 1.0;
    updateBackbone();
}

// ---------------------------------------------------------------------------------------------
// Cyclic curves.

double ReinforcingSteel::curveStress(double eps) const {
    // The curve leaves (eps0, sig0) with slope E0 and bends towards slope Q * E0. R sets how sharp
    // the bend is and Fm where it lies.
    const double x = (eps - cur.eps0) * cur.E0;
    return (cur.Q - (cur.Q - 1.0) / std::pow(1.0 + std::pow(std::fabs(x / (cur.Fm - cur.sig0)), cur.R), 1.0 / cur.R)) *
               x +
           cur.sig0;
}

double ReinforcingSteel::curveTangent(double eps) const {
    // At the starting point the secant below would be 0/0, and the slope there is E0 by
    // definition.
    if (cur.R > 100.0 || eps == cur.eps0)
        return cur.E0;
    const double x = (eps - cur.eps0) * cur.E0;
    const double Sc = (curveStress(eps) - cur.sig0) / (eps - cur.eps0);
    const double m = std::pow(std::fabs(x / (cur.Fm - cur.sig0)), -cur.R);
    // Near the start m is huge and the result is the secant, close to E0; far out m goes to zero
    // and the result is Q * E0.
    return Sc - (Sc - cur.Q * cur.E0) / (m + 1.0);
}

// Residual of the end tangent. a is the factor by which the curve has bent at epsT, and the root
// between 0 and 1 is the a for which the curve through the target ends there with slope ET. The
// divisions need a below 1.
double ReinforcingSteel::MPfunc(double a) const {
    if (a >= 1.0)
        errorStream << "a is one in ReinforcingSteel::MPfunc()\n";
    const double R = cur.R;
    return cur.ET - (1.0 - std::pow(a, R + 1.0)) * cur.Esec / (1.0 - a) +
           (1.0 - std::pow(a, R)) * a * cur.E0 / (1.0 - a);
}

// Fits Q and the asymptote stress Fm so that the curve ends at (epsT, sigT) with the tangent ET.
int ReinforcingSteel::SetMP() {
    double a;
    // Q = 1 removes the bend, so the curve becomes a straight line of slope E0.
    if (cur.ET == cur.Esec) {
        cur.Q = 1.0;
        cur.Fm = cur.sigT;
        if (std::fabs(cur.epsT - cur.eps0) < 1.0e-7)
            cur.Q = 1.0;
        return 0;
    }
    if (cur.Esec == cur.E0) {
        // With a secant equal to E0 the quotient for Rmin would divide by zero. This a gives Q =
        // 1.
        a = 0.99999999;
    } else {
        // The residual is ET - Esec at a = 0 and changes sign before a = 1 only if R exceeds Rmin.
        // For E0 = 200, Esec = 100 and ET = 20, Rmin is 0.8, so an R of 0.5 is raised to 0.81.
        double Rmin = (cur.ET - cur.Esec) / (cur.Esec - cur.E0);
        if (Rmin < 0.0) {
            errorStream << "R is negative in ReinforcingSteel::SetMP()\n";
            Rmin = 0.0;
        }
        if (cur.R <= Rmin)
            cur.R = Rmin + 0.01;

        // Moves both ends outwards by halving d until the residual has opposite signs at d and 1 -
        // d. The loop also stops once 1 - d rounds to 1.
        double d = 0.01;
        while (1.0 - d != 1.0 && MPfunc(1.0 - d) * MPfunc(d) > 0.0)
            d = d / 2.0;

        // Starts from a low guess and moves up until the residual has the sign it has at the upper
        // end, so the iteration below begins on the upper side of the root. From 0.25 the scan
        // visits 0.5 and then about 0.707.
        a = std::min(Rmin / cur.R, 0.999999);
        do {
            if (1.0 - d == 1.0 || MPfunc(1.0 - d) * MPfunc(a) >= 0.0)
                break;
            // the scan moves a towards 1 by square roots, which never leave 0: from 0 (Rmin = 0)
            // it goes on from the bracket's inner end d
            a = a > 0.0 ? std::sqrt(a) : d;
        } while (a <= 0.999999);
        if (a > 0.999999)
            a = 0.999999;

        bool stop = false;
        double diff;
        int iterations = 0;
        do {
            // The step of the central difference is bounded so that both a - h and a + h stay
            // between 0 and 1, where the residual is defined.
            double h = std::min((1.0 - a) * 0.49, a / 10.0);
            if (a + h >= 1.0)
                h = (1.0 - a) / 10.0;
            // Newton's method with a numerical slope. A zero difference leaves a unchanged, which
            // ends the loop through the test on diff.
            const double D = MPfunc(a + h) - MPfunc(a - h);
            double aNew = a;
            if (D != 0.0) {
                aNew = a - 2.0 * h * MPfunc(a) / D;
                if (aNew > 0.99999999999) {
                    aNew = 0.99999999999;
                } else if (aNew < 0.0) {
                    aNew = 0.0;
                    stop = true;
                }
            }
            // a bounded number of rounds: a fit that does not settle is a failed fit
            if (!std::isfinite(aNew) || ++iterations > 500) {
                errorStream << "Stuck in infinite loop, return error, ReinforcingSteel::SetMP()\n";
                // The rules add this to their result, and setTrialStrain turns a nonzero sum into
                // a refused trial.
                return -1;
            }
            diff = std::fabs(a - aNew);
            a = aNew;
        } while (diff >= 1.0e-4 && !stop);
        // Keeps 1 - a at 1e-8 or more for the divisions below.
        if (a > 0.99999999)
            a = 0.99999999;
    }
    // At epsT the curve has the secant E0 * (Q + (1 - Q) * a); solving that for Esec gives Q, so
    // the end stress is met for whichever a was found.
    cur.Q = (cur.Esec / cur.E0 - a) / (1.0 - a);
    // Chosen so that the bend factor in curveStress equals a exactly at epsT.
    cur.Fm = cur.sig0 + cur.E0 * (cur.epsT - cur.eps0) * a / std::pow(1.0 - std::pow(a, cur.R), 1.0 / cur.R);
    // Over so short a span the secant is unreliable, so the curve is made straight.
    if (std::fabs(cur.epsT - cur.eps0) < 1.0e-7)
        cur.Q = 1.0;
    return 0;
}

// Unloading softens with the largest strain reached on either side: the factor is about 1.0 for m
// = 0 and about 0.859 for m = 0.02.
double ReinforcingSteel::unloadingModulus() const {
    const double m = TEpsMax > -TEpsMin ? TEpsMax : -TEpsMin;
    return Esp * (0.82 + 1.0 / (5.55 + 1000.0 * m));
}

// R falls with the strain span of the curve, so eps0 and epsT must be set first. With fyp / Esp =
// 0.002, RC1 = 1/3, RC2 = 20, RC3 = 18 and a span of 0.01, R is 2.52 * 0.82, about 2.07.
double ReinforcingSteel::curvature() const {
    return RC2 * std::pow(fyp / Esp, RC1) * (1.0 - RC3 * std::fabs(cur.epsT - cur.eps0));
}

// Needs both end points of the curve set, and a strain span that is not zero.
void ReinforcingSteel::computeSecant() { cur.Esec = (cur.sigT - cur.sig0) / (cur.epsT - cur.eps0); }

// A curve that softens steadily needs ET below Esec and Esec below E0. Bending the end slopes into
// that order keeps Rmin in SetMP from turning negative for a positive secant.
void ReinforcingSteel::guard() {
    if (cur.Esec < cur.ET)
        cur.ET = 0.999 * cur.Esec;
    if (cur.Esec > cur.E0)
        cur.E0 = 1.001 * cur.Esec;
}

// Mirrored branches share a slot: 3 and 4 use slot 2, 5 and 6 slot 3, 9 and 10 slot 5, and 19 and
// 20 slot 10. It overwrites cur, so values still needed from the current curve must be read before
// the call.
void ReinforcingSteel::restoreCurve(int n) {
    memIndex = n == 1 ? 0 : (n + 1) / 2;
    cur = mem[memIndex];
}

// ---------------------------------------------------------------------------------------------
// Fatigue.

double ReinforcingSteel::damageTerm(double amp) const { return amp > 0.0 ? std::pow(amp / Fat1, Fat2) : 0.0; }

// Replaces the share of half cycle k in the running sums by a new estimate, so a growing half
// cycle is counted once. The amplitude is the plastic part of the strain change: 0.01 of strain
// with a stress change of 400 and Esp = 200000 gives 0.01 - 0.002 = 0.008.
void ReinforcingSteel::bookkeep(int k, double er, double sr) {
    Tdamage -= damageTerm(THalf[k]);
    TSum -= THalf[k];
    THalf[k] = std::max(0.0, std::fabs(TStrain - er) - std::fabs(TStress - sr) / Esp);
    TSum += THalf[k];
    Tdamage += damageTerm(THalf[k]);
}

// Exchanges the running estimate for the full span of the finished curve. THalf[k] is not updated,
// so the amount stays in the sums for good; the rule that opens slot k again sets THalf[k] to zero
// first.
void ReinforcingSteel::closeHalfCycle(int k) {
    Tdamage -= damageTerm(THalf[k]);
    TSum -= THalf[k];
    const double amp = std::max(0.0, std::fabs(cur.epsT - cur.eps0) - std::fabs(cur.sigT - cur.sig0) / Esp);
    TSum += amp;
    Tdamage += damageTerm(amp);
}

// Strength factor of the fatigue damage; the failure of the bar is a trial event, committed with
// the step that reached it.
double ReinforcingSteel::damageFactor() {
    // A failed bar stays failed until a revert restores an earlier state.
    if (Tfailed == 1)
        return 0.0;
    // Beyond a damage sum of 1 the strength drops steeply, by a full unit per 0.04. With Deg1 =
    // 0.3 and a sum of 1.02 the factor is 1 - 0.306 - 0.5 = 0.194.
    double f = 1.0 - Tdamage * Deg1;
    if (Tdamage > 1.0)
        f -= (Tdamage - 1.0) / 0.04;
    // getStress and getTangent call this, so merely reading the stress can change the trial state.
    // The flag limits the message to one until revertToStart.
    if (f < 0.0) {
        Tfailed = 1;
        TBranch = -1;
        if (!failureReported) {
            errorStream << "-------------------------Bar failed---------------------------\n";
            failureReported = true;
        }
        return 0.0;
    }
    return f;
}

// ---------------------------------------------------------------------------------------------
// Buckling.

double ReinforcingSteel::gaBucklingStress(double eps, double sig) {
    // A slenderness of zero or less switches this buckling model off.
    if (LDratio <= 0.0)
        return sig;
    // The strain left after elastic unloading from the largest tensile reach; buckling acts below
    // it only.
    const double eb = TReachT - fint / Esp;
    if (eps >= eb)
        return sig;
    // psi shrinks as the bar is pressed further past eb and as LDratio grows. The factor g lowers
    // it by up to 10 percent around psi = 1 and fades out at a distance of 0.25.
    double psi = std::sqrt(32.0 / (eb - eps)) / (9.42477796076938 * LDratio);
    const double g = std::fabs(psi - 1.0) <= 0.25 ? 1.0 - 0.4 * (0.25 - std::fabs(psi - 1.0)) : 1.0;
    psi = std::min(psi, 1.0) * g;
    // With psi = 1 the first bracket equals 1 + gama and sig comes back unchanged. rFact = 1 gives
    // the same for every psi, so it means no reduction.
    return gama * fint - ((1.0 - rFact) * psi + rFact + gama) * (gama * fint - sig) / (1.0 + gama);
}

double ReinforcingSteel::reducedStress(double d, double eStar, double sStar, double sr, double z) const {
    // Up to eStar the factor on z falls linearly from 1 at d = -eyp to sr / sStar at d = eStar.
    if (d >= eStar)
        return (1.0 - (1.0 - sr / sStar) * (eyp + d) / (eyp + eStar)) * z;
    // Past eStar the compressive stress fades with slope 0.02 Esp, scaled by z / sStar, but stays
    // at 0.2 fyp or more in size; both numbers are negative, so min picks the larger compression.
    return std::min((sr - (d - eStar) * 0.02 * Esp) * z / sStar, -0.2 * fyp);
}

double ReinforcingSteel::dmBucklingStress(double eps, double sig) {
    if (LDratio <= 0.0)
        return sig;
    const double eb = TReachT - fint / Esp;
    const double d = eps - eb;
    // Compression within one yield strain of eb is left unreduced.
    if (d >= -eyp)
        return sig;
    // For fyp / Esp = 0.002, q is 2. A slenderness of 8 then gives k = 55 - 36.8 = 18.2 and a
    // stress factor of 1.1 - 0.256 = 0.844 before beta. The floor of 7 on k takes over at a
    // slenderness of about 10.4.
    const double q = std::sqrt(2000.0 * fyp / Esp);
    const double k = std::max(55.0 - 2.3 * q * LDratio, 7.0);
    const double eStar = -k * eyp;
    const double sStar = signedBackboneStress(eStar);
    double sr = (1.1 - 0.016 * q * LDratio) * beta * sStar;
    if (sr > -0.2 * fyp)
        sr = -0.2 * fyp;
    // Remainders 2 and 3 mark the branches that run towards compression: 2, 3, 6, 7, 10, 11 and so
    // on. They take the reduction directly.
    const int rem = TBranch % 4;
    if (rem == 2 || rem == 3 || rem == -2 || rem == -3)
        return reducedStress(d, eStar, sStar, sr, sig);
    // Outer tension-going curves set the stress at which the reduction ends; the inner ones go on
    // using the value stored last.
    if (TBranch == 4 || TBranch == 5)
        dmStress = curveStress(eb - eyp);
    const double w0 = reducedStress(d, eStar, sStar, sr, cur.sig0);
    // Blends back on the way to tension: at sig = cur.sig0 the result is the reduced stress w0,
    // and at sig = dmStress it is dmStress itself.
    return dmStress - (dmStress - w0) * (dmStress - sig) / (dmStress - cur.sig0);
}

// ---------------------------------------------------------------------------------------------
// Interface.

double ReinforcingSteel::getStrain() { return std::exp(TStrain) - 1.0; }

// Buckling acts on the true stress first, then fatigue scales it. Dividing by exp(TStrain), which
// is 1 plus the engineering strain, gives the engineering stress.
double ReinforcingSteel::getStress() {
    if (Tfailed == 1)
        return 0.0;
    double s = TStress;
    if (BuckleModel == 1)
        s = gaBucklingStress(TStrain, s);
    else if (BuckleModel == 2)
        s = dmBucklingStress(TStrain, s);
    const double result = damageFactor() * s / std::exp(TStrain);
    if (!std::isfinite(result))
        errorStream << "bad Stress in ReinforcingSteel::getStress\n";
    return result;
}

double ReinforcingSteel::getTangent() {
    double E = TTangent;
    const double sig = TStress;
    // The effect of strain on the buckling reduction is a central difference over 1e-4 at fixed
    // stress, added to the tangent of the curve.
    if (BuckleModel == 1)
        E = (gaBucklingStress(TStrain + 5.0e-5, sig) - gaBucklingStress(TStrain - 5.0e-5, sig)) / 1.0e-4 + E;
    else if (BuckleModel == 2)
        E = (dmBucklingStress(TStrain + 5.0e-5, sig) - dmBucklingStress(TStrain - 5.0e-5, sig)) / 1.0e-4 + E;
    const double ex = std::exp(TStrain);
    // The derivative of sig / exp(eps) with respect to engineering strain is (E - sig) / exp(2
    // eps).
    const double result = (E - sig) * damageFactor() / (ex * ex);
    if (!std::isfinite(result))
        errorStream << "bad tangent in ReinforcingSteel::getTangentat\n";
    return result;
}

// Each trial starts from the committed state, so the path taken by earlier trials in the step
// leaves no trace in the branch, the curve or the damage sums. A refused trial can leave trial
// fields partly changed; the next revert restores them.
int ReinforcingSteel::setTrialStrain(double strain, double strainRate) {
    revertToLastCommit();
    trialCount++;
    // Reports the strength factor once, at the first trial after commit 4000. damageFactor may
    // mark a failure, so the state is restored again afterwards.
    if (commitCount == 4000 && trialCount == 1) {
        const double f = damageFactor();
        if (f < 1.0)
            errorStream << f << "\n";
        revertToLastCommit();
    }
    if (!std::isfinite(strain)) {
        errorStream << "bad trial strain\n";
        return -1;
    }
    // The logarithm below needs a strain above -1; this limit keeps well clear of it.
    if (strain < -0.95) {
        errorStream << "Large trial compressive strain\n";
        return -1;
    }
    const double eps = std::log(1.0 + strain);
    // The committed strain needs no rule, as the revert above has already restored its stress and
    // tangent.
    if (eps == CStrain)
        return 0;
    TStrain = eps;
    // The first move away from the origin decides between the tension and the compression
    // backbone.
    if (TBranch == 0)
        TBranch = eps > 0.0 ? 1 : 2;
    // A curve with a bad asymptote stress would spread NaN into the new trial, so it is refused
    // before any rule runs.
    if (!std::isfinite(cur.Fm)) {
        errorStream << "bad stress or tangent\n";
        return -1;
    }
    const int err = dispatchRule(0);
    if (!std::isfinite(TStress) || !std::isfinite(TTangent)) {
        errorStream << "bad stress or tangent\n";
        return -1;
    }
    return err != 0 ? -1 : 0;
}

// Call only after an accepted trial: whatever the trial fields hold becomes the state to which
// later trials return.
int ReinforcingSteel::commitState() {
    commitCount++;
    trialCount = 0;
    memIndex = TBranch < 2 ? 0 : (TBranch + 1) / 2;
    CR = TR;
    CBranch = TBranch;
    CShiftT = TShiftT;
    CShiftC = TShiftC;
    CReachT = TReachT;
    CReachC = TReachC;
    CEpsMax = TEpsMax;
    CEpsMin = TEpsMin;
    CSum = TSum;
    for (int i = 0; i < memSize; i++)
        CHalf[i] = THalf[i];
    Cdamage = Tdamage;
    CStrain = TStrain;
    CStress = TStress;
    CTangent = TTangent;
    CSigRevT = TSigRevT;
    CSigRevC = TSigRevC;
    Cfailed = Tfailed;
    // Branches 1 and 2 run on the backbone and need no curve. The others store theirs, because
    // inner rules resume outer curves from mem and revertToLastCommit reloads cur from there.
    if (TBranch > 2)
        mem[memIndex] = cur;
    return 0;
}

int ReinforcingSteel::revertToLastCommit() {
    TR = CR;
    TBranch = CBranch;
    TShiftT = CShiftT;
    TShiftC = CShiftC;
    TReachT = CReachT;
    TReachC = CReachC;
    TEpsMax = CEpsMax;
    TEpsMin = CEpsMin;
    TSum = CSum;
    for (int i = 0; i < memSize; i++)
        THalf[i] = CHalf[i];
    Tdamage = Cdamage;
    TStrain = CStrain;
    TStress = CStress;
    TTangent = CTangent;
    TSigRevT = CSigRevT;
    TSigRevC = CSigRevC;
    Tfailed = Cfailed;
    // Must follow the restoring of TR, since the backbone is rebuilt from it.
    updateBackbone();
    // cur has no committed twin; the slot of the committed branch serves as one.
    if (TBranch > 2)
        restoreCurve(TBranch);
    return 0;
}

int ReinforcingSteel::revertToStart() {
    // TR has to be 1 before updateBackbone so that the virgin plateau is built.
    TR = CR = 1.0;
    Tfailed = Cfailed = 0;
    failureReported = false;
    updateBackbone();
    for (int i = 0; i < memSize; i++) {
        THalf[i] = CHalf[i] = 0.0;
        mem[i] = Curve{};
    }
    cur = Curve{};
    TBranch = CBranch = 0;
    memIndex = 0;
    TShiftT = CShiftT = TShiftC = CShiftC = 0.0;
    TReachT = CReachT = TReachC = CReachC = 0.0;
    TEpsMax = CEpsMax = TEpsMin = CEpsMin = 0.0;
    TSum = CSum = 0.0;
    Tdamage = Cdamage = 0.0;
    TStrain = CStrain = TStress = CStress = 0.0;
    TSigRevT = CSigRevT = TSigRevC = CSigRevC = 0.0;
    // The bar starts elastic, so a solver asking for the stiffness before any strain gets a usable
    // value.
    TTangent = CTangent = Esp;
    return 0;
}

// Copies trial and committed state alike, so the copy can go on from the middle of a step. A new
// field has to be added here, in fillRecord and in readRecord, or copies and restored bars will
// differ from the original.
void ReinforcingSteel::copyInto(ReinforcingSteel &o) const {
    const int tag = o.getTag();
    // every field but the counts and the base-class identity
    const int commits = o.commitCount, trials = o.trialCount;
    o.fyE = fyE; o.fuE = fuE; o.Es = Es; o.EshE = EshE; o.esh = esh; o.eult = eult;
    o.BuckleModel = BuckleModel; o.LDratio = LDratio; o.beta = beta; o.rFact = rFact; o.gama = gama;
    o.Fat1 = Fat1; o.Fat2 = Fat2; o.Deg1 = Deg1; o.RC1 = RC1; o.RC2 = RC2; o.RC3 = RC3;
    o.a1 = a1; o.hardLim = hardLim;
    o.eyp = eyp; o.fyp = fyp; o.Esp = Esp; o.eup = eup; o.fup = fup; o.tol = tol;
    o.eshp = eshp; o.fshp = fshp; o.fint = fint; o.Eshp = Eshp; o.p = p; o.Eypp = Eypp; o.fyintp = fyintp;
    o.ETr = ETr; o.epsTr = epsTr; o.backboneT = backboneT;
    o.TR = TR; o.CR = CR; o.TBranch = TBranch; o.CBranch = CBranch; o.memIndex = memIndex;
    o.TShiftT = TShiftT; o.CShiftT = CShiftT; o.TShiftC = TShiftC; o.CShiftC = CShiftC;
    o.TReachT = TReachT; o.CReachT = CReachT; o.TReachC = TReachC; o.CReachC = CReachC;
    o.TEpsMax = TEpsMax; o.CEpsMax = CEpsMax; o.TEpsMin = TEpsMin; o.CEpsMin = CEpsMin;
    o.TSum = TSum; o.CSum = CSum;
    for (int i = 0; i < memSize; i++) {
        o.THalf[i] = THalf[i];
        o.CHalf[i] = CHalf[i];
        o.mem[i] = mem[i];
    }
    o.Tdamage = Tdamage; o.Cdamage = Cdamage;
    o.TStrain = TStrain; o.CStrain = CStrain; o.TStress = TStress; o.CStress = CStress;
    o.TTangent = TTangent; o.CTangent = CTangent;
    o.TSigRevT = TSigRevT; o.CSigRevT = CSigRevT; o.TSigRevC = TSigRevC; o.CSigRevC = CSigRevC;
    o.Tfailed = Tfailed; o.Cfailed = Cfailed; o.failureReported = failureReported;
    o.cur = cur; o.revStrain = revStrain; o.dmStress = dmStress;
    o.commitCount = commits;
    o.trialCount = trials;
    (void)tag;
}

// The copy is allocated with new and no pointer to it is kept here, so releasing it falls to the
// receiver.
UniaxialMaterial *ReinforcingSteel::getCopy() {
    auto *theCopy = new ReinforcingSteel(getTag());
    copyInto(*theCopy);
    return theCopy;
}

// The layout is fixed by position: 72 leading entries, then eleven memory slots of 12, then 11
// closing entries from 204 on. readRecord reads by the same numbers, so both must change together.
// Entries 60 and 61 are fillers.
void ReinforcingSteel::fillRecord(Vector &d) const {
    const double head[72] = {double(getTag()), rFact, gama, beta, double(Tfailed), p, Esp, eshp, fshp, Eshp, eup, fint,
                             fup, Eypp, fyintp, eyp, fyp, esh, CSum, TSum, a1, hardLim, TR, CR, EshE, epsTr, ETr,
                             Tdamage, Cdamage, LDratio, Fat1, Fat2, Deg1, double(BuckleModel), double(memIndex),
                             double(TBranch), TShiftT, TShiftC, TReachT, TReachC, TEpsMax, TEpsMin, double(CBranch),
                             CShiftT, CShiftC, CReachT, CReachC, CEpsMax, CEpsMin, cur.R, cur.Fm, cur.Q, cur.Esec,
                             cur.eps0, cur.sig0, cur.E0, cur.epsT, cur.sigT, cur.ET, revStrain, 0.0, 0.0, CStrain,
                             CStress, CTangent, TStrain, TStress, TTangent, dmStress, RC1, RC2, RC3};
    for (int i = 0; i < 72; i++)
        d(i) = head[i];
    for (int k = 0; k < memSize; k++) {
        const Curve &m = mem[k];
        const double slot[12] = {CHalf[k], THalf[k], m.R, m.Fm, m.Q, m.Esec, m.eps0, m.sig0, m.E0, m.epsT, m.sigT, m.ET};
        // Slot 2, for example, starts at 72 + 24 = 96 with its committed half cycle, then the
        // trial one, then the curve.
        for (int j = 0; j < 12; j++)
            d(72 + 12 * k + j) = slot[j];
    }
    const double tail[11] = {double(Cfailed), TSigRevT, CSigRevT, TSigRevC, CSigRevC, failureReported ? 1.0 : 0.0,
                             backboneT, fyE, fuE, Es, eult};
    for (int i = 0; i < 11; i++)
        d(204 + i) = tail[i];
}

// The integers of the record first: the tag, the failure flags, the buckling model and the branch
// and curve indices (a branch selects the memory curve (branch + 1) / 2); false, with nothing
// taken, when one is not what the class writes.
bool ReinforcingSteel::readRecord(const Vector &d) {
    int tag, tFailed, cFailed, buckle, index, tBranch, cBranch;
    bool reported;
    if (!RecordChecks::storedInt(d, 0, tag) || !RecordChecks::storedInt(d, 4, tFailed, 0, 1) ||
        !RecordChecks::storedInt(d, 204, cFailed, 0, 1) || !RecordChecks::storedInt(d, 33, buckle, 0, 2) ||
        !RecordChecks::storedInt(d, 34, index, 0, memSize - 1) || !RecordChecks::storedInt(d, 35, tBranch, -1, 10) ||
        !RecordChecks::storedInt(d, 42, cBranch, -1, 10) || !RecordChecks::storedFlag(d, 209, reported))
        return false;
    // the bar's parameters as the command takes them (fy < fu, esh beyond the yield strain fy/Es,
    // eult beyond esh), then every other double but the backbone's cache key (entry 210, NaN
    // until a backbone is built); the natural-strain yield and ultimate points are derived again
    using RecordChecks::positive;
    const char *name = "ReinforcingSteel";
    if (!MaterialRecordChecks::stored(d, name, tag,
                                      {{211, "fy", positive}, {212, "fu", positive}, {213, "Es", positive},
                                       {24, "Esh", positive}, {17, "esh", positive}, {214, "eult", positive},
                                       {1, "r", RecordChecks::unitClosed}, {2, "gama", RecordChecks::nonNegative}, {3, "beta"},
                                       {20, "a1"}, {30, "Cf", positive}, {32, "fatigue degradation", RecordChecks::nonNegative},
                                       {21, "hardening limit"}, {29, "lsr"}, {69, "RC1"}, {70, "RC2"},
                                       {71, "RC3"}}) ||
        !RecordChecks::checkedDouble(d(212), name, tag, "fu", RecordChecks::above(d(211))) ||
        !RecordChecks::checkedDouble(d(211) / d(213), name, tag, "yield strain fy/Es",
                                     RecordChecks::atLeast(2.220446049250313e-16)) ||
        !RecordChecks::checkedDouble(d(17), name, tag, "esh", RecordChecks::above(d(211) / d(213))) ||
        !RecordChecks::checkedDouble(d(214), name, tag, "eult", RecordChecks::above(d(17))) ||
        !RecordChecks::finiteEntries(d, name, tag, "backbone entry", 5, 17) ||
        !RecordChecks::finiteEntries(d, name, tag, "state entry", 18, 20) ||
        !RecordChecks::finiteEntries(d, name, tag, "state entry", 22, 24) ||
        !RecordChecks::finiteEntries(d, name, tag, "state entry", 25, 29) ||
        !RecordChecks::finiteEntries(d, name, tag, "fatigue entry", 30, 33) ||
        !RecordChecks::finiteEntries(d, name, tag, "state entry", 36, 42) ||
        !RecordChecks::finiteEntries(d, name, tag, "state entry", 43, 69) ||
        !RecordChecks::finiteEntries(d, name, tag, "memory entry", 72, 209))
        return false;
    // Assignment starts only after every check has passed, so a refused record leaves the object
    // as it was.
    setTag(tag);
    rFact = d(1); gama = d(2); beta = d(3); Tfailed = tFailed; p = d(5); Esp = d(6); eshp = d(7); fshp = d(8);
    Eshp = d(9); eup = d(10); fint = d(11); fup = d(12); Eypp = d(13); fyintp = d(14); eyp = d(15); fyp = d(16);
    esh = d(17); CSum = d(18); TSum = d(19); a1 = d(20); hardLim = d(21); TR = d(22); CR = d(23); EshE = d(24);
    epsTr = d(25); ETr = d(26); Tdamage = d(27); Cdamage = d(28); LDratio = d(29); Fat1 = d(30); Fat2 = d(31);
    Deg1 = d(32); BuckleModel = buckle; memIndex = index; TBranch = tBranch;
    TShiftT = d(36); TShiftC = d(37); TReachT = d(38); TReachC = d(39); TEpsMax = d(40); TEpsMin = d(41);
    CBranch = cBranch;
    CShiftT = d(43); CShiftC = d(44); CReachT = d(45); CReachC = d(46); CEpsMax = d(47); CEpsMin = d(48);
    // The braces fill the fields in their declared order, so fillRecord has to write the curve in
    // that order too.
    cur = Curve{d(49), d(50), d(51), d(52), d(53), d(54), d(55), d(56), d(57), d(58)};
    revStrain = d(59);
    CStrain = d(62); CStress = d(63); CTangent = d(64); TStrain = d(65); TStress = d(66); TTangent = d(67);
    dmStress = d(68); RC1 = d(69); RC2 = d(70); RC3 = d(71);
    for (int k = 0; k < memSize; k++) {
        const int b = 72 + 12 * k;
        CHalf[k] = d(b);
        THalf[k] = d(b + 1);
        mem[k] = Curve{d(b + 2), d(b + 3), d(b + 4), d(b + 5), d(b + 6), d(b + 7), d(b + 8), d(b + 9), d(b + 10),
                       d(b + 11)};
    }
    Cfailed = cFailed; TSigRevT = d(205); CSigRevT = d(206); TSigRevC = d(207); CSigRevC = d(208);
    failureReported = reported; backboneT = d(210); fyE = d(211); fuE = d(212); Es = d(213); eult = d(214);
    // Runs last because it overwrites the yield and ultimate points just read, tying them to the
    // bar's own parameters.
    deriveNaturalPoints();
    return true;
}

int ReinforcingSteel::sendSelf(int commitTag, Channel &theChannel) {
    // One static buffer serves all bars, so its content lasts only until the next call.
    static Vector data(recordSize);
    fillRecord(data);
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ReinforcingSteel::sendSelf() - failed to send data\n";
    return res;
}

int ReinforcingSteel::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(recordSize);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    // A failed transfer returns the channel's own code and a rejected record returns -1.
    if (res < 0 || !readRecord(data)) {
        errorStream << "ReinforcingSteel::recvSelf() - failed to recv data\n";
        return res < 0 ? res : -1;
    }
    return res;
}

void ReinforcingSteel::Print(TVL_Stream &s, int flag) {
    // The short form gives the committed values in natural strain and true stress, not the
    // engineering values of getStress.
    if (flag == 3) {
        s << CStrain << "  " << CStress << "  " << CTangent << "\n";
        return;
    }
    s << "ReinforcingSteel, tag: " << getTag() << "\n";
    s << "  N2p: " << Cdamage << "\n";
}

// ---------------------------------------------------------------------------------------------
// The rule machine. eps is the trial natural strain, ec and sc the committed strain and stress.

int ReinforcingSteel::dispatchRule(int err) {
    // Branch 0 is a bar not yet strained and -1 a failed one, which carries no stress. err is
    // handed through the rules, which add their fitting results to it, so one failed fit anywhere
    // in the chain reaches the caller.
    switch (TBranch) {
    case 0:
        TStress = 0.0;
        TTangent = Esp;
        return err;
    case -1:
        TStress = 0.0;
        TTangent = Esp / 1000000.0;
        return err;
    case 1: return Rule1(err);
    case 2: return Rule2(err);
    case 3: return Rule3(err);
    case 4: return Rule4(err);
    case 5: return Rule5(err);
    case 6: return Rule6(err);
    case 7: return Rule7(err);
    case 8: return Rule8(err);
    default:
        // From 9 on the rules repeat every four branches: 9, 13 and 17 share Rule9, while 12, 16
        // and 20 share Rule12.
        switch (TBranch % 4) {
        case 1: return Rule9(err);
        case 2: return Rule10(err);
        case 3: return Rule11(err);
        default: return Rule12(err);
        }
    }
}

// Secant, curvature and guarded shape of the current curve; SetMP's result.
int ReinforcingSteel::shapeCurve() {
    // The order matters: curvature needs the end points, guard needs the secant, and SetMP reads
    // everything set before it.
    computeSecant();
    cur.R = curvature();
    guard();
    return SetMP();
}

// A new curve from the last converged point at the unloading modulus, aimed at the point of the
// current curve at strain target; SetMP's result.
int ReinforcingSteel::reverseTowards(double target) {
    // Both values come from the curve still in cur and must be taken before its fields are
    // overwritten. Meeting that curve with equal stress and slope lets the path rejoin it without
    // a kink.
    const double sA = curveStress(target), EA = curveTangent(target);
    cur.eps0 = CStrain;
    cur.sig0 = CStress;
    cur.E0 = unloadingModulus();
    cur.epsT = target;
    cur.sigT = sA;
    cur.ET = EA;
    return shapeCurve();
}

// Strain still short of the curve's target going up (followsCurveUp) or down (followsCurveDown): the
// stress and tangent of the current curve, the half-cycle bookkeeping of memory slot m, and true.
bool ReinforcingSteel::followsCurveUp(double eps, int m) {
    // The tolerance hands a strain equal to the target, up to rounding, to the next branch instead
    // of keeping it on this curve.
    if (eps - cur.epsT < -tol) {
        TStress = curveStress(eps);
        TTangent = curveTangent(eps);
        bookkeep(m, cur.eps0, cur.sig0);
        return true;
    }
    return false;
}

bool ReinforcingSteel::followsCurveDown(double eps, int m) {
    if (eps - cur.epsT > tol) {
        TStress = curveStress(eps);
        TTangent = curveTangent(eps);
        bookkeep(m, cur.eps0, cur.sig0);
        return true;
    }
    return false;
}

// The tension backbone, shifted by TShiftT. Further loading stays on it; a reversal opens a branch
// 3 curve if the committed point was past yield, and otherwise goes back elastically or crosses
// over to rule 2.
int ReinforcingSteel::Rule1(int res) {
    const double eps = TStrain, ec = CStrain, sc = CStress;
    const double de = eps - ec;
    const double x = eps - TShiftT;
    if (de >= 0.0) {
        TStress = signedBackboneStress(x);
        TTangent = backboneTangent(x);
        // Slot 0 measures the half cycle from the last extreme on the compression side.
        bookkeep(0, TEpsMin, TSigRevC);
        return res;
    }
    // The kind of reversal is that of the point it starts from, the committed one: a step that
    // unloads from the hardening branch or the plateau past the yield strain in one go reverses
    // there too (the trial strain alone would read it as elastic unloading on the virgin backbone).
    const double xc = ec - TShiftT;
    if (xc - eshp > -tol) {
        cur.eps0 = ec;
        TReachT = ec - TShiftT;
        if (ec > TEpsMax)
            TEpsMax = ec;
        // The target is the earlier compressive reach, but at least just past the start of
        // hardening, so that it lies on the hardening branch.
        double l = TReachC;
        if (l > -eshp)
            l = -eshp - 1.0e-14;
        // Weight between two anchors: the plastic strain at this reversal and the one at the start
        // of hardening. With eyp = 0.002 the divisor is 0.02, so a reach of 0.02 gives w = 0.37;
        // longer reaches lean to the actual reversal.
        const double w = std::exp(-TReachT / (5000.0 * eyp * eyp));
        const double s = (ec - sc / Esp) * (1.0 - w) + (eshp + TShiftT - fshp / Esp) * w;
        // Here the compression backbone moves only towards tension. Lowering l by the same amount
        // leaves the target strain TShiftC + l where it was, but deeper on the shifted backbone.
        if (TShiftC < s) {
            l = l - (s - TShiftC);
            TShiftC = s;
        }
        cur.sig0 = sc;
        TSigRevT = sc;
        cur.epsT = TShiftC + l;
        cur.E0 = unloadingModulus();
        // Has to come before the target stress and tangent are read, as it may rebuild the
        // backbone.
        updateIsotropicHardening((ec + TSum - l) - (sc - signedBackboneStress(l)) / Esp);
        cur.sigT = signedBackboneStress(l);
        cur.ET = backboneTangent(l);
        computeSecant();
        if (cur.Esec < cur.ET) {
            // Moves the anchor until the secant equals the target tangent; a steeper end slope
            // would have no softening curve to fit.
            TShiftC = (cur.sigT - cur.sig0) / cur.ET + cur.eps0 - l;
            cur.epsT = TShiftC + l;
            computeSecant();
            errorStream << "Adjusted Compressive Curve anchor in ReinforcingSteel::Rule1()\n";
        }
        cur.R = curvature();
        res += SetMP();
        // Slot 2 is opened empty, then rule 3 evaluates the same trial strain on the new curve, so
        // a large step can run on to the backbone at once.
        THalf[2] = 0.0;
        TBranch = 3;
        return Rule3(res);
    }
    if (xc - eyp > -tol) {
        cur.eps0 = ec;
        TReachT = ec - TShiftT;
        if (ec > TEpsMax)
            TEpsMax = ec;
        cur.sig0 = sc;
        TSigRevT = sc;
        cur.E0 = unloadingModulus();
        // g is the fraction of the plateau used, and l comes out as the mirrored reach: eyp =
        // 0.002, eshp = 0.01 and a reach of 0.006 give g = 0.5 and l = -0.006.
        const double g = (TReachT - eyp) / (eshp - eyp);
        const double l = (eyp - eshp) * g - eyp;
        TShiftC = ec - sc / Esp;
        cur.epsT = TShiftC + l;
        updateIsotropicHardening((ec + TSum - l) - (sc - signedBackboneStress(l)) / Esp);
        cur.sigT = signedBackboneStress(l);
        // The end slope goes from Esp at g = 0 to Eshp at g = 1, interpolated in the inverse
        // moduli.
        cur.ET = 1.0 / ((1.0 / Eshp - 1.0 / Esp) * g + 1.0 / Esp);
        res += shapeCurve();
        THalf[2] = 0.0;
        TBranch = 3;
        return Rule3(res);
    }
    // Elastic unloading retraces the backbone, with no half cycle to record.
    if (x > -tol) {
        TStress = signedBackboneStress(x);
        TTangent = backboneTangent(x);
        return res;
    }
    // Passing zero stress moves to the other backbone. Rule 2 sees a falling strain and returns at
    // once, so the two rules do not call each other in a circle.
    TBranch = 2;
    return Rule2(res);
}

// Mirror of rule 1 on the compression backbone, with the signs of strain and stress turned around.
int ReinforcingSteel::Rule2(int res) {
    const double eps = TStrain, ec = CStrain, sc = CStress;
    const double de = eps - ec;
    const double x = eps - TShiftC;
    if (de <= 0.0) {
        TStress = signedBackboneStress(x);
        TTangent = backboneTangent(x);
        bookkeep(1, TEpsMax, TSigRevT);
        return res;
    }
    // as in rule 1, the reversal is classified by the committed point it starts from
    const double xc = ec - TShiftC;
    if (xc + eshp < tol) {
        cur.eps0 = ec;
        TReachC = ec - TShiftC;
        if (ec < TEpsMin)
            TEpsMin = ec;
        double l = TReachT;
        // The target has to lie on the hardening branch of the tension backbone, as in rule 1.
        if (l < eshp)
            l = eshp + 1.0e-14;
        const double w = std::exp(TReachC / (5000.0 * eyp * eyp));
        const double s = (ec - sc / Esp) * (1.0 - w) + (fshp / Esp + TShiftC - eshp) * w;
        // The tension backbone moves only towards compression here, and l grows by the same amount
        // to hold the target strain.
        if (s < TShiftT) {
            l = l + (TShiftT - s);
            TShiftT = s;
        }
        cur.sig0 = sc;
        TSigRevC = sc;
        cur.epsT = TShiftT + l;
        cur.E0 = unloadingModulus();
        updateIsotropicHardening((l + TSum - ec) - (signedBackboneStress(l) - sc) / Esp);
        cur.sigT = signedBackboneStress(l);
        cur.ET = backboneTangent(l);
        computeSecant();
        cur.R = curvature();
        res += SetMP();
        THalf[2] = 0.0;
        TBranch = 4;
        return Rule4(res);
    }
    if (xc + eyp < tol) {
        cur.eps0 = ec;
        TReachC = ec - TShiftC;
        if (ec < TEpsMin)
            TEpsMin = ec;
        cur.sig0 = sc;
        TSigRevC = sc;
        cur.E0 = unloadingModulus();
        // A reach of -0.006 with eyp = 0.002 and eshp = 0.01 gives g = 0.5 and l = 0.006, the
        // mirrored reach.
        const double g = (TReachC + eyp) / (eyp - eshp);
        const double l = (eshp - eyp) * g + eyp;
        TShiftT = ec - sc / Esp;
        cur.epsT = TShiftT + l;
        updateIsotropicHardening((l + TSum - ec) - (signedBackboneStress(l) - sc) / Esp);
        cur.sigT = signedBackboneStress(l);
        cur.ET = 1.0 / ((1.0 / Eshp - 1.0 / Esp) * g + 1.0 / Esp);
        res += shapeCurve();
        THalf[2] = 0.0;
        TBranch = 4;
        return Rule4(res);
    }
    if (x < tol) {
        TStress = signedBackboneStress(x);
        TTangent = backboneTangent(x);
        return res;
    }
    TBranch = 1;
    return Rule1(res);
}

// The curve from a tension reversal down to the compression backbone. Reversing on it opens branch
// 5, which climbs back towards the tension backbone.
int ReinforcingSteel::Rule3(int res) {
    const double eps = TStrain, ec = CStrain, sc = CStress;
    const double de = eps - ec;
    if (de <= 0.0) {
        if (eps - cur.epsT > tol) {
            TStress = curveStress(eps);
            TTangent = curveTangent(eps);
            bookkeep(2, TEpsMax, cur.sig0);
            return res;
        }
        // Slot 1 takes over the amplitude gathered in slot 2, so that the next bookkeeping of rule
        // 2 replaces it. Without this the half cycle would count twice.
        THalf[1] = THalf[2];
        TBranch = 2;
        return Rule2(res);
    }
    // Keeps the deepest point reached so far as the aim of later compression curves.
    if (ec - TShiftC < TReachC)
        TReachC = ec - TShiftC;
    cur.eps0 = ec;
    // The new target lies beyond the old tensile reach by D, which grows with the strain span just
    // travelled. With fyp / Esp = 0.0024, spans below 0.002 give none, 0.0025 gives 0.0005, and
    // the limit is 0.0008. The start comes from mem[2] because cur.eps0 has just been overwritten.
    const double d = (mem[2].eps0 - ec) - fyp / (1.2 * Esp);
    const double D = d >= 0.0 ? std::min(d, fyp / (3.0 * Esp)) : 0.0;
    cur.sig0 = sc;
    cur.epsT = TShiftT + TReachT + D;
    cur.E0 = unloadingModulus();
    updateIsotropicHardening((cur.epsT + TSum - ec) - (signedBackboneStress(cur.epsT - TShiftT) - sc) / Esp);
    cur.sigT = signedBackboneStress(cur.epsT - TShiftT);
    cur.ET = backboneTangent(cur.epsT - TShiftT);
    res += shapeCurve();
    if (!std::isfinite(TStress) || !std::isfinite(TTangent)) {
        errorStream << "bad stress or tangent\n";
        return -1;
    }
    THalf[3] = 0.0;
    TBranch = 5;
    return Rule5(res);
}

// Mirror of rule 3: the curve from a compression reversal up to the tension backbone.
int ReinforcingSteel::Rule4(int res) {
    const double eps = TStrain, ec = CStrain, sc = CStress;
    const double de = eps - ec;
    if (de >= 0.0) {
        if (eps - cur.epsT < -tol) {
            TStress = curveStress(eps);
            TTangent = curveTangent(eps);
            bookkeep(2, TEpsMin, cur.sig0);
            return res;
        }
        // Slot 0 takes over the amplitude of slot 2 for the same reason as in rule 3.
        THalf[0] = THalf[2];
        TBranch = 1;
        return Rule1(res);
    }
    if (ec - TShiftT > TReachT)
        TReachT = ec - TShiftT;
    cur.eps0 = ec;
    // d and D are negative here, so the target is moved further into compression.
    const double d = fyp / (1.2 * Esp) + (mem[2].eps0 - ec);
    const double D = d <= 0.0 ? std::max(d, -fyp / (3.0 * Esp)) : 0.0;
    cur.sig0 = sc;
    cur.epsT = TShiftC + TReachC + D;
    cur.E0 = unloadingModulus();
    updateIsotropicHardening((ec + TSum - cur.epsT) - (sc - signedBackboneStress(cur.epsT - TShiftC)) / Esp);
    cur.sigT = signedBackboneStress(cur.epsT - TShiftC);
    cur.ET = backboneTangent(cur.epsT - TShiftC);
    res += shapeCurve();
    THalf[3] = 0.0;
    TBranch = 6;
    return Rule6(res);
}

// The climb back from a reversal on branch 3. At its target the path joins the tension backbone; a
// reversal opens branch 7.
int ReinforcingSteel::Rule5(int res) {
    const double eps = TStrain, ec = CStrain, sc = CStress;
    const double de = eps - ec;
    if (de >= 0.0) {
        if (followsCurveUp(eps, 3))
            return res;
        closeHalfCycle(3);
        TBranch = 1;
        return Rule1(res);
    }
    const double eps02 = mem[2].eps0, eps03 = mem[3].eps0, epsT3 = mem[3].epsT;
    cur.epsT = mem[2].epsT;
    // Rebuilds the branch 3 curve with a start that slides with the reversal point: it is eps02
    // for a reversal at eps03 and epsT3 for one at epsT3. With eps02 = 0.02, eps03 = 0, epsT3 =
    // 0.024 and ec = 0.012 the start is 0.022.
    cur.eps0 = ((epsT3 - ec) * eps02 + (ec - eps03) * epsT3) / (epsT3 - eps03);
    updateIsotropicHardening((signedBackboneStress(cur.eps0 - TShiftT) - sc) / Esp + (ec + TSum - cur.eps0));
    cur.sig0 = signedBackboneStress(cur.eps0 - TShiftT);
    cur.E0 = mem[2].E0;
    updateIsotropicHardening((ec + TSum - cur.epsT) - (sc - signedBackboneStress(cur.epsT - TShiftC)) / Esp);
    cur.sigT = signedBackboneStress(cur.epsT - TShiftC);
    cur.ET = backboneTangent(cur.epsT - TShiftC);
    computeSecant();
    cur.R = curvature();
    // The first fit makes the rebuilt outer curve usable. reverseTowards then reads its stress and
    // slope at eps03 and fits the inner curve that leads there.
    res += SetMP();
    res += reverseTowards(eps03);
    THalf[4] = 0.0;
    TBranch = 7;
    return Rule7(res);
}

// Mirror of rule 5, climbing replaced by descending: the target is the compression backbone and a
// reversal opens branch 8.
int ReinforcingSteel::Rule6(int res) {
    const double eps = TStrain, ec = CStrain, sc = CStress;
    const double de = eps - ec;
    if (de <= 0.0) {
        if (followsCurveDown(eps, 3))
            return res;
        closeHalfCycle(3);
        TBranch = 2;
        return Rule2(res);
    }
    const double eps02 = mem[2].eps0, eps03 = mem[3].eps0, epsT3 = mem[3].epsT;
    cur.epsT = mem[2].epsT;
    // The same sliding start as in rule 5, here for the branch 4 curve.
    cur.eps0 = ((epsT3 - ec) * eps02 + (ec - eps03) * epsT3) / (epsT3 - eps03);
    updateIsotropicHardening((sc - signedBackboneStress(cur.eps0 - TShiftC)) / Esp + (cur.eps0 + TSum - ec));
    cur.sig0 = signedBackboneStress(cur.eps0 - TShiftC);
    cur.E0 = mem[2].E0;
    updateIsotropicHardening((cur.epsT + TSum - ec) - (signedBackboneStress(cur.epsT - TShiftT) - sc) / Esp);
    cur.sigT = signedBackboneStress(cur.epsT - TShiftT);
    cur.ET = backboneTangent(cur.epsT - TShiftT);
    computeSecant();
    cur.R = curvature();
    res += SetMP();
    res += reverseTowards(eps03);
    THalf[4] = 0.0;
    TBranch = 8;
    return Rule8(res);
}

// The descent from branch 5 towards the point where that branch began. Arriving there, the small
// loop is closed and the path goes on along a rebuilt branch 3 curve.
int ReinforcingSteel::Rule7(int res) {
    const double eps = TStrain, ec = CStrain;
    const double de = eps - ec;
    if (de <= 0.0) {
        if (followsCurveDown(eps, 4))
            return res;
        closeHalfCycle(4);
        // The end point of the finished curve is saved first, since cur is turned into the outer
        // curve below while the hardening updates still need it.
        const double e1 = cur.epsT, s1 = cur.sigT;
        const double eps02 = mem[2].eps0, eps03 = mem[3].eps0, epsT3 = mem[3].epsT;
        cur.epsT = mem[2].epsT;
        // The sliding start of rule 5 again, now measured from the start of the finished curve, so
        // the same outer curve shape is met.
        const double eps0n = ((epsT3 - cur.eps0) * eps02 + (cur.eps0 - eps03) * epsT3) / (epsT3 - eps03);
        updateIsotropicHardening((signedBackboneStress(eps0n - TShiftT) - s1) / Esp + (TSum + e1 - eps0n));
        cur.eps0 = eps0n;
        cur.sig0 = signedBackboneStress(cur.eps0 - TShiftT);
        cur.E0 = mem[2].E0;
        updateIsotropicHardening((e1 + TSum - cur.epsT) - (s1 - signedBackboneStress(cur.epsT - TShiftC)) / Esp);
        cur.sigT = signedBackboneStress(cur.epsT - TShiftC);
        cur.ET = backboneTangent(cur.epsT - TShiftC);
        cur.R = curvature();
        computeSecant();
        res += SetMP();
        TBranch = 3;
        return Rule3(res);
    }
    // Goes back to the branch 5 curve and aims at the point where branch 7 left it, so that the
    // new curve closes the loop there.
    restoreCurve(5);
    const double eps04 = mem[4].eps0;
    res += reverseTowards(eps04);
    THalf[5] = 0.0;
    TBranch = 9;
    revStrain = ec;
    return Rule9(res);
}

// Mirror of rule 7 between branches 6, 4 and 10.
int ReinforcingSteel::Rule8(int res) {
    const double eps = TStrain, ec = CStrain;
    const double de = eps - ec;
    if (de >= 0.0) {
        if (followsCurveUp(eps, 4))
            return res;
        closeHalfCycle(4);
        const double e1 = cur.epsT, s1 = cur.sigT;
        const double eps02 = mem[2].eps0, eps03 = mem[3].eps0, epsT3 = mem[3].epsT;
        cur.epsT = mem[2].epsT;
        const double eps0n = ((epsT3 - cur.eps0) * eps02 + (cur.eps0 - eps03) * epsT3) / (epsT3 - eps03);
        updateIsotropicHardening((s1 - signedBackboneStress(eps0n - TShiftC)) / Esp + (TSum + eps0n - e1));
        cur.eps0 = eps0n;
        cur.sig0 = signedBackboneStress(cur.eps0 - TShiftC);
        cur.E0 = mem[2].E0;
        updateIsotropicHardening((cur.epsT + TSum - e1) - (signedBackboneStress(cur.epsT - TShiftT) - s1) / Esp);
        cur.sigT = signedBackboneStress(cur.epsT - TShiftT);
        cur.ET = backboneTangent(cur.epsT - TShiftT);
        cur.R = curvature();
        computeSecant();
        res += SetMP();
        TBranch = 4;
        return Rule4(res);
    }
    // The branch 6 curve is brought back, and its point at the start of branch 8 becomes the
    // target.
    restoreCurve(6);
    const double eps04 = mem[4].eps0;
    res += reverseTowards(eps04);
    THalf[5] = 0.0;
    TBranch = 10;
    revStrain = ec;
    return Rule10(res);
}

// Rules 9, 13, 17: tension-going inner curves.
int ReinforcingSteel::Rule9(int res) {
    const double eps = TStrain, ec = CStrain;
    const double de = eps - ec;
    // Fixes the slot for the bookkeeping: branch 9 uses slot 5, 13 slot 7 and 17 slot 9.
    memIndex = (TBranch + 1) / 2;
    if (de >= 0.0) {
        if (followsCurveUp(eps, memIndex))
            return res;
        closeHalfCycle(memIndex);
        // The loop is closed, so the path returns to the curve it left four branches earlier, 9 to
        // 5 or 13 to 9. The call repeats while the strain lies beyond that curve's target as well,
        // so one step can close several loops.
        TBranch -= 4;
        restoreCurve(TBranch);
        if (TBranch == 5)
            return Rule5(res);
        return Rule9(res);
    }
    // The start of this curve is the new target and has to be read before restoreCurve replaces
    // cur. Branch 17 keeps the value stored earlier.
    if (TBranch + 4 <= 20)
        revStrain = cur.eps0;
    // The new curve heads for a point on the descending curve that came before this one.
    restoreCurve(TBranch - 2);
    res += reverseTowards(revStrain);
    TBranch += 2;
    memIndex = (TBranch + 1) / 2;
    // A newly opened slot must start empty, or bookkeep would subtract an amplitude belonging to
    // an older loop.
    THalf[memIndex] = 0.0;
    return Rule11(res);
}

// Rules 10, 14, 18: the mirror of rules 9, 13, 17.
int ReinforcingSteel::Rule10(int res) {
    const double eps = TStrain, ec = CStrain;
    const double de = eps - ec;
    memIndex = (TBranch + 1) / 2;
    if (de <= 0.0) {
        if (followsCurveDown(eps, memIndex))
            return res;
        closeHalfCycle(memIndex);
        TBranch -= 4;
        // Reloads the stored outer curve, as cur still holds the finished one.
        restoreCurve(TBranch);
        if (TBranch == 6)
            return Rule6(res);
        return Rule10(res);
    }
    if (TBranch + 4 <= 20)
        revStrain = cur.eps0;
    // Same order as in rule 9: the target strain is taken first, then the earlier curve is loaded.
    restoreCurve(TBranch - 2);
    res += reverseTowards(revStrain);
    TBranch += 2;
    memIndex = (TBranch + 1) / 2;
    THalf[memIndex] = 0.0;
    return Rule12(res);
}

// Rules 11, 15, 19: compression-going inner curves.
int ReinforcingSteel::Rule11(int res) {
    const double eps = TStrain, ec = CStrain;
    const double de = eps - ec;
    memIndex = (TBranch + 1) / 2;
    if (de <= 0.0) {
        if (followsCurveDown(eps, memIndex))
            return res;
        closeHalfCycle(memIndex);
        // Branch 11 goes back to 7, 15 to 11 and 19 to 15, each resuming the curve it had
        // interrupted.
        TBranch -= 4;
        restoreCurve(TBranch);
        if (TBranch == 7)
            return Rule7(res);
        return Rule11(res);
    }
    double target;
    // Nesting stops at branch 20. Below that limit a reversal opens the next branch; from 19 it
    // falls back to 17 and fits a new curve from the stored ones, so the slot index does not pass
    // 10.
    if (TBranch + 2 <= 20) {
        target = cur.eps0;
        restoreCurve(TBranch - 2);
    } else {
        memIndex = 10;
        target = mem[8].eps0;
        restoreCurve(TBranch - 6);
    }
    res += reverseTowards(target);
    // Branch 11 becomes 13 and 15 becomes 17, while 19 also becomes 17, whose slot 9 is then used
    // again.
    TBranch = TBranch + 2 <= 20 ? TBranch + 2 : TBranch - 2;
    memIndex = (TBranch + 1) / 2;
    THalf[memIndex] = 0.0;
    return Rule9(res);
}

// Rules 12, 16, 20: the mirror of rules 11, 15, 19.
int ReinforcingSteel::Rule12(int res) {
    const double eps = TStrain, ec = CStrain;
    const double de = eps - ec;
    memIndex = (TBranch + 1) / 2;
    if (de >= 0.0) {
        if (followsCurveUp(eps, memIndex))
            return res;
        closeHalfCycle(memIndex);
        TBranch -= 4;
        // The outer curve may itself be finished at this strain, in which case the rule called
        // next closes it too.
        restoreCurve(TBranch);
        if (TBranch == 8)
            return Rule8(res);
        return Rule12(res);
    }
    double target;
    // The same limit as in rule 11: from branch 20 the path returns to 18, using the curve of
    // branch 14 and the start held in slot 8.
    if (TBranch + 2 <= 20) {
        target = cur.eps0;
        restoreCurve(TBranch - 2);
    } else {
        memIndex = 10;
        target = mem[8].eps0;
        restoreCurve(TBranch - 6);
    }
    res += reverseTowards(target);
    TBranch = TBranch + 2 <= 20 ? TBranch + 2 : TBranch - 2;
    memIndex = (TBranch + 1) / 2;
    // Slot 9 may still hold the amplitude of the curve it carried before, so it is cleared when
    // branch 20 falls back to 18.
    THalf[memIndex] = 0.0;
    return Rule10(res);
}
