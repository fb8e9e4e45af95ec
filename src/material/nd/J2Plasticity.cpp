/*
 * Integrates von Mises plasticity with saturating plus linear isotropic hardening and optional
 * viscosity, on full 3x3 tensors. A layout class writes strain and runs plasticIntegrator, which
 * starts from the committed plastic state and leaves stress, tangent and a trial plastic state;
 * commitState then makes that trial state the committed one. condenseOutOfPlane wraps the same
 * integrator to drive stress[2][2] to zero. Saving writes the committed plastic state first and
 * the last trial's answer second, and receiving must read them in that order.
 */
#include "material/nd/J2Plasticity.h"

#include <cmath>
#include <cstring>

#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/StepState.h"
#include "material/nd/J2AxiSymm.h"
#include "material/nd/J2PlaneStrain.h"
#include "material/nd/J2PlaneStress.h"
#include "material/nd/J2PlateFiber.h"
#include "material/nd/J2ThreeDimensional.h"
#include "channel/Channel.h"
#include "core/ModelReceive.h"
#include "core/Vector.h"

// One tensor shared by all J2 objects: it holds the moduli of whichever object last ran
// fillInitialTangent, so each reader refills it first.
double J2Plasticity::initialTangentTensor[3][3][3][3];

namespace {
// Converts a uniaxial yield stress to the radius of the yield surface in the norm of the
// deviatoric stress: 300 gives 244.95.
const double sqrtTwoThirds = std::sqrt(2.0 / 3.0);

// Fourth-order identities: volumetric 1 (x) 1 and deviatoric I_sym - 1/3 1 (x) 1, tabulated once.
struct Identities {
    double vol[3][3][3][3], dev[3][3][3][3];
    Identities() {
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                for (int k = 0; k < 3; k++)
                    for (int l = 0; l < 3; l++) {
                        double v = (i == j && k == l) ? 1.0 : 0.0;
                        // The symmetric identity splits shear over both index orders:
                        // dev[0][1][0][1] is 0.5, so 2G times it gives G. On the normal entries,
                        // dev[0][0][0][0] is 1 - 1/3 = 2/3 and dev[0][0][1][1] is -1/3.
                        double sym = 0.5 * ((i == k && j == l ? 1.0 : 0.0) + (i == l && j == k ? 1.0 : 0.0));
                        vol[i][j][k][l] = v;
                        dev[i][j][k][l] = sym - v / 3.0;
                    }
    }
};
const Identities identities;
inline double volIdentity(int i, int j, int k, int l) { return identities.vol[i][j][k][l]; }
inline double devIdentity(int i, int j, int k, int l) { return identities.dev[i][j][k][l]; }

}  // namespace

J2Plasticity::J2Plasticity(int tag, int classTag, double k, double g, double s0, double sInf, double d, double h,
                           double viscosity, double r)
    : NDMaterial(tag, classTag), K(k), G(g), sigma0(s0), sigmaInf(sInf), delta(d), H(h), eta(viscosity), rho(r) {
    // The state must be zero before the integrator reads it. At zero strain and a positive sigma0
    // the step is elastic, so a new material already answers with the elastic tangent.
    zeroState();
    std::memset(tangent, 0, sizeof(tangent));
    plasticIntegrator();
}

J2Plasticity::J2Plasticity() : J2Plasticity(0, 0, 0, 0, 0, 0, 0, 0, 0, 0) {}

void J2Plasticity::zeroState() {
    eqPlasticStrain = trialEqPlasticStrain = 0.0;
    std::memset(plasticStrain, 0, sizeof(plasticStrain));
    std::memset(trialPlasticStrain, 0, sizeof(trialPlasticStrain));
    std::memset(stress, 0, sizeof(stress));
    std::memset(strain, 0, sizeof(strain));
}

// Carries over the committed and trial plastic state as well as the last strain, stress and
// tangent, so the copy can answer before it gets a trial of its own. The class tag is not copied;
// it stays as the constructor set it.
void J2Plasticity::copyStateFrom(const J2Plasticity &o) {
    setTag(o.getTag());
    setDbTag(o.getDbTag());
    K = o.K, G = o.G, sigma0 = o.sigma0, sigmaInf = o.sigmaInf, delta = o.delta, H = o.H, eta = o.eta;
    std::memcpy(plasticStrain, o.plasticStrain, sizeof(plasticStrain));
    std::memcpy(trialPlasticStrain, o.trialPlasticStrain, sizeof(trialPlasticStrain));
    eqPlasticStrain = o.eqPlasticStrain;
    trialEqPlasticStrain = o.trialEqPlasticStrain;
    std::memcpy(stress, o.stress, sizeof(stress));
    std::memcpy(tangent, o.tangent, sizeof(tangent));
    std::memcpy(strain, o.strain, sizeof(strain));
    rho = o.rho;
}

// Yield stress at equivalent plastic strain xi: sigma0 at xi = 0, and for positive delta
// approaching sigmaInf + H * xi. With sigma0 = 300, sigmaInf = 400, delta = 10 and H = 100, xi =
// 0.1 gives 400 - 36.79 + 10 = 373.21.
double J2Plasticity::hardeningStress(double xi) const {
    return sigmaInf + (sigma0 - sigmaInf) * std::exp(-delta * xi) + H * xi;
}

// Derivative of hardeningStress, needed by the Newton step and the tangent; it must change
// together with that function. The same constants at xi = 0.1 give 367.88 + 100 = 467.88.
double J2Plasticity::hardeningSlope(double xi) const { return -delta * (sigma0 - sigmaInf) * std::exp(-delta * xi) + H; }

void J2Plasticity::indexMap(int c, int &i, int &j) const {
    static const int map[6][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}, {2, 0}};
    // A component number outside 0 to 5 falls back to the 11 pair instead of reading past the
    // table.
    if (c < 0 || c > 5)
        c = 0;
    i = map[c][0];
    j = map[c][1];
}

// Radial return from the committed plastic state. With zero viscosity, or a time increment that is not
// positive, the viscous term eta/dt is dropped and the answer is the rate-independent one.
void J2Plasticity::plasticIntegrator() {
    // The tolerance follows the size of the yield stress: sigma0 = 300 gives 3e-6. The fallback of
    // 1 keeps it positive when neither yield stress is.
    double scale = sigma0 > 0.0 ? sigma0 : (sigmaInf > 0.0 ? sigmaInf : 1.0);
    const double tol = 1.0e-8 * scale;
    const double etaOverDt = (eta > 0.0 && ops_Dt > 0.0) ? eta / ops_Dt : 0.0;
    const double twoG = 2.0 * G;

    double tr = strain[0][0] + strain[1][1] + strain[2][2];
    double e[3][3], sTrial[3][3], N[3][3];
    double norm = 0.0;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            e[i][j] = strain[i][j] - (i == j ? tr / 3.0 : 0.0);
            // The trial stress assumes no new plastic flow. plasticStrain is subtracted from the
            // deviator alone, since plastic flow has no volumetric part.
            sTrial[i][j] = twoG * (e[i][j] - plasticStrain[i][j]);
            norm += sTrial[i][j] * sTrial[i][j];
        }
    norm = std::sqrt(norm);
    // A vanishing deviator has no direction; a zero inverse makes N zero and avoids a division by
    // zero.
    double inverseNorm = norm > tol ? 1.0 / norm : 0.0;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            N[i][j] = sTrial[i][j] * inverseNorm;

    // Yield test against the committed hardening level. Only a positive f starts plastic flow; a
    // stress exactly on the surface is treated as elastic.
    double f = norm - sqrtTwoThirds * hardeningStress(eqPlasticStrain);
    double gamma = 0.0, c = 0.0;
    double s[3][3];
    if (f > 0.0) {
        int passes = 0;
        while (true) {
            double xi = eqPlasticStrain + sqrtTwoThirds * gamma;
            // Newton solve for the plastic multiplier, with r the remaining yield excess and dr
            // its derivative in gamma. Take G = 80, a constant yield stress of 300, no viscosity
            // and norm = 260: the first r is 260 - 244.95 = 15.05, dr is -160 and gamma becomes
            // 0.0941; the second r is zero within rounding and ends the loop.
            double r = norm - twoG * gamma - sqrtTwoThirds * hardeningStress(xi) - etaOverDt * gamma;
            double dr = -twoG - (2.0 / 3.0) * hardeningSlope(xi) - etaOverDt;
            gamma -= r / dr;
            passes++;
            // After the 26th update the loop reports and continues with the last gamma. The method
            // returns nothing, so callers see this only in the error stream.
            if (passes > 25) {
                errorStream << "More than " << 25 << " iterations in constituive subroutine J2-plasticity \n";
                break;
            }
            if (std::fabs(r) <= tol)
                break;
        }
        // Shortening gamma by one part in 1e8 leaves the stress very slightly outside the yield
        // surface rather than on it.
        gamma *= 0.99999999;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) {
                // Flow is added to the committed strain, not to the previous trial, so repeated
                // trials within a step do not accumulate. N has zero trace, so the plastic strain
                // stays deviatoric.
                trialPlasticStrain[i][j] = plasticStrain[i][j] + gamma * N[i][j];
                s[i][j] = twoG * (e[i][j] - trialPlasticStrain[i][j]);
            }
        trialEqPlasticStrain = eqPlasticStrain + sqrtTwoThirds * gamma;
        // theta is the negative of dr taken at the final gamma, so the tangent below uses the same
        // hardening and viscous terms as the solve.
        double theta = twoG + (2.0 / 3.0) * hardeningSlope(trialEqPlasticStrain) + etaOverDt;
        c = 1.0 / theta;
    } else {
        // An earlier trial in the same step may have been plastic, so the trial state must be
        // reset to the committed one; otherwise commitState would store flow that this strain did
        // not cause.
        std::memcpy(trialPlasticStrain, plasticStrain, sizeof(plasticStrain));
        trialEqPlasticStrain = eqPlasticStrain;
        std::memcpy(s, sTrial, sizeof(s));
    }
    // Pressure is purely elastic: the volume strain times K is added to the diagonal after the
    // deviatoric return.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            stress[i][j] = s[i][j] + (i == j ? K * tr : 0.0);

    double fourG2 = twoG * twoG;
    int pairs[6][2];
    // indexMap must give six different symmetric pairs here; the four mirrored writes below then
    // reach all 81 entries of the tangent.
    for (int a = 0; a < 6; a++)
        indexMap(a, pairs[a][0], pairs[a][1]);
    for (int a = 0; a < 6; a++) {
        int i = pairs[a][0], j = pairs[a][1];
        for (int b = 0; b < 6; b++) {
            int k = pairs[b][0], l = pairs[b][1];
            double I4 = devIdentity(i, j, k, l), NN = N[i][j] * N[k][l];
            // The first two terms are the elastic stiffness. The c term removes stiffness along
            // the flow direction, and the gamma term accounts for that direction turning as the
            // strain changes. In an elastic step c and gamma are both 0, which leaves the elastic
            // stiffness.
            double v = K * volIdentity(i, j, k, l) + twoG * I4 - fourG2 * c * NN -
                       fourG2 * gamma * inverseNorm * (I4 - NN);
            tangent[i][j][k][l] = tangent[j][i][k][l] = tangent[i][j][l][k] = tangent[j][i][l][k] = v;
        }
    }
}

// Uses only K and G, so the result does not depend on strain or plastic history.
void J2Plasticity::fillInitialTangent() {
    for (int a = 0; a < 6; a++) {
        int i, j;
        indexMap(a, i, j);
        for (int b = 0; b < 6; b++) {
            int k, l;
            indexMap(b, k, l);
            double v = K * volIdentity(i, j, k, l) + 2.0 * G * devIdentity(i, j, k, l);
            initialTangentTensor[i][j][k][l] = initialTangentTensor[j][i][k][l] = initialTangentTensor[i][j][l][k] =
                initialTangentTensor[j][i][l][k] = v;
        }
    }
}

int J2Plasticity::commitState() {
    // Once a step is committed, the answer received with a record must no longer replace later
    // trials.
    heldFromRecord = false;
    std::memcpy(plasticStrain, trialPlasticStrain, sizeof(plasticStrain));
    eqPlasticStrain = trialEqPlasticStrain;
    return 0;
}

int J2Plasticity::revertToStart() {
    heldFromRecord = false;
    // While the initial-state analysis flag is set, the strain, stress and plastic history are
    // kept.
    if (!theInitialStateAnalysisFlag)
        zeroState();
    return 0;
}

// Builds the requested layout from the tag and constants alone: strain and plastic history are not
// passed on, unlike a copy made through copyStateFrom. The caller receives a newly allocated
// object.
NDMaterial *J2Plasticity::getCopy(const char *type) {
    int tag = getTag();
    if (strcmp(type, "PlaneStress2D") == 0 || strcmp(type, "PlaneStress") == 0)
        return new J2PlaneStress(tag, K, G, sigma0, sigmaInf, delta, H, eta, rho);
    if (strcmp(type, "PlaneStrain2D") == 0 || strcmp(type, "PlaneStrain") == 0)
        return new J2PlaneStrain(tag, K, G, sigma0, sigmaInf, delta, H, eta, rho);
    if (strcmp(type, "AxiSymmetric2D") == 0 || strcmp(type, "AxiSymmetric") == 0)
        return new J2AxiSymm(tag, K, G, sigma0, sigmaInf, delta, H, eta, rho);
    if (strcmp(type, "ThreeDimensional") == 0 || strcmp(type, "3D") == 0)
        return new J2ThreeDimensional(tag, K, G, sigma0, sigmaInf, delta, H, eta, rho);
    if (strcmp(type, "PlateFiber") == 0)
        return new J2PlateFiber(tag, K, G, sigma0, sigmaInf, delta, H, eta, rho);
    return NDMaterial::getCopy(type);
}

// The general form is a prototype only: these report and return harmless values.
NDMaterial *J2Plasticity::getCopy() {
    errorStream << "J2Plasticity::getCopy -- subclass responsibility\n";
    return nullptr;
}
const char *J2Plasticity::getType() const {
    errorStream << "J2Plasticity::getType -- subclass responsibility\n";
    return "J2Plasticity";
}
int J2Plasticity::getOrder() const {
    errorStream << "J2Plasticity::getOrder -- subclass responsibility\n";
    return 0;
}

void J2Plasticity::Print(TVL_Stream &s, int) {
    // the general form (class tag 0) has no layout of its own
    s << "\n" << "J2-Plasticity : " << (getClassTag() == 0 ? "J2Plasticity" : getType()) << "\n";
    s << "Bulk Modulus =   " << K << "\n";
    s << "Shear Modulus =  " << G << "\n";
    s << "Sigma_0 =        " << sigma0 << "\n";
    s << "Sigma_infty =    " << sigmaInf << "\n";
    s << "Delta =          " << delta << "\n";
    s << "H =              " << H << "\n";
    s << "Eta =            " << eta << "\n";
    s << "Rho =            " << rho << "\n";
    s << "\n";
}

// Out-of-plane condensation of the plane-stress and plate-fiber forms.
int J2Plasticity::condenseOutOfPlane(int n, double tolFloor, const char *className) {
    int passes = 0;
    while (true) {
        // Each pass integrates again from the same committed plastic state, so these iterations
        // add no plastic strain of their own. The search starts from the strain[2][2] the caller
        // left in place.
        plasticIntegrator();
        double s33 = stress[2][2];
        double scale = 0.0;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                scale += stress[i][j] * stress[i][j];
        scale = std::sqrt(scale);
        // The larger of the caller's floor and a relative bound applies: a stress norm of 500
        // gives a bound of 5e-8. The floor keeps the test reachable when the stress is near zero.
        double tol = tolFloor > 1.0e-10 * scale ? tolFloor : 1.0e-10 * scale;
        if (std::fabs(s33) <= tol)
            break;
        // A zero out-of-plane stiffness would divide by zero below, so it takes the same failure
        // exit as too many passes. On this exit the tangent has not been condensed.
        if (tangent[2][2][2][2] == 0.0 || ++passes > 25) {
            errorStream << "More than " << 25 << " iterations in setTrialStrain of " << className << " \n";
            return -1;
        }
        // Newton step on the out-of-plane strain, using the consistent tangent from the pass just
        // made.
        strain[2][2] -= s33 / tangent[2][2][2][2];
    }
    double d3333 = tangent[2][2][2][2];
    double t[6][6];
    // Eliminates the out-of-plane strain under zero out-of-plane stress. Results are gathered in t
    // first, so that each one is formed from the uncondensed tangent before entries are
    // overwritten.
    for (int a = 0; a < n; a++) {
        int i, j;
        indexMap(a, i, j);
        for (int b = 0; b < n; b++) {
            int k, l;
            indexMap(b, k, l);
            t[a][b] = tangent[i][j][k][l] - tangent[i][j][2][2] * tangent[2][2][k][l] / d3333;
        }
    }
    for (int a = 0; a < n; a++) {
        int i, j;
        indexMap(a, i, j);
        for (int b = 0; b < n; b++) {
            int k, l;
            indexMap(b, k, l);
            tangent[i][j][k][l] = tangent[j][i][k][l] = tangent[i][j][l][k] = tangent[j][i][l][k] = t[a][b];
        }
    }
    return 0;
}

// Applies the same elimination to the elastic stiffness and writes into D, leaving the shared
// tensor uncondensed. A normal diagonal of 240 with coupling 80 becomes 240 - 80 * 80 / 240 =
// 213.33.
void J2Plasticity::condensedInitialTangent(Matrix &D, int n) {
    fillInitialTangent();
    double d3333 = initialTangentTensor[2][2][2][2];
    for (int a = 0; a < n; a++) {
        int i, j;
        indexMap(a, i, j);
        for (int b = 0; b < n; b++) {
            int k, l;
            indexMap(b, k, l);
            D(a, b) = initialTangentTensor[i][j][k][l] -
                      initialTangentTensor[i][j][2][2] * initialTangentTensor[2][2][k][l] / d3333;
        }
    }
}

// Record: one Vector of 19 (tag, the seven constants, rho, the committed equivalent plastic strain,
// the committed plastic strain tensor row by row), then one Vector of the state the material
// answers with until its next trial - the strain, stress and tangent tensors of the last trial,
// which the commit took as its own (the consistent tangent of a plastic step is not what a trial
// at the committed strain gives, and the plane forms start their out-of-plane iteration from the
// last strain).
int J2Plasticity::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(19);
    const double v[10] = {double(getTag()), K, G, sigma0, sigmaInf, delta, H, eta, rho, eqPlasticStrain};
    for (int i = 0; i < 10; i++)
        data(i) = v[i];
    // The tensor starts at entry 10, row by row: plasticStrain[1][2] goes to 10 + 3 + 2 = 15.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            data(10 + 3 * i + j) = plasticStrain[i][j];
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "J2Plasticity::sendSelf - failed to send vector to channel\n";
        return -1;
    }
    return sendTrialState(commitTag, theChannel);
}

// K and G must be positive and eta must not be negative; the plastic strain entries from 10 onward
// are checked for finite values.
bool J2Plasticity::storedValuesAccepted(const Vector &data, int tag, const char *className) {
    using RecordChecks::positive;
    return MaterialRecordChecks::stored(data, className, tag,
                                        {{1, "K", positive}, {2, "G", positive}, {3, "sig0"}, {4, "sigInf"},
                                         {5, "delta"}, {6, "H"}, {7, "eta", RecordChecks::nonNegative}, {8, "rho"},
                                         {9, "eqPlasticStrain"}}) &&
           RecordChecks::finiteEntries(data, className, tag, "state entry", 10, data.Size());
}

int J2Plasticity::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(19);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "J2Plasticity::recvSelf - failed to recv vector from channel\n";
        return -1;
    }
    // the integers of the record, as the class writes them
    int stored0;
    // No member is assigned until the tag and the values have been accepted, so a record refused
    // here leaves the material as it was.
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "J2Plasticity::recvSelf - failed to recv vector from channel\n";
        return -1;
    }
    if (!storedValuesAccepted(data, stored0, "J2Plasticity"))
        return -1;
    setTag(stored0);
    K = data(1), G = data(2), sigma0 = data(3), sigmaInf = data(4), delta = data(5), H = data(6), eta = data(7);
    rho = data(8);
    // Committed and trial values are set together; otherwise a commit before the next trial would
    // bring back the old trial state.
    eqPlasticStrain = trialEqPlasticStrain = data(9);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            plasticStrain[i][j] = trialPlasticStrain[i][j] = data(10 + 3 * i + j);
    return recvTrialState(commitTag, theChannel);
}

int J2Plasticity::sendTrialState(int commitTag, Channel &theChannel) {
    static Vector state(stateSize);
    // Strain takes entries 0 to 8, stress 9 to 17 and the tangent the 81 from 18, so stateSize
    // must cover 99. recvTrialState relies on the same offsets.
    std::memcpy(&state(0), &strain[0][0], sizeof(strain));
    std::memcpy(&state(9), &stress[0][0], sizeof(stress));
    std::memcpy(&state(18), &tangent[0][0][0][0], sizeof(tangent));
    if (theChannel.sendVector(getDbTag(), commitTag, state) < 0) {
        errorStream << "J2Plasticity::sendSelf - failed to send vector to channel\n";
        return -1;
    }
    return 0;
}

int J2Plasticity::recvTrialState(int commitTag, Channel &theChannel) {
    static Vector state(stateSize);
    if (theChannel.recvVector(getDbTag(), commitTag, state) < 0) {
        errorStream << "J2Plasticity::recvSelf - failed to recv vector from channel\n";
        return -1;
    }
    // The check comes before the copies, so non-finite entries never reach strain, stress or
    // tangent.
    if (!RecordChecks::finiteEntries(state, "J2Plasticity", getTag(), "trial state entry"))
        return -1;
    std::memcpy(&strain[0][0], &state(0), sizeof(strain));
    std::memcpy(&stress[0][0], &state(9), sizeof(stress));
    std::memcpy(&tangent[0][0][0][0], &state(18), sizeof(tangent));
    // This block copy relies on received holding strain, stress and tangent in record order and
    // without gaps.
    std::memcpy(&received, &state(0), sizeof(received));
    heldFromRecord = true;
    return 0;
}

// Returns true when the received answer has been put back and the caller must skip integration. It
// applies only while a model receive is active and no commit has cleared the flag. The strain the
// caller has just written is replaced by the received one, so strain, stress and tangent stay
// consistent with each other.
bool J2Plasticity::keepsReceivedTrial() {
    if (!ModelReceive::active() || !heldFromRecord)
        return false;
    std::memcpy(strain, received.strain, sizeof(strain));
    std::memcpy(stress, received.stress, sizeof(stress));
    std::memcpy(tangent, received.tangent, sizeof(tangent));
    return true;
}
