/*
 * Wraps a copy of a uniaxial material and finds, by a root search on the inner law's stress, the
 * strain at which it carries a prescribed stress. The search runs once in the constructor and
 * leaves the inner object committed at the strain it ended on. From then on that strain is added
 * to incoming strains, and the other response and state calls are forwarded. Both the strain and
 * the wanted stress travel in the record, since copying needs the stress and stepping needs the
 * strain.
 */
#include "material/uniaxial/InitStressMaterial.h"

#include <cmath>

#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "material/WrappedMaterialRecord.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

// The search reads sigInit and drives theMaterial, so it can run only after the initialisers have
// set both.
InitStressMaterial::InitStressMaterial(int tag, UniaxialMaterial &material, double sig0)
    : UniaxialMaterial(tag, 48), theMaterial(material.getCopy()), epsInit(0.0), sigInit(sig0), found(false) {
    findInitialStrain();
}

InitStressMaterial::~InitStressMaterial() { delete theMaterial; }

// Each probe leaves the inner law's trial state at the given strain but does not commit it, so the
// search commits nothing until it has finished.
double InitStressMaterial::stressMismatch(double strain) {
    theMaterial->setTrialStrain(strain, 0.0);
    return theMaterial->getStress() - sigInit;
}

// Root of r(e) = sigma(e) - sigInit by bracketing: march out from e = 0 in the direction of
// sigInit with steps that double until r changes sign, then close the bracket with the Illinois
// variant of regula falsi. No tangent is divided by, so flat branches cannot send the search off.
void InitStressMaterial::findInitialStrain() {
    const double tol = 1.0e-12;
    double a = 0.0;
    double ra = stressMismatch(a);
    double e = a, r = ra;

    // If the stress at zero strain already matches, as for sigInit = 0 on a law that is
    // stress-free there, the search is skipped and epsInit stays 0.
    if (std::fabs(ra) > tol) {
        double k = theMaterial->getInitialTangent();
        // The negated comparison also catches NaN, which fails every ordering test. A zero,
        // infinite or NaN stiffness is replaced by 1 so that the first step can be computed.
        if (!(std::fabs(k) > 0.0) || !std::isfinite(k))
            k = 1.0;
        // The first step is the elastic guess: with sigInit = 10, zero stress at the origin and a
        // stiffness of 200, it is 10 / 200 = 0.05, which a linear law meets at once. If the guess
        // is short, the probes go on at 0.15 and 0.35.
        double step = -ra / k;
        if (step == 0.0)
            step = 1.0e-6;

        double b = a, rb = ra;
        bool bracketed = false;
        for (int i = 0; i < 200 && !bracketed; i++) {
            b = a + step;
            rb = stressMismatch(b);
            if (std::fabs(rb) <= tol || (rb > 0.0) != (ra > 0.0)) {
                bracketed = true;
            } else {
                // The last point with the old sign becomes the near end, so the final bracket is
                // only as wide as the last step.
                a = b;
                ra = rb;
                step *= 2.0;
            }
        }

        e = b;
        r = rb;
        if (bracketed && std::fabs(rb) > tol) {
            int side = 0;
            for (int i = 0; i < 500; i++) {
                // Zero of the straight line through both ends: a = 0, ra = -10, b = 2, rb = 30
                // gives e = 20 / 40 = 0.5.
                e = (a * rb - b * ra) / (rb - ra);
                // Round-off can put e on or beyond an end, or make it NaN; the midpoint then still
                // shrinks the bracket.
                if (!(e > std::fmin(a, b) && e < std::fmax(a, b)))
                    e = 0.5 * (a + b);
                r = stressMismatch(e);
                if (std::fabs(r) <= tol || std::fabs(b - a) <= 1.0e-15 * std::fmax(1.0, std::fabs(e)))
                    break;
                if ((r > 0.0) == (rb > 0.0)) {
                    b = e;
                    rb = r;
                    // When b moves twice running, a has become stale. Halving its residual, say
                    // from -10 to -5, pulls the next e towards a while keeping the sign that marks
                    // the bracket. The other branch mirrors this for b.
                    if (side == -1)
                        ra *= 0.5;
                    side = -1;
                } else {
                    a = e;
                    ra = r;
                    if (side == 1)
                        rb *= 0.5;
                    side = 1;
                }
            }
        }
    }

    // accept a mismatch at round-off level of the stress
    found = std::fabs(r) <= std::fmax(tol, 1.0e-10 * std::fabs(sigInit));
    // The accepted mismatch grows with the stress: sigInit = 400 allows 4e-8, while below 0.01 in
    // magnitude the absolute 1e-12 governs. If the search failed, epsInit is still the last strain
    // probed.
    epsInit = e;
    if (found) {
        theMaterial->setTrialStrain(epsInit, 0.0);
    } else {
        errorStream << "WARNING: InitStressMaterial - could not find initStrain to within tol for material: "
                    << getTag() << " wanted sigInit: " << sigInit << " using tStress: " << theMaterial->getStress()
                    << "\n";
    }
    // Runs on failure too, so the inner law's committed state corresponds to epsInit in either
    // case.
    theMaterial->commitState();
}

int InitStressMaterial::setTrialStrain(double strain, double strainRate) {
    return theMaterial->setTrialStrain(strain + epsInit, strainRate);
}
double InitStressMaterial::getStrain() { return theMaterial->getStrain(); }
double InitStressMaterial::getStrainRate() { return theMaterial->getStrainRate(); }
double InitStressMaterial::getStress() { return theMaterial->getStress(); }
double InitStressMaterial::getTangent() { return theMaterial->getTangent(); }
double InitStressMaterial::getInitialTangent() { return theMaterial->getInitialTangent(); }
double InitStressMaterial::getDampingTangent() { return theMaterial->getDampingTangent(); }
int InitStressMaterial::commitState() { return theMaterial->commitState(); }
int InitStressMaterial::revertToLastCommit() { return theMaterial->revertToLastCommit(); }

int InitStressMaterial::revertToStart() {
    int res = theMaterial->revertToStart();
    // The strain found at construction is used again; no new search is made.
    res += theMaterial->setTrialStrain(epsInit, 0.0);
    res += theMaterial->commitState();
    return res;
}

int InitStressMaterial::setParameter(const char **argv, int argc, Parameter &param) {
    return theMaterial->setParameter(argv, argc, param);
}
double InitStressMaterial::getStressSensitivity(int gradNumber, bool conditional) {
    return theMaterial->getStressSensitivity(gradNumber, conditional);
}
double InitStressMaterial::getInitialTangentSensitivity(int gradNumber) {
    return theMaterial->getInitialTangentSensitivity(gradNumber);
}
int InitStressMaterial::commitSensitivity(double strainGradient, int gradNumber, int numGrads) {
    return theMaterial->commitSensitivity(strainGradient, gradNumber, numGrads);
}

// Passes the wanted stress, not epsInit, so the new object runs its own search on its copy of the
// inner law.
UniaxialMaterial *InitStressMaterial::getCopy() { return new InitStressMaterial(getTag(), *theMaterial, sigInit); }

void InitStressMaterial::Print(TVL_Stream &s, int flag) {
    s << "InitStressMaterial tag: " << getTag() << "\n";
    s << "\tMaterial: " << theMaterial->getTag() << "\n";
    s << "\tinitital strain: " << epsInit << "\n";
}

InitStressMaterial::InitStressMaterial()
    : UniaxialMaterial(0, 48), theMaterial(nullptr), epsInit(0.0), sigInit(0.0), found(false) {}

static const WrappedMaterialRecord::Texts &recordTexts() {
    static const WrappedMaterialRecord::NamedTexts texts("InitStressMaterial", WrappedMaterialRecord::TheID);
    return texts.get();
}

// Record: an ID of 3 (tag, inner class tag, inner database tag), a Vector of the initial strain
// with the initial stress appended (a copy of the received material searches for it again), then
// the inner material's own.
int InitStressMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector values(2);
    values(0) = epsInit;
    values(1) = sigInit;
    int result = 0;
    return -WrappedMaterialRecord::send(*this, theMaterial, &values, commitTag, theChannel, recordTexts(), result);
}

int InitStressMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector values(2);
    int result = 0;
    const int failed = WrappedMaterialRecord::recv(*this, theMaterial, &values, commitTag, theChannel, theBroker,
                                                   recordTexts(), result);
    // The check comes before the assignments, so a refused record leaves epsInit and sigInit as
    // they were.
    if (failed == 0 &&
        !MaterialRecordChecks::stored(values, "InitStressMaterial", getTag(), {{0, "epsInit"}, {1, "sig0"}}))
        return -1;
    if (failed == 0 || failed == 4) {
        epsInit = values(0);
        sigInit = values(1);
    }
    return -failed;
}

void InitStressMaterial::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    theMaterial->auditSensitivity(audit);
}
