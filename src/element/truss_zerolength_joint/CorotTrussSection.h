#ifndef CorotTrussSection_h
#define CorotTrussSection_h

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/truss_zerolength_joint/CorotTrussGeometry.h"

class SectionForceDeformation;
class Node;
class Matrix;

// The corotational bar of CorotTruss with its axial response from a section: the strain (Ln - Lo) / Lo
// goes into every axial entry (code P) of the section deformation; the axial force q and EA are the
// sums of the axial resultant and diagonal tangent entries. Lumped mass rho Lo / 2 per translation,
// with its inertia loads under uniform excitation.
class CorotTrussSection : public Element {
  public:
    CorotTrussSection(int tag, int dimension, int Nd1, int Nd2, SectionForceDeformation &theSection,
                      double rho = 0.0);
    CorotTrussSection();
    ~CorotTrussSection() override;

    const char *classTypeName() const override { return "CorotTrussSection"; }

    bool hasSection() const { return theSection != nullptr; }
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
    int getResponseGradient(int, int, Information &) override { return -1; }
    int addInertiaLoadGradient(const Vector &, bool) override { return -1; }
    // Direct differentiation on the current chord: dP/dθ|u is the force of dq/dθ, the sum of the
    // section's axial resultant derivatives at fixed deformation; the commit hands the section
    // dε/dθ = d21 . R (du2 - du1) / (Ln Lo) in every axial entry.
    const Vector &getResistingForceSensitivity(int gradIndex) override;
    int commitGradient(int gradIndex, int numGrads) override;
    void auditSensitivity(SensitivityAudit &audit) override;

    // "section words", or the words alone, reach the section
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int, Information &) override { return 0; }
    int activateParameter(int) override { return 0; }

  private:
    double computeStrain();

    SectionForceDeformation *theSection;
    ID connectedExternalNodes;
    int numDOF;
    int dimension;
    double rho;
    Node *theNodes[2];
    CorotTrussGeometry geometry;
    Matrix *theMatrix;
    Vector *theVector;
    Vector *theLoad;  // inertia loads of uniform excitation
    Vector sectionDeformation;
};

#endif
