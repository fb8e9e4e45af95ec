#ifndef DRMBoundaryLayerDecorator_h
#define DRMBoundaryLayerDecorator_h

#include <set>

#include "core/Matrix.h"
#include "core/Vector.h"

class Domain;
class Element;

// Effective nodal forces of the domain-reduction method (Bielak, Loukakis, Hisada and Yoshimura
// 2003) for one boundary-layer brick, with b its nodes on the box surface and e its inner nodes:
//   P_b = + (K_be u0_e + C_be v0_e + M_be a0_e)
//   P_e = - (K_eb u0_b + C_eb v0_b + M_eb a0_b)
// u0, v0, a0 the free-field motion of the brick's nodes. Inside the box the total field then
// equals the free field; on and outside the surface only the scattered field remains.
class DRMBoundaryLayerDecorator {
  public:
    DRMBoundaryLayerDecorator();
    virtual ~DRMBoundaryLayerDecorator();

    void setDomain(Domain *theDomain);
    void setElement(Element *theBrick);
    // The set is kept by reference: it must outlive the decorator's use.
    void setBoundaryNodes(const std::set<int> *nodes);

    // F (24) receives the effective forces; factor times F is added to the nodes' unbalanced loads.
    void applyEffectiveForces(double factor, Vector &F, const Vector &U, const Vector &V, const Vector &A);
    void computeEffectiveForces(Vector &F, const Vector &U, const Vector &V, const Vector &A);

  private:
    void partitionNodes();
    void maskCoupling(Matrix &M) const;  // keeps only the blocks coupling b with e

    Domain *theDomain;
    Element *theBrick;
    const std::set<int> *boundaryNodes;
    bool onBoundary[8];
    Matrix Kw, Cw, Mw;  // 24 x 24 work copies
    Vector Ma, Ku, Cv;  // 24
    Vector nodeForce;   // 3
};

#endif
