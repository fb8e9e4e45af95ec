#ifndef CorotTruss_h
#define CorotTruss_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class UniaxialMaterial;
class Node;

// Corotational bar: d21 = (Lo, 0, 0) + R (u2 - u1) in a frame R fixed to the initial axis,
// Ln = |d21|, strain (Ln - Lo) / Lo; force q = A s along d21 and the tangent
//   kl = (A E / (Ln^2 Lo)) d21 d21^T + (q / Ln) (I - d21 d21^T / Ln^2),   kg = R^T kl R.
// The axial law is a uniaxial material times an area; CorotTrussSection replaces it by a section.
class CorotTruss : public Element {
  public:
    CorotTruss(int tag, int dimension, int nd1, int nd2, UniaxialMaterial &theMaterial, double A, double rho = 0.0);
    CorotTruss();
    ~CorotTruss() override;

    const char *classTypeName() const override { return "CorotTruss"; }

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

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

    // false when the axial law could not be copied or setDomain refused the nodes
    bool isValid() const { return valid; }
    // Checks the nodes and geometry against the domain without joining it (0 = usable).
    int checkSetDomain(Domain *theDomain);

  protected:
    CorotTruss(int tag, int classTag, int dimension, int nd1, int nd2, double rho);
    // Axial law: trial strain and rate, force (A s), stiffness (A E) and initial stiffness.
    virtual int setAxialStrain(double strain, double rate);
    virtual double axialForce();
    virtual double axialStiffness();
    virtual double initialAxialStiffness();
    virtual double axialStrain();
    virtual int commitLaw();
    virtual int revertLawToLastCommit();
    virtual int revertLawToStart();
    virtual Response *setLawResponse(const char **argv, int argc, TVL_Stream &output);
    virtual void printLaw(TVL_Stream &s, int flag);
    virtual const char *lawWord() const { return "material"; }

    const char *name;  // class name for messages
    bool valid;

  private:
    int setNodes(Domain *theDomain, bool join);
    void assemble(const Matrix &kg);

    UniaxialMaterial *theMaterial;
    ID connectedExternalNodes;
    int numDOF;
    int dimension;
    double Lo, Ln;
    double d21[3], r21[3];
    double A;
    double rho;
    Node *theNodes[2];
    Matrix R;
    Matrix theMatrix;
    Vector theVector;
    Vector appliedLoad;  // inertia loads of the bar's own mass under support excitation
};

#endif
