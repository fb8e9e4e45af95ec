#ifndef UniformExperimentalPointRule1D_h
#define UniformExperimentalPointRule1D_h

#include <memory>

#include "core/Vector.h"
#include "reliability/responsesurface/ExperimentalPointRule1D.h"

// Evenly spaced points including both bounds: t_i = a + (b - a) i / (n - 1), i = 0 .. n-1.
// A rule needs at least two points and a < b (setRule refuses anything else).
class UniformExperimentalPointRule1D : public ExperimentalPointRule1D {
  public:
    UniformExperimentalPointRule1D();  // 11 points on [-1, 1]
    explicit UniformExperimentalPointRule1D(const ExperimentalPointRule1D *other);

    int getOriginIndex() override;
    const Vector *getPointCoordinates() override;
    void setRule(int numPoints, double lower, double upper) override;
    double getPointCoord(int i) override;
    const char *getType() const override { return "UniformExperimentalPointRule1D"; }

  private:
    std::unique_ptr<Vector> pointCoordinates;
};

#endif
