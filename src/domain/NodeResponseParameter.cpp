/*
 * Turns one entry of a node's response vector into a parameter value. update(double) pulls the
 * number from the node into currentValue, and getValue hands out that stored number without
 * looking at the node again, so a caller has to update first to see a new response. Once
 * forgetComponent has dropped the node, that update fails and the sensitivity is zero.
 */
#include "domain/NodeResponseParameter.h"

#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Node.h"

NodeResponseParameter::NodeResponseParameter(int tag, Node *node, int kind, int theDof)
    : Parameter(tag, 1976), theNode(node), responseKind(kind), dof(theDof), currentValue(0.0) {}

NodeResponseParameter::~NodeResponseParameter() = default;

void NodeResponseParameter::Print(TVL_Stream &s, int flag) {
    s << "NodeResponseParameter, tag = " << getTag() << "\n";
    if (theNode != nullptr) theNode->Print(s, flag);
}

// The value is the node's current response at the DOF; the argument is not used.
int NodeResponseParameter::update(double) {
    if (theNode == nullptr) return -1;
    const Vector *response = theNode->getResponse(responseKind);
    // dof counts from 1 and the vector from 0: with a response of size 6, dof 6 reads entry 5 and
    // dof 7 is refused. A refused read leaves currentValue as it was.
    if (response == nullptr || dof < 1 || dof > response->Size()) return -1;
    currentValue = (*response)(dof - 1);
    return 0;
}

int NodeResponseParameter::update(int newValue) {
    currentValue = newValue;
    return 0;
}

void NodeResponseParameter::setValue(double newValue) { currentValue = newValue; }

double NodeResponseParameter::getValue() { return currentValue; }

double NodeResponseParameter::getSensitivity(int gradIndex) {
    return theNode != nullptr ? theNode->getDispSensitivity(dof, gradIndex) : 0.0;
}

bool NodeResponseParameter::isModelParameter() { return true; }

double NodeResponseParameter::getPerturbationSize() { return 0.005; }

const char *NodeResponseParameter::getType() { return "FEResponse"; }

int NodeResponseParameter::getTargetTag() { return theNode != nullptr ? theNode->getTag() : -1; }

void NodeResponseParameter::setDomain(Domain *) {}

void NodeResponseParameter::forgetComponent(DomainComponent *theObject) {
    Parameter::forgetComponent(theObject);
    // Without this the pointer would dangle once the node leaves the model.
    if (theObject == theNode) theNode = nullptr;
}

bool NodeResponseParameter::refersTo(const void *theObject) const {
    return theObject == static_cast<const void *>(theNode) || Parameter::refersTo(theObject);
}
