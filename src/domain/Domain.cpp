/*
 * Holds a finite element model in six tag-ordered tables (nodes, elements, single-point and
 * multi-point constraints, load patterns, parameters) and runs what an analysis asks of it.
 * Structural edits check the references between components and raise a changed flag, which
 * updateChangeStamp turns into a new stamp; the graphs and the lists written to a channel follow
 * that stamp. A step goes through applyLoad, update and then commit or revertToLastCommit.
 * sendSelf and recvSelf move the whole model, and recvSelf either refreshes the components in
 * place or rebuilds them from an empty Domain.
 */
#include "domain/Domain.h"

#include "core/InputRefusal.h"
#include "core/ModelReceive.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ArithmeticRangeCheck.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "domain/ElementalLoad.h"
#include "domain/ElementalLoadIter.h"
#include "domain/LoadPatternIter.h"
#include "domain/MP_Constraint.h"
#include "domain/MeshRegion.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"
#include "domain/SingleDomAllSP_Iter.h"
#include "domain/SingleDomEleIter.h"
#include "domain/SingleDomMP_Iter.h"
#include "domain/SingleDomNodIter.h"
#include "domain/SingleDomParamIter.h"
#include "domain/SingleDomSP_Iter.h"
#include "domain/SortedTaggedTable.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/StepState.h"
#include "domain/pattern/UniformExcitation.h"
#include "recorder/Recorder.h"

// Tight walks over one table, in ascending tag order, without the shared iterators (so that a
// component reached inside such a walk may itself walk the domain).
#define FOR_EACH(Type, var, table)                                             \
    for (int var##Pos = 0; var##Pos < (table)->getNumComponents(); var##Pos++) \
        for (Type *var = static_cast<Type *>((table)->at(var##Pos)); var != nullptr; var = nullptr)

namespace {
// f(element) for every element of the table in tag order, the walk of FOR_EACH, with the array and
// its length taken again only when a call changed the table (its version), not after every element.
template <class F>
void walkElements(const SortedTaggedTable *table, F f) {
    // pos lives through both loops. With five elements and a table change made by the call at
    // position 2, the inner loop ends with pos at 3, the array, length and version are read again,
    // and the walk goes on from position 3 of the new table. It resumes by position, not by tag.
    for (int pos = 0; pos < table->getNumComponents();) {
        TaggedObject *const *items = table->components();
        const int n = table->getNumComponents();
        const unsigned long version = table->getVersion();
        // The version is tested before each access because items may point to a freed array once
        // the table has changed.
        for (; pos < n && table->getVersion() == version; pos++)
            if (items[pos] != nullptr)
                f(static_cast<Element *>(items[pos]));
    }
}
}  // namespace

// The value -1 in lastGeoSendTag and parameterChangesSent differs from the starting stamp and the
// starting counter, which are both 0, so nothing counts as sent before the first send.
Domain::Domain()
    : theRecorders(nullptr), numRecorders(0), currentTime(0.0), committedTime(0.0), dT(0.0), currentGeoTag(0),
      hasDomainChangedFlag(false), theDbTag(0), lastGeoSendTag(-1), dbEle(0), dbNod(0), dbSPs(0), dbMPs(0),
      dbLPs(0), dbParam(0), eleGraphBuiltFlag(false), nodeGraphBuiltFlag(false), theNodeGraph(nullptr),
      theElementGraph(nullptr), theElements(new SortedTaggedTable()), theNodes(new SortedTaggedTable()),
      theSPs(new SortedTaggedTable()), theMPs(new SortedTaggedTable()),
      theLoadPatterns(new SortedTaggedTable()), theParameters(new SortedTaggedTable()), theEleIter(nullptr),
      theNodIter(nullptr), theSP_Iter(nullptr), theMP_Iter(nullptr), theLoadPatternIter(nullptr),
      allSP_Iter(nullptr), theParamIter(nullptr), theRegions(nullptr), numRegions(0), commitTag(0),
      theBounds(new Vector(6)), theEigenvalues(nullptr), theEigenvalueSetTime(0.0), lastChannel(0),
      paramIndex(nullptr), paramSize(0), numParameters(0), highestStamp(0), parameterChanges(0),
      parameterChangesSent(-1) {
    // Each iterator is tied to its table object for the life of the Domain. That is why swapModel
    // exchanges the contents of the tables and not the table pointers.
    theEleIter = new SingleDomEleIter(*theElements);
    theNodIter = new SingleDomNodIter(*theNodes);
    theSP_Iter = new SingleDomSP_Iter(*theSPs);
    theMP_Iter = new SingleDomMP_Iter(*theMPs);
    theLoadPatternIter = new LoadPatternIter(*theLoadPatterns);
    allSP_Iter = new SingleDomAllSP_Iter(*this);
    theParamIter = new SingleDomParamIter(*theParameters);
}

Domain::~Domain() {
    // clearAll walks the tables, so it has to run before they are deleted. The recorder and region
    // arrays are already null after it, and deleting them again does nothing; paramIndex and the
    // eigenvalues are left by clearAll and released here.
    clearAll();
    delete theElements;
    delete theNodes;
    delete theSPs;
    delete theMPs;
    delete theLoadPatterns;
    delete theParameters;
    delete theEleIter;
    delete theNodIter;
    delete theSP_Iter;
    delete theMP_Iter;
    delete theLoadPatternIter;
    delete allSP_Iter;
    delete theParamIter;
    delete theBounds;
    delete theEigenvalues;
    delete[] theRecorders;
    delete[] theRegions;
    delete[] paramIndex;
}

// ---------------------------------------------------------------- adding

bool Domain::addElement(Element *element) {
    // The nodes must be in the model before the element. A false return means the caller still
    // owns the element (recvSelf deletes it then), so each failure after the insertion must take
    // it out of the table again.
    const ID &nodes = element->getNodeTags();
    for (int i = 0; i < nodes.Size(); i++) {
        if (getNode(nodes(i)) == nullptr) {
            // the cause in one line, with the command and its place in the input: the element's
            // whole print told nothing more
            InputRefusal::missing(element->classTypeName(), element->getTag(), "node", nodes(i));
            return false;
        }
    }
    int eleTag = element->getTag();
    if (theElements->find(eleTag) != nullptr) {
        errorStream << "Domain::addElement - element with tag " << eleTag << " already exists in model\n";
        return false;
    }
    // The range check runs twice. Here the table is still unchanged and a refusal needs no
    // undoing; the second one, after setDomain and update, has to remove the element first.
    if (ArithmeticRangeCheck::refuseOutOfRange("element", element->classTypeName(), eleTag))
        return false;
    if (!theElements->addComponent(element)) {
        errorStream << "Domain::addElement - element " << eleTag << " could not be added to container\n";
        return false;
    }
    // an element whose set-up runs out of memory is not left half set up in the model
    try {
        // setDomain comes first because it attaches the element to its nodes, and update then
        // computes the first state from them.
        element->setDomain(this);
        element->update();
    } catch (...) {
        theElements->removeComponent(eleTag);
        throw;
    }
    // the element's set-up at its nodes (its geometry, its first state) within the range of a double
    if (ArithmeticRangeCheck::refuseOutOfRange("element", element->classTypeName(), eleTag)) {
        theElements->removeComponent(eleTag);
        return false;
    }
    domainChange();
    return true;
}

// Unlike the other add methods for structural components, this one needs nothing else in the
// model, so nodes come first when a model is built. On a false return the node stays with the
// caller.
bool Domain::addNode(Node *node) {
    int nodTag = node->getTag();
    if (theNodes->find(nodTag) != nullptr) {
        errorStream << "Domain::addNode - node with tag " << nodTag << " already exists in model\n";
        return false;
    }
    if (!theNodes->addComponent(node)) {
        errorStream << "Domain::addNode - node with tag " << nodTag << " could not be added to container\n";
        return false;
    }
    node->setDomain(this);
    domainChange();

    // the box starts at the origin and only grows
    const Vector &crds = node->getCoordinates();
    int dim = crds.Size();
    // Slots 0 to 2 hold the smallest x, y, z and slots 3 to 5 the largest. From the initial zeros,
    // a single node at (2, -1) gives minima (0, -1, 0) and maxima (2, 0, 0); the z slots change
    // only for nodes with three coordinates. Removing a node does not shrink the box.
    Vector &b = *theBounds;
    if (dim >= 1) {
        b(0) = std::fmin(b(0), crds(0));
        b(3) = std::fmax(b(3), crds(0));
    }
    if (dim >= 2) {
        b(1) = std::fmin(b(1), crds(1));
        b(4) = std::fmax(b(4), crds(1));
    }
    if (dim == 3) {
        b(2) = std::fmin(b(2), crds(2));
        b(5) = std::fmax(b(5), crds(2));
    }
    return true;
}

// A constraint must name an existing node and one of its DOFs.
static bool checkConstrainedDof(Domain &theDomain, SP_Constraint *sp) {
    // Serves both forms of addSP_Constraint. Dofs count from 0 in the code and from 1 in the
    // message: a node with 3 dofs accepts 0, 1 and 2, and dof 3 is refused as "dof 4".
    Node *theNode = theDomain.getNode(sp->getNodeTag());
    if (theNode == nullptr) {
        errorStream << "Domain::addSP_Constraint - cannot add as node with tag" << sp->getNodeTag()
                    << "does not exist in model\n";
        return false;
    }
    if (sp->getDof() < 0 || sp->getDof() >= theNode->getDofCount()) {
        errorStream << "Domain::addSP_Constraint - cannot add as dof " << sp->getDof() + 1 << " of node "
                    << sp->getNodeTag() << " does not exist\n";
        return false;
    }
    return true;
}

// Keeps the constraint in theSPs, outside any load pattern. The tag is compared only with those in
// theSPs, since the constraints of a pattern are held by the pattern itself.
bool Domain::addSP_Constraint(SP_Constraint *spConstraint) {
    int tag = spConstraint->getTag();
    if (theSPs->find(tag) != nullptr) {
        errorStream << "Domain::addSP_Constraint - cannot add as constraint with tag " << tag
                    << " already exists in model\n";
        return false;
    }
    if (!checkConstrainedDof(*this, spConstraint)) return false;
    if (!theSPs->addComponent(spConstraint)) {
        errorStream << "Domain::addSP_Constraint - cannot add constraint with tag " << tag
                    << "to the container\n";
        return false;
    }
    spConstraint->setDomain(this);
    domainChange();
    return true;
}

// The constraint goes into the pattern's own container, so getSP_Constraint does not find it and
// getNumSPs does not count it. The pattern decides whether it takes the constraint; no tag is
// looked up here.
bool Domain::addSP_Constraint(SP_Constraint *spConstraint, int pattern) {
    LoadPattern *caePattern = getLoadPattern(pattern);
    if (caePattern == nullptr) {
        errorStream << "Domain::addSP_Constraint - cannot add as pattern with tag" << pattern
                    << "does not exist in domain\n";
        return false;
    }
    if (!checkConstrainedDof(*this, spConstraint)) return false;
    if (!caePattern->addSP_Constraint(spConstraint)) {
        errorStream << "Domain::addSP_Constraint - " << pattern
                    << "pattern could not add the SP_Constraint\n";
        return false;
    }
    spConstraint->setDomain(this);
    domainChange();
    return true;
}

// The axis counts from 0, and a node matches when its coordinate lies within tol of the value, the
// limit included. Code 1 fixes a dof and other codes leave it alone; codes beyond the node's dofs
// are passed over. Codes (1, 0, 1) on a node with two dofs therefore fix only dof 0.
int Domain::addSP_ConstraintsAtCoordinate(int axis, double value, const ID &fixityCodes, double tol) {
    if (axis < 0) return -1;
    // collect first: adding constraints while walking the nodes would be walking a moving model
    std::vector<Node *> matching;
    FOR_EACH(Node, node, theNodes) {
        const Vector &crds = node->getCoordinates();
        // A node with fewer coordinates than the axis asks for cannot match, and the size test
        // also keeps the access within the vector.
        if (axis < crds.Size() && std::fabs(crds(axis) - value) <= tol) matching.push_back(node);
    }
    for (Node *node : matching) {
        int numDOF = node->getDofCount();
        for (int i = 0; i < fixityCodes.Size() && i < numDOF; i++) {
            if (fixityCodes(i) != 1) continue;
            SP_Constraint *theSP = new SP_Constraint(node->getTag(), i, 0.0, true);
            // A refused constraint was not taken over by the Domain, so it is deleted here. The
            // remaining dofs and nodes are still tried, and the method returns 0 all the same.
            if (!addSP_Constraint(theSP)) {
                errorStream << "WARNING could not add SP_Constraint to domain for node " << node->getTag();
                delete theSP;
            }
        }
    }
    return 0;
}

// Checks the tag and that both nodes exist, but not the dofs the constraint ties or the shape of
// its matrix. recvSelf therefore calls constraintFitsItsNodes after this for a received
// constraint.
bool Domain::addMP_Constraint(MP_Constraint *mpConstraint) {
    int tag = mpConstraint->getTag();
    if (theMPs->find(tag) != nullptr) {
        errorStream << "Domain::addMP_Constraint - cannot add as constraint with tag " << tag
                    << " already exists in model\n";
        return false;
    }
    int nodes[2] = {mpConstraint->getConstrainedNode(), mpConstraint->getRetainedNode()};
    for (int n : nodes)
        if (getNode(n) == nullptr) {
            errorStream << "Domain::addMP_Constraint - cannot add as node with tag" << n
                        << "does not exist in model\n";
            return false;
        }
    if (!theMPs->addComponent(mpConstraint)) {
        errorStream << "Domain::addMP_Constraint - cannot add constraint with tag " << tag
                    << "to the container\n";
        return false;
    }
    mpConstraint->setDomain(this);
    domainChange();
    return true;
}

// A pattern may arrive with its loads and constraints already inside, as it does from recvSelf,
// and they are not compared with the model here; patternFitsTheModel does that on the receiving
// path.
bool Domain::addLoadPattern(LoadPattern *load) {
    int tag = load->getTag();
    if (theLoadPatterns->find(tag) != nullptr) {
        errorStream << "Domain::addLoadPattern - cannot add as LoadPattern with tag " << tag
                    << " already exists in model\n";
        return false;
    }
    if (!theLoadPatterns->addComponent(load)) {
        errorStream << "Domain::addLoadPattern - cannot add LoadPattern with tag " << tag
                    << "to the container\n";
        return false;
    }
    load->setDomain(this);
    domainChange();
    return true;
}

// Adding a parameter leaves the structure alone: it raises parameterChanges and not the changed
// flag, so the stamp stays as it is and sendSelf can write a new parameter list without the other
// five.
bool Domain::addParameter(Parameter *theParam) {
    int paramTag = theParam->getTag();
    if (theParameters->find(paramTag) != nullptr) {
        errorStream << "Domain::addParameter - parameter with tag " << paramTag
                    << " already exists in model\n";
        return false;
    }
    if (!theParameters->addComponent(theParam)) {
        errorStream << "Domain::addParameter - parameter " << paramTag << " could not be added to container\n";
        theParam->setDomain(this);
        return false;
    }
    // paramIndex lists the parameter tags in the order they were added and grows by 20 entries at
    // a time: the first parameter allocates 20, the twenty-first moves the list to an array of 40.
    if (numParameters == paramSize) {
        int newSize = paramSize + 20;
        int *grown = new int[newSize];
        for (int i = 0; i < numParameters; i++) grown[i] = paramIndex[i];
        delete[] paramIndex;
        paramIndex = grown;
        paramSize = newSize;
    }
    paramIndex[numParameters] = paramTag;
    // A gradient index is never handed out twice between two calls of clearAll. If three
    // parameters get 0, 1 and 2 and the second is removed, the next one gets 3, although its
    // position in paramIndex is 2.
    theParam->setGradIndex(numGradients++);
    numParameters++;
    parameterChanges++;
    theParam->setDomain(this);
    return true;
}

bool Domain::addNodalLoad(NodalLoad *load, int pattern) {
    // The node, the number of values and the pattern are checked in this order before the pattern
    // is changed. Once the pattern accepts the load it holds it; on a false return the caller
    // still does.
    int nodTag = load->getNodeTag();
    if (getNode(nodTag) == nullptr) {
        errorStream << "Domain::addNodalLoad() - no node with tag " << nodTag
                    << " exists in the model, not adding the nodal load\n";
        load->Print(errorStream, 0);
        errorStream << "\n";
        return false;
    }
    // one value per dof of the node: a load of another size would never be applied
    const Vector *values = load->getLoad();
    const int dofs = getNode(nodTag)->getDofCount();
    // A load without a vector is reported as one of 0 values, so the message needs its own test
    // for null.
    if (values == nullptr || values->Size() != dofs) {
        errorStream << "Domain::addNodalLoad() - a load of " << (values != nullptr ? values->Size() : 0)
                    << " values for node " << nodTag << " of " << dofs << " dofs, not adding the nodal load\n";
        return false;
    }
    LoadPattern *thePattern = getLoadPattern(pattern);
    if (thePattern == nullptr) {
        errorStream << "Domain::addNodalLoad() - no pattern with tag " << pattern
                    << " in the model, not adding the nodal load\n";
        load->Print(errorStream, 0);
        errorStream << "\n";
        return false;
    }
    if (!thePattern->addNodalLoad(load)) {
        errorStream << "Domain::addNodalLoad() - pattern with tag " << pattern << " could not add the load ";
        load->Print(errorStream, 0);
        errorStream << "\n";
        return false;
    }
    load->setDomain(this);
    domainChange();
    return true;
}

// The load names its element by tag, so the element must exist now. Taking the element out later
// does not take its loads along; that is the work of removeElementalLoadsOf, which commit calls
// after a queued removal.
bool Domain::addElementalLoad(ElementalLoad *load, int pattern) {
    int eleTag = load->getElementTag();
    if (getElement(eleTag) == nullptr) {
        errorStream << "Domain::addElementalLoad() - no element with tag " << eleTag
                    << " in the model, not adding the elemental load\n";
        load->Print(errorStream, 0);
        errorStream << "\n";
        return false;
    }
    LoadPattern *thePattern = getLoadPattern(pattern);
    if (thePattern == nullptr) {
        errorStream << "Domain::addElementalLoad() - no pattern with tag " << pattern
                    << " in the model, not adding the elemental load\n";
        load->Print(errorStream, 0);
        errorStream << "\n";
        return false;
    }
    if (!thePattern->addElementalLoad(load)) {
        errorStream << "Domain::addElementalLoad() - pattern with tag " << pattern
                    << " could not add the elemental load\n";
        load->Print(errorStream, 0);
        errorStream << "\n";
        return false;
    }
    domainChange();
    return true;
}

// ---------------------------------------------------------------- removing

void Domain::clearAll() {
    // Each pattern empties itself while the nodes and elements still exist, and the elements go
    // before the nodes they are attached to. Turning this order round would leave components
    // pointing at freed ones during the clean-up.
    FOR_EACH(LoadPattern, pattern, theLoadPatterns) pattern->clearAll();

    theElements->clearAll(true);
    // The queued tags mean elements of the model that is going away. If they stayed, the first
    // commit of the next model would remove elements that happen to have the same tags.
    pendingRemovals.clear();
    theNodes->clearAll(true);
    theSPs->clearAll(true);
    theMPs->clearAll(true);
    theLoadPatterns->clearAll(true);
    theParameters->clearAll(true);
    // The paramIndex array and its size are kept and filled again from position 0. The change
    // counter goes up and does not restart, so the empty list counts as a change too.
    numParameters = 0;
    numGradients = 0;
    parameterChanges++;

    // removeRecorder leaves null slots behind, which delete accepts.
    for (int i = 0; i < numRecorders; i++) delete theRecorders[i];
    delete[] theRecorders;
    theRecorders = nullptr;
    numRecorders = 0;

    for (int i = 0; i < numRegions; i++) delete theRegions[i];
    delete[] theRegions;
    theRegions = nullptr;
    numRegions = 0;

    currentTime = committedTime = dT = 0.0;
    theBounds->Zero();

    // stamp 0 until the next change; the next stamp handed out is one never seen before, so an
    // analysis that knew the old model always rebuilds
    currentGeoTag = 0;
    // With these at -1 and the list keys at 0, the next sendSelf draws new keys and writes all its
    // lists again.
    lastGeoSendTag = -1;
    parameterChangesSent = -1;
    hasDomainChangedFlag = false;
    eleGraphBuiltFlag = nodeGraphBuiltFlag = false;
    dbEle = dbNod = dbSPs = dbMPs = dbLPs = dbParam = 0;
    lastChannel = 0;

    // The graphs describe the elements and nodes just dropped. Their flags are false by now, so
    // the next request builds new ones.
    delete theElementGraph;
    delete theNodeGraph;
    theElementGraph = theNodeGraph = nullptr;
}

void Domain::forgetInParameters(void *theObject) {
    // A void pointer may only be cast back to the type it was made from. Callers must therefore
    // convert to DomainComponent first, as the double casts in this file do; passing an Element
    // pointer directly could give a wrong address when base classes are laid out side by side.
    DomainComponent *component = static_cast<DomainComponent *>(theObject);
    FOR_EACH(Parameter, param, theParameters) param->forgetComponent(component);
}

// Recorders that keep pointers to nodes or elements look them up again.
void Domain::notifyRecorders() {
    // Slots emptied by removeRecorder are null and passed over.
    for (int i = 0; i < numRecorders; i++)
        if (theRecorders[i] != nullptr) theRecorders[i]->domainChanged();
}

// An element another element works through (the source of a copy) stays in the model, with a
// message: removing it would leave the other pointing at freed memory.
Element *Domain::removeElement(int tag) {
    // The use check comes before any change, so a refused removal leaves the model as it was.
    // Otherwise the element leaves the table before the recorders are told, and a recorder that
    // looks it up again no longer finds it. The caller receives the element and has to delete it;
    // null means it was in use or not there.
    if (elementInUse(tag, &errorStream)) return nullptr;
    Element *result = static_cast<Element *>(theElements->removeComponent(tag));
    if (result == nullptr) return nullptr;
    forgetInParameters(static_cast<DomainComponent *>(result));
    notifyRecorders();
    domainChange();
    return result;
}

// Searches elements, then constraints, then the loads and constraints inside the patterns, and
// stops at the first one that names a listed node, returning what found answers. Passing the test
// as a function lets nodeInUse ask about one tag and removeMadeTogether about a whole list in a
// single walk.
template <class Listed, class Found> bool Domain::firstNodeUse(Listed listed, Found found) {
    FOR_EACH(Element, ele, theElements) {
        const ID &nodes = ele->getNodeTags();
        for (int i = 0; i < nodes.Size(); i++)
            if (listed(nodes(i))) return found("element", ele->getTag());
    }
    FOR_EACH(SP_Constraint, sp, theSPs)
    if (listed(sp->getNodeTag())) return found("SP_Constraint", sp->getTag());
    FOR_EACH(MP_Constraint, mp, theMPs)
    if (listed(mp->getConstrainedNode()) || listed(mp->getRetainedNode())) return found("MP_Constraint", mp->getTag());
    FOR_EACH(LoadPattern, pattern, theLoadPatterns) {
        NodalLoadIter &loads = pattern->getNodalLoads();
        NodalLoad *load;
        while ((load = loads()) != nullptr)
            if (listed(load->getNodeTag())) return found("a nodal load of load pattern", pattern->getTag());
        SP_ConstraintIter &sps = pattern->getSPs();
        SP_Constraint *sp;
        while ((sp = sps()) != nullptr)
            if (listed(sp->getNodeTag())) return found("a constraint of load pattern", pattern->getTag());
    }
    return false;
}

void Domain::removeMadeTogether(std::vector<int> &elementTags, std::vector<int> &nodeTags) {
    // Removes a batch in one go. Both vectors of the caller are sorted in place, which removeTags
    // is given and the binary search below requires. The elements go first, so that they no longer
    // count as users of the nodes, and recorders and the changed flag are seen to once at the end.
    std::sort(elementTags.begin(), elementTags.end());
    theElements->removeTags(elementTags, [this](TaggedObject *element) {
        // The parameters must forget the element before it is deleted, since they compare or drop
        // a pointer to it.
        forgetInParameters(static_cast<DomainComponent *>(static_cast<Element *>(element)));
        delete element;
    });
    // Nothing made before the command can use its nodes; what the command added beside them (an
    // element's words may hold a nested command) is looked for, and where it uses one the nodes
    // go one by one with the check of removeNode.
    std::sort(nodeTags.begin(), nodeTags.end());
    auto listed = [&nodeTags](int tag) { return std::binary_search(nodeTags.begin(), nodeTags.end(), tag); };
    if (firstNodeUse(listed, [](const char *, int) { return true; })) {
        // Goes from the highest tag down: for tags 4, 7 and 9 it starts with 9. A node still in
        // use makes removeNode print its message and return null, which delete ignores, so that
        // node stays.
        for (auto it = nodeTags.rbegin(); it != nodeTags.rend(); ++it) delete removeNode(*it);
    } else {
        theNodes->removeTags(nodeTags, [this](TaggedObject *node) {
            forgetInParameters(static_cast<DomainComponent *>(static_cast<Node *>(node)));
            delete node;
        });
    }
    notifyRecorders();
    domainChange();
}

// Only notes the tag. commit carries out the removal after all elements have committed and the
// recorders have run, so an element can be named here during a walk over the elements without
// being freed under it.
void Domain::requestElementRemoval(int tag) { pendingRemovals.push_back(tag); }

// With a null report the question is asked silently. The helper always returns true, which becomes
// the result of firstNodeUse; without a user the search falls through to false.
bool Domain::nodeInUse(int nodeTag, TVL_Stream *report) {
    auto say = [report, nodeTag](const char *what, int tag) {
        if (report != nullptr)
            *report << "WARNING Domain::removeNode - node " << nodeTag << " is still used by " << what << " "
                    << tag << ", not removed\n";
        return true;
    };
    return firstNodeUse([nodeTag](int tag) { return tag == nodeTag; }, say);
}

// An unknown tag counts as not in use, so that removeElement goes on and finds for itself that
// there is nothing to remove. The element is not asked about itself, or one that reports a
// dependence on its own could never be removed.
bool Domain::elementInUse(int eleTag, TVL_Stream *report) {
    const Element *target = static_cast<Element *>(theElements->find(eleTag));
    if (target == nullptr) return false;
    FOR_EACH(Element, ele, theElements) {
        if (ele != target && ele->dependsOn(*target)) {
            if (report != nullptr)
                *report << "WARNING Domain::removeElement - element " << eleTag << " is still used by element "
                        << ele->getTag() << " (" << ele->classTypeName() << "), not removed\n";
            return true;
        }
    }
    return false;
}

// A node that an element, a load or a constraint still uses stays in the model (with a
// message): removing it would leave them pointing at freed memory.
Node *Domain::removeNode(int tag) {
    // An unknown tag returns null without a message; a node in use returns null with one. After a
    // successful removal the node belongs to the caller.
    Node *theNode = static_cast<Node *>(theNodes->find(tag));
    if (theNode == nullptr) return nullptr;
    if (nodeInUse(tag, &errorStream)) return nullptr;
    theNodes->removeComponent(tag);
    forgetInParameters(static_cast<DomainComponent *>(theNode));
    notifyRecorders();
    domainChange();
    return theNode;
}

// Nothing else in the model is asked whether it uses the constraint. The caller gets it back and
// must delete it, as removeSP_ConstraintAtDOF does; for an unknown tag the changed flag is left
// alone.
SP_Constraint *Domain::removeSP_Constraint(int tag) {
    SP_Constraint *sp = static_cast<SP_Constraint *>(theSPs->removeComponent(tag));
    if (sp != nullptr) {
        forgetInParameters(static_cast<DomainComponent *>(sp));
        domainChange();
    }
    return sp;
}

// An unknown pattern and an unknown constraint both give null and change nothing.
SP_Constraint *Domain::removePatternSP_Constraint(int tag, int loadPattern) {
    LoadPattern *thePattern = getLoadPattern(loadPattern);
    if (thePattern == nullptr) return nullptr;
    SP_Constraint *sp = thePattern->removeSP_Constraint(tag);
    if (sp != nullptr) {
        forgetInParameters(static_cast<DomainComponent *>(sp));
        domainChange();
    }
    return sp;
}

// The pattern tag -1 stands for the constraints outside any pattern. At most one constraint is
// removed, the first that matches, and the result is the number removed, 0 or 1.
int Domain::removeSP_ConstraintAtDOF(int nodeTag, int dof, int loadPatternTag) {
    if (loadPatternTag == -1) {
        FOR_EACH(SP_Constraint, sp, theSPs) {
            if (sp->getNodeTag() == nodeTag && sp->getDof() == dof) {
                // The return must follow at once: sp is freed here, and the positions the walk
                // relies on have shifted.
                delete removeSP_Constraint(sp->getTag());
                return 1;
            }
        }
        return 0;
    }
    LoadPattern *thePattern = getLoadPattern(loadPatternTag);
    if (thePattern == nullptr) return 0;
    SP_ConstraintIter &sps = thePattern->getSPs();
    SP_Constraint *sp;
    int found = -1;
    while ((sp = sps()) != nullptr)
        if (sp->getNodeTag() == nodeTag && sp->getDof() == dof) {
            // Only the tag is noted inside the loop. The removal waits until the iterator is no
            // longer used, because it changes the container the iterator walks.
            found = sp->getTag();
            break;
        }
    if (found < 0) return 0;
    delete removePatternSP_Constraint(found, loadPatternTag);
    return 1;
}

MP_Constraint *Domain::removeMP_Constraint(int tag) {
    MP_Constraint *mp = static_cast<MP_Constraint *>(theMPs->removeComponent(tag));
    if (mp != nullptr) {
        forgetInParameters(static_cast<DomainComponent *>(mp));
        domainChange();
    }
    return mp;
}

int Domain::removeMP_Constraints(int nodeTag) {
    // Finds the constraints in which the node is the constrained one; those that merely retain it
    // stay. The tags are gathered before the first removal, since the walk goes by position and a
    // removal would shift the positions. The result is the number removed, and without a match the
    // changed flag is not raised.
    std::vector<int> tags;
    FOR_EACH(MP_Constraint, mp, theMPs)
    if (mp->getConstrainedNode() == nodeTag) tags.push_back(mp->getTag());
    if (tags.empty()) return 0;
    for (int tag : tags) delete static_cast<MP_Constraint *>(theMPs->removeComponent(tag));
    domainChange();
    return static_cast<int>(tags.size());
}

LoadPattern *Domain::removeLoadPattern(int tag) {
    LoadPattern *thePattern = static_cast<LoadPattern *>(theLoadPatterns->removeComponent(tag));
    if (thePattern == nullptr) return nullptr;
    // parameters may reach the pattern or its loads: they forget them
    forgetInParameters(static_cast<DomainComponent *>(thePattern));
    NodalLoadIter &loads = thePattern->getNodalLoads();
    while (NodalLoad *load = loads()) forgetInParameters(static_cast<DomainComponent *>(load));
    ElementalLoadIter &eleLoads = thePattern->getElementalLoads();
    while (ElementalLoad *load = eleLoads()) forgetInParameters(static_cast<DomainComponent *>(load));
    // Only a pattern with constraints changes the structure, so the flag depends on their number.
    // A pattern of pure loads is noted through loadsChanged alone, and an analysis that watches
    // the stamp need not set itself up again for it.
    int numSPs = 0;
    SP_ConstraintIter &sps = thePattern->getSPs();
    while (sps() != nullptr) numSPs++;
    if (numSPs > 0) domainChange();
    loadsChanged++;
    return thePattern;
}

// Differs from removeLoadPattern in two ways: the parameters keep what they know of the pattern,
// and loadsChanged does not move, so loadsRemovedSinceStep does not report it. The caller must
// therefore keep the pattern alive while a parameter may still reach it.
LoadPattern *Domain::detachLoadPattern(int tag) {
    LoadPattern *thePattern = static_cast<LoadPattern *>(theLoadPatterns->removeComponent(tag));
    if (thePattern == nullptr) return nullptr;
    int numSPs = 0;
    SP_ConstraintIter &sps = thePattern->getSPs();
    while (sps() != nullptr) numSPs++;
    if (numSPs > 0) domainChange();
    return thePattern;
}

Parameter *Domain::removeParameter(int tag) {
    // The parameter is returned to the caller and not deleted. parameterChanges rises, so the next
    // send knows its stored list is out of date.
    Parameter *param = static_cast<Parameter *>(theParameters->find(tag));
    if (param == nullptr) return nullptr;
    int pos = -1;
    for (int i = 0; i < numParameters; i++)
        if (paramIndex[i] == tag) {
            pos = i;
            break;
        }
    // the later parameters move up in the index table but keep their gradient indices, whose
    // stored derivatives are theirs
    if (pos >= 0) {
        // With tags (5, 8, 9) and 8 removed, the table becomes (5, 9): tag 9 moves from index 2 to
        // index 1. An index kept from before a removal may thus mean another parameter.
        for (int i = pos; i < numParameters - 1; i++) paramIndex[i] = paramIndex[i + 1];
        numParameters--;
    }
    theParameters->removeComponent(tag);
    parameterChanges++;
    return param;
}

NodalLoad *Domain::removeNodalLoad(int tag, int loadPattern) {
    // A missing pattern and a missing load both end in null. A removal is counted in loadsChanged
    // and does not raise the changed flag, because no dof, element or constraint is affected.
    LoadPattern *thePattern = getLoadPattern(loadPattern);
    NodalLoad *load = thePattern != nullptr ? thePattern->removeNodalLoad(tag) : nullptr;
    if (load != nullptr) {
        forgetInParameters(static_cast<DomainComponent *>(load));
        loadsChanged++;
    }
    return load;
}

ElementalLoad *Domain::removeElementalLoad(int tag, int loadPattern) {
    LoadPattern *thePattern = getLoadPattern(loadPattern);
    ElementalLoad *load = thePattern != nullptr ? thePattern->removeElementalLoad(tag) : nullptr;
    if (load != nullptr) {
        forgetInParameters(static_cast<DomainComponent *>(load));
        loadsChanged++;
    }
    return load;
}

int Domain::removeElementalLoadsOf(int eleTag, TVL_Stream *report) {
    // Load tags need the pattern beside them to be looked up, hence the pairs. They are collected
    // first, because removing a load while its pattern's iterator is running would change what the
    // iterator walks.
    std::vector<std::pair<int, int>> loads;  // (pattern, load)
    FOR_EACH(LoadPattern, pattern, theLoadPatterns) {
        ElementalLoadIter &patternLoads = pattern->getElementalLoads();
        for (ElementalLoad *load = patternLoads(); load != nullptr; load = patternLoads())
            if (load->getElementTag() == eleTag) loads.emplace_back(pattern->getTag(), load->getTag());
    }
    // The pair holds the pattern first, whereas removeElementalLoad takes the load first, which is
    // why the two members appear swapped.
    for (const auto &pl : loads) delete removeElementalLoad(pl.second, pl.first);
    if (report != nullptr && !loads.empty()) {
        *report << "WARNING remove element " << eleTag << " - its elemental loads are removed with it:";
        // Two loads give one line ending in "load 3 of pattern 1, load 4 of pattern 1": a blank
        // before the first, a comma before each later one.
        for (size_t i = 0; i < loads.size(); i++)
            *report << (i == 0 ? " " : ", ") << "load " << loads[i].second << " of pattern " << loads[i].first;
        *report << "\n";
    }
    return static_cast<int>(loads.size());
}

// ---------------------------------------------------------------- iterators and lookup

ElementIter &Domain::getElements() {
    // There is one iterator object for each kind of component, and asking for it rewinds it. A
    // second call inside a running walk restarts that walk, so nested loops must not both use it.
    // The same holds for the getters that follow.
    theEleIter->reset();
    return *theEleIter;
}

NodeIter &Domain::getNodes() {
    theNodIter->reset();
    return *theNodIter;
}

SP_ConstraintIter &Domain::getSPs() {
    theSP_Iter->reset();
    return *theSP_Iter;
}

MP_ConstraintIter &Domain::getMPs() {
    theMP_Iter->reset();
    return *theMP_Iter;
}

LoadPatternIter &Domain::getLoadPatterns() {
    theLoadPatternIter->reset();
    return *theLoadPatternIter;
}

SP_ConstraintIter &Domain::getAllSPs() {
    allSP_Iter->reset();
    return *allSP_Iter;
}

ParameterIter &Domain::getParameters() {
    theParamIter->reset();
    return *theParamIter;
}

// Each table is filled with one kind of component only, which is what makes the unchecked cast
// valid. An unknown tag gives null, and callers have to test for it.
Element *Domain::getElement(int tag) { return static_cast<Element *>(theElements->find(tag)); }

Node *Domain::getNode(int tag) { return static_cast<Node *>(theNodes->find(tag)); }

SP_Constraint *Domain::getSP_Constraint(int tag) { return static_cast<SP_Constraint *>(theSPs->find(tag)); }

MP_Constraint *Domain::getMP_Constraint(int tag) { return static_cast<MP_Constraint *>(theMPs->find(tag)); }

LoadPattern *Domain::getLoadPattern(int tag) {
    return static_cast<LoadPattern *>(theLoadPatterns->find(tag));
}

Parameter *Domain::getParameter(int tag) { return static_cast<Parameter *>(theParameters->find(tag)); }

// The index is a position in the order of adding, not a tag. Valid values run from 0 to
// numParameters - 1; with no parameters, no index is valid and the message shows the upper end as
// -1.
Parameter *Domain::getParameterFromIndex(int index) {
    if (index >= 0 && index < numParameters) return getParameter(paramIndex[index]);
    errorStream << "Domain::getParameterFromIndex -- index " << index << " out of bounds 0 ... "
                << numParameters - 1 << "\n";
    return nullptr;
}

// The reverse of getParameterFromIndex, by a linear search. The answer holds until a parameter is
// removed, since later ones then move up.
int Domain::getParameterIndex(int tag) {
    for (int i = 0; i < numParameters; i++)
        if (paramIndex[i] == tag) return i;
    errorStream << "Domain::getParameterIndex -- parameter with tag " << tag << " not found"
                << "\n";
    return -1;
}

double Domain::getCurrentTime() { return currentTime; }

int Domain::getCommitTag() { return commitTag; }

int Domain::getNumElements() const { return theElements->getNumComponents(); }

int Domain::getNumNodes() const { return theNodes->getNumComponents(); }

int Domain::getNumSPs() const { return theSPs->getNumComponents(); }

int Domain::getNumMPs() const { return theMPs->getNumComponents(); }

int Domain::getNumLoadPatterns() const { return theLoadPatterns->getNumComponents(); }

int Domain::getNumParameters() const { return theParameters->getNumComponents(); }

const Vector &Domain::getBounds() { return *theBounds; }

// Null stands for an unknown node as well as for whatever the node itself answers with null.
const Vector *Domain::getNodeResponse(int nodeTag, int responseType) {
    Node *theNode = getNode(nodeTag);
    return theNode != nullptr ? theNode->getResponse(responseType) : nullptr;
}

// ---------------------------------------------------------------- graphs

Graph &Domain::getElementGraph() {
    // The graph is kept until updateChangeStamp clears the flag. After an edit of the model,
    // updateChangeStamp must therefore run before this call, or the graph of the earlier structure
    // is returned. When building fails the flag stays false, so the next call tries again.
    if (!eleGraphBuiltFlag) {
        delete theElementGraph;
        theElementGraph = new Graph(getNumElements() + 1);
        if (buildEleGraph(*theElementGraph) == 0)
            eleGraphBuiltFlag = true;
        else
            errorStream << "Domain::getElementGraph() - failed to build the element graph\n";
    }
    return *theElementGraph;
}

Graph &Domain::getNodeGraph() {
    // Kept and renewed on the same terms as the element graph. The Domain owns it, and a reference
    // to it dies with the next rebuild or with clearNodeGraph.
    if (!nodeGraphBuiltFlag) {
        delete theNodeGraph;
        theNodeGraph = new Graph(getNumNodes() + 1);
        if (buildNodeGraph(*theNodeGraph) == 0)
            nodeGraphBuiltFlag = true;
        else
            errorStream << "Domain::getNodeGraph() - failed to build the node graph\n";
    }
    return *theNodeGraph;
}

void Domain::clearElementGraph() {
    // Frees the graph, so references handed out by getElementGraph must no longer be used.
    delete theElementGraph;
    theElementGraph = nullptr;
    eleGraphBuiltFlag = false;
}

void Domain::clearNodeGraph() {
    delete theNodeGraph;
    theNodeGraph = nullptr;
    nodeGraphBuiltFlag = false;
}

// Vertex i stands for the i-th element in tag order; two vertices are joined when their
// elements share a node.
int Domain::buildEleGraph(Graph &theEleGraph) {
    int numVertex = getNumElements();
    if (numVertex == 0) return 0;
    // The vertices are numbered by position and carry the element's tag, so a result in vertex
    // numbers can be led back to the element. All must exist before the first edge is added.
    for (int i = 0; i < numVertex; i++)
        theEleGraph.addVertex(new Vertex(i, theElements->at(i)->getTag(), 0.0, 0), true);

    // for every node (by position), the vertices of the elements on it, ascending and unique
    std::vector<std::vector<int>> eleOnNode(theNodes->getNumComponents());
    for (int i = 0; i < numVertex; i++) {
        Element *ele = static_cast<Element *>(theElements->at(i));
        const ID &nodes = ele->getNodeTags();
        for (int j = 0; j < nodes.Size(); j++) {
            int pos = theNodes->positionOf(nodes(j));
            // An element that names a node the Domain does not hold fails the whole graph, unlike
            // in buildNodeGraph, which passes such a node over.
            if (pos < 0) return -1;
            std::vector<int> &list = eleOnNode[pos];
            // The elements are visited with rising i, so an element that names the same node twice
            // can only meet itself as the last entry. Comparing with back() is enough to keep the
            // list unique.
            if (list.empty() || list.back() != i) list.push_back(i);
        }
    }
    for (const std::vector<int> &list : eleOnNode) {
        int n = static_cast<int>(list.size());
        // Each pair in a node's list is joined in both directions. A list (0, 2, 5) gives the
        // pairs 2-0, 5-0 and 5-2, hence six calls. Two elements that share several nodes come up
        // once for each of them.
        for (int j = 0; j < n; j++)
            for (int k = 0; k < j; k++) {
                theEleGraph.addEdge(list[j], list[k]);
                theEleGraph.addEdge(list[k], list[j]);
            }
    }
    return 0;
}

// Vertex i stands for the i-th node in tag order; two vertices are joined when their nodes
// share an element. A node tag the domain does not hold has no vertex and is passed over.
int Domain::buildNodeGraph(Graph &theNodeGraph) {
    int numVertex = getNumNodes();
    if (numVertex == 0) return 0;
    for (int i = 0; i < numVertex; i++)
        theNodeGraph.addVertex(new Vertex(i, theNodes->at(i)->getTag(), 0.0, 0), true);

    std::vector<int> vertexOf;
    FOR_EACH(Element, ele, theElements) {
        const ID &nodes = ele->getNodeTags();
        int n = nodes.Size();
        vertexOf.resize(n);
        // The positions are looked up once per element and not once per pair; a negative one marks
        // a node the Domain does not hold.
        for (int i = 0; i < n; i++) vertexOf[i] = theNodes->positionOf(nodes(i));
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++) {
                // The test q < p takes each pair of different nodes from one side only. Positions
                // (4, 1, 6) give the edges 4-1, 6-4 and 6-1. It also rules out an edge from a
                // vertex to itself when an element names one node twice.
                int p = vertexOf[i], q = vertexOf[j];
                if (i != j && p >= 0 && q >= 0 && q < p) theNodeGraph.addEdge(p, q);
            }
    }
    return 0;
}

// ---------------------------------------------------------------- time, loads and state

void Domain::setCommitTag(int newTag) { commitTag = newTag; }

void Domain::setCurrentTime(double newTime) {
    // dT is always the distance from the committed time to the current one, so both setters
    // compute it again: with 2.0 committed and 2.5 current it is 0.5.
    currentTime = newTime;
    dT = currentTime - committedTime;
}

void Domain::setCommittedTime(double newTime) {
    committedTime = newTime;
    dT = currentTime - committedTime;
}

// The argument is the time to apply the loads at, not the length of a step: with 1.0 committed and
// 1.25 passed in, dT becomes 0.25.
void Domain::applyLoad(double timeStep) {
    currentTime = timeStep;
    dT = currentTime - committedTime;

    // Nodes and elements are emptied before the patterns put their loads on. Without this, a
    // second call in the same step, as in an iteration or after a revert, would add its loads to
    // those of the first.
    FOR_EACH(Node, node, theNodes) node->clearUnbalancedLoad();
    // Only the elements that keep loads need clearing, and that list is cached, so a model without
    // member loads skips the walk over its elements here.
    for (Element *ele : loadKeepingElements()) ele->clearLoads();
    FOR_EACH(LoadPattern, pattern, theLoadPatterns) pattern->applyLoad(timeStep);
    FOR_EACH(MP_Constraint, mp, theMPs) mp->applyConstraint(timeStep);
    FOR_EACH(SP_Constraint, sp, theSPs) sp->applyConstraint(timeStep);

    // ops_Dt is global, so code without access to the Domain can read the step length. It is
    // written after the patterns and constraints have been applied; update writes it again.
    ops_Dt = dT;
}

// Replaces the nodal loads by their increment alone. The times, the elements' own loads and the
// constraints are left as they are, so this is no substitute for applyLoad.
void Domain::applyNodalLoadIncrement(double pseudoTime, double increment) {
    FOR_EACH(Node, node, theNodes) node->clearUnbalancedLoad();
    FOR_EACH(LoadPattern, pattern, theLoadPatterns) pattern->applyNodalLoadIncrement(pseudoTime, increment);
}

const std::vector<Element *> &Domain::loadKeepingElements() {
    // The cached list stays good while the table and its version are unchanged; any element added
    // or removed forces a new one, or the list could hold freed pointers. What an element answers
    // to keepsLoads and isSubdomainElement is read only then, so a later change of the answer goes
    // unseen until the table changes.
    if (loadKeepersTable != theElements || loadKeepersVersion != theElements->getVersion()) {
        loadKeepers.clear();
        FOR_EACH(Element, ele, theElements) if (ele->keepsLoads() && !ele->isSubdomainElement()) loadKeepers.push_back(ele);
        loadKeepersTable = theElements;
        loadKeepersVersion = theElements->getVersion();
    }
    return loadKeepers;
}

void Domain::makeLoadsConstant() {
    FOR_EACH(LoadPattern, pattern, theLoadPatterns) pattern->makeLoadsConstant();
}

void Domain::makeLoadsVariable() {
    FOR_EACH(LoadPattern, pattern, theLoadPatterns) pattern->makeLoadsVariable();
}

int Domain::initialize() {
    // The matrix returned is not used: the call is made for what the element does while forming
    // it.
    FOR_EACH(Element, ele, theElements) ele->getInitialStiff();
    return 0;
}

int Domain::setRayleighDampingFactors(double alphaM, double betaK, double betaK0, double betaKc) {
    // The codes are added up and no failure stops the walk, so each component gets its factors.
    // Nodes take only alphaM, the mass-proportional factor, as they have mass but no stiffness.
    int result = 0;
    FOR_EACH(Element, ele, theElements)
    result += ele->setRayleighDampingFactors(alphaM, betaK, betaK0, betaKc);
    FOR_EACH(Node, node, theNodes) result += node->setRayleighDampingFactor(alphaM);
    return result;
}

// Every node and element commits even when one of them fails; the failures are added up and
// reported to the caller (0: all committed).
int Domain::commit() {
    int result = 0;
    FOR_EACH(Node, node, theNodes) result += node->commitState() != 0 ? 1 : 0;
    walkElements(theElements, [&result](Element *ele) {
        // Elements that say they have nothing to commit are skipped; they cannot count as
        // failures.
        if (ele->commitsState())
            result += ele->commitState() != 0 ? 1 : 0;
    });
    // The time is committed after the components and before the recorders. A recorder thus sees
    // the committed state and dT at 0, under the commit tag of this step, because commitTag is
    // raised only further down.
    committedTime = currentTime;
    dT = 0.0;
    for (int i = 0; i < numRecorders; i++)
        if (theRecorders[i] != nullptr) theRecorders[i]->record(commitTag, currentTime);
    // The queued elements leave after the recorders have run, so their last committed state can
    // still be recorded. An element that is in use or already gone comes back as null: its loads
    // then stay, and delete does nothing. A tag queued twice is harmless for the same reason.
    for (int tag : pendingRemovals) {
        Element *removed = removeElement(tag);
        if (removed != nullptr) removeElementalLoadsOf(tag, nullptr);
        delete removed;
    }
    pendingRemovals.clear();
    commitTag++;
    if (result != 0) errorStream << "Domain::commit - " << result << " component(s) failed to commit\n";
    // The number of failed components comes back negated: three failures return -3.
    return result == 0 ? 0 : -result;
}

int Domain::revertToLastCommit() {
    // The components go back first, then the time, then the loads at that time, and update runs
    // last, so that the elements work from restored nodes and matching loads. applyLoad finds the
    // current time equal to the committed one, and dT stays 0.
    FOR_EACH(Node, node, theNodes) node->revertToLastCommit();
    FOR_EACH(Element, ele, theElements) ele->revertToLastCommit();
    currentTime = committedTime;
    dT = 0.0;
    applyLoad(currentTime);
    return update();
}

int Domain::revertToStart() {
    FOR_EACH(Node, node, theNodes) node->revertToStart();
    FOR_EACH(Element, ele, theElements) ele->revertToStart();
    // The recorders restart as well, since the times to come begin again at zero and would
    // otherwise follow those already recorded.
    for (int i = 0; i < numRecorders; i++)
        if (theRecorders[i] != nullptr) theRecorders[i]->restart();
    currentTime = committedTime = dT = 0.0;
    applyLoad(currentTime);
    return update();
}

// The second argument is ignored: the step length follows from the pseudo time and the committed
// time inside applyLoad.
int Domain::applyLoadAndUpdate(double pseudoTime, double) {
    applyLoad(pseudoTime);
    return update();
}

int Domain::update() {
    // Written here as well as in applyLoad, so that an update without a load application still
    // gives the elements the step of this Domain.
    ops_Dt = dT;
    int result = 0;
    // All elements are updated even after one has failed, and the codes are added up; the caller
    // sees a nonzero sum.
    walkElements(theElements, [&result](Element *ele) { result += ele->update(); });
    if (result != 0) errorStream << "Domain::update - domain failed in update\n";
    return result;
}

int Domain::updateParameter(int tag, double value) {
    // A tag without a parameter is no error and returns 0; otherwise the parameter's own result is
    // passed on.
    Parameter *param = getParameter(tag);
    return param != nullptr ? param->update(value) : 0;
}

int Domain::updateParameter(int tag, int value) {
    Parameter *param = getParameter(tag);
    return param != nullptr ? param->update(value) : 0;
}

int Domain::beginAnalysisStep(double) {
    // Remembers the counter as it stands at the start of the step. If it is 4 here and a load is
    // removed during the step, it becomes 5 and loadsRemovedSinceStep answers true until the next
    // step begins.
    loadsChangedAtStep = loadsChanged;
    return 0;
}

bool Domain::loadsRemovedSinceStep() const { return loadsChanged != loadsChangedAtStep; }

// ---------------------------------------------------------------- eigenvalues

int Domain::eigenAnalysis(int, bool) { return 0; }

int Domain::setEigenvalues(const Vector &theValues) {
    // With an unchanged size the values are written into the existing vector, so references from
    // getEigenvalues stay valid and show the new values. Another size replaces the vector, and
    // older references must be dropped.
    if (theEigenvalues != nullptr && theEigenvalues->Size() == theValues.Size()) {
        *theEigenvalues = theValues;
    } else {
        delete theEigenvalues;
        theEigenvalues = new Vector(theValues);
    }
    // Notes the model time of the values, so that a reader can tell whether they belong to the
    // present state.
    theEigenvalueSetTime = currentTime;
    return 0;
}

// Asked before any eigen analysis: the message and an empty vector (callers check
// hasEigenvalues); the program goes on.
const Vector &Domain::getEigenvalues() {
    if (theEigenvalues == nullptr) {
        errorStream << "Domain::getEigenvalues - Eigenvalues were never set\n";
        static Vector none;
        return none;
    }
    return *theEigenvalues;
}

double Domain::getEigenvalueTime() { return theEigenvalueSetTime; }

// ---------------------------------------------------------------- change stamp

int Domain::updateChangeStamp() {
    // Any number of changes since the last call become one new stamp. It comes from highestStamp
    // because clearAll puts the current stamp back to 0: if 7 was the highest, the model built
    // afterwards gets 8, and an analysis that knew an earlier stamp cannot take it for the old
    // model.
    if (hasDomainChangedFlag) {
        currentGeoTag = ++highestStamp;
        eleGraphBuiltFlag = nodeGraphBuiltFlag = false;
    }
    hasDomainChangedFlag = false;
    return currentGeoTag;
}

bool Domain::getChangedFlag() { return hasDomainChangedFlag; }

void Domain::domainChange() { hasDomainChangedFlag = true; }

void Domain::setChangeStamp(int newStamp) {
    // Takes over a stamp from elsewhere and keeps the next one unused: with a highest stamp of 4,
    // receiving 9 makes the next one 10, while receiving 2 leaves the next one at 5.
    currentGeoTag = newStamp;
    if (newStamp > highestStamp) highestStamp = newStamp;
}

// ---------------------------------------------------------------- recorders and regions

int Domain::addRecorder(Recorder &theRecorder) {
    // The Domain keeps the address and later deletes the recorder, so it must have been made with
    // new. When its set-up fails it is not kept and remains with the caller.
    if (theRecorder.setDomain(*this) != 0) {
        errorStream << "Domain::addRecorder() - recorder could not be added\n";
        return -1;
    }
    // A slot left by removeRecorder is used again before the array grows. The order in which
    // recorders run is therefore not always the order in which they were added.
    for (int i = 0; i < numRecorders; i++)
        if (theRecorders[i] == nullptr) {
            theRecorders[i] = &theRecorder;
            return 0;
        }
    Recorder **grown = new Recorder *[numRecorders + 1];
    for (int i = 0; i < numRecorders; i++) grown[i] = theRecorders[i];
    grown[numRecorders] = &theRecorder;
    delete[] theRecorders;
    theRecorders = grown;
    numRecorders++;
    return 0;
}

int Domain::removeRecorders() {
    for (int i = 0; i < numRecorders; i++) delete theRecorders[i];
    delete[] theRecorders;
    theRecorders = nullptr;
    numRecorders = 0;
    return 0;
}

int Domain::removeRecorder(int tag) {
    for (int i = 0; i < numRecorders; i++)
        if (theRecorders[i] != nullptr && theRecorders[i]->getTag() == tag) {
            delete theRecorders[i];
            // The slot is emptied and not closed up, so the other recorders keep their positions.
            // This is why the loops over recorders test for null.
            theRecorders[i] = nullptr;
            return 0;
        }
    return -1;
}

int Domain::record() {
    int result = 0;
    for (int i = 0; i < numRecorders; i++)
        if (theRecorders[i] != nullptr) result += theRecorders[i]->record(commitTag, currentTime);
    // The commit tag advances here as it does in commit, so that the next record gets another
    // number.
    commitTag++;
    return result;
}

// A region whose tag is already in use is refused (-1): a second one could never be found.
int Domain::addRegion(MeshRegion &theRegion) {
    // The region is kept by address and deleted in clearAll, so it must have been made with new; a
    // refused one stays with the caller.
    if (getRegion(theRegion.getTag()) != nullptr) return -1;
    MeshRegion **grown = new MeshRegion *[numRegions + 1];
    for (int i = 0; i < numRegions; i++) grown[i] = theRegions[i];
    grown[numRegions] = &theRegion;
    delete[] theRegions;
    theRegions = grown;
    numRegions++;
    theRegion.setDomain(this);
    return 0;
}

MeshRegion *Domain::getRegion(int tag) {
    for (int i = 0; i < numRegions; i++)
        if (theRegions[i]->getTag() == tag) return theRegions[i];
    return nullptr;
}

// ---------------------------------------------------------------- output

void Domain::Print(TVL_Stream &s, int flag) {
    s << "Current Domain Information\n";
    s << "\tCurrent Time: " << currentTime;
    s << "\ntCommitted Time: " << committedTime << "\n";
    s << "\nNODE DATA: NumNodes: " << getNumNodes() << "\n";
    theNodes->Print(s, flag);
    s << "\nELEMENT DATA: NumEle: " << getNumElements() << "\n";
    theElements->Print(s, flag);
    s << "\nSP_Constraints: numConstraints: " << getNumSPs() << "\n";
    theSPs->Print(s, flag);
    s << "\nMP_Constraints: numConstraints: " << getNumMPs() << "\n";
    theMPs->Print(s, flag);
    s << "\nLOAD PATTERNS: numPatterns: " << getNumLoadPatterns() << "\n\n";
    theLoadPatterns->Print(s, flag);
    s << "\nPARAMETERS: numParameters: " << getNumParameters() << "\n\n";
    theParameters->Print(s, flag);
}

void Domain::printComponents(TVL_Stream &s, const ID *nodeTags, const ID *eleTags, int flag) {
    // A null list prints nothing of that kind, and tags the model does not hold are skipped
    // without a message.
    if (nodeTags != nullptr)
        for (int i = 0; i < nodeTags->Size(); i++) {
            Node *node = getNode((*nodeTags)(i));
            if (node != nullptr) node->Print(s, flag);
        }
    if (eleTags != nullptr)
        for (int i = 0; i < eleTags->Size(); i++) {
            Element *ele = getElement((*eleTags)(i));
            if (ele != nullptr) ele->Print(s, flag);
        }
}

// ---------------------------------------------------------------- exchange over a channel

namespace {
// (class tag, database tag) of every component of a table, in ascending tag order; a component
// without a database tag gets one from the channel.
void fillComponentList(SortedTaggedTable &table, ID &list, Channel &theChannel) {
    int n = table.getNumComponents();
    list.resize(2 * n);
    for (int i = 0; i < n; i++) {
        // TaggedObject and MovableObject are separate bases of a component, so getting from one to
        // the other takes a dynamic cast.
        auto *object = dynamic_cast<MovableObject *>(table.at(i));
        int dbTag = object->getDbTag();
        // A database tag once given stays with the component, so later sends find it under the
        // same key. If the channel gives 0, the component keeps none.
        if (dbTag == 0) {
            dbTag = theChannel.getDbTag();
            if (dbTag != 0) object->setDbTag(dbTag);
        }
        // Two entries for each component: three components fill six, with the class tags at 0, 2,
        // 4 and the database tags at 1, 3, 5. The receiver makes an object from the first and
        // reads its record under the second.
        list(2 * i) = object->getClassTag();
        list(2 * i + 1) = dbTag;
    }
}

// The component count of a received record, refused when it could not be a list size.
bool plausibleCount(int n) { return n >= 0 && n <= (1 << 24); }

// A received component joins the model only as the commands would have let it join: the checks
// below are those that the analysis relies on once it is in, made where no command made them.

// An element attached to its nodes: the nodes it names are the Domain's, and its dofs are theirs,
// node after node (an element whose setDomain failed keeps none, or too few), and it took the
// Domain as its own (an element whose setDomain failed after it found its nodes did not; the
// analysis would refuse it).
bool elementFitsItsNodes(Domain &theDomain, Element &element) {
    if (element.getOwningDomain() != &theDomain) {
        errorStream << "Domain::recv - element with tag " << element.getTag() << " could not join the model\n";
        return false;
    }
    const ID &tags = element.getNodeTags();
    Node **nodes = element.getNodes();
    int dofs = 0;
    // The number of tags must equal the number of nodes the element reports before nodes[i] may be
    // read, and a missing node array is accepted only for an element without nodes.
    bool attached = tags.Size() == element.getNodeCount() && (tags.Size() == 0 || nodes != nullptr);
    for (int i = 0; attached && i < tags.Size(); i++) {
        Node *node = theDomain.getNode(tags(i));
        // The pointers are compared, not the tags: an element attached to a node of another model
        // with the same tag would pass a comparison of tags.
        attached = node != nullptr && nodes[i] == node;
        if (attached)
            dofs += node->getDofCount();
    }
    if (!attached) {
        errorStream << "Domain::recv - element with tag " << element.getTag() << " is not attached to its nodes\n";
        return false;
    }
    // For example, an element on two nodes with 6 dofs each must report 12.
    if (dofs != element.getDofCount()) {
        errorStream << "Domain::recv - element with tag " << element.getTag() << " has " << element.getDofCount()
                    << " dofs on nodes of " << dofs << " dofs\n";
        return false;
    }
    return true;
}

bool dofsWithin(const ID &dofs, int numDOF) {
    for (int i = 0; i < dofs.Size(); i++)
        if (dofs(i) < 0 || dofs(i) >= numDOF)
            return false;
    return true;
}

// A multi-point constraint ties dofs its nodes have, by a matrix of one row per constrained
// and one column per retained dof.
bool constraintFitsItsNodes(Domain &theDomain, MP_Constraint &mp) {
    Node *constrained = theDomain.getNode(mp.getConstrainedNode());
    Node *retained = theDomain.getNode(mp.getRetainedNode());
    const ID &cDOF = mp.getConstrainedDOF();
    const ID &rDOF = mp.getRetainedDOFs();
    const Matrix &C = mp.getConstraint();
    // The null tests come first because the dof checks use the nodes. A matrix of 0 by 0 passes;
    // any other must match, so 3 constrained and 6 retained dofs call for 3 rows and 6 columns.
    if (constrained == nullptr || retained == nullptr || !dofsWithin(cDOF, constrained->getDofCount()) ||
        !dofsWithin(rDOF, retained->getDofCount()) ||
        ((C.noRows() != 0 || C.noCols() != 0) && (C.noRows() != cDOF.Size() || C.noCols() != rDOF.Size()))) {
        errorStream << "Domain::recv - MP_Constraint with tag " << mp.getTag()
                    << " ties dofs its nodes do not have\n";
        return false;
    }
    return true;
}

// A load pattern acts on what the model holds: a nodal load on an existing node with as many
// values as the node has dofs, an elemental load on an existing element, a constraint on an
// existing dof of an existing node.
bool patternFitsTheModel(Domain &theDomain, LoadPattern &pattern) {
    NodalLoadIter &nodalLoads = pattern.getNodalLoads();
    for (NodalLoad *load = nodalLoads(); load != nullptr; load = nodalLoads()) {
        Node *node = theDomain.getNode(load->getNodeTag());
        if (node == nullptr || load->getLoad() == nullptr || load->getLoad()->Size() != node->getDofCount()) {
            errorStream << "Domain::recv - LoadPattern with tag " << pattern.getTag() << ": nodal load "
                        << load->getTag() << " does not fit node " << load->getNodeTag() << "\n";
            return false;
        }
    }
    ElementalLoadIter &eleLoads = pattern.getElementalLoads();
    for (ElementalLoad *load = eleLoads(); load != nullptr; load = eleLoads())
        if (theDomain.getElement(load->getElementTag()) == nullptr) {
            errorStream << "Domain::recv - LoadPattern with tag " << pattern.getTag() << ": elemental load "
                        << load->getTag() << " names no element " << load->getElementTag() << "\n";
            return false;
        }
    // a uniform excitation shakes a dof that some node has, as its command demands
    if (auto *uniform = dynamic_cast<UniformExcitation *>(&pattern)) {
        bool someNodeHasIt = false;
        NodeIter &nodes = theDomain.getNodes();
        // Stops at the first node that has the dof: direction 2 needs a node with at least 3 dofs.
        // The shared node iterator is rewound for this, so the caller must not be walking the
        // nodes with it.
        for (Node *node = nodes(); node != nullptr && !someNodeHasIt; node = nodes())
            someNodeHasIt = uniform->getDirection() < node->getDofCount();
        if (!someNodeHasIt) {
            errorStream << "Domain::recv - LoadPattern with tag " << pattern.getTag() << " shakes dof "
                        << uniform->getDirection() + 1 << ", which no node has\n";
            return false;
        }
    }
    SP_ConstraintIter &sps = pattern.getSPs();
    for (SP_Constraint *sp = sps(); sp != nullptr; sp = sps()) {
        Node *node = theDomain.getNode(sp->getNodeTag());
        if (node == nullptr || sp->getDof() < 0 || sp->getDof() >= node->getDofCount()) {
            errorStream << "Domain::recv - LoadPattern with tag " << pattern.getTag() << ": SP_Constraint "
                        << sp->getTag() << " names no dof " << sp->getDof() + 1 << " of a node "
                        << sp->getNodeTag() << "\n";
            return false;
        }
    }
    return true;
}
}  // namespace

// Record: an ID of 13 (stamp, counts and list tags), the committed time, the component lists
// when the structure changed since the last send to this channel, then every component.
int Domain::sendSelf(int commitTag, Channel &theChannel) {
    this->commitTag = commitTag;
    // Changes not yet stamped get their stamp now, so that the record and the lists below carry
    // the stamp of the structure they describe.
    updateChangeStamp();
    // The six list keys are drawn together, so dbNod at 0 stands for all of them. clearAll and a
    // rebuilding recvSelf set them to 0.
    if (dbNod == 0) {
        dbNod = theChannel.getDbTag();
        dbEle = theChannel.getDbTag();
        dbSPs = theChannel.getDbTag();
        dbMPs = theChannel.getDbTag();
        dbLPs = theChannel.getDbTag();
        dbParam = theChannel.getDbTag();
    }
    // A channel not used last time has not seen the lists, and a new stamp makes the stored ones
    // out of date. Either is reason enough to write all six.
    const bool listsDue = theChannel.getSerialNumber() != lastChannel || currentGeoTag != lastGeoSendTag;
    // A parameter list changed under the same structure goes to a new key, so that the commits saved
    // before the change keep reading the list they were saved with. It is written after every
    // component succeeded: the list files are shared with those commits, and a refused save must
    // leave them as they were.
    const bool parameterListDue = !listsDue && parameterChanges != parameterChangesSent;
    if (parameterListDue && theParameters->getNumComponents() != 0)
        dbParam = theChannel.getDbTag();
    ID record(13);
    // recvSelf reads these slots by number: the stamp in 0, the counts in 1 to 5 and 11, the list
    // keys in 6 to 10 and 12. receivesInPlace and parameterListCurrent read slots 0 and 11 as
    // well.
    record(0) = currentGeoTag;
    record(1) = theNodes->getNumComponents();
    record(2) = theElements->getNumComponents();
    record(3) = theSPs->getNumComponents();
    record(4) = theMPs->getNumComponents();
    record(5) = theLoadPatterns->getNumComponents();
    record(6) = dbNod;
    record(7) = dbEle;
    record(8) = dbSPs;
    record(9) = dbMPs;
    record(10) = dbLPs;
    record(11) = theParameters->getNumComponents();
    record(12) = dbParam;
    if (theChannel.sendID(theDbTag, commitTag, record) < 0) {
        errorStream << "Domain::send - channel failed to send the initial ID\n";
        return -1;
    }
    Vector timeRecord(1);
    timeRecord(0) = committedTime;
    if (theChannel.sendVector(theDbTag, commitTag, timeRecord) < 0) {
        errorStream << "Domain::send - channel failed to send the time Vector\n";
        return -2;
    }

    if (listsDue) {
        lastChannel = theChannel.getSerialNumber();
        struct Kind {
            SortedTaggedTable *table;
            int listTag;
            const char *failure;
            int code;
        };
        // The sixth entry has no text of its own, which is why the failure branch below tests for
        // null.
        const Kind kinds[6] = {{theNodes, dbNod, "node ID\n", -2},
                               {theElements, dbEle, "element ID\n", -3},
                               {theSPs, dbSPs, "SP_Constraint ID\n", -4},
                               {theMPs, dbMPs, "MP_Constraint ID\n", -5},
                               {theLoadPatterns, dbLPs, "LoadPattern ID\n", -6},
                               {theParameters, dbParam, nullptr, -6}};
        ID list(0);
        for (const Kind &kind : kinds) {
            // An empty table gets no list, and recvSelf, which sees a count of 0, asks for none.
            // Both sides have to agree on this.
            if (kind.table->getNumComponents() == 0) continue;
            fillComponentList(*kind.table, list, theChannel);
            // The lists are stored under the stamp and not under the commit tag. One set of lists
            // thus serves all commits of the same structure, while the component records below are
            // written for each commit.
            if (theChannel.sendID(kind.listTag, currentGeoTag, list) < 0) {
                if (kind.failure != nullptr)
                    errorStream << "Domain::send - channel failed to send the " << kind.failure;
                else
                    errorStream << "Domain::send - channel failed to send the Parameter ID\n";
                return kind.code;
            }
        }
        lastGeoSendTag = currentGeoTag;
        // All six lists went out, the parameters' included, so no separate parameter list is owed.
        parameterChangesSent = parameterChanges;
    }

    struct Part {
        SortedTaggedTable *table;
        const char *name;
        int code;
    };
    // Nodes come first and parameters last, in the order in which recvSelf reads them. Each kind
    // has its own error code, from -7 to -12, so that the caller can tell where the send stopped.
    const Part parts[6] = {{theNodes, "node with tag ", -7},
                           {theElements, "element with tag ", -8},
                           {theSPs, "SP_Constraint with tag ", -9},
                           {theMPs, "MP_Constraint with tag ", -10},
                           {theLoadPatterns, "LoadPattern with tag ", -11},
                           {theParameters, "Parameter with tag ", -12}};
    for (const Part &part : parts) {
        int n = part.table->getNumComponents();
        for (int i = 0; i < n; i++) {
            TaggedObject *component = part.table->at(i);
            auto *object = dynamic_cast<MovableObject *>(component);
            if (object->sendSelf(commitTag, theChannel) < 0) {
                errorStream << "Domain::send - " << part.name << component->getTag() << " failed in sendSelf\n";
                return part.code;
            }
        }
    }
    if (parameterListDue) {
        if (theParameters->getNumComponents() != 0) {
            ID list(0);
            fillComponentList(*theParameters, list, theChannel);
            if (theChannel.sendID(dbParam, currentGeoTag, list) < 0) {
                errorStream << "Domain::send - channel failed to send the Parameter ID\n";
                return -6;
            }
        }
        // Set only once the list is out; after a failure the list still counts as due at the next
        // send.
        parameterChangesSent = parameterChanges;
    }
    // Success returns the commit tag, not 0, so a caller should test for a negative result.
    return commitTag;
}

// A rebuilt or refreshed model starts like one the analysis has not seen: the analysis sets
// itself up again (so an integrator takes the restored motion from the nodes), every element is
// brought to its restored state, and a committed-stiffness copy is taken from that state.
// The elements' loads (fixed-end forces of member loads, body and surface loads) are no part of their
// records: an element made from its record holds none, one received in place those of a later step.
// They are cleared before the elements' update, which so runs as on an element that holds none, and
// applied again at the restored time after it, so that the model answers the forces it answered when
// it was saved (the elements take them as the loads their restored state holds); the next step applies
// its own as always.
void Domain::afterReceive() {
    // The list is asked for again further down and not kept in a variable, so it is right even if
    // the table changed in between.
    for (Element *ele : loadKeepingElements()) ele->clearLoads();
    FOR_EACH(Element, element, theElements) {
        element->update();
        element->refreshCommittedStiffness();
    }
    // Received constraints bring their own tags. Each is made known to its class, which gives out
    // tags itself when a constraint is made without one, as in addSP_ConstraintsAtCoordinate. The
    // constraints inside the patterns are included for the same reason.
    FOR_EACH(SP_Constraint, sp, theSPs) SP_Constraint::passTag(sp->getTag());
    FOR_EACH(MP_Constraint, mp, theMPs) MP_Constraint::passTag(mp->getTag());
    FOR_EACH(LoadPattern, pattern, theLoadPatterns) {
        SP_ConstraintIter &patternSPs = pattern->getSPs();
        for (SP_Constraint *sp = patternSPs(); sp != nullptr; sp = patternSPs()) SP_Constraint::passTag(sp->getTag());
    }
    // The time passed is the committed one, so dT is 0 while the loads are applied.
    // acceptHeldLoads has to come after this, when the elements hold their loads again.
    applyLoad(committedTime);
    for (Element *ele : loadKeepingElements()) ele->acceptHeldLoads();
    domainChange();
}

bool Domain::receivesInPlace(int commitTag, Channel &theChannel) {
    // Tells whether recvSelf could refresh the components in place, without changing the Domain.
    // Stamp 0 means that no model has been stamped yet. A failed read answers false, like a
    // differing stamp.
    if (currentGeoTag == 0 || theChannel.getSerialNumber() != lastChannel)
        return false;
    ID record(13);
    return theChannel.recvID(theDbTag, commitTag, record) >= 0 && record(0) == currentGeoTag &&
           parameterListCurrent(record);
}

// True when the Domain holds the parameter list the record was sent or received with: as many
// parameters, none added or removed since that list was last sent or received.
bool Domain::parameterListCurrent(const ID &record) const {
    if (record(11) != theParameters->getNumComponents())
        return false;
    // With no parameters on either side there is no list to compare, so the counters do not
    // matter.
    return record(11) == 0 || parameterChanges == parameterChangesSent;
}

void Domain::swapModel(Domain &other) {
    // Contents change places and the table objects stay, because the iterators of each Domain are
    // tied to its own tables. The Domain that a component points to is not altered here; for the
    // elements, resetElementDomains sets it. A member added to the Domain that describes the model
    // has to be swapped here too.
    theElements->swapContents(*other.theElements);
    theNodes->swapContents(*other.theNodes);
    theSPs->swapContents(*other.theSPs);
    theMPs->swapContents(*other.theMPs);
    theLoadPatterns->swapContents(*other.theLoadPatterns);
    theParameters->swapContents(*other.theParameters);
    std::swap(theRecorders, other.theRecorders);
    std::swap(numRecorders, other.numRecorders);
    std::swap(theRegions, other.theRegions);
    std::swap(numRegions, other.numRegions);
    std::swap(currentTime, other.currentTime);
    std::swap(committedTime, other.committedTime);
    std::swap(dT, other.dT);
    std::swap(currentGeoTag, other.currentGeoTag);
    std::swap(hasDomainChangedFlag, other.hasDomainChangedFlag);
    std::swap(lastGeoSendTag, other.lastGeoSendTag);
    std::swap(dbEle, other.dbEle);
    std::swap(dbNod, other.dbNod);
    std::swap(dbSPs, other.dbSPs);
    std::swap(dbMPs, other.dbMPs);
    std::swap(dbLPs, other.dbLPs);
    std::swap(dbParam, other.dbParam);
    std::swap(eleGraphBuiltFlag, other.eleGraphBuiltFlag);
    std::swap(nodeGraphBuiltFlag, other.nodeGraphBuiltFlag);
    std::swap(theNodeGraph, other.theNodeGraph);
    std::swap(theElementGraph, other.theElementGraph);
    std::swap(commitTag, other.commitTag);
    std::swap(theBounds, other.theBounds);
    std::swap(lastChannel, other.lastChannel);
    std::swap(paramIndex, other.paramIndex);
    std::swap(paramSize, other.paramSize);
    std::swap(numParameters, other.numParameters);
    std::swap(parameterChanges, other.parameterChanges);
    std::swap(parameterChangesSent, other.parameterChangesSent);
    pendingRemovals.swap(other.pendingRemovals);
}

int Domain::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    // The scope lasts until the method returns, so it also covers the element updates in
    // afterReceive.
    ModelReceive::Scope receiving;  // the laws keep their records' state through the updates below
    this->commitTag = commitTag;
    // A local change not yet stamped gets a new stamp here. It then differs from the stamp in the
    // record, and the model is rebuilt and not refreshed over a structure that no longer fits.
    updateChangeStamp();
    ID record(13);
    if (theChannel.recvID(theDbTag, commitTag, record) < 0) {
        errorStream << "Domain::recv - channel failed to recv the initial ID\n";
        return -1;
    }
    Vector timeRecord(1);
    if (theChannel.recvVector(theDbTag, commitTag, timeRecord) < 0) {
        errorStream << "Domain::recv - channel failed to recv the time Vector\n";
        return -1;
    }
    // These counts decide the list sizes below. The limit of 1 << 24 is 16777216, so twice a
    // count, at most 33554432, still fits an int. The counts are checked before clearAll, and a
    // record refused here leaves the present model standing.
    for (int i : {1, 2, 3, 4, 5, 11})
        if (!plausibleCount(record(i))) {
            errorStream << "Domain::recv - channel failed to recv the initial ID\n";
            return -1;
        }
    // the pseudo time the load factors are taken at: a finite number, as the analyses advance it
    if (!RecordChecks::checkedDouble(timeRecord(0), "Domain", 0, "time"))
        return -1;

    // The same channel, stamp and parameter list mean that the tables already hold the components
    // the records belong to, in the same order. Each one can then read its own record, and
    // pointers to components stay valid.
    if (currentGeoTag != 0 && theChannel.getSerialNumber() == lastChannel && record(0) == currentGeoTag &&
        parameterListCurrent(record)) {
        currentTime = committedTime = timeRecord(0);
        struct Part {
            SortedTaggedTable *table;
            const char *name;
            const char *end;
            int code;
        };
        const Part parts[6] = {{theNodes, "Domain::recv - node with tag ", " failed in recvSelf\n", -7},
                               {theElements, "Domain::recv - element with tag ", " failed in recvSelf\n", -8},
                               {theSPs, "Domain::recv - SP_Constraint with tag ", " failed in recvSelf\n", -9},
                               {theMPs, "Domain::recv - MP_Constraint with tag ", " failed in recvSelf\n", -10},
                               {theLoadPatterns, "Domain::recv - LoadPattern with tag", " failed in recvSelf", -11},
                               {theParameters, "Domain::recv - Parameter with tag", " failed in recvSelf", -12}};
        for (const Part &part : parts) {
            int n = part.table->getNumComponents();
            for (int i = 0; i < n; i++) {
                TaggedObject *component = part.table->at(i);
                auto *object = dynamic_cast<MovableObject *>(component);
                if (object->recvSelf(commitTag, theChannel, theBroker) < 0) {
                    errorStream << part.name << component->getTag() << part.end;
                    return part.code;
                }
            }
        }
        lastGeoSendTag = currentGeoTag;
        // Runs only after all six tables have been read, because an element's update needs the
        // restored nodes and applying the loads needs the restored patterns.
        afterReceive();
        return 0;
    }

    // From here on the old model is gone, with its recorders and regions. clearAll also sets the
    // times to zero, so the received time can only be stored after it.
    clearAll();
    currentTime = committedTime = timeRecord(0);
    // clearAll has put currentGeoTag to 0; the received stamp serves as the key of the lists and
    // becomes the Domain's own only at the end.
    const int stamp = record(0);
    ID list(0);
    // nodes
    if (record(1) != 0) {
        // Two entries per node, the class tag and the database tag, as fillComponentList wrote
        // them.
        list.resize(2 * record(1));
        if (theChannel.recvID(record(6), stamp, list) < 0) {
            errorStream << "Domain::recv - channel failed to recv the node ID\n";
            return -2;
        }
        for (int i = 0; i < record(1); i++) {
            Node *theNode = theBroker.getNewNode(list(2 * i));
            if (theNode == nullptr) {
                errorStream << "Domain::recv - cannot create node with classTag " << list(2 * i) << "\n";
                return -2;
            }
            // The database tag has to be set before recvSelf, since a component looks for its
            // record under it. The same order is kept for the other kinds below.
            theNode->setDbTag(list(2 * i + 1));
            if (theNode->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "Domain::recv - node with dbTag " << list(2 * i + 1) << " failed in recvSelf\n";
                delete theNode;
                return -2;
            }
            if (!addNode(theNode)) {
                errorStream << "Domain::recv - could not add node with tag " << theNode->getTag()
                            << " into domain\n!";
                // The Domain did not take the node, so it is still ours to delete. This holds
                // after each refused add in this method.
                delete theNode;
                return -3;
            }
        }
    }
    // elements
    if (record(2) != 0) {
        list.resize(2 * record(2));
        if (theChannel.recvID(record(7), stamp, list) < 0) {
            errorStream << "Domain::recv - channel failed to recv the Ele ID\n";
            return -2;
        }
        for (int i = 0; i < record(2); i++) {
            Element *theEle = theBroker.getNewElement(list(2 * i));
            if (theEle == nullptr) {
                errorStream << "Domain::recv - cannot create element with classTag " << list(2 * i) << "\n";
                return -2;
            }
            theEle->setDbTag(list(2 * i + 1));
            if (theEle->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "Domain::recv - Ele with dbTag " << list(2 * i + 1) << " failed in recvSelf()\n";
                delete theEle;
                return -2;
            }
            // checkSetDomain is asked while the element is still outside the table, so a refusal
            // by either call leaves it to be deleted here. The nodes were read before, as
            // addElement requires them.
            if (theEle->checkSetDomain(this) != 0 || !addElement(theEle)) {
                errorStream << "Domain::recv - could not add Ele with tag " << theEle->getTag() << " into domain!\n";
                delete theEle;
                return -3;
            }
            if (!elementFitsItsNodes(*this, *theEle)) {  // the Domain holds it now
                errorStream << "Domain::recv - could not add Ele with tag " << theEle->getTag() << " into domain!\n";
                return -3;
            }
        }
    }
    // single-point constraints
    if (record(3) != 0) {
        list.resize(2 * record(3));
        if (theChannel.recvID(record(8), stamp, list) < 0) {
            errorStream << "Domain::recv - channel failed to recv the SP_Constraints ID\n";
            return -2;
        }
        for (int i = 0; i < record(3); i++) {
            SP_Constraint *theSP = theBroker.getNewSP(list(2 * i));
            if (theSP == nullptr) {
                errorStream << "Domain::recv - cannot create SP_Constraint with classTag " << list(2 * i) << "\n";
                return -2;
            }
            theSP->setDbTag(list(2 * i + 1));
            if (theSP->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "Domain::recv - SP_Constraint with dbTag " << list(2 * i + 1)
                            << " failed in recvSelf\n";
                delete theSP;
                return -2;
            }
            // addSP_Constraint checks the node and the dof itself, so no further check follows,
            // unlike for the multi-point constraints and the patterns.
            if (!addSP_Constraint(theSP)) {
                errorStream << "Domain::recv - could not add SP_Constraint with tag " << theSP->getTag()
                            << " into domain!\n";
                delete theSP;
                return -3;
            }
        }
    }
    // multi-point constraints
    if (record(4) != 0) {
        list.resize(2 * record(4));
        if (theChannel.recvID(record(9), stamp, list) < 0) {
            errorStream << "Domain::recv - channel failed to recv the MP_Constraints ID\n";
            return -2;
        }
        for (int i = 0; i < record(4); i++) {
            MP_Constraint *theMP = theBroker.getNewMP(list(2 * i));
            if (theMP == nullptr) {
                errorStream << "Domain::recv - cannot create MP_Constraint with classTag " << list(2 * i) << "\n";
                return -2;
            }
            theMP->setDbTag(list(2 * i + 1));
            if (theMP->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "Domain::recv - MP_Constraint with dbTag " << list(2 * i + 1)
                            << " failed in recvSelf\n";
                delete theMP;
                return -2;
            }
            if (!addMP_Constraint(theMP)) {
                errorStream << "Domain::recv - could not add MP_Constraint with tag " << theMP->getTag()
                            << " into domain!\n";
                delete theMP;
                return -3;
            }
            // By now the constraint is in the table, so a failure returns without deleting it; the
            // Domain will free it with the rest.
            if (!constraintFitsItsNodes(*this, *theMP)) {
                errorStream << "Domain::recv - could not add MP_Constraint with tag " << theMP->getTag()
                            << " into domain!\n";
                return -3;
            }
        }
    }
    // load patterns
    if (record(5) != 0) {
        list.resize(2 * record(5));
        if (theChannel.recvID(record(10), stamp, list) < 0) {
            errorStream << "Domain::recv - channel failed to recv the LoadPattern ID\n";
            return -2;
        }
        // Patterns come after nodes and elements because patternFitsTheModel looks up both for the
        // loads inside.
        for (int i = 0; i < record(5); i++) {
            LoadPattern *thePattern = theBroker.getPtrLoadPattern(list(2 * i));
            if (thePattern == nullptr) {
                errorStream << "Domain::recv - cannot create LoadPattern with classTag " << list(2 * i) << "\n";
                return -2;
            }
            thePattern->setDbTag(list(2 * i + 1));
            if (thePattern->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "Domain::recv - LoadPattern with dbTag " << list(2 * i + 1) << " failed in recvSelf\n";
                delete thePattern;
                return -2;
            }
            if (!addLoadPattern(thePattern)) {
                errorStream << "Domain::recv - could not add LoadPattern with tag " << thePattern->getTag()
                            << " into the Domain\n";
                delete thePattern;
                return -3;
            }
            if (!patternFitsTheModel(*this, *thePattern)) {
                errorStream << "Domain::recv - could not add LoadPattern with tag " << thePattern->getTag()
                            << " into the Domain\n";
                return -3;
            }
        }
    }
    // parameters
    if (record(11) != 0) {
        list.resize(2 * record(11));
        if (theChannel.recvID(record(12), stamp, list) < 0) {
            errorStream << "Domain::recv - channel failed to recv the Parameter ID\n";
            return -2;
        }
        // Parameters come last, when the components they may refer to exist. addParameter gives
        // them gradient indices from 0 up in the order of the list, which is ascending by tag.
        for (int i = 0; i < record(11); i++) {
            Parameter *theParam = theBroker.getParameter(list(2 * i));
            if (theParam == nullptr) {
                errorStream << "Domain::recv - cannot create Parameter with classTag " << list(2 * i) << "\n";
                return -2;
            }
            theParam->setDbTag(list(2 * i + 1));
            if (theParam->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "Domain::recv - Parameter with dbTag " << list(2 * i + 1) << " failed in recvSelf\n";
                delete theParam;
                return -2;
            }
            if (!addParameter(theParam)) {
                errorStream << "Domain::recv - could not add Parameter with tag " << theParam->getTag()
                            << " into the Domain\n";
                delete theParam;
                return -3;
            }
        }
    }
    // The list tags are drawn anew on the next send: the lists are keyed by change stamps, and
    // two runs restarted from one store must not write each other's lists.
    dbNod = dbEle = dbSPs = dbMPs = dbLPs = dbParam = 0;
    parameterChangesSent = parameterChanges;
    // The stamp is adopted now, but afterReceive raises the changed flag again. With 9 received
    // and a lower highest stamp before, the next updateChangeStamp gives 10, so the next send
    // writes its lists in full.
    setChangeStamp(stamp);
    lastGeoSendTag = currentGeoTag;
    hasDomainChangedFlag = false;
    afterReceive();
    return 0;
}

// ---------------------------------------------------------------- node queries and reactions

double Domain::getNodeDisp(int nodeTag, int dof, int &errorFlag) {
    // The flag reports only a missing node. A dof outside the node's range returns 0.0 with the
    // flag at 0, so a caller who needs to know must check the dof itself. The value is the trial
    // displacement, which may not be committed yet.
    errorFlag = 0;
    Node *theNode = getNode(nodeTag);
    if (theNode == nullptr) {
        errorFlag = -1;
        return 0.0;
    }
    const Vector &disp = theNode->getTrialDisp();
    if (dof >= 0 && dof < disp.Size()) return disp(dof);
    return 0.0;
}

int Domain::setMass(const Matrix &mass, int nodeTag) {
    // Returns -1 for an unknown node, otherwise the node's own result.
    Node *theNode = getNode(nodeTag);
    return theNode != nullptr ? theNode->setMass(mass) : -1;
}

int Domain::computeNodalReactions(int flag) {
    // All nodes are reset before any element adds its forces; resetting inside the element walk
    // would wipe out what a neighbouring element had added. Elements of a subdomain are passed
    // over, as they are for the loads in loadKeepingElements.
    FOR_EACH(Node, node, theNodes) node->resetReaction(flag);
    FOR_EACH(Element, ele, theElements) if (!ele->isSubdomainElement()) ele->addForceToNodalReactions(flag);
    return 0;
}

// Makes each element attach itself again to this Domain and its nodes. It walks by position
// without the shared iterator, so a setDomain that uses getElements does not disturb it.
void Domain::resetElementDomains() { FOR_EACH(Element, ele, theElements) ele->setDomain(this); }
