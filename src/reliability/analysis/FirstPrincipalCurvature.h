#ifndef FirstPrincipalCurvature_h
#define FirstPrincipalCurvature_h

#include "reliability/analysis/FindCurvatures.h"

// One curvature from the last two iterates of the design-point search; writes the principal
// axis u1 - u2 to "principalAxes_.out" and the curvature to "principalCurvatures_.out".
class FirstPrincipalCurvature : public FindCurvatures {
  public:
    explicit FirstPrincipalCurvature(SearchProvider provider) : provider(std::move(provider)), curvatures(1) {}
    int computeCurvatures(ReliabilityDomain *rd) override;
    const Vector &getCurvatures() override { return curvatures; }
    const Vector &getPrincipalAxes() override { return principalAxes; }

  private:
    SearchProvider provider;
    Vector curvatures, principalAxes;
};

#endif
