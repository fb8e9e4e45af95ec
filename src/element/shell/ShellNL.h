#ifndef ShellNL_h
#define ShellNL_h

#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class Node;
class SectionForceDeformation;

// Flat nine-node Lagrange shell (corners 1-4 counter-clockwise, 5-8 at the midsides 1-2, 2-3, 3-4,
// 4-1, 9 at the centre), six DOFs per node, one order-8 section copy at each point of the 3 x 3 Gauss
// rule. Biquadratic membrane, bending and transverse shear strains taken directly from the
// interpolation (gamma13 = w,x + theta2, gamma23 = w,y - theta1) and a drilling penalty of the
// smallest eigenvalue of the section's initial membrane block:
//   K = sum_i (Bf^T D B + k_d d^T d) dV_i,   P = sum_i (Bf^T sigma + d k_d eps_drill) dV_i - p_element,
// consistent translational mass sum_i rho N_j N_k dV_i (rho the section's mass per area). The local
// basis is the reference basis, formed once: the element is the small-displacement shell its
// strains describe. The strains live on the mean plane (normal e3 of the corners, through the mean
// point of the interpolated surface); nodes off it, of a warped or curved element, are tied to their
// projections by rigid links, so that the element's rigid motions stay strain-free.
class ShellNL : public Element {
  public:
    ShellNL(int tag, const int nodeTags[9], SectionForceDeformation &section);
    ShellNL();  // the empty form the broker fills by recvSelf
    ~ShellNL() override;

    // false when a section copy is missing or is not of order 8
    bool hasSections() const;
    // Creation check: nodes with 6 DOFs and 3 coordinates, a non-degenerate basis and det J > 0 at
    // every Gauss point. Writes the refusal and returns -1; missing nodes are left to the Domain.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 9; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 54; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    // sets the sections' trial deformations from the nodes' trial displacements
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

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    // Draws the element through the renderer in the display mode, magnified by fact.
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    double getDrillStiffness() const { return drillStiffness; }

    // natural coordinates and weights of the nine Gauss points, +-sqrt(3/5) and 0
    static const double gaussPoint[9][2];
    static const double gaussWeight[9];

  private:
    struct PointShape {
        double N[9], Nx[9], Ny[9], detJ;
    };
    // shape values and transverse shear rows of a Gauss point on the reference basis, formed once in
    // setDomain (they depend on the reference geometry only)
    struct PointTable {
        PointShape p;
        double shear[9][2][3];
    };
    // the node strain and drilling rows of a point from its table
    void formRows(const PointTable &t, double B[9][8][6], double d[9][6]) const;
    // false when the nodes are missing or the reference basis is degenerate
    bool formReferenceBasis(Node *const which[9]);
    void shapeAt(double xi, double eta, PointShape &p) const;
    void formTable(int i, PointTable &t) const;
    // the nodes' offsets from the mean plane, from the reference coordinates and the point tables
    void formOffsets();
    // strain and drilling strain of a point from the trial displacements, linked when warped
    void pointStrain(const double B[9][8][6], const double d[9][6], const double linked[9][6], Vector &strain,
                     double &epsDrill) const;
    void formForceAndTangent(bool tangent);
    void formInertia(bool mass);

    ID nodeTags;
    Node *nodes[9];
    double drillStiffness;
    // set by recvSelf: the drilling stiffness is the sent one, formed from the virgin section, not
    // from the received section's present tangent
    bool drillFromRecord = false;
    SectionForceDeformation *sections[9];
    double localCoords[2][9];
    double e1[3], e2[3], e3[3];
    // the nodes' offsets along e3 from the mean plane, and whether any is not zero (the element is
    // warped and its nodes are linked to their projections)
    double offsets[9];
    bool warped = false;
    std::vector<PointTable> tables;
    Vector *appliedLoad;
    Matrix *initialStiffness;

    static Matrix stiffness;
    static Vector residual;
    static Matrix mass;
};

#endif
