/*
 * Computes the stiffness, end forces, lumped mass and force derivatives of a linear elastic plane
 * beam in a basic system of three components, and leaves the mapping to global DOFs to the
 * coordinate transformation. setDomain connects the nodes and sets ready; until then stiffness,
 * mass and resisting force come back as zeros. Loads add up in the fixed-end arrays and
 * appliedLoad until clearLoads, and getResistingForce combines them with the forces of the trial
 * displacements. Results are references to work objects, some shared by the whole class, so a
 * caller must use or copy one before the next call.
 */
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/LineElementDrawing.h"
#include "element/beamcolumn/PrismaticFixedEndForces.h"
#include "element/beamcolumn/BeamInertiaForces.h"

#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/RecordChecks.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/beamcolumn/ElasticBeamConnect.h"
#include "element/crdtransf/CrdTransf.h"
#include "element/crdtransf/FrameGeometryCheck.h"
#include "recorder/ElementResponse.h"

// Shared by the whole class: each method forms this matrix right before handing it to the
// transformation, and no element can count on finding its own values here later.
Matrix ElasticBeam2d::basicStiffness(3, 3);
Matrix ElasticBeam2d::elementMatrix(6, 6);
Vector ElasticBeam2d::elementVector(6);

// The element works on its own copy of the transformation. If the copy fails, crdTransf stays
// null, which is why later methods test it or ready before using it.
ElasticBeam2d::ElasticBeam2d(int tag, double a, double e, double i, int Nd1, int Nd2, CrdTransf &coordTransf,
                             double alph, double depth, double r)
    : Element(tag, 2000), A(a), E(e), I(i), alpha(alph), d(depth), rho(r), appliedLoad(6), basicForce(3),
      nodeTags(2), crdTransf(nullptr), ready(false) {
    nodeTags(0) = Nd1;
    nodeTags(1) = Nd2;
    crdTransf = coordTransf.getCopy2d();
    if (crdTransf == nullptr)
        errorStream << "ElasticBeam2d::ElasticBeam2d -- failed to get copy of coordinate transformation\n";
    for (int k = 0; k < 3; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
    theNodes[0] = theNodes[1] = nullptr;
}

ElasticBeam2d::ElasticBeam2d()
    : Element(0, 2000), A(0), E(0), I(0), alpha(0), d(0), rho(0), appliedLoad(6), basicForce(3), nodeTags(2),
      crdTransf(nullptr), ready(false) {
    for (int k = 0; k < 3; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
    theNodes[0] = theNodes[1] = nullptr;
}

// crdTransf is owned, whether copied in the constructor or made by the broker in recvSelf; the
// nodes are only pointed to.
ElasticBeam2d::~ElasticBeam2d() { delete crdTransf; }

int ElasticBeam2d::checkSetDomain(Domain *theDomain) {
    return frameElementFits(theDomain, nodeTags, 3, crdTransf, false, "ElasticBeam2d", getTag());
}

void ElasticBeam2d::setDomain(Domain *theDomain) {
    ready = connectElasticBeam(*this, theDomain, nodeTags, theNodes, 3, crdTransf, "ElasticBeam2d");
    // the stiffness formed as the element joins, so that one beyond the range of a double (E I / L
    // overflowing) is refused there rather than in the first tangent an analysis or a subdomain forms
    if (ready)
        formBasicStiffness(crdTransf->getUndeformedLength());
}

int ElasticBeam2d::commitState() {
    int retVal = Element::commitState();
    if (retVal != 0)
        errorStream << "ElasticBeam2d::commitState () - failed in base class";
    if (crdTransf != nullptr)
        retVal += crdTransf->commitState();
    return retVal;
}

int ElasticBeam2d::revertToLastCommit() { return crdTransf != nullptr ? crdTransf->revertToLastCommit() : 0; }

int ElasticBeam2d::revertToStart() { return crdTransf != nullptr ? crdTransf->revertToStart() : 0; }

int ElasticBeam2d::update() { return ready ? crdTransf->update() : 0; }

// The digits in EIoverL2 and EIoverL4 are factors, not powers of L: 2EI/L and 4EI/L. With E = 100,
// A = 2, I = 3 and L = 5, EoverL is 20, the axial term 40, the coupling term 120 and the diagonal
// bending term 240. All nine entries are written, since the matrix may still hold another
// element's values.
void ElasticBeam2d::formBasicStiffness(double L) {
    const double EoverL = E / L;
    const double EAoverL = A * EoverL;
    const double EIoverL2 = 2.0 * I * EoverL;
    const double EIoverL4 = 2.0 * EIoverL2;
    Matrix &kb = basicStiffness;
    kb(0, 0) = EAoverL;
    kb(0, 1) = kb(0, 2) = kb(1, 0) = kb(2, 0) = 0.0;
    kb(1, 1) = kb(2, 2) = EIoverL4;
    kb(1, 2) = kb(2, 1) = EIoverL2;
}

// Uses the same coefficients as formBasicStiffness, so the two must change together. The
// displacements are those of the transformation's last update. With 2EI/L = 120, 4EI/L = 240 and
// rotations 0.01 and 0, the moments are 2.4 and 1.2 before the fixed-end parts are added.
void ElasticBeam2d::computeBasicForce() {
    const double L = crdTransf->getUndeformedLength();
    const Vector &v = crdTransf->getBasicTrialDisp();
    const double EoverL = E / L;
    const double EAoverL = A * EoverL;
    const double EIoverL2 = 2.0 * I * EoverL;
    const double EIoverL4 = 2.0 * EIoverL2;
    basicForce(0) = EAoverL * v(0) + fixedEndForces[0];
    basicForce(1) = EIoverL4 * v(1) + EIoverL2 * v(2) + fixedEndForces[1];
    basicForce(2) = EIoverL2 * v(1) + EIoverL4 * v(2) + fixedEndForces[2];
}

const Matrix &ElasticBeam2d::getTangentStiff() {
    if (!ready) {
        elementMatrix.Zero();
        return elementMatrix;
    }
    // The force is refreshed first because the transformation takes it together with the
    // stiffness, and both should belong to the same state.
    computeBasicForce();
    formBasicStiffness(crdTransf->getUndeformedLength());
    return crdTransf->getGlobalStiffMatrix(basicStiffness, basicForce);
}

const Matrix &ElasticBeam2d::getInitialStiff() {
    if (!ready) {
        elementMatrix.Zero();
        return elementMatrix;
    }
    formBasicStiffness(crdTransf->getUndeformedLength());
    return crdTransf->getInitialGlobalStiffMatrix(basicStiffness);
}

const Matrix &ElasticBeam2d::getMass() {
    // Half the member mass goes to each node: rho = 2 and L = 5 give m = 5. ready is tested first,
    // because the length may be asked for only once the element is connected.
    const double m = ready && rho > 0.0 ? 0.5 * rho * crdTransf->getUndeformedLength() : 0.0;
    formBeamLumpedMass(elementMatrix, m, 2);
    return elementMatrix;
}

// addLoad and addInertiaLoadToUnbalance add to what is there, so loads applied again without this
// call would count twice.
void ElasticBeam2d::clearLoads() {
    appliedLoad.Zero();
    for (int k = 0; k < 3; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
}

int ElasticBeam2d::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    const Vector &data = theLoad->getData(type);
    const double L = crdTransf != nullptr ? crdTransf->getUndeformedLength() : 0.0;
    if (addPrismaticFixedEndForces2d(type, data, loadFactor, L, fixedEndForces, fixedEndReactions))
        return 0;
    if (type == 8) {
        // Temperature changes at top and bottom of each end. The through-depth difference dT varies
        // linearly along the member; its free curvature -alpha dT/d, restrained at fixed ends, gives
        //   M_I = -c dT_I,  M_J = +c dT_J,  c = E alpha I / d,
        // moments in self-equilibrium with no transverse reactions; the mean temperature gives
        // N = -alpha T_mean E A. Without expansion (alpha 0, the short form of the command) the load
        // strains nothing, whatever d is; the command gives no expansion without a depth.
        const double T1top = data(0) * loadFactor, T1bot = data(1) * loadFactor;
        const double T2top = data(2) * loadFactor, T2bot = data(3) * loadFactor;
        // The test on d keeps the division away from zero. With c = 2 and both ends at 30 on top
        // and 10 at the bottom, M1 = -40 and M2 = 40, which cancel in the shear (M1 + M2) / L.
        const double c = alpha != 0.0 && d != 0.0 ? E * (alpha / d) * I : 0.0;
        const double M1 = -c * (T1top - T1bot);
        const double M2 = c * (T2top - T2bot);
        // The bracket is the mean of the four temperatures: tops of 30 and bottoms of 10 give (30
        // + 10) / 2 = 20. Restrained expansion compresses the member, so F is subtracted from an
        // axial force that is positive in tension.
        const double F = alpha * ((T2top + T1top) / 2.0 + (T2bot + T1bot) / 2.0) / 2.0 * E * A;
        fixedEndForces[0] -= F;
        fixedEndForces[1] += M1;
        fixedEndForces[2] += M2;
    } else {
        errorStream << "ElasticBeam2d::addLoad()  -- load type unknown for element with tag: " << getTag() << "\n";
        return -1;
    }
    return 0;
}

int ElasticBeam2d::addInertiaLoadToUnbalance(const Vector &accel) {
    if (rho == 0.0 || !ready)
        return 0;
    return addBeamInertiaLoad(appliedLoad, theNodes, accel, 0.5 * rho * crdTransf->getUndeformedLength(), 2,
                              "ElasticBeam2d");
}

const Vector &ElasticBeam2d::getResistingForce() {
    if (!ready) {
        elementVector.Zero();
        return elementVector;
    }
    // Must come before computeBasicForce, which reads the trial displacements from the
    // transformation; the result then follows the nodes even if update() was not called since they
    // moved.
    crdTransf->update();
    computeBasicForce();
    double p0Data[3] = {fixedEndReactions[0], fixedEndReactions[1], fixedEndReactions[2]};
    Vector p0(p0Data, 3);
    elementVector = crdTransf->getGlobalResistingForce(basicForce, p0);
    // appliedLoad is already in global DOFs, so it is subtracted after the mapping, while member
    // loads enter before it through basicForce and p0.
    elementVector.addVector(1.0, appliedLoad, -1.0);
    return elementVector;
}

const Vector &ElasticBeam2d::getResistingForceIncInertia() {
    getResistingForce();
    if (!ready)
        return elementVector;
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0) {
        // the damping forces are formed in the base pools, never in elementVector
        const Vector &damp = getDampingForces();
        elementVector.addVector(1.0, damp, 1.0);
    }
    // The mass is lumped, so each node's acceleration acts on its own translations; slots 2 and 5,
    // the end moments, get no inertia term.
    if (rho != 0.0) {
        const Vector &accel1 = theNodes[0]->getTrialAccel();
        const Vector &accel2 = theNodes[1]->getTrialAccel();
        const double m = 0.5 * rho * crdTransf->getUndeformedLength();
        elementVector(0) += m * accel1(0);
        elementVector(1) += m * accel1(1);
        elementVector(3) += m * accel2(0);
        elementVector(4) += m * accel2(1);
    }
    return elementVector;
}

// Record: a Vector of 15 (A, E, I, rho, tag, nodes, the transformation's class and database
// tags, alpha, d, the four Rayleigh factors), then the transformation.
int ElasticBeam2d::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(15);
    if (crdTransf == nullptr) {
        errorStream << "ElasticBeam2d::sendSelf -- could not send CoordTransf\n";
        return -1;
    }
    // The tag is settled before slot 8 is filled, since recvSelf gives that number to its
    // transformation before receiving it.
    if (crdTransf->getDbTag() == 0) {
        int dbTag = theChannel.getDbTag();
        if (dbTag != 0) crdTransf->setDbTag(dbTag);
    }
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
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticBeam2d::sendSelf -- could not send data Vector\n";
        return res;
    }
    int res2 = crdTransf->sendSelf(commitTag, theChannel);
    if (res2 < 0) {
        errorStream << "ElasticBeam2d::sendSelf -- could not send CoordTransf\n";
        return res2;
    }
    return res + res2;
}

int ElasticBeam2d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(15);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticBeam2d::recvSelf -- could not receive data Vector\n";
        return res;
    }
    int tag, node1, node2, transfClass, transfDbTag;
    if (!RecordChecks::storedInts(data, 4, {&tag, &node1, &node2, &transfClass, &transfDbTag})) {
        errorStream << "ElasticBeam2d::recvSelf -- could not receive data Vector\n";
        return -1;
    }
    // Values go into locals first and reach the members only after the checks on this Vector pass,
    // so a refused record leaves A, E, I, rho, alpha and d as they were.
    double v[6];
    if (!RecordChecks::storedDoubles(data, "ElasticBeam2d", tag,
                                     {{0, &v[0], "A"},
                                      {1, &v[1], "E"},
                                      {2, &v[2], "I"},
                                      {3, &v[3], "rho", RecordChecks::nonNegative},
                                      {9, &v[4], "alpha"},
                                      {10, &v[5], "d"}}) ||
        !takeDampingFactorsFromRecord(data, 11, "ElasticBeam2d", tag))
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
    // A transformation of the right class is reused; otherwise the broker makes a new one, which
    // must be two-dimensional to suit nodes of 3 DOFs.
    if (crdTransf == nullptr || crdTransf->getClassTag() != transfClass) {
        delete crdTransf;
        crdTransf = theBroker.getCrdTransf(transfClass);
        if (crdTransf == nullptr || crdTransf->getDimension() != 2) {
            // a program end in the original form: here a failed receive
            errorStream << "ElasticBeam2d::recvSelf -- could not get a CrdTransf2d\n";
            return -1;
        }
    }
    crdTransf->setDbTag(transfDbTag);
    int res2 = crdTransf->recvSelf(commitTag, theChannel, theBroker);
    if (res2 < 0) {
        errorStream << "ElasticBeam2d::recvSelf -- could not receive CoordTransf\n";
        return res + res2;
    }
    crdTransf->revertToLastCommit();
    return res + res2;
}

void ElasticBeam2d::Print(TVL_Stream &s, int flag) {
    if (flag == -1) {
        s << "EL_BEAM\t" << getTag() << "\t" << 0 << "\t" << 0 << "\t" << nodeTags(0) << "\t" << nodeTags(1)
          << "\t0\t0.0000000\n";
        return;
    }
    // Called to refresh basicForce, from which the end forces below are built.
    getResistingForce();
    const double L = ready ? crdTransf->getUndeformedLength() : 1.0;
    // Shear from moment equilibrium: end moments of 30 and 10 on L = 4 give V = 10, which enters
    // as +10 at end 1 and -10 at end 2, each with its member-load reaction added.
    const double V = (basicForce(1) + basicForce(2)) / L;
    s << "\nElasticBeam2d: " << getTag() << "\n";
    s << "\tConnected Nodes: " << nodeTags;
    s << "\tCoordTransf: " << (crdTransf != nullptr ? crdTransf->getTag() : 0) << "\n";
    s << "\tmass density:  " << rho << "\n";
    s << "\tEnd 1 Forces (P V M): " << fixedEndReactions[0] - basicForce(0) << " " << V + fixedEndReactions[1]
      << " " << basicForce(1) << "\n";
    s << "\tEnd 2 Forces (P V M): " << basicForce(0) << " " << fixedEndReactions[2] - V << " " << basicForce(2)
      << "\n";
}

// The ids 2, 3 and 4 must match the cases of getResponse, and the Vector sizes the values filled
// there. An unknown word, or none, returns null with the output element still closed.
Response *ElasticBeam2d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "ElasticBeam2d");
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

int ElasticBeam2d::getResponse(int responseID, Information &eleInfo) {
    // the forces of the current trial state (as the 3-D element does), never those of an older iteration
    getResistingForce();
    switch (responseID) {
    case 2:
        return eleInfo.setVector(getResistingForce());
    case 3: {
        const double L = ready ? crdTransf->getUndeformedLength() : 1.0;
        const double V = (basicForce(1) + basicForce(2)) / L;
        // The same end forces as in Print, ordered to match the labels N, V, M that setResponse
        // writes for each end.
        double local[6] = {fixedEndReactions[0] - basicForce(0), V + fixedEndReactions[1], basicForce(1),
                           basicForce(0), fixedEndReactions[2] - V, basicForce(2)};
        return eleInfo.setVector(Vector(local, 6));
    }
    case 4:
        return eleInfo.setVector(basicForce);
    default:
        return -1;
    }
}

int ElasticBeam2d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "E") == 0)
        return param.addTarget(1, this);
    if (strcmp(argv[0], "A") == 0)
        return param.addTarget(2, this);
    if (strcmp(argv[0], "I") == 0)
        return param.addTarget(3, this);
    return -1;
}

// Nothing is recomputed here, because each tangent or force call forms its stiffness and
// basicForce anew from E, A and I.
int ElasticBeam2d::updateParameter(int parameterID, Information &info) {
    switch (parameterID) {
    case 1:
        E = info.theDouble;
        return 0;
    case 2:
        A = info.theDouble;
        return 0;
    case 3:
        I = info.theDouble;
        return 0;
    default:
        return -1;
    }
}

// One line between the displaced (or mode-shape) end points.
int ElasticBeam2d::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], displayMode, fact, 2);
}

// The argument is not used: activeParameter picks the derivative, and a value outside 1 to 3 gives
// zeros.
const Vector &ElasticBeam2d::getResistingForceSensitivity(int) {
    if (!ready || activeParameter < 1 || activeParameter > 3) {
        elementVector.Zero();
        return elementVector;
    }
    const double L = crdTransf->getUndeformedLength();
    const Vector &v = crdTransf->getBasicTrialDisp();
    const double dE = activeParameter == 1 ? 1.0 : 0.0;
    const double dA = activeParameter == 2 ? 1.0 : 0.0;
    const double dI = activeParameter == 3 ? 1.0 : 0.0;
    // Product rule on EA/L and EI/L. For E with A = 2, I = 3 and L = 5, dEA is 0.4 and dEI 0.6;
    // rotations 0.01 and 0 then give moment derivatives 0.024 and 0.012, which times E = 100 are
    // the moments 2.4 and 1.2 themselves.
    const double dEA = (dE * A + E * dA) / L, dEI = (dE * I + E * dI) / L;
    double dqData[3] = {dEA * v(0), 4.0 * dEI * v(1) + 2.0 * dEI * v(2), 2.0 * dEI * v(1) + 4.0 * dEI * v(2)};
    double p0Data[3] = {0.0, 0.0, 0.0};
    const Vector dq(dqData, 3), p0(p0Data, 3);
    elementVector = crdTransf->getGlobalResistingForce(dq, p0);
    return elementVector;
}

void ElasticBeam2d::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    // Type 8 is the temperature case of addLoad, whose c and F contain E, A and I, while the
    // derivative above covers only the stiffness part.
    if (takesElementLoad(8))
        audit.refuse(SensitivityAudit::name(this) +
                     " takes a temperature load, whose end forces follow E, A and I and are not differentiated");
}
