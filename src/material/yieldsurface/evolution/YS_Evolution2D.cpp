/*
 * Moves and scales a two-dimensional yield surface for one plastic increment. The step updates the
 * laws, turns their stiffness into kinematic and isotropic increments, tests by the drift whether
 * the surface softens, and then writes the trial translation and factors. A step that cannot go on
 * sets freezeEvolution, and later steps then only update the laws until a commit or revert clears
 * it.
 */
#include "material/yieldsurface/evolution/YS_Evolution2D.h"

#include <cmath>

#include "core/StandardStream.h"
#include "material/yieldsurface/YieldSurface_BC.h"

// Shared by all two-dimensional evolutions, so a returned reference is good only until the next
// call that writes it.
Vector YS_Evolution2D::evolutionResult(2);

YS_Evolution2D::YS_Evolution2D(int tag, int classTag, double minIso, double iso_ratio, double kin_ratio)
    : YS_Evolution(tag, classTag, iso_ratio, kin_ratio, 2, 0.5, 0.5), minIsoFactor(minIso) {}

// Returns to the committed factors and translation but, unlike a revert, leaves freezeEvolution as
// it is.
int YS_Evolution2D::update(int) {
    isotropicFactor = isotropicFactor_hist;
    translate = translate_hist;
    return 0;
}

int YS_Evolution2D::commitState() {
    YS_Evolution::commitState();
    freezeEvolution = false;
    return 0;
}

int YS_Evolution2D::revertToLastCommit() {
    YS_Evolution::revertToLastCommit();
    freezeEvolution = false;
    return 0;
}

int YS_Evolution2D::evolveSurface(YieldSurface_BC *ys, double lamda, Vector &G, Vector &F_Surface, int flag) {
    double F[2] = {F_Surface(0), F_Surface(1)};
    static Vector f(2), g(2);  // work vectors: the step is not reentrant
    f(0) = F[0];
    f(1) = F[1];
    g(0) = G(0);
    g(1) = G(1);
    setTrialPlasticStrains(lamda, f, g);
    if (freezeEvolution) return 0;

    double k[2], iso[2], dK[2], dI[2];
    for (int d = 0; d < 2; ++d) {
        const double cap = ys->getCap(d);
        // Dividing by the capacity brings the increment into the normalised coordinates of F.
        k[d] = getKinPlasticStiffness(d) * g(d) / cap;
        iso[d] = getIsoPlasticStiffness(d) * g(d) / cap;
        dK[d] = lamda * kinematicRatio * k[d];
        dI[d] = lamda * isotropicRatio * iso[d];
    }

    double p1x = F[0] + dI[0] + dK[0], p1y = F[1] + dI[1] + dK[1];
    double p2x = F[0] + dI[0], p2y = F[1] + dI[1];
    // The drift is measured against the undeformed surface, so the points are mapped back first,
    // using the factors and translation from before this step.
    toOriginalCoord(p1x, p1y);
    toOriginalCoord(p2x, p2y);
    const double d1 = ys->getDrift(p1x, p1y);
    const double d2 = ys->getDrift(p2x, p2y);

    if (d1 < 0.0) {  // the evolved point falls inside: the surface softens
        if (sign(F[0]) != sign(p1x)) {
            errorStream << "Condition happened..\n";
            ys->Print(errorStream, 0);
            // The step ends with factors and translation untouched, although the laws already hold
            // the new trial flow.
            freezeEvolution = true;
            return 0;
        }
        // The shrink shares apply only if both differ from the current ones. With shrink shares of
        // 0.5, ratios of 0 and 1 change to halves, while ratios of 0.5 keep their increments.
        if (kinematicRatio_shrink != kinematicRatio && isotropicRatio_shrink != isotropicRatio) {
            for (int d = 0; d < 2; ++d) {
                dK[d] = lamda * kinematicRatio_shrink * k[d];
                dI[d] = lamda * isotropicRatio_shrink * iso[d];
            }
            double px = F[0] + dI[0] + dK[0], py = F[1] + dI[1] + dK[1];
            toOriginalCoord(px, py);
            if (ys->getDrift(px, py) > 0.0)
                errorStream << "oops: YS_Evolution2D::evolveSurface() - softens->hardens\n";
        }
    }

    const double sx = sign(getIsoPlasticStiffness(0));
    const double sy = sign(getIsoPlasticStiffness(1));
    // With flag 1 the step adds to the trial state; otherwise it starts from the committed state,
    // so repeated calls do not pile up.
    const Vector &B = flag == 1 ? isotropicFactor : isotropicFactor_hist;
    double dIso[2];
    if (deformable) {
        dIso[0] = std::fabs(dI[0]) * sx;
        dIso[1] = std::fabs(dI[1]) * sy;
    } else {
        // Both axes share one increment, the length of dI, negative if isotropic growth alone
        // would leave the point inside. For dI = (0.03, 0.04) both factors change by 0.05 in size.
        double m = std::sqrt(dI[0] * dI[0] + dI[1] * dI[1]);
        if (d2 < 0.0) m = -m;
        dIso[0] = dIso[1] = m;
    }
    for (int d = 0; d < 2; ++d) {
        // A factor must stay above minIsoFactor: with a minimum of 0.3, a factor of 0.32 and a
        // change of -0.05 are refused. Common growth drops the whole step; growth per axis holds
        // only that axis.
        if (minIsoFactor >= isotropicFactor(d) + dIso[d]) {
            dIso[d] = 0.0;
            dK[d] = 0.0;
            freezeEvolution = true;
            if (!deformable) return 0;
        }
    }

    static Vector Q(2), dir(2);
    Q(0) = F[0] + dK[0];
    Q(1) = F[1] + dK[1];
    toOriginalCoord(Q(0), Q(1));
    // Copied at once, as the returned reference points to the shared buffer.
    dir = getEvolDirection(Q);
    const Vector &Tref = ys->translationTo(Q, dir);
    const double T[2] = {Tref(0), Tref(1)};

    const double Bi[2] = {B(0), B(1)};
    const double BT[2] = {flag == 1 ? translate(0) : translate_hist(0), flag == 1 ? translate(1) : translate_hist(1)};
    // The translation must come before the factors, because T is scaled by the factor from before
    // this step.
    for (int d = 0; d < 2; ++d) translate(d) = isotropicFactor(d) * T[d] + BT[d];
    for (int d = 0; d < 2; ++d) isotropicFactor(d) = Bi[d] + dIso[d];
    return 0;
}
