/*
 * Holds the prescribed value of one nodal DOF, rescales it when a load factor is applied, and
 * moves itself through a channel as a vector of seven doubles. The instances share two counters:
 * nextTag supplies automatic tags and numSPs counts live objects. An object to be restored is
 * built from a class tag alone, then filled by recvSelf.
 */
#include "domain/SP_Constraint.h"

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

int SP_Constraint::nextTag = 0;
int SP_Constraint::numSPs = 0;

SP_Constraint::SP_Constraint(int node, int dof, int classTag)
    : DomainComponent(takeTag(), classTag), nodeTag(node), dofNumber(dof), valueR(0.0), valueC(0.0),
      isConstant(true), loadPatternTag(-1) {
    numSPs++;
}

// Draws nothing from the tag counter: the object holds tag 0 until recvSelf sets the stored one.
SP_Constraint::SP_Constraint(int classTag)
    : DomainComponent(0, classTag), nodeTag(0), dofNumber(0), valueR(0.0), valueC(0.0), isConstant(true),
      loadPatternTag(-1) {
    numSPs++;
}

SP_Constraint::SP_Constraint(int node, int dof, double value, bool ISconstant)
    : DomainComponent(takeTag(), 1), nodeTag(node), dofNumber(dof), valueR(value), valueC(value),
      isConstant(ISconstant), loadPatternTag(-1) {
    numSPs++;
}

// The constructors above each count up once, and a new one must do the same, or the count would
// reach 0 early and tags still in use would be handed out again.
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

// Tests the reference value, not the current one: a load factor of 0 brings valueC to 0, yet this
// still returns false for a nonzero valueR.
bool SP_Constraint::hasZeroValue() { return valueR == 0.0; }

void SP_Constraint::setLoadPatternTag(int tag) { loadPatternTag = tag; }

int SP_Constraint::getLoadPatternTag() const { return loadPatternTag; }

// Record: Vector (tag, node, dof, current value, constant flag, reference value, pattern tag).
int SP_Constraint::sendSelf(int commitTag, Channel &theChannel) {
    // the record in local storage: a save allocates nothing per constraint
    double values[7] = {double(getTag()), double(nodeTag), double(dofNumber), valueC, isConstant ? 1.0 : 0.0,
                        valueR, double(getLoadPatternTag())};
    Vector data(values, 7);
    int result = theChannel.sendVector(getDbTag(), commitTag, data);
    if (result != 0) errorStream << "WARNING SP_Constraint::sendSelf - error sending Vector data\n";
    return result;
}

int SP_Constraint::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    double values[7];
    Vector data(values, 7);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "WARNING SP_Constraint::recvSelf - error receiving Vector data\n";
        return result;
    }
    // tags are handed out from 0 upward, and the next one must still be an int
    int tag, node, dof, pattern;
    bool constant;
    // Integers and the flag travel as doubles, so they are checked into locals first. Slots 3 and
    // 5 hold real values and are read separately below.
    if (!RecordChecks::storedInt(data, 0, tag, 0, RecordChecks::maxInt - 1) || !RecordChecks::storedInt(data, 1, node) ||
        !RecordChecks::storedInt(data, 2, dof, 0) || !RecordChecks::storedFlag(data, 4, constant) ||
        !RecordChecks::storedInt(data, 6, pattern)) {
        errorStream << "WARNING SP_Constraint::recvSelf - error receiving Vector data\n";
        return -1;
    }
    if (!RecordChecks::storedDoubles(data, "SP_Constraint", tag,
                                     {{3, &valueC, "current value"}, {5, &valueR, "reference value"}}))
        return -1;
    // Reached only after the checks have passed, so a rejected record leaves the tag, node, DOF,
    // flag and pattern as they were. nextTag is not moved here; passTag does that.
    setTag(tag);
    nodeTag = node;
    dofNumber = dof;
    isConstant = constant;
    setLoadPatternTag(pattern);
    return 0;
}

void SP_Constraint::Print(TVL_Stream &s, int) {
    s << "SP_Constraint: " << getTag();
    s << "\t Node: " << nodeTag << " DOF: " << dofNumber;
    s << " ref value: " << valueR << " current value: " << valueC << "\n";
}
