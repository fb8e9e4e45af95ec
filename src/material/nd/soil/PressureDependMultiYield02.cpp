/*
 * Computes the stress, tangent and committed history of a sand with nested conical yield surfaces,
 * compression negative. Constants sit in a table row that copies share, while each object keeps
 * its own surfaces, stress and dilation history and borrows class-wide work arrays. In stage 1,
 * evaluate restarts from the committed state, predicts elastically and, once a surface is reached,
 * runs substeps of elasticPredictor, correctStress and updateActiveSurface; volumeFlow and
 * updatePPZ pick contraction, dilation or neither. commitState then makes that trial state the
 * next starting point. The reference pressure is given positive but stored negative, and the
 * pressure ratios rely on that sign.
 */
#include "material/nd/soil/PressureDependMultiYield02.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/StepState.h"
#include "material/nd/soil/MultiYieldSupport.h"
#include "recorder/MaterialResponse.h"

using namespace MultiYieldSupport;

namespace {
const double PI = 3.14159265358979;
// Tolerance below which updateActiveSurface treats a length or a coefficient of its quadratic as
// zero.
const double LOW = T2_LOW_LIMIT;

std::vector<PressureDependMultiYield02::Row> &table() {
    // Objects refer to a row by index because push_back can move the rows. A Row reference must
    // therefore not be held while another material is constructed or received.
    static std::vector<PressureDependMultiYield02::Row> rows;
    return rows;
}

// Atmospheric pressure of the material built last (shared by every material of the class).
double &atmPressure() {
    // Changing this value affects materials built earlier too: the contraction, dilation and
    // critical-state rules read it at every evaluation, while residual pressures already worked
    // out keep the old value.
    static double p = 101.0;
    return p;
}

// Class-wide work objects of the stress update (single-threaded).
struct Work {
    T2Vector subStrainIncrement;  // strain increment of one substep
    T2Vector substepStrain;       // total strain at the end of the substep
    T2Vector testStress;          // stress the unloading test is measured from
    T2Vector contact;             // contact stress on the active surface
    T2Vector normal;              // unit normal of the active surface
    // Overwritten by octOfDifference, volumeFlow, updateReversalStrain, substepCount and
    // updateActiveSurface, so nothing in it survives a call to one of them.
    T2Vector scratch;
    // By habit v1 serves the predictor, the contact point and the pull-back, v2 the stresses,
    // strains and centres being assembled, and v3 the normals and differences. A method that calls
    // another must check which of the three the callee overwrites.
    Vector v1{6}, v2{6}, v3{6};
    Matrix tangent{6, 6};
    Matrix initial{6, 6};
    // moduli of the elastic tangent `tangent` holds (0, 0 when it holds a plastic one): an elastic
    // call with the same moduli finds it formed
    double tangentK = 0.0, tangentG = 0.0;
};
Work &work() {
    // One instance serves every object of the class, so its contents mean something only within
    // the current evaluation. A result that has to outlive the call must be copied into a member.
    static Work w;
    return w;
}

// x^n with the usual exponents of sands done without pow.
inline double powerOf(double x, double n) {
    // The comparisons are exact on purpose: an exponent such as 0.5000001 simply takes the slower
    // general branch and gives practically the same value. The base must not be negative, since
    // sqrt and a fractional pow would return NaN.
    if (n == 0.5)
        return std::sqrt(x);
    if (n == 0.0)
        return 1.0;
    if (n == 1.0)
        return x;
    return std::pow(x, n);
}

// Engineering octahedral shear strain of a - b.
double octOfDifference(const T2Vector &a, const T2Vector &b) {
    // Leaves v1 and v2 alone, which lets updatePPZ call it while it builds the new zone centre in
    // v2.
    Work &w = work();
    const Vector &x = a.tensorValue();
    const Vector &y = b.tensorValue();
    for (int i = 0; i < 6; i++)
        w.v3(i) = x(i) - y(i);
    w.scratch.setData(w.v3);
    return w.scratch.octahedralShear(1);
}

const char *const STRAIN = "Fatal:PressureDependMultiYield02::";
}  // namespace

// ---------------------------------------------------------------- construction

// Refusals (FATAL, -1) and resets (WARNING) of the constructor, in its order.
int PressureDependMultiYield02::normalise(Row &r, bool report) {
    // Refusals are printed whatever `report` says; the flag silences just the warnings about reset
    // values. That way checkParameters can run first without each warning appearing twice.
    auto fatal = [](const char *what) {
        errorStream << "FATAL:PressureDependMultiYield02:: " << what << "\n";
        return -1;
    };
    // The checks stop at the first failure, so one message is printed per refused material. They
    // must run before buildSurfaces, which divides by the friction ratio, the reference pressure
    // and the number of surfaces.
    if (r.nd != 2 && r.nd != 3) {
        errorStream << "FATAL:PressureDependMultiYield02:: dimension error" << "\n"
                    << "Dimension has to be 2 or 3, you give nd= " << r.nd << "\n";
        return -1;
    }
    if (r.refShearModul <= 0.0)
        return fatal("refShearModulus <= 0");
    if (r.refBulkModul <= 0.0)
        return fatal("refBulkModulus <= 0");
    if (r.frictionAng <= 0.0)
        return fatal("frictionAngle <= 0");
    if (r.frictionAng >= 90.0)
        return fatal("frictionAngle >= 90");
    if (r.phaseTransformAngle <= 0.0) {
        errorStream << "FATAL:PressureDependMultiYield02:: phaseTransformAng " << r.phaseTransformAngle << "<= 0"
                    << "\n";
        return -1;
    }
    // A negative cohesion is replaced, not refused. Zero is accepted, because buildSurfaces puts a
    // floor under the residual pressure.
    if (r.cohesi < 0.0) {
        if (report)
            errorStream << "WARNING:PressureDependMultiYield02:: cohesion < 0" << "\n"
                        << "Will reset cohesion to 0.3." << "\n";
        r.cohesi = 0.3;
    }
    if (r.peakShearStra <= 0.0)
        return fatal("peakShearStra <= 0");
    if (r.refPress <= 0.0)
        return fatal("refPress <= 0");
    if (r.pressDependCoe < 0.0) {
        if (report)
            errorStream << "WARNING:PressureDependMultiYield02:: pressDependCoe < 0" << "\n"
                        << "Will reset pressDependCoe to 0.5." << "\n";
        r.pressDependCoe = 0.5;
    }
    // A count of 0 becomes 10 and a count of 150 becomes 100. With a user curve the count is also
    // the number of points read from the array, so a reset here changes how far buildSurfaces
    // reads.
    if (r.numberOfSurfaces < 1) {
        if (report)
            errorStream << "WARNING:PressureDependMultiYield02:: numberOfSurfaces " << r.numberOfSurfaces << "<= 0"
                        << "\n" << "Will use 10 yield surfaces." << "\n";
        r.numberOfSurfaces = 10;
    }
    if (r.numberOfSurfaces > 100) {
        if (report)
            errorStream << "WARNING:PressureDependMultiYield02::PressureDependMultiYield02: numberOfSurfaces > 100"
                        << "\n" << "Will use 100 yield surfaces." << "\n";
        r.numberOfSurfaces = 100;
    }
    if (r.volLimit1 < 0.0) {
        if (report)
            errorStream << "WARNING:PressureDependMultiYield02:: volLim1 < 0" << "\n"
                        << "Will reset volLimit to 0.8" << "\n";
        r.volLimit1 = 0.8;
    }
    if (r.rho < 0.0)
        return fatal("rho <= 0");
    if (r.e < 0.0)
        return fatal("e <= 0");
    return 0;
}

// Sizes M_i (stress ratios) and plastic moduli H_i of the nest, all centres at the origin.
// Hyperbolic backbone tau = G gamma / (1 + gamma / gamma_r) through tau_max = sqrt(2) P M / 3 at the
// peak strain, M = 6 sin(phi) / (3 - sin(phi)), P = p_ref + p_res; or the user's (gamma_k, G/Gmax_k)
// points, which fix M from the last one. The chord slope E of each span gives H = 2G E / (2G - E).
int PressureDependMultiYield02::buildSurfaces(Row &r, const double *curve, double atm, bool report) {
    const int N = r.numberOfSurfaces, tag = r.tag;
    const double G = r.refShearModul, pr = r.refPress, c = r.cohesi;
    const double root2 = std::sqrt(2.0), root3 = std::sqrt(3.0);
    // Element 0 stays blank so that surface numbers run from 1 to N and an active surface of 0 can
    // mean that the stress lies inside the elastic cone.
    r.setupSurfaces.assign(N + 1, MultiYieldSurface());
    r.phaseTransformStrain = 0.0;
    Vector zero(6);
    // Turns an angle into the stress ratio q / p' of triaxial compression. For 30 degrees the sine
    // is 0.5 and the ratio is 3 / 2.5 = 1.2.
    auto ratioOf = [](double degrees) {
        double s = std::sin(degrees * PI / 180.0);
        return 6.0 * s / (3.0 - s);
    };
    if (curve == nullptr) {
        double M = ratioOf(r.frictionAng);
        // The residual pressure shifts the cone apex into tension. With c = 0.3 and M = 1.2 it is
        // 0.5. The floor of 1e-4 atmospheres keeps it positive for zero cohesion, so that p -
        // p_res stays below zero at p = 0 and can be divided by.
        r.residualPress = std::fmax(2.0 * c / M, atm * 1.0e-4);
        r.stressRatioPT = ratioOf(r.phaseTransformAngle);
        double P = pr + r.residualPress;
        double tauMax = root2 * P * M / 3.0, dTau = tauMax / N;
        // Chosen so that the hyperbola passes through tauMax exactly at the peak strain. If G
        // times the peak strain is three times tauMax, gammaR is half the peak strain, and the
        // curve gives 3 tauMax / (1 + 2) = tauMax there.
        double gammaR = tauMax * r.peakShearStra / (G * r.peakShearStra - tauMax);
        auto gammaOf = [&](double tau) { return tau * gammaR / (G * gammaR - tau); };
        for (int i = 1; i <= N; i++) {
            double tau = i * dTau, tauNext = tau + dTau;
            // The sizes come out evenly spaced, i M / N. With M = 1.2 and N = 20, surface 1 has
            // size 0.06 and surface 20 has size 1.2, the full strength.
            double size = 3.0 * tau / (root2 * P), sNext = 3.0 * tauNext / (root2 * P);
            double ga = gammaOf(tauNext), gb = gammaOf(tau);
            // Finds the shear strain at the phase-transformation ratio by linear interpolation
            // within the span that brackets it. It stays 0 when no span does. updatePPZ later
            // scales it to the confinement at hand.
            if (size <= r.stressRatioPT && r.stressRatioPT <= sNext)
                r.phaseTransformStrain = ga - (ga - gb) * (sNext - r.stressRatioPT) / (sNext - size);
            double Et = 2.0 * (tauNext - tau) / (ga - gb);
            // Takes the elastic part out of the chord slope, since elastic and plastic strains
            // add. With G = 100 and Et = 100, H = 200 * 100 / 100 = 200. A chord as stiff as 2G
            // leaves no plastic strain, so H is set to the huge value 1e30 and the division is
            // avoided.
            double H = 2.0 * G - Et > 0.0 ? 2.0 * G * Et / (2.0 * G - Et) : 1.0e30;
            H = std::fmin(std::fmax(H, 0.0), 1.0e30);
            // The outermost surface gets a zero modulus: it is the failure cone, on which shear
            // goes on without hardening.
            r.setupSurfaces[i].setData(zero, size, i == N ? 0.0 : H);
        }
        return 0;
    }
    // The moduli come from spans between neighbouring points, so a single point defines none.
    if (N < 2) {
        errorStream << "\nNDMaterial " << tag << ": a user G/Gmax curve needs at least 2 points." << "\n";
        return -1;
    }
    auto gammaOf = [&](int k) { return curve[2 * (k - 1)]; };
    auto tauOf = [&](int k) { return G * curve[2 * (k - 1) + 1] * curve[2 * (k - 1)]; };
    // The strength follows from the stress at the last point less the share carried by cohesion,
    // whatever friction angle was passed in.
    double M = (root3 * tauOf(N) - 2.0 * c) / pr;
    r.residualPress = std::fmax(2.0 * c / M, atm * 1.0e-4);
    double P = pr + r.residualPress;
    // Inverts M = 6 s / (3 - s) for the sine of the friction angle: M = 1.2 gives 3.6 / 7.2 = 0.5,
    // so 30 degrees. The negated comparison below also refuses a NaN.
    double s = 3.0 * M / (M + 6.0);
    if (!(s >= 0.0) || s > 1.0) {
        errorStream << "\nNDMaterial " << tag
                    << ": Invalid friction angle, please modify ref. pressure or G/Gmax curve." << "\n";
        return -1;
    }
    r.frictionAng = std::asin(s) * 180.0 / PI;
    if (report)
        errorStream << "\nNDMaterial " << tag << ": Friction angle is " << r.frictionAng << "\n\n";
    // Phase transformation cannot lie above failure, or the dilative branch of volumeFlow would be
    // out of reach. The cap is applied before stressRatioPT is worked out from the angle.
    if (r.phaseTransformAngle > r.frictionAng) {
        if (report)
            errorStream << "\nNDMaterial " << tag << ": phase Transformation Angle > friction Angle,"
                        << "will set phase Transformation Angle = friction Angle.\n" << "\n";
        r.phaseTransformAngle = r.frictionAng;
    }
    r.stressRatioPT = ratioOf(r.phaseTransformAngle);
    // N points give N - 1 spans. Surface k takes the stress of point k and the slope of the span
    // from k to k + 1; the last pass also sets surface N, with zero modulus.
    for (int k = 1; k < N; k++) {
        double size = root3 * tauOf(k) / P, sNext = root3 * tauOf(k + 1) / P;
        double gk = gammaOf(k), gn = gammaOf(k + 1);
        if (size <= r.stressRatioPT && r.stressRatioPT <= sNext)
            r.phaseTransformStrain =
                std::sqrt(6.0) / 3.0 * (gn - (sNext - r.stressRatioPT) / (sNext - size) * (gn - gk));
        double Et = 2.0 * (tauOf(k + 1) - tauOf(k)) / (gn - gk);
        double H = 2.0 * G - Et <= 0.0 ? 1.0e30 : 2.0 * G * Et / (2.0 * G - Et);
        // A flat span gives H = 0 and a falling one H < 0. Both are refused, as is the NaN of two
        // identical points, since an inner surface must harden for the stress return to work.
        if (!(H > 0.0)) {
            errorStream << "\nNDMaterial " << tag << ": Surface " << k
                        << " has plastic modulus < 0.\n Please modify G/Gmax curve.\n" << "\n";
            return -1;
        }
        r.setupSurfaces[k].setData(zero, size, std::fmin(H, 1.0e30));
        if (k == N - 1)
            r.setupSurfaces[N].setData(zero, sNext, 0.0);
    }
    return 0;
}

namespace {
PressureDependMultiYield02::Row makeRow(int tag, int nd, double rho, double G, double K, double phi, double peak,
                                        double refPress, double n, double phase, int N, double e, double vl1,
                                        double cohesi) {
    // Carries over the constants the checks and the surface set-up depend on. The others keep
    // their Row defaults until the constructor fills them in.
    PressureDependMultiYield02::Row r;
    r.tag = tag;
    r.nd = nd;
    r.rho = rho;
    r.refShearModul = G;
    r.refBulkModul = K;
    r.frictionAng = phi;
    r.peakShearStra = peak;
    r.refPress = refPress;
    r.pressDependCoe = n;
    r.phaseTransformAngle = phase;
    r.numberOfSurfaces = N;
    r.e = e;
    r.volLimit1 = vl1;
    r.cohesi = cohesi;
    return r;
}
}  // namespace

int PressureDependMultiYield02::checkParameters(int tag, int nd, double rho, double G, double K, double phi,
                                                double peak, double refPress, double n, double phase, int N,
                                                const double *curve, double e, double vl1, double atm,
                                                double cohesi) {
    Row r = makeRow(tag, nd, rho, G, K, phi, peak, refPress, n, phase, N, e, vl1, cohesi);
    // Works on a temporary row and leaves the table and the shared atmospheric pressure untouched,
    // so a refused command has no side effect beyond its message.
    if (normalise(r, false) != 0)
        return -1;
    if (!(atm > 0.0)) {
        // the residual pressure, the contraction and dilation rules and the critical-state line
        // all divide by it
        errorStream << "FATAL:PressureDependMultiYield02:: atmospheric pressure <= 0" << "\n";
        return -1;
    }
    // Builds the whole nest and discards it, because some faults of a user curve, such as a
    // falling span, show up only while the surfaces are being set up.
    return buildSurfaces(r, curve, atm, false);
}

PressureDependMultiYield02::PressureDependMultiYield02(int tag, int nd, double rho, double G, double K, double phi,
                                                       double peak, double refPress, double n, double phase,
                                                       double c1, double c3, double d1, double d3, int N,
                                                       const double *curve, double c2, double d2, double l1,
                                                       double l2, double e, double vl1, double vl2, double vl3,
                                                       double atm, double cohesi, double hv, double pv)
    : MultiYieldMaterial(tag, 103, 0, 0, STRAIN), currentPressureFactor(0.0), frozenPressure(-refPress),
      pressureFrozen(false), damageIndex(0.0), extremePressure(0.0) {
    Row r = makeRow(tag, nd, rho, G, K, phi, peak, refPress, n, phase, N, e, vl1, cohesi);
    r.contractionParam1 = c1;
    r.contractionParam2 = c2;
    r.contractionParam3 = c3;
    r.dilationParam1 = d1;
    r.dilationParam2 = d2;
    r.dilationParam3 = d3;
    r.liquefactionParam1 = l1;
    r.liquefactionParam2 = l2;
    r.volLimit2 = vl2;
    r.volLimit3 = vl3;
    r.Hv = hv;
    r.Pv = pv;
    bool ok = normalise(r, true) == 0 && atm > 0.0;
    // The shared pressure is replaced only once the parameters have passed, so a refused material
    // does not disturb the others.
    if (ok)
        atmPressure() = atm;
    ok = ok && buildSurfaces(r, curve, atmPressure(), true) == 0;
    // A refused material still receives a row, so its table index stays valid and rowUsable can
    // answer for it.
    if (!ok)
        markUnusable(r, r.setupSurfaces);
    // From here on the reference pressure follows the compression-negative convention. The flip
    // has to come after normalise and buildSurfaces, which both expect a positive value.
    r.refPress = -r.refPress;
    table().push_back(r);
    tableRow = static_cast<int>(table().size()) - 1;
    // Each object owns its nest because hardening moves the centres. The row keeps the untouched
    // set for revertToStart.
    committedSurfaces = table()[tableRow].setupSurfaces;
    trialSurfaces = committedSurfaces;
}

PressureDependMultiYield02::PressureDependMultiYield02(const PressureDependMultiYield02 &o)
    : MultiYieldMaterial(o), currentPressureFactor(o.currentPressureFactor), frozenPressure(o.frozenPressure),
      pressureFrozen(o.pressureFrozen), damageIndex(o.damageIndex), extremePressure(o.extremePressure),
      stepStartStress(o.stepStartStress), trial(o.trial), committed(o.committed) {}

PressureDependMultiYield02::~PressureDependMultiYield02() = default;

// A blank object waiting for a record answers from an unusable row of one blank surface.
PressureDependMultiYield02::PressureDependMultiYield02()
    : MultiYieldMaterial(0, 103, -1, -1, STRAIN), currentPressureFactor(0.0), frozenPressure(0.0),
      pressureFrozen(false), damageIndex(0.0), extremePressure(0.0) {
    committedSurfaces.assign(1, MultiYieldSurface());
    trialSurfaces = committedSurfaces;
}

PressureDependMultiYield02::Row &PressureDependMultiYield02::row() const {
    if (tableRow < 0) {
        static Row blank;
        // The blank row is rebuilt at every call, so a value written to it through the returned
        // reference is lost by the next one.
        blank = Row();
        blank.usable = false;
        blank.setupSurfaces.assign(1, MultiYieldSurface());
        return blank;
    }
    return table()[tableRow];
}
int PressureDependMultiYield02::rowNd() const { return row().nd; }
bool PressureDependMultiYield02::rowUsable() const { return row().usable; }
unsigned PressureDependMultiYield02::rowVersion() const { return row().version; }
int PressureDependMultiYield02::getStage() const { return row().loadStage; }
int PressureDependMultiYield02::getNumberOfSurfaces() const { return row().numberOfSurfaces; }
double PressureDependMultiYield02::getResidualPressure() const { return row().residualPress; }
double PressureDependMultiYield02::getPhaseTransformationRatio() const { return row().stressRatioPT; }
double PressureDependMultiYield02::getPhaseTransformationStrain() const { return row().phaseTransformStrain; }
double PressureDependMultiYield02::getFrictionAngle() const { return row().frictionAng; }
double PressureDependMultiYield02::getRho() { return row().rho; }

// ---------------------------------------------------------------- moduli and tangents

// ((p_res - p) / (p_ref + p_res))^n, at least 1e-10.
double PressureDependMultiYield02::pressureFactorOf(const T2Vector &stress) const {
    const Row &r = row();
    // Both differences are positive while p <= 0, because p_res is positive and the stored
    // reference pressure negative. With p_res = 1, a stored reference of -99, p = -24 and n = 0.5
    // the factor is sqrt(25 / 100) = 0.5. The lower bound keeps the moduli from vanishing.
    double f = powerOf((r.residualPress - stress.volume()) / (r.residualPress - r.refPress), r.pressDependCoe);
    return f < 1.0e-10 ? 1.0e-10 : f;
}

// Factor of the stage-2 moduli: the pressure factor of the mean stress captured the first time.
double PressureDependMultiYield02::frozenFactor() {
    const Row &r = row();
    // Captured once, so the stage-2 moduli stay constant and the response linear even though the
    // mean stress goes on changing.
    if (!pressureFrozen) {
        frozenPressure = currentStress.volume();
        pressureFrozen = true;
    }
    double f = (r.residualPress - frozenPressure) / (r.residualPress - r.refPress);
    // Tested before the power is taken: the captured mean may be tensile beyond p_res, and a
    // negative base would give NaN.
    if (f <= 1.0e-10)
        return 1.0e-10;
    f = powerOf(f, r.pressDependCoe);
    return f < 1.0e-10 ? 1.0e-10 : f;
}

// Elastic D' with G', K' less the plastic part along the active surface's normal n at the trial
// stress (deviator n_d, volume n_v):
//   D_ij = D'_ij - c2 n_d,i n_d,j - c1 [i,j < 3],
//   Den = f H + 2G' n_d && n_d + 9K' n_v^2,  c1 = 9K'^2 n_v^2 / Den,  c2 = 4G'^2 / Den.
void PressureDependMultiYield02::formTangent() {
    Work &w = work();
    Matrix &D = w.tangent;
    const Row &r = row();
    const double G = r.refShearModul, K = r.refBulkModul;
    if (r.loadStage == 0 || r.loadStage == 2) {
        double f = r.loadStage == 2 ? frozenFactor() : 1.0;
        // Forms the matrix again just when the moduli differ from those it was last formed with.
        // The work matrix belongs to the class, so the comparison also catches a different
        // material having used it in between.
        if (w.tangentK != f * K || w.tangentG != f * G) {
            elasticTangent(D, f * K, f * G);
            w.tangentK = f * K;
            w.tangentG = f * G;
        }
        return;
    }
    // The matrix is about to receive stage-1 values, so the cached moduli are cleared; otherwise a
    // later elastic call could take this matrix for its own.
    w.tangentK = w.tangentG = 0.0;
    // On the elastic path the moduli belong to the stress the step started from, the same ones
    // elasticPredictor used, so tangent and stress agree.
    double fu = pressureFactorOf(stepStartStress);
    double Gp = fu * G, Kp = fu * K;
    if (r.Hv != 0.0 && trialStress.volume() <= extremePressure && strainIncrement.volume() < 0.0) {
        double t = std::pow(std::fabs(trialStress.volume() - r.residualPress), r.Pv);
        Kp = r.Hv * Kp * t / (t * r.Hv + Kp);
    }
    double nd[6] = {0, 0, 0, 0, 0, 0}, c1 = 0.0, c2 = 0.0;
    // While a surface is active, the moduli are taken at the trial stress instead and replace
    // those found above, including any reduction through Hv.
    if (activeSurface > 0) {
        double ft = pressureFactorOf(trialStress);
        const T2Vector &n = surfaceNormal(trialStress, activeSurface);
        const Vector &d = n.deviator();
        for (int i = 0; i < 6; i++)
            nd[i] = d(i);
        Gp = ft * G;
        Kp = ft * K;
        double v = n.volume();
        double den = ft * trialSurfaces[activeSurface].getPlasticShearModulus() + 2.0 * Gp * (d && d) +
                     9.0 * Kp * v * v;
        c1 = 9.0 * Kp * Kp * v * v / den;
        c2 = 4.0 * Gp * Gp / den;
    }
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            D(i, j) = -c2 * nd[i] * nd[j];
    // Every diagonal entry gets G and the three normal ones get it twice, which makes 2G for
    // direct strains and G for shear. The matrix therefore expects engineering shear strains.
    for (int i = 0; i < 6; i++)
        D(i, i) += Gp;
    for (int i = 0; i < 3; i++) {
        D(i, i) += Gp;
        for (int j = 0; j < 3; j++)
            D(i, j) += Kp - 2.0 * Gp / 3.0 - c1;
    }
}

const Matrix &PressureDependMultiYield02::getTangent() {
    // The stress update has to run first, because formTangent reads the trial stress, the active
    // surface and the surface centres it leaves behind.
    ensureEvaluated();
    formTangent();
    return tangentOut(work().tangent, layout());
}

const Matrix &PressureDependMultiYield02::getInitialTangent() {
    const Row &r = row();
    double f = 1.0;
    if (r.loadStage == 2)
        f = frozenFactor();
    else if (r.loadStage == 1) {
        // This call may also alter the committed stress: placeSurfaces removes a tensile mean,
        // without which the pressure factor on the next line could come from a negative base.
        ensureEvaluated();  // places the surfaces on the first stage-1 evaluation
        f = pressureFactorOf(currentStress);
    }
    Matrix &D = work().initial;
    elasticTangent(D, f * r.refBulkModul, f * r.refShearModul);
    return tangentOut(D, r.nd);
}

// ---------------------------------------------------------------- stress update

// Elastic predictor from `start` over the substep increment, moduli at the start stress:
//   s = s_0 + 2G f de,  p = min(p_0 + 3K' dv, 0),
// K' = K f, reduced to Hv K' t / (t Hv + K') (t = |p - p_res|^Pv) in virgin compression.
void PressureDependMultiYield02::elasticPredictor(const T2Vector &start) {
    const Row &r = row();
    Work &w = work();
    const T2Vector &de = w.subStrainIncrement;
    double f = pressureFactorOf(start);
    // Kept for the rest of the substep. correctStress and the plastic volume strain in evaluate
    // must use the same moduli as this predictor.
    currentPressureFactor = f;
    const Vector &s = start.deviator();
    const Vector &e = de.deviator();
    for (int i = 0; i < 6; i++)
        w.v1(i) = s(i) + 2.0 * r.refShearModul * f * e(i);
    double Kp = r.refBulkModul * f;
    if (r.Hv != 0.0 && trialStress.volume() <= extremePressure && de.volume() < 0.0 && r.loadStage == 1) {
        double t = std::pow(std::fabs(trialStress.volume() - r.residualPress), r.Pv);
        // Two stiffnesses in series, Hv t and K'. With Hv t = 300 and K' = 100 the result is 75,
        // so the reduced modulus stays below both.
        Kp = r.Hv * Kp * t / (t * r.Hv + Kp);
    }
    // volume() is a third of the trace, hence the factor 3. The mean is cut off at zero because
    // the soil carries no tension; this also keeps p - p_res negative for all that follows.
    double volume = start.volume() + 3.0 * Kp * de.volume();
    trialStress.setData(w.v1, volume < 0.0 ? volume : 0.0);
}

int PressureDependMultiYield02::evaluate() {
    subSteps = 0;
    const Row &r = row();
    Work &w = work();
    if (r.loadStage == 0) {
        // linear elastic with the reference moduli: s = s_c + 2G de, p = p_c + 3K dv
        const Vector &sc = currentStress.deviator();
        const Vector &de = strainIncrement.deviator();
        for (int i = 0; i < 6; i++)
            w.v2(i) = sc(i) + 2.0 * r.refShearModul * de(i);
        trialStress.setData(w.v2, currentStress.volume() + 3.0 * r.refBulkModul * strainIncrement.volume());
        return 0;
    }
    if (r.loadStage != 1) {
        formTangent();
        const Matrix &D = w.tangent;
        const Vector &de = strainIncrement.tensorValue();
        const Vector &sc = currentStress.tensorValue();
        for (int i = 0; i < 6; i++) {
            double sum = sc(i);
            // The increment holds tensor shear components while the matrix works with engineering
            // ones, so the last three columns count twice.
            for (int j = 0; j < 6; j++)
                sum += D(i, j) * de(j) * (j < 3 ? 1.0 : 2.0);
            w.v2(i) = sum;
        }
        trialStress.setData(w.v2);
        add(currentStrain, strainIncrement, w.substepStrain);
        return 0;
    }
    if (plasticStarted == 0) {
        // Also fixes the confinement for a later stage 2: frozenFactor finds the flag set and
        // keeps this mean stress instead of capturing a new one.
        frozenPressure = currentStress.volume();
        pressureFrozen = true;
        placeSurfaces();
    }
    // trialTouched is the highest surface that may differ from its committed version, so only that
    // many are copied back. placeSurfaces sets it to N to force a full copy. This loop must run
    // before trialTouched is lowered below.
    for (int i = 1; i <= trialTouched; i++)
        trialSurfaces[i] = committedSurfaces[i];
    activeSurface = committedActiveSurface;
    trialTouched = activeSurface;  // unloading moves the surfaces inside the active one
    // Dilation history restarts from the committed state as well, so repeated trial strains within
    // one step do not build on each other.
    trial = committed;

    w.subStrainIncrement = strainIncrement;
    stepStartStress = currentStress;
    // A first prediction over the whole increment decides whether substeps are needed. If the
    // stress stays inside the first surface, this result is the final stress.
    elasticPredictor(currentStress);
    // On unloading the inner surfaces must be aligned while activeSurface still names the surface
    // the stress is on; once it is 0, that information is gone.
    if (activeSurface > 0 && unloadsFrom(currentStress)) {
        alignInnerSurfaces();
        activeSurface = 0;
    }
    if (activeSurface > 0 || reachesNextSurface()) {
        // substepCount also shortens the shared strain increment to one substep. The predictor
        // must therefore run again from the start stress inside the loop.
        int m = substepCount();
        if (m < 0)
            return -1;
        subSteps = m;
        for (int k = 0; k < m; k++) {
            const Vector &c = currentStrain.tensorValue();
            const Vector &d = w.subStrainIncrement.tensorValue();
            // The strain at the end of the substep is set before the correction, because updatePPZ
            // and the critical-state test called from there read it. It is computed from the
            // committed strain each time, so rounding does not pile up.
            for (int i = 0; i < 6; i++)
                w.v2(i) = c(i) + (k + 1) * d(i);
            w.substepStrain.setData(w.v2);
            // The first substep starts from the committed stress, since trialStress still holds
            // the prediction for the whole increment. Later ones continue from the corrected
            // result of the previous substep.
            if (k == 0) {
                stepStartStress = currentStress;
                w.testStress = currentStress;
            } else {
                stepStartStress = trialStress;
                w.testStress = trialStress;
            }
            elasticPredictor(stepStartStress);
            if (activeSurface > 0 && unloadsFrom(w.testStress)) {
                alignInnerSurfaces();
                activeSurface = 0;
            }
            if (activeSurface == 0) {
                // Still elastic after this substep: the prediction stands and there is no plastic
                // volume strain to record.
                if (!reachesNextSurface())
                    continue;
                activeSurface = 1;
            }
            // The stress must reach its final place before the active surface is moved, since the
            // surface is shifted so as to pass through it.
            if (correctStress() != 0 || updateActiveSurface() != 0)
                return -1;
            if (activeSurface > trialTouched)
                trialTouched = activeSurface;
            // Total volume strain less the elastic part dp / K. The sum is held at zero or above,
            // so contraction can cancel earlier expansion but leaves no negative balance.
            double dv = 3.0 * w.subStrainIncrement.volume() -
                        (trialStress.volume() - stepStartStress.volume()) / (r.refBulkModul * currentPressureFactor);
            trial.accumPlasticVolStrain = std::fmax(trial.accumPlasticVolStrain + dv, 0.0);
        }
    } else {
        add(currentStrain, strainIncrement, w.substepStrain);
    }
    // A last barrier: without it a NaN or an infinity could be committed and would spoil every
    // later step.
    const Vector &t = trialStress.tensorValue();
    for (int i = 0; i < 6; i++)
        if (!std::isfinite(t(i))) {
            errorStream << "PressureDependMultiYield02::setTrialStrain -- the stress update gave a non-finite "
                           "stress for material "
                        << getTag() << "\n";
            return -1;
        }
    return 0;
}

// f = 1.5 (s - p' a) && (s - p' a) - (p' M)^2.
double PressureDependMultiYield02::yieldValue(const T2Vector &stress, const MultiYieldSurface &surface) const {
    return coneYield(stress, surface, row().residualPress);
}

bool PressureDependMultiYield02::reachesNextSurface() const {
    // On the outermost surface there is no next one. This guard stops the index at N and is what
    // ends the search in correctStress.
    if (activeSurface >= row().numberOfSurfaces)
        return false;
    return yieldValue(trialStress, trialSurfaces[activeSurface + 1]) > 0.0;
}

// Unit normal to the active surface at a stress:
//   v = 3 (s - p' a),  volume part = (a && a - 2/3 M^2) p' - s && a.
const T2Vector &PressureDependMultiYield02::surfaceNormal(const T2Vector &stress, int k) {
    // Returns a reference to the shared normal, which the next call overwrites. correctStress
    // holds that reference across volumeFlow, so nothing volumeFlow calls may compute another
    // normal.
    Work &w = work();
    const MultiYieldSurface &surface = trialSurfaces[k];
    const Vector &a = surface.getCenter();
    const Vector &s = stress.deviator();
    double p = stress.volume() - row().residualPress, M = surface.getSize();
    for (int i = 0; i < 6; i++)
        w.v3(i) = 3.0 * (s(i) - p * a(i));
    double volume = ((a && a) - 2.0 / 3.0 * M * M) * p - (s && a);
    w.normal.setData(w.v3, volume);
    w.normal.setData(w.normal.unitT2Vector());
    return w.normal;
}

// (trial - committed) && normal(test) < 0.
bool PressureDependMultiYield02::unloadsFrom(const T2Vector &test) {
    if (activeSurface == 0)
        return false;
    // Measured from the committed stress even inside the substeps; just the point where the normal
    // is taken moves along. A zero increment does not count as unloading.
    return incrementAlong(trialStress, currentStress, surfaceNormal(test, activeSurface)) < 0.0;
}

// Inner surfaces touch the active one m at the committed stress:
//   a_i = (s + (M_i / M_m)(p' a_m - s)) / p'.
void PressureDependMultiYield02::alignInnerSurfaces() {
    // For an inner surface half the size of the active one, the new centre lies midway between the
    // stress ratio s / p' and a_m. Both cones then pass through the same point with the same
    // normal, so reloading meets them there without overlap.
    alignInnerCones(trialSurfaces, activeSurface, currentStress, row().residualPress, work().v1);
}

// Substeps: about one surface spacing of stress per substep (at most N), at least one per 1e-5 of
// octahedral shear strain and per 1e-5 of expanding volume strain; sets the substep increment.
int PressureDependMultiYield02::substepCount() {
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    Work &w = work();
    // No increment means no substeps; evaluate then keeps the elastic prediction, which equals the
    // committed stress.
    if (strainIncrement.isZero())
        return 0;
    double f = pressureFactorOf(currentStress);
    double E = 2.0 * r.refShearModul * f;
    if (activeSurface > 0) {
        double H = f * trialSurfaces[activeSurface].getPlasticShearModulus();
        // Combines the elastic and plastic stiffness in series to estimate the stress change. On
        // the outermost surface H is 0, so the estimate is zero and the strain limits below decide
        // the count.
        E = E * H / (E + H);
    }
    const Vector &de = strainIncrement.deviator();
    for (int i = 0; i < 6; i++)
        w.v1(i) = E * de(i);
    w.scratch.setData(w.v1);
    double tau = w.scratch.octahedralShear(0);
    // Stress distance between neighbouring surfaces at the present confinement. With size 1.2,
    // p_res - p = 100 and N = 20 it is 6, so an estimated change of 27 calls for about five
    // substeps.
    double spacing = committedSurfaces[N].getSize() * (r.residualPress - currentStress.volume()) / N;
    int m = N, shear = 0, volume = 0;
    if (spacing > 0.0) {
        if (!wholeSubSteps(std::min((3.0 * tau / std::sqrt(2.0)) / spacing, double(N)), m))
            return -1;
        m = std::min(m + 1, N);
    }
    // These two counts are not capped by N: an octahedral shear strain of 2e-3 asks for about 200
    // substeps. In compression the volume ratio is negative and loses to the 1 in the maximum
    // below.
    if (!wholeSubSteps(strainIncrement.octahedralShear(1) / 1.0e-5, shear) ||
        !wholeSubSteps(strainIncrement.volume() / 1.0e-5, volume))
        return -1;
    m = std::max({m, shear, volume, 1});
    const Vector &t = strainIncrement.tensorValue();
    for (int i = 0; i < 6; i++)
        w.v1(i) = t(i) / m;
    w.subStrainIncrement.setData(w.v1);
    return m;
}

// Return onto the active surface m from the contact stress C with normal n and volume flow V:
//   Lambda = n && (s - s_C) / (f H + 9 K f n_v V + 2 G f n_d && n_d),
//   s <- s - 2 G f Lambda n_d,  p <- p - 3 K f V Lambda  (no tension);
// repeated on the next surface while the stress lies beyond it.
int PressureDependMultiYield02::correctStress() {
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    const double G = r.refShearModul, K = r.refBulkModul;
    Work &w = work();
    bool crossed = false;
    // Each pass works on one surface. The loop moves outward at most to N, where
    // reachesNextSurface turns false, so the bound is not normally used up.
    for (int pass = 0; pass <= N; pass++) {
        const int m = activeSurface;
        const MultiYieldSurface &surface = trialSurfaces[m];
        {
            const Vector &a = surface.getCenter();
            const Vector &s = trialStress.deviator();
            double p = trialStress.volume() - r.residualPress;
            for (int i = 0; i < 6; i++)
                w.v1(i) = s(i) - p * a(i);
            // Projects the stress from the cone axis onto the surface at an unchanged mean. With
            // p' = -50 and size 0.6 the surface lies at 30; a distance of 40 gives the scale 50 *
            // 0.6 / 40 = 0.75.
            double L = std::sqrt(1.5 * (w.v1 && w.v1));
            double scale = L > 0.0 ? -p * surface.getSize() / L : 0.0;
            for (int i = 0; i < 6; i++)
                w.v1(i) = scale * w.v1(i) + p * a(i);
            w.contact.setData(w.v1, trialStress.volume());
        }
        const T2Vector &n = surfaceNormal(w.contact, m);
        double V = 0.0;
        // volumeFlow also advances the trial state of the perfectly plastic zone, so it must be
        // called once per pass and not merely to look up a value.
        if (volumeFlow(w.contact, V) != 0)
            return -1;
        const double f = currentPressureFactor, H = surface.getPlasticShearModulus();
        const Vector &nd = n.deviator();
        double nv = n.volume();
        double A = 9.0 * K * f * nv * V;
        double den = f * H + A + 2.0 * G * f * (nd && nd);
        // The volume term A can be negative and drive the denominator towards zero or below. Half
        // of the plastic modulus serves as the floor; surface N has none of its own, so it borrows
        // that of surface N - 1.
        double limit = f * 0.5 * (m == N ? (N > 1 ? trialSurfaces[N - 1].getPlasticShearModulus() : 0.0) : H);
        if (den < limit) {
            if (9.0 * K * f * nv != 0.0)
                V = (limit + A - den) / (9.0 * K * f * nv);
            den = limit;
        }
        double lambda = 0.0;
        if (den > 0.0) {
            const Vector &nt = n.tensorValue();
            const Vector &st = trialStress.deviator();
            const Vector &sc = w.contact.deviator();
            // Contact and trial stress share the same mean, so only deviators enter. Shear entries
            // count twice because each stands for two tensor components.
            double num = 0.0;
            for (int i = 0; i < 3; i++)
                num += nt(i) * (st(i) - sc(i)) + 2.0 * nt(i + 3) * (st(i + 3) - sc(i + 3));
            lambda = std::fmax(num / den, 0.0);
        }
        // After a crossing, the pass before has already returned the stress with the inner modulus
        // Hp. Only the drop in stiffness still counts: with Hp = 200 and H = 150 the factor is
        // 0.25.
        if (crossed && m > 1) {
            double Hp = trialSurfaces[m - 1].getPlasticShearModulus();
            lambda *= (Hp - H) / Hp;
        }
        double p = trialStress.volume();
        // Dilation (V > 0) makes the mean more negative, so confinement grows; contraction (V < 0)
        // moves it towards zero, which is how confinement is lost under cyclic shear.
        double pn = p - 3.0 * K * f * V * lambda;
        double move = -2.0 * G * f * lambda;
        // If the mean would become tensile, the correction stops where it reaches zero and the
        // deviator moves by the same fraction. From p = -10 to pn = 10 the fraction is -10 / -20 =
        // 0.5.
        if (pn > 0.0) {
            move = pn != p ? move * p / (p - pn) : 0.0;
            pn = 0.0;
        }
        const Vector &s = trialStress.deviator();
        for (int i = 0; i < 6; i++)
            w.v2(i) = s(i) + move * nd(i);
        trialStress.setData(w.v2, pn);
        // The return is linear, so the stress ends slightly off the cone. It is put back before
        // the next surface is tested, as the drift could otherwise be mistaken for a crossing or
        // hide one.
        pullBack(trialStress, trialSurfaces, m);
        if (!reachesNextSurface())
            return 0;
        activeSurface++;
        crossed = true;
    }
    return 0;
}

// Inner surface: the deviator is pushed out along s - p' a until f >= 0; outer surface: scaled
// onto it. The volume is kept.
void PressureDependMultiYield02::pullBack(T2Vector &stress, const std::vector<MultiYieldSurface> &surfaces, int k) {
    pullBackToCone(stress, surfaces[k], k == row().numberOfSurfaces, row().residualPress, work().v1);
}

// Moves the active surface m towards the next one n along the Mroz direction so that the two
// touch at the conjugate point: a_m <- a_m - l u.
int PressureDependMultiYield02::updateActiveSurface() {
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    const int m = activeSurface;
    // The outermost surface does not move, and without an active surface there is nothing to move.
    if (m >= N || m <= 0)
        return 0;
    Work &w = work();
    const MultiYieldSurface &sm = trialSurfaces[m];
    const MultiYieldSurface &sn = trialSurfaces[m + 1];
    const Vector &am = sm.getCenter();
    const Vector &an = sn.getCenter();
    const Vector &s = trialStress.deviator();
    double p = trialStress.volume() - r.residualPress;
    Vector &A = w.v1;
    Vector &B = w.v2;
    for (int i = 0; i < 6; i++) {
        // A is the stress seen from the centre of the active surface, B the offset between the two
        // centres. Both are multiplied by p', so the quadratics work in stress units.
        A(i) = s(i) - p * am(i);
        B(i) = p * (am(i) - an(i));
    }
    double Mm = sm.getSize(), Mn = sn.getSize();
    double AA = A && A;
    const double BB = B && B, onNext = 2.0 / 3.0 * Mn * Mn * p * p;
    // X stretches A from the active centre until it meets the next surface. X = 1 means the stress
    // is already on it; below 1 it lies outside, and the surface is left where it is.
    double X = second_order_eqn(AA, 2.0 * (A && B), BB - onNext, 0, BB + onNext);
    if (X < 0.0)
        return -1;
    if (std::fabs(X - 1.0) < LOW)
        X = 1.0;
    else if (X < 1.0)
        return 0;
    double ratio = Mm / Mn;
    for (int i = 0; i < 6; i++)
        w.v3(i) = (1.0 - ratio) * (X * A(i) + p * am(i)) - p * (am(i) - ratio * an(i));
    w.scratch.setData(w.v3);
    if (w.scratch.deviatorLength() < LOW)
        return 0;
    const Vector &u = w.scratch.deviator();
    double a = p * p * (u && u);
    double b = 2.0 * p * (A && u);
    if (std::fabs(b) < LOW)
        b = 0.0;
    const double onActive = 2.0 / 3.0 * Mm * Mm * p * p;
    // How far the stress lies outside the active surface, in squared form. Near zero the surface
    // already passes through the stress and stays put.
    double c = AA - onActive;
    if (std::fabs(c) < LOW || std::fabs(c) / AA < LOW)
        return 0;
    // Following the stress needs an outward stress (c >= 0) and a motion towards it (b <= 0).
    // Other signs would give a shift in the wrong direction, so the step fails here.
    if (b > 0.0 || c < 0.0) {
        errorStream << "FATAL:PressureDependMultiYield02::updateActiveSurface(): error in surface motion.\n"
                    << "A= " << a << " B= " << b << " C= " << c << " (t1&&t1)= " << AA << "\n";
        return -1;
    }
    double l = second_order_eqn(a, b, c, 1, AA + onActive);
    if (l < 0.0)
        return -1;
    // The new centre is assembled in B first because `am` refers to the centre stored in the
    // surface itself.
    for (int i = 0; i < 6; i++)
        B(i) = am(i) - l * u(i);
    trialSurfaces[m].setCenter(B);
    return 0;
}

// First stage-1 evaluation: the committed stress finds the surface it lies on (a stress beyond
// the strength is brought back onto the outer one) and the surfaces inside are centred so that
// they touch it there.
void PressureDependMultiYield02::placeSurfaces() {
    const int N = row().numberOfSurfaces;
    plasticStarted = 1;
    trialTouched = N;
    // This changes the committed stress itself: the elastic stage allows a tensile mean, the cones
    // do not.
    if (currentStress.volume() > 0.0)
        currentStress.setData(currentStress.deviator(), 0.0);
    // With no shear stress the stress lies on the common axis, so the surfaces may stay centred at
    // the origin and none is active.
    if (currentStress.deviatorLength() == 0.0)
        return;
    for (;;) {
        // Walks outward until a surface contains the stress. The one before it is the active
        // surface, so a stress inside surface 1 leaves 0.
        committedActiveSurface++;
        if (yieldValue(currentStress, committedSurfaces[committedActiveSurface]) <= 0.0) {
            committedActiveSurface--;
            break;
        }
        if (committedActiveSurface == N) {
            pullBack(currentStress, committedSurfaces, N);
            break;
        }
    }
    const int m = committedActiveSurface;
    if (m == 0)
        return;
    const Vector &s = currentStress.deviator();
    double L = std::sqrt(1.5 * (s && s)), p = currentStress.volume() - row().residualPress;
    Vector &a = work().v2;
    for (int j = 1; j <= m; j++) {
        // The failure surface keeps its centre at the origin; pullBack has already put the stress
        // on it.
        if (j == m && m == N)
            break;
        // Puts the stress exactly on surface j. With p' = -100, L = 60 and size 0.3 the factor is
        // (1 - 0.5) / -100 = -0.005, so s - p' a = 0.5 s, whose length 30 equals 0.3 * 100.
        double factor = (1.0 + p * committedSurfaces[j].getSize() / L) / p;
        for (int k = 0; k < 6; k++)
            a(k) = factor * s(k);
        committedSurfaces[j].setCenter(a);
        if (j < m)
            trialSurfaces[j].setCenter(a);
    }
    activeSurface = m;
}

// ---------------------------------------------------------------- volume flow and PPZ

// ((q)^0.25 with q = (p_ext - p_c) / (p_ext - p_res)): the loss of confinement since the most
// compressive committed state.
void PressureDependMultiYield02::updateDamageIndex() {
    // With p_res = 1 and an extreme mean of -99, a committed mean of -92.75 gives q = 0.0625 and
    // an index of 0.5: a small loss of confinement already counts strongly. The index reads
    // committed values only, so it does not vary between substeps.
    double q = (extremePressure - currentStress.volume()) / (extremePressure - row().residualPress);
    damageIndex = q > 0.0 ? std::pow(q, 0.25) : 0.0;
}

int PressureDependMultiYield02::volumeFlow(const T2Vector &contact, double &V) {
    const Row &r = row();
    Work &w = work();
    const double pres = r.residualPress, atm = atmPressure();
    double rc = contact.deviatorRatio(pres) / r.stressRatioPT;
    double rs = stepStartStress.deviatorRatio(pres), rt = trialStress.deviatorRatio(pres);
    double dd = stepStartStress.deviator() && trialStress.deviator();
    // Dilation needs three things at once: a contact at or above the phase-transformation ratio, a
    // stress ratio that does not fall over the substep, and a deviator that has not swung to the
    // opposite side.
    if (rc >= 1.0 && rs <= rt && dd >= 0.0) {
        updatePPZ(contact);
        if (trial.onPPZ == 1) {
            // Inside the zone shearing leaves the volume alone, so the mean stress is held while
            // strain builds up.
            V = 0.0;
        } else if (trial.onPPZ == 2) {
            // Grows with the square of the distance past phase transformation (rc = 1.2 gives
            // 0.04) and with the shear strain gathered while dilating. The cap of 50000 keeps an
            // extreme value from swamping the stress return.
            V = powerOf((std::fabs(contact.volume()) + pres) / atm, -r.dilationParam3) * (rc - 1.0) * (rc - 1.0) *
                (powerOf(trial.dilationStrainInPPZ, r.dilationParam2) + r.dilationParam1);
            V = std::fmin(std::fabs(V), 50000.0);
        } else {
            errorStream << "FATAL: Wrong onPPZ value: " << trial.onPPZ << "\n";
            return -1;
        }
    } else {
        // c compares the change of stress ratio with the starting deviator. It keeps the value 1,
        // plain outward loading, when there is no starting shear or no change of ratio.
        double c = 1.0;
        if (rs != 0.0) {
            const Vector &st = trialStress.deviator();
            const Vector &ss = stepStartStress.deviator();
            double at = std::fabs(trialStress.volume()) + pres, as = std::fabs(stepStartStress.volume()) + pres;
            for (int i = 0; i < 6; i++)
                w.v3(i) = st(i) / at - ss(i) / as;
            w.scratch.setData(w.v3);
            double norm = w.scratch.deviatorLength();
            if (norm != 0.0)
                c = (ss && w.v3) / norm / stepStartStress.deviatorLength();
        }
        double h = std::fmax(powerOf((std::fabs(contact.volume()) + pres) / atm, r.contractionParam3), 0.1);
        // Makes contraction much stronger on reversal. At rc = 0.5, c = 1 gives x * x = 0.25,
        // while c = -1 gives 2.25, nine times as much.
        double x = c * rc - 1.0;
        V = -std::fabs((r.contractionParam2 * trial.liquefactionStrainSum + r.contractionParam1) * x * x * h);
        // Contraction means the stress has left the zone. The state goes to 0, not to -1, so that
        // the zone's earlier strains still count at the next entry.
        if (trial.onPPZ > 0)
            trial.onPPZ = 0;
        if (trial.onPPZ != -1)
            updateReversalStrain();
    }
    // Applies to either branch and comes last: the zone's history has been updated by then, and
    // only the flow is suppressed.
    if (crossesCriticalState(contact))
        V = 0.0;
    return 0;
}

// e = e0 + 3 v (1 + e0) against e_c(p) = v1 - v2 (|p| / p_atm)^v3 (or v1 - v2 ln(|p| / p_atm) for
// v3 = 0): crossed unless the committed and the substep state lie strictly on one side.
bool PressureDependMultiYield02::crossesCriticalState(const T2Vector &contact) const {
    const Row &r = row();
    const double atm = atmPressure();
    auto critical = [&](double p) {
        double x = std::fabs(p) / atm;
        return r.volLimit3 != 0.0 ? r.volLimit1 - r.volLimit2 * std::pow(x, r.volLimit3)
                                  : r.volLimit1 - r.volLimit2 * std::log(x);
    };
    // The strain's mean is a third of its trace, hence the 3. With e0 = 0.6 and a mean strain of
    // 0.001 the void ratio is 0.6 + 0.003 * 1.6 = 0.6048.
    double ec = r.e + 3.0 * currentStrain.volume() * (1.0 + r.e);
    double et = r.e + 3.0 * work().substepStrain.volume() * (1.0 + r.e);
    double ecs = critical(stepStartStress.volume()), ect = critical(contact.volume());
    // Equality on either side counts as crossed, so a state that sits exactly on the line has no
    // volume flow.
    return !((ec < ecs && et < ect) || (ec > ecs && et > ect));
}

// The perfectly plastic zone: a ball in deviatoric strain of radius (gamma_liq + gamma_rev) / 2
// about ppzMidStrain; inside it V = 0, beyond it the soil dilates again (onPPZ 2).
void PressureDependMultiYield02::updatePPZ(const T2Vector &contact) {
    const Row &r = row();
    Work &w = work();
    PPZState &z = trial;
    const T2Vector &strain = w.substepStrain;
    // Compares the whole step's strain with the committed direction of entry, so the sign stays
    // the same through all substeps of a step. A negative value marks loading against that
    // direction.
    double dd = strainIncrement.deviator() && committed.ppzEntryDirection.tensorValue();
    if (z.onPPZ < 1)
        updateDamageIndex();
    // With this parameter at zero there is no zone to cross: dilation starts at once, and its
    // strain count restarts when loading has reversed.
    if (r.liquefactionParam1 == 0.0) {
        if (z.onPPZ == 2) {
            z.ppzAnchorStrain = strain;
            z.dilationStrainInPPZ += w.subStrainIncrement.octahedralShear(1);
        } else {
            z.onPPZ = 2;
            z.ppzAnchorStrain = strain;
            z.ppzEntryDirection.setData(strainIncrement.deviator());
            if (dd < 0.0)
                z.dilationStrainInPPZ = 0.0;
        }
        return;
    }
    if (z.onPPZ == 2) {
        // While the soil dilates, the anchor follows the strain, so it ends up at the last
        // dilating point. Recentring and reversal strain are measured from there.
        z.ppzAnchorStrain = strain;
        double g = w.subStrainIncrement.octahedralShear(1);
        z.dilationStrainInPPZ += g;
        // Damage builds up here in proportion to the confinement lost. The sum widens later zones
        // and strengthens the contraction in volumeFlow.
        z.liquefactionStrainSum += g * std::fmax(damageIndex, 0.0) * r.liquefactionParam1;
        return;
    }
    if ((z.onPPZ == -1 || z.onPPZ == 0) && dd < 0.0) {
        double old = z.prePPZStrain;
        z.previousPrePPZStrain = z.prePPZStrain;
        // Strain to phase transformation at the present confinement. The exponent 1 - n arises
        // because stress grows with p' but stiffness only with p'^n: at n = 0.5, a quarter of the
        // reference confinement gives half the strain.
        z.prePPZStrain = r.phaseTransformStrain * std::pow((r.residualPress - contact.volume()) /
                                                               (r.residualPress - r.refPress),
                                                           1.0 - r.pressDependCoe);
        // At the first reversal there is no earlier value, so both fields start out equal.
        if (old == 0.0)
            z.previousPrePPZStrain = z.prePPZStrain;
    }
    z.ppzRadius = (z.liquefactionStrainSum + z.reversalStrainMax) * 0.5;
    // Recentres the ball at the distance radius - reversalStrainMax from the anchor, on the line
    // to the old centre. With sums of 0.03 and 0.01 the radius is 0.02 and the distance 0.01. If
    // anchor and centre coincide, the centre goes to the anchor.
    if (z.onPPZ == 0 || (z.onPPZ == 1 && dd < 0.0)) {
        double span = octOfDifference(z.ppzAnchorStrain, z.ppzMidStrain);
        double k = span != 0.0 ? (z.ppzRadius - z.reversalStrainMax) / span : 0.0;
        const Vector &anchor = z.ppzAnchorStrain.tensorValue();
        const Vector &mid = z.ppzMidStrain.tensorValue();
        for (int i = 0; i < 6; i++)
            w.v2(i) = anchor(i) - k * (anchor(i) - mid(i));
        z.ppzMidStrain.setData(w.v2);
    }
    // Leaving the ball starts a new spell of dilation: its strain count and the reversal strain
    // begin again at zero, and the current direction is stored for later reversal tests.
    if (octOfDifference(strain, z.ppzMidStrain) > z.ppzRadius) {
        z.dilationStrainInPPZ = 0.0;
        z.onPPZ = 2;
        z.ppzAnchorStrain = strain;
        z.ppzEntryDirection.setData(strainIncrement.deviator());
        z.reversalStrainMax = 0.0;
    } else {
        // The reversal strain is updated before the state becomes 1, so a first entry from -1 adds
        // none, as it has no earlier anchor to measure from.
        if (z.onPPZ == 0 || z.onPPZ == 1)
            updateReversalStrain();
        if (z.onPPZ == -1 || z.onPPZ == 0)
            z.onPPZ = 1;
    }
}

// Loading against the direction of entry widens the zone: gamma_rev = max(gamma_rev,
// D l2 oct(e_d - e_anchor,d)).
void PressureDependMultiYield02::updateReversalStrain() {
    const Row &r = row();
    if (r.liquefactionParam1 == 0.0)
        return;
    updateDamageIndex();
    // The committed direction is used, so one stored by updatePPZ during this step takes effect
    // after the commit.
    if ((strainIncrement.deviator() && committed.ppzEntryDirection.tensorValue()) < 0.0) {
        Work &w = work();
        const Vector &e = w.substepStrain.deviator();
        const Vector &a = trial.ppzAnchorStrain.deviator();
        for (int i = 0; i < 6; i++)
            w.v2(i) = e(i) - a(i);
        w.scratch.setData(w.v2);
        double x = w.scratch.octahedralShear(1);
        trial.reversalStrainMax =
            std::fmax(trial.reversalStrainMax, std::fmax(damageIndex, 0.0) * r.liquefactionParam2 * x);
    }
}

// ---------------------------------------------------------------- commit and reverts

int PressureDependMultiYield02::commitState() {
    // A step may be committed without anybody having asked for its stress, so the update is forced
    // here. If it fails, nothing is committed.
    int result = ensureEvaluated();
    if (result != 0)
        return result;
    commitStressAndStrain();
    // Elastic stages leave the surfaces and the dilation history untouched, and they do not feed
    // the extreme pressure either.
    if (row().loadStage == 1) {
        commitSurfaces();
        committed = trial;
        // Must follow commitStressAndStrain, since it reads the mean stress just committed. The
        // most compressive mean is the smallest number, hence the minimum.
        extremePressure = std::fmin(extremePressure, currentStress.volume());
    }
    evaluated = false;
    return 0;
}

// Back to the built state, except while an initial-state analysis keeps the state reached.
int PressureDependMultiYield02::revertToStart() {
    if (theInitialStateAnalysisFlag)
        return 0;
    resetToSetup(row().setupSurfaces);
    currentPressureFactor = 0.0;
    // The stored reference pressure is already negative, so this matches the constructor's
    // -refPress.
    frozenPressure = row().refPress;
    pressureFrozen = false;
    damageIndex = 0.0;
    extremePressure = 0.0;
    stepStartStress.reset();
    // Both copies are reset together; otherwise a tangent or response asked for before the next
    // evaluation could mix old and new history.
    trial = committed = PPZState();
    return 0;
}

// ---------------------------------------------------------------- copies, parameters, print

NDMaterial *PressureDependMultiYield02::getCopy() { return new PressureDependMultiYield02(*this); }

// A copy for an element of the material's own layout; a layout the material does not have gives null.
NDMaterial *PressureDependMultiYield02::getCopy(const char *type) {
    // Every layout other than 3 counts as plane strain here, the one with six-entry output
    // included.
    bool plane = row().nd != 3;
    if (std::strcmp(type, "PressureDependMultiYield02") == 0 ||
        (plane && std::strcmp(type, "PlaneStrain") == 0) || (!plane && std::strcmp(type, "ThreeDimensional") == 0))
        return getCopy();
    return nullptr;
}

void PressureDependMultiYield02::Print(TVL_Stream &s, int) { s << "PressureDependMultiYield02" << "\n"; }

int PressureDependMultiYield02::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc <= 0)
        return -1;
    // Ids 1, 10 and 11 given here are the ones updateParameter passes on. The stage request is
    // checked against the material tag first, while the moduli requests are not.
    if (std::strcmp(argv[0], "updateMaterialStage") == 0) {
        if (!namesMaterial(argv, argc, getTag()))
            return -1;
        return param.addTarget(1, this);
    }
    if (std::strcmp(argv[0], "shearModulus") == 0)
        return param.addTarget(10, this);
    if (std::strcmp(argv[0], "bulkModulus") == 0)
        return param.addTarget(11, this);
    return -1;
}

// Every id acts on the row, so on every copy: the stage (0, 1 or 2; others refused), the reference
// moduli (refused when not positive), and id 20 that turns a plane-strain row to six-entry output.
int PressureDependMultiYield02::updateParameter(int id, Information &info) {
    // The moduli go as pointers to Row members so that the shared helper can write them into this
    // class's row.
    return updateRowParameter(row(), &Row::refShearModul, &Row::refBulkModul, id, info);
}

// ---------------------------------------------------------------- responses

Response *PressureDependMultiYield02::setResponse(const char **argv, int argc, TVL_Stream &) {
    if (argc < 1)
        return nullptr;
    const Row &r = row();
    return sharedResponse(argv, argc, stressRecord(currentStress, r.nd, 0.0), r.numberOfSurfaces, Confinements::Whole);
}

int PressureDependMultiYield02::getResponse(int responseID, Information &info) {
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    switch (responseID) {
    case 1: {
        double ratio = 0.0;
        // Share of the strength in use: a stress ratio of 0.9 against an outer size of 1.2 gives
        // 0.75. It stays 0 in the elastic stages, where the surfaces do not limit the stress.
        if (r.loadStage == 1)
            ratio = currentStress.deviatorRatio(r.residualPress) / committedSurfaces[N].getSize();
        if (info.theVector != nullptr)
            *info.theVector = stressRecord(currentStress, r.nd, ratio);
        return 0;
    }
    case 4: {
        // Turns the stored negative reference pressure positive again, because the confinements
        // asked for come in as positive numbers. Adding p_res to both gives the same pressure
        // ratio as pressureFactorOf.
        const double pres = r.residualPress, pref = -r.refPress;
        return backboneResult(info, [&](Matrix &bb, int column, double p) {
            p += pres;
            double f = std::pow(p / (pref + pres), r.pressDependCoe);
            fillBackbonePair(bb, column, committedSurfaces, N, f * r.refShearModul, p, f);
        });
    }
    default:
        return strainOrTangent(responseID, info);
    }
}

// ---------------------------------------------------------------- record

namespace {
// Rows made for received materials, by material tag: every object received for one material tag
// shares one row, apart from the rows of the materials this process builds itself.
std::map<int, int> &receivedRows() {
    static std::map<int, int> rows;
    return rows;
}

void putSurface(Vector &v, int at, const MultiYieldSurface &s) {
    v(at) = s.getSize();
    v(at + 1) = s.getPlasticShearModulus();
    const Vector &c = s.getCenter();
    // A centre that does not have six entries is written as zeros, so the record keeps its fixed
    // spacing of eight per surface.
    for (int i = 0; i < 6; i++)
        v(at + 2 + i) = c.Size() == 6 ? c(i) : 0.0;
}
MultiYieldSurface takeSurface(const Vector &v, int at) {
    Vector c(6);
    for (int i = 0; i < 6; i++)
        c(i) = v(at + 2 + i);
    return MultiYieldSurface(c, v(at), v(at + 1));
}
void putTensor(Vector &v, int at, const T2Vector &t) {
    const Vector &x = t.tensorValue();
    for (int i = 0; i < 6; i++)
        v(at + i) = x(i);
}
// 71 entries of constants and committed state, then the N committed surfaces and the N surfaces as
// built (for revertToStart), eight entries each, then the deviator and mean of each of the five
// committed tensors (seven entries each), so that they come back bit for bit.
int recordSize(int N) { return 71 + 16 * N + 35; }
// Positions of the five tensors in the fixed part: stress, strain, zone anchor, zone centre, entry
// direction. The order must match the `tensors` array in sendSelf and the numbers passed to
// takeTensor.
const int tensorAt[5] = {33, 39, 45, 51, 60};
void putSplit(Vector &v, int N, int which, const T2Vector &t) {
    const int at = 71 + 16 * N + 7 * which;
    const Vector &d = t.deviator();
    for (int i = 0; i < 6; i++)
        v(at + i) = d(i);
    v(at + 6) = t.storedMean();
}
void takeTensor(const Vector &v, int N, int which, T2Vector &t) {
    double x[6], d[6];
    const int at = 71 + 16 * N + 7 * which;
    for (int i = 0; i < 6; i++) {
        // Reads both the six components and the separate deviator and mean. Splitting the
        // components again could differ in the last bit, and a restarted run would drift from the
        // original.
        x[i] = v(tensorAt[which] + i);
        d[i] = v(at + i);
    }
    t.restoreSplit(x, d, v(at + 6));
}
}  // namespace

// The record: an ID (tag, N, stage, layout, row) and a Vector of the constants and the committed
// state; the trial state restarts at the committed one.
int PressureDependMultiYield02::sendSelf(int commitTag, Channel &theChannel) {
    if (tableRow < 0) {
        errorStream << "PressureDependMultiYield02::sendSelf -- a blank material has nothing to send\n";
        return -1;
    }
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    static ID head(5);
    // Sent ahead of the vector because the receiver needs N to size it.
    head(0) = getTag();
    head(1) = N;
    head(2) = r.loadStage;
    head(3) = r.nd;
    head(4) = tableRow;
    int result = theChannel.sendID(getDbTag(), commitTag, head);
    if (result < 0) {
        errorStream << "PressureDependMultiYield02::sendSelf -- could not send ID\n";
        return result;
    }
    Vector v(recordSize(N));
    // The order is the record's format: recvSelf reads the same positions by number. Integers
    // travel as doubles and are checked on arrival for being whole and in range.
    const double scalars[] = {r.rho, r.e, r.refShearModul, r.refBulkModul, r.frictionAng, r.peakShearStra,
                              r.refPress, r.cohesi, r.pressDependCoe, r.phaseTransformAngle, r.contractionParam1,
                              r.dilationParam1, r.dilationParam2, r.volLimit1, r.volLimit2, r.volLimit3,
                              atmPressure(), r.liquefactionParam1, r.liquefactionParam2, r.dilationParam3,
                              r.residualPress, r.stressRatioPT, double(plasticStarted),
                              double(committedActiveSurface), r.phaseTransformStrain,
                              committed.accumPlasticVolStrain, double(committed.onPPZ), committed.ppzRadius,
                              committed.dilationStrainInPPZ, committed.liquefactionStrainSum,
                              committed.reversalStrainMax, committed.prePPZStrain, committed.previousPrePPZStrain};
    for (int i = 0; i < 33; i++)
        v(i) = scalars[i];
    putTensor(v, 33, currentStress);
    putTensor(v, 39, currentStrain);
    putTensor(v, 45, committed.ppzAnchorStrain);
    putTensor(v, 51, committed.ppzMidStrain);
    v(57) = r.contractionParam3;
    v(58) = r.Hv;
    v(59) = r.Pv;
    putTensor(v, 60, committed.ppzEntryDirection);
    {
        const T2Vector *tensors[5] = {&currentStress, &currentStrain, &committed.ppzAnchorStrain,
                                      &committed.ppzMidStrain, &committed.ppzEntryDirection};
        for (int i = 0; i < 5; i++)
            putSplit(v, N, i, *tensors[i]);
    }
    // The damage index is stored as well, since it is kept outside the committed history struct
    // and may be read before it is next updated.
    v(66) = extremePressure;
    v(67) = damageIndex;
    v(68) = pressureFrozen ? 1.0 : 0.0;
    v(69) = frozenPressure;
    v(70) = r.contractionParam2;
    for (int k = 1; k <= N; k++) {
        putSurface(v, 71 + 8 * (k - 1), committedSurfaces[k]);
        putSurface(v, 71 + 8 * (N + k - 1), r.setupSurfaces[k]);
    }
    int sent = theChannel.sendVector(getDbTag(), commitTag, v);
    if (sent < 0)
        errorStream << "PressureDependMultiYield02::sendSelf -- could not send Vector\n";
    return result + sent;
}

int PressureDependMultiYield02::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static ID head(5);
    int result = theChannel.recvID(getDbTag(), commitTag, head);
    if (result < 0) {
        errorStream << "PressureDependMultiYield02::recvSelf -- could not recv ID\n";
        return result;
    }
    const int N = head(1);
    // N is checked before it sizes the vector, so a damaged header cannot cause a huge or negative
    // allocation.
    if (N < 1 || N > 100000 || (head(3) != 0 && head(3) != 2 && head(3) != 3) || head(2) < 0 || head(2) > 2) {
        errorStream << "PressureDependMultiYield02::recvSelf -- the record holds " << N << " surfaces, stage "
                    << head(2) << " and layout " << head(3) << "\n";
        return -1;
    }
    Vector v(recordSize(N));
    int got = theChannel.recvVector(getDbTag(), commitTag, v);
    if (got < 0) {
        errorStream << "PressureDependMultiYield02::recvSelf -- could not recv Vector\n";
        return result + got;
    }
    // the active surface indexes the nest
    int started, active, onPPZ;
    // These three act as an index or a state number later on. An active surface above N would read
    // past the end of the nest.
    if (!RecordChecks::storedInt(v, 22, started, 0, 1) || !RecordChecks::storedInt(v, 23, active, 0, N) ||
        !RecordChecks::storedInt(v, 26, onPPZ, -1, 2)) {
        errorStream << "PressureDependMultiYield02::recvSelf -- the record's active surface " << v(23)
                    << " lies outside its " << N << " surfaces\n";
        return -1;
    }
    const int tag = head(0);
    // the parameters as the command leaves them (the moduli and the peak shear strain positive,
    // the friction angle in (0, 90], rho, e, cohesion and pressure coefficient not negative), the
    // frozen-pressure flag 0 or 1, then the state and the surfaces finite
    const char *name = "PressureDependMultiYield02";
    bool frozen;
    // All checks come before the first change to the object, the table or the shared pressure, so
    // a refused record leaves them as they were. The index ranges exclude their end; entries 26
    // and 68 have checks of their own.
    if (!MultiYieldSupport::storedSandParameters(v, name, tag) ||
        !MaterialRecordChecks::stored(v, name, tag,
                                      {{19, "dilationParam3"}, {20, "residualPress"}, {21, "stressRatioPT"},
                                       {57, "contractionParam3"}, {58, "Hv"}, {59, "Pv"}, {70, "contractionParam2"}}) ||
        !RecordChecks::finiteEntries(v, name, tag, "committed state entry", 24, 26) ||
        !RecordChecks::finiteEntries(v, name, tag, "committed state entry", 27, 57) ||
        !RecordChecks::finiteEntries(v, name, tag, "committed state entry", 60, 68) ||
        !MaterialRecordChecks::stored(v, name, tag, {{69, "frozen pressure"}}) ||
        !RecordChecks::finiteEntries(v, name, tag, "surface entry", 71, v.Size()))
        return -1;
    if (!RecordChecks::storedFlag(v, 68, frozen)) {
        errorStream << "PressureDependMultiYield02::recvSelf -- the record's frozen-pressure flag " << v(68)
                    << " is not 0 or 1\n";
        return -1;
    }
    Row r;
    r.tag = tag;
    r.loadStage = head(2);
    r.nd = head(3);
    r.numberOfSurfaces = N;
    // Same order as the first sixteen scalars in sendSelf. The reference pressure arrives already
    // negative and must not be flipped again.
    double *scalars[] = {&r.rho, &r.e, &r.refShearModul, &r.refBulkModul, &r.frictionAng, &r.peakShearStra,
                         &r.refPress, &r.cohesi, &r.pressDependCoe, &r.phaseTransformAngle, &r.contractionParam1,
                         &r.dilationParam1, &r.dilationParam2, &r.volLimit1, &r.volLimit2, &r.volLimit3};
    for (int i = 0; i < 16; i++)
        *scalars[i] = v(i);
    // Overwrites the pressure shared by the class, as constructing a material does.
    if (v(16) > 0.0)
        atmPressure() = v(16);
    r.liquefactionParam1 = v(17);
    r.liquefactionParam2 = v(18);
    r.dilationParam3 = v(19);
    r.residualPress = v(20);
    r.stressRatioPT = v(21);
    r.phaseTransformStrain = v(24);
    r.contractionParam3 = v(57);
    r.Hv = v(58);
    r.Pv = v(59);
    r.contractionParam2 = v(70);
    r.setupSurfaces.assign(N + 1, MultiYieldSurface());
    committedSurfaces.assign(N + 1, MultiYieldSurface());
    for (int k = 1; k <= N; k++) {
        committedSurfaces[k] = takeSurface(v, 71 + 8 * (k - 1));
        r.setupSurfaces[k] = takeSurface(v, 71 + 8 * (N + k - 1));
    }

    // the received material's row: the one made for this tag before (its copies see the new
    // values), or a new one
    auto found = receivedRows().find(tag);
    if (found == receivedRows().end() || found->second >= static_cast<int>(table().size())) {
        table().push_back(r);
        tableRow = static_cast<int>(table().size()) - 1;
        receivedRows()[tag] = tableRow;
    } else {
        tableRow = found->second;
        // Raised above the old row's version before the row is replaced, so that objects already
        // using it can tell that their last evaluation is out of date.
        r.version = table()[tableRow].version + 1;
        table()[tableRow] = r;
    }
    setTag(tag);

    plasticStarted = started;
    committedActiveSurface = activeSurface = active;
    committed.accumPlasticVolStrain = v(25);
    committed.onPPZ = onPPZ;
    committed.ppzRadius = v(27);
    committed.dilationStrainInPPZ = v(28);
    committed.liquefactionStrainSum = v(29);
    committed.reversalStrainMax = v(30);
    committed.prePPZStrain = v(31);
    committed.previousPrePPZStrain = v(32);
    takeTensor(v, N, 0, currentStress);
    takeTensor(v, N, 1, currentStrain);
    takeTensor(v, N, 2, committed.ppzAnchorStrain);
    takeTensor(v, N, 3, committed.ppzMidStrain);
    takeTensor(v, N, 4, committed.ppzEntryDirection);
    extremePressure = v(66);
    damageIndex = v(67);
    pressureFrozen = frozen;
    frozenPressure = v(69);
    // The trial state starts equal to the committed one. trialTouched can then be 0, because no
    // trial surface differs from its committed version.
    trial = committed;
    trialSurfaces = committedSurfaces;
    trialTouched = 0;
    trialStress = currentStress;
    stepStartStress = currentStress;
    strainIncrement.reset();
    currentPressureFactor = 0.0;
    // Forces a fresh stress update at the next request, since the stress kept from before belongs
    // to the old state.
    evaluated = false;
    return result + got;
}
