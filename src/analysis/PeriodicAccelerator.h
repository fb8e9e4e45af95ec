/*
 * Declares an accelerator that renews the tangent by iteration count alone, with the option and
 * the period as the state that is sent between processes.
 */
#ifndef PeriodicAccelerator_h
#define PeriodicAccelerator_h

#include "analysis/Accelerator.h"

// Forms a new tangent every maxIter iterations; the corrections are not changed.
class PeriodicAccelerator : public Accelerator {
  public:
    PeriodicAccelerator(int maxIter, int tangent);
    ~PeriodicAccelerator() override;

    int newStep(LinearSOE &theSOE) override;
    int accelerate(Vector &v, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) override;
    bool needsNewTangent() override;
    int updateTangent(IncrementalIntegrator &theIntegrator) override;
    int getTangent() override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    // At least 1; the constructor and recvSelf() both enforce it.
    int maxIter;
    int tangent;
    // Iterations counted since the last reset; not sent, so a receiver restarts at 0.
    int iteration = 0;
};

#endif
