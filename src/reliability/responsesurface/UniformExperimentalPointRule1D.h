#ifndef UniformExperimentalPointRule1D_h
#define UniformExperimentalPointRule1D_h

#include <memory>

#include "core/Vector.h"
#include "reliability/responsesurface/ExperimentalPointRule1D.h"

// Evenly spaced points including both bounds: t_i = lower + (upper - lower) i / (n - 1).
// Fewer than two points have no spacing; the commands refuse such rules.
class UniformExperimentalPointRule1D : public ExperimentalPointRule1D {
  public:
    UniformExperimentalPointRule1D();  // 11 points on [-1, 1]
    explicit UniformExperimentalPointRule1D(ExperimentalPointRule1D *other);

    // The first point of smallest magnitude below 1; 0 when none lies within (-1, 1).
    int getOriginIndex() override;
    Vector *getPointCoordinates() override;
    // Throws ResponseSurfaceError for i >= n.
    double getPointCoord(int i) override;
    const char *getType() override { return "UniformExperimentalPointRule1D"; }

  private:
    std::unique_ptr<Vector> pointCoordinates;
};

#endif
