#ifndef Integrator_h
#define Integrator_h

#include "core/MovableObject.h"

class FE_Element;
class DOF_Group;
class Vector;
class ID;
class TVL_Stream;

// Base of every integration scheme. The scheme decides which matrices and force vectors of the
// FE elements and DOF groups are combined, and with which factors, when the analysis forms the
// tangent and the unbalance of a step.
class Integrator : public MovableObject {
  public:
    explicit Integrator(int classTag);
    ~Integrator() override;

    virtual int domainChanged();
    virtual int formEleTangent(FE_Element *theEle) = 0;
    virtual int formNodTangent(DOF_Group *theDof) = 0;
    virtual int formEleResidual(FE_Element *theEle) = 0;
    virtual int formNodUnbalance(DOF_Group *theDof) = 0;
    // Fills result with the last solution at the equation numbers of id (0.0 where negative).
    virtual int getLastResponse(Vector &result, const ID &id) = 0;
    virtual void Print(TVL_Stream &s, int flag = 0) = 0;
};

#endif
