/*
 * Feeds each plastic flow increment to a pair of laws per axis and lets the sign of the flow pick
 * the one whose stiffness is used. setTrialPlasticStrains must run first in a step, because the
 * stiffness and strain getters rely on the signs and trial values it leaves. Commit and revert
 * carry the signs and the laws along with the surface state, so that the three stay in step.
 */
#include "material/yieldsurface/evolution/PlasticHardening2D.h"

#include "core/StandardStream.h"
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

PlasticHardening2D::PlasticHardening2D(int tag, int classTag, double minIso, double iso_ratio, double kin_ratio,
                                       PlasticHardeningMaterial &xp, PlasticHardeningMaterial &xn,
                                       PlasticHardeningMaterial &yp, PlasticHardeningMaterial &yn, double dir)
    : YS_Evolution2D(tag, classTag, minIso, iso_ratio, kin_ratio), direction(dir) {
    // The object owns these copies and deletes them in its destructor. When a caller gives the
    // same law for both signs, each sign still gets its own copy.
    kpx_pos = xp.getCopy();
    kpx_neg = xn.getCopy();
    kpy_pos = yp.getCopy();
    kpy_neg = yn.getCopy();
    if (dir < -1.0 || dir > 1.0) {
        // An out-of-range value is replaced by 0, not clamped: 1.5 becomes 0, not 1.
        errorStream << "WARNING: PlasticHardening2D() - Dir should be between -1 and +1\n" << "Set to 0 \n";
        direction = 0.0;
    }
}

PlasticHardening2D::~PlasticHardening2D() {
    delete kpx_pos;
    delete kpx_neg;
    delete kpy_pos;
    delete kpy_neg;
}

void PlasticHardening2D::Print(TVL_Stream &s, int) {
    s << header() << "iso_Ratio = " << isotropicRatio << "\n"
      << "isotropicFactor_hist = " << isotropicFactor_hist << "translateX       = " << translate(0)
      << ",\ttranslateY = " << translate(1) << "\n"
      << "\n";
}

// Both laws of an axis receive the increment, with opposite signs. With lamda = 0.002 and g =
// (0.5, -1), the x laws get +0.001 and -0.001 and the y laws -0.002 and +0.002, so pos_x is true
// and pos_y false. Zero flow counts as positive.
int PlasticHardening2D::setTrialPlasticStrains(double lamda, const Vector &, const Vector &g) {
    const double ex = lamda * g(0), ey = lamda * g(1);
    pos_x = ex >= 0;
    kpx_pos->setTrialIncrValue(ex);
    kpx_neg->setTrialIncrValue(-ex);
    pos_y = ey >= 0;
    kpy_pos->setTrialIncrValue(ey);
    return kpy_neg->setTrialIncrValue(-ey);
}

double PlasticHardening2D::getIsoPlasticStiffness(int dir) {
    if (dir == 0) return (pos_x ? kpx_pos : kpx_neg)->getTrialPlasticStiffness();
    if (dir == 1) return (pos_y ? kpy_pos : kpy_neg)->getTrialPlasticStiffness();
    errorStream << "WARNING: PlasticHardening2D::getPlasticStiffness(int dir) - incorrect dir\n";
    return 0.0;
}

// Gives the full stiffness of the active laws, not split by the ratios, or zero on both axes while
// the evolution is frozen. The result sits in the shared buffer, so a later call overwrites it.
const Vector &PlasticHardening2D::getEquiPlasticStiffness() {
    if (freezeEvolution) {
        evolutionResult.Zero();
        return evolutionResult;
    }
    evolutionResult(0) = getIsoPlasticStiffness(0);
    evolutionResult(1) = getIsoPlasticStiffness(1);
    return evolutionResult;
}

double PlasticHardening2D::getTrialPlasticStrains(int dir) {
    if (dir == 0) return (pos_x ? kpx_pos : kpx_neg)->getTrialValue();
    if (dir == 1) return (pos_y ? kpy_pos : kpy_neg)->getTrialValue();
    errorStream << "PlasticHardening2D::getTrialPlasticStrains(double dir) - incorrect dir||condition \n";
    return 0.0;
}

double PlasticHardening2D::getCommitPlasticStrains(int dir) {
    errorStream << "PlasticHardening2D::getCommitPlasticStrains(double dir) - not yet implemented \n";
    getTrialPlasticStrains(dir);
    return 0.0;
}

const Vector &PlasticHardening2D::getEvolDirection(Vector &f_new) {
    evolutionResult(0) = 0.0;
    // With direction 0.5 and f_new(1) = 0.4 the point is (0, 0.2); with -0.5 and an initial y
    // translation of 0.2 it is (0, -0.1).
    evolutionResult(1) = direction >= 0 ? direction * f_new(1) : direction * translate_init(1);
    return evolutionResult;
}

int PlasticHardening2D::commitState() {
    // The base call also lifts a freeze, so the next step can evolve again.
    YS_Evolution2D::commitState();
    pos_x_hist = pos_x;
    pos_y_hist = pos_y;
    return kpx_pos->commitState() + kpx_neg->commitState() + kpy_pos->commitState() + kpy_neg->commitState();
}

// Also the flow signs of the last committed step come back.
int PlasticHardening2D::revertToLastCommit() {
    YS_Evolution2D::revertToLastCommit();
    pos_x = pos_x_hist;
    pos_y = pos_y_hist;
    kpx_pos->revertToLastCommit();
    kpx_neg->revertToLastCommit();
    kpy_pos->revertToLastCommit();
    kpy_neg->revertToLastCommit();
    return 0;
}
