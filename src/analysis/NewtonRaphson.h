/*
 * Declares the Newton algorithm that solves a step with a selectable tangent.
 */
#ifndef NewtonRaphson_h
#define NewtonRaphson_h

#include "analysis/EquiSolnAlgo.h"

// Newton-Raphson: K_T(u_k) du = R(u_k), u_{k+1} = u_k + du, tangent formed every iteration.
class NewtonRaphson : public EquiSolnAlgo {
  public:
    explicit NewtonRaphson(int tangent = 0);
    NewtonRaphson(ConvergenceTest &theTest, int tangent = 0);
    ~NewtonRaphson() override;

    int solveCurrentStep() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    // Option handed to formTangent(); INITIAL_THEN_CURRENT_TANGENT is translated per iteration,
    // and this is the only value sent over a channel.
    int tangent;
};

#endif
