#ifndef DOF_Numberer_h
#define DOF_Numberer_h

#include "core/MovableObject.h"

class AnalysisModel;
class GraphNumberer;
class ID;

// Replaces the handler's markers in the DOF groups by equation numbers 0 ... n-1, taking the
// group order from a graph numberer run over the graph of DOF groups.
class DOF_Numberer : public MovableObject {
  public:
    explicit DOF_Numberer(GraphNumberer &theGraphNumberer);
    DOF_Numberer();
    explicit DOF_Numberer(int classTag);
    ~DOF_Numberer() override;

    virtual void setLinks(AnalysisModel &theModel);
    virtual int numberDOF(int lastDOF = -1);
    virtual int numberDOF(ID &lastDOFs);

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    AnalysisModel *getAnalysisModelPtr() const { return theAnalysisModel; }
    GraphNumberer *getGraphNumberer() const { return theGraphNumberer; }

  protected:
    // Numbers the groups in the given order: -2 entries first, then -3 entries, then the -4
    // entries copied from the retained nodes; then every FE element takes its IDs. Returns the
    // equation count, or a negative code.
    int numberInOrder(const ID *orderedGroups, const char *who);

  private:
    int numberDOFfromGraph(const ID *lastDOFs, int lastDOF);

    AnalysisModel *theAnalysisModel = nullptr;
    GraphNumberer *theGraphNumberer = nullptr;
};

#endif
