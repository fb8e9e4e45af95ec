#ifndef GeometricBrickDecorator_h
#define GeometricBrickDecorator_h

class Domain;
class Element;
class ID;

// Geometric questions about one 8-node brick numbered the usual way: node 0 at the smallest
// x, y, z; nodes 0-3 the bottom face (1 at the largest x, 2 at the largest x and y); nodes 4-7
// above 0-3. A face lies on a box plane when its four nodes have exactly the plane's coordinate
// and the brick's extent along the two in-plane axes stays within the box (no tolerance).
class GeometricBrickDecorator {
  public:
    GeometricBrickDecorator();
    virtual ~GeometricBrickDecorator();

    void setDomain(Domain *theDomain);
    void setBrick(Element *theBrick);

    // Node tags and local numbers of face 1..6 (bottom, top, x-, x+, y-, y+).
    void getFace(int face, ID &tags, ID &locals) const;
    // Largest (sign > 0) or smallest coordinate of the brick along axis 1, 2, 3.
    double getExtent(int axis, int sign) const;
    bool isFaceOnPlane(int face, double value, double low, double high, int axis) const;

    bool isOnXMinFace(const double box[6]) const;
    bool isOnXMaxFace(const double box[6]) const;
    bool isOnYMinFace(const double box[6]) const;
    bool isOnYMaxFace(const double box[6]) const;
    bool isOnZMinFace(const double box[6]) const;
    // A side or the bottom of the box; the boundary layer has no top.
    bool isBoundaryLayerBrick(const double box[6]) const;

    // Local node numbers of each face, in the order getFace returns them.
    static const int faceNodes[6][4];

  private:
    double coordinate(int localNode, int axis) const;  // axis 0..2; NaN when the node is missing

    Domain *theDomain;
    Element *theBrick;
};

#endif
