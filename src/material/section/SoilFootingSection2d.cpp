/*
 * Turns settlement, sliding and rotation of a footing into vertical force, shear and moment. A
 * trial is measured from the last committed state: setTrialSectionDeformation hands the increment
 * to contactUpdate, which moves the contact points, finds the force increments and writes them
 * into ks as a secant matrix. The caller multiplies ks by the applied increment and adds the
 * product to sC. commitState makes the trial values the base of the next step, and the first
 * commit also switches on the sorting of steps by their force change.
 */
#include "material/section/SoilFootingSection2d.h"

#include <algorithm>
#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

namespace {
const double zeroTol = 1.0e-20;
// Turns rounding noise into an exact zero, because contactUpdate sorts steps by testing force
// changes against 0.0.
double clean(double x) { return std::fabs(x) < zeroTol ? 0.0 : x; }
}  // namespace

SoilFootingSection2d::SoilFootingSection2d(int tag, double fs, double vult, double l, double kv, double kh,
                                           double rv, double dl)
    : SectionForceDeformation(tag, 19), FS0(fs), FS(fs), Vult(vult), L(l), Kv(kv), Kh(kh), Rv(rv), deltaL(dl),
      e(3), eC(3), s(3), sC(3), ks(3, 3), ksC(3, 3), dTheta(0.0), dThetaC(0.0), msRatio(-10.0), msRatioC(-10.0),
      ecc(0.0), eccC(0.0), balanceTolerance(0.01), committedOnce(false), code(3) {
    if (FS <= 1.0) {
        errorStream << "SoilFootingSection:: Invalid input for FS\n";
        errorStream << "FS should satisfy: FS > 1.0\n";
    }
    // Axial force, shear along y and moment about z, in the order of settlement, sliding and
    // rotation.
    code(0) = 2;
    code(1) = 3;
    code(2) = 1;
    V0 = Vult / FS;
    Kr = L * L * L * Kv / 12.0;
    // With L = 1 and deltaL = 0.3 this gives 4 + 1 = 5 intervals, so dx is 0.2, never more than
    // deltaL, and the arrays hold 6 points.
    nIntervals = static_cast<int>(std::ceil(L / deltaL)) + 1;
    mid = nIntervals / 2;
    dx = L / nIntervals;
    int n = nIntervals + 1;
    for (auto *v : {&foot, &footC, &footP, &smax, &smaxC, &smaxP, &reb, &rebC, &rebP, &q, &qC, &qP})
        v->assign(n, 0.0);
    resetPoints();
    ks(0, 0) = ksC(0, 0) = Kv;
    ks(1, 1) = ksC(1, 1) = Kh;
    ks(2, 2) = ksC(2, 2) = Kr;
    plasticStart = contactStart = plasticStartC = contactStartC = 0;
    plasticEnd = contactEnd = plasticEndC = contactEndC = nIntervals;
    // Reduces to 2 V0 / (L Kv). Turned by this angle about its middle, the footing lifts an edge
    // by L / 2 times the angle, which equals the static settlement V0 / Kv.
    upliftPlus = (L * V0 / 6.0) / (L * L * Kv / 12.0);
    upliftMinus = -upliftPlus;
    rotationWindow = 2.0 * upliftPlus;
    windowLow = windowLowSaved = upliftMinus;
    windowHigh = windowHighSaved = upliftPlus;
    // initial pressure cap at the static load, with the initial moment-to-shear ratio
    double v = 1.0 / FS;
    double cH = capH(v), cM = capM(v);
    double den = std::sqrt(cH * cH * msRatio * msRatio + cM * cM * L * L);
    // f is 1 for pure moment and 0 for pure shear, and the cap runs between 1 and v accordingly.
    // With v = 0.25, f = 1 gives 0.25 / 0.25 = 1 and f = 0 gives 0.25 / 1 = 0.25.
    double f = den > 0.0 ? std::fabs(msRatio * cH) / den : 1.0;
    double capDen = 1.0 - f * (1.0 - v);
    pressureCap = capDen > 0.0 ? v / capDen : 1.0;
    capacityH = cH;
    capacityM = cM;
}

// Shear capacity as a fraction of Vult. It vanishes at both ends of the load range, and the early
// return keeps a negative base out of pow, which would give NaN. At v = 0.5 it is about 0.184.
double SoilFootingSection2d::capH(double v) const {
    if (v <= 0.0 || v >= 1.0)
        return 0.0;
    return 0.32 * std::pow(v, 0.25) * std::pow(1.0 - v, 0.55);
}

// Moment capacity as a fraction of Vult * L, with the same end conditions as capH; about 0.122 at
// v = 0.5.
double SoilFootingSection2d::capM(double v) const {
    if (v <= 0.0 || v >= 1.0)
        return 0.0;
    return 0.37 * std::pow(v, 0.8) * std::pow(1.0 - v, 0.8);
}

// Gives every point the uniform settlement and pressure of the static load, in the trial,
// committed and previous arrays alike. It reads FS, so FS has to hold the input value at the call.
void SoilFootingSection2d::resetPoints() {
    double s0 = V0 / Kv, p0 = 1.0 / FS;
    for (int i = 0; i <= nIntervals; i++) {
        foot[i] = footC[i] = footP[i] = s0;
        smax[i] = smaxC[i] = smaxP[i] = s0;
        reb[i] = rebC[i] = rebP[i] = s0;
        q[i] = qC[i] = qP[i] = p0;
    }
}

int SoilFootingSection2d::setTrialSectionDeformation(const Vector &def) {
    double du[3], applied[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; i++) {
        // The increment runs from the committed deformation, not from the previous trial, so
        // repeated iterations in a step do not add up.
        e(i) = def(i);
        du[i] = clean(def(i) - eC(i));
    }
    if (du[0] != 0.0 || du[1] != 0.0 || du[2] != 0.0)
        contactUpdate(du, applied);
    for (int i = 0; i < 3; i++) {
        double df = 0.0;
        for (int j = 0; j < 3; j++)
            df += ks(i, j) * applied[j];
        s(i) = sC(i) + clean(df);
    }
    return 0;
}

// Works out the force increments for du and stores them as a secant ks with the matching applied
// vector. It reads the committed point arrays and forces and writes only trial values, apart from
// the working values FS, pressureCap, the capacities and balanceTolerance.
void SoilFootingSection2d::contactUpdate(const double du[3], double applied[3]) {
    plasticStart = plasticStartC, plasticEnd = plasticEndC;
    contactStart = contactStartC, contactEnd = contactEndC;
    ecc = eccC;
    double dv = du[0], dh = du[1], dth = du[2];
    dTheta = dth;

    // classify by the elastic force change
    double dF[3];
    for (int i = 0; i < 3; i++) {
        dF[i] = 0.0;
        for (int j = 0; j < 3; j++)
            dF[i] += ks(i, j) * du[j];
        dF[i] = clean(dF[i]);
    }
    // Bit 4 marks a change in vertical force, 2 in shear and 1 in moment, so a step changing
    // vertical force and moment is kind 5. Until the first commit each step takes the full path as
    // kind 7.
    int kind = committedOnce ? 4 * (dF[0] != 0.0) + 2 * (dF[1] != 0.0) + (dF[2] != 0.0) : 7;
    if (kind == 0) {
        ks.Zero();
        ks(0, 0) = ks(1, 1) = ks(2, 2) = 1.0;
        for (int i = 0; i < 3; i++)
            applied[i] = du[i];
        return;
    }
    if (kind == 4) {
        // Dividing by Kv lets the caller's product with the elastic diagonal give back exactly
        // dF[0], whatever ks held before. The contact points are not moved in this case.
        applied[0] = dF[0] / Kv;
        applied[1] = applied[2] = 0.0;
        ks.Zero();
        ks(0, 0) = Kv;
        ks(1, 1) = Kh;
        ks(2, 2) = Kr;
        return;
    }
    double Vc = sC(0), Hc = sC(1), Mc = sC(2), thetaC = eC(2);

    // capacities at the committed vertical load (the static load until one has been committed)
    msRatio = (Hc != 0.0) ? Mc / Hc : msRatioC;
    // Keeps the ratio away from zero with its sign, since the shear part divides by it: 0.004
    // becomes 0.01.
    if (msRatio >= 0.0 && msRatio < 0.01)
        msRatio = 0.01;
    else if (msRatio < 0.0 && msRatio > -0.01)
        msRatio = -0.01;
    double v = Vc > 0.0 ? Vc / Vult : 1.0 / FS0;
    FS = 1.0 / v;
    // Fraction of the deepest settlement that the soil springs back. It uses the pressureCap of
    // the previous update, so it has to stand before the new cap is set below.
    double rb = (1.0 - 1.0 / (FS * pressureCap)) * Rv;
    capacityH = capH(v);
    capacityM = capM(v);
    double f = 1.0;
    // Without a shear force change f stays 1, which makes capDen equal v and the cap 1.
    if (kind != 1 && kind != 5) {
        double den = std::sqrt(capacityH * capacityH * msRatio * msRatio + capacityM * capacityM * L * L);
        f = den > 0.0 ? std::fabs(msRatio * capacityH) / den : 1.0;
    }
    double capDen = 1.0 - f * (1.0 - v);
    pressureCap = capDen > 0.0 ? v / capDen : 1.0;

    int N = nIntervals;
    if (dth != 0.0) {
        // The pivot starts at the edge of the committed plastic zone that faces the rising side:
        // its start for a positive rotation, its end for a negative one.
        int w = dth > 0.0 ? std::min(plasticStartC, N) : std::max(plasticEndC, 0);
        double prevErr = 0.0;
        // Tries one pivot point after another. Each pass rebuilds the points from the committed
        // arrays, so a rejected pivot leaves nothing behind.
        for (int pass = 0; pass < 4 * (N + 2); pass++) {
            double t = std::tan(dth) * dx;
            for (int i = 0; i <= N; i++) {
                foot[i] = footC[i] + t * (i - w);
                smax[i] = std::max(foot[i], smaxC[i]);
                reb[i] = std::max(foot[i], rebC[i]);
            }
            plasticStart = -1, plasticEnd = -1;
            // Plastic points sit at their deepest settlement so far. Since smax was just raised to
            // at least foot, the test holds only where the two are equal.
            for (int i = 0; i <= N; i++)
                if (foot[i] >= smax[i]) {
                    if (plasticStart < 0)
                        plasticStart = i;
                    plasticEnd = i;
                }
            // When the whole footing has risen off its deepest settlement, the plastic zone
            // shrinks to the pivot point, so the loops and divisions below still have valid ends.
            if (plasticStart < 0) {
                int p = (w >= 0 && w <= N) ? w : (dth > 0.0 ? contactStart : contactEnd);
                plasticStart = plasticEnd = p;
            }
            // On the rising side the soil surface follows the footing up, but no further than the
            // rebound allows. With smax = 10 and rb = 0.1 it stops at 9: a foot at 9.5 keeps
            // contact, one at 8 leaves a gap.
            if (dth > 0.0)
                for (int i = 0; i <= plasticStart; i++)
                    reb[i] = std::max(smax[i] * (1.0 - rb), foot[i]);
            else
                for (int i = plasticEnd; i <= N; i++)
                    reb[i] = std::max(smax[i] * (1.0 - rb), foot[i]);
            contactStart = -1, contactEnd = -1;
            for (int i = 0; i <= N; i++)
                if (foot[i] >= reb[i]) {
                    if (contactStart < 0)
                        contactStart = i;
                    contactEnd = i;
                }
            if (contactStart < 0)
                contactStart = plasticStart, contactEnd = plasticEnd;
            if (plasticStart == 0)
                contactStart = 0;
            if (plasticEnd == N)
                contactEnd = N;

            for (int i = 0; i < contactStart; i++)
                q[i] = 0.0;
            for (int i = plasticStart; i <= plasticEnd; i++)
                q[i] = qC[i] + (smax[i] - rebC[i]) * Kv / (L * Vult);
            // The two shares add up to 1 and shape the pressure tails. At thetaC = 0 both are 0.5
            // and the exponent is 5.25; at thetaC = upliftPlus the left tail has 10 and the right
            // one 0.5.
            double pMinus = (thetaC - upliftMinus) / rotationWindow;
            double pPlus = (upliftPlus - thetaC) / rotationWindow;
            // The tail rises from zero at the contact edge to the pressure at the plastic edge.
            // Halfway along, with exponent 5.25, it reaches only about 0.026 of that pressure.
            if (contactStart < plasticStart)
                for (int i = contactStart; i < plasticStart; i++)
                    q[i] = q[plasticStart] *
                           std::pow(static_cast<double>(i - contactStart) / (plasticStart - contactStart),
                                    9.5 * pMinus + 0.5);
            if (plasticEnd < contactEnd)
                for (int i = plasticEnd + 1; i <= contactEnd; i++)
                    q[i] = q[plasticEnd] *
                           std::pow(static_cast<double>(contactEnd - i) / (contactEnd - plasticEnd), 9.5 * pPlus + 0.5);
            for (int i = contactEnd + 1; i <= N; i++)
                q[i] = 0.0;
            for (int i = 0; i <= N; i++)
                q[i] = std::min(std::max(q[i], 0.0), pressureCap);

            // ecc is the pressure centroid measured from point N / 2. With N = 4, dx = 0.25 and
            // equal pressure on points 3 and 4 alone, it is (1 + 2) / 2 * 0.25 = 0.375.
            double S = 0.0, Sm = 0.0;
            for (int i = 0; i <= N; i++) {
                S += q[i];
                Sm += dx * q[i] * (i - N / 2) * dx;
            }
            ecc = S > 0.0 ? Sm / (S * dx) : 0.0;
            double err = S * dx * std::cos(thetaC) / L - Vc / Vult;
            bool last = !(err > 0.0);
            // Too much pressure moves the pivot towards the sinking side, which lifts every point
            // by one step of t. The search goes one way and ends once the pressure no longer
            // exceeds the load, or the pivot reaches an end point.
            if (err > 0.0)
                w += dth > 0.0 ? 1 : -1;
            if (!(w > 0 && w < N))
                last = true;
            if (err < 0.0 && prevErr > 0.0)
                balanceTolerance *= 2.0;
            prevErr = err;
            if (last || std::fabs(err) <= balanceTolerance)
                break;
        }
    }

    // moment, bounded by the moment capacity in either sense
    double dM = (dth == 0.0) ? 0.0 : Vc * ecc - Mc;
    if (std::fabs((Mc + dM) / (Vult * L)) > capacityM)
        dM = 0.0;
    // vertical force, inside (0, Vult)
    double ds = committedOnce ? foot[mid] - footC[mid] : 0.0;
    // The rotation has already moved the middle point by ds, so only the rest of dv loads the
    // vertical spring.
    double dV = (dv - ds) * Kv;
    // Keeps the load off both ends of its range, where the capacities vanish. With Vult = 1000, Vc
    // = 900 and dV = 200, dV becomes 90 and the force 990.
    if (Vc + dV > Vult)
        dV = 0.99 * Vult - Vc;
    if (Vc + dV < 0.0)
        dV = 0.01 * Vult - Vc;

    // shear inside the capacity ellipse
    auto hLimit = [this](double m) {
        if (capacityM <= 0.0)
            return 0.0;
        double r = m / capacityM;
        // At 0.6 of the moment capacity, 0.8 of the shear capacity is left.
        return r * r > 1.0 ? capacityH : capacityH * std::sqrt(1.0 - r * r);
    };
    double dHp = 0.0, dHe = dh, dH = 0.0;
    if (dh != 0.0) {
        double dH1 = dM / msRatio;
        double h0 = Hc / Vult, m0 = Mc / (Vult * L);
        double h1 = (Hc + dH1) / Vult, m1 = (Mc + dM) / (Vult * L);
        double hl = hLimit(m1);
        if (capacityM > 0.0 && (m1 / capacityM) * (m1 / capacityM) <= 1.0)
            h1 = std::max(-hl, std::min(hl, h1));
        double P1h, P1m, P2h, P2m;
        double cH2 = capacityH * capacityH, cM2 = capacityM * capacityM;
        // A step with no change in h has no finite slope, so its crossings with the ellipse are
        // taken from the ellipse equation directly.
        if (h1 == h0) {
            double rad = cH2 > 0.0 ? 1.0 - (h0 / capacityH) * (h0 / capacityH) : 0.0;
            double mm = rad > 0.0 ? capacityM * std::sqrt(rad) : 0.0;
            P1h = std::fabs(h0), P1m = mm, P2h = -std::fabs(h0), P2m = -mm;
        } else {
            double sl = (m1 - m0) / (h1 - h0);
            // Coefficients of the quadratic in h that results from putting the line m = m0 + sl (h
            // - h0) into the ellipse, multiplied through by both squared capacities.
            double a = cH2 * sl * sl + cM2, b = 2.0 * cH2 * sl * (m0 - sl * h0),
                   c = cH2 * (sl * sl * h0 * h0 + m0 * m0 - 2.0 * sl * h0 * m0 - cM2);
            double disc = std::max(b * b - 4.0 * a * c, 0.0);
            P1h = a > 0.0 ? (-b + std::sqrt(disc)) / (2.0 * a) : h0;
            P2h = a > 0.0 ? (-b - std::sqrt(disc)) / (2.0 * a) : h0;
            P1m = sl * (P1h - h0) + m0;
            P2m = sl * (P2h - h0) + m0;
        }
        double hLo = std::min(P1h, P2h), hHi = std::max(P1h, P2h), mLo = std::min(P1m, P2m), mHi = std::max(P1m, P2m);
        h0 = std::max(hLo, std::min(hHi, h0));
        m0 = std::max(mLo, std::min(mHi, m0));
        h1 = std::max(hLo, std::min(hHi, h1));
        m1 = std::max(mLo, std::min(mHi, m1));
        // A step that moves away from P1 heads for P2, so rho0 is the distance in h from the
        // committed point to the crossing ahead.
        double d0 = std::hypot(P1h - h0, P1m - m0), d1 = std::hypot(P1h - h1, P1m - m1);
        double rho0 = d0 <= d1 ? std::fabs(P2h - h0) : std::fabs(P1h - h0);
        double width = std::fabs(2.0 * capacityH);
        if (width <= rho0)
            width = rho0 + 1e-4;
        double rho = rho0 / width;
        // Plastic slip follows the normal of the ellipse, (capacityM / capacityH)^2 h / m, with h
        // / m written as L / msRatio. The power lets it grow only near the limit: the factor is 1
        // at rho = 0 and about 0.001 at rho = 0.5.
        if (rho <= 1.0 && capacityH > 0.0)
            dHp = (capacityM / capacityH) * (capacityM / capacityH) * (dth - dM / Kr) * L * (L / msRatio) *
                  std::pow(1.0 - rho, 10.0);
        dHe = dh - dHp;
        dH = (static_cast<double>(plasticEnd - plasticStart) / N) * Kh * dHe;
        // The limit is taken at the new moment, so dM has to be final by now; the total shear Hc +
        // dH then stays within it.
        double lim = hLimit((Mc + dM) / (Vult * L)) * Vult;
        dH = std::max(-lim - Hc, std::min(lim - Hc, dH));
    }

    // Until the first commit the step counts as placing the load: every point gets the same
    // settlement and pressure, replacing what the pivot search left.
    if (!committedOnce)
        for (int i = 0; i <= N; i++) {
            foot[i] = smax[i] = reb[i] = dv;
            q[i] = dV / Vult;
        }

    for (int i = 0; i < 3; i++)
        applied[i] = du[i];
    // After the first commit, ks times du gives back dV, dH and dM. In row 0, dV / dvs * dv - ds *
    // dV / dvs = dV. The matrix is not symmetric: the rotation column is filled, while ks(2, 0)
    // and ks(2, 1) stay zero.
    ks.Zero();
    double dvs = dv - ds;
    ks(0, 0) = dvs != 0.0 ? dV / dvs : Kv;
    if (dth != 0.0)
        ks(0, 2) = dvs != 0.0 ? -(ds / dth) * ks(0, 0) : -(dv / dth) * Kv;
    if (!committedOnce)
        ks(1, 1) = dh != 0.0 ? dH / dh : Kh;
    else
        ks(1, 1) = dHe != 0.0 ? dH / dHe : Kh;
    if (dth != 0.0)
        ks(1, 2) = dHe != 0.0 ? -(dHp / dHe) * (dH / dth) : -(dh / dth) * Kh;
    ks(2, 2) = dth != 0.0 ? dM / dth : Kr;
}

// The elastic stiffness of the footing on its soil (the unloaded tangent).
const Matrix &SoilFootingSection2d::getInitialTangent() {
    // One matrix shared by all footings, so the returned reference holds the values of the latest
    // caller.
    static Matrix k0(3, 3);
    k0.Zero();
    k0(0, 0) = Kv;
    k0(1, 1) = Kh;
    k0(2, 2) = Kr;
    return k0;
}

int SoilFootingSection2d::commitState() {
    windowLowSaved = windowLow, windowHighSaved = windowHigh;
    double rot = e(2);
    if (rot > upliftPlus)
        windowLow = rot - rotationWindow, windowHigh = rot;
    else if (rot < upliftMinus)
        windowLow = rot, windowHigh = rot + rotationWindow;
    eC = e;
    sC = s;
    ksC = ks;
    plasticStartC = plasticStart, plasticEndC = plasticEnd, contactStartC = contactStart, contactEndC = contactEnd;
    dThetaC = dTheta;
    eccC = ecc;
    msRatioC = msRatio;
    // The previous copies must be taken before the committed arrays are overwritten on the next
    // line.
    footP = footC, smaxP = smaxC, rebP = rebC, qP = qC;
    footC = foot, smaxC = smax, rebC = reb, qC = q;
    committedOnce = true;
    balanceTolerance = 1.0e-13 / FS;
    return 0;
}

int SoilFootingSection2d::revertToLastCommit() {
    windowLow = windowLowSaved, windowHigh = windowHighSaved;
    e = eC;
    s = sC;
    ks = ksC;
    plasticStart = plasticStartC, plasticEnd = plasticEndC, contactStart = contactStartC, contactEnd = contactEndC;
    dTheta = dThetaC;
    ecc = eccC;
    msRatio = msRatioC;
    footC = footP, smaxC = smaxP, rebC = rebP, qC = qP;
    foot = footC, smax = smaxC, reb = rebC, q = qC;
    return 0;
}

// Back to the virgin footing under its static load (the input factor of safety, not the last one).
int SoilFootingSection2d::revertToStart() {
    // Must come before resetPoints, which derives the static pressure from FS.
    FS = FS0;
    eC.Zero();
    sC.Zero();
    e.Zero();
    s.Zero();
    plasticStart = contactStart = plasticStartC = contactStartC = 0;
    plasticEnd = contactEnd = plasticEndC = contactEndC = nIntervals;
    eccC = ecc;
    dTheta = dThetaC = 0.0;
    resetPoints();
    return 0;
}

// Gives a new footing in its starting state, built from the input values; the trial and committed
// states are not carried over.
SectionForceDeformation *SoilFootingSection2d::getCopy() {
    return new SoilFootingSection2d(getTag(), FS0, Vult, L, Kv, Kh, Rv, deltaL);
}

void SoilFootingSection2d::Print(TVL_Stream &out, int) {
    out << "SoilFootingSection2d, tag: " << getTag() << "\n";
    out << "\tSection Force:" << sC;
    out << "\tSection Defom:" << eC;
}
