#ifndef ZeroLengthSection_h
#define ZeroLengthSection_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/beamcolumn/SectionForceGradients.h"

class SectionForceDeformation;
class Node;

// Zero-length link through a section: section deformations v = A (u2 - u1) are the relative
// translations and rotations along the local axes that the section's response codes name
// (P: along x, Vy/Vz: along y/z, T: about x, My/Mz: about y/z); K = A^T ks A, P = A^T s.
class ZeroLengthSection : public Element {
  public:
    ZeroLengthSection(int tag, int dimension, int nd1, int nd2, const Vector &x, const Vector &yprime,
                      SectionForceDeformation &theSection, int doRayleighDamping = 1);
    ZeroLengthSection();
    ~ZeroLengthSection() override;

    const char *classTypeName() const override { return "ZeroLengthSection"; }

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
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;
    // "section words", or the words alone, reach the section
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // Direct differentiation: dP/dθ|u = A^T ds/dθ|v, and the commit hands the section
    // dv/dθ = A du/dθ; "section 1 dsdh" answers ds/dθ = ∂s/∂θ|v + ks dv/dθ of the last commit.
    const Vector &getResistingForceSensitivity(int gradIndex) override;
    int commitGradient(int gradIndex, int numGrads) override;
    int getResponseGradient(int responseID, int gradIndex, Information &eleInfo) override;
    void auditSensitivity(SensitivityAudit &audit) override;
    // the force does not depend on where the nodes are
    bool differentiatesNodeCoordinates() override { return true; }
    bool stiffnessDamped() const override { return useRayleighDamping == 1 && Element::stiffnessDamped(); }

    bool isValid() const { return valid; }
    // Checks the nodes against the domain without joining it (0 = usable).
    int checkSetDomain(Domain *theDomain);
    const Matrix &getTransformation() const { return A; }

  private:
    void setUp(const Vector &x, const Vector &yprime);
    void setTransformation();
    void computeSectionDefs();
    // the deformations of the nodes' trial displacements to the section
    void setSectionDeformation();

    ID connectedExternalNodes;
    int dimension;
    int numDOF;
    Matrix transformation;
    int useRayleighDamping;
    Matrix A;
    Vector v;
    Matrix theMatrix;
    Vector theVector;
    Node *theNodes[2];
    SectionForceDeformation *theSection;
    int order;
    bool valid;
    bool sectionCurrent = false;  // the section holds the deformations of the nodes' trial displacements
    SectionForceGradients sectionGradients;
};

#endif
