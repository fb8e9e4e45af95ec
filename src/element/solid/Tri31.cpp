/*
 * Computes the stiffness, mass and forces of a three-node plane triangle whose strain is the same
 * everywhere, so one material point stands for the whole element. setDomain has to find the nodes
 * first; update then turns their trial displacements into a strain for the material, and the
 * stiffness and force methods read back its tangent and stress. All of these go through formShape,
 * which keeps the shape derivatives until setDomain or recvSelf marks them stale. Results are
 * returned by reference in one work matrix and one work vector shared by all Tri31 objects, so a
 * caller must use or copy a result before asking for the next. sendSelf and recvSelf move the
 * element over a channel in a fixed order of messages.
 */
#include "element/solid/Tri31.h"

#include <cstring>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/PointMaterialRecords.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"
#include "element/ContinuumDrawing.h"
#include "renderer/Renderer.h"

// Stiffness and mass both land here, so getMass overwrites a tangent obtained just before, even
// one from another element.
Matrix Tri31::workMatrix(6, 6);
Vector Tri31::workVector(6);

namespace {
// the centroid in area coordinates (of nodes 1 and 2), weight 1/2 of the natural triangle
const double gaussPoint[1][2] = {{0.333333333333333, 0.333333333333333}};
const double gaussWeight = 0.5;
// The order xx, yy, xy is the same as that of the strain built in update and of the stress read in
// getResistingForce.
const char *const stressLabels[3] = {"sigma11", "sigma22", "sigma12"};
}  // namespace

// The element works on its own copy of the material, made for the given plane type. On a bad type
// or a failed copy the constructor only writes a message and leaves materials null, so the creator
// has to test hasMaterials() before using the element.
Tri31::Tri31(int tag, int nd1, int nd2, int nd3, NDMaterial &m, const char *type, double t, double p, double r,
             double b1, double b2)
    : Element(tag, 1012), materials(nullptr), nodeTags(3), nodes{nullptr, nullptr, nullptr}, elementLoad(6),
      bodyForce(b1, b2), edgePressureLoad(6), thickness(t), pressure(p), rho(r), initialStiffness(nullptr),
      pointCount(1), nodeCount(3) {
    nodeTags(0) = nd1;
    nodeTags(1) = nd2;
    nodeTags(2) = nd3;
    if (!isPlaneTypeWord(type)) {
        errorStream << "Tri31::Tri31 -- improper material type: " << type << "for Tri31\n";
        return;
    }
    NDMaterial *copy = m.getCopy(type);
    if (copy == nullptr) {
        errorStream << "Tri31::Tri31 -- failed to get a copy of material model\n";
        return;
    }
    // The array is allocated only once the copy exists, so a constructed element has either no
    // array or a filled one.
    materials = new NDMaterial *[1];
    materials[0] = copy;
}

// Builds an empty element for recvSelf to fill: no material, zero thickness and tag 0 until the
// record arrives.
Tri31::Tri31()
    : Element(0, 1012), materials(nullptr), nodeTags(3), nodes{nullptr, nullptr, nullptr}, elementLoad(6),
      edgePressureLoad(6), thickness(0.0), pressure(0.0), rho(0.0), initialStiffness(nullptr), pointCount(1),
      nodeCount(3) {}

// The material copies, their array and the kept initial stiffness are owned here. The nodes are
// only pointed to and are left alone.
Tri31::~Tri31() {
    if (materials != nullptr) {
        for (int p = 0; p < pointCount; p++)
            delete materials[p];
        delete[] materials;
    }
    delete initialStiffness;
}

// Fills rows 0 and 1 with the x and y derivatives of the shape functions and row 2 with their
// values at the centroid. Corners (0,0), (2,0), (0,1) give detJ = 0 * (-1) - (-1) * 2 = 2, twice
// the area of 1. The x derivatives are then -0.5, 0.5, 0 and the y derivatives -1, 0, 1. Each row
// sums to zero, so a rigid translation causes no strain.
double Tri31::evaluateShape(const double xy[3][2], double shape[3][3]) {
    const double x1 = xy[0][0], y1 = xy[0][1], x2 = xy[1][0], y2 = xy[1][1], x3 = xy[2][0], y3 = xy[2][1];
    const double detJ = (x1 - x3) * (y2 - y3) - (y1 - y3) * (x2 - x3);
    if (detJ == 0.0) {
        for (int a = 0; a < 3; a++)
            shape[0][a] = shape[1][a] = 0.0;
    } else {
        shape[0][0] = (y2 - y3) / detJ;
        shape[0][1] = (y3 - y1) / detJ;
        shape[0][2] = (y1 - y2) / detJ;
        shape[1][0] = (x3 - x2) / detJ;
        shape[1][1] = (x1 - x3) / detJ;
        shape[1][2] = (x2 - x1) / detJ;
    }
    shape[2][0] = gaussPoint[0][0];
    shape[2][1] = gaussPoint[0][1];
    // The third value is taken as the remainder so that the three sum to one and the nodal masses
    // add up to the full mass.
    shape[2][2] = 1.0 - gaussPoint[0][0] - gaussPoint[0][1];
    return detJ;
}

// Reads through the node pointers without a test, so all three must have been set by setDomain.
void Tri31::cornerCoordinates(double xy[3][2]) const {
    for (int a = 0; a < 3; a++) {
        const Vector &crd = nodes[a]->getCoordinates();
        xy[a][0] = crd(0);
        xy[a][1] = crd(1);
    }
}

// The kept table depends on coordinates alone; thickness is multiplied in at each call. With detJ
// = 2 and thickness 0.1 the returned volume is 2 * 0.5 * 0.1 = 0.1.
double Tri31::formShape(double shape[3][3]) {
    if (!shapeFormed) {
        double xy[3][2];
        cornerCoordinates(xy);
        keptDeterminant = evaluateShape(xy, keptShape);
        shapeFormed = true;
    }
    std::memcpy(shape, keptShape, sizeof(keptShape));
    return keptDeterminant * gaussWeight * thickness;
}

// The tangent is a function of the geometry, the thickness and the point tangent.
bool Tri31::tangentUnchangedSinceCommittedStiffness() {
    // The null test comes first, so an element without a material answers false and the record is
    // not consulted.
    return materials != nullptr && committedTangents.unchanged(materials, pointCount);
}

// Works on nodes looked up in the given domain and changes no member, so it can run before
// setDomain has filled the node pointers.
int Tri31::checkSetDomain(Domain *theDomain) {
    int bad = -1;
    Node *found[3];
    switch (checkSolidNodes(*theDomain, nodeTags, 2, 2, found, bad)) {
    case SolidNodeCheck::MissingNode:
        return 0;
    case SolidNodeCheck::WrongDofCount:
    case SolidNodeCheck::WrongCoordinateCount:
        reportSolidNodeMismatch("Tri31", getTag(), nodeTags(bad), 2, 2);
        return -1;
    case SolidNodeCheck::Ok:
        break;
    }
    double xy[3][2], shape[3][3];
    for (int a = 0; a < 3; a++) {
        const Vector &crd = found[a]->getCoordinates();
        xy[a][0] = crd(0);
        xy[a][1] = crd(1);
    }
    const double detJ = evaluateShape(xy, shape);
    // Written as a negated comparison so that a NaN determinant is refused along with zero and
    // negative ones. Listing the corners (0,0), (2,0), (0,1) clockwise, as (0,0), (0,1), (2,0),
    // gives -2 and is refused.
    if (!(detJ > 0.0)) {
        reportNonPositiveJacobian("Tri31", getTag(), "integration point 1", detJ);
        return -1;
    }
    return 0;
}

void Tri31::setDomain(Domain *theDomain) {
    // New nodes can mean new coordinates, so the shape table and the tangent record are dropped
    // before anything else, on each path through the method.
    shapeFormed = false;
    committedTangents.forget();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 3; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != 2)
            return;
    }
    DomainComponent::setDomain(theDomain);
    // Comes last because it reads the coordinates of all three nodes.
    formEdgePressureLoad();
}

// Turns the pressure into six nodal forces, kept for getResistingForce to subtract. They depend on
// the pressure and the corners, so a change of either needs another call. The leading :: picks the
// free function, which the member of the same name would otherwise hide.
void Tri31::formEdgePressureLoad() {
    double xy[3][2], load[6];
    cornerCoordinates(xy);
    ::formEdgePressureLoad(3, xy, pressure, load);
    for (int i = 0; i < 6; i++)
        edgePressureLoad(i) = load[i];
}

int Tri31::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << "Tri31::commitState () - failed in base class";
    // The material is committed even if the base class failed, and the two codes are added, so a
    // failure in the base alone still shows unless the codes cancel.
    return result + commitMaterials(materials, pointCount);
}

int Tri31::revertToLastCommit() { return revertMaterials(materials, pointCount); }

int Tri31::revertToStart() { return revertMaterialsToStart(materials, pointCount); }

// Computes the strain from the total trial displacements, not from increments. The third component
// is the engineering shear, du/dy + dv/dx, without a factor of one half. For the corners (0,0),
// (2,0), (0,1), moving node 2 by 0.001 in x gives a strain of 0.5 * 0.001 = 0.0005 in xx and zero
// in the others.
int Tri31::update() {
    static Vector eps(3);
    double shape[3][3];
    formShape(shape);
    double e0 = 0.0, e1 = 0.0, e2 = 0.0;
    for (int a = 0; a < 3; a++) {
        const Vector &d = nodes[a]->getTrialDisp();
        e0 += shape[0][a] * d(0);
        e1 += shape[1][a] * d(1);
        e2 += shape[0][a] * d(1) + shape[1][a] * d(0);
    }
    eps(0) = e0;
    eps(1) = e1;
    eps(2) = e2;
    return materials[0]->setTrialStrain(eps);
}

// Forms B^T D B with the initial or the current tangent. All nine 2 by 2 node blocks are computed
// without relying on symmetry, so an unsymmetric material tangent is carried through. Every entry
// is assigned rather than added to, which is why the work matrix needs no zeroing first.
void Tri31::formStiffness(bool initial) {
    double shape[3][3];
    const double dV = formShape(shape);
    const Matrix &Dm = initial ? materials[0]->getInitialTangent() : materials[0]->getTangent();
    double D[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            D[i][j] = Dm(i, j) * dV;
    for (int a = 0; a < 3; a++) {
        const double ax = shape[0][a], ay = shape[1][a];
        double r0[3], r1[3];  // rows of B_a^T D
        for (int j = 0; j < 3; j++) {
            r0[j] = ax * D[0][j] + ay * D[2][j];
            r1[j] = ay * D[1][j] + ax * D[2][j];
        }
        for (int b = 0; b < 3; b++) {
            const double bx = shape[0][b], by = shape[1][b];
            // Node b contributes the B columns (bx, 0, by) and (0, by, bx); the zeros are left
            // out, so two products remain per entry.
            workMatrix(2 * a, 2 * b) = r0[0] * bx + r0[2] * by;
            workMatrix(2 * a, 2 * b + 1) = r0[1] * by + r0[2] * bx;
            workMatrix(2 * a + 1, 2 * b) = r1[0] * bx + r1[2] * by;
            workMatrix(2 * a + 1, 2 * b + 1) = r1[1] * by + r1[2] * bx;
        }
    }
}

const Matrix &Tri31::getTangentStiff() {
    formStiffness(false);
    return workMatrix;
}

const Matrix &Tri31::getInitialStiff() {
    if (initialStiffness != nullptr)
        return *initialStiffness;
    formStiffness(true);
    // A private copy is kept because the work matrix is overwritten by the next stiffness or mass.
    // Later calls return the copy until recvSelf deletes it.
    initialStiffness = new Matrix(workMatrix);
    return workMatrix;
}

// With a single point the sum is just that point's density. Callers compare it with zero to skip
// the mass work.
double Tri31::densitySum(double rhoAt[1]) const {
    rhoAt[0] = pointDensity(rho, *materials[0]);
    return rhoAt[0];
}

// Only the diagonal is filled, and the other methods here rely on that by reading M(k, k) alone.
// With density 2 and volume 0.1, m is 0.2 and each node gets about 0.0667 in both directions.
const Matrix &Tri31::getMass() {
    workMatrix.Zero();
    double rhoAt[1];
    if (densitySum(rhoAt) == 0.0)
        return workMatrix;
    double shape[3][3];
    const double m = formShape(shape) * rhoAt[0];
    for (int a = 0; a < 3; a++) {
        workMatrix(2 * a, 2 * a) += shape[2][a] * m;
        workMatrix(2 * a + 1, 2 * a + 1) += shape[2][a] * m;
    }
    return workMatrix;
}

// The edge pressure forces stay, since they follow from the pressure parameter and not from loads
// added during a step.
void Tri31::clearLoads() {
    elementLoad.Zero();
    bodyForce.clearLoads();
}

// Every elemental load is refused, whatever its type; pressure and body force come in through the
// constructor or a received record, and pressure also through updateParameter.
int Tri31::addLoad(ElementalLoad *, double) {
    errorStream << "Tri31::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

int Tri31::addInertiaLoadToUnbalance(const Vector &accel) {
    double rhoAt[1];
    if (densitySum(rhoAt) == 0.0)
        return 0;
    double r[6];
    for (int a = 0; a < 3; a++) {
        const Vector &Ra = nodes[a]->getRV(accel);
        if (Ra.Size() != 2) {
            errorStream << "Tri31::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
            return -1;
        }
        r[2 * a] = Ra(0);
        r[2 * a + 1] = Ra(1);
    }
    const Matrix &M = getMass();
    // Reached only after all three nodes passed the size test, so a failure leaves elementLoad as
    // it was. The product is subtracted here and elementLoad is subtracted again in
    // getResistingForce, so it ends up there with a plus sign, like the inertia term.
    for (int k = 0; k < 6; k++)
        elementLoad(k) -= M(k, k) * r[k];
    return 0;
}

// Internal force minus applied load: stress terms, less a share of the body force per node, the
// edge pressure and the accumulated element load. With volume 0.1 and a body force of 3 in x, each
// node's x entry drops by 0.1 * 3 / 3 = 0.1.
const Vector &Tri31::getResistingForce() {
    workVector.Zero();
    double shape[3][3];
    const double dV = formShape(shape);
    const Vector &sigma = materials[0]->getStress();
    const double *b = bodyForce.value();
    for (int a = 0; a < 3; a++) {
        const double ax = shape[0][a], ay = shape[1][a];
        workVector(2 * a) += dV * (ax * sigma(0) + ay * sigma(2)) - dV * shape[2][a] * b[0];
        workVector(2 * a + 1) += dV * (ax * sigma(2) + ay * sigma(1)) - dV * shape[2][a] * b[1];
    }
    if (pressure != 0.0)
        workVector -= edgePressureLoad;
    workVector -= elementLoad;
    return workVector;
}

const Vector &Tri31::getResistingForceIncInertia() {
    double rhoAt[1];
    const bool massive = densitySum(rhoAt) != 0.0;
    // Leaves the static force in workVector for the lines below to add to. getMass writes only to
    // workMatrix, so the two do not disturb each other.
    getResistingForce();
    if (massive) {
        double a[6];
        for (int n = 0; n < 3; n++) {
            const Vector &acc = nodes[n]->getTrialAccel();
            a[2 * n] = acc(0);
            a[2 * n + 1] = acc(1);
        }
        const Matrix &M = getMass();
        for (int k = 0; k < 6; k++)
            workVector(k) += M(k, k) * a[k];
    }
    // alphaM counts only when there is mass, while any one of the three stiffness factors is
    // enough by itself.
    if ((massive && alphaM != 0.0) || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        workVector += getDampingForces();
    return workVector;
}

// The ids 1 and 3 given to the responses are the ones getResponse answers. An unknown word, or
// none, returns null, but the output tag is still closed so that the stream stays balanced.
Response *Tri31::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *response = nullptr;
    openElementOutput(output, "Tri31", getTag(), nodeTags);
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            writeForceLabels(output, 3, 2);
            response = new ElementResponse(this, 1, workVector);
        } else if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
            response = pointMaterialResponse(argv, argc, output, materials, pointCount, gaussPoint);
        } else if (std::strcmp(w, "stresses") == 0 || std::strcmp(w, "stress") == 0) {
            writePointOutputs(output, materials, pointCount, gaussPoint, stressLabels, 3);
            response = new ElementResponse(this, 3, Vector(3 * pointCount));
        }
    }
    output.endTag();
    return response;
}

int Tri31::getResponse(int responseID, Information &eleInfo) {
    // Forms the force afresh from the current stress, without inertia or damping.
    if (responseID == 1)
        return eleInfo.setVector(getResistingForce());
    if (responseID == 3) {
        static Vector stresses(3);
        const Vector &s = materials[0]->getStress();
        for (int c = 0; c < 3; c++)
            stresses(c) = s(c);
        return eleInfo.setVector(stresses);
    }
    return -1;
}

int Tri31::setParameter(const char **argv, int argc, Parameter &param) {
    return setSolidParameter(argv, argc, param, *this, materials, pointCount, false, true);
}

// Only id 2 is accepted, and it sets the pressure. The edge forces are rebuilt at once because
// getResistingForce uses the stored ones.
int Tri31::updateParameter(int parameterID, Information &info) {
    if (parameterID != 2)
        return -1;
    pressure = info.theDouble;
    formEdgePressureLoad();
    return 0;
}

void Tri31::Print(TVL_Stream &s, int flag) {
    if (materials == nullptr) {
        s << "\nTri31, element id:  " << getTag() << " (no materials)\n";
        return;
    }
    if (flag == 2) {
        s << "#Tri31\n";
        // Stops at the first missing node, so an element not yet attached to a domain can be
        // printed.
        for (int a = 0; a < 3 && nodes[a] != nullptr; a++) {
            const Vector &crd = nodes[a]->getCoordinates();
            s << "#NODE " << crd(0) << " " << crd(1) << " \n";
        }
        printPointAverages(s, materials, 1, 3);
        return;
    }
    s << "\nTri31, element id:  " << getTag() << "\n";
    s << "\tConnected external nodes:  " << nodeTags;
    s << "\tthickness:  " << thickness << "\n";
    s << "\tsurface pressure:  " << pressure << "\n";
    s << "\tbody forces:  " << bodyForce.value()[0] << " " << bodyForce.value()[1] << "\n";
    materials[0]->Print(s, flag);
    s << "\tStress (xx yy xy)" << "\n";
    s << "\t\tGauss point 1: " << materials[0]->getStress();
}

// The density rides after the ten fields of the plain record: without it a received element would
// fall back on the material's density and lose its mass.
int Tri31::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(11);
    static ID idData(6);
    if (materials == nullptr) {
        errorStream << "WARNING Tri31::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -1;
    }
    // The vector is static and slot 2 is not assigned below, so zeroing gives that slot a defined
    // value.
    data.Zero();
    data(0) = getTag();
    data(1) = thickness;
    data(3) = bodyForce.value()[0];
    data(4) = bodyForce.value()[1];
    data(5) = pressure;
    data(6) = alphaM;
    data(7) = betaK;
    data(8) = betaK0;
    data(9) = betaKc;
    data(10) = rho;
    // The order is numbers, then tags, then materials; recvSelf reads in the same order, and the
    // two must change together.
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING Tri31::sendSelf() - " << getTag() << " failed to send Vector\n";
        return res;
    }
    idData.Zero();
    // With one point, slots 0 and 1 are set aside for the material and the node tags go to 2, 3
    // and 4; slot 5 stays zero.
    fillPointMaterialTags(theChannel, materials, pointCount, idData, 0, pointCount);
    for (int a = 0; a < nodeCount; a++)
        idData(2 * pointCount + a) = nodeTags(a);
    res += theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING Tri31::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    return sendPointMaterials(materials, pointCount, commitTag, theChannel, res, "Tri31", getTag());
}

int Tri31::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(11);
    static ID idData(6);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    int tag;
    if (res < 0 || !RecordChecks::storedInt(data, 0, tag)) {
        errorStream << "WARNING Tri31::recvSelf() - failed to receive Vector\n";
        return res < 0 ? res : -1;
    }
    double t, b1, b2, p, density;
    // The values are read into locals and checked before the members below are set, so a bad
    // number here leaves the tag, thickness, pressure and density unchanged. The damping factors
    // are looked at only once these five have passed.
    if (!RecordChecks::storedDoubles(data, "Tri31", tag,
                                     {{1, &t, "thickness"}, {3, &b1, "b1"}, {4, &b2, "b2"}, {5, &p, "pressure"},
                                      {10, &density, "rho"}}) ||
        !takeDampingFactorsFromRecord(data, 6, "Tri31", tag))
        return -1;
    setTag(tag);
    thickness = t;
    bodyForce.set(b1, b2, 0.0);
    pressure = p;
    rho = density;
    res += theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING Tri31::recvSelf() - " << getTag() << " failed to receive ID\n";
        return res;
    }
    for (int a = 0; a < nodeCount; a++)
        nodeTags(a) = idData(2 * pointCount + a);
    shapeFormed = false;  // the nodes and the thickness may be others
    committedTangents.forget();
    // The kept initial stiffness belongs to the old thickness, nodes and material, so
    // getInitialStiff must form it again.
    delete initialStiffness;
    initialStiffness = nullptr;
    // An element from the default constructor has no array yet. Its entries are set to null
    // because new leaves them indeterminate, and the test after the receive depends on them.
    if (materials == nullptr) {
        materials = new NDMaterial *[pointCount];
        for (int p = 0; p < pointCount; p++)
            materials[p] = nullptr;
    }
    res = recvPointMaterials(materials, pointCount, idData, 0, pointCount, commitTag, theChannel, theBroker, res,
                             "Tri31");
    if (materials[0] == nullptr) {  // the broker could not make a material: no array of holes
        // Going back to a null array lets hasMaterials, sendSelf and Print recognise an element
        // without a material.
        delete[] materials;
        materials = nullptr;
    }
    // The material must work with three components, because update passes three strains and
    // formStiffness reads a 3 by 3 tangent. The check is skipped if receiving has already failed.
    if (res >= 0 && !pointMaterialsOfOrder(materials, pointCount, 3, "Tri31"))
        return -1;
    return res;
}

// One polygon through the corners placed in the shape the display mode asks for; the values are 0.
int Tri31::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    static const int corner[3] = {0, 1, 2};
    static Matrix corners(3, 3);
    static Vector values(3);
    Node *drawn[3];
    for (int k = 0; k < 3; k++) drawn[k] = nodes[corner[k]];
    const ContinuumDrawing::Shape shape = ContinuumDrawing::shapeFor(drawn[0], displayMode);
    // Tested for all corners before any is placed, so a refusal returns -1 with nothing drawn.
    if (!ContinuumDrawing::canPlace(drawn, 3, shape, displayMode)) return -1;
    for (int k = 0; k < 3; k++) {
        ContinuumDrawing::place(drawn[k], shape, displayMode, fact, 2, corners, k);
        values(k) = 0.0;
    }
    return theRenderer.drawPolygon(corners, values);
}
