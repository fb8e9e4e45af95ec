#ifndef LinearCyclic_h
#define LinearCyclic_h

#include "material/cyclic/CyclicModel.h"

// The task factor is the owner's resultant factor of the last commit.
class LinearCyclic : public CyclicModel {
  public:
    explicit LinearCyclic(int tag) : CyclicModel(tag, -1) {}
    void Print(TVL_Stream &s, int flag = 0) override;
    CyclicModel *getCopy() override { return new LinearCyclic(getTag()); }

  protected:
    double getTaskFactor() override { return resFactor; }
};

#endif
