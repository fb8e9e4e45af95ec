/*
 * Computes a uniaxial concrete law, compression negative, with a smooth compression envelope and
 * short curves that join the unloading, reloading and zero-stress parts. setTrialStrain runs
 * trialUpdate, which starts from the committed state C, picks a path by its branch number and
 * writes the trial state T; commitState copies T to C. The update is a template, so
 * sensitivityState can run the same code on dual numbers to get derivatives, which SHVs keeps
 * between steps. epsmax and tmax follow from the parameters and must be recomputed when those
 * change.
 */
#include "material/uniaxial/SmoothPSConcrete.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/uniaxial/DualNumber.h"
#include "channel/Channel.h"
#include "core/Vector.h"

namespace {

// Strain changes smaller than this count as no change in setTrialStrain and sensitivityState.
const double machineEps = 2.220446049250313e-16;

using Dual = DualNumber;

// Branch tests compare plain values, so the double run and the dual run take the same path.
template <class S> inline double val(S x) { return valueOf(x); }
// Overloads for double, so that the templates can call pow and fabs unqualified with either scalar
// type.
inline double pow(double t, double r) { return std::pow(t, r); }
inline double fabs(double a) { return std::fabs(a); }

template <class S> using P = SmoothPSConcrete::Params<S>;
template <class S> using St = SmoothPSConcrete::State<S>;

// Envelope stress and tangent at x <= 0. epsmax and tmax are the end of the softening branch:
// the stress there is stationary, so holding tmax fixed gives the exact first derivative.
template <class S> void envelope(const P<S> &p, double epsmax, double tmax, S x, S &stress, S &tangent) {
    // n is the initial modulus divided by the secant modulus to the peak. It must exceed 1, or the
    // exponent r is undefined or negative. For fc = 30, eps0 = 0.002 and Ec = 30000, n = 2 and r =
    // 2; at x = -0.001, t = 0.5, D = 1.25 and the stress is -24.
    const S n = p.Ec * p.eps0 / p.fc;
    if (val(x) > -val(p.eps0)) {
        const S r = n / (n - 1.0);
        const S t = -x / p.eps0;
        if (val(t) <= 0.0) {
            // at the origin: t^r vanishes with its slope (r > 1)
            stress = -p.fc * n * t;
            tangent = p.fc * n / p.eps0;
            return;
        }
        const S tr = pow(t, r);
        const S D = 1.0 + (n - 1.0) * tr;
        stress = -p.fc * n * t / D;
        tangent = (p.fc * n / p.eps0) * (D - (n - 1.0) * r * tr) / (D * D);
        return;
    }
    const S ru = p.epsu / p.eps0;
    // Z makes the softening curve pass through -fcu at -epsu. D equals (t - 1)^2 (Z t + 1) + n t,
    // so at t = 1 the stress is -fc with zero slope and joins the rising part smoothly. With n =
    // 2, fc = 30, fcu = 10 and ru = 3, Z = 2/3, D at t = 3 is 18 and the stress is -10.
    const S Z = (p.fc / p.fcu - 1.0) * n / ((ru - 1.0) * (ru - 1.0)) - 1.0 / ru;
    const S W = 1.0 - 2.0 * Z;
    const S Y = Z + n - 2.0;
    if (val(x) > -epsmax) {
        const S t = -x / p.eps0;
        const S D = Z * t * t * t + W * t * t + Y * t + 1.0;
        stress = -p.fc * n * t / D;
        tangent = -(p.fc * n / p.eps0) * (2.0 * Z * t * t * t + W * t * t - 1.0) / (D * D);
        return;
    }
    // Beyond epsmax the stress keeps its value at tmax and the tangent is zero.
    const S t = S(tmax);
    stress = -p.fc * n * t / (Z * t * t * t + W * t * t + Y * t + 1.0);
    tangent = S(0.0);
}

// Cubic from (eps1, sig1, slope k1) to (eps2, sig2, slope E2), the envelope beyond eps2.
template <class S>
void transition(const P<S> &p, double epsmax, double tmax, S x, S eps1, S sig1, S k1, S eps2, S sig2, S E2,
                S &stress, S &tangent) {
    // Strains outside the two ends follow the straight line above eps1 and the envelope below
    // eps2. zones() relies on this, because a cubic stored from branch 3 can be narrower than the
    // band in which it is evaluated.
    if (val(x) >= val(eps1)) {
        stress = sig1 + k1 * (x - eps1);
        tangent = k1;
    } else if (val(x) <= val(eps2)) {
        envelope(p, epsmax, tmax, x, stress, tangent);
    } else {
        // L is negative, as eps2 lies on the compression side. c2 and c3 match stress and slope at
        // both ends. Equal ends are caught by the tests above, so L is not zero here.
        const S L = eps2 - eps1;
        const S u = x - eps1;
        const S c2 = (3.0 * (sig2 - sig1) - (2.0 * k1 + E2) * L) / (L * L);
        const S c3 = (E2 - k1 - 2.0 * c2 * L) / (3.0 * L * L);
        stress = sig1 + k1 * u + c2 * u * u + c3 * u * u * u;
        tangent = k1 + 2.0 * c2 * u + 3.0 * c3 * u * u;
    }
}

// Stores the ends of the cubic around the origin: zero stress at e1 and the envelope at e2. The
// callers pass e2 = -e1 and use zero slope at e1 when they evaluate it.
template <class S> void originTransition(const P<S> &p, double epsmax, double tmax, St<S> &T, S e1, S e2) {
    T.eps1 = e1;
    T.sig1 = S(0.0);
    T.eps2 = e2;
    envelope(p, epsmax, tmax, e2, T.sig2, T.E2);
    T.branch = -2;
}

// Zones after a reversal: (c) unloading line, (d) release parabola, (e) zero; with `full` also
// (b) the stored transition and (a) the envelope, tested from (e) down.
template <class S> void zones(const P<S> &p, double epsmax, double tmax, St<S> &T, S x, bool full) {
    // delta is half the width of the smoothing bands. With epsr = -0.003, epsp = -0.001 and eta =
    // 0.1 it is 0.0002: zero stress from -0.0008 up, the parabola down to -0.0012, the line down
    // to -0.0028, the cubic down to -0.0032, then the envelope. With eta = 0 the bands vanish and
    // the divisions by delta are not reached.
    const S delta = p.eta * (T.epsp - T.epsr);
    const double xv = val(x);
    if (xv >= val(T.epsp + delta)) {
        T.stress = S(0.0);
        T.tangent = S(0.0);
        T.branch = 2;
    } else if (xv > val(T.epsp - delta)) {
        // At epsp - delta, u is -2 delta, which gives the stress -Eunl delta and the slope Eunl of
        // the unloading line; at epsp + delta both are zero. The tangent is therefore continuous
        // across the band.
        const S u = x - (T.epsp + delta);
        T.stress = -T.Eunl * u * u / (4.0 * delta);
        T.tangent = -T.Eunl * u / (2.0 * delta);
        T.branch = 1;
    } else if (!full || xv >= val(T.epsr + delta)) {
        T.stress = (x - T.epsp) * T.Eunl;
        T.tangent = T.Eunl;
        T.branch = 1;
    } else if (xv > val(T.epsr - delta)) {
        transition(p, epsmax, tmax, x, T.eps1, T.sig1, T.Eunl, T.eps2, T.sig2, T.E2, T.stress, T.tangent);
        T.branch = 1;
    } else {
        envelope(p, epsmax, tmax, x, T.stress, T.tangent);
        T.branch = 0;
    }
}

// Stores the cubic for a later reload and then evaluates the unloading path. Both callers reach it
// only with x at or above epsr + delta, which is why zones() may skip the cubic and the envelope
// here.
template <class S> void reversalTransition(const P<S> &p, double epsmax, double tmax, St<S> &T, S x) {
    const S delta = p.eta * (T.epsp - T.epsr);
    T.eps1 = T.epsr + delta;
    T.sig1 = (T.eps1 - T.epsp) * T.Eunl;
    T.eps2 = T.epsr - delta;
    envelope(p, epsmax, tmax, T.eps2, T.sig2, T.E2);
    zones(p, epsmax, tmax, T, x, false);
}

// The trial update from the committed state C at the strain x (|x - C.strain| above eps).
template <class S> void trialUpdate(const P<S> &p, double epsmax, double tmax, const St<S> &C, S x, St<S> &T) {
    // Copying C first keeps the reversal data and the cubic ends in the paths below that do not
    // set them.
    T = C;
    T.strain = x;
    const S deps = x - C.strain;
    const double xv = val(x), dv = val(deps);
    const S zero(0.0);
    // Branches: -1 is the unstrained start, -3 the band within 1e-4 of zero before a reversal, -2
    // the state with an origin cubic stored, 0 the envelope, 3 a fresh reversal still within delta
    // of epsr, 1 the unloading and reloading path, 2 zero stress after unloading. Once branch 0 is
    // reached, no update leads back to the negative ones.
    switch (C.branch) {
    case -1:
        if (xv >= 1.0e-4) {
            // A strain past the band fixes the widest origin cubic, between 1e-4 and -1e-4, for
            // the return into compression.
            originTransition(p, epsmax, tmax, T, S(1.0e-4), S(-1.0e-4));
            T.stress = zero;
            T.tangent = zero;
        } else if (xv >= 0.0) {
            T.stress = zero;
            T.tangent = zero;
            T.branch = -3;
        } else if (xv > -1.0e-4) {
            envelope(p, epsmax, tmax, x, T.stress, T.tangent);
            T.branch = -3;
        } else {
            envelope(p, epsmax, tmax, x, T.stress, T.tangent);
            T.branch = 0;
        }
        break;
    case -3:
        if (xv >= 0.0 && xv < 1.0e-4) {
            if (dv > 0.0) {
                T.stress = zero;
                T.tangent = zero;
            } else {
                // A reversal inside the band starts the cubic at the committed strain and mirrors
                // it about zero. Going from 5e-5 back to 2e-5 gives the ends 5e-5 and -5e-5.
                originTransition(p, epsmax, tmax, T, C.strain, -C.strain);
                transition(p, epsmax, tmax, x, T.eps1, T.sig1, zero, T.eps2, T.sig2, T.E2, T.stress, T.tangent);
            }
        } else if (xv < 0.0 && xv > -1.0e-4) {
            if (dv < 0.0) {
                envelope(p, epsmax, tmax, x, T.stress, T.tangent);
            } else {
                // The committed strain is negative here, so it is the envelope end and its
                // negation the zero-stress end.
                originTransition(p, epsmax, tmax, T, -C.strain, C.strain);
                transition(p, epsmax, tmax, x, T.eps1, T.sig1, zero, T.eps2, T.sig2, T.E2, T.stress, T.tangent);
            }
        } else if (xv >= 1.0e-4) {
            originTransition(p, epsmax, tmax, T, S(1.0e-4), S(-1.0e-4));
            T.stress = zero;
            T.tangent = zero;
        } else {
            envelope(p, epsmax, tmax, x, T.stress, T.tangent);
            T.branch = 0;
        }
        break;
    case -2:
        if (xv >= 1.0e-4) {
            T.stress = zero;
            T.tangent = zero;
        } else if (xv > -1.0e-4) {
            transition(p, epsmax, tmax, x, T.eps1, T.sig1, zero, T.eps2, T.sig2, T.E2, T.stress, T.tangent);
        } else {
            envelope(p, epsmax, tmax, x, T.stress, T.tangent);
            T.branch = 0;
        }
        break;
    case 0:
        if (dv < 0.0) {
            envelope(p, epsmax, tmax, x, T.stress, T.tangent);
        } else {
            T.epsr = C.strain;
            T.sigr = C.stress;
            // Before the peak the unloading line has the slope Ec; past the peak epsp stays fixed,
            // so Eunl falls as epsr grows. With fc = 30, eps0 = 0.002 and Ec = 30000, a reversal
            // at -0.001 and -24 gives epsp = -0.0002 and Eunl = 30000, while one at -0.006 and -10
            // gives epsp = -0.001 and Eunl = 2000.
            if (val(p.eps0) > std::fabs(val(T.epsr)))
                T.epsp = -(fabs(T.epsr) - fabs(T.sigr) / p.Ec);
            else
                T.epsp = -(p.eps0 - p.fc / p.Ec);
            T.Eunl = fabs(T.sigr / (T.epsr - T.epsp));
            const S delta = p.eta * (T.epsp - T.epsr);
            // Close to the reversal the line is followed without storing a cubic, because its ends
            // depend on how far the unloading gets. Branch 3 settles them in a later step.
            if (xv < val(T.epsr + delta)) {
                T.stress = (x - T.epsp) * T.Eunl;
                T.tangent = T.Eunl;
                T.branch = 3;
            } else {
                reversalTransition(p, epsmax, tmax, T, x);
            }
        }
        break;
    case 3: {
        const S delta = p.eta * (C.epsp - C.epsr);
        const double er = val(C.epsr);
        if (xv > er && xv < val(C.epsr + delta) && dv > 0.0) {
            T.stress = (x - T.epsp) * T.Eunl;
            T.tangent = T.Eunl;
        } else if ((xv > er && xv < val(C.epsr + delta)) || (xv > val(C.epsr - delta) && xv <= er)) {
            // Reloading before the unloading has gone the full delta. The cubic runs from the
            // committed point on the line to its mirror image about epsr: with epsr = -0.003 and a
            // committed strain of -0.0029 it ends on the envelope at -0.0031. Branch 1 then reuses
            // these stored ends.
            T.eps1 = C.strain;
            T.sig1 = (T.eps1 - T.epsp) * T.Eunl;
            T.eps2 = 2.0 * C.epsr - T.eps1;
            envelope(p, epsmax, tmax, T.eps2, T.sig2, T.E2);
            T.branch = 1;
            transition(p, epsmax, tmax, x, T.eps1, T.sig1, T.Eunl, T.eps2, T.sig2, T.E2, T.stress, T.tangent);
        } else if (xv <= val(C.epsr - delta)) {
            envelope(p, epsmax, tmax, x, T.stress, T.tangent);
            T.branch = 0;
        } else {
            reversalTransition(p, epsmax, tmax, T, x);
        }
        break;
    }
    case 1:
    case 2:
        zones(p, epsmax, tmax, T, x, true);
        break;
    default:
        break;
    }
}

}  // namespace

SmoothPSConcrete::SmoothPSConcrete(int tag, double FC, double FCU, double EC, double EPS0, double EPSU, double ETA)
    : UniaxialMaterial(tag, 35457), fc(FC), eps0(EPS0), epsu(EPSU), fcu(FCU), Ec(EC), eta(ETA), epsmax(0.0),
      sigmax(0.0), tmax(1.0), parameterID(0), SHVs(nullptr) {
    // revertToStart() deletes SHVs, so the pointer has to be null by now. Both calls read the
    // parameters set in the initialiser list.
    revertToStart();
    compute_epsmax();
}

SmoothPSConcrete::~SmoothPSConcrete() { delete SHVs; }

// Finds where the softening curve has zero slope again after its peak, which is where envelope()
// goes over to constant stress. envelope() uses the same n, Z, W and Y, so a change to one place
// needs the same change in the other.
void SmoothPSConcrete::compute_epsmax() {
    const double n = Ec * eps0 / fc;
    const double ru = epsu / eps0;
    const double Z = (fc / fcu - 1.0) * n / ((ru - 1.0) * (ru - 1.0)) - 1.0 / ru;
    const double W = 1.0 - 2.0 * Z;
    const double Y = Z + n - 2.0;
    // roots of 2 Z t^3 + W t^2 - 1 = 0 (t = 1 is one of them) through the reduced cubic
    const double a = W / (2.0 * Z);
    // The shift t = s - a/3 removes the square term; d is minus half of the constant term and p3 a
    // third of the linear coefficient. A negative disc means three distinct real roots.
    const double d = -(2.0 * a * a * a - 27.0 / (2.0 * Z)) / 54.0;
    const double p3 = -a * a / 9.0;
    const double disc = d * d + p3 * p3 * p3;
    if (disc < 0.0) {
        const double rho = std::sqrt(-p3 * p3 * p3);
        // The clamp keeps rounding from pushing the argument outside the domain of acos, which
        // would give NaN.
        const double theta = std::acos(std::max(-1.0, std::min(1.0, d / rho)));
        const double m = 2.0 * std::sqrt(-p3);
        double roots[3];
        // For Z = -0.25, a = -3, d = 0 and p3 = -1, so the sorted roots are -0.732, 1 and 2.732.
        // The middle one is the peak itself, hence tmax = 2.732.
        for (int k = 0; k < 3; k++)
            roots[k] = m * std::cos((theta + 2.0 * M_PI * k) / 3.0) - a / 3.0;
        std::sort(roots, roots + 3);
        if (roots[2] < 1.00000000000001) {
            errorStream << "wrong parameter in SmoothPSConcrete::compute_epsmax!" << "\n";
            tmax = 1.0;
        } else {
            tmax = std::fabs(roots[1] - 1.0) < 1.0e-14 ? roots[2] : roots[1];
        }
    } else {
        // There is no second stationary point to find, so the constant part is put far out, at
        // 1000 times eps0.
        tmax = 1000.0;
    }
    epsmax = tmax * eps0;
    sigmax = -fc * n * tmax / (Z * tmax * tmax * tmax + W * tmax * tmax + Y * tmax + 1.0);
}

int SmoothPSConcrete::setTrialStrain(double x, double strainRate) {
    // Each trial starts from the committed state, so the result does not depend on earlier trials
    // of the step. A negligible strain change returns the committed stress and tangent.
    T = C;
    T.strain = x;
    if (std::fabs(x - C.strain) < machineEps)
        return 0;
    const Params<double> p{fc, eps0, epsu, fcu, Ec, eta};
    trialUpdate(p, epsmax, tmax, C, x, T);
    return 0;
}

int SmoothPSConcrete::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = T.stress;
    tangent = T.tangent;
    return 0;
}

int SmoothPSConcrete::commitState() {
    C = T;
    return 0;
}

int SmoothPSConcrete::revertToLastCommit() {
    T = C;
    return 0;
}

// Returns to the unstrained state with tangent Ec. It also drops the active parameter and the
// stored derivatives, so commitSensitivity allocates SHVs afresh afterwards.
int SmoothPSConcrete::revertToStart() {
    C.strain = C.stress = 0.0;
    C.tangent = Ec;
    C.branch = -1;
    C.epsr = C.sigr = C.epsp = 0.0;
    C.Eunl = Ec;
    C.eps1 = C.eps2 = C.sig1 = C.sig2 = 0.0;
    C.E2 = Ec;
    T = C;
    parameterID = 0;
    delete SHVs;
    SHVs = nullptr;
    return 0;
}

UniaxialMaterial *SmoothPSConcrete::getCopy() {
    // The copy takes the parameters and begins unstrained; the history of this object is not
    // carried over.
    auto *theCopy = new SmoothPSConcrete(getTag(), fc, fcu, Ec, eps0, epsu, eta);
    theCopy->revertToStart();
    return theCopy;
}

void SmoothPSConcrete::Print(TVL_Stream &s, int flag) {
    s << "SmoothPSConcrete, tag: " << getTag() << "\n";
    s << "  fc: " << fc << "\n";
    s << "  eps0: " << eps0 << "\n";
    s << "  fcu: " << fcu << "\n";
    s << "  epsu: " << epsu << "\n";
    s << "  eta: " << eta << "\n";
    s << "  Ec: " << Ec << "\n";
}

int SmoothPSConcrete::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // The ids given here are the ones updateParameter and sensitivityState use, so the three have
    // to be changed together. An unknown word leaves id at 0 and is refused.
    const char *w = argv[0];
    int id = 0;
    if (std::strcmp(w, "fc") == 0)
        id = 1;
    else if (std::strcmp(w, "epsco") == 0 || std::strcmp(w, "epso") == 0)
        id = 2;
    else if (std::strcmp(w, "epsu") == 0 || std::strcmp(w, "epscu") == 0)
        id = 3;
    else if (std::strcmp(w, "fcu") == 0)
        id = 4;
    else if (std::strcmp(w, "Ec") == 0)
        id = 5;
    else if (std::strcmp(w, "eta") == 0)
        id = 6;
    if (id == 0) {
        errorStream << "WARNING: Could not set parameter in SmoothPSConcrete! " << "\n";
        return -1;
    }
    return param.addTarget(id, this);
}

int SmoothPSConcrete::updateParameter(int id, Information &info) {
    switch (id) {
    case 1: fc = info.theDouble; break;
    case 2: eps0 = info.theDouble; break;
    case 3: epsu = info.theDouble; break;
    case 4: fcu = info.theDouble; break;
    case 5: Ec = info.theDouble; break;
    case 6: eta = info.theDouble; break;
    default: break;
    }
    // A changed parameter restarts the material, since the stored history belongs to the old
    // curve. parameterID returns to 0 as well, so an activation made before the update is lost.
    // compute_epsmax() has to follow the new values.
    revertToStart();
    compute_epsmax();
    return 0;
}

int SmoothPSConcrete::activateParameter(int id) {
    parameterID = id;
    return 0;
}

// The initial tangent is Ec itself, so its derivative is 1 for id 5 and 0 for the other ids.
double SmoothPSConcrete::getInitialTangentSensitivity(int gradIndex) { return parameterID == 5 ? 1.0 : 0.0; }

double SmoothPSConcrete::getStrainSensitivity(int gradIndex) {
    if (SHVs == nullptr || gradIndex < 0 || gradIndex >= SHVs->noCols()) {
        errorStream << "warning recordering SmoothPSConcrete::getStrainSensitivity! SHVs=0";
        return 0.0;
    }
    return (*SHVs)(0, gradIndex);
}

// The derivatives of the trial state: the trial update run again on values that carry their
// derivative (parameters by the active id, committed history from the column, strain by dx).
void SmoothPSConcrete::sensitivityState(int g, double dx, State<double> &dT, bool &unchanged) {
    // One column of SHVs, by row: strain, stress, epsr, sigr, epsp, Eunl, eps1, eps2, sig1, sig2,
    // E2. Without a stored column the committed derivatives are taken as zero.
    double h[11] = {0.0};
    if (SHVs != nullptr && g >= 0 && g < SHVs->noCols())
        for (int i = 0; i < 11; i++)
            h[i] = (*SHVs)(i, g);
    unchanged = std::fabs(T.strain - C.strain) < machineEps;
    // The active parameter gets the derivative 1 and the others 0; with parameterID 0 only the
    // history and the strain contribute.
    auto flag = [this](int id) { return parameterID == id ? 1.0 : 0.0; };
    const Params<Dual> p{Dual(fc, flag(1)), Dual(eps0, flag(2)), Dual(epsu, flag(3)),
                         Dual(fcu, flag(4)), Dual(Ec, flag(5)),   Dual(eta, flag(6))};
    State<Dual> Cd;
    Cd.strain = Dual(C.strain, h[0]);
    Cd.stress = Dual(C.stress, h[1]);
    // trialUpdate does not read the committed tangent, so its derivative can be left at zero.
    Cd.tangent = Dual(C.tangent, 0.0);
    Cd.branch = C.branch;
    Cd.epsr = Dual(C.epsr, h[2]);
    Cd.sigr = Dual(C.sigr, h[3]);
    Cd.epsp = Dual(C.epsp, h[4]);
    Cd.Eunl = Dual(C.Eunl, h[5]);
    Cd.eps1 = Dual(C.eps1, h[6]);
    Cd.eps2 = Dual(C.eps2, h[7]);
    Cd.sig1 = Dual(C.sig1, h[8]);
    Cd.sig2 = Dual(C.sig2, h[9]);
    Cd.E2 = Dual(C.E2, h[10]);
    State<Dual> Td = Cd;
    if (!unchanged)
        trialUpdate(p, epsmax, tmax, Cd, Dual(T.strain, dx), Td);
    dT.strain = dx;
    // When the strain has not moved, the update is skipped and the stress derivative follows the
    // committed tangent: the stored value plus C.tangent times the change in the strain
    // derivative.
    dT.stress = unchanged ? h[1] + C.tangent * (dx - h[0]) : Td.stress.d;
    dT.epsr = Td.epsr.d;
    dT.sigr = Td.sigr.d;
    dT.epsp = Td.epsp.d;
    dT.Eunl = Td.Eunl.d;
    dT.eps1 = Td.eps1.d;
    dT.eps2 = Td.eps2.d;
    dT.sig1 = Td.sig1.d;
    dT.sig2 = Td.sig2.d;
    dT.E2 = Td.E2.d;
}

double SmoothPSConcrete::getStressSensitivity(int gradIndex, bool conditional) {
    // The unconditional value is the one stored by the last commitSensitivity. The conditional one
    // is computed for the current trial with the strain held fixed, hence dx = 0 below.
    if (!conditional) {
        if (SHVs == nullptr || gradIndex < 0 || gradIndex >= SHVs->noCols()) {
            errorStream << "warning: recordering SmoothPSConcrete::getStressSensitivity! SHVs=0";
            return 0.0;
        }
        return (*SHVs)(1, gradIndex);
    }
    State<double> dT;
    bool unchanged;
    sensitivityState(gradIndex, 0.0, dT, unchanged);
    return dT.stress;
}

// Derives the step from C to T, so it has to run before commitState. After that the two strains
// are equal, the step counts as unchanged and rows 2 to 10 keep their old values.
int SmoothPSConcrete::commitSensitivity(double strainGradient, int gradIndex, int numGrads) {
    if (SHVs == nullptr) {
        if (numGrads <= 0)
            return -1;
        // The number of columns is fixed by the first call; a later, larger numGrads does not
        // widen the matrix, and an index beyond it returns -1.
        SHVs = new Matrix(11, numGrads);
        SHVs->Zero();
    }
    if (gradIndex < 0 || gradIndex >= SHVs->noCols())
        return -1;
    State<double> dT;
    bool unchanged;
    sensitivityState(gradIndex, strainGradient, dT, unchanged);
    Matrix &m = *SHVs;
    m(0, gradIndex) = strainGradient;
    m(1, gradIndex) = dT.stress;
    if (!unchanged) {
        m(2, gradIndex) = dT.epsr;
        m(3, gradIndex) = dT.sigr;
        m(4, gradIndex) = dT.epsp;
        m(5, gradIndex) = dT.Eunl;
        m(6, gradIndex) = dT.eps1;
        m(7, gradIndex) = dT.eps2;
        m(8, gradIndex) = dT.sig1;
        m(9, gradIndex) = dT.sig2;
        m(10, gradIndex) = dT.E2;
    }
    return 0;
}

SmoothPSConcrete::SmoothPSConcrete()
    : UniaxialMaterial(0, 35457), fc(0.0), eps0(0.0), epsu(0.0), fcu(0.0), Ec(0.0), eta(0.0), epsmax(0.0),
      sigmax(0.0), tmax(1.0), C{}, T{}, parameterID(0), SHVs(nullptr) {
    // Branch -1 marks the unstrained start. The parameters are still zero, so recvSelf has to fill
    // them before a strain is applied.
    C.branch = T.branch = -1;
}

// Record: one Vector of 20 (tag, five parameters, the committed history, Ec). The peak of the
// envelope (epsmax, sigmax) is a function of the parameters and is computed again on receipt.
int SmoothPSConcrete::sendSelf(int commitTag, Channel &theChannel) {
    // Only the committed state travels; the trial state and the stored derivatives do not. The
    // branch goes as a double at index 13 and Ec comes last, positions that recvSelf repeats.
    static Vector data(20);
    const double v[20] = {double(getTag()), fc, eps0, fcu, epsu, eta, C.strain, C.stress, C.tangent, C.epsr,
                          C.sigr, C.epsp, C.Eunl, double(C.branch), C.eps1, C.eps2, C.sig1, C.sig2, C.E2, Ec};
    for (int i = 0; i < 20; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "SmoothPSConcrete::sendSelf() - failed to send data\n";
    return res;
}

int SmoothPSConcrete::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(20);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "SmoothPSConcrete::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0, stored13;
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 13, stored13)) {
        errorStream << "SmoothPSConcrete::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    // all values are magnitudes: the initial modulus above the secant to the peak, the ultimate
    // strain beyond the peak strain
    using RecordChecks::positive;
    const char *name = "SmoothPSConcrete";
    // No parameter or state value is stored until the checks have passed. Ec above fc / eps0 keeps
    // n above 1, and epsu above eps0 keeps ru - 1 from being zero in Z. For fc = 30 and eps0 =
    // 0.002, Ec has to exceed 15000.
    if (!MaterialRecordChecks::stored(data, name, stored0,
                                      {{1, "fc", positive}, {2, "eps0", positive}, {3, "fu", positive},
                                       {4, "epsu", positive}, {5, "eta", RecordChecks::nonNegative}, {6, "strain"},
                                       {7, "stress"}, {8, "tangent"}, {9, "epsr"}, {10, "sigr"}, {11, "epsp"},
                                       {12, "Eunl"}, {14, "eps1"}, {15, "eps2"}, {16, "sig1"}, {17, "sig2"},
                                       {18, "E2"}, {19, "Ec", positive}}) ||
        !RecordChecks::checkedDouble(data(19), name, stored0, "Ec", RecordChecks::above(data(1) / data(2))) ||
        !RecordChecks::checkedDouble(data(4), name, stored0, "epsu", RecordChecks::above(data(2))))
        return -1;
    setTag(stored0);
    fc = data(1), eps0 = data(2), fcu = data(3), epsu = data(4), eta = data(5);
    C.strain = data(6), C.stress = data(7), C.tangent = data(8), C.epsr = data(9), C.sigr = data(10);
    C.epsp = data(11), C.Eunl = data(12), C.branch = stored13, C.eps1 = data(14), C.eps2 = data(15);
    C.sig1 = data(16), C.sig2 = data(17), C.E2 = data(18), Ec = data(19);
    // This needs the complete parameter set, so it comes after Ec, the last entry. The trial state
    // then becomes the received committed state.
    compute_epsmax();
    revertToLastCommit();
    return res;
}
