/*
 * Linear elastic 2D beam-column whose bending stiffness comes from three coefficients, K11, K33
 * and K44, multiplied by EI/L. A coordinate transformation owned by the element turns nodal motion
 * into three basic deformations (one axial, two end rotations). The element turns these into basic
 * forces q, and the transformation maps q and the basic stiffness back to six global DOFs.
 * setDomain must succeed before any of this runs: it sets ready, and until then stiffness, mass
 * and forces come back as zero. Element loads accumulate in q0 and p0 and inertia loads in Q,
 * until clearLoads resets them.
 */
#include "element/beamcolumn/ModElasticBeam2d.h"
#include "element/LineElementDrawing.h"
#include "element/beamcolumn/PrismaticFixedEndForces.h"
#include "element/beamcolumn/BeamInertiaForces.h"

#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/crdtransf/CrdTransf.h"
#include "element/crdtransf/FrameGeometryCheck.h"
#include "recorder/ElementResponse.h"

// Shared by all instances of the class. A reference returned from elementMatrix or elementVector
// holds its values only until another element of this class fills the same storage, so a caller
// must use or copy the result first.
Matrix ModElasticBeam2d::kb(3, 3);
Matrix ModElasticBeam2d::elementMatrix(6, 6);
Vector ModElasticBeam2d::elementVector(6);

// Both constructors leave ready false and the node pointers null; setDomain fills them in later
// from nodeTags.
ModElasticBeam2d::ModElasticBeam2d(int tag, double a, double e, double i, int Nd1, int Nd2, double k11, double k33,
                                   double k44, CrdTransf &coordTransf, double alph, double depth, double r)
    : Element(tag, 2005), A(a), E(e), I(i), K11(k11), K33(k33), K44(k44), alpha(alph), d(depth), rho(r), Q(6), q(3),
      nodeTags(2), crdTransf(nullptr), ready(false) {
    nodeTags(0) = Nd1;
    nodeTags(1) = Nd2;
    // The element keeps its own copy, which the destructor deletes. If the copy fails the pointer
    // stays null, and setDomain then refuses to mark the element ready.
    crdTransf = coordTransf.getCopy2d();
    if (crdTransf == nullptr)
        errorStream << "ModElasticBeam2d::ModElasticBeam2d -- failed to get copy of coordinate transformation\n";
    for (int k = 0; k < 3; k++)
        q0[k] = p0[k] = 0.0;
    theNodes[0] = theNodes[1] = nullptr;
}

// Blank element for recvSelf to fill. With no transformation yet, methods that can run before
// setDomain have to test crdTransf or ready.
ModElasticBeam2d::ModElasticBeam2d()
    : Element(0, 2005), A(0), E(0), I(0), K11(0), K33(0), K44(0), alpha(0), d(0), rho(0), Q(6), q(3), nodeTags(2),
      crdTransf(nullptr), ready(false) {
    for (int k = 0; k < 3; k++)
        q0[k] = p0[k] = 0.0;
    theNodes[0] = theNodes[1] = nullptr;
}

ModElasticBeam2d::~ModElasticBeam2d() { delete crdTransf; }

int ModElasticBeam2d::checkSetDomain(Domain *theDomain) {
    // The 3 is the DOF count per node, the same number setDomain insists on.
    return frameElementFits(theDomain, nodeTags, 3, crdTransf, false, "ModElasticBeam2d", getTag());
}

void ModElasticBeam2d::setDomain(Domain *theDomain) {
    // Cleared first so that any early return below leaves the element inert, even if it was
    // attached successfully before.
    ready = false;
    if (theDomain == nullptr) {
        errorStream << "ModElasticBeam2d::setDomain -- Domain is null\n";
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    for (int k = 0; k < 2; k++) {
        theNodes[k] = theDomain->getNode(nodeTags(k));
        if (theNodes[k] == nullptr) {
            errorStream << "ModElasticBeam2d::setDomain -- Node " << k + 1 << ": " << nodeTags(k)
                        << " does not exist\n";
            return;
        }
        // Two translations and one rotation per node are assumed by the fixed 6x6 and 6-entry
        // layouts.
        if (theNodes[k]->getDofCount() != 3) {
            errorStream << "ModElasticBeam2d::setDomain -- Node " << k + 1 << ": " << nodeTags(k)
                        << " has incorrect number of DOF\n";
            return;
        }
    }
    DomainComponent::setDomain(theDomain);
    // Needs both nodes, so it follows the lookup loop. The transformation has no usable length
    // until this call succeeds.
    if (crdTransf == nullptr || crdTransf->initialize(theNodes[0], theNodes[1]) != 0) {
        errorStream << "ModElasticBeam2d::setDomain -- Error initializing coordinate transformation\n";
        return;
    }
    // The stiffness terms divide by this length, so a zero-length element never becomes ready.
    if (crdTransf->getUndeformedLength() == 0.0) {
        errorStream << "ModElasticBeam2d::setDomain -- Element has zero length\n";
        return;
    }
    ready = true;
}

int ModElasticBeam2d::commitState() {
    int retVal = Element::commitState();
    if (retVal != 0)
        errorStream << "ModElasticBeam2d::commitState () - failed in base class";
    // The transformation carries its own committed state and must commit along with the element.
    // Return codes are summed, so a base class failure is still reported.
    if (crdTransf != nullptr)
        retVal += crdTransf->commitState();
    return retVal;
}

int ModElasticBeam2d::revertToLastCommit() { return crdTransf != nullptr ? crdTransf->revertToLastCommit() : 0; }

int ModElasticBeam2d::revertToStart() { return crdTransf != nullptr ? crdTransf->revertToStart() : 0; }

int ModElasticBeam2d::update() { return ready ? crdTransf->update() : 0; }

// Fills the shared kb from scratch. Axial action is uncoupled from bending, and K44 ties the two
// end rotations together symmetrically. With K11 = K33 = 4 and K44 = 2 this is the ordinary
// prismatic beam: for EI/L = 100 the bending block is 400, 200, 200, 400.
void ModElasticBeam2d::formBasicStiffness(double L) {
    const double EIoverL = E * I / L;
    kb.Zero();
    kb(0, 0) = E * A / L;
    kb(1, 1) = K11 * EIoverL;
    kb(2, 2) = K33 * EIoverL;
    kb(1, 2) = kb(2, 1) = K44 * EIoverL;
}

// Computes q = kb v + q0 term by term, without touching the shared kb, so its coefficients must
// stay in step with formBasicStiffness. It requires an initialized transformation; callers check
// ready first. For EI/L = 100, K11 = 4, K44 = 2 and v = (0, 0.01, 0), the end moments are 4 and 2
// plus their q0 parts.
void ModElasticBeam2d::computeBasicForce() {
    const double L = crdTransf->getUndeformedLength();
    const Vector &v = crdTransf->getBasicTrialDisp();
    const double EIoverL = E * I / L;
    q(0) = E * A / L * v(0) + q0[0];
    q(1) = K11 * EIoverL * v(1) + K44 * EIoverL * v(2) + q0[1];
    q(2) = K44 * EIoverL * v(1) + K33 * EIoverL * v(2) + q0[2];
}

const Matrix &ModElasticBeam2d::getTangentStiff() {
    if (!ready) {
        elementMatrix.Zero();
        return elementMatrix;
    }
    // The transformation takes q as well as kb, so the forces are refreshed from its current trial
    // deformations before the call.
    computeBasicForce();
    formBasicStiffness(crdTransf->getUndeformedLength());
    return crdTransf->getGlobalStiffMatrix(kb, q);
}

const Matrix &ModElasticBeam2d::getInitialStiff() {
    if (!ready) {
        elementMatrix.Zero();
        return elementMatrix;
    }
    // The same kb as the tangent uses, since the section is linear; only the mapping differs, as
    // it takes no forces.
    formBasicStiffness(crdTransf->getUndeformedLength());
    return crdTransf->getInitialGlobalStiffMatrix(kb);
}

const Matrix &ModElasticBeam2d::getMass() {
    // Half of the total mass rho L goes to each end. An element that is not ready, or has no
    // positive rho, gets m = 0.
    const double m = ready && rho > 0.0 ? 0.5 * rho * crdTransf->getUndeformedLength() : 0.0;
    formBeamLumpedMass(elementMatrix, m, 2);
    return elementMatrix;
}

void ModElasticBeam2d::clearLoads() {
    Q.Zero();
    for (int k = 0; k < 3; k++)
        q0[k] = p0[k] = 0.0;
}

// Adds to q0 and p0, so several loads in one step superpose. Here q0 holds fixed-end basic forces,
// and p0 holds the axial reaction at end 1 followed by the shears at ends 1 and 2.
int ModElasticBeam2d::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    const Vector &data = theLoad->getData(type);
    const double L = crdTransf != nullptr ? crdTransf->getUndeformedLength() : 0.0;
    // The shared helper gets the first try at the load type; only what it declines reaches the
    // temperature branch.
    if (addPrismaticFixedEndForces2d(type, data, loadFactor, L, q0, p0))
        return 0;
    if (type == 8) {
        // Temperatures at top and bottom of each end. The free curvature alpha dT(x) / d varies linearly
        // along the member; fully restrained it leaves the moment M(x) = c dT(x), c = E alpha I / d, so
        //   q0 = (-alpha E A T_mean, -c dT_I, +c dT_J),
        // whose end shear (q1 + q2) / L the basic system carries itself (no span reactions).
        const double T1top = data(0) * loadFactor, T1bot = data(1) * loadFactor;
        const double T2top = data(2) * loadFactor, T2bot = data(3) * loadFactor;
        // A zero depth turns off the gradient part and avoids the division; the uniform axial part
        // still applies.
        const double c = d != 0.0 ? alpha * E * I / d : 0.0;
        // Mean of the four temperatures. With 30 on top and 10 at the bottom of both ends the mean
        // is 20, so q0 changes by -20 alpha E A axially and by -20c and +20c in the moments, which
        // sum to zero and give no shear.
        const double F = alpha * E * A * ((T2bot + T1bot) / 2.0 + (T2top + T1top) / 2.0) / 2.0;
        q0[0] -= F;
        q0[1] -= c * (T1top - T1bot);
        q0[2] += c * (T2top - T2bot);
    } else {
        errorStream << "ModElasticBeam2d::addLoad()  -- load type unknown for element with tag: " << getTag()
                    << "\n";
        return -1;
    }
    return 0;
}

int ModElasticBeam2d::addInertiaLoadToUnbalance(const Vector &accel) {
    if (rho == 0.0 || !ready)
        return 0;
    // The lumped nodal mass matches getMass. The result goes into Q, which getResistingForce
    // subtracts.
    return addBeamInertiaLoad(Q, theNodes, accel, 0.5 * rho * crdTransf->getUndeformedLength(), 2,
                              "ModElasticBeam2d");
}

const Vector &ModElasticBeam2d::getResistingForce() {
    if (!ready) {
        elementVector.Zero();
        return elementVector;
    }
    // Brings the basic deformations up to the current nodal displacements before q is computed
    // from them.
    crdTransf->update();
    computeBasicForce();
    double p0Data[3] = {p0[0], p0[1], p0[2]};
    Vector p0Vec(p0Data, 3);
    // p0 goes in beside q because the end reactions of span loads cannot be recovered from the
    // three basic forces alone.
    elementVector = crdTransf->getGlobalResistingForce(q, p0Vec);
    // Q is an applied load, so it enters the resisting force with a minus sign.
    elementVector.addVector(1.0, Q, -1.0);
    return elementVector;
}

const Vector &ModElasticBeam2d::getResistingForceIncInertia() {
    // Leaves the static part in elementVector; damping and inertia are then added onto it in
    // place.
    getResistingForce();
    if (!ready)
        return elementVector;
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0) {
        const Vector &damp = getDampingForces();  // formed in the base pools, never in elementVector
        elementVector.addVector(1.0, damp, 1.0);
    }
    if (rho != 0.0) {
        const Vector &accel1 = theNodes[0]->getTrialAccel();
        const Vector &accel2 = theNodes[1]->getTrialAccel();
        // Only translations receive inertia, so entries 2 and 5 are skipped. With rho = 2 and L =
        // 3, m is 3 at each node.
        const double m = 0.5 * rho * crdTransf->getUndeformedLength();
        elementVector(0) += m * accel1(0);
        elementVector(1) += m * accel1(1);
        elementVector(3) += m * accel2(0);
        elementVector(4) += m * accel2(1);
    }
    return elementVector;
}

int ModElasticBeam2d::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(18);
    if (crdTransf == nullptr) {
        errorStream << "ModElasticBeam2d::sendSelf -- could not send CoordTransf\n";
        return -1;
    }
    // The transformation stores its own record, so it needs a database tag before slot 8 is
    // filled; the receiver uses that slot to find the record. A zero from the channel leaves the
    // tag unset.
    if (crdTransf->getDbTag() == 0) {
        const int dbTag = theChannel.getDbTag();
        if (dbTag != 0)
            crdTransf->setDbTag(dbTag);
    }
    // Slot order is a contract with recvSelf: 4 to 8 hold integers stored as doubles, and 11 to 14
    // the damping factors. Change both methods together.
    data(0) = A;
    data(1) = E;
    data(2) = I;
    data(3) = rho;
    data(4) = getTag();
    data(5) = nodeTags(0);
    data(6) = nodeTags(1);
    data(7) = crdTransf->getClassTag();
    data(8) = crdTransf->getDbTag();
    data(9) = alpha;
    data(10) = d;
    data(11) = alphaM;
    data(12) = betaK;
    data(13) = betaK0;
    data(14) = betaKc;
    data(15) = K11;
    data(16) = K33;
    data(17) = K44;
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ModElasticBeam2d::sendSelf -- could not send data Vector\n";
        return res;
    }
    const int res2 = crdTransf->sendSelf(commitTag, theChannel);
    if (res2 < 0) {
        errorStream << "ModElasticBeam2d::sendSelf -- could not send CoordTransf\n";
        return res2;
    }
    return res + res2;
}

int ModElasticBeam2d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(18);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ModElasticBeam2d::recvSelf -- could not receive data Vector\n";
        return res;
    }
    int tag, node1, node2, transfClass, transfDbTag;
    // Reads five consecutive integers starting at slot 4, in the order sendSelf wrote them.
    if (!RecordChecks::storedInts(data, 4, {&tag, &node1, &node2, &transfClass, &transfDbTag})) {
        errorStream << "ModElasticBeam2d::recvSelf -- could not receive data Vector\n";
        return -1;
    }
    double v[9];
    if (!RecordChecks::storedDoubles(data, "ModElasticBeam2d", tag,
                                     {{0, &v[0], "A"},
                                      {1, &v[1], "E"},
                                      {2, &v[2], "I"},
                                      {3, &v[3], "rho", RecordChecks::nonNegative},
                                      {9, &v[4], "alpha"},
                                      {10, &v[5], "d"},
                                      {15, &v[6], "K11"},
                                      {16, &v[7], "K33"},
                                      {17, &v[8], "K44"}}) ||
        !takeDampingFactorsFromRecord(data, 11, "ModElasticBeam2d", tag))
        return -1;
    A = v[0];
    E = v[1];
    I = v[2];
    rho = v[3];
    setTag(tag);
    nodeTags(0) = node1;
    nodeTags(1) = node2;
    alpha = v[4];
    d = v[5];
    K11 = v[6];
    K33 = v[7];
    K44 = v[8];
    // An existing transformation of the right class is reused; otherwise it is replaced by a blank
    // one from the broker, which must be two-dimensional.
    if (crdTransf == nullptr || crdTransf->getClassTag() != transfClass) {
        delete crdTransf;
        crdTransf = theBroker.getCrdTransf(transfClass);
        if (crdTransf == nullptr || crdTransf->getDimension() != 2) {
            errorStream << "ModElasticBeam2d::recvSelf -- could not get a CrdTransf2d\n";
            return -1;
        }
    }
    // Must come before its recvSelf, so that it reads the record sendSelf stored under this tag.
    crdTransf->setDbTag(transfDbTag);
    const int res2 = crdTransf->recvSelf(commitTag, theChannel, theBroker);
    if (res2 < 0) {
        errorStream << "ModElasticBeam2d::recvSelf -- could not receive CoordTransf\n";
        return res + res2;
    }
    crdTransf->revertToLastCommit();
    return res + res2;
}

void ModElasticBeam2d::Print(TVL_Stream &s, int flag) {
    if (flag == -1) {
        s << "EL_BEAM\t" << getTag() << "\t" << 0 << "\t" << 0 << "\t" << nodeTags(0) << "\t" << nodeTags(1)
          << "0\t0.0000000\n";
        return;
    }
    getResistingForce();
    // The length 1.0 only keeps the division below defined while the element is not ready.
    const double L = ready ? crdTransf->getUndeformedLength() : 1.0;
    // Shear from moment equilibrium of the member. With q = (10, 4, 2), L = 3 and p0 = 0, V is 2:
    // end 1 shows -10, 2, 4 and end 2 shows 10, -2, 2.
    const double V = (q(1) + q(2)) / L;
    s << "\nModElasticBeam2d: " << getTag() << "\n";
    s << "\tConnected Nodes: " << nodeTags;
    s << "\tCoordTransf: " << (crdTransf != nullptr ? crdTransf->getTag() : 0) << "\n";
    s << "\tmass density:  " << rho << "\n";
    s << "\tEnd 1 Forces (P V M): " << p0[0] - q(0) << " " << V + p0[1] << " " << q(1) << "\n";
    s << "\tEnd 2 Forces (P V M): " << q(0) << " " << p0[2] - V << " " << q(2) << "\n";
}

// The numbers 2, 3 and 4 given to ElementResponse come back as responseID in getResponse, so the
// two methods must agree. An unknown or absent request returns null, but the output tag is still
// closed.
Response *ModElasticBeam2d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "ModElasticBeam2d");
    output.attr("eleTag", getTag());
    output.attr("node1", nodeTags(0));
    output.attr("node2", nodeTags(1));
    if (argc > 0) {
        const char *w = argv[0];
        if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForce") == 0 ||
            strcmp(w, "globalForces") == 0) {
            for (const char *name : {"Px_1", "Py_1", "Mz_1", "Px_2", "Py_2", "Mz_2"})
                output.tag("ResponseType", name);
            theResponse = new ElementResponse(this, 2, Vector(6));
        } else if (strcmp(w, "localForce") == 0 || strcmp(w, "localForces") == 0) {
            for (const char *name : {"N_1", "V_1", "M_1", "N_2", "V_2", "M_2"})
                output.tag("ResponseType", name);
            theResponse = new ElementResponse(this, 3, Vector(6));
        } else if (strcmp(w, "basicForce") == 0 || strcmp(w, "basicForces") == 0) {
            for (const char *name : {"N", "M_1", "M_2"})
                output.tag("ResponseType", name);
            theResponse = new ElementResponse(this, 4, Vector(3));
        }
    }
    output.endTag();
    return theResponse;
}

int ModElasticBeam2d::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 2:
        return eleInfo.setVector(getResistingForce());
    case 3: {
        getResistingForce();  // the forces of the current trial state
        const double L = ready ? crdTransf->getUndeformedLength() : 1.0;
        const double V = (q(1) + q(2)) / L;
        // Same end forces as Print, ordered N, V, M at end 1 and then at end 2, to match the
        // labels written by setResponse.
        double local[6] = {p0[0] - q(0), V + p0[1], q(1), q(0), p0[2] - V, q(2)};
        return eleInfo.setVector(Vector(local, 6));
    }
    case 4:
        // Called for its side effect of refreshing q; the global vector it returns is ignored.
        getResistingForce();
        return eleInfo.setVector(q);
    default:
        return -1;
    }
}

int ModElasticBeam2d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // The position in this list plus one is the parameter ID, and updateParameter must keep its
    // pointers in the same order. "K11" is at index 3, gets ID 4, and so resolves to targets[3],
    // which is &K11.
    const char *names[6] = {"E", "A", "I", "K11", "K33", "K44"};
    for (int k = 0; k < 6; k++)
        if (strcmp(argv[0], names[k]) == 0)
            return param.addTarget(k + 1, this);
    return -1;
}

int ModElasticBeam2d::updateParameter(int parameterID, Information &info) {
    double *targets[6] = {&E, &A, &I, &K11, &K33, &K44};
    // IDs start at 1, so 0 is rejected too. A new value takes effect at the next stiffness or
    // force call, because both are rebuilt from these members each time.
    if (parameterID < 1 || parameterID > 6)
        return -1;
    *targets[parameterID - 1] = info.theDouble;
    return 0;
}

// One line between the displaced (or mode-shape) end points.
int ModElasticBeam2d::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], displayMode, fact, 2);
}
