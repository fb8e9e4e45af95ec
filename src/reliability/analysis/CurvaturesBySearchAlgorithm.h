#ifndef CurvaturesBySearchAlgorithm_h
#define CurvaturesBySearchAlgorithm_h

#include <memory>

#include "reliability/analysis/FindCurvatures.h"

class ProbabilityTransformation;

// numberOfCurvatures curvatures, one design-point search each: search i starts at p_i + e_i,
// p_0 the design point, p_i the design point of search i - 1 and e_i the i-th unit vector
// orthogonal to alpha (Gram-Schmidt of the coordinate axes). The random variables' start
// values are restored afterwards.
class CurvaturesBySearchAlgorithm : public FindCurvatures {
  public:
    CurvaturesBySearchAlgorithm(int numberOfCurvatures, SearchProvider provider,
                                std::shared_ptr<ProbabilityTransformation> transformation);
    int computeCurvatures(ReliabilityDomain *rd) override;
    const Vector &getCurvatures() override { return curvatures; }
    const Vector &getPrincipalAxes() override { return principalAxes; }

  private:
    int numberOfCurvatures;
    SearchProvider provider;
    std::shared_ptr<ProbabilityTransformation> theTransformation;
    Vector curvatures, principalAxes;
};

#endif
