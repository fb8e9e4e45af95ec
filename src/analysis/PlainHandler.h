#ifndef PlainHandler_h
#define PlainHandler_h

#include "analysis/ConstraintHandler.h"

// Homogeneous single-point constraints remove their DOF from the equations; multi-point
// constraints with an identity matrix make the constrained DOF share the retained DOF's equation.
class PlainHandler : public ConstraintHandler {
  public:
    PlainHandler();
    ~PlainHandler() override;

    int handle(const ID *nodesLast = nullptr) override;
    void clearAll() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
};

#endif
