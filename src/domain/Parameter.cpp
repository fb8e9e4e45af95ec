/*
 * Keeps the components a parameter was offered to and the targets they registered, and forwards
 * values and activations to those targets. An offer calls the component's setParameter, which can
 * call back into addTarget; currentOffer is how addTarget knows the component a target came
 * through. theObjects, parameterID and targetOwners run in parallel, so an index means the same
 * target in all three. A change of the targets must also raise targetsVersion, or
 * activateForGradient would work from stale pointers. Reach shrinks by object in forgetComponent,
 * by mark in withdrawTo, or entirely in clear.
 */
#include "domain/Parameter.h"

#include <unordered_set>

#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "domain/GradientBatchTarget.h"
#include "core/TVL_Stream.h"
#include "domain/DomainComponent.h"
#include "domain/Element.h"

namespace {
// Joins the words with single blanks, so "material", "1", "E" is kept as "material 1 E". One entry
// is added per offer, even for a component seen before or an empty word list; withdrawTo counts on
// that pairing.
void noteWords(std::vector<std::pair<DomainComponent *, std::string>> &list, DomainComponent *theObject,
               const char **argv, int argc) {
    std::string text;
    for (int i = 0; i < argc; i++) {
        if (i > 0)
            text += " ";
        text += argv[i];
    }
    list.emplace_back(theObject, text);
}
}  // namespace

Parameter::Parameter(int tag, DomainComponent *theObject, const char **argv, int argc)
    : TaggedObject(tag), MovableObject(1), theInfo(), theComponents(new DomainComponent *[64]()),
      numComponents(0), maxNumComponents(64), theObjects(new MovableObject *[64]()), numObjects(0),
      maxNumObjects(64), parameterID(new int[64]()), targetOwners(new DomainComponent *[64]()),
      currentOffer(nullptr), gradIndex(-1) {
    if (theObject != nullptr) {
        theComponents[numComponents++] = theObject;
        noteWords(offeredWords, theObject, argv, argc);
        // The arrays must exist by now, because the component may call addTarget from inside the
        // offer. A negative answer is only reported: the component stays in the list and the
        // parameter remains usable.
        if (offer(theObject, argv, argc) < 0) {
            errorStream << "Parameter::Parameter " << tag
                        << " -- error encountered while attempting to identify parameter"
                        << "\n";
            for (int i = 0; i < argc; i++) errorStream << argv[i] << " ";
            errorStream << "\n";
        }
    }
}

// The copy gets arrays of its own but points at the same components and targets. Its batch cache
// starts out of date (targetsVersion 0 against batchTargetsVersion -1) and is built at first use.
// currentOffer starts null, since no offer is running on the copy.
Parameter::Parameter(const Parameter &param)
    : TaggedObject(param.getTag()), MovableObject(1), theInfo(), theComponents(nullptr),
      numComponents(param.numComponents), maxNumComponents(param.maxNumComponents), theObjects(nullptr),
      numObjects(param.numObjects), maxNumObjects(param.maxNumObjects), parameterID(nullptr),
      targetOwners(nullptr), currentOffer(nullptr), offeredWords(param.offeredWords), gradIndex(param.gradIndex) {
    theInfo.theDouble = param.theInfo.theDouble;
    theInfo.theInt = param.theInfo.theInt;
    if (maxNumComponents > 0) {
        theComponents = new DomainComponent *[maxNumComponents]();
        for (int i = 0; i < numComponents; i++) theComponents[i] = param.theComponents[i];
    }
    if (maxNumObjects > 0) {
        theObjects = new MovableObject *[maxNumObjects]();
        parameterID = new int[maxNumObjects]();
        targetOwners = new DomainComponent *[maxNumObjects]();
        for (int i = 0; i < numObjects; i++) {
            theObjects[i] = param.theObjects[i];
            parameterID[i] = param.parameterID[i];
            targetOwners[i] = param.targetOwners[i];
        }
    }
}

// Starts with room for one component and one target; the next one beyond that grows the array to 1
// + 128 = 129.
Parameter::Parameter(int tag, int classTag)
    : TaggedObject(tag), MovableObject(classTag), theInfo(), theComponents(new DomainComponent *[1]()),
      numComponents(0), maxNumComponents(1), theObjects(new MovableObject *[1]()), numObjects(0),
      maxNumObjects(1), parameterID(new int[1]()), targetOwners(new DomainComponent *[1]()),
      currentOffer(nullptr), gradIndex(-1) {}

// No arrays are allocated here. Both capacities are 0, so the first addComponent or addTarget
// allocates 128 slots.
Parameter::Parameter()
    : TaggedObject(0), MovableObject(1), theInfo(), theComponents(nullptr), numComponents(0),
      maxNumComponents(0), theObjects(nullptr), numObjects(0), maxNumObjects(0), parameterID(nullptr),
      targetOwners(nullptr), currentOffer(nullptr), gradIndex(-1) {}

// Only the arrays are owned; the components and targets they point at are left alone.
Parameter::~Parameter() {
    delete[] theComponents;
    delete[] theObjects;
    delete[] parameterID;
    delete[] targetOwners;
}

void Parameter::Print(TVL_Stream &s, int) {
    s << "Parameter, tag = " << getTag() << " " << getValue() << "\n";
}

// The result is the sum of the targets' return codes, 0 when there are no targets. The new value
// is stored first, so getValue reports it whatever the targets answer.
int Parameter::update(double newValue) {
    theInfo.theDouble = newValue;
    int ok = 0;
    for (int i = 0; i < numObjects; i++) ok += theObjects[i]->updateParameter(parameterID[i], theInfo);
    return ok;
}

// An integer value reaches the targets that read a double too (a modulus given as "2000").
int Parameter::update(int newValue) {
    theInfo.theInt = newValue;
    theInfo.theDouble = newValue;
    int ok = 0;
    for (int i = 0; i < numObjects; i++) ok += theObjects[i]->updateParameter(parameterID[i], theInfo);
    return ok;
}

int Parameter::activate(bool active) {
    int ok = 0;
    // Code 0 means "off" to a target, so a target needs a nonzero code for activation and
    // deactivation to be different calls.
    for (int i = 0; i < numObjects; i++) ok += theObjects[i]->activateParameter(active ? parameterID[i] : 0);
    return ok;
}

int Parameter::activateForGradient(bool active) {
    // The casts are repeated only after the target list has changed. With no targets
    // allBatchTargets stays true, and the call succeeds without doing anything.
    if (batchTargetsVersion != targetsVersion) {
        batchTargets.resize(numObjects);
        allBatchTargets = true;
        for (int i = 0; i < numObjects; i++) {
            batchTargets[i] = dynamic_cast<GradientBatchTarget *>(theObjects[i]);
            if (batchTargets[i] == nullptr)
                allBatchTargets = false;
        }
        batchTargetsVersion = targetsVersion;
    }
    // Tested before the first activation, so a mixed set of targets is refused with none of them
    // touched.
    if (!allBatchTargets)
        return -1;
    int result = 0;
    for (int i = 0; i < numObjects; i++)
        if (batchTargets[i]->activateParameterForGradient(active ? parameterID[i] : 0, gradIndex) < 0)
            result = -1;
    // One failure undoes the whole batch: every target is sent code 0 for this gradIndex,
    // including those that had failed. The nested call passes active as false and so cannot
    // recurse again; its own result is dropped and -1 is still returned.
    if (result < 0 && active)
        activateForGradient(false);
    return result;
}

double Parameter::getValue() { return theInfo.theDouble; }

void Parameter::setValue(double newValue) { theInfo.theDouble = newValue; }

// currentOffer is set only while setParameter runs. The earlier value is put back rather than
// null, so an offer made inside another one does not cut the outer component off from its later
// targets. Outside an offer it is null, which marks a target as added directly.
int Parameter::offer(DomainComponent *theObject, const char **argv, int argc) {
    DomainComponent *previous = currentOffer;
    currentOffer = theObject;
    int result = theObject->setParameter(argv, argc, *this);
    currentOffer = previous;
    return result;
}

int Parameter::addComponent(DomainComponent *theObject, const char **argv, int argc) {
    if (numComponents == maxNumComponents) {
        int newSize = maxNumComponents + 128;
        DomainComponent **grown = new DomainComponent *[newSize]();
        for (int i = 0; i < numComponents; i++) grown[i] = theComponents[i];
        delete[] theComponents;
        theComponents = grown;
        maxNumComponents = newSize;
    }
    theComponents[numComponents++] = theObject;
    noteWords(offeredWords, theObject, argv, argc);

    int oldNumObjects = numObjects;
    int result = (theObject != nullptr) ? offer(theObject, argv, argc) : -1;
    // Success needs both a nonnegative answer and at least one new target: if numObjects was 3 and
    // is still 3, the result is -1 even when setParameter returned 0. The component and its words
    // stay recorded after a failure, so a caller that wants the old state takes reachMark before
    // the call and passes it to withdrawTo. A null component is recorded too and fails.
    if (numObjects > oldNumObjects && result >= 0) return 0;

    errorStream << "Parameter::addComponent " << getTag() << " -- no objects were able to identify parameter"
                << "\n";
    for (int i = 0; i < argc; i++) errorStream << argv[i] << " ";
    errorStream << "\n";
    return -1;
}

// Duplicates are not filtered: an object registered twice gets two updateParameter calls per
// update. The three target arrays share one capacity and have to grow together, from 64 to 192 for
// example.
int Parameter::addTarget(int paramID, MovableObject *theObject) {
    if (numObjects == maxNumObjects) {
        int newSize = maxNumObjects + 128;
        MovableObject **grownObjects = new MovableObject *[newSize]();
        int *grownIDs = new int[newSize]();
        DomainComponent **grownOwners = new DomainComponent *[newSize]();
        for (int i = 0; i < numObjects; i++) {
            grownObjects[i] = theObjects[i];
            grownIDs[i] = parameterID[i];
            grownOwners[i] = targetOwners[i];
        }
        delete[] theObjects;
        delete[] parameterID;
        delete[] targetOwners;
        theObjects = grownObjects;
        parameterID = grownIDs;
        targetOwners = grownOwners;
        maxNumObjects = newSize;
    }
    targetsVersion++;
    theObjects[numObjects] = theObject;
    parameterID[numObjects] = paramID;
    // Null when the target is added outside an offer; isDifferentiable then audits the target
    // itself.
    targetOwners[numObjects] = currentOffer;
    numObjects++;
    return 0;
}

// Capacity, stored value and gradIndex survive. objectsLost is not set, so emptying the parameter
// this way does not count as its objects having left the model.
int Parameter::clear() {
    for (int i = 0; i < numComponents; i++) theComponents[i] = nullptr;
    for (int i = 0; i < numObjects; i++) {
        theObjects[i] = nullptr;
        targetOwners[i] = nullptr;
    }
    numComponents = 0;
    numObjects = 0;
    offeredWords.clear();
    targetsVersion++;
    return 0;
}

void Parameter::forgetComponent(DomainComponent *theObject) {
    if (theObject == nullptr) return;
    // Read before anything is removed, so that the last line can tell a parameter that just lost
    // its reach from one that never had any.
    const bool reached = reachesModelObjects();
    int kept = 0;
    // Compacts in place and keeps the order: removing A from A, B, A leaves B with kept = 1, and
    // the two slots behind it are nulled.
    for (int i = 0; i < numComponents; i++)
        if (theComponents[i] != theObject) theComponents[kept++] = theComponents[i];
    for (int i = kept; i < numComponents; i++) theComponents[i] = nullptr;
    numComponents = kept;
    for (std::size_t i = 0; i < offeredWords.size();)
        if (offeredWords[i].first == theObject)
            offeredWords.erase(offeredWords.begin() + static_cast<std::ptrdiff_t>(i));
        else
            i++;

    const MovableObject *asTarget = theObject;
    kept = 0;
    for (int i = 0; i < numObjects; i++) {
        // The owner test finds targets that came through the component. The address test finds the
        // component registered as a target in its own right, perhaps with no owner. The conversion
        // to MovableObject above makes both sides pointers to the same base part.
        if (targetOwners[i] == theObject || theObjects[i] == asTarget) continue;
        theObjects[kept] = theObjects[i];
        parameterID[kept] = parameterID[i];
        targetOwners[kept] = targetOwners[i];
        kept++;
    }
    for (int i = kept; i < numObjects; i++) {
        theObjects[i] = nullptr;
        targetOwners[i] = nullptr;
    }
    numObjects = kept;
    targetsVersion++;
    // The flag is never reset here; lostItsObjects also checks the present reach, so a parameter
    // given new objects no longer counts as lost.
    if (reached && !reachesModelObjects()) objectsLost = true;
}

// Addresses are compared as void pointers, without base-class adjustment, so the caller should
// pass the address of the object's DomainComponent part.
bool Parameter::refersTo(const void *theObject) const {
    for (int i = 0; i < numComponents; i++)
        if (static_cast<const void *>(theComponents[i]) == theObject) return true;
    for (int i = 0; i < numObjects; i++)
        if (static_cast<const void *>(targetOwners[i]) == theObject) return true;
    return false;
}

void Parameter::withdrawTo(Reach mark) {
    if (mark.components < 0 || mark.targets < 0)
        return;
    for (int i = mark.components; i < numComponents; i++) {
        // Searches from the end, because a component may have been offered words before the mark
        // as well. If A was offered "E" before it and "G" after it, only "G" goes. The countdown
        // tests w before decreasing it, so the unsigned index ends cleanly at 0.
        for (std::size_t w = offeredWords.size(); w-- > 0;)
            if (offeredWords[w].first == theComponents[i]) {
                offeredWords.erase(offeredWords.begin() + static_cast<std::ptrdiff_t>(w));
                break;
            }
        theComponents[i] = nullptr;
    }
    // A mark above the present count, possible when components were forgotten since it was taken,
    // must not raise the count again.
    if (mark.components < numComponents)
        numComponents = mark.components;
    for (int i = mark.targets; i < numObjects; i++) {
        theObjects[i] = nullptr;
        targetOwners[i] = nullptr;
    }
    if (mark.targets < numObjects) {
        numObjects = mark.targets;
        targetsVersion++;
    }
}

namespace {
// The walk from one component; an element's damping C = betaK K + ... follows the parameter
// through its tangent, whose derivative no element forms.
void auditComponent(DomainComponent *c, SensitivityAudit &audit) {
    c->auditSensitivity(audit);
    if (Element *theEle = dynamic_cast<Element *>(c))
        if (theEle->stiffnessDamped())
            audit.refuse(SensitivityAudit::name(theEle) +
                         " has stiffness-proportional damping, whose derivative is not formed");
}
}  // namespace

bool Parameter::isDifferentiable(std::string &why, Reach from) {
    const int firstComponent = from.components > 0 ? from.components : 0;
    const int firstTarget = from.targets > 0 ? from.targets : 0;
    SensitivityAudit audit;
    std::unordered_set<const DomainComponent *> owners;
    // Runs over the targets before any component is walked: it tells the audit what to expect and
    // collects the owners, which the next loop uses to see whether a component answered. With a
    // mark of {1, 4} the work starts at component 1 and target 4.
    for (int i = firstTarget; i < numObjects; i++) {
        audit.expect(theObjects[i], parameterID[i], targetOwners[i]);
        owners.insert(targetOwners[i]);
    }
    // every component once, then every object targets came through that is not a component
    std::unordered_set<const DomainComponent *> walked;
    for (int i = firstComponent; i < numComponents; i++) {
        DomainComponent *c = theComponents[i];
        if (c == nullptr || !walked.insert(c).second)
            continue;
        if (owners.count(c) == 0) {
            std::string words;
            // There is no break, so the message quotes the last words offered to c.
            for (const auto &w : offeredWords)
                if (w.first == c)
                    words = w.second;
            why = SensitivityAudit::name(c) + " has nothing that answers to \"" + words + "\"";
            return false;
        }
        auditComponent(c, audit);
    }
    // a target given to the parameter directly, through no component, is a root of its own
    std::unordered_set<const MovableObject *> roots;
    for (int t = firstTarget; t < numObjects; t++) {
        DomainComponent *c = targetOwners[t];
        // An owner already walked fails the insert and, not being null, the second test as well,
        // so it is not audited twice.
        if (c != nullptr && walked.insert(c).second)
            auditComponent(c, audit);
        else if (c == nullptr && roots.insert(theObjects[t]).second)
            theObjects[t]->auditSensitivity(audit);
    }
    if (audit.passed())
        return true;
    why = audit.refusal();
    return false;
}

std::string Parameter::describe() const {
    // the first few, for a message: a parameter can reach every element of a model
    const std::size_t shown = 3;
    std::string text;
    for (std::size_t i = 0; i < offeredWords.size() && i < shown; i++) {
        if (!text.empty())
            text += "; ";
        text += offeredWords[i].second + " of " + SensitivityAudit::name(offeredWords[i].first);
    }
    // With five offers the text holds three entries and then "; and 2 more".
    if (offeredWords.size() > shown)
        text += "; and " + std::to_string(offeredWords.size() - shown) + " more";
    return text;
}

bool Parameter::isModelParameter() { return true; }

// The derivative of this parameter by the one numbered index: 1 for itself, 0 for others. With
// gradIndex at its initial -1, every index from 0 up gives 0.
double Parameter::getSensitivity(int index) { return index == gradIndex ? 1.0 : 0.0; }

double Parameter::getPerturbationSize() { return 0.01; }

const char *Parameter::getType() { return "FEModel"; }

int Parameter::getTargetTag() { return -1; }

void Parameter::setDomain(Domain *) {}

// A parameter that reaches model objects refuses, so that a store never holds a model that restores
// without its parameters or with their derivatives silently lost. An empty one has nothing to send.
int Parameter::sendSelf(int, Channel &) {
    if (!reachesModelObjects())
        return 0;
    errorStream << "Parameter::sendSelf - parameter " << getTag()
                << " refers to model objects, which a record cannot rebuild: save before the parameters are "
                   "given, and give them again after restore\n";
    return -1;
}

// Reads nothing, to match sendSelf, which writes nothing to the channel even when it succeeds.
int Parameter::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }
