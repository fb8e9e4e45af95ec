/*
 * Drives kinematic hardening by how far the committed back force lies from a limit surface, and
 * isotropic hardening by the plastic strain increments. setTrialPlasticStrains sets the trial
 * state of all six materials, so it has to run before the stiffness getters are read for that
 * step. Those getters blend the two kinds of hardening by their ratios. Commit and revert move the
 * materials and the sign flags together, while the limit surface is only queried.
 */
#include "material/yieldsurface/evolution/BkStressLimSurface2D.h"

#include <cmath>

#include "core/StandardStream.h"
#include "material/yieldsurface/YieldSurface_BC.h"
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

BkStressLimSurface2D::BkStressLimSurface2D(int tag, int classTag, double minIso, double iso_ratio, double kin_ratio,
                                           YieldSurface_BC &lim, PlasticHardeningMaterial &kinX,
                                           PlasticHardeningMaterial &kinY, PlasticHardeningMaterial &isoXPos,
                                           PlasticHardeningMaterial &isoXNeg, PlasticHardeningMaterial &isoYPos,
                                           PlasticHardeningMaterial &isoYNeg, int restype, double res_Fact,
                                           double app_Fact, double dir)
    : YS_Evolution2D(tag, classTag, minIso, iso_ratio, kin_ratio), resAlgo(restype), resFactor(res_Fact),
      appFactor(app_Fact), direction(dir), defaultDirection(dir) {
    // A direction below -1 becomes 10, and any default above 1 means variable: it starts at 0 here
    // and is recomputed in each trial. A value such as 0.5 or -0.5 is kept as given.
    if (dir < -1.0) {
        errorStream << "WARNING: BkStressLimSurface2D() - Dir should be between -1 and +1\n" << "Set to variable \n";
        defaultDirection = 10;
    }
    if (defaultDirection > 1) direction = 0.0;
    // The model works on its own copies, which the destructor deletes, so the caller's materials
    // and limit surface are not modified by its trials.
    kinMatX = kinX.getCopy();
    kinMatY = kinY.getCopy();
    isoMatXPos = isoXPos.getCopy();
    isoMatXNeg = isoXNeg.getCopy();
    isoMatYPos = isoYPos.getCopy();
    isoMatYNeg = isoYNeg.getCopy();
    limSurface = lim.getCopy();
    // Ties the limit surface to components 0 and 1 with factors of 1. A two-dimensional surface
    // also builds its extents here, which getDrift needs.
    limSurface->setTransformation(0, 1, 1, 1);
}

BkStressLimSurface2D::~BkStressLimSurface2D() {
    delete kinMatX;
    delete kinMatY;
    delete isoMatXPos;
    delete isoMatXNeg;
    delete isoMatYPos;
    delete isoMatYNeg;
    delete limSurface;
}

void BkStressLimSurface2D::Print(TVL_Stream &s, int) {
    s << header() << "iso_Ratio = " << isotropicRatio << "\n"
      << "isotropicFactor_hist = " << isotropicFactor_hist << "translateX       = " << translate(0)
      << ",\ttranslateY = " << translate(1) << "\n"
      << "\n";
}

int BkStressLimSurface2D::setTrialPlasticStrains(double lamda, const Vector &, const Vector &g) {
    const double ex = lamda * g(0), ey = lamda * g(1);
    // The flags remember the sense of flow in each direction; a zero increment counts as not
    // positive.
    pos_x = ex > 0;
    pos_y = ey > 0;
    // The two laws of a direction get opposite increments: ex = 0.002 gives 0.002 to the positive
    // one and -0.002 to the negative one.
    isoMatXPos->setTrialIncrValue(ex);
    isoMatXNeg->setTrialIncrValue(-ex);
    isoMatYPos->setTrialIncrValue(ey);
    isoMatYNeg->setTrialIncrValue(-ey);

    // the committed back force in the limit surface's undeformed coordinates
    double bx = translate_hist(0), by = translate_hist(1);
    limSurface->getEvolutionModel().toOriginalCoord(bx, by);
    // Negative while the back force is inside the limit surface, zero or positive once it has
    // reached or passed it.
    const double e = limSurface->getDrift(bx, by);

    // The 0.8 test comes second so that it overrides the variable value: |by| = 0.5 gives a
    // direction of 0.5, and 0.85 gives 1.
    if (defaultDirection > 1) direction = std::fabs(by);
    if (std::fabs(by) >= 0.8) direction = 1;

    // Tells whether the plastic flow in x pushes the back force further the way it already points
    // or reverses it.
    const bool sameSign = sign(g(0)) == sign(translate_hist(0));
    double h = std::fabs(e);
    switch (resAlgo) {
        // Inside the limit with reversed flow, h is the distance to the far side: a drift of -1 at
        // (0, by) and e = -0.3 give 2 - 0.3 = 1.7. At or past the limit, h is 0 for continued flow
        // and e + 1.5 for reversed flow.
        case 1:
            if (e >= 0)
                h = sameSign ? 0.0 : e + 1.5;
            else if (!sameSign)
                h = 2 * std::fabs(limSurface->getDrift(0.0, by)) - std::fabs(e);
            break;
        // Uses the same far-side distance inside the limit, but gives 0 at or past it whichever
        // way the flow goes.
        case 2:
            if (e >= 0)
                h = 0.0;
            else if (!sameSign)
                h = 2 * std::fabs(limSurface->getDrift(0.0, by)) - std::fabs(e);
            break;
        case 3:
            if (e >= 0) h = 0.0;
            break;
        case 4:
            // Reversed flow at or past the limit keeps h = |e|.
            if (e >= 0 && sameSign) h = 0.0;
            break;
        // An unknown algorithm is reported and then treated like case 3.
        default:
            errorStream << "WARNING - Unknown residual algo\n";
            Print(errorStream, 0);
            if (e >= 0) h = 0.0;
    }
    double l = 1.0;
    // Inside the limit the second value stays 1. At or past it, algorithms above 1 take resFactor
    // for continued flow and appFactor for reversed flow.
    if (e >= 0) l = resAlgo > 1 ? (sameSign ? resFactor : appFactor) : 1.0;
    kinMatX->setTrialValue(h, l);
    kinMatY->setTrialValue(h, l);
    return 0;
}

const Vector &BkStressLimSurface2D::getEquiPlasticStiffness() {
    const double kx = kinMatX->getTrialPlasticStiffness();
    const double ky = kinMatY->getTrialPlasticStiffness();
    const double ix = isoLawX()->getTrialPlasticStiffness();
    const double iy = isoLawY()->getTrialPlasticStiffness();
    // With ix = 100, kx = 40 and ratios of 0.25 and 0.75, the x stiffness is 25 + 30 = 55.
    evolutionResult(0) = ix * isotropicRatio + kx * kinematicRatio;
    evolutionResult(1) = iy * isotropicRatio + ky * kinematicRatio;
    // A direction whose isotropic factor has come down to the minimum reports no stiffness at all,
    // including the kinematic part.
    if (minIsoFactor >= isotropicFactor(0)) evolutionResult(0) = 0.0;
    if (minIsoFactor >= isotropicFactor(1)) evolutionResult(1) = 0.0;
    return evolutionResult;
}

double BkStressLimSurface2D::getIsoPlasticStiffness(int dir) {
    if (dir == 0) return isoLawX()->getTrialPlasticStiffness();
    if (dir == 1) return isoLawY()->getTrialPlasticStiffness();
    errorStream << "BkStressLimSurface2D::getIsoPlasticStiffness(double dir) - incorrect dir/condition \n";
    return 0.0;
}

double BkStressLimSurface2D::getKinPlasticStiffness(int dir) {
    if (dir == 0) return kinMatX->getTrialPlasticStiffness();
    if (dir == 1) return kinMatY->getTrialPlasticStiffness();
    errorStream << "BkStressLimSurface2D::getKinPlasticStiffness(double dir) - incorrect dir\n";
    return 0.0;
}

double BkStressLimSurface2D::getTrialPlasticStrains(int dir) {
    // Read from the isotropic law because the kinematic materials hold the distance h as their
    // trial value, not a strain.
    if (dir == 0) return isoLawX()->getTrialValue();
    if (dir == 1) return isoLawY()->getTrialValue();
    errorStream << "BkStressLimSurface2D::getTrialPlasticStrains(double dir) - incorrect dir||condition \n";
    return 0.0;
}

double BkStressLimSurface2D::getCommitPlasticStrains(int dir) {
    errorStream << "WARNING: BkStressLimSurface2D::getCommitPlasticStrains(.) " << " not yet implemented" << "\n";
    return getTrialPlasticStrains(dir);
}

const Vector &BkStressLimSurface2D::getEvolDirection(Vector &f_new) {
    evolutionResult(0) = 0.0;
    // The x part is always 0. Direction 0.5 with f_new(1) = 0.6 gives 0.3, while a negative
    // direction scales the initial translation instead. The result shares its vector with
    // getEquiPlasticStiffness, so read it before calling that.
    evolutionResult(1) = direction >= 0 ? direction * f_new(1) : direction * translate_init(1);
    return evolutionResult;
}

void BkStressLimSurface2D::setResidual(double res) {
    kinMatX->setResidual(res);
    kinMatY->setResidual(res);
}

int BkStressLimSurface2D::commitState() {
    YS_Evolution2D::commitState();
    // Saved along with the materials, so that after a revert the flags match the restored material
    // states.
    pos_x_hist = pos_x;
    pos_y_hist = pos_y;
    return kinMatX->commitState() + kinMatY->commitState() + isoMatXPos->commitState() + isoMatXNeg->commitState() +
           isoMatYPos->commitState() + isoMatYNeg->commitState();
}

int BkStressLimSurface2D::revertToLastCommit() {
    YS_Evolution2D::revertToLastCommit();
    pos_x = pos_x_hist;
    pos_y = pos_y_hist;
    kinMatX->revertToLastCommit();
    kinMatY->revertToLastCommit();
    isoMatXPos->revertToLastCommit();
    isoMatXNeg->revertToLastCommit();
    isoMatYPos->revertToLastCommit();
    isoMatYNeg->revertToLastCommit();
    return 0;
}

int BkStressLimSurface2D::displaySelf(Renderer &theRenderer, int, float fact) {
    // The caller's display mode is replaced by SurfaceOnlyMode, which keeps the limit surface from
    // drawing its own axes and force point over the main picture.
    limSurface->displaySelf(theRenderer, YieldSurface_BC::SurfaceOnlyMode, fact);
    return 0;
}
