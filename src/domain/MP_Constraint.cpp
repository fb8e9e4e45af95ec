/*
 * Ties dofs of one node to dofs of another through a constant matrix, and moves that tie through a
 * channel. Each object owns its matrix and its two dof lists, either copied from the caller or
 * built by recvSelf, and the getters end the program if asked for one that is absent. Tags are
 * drawn from a static counter while a second one counts living constraints. sendSelf and recvSelf
 * must handle the header, matrix, constrained list and retained list in the same order.
 */
#include "domain/MP_Constraint.h"
#include "channel/Channel.h"

#include <cstdlib>
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"

// With tags 0, 1 and 2 in use, deleting only constraint 1 makes the next tag 3; deleting all three
// makes it 0 again.
int MP_Constraint::nextTag = 0;
int MP_Constraint::numMPs = 0;

// The matrix and both lists are copied, so the caller keeps its own.
MP_Constraint::MP_Constraint(int nodeRetain, int nodeConstr, const Matrix &constr, const ID &constrainedDOF,
                             const ID &retainedDOF)
    : DomainComponent(takeTag(), 2), nodeRetained(nodeRetain), nodeConstrained(nodeConstr),
      constraint(new Matrix(constr)), constrDOF(new ID(constrainedDOF)), retainDOF(new ID(retainedDOF)),
      dbTag1(0), dbTag2(0) {
    numMPs++;
}

// Leaves the matrix and lists null. They are private, so a subclass built this way must either
// override their getters or have recvSelf fill them before anyone asks.
MP_Constraint::MP_Constraint(int classTag)
    : DomainComponent(takeTag(), classTag), nodeRetained(0), nodeConstrained(0), constraint(nullptr),
      constrDOF(nullptr), retainDOF(nullptr), dbTag1(0), dbTag2(0) {
    numMPs++;
}

MP_Constraint::~MP_Constraint() {
    delete constraint;
    delete constrDOF;
    delete retainDOF;
    numMPs--;
    // Going back to 0 is possible only here, when no living constraint can hold a low tag.
    if (numMPs == 0) nextTag = 0;
}

int MP_Constraint::getRetainedNode() const { return nodeRetained; }

int MP_Constraint::getConstrainedNode() const { return nodeConstrained; }

// The result is a reference and cannot say "none", so a missing list stops the process instead of
// returning an error.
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

// C does not depend on time here, so there is nothing to update; a subclass with a changing matrix
// overrides this along with isTimeDependent.
int MP_Constraint::applyConstraint(double) { return 0; }

bool MP_Constraint::isTimeDependent() const { return false; }

const Matrix &MP_Constraint::getConstraint() {
    if (constraint == nullptr) {
        errorStream << "MP_Constraint::getConstraint - no Matrix was set\n";
        std::exit(-1);
    }
    return *constraint;
}

// Record: an ID of 9 (tag, retained and constrained nodes, the shape of C, the sizes and
// database tags of the constrained and retained DOF lists), then C and the two lists.
int MP_Constraint::sendSelf(int commitTag, Channel &theChannel) {
    int dbTag = getDbTag();
    // The lists' database tags are drawn on the first send and kept, so later commits store the
    // lists under the same tags.
    if (constrDOF != nullptr && dbTag1 == 0) dbTag1 = theChannel.getDbTag();
    if (retainDOF != nullptr && dbTag2 == 0) dbTag2 = theChannel.getDbTag();
    ID data(9);
    data(0) = getTag();
    data(1) = nodeRetained;
    data(2) = nodeConstrained;
    // A missing matrix or list is announced with size 0, and the matching send below is skipped.
    data(3) = constraint != nullptr ? constraint->noRows() : 0;
    data(4) = constraint != nullptr ? constraint->noCols() : 0;
    data(5) = constrDOF != nullptr ? constrDOF->Size() : 0;
    data(6) = retainDOF != nullptr ? retainDOF->Size() : 0;
    data(7) = dbTag1;
    data(8) = dbTag2;
    int res = theChannel.sendID(dbTag, commitTag, data);
    if (res < 0) {
        errorStream << "WARNING MP_Constraint::sendSelf - error sending ID data\n";
        return res;
    }
    // res is assigned inside the condition, so the channel is called only when there is something
    // to send and its own error code is what gets returned.
    if (constraint != nullptr && data(3) != 0 && (res = theChannel.sendMatrix(dbTag, commitTag, *constraint)) < 0) {
        errorStream << "WARNING MP_Constraint::sendSelf " << "- error sending Matrix data\n";
        return res;
    }
    if (data(5) != 0 && (res = theChannel.sendID(dbTag1, commitTag, *constrDOF)) < 0) {
        errorStream << "WARNING MP_Constraint::sendSelf " << "- error sending constrained data\n";
        return res;
    }
    if (data(6) != 0 && (res = theChannel.sendID(dbTag2, commitTag, *retainDOF)) < 0) {
        errorStream << "WARNING MP_Constraint::sendSelf " << "- error sending retained data\n";
        return res;
    }
    return 0;
}

int MP_Constraint::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    int dbTag = getDbTag();
    ID data(9);
    int res = theChannel.recvID(dbTag, commitTag, data);
    // the matrix has a row per constrained and a column per retained dof; tags are handed out
    // from 0 upward, and the next one must still be an int
    const bool sized = res >= 0 && RecordChecks::allWithin(data, 0, 64, 3, 7) &&
                       ((data(3) == 0 && data(4) == 0) || (data(3) == data(5) && data(4) == data(6)));
    if (!sized || data(0) < 0 || data(0) == RecordChecks::maxInt) {
        errorStream << "WARNING MP_Constraint::recvSelf - error receiving ID data\n";
        // When the channel succeeded but the contents were refused, res is not negative, so -1 is
        // returned in its place; the list checks below do the same.
        return res < 0 ? res : -1;
    }
    // a tie without its matrix or its dof lists cannot be applied: the handler asking for them
    // would have to end the run, so such a record is refused here
    if (data(3) == 0 || data(4) == 0) {
        errorStream << "WARNING MP_Constraint::recvSelf - the record of constraint " << data(0)
                    << " holds no constraint matrix\n";
        return -1;
    }
    // Replaces the tag the constructor drew from the counter.
    setTag(data(0));
    nodeRetained = data(1);
    nodeConstrained = data(2);
    dbTag1 = data(7);
    dbTag2 = data(8);
    if (data(3) != 0 && data(4) != 0) {
        // Received into a new matrix, so a failed receive or a refused entry leaves the old one in
        // place.
        auto *received = new Matrix(data(3), data(4));
        if ((res = theChannel.recvMatrix(dbTag, commitTag, *received)) < 0) {
            errorStream << "WARNING MP_Constraint::recvSelf " << "- error receiving Matrix data\n";
            delete received;
            return res;
        }
        if (!RecordChecks::finiteEntries(*received, "MP_Constraint", data(0), "constraint")) {
            delete received;
            return -1;
        }
        delete constraint;
        constraint = received;
    }
    if (data(5) != 0) {
        delete constrDOF;
        // The list is created at the announced size before the receive fills it, for example 3
        // entries for a matrix of 3 rows.
        constrDOF = new ID(data(5));
        // A dof number is an index, so its upper limit is 63 where a list size may be 64.
        if ((res = theChannel.recvID(dbTag1, commitTag, *constrDOF)) < 0 || !RecordChecks::allWithin(*constrDOF, 0, 63)) {
            errorStream << "WARNING MP_Constraint::recvSelf " << "- error receiving constrained data\n";
            return res < 0 ? res : -1;
        }
    }
    if (data(6) != 0) {
        delete retainDOF;
        retainDOF = new ID(data(6));
        if ((res = theChannel.recvID(dbTag2, commitTag, *retainDOF)) < 0 || !RecordChecks::allWithin(*retainDOF, 0, 63)) {
            errorStream << "WARNING MP_Retainaint::recvSelf " << "- error receiving retained data\n";
            return res < 0 ? res : -1;
        }
    }
    return 0;
}

void MP_Constraint::Print(TVL_Stream &s, int) {
    s << "MP_Constraint: " << getTag() << "\n";
    s << "\tNode Constrained: " << nodeConstrained;
    s << " node Retained: " << nodeRetained;
    // The pointers are tested here, so a constraint that has not been filled yet can be printed
    // without ending the run.
    if (constrDOF != nullptr) s << " constrained dof: " << *constrDOF;
    if (retainDOF != nullptr) s << " retained dof: " << *retainDOF;
    if (constraint != nullptr) s << " constraint matrix: " << *constraint << "\n";
}
