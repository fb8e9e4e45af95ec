#include "domain/MP_Constraint.h"

#include <cstdlib>
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"

int MP_Constraint::nextTag = 0;
int MP_Constraint::numMPs = 0;

MP_Constraint::MP_Constraint(int nodeRetain, int nodeConstr, const Matrix &constr, const ID &constrainedDOF,
                             const ID &retainedDOF)
    : DomainComponent(nextTag++, 2), nodeRetained(nodeRetain), nodeConstrained(nodeConstr),
      constraint(new Matrix(constr)), constrDOF(new ID(constrainedDOF)), retainDOF(new ID(retainedDOF)),
      dbTag1(0), dbTag2(0) {
    numMPs++;
}

MP_Constraint::MP_Constraint(int classTag)
    : DomainComponent(nextTag++, classTag), nodeRetained(0), nodeConstrained(0), constraint(nullptr),
      constrDOF(nullptr), retainDOF(nullptr), dbTag1(0), dbTag2(0) {
    numMPs++;
}

MP_Constraint::~MP_Constraint() {
    delete constraint;
    delete constrDOF;
    delete retainDOF;
    numMPs--;
    if (numMPs == 0) nextTag = 0;
}

int MP_Constraint::getRetainedNode() const { return nodeRetained; }

int MP_Constraint::getConstrainedNode() const { return nodeConstrained; }

const ID &MP_Constraint::getConstrainedDOF() const {
    if (constrDOF == nullptr) {
        errorStream << "MP_Constraint::getConstrainedDOF - no ID was set, "
                    << "was recvSelf() ever called? or subclass incorrect?\n";
        std::exit(-1);
    }
    return *constrDOF;
}

const ID &MP_Constraint::getRetainedDOFs() const {
    if (retainDOF == nullptr) {
        errorStream << "MP_Constraint::getRetainedDOFs - no ID was set\n "
                    << "was recvSelf() ever called? or subclass incorrect?\n";
        std::exit(-1);
    }
    return *retainDOF;
}

int MP_Constraint::applyConstraint(double) { return 0; }

bool MP_Constraint::isTimeDependent() const { return false; }

const Matrix &MP_Constraint::getConstraint() {
    if (constraint == nullptr) {
        errorStream << "MP_Constraint::getConstraint - no Matrix was set\n";
        std::exit(-1);
    }
    return *constraint;
}

int MP_Constraint::sendSelf(int, Channel &) { return -1; }

int MP_Constraint::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void MP_Constraint::Print(TVL_Stream &s, int) {
    s << "MP_Constraint: " << getTag() << "\n";
    s << "\tNode Constrained: " << nodeConstrained;
    s << " node Retained: " << nodeRetained;
    if (constrDOF != nullptr) s << " constrained dof: " << *constrDOF;
    if (retainDOF != nullptr) s << " retained dof: " << *retainDOF;
    if (constraint != nullptr) s << " constraint matrix: " << *constraint << "\n";
}
