#ifndef CoupledZeroLength_h
#define CoupledZeroLength_h

#include "core/ID.h"
#include "domain/Element.h"

class UniaxialMaterial;
class Node;
class Matrix;
class Vector;

// Two nodes at one point joined by one uniaxial material acting on the resultant of the relative
// displacement in two global directions d1, d2:
//   e = +-sqrt(dX^2 + dY^2)  (negative when a component is negative and dX + dY < 0),
//   (fx, fy) = s (dX, dY) / e,   K = E on each of the two directions (no coupling terms).
// At e = 0 the force keeps the direction of the last committed force.
class CoupledZeroLength : public Element {
  public:
    CoupledZeroLength(int tag, int Nd1, int Nd2, UniaxialMaterial &theMaterial, int direction1, int direction2,
                      int doRayleighDamping = 0);
    CoupledZeroLength();
    ~CoupledZeroLength() override;

    const char *classTypeName() const override { return "CoupledZeroLength"; }

    // False when the material could not be copied or a direction lies outside 0..5.
    bool isValid() const { return valid; }
    // The checks of setDomain without changing the element (also: both directions below the nodes'
    // DOF count): 0, or -1 after the message.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return numDOF; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getDampMatrix() override;
    const Matrix &getMass() override;

    void clearLoads() override {}
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &) override { return 0; }

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;

  private:
    void fillDirections(Matrix &K, double k) const;

    ID connectedExternalNodes;
    int dimension;
    int numDOF;
    int useRayleighDamping;
    Node *theNodes[2];
    Matrix *theMatrix;
    Vector *theVector;
    UniaxialMaterial *theMaterial;
    int dirn1, dirn2;
    double dX, dY;
    double fX, fY;
    double *d0;  // initial displacement offset (node DOF count), or null
    double *v0;  // initial velocity offset, or null
    bool valid;
};

#endif
