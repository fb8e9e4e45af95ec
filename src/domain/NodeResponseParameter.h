/*
 * Declares a parameter that reads its value from a node instead of pushing one to registered
 * targets.
 */
#ifndef NodeResponseParameter_h
#define NodeResponseParameter_h

#include "domain/Parameter.h"

class Node;

// A node's response (kind 1: displacement) at one DOF (from 1) seen as a parameter; update()
// reads the current response.
class NodeResponseParameter : public Parameter {
  public:
    NodeResponseParameter(int tag, Node *theNode, int kind, int dof);
    ~NodeResponseParameter() override;

    const char *classTypeName() const override { return "NodeResponseParameter"; }
    void Print(TVL_Stream &s, int flag = 0) override;
    int update(double newValue) override;
    int update(int newValue) override;
    void setValue(double newValue) override;
    double getValue() override;
    double getSensitivity(int gradIndex) override;
    bool isModelParameter() override;
    double getPerturbationSize() override;
    const char *getType() override;
    int getTargetTag() override;
    void setDomain(Domain *theDomain) override;
    void forgetComponent(DomainComponent *theObject) override;
    bool refersTo(const void *theObject) const override;
    // The node is kept here and not in the base's component list, so the base test would not
    // notice its loss. A null node given at construction counts as lost too.
    bool lostItsObjects() const override { return theNode == nullptr; }

    Node *getNode() const { return theNode; }

  private:
    // Not owned; set to null when the node is forgotten.
    Node *theNode;
    int responseKind;
    int dof;
    // The last value read or set, 0.0 before the first.
    double currentValue;
};

#endif
