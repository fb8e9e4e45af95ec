#include "domain/SP_Constraint.h"

#include "core/TVL_Stream.h"

int SP_Constraint::nextTag = 0;
int SP_Constraint::numSPs = 0;

SP_Constraint::SP_Constraint(int node, int dof, int classTag)
    : DomainComponent(nextTag++, classTag), nodeTag(node), dofNumber(dof), valueR(0.0), valueC(0.0),
      isConstant(true), loadPatternTag(-1) {
    numSPs++;
}

SP_Constraint::SP_Constraint(int classTag)
    : DomainComponent(0, classTag), nodeTag(0), dofNumber(0), valueR(0.0), valueC(0.0), isConstant(true),
      loadPatternTag(-1) {
    numSPs++;
}

SP_Constraint::SP_Constraint(int node, int dof, double value, bool ISconstant)
    : DomainComponent(nextTag++, 1), nodeTag(node), dofNumber(dof), valueR(value), valueC(value),
      isConstant(ISconstant), loadPatternTag(-1) {
    numSPs++;
}

SP_Constraint::~SP_Constraint() {
    numSPs--;
    if (numSPs == 0) nextTag = 0;
}

int SP_Constraint::getNodeTag() const { return nodeTag; }

int SP_Constraint::getDof() const { return dofNumber; }

// u = valueR, or lambda * valueR for a constraint that follows the load factor.
int SP_Constraint::applyConstraint(double loadFactor) {
    if (!isConstant) valueC = loadFactor * valueR;
    return 0;
}

double SP_Constraint::getCurrentValue() { return valueC; }

bool SP_Constraint::hasZeroValue() { return valueR == 0.0; }

void SP_Constraint::setLoadPatternTag(int tag) { loadPatternTag = tag; }

int SP_Constraint::getLoadPatternTag() const { return loadPatternTag; }

int SP_Constraint::sendSelf(int, Channel &) { return -1; }

int SP_Constraint::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void SP_Constraint::Print(TVL_Stream &s, int) {
    s << "SP_Constraint: " << getTag();
    s << "\t Node: " << nodeTag << " DOF: " << dofNumber;
    s << " ref value: " << valueR << " current value: " << valueC << "\n";
}
