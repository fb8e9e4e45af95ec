#ifndef PerformanceFunctionCoeff_h
#define PerformanceFunctionCoeff_h

#include "domain/DomainComponent.h"

// One term c u(node, direction) of a limit-state function linear in nodal displacements,
// g = threshold + sum c_k u_k.
class PerformanceFunctionCoeff : public DomainComponent {
  public:
    PerformanceFunctionCoeff(int tag, int nodeTag, int direction, double coefficient);

    void Print(TVL_Stream &, int = 0) override {}
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }

    int getNodeID() const { return nodeTag; }
    int getDirection() const { return direction; }
    double getCoefficient() const { return coefficient; }

  private:
    int nodeTag;
    int direction;
    double coefficient;
};

#endif
