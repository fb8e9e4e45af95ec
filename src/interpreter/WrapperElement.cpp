/*
 * Presents an element routine, reached through a function pointer in its record, as an ordinary
 * element. State changes, updates and mass requests go through callRoutine, which passes the
 * routine a switch code and the two result arrays to fill. The constructor takes over the record,
 * and setDomain must follow before any result is read, since it resolves the node tags and
 * allocates the arrays. The getters then wrap those arrays in static views without copying, so a
 * result has to be used or copied before the next request.
 */
#include "interpreter/WrapperElement.h"
#include "core/InputRefusal.h"

#include <cstring>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "interpreter/ElementRoutines.h"
#include "interpreter/ShellState.h"

#include "material/uniaxial/UniaxialMaterial.h"

ID WrapperElement::nodeTagsView(1);
Matrix WrapperElement::tangentView(1, 1);
Vector WrapperElement::residualView(1);

static const int WRAPPER_ELEMENT_CLASS_TAG = 2001;

WrapperElement::WrapperElement(const char *type, ElementRoutineRecord *theRecord)
    : Element(theRecord->tag, WRAPPER_ELEMENT_CLASS_TAG), typeName(nullptr), record(theRecord), theNodes(nullptr),
      residual(nullptr), tangent(nullptr), initialStiff(nullptr) {
    typeName = new char[strlen(type) + 1];
    strcpy(typeName, type);
}

WrapperElement::~WrapperElement() {
    delete[] typeName;
    delete[] theNodes;
    delete[] residual;
    delete[] tangent;
    delete initialStiff;
    releaseElementRoutineRecord(record);
}

// Null material slots are skipped and delete[] accepts a null array, so a record whose unused
// pointers are null can be released at any stage. Each material's contents go before the material
// itself, and the record goes last because every other pointer is read from it.
void releaseElementRoutineRecord(ElementRoutineRecord *record) {
    if (record == nullptr)
        return;
    delete[] record->nodeTags;
    delete[] record->params;
    delete[] record->committedState;
    delete[] record->trialState;
    if (record->materials != nullptr) {
        for (int i = 0; i < record->materialCount; i++) {
            MaterialRoutineRecord *mat = record->materials[i];
            if (mat == nullptr)
                continue;
            // adapter records own a copy of a uniaxial material
            if (mat->paramCount >= 1 && mat->params != nullptr && mat->params[0] >= 1.0 && mat->params[0] < 2.0)
                delete static_cast<UniaxialMaterial *>(mat->hostObject);
            delete[] mat->params;
            delete[] mat->committedState;
            delete[] mat->trialState;
            delete mat;
        }
        delete[] record->materials;
    }
    delete record;
}

// Refreshes the shared model state first, because all wrapper elements use the same record of time
// and step. An element outside any domain reports time 0. If the routine leaves its error word
// alone, the call returns 0.
int WrapperElement::callRoutine(int isw) {
    Domain *domain = getOwningDomain();
    theModelStateRecord.time = domain != nullptr ? domain->getCurrentTime() : 0.0;
    // the step being taken: current minus committed time, as the Domain last set it
    theModelStateRecord.dt = ops_Dt;
    int result = 0;
    record->routine(record, &theModelStateRecord, tangent, residual, &isw, &result);
    return result;
}

void WrapperElement::Print(TVL_Stream &s, int flag) {
    s << "WrapperElement tag: " << getTag() << " Nodes: ";
    for (int i = 0; i < record->nodeCount; i++)
        s << record->nodeTags[i] << " ";
    s << "\n";
}

void WrapperElement::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        delete[] theNodes;
        theNodes = nullptr;
        return;
    }
    delete[] theNodes;
    theNodes = new Node *[record->nodeCount > 0 ? record->nodeCount : 1];
    for (int i = 0; i < record->nodeCount; i++) {
        theNodes[i] = theDomain->getNode(record->nodeTags[i]);
        if (theNodes[i] == nullptr) {
            // A missing node ends the linking here, before the base class learns of the domain and
            // before the result arrays are renewed.
            InputRefusal::missing("WrapperElement", getTag(), "node", record->nodeTags[i]);
            return;
        }
    }
    DomainComponent::setDomain(theDomain);

    // With 6 dofs the residual gets 6 entries and the tangent 36, all zeroed by the trailing
    // parentheses. A count of zero or less still gives one entry each, so neither pointer is null
    // afterwards.
    int n = record->dofCount > 0 ? record->dofCount : 0;
    delete[] residual;
    delete[] tangent;
    residual = new double[n > 0 ? n : 1]();
    tangent = new double[n > 0 ? n * n : 1]();
}

int WrapperElement::getNodeCount() const { return record != nullptr ? record->nodeCount : -1; }

const ID &WrapperElement::getNodeTags() {
    nodeTagsView.setData(record->nodeTags, record->nodeCount, false);
    return nodeTagsView;
}

Node **WrapperElement::getNodes() { return theNodes; }

int WrapperElement::getDofCount() { return record->dofCount; }

int WrapperElement::commitState() { return callRoutine(1); }

int WrapperElement::revertToLastCommit() { return callRoutine(2); }

int WrapperElement::revertToStart() { return callRoutine(5); }

// The first update also copies the tangent into a matrix of its own, because later updates and
// mass requests overwrite the array behind the view.
int WrapperElement::update() {
    int result = callRoutine(3);
    // The initial stiffness is the tangent the routine formed at the first update.
    if (initialStiff == nullptr && tangent != nullptr)
        initialStiff = new Matrix(getTangentStiff());
    return result;
}

const Matrix &WrapperElement::getTangentStiff() {
    tangentView.setData(tangent, record->dofCount, record->dofCount);
    return tangentView;
}

const Matrix &WrapperElement::getInitialStiff() {
    // Made once and kept, so later requests return the same matrix however the tangent has changed
    // since.
    if (initialStiff == nullptr)
        initialStiff = new Matrix(getTangentStiff());
    return *initialStiff;
}

// The result is the same view getTangentStiff returns, so a tangent reference taken earlier shows
// the mass after this call.
const Matrix &WrapperElement::getMass() {
    callRoutine(4);
    return getTangentStiff();
}

const Vector &WrapperElement::getResistingForce() {
    residualView.setData(residual, record->dofCount);
    return residualView;
}

int WrapperElement::sendSelf(int, Channel &) {
    errorStream << "WrapperElement::sendSelf() - not yet implemented\n";
    return -1;
}

int WrapperElement::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "WrapperElement::recvSelf() - not yet implemented\n";
    return -1;
}
