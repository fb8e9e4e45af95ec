/*
 * Computes the stiffness, damping, mass and nodal forces of a four-node plane element that couples
 * a solid skeleton to pore pressure, with node entries ordered ux, uy, p. The pressure is carried
 * as the velocity of the third DOF, so coupling and permeability sit in the damping matrix and the
 * fluid compressibility in the mass matrix. setDomain binds the nodes, update turns trial
 * displacements into strains for the four materials, and the matrix and force methods then read
 * tangents and stresses back from them. Shape tables, mass sums and coupling sums are kept between
 * calls and dropped by geometryChanged. Results are returned in static storage shared by the
 * elements, so a caller must use or copy one before asking for the next.
 */
#include "element/up/FourNodeQuadUP.h"

#include <cstdio>
#include <cstring>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/up/PorousElementRecords.h"
#include "element/solid/FourNodeQuadKernel.h"
#include "element/solid/SolidElementSupport.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"
#include "element/ContinuumDrawing.h"
#include "renderer/Renderer.h"

// Shared result storage: node a owns rows 3a, 3a+1 (displacement) and 3a+2 (pressure). dampWork is
// separate because getDampMatrix calls methods that overwrite resultMatrix while it is still
// summing.
Matrix FourNodeQuadUP::resultMatrix(12, 12);
Matrix FourNodeQuadUP::dampWork(12, 12);
Vector FourNodeQuadUP::resultVector(12);

namespace {
const double (*const gaussPoint)[2] = FourNodeQuadKernel::gaussPoint;
}

FourNodeQuadUP::FourNodeQuadUP(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type,
                               double t, double bulk, double rhoF, double permX, double permY, double b1, double b2,
                               double p)
    : FourNodeQuadUP(tag, 7005, "FourNodeQuadUP", nd1, nd2, nd3, nd4, m, type, t, bulk, rhoF, permX, permY, b1, b2, p) {}

// Does the construction for derived forms too; name serves the failure message, since
// classTypeName would not yet resolve to the derived class inside a base constructor.
FourNodeQuadUP::FourNodeQuadUP(int tag, int classTag, const char *name, int nd1, int nd2, int nd3, int nd4,
                               NDMaterial &m, const char *type, double t, double bulk, double rhoF, double permX,
                               double permY, double b1, double b2, double p)
    : Element(tag, classTag), materials(nullptr), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr},
      inertiaLoad(12), pressureLoad(12), bodyForce{b1, b2}, appliedBodyForce{0.0, 0.0}, useAppliedBodyForce(0),
      thickness(t), fluidBulk(bulk), fluidDensity(rhoF), kx(permX), ky(permY), pressure(p),
      initialStiffness(nullptr) {
    nodeTags(0) = nd1;
    nodeTags(1) = nd2;
    nodeTags(2) = nd3;
    nodeTags(3) = nd4;
    // The copies go into a local array and reach materials only when all four exist. A failed copy
    // deletes the earlier ones and leaves materials null, so the destructor and Print meet either
    // a full array or none.
    NDMaterial **copies = new NDMaterial *[4];
    for (int i = 0; i < 4; i++) {
        copies[i] = m.getCopy(type);
        if (copies[i] == nullptr) {
            errorStream << name << "::" << name << " -- failed to get a copy of material model\n";
            for (int j = 0; j < i; j++)
                delete copies[j];
            delete[] copies;
            return;
        }
    }
    materials = copies;
}

FourNodeQuadUP::FourNodeQuadUP() : FourNodeQuadUP(7005) {}

// Leaves an element with no materials and zero properties, to be filled by recvSelf.
FourNodeQuadUP::FourNodeQuadUP(int classTag)
    : Element(0, classTag), materials(nullptr), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr},
      inertiaLoad(12), pressureLoad(12), bodyForce{0.0, 0.0}, appliedBodyForce{0.0, 0.0}, useAppliedBodyForce(0),
      thickness(0.0), fluidBulk(0.0), fluidDensity(0.0), kx(0.0), ky(0.0), pressure(0.0),
      initialStiffness(nullptr) {}

FourNodeQuadUP::~FourNodeQuadUP() {
    // materials is still null when a material copy failed in the constructor or nothing was
    // received.
    if (materials != nullptr) {
        for (int i = 0; i < 4; i++)
            delete materials[i];
        delete[] materials;
    }
    delete initialStiffness;
}

void FourNodeQuadUP::nodeCoordinates(Node *const which[4], double xy[4][2]) const {
    for (int a = 0; a < 4; a++) {
        const Vector &crd = which[a]->getCoordinates();
        xy[a][0] = crd(0);
        xy[a][1] = crd(1);
    }
}

// Each dV is the Jacobian determinant times the thickness. For a 4 by 2 rectangle the determinant
// is 2, so a thickness of 0.5 gives dV = 1 at each point and a sum of 4, the element's volume.
void FourNodeQuadUP::evaluateShape() {
    double xy[4][2];
    nodeCoordinates(nodes, xy);
    for (int i = 0; i < 4; i++)
        dV[i] = FourNodeQuadKernel::evaluateShape(gaussPoint[i][0], gaussPoint[i][1], xy, shape[i]) * thickness;
}

// Tests the nodes and the geometry using local arrays only, so neither the bound nodes nor the
// kept shape tables change. Returns -1 for a misfit and 0 otherwise, including when a node is
// missing.
int FourNodeQuadUP::checkSetDomain(Domain *theDomain) {
    Node *found[4];
    for (int a = 0; a < 4; a++) {
        found[a] = theDomain->getNode(nodeTags(a));
        if (found[a] == nullptr)
            return 0;  // the Domain reports a missing node
        if (found[a]->getDofCount() != 3 || found[a]->getCoordinates().Size() != 2) {
            errorStream << classTypeName() << "::setDomain - node " << nodeTags(a) << " has " << found[a]->getDofCount()
                        << " DOFs, needs 3\n";
            return -1;
        }
    }
    double xy[4][2], s[3][4];
    nodeCoordinates(found, xy);
    for (int i = 0; i < 4; i++) {
        const double detJ = FourNodeQuadKernel::evaluateShape(gaussPoint[i][0], gaussPoint[i][1], xy, s);
        // Written as a negated comparison so that a NaN determinant is rejected together with zero
        // and negative ones. Corners numbered clockwise give a negative value.
        if (!(detJ > 0.0)) {
            errorStream << "WARNING " << classTypeName() << ": Determinant<=0 in tag " << getTag() << "\n";
            return -1;
        }
    }
    return 0;
}

// Clears the flags of everything derived from coordinates, thickness or fluid bulk modulus. The
// comparisons in keepMassBlocks and keepCouplingBlocks look only at densities and permeabilities,
// so a change of the other inputs must come through here.
void FourNodeQuadUP::geometryChanged() {
    shapeFormed = false;
    massFormed = false;
    couplingFormed = false;
    committedTangents.forget();
}

// Kept tables are dropped before the nodes change, since they belong to the old coordinates. A
// null domain unbinds the nodes. The base class call and the edge load are reached only when four
// nodes with three DOFs are found.
void FourNodeQuadUP::setDomain(Domain *theDomain) {
    geometryChanged();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 4; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != 3)
            return;
    }
    DomainComponent::setDomain(theDomain);
    formPressureLoad();
}

void FourNodeQuadUP::formPressureLoad() {
    // Zeroed before the test, so that a pressure changed to zero also removes the earlier load.
    pressureLoad.Zero();
    if (pressure == 0.0)
        return;
    double xy[4][2], load[8];
    nodeCoordinates(nodes, xy);
    ::formEdgePressureLoad(4, xy, pressure * thickness, load);
    // Spreads the two-per-node edge load into the three-per-node layout: load[5], the y force of
    // node 2, goes to entry 7. The pressure entries 3a+2 stay zero.
    for (int a = 0; a < 4; a++) {
        pressureLoad(3 * a) = load[2 * a];
        pressureLoad(3 * a + 1) = load[2 * a + 1];
    }
}

// A base class failure is reported but does not stop the materials from being committed; the two
// results are added.
int FourNodeQuadUP::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << "FourNodeQuad_UP::commitState () - failed in base class";
    return result + commitMaterials(materials, 4);
}

int FourNodeQuadUP::revertToLastCommit() { return revertMaterials(materials, 4); }

int FourNodeQuadUP::revertToStart() { return revertMaterialsToStart(materials, 4); }

// Passes the strain of the total trial displacements to the materials. The third DOF is left out
// because pore pressure causes no strain here. The material return codes are summed, so a nonzero
// result tells of a failure but not at which point.
int FourNodeQuadUP::update() {
    static Vector eps(3);
    double u[4][2];
    for (int a = 0; a < 4; a++) {
        const Vector &d = nodes[a]->getTrialDisp();
        u[a][0] = d(0);
        u[a][1] = d(1);
    }
    // pointStrain reads the shape tables, so they have to be in place before the loop.
    keepShape();
    int result = 0;
    for (int i = 0; i < 4; i++) {
        pointStrain(i, u, eps);
        result += materials[i]->setTrialStrain(eps);
    }
    return result;
}

namespace {
// displacement DOF map of the kernel: plane entry 2a + d is element entry 3a + d
const int displacementDofs[8] = {0, 1, 3, 4, 6, 7, 9, 10};
}  // namespace

// Sums the point stiffnesses into the displacement entries; pressure rows and columns remain zero,
// because the pressure terms act through velocity and acceleration. The flag chooses between
// initial and current material tangents.
void FourNodeQuadUP::formStiffness(bool initial, Matrix &into) {
    into.Zero();
    keepShape();
    for (int i = 0; i < 4; i++) {
        const Matrix &D = initial ? materials[i]->getInitialTangent() : materials[i]->getTangent();
        addPointStiffness(i, D, into);
    }
}

void FourNodeQuadUP::pointStrain(int i, const double u[4][2], Vector &eps) const {
    FourNodeQuadKernel::strain(shape[i], u, eps);
}

void FourNodeQuadUP::addPointStiffness(int i, const Matrix &D, Matrix &into) const {
    // The kernel works with eight plane DOFs and the map places them among twelve: plane entry 5,
    // node 2 in y, lands in row 7.
    FourNodeQuadKernel::addStiffness(into, displacementDofs, shape[i], D, dV[i]);
}

// Adds to resultVector the stress force less the body force of one node at one point; stress order
// is xx, yy, xy. With rho = 2, N = 0.25, dV = 1 and b[1] = -10, the body term adds +5 to the y
// entry, the support that carries the weight.
void FourNodeQuadUP::addPointStress(int i, int a, const Vector &sigma, double rho, const double *b) const {
    const double(&s)[3][4] = shape[i];
    resultVector(3 * a) += dV[i] * (s[0][a] * sigma(0) + s[1][a] * sigma(2) - rho * s[2][a] * b[0]);
    resultVector(3 * a + 1) += dV[i] * (s[1][a] * sigma(1) + s[0][a] * sigma(2) - rho * s[2][a] * b[1]);
}

const Matrix &FourNodeQuadUP::getTangentStiff() {
    formStiffness(false, resultMatrix);
    return resultMatrix;
}

// Formed once and kept as an own copy, because resultMatrix is overwritten by later calls.
// recvSelf discards it when new properties arrive.
const Matrix &FourNodeQuadUP::getInitialStiff() {
    if (initialStiffness == nullptr) {
        formStiffness(true, resultMatrix);
        initialStiffness = new Matrix(resultMatrix);
    }
    return *initialStiffness;
}

// The tangent is a function of the geometry, the thickness and the four material tangents.
bool FourNodeQuadUP::tangentUnchangedSinceCommittedStiffness() {
    // Without materials the answer is false, so no unchanged tangent is claimed.
    return materials != nullptr && committedTangents.unchanged(materials, 4);
}

// solid: sum_i rho_i N_a N_b dV_i; fluid: -sum_i N_a N_b dV_i / Kf, the sums getMass adds entry by entry
void FourNodeQuadUP::keepMassBlocks() {
    double rho[4];
    for (int i = 0; i < 4; i++)
        rho[i] = materials[i]->getRho();
    // The comparison is bytewise, so the smallest change of a point density causes a rebuild. The
    // fluid bulk modulus is not compared; it changes in recvSelf, which clears massFormed.
    if (massFormed && std::memcmp(rho, massDensities, sizeof(rho)) == 0)
        return;
    keepShape();
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++)
            solidMass[a][b] = fluidMass[a][b] = 0.0;
    for (int i = 0; i < 4; i++)
        for (int a = 0; a < 4; a++)
            for (int b = 0; b < 4; b++) {
                const double NN = shape[i][2][a] * shape[i][2][b] * dV[i];
                solidMass[a][b] += rho[i] * NN;
                // The negative sign goes with the negated flow equation, which keeps the coupled
                // matrices symmetric. With NN = 0.25 and a bulk modulus of 2.0e6 the contribution
                // is -1.25e-7.
                fluidMass[a][b] -= NN / fluidBulk;
            }
    std::memcpy(massDensities, rho, sizeof(rho));
    massFormed = true;
}

// Places the solid sums on both displacement directions and the fluid sums on the pressure
// entries. Entries joining displacement to pressure, or x to y, are zero.
const Matrix &FourNodeQuadUP::getMass() {
    keepMassBlocks();
    resultMatrix.Zero();
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++) {
            resultMatrix(3 * a, 3 * b) = solidMass[a][b];
            resultMatrix(3 * a + 1, 3 * b + 1) = solidMass[a][b];
            resultMatrix(3 * a + 2, 3 * b + 2) = fluidMass[a][b];
        }
    return resultMatrix;
}

// Q_ab = sum_i dV_i c_a N_b and H_ab = sum_i dV_i (kx f_a,x f_b,x + ky f_a,y f_b,y) for the
// permeabilities of now
void FourNodeQuadUP::keepCouplingBlocks() {
    const double k[2] = {kx, ky};
    // A permeability set through updateParameter is noticed here, so that method need not clear
    // the flag itself.
    if (couplingFormed && std::memcmp(couplingPermeability, k, sizeof(k)) == 0)
        return;
    keepShape();
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++) {
            double qx = 0.0, qy = 0.0, h = 0.0;
            for (int i = 0; i < 4; i++) {
                const double(&s)[3][4] = shape[i];
                // Coupling and flow take their derivatives from separate methods, and the two must
                // not be interchanged even where they return the same table. In the coupling sums
                // a is the displacement node and b the pressure node, so these are not symmetric,
                // unlike the permeability sum.
                const double *cx = couplingDerivative(i, 0), *cy = couplingDerivative(i, 1);
                const double *fx = fluxDerivative(i, 0), *fy = fluxDerivative(i, 1);
                qx += dV[i] * cx[a] * s[2][b];
                qy += dV[i] * cy[a] * s[2][b];
                h += dV[i] * (kx * fx[a] * fx[b] + ky * fy[a] * fy[b]);
            }
            couplingX[a][b] = qx;
            couplingY[a][b] = qy;
            permeability[a][b] = h;
        }
    couplingPermeability[0] = kx;
    couplingPermeability[1] = ky;
    couplingFormed = true;
}

// Sums the Rayleigh terms first, then subtracts the coupling and permeability blocks. The order
// matters: the transposed coupling entries are assigned, not added.
const Matrix &FourNodeQuadUP::getDampMatrix() {
    dampWork.Zero();
    if (betaK != 0.0)
        dampWork.addMatrix(1.0, getTangentStiff(), betaK);
    if (betaK0 != 0.0)
        dampWork.addMatrix(1.0, getInitialStiff(), betaK0);
    if (betaKc != 0.0 && Kc != nullptr)
        dampWork.addMatrix(1.0, *Kc, betaKc);
    // Only the displacement entries are scaled by alphaM. Adding the whole mass matrix would also
    // put the fluid compressibility block into the damping.
    if (alphaM != 0.0) {
        const Matrix &M = getMass();
        for (int a = 0; a < 4; a++)
            for (int b = 0; b < 4; b++) {
                dampWork(3 * a, 3 * b) += alphaM * M(3 * a, 3 * b);
                dampWork(3 * a + 1, 3 * b + 1) += alphaM * M(3 * a + 1, 3 * b + 1);
            }
    }
    keepCouplingBlocks();
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++) {
            dampWork(3 * a, 3 * b + 2) -= couplingX[a][b];
            dampWork(3 * a + 1, 3 * b + 2) -= couplingY[a][b];
            // Copies the finished entry to its mirror position, which gives the -Q^T block without
            // a second sum. For a = 1 and b = 2, entry (3, 8) is copied to (8, 3).
            dampWork(3 * b + 2, 3 * a) = dampWork(3 * a, 3 * b + 2);
            dampWork(3 * b + 2, 3 * a + 1) = dampWork(3 * a + 1, 3 * b + 2);
            dampWork(3 * a + 2, 3 * b + 2) -= permeability[a][b];
        }
    // The caller gets resultMatrix, so the sums in dampWork stay out of reach of later stiffness
    // or mass calls.
    resultMatrix = dampWork;
    return resultMatrix;
}

// Drops the inertia load and the factored body force. With the flag at 0, getResistingForce goes
// back to the full bodyForce; the edge pressure load is untouched.
void FourNodeQuadUP::clearLoads() {
    inertiaLoad.Zero();
    useAppliedBodyForce = 0;
    appliedBodyForce[0] = appliedBodyForce[1] = 0.0;
}

// Load type 10 applies the element's own body force scaled by the load factor, and repeated loads
// add up: factors 0.5 and 1.5 give twice bodyForce. Once one is taken, the sum replaces the
// constant body force instead of adding to it. Other types are refused with -1.
int FourNodeQuadUP::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    if (type == 10) {
        useAppliedBodyForce = 1;
        appliedBodyForce[0] += loadFactor * bodyForce[0];
        appliedBodyForce[1] += loadFactor * bodyForce[1];
        return 0;
    }
    errorStream << loadMessageName() << "::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

// Stores minus M times the nodal acceleration, and getResistingForce subtracts that again. A mass
// of 2 and an acceleration of 3 store -6 and raise the resisting force by 6.
int FourNodeQuadUP::addInertiaLoadToUnbalance(const Vector &accel) {
    double r[12];
    for (int a = 0; a < 4; a++) {
        const Vector &Ra = nodes[a]->getRV(accel);
        if (Ra.Size() != 3) {
            errorStream << classTypeName() << "::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
            return -1;
        }
        r[3 * a] = Ra(0);
        r[3 * a + 1] = Ra(1);
        // The ground acceleration does not act on the pressure DOF, so the fluid mass block
        // contributes nothing.
        r[3 * a + 2] = 0.0;
    }
    const Matrix &M = getMass();
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            inertiaLoad(i) -= M(i, j) * r[j];
    return 0;
}

// Gathers the material stresses, body forces, gravity-driven flow and stored loads. Pore pressure
// is absent here, since it enters with the velocities in getResistingForceIncInertia.
const Vector &FourNodeQuadUP::getResistingForce() {
    resultVector.Zero();
    keepShape();
    const double *b = useAppliedBodyForce == 1 ? appliedBodyForce : bodyForce;
    for (int i = 0; i < 4; i++) {
        const Vector &sigma = materials[i]->getStress();
        const double rho = materials[i]->getRho();
        const double *fx = fluxDerivative(i, 0), *fy = fluxDerivative(i, 1);
        for (int a = 0; a < 4; a++) {
            addPointStress(i, a, sigma, rho, b);
            // The pressure row takes the flow driven by the same body force as the solid: dV times
            // fluid density times (k b) . grad N_a.
            resultVector(3 * a + 2) += dV[i] * fluidDensity * (kx * b[0] * fx[a] + ky * b[1] * fy[a]);
        }
    }
    if (pressure != 0.0)
        resultVector -= pressureLoad;
    resultVector -= inertiaLoad;
    return resultVector;
}

// Adds M a and C v to the static force. The third velocity entry of a node is its pore pressure,
// so C v brings in the pressure on the skeleton and the seepage as well as the Rayleigh damping.
const Vector &FourNodeQuadUP::getResistingForceIncInertia() {
    double a[12], v[12];
    for (int n = 0; n < 4; n++) {
        const Vector &acc = nodes[n]->getTrialAccel();
        const Vector &vel = nodes[n]->getTrialVel();
        for (int d = 0; d < 3; d++) {
            a[3 * n + d] = acc(d);
            v[3 * n + d] = vel(d);
        }
    }
    getResistingForce();
    // M refers to resultMatrix, which getDampMatrix overwrites. Its product must therefore be
    // finished before C is requested. Neither call writes resultVector, so the force gathered so
    // far survives.
    const Matrix &M = getMass();
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            resultVector(i) += M(i, j) * a[j];
    const Matrix &C = getDampMatrix();
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            resultVector(i) += C(i, j) * v[j];
    return resultVector;
}

// Writes the output description and makes the response object. The numbers 1 and 2 given here are
// the ones getResponse answers to. An unknown name returns null, but the element tag is still
// closed.
Response *FourNodeQuadUP::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *response = nullptr;
    openElementOutput(output, classTypeName(), getTag(), nodeTags);
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            char label[16];
            for (int i = 1; i <= 4; i++) {
                for (const char *f : {"P1_%d", "P2_%d", "Pp_%d"}) {
                    std::snprintf(label, sizeof(label), f, i);
                    output.tag("ResponseType", label);
                }
            }
            response = new ElementResponse(this, 1, resultVector);
        } else if (std::strcmp(w, "stiff") == 0 || std::strcmp(w, "stiffness") == 0) {
            response = new ElementResponse(this, 2, resultMatrix);
        } else if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
            response = pointMaterialResponse(argv, argc, output, materials, 4, gaussPoint);
        }
    }
    output.endTag();
    return response;
}

// Evaluates the quantity again at the time of the call, so a recorder sees the current trial
// state.
int FourNodeQuadUP::getResponse(int responseID, Information &eleInfo) {
    if (responseID == 1)
        return eleInfo.setVector(getResistingForce());
    if (responseID == 2)
        return eleInfo.setMatrix(getTangentStiff());
    return -1;
}

int FourNodeQuadUP::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // The position in this list fixes the parameter number: "rho" becomes 1 and "materialState" 5,
    // matching the cases in updateParameter. A reordering must be made in both places. Other names
    // go on to setSolidParameter.
    static const char *const names[5] = {"rho", "pressure", "hPerm", "vPerm", "materialState"};
    for (int i = 0; i < 5; i++)
        if (std::strcmp(argv[0], names[i]) == 0)
            return param.addTarget(i + 1, this);
    return setSolidParameter(argv, argc, param, *this, materials, 4, false, false);
}

int FourNodeQuadUP::updateParameter(int parameterID, Information &info) {
    switch (parameterID) {
    case 1:
        fluidDensity = info.theDouble;
        return 0;
    case 2:
        pressure = info.theDouble;
        // The edge load is a kept vector, so it has to be formed again for the new pressure. Fluid
        // density needs no such step, as it is read directly when forces are formed.
        formPressureLoad();
        return 0;
    case 3:
        kx = info.theDouble;
        return 0;
    case 4:
        ky = info.theDouble;
        return 0;
    case 5:
        return updateMaterialParameters(materials, 4, 5, info);
    default:
        break;
    }
    // Numbers from 100 up hold the point in the hundreds and the material's own parameter in the
    // rest: 302 sends parameter 2 to materials[2]. Number 500 would mean a fifth point and returns
    // -1.
    if (parameterID >= 100) {
        const int k = parameterID / 100;
        if (k >= 1 && k <= 4)
            return materials[k - 1]->updateParameter(parameterID % 100, info);
    }
    return -1;
}

void FourNodeQuadUP::Print(TVL_Stream &s, int flag) {
    s << "\n" << classTypeName() << ", element id:  " << getTag() << "\n";
    s << "\tConnected external nodes:  ";
    for (int a = 0; a < 4; a++)
        s << nodeTags(a) << " ";
    s << "\n";
    s << "\tthickness:  " << thickness << "\n";
    s << "\tmass density:  " << fluidDensity << "\n";
    s << "\tsurface pressure:  " << pressure << "\n";
    s << "\tbody forces:  " << bodyForce[0] << " " << bodyForce[1] << "\n";
    if (materials == nullptr)
        return;
    materials[0]->Print(s, flag);
    s << "\tStress (xx yy xy)" << "\n";
    for (int i = 0; i < 4; i++) {
        s << "\t\tGauss point " << i + 1 << ": ";
        const Vector &sig = materials[i]->getStress();
        for (int c = 0; c < sig.Size(); c++)
            s << sig(c) << " ";
        s << "\n";
    }
}

// The positions in data are a contract with recvSelf, which reads the same indices. Loads in
// progress, such as inertiaLoad and the factored body force, are not put into this vector.
int FourNodeQuadUP::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(13);
    static ID idData(12);
    data(0) = getTag();
    data(1) = thickness;
    data(2) = fluidDensity;
    data(3) = bodyForce[0];
    data(4) = bodyForce[1];
    data(5) = pressure;
    data(6) = alphaM;
    data(7) = betaK;
    data(8) = betaK0;
    data(9) = betaKc;
    data(10) = fluidBulk;
    data(11) = kx;
    data(12) = ky;
    return sendPorousElementRecords(*this, materials, 4, data, idData, nodeTags, commitTag, theChannel);
}

int FourNodeQuadUP::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(13);
    static ID idData(12);
    const int res =
        recvPorousElementRecords(*this, materials, 4, 3, data, idData, nodeTags, commitTag, theChannel, theBroker);
    if (res < 0)
        return res;
    // the ranges the command takes: a positive thickness and fluid bulk modulus, a fluid density
    // and permeabilities not negative
    const char *name = classTypeName();
    using RecordChecks::nonNegative;
    using RecordChecks::positive;
    // The indices follow sendSelf, and the four damping factors start at entry 6. A value refused
    // by either check ends the receive with -1.
    if (!RecordChecks::storedDoubles(data, name, getTag(),
                                     {{1, &thickness, "thickness", positive},
                                      {2, &fluidDensity, "fluid mass density", nonNegative},
                                      {3, &bodyForce[0], "b1"},
                                      {4, &bodyForce[1], "b2"},
                                      {5, &pressure, "pressure"},
                                      {10, &fluidBulk, "fluid bulk modulus", positive},
                                      {11, &kx, "lateral permeability", nonNegative},
                                      {12, &ky, "vertical permeability", nonNegative}}) ||
        !takeDampingFactorsFromRecord(data, 6, name, getTag()))
        return -1;
    // Thickness, bulk modulus and materials may have changed, so sums and initial stiffness formed
    // from the old values must go. The edge load is not formed here; setDomain does that once the
    // nodes are bound.
    geometryChanged();
    delete initialStiffness;
    initialStiffness = nullptr;
    return res;
}

// One polygon through the corners placed in the shape the display mode asks for; always the
// displaced shape (no mode shapes); the values are stress component displayMode - 1 of the
// corner's point material for display modes 1 to 3, else 0.
int FourNodeQuadUP::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    static const int corner[4] = {0, 1, 2, 3};
    static Matrix corners(4, 3);
    static Vector values(4);
    // Modes 1 to 3 pick the stress component one lower, so mode 2 shows yy. An element without
    // materials is drawn with zero values.
    const bool coloured = displayMode >= 1 && displayMode <= 3 && materials != nullptr;
    Node *drawn[4];
    for (int k = 0; k < 4; k++) drawn[k] = nodes[corner[k]];
    const ContinuumDrawing::Shape shape = ContinuumDrawing::shapeFor(drawn[0], displayMode, false);
    // Checked before the nodes are placed; a failure returns -1 and nothing is drawn.
    if (!ContinuumDrawing::canPlace(drawn, 4, shape, displayMode)) return -1;
    for (int k = 0; k < 4; k++) {
        ContinuumDrawing::place(drawn[k], shape, displayMode, fact, 2, corners, k);
        values(k) = coloured ? ContinuumDrawing::stress(materials[k], displayMode - 1) : 0.0;
    }
    return theRenderer.drawPolygon(corners, values);
}
