/*
 * Integrates a pressure-dependent yield cone with a tension cut-off and supplies stress, tangent
 * and state to the forms derived from it. A derived form writes its trial strain into the shared
 * six-component vector and calls returnMapping, which starts again from the committed values, so
 * repeated trials within a step do not build on each other. commitState promotes the trial values,
 * while revertToLastCommit and every failed integration go back through restoreCommitted. The
 * stage is one static value, so a change made through one object switches all of them. sendSelf
 * and recvSelf pass constants and committed state through one flat record whose order they must
 * share.
 */
#include "material/nd/soil/DruckerPrager.h"

#include "core/ModelReceive.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "domain/StepState.h"
#include "material/nd/soil/DruckerPrager3D.h"
#include "material/nd/soil/DruckerPragerPlaneStrain.h"
#include "material/nd/soil/SoilFormSupport.h"
#include "recorder/MaterialResponse.h"
#include "material/MaterialRecordChecks.h"

double DruckerPrager::stage = 2.0;

namespace {
const double sqrtTwoThirds = std::sqrt(2.0 / 3.0);
// The tension cut-off of the unsoftened cone, sqrt(2/3) sigma_y / rho; 1e10, out of reach, for rho 0.
double initialCutoffOf(double yield, double r) { return r != 0.0 ? sqrtTwoThirds * yield / r : 1.0e10; }
// The unit tensor in six-component order: volumetric terms act on the three normal components and
// leave the shears alone.
inline double kron(int i) { return i < 3 ? 1.0 : 0.0; }
// Deviatoric projection on engineering shear strains: 2/3 and -1/3 on the normal block, 1/2 on
// the shear diagonal.
inline double deviatoric(int i, int j) {
    if (i < 3 && j < 3)
        return i == j ? 2.0 / 3.0 : -1.0 / 3.0;
    return i == j ? 0.5 : 0.0;
}
}  // namespace

// Any class tag other than the plane-strain one becomes 14003. The given moduli serve as
// reference, current and committed values alike, and initializeState runs last because it derives
// the kinematic modulus and the stiffness from the constants set here.
DruckerPrager::DruckerPrager(int tag, int classTag, double bulk, double shear, double yield, double r, double rBar,
                             double kInf, double kO, double d1, double d2, double h, double th, double density,
                             double pAtm)
    : NDMaterial(tag, classTag == planeStrainClassTag ? planeStrainClassTag : 14003), refBulkModulus(bulk), refShearModulus(shear), atm(pAtm), K(bulk), G(shear),
      sigma_y(yield), rho(r), rho_bar(rBar), Kinf(kInf), Ko(kO), delta1(d1), delta2(d2), H(h), theta(th),
      initialCutoff(initialCutoffOf(yield, r)), massDensity(density), strain(6),
      plasticStrainCommitted(6), plasticStrain(6), stress(6), backStressCommitted(6), backStress(6),
      kinematicModulus(0.0), hardeningCommitted(0.0), hardening(0.0), cutoffSofteningCommitted(0.0),
      cutoffSoftening(0.0), moduliUpdatePending(1), bulkCommitted(bulk), shearCommitted(shear),
      moduliUpdatePendingCommitted(1), elasticStiffness(6, 6), tangent(6, 6), state(5),
      strainCommitted(6), stressCommitted(6), stateCommitted(5), tangentCommitted(6, 6) {
    initializeState();
}

DruckerPrager::DruckerPrager() : DruckerPrager(14003) {}

// An object to be filled by recvSelf. With rho 0 the cut-off becomes 1e10, and the nonzero atm
// keeps the division in updatePressureModuli defined.
DruckerPrager::DruckerPrager(int classTag)
    : DruckerPrager(0, classTag, 0, 0, 1.0e10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 101.0) {}

// Starts at sigma_y for a = 0. For a positive delta1 the exponential part levels off at Kinf - Ko:
// with sigma_y 10, Kinf 15, Ko 10 and no linear part, the strength tends to 15.
double DruckerPrager::yieldStrength(double a) const {
    return sigma_y + theta * H * a + (Kinf - Ko) * (1.0 - std::exp(-delta1 * a));
}
// The exact derivative of yieldStrength. The Newton matrix and the consistent tangent both rest on
// it, so the two functions must change together.
double DruckerPrager::yieldStrengthSlope(double a) const {
    return (Kinf - Ko) * delta1 * std::exp(-delta1 * a) + theta * H;
}
// Its derivative is -delta2 times its own value, which the local Jacobian writes out directly
// instead of calling a slope function.
double DruckerPrager::cutoffStrength(double a) const { return initialCutoff * std::exp(-delta2 * a); }

// Must run after each change of K or G, since the trial stress and tangent read the stored matrix.
// The normal diagonal comes to K + 4G/3, the normal coupling to K - 2G/3 and the shear diagonal to
// G: K = 3 and G = 3 give 7, 1 and 3.
void DruckerPrager::rebuildElasticStiffness() {
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            elasticStiffness(i, j) = (i < 3 && j < 3 ? K : 0.0) + 2.0 * G * deviatoric(i, j);
}

void DruckerPrager::initializeState() {
    strain.Zero();
    plasticStrainCommitted.Zero();
    plasticStrain.Zero();
    stress.Zero();
    backStressCommitted.Zero();
    backStress.Zero();
    hardeningCommitted = hardening = cutoffSofteningCommitted = cutoffSoftening = 0.0;
    moduliUpdatePending = moduliUpdatePendingCommitted = 1;
    bulkCommitted = K;
    shearCommitted = G;
    // theta splits the hardening modulus: this share moves the cone through the back stress, and
    // theta * H in yieldStrength enlarges it.
    kinematicModulus = (1.0 - theta) * H;
    rebuildElasticStiffness();
    tangent = elasticStiffness;
    state.Zero();
    strainCommitted.Zero();
    stressCommitted.Zero();
    stateCommitted.Zero();
    tangentCommitted = elasticStiffness;
    tangentStage = tangentStageCommitted = stage;
}

const Matrix &DruckerPrager::stageTangent() {
    if (tangentStage != stage) {
        // On a switch to stage 2 or above the old tangent stays until the next integration forms a
        // new one.
        if (stage < 2.0)
            tangent = elasticStiffness;
        tangentStage = stage;
    }
    return tangent;
}

// Stage 1 scales the reference moduli once by sqrt(p/atm + 1), p the mean pressure of the stress
// at hand (no tension), then keeps them until the stage leaves 1 and comes back. The scaling is
// trial state: every trial of the first stage-1 step scales again from the committed moduli, and
// commitState keeps the moduli of the last.
void DruckerPrager::updatePressureModuli() {
    // Outside stage 1 the request is armed again, so a later return to stage 1 scales once more.
    // The moduli already reached stay as they are.
    if (stage != 1.0) {
        moduliUpdatePending = 1;
        return;
    }
    if (moduliUpdatePending != 1)
        return;
    // Compression is negative, so the sign is turned to make p positive under compression; tension
    // counts as zero and gives a factor of 1.
    double p = -(stress(0) + stress(1) + stress(2)) / 3.0;
    if (p < 0.0)
        p = 0.0;
    // Normal stresses of -303 each with atm 101 give p = 303 and a factor of sqrt(3 + 1) = 2.
    // Scaling from the reference moduli, not from K and G, keeps repeated scalings from
    // compounding.
    double factor = std::sqrt(p / atm + 1.0);
    K = factor * refBulkModulus;
    G = factor * refShearModulus;
    rebuildElasticStiffness();
    moduliUpdatePending = 0;
}

// (I1, ||xi||, tr eps_p, ||dev eps_p||, ||eps_p||), the strain norms with the shears halved.
void DruckerPrager::fillState(double I1, double normXi) {
    double trace = plasticStrain(0) + plasticStrain(1) + plasticStrain(2);
    double dev2 = 0.0, all2 = 0.0;
    for (int i = 0; i < 6; i++) {
        // An engineering shear is twice the tensor shear and stands for two tensor entries, so its
        // square enters with 2 * (1/2)^2 = 1/2.
        double w = i < 3 ? 1.0 : 0.5;
        double d = plasticStrain(i) - (i < 3 ? trace / 3.0 : 0.0);
        dev2 += w * d * d;
        all2 += w * plasticStrain(i) * plasticStrain(i);
    }
    state(0) = I1;
    state(1) = normXi;
    state(2) = trace;
    state(3) = std::sqrt(dev2);
    state(4) = std::sqrt(all2);
}

// The moduli of the last commit, with their elastic stiffness.
void DruckerPrager::restoreCommittedModuli() {
    moduliUpdatePending = moduliUpdatePendingCommitted;
    // Exact comparison works because the committed moduli are plain copies of K and G. When they
    // match, the stored stiffness already belongs to them and the rebuild is skipped.
    if (K == bulkCommitted && G == shearCommitted)
        return;
    K = bulkCommitted;
    G = shearCommitted;
    rebuildElasticStiffness();
}

void DruckerPrager::restoreCommitted() {
    restoreCommittedModuli();
    strain = strainCommitted;
    stress = stressCommitted;
    tangent = tangentCommitted;
    tangentStage = tangentStageCommitted;
    state = stateCommitted;
    plasticStrain = plasticStrainCommitted;
    backStress = backStressCommitted;
    hardening = hardeningCommitted;
    cutoffSoftening = cutoffSofteningCommitted;
}

int DruckerPrager::returnMapping() {
    // a received material stands at its record's state while its model is received: the model's
    // update then, at the committed strain, keeps it (integrating again would give the elastic
    // tangent for the consistent one)
    if (heldFromRecord && ModelReceive::active()) {
        // Returns the recorded stress and tangent whatever strain was just set, since strain is
        // overwritten with the committed one as well.
        restoreCommitted();
        return 0;
    }
    // every way out below forms the tangent of this stage, or restores the committed one
    tangentStage = stage;
    // The moduli come first because the trial stress below uses the stiffness built from them; an
    // earlier stage-1 trial may have scaled it.
    restoreCommittedModuli();
    plasticStrain = plasticStrainCommitted;
    hardening = hardeningCommitted;
    cutoffSoftening = cutoffSofteningCommitted;
    backStress = backStressCommitted;

    // elastic trial
    double e[6];
    for (int j = 0; j < 6; j++)
        e[j] = strain(j) - plasticStrain(j);
    // The stress comes from the total elastic strain rather than from an increment, so no error
    // accumulates in it from step to step.
    for (int i = 0; i < 6; i++) {
        double s = 0.0;
        for (int j = 0; j < 6; j++)
            s += elasticStiffness(i, j) * e[j];
        stress(i) = s;
    }
    double I1 = stress(0) + stress(1) + stress(2);
    double xi[6];
    double normXi2 = 0.0;
    for (int i = 0; i < 6; i++) {
        // The relative stress: the deviator measured from the centre of the cone. Its shears are
        // tensor components that each occur twice in the full tensor, hence the weight 2 in the
        // norm; a single shear of 3 gives sqrt(18), about 4.24.
        xi[i] = stress(i) - (i < 3 ? I1 / 3.0 : 0.0) - backStressCommitted(i);
        normXi2 += (i < 3 ? 1.0 : 2.0) * xi[i] * xi[i];
    }
    const double normXi = std::sqrt(normXi2);
    const bool plastic = stage >= 2.0;
    // Below stage 2 both yield values are set to zero, and the elastic exit further down is taken.
    const double f1 = plastic ? normXi + rho * I1 - sqrtTwoThirds * yieldStrength(hardening) : 0.0;
    const double f2 = plastic ? I1 - cutoffStrength(cutoffSoftening) : 0.0;

    // Follows the trial stress because p is read from it. In stage 1 this stress still belongs to
    // the committed moduli, while the tangent returned below carries the scaled ones.
    updatePressureModuli();

    // A NaN fails every ordered comparison and would slip past the yield test into the plastic
    // branch, so it is stopped here. restoreCommitted also takes back a scaling just made.
    if (!std::isfinite(I1) || !std::isfinite(normXi)) {
        errorStream << "DruckerPrager::returnMapping - the trial stress is not finite\n";
        restoreCommitted();
        return -1;
    }

    if (!plastic || (f1 <= 0.0 && f2 <= 0.0)) {
        tangent = elasticStiffness;
        fillState(I1, normXi);
        return 0;
    }

    // The search starts with the surfaces the trial violates. count numbers the active sets tried
    // and bounds the search.
    int on1 = f1 > 0.0 ? 1 : 0, on2 = f2 > 0.0 ? 1 : 0;
    int count = 1;
    double n[6];
    double dg1 = 0.0, dg2 = 0.0, a1 = hardeningCommitted, a2 = cutoffSofteningCommitted;
    // The inverse of the local Jacobian, kept outside the loop because the consistent tangent
    // needs its value at the converged point.
    double Ji11 = 1.0, Ji12 = 0.0, Ji21 = 0.0, Ji22 = 1.0;
    // Newton tolerance on the residual: absolute, or relative to the trial stress for large units
    const double tolerance = 1.0e-10 * std::fmax(1.0, std::fabs(I1) + normXi);
    bool accepted = false;
    do {
        // Each active set is solved afresh from zero multipliers and committed hardening, so
        // nothing of a rejected set carries over.
        a1 = hardeningCommitted;
        a2 = cutoffSofteningCommitted;
        // On the hydrostatic axis the deviatoric direction is undefined; a zero n avoids the
        // division and leaves the return purely volumetric.
        for (int i = 0; i < 6; i++)
            n[i] = normXi < 1.0e-13 ? 0.0 : xi[i] / normXi;
        dg1 = dg2 = 0.0;
        double R1 = 0.0, R2 = 0.0;
        // Evaluates the residuals and the inverse Jacobian at the current multipliers. An inactive
        // surface keeps a zero residual and a unit diagonal, so its multiplier stays at 0 and the
        // 2x2 system reduces to the active equation.
        auto form = [&]() -> bool {
            double J11 = 1.0, J12 = 0.0, J21 = 0.0, J22 = 1.0;
            R1 = R2 = 0.0;
            if (on1) {
                // The cone value after the return: the shear and back-stress terms shorten the
                // relative stress, and the plastic volume change lowers I1, weighted by rho. The
                // factor 2/3 on the slope in J11 is sqrt(2/3) twice, once from the strength term
                // and once from a1.
                R1 = normXi - (2.0 / 3.0 * kinematicModulus + 2.0 * G) * dg1 + rho * I1 - 9.0 * K * rho * rho_bar * dg1 -
                     9.0 * K * rho * dg2 - sqrtTwoThirds * yieldStrength(a1);
                J11 = -2.0 * G - 2.0 / 3.0 * (yieldStrengthSlope(a1) + kinematicModulus) - 9.0 * K * rho * rho_bar;
            }
            if (on2) {
                R2 = I1 - 9.0 * K * rho_bar * dg1 - 9.0 * K * dg2 - cutoffStrength(a2);
                J22 = delta2 * cutoffStrength(a2) - 9.0 * K;
            }
            if (on1 && on2) {
                J12 = -9.0 * K * rho;
                // Not the mirror of J12: dg1 also drives a2 through rho_bar, so the softening of
                // the cut-off enters here.
                J21 = (cutoffStrength(a2) * delta2 - 9.0 * K) * rho_bar;
            }
            double det = J11 * J22 - J12 * J21;
            // The determinant is judged against the size of its own products, which makes the
            // singularity test independent of the stress units.
            double scale = std::fabs(J11 * J22) + std::fabs(J12 * J21);
            if (!std::isfinite(det) || std::fabs(det) <= 1.0e-14 * scale || scale == 0.0)
                return false;
            Ji11 = J22 / det;
            Ji12 = -J12 / det;
            Ji21 = -J21 / det;
            Ji22 = J11 / det;
            return true;
        };
        if (!form()) {
            errorStream << "DruckerPrager::returnMapping - singular local Jacobian\n";
            restoreCommitted();
            return -1;
        }
        int corrections = 0;
        while (std::sqrt(R1 * R1 + R2 * R2) > tolerance && corrections < 10) {
            // The hardening variables are recomputed from the committed values and the total
            // multipliers after each correction, never incremented, and form must follow so that
            // residual and inverse match them.
            dg1 -= Ji11 * R1 + Ji12 * R2;
            dg2 -= Ji21 * R1 + Ji22 * R2;
            a1 = hardeningCommitted + sqrtTwoThirds * dg1;
            a2 = cutoffSofteningCommitted + rho_bar * dg1 + dg2;
            corrections++;
            if (!form()) {
                errorStream << "DruckerPrager::returnMapping - singular local Jacobian\n";
                restoreCommitted();
                return -1;
            }
        }
        // Written as a negated comparison so that a NaN residual also counts as a failure.
        if (!(std::sqrt(R1 * R1 + R2 * R2) <= tolerance)) {
            errorStream << "DruckerPrager::returnMapping - the local Newton iteration did not converge\n";
            restoreCommitted();
            return -1;
        }
        // One surface alone: a strength that softens faster than the return relieves the stress
        // makes the residual rise from a zero multiplier, and Newton may land on the root of the
        // other sign, which puts the stress beyond its elastic trial. The residual is concave in
        // the multiplier (softening) or decreasing (hardening), positive at 0 and falling without
        // bound, so it has one positive root: bracket it and solve on the bracket.
        const bool negative1 = on1 && !on2 && dg1 < -1.0e-10, negative2 = !on1 && on2 && dg2 < -1.0e-10;
        if (negative1 || negative2) {
            // x refers to the multiplier being solved for, so each residual evaluation leaves dg1
            // or dg2, a1, a2 and the inverse at the last point tried.
            double &x = negative1 ? dg1 : dg2;
            bool slopeKnown = false;
            // the residual of the active surface at the multiplier value (the other one 0)
            auto residual = [&](double value) {
                x = value;
                a1 = hardeningCommitted + sqrtTwoThirds * dg1;
                a2 = cutoffSofteningCommitted + rho_bar * dg1 + dg2;
                slopeKnown = form();
                return negative1 ? R1 : R2;
            };
            // The first upper bound is the multiplier at which elastic relief alone would cancel
            // the starting residual; softening can make that too small, so it is doubled until the
            // residual is no longer positive.
            double lo = 0.0, hi = residual(0.0) / (negative1 ? 2.0 * G : 9.0 * K);
            double r = residual(hi);
            for (int tries = 0; tries < 200 && r > 0.0; tries++)
                r = residual(hi *= 2.0);
            bool found = hi > 0.0 && r <= 0.0;
            // Convergence also needs slopeKnown: form leaves the old inverse in place when it
            // fails, and the tangent must not be built from that.
            for (int step = 0; found && !(std::fabs(r) <= tolerance && slopeKnown); step++) {
                if (step == 200 || !std::isfinite(r)) {
                    found = false;
                    break;
                }
                // Newton from the current point when it stays inside the bracket, else bisection
                double next = slopeKnown ? x - (negative1 ? Ji11 : Ji22) * r : lo;
                if (!(next > lo && next < hi))
                    next = 0.5 * (lo + hi);
                r = residual(next);
                if (r > 0.0)
                    lo = next;
                else
                    hi = next;
            }
            if (!found) {
                errorStream << "DruckerPrager::returnMapping - no return with a positive multiplier was found\n";
                restoreCommitted();
                return -1;
            }
        }
        // The cut-off value after the return. It tells whether a return to the cone alone ends
        // beyond the cut-off.
        const double f2new = I1 - 9.0 * K * rho_bar * dg1 - 9.0 * K * dg2 - cutoffStrength(a2);
        // Reached only after the fallback below has added 100 to count; the both-surface solution
        // just found is then taken without another switch.
        if (count > 100)
            break;
        bool wasAccepted = false;
        if (on1 && !on2) {
            if (f2new >= 0.0) {
                on2 = 1;
                count++;
            } else
                wasAccepted = true;
        } else if (!on1 && on2) {
            wasAccepted = true;
        } else {
            // With both surfaces active, a negative multiplier marks a surface that should not be
            // loading. It is dropped and the rest solved again; the small margin keeps round-off
            // around zero from causing a switch.
            bool neg1 = dg1 <= -1.0e-10, neg2 = dg2 <= -1.0e-10;
            if (neg1 && !neg2) {
                on1 = 0;
                count++;
            } else if (!neg1 && neg2) {
                on2 = 0;
                count++;
            } else if (!neg1 && !neg2) {
                wasAccepted = true;
            } else {
                count++;  // both negative: nothing to switch, the bound below ends the search
            }
        }
        // Bounds a search that cycles. Cone alone, both, cone alone, both again takes count from 1
        // to 4; both surfaces are then kept for one last solve with count at 104.
        if (count > 3) {
            if (!wasAccepted) {
                on1 = on2 = 1;
                count += 100;
            }
            errorStream << "Jact = " << on1 << " " << on2 << " count = " << count << "\n";
        }
        accepted = wasAccepted;
    } while (!accepted);

    hardening = a1;
    cutoffSoftening = a2;
    const double volumetricFlow = rho_bar * dg1 + dg2;
    for (int i = 0; i < 6; i++) {
        // n holds tensor components while the stored plastic strain has engineering shears, hence
        // the 2 on the shear part.
        plasticStrain(i) = plasticStrainCommitted(i) + volumetricFlow * kron(i) + dg1 * n[i] * (i < 3 ? 1.0 : 2.0);
        stress(i) -= 2.0 * G * dg1 * n[i] + 3.0 * K * volumetricFlow * kron(i);
        backStress(i) = backStressCommitted(i) + 2.0 / 3.0 * kinematicModulus * dg1 * n[i];
    }
    // The volumetric flow enters all three normal strains, and each normal stress drops by 3K
    // times it, so their sum drops by 9K times it.
    I1 -= 9.0 * K * volumetricFlow;

    // consistent tangent: d(sigma)/d(eps) = C + 3K 1 (x) D + 2G n (x) C_ - 4G^2 dg1/||xi|| (Idev - n (x) n)
    double A[6], B[6], Cv[6], Dv[6];
    for (int j = 0; j < 6; j++) {
        // A and B are the derivatives of the two residuals with respect to strain at fixed
        // multipliers. Through the inverse Jacobian the multiplier dg1 changes by -Cv and the
        // volumetric flow by -Dv, which turns the stress corrections into the plus signs in t.
        A[j] = on1 ? 2.0 * G * n[j] + 3.0 * K * rho * kron(j) : 0.0;
        B[j] = on2 ? 3.0 * K * kron(j) : 0.0;
        Cv[j] = Ji11 * A[j] + Ji12 * B[j];
        Dv[j] = rho_bar * Cv[j] + Ji21 * A[j] + Ji22 * B[j];
    }
    const double curvature = normXi < 1.0e-13 ? 0.0 : 4.0 * G * G * dg1 / normXi;
    double sum2 = 0.0;
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            double t = elasticStiffness(i, j) + 3.0 * K * kron(i) * Dv[j] + 2.0 * G * n[i] * Cv[j] -
                       curvature * (deviatoric(i, j) - n[i] * n[j]);
            tangent(i, j) = t;
            sum2 += t * t;
        }
    // A tangent that has all but vanished would offer no stiffness at all, so a thousandth of the
    // elastic one takes its place.
    if (sum2 < 1.0e-10) {
        tangent = elasticStiffness;
        tangent *= 0.001;
        errorStream << "NormCep = " << sum2 << "\n";
    }
    // Stress, strains and tangent are already overwritten at this point, so a failure has to
    // restore the whole committed state.
    if (!std::isfinite(I1) || !std::isfinite(sum2)) {
        errorStream << "DruckerPrager::returnMapping - the stress update is not finite\n";
        restoreCommitted();
        return -1;
    }
    fillState(I1, normXi);
    return 0;
}

int DruckerPrager::commitState() {
    // From the first commit on, strains are integrated again even while a model is being received.
    heldFromRecord = false;
    plasticStrainCommitted = plasticStrain;
    hardeningCommitted = hardening;
    cutoffSofteningCommitted = cutoffSoftening;
    backStressCommitted = backStress;
    strainCommitted = strain;
    stressCommitted = stress;
    tangentCommitted = tangent;
    tangentStageCommitted = tangentStage;
    stateCommitted = state;
    bulkCommitted = K;
    shearCommitted = G;
    moduliUpdatePendingCommitted = moduliUpdatePending;
    return 0;
}

int DruckerPrager::revertToLastCommit() {
    restoreCommitted();
    return 0;
}

int DruckerPrager::revertToStart() {
    heldFromRecord = false;
    // During an initial state analysis the state reached is kept.
    if (!theInitialStateAnalysisFlag)
        initializeState();
    return 0;
}

NDMaterial *DruckerPrager::getCopy(const char *type) {
    switch (SoilFormSupport::formOf(type, "DruckerPrager", true)) {
    case SoilFormSupport::Form::PlaneStrain:
        // The new object takes the present K and G as its reference moduli too and starts from
        // zero strain and stress; no history goes with it.
        return new DruckerPragerPlaneStrain(getTag(), K, G, sigma_y, rho, rho_bar, Kinf, Ko, delta1, delta2, H, theta,
                                            massDensity, atm);
    case SoilFormSupport::Form::ThreeDimensional:
        return new DruckerPrager3D(getTag(), K, G, sigma_y, rho, rho_bar, Kinf, Ko, delta1, delta2, H, theta,
                                   massDensity, atm);
    default:
        return nullptr;
    }
}

NDMaterial *DruckerPrager::getCopy() {
    SoilFormSupport::refuseOnPrototype("DruckerPrager", "getCopy");
    return nullptr;
}
const char *DruckerPrager::getType() const {
    SoilFormSupport::refuseOnPrototype("DruckerPrager", "getType");
    return "DruckerPrager";
}
int DruckerPrager::getOrder() const {
    SoilFormSupport::refuseOnPrototype("DruckerPrager", "getOrder");
    return 0;
}

Response *DruckerPrager::setResponse(const char **argv, int argc, TVL_Stream &output) {
    output.tag("NdMaterialOutput");
    output.attr("matType", "UnknownMovableObject");
    output.attr("matTag", getTag());
    Response *r = SoilFormSupport::formResponse(this, argv, argc, state);
    output.endTag();
    return r;
}

int DruckerPrager::getResponse(int responseID, Information &info) {
    return SoilFormSupport::formResponseValue(this, responseID, info, state);
}

int DruckerPrager::setParameter(const char **argv, int argc, Parameter &param) {
    // The second argument must be this material's tag: "shearModulus" "3" is accepted only by the
    // material with tag 3, and others answer -1.
    if (argc <= 1 || std::atoi(argv[1]) != getTag())
        return -1;
    if (std::strcmp(argv[0], "updateMaterialStage") == 0)
        return param.addTarget(1, this);
    if (std::strcmp(argv[0], "shearModulus") == 0)
        return param.addTarget(10, this);
    if (std::strcmp(argv[0], "bulkModulus") == 0)
        return param.addTarget(11, this);
    return -1;
}

// 1 the stage (integer), 5 the stage (double), 10 and 11 the shear and bulk moduli (current and
// reference); the moduli take effect at the next integration.
int DruckerPrager::updateParameter(int parameterID, Information &info) {
    switch (parameterID) {
    case 1:
        stage = static_cast<double>(info.theInt);
        break;
    case 5:
        stage = info.theDouble;
        break;
    case 10:
        // Reference, trial and committed values are set together; otherwise restoreCommittedModuli
        // would bring the old modulus back at the next integration.
        G = shearCommitted = refShearModulus = info.theDouble;
        rebuildElasticStiffness();
        break;
    case 11:
        K = bulkCommitted = refBulkModulus = info.theDouble;
        rebuildElasticStiffness();
        break;
    default:
        break;
    }
    return 0;
}

namespace {
// tag, form, 20 scalars, the committed plastic strain, back stress, strain, stress (6 each),
// state (5), tangent (36), the stage of the family, which a restored model must go on at, and the
// committed moduli and pending stage-1 update
constexpr int recordSize = 2 + 20 + 4 * 6 + 5 + 36 + 1 + 3;

// The form is read from the dynamic type, because the prototype and the three-dimensional form
// share a class tag.
SoilFormSupport::Form formOf(const DruckerPrager *m) {
    if (dynamic_cast<const DruckerPrager3D *>(m) != nullptr)
        return SoilFormSupport::Form::ThreeDimensional;
    if (dynamic_cast<const DruckerPragerPlaneStrain *>(m) != nullptr)
        return SoilFormSupport::Form::PlaneStrain;
    return SoilFormSupport::Form::None;
}
}  // namespace

// The record: the constants, the moduli reached, and the committed state; the elastic stiffness
// is rebuilt from K and G and the trial state restarts at the committed one.
int DruckerPrager::sendSelf(int commitTag, Channel &theChannel) {
    static Vector record(recordSize);
    using SoilFormSupport::put;
    int at = 0;
    put(record, at, getTag());
    put(record, at, SoilFormSupport::formCode(formOf(this)));
    // recvSelf reads these in the same order and checks them by position, entries 2 to 21, so a
    // new value means changing both lists, the table and recordSize.
    for (double v : {refBulkModulus, refShearModulus, atm, K, G, sigma_y, rho, rho_bar, Kinf, Ko, delta1, delta2, H,
                     theta, initialCutoff, massDensity, kinematicModulus, hardeningCommitted, cutoffSofteningCommitted,
                     double(moduliUpdatePending)})
        put(record, at, v);
    put(record, at, plasticStrainCommitted);
    put(record, at, backStressCommitted);
    put(record, at, strainCommitted);
    put(record, at, stressCommitted);
    put(record, at, stateCommitted);
    put(record, at, tangentCommitted);
    put(record, at, stage);
    for (double v : {bulkCommitted, shearCommitted, double(moduliUpdatePendingCommitted)})
        put(record, at, v);
    if (theChannel.sendVector(getDbTag(), commitTag, record) < 0)
        return SoilFormSupport::refuseSend("DruckerPrager");
    return 0;
}

int DruckerPrager::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector record(recordSize);
    if (theChannel.recvVector(getDbTag(), commitTag, record) < 0)
        return SoilFormSupport::refuseRecv("DruckerPrager");
    using SoilFormSupport::take;
    int at = 0;
    int tag = 0, pending = 0, pendingCommitted = 0;
    // The integers are checked by position before anything is read in sequence; the last entry is
    // 90, as the record has 91.
    if (!RecordChecks::storedInt(record, 0, tag) || !RecordChecks::storedInt(record, 21, pending, 0, 1) ||
        !RecordChecks::storedInt(record, recordSize - 1, pendingCommitted, 0, 1)) {
        errorStream << "DruckerPrager::recvSelf - the record is not one of a DruckerPrager\n";
        return -1;
    }
    take(record, at);
    if (take(record, at) != SoilFormSupport::formCode(formOf(this))) {
        errorStream << "DruckerPrager::recvSelf - the record is of another form of the material\n";
        return -1;
    }
    // the parameters as the command takes them (K, G and atm positive), the state finite; the
    // tension cut-off (entry 16) is derived again from sigma_y and rho
    using RecordChecks::positive;
    const char *name = "DruckerPrager";
    // All checks come before the first member is written, so a refused record leaves the object as
    // it was.
    if (!MaterialRecordChecks::stored(record, name, tag,
                                      {{2, "K", positive}, {3, "G", positive}, {4, "atm", positive},
                                       {5, "bulk modulus"},
                                       {6, "shear modulus"}, {7, "sigma_y"}, {8, "rho"}, {9, "rho_bar"}, {10, "Kinf"},
                                       {11, "Ko"}, {12, "delta1"}, {13, "delta2"}, {14, "H"}, {15, "theta"},
                                       {16, "initial cut-off"}, {17, "massDensity"}, {18, "kinematicModulus"},
                                       {19, "hardening"}, {20, "cut-off softening"}, {recordSize - 4, "stage"},
                                       {recordSize - 3, "committed bulk modulus"},
                                       {recordSize - 2, "committed shear modulus"}}) ||
        !RecordChecks::finiteEntries(record, name, tag, "committed state entry", 22, recordSize - 4))
        return -1;
    setTag(tag);
    for (double *v : {&refBulkModulus, &refShearModulus, &atm, &K, &G, &sigma_y, &rho, &rho_bar, &Kinf, &Ko, &delta1,
                      &delta2, &H, &theta, &initialCutoff, &massDensity, &kinematicModulus, &hardeningCommitted,
                      &cutoffSofteningCommitted})
        *v = take(record, at);
    // Steps over the pending flag, already read as an integer, to keep the position in line with
    // the record.
    take(record, at);
    moduliUpdatePending = pending;
    initialCutoff = initialCutoffOf(sigma_y, rho);
    take(record, at, plasticStrainCommitted);
    take(record, at, backStressCommitted);
    take(record, at, strainCommitted);
    take(record, at, stressCommitted);
    take(record, at, stateCommitted);
    take(record, at, tangentCommitted);
    // Sets the static stage, so the whole family moves to the stage of the record.
    stage = take(record, at);
    tangentStageCommitted = stage;
    bulkCommitted = take(record, at);
    shearCommitted = take(record, at);
    take(record, at);
    moduliUpdatePendingCommitted = pendingCommitted;
    // Needed here because restoreCommitted rebuilds the stiffness only if K or G differs from the
    // committed moduli.
    rebuildElasticStiffness();
    restoreCommitted();
    heldFromRecord = true;
    return 0;
}

void DruckerPrager::Print(TVL_Stream &s, int) { s << "DruckerPrager\n"; }
