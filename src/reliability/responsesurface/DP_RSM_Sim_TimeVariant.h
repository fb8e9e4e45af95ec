#ifndef DP_RSM_Sim_TimeVariant_h
#define DP_RSM_Sim_TimeVariant_h

#include "reliability/responsesurface/DP_RSM_Sim.h"

// Out-crossing form of the response-surface simulation: the random variables are the
// impulses of a discretised excitation, and a sample counts when g > 0 at the first instant
// and G2 <= 0 at the second, littleDt later (the design point shifted by
// littleDt / impulseInterval of one impulse).
class DP_RSM_Sim_TimeVariant : public DP_RSM_Sim {
  public:
    DP_RSM_Sim_TimeVariant(ReliabilityDomain *rd, FunctionEvaluator *gfe, ProbabilityTransformation *pt,
                           const char *outputFileName, GradientEvaluator *ge, const Vector *designPoint,
                           int numPrincipalPlanes, const char *experimentalPointRule,
                           std::function<void()> detachSensitivities, const Matrix *hessian,
                           const char *hessianFileName, const char *surfaceDesign, const char *simulation,
                           const Vector *gridInfo, RandomNumberGenerator *rng, double targetCOV,
                           int numberOfSimulations, double littleDt, double impulseInterval)
        : DP_RSM_Sim(rd, gfe, pt, outputFileName, ge, designPoint, numPrincipalPlanes, experimentalPointRule,
                     std::move(detachSensitivities), hessian, hessianFileName, surfaceDesign, simulation, gridInfo,
                     rng, targetCOV, numberOfSimulations, littleDt, impulseInterval) {}
};

#endif
