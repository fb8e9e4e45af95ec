#ifndef PlainNumberer_h
#define PlainNumberer_h

#include "analysis/DOF_Numberer.h"

// Numbers the DOF groups in the analysis model's own order.
class PlainNumberer : public DOF_Numberer {
  public:
    PlainNumberer();
    ~PlainNumberer() override;

    int numberDOF(int lastDOF = -1) override;
    int numberDOF(ID &lastDOFs) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
};

#endif
