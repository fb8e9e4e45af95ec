#ifndef QuadraticCyclic_h
#define QuadraticCyclic_h

#include "material/cyclic/CyclicModel.h"

// Like BilinearCyclic, but a task that crosses zero force follows a parabola q(d) = a d^2 + b d + c
// through the begin point, a point down the degraded unloading line at elasticUnloadRatio of the
// begin force, and a point on the ray from the zero-force crossing towards the target.
class QuadraticCyclic : public CyclicModel {
  public:
    QuadraticCyclic(int tag, double weight, double elasticUnloadRatio)
        : CyclicModel(tag, -1), weight(weight), elasticUnloadRatio(elasticUnloadRatio) {}
    void Print(TVL_Stream &s, int flag = 0) override;
    CyclicModel *getCopy() override { return new QuadraticCyclic(getTag(), weight, elasticUnloadRatio); }

  protected:
    int createFullCycleTask() override;
    int createHalfCycleTask() override;
    double getTaskFactor() override;

  private:
    int fitTask();
    double q(double x) const { return (a * x + b) * x + c; }

    double a = 0.0, b = 0.0, c = 0.0;
    double weight, elasticUnloadRatio;
    double fitPoints[3][2] = {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};  // (d, f)
};

#endif
