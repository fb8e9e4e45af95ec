#ifndef ElasticBeam3d_h
#define ElasticBeam3d_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class CrdTransf;
class SectionForceDeformation;
class Node;

// Prismatic linear elastic space frame element (no shear deformation). Basic system
// v = (elongation, rotations about z at I and J, about y at I and J, twist), q = (N, Mz_I, Mz_J, My_I, My_J, T):
//   q = kb v + q0,  kb = diag(EA/L, E/L [[4Iz, 2Iz], [2Iz, 4Iz]], E/L [[4Iy, 2Iy], [2Iy, 4Iy]], GJ/L)
// q0 and the end reactions p0 come from member loads. Mass rho L / 2 lumped at each end's translations.
class ElasticBeam3d : public Element {
  public:
    ElasticBeam3d(int tag, double A, double E, double G, double Jx, double Iy, double Iz, int Nd1, int Nd2,
                  CrdTransf &theTransf, double rho = 0.0, int sectionTag = 0);
    // Properties from a section's initial tangent: EA (code P), EIz (Mz), EIy (My), GJ (T); E = G = 1.
    ElasticBeam3d(int tag, int Nd1, int Nd2, SectionForceDeformation &section, CrdTransf &theTransf,
                  double rho = 0.0);
    ElasticBeam3d();
    ~ElasticBeam3d() override;

    const char *classTypeName() const override { return "ElasticBeam3d"; }

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 12; }
    // Both end nodes of 6 DOFs, the transformation set up between them on a nonzero length.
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
    // Direct differentiation by E, A, Iz, Iy, G or J: dP/dθ|u is the force of dq = dkb/dθ v (the
    // member loads do not depend on them).
    const Vector &getResistingForceSensitivity(int gradIndex) override;
    int commitGradient(int, int) override { return 0; }
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 6; }

    const double *getFixedEndForces() const { return fixedEndForces; }
    const double *getFixedEndReactions() const { return fixedEndReactions; }

  private:
    void formBasicStiffness(double L);
    void computeBasicForce();
    void localForces(double pl[12], double zSign = 1.0) const;

    double A, E, G, Jx, Iy, Iz;
    double rho;
    int sectionTag;
    Vector appliedLoad;
    Vector basicForce;
    double fixedEndForces[5];
    double fixedEndReactions[5];
    Node *theNodes[2];
    ID nodeTags;
    CrdTransf *crdTransf;
    bool ready;  // setDomain found both nodes and a valid geometry
    int activeParameter = 0;  // 1 E, 2 A, 3 Iz, 4 Iy, 5 G, 6 J while differentiated by, else 0

    static Matrix basicStiffness;
    static Matrix elementMatrix;
    static Vector elementVector;
};

#endif
