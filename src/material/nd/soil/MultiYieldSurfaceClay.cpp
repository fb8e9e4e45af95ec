/*
 * Computes the stress, tangent and parameter derivatives of a clay whose deviator is bounded by
 * nested cylindrical yield surfaces. Construction checks the parameters, builds the surfaces and
 * stores the constants in a static table reached through tableRow, while the object keeps its own
 * surfaces and moduli. An evaluation restores the trial surfaces, takes an elastic trial step,
 * tests for unloading, returns the stress to the active surface and translates that surface;
 * commitState then makes the result the new starting point. Derivative calls rerun this update
 * with extra terms. One static Work object serves the intermediate results, so calls must not
 * overlap.
 */
#include "material/nd/soil/MultiYieldSurfaceClay.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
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
#include "material/nd/soil/MultiYieldSupport.h"
#include "recorder/MaterialResponse.h"

using namespace MultiYieldSupport;

namespace {
const double PI = 3.14159265358979;
const double LOW = T2_LOW_LIMIT;
// Stands for an infinite plastic modulus: buildSurfaces uses it where the curve is at least as
// stiff as the elastic response.
const double UP_LIMIT = 1.0e30;
const char *const STRAIN = "Fatal:D2PressDepMYS::";

// Objects hold an index into this vector and not a pointer, because push_back may move the rows. A
// Row reference is good until the next construction or recvSelf.
std::vector<MultiYieldSurfaceClay::Row> &table() {
    static std::vector<MultiYieldSurfaceClay::Row> rows;
    return rows;
}

// Class-wide work objects of the update (single-threaded).
struct Work {
    // The strain increment that trialFrom adds to the starting stress; update puts the whole
    // increment of the step in it.
    T2Vector subIncrement;
    T2Vector scratch;
    Matrix D{6, 6};   // d(trial deviator) / d(strain increment), engineering shear columns
    Matrix dC{6, 6};  // d(contact deviator) / d(strain increment)
    Matrix dN{6, 6};  // d(normal) / d(strain increment)
    Matrix m6{6, 6};
    Vector g{6};      // d(loading function) / d(strain increment)
    Vector dx{6}, w{6};
    Vector dev{6};    // trial deviator
    Vector contact{6}, n{6}, t{6}, u{6}, s{6};
    Vector v1{6}, v2{6}, v3{6};
    Matrix tangent{6, 6}, initial{6, 6};
    // sensitivity
    Vector dDev{6};       // derivative of the trial deviator
    Vector dCommitted{6}; // deviator of the committed stress derivative
    Vector dStrain{6};    // deviator of the committed strain derivative
    Vector dIncrement{6}; // derivative of the strain increment (deviatoric)
    Vector dContact{6}, dn{6}, dt{6}, ds{6}, dd{6};
    // Handed out by reference from stressOutput and sensitivityOut, so a result lasts until the
    // next such call on any clay object. commitSensitivity also keeps its strain derivative in
    // out6 while update runs, so update must leave out6 alone.
    Vector out6{6}, out3{3}, out7{7};
};
Work &work() {
    static Work w;
    return w;
}

// Deviatoric part of a six-entry tensor (tensor shear), in place.
void makeDeviatoric(Vector &v) {
    // (3, 0, 0) has mean 1 and becomes (2, -1, -1); the shear entries do not change.
    double m = (v(0) + v(1) + v(2)) / 3.0;
    for (int i = 0; i < 3; i++)
        v(i) -= m;
}
}  // namespace

// ---------------------------------------------------------------- construction

int MultiYieldSurfaceClay::normalise(Row &r, double G, double K, bool report) {
    // Resets are written into r, so the surface build and the table see the corrected values.
    // `report` silences the warnings but not the refusals. refPress is still positive at this
    // stage; both callers turn its sign after this returns.
    auto warn = [report](const char *what, const char *then) {
        if (report)
            errorStream << "WARNING:MultiYieldSurfaceClay::MultiYieldSurfaceClay: " << what << "\n" << then << "\n";
    };
    auto fatal = [](const char *what) {
        errorStream << "FATAL:MultiYieldSurfaceClay::MultiYieldSurfaceClay: " << what << "\n";
        return -1;
    };
    if (r.nd != 2 && r.nd != 3) {
        errorStream << "FATAL:MultiYieldSurfaceClay:: dimension error" << "\n"
                    << "Dimension has to be 2 or 3, you give nd= " << r.nd << "\n";
        return -1;
    }
    if (G <= 0.0)
        return fatal("refShearModulus <= 0");
    if (K <= 0.0)
        return fatal("refBulkModulus <= 0");
    // This reset precedes the strength test on purpose of order: friction -5 with cohesion 0
    // becomes 0 and 0 and is then refused, as no strength would be left.
    if (r.frictionAngle < 0.0) {
        warn("frictionAngle < 0", "Will reset frictionAngle to zero.");
        r.frictionAngle = 0.0;
    }
    if (r.frictionAngle == 0.0 && r.cohesion <= 0.0)
        return fatal("frictionAngle && cohesion <= 0.");
    if (r.frictionAngle != 0.0 && r.cohesion <= 0.0) {
        warn("cohesion <= 0", "Will reset cohesion to zero.");
        r.cohesion = 0.0;
    }
    if (r.peakShearStra <= 0.0)
        return fatal("peakShearStra <= 0");
    if (r.refPress <= 0.0)
        return fatal("refPress <= 0");
    // the nest's surfaces are spaced on the strength's strain tau_max/G: below the precision of a
    // double they cannot be told apart (the stress correction divides by their differences)
    {
        double peakShear = r.cohesion;
        if (r.frictionAngle > 0.0) {
            // Has to stay the same rule as in buildSurfaces. For 30 degrees s = 0.5 and M = 3 /
            // 2.5 = 1.2; with a reference pressure of 100 and no cohesion the peak shear is 1.414
            // * 100 * 1.2 / 3 = 56.6.
            const double s = std::sin(r.frictionAngle * PI / 180.0), M = 6.0 * s / (3.0 - s);
            peakShear = std::sqrt(2.0) * (std::fabs(r.refPress) + 3.0 * r.cohesion / (std::sqrt(2.0) * M)) * M / 3.0;
        }
        // The negated comparison also refuses a NaN ratio.
        if (!(peakShear / G >= 2.220446049250313e-16)) {
            errorStream << "WARNING invalid refShearModul - the strength's strain tau_max/G is below the precision of "
                           "a double\nMultiYieldSurfaceClay: " << r.tag << "\n";
            return -1;
        }
    }
    if (r.pressDependCoe < 0.0) {
        warn("pressDependCoe < 0", "Will reset pressDependCoe to zero.");
        r.pressDependCoe = 0.0;
    }
    if (r.numberOfSurfaces <= 0) {
        warn("numberOfSurfaces <= 0", "Will use 10 yield surfaces.");
        r.numberOfSurfaces = 10;
    }
    if (r.numberOfSurfaces > 100 && report)
        errorStream << "WARNING:MultiYieldSurfaceClay::MultiYieldSurfaceClay: numberOfSurfaces > 100" << "\n";
    // the nest holds numberOfSurfaces + 1 surfaces, each searched at every trial: a count beyond
    // 2^20 is more than a material can hold (1e150 words, read as the largest int, would not even
    // fit the nest's count)
    if (r.numberOfSurfaces > 1048576) {
        errorStream << "WARNING invalid numberOfSurfaces - a nest of " << r.numberOfSurfaces
                    << " surfaces is more than a material can hold (at most 1048576)\nMultiYieldSurfaceClay: "
                    << r.tag << "\n";
        return -1;
    }
    if (r.rho < 0.0) {
        warn("mass density < 0", "Will use rho = 0.");
        r.rho = 0.0;
    }
    return 0;
}

// Sizes R_k and moduli H_k of the nest (centres zero). Automatic: the hyperbola
// tau = G g / (1 + g / g_r) through the peak stress (c, or sqrt(2) (p_ref + p_res) M / 3 with a
// friction angle) at the peak strain, cut into N equal stress steps; user curve: the points
// (g_k, G/Gmax_k). Between corners H = 2G E / (2G - E), E the chord slope 2 dtau / dgamma.
int MultiYieldSurfaceClay::buildSurfaces(Row &r, double G, const double *curve,
                                         std::vector<MultiYieldSurface> &surfaces, bool report, bool writeFile) {
    // On success `surfaces` has N + 1 entries. Index 0 is a placeholder for a stress that has
    // reached no surface, so an active surface number serves directly as the index. r is written
    // at the end of a successful build, which leaves it unchanged after a refusal.
    const int N = r.numberOfSurfaces, tag = r.tag;
    // refPress is stored negative, as compression, so pr is the positive pressure.
    const double pr = -r.refPress, root2 = std::sqrt(2.0), root3 = std::sqrt(3.0);
    surfaces.assign(N + 1, MultiYieldSurface());
    Vector zero(6);
    double phi = r.frictionAngle, c = r.cohesion;
    if (curve == nullptr) {
        double peakShear, coneHeight = 1.0, residual = 0.0;
        if (phi > 0.0) {
            double s = std::sin(phi * PI / 180.0), M = 6.0 * s / (3.0 - s);
            // Cohesion is carried as an added pressure: root2 * residual * M / 3 gives back c, so
            // the strength at zero pressure is the cohesion.
            residual = 3.0 * c / (root2 * M);
            coneHeight = pr + residual;
            peakShear = root2 * coneHeight * M / 3.0;
        } else {
            peakShear = c;
        }
        double gp = r.peakShearStra;
        // Places the hyperbola through the peak point. G = 1000, gp = 0.1 and peakShear = 50 give
        // refStrain = 5 / 50 = 0.1, and 1000 * 0.1 / (1 + 1) is 50 again. The curve can pass
        // through the peak just when G * gp exceeds peakShear.
        double refStrain = gp * peakShear / (G * gp - peakShear), stressInc = peakShear / N;
        std::ofstream file;
        if (writeFile) {
            // Opening truncates the file, so it holds the corner points of the latest automatic
            // build that wrote it.
            file.open("init_surface.out");
            file << "strain             stress" << "\n";
        }
        for (int i = 1; i <= N; i++) {
            double tau1 = i * stressInc, tau2 = tau1 + stressInc;
            double strain1 = tau1 * refStrain / (G * refStrain - tau1);
            double strain2 = tau2 * refStrain / (G * refStrain - tau2);
            if (writeFile)
                file << strain1 << "      " << tau1 << "\n";
            // With s && s = 3 tau^2 the yield function's 1.5 (s && s) is 4.5 tau^2, the square of
            // 3 tau / sqrt(2); tau = 10 gives 21.2. With a friction angle the size is per unit of
            // cone height, and transition multiplies it by the height at the committed stress.
            double size = phi > 0.0 ? 3.0 * tau1 / root2 / coneHeight : 3.0 * tau1 / root2;
            // Continuing G = 1000, refStrain = 0.1 with steps of 10: the strains at 10 and 20 are
            // 0.01111 and 0.025, so Hep = 20 / 0.01389 = 1440.
            double Hep = 2.0 * (tau2 - tau1) / (strain2 - strain1);
            // Elastic and plastic compliances add up, 1/Hep = 1/(2G) + 1/H. Hep = 1440 with 2G =
            // 2000 gives H = 2000 * 1440 / 560 = 5143. At Hep >= 2G no plastic strain is left and
            // the formula would divide by zero or turn negative, hence the cap.
            double H = 2.0 * G - Hep <= 0.0 ? UP_LIMIT : 2.0 * G * Hep / (2.0 * G - Hep);
            H = std::fmin(std::fmax(H, 0.0), UP_LIMIT);
            // Zero modulus on surface N makes the material perfectly plastic there; the segment
            // beyond the peak was computed but is dropped.
            surfaces[i].setData(zero, size, i == N ? 0.0 : H);
        }
        r.residualPress = residual;
        return 0;
    }
    // The loop below runs to N - 1 and fills surface N on its last pass, so a single point would
    // set no surface.
    if (N < 2) {
        errorStream << "\nNDMaterial " << tag << ": a user G/Gmax curve needs at least 2 points." << "\n";
        return -1;
    }
    auto strainOf = [&](int k) { return curve[2 * (k - 1)]; };
    // Point k lies at 2(k - 1), strain first, then the ratio. With G = 1000 the pair (0.01, 0.5)
    // means a stress of 5.
    auto tauOf = [&](int k) { return G * curve[2 * (k - 1) + 1] * curve[2 * (k - 1)]; };
    double coneHeight = 1.0, residual = 0.0;
    if (phi > 0.0) {
        // The given angle selects this branch and is then replaced by the angle that the last
        // curve point demands at the reference pressure, after the share of cohesion is taken off.
        double M = (root3 * tauOf(N) - 2.0 * c) / pr;
        // Cohesion alone already reaches the last point, so no friction is needed and the cohesive
        // branch below takes over.
        if (M <= 0.0) {
            phi = 0.0;
        } else {
            // The inverse of M = 6s / (3 - s): M = 1.2 gives s = 3.6 / 7.2 = 0.5, which is 30
            // degrees. An s outside 0 to 1 has no angle.
            double s = 3.0 * M / (M + 6.0);
            if (s < 0.0 || s > 1.0) {
                errorStream << "\nNDMaterial " << tag
                            << ": Invalid friction angle, please modify ref. pressure or G/Gmax curve." << "\n";
                return -1;
            }
            // The floor keeps the residual pressure positive at zero cohesion, so transition at
            // zero mean stress still scales the surfaces by more than zero.
            residual = std::fmax(2.0 * c / M, 0.01);
            coneHeight = pr + residual;
            phi = std::asin(s) * 180.0 / PI;
        }
    }
    if (phi == 0.0) {
        // Without friction the curve decides the strength: its last point replaces the cohesion
        // that was given.
        c = root3 * 0.5 * tauOf(N);
        coneHeight = 1.0;
        residual = 0.0;
    }
    if (report)
        errorStream << "\nNDMaterial " << tag << ": Friction angle = " << phi << ", Cohesion = " << c << "\n\n";
    for (int k = 1; k < N; k++) {
        double size = root3 * tauOf(k) / coneHeight;
        double Hep = 2.0 * (tauOf(k + 1) - tauOf(k)) / (strainOf(k + 1) - strainOf(k));
        double H = 2.0 * G - Hep <= 0.0 ? UP_LIMIT : 2.0 * G * Hep / (2.0 * G - Hep);
        // A stress that falls between two points of growing strain gives a negative Hep and with
        // it a negative H. The negated test turns a NaN away as well.
        if (!(H > 0.0)) {
            errorStream << "\nNDMaterial " << tag << ": Surface " << k
                        << " has plastic modulus < 0.\n Please modify G/Gmax curve.\n" << "\n";
            return -1;
        }
        surfaces[k].setData(zero, size, std::fmin(H, UP_LIMIT));
        // Surface N has no segment after it, so it takes its size from the last point and a
        // modulus of zero.
        if (k == N - 1)
            surfaces[N].setData(zero, root3 * tauOf(N) / coneHeight, 0.0);
    }
    r.residualPress = residual;
    r.frictionAngle = phi;
    r.cohesion = c;
    return 0;
}

namespace {
MultiYieldSurfaceClay::Row makeRow(int tag, int nd, double rho, double c, double peak, double phi, double pr,
                                   double n, int N) {
    MultiYieldSurfaceClay::Row r;
    r.tag = tag;
    r.nd = nd;
    r.rho = rho;
    r.cohesion = c;
    r.peakShearStra = peak;
    r.frictionAngle = phi;
    r.refPress = pr;
    r.pressDependCoe = n;
    r.numberOfSurfaces = N;
    return r;
}
}  // namespace

// A dry run of the constructor's checks and surface build on a local row: no reset warnings, no
// file and no table entry. Density and pressure coefficient are passed as 0, since normalise
// refuses nothing on their account.
int MultiYieldSurfaceClay::checkParameters(int tag, int nd, double G, double K, double c, double peak, double phi,
                                           double pr, int N, const double *curve) {
    Row r = makeRow(tag, nd, 0.0, c, peak, phi, pr, 0.0, N);
    if (normalise(r, G, K, false) != 0)
        return -1;
    r.refPress = -r.refPress;
    std::vector<MultiYieldSurface> surfaces;
    return buildSurfaces(r, G, curve, surfaces, false, false);
}

// A refused parameter set still gives an object: markUnusable is called and the row is stored
// regardless, so tableRow names an existing row in both cases.
MultiYieldSurfaceClay::MultiYieldSurfaceClay(int tag, int nd, double rho, double Gref, double Kref, double c,
                                             double peak, double phi, double pr, double n, int N,
                                             const double *curve)
    : MultiYieldMaterial(tag, 10284765, 0, 0, STRAIN), G0(Gref), K0(Kref), G(Gref), K(Kref), confinementFactor(1.0),
      confinementHeight(1.0), consistentTangent(6, 6), parameterID(0), gradientCount(1), gradNumber(1),
      SHVs(nullptr) {
    Row r = makeRow(tag, nd, rho, c, peak, phi, pr, n, N);
    bool ok = normalise(r, Gref, Kref, true) == 0;
    // From here on the reference pressure is negative. buildSurfaces, transition and the backbone
    // response negate it again, and recvSelf accepts a negative value alone.
    r.refPress = -r.refPress;
    std::vector<MultiYieldSurface> surfaces;
    // Kept for rebuildSurfaces, which has to repeat the build after a parameter change, when the
    // caller's array may be gone. The count is read after normalise has settled it.
    if (ok && curve != nullptr)
        r.curve.assign(curve, curve + 2 * r.numberOfSurfaces);
    ok = ok && buildSurfaces(r, Gref, curve, surfaces, true, true) == 0;
    if (!ok)
        markUnusable(r, surfaces);
    r.loadStage = 1;
    table().push_back(r);
    tableRow = static_cast<int>(table().size()) - 1;
    committedSurfaces = surfaces;
    trialSurfaces = surfaces;
    elasticTangent(consistentTangent, K, G);
}

// SHVs is owned by its object and deleted in the destructor, so the copy starts with none; sharing
// the pointer would delete the matrix twice. The copy also has no active parameter.
MultiYieldSurfaceClay::MultiYieldSurfaceClay(const MultiYieldSurfaceClay &o)
    : MultiYieldMaterial(o), G0(o.G0), K0(o.K0), G(o.G), K(o.K), confinementFactor(o.confinementFactor),
      confinementHeight(o.confinementHeight), consistentTangent(o.consistentTangent), parameterID(0),
      gradientCount(1), gradNumber(1), SHVs(nullptr) {}

MultiYieldSurfaceClay::~MultiYieldSurfaceClay() { delete SHVs; }

// A blank object waiting for a record answers from an unusable row of no surfaces.
MultiYieldSurfaceClay::MultiYieldSurfaceClay()
    : MultiYieldMaterial(0, 10284765, -1, -1, STRAIN), G0(0.0), K0(0.0), G(0.0), K(0.0), confinementFactor(1.0),
      confinementHeight(1.0), consistentTangent(6, 6), parameterID(0), gradientCount(1), gradNumber(1),
      SHVs(nullptr) {
    committedSurfaces.assign(1, MultiYieldSurface());
    trialSurfaces = committedSurfaces;
}

// A negative tableRow marks an object that has not received its record. It gets a static row that
// is reset on each call, so nothing written to that row lasts.
MultiYieldSurfaceClay::Row &MultiYieldSurfaceClay::row() const {
    if (tableRow < 0) {
        static Row blank;
        blank = Row();
        blank.usable = false;
        return blank;
    }
    return table()[tableRow];
}
int MultiYieldSurfaceClay::rowNd() const { return row().nd; }
bool MultiYieldSurfaceClay::rowUsable() const { return row().usable; }
unsigned MultiYieldSurfaceClay::rowVersion() const { return row().version; }
int MultiYieldSurfaceClay::numSurfaces() const { return row().numberOfSurfaces; }
int MultiYieldSurfaceClay::getNumberOfSurfaces() const { return row().numberOfSurfaces; }
double MultiYieldSurfaceClay::getCohesion() const { return row().cohesion; }
double MultiYieldSurfaceClay::getFrictionAngle() const { return row().frictionAngle; }
double MultiYieldSurfaceClay::getResidualPressure() const { return row().residualPress; }
double MultiYieldSurfaceClay::getRho() { return row().rho; }

// After a parameter change: the surfaces from the material's own curve (or the automatic rule)
// with the present G0, scaled as at the transition when that scaled them.
void MultiYieldSurfaceClay::rebuildSurfaces() {
    // buildSurfaces gives the surfaces at the reference state. The height and factor remembered
    // from transition, both 1 until then, bring them to the sizes and moduli in use, and G and K
    // follow from G0 and K0 by the same factor.
    Row &r = row();
    std::vector<MultiYieldSurface> surfaces;
    const double *curve = r.curve.empty() ? nullptr : r.curve.data();
    if (buildSurfaces(r, G0, curve, surfaces, false, curve == nullptr) != 0)
        return;
    const int N = r.numberOfSurfaces;
    Vector zero(6);
    for (int k = 1; k <= N; k++)
        committedSurfaces[k].setData(zero, confinementHeight * surfaces[k].getSize(),
                                     confinementFactor * surfaces[k].getPlasticShearModulus());
    trialSurfaces = committedSurfaces;
    // The rebuilt surfaces are centred again, so the old active number no longer describes them.
    // Both copies are equal, hence nothing is marked as touched.
    committedActiveSurface = activeSurface = 0;
    trialTouched = 0;
    G = confinementFactor * G0;
    K = confinementFactor * K0;
}

// ---------------------------------------------------------------- building blocks

double MultiYieldSurfaceClay::yieldValue(const T2Vector &stress, const MultiYieldSurface &surface) const {
    return cylinderYield(stress, surface);
}

bool MultiYieldSurfaceClay::crossesNext() const {
    // The outermost surface has no successor; without this test the next line would read past the
    // end of the nest.
    if (activeSurface >= numSurfaces())
        return false;
    return yieldValue(trialStress, trialSurfaces[activeSurface + 1]) > 0.0;
}

// (s_trial - s_committed) && n(committed) < 0 on the active surface.
bool MultiYieldSurfaceClay::reverses() {
    // With no surface reached there is no outward direction to compare the step with.
    if (activeSurface == 0)
        return false;
    Work &w = work();
    const Vector &p = currentStress.deviator();
    const Vector &c = trialSurfaces[activeSurface].getCenter();
    const Vector &s = trialStress.deviator();
    for (int i = 0; i < 6; i++) {
        w.u(i) = p(i) - c(i);
        w.v1(i) = s(i) - p(i);
    }
    // The vector from the centre to the committed stress points outward. If it is (2, -1, -1, 0,
    // 0, 0) and the step is (-1, 0.5, 0.5, 0, 0, 0), the product is -3 and the step unloads. A
    // zero step gives 0 and does not count as reversal.
    return (w.v1 && w.u) < 0.0;
}

// Inner surfaces touch the active one a at the committed stress p: c_j = p + (R_j / R_a)(c_a - p).
void MultiYieldSurfaceClay::alignInnerSurfaces(bool withSensitivity) {
    // update calls this before it sets activeSurface to 0, because the surface being left is the
    // one the inner ones are aligned with. Afterwards they share the contact point, and reloading
    // meets them again from surface 1 outward. Surface 1 has nothing inside it.
    const int a = activeSurface;
    if (a <= 1)
        return;
    Work &w = work();
    const Vector &p = currentStress.deviator();
    const Vector &ca = trialSurfaces[a].getCenter();
    double Ra = trialSurfaces[a].getSize();
    double dRa = withSensitivity ? sizeSensitivity(a) : 0.0;
    const double *dca = withSensitivity ? centerSensitivity(gradNumber, a) : nullptr;
    for (int j = 1; j < a; j++) {
        double Rj = trialSurfaces[j].getSize(), ratio = Rj / Ra;
        if (withSensitivity) {
            double dRj = sizeSensitivity(j);
            double *dcj = centerSensitivity(gradNumber, j);
            for (int k = 0; k < 6; k++) {
                double dp = w.dCommitted(k);
                // Quotient rule applied to c_j = p - (R_j / R_a)(p - c_a), the form used for the
                // centre below with the signs turned round.
                dcj[k] = dp - (Ra * (dRj * (p(k) - ca(k)) + Rj * (dp - dca[k])) - Rj * dRa * (p(k) - ca(k))) /
                                  (Ra * Ra);
            }
        }
        for (int k = 0; k < 6; k++)
            w.v2(k) = p(k) + ratio * (ca(k) - p(k));
        trialSurfaces[j].setCenter(w.v2);
    }
}

// Elastic trial deviator s = s_0 + 2G de (volume left 0 until the end).
void MultiYieldSurfaceClay::trialFrom(const T2Vector &start, bool withSensitivity) {
    Work &w = work();
    const Vector &s0 = start.deviator();
    const Vector &de = w.subIncrement.deviator();
    // Strain and stress both hold tensor shear, so one factor 2G fits the six components: G = 1000
    // and a tensor shear of 0.001 add 2.
    for (int i = 0; i < 6; i++)
        w.dev(i) = s0(i) + 2.0 * G * de(i);
    trialStress.setData(w.dev, 0.0);
    if (withSensitivity) {
        // G enters the trial stress directly, so its derivative contributes here when parameter 1
        // is active; the other parameters act through the increment and the surfaces.
        double dG = parameterID == 1 ? 1.0 : 0.0;
        for (int i = 0; i < 6; i++)
            w.dDev(i) = w.dCommitted(i) + 2.0 * dG * de(i) + 2.0 * G * w.dIncrement(i);
    }
}

// Return onto the active surface a from the trial deviator s with contact C = c_a + (R_a / x) t,
// t = s - c_a, x = sqrt(1.5 t && t), normal n = (C - c_a) / |C - c_a|:
//   F = n && (s - C) / (H_a + 2G),  s <- s - 2G F n,
// repeated on the next surface while the stress lies beyond it (F scaled by (H_{a-1} - H_a) / H_{a-1}).
// The derivative of s with respect to the strain increment is carried in D.
void MultiYieldSurfaceClay::correct(bool withSensitivity) {
    Work &w = work();
    const int N = numSurfaces();
    const double dG = parameterID == 1 ? 1.0 : 0.0;
    // the 6x6 work in local arrays (row-major, shear rows weighted twice in the contractions)
    static const double weight[6] = {1.0, 1.0, 1.0, 2.0, 2.0, 2.0};
    double D[6][6], dC[6][6], dN[6][6];
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            D[i][j] = w.D(i, j);
    // Stays false for the first surface, whose return takes the full correction; later surfaces
    // take the scaled one.
    bool crossed = false;
    // A pass that continues moves one surface outward, so N + 1 passes are enough to reach the
    // outermost, where crossesNext answers false.
    for (int pass = 0; pass <= N; pass++) {
        const int a = activeSurface;
        const MultiYieldSurface &surface = trialSurfaces[a];
        const Vector &ca = surface.getCenter();
        const double Ra = surface.getSize(), Ha = surface.getPlasticShearModulus();
        double t[6], u[6], n[6], sv[6], dx[6], ww[6], g[6];
        // contact stress C = c_a + (R_a / x) t and dC = (R_a / x) D - (R_a / x^2) t (x)' dx
        double tt = 0.0;
        for (int i = 0; i < 6; i++) {
            t[i] = w.dev(i) - ca(i);
            tt += weight[i] * t[i] * t[i];
        }
        double x = std::sqrt(1.5 * tt);
        // A stress at the centre has no direction to return along, and x is a divisor below.
        if (!(x > 0.0))
            break;
        const double rx = Ra / x;
        for (int j = 0; j < 6; j++) {
            double sum = 0.0;
            for (int k = 0; k < 6; k++)
                sum += weight[k] * t[k] * D[k][j];
            // From x = sqrt(1.5 (t && t)) follows dx = 1.5 (t && dt) / x, with D as the derivative
            // of t because the centre is fixed during the return.
            dx[j] = sum * 3.0 / (2.0 * x);
        }
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++)
                dC[i][j] = rx * D[i][j] - (rx / x) * t[i] * dx[j];
        // normal n = u / L, u = C - c_a = (R_a / x) t, and dn = dC / L - u (x)' (u && dC) / L^3
        double uu = 0.0;
        for (int i = 0; i < 6; i++) {
            u[i] = rx * t[i];
            uu += weight[i] * u[i] * u[i];
        }
        // u ends on the surface, so L equals sqrt(2/3) R_a apart from rounding: 2.449 for a size
        // of 3. A surface of size zero would make L zero and leave no normal.
        const double L = std::sqrt(uu);
        for (int i = 0; i < 6; i++)
            n[i] = u[i] / L;
        for (int j = 0; j < 6; j++) {
            double sum = 0.0;
            for (int k = 0; k < 6; k++)
                sum += weight[k] * u[k] * dC[k][j];
            ww[j] = sum;
        }
        // reciprocals: 36 products in place of 72 divisions in the pass's costliest loop
        const double L3 = L * L * L, rL = 1.0 / L, rL3 = rL / (L * L);
        for (int i = 0; i < 6; i++) {
            const double ui = u[i] * rL3;
            for (int j = 0; j < 6; j++)
                dN[i][j] = dC[i][j] * rL - ui * ww[j];
        }
        // loading function F = n && (s - C) / (H_a + 2G) and its derivative g
        const double A = Ha + 2.0 * G;
        double ns = 0.0;
        for (int i = 0; i < 6; i++) {
            sv[i] = w.dev(i) - (ca(i) + u[i]);
            ns += weight[i] * n[i] * sv[i];
        }
        double F = ns / A;
        for (int j = 0; j < 6; j++) {
            double sum = 0.0;
            for (int k = 0; k < 6; k++)
                sum += weight[k] * (n[k] * (D[k][j] - dC[k][j]) + sv[k] * dN[k][j]);
            // The product rule over n and s - C; the denominator is constant with respect to
            // strain.
            g[j] = sum / A;
        }
        double scale = 1.0, dScale = 0.0;
        // The previous pass already returned the stress with the larger modulus Hp, so this one
        // owes just the difference. Hp = 1000 and Ha = 400 give 0.6; on the outermost surface Ha =
        // 0 gives 1. Together the two corrections leave the overshoot Ha / (Ha + 2G) that this
        // surface allows.
        if (crossed && a > 1) {
            double Hp = trialSurfaces[a - 1].getPlasticShearModulus();
            scale = (Hp - Ha) / Hp;
            if (withSensitivity) {
                double dHp = modulusSensitivity(a - 1), dHa = modulusSensitivity(a);
                // Derivative of 1 - Ha / Hp, needed because both moduli depend on the parameter.
                dScale = (dHp * Ha - Hp * dHa) / (Hp * Hp);
            }
        }
        if (withSensitivity) {
            // derivative of the same return with respect to the parameter
            for (int i = 0; i < 6; i++) {
                w.t(i) = t[i];
                w.u(i) = u[i];
                w.n(i) = n[i];
                w.s(i) = sv[i];
            }
            const double dRa = sizeSensitivity(a), dHa = modulusSensitivity(a);
            const double *dca = centerSensitivity(gradNumber, a);
            for (int i = 0; i < 6; i++)
                w.dt(i) = w.dDev(i) - dca[i];
            double dtt = w.dt && w.t;
            // Differentiates C = c_a + (R_a / x) t term by term: the centre, the size, t itself
            // and, through dtt, the length x.
            for (int i = 0; i < 6; i++)
                w.dContact(i) = dca[i] + (dRa / x) * w.t(i) + (Ra / x) * w.dt(i) - 1.5 * Ra * dtt * w.t(i) / (x * x * x);
            for (int i = 0; i < 6; i++)
                w.v2(i) = w.dContact(i) - dca[i];  // du
            double duu = w.v2 && w.u;
            for (int i = 0; i < 6; i++) {
                w.dn(i) = w.v2(i) / L - duu * w.u(i) / L3;
                w.ds(i) = w.dDev(i) - w.dContact(i);
            }
            // Quotient rule on ns / A; the derivative of A is 2 dG + dH_a.
            double dF0 = (((w.dn && w.s) + (w.n && w.ds)) * A - ns * (2.0 * dG + dHa)) / (A * A);
            double dF = scale * dF0 + dScale * (ns / A);
            // F is still unscaled inside this block, so the scaled value is formed separately.
            // Moving the block below F *= scale would apply the factor twice.
            double Fs = scale * F;
            for (int i = 0; i < 6; i++)
                w.dDev(i) -= (2.0 * G * dF + 2.0 * dG * Fs) * w.n(i) + 2.0 * G * Fs * w.dn(i);
        }
        F *= scale;
        const double twoG = 2.0 * G;
        for (int i = 0; i < 6; i++) {
            w.dev(i) -= twoG * F * n[i];
            // g belongs to the unscaled loading function and takes `scale` here, while F already
            // carries it.
            for (int j = 0; j < 6; j++)
                D[i][j] -= twoG * (n[i] * scale * g[j] + F * dN[i][j]);
        }
        // crossesNext reads trialStress and not w.dev, so the corrected deviator must be stored
        // before the test.
        trialStress.setData(w.dev, 0.0);
        if (!crossesNext())
            break;
        activeSurface++;
        crossed = true;
    }
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            w.D(i, j) = D[i][j];
}

// Mroz translation of the active surface a towards a + 1 so that the two touch at the conjugate
// point: c_a <- c_a + Y d. With sensitivity the centre derivative moves alongside.
int MultiYieldSurfaceClay::moveActiveSurface(bool withSensitivity) {
    // The outermost surface keeps its centre, as it marks the strength, and with no active surface
    // there is nothing to move. In update this follows correct, because the translation aims at
    // the returned stress in w.dev.
    const int N = numSurfaces(), a = activeSurface;
    if (a >= N || a <= 0)
        return 0;
    Work &w = work();
    const Vector &ca = trialSurfaces[a].getCenter();
    const Vector &co = trialSurfaces[a + 1].getCenter();
    const double Ra = trialSurfaces[a].getSize(), Ro = trialSurfaces[a + 1].getSize(), r = Ra / Ro;
    Vector &t1 = w.v1;
    Vector &t2 = w.v2;
    for (int i = 0; i < 6; i++) {
        t1(i) = w.dev(i) - ca(i);
        t2(i) = ca(i) - co(i);
    }
    double t11 = t1 && t1, t12 = t1 && t2;
    // X stretches the line from c_a through the stress until it meets the outer surface, |X t1 +
    // t2|^2 = 2/3 Ro^2. With both centres at the origin, |t1| = 4 and an outer radius of 5, X is
    // 1.25.
    double X = second_order_eqn(t11, 2.0 * t12, (t2 && t2) - 2.0 / 3.0 * Ro * Ro, 0);
    bool unit = false;
    // The stress lies on the outer surface to rounding. X is pinned to 1, and `unit` later gives
    // it a zero derivative.
    if (std::fabs(X - 1.0) < LOW) {
        X = 1.0;
        unit = true;
    } else if (X < 1.0) {
        errorStream << "FATAL:MultiYieldSurfaceClay::updateActiveSurface(): error in Direction of surface motion."
                    << "\n";
        return -1;
    }
    Vector &d = w.v3;
    // With e = c_a + X t1 on the outer surface, the point of the active surface with the same
    // normal is c_a + r (e - c_o); d runs from that point to e. Motion along d makes the surfaces
    // meet at e without cutting through each other.
    for (int i = 0; i < 6; i++)
        d(i) = (ca(i) + X * t1(i)) * (1.0 - r) - (ca(i) - r * co(i));
    makeDeviatoric(d);
    // The matching points coincide, so the surfaces touch already and no translation is due.
    if (std::sqrt(d && d) < LOW)
        return 0;
    // These are the coefficients of |t1 - Y d|^2 = 2/3 Ra^2: after the shift by Y d the stress
    // must lie on the active surface.
    double A = d && d, B = -2.0 * (t1 && d), C = t11 - 2.0 / 3.0 * Ra * Ra;
    bool zeroB = false;
    if (std::fabs(B) < LOW) {
        B = 0.0;
        zeroB = true;
    }
    // The stress is on the surface already, so Y would be zero and the centre stays.
    if (std::fabs(C) < LOW || std::fabs(C) / t11 < LOW)
        return 0;
    if (std::fabs(C) < 1.0e-12)
        C = 0.0;
    // C < 0 means the stress lies inside the active surface, B > 0 that d leads away from the
    // stress. Neither fits a loading step, and the smaller root would have no meaning as a
    // translation.
    if (B > 0.0 || C < 0.0) {
        errorStream << "FATAL:MultiYieldSurfaceClay::updateActiveSurface(): error in surface motion.\n"
                    << "A= " << A << " B= " << B << " C= " << C << " (t1&&t1)= " << t11 << "\n";
        return -1;
    }
    double Y = second_order_eqn(A, B, C, 1);
    if (Y < 0.0)
        return -1;
    if (withSensitivity) {
        double *dca = centerSensitivity(gradNumber, a);
        const double *dco = centerSensitivity(gradNumber, a + 1);
        const double dRa = sizeSensitivity(a), dRo = sizeSensitivity(a + 1);
        Vector &dt1 = w.dt;
        Vector &dt2 = w.ds;
        for (int i = 0; i < 6; i++) {
            dt1(i) = w.dDev(i) - dca[i];
            dt2(i) = dca[i] - dco[i];
        }
        double dX = 0.0;
        // Implicit differentiation of the quadratic for X: its change at fixed X divided by the
        // slope 2 t11 X + 2 t12.
        if (!unit)
            dX = -(2.0 * (dt1 && t1) * X * X + 2.0 * ((t2 && dt1) + (dt2 && t1)) * X + 2.0 * (dt2 && t2) -
                   4.0 / 3.0 * Ro * dRo) /
                 (2.0 * t11 * X + 2.0 * t12);
        double dr = (dRa * Ro - Ra * dRo) / (Ro * Ro);
        for (int i = 0; i < 6; i++) {
            double e = dca[i] + dX * t1(i) + X * dt1(i);
            w.dd(i) = e - dca[i] - dr * (ca(i) + X * t1(i) - co(i)) - r * (e - dco[i]);
        }
        makeDeviatoric(w.dd);
        double b = zeroB ? 0.0 : -2.0 * (w.dd && t1) - 2.0 * (d && dt1);
        // The same treatment for Y. `b` is dropped where B was rounded to zero, which keeps the
        // derivative in line with the equation that was solved.
        double dY = -(2.0 * (w.dd && d) * Y * Y + b * Y + 2.0 * (dt1 && t1) - 4.0 / 3.0 * Ra * dRa) / (2.0 * A * Y + B);
        // Comes last, since dt1, dt2 and w.dd were formed from the old centre derivative.
        for (int i = 0; i < 6; i++)
            dca[i] += dY * d(i) + Y * w.dd(i);
    }
    // `ca` refers to the surface's own centre, so the new centre is completed in w.t before
    // setCenter replaces it.
    for (int i = 0; i < 6; i++)
        w.t(i) = ca(i) + Y * d(i);
    trialSurfaces[a].setCenter(w.t);
    return 0;
}

// First evaluation: with a friction angle the moduli and surfaces take the confinement factor of
// the committed stress; the surfaces are then placed so that the committed stress lies on the one
// it reaches.
void MultiYieldSurfaceClay::transition() {
    Row &r = row();
    const int N = r.numberOfSurfaces;
    plasticStarted = 1;
    // A tensile mean stress is set to zero for a frictional clay, so the height h below is not
    // smaller than the residual pressure.
    if (currentStress.volume() > 0.0 && r.frictionAngle > 0.0)
        currentStress.setData(currentStress.deviator(), 0.0);
    if (r.frictionAngle != 0.0) {
        // With no residual pressure, a mean stress of -50, a refPress of -100 and a coefficient of
        // 0.5, h is 50 and f = (50 / 100)^0.5 = 0.707. Sizes take h and moduli take f.
        double h = r.residualPress - currentStress.volume();
        double f = std::pow(h / (-r.refPress + r.residualPress), r.pressDependCoe);
        confinementHeight = h;
        confinementFactor = f;
        G = f * G0;
        K = f * K0;
        Vector zero(6);
        for (int k = 1; k <= N; k++)
            committedSurfaces[k].setData(zero, h * committedSurfaces[k].getSize(),
                                         f * committedSurfaces[k].getPlasticShearModulus());
    }
    // A zero deviator sits at the centre of the nest, so the surfaces stay centred and none is
    // active.
    if (currentStress.deviatorLength() == 0.0)
        return;
    for (;;) {
        // Climbs until a surface contains the stress, then steps back to the last one passed. A
        // stress exactly on a surface counts as inside it. If the stress is beyond the whole nest
        // the count stops at N.
        committedActiveSurface++;
        if (yieldValue(currentStress, committedSurfaces[committedActiveSurface]) <= 0.0) {
            committedActiveSurface--;
            break;
        }
        if (committedActiveSurface == N)
            break;
    }
    const int k = committedActiveSurface;
    if (k == 0)
        return;
    const Vector &p = currentStress.deviator();
    double Ms = std::sqrt(1.5 * (p && p));
    Vector &c = work().v1;
    for (int j = 1; j <= k; j++) {
        // The outermost surface is not shifted, even when the stress has reached or passed it.
        if (j == k && k == N)
            break;
        // The centre goes on the line from the origin to the stress so that the surface passes
        // through the stress. Ms = 10 and a size of 4 give 0.6: the centre lies at 0.6 p and the
        // remaining 0.4 p has the length 4.
        double factor = 1.0 - committedSurfaces[j].getSize() / Ms;
        for (int i = 0; i < 6; i++)
            c(i) = p(i) * factor;
        committedSurfaces[j].setCenter(c);
    }
}

// Mode 0 updates stress and surfaces, mode 1 adds the stress derivatives but does not move the
// active surface, mode 2 does both. A return of -1 means that the surface motion failed or the
// stress is not finite.
int MultiYieldSurfaceClay::update(int mode) {
    const int N = numSurfaces();
    const bool sens = mode > 0;
    Work &w = work();
    if (plasticStarted == 0) {
        transition();
        // transition rescales or shifts committed surfaces, so the whole nest has to be copied
        // into the trial set once.
        trialTouched = N;
    }
    // only the surfaces an earlier trial moved (the active one and those inside) differ
    for (int k = 1; k <= trialTouched && k <= N; k++)
        trialSurfaces[k] = committedSurfaces[k];
    // The trial starts again from the committed surface number, so repeated trials within a step
    // do not build on one another.
    activeSurface = committedActiveSurface;
    trialTouched = activeSurface;
    w.subIncrement = strainIncrement;
    trialFrom(currentStress, sens);
    // Unloading leaves the active surface: the inner ones are lined up with the stress and the
    // step is judged afresh from the elastic range.
    if (reverses()) {
        alignInnerSurfaces(sens);
        activeSurface = 0;
    }
    bool plastic = true;
    if (activeSurface == 0) {
        // Crossing surface 1 starts plastic flow; otherwise the trial stress stands. A step that
        // continues outward from an active surface skips this test and goes straight to the
        // return.
        if (crossesNext())
            activeSurface = 1;
        else
            plastic = false;
    }
    if (plastic) {
        // D = d(trial deviator) / d(strain increment) before the return: diag(2G, 2G, 2G, G, G, G)
        Matrix &D = w.D;
        D.Zero();
        // The shear columns belong to engineering strain, which is twice the tensor strain, hence
        // G and not 2G.
        for (int i = 0; i < 6; i++)
            D(i, i) = i < 3 ? 2.0 * G : G;
        correct(sens);
        // Mode 1 needs the returned stress and its derivative alone, so the translation is left to
        // the calls that settle the surfaces.
        if (mode != 1 && moveActiveSurface(mode == 2) != 0)
            return -1;
        // correct may have climbed past the committed surface; the higher number tells the next
        // trial how many surfaces to restore.
        if (activeSurface > trialTouched)
            trialTouched = activeSurface;
        // the deviatoric projection of the normal strains, then the bulk part
        for (int i = 0; i < 6; i++) {
            // correct differentiated as if the strain were deviatoric. Subtracting the mean of the
            // normal columns puts that projection in: (2G, 0, 0) becomes (4G/3, -2G/3, -2G/3), and
            // adding K gives a row of elasticTangent.
            double rowSum = (D(i, 0) + D(i, 1) + D(i, 2)) / 3.0;
            for (int j = 0; j < 3; j++)
                D(i, j) -= rowSum;
        }
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                D(i, j) += K;
        consistentTangent = D;
    } else {
        elasticTangent(consistentTangent, K, G);
    }
    // The volume responds elastically and independently of the surfaces. volume() is a mean, so K
    // times the volumetric strain is 3K times it: K = 1000 and a mean strain step of 0.001 add 3.
    trialStress.setData(w.dev, currentStress.volume() + 3.0 * K * strainIncrement.volume());
    const Vector &s = trialStress.tensorValue();
    for (int i = 0; i < 6; i++)
        if (!std::isfinite(s(i))) {
            errorStream << "MultiYieldSurfaceClay::getStress -- the stress update gave a non-finite stress for "
                           "material "
                        << getTag() << "\n";
            return -1;
        }
    return 0;
}

int MultiYieldSurfaceClay::evaluate() { return update(0); }

// ---------------------------------------------------------------- tangents, commit

const Matrix &MultiYieldSurfaceClay::getTangent() {
    ensureEvaluated();
    return tangentOut(consistentTangent, layout());
}

const Matrix &MultiYieldSurfaceClay::getInitialTangent() {
    // Uses G and K as scaled by transition, not G0 and K0.
    elasticTangent(work().initial, K, G);
    return tangentOut(work().initial, layout());
}

int MultiYieldSurfaceClay::commitState() {
    // The trial must be evaluated and succeed before anything is committed; a failure leaves the
    // committed state as it was.
    int result = ensureEvaluated();
    if (result != 0)
        return result;
    commitStressAndStrain();
    commitSurfaces();
    // The next request has to start from the state just committed and not reuse this step's
    // result.
    evaluated = false;
    return 0;
}

// Zero stress and strain with centred surfaces; the transition, the moduli and the sizes stay.
int MultiYieldSurfaceClay::revertToStart() {
    activeSurface = committedActiveSurface = 0;
    currentStrain.reset();
    currentStress.reset();
    trialStress.reset();
    strainIncrement.reset();
    Vector zero(6);
    for (int k = 1; k <= numSurfaces(); k++) {
        committedSurfaces[k].setCenter(zero);
        trialSurfaces[k].setCenter(zero);
    }
    if (SHVs != nullptr)
        SHVs->Zero();
    parameterID = 0;
    std::fill(centerSens.begin(), centerSens.end(), 0.0);
    std::fill(committedCenterSens.begin(), committedCenterSens.end(), 0.0);
    std::fill(sizeSens.begin(), sizeSens.end(), 0.0);
    std::fill(modulusSens.begin(), modulusSens.end(), 0.0);
    // Clearing the marks makes the next derivative call set up the size and modulus derivatives
    // again before it uses them.
    std::fill(surfacesSensitivityMark.begin(), surfacesSensitivityMark.end(), 0);
    evaluated = false;
    elasticTangent(consistentTangent, K, G);
    return 0;
}

// ---------------------------------------------------------------- copies, parameters, print

NDMaterial *MultiYieldSurfaceClay::getCopy() { return new MultiYieldSurfaceClay(*this); }

NDMaterial *MultiYieldSurfaceClay::getCopy(const char *type) {
    bool plane = row().nd == 2;
    if (std::strcmp(type, "MultiYieldSurfaceClay") == 0 || (plane && std::strcmp(type, "PlaneStrain") == 0) ||
        (!plane && std::strcmp(type, "ThreeDimensional") == 0))
        return getCopy();
    return nullptr;
}

void MultiYieldSurfaceClay::Print(TVL_Stream &s, int) { s << "MultiYieldSurfaceClay" << "\n"; }

// "G" (1), "cohesion" (2), "K" (3); the stage words are unknown to this material.
int MultiYieldSurfaceClay::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc <= 0)
        return -1;
    if (std::strcmp(argv[0], "G") == 0)
        return param.addTarget(1, this);
    if (std::strcmp(argv[0], "cohesion") == 0)
        return param.addTarget(2, this);
    if (std::strcmp(argv[0], "K") == 0)
        return param.addTarget(3, this);
    errorStream << "WARNING: Could not set parameter in MultiYieldSurfaceClay. " << "\n";
    return -1;
}

int MultiYieldSurfaceClay::updateParameter(int id, Information &info) {
    Row &r = row();
    switch (id) {
    case 1:
        if (!(info.theDouble > 0.0))
            return -1;
        // Changes the reference modulus of this object; the G in use follows in rebuildSurfaces
        // through the confinement factor.
        G0 = info.theDouble;
        break;
    case 2:
        if (!(info.theDouble > 0.0) && r.frictionAngle == 0.0)
            return -1;
        // Cohesion lives in the table row and therefore reaches the other objects on that row,
        // unlike G0 and K0. The version count marks the change.
        r.cohesion = info.theDouble;
        r.version++;
        break;
    case 3:
        if (!(info.theDouble > 0.0))
            return -1;
        K0 = info.theDouble;
        break;
    default:
        return -1;
    }
    rebuildSurfaces();
    evaluated = false;
    return 0;
}

// The derivatives follow the automatic rule of a purely cohesive clay, so a friction angle or a
// user curve is refused.
int MultiYieldSurfaceClay::activateParameter(int id) {
    // Id 0 switches the derivatives off and passes without the checks below.
    if (id != 0) {
        if (row().frictionAngle != 0.0) {
            errorStream << "Fatal: can not deal with frictionAngle != 0 case now" << "\n";
            return -1;
        }
        if (!row().curve.empty()) {
            errorStream << "MultiYieldSurfaceClay: no sensitivity of a clay built from a user G/Gmax curve" << "\n";
            return -1;
        }
        if (id < 0 || id > 3) {
            errorStream << "WARNING: Could not set parameter in MultiYieldSurfaceClay. " << "\n";
            return -1;
        }
    }
    parameterID = id;
    return 0;
}

// ---------------------------------------------------------------- sensitivity

void MultiYieldSurfaceClay::growTables(int gradients) {
    // The count starts at 1 while the tables are still empty, so both conditions are needed before
    // the work can be skipped.
    if (gradients <= gradientCount && !sizeSens.empty())
        return;
    if (gradients < gradientCount)
        gradients = gradientCount;
    const std::size_t per = static_cast<std::size_t>(numSurfaces() + 1);
    centerSens.resize(gradients * per * 6, 0.0);
    committedCenterSens.resize(gradients * per * 6, 0.0);
    sizeSens.resize(gradients * per, 0.0);
    // The gradient is the slowest index, entry (g - 1)(N + 1) + k for surface k, so growing the
    // table leaves earlier gradients where they were.
    modulusSens.resize(gradients * per, 0.0);
    surfacesSensitivityMark.resize(gradients, 0);
    // Rows 0 to 5 hold the strain derivative and rows 6 to 11 the stress derivative, one column
    // per gradient. Existing columns are carried over before the old matrix is deleted.
    if (SHVs != nullptr && SHVs->noCols() < gradients) {
        Matrix *grown = new Matrix(12, gradients);
        for (int i = 0; i < 12; i++)
            for (int j = 0; j < SHVs->noCols(); j++)
                (*grown)(i, j) = (*SHVs)(i, j);
        delete SHVs;
        SHVs = grown;
    }
    gradientCount = gradients;
}

// dR_k and dH_k of gradient g from the automatic rule at phi = 0: R_k = 3 k (c / N) / sqrt(2) and
// H_k = 2G E_k / (2G - E_k) on the hyperbola through (g_p, c).
int MultiYieldSurfaceClay::setUpSurfaceSensitivity(int g) {
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    // the gradients are set up in their order: one before it that never was is a caller's fault
    if (g > 1 && surfacesSensitivityMark[g - 2] != 1) {
        errorStream << "previous Grad's surfacesSensitivityMark not set up !!!" << "\n";
        return -1;
    }
    if (r.frictionAngle != 0.0) {
        errorStream << "Fatal: can not deal with frictionAngle != 0 case now" << "\n";
        return -1;
    }
    const double dG = parameterID == 1 ? 1.0 : 0.0, dc = parameterID == 2 ? 1.0 : 0.0;
    const double c = r.cohesion, gp = r.peakShearStra;
    // The same reference strain as in buildSurfaces; the two must change together or the
    // derivatives describe another nest.
    double den = gp * G0 - c, num = gp * c, refStrain = num / den;
    // With gp = 0.1, G0 = 1000, c = 50 and cohesion as the parameter: den = 50, num = 5, so the
    // derivative is (50 * 0.1 + 5) / 2500 = 0.004.
    double dRefStrain = (den * gp * dc - num * (gp * dG - dc)) / (den * den);
    double stressInc = c / N, dStressInc = dc / N, dQ = G0 * dRefStrain + dG * refStrain;
    const std::size_t base = static_cast<std::size_t>(g - 1) * (N + 1);
    for (int i = 1; i <= N; i++) {
        double tau[3], dtau[3], strain[3], dstrain[3];
        tau[1] = i * stressInc;
        dtau[1] = i * dStressInc;
        tau[2] = tau[1] + stressInc;
        dtau[2] = dtau[1] + dStressInc;
        for (int m = 1; m <= 2; m++) {
            double Q = G0 * refStrain - tau[m];
            strain[m] = tau[m] * refStrain / Q;
            // Quotient rule on tau refStrain / Q, where Q changes by dQ minus the change of tau.
            dstrain[m] = (Q * (dtau[m] * refStrain + tau[m] * dRefStrain) - tau[m] * refStrain * (dQ - dtau[m])) /
                         (Q * Q);
        }
        double dR = 3.0 * dtau[1] / std::sqrt(2.0);
        double de = strain[2] - strain[1];
        double Hep = 2.0 * (tau[2] - tau[1]) / de;
        double dHep = 2.0 * (de * (dtau[2] - dtau[1]) - (tau[2] - tau[1]) * (dstrain[2] - dstrain[1])) / (de * de);
        // buildSurfaces replaces the modulus by a constant cap here, and the formula below could
        // not follow that.
        if (2.0 * G0 - Hep <= 0.0) {
            errorStream << "Fatal: can not deal with plast_model< 0 case now" << "\n";
            return -1;
        }
        double H = 2.0 * G0 * Hep / (2.0 * G0 - Hep);
        double dH = 2.0 * ((2.0 * G0 - Hep) * (G0 * dHep + Hep * dG) - G0 * Hep * (2.0 * dG - dHep)) /
                    ((2.0 * G0 - Hep) * (2.0 * G0 - Hep));
        if (H > UP_LIMIT) {
            errorStream << "Fatal: can not deal with plast_modul > UP_LIMIT" << "\n";
            return -1;
        }
        // The outermost modulus is fixed at zero for any parameter value, so its derivative is
        // zero too.
        if (i == N)
            dH = 0.0;
        if (i == 1 && g == 1)
            errorStream.setPrecision(16);  // derivative messages from here on carry full precision
        sizeSens[base + i] = dR;
        modulusSens[base + i] = dH;
    }
    surfacesSensitivityMark[g - 1] = 1;
    return 0;
}

// Committed stress and strain derivatives of gradient g (deviators), zero before the first commit.
void MultiYieldSurfaceClay::readCommittedSensitivity(int g) {
    Work &w = work();
    for (int i = 0; i < 6; i++) {
        bool have = SHVs != nullptr && g - 1 < SHVs->noCols();
        w.dStrain(i) = have ? (*SHVs)(i, g - 1) : 0.0;
        w.dCommitted(i) = have ? (*SHVs)(i + 6, g - 1) : 0.0;
    }
    // The stored columns contain the mean. It is removed because the return works on deviators;
    // the callers add up the means themselves.
    makeDeviatoric(w.dStrain);
    makeDeviatoric(w.dCommitted);
}

const Vector &MultiYieldSurfaceClay::sensitivityOut(const Vector &six) {
    Work &w = work();
    if (row().nd == 2) {
        w.out3(0) = six(0);
        w.out3(1) = six(1);
        w.out3(2) = six(3);
        return w.out3;
    }
    w.out6 = six;
    return w.out6;
}

// dsigma / dtheta with the trial strain's own derivative taken as zero.
const Vector &MultiYieldSurfaceClay::getStressSensitivity(int gradIndex, bool) {
    Work &w = work();
    gradNumber = gradIndex + 1;
    growTables(gradNumber);
    // Serves as the answer when something fails. It is still zero after a failed update(1),
    // because the surface motion, which writes v3, is skipped in that mode.
    w.v3.Zero();
    if (surfacesSensitivityMark[gradNumber - 1] != 1 && setUpSurfaceSensitivity(gradNumber) != 0)
        return sensitivityOut(w.v3);
    readCommittedSensitivity(gradNumber);
    double eMean = 0.0, sMean = 0.0;
    if (SHVs != nullptr && gradNumber - 1 < SHVs->noCols())
        for (int i = 0; i < 3; i++) {
            eMean += (*SHVs)(i, gradNumber - 1) / 3.0;
            sMean += (*SHVs)(i + 6, gradNumber - 1) / 3.0;
        }
    const int N = numSurfaces();
    // The return may change the trial centre derivatives, so each call begins from the committed
    // ones, just as update restores the surfaces.
    for (int k = 1; k <= N; k++)
        std::memcpy(centerSensitivity(gradNumber, k), committedCenterSensitivity(gradNumber, k), 6 * sizeof(double));
    // The increment is trial minus committed strain; with the trial part held at zero, minus the
    // committed derivative remains.
    for (int i = 0; i < 6; i++)
        w.dIncrement(i) = -w.dStrain(i);
    if (update(1) != 0)
        return sensitivityOut(w.v3);
    double dK = parameterID == 3 ? 1.0 : 0.0;
    // Differentiates the mean stress, committed mean plus 3K times the mean strain step; the trial
    // strain contributes nothing, and the last term counts when K is the parameter.
    double volume = sMean - 3.0 * K * eMean + 3.0 * dK * strainIncrement.volume();
    for (int i = 0; i < 6; i++)
        w.v3(i) = w.dDev(i) + (i < 3 ? volume : 0.0);
    evaluated = false;  // the next stress update moves the active surface again
    return sensitivityOut(w.v3);
}

// Needs the committed stress and the strain increment of the same step, so it belongs before
// commitState. It reruns update with surface motion, then stores the strain, stress and centre
// derivatives of one gradient as the start of the next step.
int MultiYieldSurfaceClay::commitSensitivity(const Vector &strainSensitivity, int gradIndex, int numGrads) {
    Work &w = work();
    const Vector *full = fullStrain(strainSensitivity, row().nd, STRAIN);
    if (full == nullptr)
        return -1;
    gradNumber = gradIndex + 1;
    if (SHVs == nullptr)
        SHVs = new Matrix(12, std::max(numGrads, gradNumber));
    growTables(std::max(numGrads, gradNumber));
    if (surfacesSensitivityMark[gradNumber - 1] != 1 && setUpSurfaceSensitivity(gradNumber) != 0)
        return -1;
    // update would run transition first, and its scaling and shifting of the surfaces carry no
    // derivatives.
    if (plasticStarted == 0) {
        errorStream << "Fatal: can not deal with elast2plast right now" << "\n";
        return -1;
    }
    // the strain derivative as a tensor (engineering shear halved)
    Vector &eps = w.out6;
    for (int i = 0; i < 6; i++)
        eps(i) = i < 3 ? (*full)(i) : 0.5 * (*full)(i);
    readCommittedSensitivity(gradNumber);
    double eMean = 0.0, sMean = 0.0;
    for (int i = 0; i < 3; i++) {
        eMean += (*SHVs)(i, gradNumber - 1) / 3.0;
        sMean += (*SHVs)(i + 6, gradNumber - 1) / 3.0;
    }
    const int N = numSurfaces();
    for (int k = 1; k <= N; k++)
        std::memcpy(centerSensitivity(gradNumber, k), committedCenterSensitivity(gradNumber, k), 6 * sizeof(double));
    double newMean = (eps(0) + eps(1) + eps(2)) / 3.0;
    // The deviator of the new strain derivative minus that of the committed one. The means are
    // treated separately in `volume`.
    for (int i = 0; i < 6; i++)
        w.dIncrement(i) = eps(i) - (i < 3 ? newMean : 0.0) - w.dStrain(i);
    if (update(2) != 0)
        return -1;
    double dK = parameterID == 3 ? 1.0 : 0.0;
    double volume = 3.0 * K * (newMean - eMean) + sMean + 3.0 * dK * strainIncrement.volume();
    // Done after update has succeeded, so a failure keeps the committed derivatives of the
    // previous step.
    for (int k = 1; k <= N; k++)
        std::memcpy(committedCenterSensitivity(gradNumber, k), centerSensitivity(gradNumber, k), 6 * sizeof(double));
    for (int i = 0; i < 6; i++) {
        (*SHVs)(i, gradNumber - 1) = eps(i);
        (*SHVs)(i + 6, gradNumber - 1) = w.dDev(i) + (i < 3 ? volume : 0.0);
    }
    evaluated = false;
    return 0;
}

// ---------------------------------------------------------------- responses

// The committed stress: nd 3 the six entries and sqrt(1.5 s && s) / R_N; nd 2 entries 11, 22, 12.
const Vector &MultiYieldSurfaceClay::stressOutput() {
    Work &w = work();
    const Vector &t = currentStress.tensorValue();
    if (row().nd == 2) {
        w.out3(0) = t(0);
        w.out3(1) = t(1);
        w.out3(2) = t(3);
        return w.out3;
    }
    for (int i = 0; i < 6; i++)
        w.out7(i) = t(i);
    // Reaches 1 when the committed stress lies on the centred outermost surface, so it reads as
    // the used share of the shear strength.
    w.out7(6) = std::sqrt(1.5) * currentStress.deviatorLength() / committedSurfaces[numSurfaces()].getSize();
    return w.out7;
}

Response *MultiYieldSurfaceClay::setResponse(const char **argv, int argc, TVL_Stream &) {
    if (argc < 1)
        return nullptr;
    // The words common to the soil materials are tried first; the sensitivity words are compared
    // after that.
    if (Response *shared = sharedResponse(argv, argc, stressOutput(), row().numberOfSurfaces, Confinements::Whole))
        return shared;
    bool stressWord = std::strcmp(argv[0], "stressSensitivity") == 0 || std::strcmp(argv[0], "stresssensitivity") == 0;
    bool strainWord = std::strcmp(argv[0], "strainSensitivity") == 0 || std::strcmp(argv[0], "strainsensitivity") == 0;
    if ((stressWord || strainWord) && argc >= 2) {
        // A word that is no number reads as 0 and is refused, since gradients count from 1.
        int g = std::atoi(argv[1]);
        if (g < 1)
            return nullptr;
        // The gradient travels inside the response id: gradient 3 is 103 for stress and 503 for
        // strain, and getResponse subtracts the base again. The two ranges stay apart for stress
        // gradients below 400.
        return new MaterialResponse(this, (stressWord ? 100 : 500) + g, committedSensitivity(g, stressWord));
    }
    return nullptr;
}

// Rows 6..11 (stress) or 0..5 (strain, tensor shear) of the committed derivatives of gradient g,
// zero before the first commit of that gradient; nd 2 gives entries 11, 22, 12.
const Vector &MultiYieldSurfaceClay::committedSensitivity(int g, bool stress) {
    Work &w = work();
    for (int i = 0; i < 6; i++)
        w.v3(i) = SHVs != nullptr && g - 1 < SHVs->noCols() ? (*SHVs)(i + (stress ? 6 : 0), g - 1) : 0.0;
    return sensitivityOut(w.v3);
}

int MultiYieldSurfaceClay::getResponse(int responseID, Information &info) {
    const Row &r = row();
    const int N = r.numberOfSurfaces;
    switch (responseID) {
    case 1: {
        if (info.theVector != nullptr)
            *info.theVector = stressOutput();
        return 0;
    }
    case 4: {
        const double pres = r.residualPress, pref = -r.refPress;
        return backboneResult(info, [&](Matrix &bb, int column, double p) {
            // At the reference pressure the factor is 1 and the nest is reported with its own
            // values. With pres = 0, pref = 100, p = 25 and a coefficient of 0.5 it is 0.5,
            // applied to the elastic modulus, the stresses and the plastic moduli.
            double f = std::pow((p + pres) / (pref + pres), r.pressDependCoe);
            fillBackbonePair(bb, column, trialSurfaces, N, f * G, f, f);
        });
    }
    default:
        if (responseID > 100 && responseID < 500) {
            if (info.theVector != nullptr)
                *info.theVector = committedSensitivity(responseID - 100, true);
            return 0;
        }
        if (responseID > 500) {
            if (info.theVector != nullptr)
                *info.theVector = committedSensitivity(responseID - 500, false);
            return 0;
        }
        return strainOrTangent(responseID, info);
    }
}

// ---------------------------------------------------------------- record

namespace {
// Rows made for received materials, by material tag: every object received for one material tag
// shares one row, apart from the rows of the materials this process builds itself.
std::map<int, int> &receivedClayRows() {
    static std::map<int, int> rows;
    return rows;
}
// 23 entries of constants and committed state and 8 per committed surface, then the moduli as
// given and the confinement scaling (4), the user curve (a count and 2N entries), and the
// deviator and mean of the committed stress and strain (7 each), so that both come back bit for bit.
int clayRecordSize(int N) { return 23 + 8 * N + 4 + 1 + 2 * N + 14; }
void putSplit(Vector &v, int at, const T2Vector &t) {
    const Vector &d = t.deviator();
    for (int i = 0; i < 6; i++)
        v(at + i) = d(i);
    v(at + 6) = t.storedMean();
}
void takeSplit(const Vector &v, int tensorAt, int splitAt, T2Vector &t) {
    double x[6], d[6];
    for (int i = 0; i < 6; i++) {
        x[i] = v(tensorAt + i);
        d[i] = v(splitAt + i);
    }
    t.restoreSplit(x, d, v(splitAt + 6));
}
}  // namespace

// The record: an ID (tag, N, stage, layout, row) and a Vector of the constants and the committed
// state; the trial state and the sensitivity state restart from the committed one.
int MultiYieldSurfaceClay::sendSelf(int commitTag, Channel &theChannel) {
    // A blank object has no row, so there are no constants to send.
    if (tableRow < 0) {
        errorStream << "MultiYieldSurfaceClay::sendSelf -- a blank material has nothing to send\n";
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
        errorStream << "MultiYieldSurfaceClay::sendSelf -- could not send ID\n";
        return result;
    }
    Vector v(clayRecordSize(N));
    // recvSelf reads these eleven values by position, so the order here is part of the record.
    const double scalars[] = {r.rho,      G,          K,        r.frictionAngle, r.peakShearStra, r.refPress,
                              r.cohesion, r.pressDependCoe, r.residualPress, double(plasticStarted),
                              double(committedActiveSurface)};
    for (int i = 0; i < 11; i++)
        v(i) = scalars[i];
    const Vector &stress = currentStress.tensorValue();
    for (int i = 0; i < 6; i++)
        v(11 + i) = stress(i);
    const Vector &strain = currentStrain.tensorValue();
    for (int i = 0; i < 6; i++)
        v(17 + i) = strain(i);
    for (int k = 1; k <= N; k++) {
        const MultiYieldSurface &s = committedSurfaces[k];
        const int at = 23 + 8 * (k - 1);
        v(at) = s.getSize();
        v(at + 1) = s.getPlasticShearModulus();
        const Vector &c = s.getCenter();
        for (int i = 0; i < 6; i++)
            v(at + 2 + i) = c.Size() == 6 ? c(i) : 0.0;
    }
    // For N = 10 the surfaces end at entry 102: moduli and confinement take 103 to 106, the curve
    // flag 107, the curve 108 to 127, and the splits 128 to 134 and 135 to 141, which fills the
    // 142 entries of clayRecordSize.
    int at = 23 + 8 * N;
    for (double x : {G0, K0, confinementFactor, confinementHeight})
        v(at++) = x;
    const bool curve = static_cast<int>(r.curve.size()) == 2 * N;
    v(at++) = curve ? 1.0 : 0.0;
    // Zeros are written when there is no curve, so the length depends on N alone and the receiver
    // can size its vector from the ID.
    for (int i = 0; i < 2 * N; i++)
        v(at++) = curve ? r.curve[i] : 0.0;
    putSplit(v, at, currentStress);
    putSplit(v, at + 7, currentStrain);
    int sent = theChannel.sendVector(getDbTag(), commitTag, v);
    if (sent < 0)
        errorStream << "MultiYieldSurfaceClay::sendSelf -- could not send Vector\n";
    return result + sent;
}

// The ID arrives first because its surface count sizes the vector. Until the last check has
// passed, values go into locals, so a refused record leaves the object and the table as they were.
int MultiYieldSurfaceClay::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static ID head(5);
    int result = theChannel.recvID(getDbTag(), commitTag, head);
    if (result < 0) {
        errorStream << "MultiYieldSurfaceClay::recvSelf -- could not recv ID\n";
        return result;
    }
    const int N = head(1);
    // The count is bounded before it is used to allocate the record vector.
    if (N < 1 || N > 100000 || (head(3) != 0 && head(3) != 2 && head(3) != 3) || head(2) < 0 || head(2) > 2) {
        errorStream << "MultiYieldSurfaceClay::recvSelf -- the record holds " << N << " surfaces and layout "
                    << head(3) << "\n";
        return -1;
    }
    Vector v(clayRecordSize(N));
    int got = theChannel.recvVector(getDbTag(), commitTag, v);
    if (got < 0) {
        errorStream << "MultiYieldSurfaceClay::recvSelf -- could not recv Vector\n";
        return result + got;
    }
    // the active surface indexes the nest
    int started, active;
    // The active number is later used as an index into the surfaces, so a value outside 0 to N
    // must not get through.
    if (!RecordChecks::storedInt(v, 9, started, 0, 1) || !RecordChecks::storedInt(v, 10, active, 0, N)) {
        errorStream << "MultiYieldSurfaceClay::recvSelf -- the record's active surface " << v(10)
                    << " lies outside its " << N << " surfaces\n";
        return -1;
    }
    const int tag = head(0);
    // the parameters as the command leaves them (the reference moduli and the peak shear strain
    // positive, rho, the friction angle, cohesion and pressure coefficient not negative, the
    // reference pressure negative), the curve flag 0 or 1, then the state and the surfaces finite
    using RecordChecks::nonNegative;
    using RecordChecks::positive;
    const char *name = "MultiYieldSurfaceClay";
    // First entry after the surfaces: the reference moduli, the confinement pair and the curve
    // flag are counted from here.
    const int m = 23 + 8 * N;
    bool hasCurve;
    if (!MaterialRecordChecks::stored(v, name, tag,
                                      {{0, "rho", nonNegative}, {1, "shear modulus"}, {2, "bulk modulus"},
                                       {3, "frictionAng", nonNegative}, {4, "peakShearStra", positive},
                                       {5, "refPress", RecordChecks::negative}, {6, "cohesi", nonNegative},
                                       {7, "pressDependCoe", nonNegative}, {8, "residualPress"},
                                       {m, "refShearModul", positive}, {m + 1, "refBulkModul", positive},
                                       {m + 2, "confinement factor"}, {m + 3, "confinement height"}}) ||
        !RecordChecks::finiteEntries(v, name, tag, "committed state entry", 11, m) ||
        !RecordChecks::finiteEntries(v, name, tag, "curve and split entry", m + 5, v.Size()))
        return -1;
    if (!RecordChecks::storedFlag(v, m + 4, hasCurve)) {
        errorStream << "MultiYieldSurfaceClay::recvSelf -- the record's curve flag " << v(m + 4) << " is not 0 or 1\n";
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
    r.residualPress = v(8);
    int at = 23 + 8 * N + 4;
    at++;
    const bool curve = hasCurve;
    if (curve)
        r.curve.assign(&v(at), &v(at) + 2 * N);
    at += 2 * N;

    auto found = receivedClayRows().find(tag);
    // The first object received for a tag appends a row and later ones overwrite it in place, so
    // repeated receives do not lengthen the table. The raised version marks the replaced row.
    if (found == receivedClayRows().end() || found->second >= static_cast<int>(table().size())) {
        table().push_back(r);
        tableRow = static_cast<int>(table().size()) - 1;
        receivedClayRows()[tag] = tableRow;
    } else {
        tableRow = found->second;
        r.version = table()[tableRow].version + 1;
        table()[tableRow] = r;
    }
    setTag(tag);

    // G and K arrive as scaled at the sender, and G0 and K0 separately below, so no scaling is
    // repeated here; the surfaces likewise come with their final sizes.
    G = v(1);
    K = v(2);
    plasticStarted = started;
    committedActiveSurface = activeSurface = active;
    takeSplit(v, 11, at, currentStress);
    takeSplit(v, 17, at + 7, currentStrain);
    committedSurfaces.assign(N + 1, MultiYieldSurface());
    Vector center(6);
    for (int k = 1; k <= N; k++) {
        const int s = 23 + 8 * (k - 1);
        for (int i = 0; i < 6; i++)
            center(i) = v(s + 2 + i);
        committedSurfaces[k] = MultiYieldSurface(center, v(s), v(s + 1));
    }
    // Trial and committed surfaces are equal now, so the first update has nothing to restore.
    trialSurfaces = committedSurfaces;
    trialTouched = 0;
    G0 = v(m);
    K0 = v(m + 1);
    confinementFactor = v(m + 2);
    confinementHeight = v(m + 3);
    trialStress = currentStress;
    strainIncrement.reset();
    // A starting value until the first evaluation replaces it with the tangent of the received
    // state.
    elasticTangent(consistentTangent, K, G);
    // Derivatives are not part of the record. The old ones belong to the previous state, and
    // emptying the tables makes growTables allocate them again on demand.
    delete SHVs;
    SHVs = nullptr;
    parameterID = 0;
    centerSens.clear();
    committedCenterSens.clear();
    sizeSens.clear();
    modulusSens.clear();
    surfacesSensitivityMark.clear();
    evaluated = false;
    return result + got;
}
