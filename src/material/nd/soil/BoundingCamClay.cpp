/*
 * Integrates a bounding surface Cam-Clay soil law on six-component strain and stress, compression
 * negative, in an elastic stage that calibrates the model and an elastoplastic stage that uses the
 * calibration. integrateStress starts from the committed members, takes the elastic-stage,
 * inside-surface or Newton-return path, and leaves its results in the trial members. commitState
 * copies these to their committed twins; restoreCommitted copies them back after a failure or
 * revert. The stage is shared by all objects, so stageTangent rebuilds a tangent formed in another
 * stage. A new object needs a committed elastic step in compression before its reference pressure
 * is nonzero.
 */
#include "material/nd/soil/BoundingCamClay.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "channel/Channel.h"
#include "core/SmallMatrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/StepState.h"
#include "material/nd/soil/BoundingCamClay3D.h"
#include "material/nd/soil/BoundingCamClayPlaneStrain.h"
#include "material/nd/soil/SoilFormSupport.h"
#include "recorder/MaterialResponse.h"
#include "material/MaterialRecordChecks.h"

// Compared exactly with 0.0 throughout, which works because updateParameter lets in no value but 0
// and 1. Objects start elastoplastic unless the stage is switched.
double BoundingCamClay::stage = 1.0;

namespace {
// Links tensor norms to the triaxial measures: the shear strain is sqrt(2/3) times the norm of the
// deviatoric strain, and the norm of the deviatoric stress is sqrt(2/3) q.
const double sqrtTwoThirds = std::sqrt(2.0 / 3.0);
// weights of the tensor norm on six-entry stress-like vectors
const double w[6] = {1.0, 1.0, 1.0, 2.0, 2.0, 2.0};
// Entry i of the unit tensor as a six-vector: 1 on the normal entries, 0 on the shears.
inline double one(int i) { return i < 3 ? 1.0 : 0.0; }
inline double trace(const double *v) { return v[0] + v[1] + v[2]; }
// Plain sum without the shear weights, for pairs in which one vector already carries them, such as
// n, which comes out of applyM.
inline double dot(const double *a, const double *b) {
    double s = 0.0;
    for (int i = 0; i < 6; i++)
        s += a[i] * b[i];
    return s;
}
// |v|e of an engineering strain: shear squares weighted 1/2
double strainNorm(const Vector &v) {
    // An engineering shear of 0.002 is a tensor shear of 0.001 that occurs twice: 2 * 0.001^2 =
    // 2e-6, the same as 0.5 * 0.002^2.
    double s = 0.0;
    for (int i = 0; i < 6; i++)
        s += (i < 3 ? 1.0 : 0.5) * v(i) * v(i);
    return std::sqrt(s);
}
}  // namespace

// Any class tag other than the plane strain one becomes 14008. The history members set in the list
// are placeholders that initializeState overwrites, so its call must stay in the body, after all
// constants are in place.
BoundingCamClay::BoundingCamClay(int tag, int classTag, double c, double bulkModulus, double ocr, double muO, double alphaValue,
                                 double lambdaValue, double hValue, double mValue, double density)
    : NDMaterial(tag, classTag == planeStrainClassTag ? planeStrainClassTag : 14008), C(c), bulk(bulkModulus), OCR(ocr), swellingIndex(1.0e-4), mu_o(muO), alpha(alphaValue),
      lambda(lambdaValue), h(hValue), m(mValue), refVolStrain(0.0), massDensity(density), loadingSize(0.0),
      loadingSizeCommitted(0.0), boundingSize(0.0), boundingSizeCommitted(0.0), distanceRatio(0.0),
      distanceRatioCommitted(0.0), refPressure(0.0), invLambdaKappa(0.0), pressureRatio(1.0), strain(6),
      plasticStrain(6), plasticStrainCommitted(6), stress(6), stressCommitted(6), projectionCenter(6),
      projectionCenterCommitted(6), centerSet(false), refVolStrainSet(true), tangent(6, 6),
      tangentStage(stage), tangentStageCommitted(stage), state(7), strainCommitted(6), stateCommitted(7),
      tangentCommitted(6, 6), iterations(0) {
    initializeState();
}

BoundingCamClay::BoundingCamClay() : BoundingCamClay(14008) {}

// Neutral constants for an object that recvSelf will fill. C, OCR and lambda are 1 rather than 0
// because OCR and lambda - 1e-4 are divided by during initialization, and C in integrateStress.
BoundingCamClay::BoundingCamClay(int classTag)
    : BoundingCamClay(0, classTag, 1.0, 1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0) {}

void BoundingCamClay::initializeState() {
    strain.Zero();
    plasticStrain.Zero();
    plasticStrainCommitted.Zero();
    stress.Zero();
    stressCommitted.Zero();
    projectionCenter.Zero();
    projectionCenterCommitted.Zero();
    state.Zero();
    // The three sizes must satisfy boundingSize = (distanceRatio + 1) * loadingSize, which the
    // Newton return also enforces as a residual. With OCR = 2 they start as 1, 0.5 and 1, and 1 =
    // (1 + 1) * 0.5.
    distanceRatio = distanceRatioCommitted = OCR - 1.0;
    boundingSize = boundingSizeCommitted = 1.0;
    loadingSize = loadingSizeCommitted = 1.0 / OCR;
    pressureRatio = 1.0;
    swellingIndex = 1.0e-4;
    refVolStrain = 0.0;
    // Zero until an elastic step in compression calibrates it. Until then elasticLaw gives p = 0
    // and G = mu_o, so a starting tangent formed in the elastoplastic stage has shear stiffness
    // but no bulk stiffness.
    refPressure = 0.0;
    invLambdaKappa = 1.0 / (lambda - 1.0e-4);
    centerSet = false;
    refVolStrainSet = true;
    // Taken after the calibration members are reset, since it copies their present values; the
    // tangent below reads them too.
    calibrationCommitted = calibration();
    ElasticState s;
    const double zero[6] = {0, 0, 0, 0, 0, 0};
    elasticLaw(zero, s);
    double D[36];
    elasticStiffnessAt(s, false, D);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            tangent(i, j) = tangentCommitted(i, j) = D[i + 6 * j];
    tangentStage = tangentStageCommitted = stage;
    strainCommitted.Zero();
    stateCommitted.Zero();
    iterations = 0;
}

// xi^T M eta with M = diag(1, 1, 1, 2, 2, 2) - (1/3 - C^2/9) 1 (x) 1: |dev|^2 + C^2 p p'.
double BoundingCamClay::metric(const double *a, const double *b) const {
    // For the unit tensor with itself this gives 3 - (1/3 - C^2/9) * 9 = C^2, so a purely
    // volumetric stress p measures C |p|. An ellipse of size l centred at pressure -l/C therefore
    // passes through the stress origin.
    double s = 0.0;
    for (int i = 0; i < 6; i++)
        s += w[i] * a[i] * b[i];
    return s - (1.0 / 3.0 - C * C / 9.0) * trace(a) * trace(b);
}

// The hyperelastic law at the elastic strain ee (engineering shear).
void BoundingCamClay::elasticLaw(const double *ee, ElasticState &s) const {
    s.epsV = trace(ee);
    double e[6], n2 = 0.0;
    for (int i = 0; i < 6; i++) {
        // Engineering shears are halved to tensor shears, so that the weight 2 in the norm counts
        // both off-diagonal entries.
        e[i] = i < 3 ? ee[i] - s.epsV / 3.0 : 0.5 * ee[i];
        n2 += w[i] * e[i] * e[i];
    }
    const double normE = std::sqrt(n2);
    s.epsS = sqrtTwoThirds * normE;
    // Without deviatoric strain the direction is undefined; zero is used instead of dividing by a
    // vanishing norm, and the shear part of the stress then drops out.
    for (int i = 0; i < 6; i++)
        s.u[i] = normE >= 1.0e-13 ? e[i] / normE : 0.0;
    const double kappa = swellingIndex;
    // Compression below the reference strain raises E exponentially. With kappa = 0.01 and a
    // volumetric strain 0.01 below the reference, E = exp(1), about 2.72, and without shear strain
    // p is 2.72 times refPressure.
    s.E = std::exp((refVolStrain - s.epsV) / kappa);
    s.p = refPressure * s.E * (1.0 + 1.5 * alpha * s.epsS * s.epsS / kappa);
    // refPressure is negative in compression, so a positive alpha stiffens the shear response as
    // the pressure grows. The same alpha term appears in p, which is what makes the two
    // derivatives in the coupling equal and the stiffness symmetric.
    s.G = mu_o - alpha * refPressure * s.E;
    s.q = 3.0 * s.G * s.epsS;
    for (int i = 0; i < 6; i++)
        s.sig[i] = s.p * one(i) + sqrtTwoThirds * s.q * s.u[i];
}

// D = 2G diag(1, 1, 1, 1/2, 1/2, 1/2) + (K - 2G/3) 1 (x) 1 + sqrt(2/3) J (1 (x) u + u (x) 1),
// K = bulk in the elastic stage and -p/kappa otherwise, J = 3 alpha pc es E/kappa; column-major.
void BoundingCamClay::elasticStiffnessAt(const ElasticState &s, bool withCoupling, double *D) const {
    const double kappa = swellingIndex;
    // The elastic stage replaces only the bulk stiffness by a constant; G still comes from the law
    // evaluated in s.
    const double K = stage == 0.0 ? bulk : -s.p / kappa;
    const double lame = K - 2.0 * s.G / 3.0;
    for (int c = 0; c < 36; c++)
        D[c] = 0.0;
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++)
            D[i + 6 * j] = lame;
    for (int i = 0; i < 3; i++) {
        D[i + 6 * i] = 2.0 * s.G + lame;
        D[3 + i + 6 * (3 + i)] = s.G;
    }
    if (withCoupling) {
        // J is both dp/d(epsS) and dq/d(epsV).
        const double J = 3.0 * alpha * refPressure * s.epsS * s.E / kappa;
        const double sJ = sqrtTwoThirds * J;
        for (int j = 0; j < 6; j++)
            for (int i = 0; i < 6; i++)
                if (i < 3 || j < 3)
                    D[i + 6 * j] += sJ * (i < 3 && j < 3 ? s.u[j] + s.u[i] : (i < 3 ? s.u[j] : s.u[i]));
    }
}

// Reads plasticStrain, loadingSize and boundingSize from the members, so integrateStress has to
// store these before calling it. The order written here is the order in which the recorded state
// is reported and sent.
void BoundingCamClay::fillState(double p, double q) {
    const double tr = plasticStrain(0) + plasticStrain(1) + plasticStrain(2);
    double dev2 = 0.0;
    for (int i = 0; i < 6; i++) {
        const double d = plasticStrain(i) - (i < 3 ? tr / 3.0 : 0.0);
        dev2 += (i < 3 ? 1.0 : 0.5) * d * d;
    }
    state(0) = p;
    state(1) = q;
    state(2) = tr;
    state(3) = std::sqrt(dev2);
    state(4) = strainNorm(plasticStrain);
    state(5) = loadingSize;
    state(6) = boundingSize;
}

BoundingCamClay::Calibration BoundingCamClay::calibration() const {
    // The values are matched to the fields of Calibration by position, so the order here has to
    // follow its declaration.
    return {swellingIndex, refPressure, invLambdaKappa, pressureRatio, refVolStrain, centerSet, refVolStrainSet};
}

void BoundingCamClay::setCalibration(const Calibration &c) {
    swellingIndex = c.swellingIndex;
    refPressure = c.refPressure;
    invLambdaKappa = c.invLambdaKappa;
    pressureRatio = c.pressureRatio;
    refVolStrain = c.refVolStrain;
    centerSet = c.centerSet;
    refVolStrainSet = c.refVolStrainSet;
}

// Expects complete committed members. The iteration count has no committed twin and keeps its last
// value.
void BoundingCamClay::restoreCommitted() {
    setCalibration(calibrationCommitted);
    strain = strainCommitted;
    stress = stressCommitted;
    plasticStrain = plasticStrainCommitted;
    projectionCenter = projectionCenterCommitted;
    loadingSize = loadingSizeCommitted;
    boundingSize = boundingSizeCommitted;
    distanceRatio = distanceRatioCommitted;
    tangent = tangentCommitted;
    tangentStage = tangentStageCommitted;
    state = stateCommitted;
}

const Matrix &BoundingCamClay::stageTangent() {
    // A stage switch touches no object, so the mismatch is found here, at the next request for the
    // tangent. The rebuilt tangent belongs to the committed state, not to the trial strain.
    if (tangentStage == stage)
        return tangent;
    // the elastic law at the committed elastic strain, with the committed calibration
    const Calibration trial = calibration();
    // elasticLaw and elasticStiffnessAt read the calibration from the members, so the committed
    // one is swapped in and the trial one put back afterwards. The reference strain computed below
    // is therefore temporary, and integrateStress still sets its own.
    setCalibration(calibrationCommitted);
    if (stage != 0.0 && !refVolStrainSet)
        refVolStrain =
            strainCommitted(0) + strainCommitted(1) + strainCommitted(2) + swellingIndex * std::log(pressureRatio);
    double epsE[6];
    for (int i = 0; i < 6; i++)
        epsE[i] = strainCommitted(i) - plasticStrainCommitted(i);
    ElasticState s;
    elasticLaw(epsE, s);
    double D[36];
    elasticStiffnessAt(s, stage != 0.0, D);
    setCalibration(trial);
    std::memcpy(&tangent(0, 0), D, sizeof D);
    tangentStage = stage;
    return tangent;
}

// Expects the total trial strain in strain. Returns 0, or -1 after writing a message and restoring
// the committed state, strain included. Restarting from the committed calibration and plastic
// strain keeps repeated trials within one step from accumulating.
int BoundingCamClay::integrateStress() {
    setCalibration(calibrationCommitted);
    plasticStrain = plasticStrainCommitted;
    const double lc = loadingSizeCommitted, Hc = boundingSizeCommitted, gc = distanceRatioCommitted;
    double epsTr[6], bc[6], sigC[6];
    for (int i = 0; i < 6; i++) {
        epsTr[i] = strain(i) - plasticStrain(i);
        bc[i] = projectionCenterCommitted(i);
        sigC[i] = stressCommitted(i);
    }
    double l = lc, H = Hc, g = gc;
    double D[36];
    ElasticState es;
    auto fail = [this](const char *why) {
        errorStream << "BoundingCamClay::integrateStress - " << why << "\n";
        restoreCommitted();
        return -1;
    };
    auto storeTangent = [this](const double *T) {  // both column-major
        std::memcpy(&tangent(0, 0), T, sizeof(double) * 36);
        tangentStage = stage;
    };

    if (stage == 0.0) {
        // elastic with the bulk modulus `bulk`, then calibration of kappa, pc and the surfaces so
        // that the stress reached lies on the loading ellipse of apex 0
        elasticLaw(epsTr, es);
        elasticStiffnessAt(es, false, D);
        // D epsTr over the entries D has without the coupling: the normal block and the shear
        // diagonal (the zero entries add nothing)
        double sig[6];
        for (int i = 0; i < 3; i++)
            sig[i] = D[i] * epsTr[0] + D[i + 6] * epsTr[1] + D[i + 12] * epsTr[2];
        for (int i = 3; i < 6; i++)
            sig[i] = D[i + 6 * i] * epsTr[i];
        const double p = trace(sig) / 3.0;
        double dev2 = 0.0;
        for (int i = 0; i < 6; i++)
            dev2 += w[i] * (sig[i] - p * one(i)) * (sig[i] - p * one(i));
        const double q = std::sqrt(1.5 * dev2);
        // Checked before the sign test, since a NaN pressure would fail p < 0 and be stored as if
        // it were a tensile state.
        if (!std::isfinite(p) || !std::isfinite(q))
            return fail("the elastic stress is not finite");
        // Calibration needs compression. At zero or tensile pressure the committed calibration and
        // sizes stay as they are.
        if (p < 0.0) {
            const double kappa = -p / bulk;
            // Keeps lambda - kappa positive, since its inverse becomes the hardening factor.
            if (kappa >= lambda)
                return fail("the calibrated swelling index -p/bulk is not below lambda");
            const double y = sqrtTwoThirds * q;
            // The size for which the ellipse centred at pressure -l/C passes through the stress:
            // y^2 + C^2 (p + l/C)^2 = l^2, solved for l. With C = 1, p = -100 and q = 0, l = 50,
            // refPressure = -100 and pressureRatio = 1; OCR = 2 then gives H = 100 and g = 1.
            l = q > 1.0e-10 ? (y * y + C * C * p * p) / (2.0 * C * std::fabs(p)) : -0.5 * C * p;
            refPressure = -2.0 * l / C;
            swellingIndex = kappa;
            invLambdaKappa = 1.0 / (lambda - kappa);
            pressureRatio = p / refPressure;
            H = l * OCR;
            g = H / l - 1.0;
            // Leaves the reference strain open, to be fixed by the first elastoplastic trial, when
            // the strain at the switch is known.
            refVolStrainSet = false;
        }
        storeTangent(D);
        for (int i = 0; i < 6; i++)
            stress(i) = sig[i];
        loadingSize = l;
        boundingSize = H;
        distanceRatio = g;
        iterations = 0;
        fillState(p, q);
        return 0;
    }

    if (!refVolStrainSet) {
        // Chosen so that E equals pressureRatio at this volumetric strain: the exponent becomes
        // ln(p / refPressure), and the exponential law returns the calibrated pressure when there
        // is no plastic strain and alpha is zero.
        refVolStrain = strain(0) + strain(1) + strain(2) + swellingIndex * std::log(pressureRatio);
        refVolStrainSet = true;
        // Keeps the existing projection centre for the first elastic step instead of moving it to
        // the committed stress.
        centerSet = true;
    }
    elasticLaw(epsTr, es);
    const double theta = invLambdaKappa;
    double cl[6], xi[6];
    for (int i = 0; i < 6; i++) {
        // The loading surface is the bounding surface shrunk towards the projection centre. At gc
        // = 0 its centre is -Hc/C on the pressure axis and the two coincide; as gc grows the
        // centre moves towards Hc * bc.
        cl[i] = Hc * (gc * bc[i] - one(i) / C) / (gc + 1.0);
        xi[i] = es.sig[i] - cl[i];
    }
    const double F = metric(xi, xi) - lc * lc;
    if (!std::isfinite(F))
        return fail("the trial stress is not finite");
    iterations = 0;

    // Stresses within the tolerance of the surface go to the Newton return, so the elastic path is
    // left only with clearly interior points.
    if (F <= -1.0e-7) {
        // inside the loading surface: elastic, the loading surface resized through the stress
        if (!centerSet) {
            for (int i = 0; i < 6; i++)
                projectionCenter(i) = sigC[i] / Hc;
            centerSet = true;
        }
        double sb[6], scb[6];
        for (int i = 0; i < 6; i++) {
            sb[i] = es.sig[i] - Hc * projectionCenter(i);
            scb[i] = es.sig[i] + Hc / C * one(i);
        }
        // The relative stress is (g sb + scb) / (g + 1), and setting its metric to (Hc / (g +
        // 1))^2 leaves Y g^2 + 2 Q g + Z = 0. Z is not positive for a stress inside the bounding
        // surface, so the root with the plus sign is the nonnegative one.
        const double Y = metric(sb, sb), Q = metric(sb, scb), Z = metric(scb, scb) - Hc * Hc;
        // Y is zero when the stress sits on the projection centre, where no finite ratio exists;
        // the committed size and ratio are then kept.
        if (Y > 0.0) {
            g = (std::sqrt(4.0 * Q * Q - 4.0 * Y * Z) - 2.0 * Q) / (2.0 * Y);
            l = Hc / (g + 1.0);
            // The loading surface is not allowed below a tenth of the bounding surface, which caps
            // g at 1 / 0.1 - 1 = 9. An infinite g from a tiny Y gives l = 0 and ends at this cap
            // too, while a NaN passes through to the check below.
            if (l / Hc < 0.1) {
                l = 0.1 * Hc;
                g = Hc / l - 1.0;
            }
            if (!std::isfinite(g))
                return fail("the loading surface through the stress is not defined");
        }
        H = Hc;
        elasticStiffnessAt(es, true, D);
        storeTangent(D);
        for (int i = 0; i < 6; i++)
            stress(i) = es.sig[i];
        loadingSize = l;
        boundingSize = H;
        distanceRatio = g;
        fillState(es.p, es.q);
        return 0;
    }

    // on or outside the loading surface: Newton on x = (eps_e, g, dl)
    double x[8];
    // The start is the elastic trial with no plastic multiplier, so the six strain residuals begin
    // at zero and the violation F appears in R[7].
    for (int i = 0; i < 6; i++)
        x[i] = epsTr[i];
    x[6] = gc;
    x[7] = 0.0;
    double n[6], R[8], dH = 0, dL = 0, dG = 0, Mcl[6], Mw[6], wv[6];
    for (int i = 0; i < 6; i++)
        wv[i] = bc[i] + one(i) / C;
    // M v for a stress-like v
    auto applyM = [this](const double *v, double *out) {
        const double t = (1.0 / 3.0 - C * C / 9.0) * trace(v);
        for (int i = 0; i < 6; i++)
            out[i] = w[i] * v[i] - t * one(i);
    };
    applyM(wv, Mw);
    // the state at x: stress, sizes and their sensitivities to dEvp, centre, direction, residual
    auto evaluate = [&]() -> bool {
        elasticLaw(x, es);
        g = x[6];
        // The plastic volumetric increment, negative in compression. With theta = 10 and dEvp =
        // -0.01, den = 0.9 and the bounding surface grows to Hc / 0.9, about 1.11 Hc; plastic
        // expansion shrinks it.
        const double dEvp = trace(epsTr) - trace(x);
        const double den = 1.0 + theta * dEvp;
        if (!(den > 0.0))
            return false;
        // With h = 0 the power is skipped and the loading size scales exactly like the bounding
        // size.
        const double gm = h != 0.0 ? (m == 1.0 ? g : std::pow(g, m)) : 0.0;
        H = Hc / den;
        l = (lc - h * theta * gm * dEvp) / den;
        // dH and dL are derivatives with respect to the elastic volumetric strain, hence opposite
        // in sign to those by dEvp, and dG is minus the derivative of l by g. The Jacobian and the
        // tangent rely on these signs.
        dH = theta * H / den;
        dL = theta * (h * gm + l) / den;
        dG = h != 0.0 ? m * theta * h * (m == 1.0 ? 1.0 : std::pow(g, m - 1.0)) * dEvp / den : 0.0;
        for (int i = 0; i < 6; i++) {
            cl[i] = H * (g * bc[i] - one(i) / C) / (g + 1.0);
            xi[i] = es.sig[i] - cl[i];
        }
        applyM(xi, n);
        for (int i = 0; i < 6; i++)
            n[i] *= 2.0;
        applyM(cl, Mcl);
        // In order: the flow rule along the surface normal n with multiplier x[7], the tie between
        // the two surface sizes, and the stress lying on the loading surface.
        for (int i = 0; i < 6; i++)
            R[i] = x[i] - epsTr[i] + x[7] * n[i];
        R[6] = H - (g + 1.0) * l;
        R[7] = metric(xi, xi) - l * l;
        for (int i = 0; i < 8; i++)
            if (!std::isfinite(R[i]))
                return false;
        return true;
    };
    // the exact Jacobian of R at x (column-major 8x8)
    auto jacobian = [&]() {
        // Uses es, n, Mcl and the sizes left by evaluate, so evaluate must have run at the same x.
        // The coupling terms belong here because the stress in the residual comes from the full
        // law.
        elasticStiffnessAt(es, true, D);
        const double dl = x[7];
        double MD[36];
        for (int j = 0; j < 6; j++) {
            double col[6];
            for (int i = 0; i < 6; i++)
                col[i] = D[i + 6 * j];
            applyM(col, MD + 6 * j);
        }
        const double g1 = g + 1.0, cln = dot(cl, n), wn = dot(wv, n);
        for (int j = 0; j < 6; j++) {
            for (int i = 0; i < 6; i++)
                jac[i + 8 * j] = (i == j ? 1.0 : 0.0) + 2.0 * dl * MD[i + 6 * j] - 2.0 * dl * dH / H * Mcl[i] * one(j);
            jac[6 + 8 * j] = (dH - g1 * dL) * one(j);
            double Dn = 0.0;
            for (int k = 0; k < 6; k++)
                Dn += D[k + 6 * j] * n[k];
            jac[7 + 8 * j] = Dn - dH / H * cln * one(j) - 2.0 * l * dL * one(j);
        }
        for (int i = 0; i < 6; i++) {
            jac[i + 8 * 6] = -2.0 * dl * H / (g1 * g1) * Mw[i];
            jac[i + 8 * 7] = n[i];
        }
        jac[6 + 8 * 6] = g1 * dG - l;
        jac[7 + 8 * 6] = 2.0 * l * dG - H / (g1 * g1) * wn;
        jac[6 + 8 * 7] = 0.0;
        jac[7 + 8 * 7] = 0.0;
    };

    bool converged = false;
    while (true) {
        if (!evaluate())
            return fail("the plastic return left the admissible range (1 + theta dEvp <= 0 or a non-finite value)");
        double norm2 = 0.0;
        for (int i = 0; i < 6; i++)
            norm2 += R[i] * R[i];
        // The last two residuals have units of stress and stress squared, so they are scaled by
        // the committed sizes to be comparable with the strain residuals.
        norm2 += (R[6] / Hc) * (R[6] / Hc) + (R[7] / (lc * lc)) * (R[7] / (lc * lc));
        if (std::sqrt(norm2) <= 1.0e-10) {
            converged = true;
            break;
        }
        // Tested after the convergence check, so the result of the 25th correction is still
        // evaluated and can be accepted.
        if (iterations >= 25)
            break;
        iterations++;
        jacobian();
        if (SmallMatrix::luFactor<8>(jac, pivots) != 0)
            return fail("singular Newton matrix in the plastic return");
        // R is overwritten with the correction; evaluate fills it again on the next pass.
        SmallMatrix::luSolve<8>(jac, pivots, R);
        for (int i = 0; i < 8; i++)
            x[i] -= R[i];
    }
    if (!converged)
        return fail("the plastic return did not converge in 25 Newton passes");

    // consistent tangent: J dx = -dR/d(eps_tr) d(eps), d(sigma) = D d(eps_e)
    jacobian();
    const double g1 = g + 1.0, cln = dot(cl, n);
    for (int j = 0; j < 6; j++) {
        for (int i = 0; i < 6; i++)
            rhs[i + 8 * j] = (i == j ? 1.0 : 0.0) - 2.0 * x[7] * dH / H * Mcl[i] * one(j);
        // Right-hand sides for a unit change of each trial strain. Such a change acts directly
        // through the identity term and through dEvp, which shifts the surface sizes and the
        // centre while x is held.
        rhs[6 + 8 * j] = (dH - g1 * dL) * one(j);
        rhs[7 + 8 * j] = -(dH / H * cln + 2.0 * l * dL) * one(j);
    }
    if (SmallMatrix::luFactor<8>(jac, pivots) != 0)
        return fail("singular Newton matrix in the consistent tangent");
    for (int j = 0; j < 6; j++)
        SmallMatrix::luSolve<8>(jac, pivots, rhs + 8 * j);
    double T[36];
    for (int j = 0; j < 6; j++)
        for (int i = 0; i < 6; i++) {
            double s = 0.0;
            // Only the first six rows, the change of elastic strain, contribute to the stress.
            for (int k = 0; k < 6; k++)
                s += D[i + 6 * k] * rhs[k + 8 * j];
            if (!std::isfinite(s))
                return fail("the consistent tangent is not finite");
            T[i + 6 * j] = s;
        }
    storeTangent(T);
    for (int i = 0; i < 6; i++) {
        // Equals the committed plastic strain plus the increment, as the trial strain was formed
        // from the committed plastic strain.
        plasticStrain(i) = strain(i) - x[i];
        stress(i) = es.sig[i];
        // Undoes a centre that an earlier elastic trial of the same step may have placed.
        projectionCenter(i) = bc[i];
    }
    // Makes the next elastic step after this one take a new projection centre.
    centerSet = false;
    loadingSize = l;
    boundingSize = H;
    distanceRatio = g;
    fillState(es.p, es.q);
    return 0;
}

int BoundingCamClay::commitState() {
    calibrationCommitted = calibration();
    plasticStrainCommitted = plasticStrain;
    stressCommitted = stress;
    projectionCenterCommitted = projectionCenter;
    loadingSizeCommitted = loadingSize;
    boundingSizeCommitted = boundingSize;
    distanceRatioCommitted = distanceRatio;
    strainCommitted = strain;
    tangentCommitted = tangent;
    tangentStageCommitted = tangentStage;
    stateCommitted = state;
    return 0;
}

int BoundingCamClay::revertToLastCommit() {
    restoreCommitted();
    return 0;
}

int BoundingCamClay::revertToStart() {
    // While the flag is set the call changes nothing and still reports success, so the state
    // reached so far is kept.
    if (!theInitialStateAnalysisFlag)
        initializeState();
    return 0;
}

NDMaterial *BoundingCamClay::getCopy(const char *type) {
    // A copy receives the constants alone and begins in the start state; calibration and history
    // are not passed on. A type that matches neither form gives null.
    switch (SoilFormSupport::formOfCopy(type, "BoundingCamClay")) {
    case SoilFormSupport::Form::PlaneStrain:
        return new BoundingCamClayPlaneStrain(getTag(), C, bulk, OCR, mu_o, alpha, lambda, h, m, massDensity);
    case SoilFormSupport::Form::ThreeDimensional:
        return new BoundingCamClay3D(getTag(), C, bulk, OCR, mu_o, alpha, lambda, h, m, massDensity);
    default:
        return nullptr;
    }
}

NDMaterial *BoundingCamClay::getCopy() {
    SoilFormSupport::refuseOnPrototype("BoundingCamClay", "getCopy");
    return nullptr;
}
const char *BoundingCamClay::getType() const {
    SoilFormSupport::refuseOnPrototype("BoundingCamClay", "getType");
    return "BoundingCamClay";
}
int BoundingCamClay::getOrder() const {
    SoilFormSupport::refuseOnPrototype("BoundingCamClay", "getOrder");
    return 0;
}

Response *BoundingCamClay::setResponse(const char **argv, int argc, TVL_Stream &) {
    // Response number 4 is answered in this class and must agree with getResponse; everything else
    // goes to the shared support with the state vector.
    if (argc >= 1 && std::strcmp(argv[0], "center") == 0)
        return new MaterialResponse(this, 4, projectionCenter);
    return SoilFormSupport::formResponse(this, argv, argc, state);
}

int BoundingCamClay::getResponse(int responseID, Information &info) {
    if (responseID == 4) {
        info.setVector(projectionCenter);
        return 0;
    }
    return SoilFormSupport::formResponseValue(this, responseID, info, state);
}

int BoundingCamClay::setParameter(const char **argv, int argc, Parameter &param) {
    return SoilFormSupport::stageParameter(this, argv, argc, param);
}

// 1 the stage (integer), 5 the stage (double), for every object of the family; only 0 and 1 exist,
// any other value is refused.
int BoundingCamClay::updateParameter(int parameterID, Information &info) {
    if (parameterID != 1 && parameterID != 5)
        return 0;
    const double value = parameterID == 1 ? static_cast<double>(info.theInt) : info.theDouble;
    // A refused value leaves the present stage in force. Other parameter numbers are ignored with
    // a return of 0.
    if (value != 0.0 && value != 1.0) {
        errorStream << "BoundingCamClay::updateParameter - stage " << value << " does not exist (0 elastic, 1 "
                    << "elastoplastic)\n";
        return -1;
    }
    stage = value;
    return 0;
}

namespace {
// tag, form, 20 scalars, the committed plastic strain, stress, projection centre, strain (6 each),
// state (7) and tangent (36)
constexpr int camClayRecordSize = 2 + 20 + 4 * 6 + 7 + 36;

SoilFormSupport::Form formOf(const BoundingCamClay *m) {
    if (dynamic_cast<const BoundingCamClay3D *>(m) != nullptr)
        return SoilFormSupport::Form::ThreeDimensional;
    if (dynamic_cast<const BoundingCamClayPlaneStrain *>(m) != nullptr)
        return SoilFormSupport::Form::PlaneStrain;
    return SoilFormSupport::Form::None;
}
}  // namespace

// The record: the constants, the committed calibration (kappa, pc, the reference strain, the flags)
// and the committed state; the trial state restarts at the committed one.
int BoundingCamClay::sendSelf(int commitTag, Channel &theChannel) {
    // Static, so every send reuses one buffer. Positions are 0 tag, 1 form, 2 to 21 scalars, then
    // the arrays from 22, in all 89 entries; recvSelf checks entries by these positions, so a
    // change of order must be made in both.
    static Vector record(camClayRecordSize);
    using SoilFormSupport::put;
    int at = 0;
    put(record, at, getTag());
    put(record, at, SoilFormSupport::formCode(formOf(this)));
    const Calibration &c = calibrationCommitted;
    for (double v : {C, bulk, OCR, c.swellingIndex, mu_o, alpha, lambda, h, m, c.refVolStrain, massDensity,
                     loadingSizeCommitted, boundingSizeCommitted, distanceRatioCommitted, c.refPressure,
                     c.invLambdaKappa, c.pressureRatio, c.centerSet ? 1.0 : 0.0, c.refVolStrainSet ? 1.0 : 0.0,
                     double(iterations)})
        put(record, at, v);
    put(record, at, plasticStrainCommitted);
    put(record, at, stressCommitted);
    put(record, at, projectionCenterCommitted);
    put(record, at, strainCommitted);
    put(record, at, stateCommitted);
    put(record, at, tangentCommitted);
    if (theChannel.sendVector(getDbTag(), commitTag, record) < 0)
        return SoilFormSupport::refuseSend("BoundingCamClay");
    return 0;
}

int BoundingCamClay::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector record(camClayRecordSize);
    if (theChannel.recvVector(getDbTag(), commitTag, record) < 0)
        return SoilFormSupport::refuseRecv("BoundingCamClay");
    using SoilFormSupport::take;
    int at = 0;
    int tag = 0, receivedIterations = 0;
    bool receivedCenterSet, receivedVolStrainSet;
    // Everything is validated before the first member is written, so a refused record leaves the
    // object as it was.
    if (!RecordChecks::storedInt(record, 0, tag) || !RecordChecks::storedFlag(record, 19, receivedCenterSet) ||
        !RecordChecks::storedFlag(record, 20, receivedVolStrainSet) ||
        !RecordChecks::storedInt(record, 21, receivedIterations, 0)) {
        errorStream << "BoundingCamClay::recvSelf - the record is not one of a BoundingCamClay\n";
        return -1;
    }
    // Steps the cursor past the tag already read; the later bare calls do the same for the two
    // flags and the iteration count.
    take(record, at);
    if (take(record, at) != SoilFormSupport::formCode(formOf(this))) {
        errorStream << "BoundingCamClay::recvSelf - the record is of another form of the material\n";
        return -1;
    }
    // the parameters as the command takes them (C and bulk positive, OCR at least 1, lambda above
    // 1e-4), the calibration and the state finite
    const char *name = "BoundingCamClay";
    if (!MaterialRecordChecks::stored(record, name, tag,
                                      {{2, "C", RecordChecks::positive}, {3, "bulk", RecordChecks::positive},
                                       {4, "OCR", RecordChecks::closed(1.0, 1.0 / 2.220446049250313e-16)}, {5, "swelling index"}, {6, "mu_o"},
                                       {7, "alpha"}, {8, "lambda", RecordChecks::above(1.0e-4)}, {9, "h"}, {10, "m"},
                                       {11, "reference volumetric strain"}, {12, "massDensity"},
                                       {13, "loading surface size"}, {14, "bounding surface size"},
                                       {15, "distance ratio"}, {16, "reference pressure"}, {17, "1/(lambda - kappa)"},
                                       {18, "pressure ratio"}}) ||
        !RecordChecks::finiteEntries(record, name, tag, "committed state entry", 22, camClayRecordSize))
        return -1;
    setTag(tag);
    // Same order as the scalars in sendSelf. The calibration goes into the trial members first and
    // is copied to the committed side once the flags are set.
    for (double *v : {&C, &bulk, &OCR, &swellingIndex, &mu_o, &alpha, &lambda, &h, &m, &refVolStrain, &massDensity,
                      &loadingSizeCommitted, &boundingSizeCommitted, &distanceRatioCommitted, &refPressure,
                      &invLambdaKappa, &pressureRatio})
        *v = take(record, at);
    take(record, at);
    take(record, at);
    centerSet = receivedCenterSet;
    refVolStrainSet = receivedVolStrainSet;
    calibrationCommitted = calibration();
    take(record, at);
    iterations = receivedIterations;
    take(record, at, plasticStrainCommitted);
    take(record, at, stressCommitted);
    take(record, at, projectionCenterCommitted);
    take(record, at, strainCommitted);
    take(record, at, stateCommitted);
    take(record, at, tangentCommitted);
    // the record holds no stage: its tangent is taken as that of the stage the family is in
    tangentStageCommitted = stage;
    // Must come last, as it copies the received committed members into the trial ones.
    restoreCommitted();
    return 0;
}

void BoundingCamClay::Print(TVL_Stream &s, int) { s << "BoundingCamClay\n"; }
