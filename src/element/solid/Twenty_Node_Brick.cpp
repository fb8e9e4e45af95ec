/*
 * Computes the stiffness, mass and forces of a 20-node brick by summing over 27 material points.
 * The natural shape table is shared by all bricks, while the Cartesian one is formed per element
 * when first needed after setDomain or a receive. update turns trial displacements into point
 * strains, and stiffness and resisting force then read tangents and stresses back from the
 * materials, so it has to run before them. Results are assembled in static matrices and vectors
 * that the next brick overwrites. Loads are gathered apart and subtracted in the resisting force.
 */
#include "element/solid/Twenty_Node_Brick.h"
#include "core/InputRefusal.h"

#include <cstdio>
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
#include "element/solid/TwentyNodeShapeFunctions.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"

// One set for all bricks: a reference returned by getTangentStiff, getMass or getResistingForce
// holds this element's values only until another brick, or this one, forms the same quantity
// again.
Matrix Twenty_Node_Brick::stiffness(60, 60);
Matrix Twenty_Node_Brick::mass(60, 60);
Vector Twenty_Node_Brick::resistingForce(60);

namespace {
const char *const stressLabels[6] = {"sigma11", "sigma22", "sigma33", "sigma12", "sigma13", "sigma23"};

// natural shape table of the 27-point rule (layout of computeTwentyNodeShapeFunctions) and its weights
struct NaturalTables {
    double shape[4 * 20 * 27];
    double weight[27];
    // 27 points and 20 nodes are a pair the function accepts, so both arrays are filled
    // completely.
    NaturalTables() { computeTwentyNodeShapeFunctions(shape, weight, 27, 20); }
    double at(int c, int k, int j) const { return shape[540 * c + 27 * k + j]; }
};
const NaturalTables &naturalTables() {
    // Built once, at the first call, and only read afterwards.
    static const NaturalTables tables;
    return tables;
}
}  // namespace

// Copies the material 27 times. If one copy fails, the earlier ones are deleted and reset to null,
// so the element holds either all its materials or none, and hasMaterials() can judge by the first
// pointer alone.
Twenty_Node_Brick::Twenty_Node_Brick(int tag, const int tags[20], NDMaterial &m, double b1, double b2, double b3)
    : Element(tag, 7014), nodeTags(20), nodes{}, materials{}, bodyForce(b1, b2, b3), elementLoad(nullptr),
      initialStiffness(nullptr) {
    naturalTables();
    for (int a = 0; a < 20; a++)
        nodeTags(a) = tags[a];
    for (int j = 0; j < 27; j++) {
        materials[j] = m.getCopy("ThreeDimensional");
        if (materials[j] == nullptr) {
            errorStream << "Twenty_Node_Brick::constructor - failed to get a material of type: ThreeDimensional\n";
            for (int i = 0; i < j; i++) {
                delete materials[i];
                materials[i] = nullptr;
            }
            return;
        }
    }
}

Twenty_Node_Brick::Twenty_Node_Brick()
    : Element(0, 7014), nodeTags(20), nodes{}, materials{}, elementLoad(nullptr), initialStiffness(nullptr) {}

// The materials, the load vector and the kept initial stiffness belong to the element; the nodes
// belong to the domain and are left alone.
Twenty_Node_Brick::~Twenty_Node_Brick() {
    for (NDMaterial *m : materials)
        delete m;
    delete elementLoad;
    delete initialStiffness;
}

bool Twenty_Node_Brick::hasMasslessPoint() const {
    for (NDMaterial *m : materials)
        if (m != nullptr && m->getRho() == 0.0)
            return true;
    return false;
}

// Chain rule at each point: J[i][c] = dx_i/dxi_c is summed over the nodes, and its inverse turns
// natural derivatives into Cartesian ones. badDeterminant is written only when a bad point is
// found, so it has a meaning only if the result is not -1.
int Twenty_Node_Brick::formGeometry(Node *const which[20], Geometry &g, double &badDeterminant) {
    const NaturalTables &nat = naturalTables();
    double xl[3][20];
    for (int k = 0; k < 20; k++) {
        const Vector &crd = which[k]->getCoordinates();
        for (int i = 0; i < 3; i++)
            xl[i][k] = crd(i);
    }
    int bad = -1;
    for (int j = 0; j < 27; j++) {
        double J[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
        for (int k = 0; k < 20; k++)
            for (int c = 0; c < 3; c++) {
                const double d = nat.at(c, k, j);
                for (int i = 0; i < 3; i++)
                    J[i][c] += xl[i][k] * d;
            }
        double Jinv[3][3];
        const double det = invertJacobian3(J, Jinv);
        // The negated comparison also catches a NaN determinant, which det <= 0 would let pass.
        // Only the first bad point is recorded, and the loop goes on to fill the remaining points.
        if (!(det > 0.0) && bad < 0) {
            bad = j;
            badDeterminant = det;
        }
        for (int k = 0; k < 20; k++) {
            const double d0 = nat.at(0, k, j), d1 = nat.at(1, k, j), d2 = nat.at(2, k, j);
            for (int c = 0; c < 3; c++)
                g.shape[j][c][k] = d0 * Jinv[0][c] + d1 * Jinv[1][c] + d2 * Jinv[2][c];
            g.shape[j][3][k] = nat.at(3, k, j);
        }
        // dV of the point. The weights add up to 8, the volume of the natural cube, so an element
        // with constant det J has volume 8 det J.
        g.volume[j] = det * nat.weight[j];
    }
    return bad;
}

// Works on nodes looked up here and on a scratch table, so neither the element's node pointers nor
// its kept geometry change. The node check comes first because formGeometry reads three
// coordinates from each of the 20 nodes without testing the pointers.
int Twenty_Node_Brick::checkSetDomain(Domain *theDomain) {
    int bad = -1;
    Node *found[20];
    switch (checkSolidNodes(*theDomain, nodeTags, 3, 3, found, bad)) {
    case SolidNodeCheck::MissingNode:
        InputRefusal::missing("Twenty_Node_Brick", getTag(), "node", nodeTags(bad));
        return -1;
    case SolidNodeCheck::WrongDofCount:
        errorStream << "FATAL ERROR Twenty_Node_Brick (" << getTag() << "): has wrong number of DOFs at its nodes"
                    << "\n";
        return -1;
    case SolidNodeCheck::WrongCoordinateCount:
        reportSolidNodeMismatch("Twenty_Node_Brick", getTag(), nodeTags(bad), 3, 3);
        return -1;
    case SolidNodeCheck::Ok:
        break;
    }
    double det = 0.0;
    static Geometry check;
    if (formGeometry(found, check, det) >= 0) {
        errorStream << "Twenty_Node_Brick::Jacobian3d - Non-positive Jacobian: " << det << "\n";
        return -1;
    }
    return 0;
}

// Needs the 20 node pointers that setDomain stores. The refusal of a non-positive determinant
// belongs to checkSetDomain; the determinant reported here is not used.
const Twenty_Node_Brick::Geometry &Twenty_Node_Brick::geometry() {
    if (!geometryFormed) {
        double det;
        formGeometry(nodes, kept, det);
        geometryFormed = true;
    }
    return kept;
}

// The three things derived from the node coordinates are dropped together. Missing one would
// leave, for example, a mass computed from the former shape table.
void Twenty_Node_Brick::geometryChanged() {
    geometryFormed = false;
    massFormed = false;
    committedTangents.forget();
}

// Drops everything derived from the former nodes before the new ones are looked up. A null domain
// only clears the pointers.
void Twenty_Node_Brick::setDomain(Domain *theDomain) {
    geometryChanged();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 20; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        // Leaving here means that the base class is not given the domain.
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != 3)
            return;
    }
    DomainComponent::setDomain(theDomain);
}

// The materials are committed even when the base class reports a failure, and the two results are
// added.
int Twenty_Node_Brick::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << "Twenty_Node_Brick::commitState () - failed in base class";
    return result + commitMaterials(materials, 27);
}

int Twenty_Node_Brick::revertToLastCommit() { return revertMaterials(materials, 27); }

int Twenty_Node_Brick::revertToStart() { return revertMaterialsToStart(materials, 27); }

// The strain comes from the total trial displacements, not from an increment, so calling it again
// with the same displacements gives the same strains. A failing point does not stop the loop: the
// remaining points still get their strains, and the codes are summed.
int Twenty_Node_Brick::update() {
    static Vector eps(6);
    const Geometry &g = geometry();
    double u[20][3];
    for (int k = 0; k < 20; k++) {
        const Vector &d = nodes[k]->getTrialDisp();
        u[k][0] = d(0);
        u[k][1] = d(1);
        u[k][2] = d(2);
    }
    int result = 0;
    for (int j = 0; j < 27; j++) {
        double e[6];
        solidStrain(20, &g.shape[j][0][0], 20, u, e);
        for (int c = 0; c < 6; c++)
            eps(c) = e[c];
        result += materials[j]->setTrialStrain(eps);
    }
    return result;
}

// Overwrites the shared matrix. The volume is multiplied into D before the blocks are added, so
// each point brings in its dV exactly once.
void Twenty_Node_Brick::formStiffness(bool initial) {
    const Geometry &g = geometry();
    stiffness.Zero();
    for (int j = 0; j < 27; j++) {
        double D[6][6];
        scaledSolidTangent(initial ? materials[j]->getInitialTangent() : materials[j]->getTangent(), g.volume[j], D);
        addSolidStiffnessBlocks(stiffness, 20, &g.shape[j][0][0], 20, D);
    }
}

// The tangent is a function of the geometry and the 27 material tangents.
bool Twenty_Node_Brick::tangentUnchangedSinceCommittedStiffness() {
    // Only the materials are compared here; a change of geometry is covered by geometryChanged,
    // which makes the record forget.
    return hasMaterials() && committedTangents.unchanged(materials, 27);
}

const Matrix &Twenty_Node_Brick::getTangentStiff() {
    formStiffness(false);
    return stiffness;
}

const Matrix &Twenty_Node_Brick::getInitialStiff() {
    // A copy of its own is needed, since the shared matrix is overwritten by the next stiffness
    // formed. It is kept from then on, until recvSelf or the destructor deletes it.
    if (initialStiffness == nullptr) {
        formStiffness(true);
        initialStiffness = new Matrix(stiffness);
    }
    return *initialStiffness;
}

// The node-pair masses m_ab = sum_j rho_j N_a N_b dV_j are kept with the point densities they were
// formed from, and formed again when one of those or the geometry changes.
void Twenty_Node_Brick::keepMassBlocks() {
    double rho[27];
    for (int j = 0; j < 27; j++)
        rho[j] = materials[j]->getRho();
    // massFormed is tested first because massDensities has no values before the first pass. The
    // comparison is bit by bit, so any change of a density, however small, forms the masses again.
    if (massFormed && std::memcmp(rho, massDensities, sizeof(rho)) == 0)
        return;
    const Geometry &g = geometry();
    // 400 node pairs with 27 terms each, which is the work the early return above saves.
    for (int a = 0; a < 20; a++)
        for (int b = 0; b < 20; b++) {
            double m = 0.0;
            for (int j = 0; j < 27; j++)
                m += rho[j] * g.shape[j][3][a] * g.shape[j][3][b] * g.volume[j];
            massBlocks[a][b] = m;
        }
    std::memcpy(massDensities, rho, sizeof(rho));
    massFormed = true;
}

// Consistent mass: one number per node pair, placed on the diagonal of its 3 x 3 block. Equal
// directions of different nodes are therefore coupled, while different directions are not.
const Matrix &Twenty_Node_Brick::getMass() {
    keepMassBlocks();
    mass.Zero();
    for (int a = 0; a < 20; a++)
        for (int b = 0; b < 20; b++)
            for (int d = 0; d < 3; d++)
                mass(3 * a + d, 3 * b + d) += massBlocks[a][b];
    return mass;
}

// The vector is zeroed rather than deleted, so the next inertia load finds it allocated.
void Twenty_Node_Brick::clearLoads() {
    if (elementLoad != nullptr)
        elementLoad->Zero();
    bodyForce.clearLoads();
}

int Twenty_Node_Brick::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    // Both load types are taken as self-weight, scaled by the load factor; nothing else is read
    // from the load. Other types are refused with -1.
    if (type == 7 || type == 10) {
        bodyForce.addSelfWeight(loadFactor);
        return 0;
    }
    errorStream << "Twenty_Node_Brick::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

// Adds -M R a, where R a is what each node gives for the ground acceleration. All nodes are read
// and their sizes checked before elementLoad is touched, so a refusal leaves the loads as they
// were.
int Twenty_Node_Brick::addInertiaLoadToUnbalance(const Vector &accel) {
    static Vector r(60);
    for (int k = 0; k < 20; k++) {
        const Vector &Rk = nodes[k]->getRV(accel);
        if (Rk.Size() != 3) {
            errorStream << "Twenty_Node_Brick::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
            return -1;
        }
        for (int d = 0; d < 3; d++)
            r(3 * k + d) = Rk(d);
    }
    const Matrix &M = getMass();
    if (elementLoad == nullptr)
        elementLoad = new Vector(60);
    elementLoad->addMatrixVector(1.0, M, r, -1.0);
    return 0;
}

// Sums the internal forces, subtracts the body force and then the gathered element loads. The
// stresses are those of the last update.
const Vector &Twenty_Node_Brick::getResistingForce() {
    const Geometry &g = geometry();
    resistingForce.Zero();
    const double *f = bodyForce.current();
    for (int j = 0; j < 27; j++) {
        const double dV = g.volume[j];
        const Vector &sv = materials[j]->getStress();
        // Stress times dV, so the helper has only to apply the strain operator of each node.
        const double sigma[6] = {sv(0) * dV, sv(1) * dV, sv(2) * dV, sv(3) * dV, sv(4) * dV, sv(5) * dV};
        addSolidInternalForce(resistingForce, 20, &g.shape[j][0][0], 20, sigma);
        const double rho = materials[j]->getRho();
        // The body force is per unit mass, so a point without density adds nothing and its loop is
        // skipped.
        if (rho != 0.0)
            for (int k = 0; k < 20; k++)
                for (int d = 0; d < 3; d++)
                    resistingForce(3 * k + d) -= rho * g.shape[j][3][k] * f[d] * dV;
    }
    // elementLoad holds -M R a, so subtracting it puts +M R a into the resisting force. It stays
    // null until the first inertia load.
    if (elementLoad != nullptr)
        resistingForce -= *elementLoad;
    return resistingForce;
}

const Vector &Twenty_Node_Brick::getResistingForceIncInertia() {
    static Vector result(60), a(60);
    for (int k = 0; k < 20; k++) {
        const Vector &acc = nodes[k]->getTrialAccel();
        for (int d = 0; d < 3; d++)
            a(3 * k + d) = acc(d);
    }
    // Copied into a vector of its own before the mass and damping terms are formed, because
    // resistingForce is shared and may be overwritten on the way.
    result = getResistingForce();
    result.addMatrixVector(1.0, getMass(), a, 1.0);
    // the damping matrix is formed only when some Rayleigh factor asks for it
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        result += getDampingForces();
    return result;
}

// Writes the output description and returns a response object, or null for an unknown or missing
// word. The element tag opened at the start is closed on every path, so the output stays well
// nested.
Response *Twenty_Node_Brick::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *response = nullptr;
    openElementOutput(output, "Twenty_Node_Brick", getTag(), nodeTags);
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            writeForceLabels(output, 20, 3);
            response = new ElementResponse(this, 1, Vector(60));
        } else if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
            response = pointMaterialResponse(argv, argc, output, materials, 27, nullptr);
        } else if (std::strcmp(w, "stresses") == 0) {
            writePointOutputs(output, materials, 27, nullptr, stressLabels, 6);
            // 162 = 27 points times 6 stress components, in the layout getResponse fills for id 5.
            response = new ElementResponse(this, 5, Vector(162));
        }
    }
    output.endTag();
    return response;
}

int Twenty_Node_Brick::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        return eleInfo.setMatrix(getTangentStiff());
    case 3:
        return eleInfo.setMatrix(getMass());
    case 4:
        return eleInfo.setMatrix(getDampMatrix());
    case 5: {
        static Vector stresses(162);
        for (int j = 0; j < 27; j++) {
            const Vector &s = materials[j]->getStress();
            // Point by point: component c of point j lies at 6 j + c, so point 2 starts at entry
            // 12.
            for (int c = 0; c < 6; c++)
                stresses(6 * j + c) = s(c);
        }
        return eleInfo.setVector(stresses);
    }
    default:
        return -1;
    }
}

void Twenty_Node_Brick::Print(TVL_Stream &s, int flag) {
    if (flag == 2 && materials[0] != nullptr) {
        s << "#20NodeBrick\n";
        // Stops at the first null pointer, so an element that is not in a domain prints no node
        // lines.
        for (int k = 0; k < 20 && nodes[k] != nullptr; k++) {
            const Vector &crd = nodes[k]->getCoordinates();
            const Vector &d = nodes[k]->getDisp();
            s << "#NODE " << crd(0) << " " << crd(1) << " " << crd(2) << " " << d(0) << " " << d(1) << " " << d(2)
              << "\n";
        }
        printPointAverages(s, materials, 27, 6);
        return;
    }
    s << "\n";
    s << "20NodeBrick Twenty_Node_Brick \n";
    s << "Element Number: " << getTag() << "\n";
    for (int k = 0; k < 20; k++)
        s << "Node " << k + 1 << " : " << nodeTags(k) << "\n";
    s << "Material Information : \n ";
    // One material stands for all, since the 27 were copied from the same one.
    if (materials[0] != nullptr)
        materials[0]->Print(s, flag);
    s << "\n";
}

// The body force and the Rayleigh factors ride in a Vector after the ID: without them a received
// brick would resist without its body load and damp as a bare one.
int Twenty_Node_Brick::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(75);
    static Vector data(7);
    if (!hasMaterials()) {
        errorStream << "WARNING Twenty_Node_Brick::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -1;
    }
    // Entries 0 to 53 are left to the helper, 54 to 73 hold the node tags and 74 the element tag,
    // which makes the 75 of idData.
    fillPointMaterialTags(theChannel, materials, 27, idData, 0, 27);
    for (int a = 0; a < 20; a++)
        idData(54 + a) = nodeTags(a);
    idData(74) = getTag();
    int res = theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING Twenty_Node_Brick::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    const double *b = bodyForce.value();
    data(0) = alphaM;
    data(1) = betaK;
    data(2) = betaK0;
    data(3) = betaKc;
    for (int i = 0; i < 3; i++)
        data(4 + i) = b[i];
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "Twenty_Node_Brick::sendSelf() - failed to send double data\n";
        return -1;
    }
    return sendPointMaterials(materials, 27, commitTag, theChannel, res, "Twenty_Node_Brick", getTag());
}

// Takes the records in the order of sendSelf. Tag and node tags are replaced first; whatever
// depended on the former nodes is then dropped, even if a later record fails.
int Twenty_Node_Brick::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(75);
    static Vector data(7);
    int res = theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING Twenty_Node_Brick::recvSelf() - " << getTag() << " failed to receive ID\n";
        return res;
    }
    setTag(idData(74));
    for (int a = 0; a < 20; a++)
        nodeTags(a) = idData(54 + a);
    geometryChanged();
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "Twenty_Node_Brick::recvSelf() - failed to recv double data\n";
        return -1;
    }
    // The damping factors are entries 0 to 3 and the body force 4 to 6. An entry that is refused
    // ends the receive before the body force is stored and before any material is read.
    if (!takeDampingFactorsFromRecord(data, 0, "Twenty_Node_Brick", getTag()) ||
        !RecordChecks::finiteEntries(data, "Twenty_Node_Brick", getTag(), "body force", 4, 7))
        return -1;
    bodyForce.set(data(4), data(5), data(6));
    // Formed with the former materials and nodes; getInitialStiff builds it again on demand.
    delete initialStiffness;
    initialStiffness = nullptr;
    res = recvPointMaterials(materials, 27, idData, 0, 27, commitTag, theChannel, theBroker, res,
                             "Twenty_Node_Brick");
    // A receive that failed keeps its own code. One that succeeded still gives -1 unless the
    // materials pass the check for order 6, the number of strain components used here.
    return res < 0 || pointMaterialsOfOrder(materials, 27, 6, "Twenty_Node_Brick") ? res : -1;
}
