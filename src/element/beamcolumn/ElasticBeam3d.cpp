/*
 * Computes the stiffness, lumped mass and end forces of a two-node elastic frame element in space
 * from closed-form coefficients of its properties and length. setDomain connects the nodes and the
 * coordinate transformation and sets ready, the flag that decides whether the state methods do
 * real work or give zeros. In an analysis step update() brings the transformation to the trial
 * displacements, computeBasicForce turns them into six basic forces, and the transformation
 * carries these to global axes. Member loads enter through fixed-end forces and reactions, and
 * inertia loads through appliedLoad, until clearLoads resets them. The static arrays are shared by
 * the beams of this class, so a returned reference must be used before another beam is asked.
 */
#include "element/beamcolumn/ElasticBeam3d.h"
#include "element/LineElementDrawing.h"
#include "element/beamcolumn/PrismaticFixedEndForces.h"
#include "element/beamcolumn/SpatialLocalEndForces.h"

#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/beamcolumn/ElasticBeamConnect.h"
#include "element/crdtransf/CrdTransf.h"
#include "element/crdtransf/FrameGeometryCheck.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"

// Scratch storage common to the beams of this class, refilled on use. No method may rely on what
// an earlier call left here, which is why the tangent reforms basicStiffness although setDomain
// has already formed it once.
Matrix ElasticBeam3d::basicStiffness(6, 6);
Matrix ElasticBeam3d::elementMatrix(12, 12);
Vector ElasticBeam3d::elementVector(12);

// The transformation passed in serves as a prototype: the element keeps its own copy and deletes
// it in the destructor. If the copy fails the element still exists, but setDomain cannot make it
// ready.
ElasticBeam3d::ElasticBeam3d(int tag, double a, double e, double g, double jx, double iy, double iz, int Nd1,
                             int Nd2, CrdTransf &coordTransf, double r, int secTag)
    : Element(tag, 3000), A(a), E(e), G(g), Jx(jx), Iy(iy), Iz(iz), rho(r), sectionTag(secTag), appliedLoad(12),
      basicForce(6), nodeTags(2), crdTransf(nullptr), ready(false) {
    nodeTags(0) = Nd1;
    nodeTags(1) = Nd2;
    crdTransf = coordTransf.getCopy3d();
    if (crdTransf == nullptr)
        errorStream << "ElasticBeam3d::ElasticBeam3d -- failed to get copy of coordinate transformation\n";
    for (int k = 0; k < 5; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
    theNodes[0] = theNodes[1] = nullptr;
}

// With E = G = 1 the section's rigidities are stored directly in A, Iz, Iy and Jx, so that
// products such as E * Iz in the later formulas give the section stiffness unchanged. The section
// is read here and not kept, apart from its tag.
ElasticBeam3d::ElasticBeam3d(int tag, int Nd1, int Nd2, SectionForceDeformation &section, CrdTransf &coordTransf,
                             double r)
    : Element(tag, 3000), A(0), E(1.0), G(1.0), Jx(0), Iy(0), Iz(0), rho(r), sectionTag(section.getTag()),
      appliedLoad(12), basicForce(6), nodeTags(2), crdTransf(nullptr), ready(false) {
    const ID &code = section.getType();
    const Matrix &ks = section.getInitialTangent();
    // Just the diagonal terms are taken, so coupling between section resultants does not reach the
    // beam. For codes (2, 1, 4) with diagonal 1e6, 2e4, 1e4 the loop gives A = 1e6, Iz = 2e4 and
    // Iy = 1e4, and leaves Jx at 0 for the test below.
    for (int i = 0; i < section.getOrder(); i++) {
        switch (code(i)) {
        case 1:  // Mz
            Iz = ks(i, i);
            break;
        case 2:  // P
            A = ks(i, i);
            break;
        case 4:  // My
            Iy = ks(i, i);
            break;
        case 6:  // T
            Jx = ks(i, i);
            break;
        // Other resultants, shear for instance, have no counterpart in this element and are passed
        // over.
        default:
            break;
        }
    }
    // A zero torsional rigidity would give a zero twist row in the basic stiffness and could make
    // the structure singular about the beam axis. The large value keeps the twist close to zero
    // instead.
    if (Jx == 0.0) {
        errorStream << "ElasticBeam3d::ElasticBeam3d -- no torsion in section -- setting GJ = 1.0e10\n";
        Jx = 1.0e10;
    }
    nodeTags(0) = Nd1;
    nodeTags(1) = Nd2;
    crdTransf = coordTransf.getCopy3d();
    if (crdTransf == nullptr)
        errorStream << "ElasticBeam3d::ElasticBeam3d -- failed to get copy of coordinate transformation\n";
    for (int k = 0; k < 5; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
    theNodes[0] = theNodes[1] = nullptr;
}

// Makes an empty element for recvSelf to fill. It has no transformation yet, so the methods that
// may run before setDomain test ready or the pointer first.
ElasticBeam3d::ElasticBeam3d()
    : Element(0, 3000), A(0), E(0), G(0), Jx(0), Iy(0), Iz(0), rho(0), sectionTag(0), appliedLoad(12),
      basicForce(6), nodeTags(2), crdTransf(nullptr), ready(false) {
    for (int k = 0; k < 5; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
    theNodes[0] = theNodes[1] = nullptr;
}

ElasticBeam3d::~ElasticBeam3d() { delete crdTransf; }

int ElasticBeam3d::checkSetDomain(Domain *theDomain) {
    return frameElementFits(theDomain, nodeTags, 6, crdTransf, true, "ElasticBeam3d", getTag());
}

// A failed connection leaves ready false, after which the stiffness, mass and resisting force
// methods return zeros rather than using missing nodes or an unset length.
void ElasticBeam3d::setDomain(Domain *theDomain) {
    ready = connectElasticBeam(*this, theDomain, nodeTags, theNodes, 6, crdTransf, "ElasticBeam3d");
    // the stiffness formed as the element joins, so that one beyond the range of a double (E I / L
    // overflowing) is refused there rather than in the first tangent an analysis or a subdomain forms
    if (ready)
        formBasicStiffness(crdTransf->getUndeformedLength());
}

int ElasticBeam3d::commitState() {
    int retVal = Element::commitState();
    if (retVal != 0)
        errorStream << "ElasticBeam3d::commitState () - failed in base class";
    // The return codes are added, so a nonzero result tells that a part failed but not which one.
    // The beam keeps no history of its own; apart from the base class, the transformation is what
    // has to be committed.
    if (crdTransf != nullptr)
        retVal += crdTransf->commitState();
    return retVal;
}

int ElasticBeam3d::revertToLastCommit() { return crdTransf != nullptr ? crdTransf->revertToLastCommit() : 0; }

int ElasticBeam3d::revertToStart() { return crdTransf != nullptr ? crdTransf->revertToStart() : 0; }

// Must run after the trial displacements change and before forces or tangent are asked for,
// because computeBasicForce reads the transformation's basic displacements without updating them.
int ElasticBeam3d::update() { return ready ? crdTransf->update() : 0; }

// Fills the shared matrix for length L, which must not be zero. The suffixes L2 and L4 mean 2EI/L
// and 4EI/L, not powers of L: with E = 200, Iz = 3 and L = 4, EoverL is 50, the off-diagonal term
// is 300 and the diagonal term is 600.
void ElasticBeam3d::formBasicStiffness(double L) {
    const double EoverL = E / L;
    const double EIzoverL2 = 2.0 * Iz * EoverL;
    const double EIyoverL2 = 2.0 * Iy * EoverL;
    Matrix &kb = basicStiffness;
    // Clears what another beam may have left, since just the nonzero terms are written below.
    kb.Zero();
    kb(0, 0) = A * EoverL;
    kb(1, 1) = kb(2, 2) = 2.0 * EIzoverL2;
    kb(1, 2) = kb(2, 1) = EIzoverL2;
    kb(3, 3) = kb(4, 4) = 2.0 * EIyoverL2;
    kb(3, 4) = kb(4, 3) = EIyoverL2;
    kb(5, 5) = G * Jx / L;
}

void ElasticBeam3d::computeBasicForce() {
    const double L = crdTransf->getUndeformedLength();
    const Vector &v = crdTransf->getBasicTrialDisp();
    const double EoverL = E / L;
    const double EIzoverL2 = 2.0 * Iz * EoverL, EIzoverL4 = 2.0 * EIzoverL2;
    const double EIyoverL2 = 2.0 * Iy * EoverL, EIyoverL4 = 2.0 * EIyoverL2;
    basicForce(0) = A * EoverL * v(0) + fixedEndForces[0];
    basicForce(1) = EIzoverL4 * v(1) + EIzoverL2 * v(2) + fixedEndForces[1];
    basicForce(2) = EIzoverL2 * v(1) + EIzoverL4 * v(2) + fixedEndForces[2];
    basicForce(3) = EIyoverL4 * v(3) + EIyoverL2 * v(4) + fixedEndForces[3];
    basicForce(4) = EIyoverL2 * v(3) + EIyoverL4 * v(4) + fixedEndForces[4];
    // Torsion has no fixed-end term: the load arrays hold five values, for the axial force and the
    // four end moments.
    basicForce(5) = G * Jx / L * v(5);
}

const Matrix &ElasticBeam3d::getTangentStiff() {
    if (!ready) {
        elementMatrix.Zero();
        return elementMatrix;
    }
    // The basic forces are needed along with the stiffness because a transformation with geometric
    // effects can add terms that depend on them.
    computeBasicForce();
    formBasicStiffness(crdTransf->getUndeformedLength());
    return crdTransf->getGlobalStiffMatrix(basicStiffness, basicForce);
}

const Matrix &ElasticBeam3d::getInitialStiff() {
    if (!ready) {
        elementMatrix.Zero();
        return elementMatrix;
    }
    // The material is linear, so the initial and the current basic stiffness are the same; what
    // can differ is the transformation applied to it.
    formBasicStiffness(crdTransf->getUndeformedLength());
    return crdTransf->getInitialGlobalStiffMatrix(basicStiffness);
}

const Matrix &ElasticBeam3d::getMass() {
    elementMatrix.Zero();
    if (ready && rho > 0.0) {
        // Half the beam's mass goes to the three translations of each node, indices 0 to 2 and 6
        // to 8. Rotational terms stay zero, so the matrix is singular by itself. With rho = 2 and
        // L = 3, m is 3.
        const double m = 0.5 * rho * crdTransf->getUndeformedLength();
        for (int k : {0, 1, 2, 6, 7, 8})
            elementMatrix(k, k) = m;
    }
    return elementMatrix;
}

// Resets both kinds of load, the inertia loads in appliedLoad and the member load effects in the
// two five-term arrays. Leaving one of them out would carry loads of an earlier step into the
// next.
void ElasticBeam3d::clearLoads() {
    appliedLoad.Zero();
    for (int k = 0; k < 5; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
}

int ElasticBeam3d::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    const Vector &data = theLoad->getData(type);
    // A load may arrive before there is a transformation; the length is then given as 0 instead of
    // dereferencing a null pointer.
    const double L = crdTransf != nullptr ? crdTransf->getUndeformedLength() : 0.0;
    if (addPrismaticFixedEndForces3d(type, data, loadFactor, L, fixedEndForces, fixedEndReactions))
        return 0;
    errorStream << "ElasticBeam3d::addLoad()  -- load type unknown for element with tag: " << getTag() << "\n";
    return -1;
}

int ElasticBeam3d::addInertiaLoadToUnbalance(const Vector &accel) {
    if (rho == 0.0 || !ready)
        return 0;
    const Vector &RaccelI = theNodes[0]->getRV(accel);
    if (RaccelI.Size() != 6) {
        errorStream << "ElasticBeam3d::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
        return -1;
    }
    double rI[3] = {RaccelI(0), RaccelI(1), RaccelI(2)};
    const Vector &RaccelJ = theNodes[1]->getRV(accel);
    if (RaccelJ.Size() != 6) {
        errorStream << "ElasticBeam3d::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
        return -1;
    }
    const double m = 0.5 * rho * crdTransf->getUndeformedLength();
    for (int k = 0; k < 3; k++) {
        appliedLoad(k) -= m * rI[k];
        appliedLoad(6 + k) -= m * RaccelJ(k);
    }
    return 0;
}

// Gives the global end forces P = T(q, p0) - appliedLoad and, on the way, refreshes basicForce,
// which Print and getResponse then read.
const Vector &ElasticBeam3d::getResistingForce() {
    if (!ready) {
        elementVector.Zero();
        return elementVector;
    }
    // the transformation was brought to the trial state by update()
    computeBasicForce();
    double p0Data[5];
    for (int k = 0; k < 5; k++)
        p0Data[k] = fixedEndReactions[k];
    Vector p0(p0Data, 5);
    elementVector = crdTransf->getGlobalResistingForce(basicForce, p0);
    elementVector.addVector(1.0, appliedLoad, -1.0);
    return elementVector;
}

const Vector &ElasticBeam3d::getResistingForceIncInertia() {
    // Leaves the static part in elementVector, to which damping and inertia are added in place.
    getResistingForce();
    if (!ready)
        return elementVector;
    // With the four Rayleigh factors at zero the damping force is zero, so its evaluation is
    // skipped.
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0) {
        const Vector &damp = getDampingForces();
        elementVector.addVector(1.0, damp, 1.0);
    }
    if (rho != 0.0) {
        const Vector &accel1 = theNodes[0]->getTrialAccel();
        const Vector &accel2 = theNodes[1]->getTrialAccel();
        const double m = 0.5 * rho * crdTransf->getUndeformedLength();
        for (int k = 0; k < 3; k++) {
            elementVector(k) += m * accel1(k);
            elementVector(6 + k) += m * accel2(k);
        }
    }
    return elementVector;
}

// Local end forces N, Vy, Vz, T, My, Mz at I, then at J (zSign as spatialLocalEndForces takes it).
void ElasticBeam3d::localForces(double pl[12], double zSign) const {
    // A beam that is not ready passes a length of 1.0, so that output can still be written without
    // asking the transformation for a length it may not have.
    Vector out(pl, 12);
    spatialLocalEndForces(basicForce, ready ? crdTransf->getUndeformedLength() : 1.0, fixedEndReactions, zSign, out);
}

// Record: a Vector of 16 (A, E, G, Jx, Iy, Iz, rho, tag, nodes, the transformation's class and
// database tags, the four Rayleigh factors), then the transformation.
int ElasticBeam3d::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(16);
    if (crdTransf == nullptr) {
        errorStream << "ElasticBeam3d::sendSelf -- could not send CoordTransf\n";
        return -1;
    }
    // The transformation needs its own database tag before the values are packed, because that tag
    // travels in the vector and tells the receiver where to find the transformation's record. A
    // channel that hands out 0 leaves it at 0.
    if (crdTransf->getDbTag() == 0) {
        int dbTag = theChannel.getDbTag();
        if (dbTag != 0) crdTransf->setDbTag(dbTag);
    }
    const double values[16] = {A, E, G, Jx, Iy, Iz, rho, static_cast<double>(getTag()),
                               static_cast<double>(nodeTags(0)), static_cast<double>(nodeTags(1)),
                               static_cast<double>(crdTransf->getClassTag()),
                               static_cast<double>(crdTransf->getDbTag()), alphaM, betaK, betaK0, betaKc};
    // The order of these sixteen values is a contract with recvSelf, which reads doubles from 0 to
    // 6, integers from 7 to 11 and the damping factors from 12. Change both together.
    for (int i = 0; i < 16; i++) data(i) = values[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticBeam3d::sendSelf -- could not send data Vector\n";
        return res;
    }
    int res2 = crdTransf->sendSelf(commitTag, theChannel);
    if (res2 < 0) {
        errorStream << "ElasticBeam3d::sendSelf -- could not send CoordTransf\n";
        return res2;
    }
    return res + res2;
}

int ElasticBeam3d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(16);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticBeam3d::recvSelf -- could not receive data Vector\n";
        return res;
    }
    int tag, node1, node2, transfClass, transfDbTag;
    if (!RecordChecks::storedInts(data, 7, {&tag, &node1, &node2, &transfClass, &transfDbTag})) {
        errorStream << "ElasticBeam3d::recvSelf -- could not receive data Vector\n";
        return -1;
    }
    // The properties are held here until the checks have passed, so a refused record leaves A to
    // rho, the tag and the node tags as they were.
    double v[7];
    if (!RecordChecks::storedDoubles(data, "ElasticBeam3d", tag,
                                     {{0, &v[0], "A"},
                                      {1, &v[1], "E"},
                                      {2, &v[2], "G"},
                                      {3, &v[3], "Jx"},
                                      {4, &v[4], "Iy"},
                                      {5, &v[5], "Iz"},
                                      {6, &v[6], "rho", RecordChecks::nonNegative}}) ||
        !takeDampingFactorsFromRecord(data, 12, "ElasticBeam3d", tag))
        return -1;
    A = v[0];
    E = v[1];
    G = v[2];
    Jx = v[3];
    Iy = v[4];
    Iz = v[5];
    rho = v[6];
    setTag(tag);
    nodeTags(0) = node1;
    nodeTags(1) = node2;
    // A transformation of the right class is kept and just refilled; otherwise the broker makes a
    // new one. The old one is deleted first because the element owns it.
    if (crdTransf == nullptr || crdTransf->getClassTag() != transfClass) {
        delete crdTransf;
        crdTransf = theBroker.getCrdTransf(transfClass);
        if (crdTransf == nullptr || crdTransf->getDimension() != 3) {
            errorStream << "ElasticBeam3d::recvSelf -- could not get a CrdTransf3d\n";
            return -1;
        }
    }
    crdTransf->setDbTag(transfDbTag);
    int res2 = crdTransf->recvSelf(commitTag, theChannel, theBroker);
    if (res2 < 0) {
        errorStream << "ElasticBeam3d::recvSelf -- could not receive CoordTransf\n";
        return res + res2;
    }
    // Brings the trial state of the received transformation to its committed one. The nodes are
    // not part of the record, so a newly created element becomes ready only when setDomain is
    // called.
    crdTransf->revertToLastCommit();
    return res + res2;
}

// The flag chooses the format: -1 writes connectivity, values below -1 write end forces and
// moments for a numbered load case, 2 writes tagged drawing records, and others give readable
// text.
void ElasticBeam3d::Print(TVL_Stream &s, int flag) {
    if (flag == -1) {
        s << "EL_BEAM\t" << getTag() << "\t" << sectionTag << "\t" << sectionTag << "\t" << nodeTags(0) << "\t"
          << nodeTags(1) << "\t0\t0.0000000\n";
        return;
    }
    // Called for its side effect of bringing basicForce up to date before the local forces are
    // derived from it.
    getResistingForce();
    double pl[12];
    localForces(pl);
    const Vector &q = basicForce;
    if (flag < -1) {
        // Turns the flag into a positive case number: -2 gives 1 and -5 gives 4.
        const int n = -1 - flag;
        s << "FORCE\t" << getTag() << "\t" << n << "\t0" << "\t" << pl[0] << "\t" << pl[1] << "\t" << pl[2] << "\n";
        s << "FORCE\t" << getTag() << "\t" << n << "\t1" << "\t" << pl[6] << " " << pl[7] << " " << pl[8] << "\n";
        s << "MOMENT\t" << getTag() << "\t" << n << "\t0" << "\t" << pl[3] << "\t" << pl[4] << "\t" << pl[5] << "\n";
        s << "MOMENT\t" << getTag() << "\t" << n << "\t1" << "\t" << pl[9] << " " << pl[10] << " " << pl[11]
          << "\n";
        return;
    }
    if (flag == 2) {
        s << "#ElasticBeamColumn3D\n";
        static Vector xAxis(3), yAxis(3), zAxis(3);
        if (crdTransf != nullptr)
            crdTransf->getLocalAxes(xAxis, yAxis, zAxis);
        s << "#LocalAxis " << xAxis(0) << " " << xAxis(1) << " " << xAxis(2) << " " << yAxis(0) << " " << yAxis(1)
          << " " << yAxis(2) << " " << zAxis(0) << " " << zAxis(1) << " " << zAxis(2) << "\n";
        for (Node *node : theNodes) {
            if (node == nullptr)
                continue;
            const Vector &crd = node->getCoordinates();
            const Vector &disp = node->getDisp();
            s << "#NODE " << crd(0) << " " << crd(1) << " " << crd(2);
            for (int k = 0; k < 6; k++)
                s << " " << disp(k);
            s << "\n";
        }
        s << "#END_FORCES " << pl[0] << " " << pl[1] << " " << pl[2] << " " << pl[3] << " " << pl[4] << " "
          << pl[5] << "\n";
        s << "#END_FORCES " << pl[6] << " " << pl[7] << " " << pl[8] << " " << pl[9] << " " << pl[10] << " "
          << pl[11] << "\n";
        return;
    }
    s << "\nElasticBeam3d: " << getTag() << "\n";
    s << "\tConnected Nodes: " << nodeTags;
    s << "\tCoordTransf: " << (crdTransf != nullptr ? crdTransf->getTag() : 0) << "\n";
    s << "\tEnd 1 Forces (P Mz Vy My Vz T): " << pl[0] << " " << q(1) << " " << pl[1] << " " << q(3) << " " << pl[2]
      << " " << -q(5) << "\n";
    s << "\tEnd 2 Forces (P Mz Vy My Vz T): " << q(0) << " " << q(2) << " " << pl[7] << " " << q(4) << " " << pl[8]
      << " " << q(5) << "\n";
}

// Writes the description of the output columns and returns a response whose number, 2, 3 or 4,
// must match a case in getResponse. An unknown request gives null, with the element tag still
// closed.
Response *ElasticBeam3d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "ElasticBeam3d");
    output.attr("eleTag", getTag());
    output.attr("node1", nodeTags(0));
    output.attr("node2", nodeTags(1));
    if (argc > 0) {
        const char *w = argv[0];
        if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForce") == 0 ||
            strcmp(w, "globalForces") == 0) {
            for (const char *name : {"Px_1", "Py_1", "Pz_1", "Mx_1", "My_1", "Mz_1", "Px_2", "Py_2", "Pz_2", "Mx_2",
                                     "My_2", "Mz_2"})
                output.tag("ResponseType", name);
            theResponse = new ElementResponse(this, 2, Vector(12));
        } else if (strcmp(w, "localForce") == 0 || strcmp(w, "localForces") == 0) {
            for (const char *name : {"N_ 1", "Vy_1", "Vz_1", "T_1", "My_1", "Tz_1", "N_2", "Py_2", "Pz_2", "T_2",
                                     "My_2", "Mz_2"})
                output.tag("ResponseType", name);
            theResponse = new ElementResponse(this, 3, Vector(12));
        } else if (strcmp(w, "basicForce") == 0 || strcmp(w, "basicForces") == 0) {
            for (const char *name : {"N", "Mz_1", "Mz_2", "My_1", "My_2", "T"})
                output.tag("ResponseType", name);
            theResponse = new ElementResponse(this, 4, Vector(6));
        }
    }
    output.endTag();
    return theResponse;
}

int ElasticBeam3d::getResponse(int responseID, Information &eleInfo) {
    double force[12];
    // Run before the switch for whichever response is asked, because cases 3 and 4 read
    // basicForce, which this call refreshes.
    const Vector &f = getResistingForce();
    for (int k = 0; k < 12; k++)
        force[k] = f(k);
    switch (responseID) {
    case 2:
        return eleInfo.setVector(Vector(force, 12));
    case 3: {
        // local end forces, the local-z shears with the opposite sign of the transformation and the
        // printing
        double pl[12];
        localForces(pl, -1.0);
        for (int k = 0; k < 12; k++)
            elementVector(k) = pl[k];
        return eleInfo.setVector(elementVector);
    }
    case 4:
        return eleInfo.setVector(basicForce);
    default:
        return -1;
    }
}

int ElasticBeam3d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // The position in this list plus one is the parameter number. updateParameter's targets and
    // the numbers tested in getResistingForceSensitivity follow the same order: "Iz" is at index
    // 2, so it is parameter 3.
    const char *const names[6] = {"E", "A", "Iz", "Iy", "G", "J"};
    for (int k = 0; k < 6; k++)
        if (strcmp(argv[0], names[k]) == 0)
            return param.addTarget(k + 1, this);
    return -1;
}

int ElasticBeam3d::updateParameter(int parameterID, Information &info) {
    // Overwriting the property is enough, since stiffness and forces are computed from the
    // properties at each request and no derived value is stored in the element.
    double *targets[6] = {&E, &A, &Iz, &Iy, &G, &Jx};
    if (parameterID < 1 || parameterID > 6)
        return -1;
    *targets[parameterID - 1] = info.theDouble;
    return 0;
}

// One line between the displaced (or mode-shape) end points.
int ElasticBeam3d::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], displayMode, fact, 3);
}

const Vector &ElasticBeam3d::getResistingForceSensitivity(int) {
    if (!ready || activeParameter < 1 || activeParameter > 6) {
        elementVector.Zero();
        return elementVector;
    }
    const double L = crdTransf->getUndeformedLength();
    const Vector &v = crdTransf->getBasicTrialDisp();
    // Gives 1 for the active parameter and 0 for others, which turns the product rule into plain
    // sums. For parameter 1 (E), dEA is A / L and dEIz is Iz / L; for parameter 3 (Iz), dEIz is E
    // / L and dEA is 0.
    auto d = [this](int id) { return activeParameter == id ? 1.0 : 0.0; };
    const double dEA = (d(1) * A + E * d(2)) / L;
    const double dEIz = (d(1) * Iz + E * d(3)) / L, dEIy = (d(1) * Iy + E * d(4)) / L;
    const double dGJ = (d(5) * Jx + G * d(6)) / L;
    double dqData[6] = {dEA * v(0),
                        4.0 * dEIz * v(1) + 2.0 * dEIz * v(2),
                        2.0 * dEIz * v(1) + 4.0 * dEIz * v(2),
                        4.0 * dEIy * v(3) + 2.0 * dEIy * v(4),
                        2.0 * dEIy * v(3) + 4.0 * dEIy * v(4),
                        dGJ * v(5)};
    // The end reactions of member loads depend on none of the six parameters, so their derivative
    // is zero.
    double p0Data[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    const Vector dq(dqData, 6), p0(p0Data, 5);
    elementVector = crdTransf->getGlobalResistingForce(dq, p0);
    return elementVector;
}
