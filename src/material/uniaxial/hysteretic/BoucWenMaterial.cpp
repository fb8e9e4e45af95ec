/*
 * Integrates a smooth hysteretic stress-strain law one strain step at a time and differentiates
 * the result with respect to one chosen constant. A trial strain is solved for z from the
 * committed strain, z and energy, and the trial values replace these only on commit, so trials can
 * be repeated without adding up. The sensitivity methods reuse the converged trial z together with
 * the still open strain increment, so they belong after setTrialStrain and before commitState.
 * Their own history lies in a matrix with one column per gradient.
 */
#include "material/uniaxial/hysteretic/BoucWenMaterial.h"

#include <cmath>
#include <cstring>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

namespace {
// |z|^p with its limit 0 at z = 0
double absPow(double z, double p) { return z == 0.0 ? 0.0 : std::pow(std::fabs(z), p); }
}  // namespace

BoucWenMaterial::BoucWenMaterial(int tag, double a, double k, double nn, double g, double b, double A0, double dA,
                                 double dNu, double dEta, double tol, int maxIter)
    : UniaxialMaterial(tag, 17), alpha(a), ko(k), n(nn), gamma(g), beta(b), Ao(A0), deltaA(dA), deltaNu(dNu),
      deltaEta(dEta), tolerance(tol), maxNumIter(maxIter), activeParameter(0), lastIterations(0),
      sensitivityHistory(nullptr) {
    // The constants and the null history pointer must be set by now, because the reset computes
    // the initial tangent and tests the pointer.
    revertToStart();
}

// The history exists only once commitSensitivity has allocated it; deleting a null pointer does
// nothing.
BoucWenMaterial::~BoucWenMaterial() { delete sensitivityHistory; }

// At z = 0 and zero energy the slope dz/deps is Ao. With alpha = 0.1, ko = 100 and Ao = 1 this
// gives 10 + 90 = 100.
double BoucWenMaterial::getInitialTangent() { return alpha * ko + (1.0 - alpha) * ko * Ao; }

// Starts from the committed state and the same first guess on each call, so the result does not
// depend on earlier trials. Example with alpha = 0.1, ko = 100, n = 1, Ao = 1, gamma = beta = 0.5,
// no degradation and a first strain of 0.1: Newton goes from 0.01 to 0.1 / 1.1 = 0.0909, a second
// step confirms it, and the stress is 1 + 8.18 = 9.18.
int BoucWenMaterial::setTrialStrain(double eps, double) {
    trialStrain = eps;
    const double de = eps - committedStrain;
    const double kh = (1.0 - alpha) * ko;
    double z = 0.01;
    double change = 0.99;
    int count = 0;
    int result = 0;
    // at least one Newton step, whatever the tolerance
    do {
        // The energy depends on the unknown z, so A, nu and eta change with each iterate and their
        // derivatives enter fPrime.
        const double e = committedEnergy + kh * de * z;
        const double A = Ao - deltaA * e, nu = 1.0 + deltaNu * e, eta = 1.0 + deltaEta * e;
        const double Psi = gamma + beta * signum(de * z);
        const double Phi = A - absPow(z, n) * Psi * nu;
        const double f = z - committedZ - Phi / eta * de;
        const double ePrime = kh * de;
        const double PhiPrime = -deltaA * ePrime - (z == 0.0 ? 0.0 : n * absPow(z, n - 1.0) * signum(z) * Psi * nu) -
                                absPow(z, n) * Psi * deltaNu * ePrime;
        const double etaPrime = deltaEta * ePrime;
        // Quotient rule on Phi / eta; the sign inside Psi is treated as constant.
        const double fPrime = 1.0 - ((PhiPrime * eta - Phi * etaPrime) / (eta * eta)) * de;
        if (std::fabs(fPrime) < 1.0e-10) {
            errorStream << "WARNING: BoucWenMaterial::setTrialStrain() -- zero derivative " << "\n"
                        << " in Newton-Raphson scheme" << "\n";
            result = -1;
            break;
        }
        // Convergence is judged by the size of this step in z, not by the residual f.
        const double zNew = z - f / fPrime;
        change = std::fabs(z - zNew);
        z = zNew;
        count++;
    } while (change > tolerance && count < maxNumIter);
    lastIterations = count;
    if (result == 0 && change > tolerance) {
        errorStream << "WARNING: BoucWenMaterial::setTrialStrain() -- did not" << "\n"
                    << " find the root z_{i+1}, after " << maxNumIter << " iterations" << "\n"
                    << " and norm: " << change << "\n";
        result = -1;
    }
    // The trial state is written even when the result is -1, then from the last iterate.
    Tz = z;
    trialStress = alpha * ko * eps + kh * z;
    trialEnergy = committedEnergy + kh * de * z;
    if (z == 0.0) {
        trialTangent = ko;
    } else {
        const double e = trialEnergy;
        const double A = Ao - deltaA * e, nu = 1.0 + deltaNu * e, eta = 1.0 + deltaEta * e;
        // For de = 0 signum gives -1, so a held strain takes the tangent with Psi = gamma - beta.
        const double Psi = gamma + beta * signum(de * z);
        const double Phi = A - absPow(z, n) * Psi * nu;
        // b collects how A, nu and eta change Phi / eta per unit of energy.
        const double b = deltaA / eta + absPow(z, n) * Psi * deltaNu / eta + Phi * deltaEta / (eta * eta);
        // Derivative of the discrete step rather than of the rate equation, including the energy's
        // own dependence on z, so it is consistent with the stress just computed. In the example
        // above it is 0.909 / 1.1 = 0.826, and the tangent is 10 + 90 * 0.826 = 84.4.
        const double dzdeps = (Phi / eta - de * b * kh * z) /
                              (1.0 + signum(z) * n * absPow(z, n - 1.0) * Psi * nu * de / eta + de * b * kh * de);
        trialTangent = alpha * ko + kh * dzdeps;
    }
    return result;
}

// Closes the strain increment: afterwards trial minus committed strain is zero, which is why
// commitSensitivity has to run first.
int BoucWenMaterial::commitState() {
    committedStrain = trialStrain;
    committedZ = Tz;
    committedEnergy = trialEnergy;
    return 0;
}

// Clears the state and the sensitivity values but keeps the constants, the active parameter and
// the size of the history matrix.
int BoucWenMaterial::revertToStart() {
    trialStrain = committedStrain = Tz = committedZ = trialEnergy = committedEnergy = trialStress = 0.0;
    trialTangent = getInitialTangent();
    if (sensitivityHistory != nullptr)
        sensitivityHistory->Zero();
    return 0;
}

// The caller owns the copy. It carries the trial and committed state, but starts with no active
// parameter and no sensitivity history.
UniaxialMaterial *BoucWenMaterial::getCopy() {
    BoucWenMaterial *c = new BoucWenMaterial(getTag(), alpha, ko, n, gamma, beta, Ao, deltaA, deltaNu, deltaEta,
                                             tolerance, maxNumIter);
    c->trialStrain = trialStrain;
    c->committedStrain = committedStrain;
    c->Tz = Tz;
    c->committedZ = committedZ;
    c->trialEnergy = trialEnergy;
    c->committedEnergy = committedEnergy;
    c->trialStress = trialStress;
    c->trialTangent = trialTangent;
    return c;
}

int BoucWenMaterial::setParameter(const char **argv, int argc, Parameter &param) {
    // The position plus one is the parameter id, so "Ao" gives 6. The same order is relied on in
    // updateParameter, in zSensitivity and in the id tests of the other sensitivity methods.
    static const char *const names[] = {"alpha", "ko", "n", "gamma", "beta", "Ao", "deltaA", "deltaNu", "deltaEta"};
    if (argc < 1)
        return -1;
    for (int i = 0; i < 9; i++)
        if (std::strcmp(argv[0], names[i]) == 0)
            return param.addTarget(i + 1, this);
    return -1;
}

// Changes the constant in place; stress and tangent follow only at the next setTrialStrain.
int BoucWenMaterial::updateParameter(int id, Information &info) {
    double *targets[9] = {&alpha, &ko, &n, &gamma, &beta, &Ao, &deltaA, &deltaNu, &deltaEta};
    if (id < 1 || id > 9)
        return -1;
    *targets[id - 1] = info.theDouble;
    return 0;
}

int BoucWenMaterial::activateParameter(int id) {
    activeParameter = id;
    return 0;
}

// Derivative of the backward-Euler residual with respect to the active constant, solved for dz.
double BoucWenMaterial::zSensitivity(int g, double dde, double &dE) const {
    // One entry is set to 1 for the active constant. With an id outside 1 to 9 all stay zero, and
    // only the history and dde contribute.
    double d[10] = {0.0};
    if (activeParameter >= 1 && activeParameter <= 9)
        d[activeParameter] = 1.0;
    const double dalpha = d[1], dko = d[2], dn = d[3], dgamma = d[4], dbeta = d[5], dAo = d[6], ddeltaA = d[7],
                 ddeltaNu = d[8], ddeltaEta = d[9];
    // Without a stored column the committed derivatives count as zero.
    double dzc = 0.0, dec = 0.0;
    if (sensitivityHistory != nullptr && g < sensitivityHistory->noCols()) {
        dzc = (*sensitivityHistory)(0, g);
        dec = (*sensitivityHistory)(1, g);
    }
    const double z = Tz, de = trialStrain - committedStrain, e = trialEnergy;
    const double A = Ao - deltaA * e, nu = 1.0 + deltaNu * e, eta = 1.0 + deltaEta * e;
    const double Psi = gamma + beta * signum(de * z);
    const double zn = absPow(z, n);
    const double Phi = A - zn * Psi * nu;
    const double kh = (1.0 - alpha) * ko;
    const double r = de / eta;
    // Leaves out the part kh * de * dz, since dz is still unknown; that part is moved into Q.
    dE = dec + (-dalpha * ko + (1.0 - alpha) * dko) * de * z + kh * dde * z;
    // The derivative of |z|^n by n is |z|^n ln|z|. The test keeps the logarithm from being
    // evaluated for the other constants.
    const double lnTerm = dn != 0.0 ? std::log(std::fabs(z)) * zn * r * dn * Psi * nu : 0.0;
    const double N = r * (dAo - e * ddeltaA - deltaA * dE) + dzc - lnTerm -
                     (signum(z * de) * dbeta + dgamma) * zn * r * nu - zn * r * Psi * (deltaNu * dE + e * ddeltaNu) -
                     (Phi / (eta * eta)) * (deltaEta * dE + e * ddeltaEta) * de + (Phi / eta) * dde;
    // Equals fPrime of the Newton solve at the converged z, and also the denominator of dzdeps, so
    // a change to the law must reach all three. It divides by |z| and needs z nonzero.
    const double Q = signum(z) * (zn * r * n / std::fabs(z)) * Psi * nu + 1.0 + r * kh * de * deltaA +
                     kh * de * deltaNu * zn * r * Psi + kh * de * deltaEta * (Phi / (eta * eta)) * de;
    return N / Q;
}

double BoucWenMaterial::getStressSensitivity(int g, bool) {
    if (Tz == 0.0) {
        if (trialStrain == 0.0)
            return 0.0;
        errorStream << "ERROR: BoucWenMaterial::getStressSensitivity() is called " << "\n"
                    << " is called with zero hysteretic deformation Tz." << "\n";
    }
    double depsc = 0.0;
    if (sensitivityHistory != nullptr && g < sensitivityHistory->noCols())
        depsc = (*sensitivityHistory)(2, g);
    double dE;
    // The trial strain is held fixed, so the increment changes only through the committed strain,
    // hence the minus sign.
    const double dz = zSensitivity(g, -depsc, dE);
    const double dalpha = activeParameter == 1 ? 1.0 : 0.0, dko = activeParameter == 2 ? 1.0 : 0.0;
    // Product rule on alpha * ko * eps + (1 - alpha) * ko * z.
    return (dalpha * ko + alpha * dko) * trialStrain + (-dalpha * ko + (1.0 - alpha) * dko) * Tz +
           (1.0 - alpha) * ko * dz;
}

double BoucWenMaterial::getInitialTangentSensitivity(int) {
    const double dalpha = activeParameter == 1 ? 1.0 : 0.0, dko = activeParameter == 2 ? 1.0 : 0.0;
    const double dAo = activeParameter == 6 ? 1.0 : 0.0;
    // With alpha = 0.1, ko = 100 and Ao = 1 the derivatives are 0 for alpha, 1 for ko and 90 for
    // Ao.
    return dalpha * (ko - ko * Ao) + dko * (alpha + (1.0 - alpha) * Ao) + dAo * (1.0 - alpha) * ko;
}

int BoucWenMaterial::commitSensitivity(double strainGradient, int g, int numGrads) {
    // The division by |z| in zSensitivity rules out z = 0; the history then stays as it was.
    if (Tz == 0.0)
        return 0;
    if (sensitivityHistory == nullptr) {
        // Rows hold the derivatives of z, energy and strain. The first call fixes the number of
        // columns, and a later g beyond it returns -1.
        sensitivityHistory = new Matrix(3, numGrads);
        sensitivityHistory->Zero();
    }
    if (g >= sensitivityHistory->noCols())
        return -1;
    const double depsc = (*sensitivityHistory)(2, g);
    double dE;
    // Must come before the column is overwritten, because zSensitivity reads the previous step's
    // values from it.
    const double dz = zSensitivity(g, strainGradient - depsc, dE);
    // Supplies the kh * de * dz part of the energy derivative that dE lacks.
    const double de = trialStrain - committedStrain;
    (*sensitivityHistory)(0, g) = dz;
    (*sensitivityHistory)(1, g) = dE + (1.0 - alpha) * ko * de * dz;
    (*sensitivityHistory)(2, g) = strainGradient;
    return 0;
}

// Writes the constants only, not the current state.
void BoucWenMaterial::Print(TVL_Stream &s, int) {
    s << "BoucWenMaterial, tag: " << getTag() << "\n";
    s << "  alpha: " << alpha << "\n";
    s << "  ko: " << ko << "\n";
    s << "  n: " << n << "\n";
    s << "  gamma: " << gamma << "\n";
    s << "  beta: " << beta << "\n";
    s << "  Ao: " << Ao << "\n";
    s << "  deltaA: " << deltaA << "\n";
    s << "  deltaNu: " << deltaNu << "\n";
    s << "  deltaEta: " << deltaEta << "\n";
}
