#ifndef BilinearCyclic_h
#define BilinearCyclic_h

#include "material/cyclic/CyclicModel.h"

// Task factor (1 - w) resFactor + w t, t the secant ratio of the task's branch (from the trial
// point once the force has crossed zero).
class BilinearCyclic : public CyclicModel {
  public:
    BilinearCyclic(int tag, double weight) : CyclicModel(tag, -1), weight(weight) {}
    void Print(TVL_Stream &s, int flag = 0) override;
    CyclicModel *getCopy() override { return new BilinearCyclic(getTag(), weight); }

  protected:
    double getTaskFactor() override;

  private:
    double weight;
};

#endif
