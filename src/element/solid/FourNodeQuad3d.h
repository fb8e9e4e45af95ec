#ifndef FourNodeQuad3d_h
#define FourNodeQuad3d_h

#include "element/solid/FourNodeQuad.h"

// The four-node plane quadrilateral in a space model: four nodes with three coordinates and three
// translations each (12 element DOFs). The element lies in a plane parallel to x-y, y-z or x-z; it
// finds the two global axes that span it (the smaller first) and acts on those two coordinates and
// DOFs of every node only. Nodes go counter-clockwise in (first axis, second axis); the out-of-plane
// DOF gets no stiffness, mass or force and must be fixed or carried by other elements. The body force
// (b1, b2) acts along the first and the second plane axis.
class FourNodeQuad3d : public FourNodeQuad {
  public:
    FourNodeQuad3d(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type, double thickness,
                   double pressure = 0.0, double rho = 0.0, double b1 = 0.0, double b2 = 0.0);
    FourNodeQuad3d();

    const char *classTypeName() const override { return "FourNodeQuad3d"; }
    // The record is the plane quad's under this class's name; the plane axes are not sent, setDomain
    // finds them again from the nodes.

    // Creation check: nodes exist with 3 DOFs and 3 coordinates, lie in a coordinate plane (an axis is
    // flat when the four coordinates on it lie within 1e-10 of the element's largest coordinate
    // extent) and give a positive det J at every point. Writes the refusal and returns -1.
    int checkSetDomain(Domain *theDomain) override;
    void setDomain(Domain *theDomain) override;

  private:
    // the two flagged axes of the nodes, or -1 with the flags when the nodes span no coordinate plane
    static int findPlaneAxes(Node *const found[4], int flags[3], int axes[2]);

    static Matrix workMatrix;
    static Vector workVector;
};

#endif
