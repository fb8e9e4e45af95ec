/*
 * Holds what the 3-D beam contact elements share: the beam surface, the contact material, the
 * coordinate transformation, and the handling of domain, commits, responses and records. setDomain
 * attaches the nodes and starts the geometry, and the derived class's update measures on it, using
 * atLastMeasure to skip repeats and keepStepForce to store the force for output. commitState
 * refreshes the surface, passes its metric to the material and lets the derived class commit its
 * flags. Derived classes add their own parameters and state to the record through virtual calls,
 * in a fixed order that sendSelf and recvSelf both follow.
 */
#include "element/contact/BeamContact3DBase.h"

#include <limits>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/contact/BeamAttachment3D.h"
#include "element/contact/BeamContact3DOutput.h"
#include "element/contact/BeamContactOutput.h"
#include "element/contact/ContactRecords.h"
#include "element/crdtransf/CrdTransf.h"
#include "material/nd/ContactMaterial3D.h"

// The matrices have 3 * nNodes + 6 rows: 15 for three nodes and 18 for four, as the two beam ends
// carry three rotations each. stepForceView lays a Vector over the stepForce array, so what
// keepStepForce writes is what getResponse reads, without a copy.
BeamContact3DBase::BeamContact3DBase(int tag, int classTag, const char *name, int nNodes, double radius,
                                     CrdTransf &crdTransf, NDMaterial &material, double projTol, int cSw)
    : Element(tag, classTag), numNodes(nNodes), projectionTol(projTol), nodeTags(nNodes), theNodes{},
      transf(nullptr), contactMaterial(nullptr), stiff(3 * nNodes + 6, 3 * nNodes + 6),
      zeroMatrix(3 * nNodes + 6, 3 * nNodes + 6), metric(2, 2), resid(3 * nNodes + 6), cSwitch(cSw),
      surface(radius), Q0{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, gap(0.0), lambda(0.0), strainWork(4), response3(3),
      response6(6), response12(12), stepForceView(stepForce, 15) {
    NDMaterial *copy = material.getCopy("ContactMaterial3D");
    // A copy of another type is deleted at once and contactMaterial stays null. Construction still
    // completes after the messages, so the pointers have to be tested before the element is used;
    // sendSelf does so itself.
    contactMaterial = dynamic_cast<ContactMaterial3D *>(copy);
    if (contactMaterial == nullptr) {
        delete copy;
        errorStream << name << "::" << name << " - material needs to be of type Contact3D for ele: " << tag << "\n";
    }
    transf = crdTransf.getCopy3d();
    if (transf == nullptr)
        errorStream << "Error: BeamContact3d::BeamContact3d: could not create copy of coordinate transformation object"
                    << "\n";
    if (contactMaterial == nullptr)
        errorStream << name << "::" << name << " - failed allocate material model pointer\n";
}

// cSwitch, gap and lambda are placeholders until recvSelf fills them, and both owned pointers stay
// null until then.
BeamContact3DBase::BeamContact3DBase(int classTag, int nNodes, double projTol)
    : Element(0, classTag), numNodes(nNodes), projectionTol(projTol), nodeTags(nNodes), theNodes{}, transf(nullptr),
      contactMaterial(nullptr), stiff(3 * nNodes + 6, 3 * nNodes + 6), zeroMatrix(3 * nNodes + 6, 3 * nNodes + 6),
      metric(2, 2), resid(3 * nNodes + 6), cSwitch(0), surface(0.0), Q0{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, gap(0.0),
      lambda(0.0), strainWork(4), response3(3), response6(6), response12(12), stepForceView(stepForce, 15) {}

// The element owns its copies of the material and the transformation; deleting a null pointer is
// harmless for an element that was never filled.
BeamContact3DBase::~BeamContact3DBase() {
    delete contactMaterial;
    delete transf;
}

// Attaches into local arrays, so theNodes and Q0 keep their values. The transformation is
// dereferenced, so it must exist before this is called; the same goes for setDomain with a domain.
int BeamContact3DBase::checkSetDomain(Domain *theDomain) {
    Node *nodes[4];
    double Q[3][3];
    return BeamAttachment3D::attach(theDomain, nodeTags, numNodes, *transf, surface.R, projectionTol, getTag(),
                                    classTypeName(), nodes, Q);
}

// The material works with the metric it was last given, so this has to follow each start or
// refresh of the surface.
void BeamContact3DBase::passMetric() {
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            metric(i, j) = surface.M[i][j];
    contactMaterial->setSurfaceMetric(metric);
}

void BeamContact3DBase::startGeometry() {
    // The surface comes first: passMetric reads its metric and startFlags its xi. The multiplier,
    // slip and stored force are cleared with the gap so that no response shows values from an
    // earlier run.
    surface.start(theNodes[0]->getCoordinates(), theNodes[1]->getCoordinates(), theNodes[2]->getCoordinates(), Q0,
                  projectionTol, getTag(), classTypeName());
    passMetric();
    startFlags();
    gap = lambda = 0.0;
    slip.Zero();
    for (double &f : stepForce)
        f = 0.0;
    measured = false;
}

void BeamContact3DBase::setDomain(Domain *theDomain) {
    if (theDomain == nullptr ||
        BeamAttachment3D::attach(theDomain, nodeTags, numNodes, *transf, surface.R, projectionTol, getTag(),
                                 classTypeName(), theNodes, Q0) != 0) {
        // A failed attach may leave some pointers set, so all are cleared; update and
        // revertToStart look only at the first one to tell whether the element is attached.
        for (auto &node : theNodes)
            node = nullptr;
        return;
    }
    if (keepReceivedState) {
        // a received element goes on from the contact state and beam surface of its record (the
        // material holds the surface metric of the last commit)
        keepReceivedState = false;
        DomainComponent::setDomain(theDomain);
        return;
    }
    startGeometry();
    DomainComponent::setDomain(theDomain);
}

// Calls the derived class's getResistingForce and keeps the first 15 rows, those of the beam ends
// and the slave node. In the four-node form the multiplier rows 15 to 17 are left out.
void BeamContact3DBase::keepStepForce() {
    const Vector &F = getResistingForce();
    for (int i = 0; i < 15; i++)
        stepForce[i] = F(i);
}

// Covers the beam ends and the slave node only; a class with a multiplier node has to compare the
// multiplier itself. The nodes must be attached, as they are used without a test.
bool BeamContact3DBase::atLastMeasure() const {
    return measured && surface.sameAsLast(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(),
                                          theNodes[2]->getTrialDisp());
}

int BeamContact3DBase::commitState() {
    // The order matters: the refresh gives the new contact point and metric, the material gets
    // that metric before it commits, and commitFlags judges the bounds at the new xi. Either
    // failure status is only reported, and the commit goes on with what the surface kept.
    const int status = surface.refresh(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(),
                                       theNodes[2]->getTrialDisp(), projectionTol, getTag(), classTypeName());
    if (status == BeamSurface3D::SlaveOnCentreline)
        errorStream << "WARNING " << classTypeName() << "::commitState() - element " << getTag()
                    << ": the slave node lies on the centreline, the last normal is kept\n";
    else if (status == BeamSurface3D::SingularMetric)
        errorStream << "WARNING " << classTypeName() << "::commitState() - element " << getTag()
                    << ": singular surface metric, the last one is kept\n";
    passMetric();
    commitFlags();
    // A base class failure is printed only; the returned value is the material's.
    if (Element::commitState() != 0)
        errorStream << classTypeName() << "::commitState () - failed in base class";
    return contactMaterial->commitState();
}

int BeamContact3DBase::revertToLastCommit() { return contactMaterial->revertToLastCommit(); }

int BeamContact3DBase::revertToStart() {
    // Cleared here as well as in startGeometry, since an element without nodes takes the other
    // branch and resets its flags alone.
    measured = false;
    if (theNodes[0] != nullptr)
        startGeometry();
    else
        resetFlags();
    return contactMaterial->revertToStart();
}

const Matrix &BeamContact3DBase::getMass() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

Response *BeamContact3DBase::setResponse(const char **argv, int argc, TVL_Stream &) {
    return BeamContact3DOutput::setResponse(this, classTypeName(), argv, argc);
}

// The force responses read the force of the state the last update measured (not the one the last
// force request left, which algorithm Linear updates after, nor one formed anew after the commit).
int BeamContact3DBase::getResponse(int responseID, Information &eleInfo) {
    // Scratch vectors of 3, 6 and 12 entries, lent so that a response of one of these sizes needs
    // no allocation.
    Vector *work[3] = {&response3, &response6, &response12};
    return BeamContact3DOutput::getResponse(classTypeName(), responseID, *contactMaterial, surface, stepForceView,
                                            slip, work, eleInfo);
}

int BeamContact3DBase::setParameter(const char **argv, int argc, Parameter &param) {
    return BeamContactOutput::setParameter(this, argv, argc, param);
}

int BeamContact3DBase::updateParameter(int parameterID, Information &info) {
    return contactMaterial->updateParameter(parameterID, info);
}

namespace {
bool isContact3D(NDMaterial *m) { return dynamic_cast<ContactMaterial3D *>(m) != nullptr; }
// cSwitch, the slip's size and 2 slip entries, gap, multiplier, the start frame Q0 (9), the surface,
// whether update measured it, the force of that measure (15)
const int sharedStateSize = 6 + 9 + BeamSurface3D::stateSize + 1 + 15;

// The record buffers, one of each size the two forms use (a Vector that changes size reallocates):
// data vectors of 5 and 6 entries, states with 6 and 3 entries of the class's own.
Vector &dataBuffer(int n) {
    // Any n other than 5 gives the six-entry buffer, so a class with another data size needs a
    // buffer of its own here. The buffers are shared by all elements and hold their content only
    // until the next send or receive.
    static Vector five(5), six(6);
    return n == 5 ? five : six;
}
Vector &stateBuffer(int classEntries) {
    // Works the same way for the state: 6 entries of the class's own select one buffer, any other
    // count the one for 3.
    static Vector six(sharedStateSize + 6), three(sharedStateSize + 3);
    return classEntries == 6 ? six : three;
}
}  // namespace

template <class Cursor> void BeamContact3DBase::sharedState(Cursor &c) {
    // cSwitch may be any int, while slipSize has to lie between 0 and 2. The six values up to
    // lambda, the 9 of Q0, the surface's, measured and the 15 forces add up to sharedStateSize,
    // which has to grow with any item added here.
    c.integer(cSwitch, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    c.integer(slipSize, 0, 2);
    c.item(slipState, 2);
    c.item(gap);
    c.item(lambda);
    c.item(&Q0[0][0], 9);
    surface.stateItems(c);
    c.flag(measured);
    c.item(stepForce, 15);
}

// Record: the class's data vector (its entries, the material's class and database tags among them),
// the node tags, the material's own record; then the transformation's class and database tags and
// its own record (the restored element sets itself up on its nodes with it again), and the state
// the element goes on from: the shared state (sharedState) followed by the class's own.
int BeamContact3DBase::sendSelf(int commitTag, Channel &theChannel) {
    static ID transfTags(2);
    Vector &data = dataBuffer(dataSize());
    Vector &state = stateBuffer(classStateSize());
    const char *name = classTypeName();
    const int dbTag = getDbTag();
    if (contactMaterial == nullptr || transf == nullptr) {
        errorStream << "WARNING " << name << "::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -3;
    }
    // The class fills its entries first, then the tag and material tags are written at their
    // places. For a five-entry vector with materialTagsAt() = 3, entries 0, 3 and 4 are set here
    // and 1 and 2 by the class.
    fillData(data);
    data(0) = getTag();
    fillContactMaterialTags(theChannel, *contactMaterial, data(materialTagsAt()), data(materialTagsAt() + 1));
    // The sending order from here on is the one recvSelf reads in: data, node tags, material,
    // transformation tags, transformation, state. The return code tells which stage failed, from
    // -1 for the data to -4 for the transformation or the state.
    if (theChannel.sendVector(dbTag, commitTag, data) < 0) {
        errorStream << "WARNING " << name << "::sendSelf() - " << getTag() << " failed to send Vector\n";
        return -1;
    }
    if (theChannel.sendID(dbTag, commitTag, nodeTags) < 0) {
        errorStream << "WARNING " << name << "::sendSelf() - " << getTag() << " failed to send ID\n";
        return -2;
    }
    if (contactMaterial->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "WARNING " << name << "::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -3;
    }
    // A database tag of 0 means none has been assigned, so the channel is asked for one. It has to
    // be settled before transfTags is sent, because the receiver sets it on its new
    // transformation; a channel that answers 0 leaves the tag at 0.
    int transfDb = transf->getDbTag();
    if (transfDb == 0) {
        transfDb = theChannel.getDbTag();
        if (transfDb != 0)
            transf->setDbTag(transfDb);
    }
    transfTags(0) = transf->getClassTag();
    transfTags(1) = transfDb;
    if (theChannel.sendID(dbTag, commitTag, transfTags) < 0 || transf->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "WARNING " << name << "::sendSelf() - " << getTag()
                    << " failed to send its coordinate transformation\n";
        return -4;
    }
    // slip may be empty or hold two entries, but the record has a fixed length, so its size and
    // two values are written, zeros standing in for an empty one.
    slipSize = slip.Size() == 2 ? 2 : 0;
    slipState[0] = slipSize == 2 ? slip(0) : 0.0;
    slipState[1] = slipSize == 2 ? slip(1) : 0.0;
    StatePut put(state);
    // Shared entries go first and the class's own follow in the same vector; recvSelf has to walk
    // them in this order.
    sharedState(put);
    classState(put);
    if (theChannel.sendVector(dbTag, commitTag, state) < 0) {
        errorStream << "WARNING " << name << "::sendSelf() - " << getTag() << " failed to send its contact state\n";
        return -4;
    }
    return 0;
}

// The whole record is read and checked before the element changes: a refused record leaves it as
// it was. The material and the transformation always arrive in new objects, which replace the held
// ones on success.
int BeamContact3DBase::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID nodes3(3), nodes4(4), transfTags(2);
    Vector &data = dataBuffer(dataSize());
    Vector &state = stateBuffer(classStateSize());
    ID &nodes = numNodes == 3 ? nodes3 : nodes4;
    const char *name = classTypeName();
    const int dbTag = getDbTag();
    if (theChannel.recvVector(dbTag, commitTag, data) < 0) {
        errorStream << "WARNING " << name << "::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    using IntegerConversion::stored;
    int tag, matClass, matDb;
    const int at = materialTagsAt();
    // The tag is converted first because dataAcceptable uses it in its messages.
    if (!stored(data(0), tag) || !stored(data(at), matClass) || !stored(data(at + 1), matDb, 0) ||
        !dataAcceptable(data, tag)) {
        errorStream << "WARNING " << name << "::recvSelf() - the record's tag, parameters or material tags are not "
                    << "those of a " << name << "\n";
        return -1;
    }
    if (theChannel.recvID(dbTag, commitTag, nodes) < 0) {
        errorStream << "WARNING " << name << "::recvSelf() - " << tag << " failed to receive ID\n";
        return -2;
    }
    NDMaterial *made = recvContactMaterial(matClass, matDb, isContact3D, commitTag, theChannel, theBroker, name, tag);
    if (made == nullptr)
        return -3;
    CrdTransf *madeTransf = nullptr;
    // Until the element takes them over, both new objects belong to this function, and each
    // refusal below has to go through here to release them. madeTransf is captured by reference,
    // so the value at the time of the call is deleted, be it null or an object made later.
    auto fail = [&](const char *what, int code) {
        delete made;
        delete madeTransf;
        errorStream << "WARNING " << name << "::recvSelf() - " << tag << what;
        return code;
    };
    if (theChannel.recvID(dbTag, commitTag, transfTags) < 0)
        return fail(" failed to receive its coordinate transformation\n", -4);
    if (transfTags(1) < 0 || (madeTransf = theBroker.getCrdTransf(transfTags(0))) == nullptr)
        return fail(" failed to get a blank coordinate transformation\n", -4);
    // Set before recvSelf so that the transformation can look up its own record under this tag.
    madeTransf->setDbTag(transfTags(1));
    if (madeTransf->recvSelf(commitTag, theChannel, theBroker) < 0)
        return fail(" failed to receive its coordinate transformation\n", -4);
    if (theChannel.recvVector(dbTag, commitTag, state) < 0)
        return fail(" failed to receive its contact state\n", -4);
    // This pass tests the whole state, shared and class entries, before the element takes any of
    // it.
    StateCheck check(state, name, tag);
    sharedState(check);
    classState(check);
    if (!check.ok())
        return fail(" the record's contact state is not that of the element\n", -1);
    // Nothing from here on can be refused, so the held objects may be deleted and replaced. The
    // cast of the material relies on isContact3D, handed to recvContactMaterial, having accepted
    // its type.
    setTag(tag);
    nodeTags = nodes;
    delete contactMaterial;
    contactMaterial = static_cast<ContactMaterial3D *>(made);
    delete transf;
    transf = madeTransf;
    takeData(data);
    StateTake take(state);
    sharedState(take);
    classState(take);
    // Rebuilds the slip from the fixed-length entries just taken. A stored size of 1 passes the
    // range check but is treated as empty.
    slip.resize(slipSize == 2 ? 2 : 0);
    if (slipSize == 2) {
        slip(0) = slipState[0];
        slip(1) = slipState[1];
    }
    // Marks the state for the setDomain still to come, which would otherwise start the geometry
    // anew; an element already in a domain keeps its nodes and needs no mark.
    keepReceivedState = getDomain() == nullptr;
    return 0;
}

void BeamContact3DBase::Print(TVL_Stream &s, int) { BeamContactOutput::print(s, classTypeName(), getTag(), nodeTags); }
