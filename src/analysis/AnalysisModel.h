#ifndef AnalysisModel_h
#define AnalysisModel_h

#include <vector>

#include "core/MovableObject.h"
#include "analysis/FE_EleIter.h"
#include "analysis/DOF_GrpIter.h"

class Domain;
class ConstraintHandler;
class FE_Element;
class DOF_Group;
class Graph;
class Vector;

// The analysis-side image of the Domain: the FE elements and DOF groups a constraint handler
// built, the two graphs the numberers and systems take their ordering and sparsity from, and the
// pass-through of step, update, commit and revert requests to the Domain and the handler.
// FE elements and DOF groups are stored by tag (the handlers number them 0, 1, 2 ...).
class AnalysisModel : public MovableObject {
  public:
    AnalysisModel();
    ~AnalysisModel() override;

    virtual bool addFE_Element(FE_Element *theElement);
    virtual bool addDOF_Group(DOF_Group *theGroup);
    virtual void clearAll();
    virtual void clearDOFGraph();
    virtual void clearDOFGroupGraph();

    virtual int getNumDOF_Groups() const;
    virtual DOF_Group *getDOF_GroupPtr(int tag);
    virtual FE_EleIter &getFEs();
    virtual DOF_GrpIter &getDOFs();
    // The stores the two walkers above walk (indexed by tag, null where no object has the tag),
    // for passes that run over every object once and change neither store.
    const std::vector<FE_Element *> &feStore() const { return theFEs; }
    const std::vector<DOF_Group *> &dofGroupStore() const { return theDOFs; }

    virtual void setNumEqn(int numEqn);
    virtual int getNumEqn() const;

    // Graph of equation numbers: one vertex per equation in use, an edge for every pair of
    // equations that an FE element couples. Built on demand, kept until clearDOFGraph.
    virtual Graph &getDOFGraph();
    // Graph of DOF groups: vertex tag = group tag, reference = node tag, colour = free DOFs.
    // Null (with a message) when the model holds no DOF group.
    virtual Graph *getDOFGroupGraph();

    virtual void setResponse(const Vector &disp, const Vector &vel, const Vector &accel);
    virtual void setDisp(const Vector &disp);
    virtual void setVel(const Vector &vel);
    virtual void setAccel(const Vector &accel);
    // setVel(vel) followed by setAccel(accel), in one pass over the DOF groups.
    void setVelAndAccel(const Vector &vel, const Vector &accel);
    virtual void incrDisp(const Vector &disp);
    virtual void incrVel(const Vector &vel);
    virtual void incrAccel(const Vector &accel);

    virtual void setNumEigenvectors(int numModes);
    virtual void setEigenvector(int mode, const Vector &eigenvalues);
    virtual int setEigenvalues(const Vector &eigenvalues);

    virtual void setLinks(Domain &theDomain, ConstraintHandler &theHandler);
    virtual void applyLoadDomain(double newTime);
    virtual int updateDomain(double newTime, double dT);
    virtual int updateDomain();
    virtual int newStepDomain(double dT = 0.0);
    virtual int eigenAnalysis(int numModes, bool generalized);
    virtual int commitDomain();
    virtual int revertDomainToLastCommit();
    virtual double getCurrentDomainTime();
    virtual void setCurrentDomainTime(double newTime);
    virtual int setRayleighDampingFactors(double alphaM, double betaK, double betaK0, double betaKc);

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    Domain *getDomainPtr() const { return myDomain; }
    // The Domain's change stamp when the FE elements and DOF groups were last built from it (-1
    // when they were not, or have been cleared): with another stamp they may name components the
    // Domain no longer holds, and nothing may be formed from them before the analysis builds again.
    void noteBuiltAt(int stamp) { builtStamp = stamp; }
    int getBuiltStamp() const { return builtStamp; }
    ConstraintHandler *getHandlerPtr() const { return myHandler; }

  private:
    Domain *myDomain = nullptr;
    int builtStamp = -1;
    ConstraintHandler *myHandler = nullptr;
    Graph *myDOFGraph = nullptr;
    Graph *myGroupGraph = nullptr;
    int numFE_Ele = 0;
    int numDOF_Grp = 0;
    int numEqn = 0;
    std::vector<FE_Element *> theFEs;  // indexed by tag, null where no element has that tag
    std::vector<DOF_Group *> theDOFs;  // indexed by tag, null where no group has that tag
    FE_EleIter theFEiter;
    DOF_GrpIter theDOFiter;
};

#endif
