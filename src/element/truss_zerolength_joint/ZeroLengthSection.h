#ifndef ZeroLengthSection_h
#define ZeroLengthSection_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class SectionForceDeformation;
class Node;

// Two nodes at one point joined by a section: the section deformations are the relative
// translations and rotations of the nodes along and about the local axes,
//   v = A (u2 - u1) (rows of A by the section's response codes),   K = A^T ks A,   P = A^T s.
// Local axes (rows of the orientation matrix): x, y = (x cross yprime) cross x, z = x cross y.
// Plane frames (3 DOFs per node) and space frames (6 DOFs per node). Rayleigh damping is ON unless
// the element was built with the Rayleigh flag 0 ("-doRayleigh" turns it off).
class ZeroLengthSection : public Element {
  public:
    ZeroLengthSection(int tag, int dimension, int Nd1, int Nd2, const Vector &x, const Vector &yprime,
                      SectionForceDeformation &theSection, int doRayleighDamping = 1);
    ZeroLengthSection();
    ~ZeroLengthSection() override;

    const char *classTypeName() const override { return "ZeroLengthSection"; }

    // False when the section could not be copied or the orientation vectors are degenerate.
    bool isValid() const { return valid; }
    // The checks of setDomain without changing the element: 0, or -1 after setDomain's message.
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

    int setParameter(const char **, int, Parameter &) override { return -1; }

    // The section transformation A (order x DOF count), for inspection.
    const Matrix *getTransformation() const { return A; }

  private:
    void setUp(int Nd1, int Nd2, const Vector &x, const Vector &yprime);
    void setTransformation();
    void computeSectionDeformation();

    ID connectedExternalNodes;
    int dimension;
    int numDOF;
    Matrix transformation;
    int useRayleighDamping;
    Matrix *A;
    Vector *v;
    Matrix *theMatrix;
    Vector *theVector;
    Node *theNodes[2];
    SectionForceDeformation *theSection;
    int order;
    bool valid;
};

#endif
