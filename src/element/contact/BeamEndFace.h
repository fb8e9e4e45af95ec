#ifndef BeamEndFace_h
#define BeamEndFace_h

class Domain;
class ID;
class Node;
class Vector;

// The flat circular end face of a 3-D beam, radius R, centred on the end node i and normal to the
// initial axis, n0 = (x_i - x_j) / |x_i - x_j| (pointing away from the beam). The face turns with the
// end node's rotation less its twist about the current normal:
//   theta' = theta - (theta . n) n,   n = rot(theta') n0,
//   gap = (x_s - x_i) . n,   projection p = x_s - gap n,   in bounds while |p - x_i| <= R.
class BeamEndFace {
  public:
    explicit BeamEndFace(double radius) : radius(radius) {}

    // The set-up checks: the nodes of nodeTags (6 DOFs, then 3 DOFs each) and jNode exist in 3-D
    // space, jNode apart from the beam end; 0, or -1 after the message.
    static int check(Domain *theDomain, const ID &nodeTags, int numNodes, int jNode, int tag, const char *type);
    // The initial geometry from the coordinates of the beam end, the far node and the slave.
    void start(const Vector &xi, const Vector &xj, const Vector &xs);
    // The turned face and the gap from the trial displacements of the beam end (6) and slave (3).
    double measure(const Vector &uBeam, const Vector &uSlave);
    // Whether the displacements are bit for bit those of the last measure.
    bool sameAsLast(const Vector &uBeam, const Vector &uSlave) const;
    // The projection with the given gap (the penalty form zeroes an open gap before it projects).
    void project(double gap);
    bool inBounds() const;

    // Every value of the face, in a fixed order, for the state in an element's record (see
    // ContactRecords.h).
    static const int stateSize = 31;
    template <class Cursor> void stateItems(Cursor &c) {
        c.item(radius);
        c.item(normal, 3);
        c.item(initialNormal, 3);
        c.item(projectedPoint, 3);
        c.item(beamEnd, 3);
        c.item(slave, 3);
        c.item(Xi, 3);
        c.item(Xs, 3);
        c.item(lastInput, 9);
    }

    double radius;
    double normal[3] = {0.0, 0.0, 1.0}, initialNormal[3] = {0.0, 0.0, 1.0};
    double projectedPoint[3] = {}, beamEnd[3] = {}, slave[3] = {};

  private:
    double Xi[3] = {}, Xs[3] = {};
    // the beam end's (6) and slave's (3) displacements of the last measure
    double lastInput[9] = {};
};

#endif
