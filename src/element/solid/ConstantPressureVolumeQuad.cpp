/*
 * Computes the stiffness, mass and nodal forces of a four-node plane element with two
 * displacements per node, whose volumetric strain and mean stress are replaced by averages over
 * the element. setDomain comes first: it copies the node coordinates from which the shape tables
 * and mean gradients are formed. update then sends the averaged strains to the four point
 * materials, and formStiffness and formInternalForce read tangents and stresses back from them.
 * Mass and geometry are kept between calls, while results are returned in static work objects
 * shared by the whole class.
 */
#include "element/solid/ConstantPressureVolumeQuad.h"

#include <cstdio>
#include <cstring>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/PointMaterialRecords.h"
#include "element/solid/FourNodeQuadKernel.h"
#include "element/solid/SolidElementSupport.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"
#include "element/ContinuumDrawing.h"
#include "renderer/Renderer.h"

// These four objects belong to the class, not to one element. A returned reference therefore holds
// its values only until another call, on this or another element of the class, fills the same
// object; a caller that needs two results at once must copy the first.
Matrix ConstantPressureVolumeQuad::stiffness(8, 8);
Matrix ConstantPressureVolumeQuad::mass(8, 8);
Vector ConstantPressureVolumeQuad::residual(8);
Vector ConstantPressureVolumeQuad::residualWithInertia(8);

namespace {
const double (*const gaussPoint)[2] = FourNodeQuadKernel::gaussPoint;
const char *const stressLabels[4] = {"UnknownStress", "UnknownStress", "UnknownStress", "UnknownStress"};
}  // namespace


ConstantPressureVolumeQuad::ConstantPressureVolumeQuad(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m)
    : Element(tag, 3456), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr},
      materials{nullptr, nullptr, nullptr, nullptr}, xl{{0, 0, 0, 0}, {0, 0, 0, 0}}, elementLoad(nullptr) {
    nodeTags(0) = nd1;
    nodeTags(1) = nd2;
    nodeTags(2) = nd3;
    nodeTags(3) = nd4;
    for (int i = 0; i < 4; i++) {
        // The four-component copy is needed although the element is plane: the averaging gives a
        // nonzero 33 strain, and the mean stress needs s33.
        materials[i] = m.getCopy("AxiSymmetric2D");
        if (materials[i] == nullptr) {
            errorStream << "ConstantPressureVolumeQuad::constructor - failed to get a material of type: "
                           "AxiSymmetric2D\n";
            // The copies already made are released and their pointers cleared, so a failed
            // construction leaves all four pointers null and the destructor deletes nothing twice.
            for (int j = 0; j < i; j++) {
                delete materials[j];
                materials[j] = nullptr;
            }
            return;
        }
    }
}

// Makes an empty element for recvSelf to fill; until then it has no materials, and sendSelf
// refuses it.
ConstantPressureVolumeQuad::ConstantPressureVolumeQuad()
    : Element(0, 3456), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr},
      materials{nullptr, nullptr, nullptr, nullptr}, xl{{0, 0, 0, 0}, {0, 0, 0, 0}}, elementLoad(nullptr) {}

ConstantPressureVolumeQuad::~ConstantPressureVolumeQuad() {
    for (NDMaterial *m : materials)
        delete m;
    delete elementLoad;
}

int ConstantPressureVolumeQuad::checkSetDomain(Domain *theDomain) {
    int bad = -1;
    Node *found[4];
    switch (checkSolidNodes(*theDomain, nodeTags, 2, 2, found, bad)) {
    case SolidNodeCheck::MissingNode:
        // A missing node is not refused here, and the Jacobian test is skipped because there are
        // no coordinates to evaluate.
        return 0;
    case SolidNodeCheck::WrongDofCount:
    case SolidNodeCheck::WrongCoordinateCount:
        reportSolidNodeMismatch("ConstantPressureVolumeQuad", getTag(), nodeTags(bad), 2, 2);
        return -1;
    case SolidNodeCheck::Ok:
        break;
    }
    double xy[4][2], shape[3][4];
    for (int a = 0; a < 4; a++) {
        const Vector &crd = found[a]->getCoordinates();
        xy[a][0] = crd(0);
        xy[a][1] = crd(1);
    }
    for (int i = 0; i < 4; i++) {
        const double detJ = FourNodeQuadKernel::evaluateShape(gaussPoint[i][0], gaussPoint[i][1], xy, shape);
        // Written as a negated comparison so that a NaN determinant is refused along with zero and
        // negative ones; detJ <= 0.0 would let NaN through.
        if (!(detJ > 0.0)) {
            char where[32];
            std::snprintf(where, sizeof(where), "integration point %d", i + 1);
            reportNonPositiveJacobian("ConstantPressureVolumeQuad", getTag(), where, detJ);
            return -1;
        }
    }
    return 0;
}

void ConstantPressureVolumeQuad::setDomain(Domain *theDomain) {
    // Everything derived from the nodes is dropped before the pointers change, so the tables, the
    // mass and the tangent record cannot outlive the geometry they were formed from.
    geometryFormed = false;
    massFormed = false;
    committedTangents.forget();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 4; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        if (nodes[a] != nullptr) {
            // The coordinates are copied, so a node moved later is not noticed until setDomain
            // runs again. For a missing node the old column of xl stays as it was.
            const Vector &crd = nodes[a]->getCoordinates();
            xl[0][a] = crd(0);
            xl[1][a] = crd(1);
        }
    }
    DomainComponent::setDomain(theDomain);
}

// Fills the shape tables, the point volumes and the volume-averaged gradient of each node, sum_k
// dN_a dV_k / V. It reads only xl, so the result refers to the undeformed shape.
void ConstantPressureVolumeQuad::formGeometry(Geometry &g) const {
    double xy[4][2];
    for (int a = 0; a < 4; a++) {
        xy[a][0] = xl[0][a];
        xy[a][1] = xl[1][a];
    }
    g.volume = 0.0;
    for (int a = 0; a < 4; a++)
        g.meanGradient[a][0] = g.meanGradient[a][1] = 0.0;
    for (int k = 0; k < 4; k++) {
        // The determinant serves directly as the point volume, with unit weights and no thickness
        // factor. A 2 x 3 rectangle has det J = 1.5 at each point, and the four add up to its
        // area, 6.
        g.dV[k] = FourNodeQuadKernel::evaluateShape(gaussPoint[k][0], gaussPoint[k][1], xy, g.shape[k]);
        g.volume += g.dV[k];
        for (int a = 0; a < 4; a++) {
            g.meanGradient[a][0] += g.shape[k][0][a] * g.dV[k];
            g.meanGradient[a][1] += g.shape[k][1][a] * g.dV[k];
        }
    }
    // The division has to wait until the loop above has summed the full volume. A zero volume
    // would give non-finite gradients, which is why checkSetDomain demands positive determinants.
    for (int a = 0; a < 4; a++) {
        g.meanGradient[a][0] /= g.volume;
        g.meanGradient[a][1] /= g.volume;
    }
}

int ConstantPressureVolumeQuad::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << "ConstantPressureVolumeQuad::commitState () - failed in base class";
    // The materials are committed even when the base class reports a failure, and the two codes
    // are added, so a nonzero result does not mean that nothing was committed.
    return result + commitMaterials(materials, 4);
}

int ConstantPressureVolumeQuad::revertToLastCommit() { return revertMaterials(materials, 4); }

int ConstantPressureVolumeQuad::revertToStart() { return revertMaterialsToStart(materials, 4); }

// eps_k with its volumetric part replaced by the element's volume average theta:
//   ebar_k = e_k - (tr e_k / 3) one + (theta / 3) one
int ConstantPressureVolumeQuad::update() {
    static Vector eps(4);
    const Geometry &g = geometry();
    double e[4][4], theta = 0.0;
    for (int k = 0; k < 4; k++) {
        // Component 2 is the out-of-plane strain and stays zero here; it becomes nonzero only
        // through the shift below. Component 3 is the engineering shear strain, the sum of both
        // cross derivatives.
        e[k][0] = e[k][1] = e[k][2] = e[k][3] = 0.0;
        for (int a = 0; a < 4; a++) {
            const Vector &u = nodes[a]->getTrialDisp();
            e[k][0] += g.shape[k][0][a] * u(0);
            e[k][1] += g.shape[k][1][a] * u(1);
            e[k][3] += g.shape[k][1][a] * u(0) + g.shape[k][0][a] * u(1);
        }
        theta += (e[k][0] + e[k][1] + e[k][2]) * g.dV[k];
    }
    theta /= g.volume;
    int result = 0;
    for (int k = 0; k < 4; k++) {
        // A third of the missing volumetric strain goes to each normal component. With a trace of
        // 0.003 at the point and theta = 0.006 the shift is 0.001, and the new trace is 0.006; the
        // shear is untouched.
        const double shift = (theta - (e[k][0] + e[k][1] + e[k][2])) / 3.0;
        eps(0) = e[k][0] + shift;
        eps(1) = e[k][1] + shift;
        eps(2) = e[k][2] + shift;
        eps(3) = e[k][3];
        result += materials[k]->setTrialStrain(eps);
    }
    return result;
}

// Adds Bbar^T D Bbar dV over the four points, with the initial or the current material tangents.
// Both choices write the same static matrix, so the initial stiffness overwrites a tangent
// obtained earlier.
void ConstantPressureVolumeQuad::formStiffness(bool initial) {
    const Geometry &g = geometry();
    stiffness.Zero();
    double Bbar[4][4][2];  // per node
    for (int k = 0; k < 4; k++) {
        const Matrix &Dm = initial ? materials[k]->getInitialTangent() : materials[k]->getTangent();
        double D[4][4];
        // Scaling D by the point volume once here saves the factor in the node-pair loops. The
        // full 4 x 4 block is copied, so no symmetry of the material tangent is assumed.
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++)
                D[i][j] = Dm(i, j) * g.dV[k];
        // The rows for all four nodes are built before the pair loops, since node a is combined
        // with every node b.
        for (int a = 0; a < 4; a++)
            planeBbarRows(g.shape[k][0][a], g.shape[k][1][a], g.meanGradient[a][0], g.meanGradient[a][1], Bbar[a]);
        for (int a = 0; a < 4; a++) {
            // The product Bbar_a^T D does not depend on b, so it is formed once per node a and
            // reused for four 2 x 2 blocks.
            double BtD[2][4];
            for (int r = 0; r < 2; r++)
                for (int j = 0; j < 4; j++)
                    BtD[r][j] = Bbar[a][0][r] * D[0][j] + Bbar[a][1][r] * D[1][j] + Bbar[a][2][r] * D[2][j] +
                                Bbar[a][3][r] * D[3][j];
            for (int b = 0; b < 4; b++)
                for (int r = 0; r < 2; r++)
                    for (int c = 0; c < 2; c++)
                        stiffness(2 * a + r, 2 * b + c) += BtD[r][0] * Bbar[b][0][c] + BtD[r][1] * Bbar[b][1][c] +
                                                           BtD[r][2] * Bbar[b][2][c] + BtD[r][3] * Bbar[b][3][c];
        }
    }
}

const Matrix &ConstantPressureVolumeQuad::getTangentStiff() {
    formStiffness(false);
    return stiffness;
}

const Matrix &ConstantPressureVolumeQuad::getInitialStiff() {
    formStiffness(true);
    return stiffness;
}

void ConstantPressureVolumeQuad::formInertia(bool withMass) {
    if (withMass) {
        getMass();
        return;
    }
    // The inertia is added to residual without clearing it, so formInternalForce has to run before
    // this.
    const Geometry &g = geometry();
    for (int k = 0; k < 4; k++)
        addConsistentInertia(4, 2, g.shape[k][2], materials[k]->getRho(), g.dV[k], nodes, residual, nullptr);
}

// The node-pair masses are kept with the point densities they were formed from and formed again when
// one of those or the geometry changes.
void ConstantPressureVolumeQuad::keepMassBlocks() {
    double rho[4];
    for (int k = 0; k < 4; k++)
        rho[k] = materials[k]->getRho();
    // The comparison is bitwise: 0.0 against -0.0 counts as a change and costs no more than a
    // rebuild. The flag is tested first because massDensities means nothing until a mass has been
    // formed.
    if (massFormed && std::memcmp(rho, massDensities, sizeof(rho)) == 0)
        return;
    const Geometry &g = geometry();
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++)
            massBlocks[a][b] = 0.0;
    for (int k = 0; k < 4; k++)
        addConsistentMassBlocks(4, g.shape[k][2], rho[k], g.dV[k], &massBlocks[0][0]);
    std::memcpy(massDensities, rho, sizeof(rho));
    massFormed = true;
}

const Matrix &ConstantPressureVolumeQuad::getMass() {
    keepMassBlocks();
    mass.Zero();
    // One scalar per node pair serves both directions, with no coupling between them: the pair a =
    // 1, b = 2 fills mass(2, 4) and mass(3, 5).
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++)
            for (int d = 0; d < 2; d++)
                mass(2 * a + d, 2 * b + d) = massBlocks[a][b];
    return mass;
}

// The tangent is a function of the geometry and the four material tangents.
bool ConstantPressureVolumeQuad::tangentUnchangedSinceCommittedStiffness() {
    return hasMaterials() && committedTangents.unchanged(materials, 4);
}

void ConstantPressureVolumeQuad::clearLoads() {
    if (elementLoad != nullptr)
        elementLoad->Zero();
}

// Every elemental load is refused, so elementLoad gets its contents from addInertiaLoadToUnbalance
// alone.
int ConstantPressureVolumeQuad::addLoad(ElementalLoad *, double) {
    errorStream << "ConstantPressureVolumeQuad::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

int ConstantPressureVolumeQuad::addInertiaLoadToUnbalance(const Vector &accel) {
    bool massive = false;
    for (NDMaterial *m : materials)
        massive = massive || m->getRho() != 0.0;
    // An element without density leaves before the mass is formed or a load vector allocated.
    if (!massive)
        return 0;
    static Vector r(8);
    const Matrix &M = getMass();
    for (int a = 0; a < 4; a++) {
        const Vector &Ra = nodes[a]->getRV(accel);
        r(2 * a) = Ra(0);
        r(2 * a + 1) = Ra(1);
    }
    if (elementLoad == nullptr)
        elementLoad = new Vector(8);
    // The vector accumulates -M r over successive calls until clearLoads zeroes it. The resisting
    // force subtracts elementLoad, so the term arrives there as +M r.
    elementLoad->addMatrixVector(1.0, M, r, -1.0);
    return 0;
}

// sbar_k = s_k - (tr s_k / 3) one + pbar one, pbar the volume average of the mean stress
void ConstantPressureVolumeQuad::formInternalForce() {
    const Geometry &g = geometry();
    residual.Zero();
    double pbar = 0.0;
    // A separate first pass is needed because pbar depends on all four points, while the second
    // pass needs it at the first one. The result equals the sum of Bbar^T s dV, which keeps the
    // force consistent with formStiffness.
    for (int k = 0; k < 4; k++) {
        const Vector &s = materials[k]->getStress();
        pbar += (s(0) + s(1) + s(2)) / 3.0 * g.dV[k];
    }
    pbar /= g.volume;
    for (int k = 0; k < 4; k++) {
        const Vector &s = materials[k]->getStress();
        // With a mean stress of 3 at the point and pbar = 5 the shift is 2, added to both in-plane
        // normal stresses. The 33 stress enters only through the means, as it does no work on
        // in-plane displacements.
        const double shift = pbar - (s(0) + s(1) + s(2)) / 3.0;
        const double s11 = s(0) + shift, s22 = s(1) + shift, s12 = s(3);
        for (int a = 0; a < 4; a++) {
            const double ax = g.shape[k][0][a], ay = g.shape[k][1][a];
            residual(2 * a) += (ax * s11 + ay * s12) * g.dV[k];
            residual(2 * a + 1) += (ay * s22 + ax * s12) * g.dV[k];
        }
    }
}

const Vector &ConstantPressureVolumeQuad::getResistingForce() {
    formInternalForce();
    if (elementLoad != nullptr)
        residual -= *elementLoad;
    return residual;
}

const Vector &ConstantPressureVolumeQuad::getResistingForceIncInertia() {
    formInternalForce();
    formInertia(false);
    // Internal force and inertia are gathered in residual first; the applied load and the damping
    // forces enter only this copy.
    residualWithInertia = residual;
    if (elementLoad != nullptr)
        residualWithInertia -= *elementLoad;
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        residualWithInertia += getDampingForces();
    return residualWithInertia;
}

Response *ConstantPressureVolumeQuad::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *response = nullptr;
    openElementOutput(output, "ConstantPressureVolumeQuad", getTag(), nodeTags);
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            writeForceLabels(output, 4, 2);
            // The numbers 1 and 3 given to the responses are the ones getResponse tests for, so
            // both places must change together.
            response = new ElementResponse(this, 1, Vector(8));
        } else if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
            response = pointMaterialResponse(argv, argc, output, materials, 4, gaussPoint);
        } else if (std::strcmp(w, "stresses") == 0) {
            writePointOutputs(output, materials, 4, gaussPoint, stressLabels, 4);
            response = new ElementResponse(this, 3, Vector(16));
        }
    }
    // The element's output tag is closed for an unknown request too, in which case the returned
    // pointer is null.
    output.endTag();
    return response;
}

int ConstantPressureVolumeQuad::getResponse(int responseID, Information &eleInfo) {
    if (responseID == 1)
        return eleInfo.setVector(getResistingForce());
    if (responseID == 3) {
        static Vector stresses(16);
        for (int k = 0; k < 4; k++) {
            // These are the stresses as the materials hold them, without the pbar shift that
            // formInternalForce applies.
            const Vector &s = materials[k]->getStress();
            for (int c = 0; c < 4; c++)
                stresses(4 * k + c) = s(c);
        }
        return eleInfo.setVector(stresses);
    }
    return -1;
}

void ConstantPressureVolumeQuad::Print(TVL_Stream &s, int flag) {
    s << "\n";
    s << "Four Node Quad -- Mixed Pressure/Volume -- Plane Strain \n";
    s << "Element Number " << getTag() << "\n";
    for (int a = 0; a < 4; a++)
        s << "Node " << a + 1 << " : " << nodeTags(a) << "\n";
    s << "Material Information : \n ";
    if (materials[0] != nullptr)
        materials[0]->Print(s, flag);
    s << "\n";
}

int ConstantPressureVolumeQuad::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(14);
    static Vector factors(4);
    if (!hasMaterials()) {
        errorStream << "WARNING ConstantPressureVolumeQuad::sendSelf() - " << getTag()
                    << " failed to send its Material\n";
        return -1;
    }
    // Layout of the record: entries 0-7 material tags, 8 the element tag, 9-12 the node tags, 13
    // the damping flag. recvSelf reads the same positions.
    fillPointMaterialTags(theChannel, materials, 4, idData, 0, 4);
    idData(8) = getTag();
    for (int a = 0; a < 4; a++)
        idData(9 + a) = nodeTags(a);
    idData(13) = alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0 ? 1 : 0;
    int res = theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING ConstantPressureVolumeQuad::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    // The factors travel only when the flag is set, between the ID and the materials. The receiver
    // follows the same order, or it would read the wrong record.
    if (idData(13) == 1) {
        factors(0) = alphaM;
        factors(1) = betaK;
        factors(2) = betaK0;
        factors(3) = betaKc;
        if (theChannel.sendVector(getDbTag(), commitTag, factors) < 0) {
            errorStream << "ConstantPressureVolumeQuad::sendSelf() - failed to send the damping factors\n";
            return -1;
        }
    }
    return sendPointMaterials(materials, 4, commitTag, theChannel, res, "ConstantPressureVolumeQuad", getTag());
}

int ConstantPressureVolumeQuad::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(14);
    static Vector factors(4);
    int res = theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING ConstantPressureVolumeQuad::recvSelf() - " << getTag() << " failed to receive ID\n";
        return res;
    }
    // The flag is checked before anything is stored, so a record refused here leaves the element's
    // tag and nodes unchanged.
    if (idData(13) < 0 || idData(13) > 1) {
        errorStream << "WARNING ConstantPressureVolumeQuad::recvSelf() - " << getTag() << " failed to receive ID\n";
        return -1;
    }
    setTag(idData(8));
    for (int a = 0; a < 4; a++)
        nodeTags(a) = idData(9 + a);
    if (idData(13) == 1) {
        if (theChannel.recvVector(getDbTag(), commitTag, factors) < 0) {
            errorStream << "ConstantPressureVolumeQuad::recvSelf() - failed to receive the damping factors\n";
            return -1;
        }
        if (!takeDampingFactorsFromRecord(factors, 0, "ConstantPressureVolumeQuad", getTag()))
            return -1;
    }
    res = recvPointMaterials(materials, 4, idData, 0, 4, commitTag, theChannel, theBroker, res,
                             "ConstantPressureVolumeQuad");
    // the axisymmetric copies of its constructor: four stresses
    return res < 0 || pointMaterialsOfOrder(materials, 4, 4, "ConstantPressureVolumeQuad") ? res : -1;
}

// One polygon through the corners placed in the shape the display mode asks for; the values are 1.
int ConstantPressureVolumeQuad::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    static const int corner[4] = {0, 1, 2, 3};
    static Matrix corners(4, 3);
    static Vector values(4);
    Node *drawn[4];
    for (int k = 0; k < 4; k++) drawn[k] = nodes[corner[k]];
    const ContinuumDrawing::Shape shape = ContinuumDrawing::shapeFor(drawn[0], displayMode);
    // Placement is checked for all four corners before any is computed, so a refusal returns -1
    // with nothing drawn.
    if (!ContinuumDrawing::canPlace(drawn, 4, shape, displayMode)) return -1;
    for (int k = 0; k < 4; k++) {
        ContinuumDrawing::place(drawn[k], shape, displayMode, fact, 2, corners, k);
        values(k) = 1.0;
    }
    return theRenderer.drawPolygon(corners, values);
}
