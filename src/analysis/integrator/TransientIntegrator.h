#ifndef TransientIntegrator_h
#define TransientIntegrator_h

#include "analysis/integrator/IncrementalIntegrator.h"

// Base of the time-stepping schemes: the tangent carries the nodal (mass, damping) terms before
// the element terms, and the residuals include the inertia and damping forces.
class TransientIntegrator : public IncrementalIntegrator {
  public:
    explicit TransientIntegrator(int classTag);
    ~TransientIntegrator() override;

    int formTangent(int statusFlag = CURRENT_TANGENT) override;
    int formEleResidual(FE_Element *theEle) override;
    int formNodUnbalance(DOF_Group *theDof) override;
};

#endif
