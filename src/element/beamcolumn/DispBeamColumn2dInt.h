#ifndef DispBeamColumn2dInt_h
#define DispBeamColumn2dInt_h

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Element.h"

class FiberSection2dInt;
class LinearCrdTransf2dInt;
class SectionForceDeformation;
class CrdTransf;
class Node;

// Plane displacement-based beam-column with shear-flexure interaction sections (FiberSection2dInt),
// Gauss-Legendre points, in the local axes of a LinearCrdTransf2dInt. Constant shear strain and linear
// curvature, shaped by the rotation weight C1: with a(xi) = 3 (1 - 2 C1)(2 xi - 1) - 1,
//   e0 = (u2 - u1) / L,  kappa = a (theta1 - theta2) / L,  gamma = (v2 - v1) / L - C1 theta1 + (C1 - 1) theta2
// i.e. e = (1/L) B(xi) ul, and
//   k = sum w_i / L B^T ks_i B,   q = sum w_i B^T s_i - p0   (p0: the nodal equivalents of span loads).
// C1 = 0.5 gives constant curvature. Lumped mass rho L / 2 on the translations.
class DispBeamColumn2dInt : public Element {
  public:
    DispBeamColumn2dInt(int tag, int nodeI, int nodeJ, int numSections, SectionForceDeformation **sections,
                        CrdTransf &coordTransf, double C1, double rho = 0.0);
    // An empty element, without nodes, sections or transformation, that a record fills.
    DispBeamColumn2dInt();
    ~DispBeamColumn2dInt() override;

    const char *classTypeName() const override { return "DispBeamColumn2dInt"; }

    // False when a section is not a valid FiberSection2dInt copy or the transformation not a
    // LinearCrdTransf2dInt (reported by the constructor).
    bool isValid() const { return valid; }
    // The node checks of setDomain (0, or -1 after the message).
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 6; }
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

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    int getResponseGradient(int responseID, int gradIndex, Information &eleInfo) override { return -1; }
    int addInertiaLoadGradient(const Vector &accel, bool somethingRandomInMotions) override { return -1; }
    const Vector &getResistingForceSensitivity(int gradIndex) override;
    const Matrix &getMassGradient(int gradIndex) override;
    int commitGradient(int gradIndex, int numGrads) override { return 0; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override { return -1; }
    int updateParameter(int parameterID, Information &info) override { return 0; }
    int activateParameter(int parameterID) override { return 0; }
    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

  private:
    void sectionB(double xi, double L, double B[3][6]) const;
    void formLocalStiffness(bool initial, Matrix &kl);
    void formLocalForce();

    int numSections;
    FiberSection2dInt **sections;
    LinearCrdTransf2dInt *crdTransf;
    double C1;
    ID connectedExternalNodes;
    Node *theNodes[2];
    Vector Q;  // inertia loads (global)
    Vector q;  // local end forces
    double p0[6];
    double rho;
    bool valid;
    bool ready;
};

#endif
