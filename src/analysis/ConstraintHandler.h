#ifndef ConstraintHandler_h
#define ConstraintHandler_h

#include "core/MovableObject.h"

class Domain;
class AnalysisModel;
class Integrator;
class ID;
class FE_Element;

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
    // True when the handler enforces constraints by stiff penalty springs added to the matrix.
    virtual bool addsPenaltyTerms() const { return false; }

    Domain *getDomainPtr() const { return theDomain; }
    AnalysisModel *getAnalysisModelPtr() const { return theAnalysisModel; }
    Integrator *getIntegratorPtr() const { return theIntegrator; }

    // An eigen analysis reads no prescribed values, so a rebuild for modes alone takes what a
    // load or time step would refuse; the handler then says the next step must rebuild (and
    // refuse) before it runs.
    void setModesOnly(bool yes) { modesOnly = yes; }
    bool stepMustRebuild() const { return stepRefusalPending; }

  protected:
    bool modesOnly = false;
    bool stepRefusalPending = false;

    // Pieces every handler's handle() and clearAll() are made of. handlerName heads the warnings
    // ("WARNING <handlerName>::handle() ...").
    // False, with a warning, while setLinks() has not been called.
    bool linksSet(const char *handlerName) const;
    // A DOF group with every DOF free and unnumbered for each node; numDofGrp counts the groups
    // made and the number of DOFs is returned.
    int addFreeDOF_Groups(int &numDofGrp);
    // An FE_Element for each element of the domain, numbered from numFe on.
    void addElementFEs(int &numFe);
    // Adds fePtr to the model under the next number, or deletes it when the model refuses it.
    void addFE(FE_Element *fePtr, int &numFe);
    // Marks the free DOFs of the nodes in nodesLast to be numbered last; returns how many.
    int markNodesLast(const ID *nodesLast, const char *handlerName);
    // Detaches every node from its DOF group.
    void clearNodeDofGroups();

  private:
    Domain *theDomain = nullptr;
    AnalysisModel *theAnalysisModel = nullptr;
    Integrator *theIntegrator = nullptr;
};

#endif
