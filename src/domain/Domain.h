#ifndef Domain_h
#define Domain_h

#include <vector>

class Element;
class Node;
class SP_Constraint;
class MP_Constraint;
class LoadPattern;
class Parameter;
class NodalLoad;
class ElementalLoad;
class Recorder;
class MeshRegion;
class Graph;
class Vector;
class Matrix;
class ID;
class TVL_Stream;
class Channel;
class FEM_ObjectBroker;
class SortedTaggedTable;
class ElementIter;
class NodeIter;
class SP_ConstraintIter;
class MP_ConstraintIter;
class ParameterIter;
class LoadPatternIter;
class SingleDomEleIter;
class SingleDomNodIter;
class SingleDomSP_Iter;
class SingleDomMP_Iter;
class SingleDomParamIter;
class SingleDomAllSP_Iter;

// The container of one finite-element model: nodes, elements, single- and multi-point
// constraints, load patterns and parameters (each found by tag and visited in ascending tag
// order), recorders, mesh regions, the element and node graphs, the eigenvalues of the last
// eigen analysis and the bounding box of the nodes. It keeps the pseudo-time (trial and
// committed), the commit counter and the change stamp through which the analysis learns that
// the model's structure changed.
//
// Components handed to an add operation belong to the domain when the add succeeds; a remove
// hands the component back to the caller. A node still used by an element, a load or a
// constraint is not removed, nor an element another element works through.
class Domain {
  public:
    Domain();
    virtual ~Domain();
    Domain(const Domain &) = delete;
    Domain &operator=(const Domain &) = delete;

    // adding
    // A missing node is refused in one line, "WARNING Domain::addElement - element <tag>
    // (<class>): no Node <n> exists in the domain", followed by the command's place in the input.
    virtual bool addElement(Element *theElement);
    virtual bool addNode(Node *theNode);
    virtual bool addSP_Constraint(SP_Constraint *theSP, int loadPatternTag);
    virtual int addSP_ConstraintsAtCoordinate(int axis, double value, const ID &fixityCodes, double tol);
    virtual bool addSP_Constraint(SP_Constraint *theSP);
    virtual bool addMP_Constraint(MP_Constraint *theMP);
    virtual bool addLoadPattern(LoadPattern *thePattern);
    virtual bool addParameter(Parameter *theParam);
    virtual bool addNodalLoad(NodalLoad *theLoad, int loadPatternTag);
    virtual bool addElementalLoad(ElementalLoad *theLoad, int loadPatternTag);

    // removing
    virtual void clearAll();
    virtual Element *removeElement(int tag);
    virtual Node *removeNode(int tag);
    virtual SP_Constraint *removePatternSP_Constraint(int tag, int loadPatternTag);
    virtual int removeSP_ConstraintAtDOF(int nodeTag, int dof, int loadPatternTag);
    virtual SP_Constraint *removeSP_Constraint(int tag);
    virtual MP_Constraint *removeMP_Constraint(int tag);
    virtual int removeMP_Constraints(int constrainedNodeTag);
    virtual LoadPattern *removeLoadPattern(int tag);
    // Takes a pattern out for a while (it is added back before anything reads it): unlike
    // removeLoadPattern, the parameters that reach it or its loads keep them.
    LoadPattern *detachLoadPattern(int tag);
    virtual Parameter *removeParameter(int tag);
    virtual NodalLoad *removeNodalLoad(int tag, int loadPatternTag);
    virtual ElementalLoad *removeElementalLoad(int tag, int loadPatternTag);
    // Removes and deletes every elemental load of every pattern that names the element: the loads
    // of an element that leaves the model go with it. Writes one line naming them on `report`
    // when given and there were any; returns how many went.
    int removeElementalLoadsOf(int eleTag, TVL_Stream *report);
    // Takes out and deletes the elements, then the nodes, of the lists: what one command made (a
    // mesh generator that fails, perhaps for want of memory) and nothing made before it works
    // through. A few walks over the model for all of them and no allocation, where removeElement
    // and removeNode would each walk it; a node that something else still uses stays. Both lists
    // are sorted in place.
    void removeMadeTogether(std::vector<int> &elementTags, std::vector<int> &nodeTags);
    // Asks for the element to be removed and deleted at the end of the commit under way, after the
    // elements and the recorders are done: for a component that learns while it commits that an
    // element must go (a limit curve that finds its column failed).
    virtual void requestElementRemoval(int tag);

    // iterators (one shared object of each kind, reset on every request)
    virtual ElementIter &getElements();
    virtual NodeIter &getNodes();
    virtual SP_ConstraintIter &getSPs();
    virtual MP_ConstraintIter &getMPs();
    virtual LoadPatternIter &getLoadPatterns();
    virtual SP_ConstraintIter &getAllSPs();
    virtual ParameterIter &getParameters();

    // lookup
    virtual Element *getElement(int tag);
    virtual Node *getNode(int tag);
    virtual SP_Constraint *getSP_Constraint(int tag);
    virtual MP_Constraint *getMP_Constraint(int tag);
    virtual LoadPattern *getLoadPattern(int tag);
    virtual Parameter *getParameter(int tag);
    virtual Parameter *getParameterFromIndex(int index);
    virtual int getParameterIndex(int tag);

    virtual double getCurrentTime();
    virtual int getCommitTag();
    virtual int getNumElements() const;
    virtual int getNumNodes() const;
    virtual int getNumSPs() const;
    virtual int getNumMPs() const;
    virtual int getNumLoadPatterns() const;
    virtual int getNumParameters() const;
    // The gradient indices handed out since the model was built (the width of every store of
    // derivatives). A parameter keeps the gradient index it was given: a removed parameter's
    // index is not handed out again, so the derivatives the nodes, elements and materials store
    // for the others stay theirs, and the removed one's are reached by no parameter.
    int getNumGradients() const { return numGradients; }
    virtual const Vector &getBounds();
    virtual const Vector *getNodeResponse(int nodeTag, int responseType);

    // graphs
    virtual Graph &getElementGraph();
    virtual Graph &getNodeGraph();
    virtual void clearElementGraph();
    virtual void clearNodeGraph();

    // time, loads and state
    virtual void setCommitTag(int newTag);
    virtual void setCurrentTime(double newTime);
    virtual void setCommittedTime(double newTime);
    virtual void applyLoad(double pseudoTime);
    // Every node's unbalanced load becomes the change of the nodal loads of all patterns from
    // t to t + dt (see LoadPattern::applyNodalLoadIncrement); element loads, constraints and the
    // time are left as they are, and applyLoad sets the loads back.
    void applyNodalLoadIncrement(double pseudoTime, double increment);
    virtual void makeLoadsConstant();
    virtual void makeLoadsVariable();
    virtual int initialize();
    virtual int setRayleighDampingFactors(double alphaM, double betaK, double betaK0, double betaKc);
    virtual int commit();
    virtual int revertToLastCommit();
    virtual int revertToStart();
    virtual int applyLoadAndUpdate(double pseudoTime, double dT);
    virtual int update();
    virtual int updateParameter(int tag, double value);
    virtual int updateParameter(int tag, int value);
    virtual int beginAnalysisStep(double dT);
    // True when a load pattern or a load left the model since the last step began: what the
    // analysis formed at that step (its right-hand sides, a sensitivity's) no longer matches the
    // model, though the removal asks for no new set-up.
    bool loadsRemovedSinceStep() const;

    // eigenvalues
    virtual int eigenAnalysis(int numModes, bool generalized);
    virtual int setEigenvalues(const Vector &theValues);
    virtual const Vector &getEigenvalues();  // check hasEigenvalues first
    virtual double getEigenvalueTime();
    bool hasEigenvalues() const { return theEigenvalues != nullptr; }

    // change stamp
    virtual int updateChangeStamp();
    virtual bool getChangedFlag();
    virtual void domainChange();
    virtual void setChangeStamp(int newStamp);

    // recorders and regions
    virtual int addRecorder(Recorder &theRecorder);
    virtual int removeRecorders();
    virtual int removeRecorder(int tag);
    virtual int record();
    virtual int addRegion(MeshRegion &theRegion);
    virtual MeshRegion *getRegion(int region);

    // output and exchange
    virtual void printComponents(TVL_Stream &s, const ID *nodeTags, const ID *eleTags, int flag = 0);
    virtual void Print(TVL_Stream &s, int flag = 0);
    virtual int sendSelf(int commitTag, Channel &theChannel);
    // An empty model of the same kind, for a record to be received into before the model
    // itself receives it (so a bad record is found while the model is still untouched).
    virtual Domain *newScratchDomain() const { return new Domain(); }
    virtual int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker);
    // Whether recvSelf of this commit would receive into the components the model holds (the
    // record describes the model as it stands and came from this channel) rather than build it anew.
    bool receivesInPlace(int commitTag, Channel &theChannel);
    // Exchanges the whole model with another Domain: components, recorders, regions, time, change
    // stamps and list tags. Nothing is deleted, and no component is told of a new Domain: a model
    // set aside in another Domain is only kept (to be swapped back) or deleted there. The stamp
    // counter stays with each Domain, so a stamp is still never reused.
    void swapModel(Domain &other);

    // node queries and reactions
    virtual double getNodeDisp(int nodeTag, int dof, int &errorFlag);
    virtual int setMass(const Matrix &mass, int nodeTag);
    virtual int calculateNodalReactions(int flag) { return computeNodalReactions(flag); }
    virtual int computeNodalReactions(int flag);

    virtual int buildEleGraph(Graph &theEleGraph);
    virtual int buildNodeGraph(Graph &theNodeGraph);

    // Hand every element the domain again (after a node moved, so that the elements recompute
    // what they derived from coordinates). Safe inside another walk over the elements.
    void resetElementDomains();
    // True when an element, a load, a constraint or a parameter still needs the node; the
    // first such user is reported on `report` when given.
    bool nodeInUse(int nodeTag, TVL_Stream *report);
    // True when another element still works through the element (a copy repeating it); the
    // first such element is reported on `report` when given.
    bool elementInUse(int eleTag, TVL_Stream *report);

  private:
    // Walks the elements, the constraints and the load patterns' loads and constraints, in that
    // order, for the first that uses a node `listed(tag)` selects: returns found(what, its tag)
    // for it, or false when none does.
    template <class Listed, class Found> bool firstNodeUse(Listed listed, Found found);
    void afterReceive();
    void forgetInParameters(void *theObject);
    void notifyRecorders();

    Recorder **theRecorders;
    int numRecorders;
    double currentTime;
    double committedTime;
    double dT;
    int currentGeoTag;
    bool hasDomainChangedFlag;
    int theDbTag;
    int lastGeoSendTag;
    int dbEle, dbNod, dbSPs, dbMPs, dbLPs, dbParam;
    bool eleGraphBuiltFlag;
    bool nodeGraphBuiltFlag;
    Graph *theNodeGraph;
    Graph *theElementGraph;
    SortedTaggedTable *theElements;
    SortedTaggedTable *theNodes;
    SortedTaggedTable *theSPs;
    SortedTaggedTable *theMPs;
    SortedTaggedTable *theLoadPatterns;
    SortedTaggedTable *theParameters;
    SingleDomEleIter *theEleIter;
    SingleDomNodIter *theNodIter;
    SingleDomSP_Iter *theSP_Iter;
    SingleDomMP_Iter *theMP_Iter;
    LoadPatternIter *theLoadPatternIter;
    SingleDomAllSP_Iter *allSP_Iter;
    SingleDomParamIter *theParamIter;
    MeshRegion **theRegions;
    int numRegions;
    int commitTag;
    Vector *theBounds;
    Vector *theEigenvalues;
    double theEigenvalueSetTime;
    int lastChannel;
    int *paramIndex;
    int paramSize;
    int numParameters;
    int numGradients = 0;
    int highestStamp;  // largest stamp ever handed out: a stamp is never reused
    unsigned long loadsChanged = 0, loadsChangedAtStep = 0;  // removals of patterns and loads
    // Parameters come and go without a change of structure (each updateMaterialStage adds one), so
    // their list is tracked on its own: parameterChanges counts additions and removals, and
    // parameterChangesSent is its value when the list was last sent or received.
    int parameterChanges;
    int parameterChangesSent;
    bool parameterListCurrent(const ID &record) const;
    std::vector<int> pendingRemovals;  // elements to remove at the end of the commit
    // The elements whose loads the load pass clears (keepsLoads, not subdomain elements), in tag
    // order, as the element table held them at the version noted (taken again once it changes).
    const std::vector<Element *> &loadKeepingElements();
    std::vector<Element *> loadKeepers;
    const SortedTaggedTable *loadKeepersTable = nullptr;
    unsigned long loadKeepersVersion = 0;
};

#endif
