#include "material/nd/soil/PressureIndependMultiYield.h"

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
const double LOW = T2_LOW_LIMIT;

std::vector<PressureIndependMultiYield::Row> &table() {
    static std::vector<PressureIndependMultiYield::Row> rows;
    return rows;
}

// Class-wide work objects of the stress update.
struct Work {
    T2Vector subIncrement;  // strain increment of one sub-step
    T2Vector contact;       // contact stress on the active surface
    T2Vector scratch;
    Vector v1{6}, v2{6}, v3{6};
    Matrix tangent{6, 6};
};
Work &work() {
    static Work w;
    return w;
}

const char *const CLASS = "PressureIndependMultiYield::PressureIndependMultiYield: ";

// The strength's strain on the elastic line, tau_max/G (tau_max of the friction angle at the reference
// pressure |pr|, else of the cohesion): the nest's surfaces are spaced on it, so below the precision
// of a double they cannot be told apart (the stress correction divides by their differences).
bool strengthStrainResolved(double G, double cohesion, double phi, double pr) {
    const double root2 = std::sqrt(2.0);
    double tauMax;
    if (phi > 0.0) {
        const double sinPhi = std::sin(phi * 3.14159265358979323846 / 180.0);
        const double M = 6.0 * sinPhi / (3.0 - sinPhi);
        tauMax = root2 * (std::fabs(pr) + 3.0 * cohesion / (root2 * M)) * M / 3.0;
    } else {
        tauMax = 2.0 * root2 * cohesion / 3.0;
    }
    return tauMax / G >= 2.220446049250313e-16;
}
const char *const STRAIN = "Fatal:D2PressDepMYS::";
}  // namespace

// ---------------------------------------------------------------- construction

// Steps of the constructor that can refuse or reset a value. FATAL conditions give -1; the WARNING
// resets are applied silently unless `report`.
int PressureIndependMultiYield::normalise(Row &r, int tag, double G, bool report) {
    (void)tag;
    if (r.nd != 2 && r.nd != 3) {
        errorStream << "FATAL:PressureIndependMultiYield:: dimension error" << "\n"
                    << "Dimension has to be 2 or 3, you give nd= " << r.nd << "\n";
        return -1;
    }
    if (G <= 0.0) {
        errorStream << "FATAL:" << CLASS << "refShearModulus <= 0" << "\n";
        return -1;
    }
    if (r.frictionAngle < 0.0) {
        if (report)
            errorStream << "WARNING:" << CLASS << "frictionAngle < 0" << "\n" << "Will reset frictionAngle to zero." << "\n";
        r.frictionAngle = 0.0;
    }
    if (r.frictionAngle == 0.0 && r.cohesion <= 0.0) {
        errorStream << "FATAL:" << CLASS << "frictionAngle && cohesion <= 0." << "\n";
        return -1;
    }
    if (r.frictionAngle > 0.0 && r.cohesion <= 0.0) {
        if (report)
            errorStream << "WARNING:" << CLASS << "cohesion <= 0" << "\n" << "Will reset cohesion to zero." << "\n";
        r.cohesion = 0.0;
    }
    if (r.peakShearStra <= 0.0) {
        errorStream << "FATAL:" << CLASS << "peakShearStra <= 0" << "\n";
        return -1;
    }
    if (r.refPress <= 0.0) {
        errorStream << "FATAL:" << CLASS << "refPress <= 0" << "\n";
        return -1;
    }
    if (!strengthStrainResolved(G, r.cohesion, r.frictionAngle, r.refPress)) {
        errorStream << "WARNING invalid refShearModul - the strength's strain tau_max/G is below the precision of a "
                       "double\n" << CLASS << tag << "\n";
        return -1;
    }
    if (r.pressDependCoe < 0.0) {
        if (report)
            errorStream << "WARNING:" << CLASS << "pressDependCoe < 0" << "\n" << "Will reset pressDependCoe to zero." << "\n";
        r.pressDependCoe = 0.0;
    }
    if (r.pressDependCoe > 0.0 && r.frictionAngle == 0.0) {
        if (report)
            errorStream << "WARNING:" << CLASS << "pressDependCoe > 0 while frictionAngle = 0" << "\n"
                        << "Will reset pressDependCoe to zero." << "\n";
        r.pressDependCoe = 0.0;
    }
    if (r.numberOfSurfaces <= 0) {
        if (report)
            errorStream << "WARNING:" << CLASS << "numberOfSurfaces <= 0" << "\n" << "Will use 10 yield surfaces." << "\n";
        r.numberOfSurfaces = 10;
    }
    if (r.numberOfSurfaces > 100) {
        if (report)
            errorStream << "WARNING:" << CLASS << "numberOfSurfaces > 100" << "\n" << "Will use 100 yield surfaces." << "\n";
        r.numberOfSurfaces = 100;
    }
    if (r.rho < 0.0) {
        if (report)
            errorStream << "WARNING:" << CLASS << "mass density < 0" << "\n" << "Will use rho = 0." << "\n";
        r.rho = 0.0;
    }
    return 0;
}

// Sizes and plastic moduli of the nest, all centres zero. Without a user curve the backbone is the
// hyperbola tau = G gamma / (1 + gamma / gamma_r) through the strength tau_max at the peak strain;
// with one, the points (gamma_i, G/Gmax_i) give tau_i = G ratio_i gamma_i. The plastic modulus between
// two points follows from the chord slope E = 2 dtau/dgamma: H = 2G E / (2G - E). With a friction
// angle the sizes are stress ratios to P = refPress + apexPressure, else stresses.
int PressureIndependMultiYield::setUpSurfaces(Row &r, int tag, double G, const double *curve, bool report) {
    const int N = r.numberOfSurfaces;
    const double pr = r.refPress, root2 = std::sqrt(2.0), root3 = std::sqrt(3.0);
    r.setupSurfaces.assign(N + 1, MultiYieldSurface());
    Vector zero(6);
    double phi = r.frictionAngle;
    if (curve != nullptr) {
        if (N < 2) {
            errorStream << "\nNDMaterial " << tag << ": a user G/Gmax curve needs at least 2 points." << "\n";
            return -1;
        }
        // the points are pairs (gamma_i, G/Gmax_i)
        auto gammaOf = [&](int i) { return curve[2 * (i - 1)]; };
        auto tauOf = [&](int i) { return G * curve[2 * (i - 1) + 1] * curve[2 * (i - 1)]; };
        double tauN = tauOf(N), P = 1.0;
        if (phi > 0.0) {
            double M = (root3 * tauN - 2.0 * r.cohesion) / pr;
            if (M <= 0.0) {
                r.cohesion = root3 / 2.0 * tauN;
                phi = 0.0;
                r.apexPressure = 0.0;
                P = 1.0;
            } else {
                double s = 3.0 * M / (M + 6.0);
                if (s < 0.0 || s > 1.0) {
                    errorStream << "\nNDMaterial " << tag
                                << ": Invalid friction angle, please modify ref. pressure or G/Gmax curve." << "\n";
                    return -1;
                }
                r.apexPressure = 2.0 * r.cohesion / M;
                P = pr + r.apexPressure;
                phi = std::asin(s) * 180.0 / PI;
            }
        } else {
            r.cohesion = root3 / 2.0 * tauN;
            r.apexPressure = 0.0;
        }
        if (report)
            errorStream << "\nNDMaterial " << tag << ": Friction angle = " << phi << ", Cohesion = " << r.cohesion
                        << "\n\n";
        for (int i = 1; i < N; i++) {
            double E = 2.0 * (tauOf(i + 1) - tauOf(i)) / (gammaOf(i + 1) - gammaOf(i));
            double H = (2.0 * G - E <= 0.0) ? 1.0e30 : 2.0 * G * E / (2.0 * G - E);
            if (H <= 0.0) {
                errorStream << "\nNDMaterial " << tag << ": Surface " << i
                            << " has plastic modulus < 0.\n Please modify G/Gmax curve.\n" << "\n";
                return -1;
            }
            if (H > 1.0e30)
                H = 1.0e30;
            r.setupSurfaces[i].setData(zero, root3 * tauOf(i) / P, H);
            if (i == N - 1)
                r.setupSurfaces[N].setData(zero, root3 * tauOf(N) / P, 0.0);
        }
    } else {
        double tauMax, P = 1.0;
        if (phi > 0.0) {
            double sinPhi = std::sin(phi * PI / 180.0);
            double M = 6.0 * sinPhi / (3.0 - sinPhi);
            r.apexPressure = 3.0 * r.cohesion / (root2 * M);
            P = pr + r.apexPressure;
            tauMax = root2 * P * M / 3.0;
        } else {
            tauMax = 2.0 * root2 * r.cohesion / 3.0;
            r.apexPressure = 0.0;
        }
        double gammaR = tauMax * r.peakShearStra / (r.peakShearStra * G - tauMax);
        double dTau = tauMax / N;
        for (int i = 1; i <= N; i++) {
            double tauA = i * dTau, tauB = tauA + dTau;
            double gammaA = tauA * gammaR / (G * gammaR - tauA), gammaB = tauB * gammaR / (G * gammaR - tauB);
            double size = phi > 0.0 ? 3.0 * tauA / (root2 * P) : 3.0 * tauA / root2;
            double E = 2.0 * (tauB - tauA) / (gammaB - gammaA);
            double H = (2.0 * G - E <= 0.0) ? 1.0e30 : 2.0 * G * E / (2.0 * G - E);
            if (H < 0.0)
                H = 0.0;
            if (H > 1.0e30)
                H = 1.0e30;
            if (i == N)
                H = 0.0;
            r.setupSurfaces[i].setData(zero, size, H);
        }
    }
    r.frictionAngle = phi;
    return 0;
}

int PressureIndependMultiYield::checkParameters(int tag, int nd, double G, double K, double cohesi, double peak,
                                                double phi, double refPress, double n, int N, const double *curve) {
    Row r;
    r.nd = nd;
    r.cohesion = cohesi;
    r.peakShearStra = peak;
    r.frictionAngle = phi;
    r.refPress = refPress;
    r.pressDependCoe = n;
    r.numberOfSurfaces = N;
    if (normalise(r, tag, G, false) != 0)
        return -1;
    if (K <= 0.0) {
        errorStream << "FATAL:" << CLASS << "refBulkModulus <= 0" << "\n";
        return -1;
    }
    return setUpSurfaces(r, tag, G, curve, false);
}

PressureIndependMultiYield::PressureIndependMultiYield(int tag, int nd, double rho, double G, double K,
                                                       double cohesi, double peak, double phi, double refPress,
                                                       double n, int N, const double *curve)
    : MultiYieldMaterial(tag, 102, 0, 0, STRAIN), refShearModulus(G), refBulkModulus(K), startShearModulus(G),
      startBulkModulus(K) {
    Row r;
    r.tag = tag;
    r.nd = nd;
    r.rho = rho;
    r.cohesion = cohesi;
    r.peakShearStra = peak;
    r.frictionAngle = phi;
    r.refPress = refPress;
    r.pressDependCoe = n;
    r.numberOfSurfaces = N;
    bool ok = normalise(r, tag, G, true) == 0;
    if (ok && K <= 0.0) {
        errorStream << "FATAL:" << CLASS << "refBulkModulus <= 0" << "\n";
        ok = false;
    }
    if (ok)
        ok = setUpSurfaces(r, tag, G, curve, true) == 0;
    if (!ok)
        markUnusable(r, r.setupSurfaces);
    r.refPress = -r.refPress;
    table().push_back(r);
    tableRow = static_cast<int>(table().size()) - 1;
    trialSurfaces = committedSurfaces = table()[tableRow].setupSurfaces;
}

PressureIndependMultiYield::PressureIndependMultiYield()
    : MultiYieldMaterial(0, 102, -1, -1, STRAIN), refShearModulus(0.0), refBulkModulus(0.0), startShearModulus(0.0),
      startBulkModulus(0.0) {}

PressureIndependMultiYield::PressureIndependMultiYield(const PressureIndependMultiYield &o)
    : MultiYieldMaterial(o), refShearModulus(o.refShearModulus), refBulkModulus(o.refBulkModulus),
      startShearModulus(o.startShearModulus), startBulkModulus(o.startBulkModulus) {}

PressureIndependMultiYield::~PressureIndependMultiYield() = default;

PressureIndependMultiYield::Row &PressureIndependMultiYield::row() const { return table()[tableRow]; }

int PressureIndependMultiYield::rowNd() const { return row().nd; }

bool PressureIndependMultiYield::rowUsable() const { return row().usable; }

unsigned PressureIndependMultiYield::rowVersion() const { return row().version; }

int PressureIndependMultiYield::getStage() const { return row().loadStage; }

double PressureIndependMultiYield::getRho() { return row().rho; }

// ---------------------------------------------------------------- trial strain and cached update

const Matrix &PressureIndependMultiYield::getTangent() {
    ensureEvaluated();
    formTangent();
    return tangentOut(work().tangent, layout());
}

const Matrix &PressureIndependMultiYield::getInitialTangent() {
    elasticTangent(work().tangent, refBulkModulus, refShearModulus);
    return tangentOut(work().tangent, layout());
}

// Tangent on surface j: the elastic one less the plastic part along w = s - alpha_j,
//   D = D_e - 6 G^2 / ((2G + H_j) r_j^2) w (x) w.
void PressureIndependMultiYield::formTangent() {
    Matrix &D = work().tangent;
    double G = refShearModulus, K = refBulkModulus;
    elasticTangent(D, K, G);
    if (tableRow < 0 || row().loadStage != 1 || activeSurface <= 0)
        return;
    const MultiYieldSurface &s = trialSurfaces[activeSurface];
    const Vector &dev = trialStress.deviator();
    const Vector &alpha = s.getCenter();
    double w[6];
    for (int i = 0; i < 6; i++)
        w[i] = dev(i) - alpha(i);
    double r = s.getSize();
    double h = 6.0 * G * G / ((2.0 * G + s.getPlasticShearModulus()) * r * r);
    for (int i = 0; i < 6; i++)
        for (int k = 0; k < 6; k++)
            D(i, k) -= h * w[i] * w[k];
}

// ---------------------------------------------------------------- stress update

// Elastic trial from the stress `base` over `increment`: s = s_B + 2G de, the mean of the base.
void PressureIndependMultiYield::elasticTrial(const T2Vector &base, const T2Vector &increment) {
    Vector &d = work().v1;
    const Vector &sb = base.deviator();
    const Vector &de = increment.deviator();
    for (int i = 0; i < 6; i++)
        d(i) = sb(i) + 2.0 * refShearModulus * de(i);
    trialStress.setData(d, base.volume());
}

int PressureIndependMultiYield::evaluate() {
    subSteps = 0;
    Row &r = row();
    if (r.loadStage != 1) {
        // elastic with the present moduli: s = s_c + 2G de, p = p_c + 3K dv (no tension cut-off)
        Vector &d = work().v1;
        const Vector &sc = currentStress.deviator();
        const Vector &de = strainIncrement.deviator();
        for (int i = 0; i < 6; i++)
            d(i) = sc(i) + 2.0 * refShearModulus * de(i);
        trialStress.setData(d, currentStress.volume() + 3.0 * refBulkModulus * strainIncrement.volume());
        return 0;
    }
    if (plasticStarted == 0)
        startPlasticity();
    // only the surfaces an earlier trial moved differ from the committed nest
    for (int i = 1; i <= trialTouched; i++)
        trialSurfaces[i] = committedSurfaces[i];
    activeSurface = committedActiveSurface;
    trialTouched = activeSurface;  // a load reversal moves the surfaces inside the active one

    T2Vector &D = work().subIncrement;
    D = strainIncrement;
    elasticTrial(currentStress, D);
    if (activeSurface > 0 && isLoadReversal()) {
        moveInnerSurfaces();
        activeSurface = 0;
    }
    int m = subStepCount();
    if (m < 0)
        return -1;
    subSteps = m;
    if (m > 0) {
        Vector &d = work().v2;
        const Vector &t = strainIncrement.tensorValue();
        for (int i = 0; i < 6; i++)
            d(i) = t(i) / m;
        D.setData(d);
    }
    for (int k = 0; k < m; k++) {
        elasticTrial(k == 0 ? currentStress : trialStress, D);
        if (activeSurface == 0) {
            if (!crossesNextSurface())
                continue;
            activeSurface = 1;
        }
        correctStress();
        if (activeSurface > trialTouched)
            trialTouched = activeSurface;
        if (updateActiveSurface() != 0)
            return -1;
    }
    trialStress.setData(trialStress.deviator(), currentStress.volume() + 3.0 * refBulkModulus * strainIncrement.volume());
    return 0;
}

double PressureIndependMultiYield::yieldFunction(const T2Vector &stress, const MultiYieldSurface &surface) const {
    return cylinderYield(stress, surface);
}

bool PressureIndependMultiYield::crossesNextSurface() const {
    if (activeSurface >= row().numberOfSurfaces)
        return false;
    return yieldFunction(trialStress, trialSurfaces[activeSurface + 1]) > 0.0;
}

// The load reverses when the stress moves inward: (s_trial - s_c) && Q(s_c) < 0, Q the normal of the
// active surface at the committed stress.
bool PressureIndependMultiYield::isLoadReversal() {
    const Vector &alpha = trialSurfaces[activeSurface].getCenter();
    const Vector &sc = currentStress.deviator();
    const Vector &st = trialStress.deviator();
    Vector &q = work().v2;
    Vector &ds = work().v3;
    for (int i = 0; i < 6; i++) {
        q(i) = sc(i) - alpha(i);
        ds(i) = st(i) - sc(i);
    }
    double length = std::sqrt(q && q);
    if (length <= LOW)
        return false;
    return (ds && q) / length < 0.0;
}

// Inner surfaces touch the active one at the committed stress: alpha_i = s + (r_i / r_j)(alpha_j - s).
void PressureIndependMultiYield::moveInnerSurfaces() {
    int j = activeSurface;
    if (j <= 1)
        return;
    const Vector &s = currentStress.deviator();
    const Vector &aj = trialSurfaces[j].getCenter();
    double rj = trialSurfaces[j].getSize();
    Vector &alpha = work().v2;
    for (int i = 1; i < j; i++) {
        double ratio = trialSurfaces[i].getSize() / rj;
        for (int k = 0; k < 6; k++)
            alpha(k) = s(k) + ratio * (aj(k) - s(k));
        trialSurfaces[i].setCenter(alpha);
    }
}

int PressureIndependMultiYield::subStepCount() const {
    if (strainIncrement.isZero())
        return 0;
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    double G = refShearModulus;
    double c = 2.0 * G;
    if (activeSurface > 0) {
        double H = trialSurfaces[activeSurface].getPlasticShearModulus();
        c = 2.0 * G * H / (2.0 * G + H);
    }
    double d = c * strainIncrement.octahedralShear();
    double rN = committedSurfaces[N].getSize();
    if (!(rN > 0.0))
        return N;
    // a negative count (a softening active surface) runs no sub-step, as its whole part + 1 says
    const double count = (3.0 * d / std::sqrt(2.0)) / (rN / N);
    if (count <= -1.0)
        return 0;
    int m = N;
    if (!wholeSubSteps(std::min(count, double(N)), m))
        return -1;
    return std::min(m + 1, N);
}

// Plastic correction on the active surface, and onward while the corrected stress lies beyond the
// next surface:
//   T = alpha_j + r_j (s - alpha_j) / |s - alpha_j|_1.5,  Q = unit normal at T,
//   L = Q && (s - T) / (H_j + 2G),  s <- s - 2G L Q,
// with L reduced by (H_(j-1) - H_j) / H_(j-1) for the part that crosses onto the next surface.
void PressureIndependMultiYield::correctStress() {
    const int N = row().numberOfSurfaces;
    double G = refShearModulus;
    bool crossing = false;
    Vector &t = work().v2;
    Vector &q = work().v3;
    Vector &d = work().v1;
    for (;;) {
        int j = activeSurface;
        const MultiYieldSurface &surface = trialSurfaces[j];
        const Vector &alpha = surface.getCenter();
        const Vector &s = trialStress.deviator();
        for (int i = 0; i < 6; i++)
            q(i) = s(i) - alpha(i);
        double dist = std::sqrt(1.5 * (q && q));
        double scale = dist > 0.0 ? surface.getSize() / dist : 0.0;
        for (int i = 0; i < 6; i++)
            t(i) = alpha(i) + scale * q(i);
        // normal of the contact stress: (T - alpha) normalised
        for (int i = 0; i < 6; i++)
            q(i) = t(i) - alpha(i);
        double qLength = std::sqrt(q && q);
        if (qLength > 0.0)
            for (int i = 0; i < 6; i++)
                q(i) /= qLength;
        for (int i = 0; i < 6; i++)
            d(i) = s(i) - t(i);
        double H = surface.getPlasticShearModulus();
        double L = (q && d) / (H + 2.0 * G);
        if (crossing) {
            double Hprevious = trialSurfaces[j - 1].getPlasticShearModulus();
            L *= (Hprevious - H) / Hprevious;
        }
        for (int i = 0; i < 6; i++)
            d(i) = s(i) - 2.0 * G * L * q(i);
        trialStress.setData(d, trialStress.volume());
        backToSurface(trialStress, trialSurfaces, j);
        if (!crossesNextSurface() || activeSurface >= N)
            return;
        activeSurface++;
        crossing = true;
    }
}

// Brings a stress onto surface i: inside an inner surface the deviator is pushed outward along
// s - alpha_i until f_i >= 0; on the outer surface it is scaled onto it.
void PressureIndependMultiYield::backToSurface(T2Vector &stress, const std::vector<MultiYieldSurface> &surfaces,
                                               int i) {
    const int N = row().numberOfSurfaces;
    Vector &d = work().v1;
    const MultiYieldSurface &surface = surfaces[i];
    const Vector &alpha = surface.getCenter();
    double r = surface.getSize();
    for (int pass = 0; pass < 100; pass++) {
        double F = yieldFunction(stress, surface);
        const Vector &s = stress.deviator();
        if (i < N && F < 0.0) {
            double c = r, dd = std::sqrt(c * c + F);
            if (dd <= LOW)
                return;
            double factor = (c - dd) / dd;
            if (factor < 1.0e-13)
                factor = 1.0e-13;
            for (int k = 0; k < 6; k++)
                d(k) = s(k) + factor * (s(k) - alpha(k));
            stress.setData(d, stress.volume());
            continue;
        }
        if (i == N && std::fabs(F) > LOW) {
            double dd = std::sqrt(r * r + F);
            if (dd <= LOW)
                return;
            for (int k = 0; k < 6; k++)
                d(k) = s(k) * r / dd;
            stress.setData(d, stress.volume());
        }
        return;
    }
}

// Translates the active surface j along mu so that it touches surface j+1 at the point where the
// line from the stress in the direction of s - alpha_j meets surface j+1 (Mroz rule).
int PressureIndependMultiYield::updateActiveSurface() {
    const int N = row().numberOfSurfaces;
    int j = activeSurface;
    if (j >= N || j <= 0)
        return 0;
    Work &w = work();
    const MultiYieldSurface &surface = trialSurfaces[j];
    const MultiYieldSurface &next = trialSurfaces[j + 1];
    const Vector &aj = surface.getCenter();
    const Vector &an = next.getCenter();
    const Vector &s = trialStress.deviator();
    Vector &t1 = w.v1;
    Vector &t2 = w.v2;
    for (int i = 0; i < 6; i++) {
        t1(i) = s(i) - aj(i);
        t2(i) = aj(i) - an(i);
    }
    double rj = surface.getSize(), rn = next.getSize();
    double A = t1 && t1, B = 2.0 * (t1 && t2), C = (t2 && t2) - 2.0 / 3.0 * rn * rn;
    double x = second_order_eqn(A, B, C, 0);
    if (x < 0.0)
        return -1;
    if (std::fabs(x - 1.0) < LOW)
        x = 1.0;
    else if (x < 1.0) {
        errorStream << "FATAL:PressureIndependMultiYield::updateActiveSurface(): error in Direction of surface motion."
                    << "\n";
        return -1;
    }
    double ratio = rj / rn;
    Vector &W = w.v3;
    for (int i = 0; i < 6; i++)
        W(i) = (1.0 - ratio) * (aj(i) + x * t1(i)) - (aj(i) - ratio * an(i));
    T2Vector &mu = w.scratch;
    mu.setData(W);
    if (mu.deviatorLength() < LOW)
        return 0;
    const Vector &m = mu.deviator();
    A = m && m;
    B = -2.0 * (t1 && m);
    if (std::fabs(B) < LOW)
        B = 0.0;
    C = (t1 && t1) - 2.0 / 3.0 * rj * rj;
    if (std::fabs(C) < LOW || std::fabs(C) / (t1 && t1) < LOW)
        return 0;
    if (B > 0.0 || C < 0.0) {
        errorStream << "FATAL:PressureIndependMultiYield::updateActiveSurface(): error in surface motion.\n"
                    << "A= " << A << " B= " << B << " C= " << C << " (t1&&t1)= " << (t1 && t1) << "\n";
        return -1;
    }
    double l = second_order_eqn(A, B, C, 1);
    if (l < 0.0)
        return -1;
    Vector &centre = w.v2;
    for (int i = 0; i < 6; i++)
        centre(i) = aj(i) + l * m(i);
    trialSurfaces[j].setCenter(centre);
    return 0;
}

// First stage-1 evaluation: with a friction angle the moduli and the sizes are scaled to the
// committed confinement, f = ((p - a) / (p_ref - a))^n and r_i <- r_i (a - p); then the committed
// stress finds the surface it lies on and the surfaces inside are centred so that they touch it there.
void PressureIndependMultiYield::startPlasticity() {
    Row &r = row();
    const int N = r.numberOfSurfaces;
    plasticStarted = 1;
    trialTouched = N;
    Vector &d = work().v1;
    if (r.frictionAngle > 0.0) {
        if (currentStress.volume() > 0.0)
            currentStress.setData(currentStress.deviator(), 0.0);
        double a = r.apexPressure;
        double b = a - currentStress.volume();
        double f = std::pow((currentStress.volume() - a) / (r.refPress - a), r.pressDependCoe);
        if (f < 1.0e-10)
            f = 1.0e-10;
        refShearModulus *= f;
        refBulkModulus *= f;
        Vector zero(6);
        for (int i = 1; i <= N; i++)
            committedSurfaces[i].setData(zero, committedSurfaces[i].getSize() * b,
                                         f * committedSurfaces[i].getPlasticShearModulus());
    }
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
    if (j == 0)
        return;
    const Vector &s = currentStress.deviator();
    double x = std::sqrt(1.5 * (s && s));
    int last = j < N ? j : j - 1;
    for (int i = 1; i <= last; i++) {
        double factor = 1.0 - committedSurfaces[i].getSize() / x;
        for (int k = 0; k < 6; k++)
            d(k) = s(k) * factor;
        committedSurfaces[i].setCenter(d);
    }
}

// ---------------------------------------------------------------- commit and reverts

int PressureIndependMultiYield::commitState() {
    int result = ensureEvaluated();
    if (result != 0)
        return result;
    commitStressAndStrain();
    if (row().loadStage == 1)
        commitSurfaces();
    evaluated = false;
    return 0;
}

// Back to the constructed state, except while an initial-state analysis keeps the state reached.
int PressureIndependMultiYield::revertToStart() {
    if (theInitialStateAnalysisFlag || tableRow < 0)
        return 0;
    refShearModulus = startShearModulus;
    refBulkModulus = startBulkModulus;
    resetToSetup(row().setupSurfaces);
    return 0;
}

// ---------------------------------------------------------------- copies, type, print

NDMaterial *PressureIndependMultiYield::getCopy() { return new PressureIndependMultiYield(*this); }

NDMaterial *PressureIndependMultiYield::getCopy(const char *type) {
    if (std::strcmp(type, "PressureIndependMultiYield") == 0 || std::strcmp(type, "PlaneStrain") == 0 ||
        std::strcmp(type, "ThreeDimensional") == 0)
        return getCopy();
    return nullptr;
}

void PressureIndependMultiYield::Print(TVL_Stream &s, int) {
    s << "PressureIndependMultiYield - loadStage: " << (tableRow < 0 ? 0 : row().loadStage) << "\n";
}

// ---------------------------------------------------------------- responses

Response *PressureIndependMultiYield::setResponse(const char **argv, int argc, TVL_Stream &) {
    if (argc < 1 || tableRow < 0)
        return nullptr;
    const Row &r = row();
    return sharedResponse(argv, argc, stressRecord(currentStress, r.nd, 0.0), r.numberOfSurfaces,
                          Confinements::Whole);
}

int PressureIndependMultiYield::getResponse(int responseID, Information &info) {
    if (tableRow < 0)
        return -1;
    const Row &r = row();
    switch (responseID) {
    case 1: {
        double ratio = 0.0;
        if (r.loadStage == 1)
            ratio = std::sqrt(1.5) * currentStress.deviatorLength() / committedSurfaces[r.numberOfSurfaces].getSize();
        if (info.theVector != nullptr)
            *info.theVector = stressRecord(currentStress, r.nd, ratio);
        return 0;
    }
    case 4: {
        const double pr = -r.refPress, a = r.apexPressure;
        return backboneResult(info, [&](Matrix &m, int column, double p) {
            double f = std::pow((p + a) / (pr + a), r.pressDependCoe);
            // with a friction angle the set-up ratios and moduli are scaled to p; without, the
            // surfaces are stresses and the present modulus holds
            if (r.frictionAngle > 0.0)
                fillBackbonePair(m, column, r.setupSurfaces, r.numberOfSurfaces, f * startShearModulus, p + a, f);
            else
                fillBackbonePair(m, column, committedSurfaces, r.numberOfSurfaces, f * refShearModulus, f, f);
        });
    }
    default:
        return strainOrTangent(responseID, info);
    }
}

// ---------------------------------------------------------------- parameters

// Stage (id 1) for every copy; the moduli (10, 11) of this copy, refused when not positive; id 20
// turns a plane-strain row to six-component output.
int PressureIndependMultiYield::updateParameter(int id, Information &info) {
    if (tableRow < 0)
        return -1;
    Row &r = row();
    switch (id) {
    case 1:
        r.loadStage = info.theInt;
        r.version++;
        return 0;
    case 10:
    case 11: {
        double value = info.theDouble;
        if (!(value > 0.0))
            return -1;
        if (id == 10) {
            refShearModulus = value;
            if (plasticStarted == 0)
                startShearModulus = value;
        } else {
            refBulkModulus = value;
            if (plasticStarted == 0)
                startBulkModulus = value;
        }
        evaluated = false;
        return 0;
    }
    case 20:
        if (r.nd == 2) {
            r.nd = 0;
            r.version++;
        }
        return 0;
    default:
        return 0;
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
// 24 + 8N entries of constants, committed state and committed surfaces; then the moduli before
// the scaling at the start of plasticity and the row's usability; the N surfaces as set up (for
// revertToStart); the deviator and mean of the committed stress and strain.
int extraAt(int N) { return 24 + 8 * N; }
int setupAt(int N) { return extraAt(N) + 3; }
int splitAt(int N) { return setupAt(N) + 8 * N; }
int recordSize(int N) { return splitAt(N) + 14; }
}  // namespace

int PressureIndependMultiYield::sendSelf(int commitTag, Channel &theChannel) {
    if (tableRow < 0) {
        errorStream << "PressureIndependMultiYield::sendSelf -- a blank material has nothing to send\n";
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
        errorStream << "PressureIndependMultiYield::sendSelf -- could not send ID\n";
        return result;
    }
    Vector v(recordSize(N));
    const double scalars[] = {r.rho,           refShearModulus,      refBulkModulus,
                              r.frictionAngle, r.peakShearStra,      r.refPress,
                              r.cohesion,      r.pressDependCoe,     r.apexPressure,
                              double(plasticStarted), double(committedActiveSurface), double(activeSurface)};
    for (int i = 0; i < 12; i++)
        v(i) = scalars[i];
    recordTensor(v, 12, currentStress);
    recordTensor(v, 18, currentStrain);
    recordSplit(v, splitAt(N), currentStress);
    recordSplit(v, splitAt(N) + 7, currentStrain);
    const int x = extraAt(N);
    v(x) = startShearModulus;
    v(x + 1) = startBulkModulus;
    v(x + 2) = r.usable ? 1.0 : 0.0;
    for (int k = 1; k <= N; k++) {
        recordSurface(v, 24 + 8 * (k - 1), committedSurfaces[k]);
        recordSurface(v, setupAt(N) + 8 * (k - 1), r.setupSurfaces[k]);
    }
    int sent = theChannel.sendVector(getDbTag(), commitTag, v);
    if (sent < 0)
        errorStream << "PressureIndependMultiYield::sendSelf -- could not send Vector\n";
    return result + sent;
}

int PressureIndependMultiYield::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static ID head(5);
    int result = theChannel.recvID(getDbTag(), commitTag, head);
    if (result < 0) {
        errorStream << "PressureIndependMultiYield::recvSelf -- could not recv ID\n";
        return result;
    }
    // the surface count sizes what follows: a damaged record must not size an allocation
    const int N = head(1);
    if (N < 1 || N > 100000 || (head(3) != 0 && head(3) != 2 && head(3) != 3) || head(2) < 0 || head(2) > 2) {
        errorStream << "PressureIndependMultiYield::recvSelf -- the record holds " << N << " surfaces, stage "
                    << head(2) << " and layout " << head(3) << "\n";
        return -1;
    }
    Vector v(recordSize(N));
    int got = theChannel.recvVector(getDbTag(), commitTag, v);
    if (got < 0) {
        errorStream << "PressureIndependMultiYield::recvSelf -- could not recv Vector\n";
        return result + got;
    }
    // the active surfaces index the nest
    int started, committedActive, active;
    if (!RecordChecks::storedInt(v, 9, started, 0, 1) || !RecordChecks::storedInt(v, 10, committedActive, 0, N) ||
        !RecordChecks::storedInt(v, 11, active, 0, N)) {
        errorStream << "PressureIndependMultiYield::recvSelf -- the record's active surface " << v(10)
                    << " lies outside its " << N << " surfaces\n";
        return -1;
    }
    const int tag = head(0);
    const int x = extraAt(N);
    // the parameters as the command leaves them (moduli and the peak shear strain positive, the
    // friction angle, cohesion and pressure coefficient not negative, the reference pressure
    // negative), then the state and the surfaces finite
    using RecordChecks::nonNegative;
    using RecordChecks::positive;
    const char *name = "PressureIndependMultiYield";
    bool usable;
    if (!MaterialRecordChecks::stored(v, name, tag,
                                      {{0, "rho"}, {1, "refShearModul", positive}, {2, "refBulkModul", positive},
                                       {3, "frictionAng", nonNegative}, {4, "peakShearStra", positive},
                                       {5, "refPress", RecordChecks::negative}, {6, "cohesi", nonNegative},
                                       {7, "pressDependCoe", nonNegative}, {8, "apexPressure"},
                                       {x, "start shear modulus"}, {x + 1, "start bulk modulus"}}) ||
        !RecordChecks::finiteEntries(v, name, tag, "committed state entry", 12, x) ||
        !RecordChecks::finiteEntries(v, name, tag, "surface entry", x + 3, v.Size()))
        return -1;
    if (!strengthStrainResolved(v(1), v(6), v(3), v(5))) {
        errorStream << "WARNING PressureIndependMultiYield::recvSelf() - " << tag << ": stored refShearModul " << v(1)
                    << " leaves the strength's strain below the precision of a double; record refused\n";
        return -1;
    }
    if (!RecordChecks::storedFlag(v, x + 2, usable)) {
        errorStream << "PressureIndependMultiYield::recvSelf -- the record's usable flag " << v(x + 2)
                    << " is not 0 or 1\n";
        return -1;
    }
    Row r;
    r.tag = tag;
    r.loadStage = head(2);
    r.nd = head(3);
    r.numberOfSurfaces = N;
    r.rho = v(0);
    r.frictionAngle = v(3);
    r.peakShearStra = v(4);
    r.refPress = v(5);
    r.cohesion = v(6);
    r.pressDependCoe = v(7);
    r.apexPressure = v(8);
    r.usable = usable;
    r.setupSurfaces.assign(N + 1, MultiYieldSurface());
    committedSurfaces.assign(N + 1, MultiYieldSurface());
    for (int k = 1; k <= N; k++) {
        committedSurfaces[k] = readSurface(v, 24 + 8 * (k - 1));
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

    refShearModulus = v(1);
    refBulkModulus = v(2);
    startShearModulus = v(x);
    startBulkModulus = v(x + 1);
    plasticStarted = started;
    committedActiveSurface = committedActive;
    activeSurface = active;
    readTensor(v, 12, splitAt(N), currentStress);
    readTensor(v, 18, splitAt(N) + 7, currentStrain);
    trialSurfaces = committedSurfaces;
    trialTouched = 0;
    trialStress = currentStress;
    strainIncrement.reset();
    evaluated = false;
    return result + got;
}
