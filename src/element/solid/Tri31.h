#ifndef Tri31_h
#define Tri31_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Linear (constant-strain) triangle for plane stress or plane strain, one material copy at the
// centroid, thickness t. With the area coordinates N1 = xi, N2 = eta, N3 = 1 - xi - eta and
// 2A = (x1 - x3)(y2 - y3) - (y1 - y3)(x2 - x3) (positive for counter-clockwise nodes):
//   K = B^T D B t A,   P = (B^T sigma - N b) t A - p_edge - p_element,
// lumped mass rho t A N_a per node (rho: the element's when nonzero, else the material's). The edge
// pressure acts on all three edges as a force per unit edge length, positive outward (the thickness
// does not enter); the body force b is per unit volume and always acts at its full value.
class Tri31 : public Element {
  public:
    Tri31(int tag, int nd1, int nd2, int nd3, NDMaterial &m, const char *type, double thickness,
          double pressure = 0.0, double rho = 0.0, double b1 = 0.0, double b2 = 0.0);
    Tri31();
    ~Tri31() override;

    const char *classTypeName() const override { return "Tri31"; }

    bool hasMaterials() const { return materials != nullptr; }
    // Creation check: nodes with 2 DOFs and 2 coordinates, counter-clockwise (positive area). Writes
    // the refusal and returns -1; missing nodes are left to the Domain.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return nodeCount; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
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
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    // Draws the element through the renderer in the display mode, magnified by fact.
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

  private:
    // shape table of the point for the corners xy; returns 2A (the derivative rows are 0 for corners
    // on one line, 2A = 0, which the caller refuses)
    static double evaluateShape(const double xy[3][2], double shape[3][3]);
    void cornerCoordinates(double xy[3][2]) const;
    // The shape table of the nodes, formed when first asked for after setDomain or a receive and kept
    // (the undeformed coordinates only); returns the point volume.
    double formShape(double shape[3][3]);
    bool tangentUnchangedSinceCommittedStiffness() override;
    void formStiffness(bool initial);
    double densitySum(double rhoAt[1]) const;
    void formEdgePressureLoad();

    NDMaterial **materials;
    ID nodeTags;
    Node *nodes[3];
    Vector elementLoad;
    SolidBodyForce bodyForce;
    Vector edgePressureLoad;
    double thickness;
    double pressure;
    double rho;
    Matrix *initialStiffness;
    int pointCount;
    int nodeCount;
    double keptShape[3][3];
    double keptDeterminant;
    bool shapeFormed = false;
    PointTangentRecord committedTangents;

    static Matrix workMatrix;
    static Vector workVector;
};

#endif
