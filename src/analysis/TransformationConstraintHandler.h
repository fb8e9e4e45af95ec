#ifndef TransformationConstraintHandler_h
#define TransformationConstraintHandler_h

#include <vector>

#include "analysis/ConstraintHandler.h"

class TransformationFE;
class ConstraintIndex;
class Domain;
class TransformationDOF_Group;

// Transformation method: an SP-fixed DOF gets no equation and its value is written into the node;
// an MP-constrained node keeps its own unnamed DOFs and borrows the retained DOFs,
// u(node) = T u(reduced). Elements touching such nodes get a TransformationFE.
class TransformationConstraintHandler : public ConstraintHandler {
  public:
    TransformationConstraintHandler();
    ~TransformationConstraintHandler() override;

    int handle(const ID *nodesLast = nullptr) override;
    int applyLoad() override;
    int doneNumberingDOF() override;
    void clearAll() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int refuseClosedChains(Domain &theDomain, const ConstraintIndex &constraints);
    int refuseSecondTies(Domain &theDomain, const ConstraintIndex &constraints);

    std::vector<TransformationFE *> theFEs;
    std::vector<TransformationDOF_Group *> theDOFs;
};

#endif
