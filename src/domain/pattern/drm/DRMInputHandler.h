#ifndef DRMInputHandler_h
#define DRMInputHandler_h

#include <set>

class Domain;
class Element;
class Mesh3DSubdomain;
class Vector;

// Source of the free-field motion for the DRM load pattern: for one boundary-layer brick and a
// time it gives the displacement, velocity and acceleration of the brick's eight nodes (24
// values each, node-major). It also runs the boundary search over its box. Owns its mesh.
class DRMInputHandler {
  public:
    DRMInputHandler(double dt, int numSteps, const double box[6], Mesh3DSubdomain *mesh);
    virtual ~DRMInputHandler();

    void getBoundaryNodes(std::set<int> &nodes) const;
    void getBoundaryElements(std::set<int> &elements) const;

    // Prepares the per-brick look-up of the given boundary-layer bricks; false (after a
    // WARNING) when one of them cannot be served.
    virtual bool prepareElements(Domain *theDomain, const std::set<int> &elements) = 0;
    // Leaves U, V, A untouched when the time lies beyond the record.
    virtual void getBoundaryMotions(Element *theBrick, double time, Vector &U, Vector &V, Vector &A) = 0;

    double getTimeStep() const { return dt; }
    int getNumSteps() const { return numSteps; }
    const double *getBox() const { return box; }

  protected:
    double dt;
    int numSteps;
    double box[6];
    Mesh3DSubdomain *mesh;
};

#endif
