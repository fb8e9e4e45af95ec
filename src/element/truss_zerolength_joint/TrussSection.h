#ifndef TrussSection_h
#define TrussSection_h

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Element.h"

class SectionForceDeformation;
class Node;
class Matrix;

// Two-node small-displacement axial bar whose axial response comes from a section: the strain
//   e = c . (u2 - u1 - u0) / L
// goes into every axial entry (code P) of the section deformation; N and EA are the sums of the
// section's axial resultant and diagonal tangent entries, and
//   K = (EA / L) [c c^T, -c c^T; -c c^T, c c^T],   P = N [-c; c].
// Lumped mass rho L / 2 at each end's translations; Rayleigh damping only with the flag set.
class TrussSection : public Element {
  public:
    TrussSection(int tag, int dimension, int Nd1, int Nd2, SectionForceDeformation &theSection, double rho = 0.0,
                 int doRayleighDamping = 0);
    TrussSection();
    ~TrussSection() override;

    const char *classTypeName() const override { return "TrussSection"; }

    // False when the section could not be copied (the constructor reported it).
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
    int getResponseGradient(int, int, Information &) override { return -1; }
    int addInertiaLoadGradient(const Vector &, bool) override { return -1; }
    // Direct differentiation: dP/dθ|u = dN/dθ|e [-c; c], dN/dθ|e the sum of the section's axial
    // resultant derivatives at fixed deformation; the commit hands the section de/dθ =
    // c . (du2 - du1) / L in every axial entry.
    const Vector &getResistingForceSensitivity(int gradIndex) override;
    int commitGradient(int gradIndex, int numGrads) override;
    void auditSensitivity(SensitivityAudit &audit) override;
    bool stiffnessDamped() const override { return doRayleighDamping == 1 && Element::stiffnessDamped(); }

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int, Information &) override { return 0; }
    int activateParameter(int) override { return 0; }

  private:
    double computeStrain() const;
    double axialForce();
    void fillStiffness(Matrix &K, double k) const;

    ID connectedExternalNodes;
    int dimension;
    int numDOF;
    Vector *theLoad;
    Matrix *theMatrix;
    Vector *theVector;
    double cosX[3];
    double L;
    double rho;
    int doRayleighDamping;
    Node *theNodes[2];
    double *initialDisp;
    bool startDispRead;  // start displacements are read once, when the bar first joins the model
    SectionForceDeformation *theSection;
    Vector sectionDeformation;  // section order, the strain in every axial entry
};

#endif
