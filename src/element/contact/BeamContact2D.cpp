#include "element/contact/BeamContact2D.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <limits>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/contact/BeamContactOutput.h"
#include "element/contact/ContactRecords.h"
#include "material/nd/soil/ContactMaterial2D.h"

BeamContact2D::BeamContact2D(int tag, int iNode, int jNode, int slaveNode, int lambdaNode, NDMaterial &material,
                             double width, double gapTol, double forceTol, int cSwitch)
    : Element(tag, 15), nodeTags(4), theNodes{}, contactMaterial(nullptr), stiff(10, 10), zeroMatrix(10, 10),
      resid(10), gapTol(gapTol), forceTol(forceTol), cSwitch(cSwitch), surface(0.5 * width), gap(0.0),
      lambda(0.0), strainWork(3), response2(2), response6(6) {
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    nodeTags(2) = slaveNode;
    nodeTags(3) = lambdaNode;
    NDMaterial *copy = material.getCopy("ContactMaterial2D");
    contactMaterial = dynamic_cast<ContactMaterial2D *>(copy);
    if (contactMaterial == nullptr) {
        delete copy;
        errorStream << "BeamContact2D::BeamContact2D - material needs to be of type ContactMaterial2D for ele: "
                    << tag << "\n";
        errorStream << "BeamContact2D::BeamContact2D - failed allocate material model pointer\n";
    }
    flags.start(cSwitch == 0);
}

BeamContact2D::BeamContact2D()
    : Element(0, 15), nodeTags(4), theNodes{}, contactMaterial(nullptr), stiff(10, 10), zeroMatrix(10, 10),
      resid(10), gapTol(0.0), forceTol(0.0), cSwitch(0), surface(0.0), gap(0.0), lambda(0.0), strainWork(3),
      response2(2), response6(6) {
    flags.start(true);
}

BeamContact2D::~BeamContact2D() { delete contactMaterial; }

int BeamContact2D::checkSetDomain(Domain *theDomain) {
    const int wanted[4] = {3, 3, 2, 2};
    Node *nodes[4];
    for (int k = 0; k < 4; k++) {
        nodes[k] = theDomain->getNode(nodeTags(k));
        if (nodes[k] == nullptr) {
            InputRefusal::missing("BeamContact2D", getTag(), "node", nodeTags(k));
            return -1;
        }
        if (nodes[k]->getDofCount() != wanted[k]) {
            errorStream << "BeamContact2D::setDomain() - element " << getTag() << " node " << nodeTags(k)
                        << " needs " << wanted[k] << " dof, has " << nodes[k]->getDofCount() << "\n";
            return -1;
        }
        if (nodes[k]->getCoordinates().Size() != 2) {
            errorStream << "BeamContact2D::setDomain() - element " << getTag() << " node " << nodeTags(k)
                        << " needs 2 coordinates\n";
            return -1;
        }
    }
    const Vector &a = nodes[0]->getCoordinates();
    const Vector &b = nodes[1]->getCoordinates();
    const Vector &s = nodes[2]->getCoordinates();
    const double dx = b(0) - a(0), dy = b(1) - a(1), len2 = dx * dx + dy * dy;
    if (len2 == 0.0) {
        errorStream << "BeamContact2D::setDomain() - element " << getTag() << ": the beam ends " << nodeTags(0)
                    << " and " << nodeTags(1) << " share the same coordinates\n";
        return -1;
    }
    // the undeformed beam is straight: the slave must lie off its axis
    const double cross = dx * (s(1) - a(1)) - dy * (s(0) - a(0));
    if (cross == 0.0) {
        errorStream << "BeamContact2D::setDomain() - element " << getTag() << ": the slave node " << nodeTags(2)
                    << " lies on the beam axis\n";
        return -1;
    }
    return 0;
}

// The undeformed straight beam, the projection from xi0 = (x_s - x1) . (x2 - x1) / L^2 and the start
// flags from cSwitch.
void BeamContact2D::startGeometry() {
    surface.start(theNodes[0]->getCoordinates(), theNodes[1]->getCoordinates(), theNodes[2]->getCoordinates(),
                  theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), gapTol, getTag(), "BeamContact2D");
    flags.start(cSwitch == 0);
    flags.inBounds = surface.xi > 0.0 && surface.xi < 1.0;
    flags.inContact = flags.wasInContact && flags.inBounds;
}

void BeamContact2D::setDomain(Domain *theDomain) {
    if (theDomain == nullptr || checkSetDomain(theDomain) != 0) {
        for (auto &node : theNodes)
            node = nullptr;
        return;
    }
    for (int k = 0; k < 4; k++)
        theNodes[k] = theDomain->getNode(nodeTags(k));
    if (keepReceivedState) {
        // a received element goes on from the contact state and beam surface of its record
        keepReceivedState = false;
        DomainComponent::setDomain(theDomain);
        return;
    }
    startGeometry();
    gap = lambda = 0.0;
    measured = false;
    DomainComponent::setDomain(theDomain);
}

int BeamContact2D::update() {
    if (theNodes[0] == nullptr)
        return -1;
    // at the displacements of the last measure (after a commit, which moves the contact point on,
    // or at a restored record) the state stays as it is: measuring there anew would change it
    if (measured &&
        surface.sameAsLast(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), theNodes[2]->getTrialDisp()) &&
        theNodes[3]->getTrialDisp()(0) == lambda)
        return 0;
    measured = true;
    double slip = 0.0;
    gap = surface.measure(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), theNodes[2]->getTrialDisp(),
                          slip);
    lambda = theNodes[3]->getTrialDisp()(0);
    flags.shouldBeReleased = lambda <= -forceTol;
    if (flags.inContact) {
        strainWork(0) = gap;
        strainWork(1) = slip;
        strainWork(2) = lambda;
        contactMaterial->setTrialStrain(strainWork);
    } else if (flags.toBeReleased) {
        strainWork(0) = gap;
        strainWork(1) = 0.0;
        strainWork(2) = lambda;
        contactMaterial->setTrialStrain(strainWork);
    }
    return 0;
}

int BeamContact2D::commitState() {
    if (!surface.refresh(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), gapTol, getTag(),
                         "BeamContact2D"))
        errorStream << "WARNING BeamContact2D::commitState() - element " << getTag()
                    << ": the slave node lies on the centreline, the last normal is kept\n";
    flags.commit(gap < gapTol, surface.xi > 0.0 && surface.xi < 1.0);
    if (Element::commitState() != 0)
        errorStream << "BeamContact2D::commitState() - failed in base class";
    return contactMaterial->commitState();
}

int BeamContact2D::revertToLastCommit() { return contactMaterial->revertToLastCommit(); }

int BeamContact2D::revertToStart() {
    measured = false;
    if (theNodes[0] != nullptr)
        startGeometry();
    else
        flags.start(cSwitch == 0);
    return contactMaterial->revertToStart();
}

const Matrix &BeamContact2D::getTangentStiff() {
    stiff.Zero();
    if (flags.inContact) {
        const Matrix &C = contactMaterial->getTangent();
        const double Css = C(1, 1), Csl = C(1, 2);
        for (int i = 0; i < 8; i++) {
            for (int j = 0; j < 8; j++)
                stiff(i, j) = Css * surface.Bs[i] * surface.Bs[j];
            stiff(8, i) = -surface.Bn[i];
            stiff(i, 8) = Csl * surface.Bs[i] - surface.Bn[i];
        }
        stiff(9, 9) = 1.0;
    } else {
        stiff(8, 8) = 1.0;
        stiff(9, 9) = 1.0;
    }
    return stiff;
}

// A multiplier row takes no damping.
const Matrix &BeamContact2D::getDampMatrix() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Matrix &BeamContact2D::getMass() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Vector &BeamContact2D::getResistingForce() {
    resid.Zero();
    if (flags.inContact) {
        const Vector &s = contactMaterial->getStress();
        for (int i = 0; i < 8; i++)
            resid(i) = s(1) * surface.Bs[i] - lambda * surface.Bn[i];
        resid(8) = -gap;
    } else {
        resid(8) = lambda;
    }
    return resid;
}

Response *BeamContact2D::setResponse(const char **argv, int argc, TVL_Stream &) {
    return BeamContactOutput::setResponse(this, "BeamContact2D", argv, argc, " unknown request");
}

int BeamContact2D::getResponse(int responseID, Information &eleInfo) {
    return BeamContactOutput::getResponse(this, "BeamContact2D", responseID, *contactMaterial, surface, response2, response6,
                                          eleInfo);
}

int BeamContact2D::setParameter(const char **argv, int argc, Parameter &param) {
    return BeamContactOutput::setParameter(this, argv, argc, param);
}

int BeamContact2D::updateParameter(int parameterID, Information &info) {
    return contactMaterial->updateParameter(parameterID, info);
}

namespace {
const int dataSize = 6;
const int stateSize = 10 + BeamSurface2D::stateSize;
bool isContact2D(NDMaterial *m) { return dynamic_cast<ContactMaterial2D *>(m) != nullptr; }
}  // namespace

// cSwitch as given (the record's entry says only whether it is 0), the force tolerance, gap,
// multiplier, the five flags, the beam surface (half-width, contact point, end tangents, rows)
// and whether update measured it.
template <class Cursor> void BeamContact2D::stateItems(Cursor &c) {
    c.integer(cSwitch, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    c.item(forceTol, "forceTol");
    c.item(gap);
    c.item(lambda);
    c.item(flags);
    surface.stateItems(c);
    c.flag(measured);
}

// Record: a Vector of 6 (tag, the DOF count 10, gapTol, the material's class tag, 1 when cSwitch is
// not 0 and 0 when it is, the material's database tag), the node tags, the material's own record,
// then the state the element goes on from (stateItems).
int BeamContact2D::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(dataSize), state(stateSize);
    if (contactMaterial == nullptr) {
        errorStream << "WARNING BeamContact2D::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -3;
    }
    data(0) = getTag();
    data(1) = 10.0;
    data(2) = gapTol;
    data(4) = cSwitch != 0 ? 1.0 : 0.0;
    fillContactMaterialTags(theChannel, *contactMaterial, data(3), data(5));
    StatePut put(state);
    stateItems(put);
    return sendContactRecord({theChannel, getDbTag(), commitTag, "BeamContact2D", getTag()}, data, nodeTags,
                             contactMaterial, state);
}

// The whole record is read and checked before the element changes: a refused record leaves it as
// it was. The material always arrives in a new object, which replaces the held one on success.
int BeamContact2D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(dataSize), state(stateSize);
    static ID nodes(4);
    const int dbTag = getDbTag();
    if (theChannel.recvVector(dbTag, commitTag, data) < 0) {
        errorStream << "WARNING BeamContact2D::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    using IntegerConversion::stored;
    int tag, matClass, matDb;
    if (!stored(data(0), tag) || !RecordChecks::checkedDouble(data(2), "BeamContact2D", tag, "gapTol") ||
        !stored(data(3), matClass) || (data(4) != 0.0 && data(4) != 1.0) || !stored(data(5), matDb, 0)) {
        errorStream << "WARNING BeamContact2D::recvSelf() - the record's tag, tolerance, contact flag or material "
                       "tags are not those of a BeamContact2D\n";
        return -1;
    }
    const ContactRecord record{theChannel, dbTag, commitTag, "BeamContact2D", tag};
    int result;
    NDMaterial *made = recvContactRecord(record, theBroker, {matClass, matDb, isContact2D}, nodes, state, result);
    if (made == nullptr)
        return result;
    StateCheck check(state, "BeamContact2D", tag);
    stateItems(check);
    if (!check.ok() || (state(0) != 0.0) != (data(4) != 0.0))
        return refuseContactState(record, made);
    setTag(tag);
    gapTol = data(2);
    nodeTags = nodes;
    delete contactMaterial;
    contactMaterial = static_cast<ContactMaterial2D *>(made);
    StateTake take(state);
    stateItems(take);
    keepReceivedState = getDomain() == nullptr;
    return 0;
}

void BeamContact2D::Print(TVL_Stream &s, int) {
    BeamContactOutput::print(s, "BeamContact2D", getTag(), nodeTags);
}
