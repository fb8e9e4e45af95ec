#ifndef NodalLoad_h
#define NodalLoad_h

#include "domain/Load.h"

class Node;
class Vector;

// A force vector added to one node's unbalanced load: P_node += lambda * P (lambda = 1 when the
// load is constant).
class NodalLoad : public Load {
  public:
    NodalLoad(int tag, int nodeTag, const Vector &load, bool isLoadConstant = false);
    explicit NodalLoad(int classTag);
    ~NodalLoad() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    void setDomain(Domain *theDomain) override;
    void applyLoad(double loadFactor) override;
    virtual int getNodeTag() const;

    // The load vector (empty for a load received without one).
    const Vector *getLoad() const { return load; }
    bool isConstant() const { return konstant; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // The sensitivity integrators put a unit load at the loaded DOF the parameter names.
    bool givesSensitivity(int parameterID) override { return parameterID > 0; }
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    const Vector &getParameterIdVector();

  private:
    int myNode;
    Node *myNodePtr;
    Vector *load;
    bool konstant;
    int parameterID;
};

#endif
