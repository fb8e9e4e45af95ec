#ifndef DRMLoadPattern_h
#define DRMLoadPattern_h

#include <set>

#include "core/Vector.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/drm/DRMBoundaryLayerDecorator.h"

class DRMInputHandler;

// Domain-reduction load pattern: at pseudo-time t every boundary-layer brick of the DRM box
// receives the effective forces of the free field its input handler gives at t, scaled by the
// pattern's factor (see DRMBoundaryLayerDecorator). It takes no loads or constraints of its
// own, and owns its handler.
class DRMLoadPattern : public LoadPattern {
  public:
    DRMLoadPattern(int tag, double factor, DRMInputHandler *handler, Domain *theDomain);
    ~DRMLoadPattern() override;

    // Finds the boundary nodes and bricks of the handler's box; returns the number of bricks.
    int setMaps(Domain *theDomain);
    const std::set<int> &getBoundaryNodes() const { return boundaryNodes; }
    const std::set<int> &getBoundaryElements() const { return boundaryElements; }
    DRMInputHandler *getInputHandler() const { return inputHandler; }

    void applyLoad(double pseudoTime) override;
    // The effective forces of the change of the free field over [t, t + dt] (they are linear in it).
    void applyNodalLoadIncrement(double pseudoTime, double increment) override;
    // Its input handler reads the free field from its files, which no record holds.
    int sendSelf(int commitTag, Channel &theChannel) override;
    bool addSP_Constraint(SP_Constraint *theSp) override;
    bool addNodalLoad(NodalLoad *theLoad) override;
    bool addElementalLoad(ElementalLoad *theLoad) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    DRMInputHandler *inputHandler;
    double factor;
    std::set<int> boundaryNodes;
    std::set<int> boundaryElements;
    DRMBoundaryLayerDecorator layer;
    Vector U, V, A, F;  // 24 each, reused for every brick
};

#endif
