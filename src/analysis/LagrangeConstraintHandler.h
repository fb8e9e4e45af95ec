#ifndef LagrangeConstraintHandler_h
#define LagrangeConstraintHandler_h

#include "analysis/ConstraintHandler.h"

// Lagrange multipliers: every constraint adds multiplier unknowns and an FE element coupling them
// to the constrained DOFs, each constraint row scaled by alphaSP or alphaMP. No DOF is removed.
class LagrangeConstraintHandler : public ConstraintHandler {
  public:
    LagrangeConstraintHandler(double alphaSP = 1.0, double alphaMP = 1.0);
    ~LagrangeConstraintHandler() override;

    int handle(const ID *nodesLast = nullptr) override;
    void clearAll() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    double getAlphaSP() const { return alphaSP; }
    double getAlphaMP() const { return alphaMP; }

  private:
    double alphaSP;
    double alphaMP;
};

#endif
