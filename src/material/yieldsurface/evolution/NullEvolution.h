/*
 * Answers the evolution interface without evolving: the step, update and revert calls report
 * success and change nothing, and the plastic strains read as zero.
 */
#ifndef NullEvolution_h
#define NullEvolution_h

#include "material/yieldsurface/evolution/YS_Evolution.h"

// A surface that never moves: fixed isotropic factors, no translation, no plastic stiffness.
class NullEvolution : public YS_Evolution {
  public:
    NullEvolution(int tag, double isox);
    NullEvolution(int tag, double isox, double isoy);
    NullEvolution(int tag, double isox, double isoy, double isoz);

    int update(int) override { return 0; }
    // Nothing needs restoring, since the constructors and setInitTranslation write the trial and
    // committed values alike and no step alters them.
    int revertToLastCommit() override { return 0; }
    YS_Evolution *getCopy() override;
    int displaySelf(Renderer &, int, float) override { return 0; }
    int evolveSurface(YieldSurface_BC *, double, Vector &, Vector &, int) override { return 0; }
    const Vector &getEquiPlasticStiffness() override;
    double getTrialPlasticStrains(int) override { return 0.0; }
    double getCommitPlasticStrains(int) override { return 0.0; }
};

#endif
