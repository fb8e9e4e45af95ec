#ifndef Mesh3DSubdomain_h
#define Mesh3DSubdomain_h

#include <map>
#include <set>

class Domain;

// Searches a domain for the DRM boundary: the nodes on the surface of a box (sides and bottom,
// the top face's inside excluded) and the 8-node bricks (Brick 3458, BbarBrick 3457) that touch
// a side or the bottom from inside. Coordinates are compared exactly.
class Mesh3DSubdomain {
  public:
    explicit Mesh3DSubdomain(Domain *theDomain);
    virtual ~Mesh3DSubdomain();

    void collectBoundaryNodes(const double box[6], std::set<int> &nodes) const;
    // Element tags of the boundary-layer bricks (entries added to the set).
    void collectBoundaryElements(const double box[6], std::set<int> &elements) const;

    static bool isBrickClass(int classTag);

  private:
    Domain *theDomain;
};

#endif
