#ifndef BBarFourNodeQuadUP_h
#define BBarFourNodeQuadUP_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class NDMaterial;
class Node;

// The u-p quadrilateral with a B-bar volumetric strain: the volumetric part of each node's strain
// rows is replaced by its element average Nbar_a = (1/V) int grad N_a,
//   rows 11, 22, 33: ((2 N_a,x + Nbar_a,x)/3, (Nbar_a,y - N_a,y)/3), ((Nbar_a,x - N_a,x)/3, (2 N_a,y + Nbar_a,y)/3),
//                    ((Nbar_a,x - N_a,x)/3, (Nbar_a,y - N_a,y)/3);  row 12: (N_a,y, N_a,x).
// The coupling uses the averaged derivatives (the sum of the normal rows), the permeability and the
// gravity flux the modified derivatives X_a = (2 N_a,x + Nbar_a,x)/3, Y_a = (2 N_a,y + Nbar_a,y)/3.
// A material reporting four stress components (11, 22, 33, 12; the soils after id 20) uses all four
// rows; one with three (11, 22, 12) leaves the 33 row out. Mass, loads and responses as in the
// plain element.
class BBarFourNodeQuadUP : public Element {
  public:
    BBarFourNodeQuadUP(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type, double thickness,
                   double fluidBulk, double fluidDensity, double kx, double ky, double b1 = 0.0, double b2 = 0.0,
                   double pressure = 0.0);
    BBarFourNodeQuadUP();
    ~BBarFourNodeQuadUP() override;

    const char *classTypeName() const override { return "BBarFourNodeQuadUP"; }

    // False when the material gave no copy.
    bool hasMaterials() const { return materials != nullptr; }
    // Creation check before the Domain takes the element: nodes with 3 DOFs and 2 coordinates, det J
    // positive at every point. Writes the refusal and returns -1; missing nodes are left to the Domain.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 4; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 12; }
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

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

    double getPermeability(int i) const { return i == 0 ? kx : ky; }

  private:
    void nodeCoordinates(Node *const which[4], double xy[4][2]) const;
    // shape tables of the four points from the undeformed coordinates; dV = det J t w
    void evaluateShape();
    void formStiffness(bool initial, Matrix &into);
    void formPressureLoad();

    NDMaterial **materials;
    ID nodeTags;
    Node *nodes[4];
    Vector inertiaLoad;
    Vector pressureLoad;
    double bodyForce[2];
    double appliedBodyForce[2];
    int useAppliedBodyForce;
    double thickness, fluidBulk, fluidDensity, kx, ky, pressure;
    Matrix *initialStiffness;

    // shared by every BBarFourNodeQuadUP: a result is valid until the next call on any of them
    static double shape[4][3][4];  // point, (dN/dx, dN/dy, N), node
    static double dV[4];
    static double bbar[4][4][4][2];  // point, row (11, 22, 33, 12), node, (ux, uy)
    static double modified[4][2][4];  // point, (X, Y), node
    static double averaged[2][4];     // (Nbar_x, Nbar_y), node
    static Matrix resultMatrix;
    static Matrix dampWork;
    static Vector resultVector;
};

#endif
