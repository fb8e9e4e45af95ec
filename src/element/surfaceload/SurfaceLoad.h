#ifndef SurfaceLoad_h
#define SurfaceLoad_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

// A uniform pressure on a four-node face in space, as an element on the face's corner nodes
// (three translations each). Its resisting force is minus the consistent nodal forces
//   f_a = lambda p sum_gp N_a (g1 x g2),   g1 = dx/dxi, g2 = dx/deta (2 x 2 Gauss rule),
// so a positive pressure pushes along g1 x g2 (right-hand rule over i, j, k, l). No stiffness,
// mass or damping; the factor lambda (1 at construction) is set by SurfaceLoader elemental loads.
class SurfaceLoad : public Element {
  public:
    SurfaceLoad(int tag, int nodeI, int nodeJ, int nodeK, int nodeL, double pressure);
    // An empty element, without nodes, that a record fills.
    SurfaceLoad();

    const char *classTypeName() const override { return "SurfaceLoad"; }
    void Print(TVL_Stream &s, int flag = 0) override;

    // The creation check: the four nodes exist with three DOFs each. Writes the refusal and
    // returns -1.
    int checkSetDomain(Domain *theDomain);
    void setDomain(Domain *theDomain) override;

    int getNodeCount() const override { return 4; }
    const ID &getNodeTags() override { return connectedNodes; }
    Node **getNodes() override { return nodePointers; }
    int getDofCount() override { return 12; }

    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    int update() override { return 0; }

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;

    void clearLoads() override {}
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override { return 0; }

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override { return getResistingForce(); }
    int getResponse(int responseID, Information &eleInformation) override { return -1; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    double getLoadFactor() const { return loadFactor; }

  private:
    void faceGeometry(double xi, double eta);

    ID connectedNodes;
    Matrix tangentMatrix;
    Vector internalForce;
    double pressure;
    Node *nodePointers[4];
    Vector g1, g2, normal, shapeValues;
    Vector nodeCoords[4];
    double loadFactor;
};

#endif
