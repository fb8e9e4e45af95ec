#ifndef StaticIntegrator_h
#define StaticIntegrator_h

#include "analysis/integrator/IncrementalIntegrator.h"

// Base of the static schemes: the tangent is the element stiffness alone (current or initial),
// the residual is P - R(u); nodal tangents are never assembled.
class StaticIntegrator : public IncrementalIntegrator {
  public:
    explicit StaticIntegrator(int classTag);
    ~StaticIntegrator() override;

    int formEleTangent(FE_Element *theEle) override;
    int formNodTangent(DOF_Group *theDof) override;
    int formEleResidual(FE_Element *theEle) override;
    int formNodUnbalance(DOF_Group *theDof) override;

    using IncrementalIntegrator::newStep;
    // Starts a load step by the scheme's rule.
    virtual int newStep() = 0;
};

#endif
