#ifndef ConstraintHandler_h
#define ConstraintHandler_h

#include "core/MovableObject.h"

class Domain;
class AnalysisModel;
class Integrator;
class ID;

// Turns the Domain's nodes, elements and constraints into the DOF groups and FE elements of the
// AnalysisModel, marking in each group's ID which DOFs get an equation:
//   -2 free, -3 free and numbered last, -1 no equation (fixed), -4 takes a retained DOF's number.
class ConstraintHandler : public MovableObject {
  public:
    explicit ConstraintHandler(int classTag);
    ~ConstraintHandler() override;

    void setLinks(Domain &theDomain, AnalysisModel &theModel, Integrator &theIntegrator);

    // Builds the groups and elements; returns the number of DOFs marked -3, or a negative code.
    virtual int handle(const ID *nodesLast = nullptr) = 0;
    virtual int update();
    virtual int applyLoad();
    virtual int doneNumberingDOF();
    virtual void clearAll() = 0;

    Domain *getDomainPtr() const { return theDomain; }
    AnalysisModel *getAnalysisModelPtr() const { return theAnalysisModel; }
    Integrator *getIntegratorPtr() const { return theIntegrator; }

  private:
    Domain *theDomain = nullptr;
    AnalysisModel *theAnalysisModel = nullptr;
    Integrator *theIntegrator = nullptr;
};

#endif
