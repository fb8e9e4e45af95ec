#ifndef TrussSection_h
#define TrussSection_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class SectionForceDeformation;
class Node;

// Small-displacement bar whose axial law is a section: strain e = c . (u2 - u1) / L goes into every
// axial entry (code 2) of the section deformation; N and EA are the sums of the axial entries;
// K = (EA / L) [c c^T, -c c^T; -c c^T, c c^T], P = N (-c, c).
class TrussSection : public Element {
  public:
    TrussSection(int tag, int dimension, int nd1, int nd2, SectionForceDeformation &theSection, double rho = 0.0,
                 int doRayleighDamping = 0);
    TrussSection();
    ~TrussSection() override;

    const char *classTypeName() const override { return "TrussSection"; }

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

    void clearLoads() override;
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override;

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;

    bool isValid() const { return valid; }
    int checkSetDomain(Domain *theDomain);

  private:
    int setNodes(Domain *theDomain, bool join);
    double computeStrain() const;
    double axialSum(bool tangent, bool initial);
    void fillStiffness(double EA);

    ID connectedExternalNodes;
    int dimension;
    int numDOF;
    Vector theLoad;
    Matrix theMatrix;
    Vector theVector;
    double cosX[3];
    double L;
    double rho;
    int doRayleighDamping;
    Node *theNodes[2];
    double *initialDisp;
    SectionForceDeformation *theSection;
    Vector deformation;
    bool valid;
};

#endif
