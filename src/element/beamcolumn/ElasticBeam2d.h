#ifndef ElasticBeam2d_h
#define ElasticBeam2d_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class CrdTransf;
class Node;

// Prismatic linear elastic plane frame element (no shear deformation). Basic system
// v = (elongation, end rotations relative to the chord), q = (N, M_I, M_J):
//   q = kb v + q0,   kb = E/L [[A, 0, 0], [0, 4I, 2I], [0, 2I, 4I]]
// q0 and the end reactions p0 come from member loads. Mass rho L / 2 lumped at each end's translations.
// The coordinate transformation maps the basic system to the six global DOFs.
class ElasticBeam2d : public Element {
  public:
    ElasticBeam2d(int tag, double A, double E, double I, int Nd1, int Nd2, CrdTransf &theTransf,
                  double alpha = 0.0, double d = 0.0, double rho = 0.0);
    ElasticBeam2d();
    ~ElasticBeam2d() override;

    const char *classTypeName() const override { return "ElasticBeam2d"; }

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
    int activateParameter(int parameterID) override {
        activeParameter = parameterID;
        return 0;
    }
    // Direct differentiation by E, A or I: dP/dθ|u is the force of dq = dkb/dθ v (the member loads
    // do not depend on them); a temperature load, whose end forces do, is refused.
    const Vector &getResistingForceSensitivity(int gradIndex) override;
    int commitGradient(int, int) override { return 0; }
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 3; }
    void auditSensitivity(SensitivityAudit &audit) override;

    const double *getFixedEndForces() const { return fixedEndForces; }
    const double *getFixedEndReactions() const { return fixedEndReactions; }

  private:
    void formBasicStiffness(double L);
    void computeBasicForce();

    double A, E, I;
    double alpha, d;
    double rho;
    Vector appliedLoad;
    Vector basicForce;
    double fixedEndForces[3];
    double fixedEndReactions[3];
    Node *theNodes[2];
    ID nodeTags;
    CrdTransf *crdTransf;
    bool ready;  // setDomain found both nodes and a valid geometry
    int activeParameter = 0;  // 1 E, 2 A, 3 I while differentiated by, else 0

    static Matrix basicStiffness;
    static Matrix elementMatrix;
    static Vector elementVector;
};

#endif
