/*
 * Implements what plane and spatial two-node bearings have in common and leaves orientation,
 * stiffness and forces to the subclass hooks. setDomain has to succeed before inertia loads,
 * inertia forces or drawing have nodes to work with: it checks first, then stores the nodes and
 * calls setUp. The arrays ub, qb and uLocal hold the current trial state, which the recorder
 * methods report and the record carries. Results in global coordinates go out through theMatrix
 * and theVector, so a returned reference holds only until the next call that refills them.
 * sendSelf and recvSelf are a matched pair: parts, order and database tags must change in both
 * together.
 */
#include "element/bearing/SimpleBearingFrame.h"
#include "core/InputRefusal.h"

#include <cstdlib>
#include <cstring>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/IntegerConversion.h"
#include "element/UniaxialRecords.h"
#include "element/bearing/FrictionModel.h"
#include "element/LineElementDrawing.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"
#include "renderer/Renderer.h"

namespace {
// An absolute threshold in the model's length unit, not relative to the bearing's size: nodes
// closer than this count as coincident.
const double machineEps = 2.220446049250313e-16;
}

// The element owns copies of the materials, so the caller keeps its own. The orientation vectors
// are stored twice: orientX and orientY are the working pair, while givenX and givenY keep the
// input for the record.
SimpleBearingFrame::SimpleBearingFrame(int tag, int classTag, int Nd1, int Nd2, int nd, int nMat,
                                       UniaxialMaterial **mats, const Vector &x, const Vector &y, double sDI,
                                       double m)
    : Element(tag, classTag), ndf(nd), numMaterials(nMat), connectedExternalNodes(2), theNodes{nullptr, nullptr},
      theMaterials{nullptr, nullptr, nullptr, nullptr}, orientX(x), orientY(y), givenX(x), givenY(y),
      shearDistI(sDI), mass(m), length(0.0), elementLoad(2 * nd), theMatrix(2 * nd, 2 * nd), theVector(2 * nd),
      basicVector(nd), localVector(2 * nd), tagsDbTag(0), orientDbTag(0) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    for (int i = 0; i < numMaterials; i++)
        theMaterials[i] = mats[i]->getCopy();
    // All six entries are cleared even when ndf is 3, because the arrays have the spatial size in
    // both cases.
    for (int i = 0; i < 6; i++)
        ub[i] = ubdot[i] = qb[i] = 0.0;
    for (double &v : uLocal)
        v = 0.0;
}

// The material pointers start null, so the destructor and recvSelf can delete them whether or not
// a record has arrived. The orientation vectors start without entries, which axisFromNodes reads
// as no x vector given.
SimpleBearingFrame::SimpleBearingFrame(int classTag, int nd, int nMat)
    : Element(0, classTag), ndf(nd), numMaterials(nMat), connectedExternalNodes(2), theNodes{nullptr, nullptr},
      theMaterials{nullptr, nullptr, nullptr, nullptr}, shearDistI(0.5), mass(0.0), length(0.0), elementLoad(2 * nd),
      theMatrix(2 * nd, 2 * nd), theVector(2 * nd), basicVector(nd), localVector(2 * nd), tagsDbTag(0),
      orientDbTag(0) {
    for (int i = 0; i < 6; i++)
        ub[i] = ubdot[i] = qb[i] = 0.0;
    for (double &v : uLocal)
        v = 0.0;
}

// Deletes all four slots; those beyond numMaterials are null, and deleting null does nothing. A
// friction model is not held here, so it stays the subclass's to delete.
SimpleBearingFrame::~SimpleBearingFrame() {
    for (UniaxialMaterial *m : theMaterials)
        delete m;
}

int SimpleBearingFrame::checkSetDomain(Domain *theDomain) {
    Node *nI = theDomain->getNode(connectedExternalNodes(0));
    Node *nJ = theDomain->getNode(connectedExternalNodes(1));
    if (nI == nullptr || nJ == nullptr) {
        InputRefusal::missing(classTypeName(), getTag(), "node", connectedExternalNodes(nI == nullptr ? 0 : 1));
        return -1;
    }
    for (int k = 0; k < 2; k++) {
        Node *n = k == 0 ? nI : nJ;
        // The DOF count has to match exactly, since the vectors and matrices are sized 2 ndf and
        // node J's entries start at index ndf.
        if (n->getDofCount() != ndf) {
            errorStream << classTypeName() << "::setDomain() - node " << k + 1 << ": " << connectedExternalNodes(k)
                        << " has incorrect number of DOF (not " << ndf << ")\n";
            return -1;
        }
    }
    // Orientation comes last because it needs two existing nodes of the right kind.
    return checkOrientation(nI, nJ) ? 0 : -1;
}

bool SimpleBearingFrame::axisFromNodes(double len, bool report) {
    // Written as a negated comparison so that a NaN length also counts as not apart. No message is
    // given here, as coincident nodes are an ordinary case in which the axis comes from the
    // vectors.
    if (!(len > machineEps))
        return false;
    if (orientX.Size() == 0)
        return true;
    if (report)
        errorStream << "WARNING " << classTypeName() << "::setUp() - element: " << getTag() << "\n"
                    << "ignoring nodes and using specified local x vector to determine orientation\n";
    return false;
}

// A null domain only clears the node pointers. A domain that fails the check leaves the pointers
// and the base class's domain as they were, because nothing is stored before checkSetDomain has
// passed.
void SimpleBearingFrame::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    if (checkSetDomain(theDomain) != 0)
        return;
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    DomainComponent::setDomain(theDomain);
    // Has to follow the node assignment, since length and rotation are derived from the nodes.
    setUp();
}

// Fills the diagonal for translations only; rotations carry no mass. With mass 10 and ndf 6,
// entries 0, 1, 2 and 6, 7, 8 become 5; with ndf 3 they are 0, 1 and 3, 4.
const Matrix &SimpleBearingFrame::getMass() {
    theMatrix.Zero();
    if (mass != 0.0) {
        const double m = 0.5 * mass;
        for (int j = 0; j < numTranslations(); j++)
            theMatrix(j, j) = theMatrix(j + ndf, j + ndf) = m;
    }
    return theMatrix;
}

void SimpleBearingFrame::clearLoads() { elementLoad.Zero(); }

// Refuses every elemental load, whatever its type, and leaves elementLoad unchanged.
int SimpleBearingFrame::addLoad(ElementalLoad *, double) {
    errorStream << classTypeName() << "::addLoad() - load type unknown for element: " << getTag() << "\n";
    return -1;
}

// Subtracts half the mass times each node's acceleration from elementLoad. The contributions add
// up over successive calls until clearLoads zeroes them. A massless bearing returns before the
// nodes are read, and a size mismatch returns before any entry has changed.
int SimpleBearingFrame::addInertiaLoadToUnbalance(const Vector &accel) {
    if (mass == 0.0)
        return 0;
    const Vector &Raccel1 = theNodes[0]->getRV(accel);
    const Vector &Raccel2 = theNodes[1]->getRV(accel);
    if (Raccel1.Size() != ndf || Raccel2.Size() != ndf) {
        errorStream << classTypeName() << "::addInertiaLoadToUnbalance() - "
                    << "matrix and vector sizes are incompatible\n";
        return -1;
    }
    const double m = 0.5 * mass;
    for (int j = 0; j < numTranslations(); j++) {
        elementLoad(j) -= m * Raccel1(j);
        elementLoad(j + ndf) -= m * Raccel2(j);
    }
    return 0;
}

const Vector &SimpleBearingFrame::getResistingForceIncInertia() {
    // The returned reference is dropped on purpose: the call leaves its result in theVector, and
    // the damping and inertia terms below are added on top. A subclass's getResistingForce must
    // therefore write to theVector.
    getResistingForce();
    // The damping forces are skipped when all four Rayleigh factors are zero, and also for a class
    // that opts out through addsRayleighForces.
    if (addsRayleighForces() && (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0))
        theVector += getDampingForces();
    if (mass != 0.0) {
        const Vector &a1 = theNodes[0]->getTrialAccel();
        const Vector &a2 = theNodes[1]->getTrialAccel();
        const double m = 0.5 * mass;
        for (int j = 0; j < numTranslations(); j++) {
            theVector(j) += m * a1(j);
            theVector(j + ndf) += m * a2(j);
        }
    }
    return theVector;
}

// Record: the data vector (the class's entries, then the database tags of the material tags and of
// local y, the friction model's database tag and the length of the state vector), the end nodes,
// for the sliders an ID of the friction model's class tag and the friction model's own record, an
// ID of the materials' class and database tags, each material's own record, the given local x and
// local y where set, and last the state the class needs to go on (its committed slip, and for the
// sliders the trial state their iteration starts from).
int SimpleBearingFrame::sendSelf(int commitTag, Channel &theChannel) {
    // These buffers are shared by all bearings and resized for each, so nothing in them may be
    // relied on after the call.
    static Vector data(15), state(128), classState(64);
    static ID frictionTag(1), tags(8);
    const int n = recordLength();
    const int dbTag = getDbTag();
    // Parts of equal size need different tags to stay apart in a database. Local x and local y
    // both have 3 entries, so x goes under the element's own tag and y under orientDbTag; the
    // material tags and the state go under tagsDbTag.
    takeDbTag(theChannel, tagsDbTag);
    takeDbTag(theChannel, orientDbTag);
    FrictionModel *friction = usesFriction() ? frictionModel() : nullptr;
    int frictionDbTag = 0;
    if (friction != nullptr) {
        // The friction model's tag has to be settled before the data vector is filled, because the
        // receiver learns it from there.
        frictionDbTag = friction->getDbTag();
        if (frictionDbTag == 0) {
            takeDbTag(theChannel, frictionDbTag);
            friction->setDbTag(frictionDbTag);
        }
    }
    // Entries 0 to n - 1 are the class's record and the last four are the frame's. Zeroing removes
    // what the previous bearing left in the shared buffer. The frame writes the tag and vector
    // sizes after fillRecord, so its values win at 0, n - 2 and n - 1.
    data.resize(n + 4);
    data.Zero();
    fillRecord(data);
    data(0) = getTag();
    data(n - 2) = givenX.Size();
    data(n - 1) = givenY.Size();
    data(n) = tagsDbTag;
    data(n + 1) = orientDbTag;
    data(n + 2) = frictionDbTag;
    data(n + 3) = 4 * ndf + stateLength();
    auto failed = [&](int res, const char *what) {
        errorStream << classTypeName() << "::sendSelf() - element " << getTag() << " failed to send " << what << "\n";
        return res;
    };
    int res = theChannel.sendVector(dbTag, commitTag, data);
    if (res < 0)
        return failed(res, "its data vector");
    if ((res = theChannel.sendID(dbTag, commitTag, connectedExternalNodes)) < 0)
        return failed(res, "its end nodes");
    if (friction != nullptr) {
        frictionTag(0) = friction->getClassTag();
        if ((res = theChannel.sendID(tagsDbTag, commitTag, frictionTag)) < 0)
            return failed(res, "the class tag of its friction model");
        if ((res = friction->sendSelf(commitTag, theChannel)) < 0)
            return failed(res, "its friction model");
    }
    // Two entries per material, class tag and database tag. They go ahead of the materials because
    // the receiver needs them to make the blank objects.
    tags.resize(2 * numMaterials);
    fillUniaxialTags(theChannel, theMaterials, numMaterials, tags, 0, numMaterials);
    if ((res = theChannel.sendID(tagsDbTag, commitTag, tags)) < 0)
        return failed(res, "the class tags of its materials");
    if ((res = sendUniaxials(theMaterials, numMaterials, commitTag, theChannel, classTypeName(), getTag())) < 0)
        return res;
    if (givenX.Size() == 3 && (res = theChannel.sendVector(dbTag, commitTag, givenX)) < 0)
        return failed(res, "its local x vector");
    if (givenY.Size() == 3 && (res = theChannel.sendVector(orientDbTag, commitTag, givenY)) < 0)
        return failed(res, "its local y vector");
    // the trial state of the last update (basic deformations and forces, local displacements),
    // which the forces report until the next update, then the class's own
    const int own = 4 * ndf;
    // Layout is ub, qb, uLocal, then the class's own entries. For ndf 6 that is 0-5, 6-11, 12-23
    // and from 24 on; for ndf 3 it is 0-2, 3-5, 6-11 and from 12 on.
    state.resize(own + stateLength());
    for (int i = 0; i < ndf; i++) {
        state(i) = ub[i];
        state(ndf + i) = qb[i];
    }
    for (int i = 0; i < 2 * ndf; i++)
        state(2 * ndf + i) = uLocal[i];
    // fillState numbers its entries from 0, so it gets a vector of its own that is then copied
    // behind the frame's part.
    classState.resize(stateLength());
    fillState(classState);
    for (int i = 0; i < stateLength(); i++)
        state(own + i) = classState(i);
    if ((res = theChannel.sendVector(tagsDbTag, commitTag, state)) < 0)
        return failed(res, "its state");
    return 0;
}

// The record is read and checked whole before the bearing changes: a refused record leaves it as
// it was. The materials and the friction model arrive with their committed state.
int SimpleBearingFrame::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(15), state(128), classState(64), xr(3), yr(3);
    static ID nodes(2), frictionTag(1), tags(8);
    const int n = recordLength();
    const int dbTag = getDbTag();
    auto failed = [&](int res, const char *what) {
        errorStream << classTypeName() << "::recvSelf() - failed to receive " << what << "\n";
        return res < 0 ? res : -1;
    };
    data.resize(n + 4);
    int res = theChannel.recvVector(dbTag, commitTag, data);
    if (res < 0)
        return failed(res, "its data vector");
    using IntegerConversion::stored;
    int tag, nx, ny, tTags, tOrient, tFriction, ns;
    // The sizes of x and y may be 0 or 3, nothing between. The state length must equal what this
    // class would send: with ndf 6 and a stateLength of 5, only 29 passes. recordAcceptable stands
    // last so that tag has been read by the time it is named in a refusal.
    if (!stored(data(0), tag) || !stored(data(n - 2), nx, 0, 3) || (nx != 0 && nx != 3) ||
        !stored(data(n - 1), ny, 0, 3) || (ny != 0 && ny != 3) || !stored(data(n), tTags, 0) ||
        !stored(data(n + 1), tOrient, 0) || !stored(data(n + 2), tFriction, 0) || !stored(data(n + 3), ns, 0, 128) ||
        ns != 4 * ndf + stateLength() || !recordAcceptable(data, tag)) {
        errorStream << classTypeName() << "::recvSelf() - the record's parameters, sizes or tags are not those of a "
                    << classTypeName() << "\n";
        return -1;
    }
    if ((res = theChannel.recvID(dbTag, commitTag, nodes)) < 0)
        return failed(res, "its end nodes");
    // Until the whole record is accepted, this method owns the new friction model, and each later
    // refusal deletes it. It stays null for classes without friction, where the delete has no
    // effect.
    FrictionModel *friction = nullptr;
    if (usesFriction()) {
        if ((res = theChannel.recvID(tTags, commitTag, frictionTag)) < 0)
            return failed(res, "the class tag of its friction model");
        friction = theBroker.getNewFrictionModel(frictionTag(0));
        if (friction == nullptr) {
            errorStream << classTypeName() << "::recvSelf() - failed to get blank friction model.\n";
            return -1;
        }
        // The blank model has to carry the sender's database tag before it receives its own
        // record.
        friction->setDbTag(tFriction);
        if ((res = friction->recvSelf(commitTag, theChannel, theBroker)) < 0) {
            delete friction;
            return failed(res, "its friction model");
        }
    }
    tags.resize(2 * numMaterials);
    if ((res = theChannel.recvID(tTags, commitTag, tags)) < 0) {
        delete friction;
        return failed(res, "the class tags of its materials");
    }
    UniaxialMaterial *made[4];
    res = recvUniaxials(made, numMaterials, tags, 0, numMaterials, commitTag, theChannel, theBroker, classTypeName(),
                        tag, "failed to get blank uniaxial material.\n", -2);
    if (res < 0) {
        delete friction;
        return res;
    }
    state.resize(ns);
    // Same order and tags as in sendSelf. The chain stops at the first failed receive, and a
    // vector announced with size 0 is not asked for.
    if ((nx == 3 && (res = theChannel.recvVector(dbTag, commitTag, xr)) < 0) ||
        (ny == 3 && (res = theChannel.recvVector(tOrient, commitTag, yr)) < 0) ||
        (res = theChannel.recvVector(tTags, commitTag, state)) < 0) {
        for (int i = 0; i < numMaterials; i++)
            delete made[i];
        delete friction;
        return failed(res, "its orientation vectors or state");
    }
    // NaN or infinite entries are refused here, while the bearing still holds its old data.
    if ((nx == 3 && !RecordChecks::finiteEntries(xr, classTypeName(), tag, "x")) ||
        (ny == 3 && !RecordChecks::finiteEntries(yr, classTypeName(), tag, "y")) ||
        !RecordChecks::finiteEntries(state, classTypeName(), tag, "state")) {
        for (int i = 0; i < numMaterials; i++)
            delete made[i];
        delete friction;
        return -1;
    }

    // From here on nothing can be refused. Ownership of the new materials passes to the element,
    // and the old ones, null in an empty bearing, are deleted.
    for (int i = 0; i < numMaterials; i++) {
        delete theMaterials[i];
        theMaterials[i] = made[i];
    }
    if (friction != nullptr)
        replaceFrictionModel(friction);
    setTag(tag);
    connectedExternalNodes = nodes;
    tagsDbTag = tTags;
    orientDbTag = tOrient;
    // A size of 0 has to be stored too, since an empty x vector is what lets the node axis be
    // used. The node pointers are not touched here; setDomain looks them up from the new node
    // tags.
    givenX.resize(nx);
    givenY.resize(ny);
    if (nx == 3)
        givenX = xr;
    if (ny == 3)
        givenY = yr;
    orientX = givenX;
    orientY = givenY;
    // The parameters and the new materials must both be in place before the initial stiffness is
    // rebuilt from them.
    takeRecord(data);
    rebuildInitialStiffness();
    // Clears all six entries first, as only ndf of them are received. The rates ubdot are not part
    // of the record and restart at zero.
    for (int i = 0; i < 6; i++)
        ub[i] = ubdot[i] = qb[i] = 0.0;
    for (int i = 0; i < ndf; i++) {
        ub[i] = state(i);
        qb[i] = state(ndf + i);
    }
    for (int i = 0; i < 2 * ndf; i++)
        uLocal[i] = state(2 * ndf + i);
    classState.resize(stateLength());
    for (int i = 0; i < stateLength(); i++)
        classState(i) = state(4 * ndf + i);
    // Comes last, so that ub and qb already hold the received trial state when the class takes its
    // own.
    takeState(classState);
    return 0;
}

void SimpleBearingFrame::Print(TVL_Stream &s, int flag) {
    if (flag != 0)
        return;
    s << "Element: " << getTag() << "  type: " << classTypeName() << "  iNode: " << connectedExternalNodes(0)
      << "  jNode: " << connectedExternalNodes(1) << "\n";
    printOwn(s);
    // Without nodes there is no resisting force to report, so a bearing outside a domain prints
    // its data only.
    if (theNodes[0] != nullptr)
        s << "  resisting force: " << getResistingForce() << "\n";
}

// Maps the recorder's words to the response numbers 1 to 5 that getResponse switches on, so the
// two must agree. Unknown words return null, but the output tag opened here is still closed.
Response *SimpleBearingFrame::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", classTypeName());
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    auto is = [&](const char *w) { return std::strcmp(argv[0], w) == 0; };
    auto labels = [&](const char *const *names, int n) {
        for (int i = 0; i < n; i++)
            output.tag("ResponseType", names[i]);
    };
    // the basic components are labelled by number: qb1.. and ub1..
    auto basicLabels = [&](char letter) {
        char name[8];
        for (int i = 0; i < ndf; i++) {
            // The single digit '1' + i is enough because ndf is at most 6.
            name[0] = letter, name[1] = 'b', name[2] = static_cast<char>('1' + i), name[3] = '\0';
            output.tag("ResponseType", name);
        }
    };
    if (argc > 0) {
        if (is("force") || is("forces") || is("globalForce") || is("globalForces")) {
            labels(globalForceLabels(), 2 * ndf);
            theResponse = new ElementResponse(this, 1, Vector(2 * ndf));
        } else if (is("localForce") || is("localForces")) {
            labels(localForceLabels(), 2 * ndf);
            theResponse = new ElementResponse(this, 2, Vector(2 * ndf));
        } else if (is("basicForce") || is("basicForces")) {
            basicLabels('q');
            theResponse = new ElementResponse(this, 3, Vector(ndf));
        } else if (is("localDisplacement") || is("localDisplacements")) {
            labels(localDispLabels(), 2 * ndf);
            theResponse = new ElementResponse(this, 4, Vector(2 * ndf));
        } else if (is("deformation") || is("deformations") || is("basicDeformation") || is("basicDeformations") ||
                   is("basicDisplacement") || is("basicDisplacements")) {
            basicLabels('u');
            theResponse = new ElementResponse(this, 5, Vector(ndf));
        } else if (is("material") && argc > 2) {
            // Materials are counted from 1 in the request: "material 2 stress" hands "stress" to
            // theMaterials[1]. A word that is not a number becomes 0 in atoi and fails the range
            // check.
            const int n = std::atoi(argv[1]);
            if (n >= 1 && n <= numMaterials)
                theResponse = theMaterials[n - 1]->setResponse(argv + 2, argc - 2, output);
        }
    }
    output.endTag();
    return theResponse;
}

// Local and basic results are copied into vectors of their own, so those copies do not overwrite
// theVector. The arrays have the spatial size, and only the first ndf or 2 ndf entries are passed
// on.
int SimpleBearingFrame::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2: {
        // Twelve entries cover the spatial case; a plane bearing uses the first six.
        double ql[12];
        localForce(ql);
        for (int i = 0; i < 2 * ndf; i++)
            localVector(i) = ql[i];
        return eleInfo.setVector(localVector);
    }
    case 3:
        for (int i = 0; i < ndf; i++)
            basicVector(i) = qb[i];
        return eleInfo.setVector(basicVector);
    case 4:
        for (int i = 0; i < 2 * ndf; i++)
            localVector(i) = uLocal[i];
        return eleInfo.setVector(localVector);
    case 5:
        for (int i = 0; i < ndf; i++)
            basicVector(i) = ub[i];
        return eleInfo.setVector(basicVector);
    default:
        return -1;
    }
}

// The end points are pI = cI + f tI and pJ = cJ + f tJ, t the nodes' translations from the
// committed displacements (mode >= 0) or from eigenvector m-1 (mode -m; the bare coordinates when
// a node lacks that mode). The elastomeric bearings draw pI-pJ; the sliders draw pI-pM-pJ with
// the contact point
//   pendulum: pM = cI + f (tJ + rJ x (cI - cJ)),   flat: pM = cI + f tJ,
// and return the sum of the two lines' results.
int SimpleBearingFrame::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (theNodes[0] == nullptr || theNodes[1] == nullptr) return 0;
    const int nt = numTranslations();
    if (!LineElementDrawing::endPoints(theNodes[0], theNodes[1], displayMode, fact, nt)) return 0;
    const Vector &pI = LineElementDrawing::endI();
    const Vector &pJ = LineElementDrawing::endJ();
    const DrawnPath path = drawnPath();
    if (path == DrawnPath::Straight) return theRenderer.drawLine(pI, pJ, 1.0f, 1.0f, 1, 1);

    static Vector pM(3);
    // The mode is used only if both nodes hold it, so the contact point is not displaced while the
    // ends are drawn at their bare coordinates.
    const bool shape = displayMode < 0 && LineElementDrawing::holdsMode(theNodes[0], -displayMode) &&
                       LineElementDrawing::holdsMode(theNodes[1], -displayMode);
    const Vector &cI = theNodes[0]->getCoordinates();
    const Vector &cJ = theNodes[1]->getCoordinates();
    double t[3] = {0.0, 0.0, 0.0}, r[3] = {0.0, 0.0, 0.0}, d[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < nt; k++) {
        t[k] = LineElementDrawing::motion(theNodes[1], displayMode, shape, k);
        d[k] = cI(k) - cJ(k);
    }
    if (path == DrawnPath::Pendulum) {
        // In the plane the only rotation is DOF 2, about the axis normal to it, and goes into
        // r[2]. In space the rotations are DOFs 3 to 5.
        if (nt == 2)
            r[2] = LineElementDrawing::motion(theNodes[1], displayMode, shape, 2);
        else
            for (int k = 0; k < 3; k++) r[k] = LineElementDrawing::motion(theNodes[1], displayMode, shape, 3 + k);
    }
    // For a flat slider r stays zero and the product vanishes, so one formula serves both. Example
    // in the plane: cI = (0, 0), cJ = (0, 1) and r[2] = 0.1 give d = (0, -1) and rxd = (0.1, 0),
    // so without translation and with fact 1 the contact point is (0.1, 0).
    const double rxd[3] = {r[1] * d[2] - r[2] * d[1], r[2] * d[0] - r[0] * d[2], r[0] * d[1] - r[1] * d[0]};
    // pM is static, and in the plane the loop sets only two entries, so the third has to be
    // zeroed.
    pM.Zero();
    for (int k = 0; k < nt; k++) pM(k) = cI(k) + fact * (t[k] + rxd[k]);
    return theRenderer.drawLine(pI, pM, 1.0f, 1.0f, 1, 1) + theRenderer.drawLine(pM, pJ, 1.0f, 1.0f, 1, 1);
}
