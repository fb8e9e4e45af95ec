/*
 * Implements an eight-node brick with three DOFs per node and one material at each of its 2 x 2 x
 * 2 Gauss points, and the shared base for brick variants. setDomain resolves the nodes and drops
 * what was kept for the old geometry; shape tables and node-pair masses are then formed on demand.
 * update sends the strains to the materials, and the force and tangent methods read stresses and
 * moduli back, so update must come first. Results go to work objects shared by the elements of a
 * class and have to be used or copied before the next request.
 */
#include "element/solid/Brick.h"

#include <cstdio>
#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/PointMaterialRecords.h"
#include "element/solid/BrickShapeFunctions.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"
#include "element/ContinuumDrawing.h"
#include "renderer/Renderer.h"

Matrix Brick::tangentWork(24, 24);
Matrix Brick::massWork(24, 24);
Vector Brick::forceWork(24);

namespace {
const double g = 0.5773502691896258;  // 1/sqrt(3)
const char *const stressLabels[6] = {"sigma11", "sigma22", "sigma33", "sigma12", "sigma13", "sigma23"};
const char *const strainLabels[6] = {"eps11", "eps22", "eps33", "eps12", "eps13", "eps23"};
}  // namespace

// The third coordinate changes fastest: index 5 = 4 + 0 + 1 is (g, -g, g). Point tables, materials
// and recorder output follow this order.
const double Brick::gaussPoint[8][3] = {{-g, -g, -g}, {-g, -g, g}, {-g, g, -g}, {-g, g, g},
                                        {g, -g, -g},  {g, -g, g},  {g, g, -g},  {g, g, g}};

Brick::Brick(int tag, const int tags[8], NDMaterial &m, double b1, double b2, double b3)
    : Brick(tag, 3458, "Brick", tangentWork, massWork, forceWork, tags, m, b1, b2, b3) {}

Brick::Brick() : Brick(3458, "Brick", tangentWork, massWork, forceWork) {}

// K, M and P point at the static work objects of the concrete class and are not owned. The
// materials are the element's own copies and are deleted with it.
Brick::Brick(int tag, int classTag, const char *name, Matrix &theK, Matrix &theM, Vector &theP, const int tags[8],
             NDMaterial &m, double b1, double b2, double b3)
    : Element(tag, classTag), className(name), nodeTags(8), nodes{}, materials{}, bodyForce(b1, b2, b3),
      elementLoad(nullptr), initialStiffness(nullptr), K(&theK), M(&theM), P(&theP) {
    for (int a = 0; a < 8; a++)
        nodeTags(a) = tags[a];
    for (int k = 0; k < 8; k++) {
        materials[k] = m.getCopy("ThreeDimensional");
        if (materials[k] == nullptr) {
            errorStream << className << "::constructor - failed to get a material of type: ThreeDimensional\n";
            // Either all eight materials exist or none does: if the copy at k = 3 fails, 0 to 2
            // are deleted, and the later entries are still null from the initializer.
            for (int j = 0; j < k; j++) {
                delete materials[j];
                materials[j] = nullptr;
            }
            return;
        }
    }
}

// Nodes and materials start as null; recvSelf brings the node tags and materials, and setDomain
// finds the nodes.
Brick::Brick(int classTag, const char *name, Matrix &theK, Matrix &theM, Vector &theP)
    : Element(0, classTag), className(name), nodeTags(8), nodes{}, materials{}, elementLoad(nullptr),
      initialStiffness(nullptr), K(&theK), M(&theM), P(&theP) {}

Brick::~Brick() {
    for (NDMaterial *m : materials)
        delete m;
    delete elementLoad;
    delete initialStiffness;
}

bool Brick::formPointTables(Node *const which[8], PointTables &t) const {
    double xl[3][8];
    for (int a = 0; a < 8; a++) {
        // A missing node ends the work with false, and t must then not be used.
        if (which[a] == nullptr)
            return false;
        const Vector &crd = which[a]->getCoordinates();
        for (int i = 0; i < 3; i++)
            xl[i][a] = crd(i);
    }
    for (int k = 0; k < 8; k++) {
        double det;
        computeBrickShapeFunctions(gaussPoint[k], det, t.shape[k], xl);
        // The weight of each point is 1 in this rule, so the determinant alone is the volume
        // share: a cube of side 2 has det 1 at the eight points, in sum 8. The sign is not tested
        // here but in checkSetDomain.
        t.dV[k] = det;  // weight 1
    }
    return true;
}

int Brick::checkSetDomain(Domain *theDomain) {
    int bad = -1;
    Node *found[8];
    switch (checkSolidNodes(*theDomain, nodeTags, 3, 3, found, bad)) {
    // A missing node is no refusal here, and the geometry is then left unchecked.
    case SolidNodeCheck::MissingNode:
        return 0;
    case SolidNodeCheck::WrongDofCount:
    case SolidNodeCheck::WrongCoordinateCount:
        reportSolidNodeMismatch(className, getTag(), nodeTags(bad), 3, 3);
        return -1;
    case SolidNodeCheck::Ok:
        break;
    }
    PointTables t;
    // The result can be ignored, because the check above has found all eight nodes.
    formPointTables(found, t);
    for (int k = 0; k < 8; k++)
        if (!(t.dV[k] > 0.0)) {
            char where[32];
            std::snprintf(where, sizeof(where), "integration point %d", k + 1);
            reportNonPositiveJacobian(className, getTag(), where, t.dV[k]);
            return -1;
        }
    return 0;
}

// Must run whenever node tags or node pointers change. It drops the shape tables, the mean shape
// used by BbarBrick, the node-pair masses and the remembered tangents.
void Brick::geometryChanged() {
    tablesFormed = false;
    meanShapeFormed = false;
    massFormed = false;
    committedTangents.forget();
}

void Brick::formKeptTables() {
    // The flag takes the result, so tables left incomplete by a missing node do not count as
    // formed.
    tablesFormed = formPointTables(nodes, tables);
}

void Brick::setDomain(Domain *theDomain) {
    // Comes before the pointers change, so that nothing kept from the former nodes outlives them,
    // also when the element is detached.
    geometryChanged();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 8; a++)
        nodes[a] = theDomain->getNode(nodeTags(a));
    DomainComponent::setDomain(theDomain);
}

int Brick::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << className << "::commitState () - failed in base class";
    // The materials are committed even when the base class reports a failure; the two codes are
    // added.
    return result + commitMaterials(materials, 8);
}

int Brick::revertToLastCommit() { return revertMaterials(materials, 8); }

int Brick::revertToStart() { return revertMaterialsToStart(materials, 8); }

// Copies the three translations of each node into plain storage. The node pointers are not tested,
// so setDomain must have resolved them.
void Brick::gatherDisplacements(double u[8][3]) const {
    for (int a = 0; a < 8; a++) {
        const Vector &d = nodes[a]->getTrialDisp();
        u[a][0] = d(0);
        u[a][1] = d(1);
        u[a][2] = d(2);
    }
}

int Brick::update() {
    static Vector eps(6);
    const PointTables &t = pointTables();
    double u[8][3];
    gatherDisplacements(u);
    int result = 0;
    for (int k = 0; k < 8; k++) {
        double e[6];
        // The table goes in as a flat array of rows with eight entries: the derivative row 2 of
        // the third node lies at 2 * 8 + 2 = 18.
        solidStrain(8, &t.shape[k][0][0], 8, u, e);
        for (int c = 0; c < 6; c++)
            eps(c) = e[c];
        // The codes are summed, and a failing point does not keep the later points from getting
        // their strains.
        result += materials[k]->setTrialStrain(eps);
    }
    return result;
}

// Sets no strain: the stresses are those of the last update. P is formed with the tangent as well,
// so a tangent request overwrites an earlier force.
void Brick::formForceAndTangent(bool tangent) {
    const PointTables &t = pointTables();
    if (tangent)
        K->Zero();
    P->Zero();
    const double *b = bodyForce.current();
    for (int k = 0; k < 8; k++) {
        const double(&s)[4][8] = t.shape[k];
        const double dV = t.dV[k];
        const Vector &sv = materials[k]->getStress();
        // The volume is multiplied in once here, so the helper adds B^T sigma without a further
        // weight. The copy also leaves the material's own Vector unscaled.
        const double sigma[6] = {sv(0) * dV, sv(1) * dV, sv(2) * dV, sv(3) * dV, sv(4) * dV, sv(5) * dV};
        addSolidInternalForce(*P, 8, &s[0][0], 8, sigma);
        // Body force is an external load and is subtracted, distributed by the shape values in row
        // 3 of the table.
        for (int a = 0; a < 8; a++)
            for (int p = 0; p < 3; p++)
                (*P)(3 * a + p) -= dV * b[p] * s[3][a];
        if (tangent) {
            double D[6][6];
            scaledSolidTangent(materials[k]->getTangent(), dV, D);
            addSolidStiffnessBlocks(*K, 8, &s[0][0], 8, D);
        }
    }
}

// A virtual step that leaves its result in K, so a derived element changes the operator while
// getInitialStiff keeps the caching.
void Brick::formInitialStiffness() {
    const PointTables &t = pointTables();
    K->Zero();
    for (int k = 0; k < 8; k++) {
        double D[6][6];
        scaledSolidTangent(materials[k]->getInitialTangent(), t.dV[k], D);
        addSolidStiffnessBlocks(*K, 8, &t.shape[k][0][0], 8, D);
    }
}

const Matrix &Brick::getTangentStiff() {
    formForceAndTangent(true);
    return *K;
}

const Matrix &Brick::getInitialStiff() {
    // Formed once and then reused; recvMaterials deletes the copy when new materials arrive.
    if (initialStiffness != nullptr)
        return *initialStiffness;
    formInitialStiffness();
    // A copy is needed because K is shared and the next tangent formed in the class would
    // overwrite it.
    initialStiffness = new Matrix(*K);
    return *K;
}

// With true the mass goes to M and P is untouched. With false the inertia forces are added to P,
// which must already hold the resisting force.
void Brick::formMassAndInertia(bool withMass) {
    if (withMass) {
        getMass();
        return;
    }
    const PointTables &t = pointTables();
    for (int k = 0; k < 8; k++)
        addConsistentInertia(8, 3, t.shape[k][3], materials[k]->getRho(), t.dV[k], nodes, *P, nullptr);
}

// m_ab = sum_k ((N_a dV) N_b) rho_k, the sums addConsistentInertia forms in each direction
void Brick::formMassBlocks(const double rho[8]) {
    // The mass of a node pair is the same in the three directions, so 64 numbers stand for the 24
    // x 24 matrix.
    const PointTables &t = pointTables();
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++)
            massBlocks[a][b] = 0.0;
    for (int k = 0; k < 8; k++)
        addConsistentMassBlocks(8, t.shape[k][3], rho[k], t.dV[k], &massBlocks[0][0]);
    // The densities are stored along with the blocks, so that keepMassBlocks can tell later
    // whether the blocks still fit.
    std::memcpy(massDensities, rho, sizeof(massDensities));
    massFormed = true;
}

// The node-pair masses are kept with the point densities they were formed from, and formed again
// when one of those (a parameter, a stage, a received material) or the geometry changes.
void Brick::keepMassBlocks() {
    double rho[8];
    for (int k = 0; k < 8; k++)
        rho[k] = materials[k]->getRho();
    // The comparison is by bytes: 0.0 against -0.0 counts as a change and merely costs another
    // forming, while a NaN with the same bits counts as unchanged.
    if (!massFormed || std::memcmp(rho, massDensities, sizeof(rho)) != 0)
        formMassBlocks(rho);
}

const Matrix &Brick::getMass() {
    keepMassBlocks();
    // Entries that couple different directions stay at this zero. The loop writes only equal
    // directions: a = 1, b = 2, d = 0 goes to M(3, 6).
    M->Zero();
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++)
            for (int d = 0; d < 3; d++)
                (*M)(3 * a + d, 3 * b + d) = massBlocks[a][b];
    return *M;
}

// The tangent is a function of the geometry and the eight material tangents.
bool Brick::tangentUnchangedSinceCommittedStiffness() {
    // hasMaterials comes first so that a brick without materials answers false before its tangents
    // are looked at.
    return hasMaterials() && committedTangents.unchanged(materials, 8);
}

void Brick::clearLoads() {
    // The Vector is zeroed and kept, ready for the next addInertiaLoadToUnbalance.
    if (elementLoad != nullptr)
        elementLoad->Zero();
    bodyForce.clearLoads();
}

void Brick::reportRefusedLoad(int type) {
    errorStream << "Brick::addLoad() - ele with tag: " << getTag() << " does not deal with load type: " << type
                << "\n";
}

int Brick::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    if (type == 7 || type == 10) {
        // Only the load's type is read. The factor goes to bodyForce, whose current value the
        // force loop subtracts, so the load acts at the next forming of P.
        bodyForce.addSelfWeight(loadFactor);
        return 0;
    }
    reportRefusedLoad(type);
    return -1;
}

int Brick::addInertiaLoadToUnbalance(const Vector &accel) {
    // One point with density is enough to go on. Without any, no mass is formed and no load Vector
    // is allocated.
    bool massive = false;
    for (NDMaterial *m : materials)
        massive = massive || m->getRho() != 0.0;
    if (!massive)
        return 0;
    // Collects the ground acceleration seen by the DOFs of each node, in the same order as the
    // rows of the mass matrix.
    static Vector r(24);
    const Matrix &mass = getMass();
    for (int a = 0; a < 8; a++) {
        const Vector &Ra = nodes[a]->getRV(accel);
        for (int d = 0; d < 3; d++)
            r(3 * a + d) = Ra(d);
    }
    // Allocated at the first inertia load; the destructor deletes it.
    if (elementLoad == nullptr)
        elementLoad = new Vector(24);
    // Adds -M r to the external loads, which are themselves subtracted from P: mass 2 and
    // acceleration 3 put -6 here and so +6 in the resisting force. Repeated calls accumulate until
    // clearLoads.
    elementLoad->addMatrixVector(1.0, mass, r, -1.0);
    return 0;
}

const Vector &Brick::getResistingForce() {
    formForceAndTangent(false);
    // The subtraction acts on the shared P after a fresh forming, so repeated calls do not
    // subtract the load twice.
    if (elementLoad != nullptr)
        *P -= *elementLoad;
    return *P;
}

const Vector &Brick::getResistingForceIncInertia() {
    // A Vector apart from P is needed, because the damping part below may call getTangentStiff,
    // which forms P anew.
    static Vector result(24);
    formForceAndTangent(false);
    // Adds to P and so has to follow the forming above and precede the copy into result.
    formMassAndInertia(false);
    result = *P;
    // the Element's Rayleigh force, formed in local storage from the node-pair masses
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0) {
        // Gathers the terms of the damping matrix and applies them to the velocities in one step;
        // the block is skipped when the four factors are zero.
        RayleighDampingForce<24> damping;
        // The node-pair masses are brought up to date only when the mass factor makes them count.
        if (alphaM != 0.0)
            keepMassBlocks();
        damping.startWithNodeBlockMass(alphaM, &massBlocks[0][0], 3);
        // Each matrix is added before the next is requested, since getTangentStiff and the first
        // getInitialStiff both return the shared K.
        if (betaK != 0.0)
            damping.add(betaK, getTangentStiff());
        if (betaK0 != 0.0)
            damping.add(betaK0, getInitialStiff());
        // Kc may be null, and its term is then left out.
        if (betaKc != 0.0 && Kc != nullptr)
            damping.add(betaKc, *Kc);
        double v[24];
        for (int a = 0; a < 8; a++) {
            const Vector &vel = nodes[a]->getTrialVel();
            for (int d = 0; d < 3; d++)
                v[3 * a + d] = vel(d);
        }
        damping.addForce(v, result);
    }
    if (elementLoad != nullptr)
        result -= *elementLoad;
    return result;
}

Response *Brick::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *response = nullptr;
    // Opened before the request is read and closed by endTag below on each path, so an unknown
    // word returns null and still leaves the output balanced.
    openElementOutput(output, className, getTag(), nodeTags);
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            writeForceLabels(output, 8, 3);
            // The number is the id that getResponse later receives, and the Vector gives the size
            // of the answer: 24 forces, or 48 for six components at eight points.
            response = new ElementResponse(this, 1, Vector(24));
        } else if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
            response = pointMaterialResponse(argv, argc, output, materials, 8, nullptr);
        } else if (std::strcmp(w, "stresses") == 0) {
            writePointOutputs(output, materials, 8, nullptr, stressLabels, 6);
            response = new ElementResponse(this, 3, Vector(48));
        } else if (std::strcmp(w, "strains") == 0) {
            writePointOutputs(output, materials, 8, nullptr, strainLabels, 6);
            response = new ElementResponse(this, 4, Vector(48));
        }
    }
    output.endTag();
    return response;
}

int Brick::getResponse(int responseID, Information &eleInfo) {
    // Six values per point, point after point: component 3 of the second point is at 6 * 1 + 3 =
    // 9.
    static Vector values(48);
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        return eleInfo.setMatrix(getTangentStiff());
    case 3:
    case 4:
        for (int k = 0; k < 8; k++) {
            // Reads what the materials hold at present. BbarBrick overrides this method to bring
            // them up to date first.
            const Vector &v = responseID == 3 ? materials[k]->getStress() : materials[k]->getStrain();
            for (int c = 0; c < 6; c++)
                values(6 * k + c) = v(c);
        }
        return eleInfo.setVector(values);
    default:
        return -1;
    }
}

int Brick::setParameter(const char **argv, int argc, Parameter &param) {
    return setSolidParameter(argv, argc, param, *this, materials, 8, true, false);
}

int Brick::updateParameter(int parameterID, Information &info) {
    // Only these two ids are passed on to the materials; others return -1 and change nothing.
    if (parameterID == 1 || parameterID == 5)
        return updateMaterialParameters(materials, 8, parameterID, info);
    return -1;
}

void Brick::Print(TVL_Stream &s, int flag) {
    // Testing the first entry is enough, because the constructor and recvMaterials clear the whole
    // array when a material cannot be made.
    if (materials[0] == nullptr) {
        s << "Standard Eight Node Brick \nElement Number: " << getTag() << " (no materials)\n";
        return;
    }
    if (flag == 2) {
        s << "#Brick\n";
        // The list ends at the first unresolved node, so an element outside a domain prints no
        // coordinates.
        for (int a = 0; a < 8 && nodes[a] != nullptr; a++) {
            const Vector &crd = nodes[a]->getCoordinates();
            const Vector &d = nodes[a]->getDisp();
            s << "#NODE " << crd(0) << " " << crd(1) << " " << crd(2) << " " << d(0) << " " << d(1) << " " << d(2)
              << "\n";
        }
        printPointAverages(s, materials, 8, 6);
        return;
    }
    s << "Standard Eight Node Brick \n";
    s << "Element Number: " << getTag() << "\n";
    s << "Nodes: " << nodeTags;
    s << "Material Information : \n ";
    materials[0]->Print(s, flag);
    s << "\n";
    s << getTag();
    for (int a = 0; a < 8; a++)
        s << " " << nodeTags(a);
    s << "\n";
    // The force needs the displacements and coordinates of the nodes, so it is printed only when
    // the eight pointers are set. Printing it overwrites P.
    bool resolved = true;
    for (Node *n : nodes)
        resolved = resolved && n != nullptr;
    if (resolved)
        s << "Resisting Force (no inertia): " << getResistingForce();
}

// Needs eight materials. Those of point k = 2 go to entries 2 (class tag) and 10 (database tag),
// and the third node tag to 18; entries from 24 on are left to the caller.
void Brick::fillRecordID(Channel &theChannel, ID &idData) {
    for (int k = 0; k < 8; k++) {
        if (materials[k]->getDbTag() == 0) {
            const int dbTag = theChannel.getDbTag();
            // A zero from the channel means that it gives no tag, and the material then keeps its
            // own zero.
            if (dbTag != 0)
                materials[k]->setDbTag(dbTag);
        }
        idData(k) = materials[k]->getClassTag();
        idData(k + 8) = materials[k]->getDbTag();
        idData(k + 16) = nodeTags(k);
    }
}

int Brick::sendMaterials(int commitTag, Channel &theChannel, int res) {
    for (int k = 0; k < 8; k++) {
        // res starts with the code of the ID already sent, and the first negative sum stops the
        // sending.
        res += materials[k]->sendSelf(commitTag, theChannel);
        if (res < 0) {
            errorStream << "WARNING " << className << "::sendSelf() - " << getTag() << " failed to send its Material\n";
            return res;
        }
    }
    return res;
}

int Brick::recvMaterials(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker, const ID &idData,
                         int res) {
    // Entries 16 to 23 are where fillRecordID put the node tags; the pointers stay as they are
    // until setDomain.
    for (int a = 0; a < 8; a++)
        nodeTags(a) = idData(a + 16);
    geometryChanged();
    // The kept matrix was formed from the materials held before, so it must go before they are
    // replaced or refilled.
    delete initialStiffness;
    initialStiffness = nullptr;
    for (int k = 0; k < 8; k++) {
        const int classTag = idData(k);
        // A material of the right class is refilled in place. Another class, or an empty entry,
        // takes a new object from the broker, which the element then owns.
        if (materials[k] == nullptr || materials[k]->getClassTag() != classTag) {
            delete materials[k];
            materials[k] = theBroker.getNewNDMaterial(classTag);
            if (materials[k] == nullptr) {
                errorStream << className << "::recvSelf() - Broker could not create NDMaterial of class type "
                            << classTag << "\n";
                // an element is never left with a hole in its materials
                for (NDMaterial *&m : materials) {
                    delete m;
                    m = nullptr;
                }
                return -1;
            }
        }
        // Must precede recvSelf, so that the material looks for its record under the tag it was
        // sent with.
        materials[k]->setDbTag(idData(k + 8));
        res += materials[k]->recvSelf(commitTag, theChannel, theBroker);
        if (res < 0) {
            errorStream << className << "::recvSelf() - material " << k << " failed to recv itself\n";
            return res;
        }
    }
    // The loops of this element read six stress and strain components, so materials of another
    // order make the whole receive fail.
    return pointMaterialsOfOrder(materials, 8, 6, className) ? res : -1;
}

// The body force rides in the factor Vector, after the four Rayleigh factors: without it a received
// brick would resist without its body load.
int Brick::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(26);
    static Vector data(7);
    // fillRecordID and sendMaterials use the materials without a test, so an element lacking them
    // stops here, before anything is sent.
    if (!hasMaterials()) {
        errorStream << "WARNING " << className << "::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -1;
    }
    fillRecordID(theChannel, idData);
    idData(24) = getTag();
    const double *b = bodyForce.value();
    // NaN counts as nonzero
    const bool anyFactor = !(alphaM == 0.0) || !(betaK == 0.0) || !(betaK0 == 0.0) || !(betaKc == 0.0);
    const bool anyBody = !(b[0] == 0.0) || !(b[1] == 0.0) || !(b[2] == 0.0);
    // Tells the receiver whether a Vector follows. It is needed because the Vector is left out
    // when the factors and the body force are all zero.
    idData(25) = anyFactor || anyBody ? 1 : 0;
    int res = theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << className << "::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    if (idData(25) == 1) {
        data(0) = alphaM;
        data(1) = betaK;
        data(2) = betaK0;
        data(3) = betaKc;
        for (int i = 0; i < 3; i++)
            data(4 + i) = b[i];
        if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
            errorStream << className << "::sendSelf() - failed to send double data\n";
            return -1;
        }
    }
    return sendMaterials(commitTag, theChannel, res);
}

int Brick::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(26);
    static Vector data(7);
    int res = theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << className << "::recvSelf() - " << getTag() << " failed to receive ID\n";
        return res;
    }
    // Another value cannot come from sendSelf; it is refused before the tag or any other member
    // changes.
    if (idData(25) < 0 || idData(25) > 1) {
        errorStream << "WARNING " << className << "::recvSelf() - " << getTag() << " failed to receive ID\n";
        return -1;
    }
    setTag(idData(24));
    if (idData(25) == 1) {
        if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
            errorStream << className << "::recvSelf() - failed to recv double data\n";
            return -1;
        }
        // The four factors are read from entry 0 on, and entries 4 to 6 are checked before they
        // become the body force.
        if (!takeDampingFactorsFromRecord(data, 0, className, getTag()) ||
            !RecordChecks::finiteEntries(data, className, getTag(), "body force", 4, 7))
            return -1;
        bodyForce.set(data(4), data(5), data(6));
    } else {
        // No Vector means that the sender's body force was zero, so an object being refilled must
        // lose the one it had.
        bodyForce.set(0.0, 0.0, 0.0);
    }
    return recvMaterials(commitTag, theChannel, theBroker, idData, res);
}

// The six faces, stress-coloured in display modes 1 and 2, else 1; 0 on the undeformed shape
// drawn when a mode shape was asked and node 1 holds too few modes.
int Brick::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    static const ContinuumDrawing::BrickColours colours{true, true, 1.0, 0.0};
    return ContinuumDrawing::drawBrickFaces(theRenderer, nodes, materials, displayMode, fact, colours);
}
