#ifndef PenaltyConstraintHandler_h
#define PenaltyConstraintHandler_h

#include "analysis/ConstraintHandler.h"

// Penalty method: every node DOF stays an equation; each constraint adds a stiff spring element.
class PenaltyConstraintHandler : public ConstraintHandler {
  public:
    PenaltyConstraintHandler(double alphaSP, double alphaMP);
    ~PenaltyConstraintHandler() override;

    int handle(const ID *nodesLast = nullptr) override;
    void clearAll() override;
    bool addsPenaltyTerms() const override { return true; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    double getAlphaSP() const { return alphaSP; }
    double getAlphaMP() const { return alphaMP; }

  private:
    double alphaSP;
    double alphaMP;
};

#endif
