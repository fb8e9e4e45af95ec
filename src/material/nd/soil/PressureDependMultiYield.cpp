#include "material/nd/soil/PressureDependMultiYield.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
const double LOW = T2_LOW_LIMIT;
const double HELD = 1.0e30;  // volumetric flow that signals a stress held in the PPZ

// Namespace-scope objects rather than function statics: the stress update reaches them many times
// per call, and a function static pays its initialisation check each time.
std::vector<PressureDependMultiYield::Row> rows;
inline std::vector<PressureDependMultiYield::Row> &table() { return rows; }

// Class-wide work objects of the stress update.
struct Work {
    T2Vector subIncrement;  // strain increment of one sub-step
    T2Vector subStrain;     // trial strain of the sub-step
    T2Vector reference;     // stress the load reversal is measured from
    T2Vector contact;       // contact stress on the active surface
    T2Vector normal;        // unit normal of the active surface
    // what `normal` was formed from (deviatoric stress, p', centre, size), bit for bit: a stress update
    // asks for the same normal more than once (a load-reversal test and the first sub-step's test
    // at the committed stress)
    double normalKey[14] = {};
    bool normalKeyValid = false;
    T2Vector scratch;
    Vector v1{6}, v2{6}, v3{6};
    Matrix tangent{6, 6};
};
Work theWork;
inline Work &work() { return theWork; }

const char *const CLASS = "PressureDependMultiYield:: ";
const char *const STRAIN = "Fatal:PressureDependMultiYield::";
}  // namespace

inline PressureDependMultiYield::Row &PressureDependMultiYield::row() const { return table()[tableRow]; }

// ---------------------------------------------------------------- construction

// Steps of the constructor that can refuse or reset a value. FATAL conditions give -1 with their
// message; the WARNING resets are applied silently unless `report`.
int PressureDependMultiYield::normalise(Row &r, bool report) {
    auto fatal = [](const char *what) {
        errorStream << "FATAL:" << CLASS << what << "\n";
        return -1;
    };
    if (r.nd != 2 && r.nd != 3) {
        errorStream << "FATAL:PressureDependMultiYield:: dimension error" << "\n"
                    << "Dimension has to be 2 or 3, you give nd= " << r.nd << "\n";
        return -1;
    }
    if (r.refShearModulus <= 0.0)
        return fatal("refShearModulus <= 0");
    if (r.refBulkModulus <= 0.0)
        return fatal("refBulkModulus <= 0");
    if (r.frictionAngle <= 0.0)
        return fatal("frictionAngle <= 0");
    if (r.frictionAngle >= 90.0)
        return fatal("frictionAngle >= 90");
    if (r.phaseTransformAng <= 0.0)
        return fatal("phaseTransformAng <= 0");
    // the dilatancy rule divides by the stress ratio of the phase transformation line, whose angle
    // (in degrees) must carry a normal number through sin(angle pi/180)
    if (!std::isnormal(std::sin(r.phaseTransformAng * 3.14159265358979323846 / 180.0))) {
        errorStream << "WARNING invalid phaseTransformAng - the stress ratio of a subnormal angle is no normal number\n"
                    << CLASS << "\n";
        return -1;
    }
    if (r.phaseTransformAng > r.frictionAngle) {
        if (report)
            errorStream << "WARNING:" << CLASS << "phaseTransformAng > frictionAng" << "\n"
                        << "Will set phaseTransformAng = frictionAng." << "\n";
        r.phaseTransformAng = r.frictionAngle;
    }
    if (r.cohesion < 0.0) {
        if (report)
            errorStream << "WARNING:" << CLASS << "cohesion < 0" << "\n" << "Will reset cohesion to zero." << "\n";
        r.cohesion = 0.0;
    }
    if (r.peakShearStra <= 0.0)
        return fatal("peakShearStra <= 0");
    if (r.refPress <= 0.0)
        return fatal("refPress <= 0");
    if (r.pressDependCoe < 0.0) {
        if (report)
            errorStream << "WARNING:" << CLASS << "pressDependCoe < 0" << "\n"
                        << "Will reset pressDependCoe to zero." << "\n";
        r.pressDependCoe = 0.0;
    }
    if (r.numberOfSurfaces < 1) {
        if (report)
            errorStream << "WARNING:" << CLASS << "numberOfSurfaces <= 0" << "\n" << "Will use 10 yield surfaces." << "\n";
        r.numberOfSurfaces = 10;
    }
    if (r.numberOfSurfaces > 40) {
        if (report)
            errorStream << "WARNING:PressureDependMultiYield::PressureDependMultiYield: numberOfSurfaces > 40" << "\n"
                        << "Will use 40 yield surfaces." << "\n";
        r.numberOfSurfaces = 40;
    }
    if (r.volLimit1 < 0.0) {
        if (report)
            errorStream << "WARNING:" << CLASS << "volLim1 < 0" << "\n" << "Will reset volLimit to 0.8" << "\n";
        r.volLimit1 = 0.8;
    }
    if (r.rho < 0.0)
        return fatal("rho <= 0");
    if (r.e < 0.0)
        return fatal("e <= 0");
    if (r.pAtm <= 0.0)
        return fatal("atmospheric pressure <= 0");
    return 0;
}

// Sizes (stress ratios) and plastic moduli of the nest, all centres zero; p' = refPress + a.
// Without a user curve the backbone is the hyperbola tau = G gamma / (1 + gamma / gamma_r) through
// tau_max = sqrt(2) p' Mc / 3 at the peak strain, Mc = 6 sin(phi) / (3 - sin(phi)); with one, the
// points (gamma_i, G/Gmax_i) give tau_i = G ratio_i gamma_i and the friction angle follows from the
// last point. Between two points the chord slope E = 2 dtau/dgamma gives H = 2G E / (2G - E). The
// octahedral shear strain where the stress ratio passes Mpt is kept for the PPZ.
int PressureDependMultiYield::setUpSurfaces(Row &r, const double *curve, bool report) {
    const int N = r.numberOfSurfaces, tag = r.tag;
    const double G = r.refShearModulus, pr = r.refPress, root2 = std::sqrt(2.0), root3 = std::sqrt(3.0);
    const double minApex = 1.0e-4 * r.pAtm;
    r.setupSurfaces.assign(N + 1, MultiYieldSurface());
    r.ptStrain = 0.0;
    Vector zero(6);
    auto ratioOf = [](double angle) {
        double s = std::sin(angle * PI / 180.0);
        return 6.0 * s / (3.0 - s);
    };
    if (curve != nullptr) {
        if (N < 2) {
            errorStream << "\nNDMaterial " << tag << ": a user G/Gmax curve needs at least 2 points." << "\n";
            return -1;
        }
        auto gammaOf = [&](int i) { return curve[2 * (i - 1)]; };
        auto tauOf = [&](int i) { return G * curve[2 * (i - 1) + 1] * curve[2 * (i - 1)]; };
        double Mc = (root3 * tauOf(N) - 2.0 * r.cohesion) / pr;
        double s = 3.0 * Mc / (6.0 + Mc);
        if (!(s > 0.0) || s > 1.0) {
            errorStream << "\nNDMaterial " << tag
                        << ": Invalid friction angle, please modify ref. pressure or G/Gmax curve." << "\n";
            return -1;
        }
        r.apexPressure = 2.0 * r.cohesion / Mc;
        if (r.apexPressure < minApex)
            r.apexPressure = minApex;
        r.frictionAngle = std::asin(s) * 180.0 / PI;
        if (report)
            errorStream << "\nNDMaterial " << tag << ": Friction angle is " << r.frictionAngle << "\n\n";
        if (r.phaseTransformAng > r.frictionAngle) {
            if (report)
                errorStream << "\nNDMaterial " << tag << ": phase Transformation Angle > friction Angle,"
                            << "will set phase Transformation Angle = friction Angle.\n" << "\n";
            r.phaseTransformAng = r.frictionAngle;
        }
        double Mpt = ratioOf(r.phaseTransformAng);
        double p = pr + r.apexPressure;
        for (int i = 1; i < N; i++) {
            double Si = root3 * tauOf(i) / p, Sn = root3 * tauOf(i + 1) / p;
            double gi = gammaOf(i), gn = gammaOf(i + 1);
            if (Si <= Mpt && Mpt <= Sn)
                r.ptStrain = std::sqrt(6.0) / 3.0 * (gn - (Sn - Mpt) / (Sn - Si) * (gn - gi));
            double E = 2.0 * (tauOf(i + 1) - tauOf(i)) / (gn - gi);
            double H = (2.0 * G - E <= 0.0) ? 1.0e30 : 2.0 * G * E / (2.0 * G - E);
            if (H <= 0.0) {
                errorStream << "\nNDMaterial " << tag << ": Surface " << i
                            << " has plastic modulus < 0.\n Please modify G/Gmax curve.\n" << "\n";
                return -1;
            }
            if (H > 1.0e30)
                H = 1.0e30;
            r.setupSurfaces[i].setData(zero, Si, H);
            if (i == N - 1)
                r.setupSurfaces[N].setData(zero, Sn, 0.0);
        }
        r.ptStressRatio = Mpt;
    } else {
        double Mc = ratioOf(r.frictionAngle);
        r.apexPressure = 2.0 * r.cohesion / Mc;
        if (r.apexPressure < minApex)
            r.apexPressure = minApex;
        double Mpt = ratioOf(r.phaseTransformAng);
        double p = pr + r.apexPressure;
        double tauMax = root2 * p * Mc / 3.0, dTau = tauMax / N;
        double gammaR = tauMax * r.peakShearStra / (r.peakShearStra * G - tauMax);
        for (int i = 1; i <= N; i++) {
            double tauA = i * dTau, tauB = tauA + dTau;
            double Si = 3.0 * tauA / (root2 * p), Sn = 3.0 * tauB / (root2 * p);
            double gammaA = tauA * gammaR / (G * gammaR - tauA), gammaB = tauB * gammaR / (G * gammaR - tauB);
            if (Si <= Mpt && Mpt <= Sn)
                r.ptStrain = gammaB - (gammaB - gammaA) * (Sn - Mpt) / (Sn - Si);
            double E = 2.0 * (tauB - tauA) / (gammaB - gammaA);
            double H = (2.0 * G - E <= 0.0) ? 1.0e30 : 2.0 * G * E / (2.0 * G - E);
            if (H < 0.0)
                H = 0.0;
            if (H > 1.0e30)
                H = 1.0e30;
            r.setupSurfaces[i].setData(zero, Si, i == N ? 0.0 : H);
        }
        r.ptStressRatio = Mpt;
    }
    return 0;
}

namespace {
PressureDependMultiYield::Row makeRow(int tag, int nd, double rho, double G, double K, double phi, double peak,
                                      double refPress, double n, double phase, int N, double e, double atm,
                                      double cohesi) {
    PressureDependMultiYield::Row r;
    r.tag = tag;
    r.nd = nd;
    r.rho = rho;
    r.refShearModulus = G;
    r.refBulkModulus = K;
    r.frictionAngle = phi;
    r.peakShearStra = peak;
    r.refPress = refPress;
    r.pressDependCoe = n;
    r.phaseTransformAng = phase;
    r.numberOfSurfaces = N;
    r.e = e;
    r.pAtm = atm;
    r.cohesion = cohesi;
    return r;
}
}  // namespace

int PressureDependMultiYield::checkParameters(int tag, int nd, double rho, double G, double K, double phi, double peak,
                                              double refPress, double n, double phase, int N, const double *curve,
                                              double e, double atm, double cohesi) {
    Row r = makeRow(tag, nd, rho, G, K, phi, peak, refPress, n, phase, N, e, atm, cohesi);
    if (normalise(r, false) != 0)
        return -1;
    return setUpSurfaces(r, curve, false);
}

PressureDependMultiYield::PressureDependMultiYield(int tag, int nd, double rho, double G, double K, double phi,
                                                   double peak, double refPress, double n, double phase, double c1,
                                                   double d1, double d2, double l1, double l2, double l4, int N,
                                                   const double *curve, double e, double vl1, double vl2, double vl3,
                                                   double atm, double cohesi, double hv, double pv)
    : MultiYieldMaterial(tag, 101, 0, 0, STRAIN), pressureFactor(1.0), lockedConfinement(0.0),
      confinementLocked(false), minMeanStress(0.0) {
    Row r = makeRow(tag, nd, rho, G, K, phi, peak, refPress, n, phase, N, e, atm, cohesi);
    r.contractionParam1 = c1;
    r.dilationParam1 = d1;
    r.dilationParam2 = d2;
    r.liquefactionParam1 = l1;
    r.liquefactionParam2 = l2;
    r.liquefactionParam4 = l4;
    r.volLimit1 = vl1;
    r.volLimit2 = vl2;
    r.volLimit3 = vl3;
    r.Hv = hv;
    r.Pv = pv;
    bool ok = normalise(r, true) == 0 && setUpSurfaces(r, curve, true) == 0;
    if (!ok)
        markUnusable(r, r.setupSurfaces);
    r.refPress = -r.refPress;
    table().push_back(r);
    tableRow = static_cast<int>(table().size()) - 1;
    trialSurfaces = committedSurfaces = table()[tableRow].setupSurfaces;
}

PressureDependMultiYield::PressureDependMultiYield()
    : MultiYieldMaterial(0, 101, -1, -1, STRAIN), pressureFactor(1.0), lockedConfinement(0.0),
      confinementLocked(false), minMeanStress(0.0) {}

PressureDependMultiYield::PressureDependMultiYield(const PressureDependMultiYield &o)
    : MultiYieldMaterial(o), pressureFactor(o.pressureFactor), lockedConfinement(o.lockedConfinement),
      confinementLocked(o.confinementLocked), trial(o.trial), committed(o.committed), minMeanStress(o.minMeanStress) {}

PressureDependMultiYield::~PressureDependMultiYield() = default;


int PressureDependMultiYield::rowNd() const { return row().nd; }

bool PressureDependMultiYield::rowUsable() const { return row().usable; }

unsigned PressureDependMultiYield::rowVersion() const { return row().version; }

int PressureDependMultiYield::getStage() const { return row().loadStage; }

double PressureDependMultiYield::getApexPressure() const { return row().apexPressure; }

double PressureDependMultiYield::getPhaseTransformationRatio() const { return row().ptStressRatio; }

double PressureDependMultiYield::getRho() { return tableRow < 0 ? 0.0 : row().rho; }

// ---------------------------------------------------------------- trial strain and cached update

const Matrix &PressureDependMultiYield::getTangent() {
    ensureEvaluated();
    formTangent();
    return tangentOut(work().tangent, layout());
}

const Matrix &PressureDependMultiYield::getInitialTangent() {
    Matrix &D = work().tangent;
    if (tableRow < 0) {
        D.Zero();
        return D;
    }
    double f = row().loadStage == 1 ? pressureFactorOf(currentStress) : stageFactor();
    elasticTangent(D, f * row().refBulkModulus, f * row().refShearModulus);
    return tangentOut(D, row().nd);
}

// ((p - a) / (p_ref - a))^n, at least 1e-10.
// x^n with the usual exponents of sands (0, 1/2, 1) done without pow
static inline double powerOf(double x, double n) {
    if (n == 0.5)
        return std::sqrt(x);
    if (n == 0.0)
        return 1.0;
    if (n == 1.0)
        return x;
    return std::pow(x, n);
}

double PressureDependMultiYield::pressureFactorOf(const T2Vector &stress) const {
    const Row &r = row();
    double f = powerOf((stress.volume() - r.apexPressure) / (r.refPress - r.apexPressure), r.pressDependCoe);
    return f < 1.0e-10 ? 1.0e-10 : f;
}

// Factor of the elastic moduli in stages 0 and 2: 1, or the pressure factor of the confinement
// found at the first stage-2 evaluation.
double PressureDependMultiYield::stageFactor() {
    const Row &r = row();
    if (r.loadStage != 2)
        return 1.0;
    if (!confinementLocked) {
        lockedConfinement = currentStress.volume();
        confinementLocked = true;
    }
    double q = (lockedConfinement - r.apexPressure) / (r.refPress - r.apexPressure);
    if (q <= 1.0e-10)
        return 1.0e-10;
    double f = powerOf(q, r.pressDependCoe);
    return f < 1.0e-10 ? 1.0e-10 : f;
}

// D = p (D_e) less the plastic part along the normal Q of the active surface at the committed stress:
//   D_ij = -h q_i q_j + G' (1 + [i<3]) delta_ij + (K' - 2G'/3 - l) [i,j<3],
//   b = p H + 2G' q && q + 9K' Q_v^2,  h = 4 G'^2 / b,  l = 9 K'^2 Q_v^2 / b.
void PressureDependMultiYield::formTangent() {
    Matrix &D = work().tangent;
    const Row &r = row();
    if (r.loadStage == 0 || r.loadStage == 2) {
        double f = stageFactor();
        elasticTangent(D, f * r.refBulkModulus, f * r.refShearModulus);
        return;
    }
    double p = pressureFactorOf(currentStress);
    double G = p * r.refShearModulus, K = p * r.refBulkModulus;
    if (r.Hv != 0.0 && trialStress.volume() <= minMeanStress && strainIncrement.volume() < 0.0) {
        double h = std::pow(std::fabs(trialStress.volume() - r.apexPressure), r.Pv);
        K = r.Hv * K * h / (h * r.Hv + K);
    }
    double q[6] = {0, 0, 0, 0, 0, 0}, h = 0.0, l = 0.0;
    if (committedActiveSurface > 0) {
        const T2Vector &Q = surfaceNormal(currentStress, activeSurface);
        const Vector &qs = Q.deviator();
        for (int i = 0; i < 6; i++)
            q[i] = qs(i);
        double qq = qs && qs, qv = Q.volume();
        double b = p * committedSurfaces[committedActiveSurface].getPlasticShearModulus() + 2.0 * G * qq +
                   9.0 * K * qv * qv;
        l = 9.0 * K * K * qv * qv / b;
        h = 4.0 * G * G / b;
    }
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            D(i, j) = -h * q[i] * q[j];
    for (int i = 0; i < 6; i++)
        D(i, i) += G;
    for (int i = 0; i < 3; i++) {
        D(i, i) += G;
        for (int j = 0; j < 3; j++)
            D(i, j) += K - 2.0 * G / 3.0 - l;
    }
}

// ---------------------------------------------------------------- stress update

// Elastic trial from `base` over `increment` with the moduli at the base stress:
//   s = s_B + 2G f de,  p = min(p_B + 3K' f dv, 0),
// K' reduced in first compression beyond the largest past one when Hv is set.
void PressureDependMultiYield::elasticTrial(const T2Vector &base, const T2Vector &increment) {
    const Row &r = row();
    pressureFactor = pressureFactorOf(base);
    Vector &d = work().v1;
    const Vector &sb = base.deviator();
    const Vector &de = increment.deviator();
    double G2 = 2.0 * r.refShearModulus * pressureFactor;
    for (int i = 0; i < 6; i++)
        d(i) = sb(i) + G2 * de(i);
    double K = r.refBulkModulus * pressureFactor;
    if (r.Hv != 0.0 && trialStress.volume() <= minMeanStress && increment.volume() < 0.0) {
        double h = std::pow(std::fabs(trialStress.volume() - r.apexPressure), r.Pv);
        K = r.Hv * K * h / (h * r.Hv + K);
    }
    double m = base.volume() + 3.0 * K * increment.volume();
    trialStress.setData(d, m < 0.0 ? m : 0.0);
}

int PressureDependMultiYield::evaluate() {
    subSteps = 0;
    const Row &r = row();
    if (r.loadStage != 1) {
        double f = r.loadStage == 0 || r.loadStage == 2 ? stageFactor() : pressureFactorOf(currentStress);
        Vector &d = work().v1;
        const Vector &sc = currentStress.deviator();
        const Vector &de = strainIncrement.deviator();
        for (int i = 0; i < 6; i++)
            d(i) = sc(i) + 2.0 * f * r.refShearModulus * de(i);
        trialStress.setData(d, currentStress.volume() + 3.0 * f * r.refBulkModulus * strainIncrement.volume());
        return 0;
    }
    if (plasticStarted == 0)
        placeSurfaces();
    // only the surfaces an earlier trial moved differ from the committed nest
    for (int i = 1; i <= trialTouched; i++)
        trialSurfaces[i] = committedSurfaces[i];
    activeSurface = committedActiveSurface;
    trialTouched = activeSurface;  // a load reversal moves the surfaces inside the active one
    trial = committed;

    Work &w = work();
    T2Vector &D = w.subIncrement;
    T2Vector &E = w.subStrain;
    D = strainIncrement;
    elasticTrial(currentStress, D);
    if (activeSurface > 0 && isLoadReversal(currentStress)) {
        moveInnerSurfaces();
        activeSurface = 0;
    }
    if (activeSurface > 0 || crossesNextSurface()) {
        int m = subStepCount();
        if (m < 0)
            return -1;
        subSteps = m;
        if (m > 0) {
            Vector &d = w.v2;
            const Vector &t = strainIncrement.tensorValue();
            for (int i = 0; i < 6; i++)
                d(i) = t(i) / m;
            D.setData(d);
        }
        for (int k = 0; k < m; k++) {
            Vector &e = w.v2;
            const Vector &c = currentStrain.tensorValue();
            const Vector &dt = D.tensorValue();
            for (int i = 0; i < 6; i++)
                e(i) = c(i) + (k + 1) * dt(i);
            E.setData(e);
            if (k == 0) {
                w.reference = currentStress;
                elasticTrial(currentStress, D);
            } else {
                w.reference = trialStress;
                elasticTrial(w.reference, D);
            }
            if (activeSurface > trialTouched)
                trialTouched = activeSurface;
            if (activeSurface > 0 && isLoadReversal(w.reference)) {
                moveInnerSurfaces();
                activeSurface = 0;
            }
            if (activeSurface == 0) {
                if (!crossesNextSurface())
                    continue;
                activeSurface = 1;
            }
            int corrected = correctStress();
            if (activeSurface > trialTouched)
                trialTouched = activeSurface;
            if (corrected == 0 && updateActiveSurface() != 0)
                return -1;
        }
    } else {
        add(currentStrain, strainIncrement, E);
    }
    return 0;
}

double PressureDependMultiYield::yieldFunction(const T2Vector &stress, const MultiYieldSurface &surface) const {
    return coneYield(stress, surface, row().apexPressure);
}

bool PressureDependMultiYield::crossesNextSurface() const {
    if (activeSurface >= row().numberOfSurfaces)
        return false;
    return yieldFunction(trialStress, trialSurfaces[activeSurface + 1]) > 0.0;
}

// Unit normal to surface j at the stress X (volumetric part included):
//   Y_s = 3 (s - p' alpha_j),  Y_v = (alpha_j && alpha_j - 2/3 r_j^2) p' - s && alpha_j,  Q = Y / |Y|.
const T2Vector &PressureDependMultiYield::surfaceNormal(const T2Vector &stress, int j) {
    Work &w = work();
    const MultiYieldSurface &surface = trialSurfaces[j];
    const Vector &alpha = surface.getCenter();
    const Vector &s = stress.deviator();
    double p = stress.volume() - row().apexPressure, r = surface.getSize();
    // compared element by element from the values at hand (a block compare of a key just stored
    // waits for the stores)
    auto same = [](double a, double b) {
        std::uint64_t x, y;
        std::memcpy(&x, &a, sizeof x);
        std::memcpy(&y, &b, sizeof y);
        return x == y;
    };
    bool hit = w.normalKeyValid && same(p, w.normalKey[6]) && same(r, w.normalKey[13]);
    for (int i = 0; i < 6 && hit; i++)
        hit = same(s(i), w.normalKey[i]) && same(alpha(i), w.normalKey[7 + i]);
    if (hit)
        return w.normal;
    for (int i = 0; i < 6; i++) {
        w.normalKey[i] = s(i);
        w.normalKey[7 + i] = alpha(i);
    }
    w.normalKey[6] = p;
    w.normalKey[13] = r;
    w.normalKeyValid = true;
    Vector &y = w.v3;
    for (int i = 0; i < 6; i++)
        y(i) = 3.0 * (s(i) - p * alpha(i));
    double yv = ((alpha && alpha) - 2.0 / 3.0 * r * r) * p - (s && alpha);
    w.normal.setUnit(y, yv);  // Q = Y / |Y|
    return w.normal;
}

bool PressureDependMultiYield::isLoadReversal(const T2Vector &reference) {
    return incrementAlong(trialStress, currentStress, surfaceNormal(reference, activeSurface)) < 0.0;
}

// Inner surfaces touch the active one j at the committed stress S:
//   alpha_i = (s + (r_i / r_j)(p' alpha_j - s)) / p'.
void PressureDependMultiYield::moveInnerSurfaces() {
    alignInnerCones(trialSurfaces, activeSurface, currentStress, row().apexPressure, work().v1);
}

// Sub-steps: enough that one elastic-plastic sub-step moves the stress by about one surface
// spacing, and at least one per 1e-4 of octahedral shear strain and per 1e-5 of volume strain.
int PressureDependMultiYield::subStepCount() const {
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    if (activeSurface == N)
        return 1;
    if (strainIncrement.isZero())
        return 0;
    double c = pressureFactorOf(currentStress);
    double d = 2.0 * r.refShearModulus * c;
    if (activeSurface > 0) {
        double e = c * trialSurfaces[activeSurface].getPlasticShearModulus();
        d = d * e / (d + e);
    }
    double f = d * strainIncrement.octahedralShear();
    double h = strainIncrement.octahedralShear(1);
    double l = strainIncrement.volume();
    double spacing = committedSurfaces[N].getSize() * (r.apexPressure - currentStress.volume()) / N;
    int m = N, shear = 0, volume = 0;
    if (spacing > 0.0) {
        if (!wholeSubSteps(std::min((3.0 * f / std::sqrt(2.0)) / spacing, double(N)), m))
            return -1;
        m = std::min(m + 1, N);
    }
    if (!wholeSubSteps(h / 1.0e-4, shear) || !wholeSubSteps(l / 1.0e-5, volume))
        return -1;
    return std::max({m, shear, volume});
}

// Correction onto the active surface j from the contact stress T and its normal Q, with the
// volumetric flow X of the dilatancy rule:
//   L = Q && (s - T_s) / max(9 K f Q_v X + 2 G f Q_s && Q_s + f H_j, bound),
//   s <- s - 2 G f L Q_s,  p <- p - 3 K f X L  (no tension);
// repeated on the next surface while the stress lies beyond it. Returns 1 when the PPZ holds the
// stress, else 0.
int PressureDependMultiYield::correctStress() {
    const Row &r = row();
    bool crossing = false;
    Work &w = work();
    for (;;) {
        int j = activeSurface;
        // contact stress on surface j: T_s = p' alpha_j + (-p' r_j / d)(s - p' alpha_j)
        {
            const Vector &alpha = trialSurfaces[j].getCenter();
            const Vector &s = trialStress.deviator();
            double p = trialStress.volume() - r.apexPressure;
            Vector &x = w.v1;
            for (int i = 0; i < 6; i++)
                x(i) = s(i) - p * alpha(i);
            double dist = std::sqrt(1.5 * (x && x));
            double scale = dist > 0.0 ? -p * trialSurfaces[j].getSize() / dist : 0.0;
            for (int i = 0; i < 6; i++)
                x(i) = p * alpha(i) + scale * x(i);
            w.contact.setData(x, trialStress.volume());
        }
        const T2Vector &T = w.contact;
        const T2Vector &Q = surfaceNormal(T, j);
        double X = volumetricFlow(T, Q);
        if (X == HELD && (trial.onPPZ == -1 || trial.onPPZ == 1)) {
            trialStress = trial.frozenStress;
            return 1;
        }
        double L = loadingFactor(T, Q, X, crossing);
        double f = pressureFactor;
        double mean = trialStress.volume() - 3.0 * r.refBulkModulus * f * X * L;
        double correction = 2.0 * r.refShearModulus * f * L;
        if (mean > 0.0) {
            double tv = trialStress.volume();
            correction = mean != tv ? correction * tv / (tv - mean) : 0.0;
            mean = 0.0;
        }
        Vector &d = w.v1;
        const Vector &s = trialStress.deviator();
        const Vector &qs = Q.deviator();
        for (int i = 0; i < 6; i++)
            d(i) = s(i) - correction * qs(i);
        trialStress.setData(d, mean);
        backToSurface(trialStress, trialSurfaces, activeSurface);
        if (!crossesNextSurface())
            return 0;
        activeSurface++;
        crossing = true;
    }
}

double PressureDependMultiYield::loadingFactor(const T2Vector &T, const T2Vector &Q, double X, bool crossing) const {
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    int j = activeSurface;
    double p = pressureFactor;
    double Hj = trialSurfaces[j].getPlasticShearModulus();
    const Vector &qs = Q.deviator();
    double D = 9.0 * r.refBulkModulus * p * Q.volume() * X + 2.0 * r.refShearModulus * p * (qs && qs) + p * Hj;
    double bound = 0.5 * p * (j == N ? (N > 1 ? trialSurfaces[N - 1].getPlasticShearModulus() : 0.0) : Hj);
    double denominator = D > bound ? D : bound;
    if (!(denominator > 0.0))
        return 0.0;
    const Vector &qt = Q.tensorValue();
    const Vector &st = trialStress.deviator();
    const Vector &sT = T.deviator();
    double num = 0.0;
    for (int i = 0; i < 3; i++)
        num += qt(i) * (st(i) - sT(i)) + 2.0 * qt(i + 3) * (st(i + 3) - sT(i + 3));
    double L = num / denominator;
    if (L < 0.0)
        L = 0.0;
    if (crossing && j > 1) {
        double Hprevious = trialSurfaces[j - 1].getPlasticShearModulus();
        L *= (Hprevious - Hj) / Hprevious;
    }
    return L;
}

void PressureDependMultiYield::backToSurface(T2Vector &stress, const std::vector<MultiYieldSurface> &surfaces, int i) {
    pullBackToCone(stress, surfaces[i], i == row().numberOfSurfaces, row().apexPressure, work().v1);
}

// Translates the active surface j so that it touches surface j+1 where the line from the stress in
// the direction of s - p' alpha_j meets it (Mroz rule, in stress-ratio space).
int PressureDependMultiYield::updateActiveSurface() {
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    int j = activeSurface;
    if (j >= N || j <= 0)
        return 0;
    Work &w = work();
    const MultiYieldSurface &surface = trialSurfaces[j];
    const MultiYieldSurface &next = trialSurfaces[j + 1];
    const Vector &aj = surface.getCenter();
    const Vector &an = next.getCenter();
    const Vector &s = trialStress.deviator();
    double p = trialStress.volume() - r.apexPressure;
    // t1, t2 as locals: their products are formed from the values at hand (operator&& on Vectors
    // just written entry by entry waits for the stores), in operator&&'s order
    double t1[6], t2[6];
    for (int i = 0; i < 6; i++) {
        t1[i] = s(i) - p * aj(i);
        t2[i] = p * (aj(i) - an(i));
    }
    auto dot = [](const double *a, const double *b) {
        double sum = 0.0;
        for (int i = 0; i < 3; i++)
            sum += a[i] * b[i] + 2.0 * a[i + 3] * b[i + 3];
        return sum;
    };
    const double t1t1 = dot(t1, t1);
    double rj = surface.getSize(), rn = next.getSize();
    const double t2t2 = dot(t2, t2), onNext = 2.0 / 3.0 * rn * rn * p * p;
    double A = t1t1, B = 2.0 * dot(t1, t2), C = t2t2 - onNext;
    double x = second_order_eqn(A, B, C, 0, t2t2 + onNext);
    if (x < 0.0)
        return -1;
    if (std::fabs(x - 1.0) < LOW)
        x = 1.0;
    else if (x < 1.0)
        return 0;
    double ratio = rj / rn;
    Vector &W = w.v3;
    for (int i = 0; i < 6; i++)
        W(i) = (1.0 - ratio) * (x * t1[i] + p * aj(i)) - p * (aj(i) - ratio * an(i));
    T2Vector &mu = w.scratch;
    mu.setData(W);
    if (mu.deviatorLength() < LOW)
        return 0;
    const Vector &m = mu.deviator();
    double md[6];
    for (int i = 0; i < 6; i++)
        md[i] = m(i);
    A = dot(md, md) * p * p;
    B = 2.0 * p * dot(t1, md);
    if (std::fabs(B) < LOW)
        B = 0.0;
    const double onActive = 2.0 / 3.0 * rj * rj * p * p;
    C = t1t1 - onActive;
    if (std::fabs(C) < LOW || std::fabs(C) / t1t1 < LOW)
        return 0;
    if (B > 0.0 || C < 0.0) {
        errorStream << "FATAL:PressureDependMultiYield::updateActiveSurface(): error in surface motion.\n"
                    << "A= " << A << " B= " << B << " C= " << C << " (t1&&t1)= " << t1t1 << "\n";
        return -1;
    }
    double l = second_order_eqn(A, B, C, 1, t1t1 + onActive);
    if (l < 0.0)
        return -1;
    Vector &centre = w.v2;
    for (int i = 0; i < 6; i++)
        centre(i) = aj(i) - l * m(i);
    trialSurfaces[j].setCenter(centre);
    return 0;
}

// First stage-1 evaluation: the committed stress finds the surface it lies on (a stress beyond the
// strength is brought back to the outer surface) and the surfaces inside are centred so that they
// touch it there.
void PressureDependMultiYield::placeSurfaces() {
    const int N = row().numberOfSurfaces;
    plasticStarted = 1;
    trialTouched = N;
    if (currentStress.volume() > 0.0)
        currentStress.setData(currentStress.deviator(), 0.0);
    if (currentStress.deviatorLength() == 0.0)
        return;
    for (;;) {
        committedActiveSurface++;
        double F = yieldFunction(currentStress, committedSurfaces[committedActiveSurface]);
        if (F <= 0.0) {
            committedActiveSurface--;
            break;
        }
        if (committedActiveSurface == N) {
            backToSurface(currentStress, committedSurfaces, N);
            break;
        }
    }
    int j = committedActiveSurface;
    const Vector &s = currentStress.deviator();
    double d = std::sqrt(1.5 * (s && s)), p = currentStress.volume() - row().apexPressure;
    Vector &alpha = work().v2;
    int last = j < N ? j : j - 1;
    for (int i = 1; i <= last; i++) {
        double factor = (1.0 - (-p) * committedSurfaces[i].getSize() / d) / p;
        for (int k = 0; k < 6; k++)
            alpha(k) = s(k) * factor;
        committedSurfaces[i].setCenter(alpha);
        if (i < j)
            trialSurfaces[i].setCenter(alpha);
    }
    activeSurface = j;
}

// ---------------------------------------------------------------- dilatancy, PPZ, critical state

double PressureDependMultiYield::octahedralShearOfDifference(const T2Vector &a, const T2Vector &b) {
    Work &w = work();
    Vector &d = w.v3;
    const Vector &x = a.tensorValue();
    const Vector &y = b.tensorValue();
    for (int i = 0; i < 6; i++)
        d(i) = x(i) - y(i);
    w.scratch.setData(d);
    return w.scratch.octahedralShear(1);
}

// Volumetric part X of the plastic flow at the contact stress T with normal Q:
//   below the phase transformation: contraction -|c c1|, c = (eta^2 - 1) / (eta^2 + 1) / 3,
//   eta = (stress ratio) / Mpt; above it while loading: dilation exp(d2 gamma_d) c d1 (at most
//   5e4); on unloading after dilation the contraction u scaled to the stress left since dilation
//   began. 0 once the void ratio crosses the critical-state line; 1e30 when the PPZ holds the stress.
double PressureDependMultiYield::volumetricFlow(const T2Vector &T, const T2Vector &Q) {
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    const double a = r.apexPressure, Mpt = r.ptStressRatio;
    const double root15 = std::sqrt(1.5);
    double eta = T.deviatorRatio(a) / Mpt;
    double c = (eta * eta - 1.0) / (eta * eta + 1.0) / 3.0;
    double contraction = -std::fabs(c * r.contractionParam1);
    double &e0 = trial.dilationStartPressure;
    double unloading = 0.0;
    if (currentStress.volume() < e0) {
        double h = (root15 * currentStress.deviatorLength() + (e0 - a) * Mpt) / (e0 - currentStress.volume());
        double rN = trialSurfaces[N].getSize();
        unloading = -Q.deviatorLength() * root15 * ((trial.lastDilationStress.volume() - a) / (e0 - a)) /
                    (rN > h ? rN : h);
    }
    double rho = currentStress.deviatorRatio(a), rhoTrial = trialStress.deviatorRatio(a);
    double g = currentStress.deviator() && trialStress.deviator();
    double X = contraction > -5.0e4 ? contraction : -5.0e4;
    bool loading = rho < rhoTrial && g >= 0.0;
    if (c >= 0.0 && loading) {
        if (e0 == 0.0)
            e0 = currentStress.volume();
        trial.lastDilationStress = currentStress;
        updatePPZ(T);
        if (trial.onPPZ == -1 || trial.onPPZ == 1)
            return HELD;
        if (isCriticalState(T))
            return 0.0;
        double dilation = std::exp(r.dilationParam2 * trial.cumulativeDilationStrain) * c * r.dilationParam1;
        return dilation < 5.0e4 ? dilation : 5.0e4;
    }
    if (e0 != 0.0) {
        if (e0 <= trialStress.volume())
            e0 = 0.0;
        else if (!loading)
            X = unloading;
    }
    if (trial.onPPZ > 0)
        trial.onPPZ = 0;
    if (trial.onPPZ != -1)
        translatePPZ(T);
    if (isCriticalState(T))
        return 0.0;
    return X;
}

// Size of the PPZ (1) or its translation limit (2) at the confinement of T.
double PressureDependMultiYield::ppzLimit(int which, const T2Vector &T) const {
    const Row &r = row();
    double l1 = r.liquefactionParam1, p = -T.volume();
    double v = l1 <= p ? 0.0 : r.liquefactionParam2 * std::pow(std::cos(0.5 * PI * p / l1), 3.0);
    return which == 1 ? v : v * r.liquefactionParam4;
}

void PressureDependMultiYield::updatePPZ(const T2Vector &T) {
    const Row &r = row();
    const T2Vector &E = work().subStrain;
    const T2Vector &D = work().subIncrement;
    DilationState &z = trial;
    double l1 = r.liquefactionParam1;
    if (l1 == 0.0) {
        if (z.onPPZ == 2) {
            z.cumulativeDilationStrain = octahedralShearOfDifference(E, z.ppzPivot);
        } else {
            z.onPPZ = 2;
            z.ppzPivot = E;
            z.cumulativeDilationStrain = 0.0;
        }
        return;
    }
    if (z.onPPZ == 2) {
        z.ppzPivot = E;
        z.cumulativeDilationStrain += D.octahedralShear(1);
        if (z.cumulativeDilationStrain > z.maxCumulativeDilationStrain)
            z.maxCumulativeDilationStrain = z.cumulativeDilationStrain;
        return;
    }
    double L1 = ppzLimit(1, T), L2 = ppzLimit(2, T);
    const double a = r.apexPressure;
    if ((z.onPPZ == -1 || z.onPPZ == 0) && octahedralShearOfDifference(E, z.ppzPivot) > z.cumulativeDilationStrain) {
        z.oppositePrePPZStrain = z.prePPZStrain;
        z.prePPZStrain = std::pow((a - T.volume()) / (a - r.refPress), 1.0 - r.pressDependCoe) * r.ptStrain;
        if (z.oppositePrePPZStrain == 0.0)
            z.oppositePrePPZStrain = z.prePPZStrain;
    }
    z.ppzSize = L1 + (z.maxCumulativeDilationStrain + z.oppositePrePPZStrain + z.prePPZStrain) / 2.0;
    if (z.onPPZ >= 0)
        z.ppzSize += L2 / 2.0;
    if (z.onPPZ == 0 || z.onPPZ == 1) {
        double span = octahedralShearOfDifference(z.ppzPivot, z.ppzCenter);
        if (span > LOW) {
            Vector &c = work().v3;
            const Vector &pivot = z.ppzPivot.tensorValue();
            const Vector &centre = z.ppzCenter.tensorValue();
            double factor = (z.ppzSize - z.cumulativeTranslationStrain) / span;
            for (int i = 0; i < 6; i++)
                c(i) = pivot(i) - (pivot(i) - centre(i)) * factor;
            z.ppzCenter.setData(c);
        }
    }
    double fromCentre = octahedralShearOfDifference(E, z.ppzCenter);
    const Vector &dt = D.tensorValue();
    const Vector &et = E.tensorValue();
    const Vector &ct = z.ppzCenter.tensorValue();
    double direction = 0.0;
    for (int i = 0; i < 3; i++)
        direction += dt(i) * (et(i) - ct(i)) + 2.0 * dt(i + 3) * (et(i + 3) - ct(i + 3));
    if ((fromCentre > z.ppzSize && direction > 0.0) || L1 == 0.0) {
        if (octahedralShearOfDifference(E, z.ppzPivot) > z.cumulativeDilationStrain) {
            z.cumulativeDilationStrain = 0.0;
            if (L1 == 0.0)
                z.maxCumulativeDilationStrain = 0.0;
        }
        z.onPPZ = 2;
        z.ppzPivot = E;
        z.cumulativeTranslationStrain = 0.0;
    } else {
        if (z.onPPZ == 0 || z.onPPZ == 1)
            translatePPZ(T);
        if (z.onPPZ == -1 || z.onPPZ == 0)
            z.frozenStress = T;
        if (z.onPPZ == 0)
            z.onPPZ = 1;
    }
}

void PressureDependMultiYield::translatePPZ(const T2Vector &T) {
    const Row &r = row();
    if (r.liquefactionParam1 == 0.0)
        return;
    double L1 = ppzLimit(1, T);
    if (L1 == 0.0)
        return;
    DilationState &z = trial;
    Work &w = work();
    Vector &d = w.v3;
    const Vector &es = w.subStrain.deviator();
    const Vector &ps = z.ppzPivot.deviator();
    for (int i = 0; i < 6; i++)
        d(i) = es(i) - ps(i);
    w.scratch.setData(d);
    double shift = w.scratch.octahedralShear(1);
    if (shift > z.cumulativeTranslationStrain)
        z.cumulativeTranslationStrain = shift;
    double L2 = ppzLimit(2, T);
    if (z.maxCumulativeDilationStrain != 0.0)
        L2 *= z.cumulativeDilationStrain / z.maxCumulativeDilationStrain;
    if (z.cumulativeTranslationStrain > L2)
        z.cumulativeTranslationStrain = L2;
}

// The void ratio e = e_0 + 3 eps_v (1 + e_0) against the critical-state line
// e_c(p) = v1 - v2 (|p| / pAtm)^v3 (or v1 - v2 ln(|p| / pAtm) for v3 = 0): reached unless the
// committed and the trial states lie on the same side of it.
bool PressureDependMultiYield::isCriticalState(const T2Vector &T) const {
    const Row &r = row();
    auto voidRatio = [&](const T2Vector &strain) { return r.e + 3.0 * strain.volume() * (1.0 + r.e); };
    auto critical = [&](double p) {
        double x = std::fabs(p) / r.pAtm;
        return r.volLimit3 != 0.0 ? r.volLimit1 - r.volLimit2 * std::pow(x, r.volLimit3)
                                  : r.volLimit1 - r.volLimit2 * std::log(x);
    };
    const double pc = currentStress.volume();
    if (!(pc == criticalMean)) {
        criticalVoidRatio = critical(pc);
        criticalMean = pc;
    }
    double e1 = voidRatio(currentStrain), c1 = criticalVoidRatio;
    const double pt = T.volume();
    if (!(pt == trialCriticalMean)) {
        trialCriticalVoidRatio = critical(pt);
        trialCriticalMean = pt;
    }
    double e2 = voidRatio(work().subStrain), c2 = trialCriticalVoidRatio;
    bool bothBelow = e1 < c1 && e2 < c2, bothAbove = e1 > c1 && e2 > c2;
    return !(bothBelow || bothAbove);
}

// ---------------------------------------------------------------- commit and reverts

int PressureDependMultiYield::commitState() {
    int result = ensureEvaluated();
    if (result != 0)
        return result;
    commitStressAndStrain();
    if (row().loadStage == 1) {
        commitSurfaces();
        committed = trial;
        if (currentStress.volume() < minMeanStress)
            minMeanStress = currentStress.volume();
    }
    evaluated = false;
    return 0;
}

// Back to the constructed state, except while an initial-state analysis keeps the state reached.
int PressureDependMultiYield::revertToStart() {
    if (theInitialStateAnalysisFlag || tableRow < 0)
        return 0;
    resetToSetup(row().setupSurfaces);
    pressureFactor = 1.0;
    lockedConfinement = 0.0;
    confinementLocked = false;
    trial = committed = DilationState();
    minMeanStress = 0.0;
    return 0;
}

// ---------------------------------------------------------------- copies, type, print

NDMaterial *PressureDependMultiYield::getCopy() { return new PressureDependMultiYield(*this); }

NDMaterial *PressureDependMultiYield::getCopy(const char *type) {
    if (std::strcmp(type, "PlaneStrain") == 0 || std::strcmp(type, "ThreeDimensional") == 0)
        return getCopy();
    return nullptr;
}

void PressureDependMultiYield::Print(TVL_Stream &s, int) {
    s << "PressureDependMultiYield - loadSatge: " << (tableRow < 0 ? 0 : row().loadStage) << "\n";
}

// ---------------------------------------------------------------- responses

Response *PressureDependMultiYield::setResponse(const char **argv, int argc, TVL_Stream &) {
    if (argc < 1 || tableRow < 0)
        return nullptr;
    const Row &r = row();
    return sharedResponse(argv, argc, stressRecord(currentStress, r.nd, 0.0), r.numberOfSurfaces,
                          Confinements::Echoed);
}

int PressureDependMultiYield::getResponse(int responseID, Information &info) {
    if (tableRow < 0)
        return -1;
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    switch (responseID) {
    case 1: {
        double ratio = 0.0;
        if (r.loadStage == 1)
            ratio = currentStress.deviatorRatio(r.apexPressure) / committedSurfaces[N].getSize();
        if (info.theVector != nullptr)
            *info.theVector = stressRecord(currentStress, r.nd, ratio);
        return 0;
    }
    case 4: {
        const double a = r.apexPressure, pr = -r.refPress;
        return backboneResult(info, [&](Matrix &m, int column, double p) {
            double q = p + a;
            double fp = std::pow(q / (pr + a), r.pressDependCoe);
            fillBackbonePair(m, column, committedSurfaces, N, fp * r.refShearModulus, q, fp);
        });
    }
    default:
        return strainOrTangent(responseID, info);
    }
}

// ---------------------------------------------------------------- parameters

// Every id acts on the row, so on every copy: the stage (0, 1 or 2; others refused), the reference
// moduli (refused when not positive), and id 20 that turns a plane-strain row to six-component output.
int PressureDependMultiYield::updateParameter(int id, Information &info) {
    if (tableRow < 0)
        return -1;
    return updateRowParameter(row(), &Row::refShearModulus, &Row::refBulkModulus, id, info);
}

// ---------------------------------------------------------------- record

namespace {
// Rows made for received materials, by material tag: every object received for one material tag
// shares one row, apart from the rows of the materials this process builds itself.
std::map<int, int> &receivedRows() {
    static std::map<int, int> rows;
    return rows;
}
// 70 + 8N entries of constants, committed state and committed surfaces; then Hv, Pv, the largest
// compression, the locked-confinement flag, the pressure factor and the row's usability; the N
// surfaces as set up (for revertToStart); the deviator and mean of the six committed tensors.
int extraAt(int N) { return 70 + 8 * N; }
int setupAt(int N) { return extraAt(N) + 6; }
int splitAt(int N) { return setupAt(N) + 8 * N; }
int recordSize(int N) { return splitAt(N) + 42; }
const int tensorAt[6] = {33, 39, 45, 51, 57, 63};
}  // namespace

int PressureDependMultiYield::sendSelf(int commitTag, Channel &theChannel) {
    if (tableRow < 0) {
        errorStream << "PressureDependMultiYield::sendSelf -- a blank material has nothing to send\n";
        return -1;
    }
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    static ID head(5);
    head(0) = getTag();
    head(1) = N;
    head(2) = r.loadStage;
    head(3) = r.nd;
    head(4) = tableRow;
    int result = theChannel.sendID(getDbTag(), commitTag, head);
    if (result < 0) {
        errorStream << "PressureDependMultiYield::sendSelf -- could not send ID\n";
        return result;
    }
    Vector v(recordSize(N));
    const double scalars[] = {r.rho, r.e, r.refShearModulus, r.refBulkModulus, r.frictionAngle, r.peakShearStra,
                              r.refPress, r.cohesion, r.pressDependCoe, r.phaseTransformAng, r.contractionParam1,
                              r.dilationParam1, r.dilationParam2, r.volLimit1, r.volLimit2, r.volLimit3, r.pAtm,
                              r.liquefactionParam1, r.liquefactionParam2, r.liquefactionParam4, r.apexPressure,
                              r.ptStressRatio, double(plasticStarted), double(committedActiveSurface), r.ptStrain,
                              committed.dilationStartPressure, double(committed.onPPZ), committed.ppzSize,
                              committed.cumulativeDilationStrain, committed.maxCumulativeDilationStrain,
                              committed.cumulativeTranslationStrain, committed.prePPZStrain,
                              committed.oppositePrePPZStrain};
    for (int i = 0; i < 33; i++)
        v(i) = scalars[i];
    const T2Vector *tensors[6] = {&currentStress,         &currentStrain,          &committed.ppzPivot,
                                  &committed.ppzCenter,   &committed.frozenStress, &committed.lastDilationStress};
    for (int i = 0; i < 6; i++) {
        recordTensor(v, tensorAt[i], *tensors[i]);
        recordSplit(v, splitAt(N) + 7 * i, *tensors[i]);
    }
    v(69) = lockedConfinement;
    const int x = extraAt(N);
    v(x) = r.Hv;
    v(x + 1) = r.Pv;
    v(x + 2) = minMeanStress;
    v(x + 3) = confinementLocked ? 1.0 : 0.0;
    v(x + 4) = pressureFactor;
    v(x + 5) = r.usable ? 1.0 : 0.0;
    for (int k = 1; k <= N; k++) {
        recordSurface(v, 70 + 8 * (k - 1), committedSurfaces[k]);
        recordSurface(v, setupAt(N) + 8 * (k - 1), r.setupSurfaces[k]);
    }
    int sent = theChannel.sendVector(getDbTag(), commitTag, v);
    if (sent < 0)
        errorStream << "PressureDependMultiYield::sendSelf -- could not send Vector\n";
    return result + sent;
}

int PressureDependMultiYield::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static ID head(5);
    int result = theChannel.recvID(getDbTag(), commitTag, head);
    if (result < 0) {
        errorStream << "PressureDependMultiYield::recvelf -- could not recv ID\n";
        return result;
    }
    // the surface count sizes what follows: a damaged record must not size an allocation
    const int N = head(1);
    if (N < 1 || N > 100000 || (head(3) != 0 && head(3) != 2 && head(3) != 3) || head(2) < 0 || head(2) > 2) {
        errorStream << "PressureDependMultiYield::recvSelf -- the record holds " << N << " surfaces, stage "
                    << head(2) << " and layout " << head(3) << "\n";
        return -1;
    }
    Vector v(recordSize(N));
    int got = theChannel.recvVector(getDbTag(), commitTag, v);
    if (got < 0) {
        errorStream << "PressureDependMultiYield::recvSelf -- could not recv Vector\n";
        return result + got;
    }
    // the active surface indexes the nest
    int started, active, onPPZ;
    if (!RecordChecks::storedInt(v, 22, started, 0, 1) || !RecordChecks::storedInt(v, 23, active, 0, N) ||
        !RecordChecks::storedInt(v, 26, onPPZ, -1, 2)) {
        errorStream << "PressureDependMultiYield::recvSelf -- the record's active surface " << v(23)
                    << " lies outside its " << N << " surfaces\n";
        return -1;
    }
    const int tag = head(0);
    // the parameters as the command leaves them (the moduli and the peak shear strain positive,
    // the friction angle in (0, 90], rho, e, cohesion and pressure coefficient not negative), the
    // flags 0 or 1, then the state and the surfaces finite
    const char *name = "PressureDependMultiYield";
    const int x = extraAt(N);
    bool locked, usable;
    if (!MultiYieldSupport::storedSandParameters(v, name, tag) ||
        !MaterialRecordChecks::stored(v, name, tag,
                                      {{19, "liquefactionParam4"}, {20, "apexPressure"}, {21, "ptStressRatio"},
                                       {x, "Hv"}, {x + 1, "Pv"}, {x + 2, "largest compression"},
                                       {x + 4, "pressure factor"}}) ||
        !RecordChecks::finiteEntries(v, name, tag, "committed state entry", 24, 26) ||
        !RecordChecks::finiteEntries(v, name, tag, "committed state entry", 27, x) ||
        !RecordChecks::finiteEntries(v, name, tag, "surface entry", x + 6, v.Size()))
        return -1;
    if (!RecordChecks::storedFlag(v, x + 3, locked) || !RecordChecks::storedFlag(v, x + 5, usable)) {
        errorStream << "PressureDependMultiYield::recvSelf -- the record's flags " << v(x + 3) << " and "
                    << v(x + 5) << " are not 0 or 1\n";
        return -1;
    }
    Row r;
    r.tag = tag;
    r.loadStage = head(2);
    r.nd = head(3);
    r.numberOfSurfaces = N;
    double *scalars[] = {&r.rho, &r.e, &r.refShearModulus, &r.refBulkModulus, &r.frictionAngle, &r.peakShearStra,
                         &r.refPress, &r.cohesion, &r.pressDependCoe, &r.phaseTransformAng, &r.contractionParam1,
                         &r.dilationParam1, &r.dilationParam2, &r.volLimit1, &r.volLimit2, &r.volLimit3, &r.pAtm,
                         &r.liquefactionParam1, &r.liquefactionParam2, &r.liquefactionParam4, &r.apexPressure,
                         &r.ptStressRatio};
    for (int i = 0; i < 22; i++)
        *scalars[i] = v(i);
    r.ptStrain = v(24);
    r.Hv = v(x);
    r.Pv = v(x + 1);
    r.usable = usable;
    r.setupSurfaces.assign(N + 1, MultiYieldSurface());
    committedSurfaces.assign(N + 1, MultiYieldSurface());
    for (int k = 1; k <= N; k++) {
        committedSurfaces[k] = readSurface(v, 70 + 8 * (k - 1));
        r.setupSurfaces[k] = readSurface(v, setupAt(N) + 8 * (k - 1));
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
        r.version = table()[tableRow].version + 1;
        table()[tableRow] = r;
    }
    setTag(tag);

    plasticStarted = started;
    committedActiveSurface = activeSurface = active;
    committed.dilationStartPressure = v(25);
    committed.onPPZ = onPPZ;
    committed.ppzSize = v(27);
    committed.cumulativeDilationStrain = v(28);
    committed.maxCumulativeDilationStrain = v(29);
    committed.cumulativeTranslationStrain = v(30);
    committed.prePPZStrain = v(31);
    committed.oppositePrePPZStrain = v(32);
    T2Vector *tensors[6] = {&currentStress,       &currentStrain,          &committed.ppzPivot,
                            &committed.ppzCenter, &committed.frozenStress, &committed.lastDilationStress};
    for (int i = 0; i < 6; i++)
        readTensor(v, tensorAt[i], splitAt(N) + 7 * i, *tensors[i]);
    lockedConfinement = v(69);
    minMeanStress = v(x + 2);
    confinementLocked = locked;
    pressureFactor = v(x + 4);
    trial = committed;
    trialSurfaces = committedSurfaces;
    trialTouched = 0;
    trialStress = currentStress;
    strainIncrement.reset();
    evaluated = false;
    return result + got;
}
