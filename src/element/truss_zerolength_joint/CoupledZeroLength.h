#ifndef CoupledZeroLength_h
#define CoupledZeroLength_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class UniaxialMaterial;
class Node;

// Zero-length link of one material driven by the resultant of the relative displacement in two
// DOF directions: strain e = +-sqrt(dX^2 + dY^2) (negative when dX + dY < 0 with a negative
// component), forces (dX/e, dY/e) s on the two directions; tangent of two independent springs E.
class CoupledZeroLength : public Element {
  public:
    CoupledZeroLength(int tag, int nd1, int nd2, UniaxialMaterial &theMaterial, int direction1, int direction2,
                      int doRayleighDamping = 0);
    CoupledZeroLength();
    ~CoupledZeroLength() override;

    const char *classTypeName() const override { return "CoupledZeroLength"; }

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

    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override { return 0; }

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // Refused: the tangent (two independent springs) is not the derivative of the force along the
    // resultant, and direct differentiation needs the consistent one.
    void auditSensitivity(SensitivityAudit &audit) override;

    bool isValid() const { return valid; }
    // Checks the nodes against the domain without joining it (0 = usable).
    int checkSetDomain(Domain *theDomain);

  private:
    void fillSprings(double E);

    ID connectedExternalNodes;
    int dimension;
    int numDOF;
    int useRayleighDamping;
    Node *theNodes[2];
    Matrix theMatrix;
    Vector theVector;
    UniaxialMaterial *theMaterial;
    int dirn1, dirn2;
    double dX, dY;
    double fX, fY;
    double *d0;
    double *v0;
    bool startStateRead;  // offsets are read once, when the element first joins the model
    bool valid;
};

#endif
