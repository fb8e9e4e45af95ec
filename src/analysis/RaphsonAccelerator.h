/*
 * Declares the accelerator with no acceleration: its policy depends only on the tangent option,
 * with no state carried from one iteration to the next.
 */
#ifndef RaphsonAccelerator_h
#define RaphsonAccelerator_h

#include "analysis/Accelerator.h"

// Forms a new tangent after every iteration (plain Newton-Raphson through the accelerator path).
class RaphsonAccelerator : public Accelerator {
  public:
    explicit RaphsonAccelerator(int tangent = 0);
    ~RaphsonAccelerator() override;

    int newStep(LinearSOE &theSOE) override;
    int accelerate(Vector &v, LinearSOE &theSOE, IncrementalIntegrator &theIntegrator) override;
    bool needsNewTangent() override;
    int updateTangent(IncrementalIntegrator &theIntegrator) override;
    int getTangent() override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    // Selects which tangent updateTangent() forms, and getTangent() returns it unchanged.
    int tangent;
};

#endif
