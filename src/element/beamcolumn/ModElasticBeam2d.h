#ifndef ModElasticBeam2d_h
#define ModElasticBeam2d_h

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Element.h"

class CrdTransf;
class Node;
class Matrix;

// Linear elastic plane beam-column with stiffness modification factors on its flexural terms. Basic
// system v = (elongation, end rotations), q = (N, M_I, M_J):
//   kb = [[EA/L, 0, 0], [0, K11 EI/L, K44 EI/L], [0, K44 EI/L, K33 EI/L]],   q = kb v + q0
// (K11 = K33 = 4, K44 = 2 is the prismatic beam). Member loads give q0 and the end reactions p0;
// lumped translational mass rho L / 2 at each end.
class ModElasticBeam2d : public Element {
  public:
    ModElasticBeam2d(int tag, double A, double E, double I, int Nd1, int Nd2, double K11, double K33, double K44,
                     CrdTransf &theTransf, double alpha = 0.0, double d = 0.0, double rho = 0.0);
    ModElasticBeam2d();
    ~ModElasticBeam2d() override;

    const char *classTypeName() const override { return "ModElasticBeam2d"; }

    // False when the transformation could not be copied (the constructor reported it).
    bool hasTransformation() const { return crdTransf != nullptr; }

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 6; }
    // Both end nodes of 3 DOFs, the transformation set up between them on a nonzero length.
    int checkSetDomain(Domain *theDomain) override;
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

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int) override { return 0; }

    const double *getFixedEndForces() const { return q0; }
    const double *getFixedEndReactions() const { return p0; }

  private:
    void formBasicStiffness(double L);
    void computeBasicForce();

    double A, E, I;
    double K11, K33, K44;
    double alpha, d;
    double rho;
    Vector Q;  // inertia loads of uniform excitation
    Vector q;  // basic forces
    double q0[3];
    double p0[3];
    Node *theNodes[2];
    ID nodeTags;
    CrdTransf *crdTransf;
    bool ready;  // setDomain found both nodes and a valid geometry

    static Matrix kb;
    static Matrix elementMatrix;
    static Vector elementVector;
};

#endif
