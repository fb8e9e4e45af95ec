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
    // A scheme that replaces either of these replaces formsInertiaUnbalance too.
    int formEleResidual(FE_Element *theEle) override;
    int formNodUnbalance(DOF_Group *theDof) override;

  protected:
    // True while formEleResidual and formNodUnbalance are the two above (the residuals and
    // unbalances with inertia): the unbalance passes then form those of the element images and
    // node groups directly, with the same arithmetic, instead of the round trip through
    // getResidual / getUnbalance and back to this integrator.
    virtual bool formsInertiaUnbalance() const { return true; }
    int formElementResidual() override;
    int formNodalUnbalance() override;
};

#endif
