/*
 * Computes the stiffness, mass, damping and residual of an eight-node brick with three
 * displacements and one pore-fluid unknown per node, stored in slots 4a to 4a+3. update() sends
 * strains to eight material points, whose stresses and tangents the matrix and force methods then
 * integrate. Shape tables, mass blocks and coupling blocks are kept in the element and formed
 * again when their inputs change. Results are returned in class-wide buffers, so a caller must use
 * or copy one before asking any brick for the next. Derived elements change the formulation
 * through the virtual point and derivative methods.
 */
#include "element/up/BrickUP.h"

#include <cmath>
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
#include "element/solid/BrickShapeFunctions.h"
#include "element/solid/SolidElementSupport.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"
#include "element/ContinuumDrawing.h"
#include "renderer/Renderer.h"

long BrickUP::geometryStamps = 0;
Matrix BrickUP::resultMatrix(32, 32);
Matrix BrickUP::dampWork(32, 32);
Vector BrickUP::resultVector(32);

namespace {
// Gauss point g = 4i + 2j + k at (s_i, s_j, s_k)
void gaussPoint(int g, double natural[3]) {
    // The two-point Gauss abscissa, about 0.577. For example g = 5 gives i = 1, j = 0, k = 1,
    // hence the point (s, -s, s).
    const double s = 1.0 / std::sqrt(3.0);
    natural[0] = (g / 4) == 0 ? -s : s;
    natural[1] = ((g / 2) % 2) == 0 ? -s : s;
    natural[2] = (g % 2) == 0 ? -s : s;
}
const char *const stressLabels[6] = {"sigma11", "sigma22", "sigma33", "sigma12", "sigma13", "sigma23"};
}  // namespace

BrickUP::BrickUP(int tag, const int tags[8], NDMaterial &m, double bulk, double rhoF, double kx, double ky, double kz,
                 double b1, double b2, double b3)
    : BrickUP(tag, 7011, "BrickUP", tags, m, bulk, rhoF, kx, ky, kz, b1, b2, b3) {}

// Derived classes pass their own class tag and name through this constructor; the name is needed
// as an argument because classTypeName() would not yet reach the derived override during base
// construction.
BrickUP::BrickUP(int tag, int classTag, const char *name, const int tags[8], NDMaterial &m, double bulk, double rhoF,
                 double kx, double ky, double kz, double b1, double b2, double b3)
    : Element(tag, classTag), materials(nullptr), nodeTags(8), nodes{}, bodyForce{b1, b2, b3}, appliedBodyForce{0, 0, 0},
      useAppliedBodyForce(0), fluidDensity(rhoF), fluidBulk(bulk), perm{kx, ky, kz}, inertiaLoad(32),
      initialStiffness(nullptr) {
    for (int a = 0; a < 8; a++)
        nodeTags(a) = tags[a];
    // The copies stay in a local array until all eight exist. If one fails, the earlier ones are
    // freed and materials stays null, so the destructor never meets a half-filled array.
    NDMaterial **copies = new NDMaterial *[8];
    for (int i = 0; i < 8; i++) {
        copies[i] = m.getCopy("ThreeDimensional");
        if (copies[i] == nullptr) {
            errorStream << name << "::constructor - failed to get a material of type: ThreeDimensional\n";
            for (int j = 0; j < i; j++)
                delete copies[j];
            delete[] copies;
            return;
        }
    }
    materials = copies;
}

BrickUP::BrickUP() : BrickUP(7011) {}

// Makes an element without materials and with a zero fluid bulk modulus. It has to be filled by
// recvSelf() before anything is computed, since the mass divides by that modulus.
BrickUP::BrickUP(int classTag)
    : Element(0, classTag), materials(nullptr), nodeTags(8), nodes{}, bodyForce{0, 0, 0}, appliedBodyForce{0, 0, 0},
      useAppliedBodyForce(0), fluidDensity(0.0), fluidBulk(0.0), perm{0, 0, 0}, inertiaLoad(32),
      initialStiffness(nullptr) {}

BrickUP::~BrickUP() {
    if (materials != nullptr) {
        for (int i = 0; i < 8; i++)
            delete materials[i];
        delete[] materials;
    }
    delete initialStiffness;
}

// Looks the nodes up without storing them or changing the element, so it can be called before
// setDomain(). It accepts nodes with four unknowns and three coordinates, and a positive Jacobian
// determinant at the eight points.
int BrickUP::checkSetDomain(Domain *theDomain) {
    Node *found[8];
    double crd[3][8];
    for (int a = 0; a < 8; a++) {
        found[a] = theDomain->getNode(nodeTags(a));
        if (found[a] == nullptr)
            return 0;  // the Domain reports a missing node
        if (found[a]->getDofCount() != 4 || found[a]->getCoordinates().Size() != 3) {
            errorStream << "FATAL ERROR " << classTypeName() << " (" << getTag() << "): has differing number of DOFs at its nodes\n";
            return -1;
        }
        for (int d = 0; d < 3; d++)
            crd[d][a] = found[a]->getCoordinates()(d);
    }
    double s[4][8], natural[3], det;
    for (int g = 0; g < 8; g++) {
        gaussPoint(g, natural);
        computeBrickShapeFunctions(natural, det, s, crd);
        // Written as a negated comparison so that a NaN determinant is rejected too; det <= 0.0
        // would let it through.
        if (!(det > 0.0)) {
            errorStream << "WARNING " << classTypeName() << ": Determinant<=0 in tag " << getTag() << "\n";
            return -1;
        }
    }
    return 0;
}

// The three kept tables depend on node positions, as does the stiffness behind committedTangents.
// Clearing one flag without the others would mix two geometries in one result.
void BrickUP::geometryChanged() {
    shapeFormed = false;
    massFormed = false;
    couplingFormed = false;
    committedTangents.forget();
}

// The kept tables are dropped first, since the node pointers and so the coordinates may differ
// from here on. A missing node or one without four unknowns ends the call before the element joins
// the domain.
void BrickUP::setDomain(Domain *theDomain) {
    geometryChanged();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 8; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != 4)
            return;
    }
    DomainComponent::setDomain(theDomain);
}

// The weights of this 2x2x2 rule are all 1, so the determinant written to dV[g] is already the
// volume share of the point. In shape[g], rows 0 to 2 hold the derivatives in x, y, z and row 3
// the shape functions.
void BrickUP::evaluateShape() {
    double crd[3][8], natural[3];
    for (int a = 0; a < 8; a++) {
        const Vector &c = nodes[a]->getCoordinates();
        for (int d = 0; d < 3; d++)
            crd[d][a] = c(d);
    }
    for (int g = 0; g < 8; g++) {
        gaussPoint(g, natural);
        computeBrickShapeFunctions(natural, dV[g], shape[g], crd);
    }
}

// Return codes are added, so the materials are committed even when the base class reports a
// failure.
int BrickUP::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << classTypeName() << "::commitState () - failed in base class";
    return result + commitMaterials(materials, 8);
}

int BrickUP::revertToLastCommit() { return revertMaterials(materials, 8); }

int BrickUP::revertToStart() { return revertMaterialsToStart(materials, 8); }

// Only the first three trial displacements of a node enter the strain; the fourth unknown does
// not. All eight points receive their strain even if an earlier material fails, and the codes are
// summed.
int BrickUP::update() {
    static Vector eps(6);
    double u[8][3];
    for (int a = 0; a < 8; a++) {
        const Vector &d = nodes[a]->getTrialDisp();
        for (int i = 0; i < 3; i++)
            u[a][i] = d(i);
    }
    keepShape();
    int result = 0;
    for (int g = 0; g < 8; g++) {
        pointStrain(g, u, eps);
        result += materials[g]->setTrialStrain(eps);
    }
    return result;
}

void BrickUP::formStiffness(bool initial, Matrix &into) {
    into.Zero();
    keepShape();
    for (int g = 0; g < 8; g++) {
        double D[6][6];
        // The volume weight is multiplied into D here, so addPointStiffness() and its overrides
        // must not apply dV again.
        scaledSolidTangent(initial ? materials[g]->getInitialTangent() : materials[g]->getTangent(), dV[g], D);
        addPointStiffness(g, D, into);
    }
}

void BrickUP::pointStrain(int g, const double u[8][3], Vector &eps) const {
    double e[6];
    solidStrain(8, &shape[g][0][0], 8, u, e);
    for (int i = 0; i < 6; i++)
        eps(i) = e[i];
}

// The solid helper numbers three unknowns per node, the element four. Node a = 2, direction i = 1
// therefore moves from row 7 of the block to row 9 of the element matrix. The pressure rows and
// columns receive nothing.
void BrickUP::addPointStiffness(int g, const double D[6][6], Matrix &into) const {
    static Matrix block(24, 24);
    block.Zero();
    addSolidStiffnessBlocks(block, 8, &shape[g][0][0], 8, D);
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++)
            for (int i = 0; i < 3; i++)
                for (int j = 0; j < 3; j++)
                    into(4 * a + i, 4 * b + j) += block(3 * a + i, 3 * b + j);
}

// The stresses come in multiplied by dV. The result is written over out, not added, so the caller
// does the summing over points.
void BrickUP::pointStressForce(int g, const double s[6], double out[8][3]) const {
    static Vector work(24);
    work.Zero();
    addSolidInternalForce(work, 8, &shape[g][0][0], 8, s);
    for (int a = 0; a < 8; a++)
        for (int i = 0; i < 3; i++)
            out[a][i] = work(3 * a + i);
}

const Matrix &BrickUP::getTangentStiff() {
    formStiffness(false, resultMatrix);
    return resultMatrix;
}

const Matrix &BrickUP::getInitialStiff() {
    // Formed on first use and kept as a separate copy, because resultMatrix is overwritten by the
    // next matrix request.
    if (initialStiffness == nullptr) {
        formStiffness(true, resultMatrix);
        initialStiffness = new Matrix(resultMatrix);
    }
    return *initialStiffness;
}

// The tangent is a function of the geometry and the eight material tangents.
bool BrickUP::tangentUnchangedSinceCommittedStiffness() {
    return materials != nullptr && committedTangents.unchanged(materials, 8);
}

// solid: sum_g rho_g N_a N_b dV_g; fluid: -sum_g N_a N_b dV_g / Kf, the sums getMass adds entry by entry
void BrickUP::keepMassBlocks() {
    double rho[8];
    for (int g = 0; g < 8; g++)
        rho[g] = materials[g]->getRho();
    // The blocks are reused while the geometry flag holds and the eight densities are bitwise the
    // same. A density changed through a material parameter is thus noticed without a flag; a new
    // fluid bulk modulus arrives in recvSelf(), which clears the flag.
    if (massFormed && std::memcmp(rho, massDensities, sizeof(rho)) == 0)
        return;
    keepShape();
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++)
            solidMass[a][b] = fluidMass[a][b] = 0.0;
    for (int g = 0; g < 8; g++) {
        const double *N = shape[g][3];
        for (int a = 0; a < 8; a++)
            for (int b = 0; b < 8; b++) {
                const double NN = N[a] * N[b] * dV[g];
                solidMass[a][b] += rho[g] * NN;
                // The fluid block is negative and inversely proportional to the bulk modulus: a
                // stiffer fluid gives smaller entries. The modulus must not be zero.
                fluidMass[a][b] -= NN / fluidBulk;
            }
    }
    std::memcpy(massDensities, rho, sizeof(rho));
    massFormed = true;
}

// Expands the scalar blocks to 32 x 32. One solid value serves the three displacement directions,
// and solid and fluid unknowns are not linked here.
const Matrix &BrickUP::getMass() {
    keepMassBlocks();
    resultMatrix.Zero();
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++) {
            for (int i = 0; i < 3; i++)
                resultMatrix(4 * a + i, 4 * b + i) = solidMass[a][b];
            resultMatrix(4 * a + 3, 4 * b + 3) = fluidMass[a][b];
        }
    return resultMatrix;
}

// Q^i_ab = sum_g dV_g c_a N_b and H_ab = sum_g sum_i dV_g k_i f_a f_b for the permeabilities of now
void BrickUP::keepCouplingBlocks() {
    // Comparing the stored permeabilities with perm lets updateParameter() change a value without
    // having to clear a flag.
    if (couplingFormed && std::memcmp(couplingPermeability, perm, sizeof(perm)) == 0)
        return;
    keepShape();
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++) {
            double q[3] = {0.0, 0.0, 0.0}, h = 0.0;
            for (int g = 0; g < 8; g++) {
                const double(&s)[4][8] = shape[g];
                for (int i = 0; i < 3; i++) {
                    // These two calls are virtual: the plain and the B-bar elements differ here
                    // only in which derivative rows they supply. keepShape() precedes them because
                    // the rows may live in tables that depend on the current geometry.
                    const double *c = couplingDerivative(g, i), *k = fluxDerivative(g, i);
                    q[i] += dV[g] * c[a] * s[3][b];
                    h += dV[g] * perm[i] * k[a] * k[b];
                }
            }
            for (int i = 0; i < 3; i++)
                coupling[i][a][b] = q[i];
            permeability[a][b] = h;
        }
    std::memcpy(couplingPermeability, perm, sizeof(perm));
    couplingFormed = true;
}

const Matrix &BrickUP::getDampMatrix() {
    // The sum is built in dampWork because getTangentStiff(), getInitialStiff() and getMass() may
    // write to resultMatrix, which would destroy a partial sum kept there.
    dampWork.Zero();
    if (betaK != 0.0)
        dampWork.addMatrix(1.0, getTangentStiff(), betaK);
    if (betaK0 != 0.0)
        dampWork.addMatrix(1.0, getInitialStiff(), betaK0);
    if (betaKc != 0.0 && Kc != nullptr)
        dampWork.addMatrix(1.0, *Kc, betaKc);
    // Mass-proportional damping is limited to the displacement entries. The fluid block of the
    // mass, at 4a+3, is left out, so alphaM adds nothing to the flow equations.
    if (alphaM != 0.0) {
        const Matrix &M = getMass();
        for (int a = 0; a < 8; a++)
            for (int b = 0; b < 8; b++)
                for (int i = 0; i < 3; i++)
                    dampWork(4 * a + i, 4 * b + i) += alphaM * M(4 * a + i, 4 * b + i);
    }
    keepCouplingBlocks();
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++) {
            for (int i = 0; i < 3; i++) {
                // The coupling entry is mirrored to keep the matrix symmetric. For a = 1, i = 0, b
                // = 2 it goes to (4, 11) and (11, 4). The Rayleigh terms above leave these
                // positions at zero, so plain assignment to the mirror loses nothing.
                dampWork(4 * a + i, 4 * b + 3) -= coupling[i][a][b];
                dampWork(4 * b + 3, 4 * a + i) = dampWork(4 * a + i, 4 * b + 3);
            }
            dampWork(4 * a + 3, 4 * b + 3) -= permeability[a][b];
        }
    resultMatrix = dampWork;
    return resultMatrix;
}

// With the flag back at 0, getResistingForce() returns to the constant bodyForce; clearing the
// loads therefore does not remove the body force given at construction.
void BrickUP::clearLoads() {
    inertiaLoad.Zero();
    useAppliedBodyForce = 0;
    appliedBodyForce[0] = appliedBodyForce[1] = appliedBodyForce[2] = 0.0;
}

int BrickUP::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    // Both load types scale the element's own body force. Contributions add up: factors 0.5 and
    // 1.0 give 1.5 times bodyForce, which then replaces the constant value instead of adding to
    // it.
    if (type == 7 || type == 10) {
        useAppliedBodyForce = 1;
        for (int i = 0; i < 3; i++)
            appliedBodyForce[i] += loadFactor * bodyForce[i];
        return 0;
    }
    errorStream << classTypeName() << "::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

// Accumulates -M r in inertiaLoad until clearLoads(). The values for all nodes are gathered first,
// so a wrong vector size returns -1 with the load unchanged.
int BrickUP::addInertiaLoadToUnbalance(const Vector &accel) {
    double r[32];
    for (int a = 0; a < 8; a++) {
        const Vector &Ra = nodes[a]->getRV(accel);
        if (Ra.Size() != 4) {
            errorStream << classTypeName() << "::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
            return -1;
        }
        for (int i = 0; i < 3; i++)
            r[4 * a + i] = Ra(i);
        // The fluid unknown gets no base acceleration, which keeps the fluid mass block out of the
        // load.
        r[4 * a + 3] = 0.0;
    }
    const Matrix &M = getMass();
    for (int i = 0; i < 32; i++)
        for (int j = 0; j < 32; j++)
            inertiaLoad(i) -= M(i, j) * r[j];
    return 0;
}

const Vector &BrickUP::getResistingForce() {
    resultVector.Zero();
    keepShape();
    // An applied load, once present, takes the place of the constant body force, even if its
    // factors sum to zero.
    const double *f = useAppliedBodyForce == 1 ? appliedBodyForce : bodyForce;
    for (int g = 0; g < 8; g++) {
        const Vector &sigma = materials[g]->getStress();
        double s[6];
        // Weighted by volume before pointStressForce(), which applies no weight of its own.
        for (int i = 0; i < 6; i++)
            s[i] = sigma(i) * dV[g];
        double div[8][3];
        pointStressForce(g, s, div);
        const double rho = materials[g]->getRho();
        const double(&sh)[4][8] = shape[g];
        const double *k0 = fluxDerivative(g, 0), *k1 = fluxDerivative(g, 1), *k2 = fluxDerivative(g, 2);
        for (int a = 0; a < 8; a++) {
            for (int i = 0; i < 3; i++)
                resultVector(4 * a + i) += div[a][i] - rho * dV[g] * f[i] * sh[3][a];
            // The fluid row holds the gravity flux alone; the flow driven by the pressure unknown
            // comes from the permeability block of the damping matrix. With density 1, dV 0.5,
            // permeability 2, body force 3 and derivative 0.1 in one direction, the entry grows by
            // 0.3.
            resultVector(4 * a + 3) +=
                fluidDensity * dV[g] * (perm[0] * f[0] * k0[a] + perm[1] * f[1] * k1[a] + perm[2] * f[2] * k2[a]);
        }
    }
    // inertiaLoad already holds -M r, so subtracting it adds M r to the resisting force.
    resultVector -= inertiaLoad;
    return resultVector;
}

// Adds M a and C v to the static force. Because the coupling and permeability blocks sit in C, the
// fourth nodal velocity acts as the pore pressure in both sets of equations, and leaving out the
// velocity term would drop it entirely.
const Vector &BrickUP::getResistingForceIncInertia() {
    double a[32], v[32];
    for (int n = 0; n < 8; n++) {
        const Vector &acc = nodes[n]->getTrialAccel();
        const Vector &vel = nodes[n]->getTrialVel();
        for (int d = 0; d < 4; d++) {
            a[4 * n + d] = acc(d);
            v[4 * n + d] = vel(d);
        }
    }
    // The returned reference is not needed: the force stays in resultVector, which the mass and
    // damping calls below do not write to.
    getResistingForce();
    const Matrix &M = getMass();
    for (int i = 0; i < 32; i++)
        for (int j = 0; j < 32; j++)
            resultVector(i) += M(i, j) * a[j];
    // Requested only after the M a loop has finished, because M and C refer to the same
    // resultMatrix.
    const Matrix &C = getDampMatrix();
    for (int i = 0; i < 32; i++)
        for (int j = 0; j < 32; j++)
            resultVector(i) += C(i, j) * v[j];
    return resultVector;
}

// Matches the first word to a response id that getResponse() answers: 1 force, 2 stiffness, 3
// mass, 4 damping, 5 stresses. Ids here and there must be changed together. Material requests are
// handed on to the chosen point instead.
Response *BrickUP::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *response = nullptr;
    openElementOutput(output, classTypeName(), getTag(), nodeTags);
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            char label[16];
            for (int j = 1; j <= 8; j++)
                for (const char *fmt : {"P1_%d", "P2_%d", "P3_%d", "Pp_%d"}) {
                    std::snprintf(label, sizeof(label), fmt, j);
                    output.tag("ResponseType", label);
                }
            response = new ElementResponse(this, 1, resultVector);
        } else if (std::strcmp(w, "stiff") == 0 || std::strcmp(w, "stiffness") == 0) {
            response = new ElementResponse(this, 2, resultMatrix);
        } else if (std::strcmp(w, "mass") == 0) {
            response = new ElementResponse(this, 3, resultMatrix);
        } else if (std::strcmp(w, "damp") == 0) {
            response = new ElementResponse(this, 4, resultMatrix);
        } else if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
            response = pointMaterialResponse(argv, argc, output, materials, 8, nullptr);
        } else if (std::strcmp(w, "stresses") == 0) {
            writePointOutputs(output, materials, 8, nullptr, stressLabels, 6);
            response = new ElementResponse(this, 5, Vector(48));
        }
    }
    // The element tag opened above is closed on every path, also when no word matched and the
    // result is null.
    output.endTag();
    return response;
}

int BrickUP::getResponse(int responseID, Information &eleInfo) {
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
        static Vector stresses(48);
        for (int g = 0; g < 8; g++) {
            const Vector &s = materials[g]->getStress();
            // Six values per point in sequence: point g = 2, component i = 3 lands at index 15 of
            // 48.
            for (int i = 0; i < 6; i++)
                stresses(6 * g + i) = s(i);
        }
        return eleInfo.setVector(stresses);
    }
    default:
        return -1;
    }
}

// The three words handled here register the element itself under the ids that updateParameter()
// switches on. Other words are offered to the eight materials.
int BrickUP::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (std::strcmp(argv[0], "hPerm") == 0)
        return param.addTarget(3, this);
    if (std::strcmp(argv[0], "vPerm") == 0)
        return param.addTarget(4, this);
    if (std::strcmp(argv[0], "materialState") == 0)
        return param.addTarget(5, this);
    // Stays -1 if no material knows the parameter; otherwise the last answer other than -1 is
    // returned, so one accepting point is enough.
    int result = -1;
    for (int g = 0; g < 8; g++) {
        const int r = materials[g]->setParameter(argv, argc, param);
        if (r != -1)
            result = r;
    }
    return result;
}

int BrickUP::updateParameter(int parameterID, Information &info) {
    switch (parameterID) {
    case 3:
        perm[0] = info.theDouble;
        return 0;
    case 4:
        // One value sets both the y and z permeabilities, while id 3 changes x alone. The next
        // keepCouplingBlocks() sees the difference and forms its blocks again.
        perm[1] = perm[2] = info.theDouble;
        return 0;
    case 5:
        return updateMaterialParameters(materials, 8, 5, info);
    default:
        return -1;
    }
}

void BrickUP::Print(TVL_Stream &s, int flag) {
    if (flag == 2) {
        s << "#Brick\n";
        // Stops at the first null node, so an element that has not joined a domain prints no node
        // lines.
        for (int a = 0; a < 8 && nodes[a] != nullptr; a++) {
            const Vector &c = nodes[a]->getCoordinates();
            const Vector &d = nodes[a]->getDisp();
            s << "#NODE " << c(0) << " " << c(1) << " " << c(2) << " " << d(0) << " " << d(1) << " " << d(2) << "\n";
        }
        printPointAverages(s, materials, 8, 6);
        return;
    }
    s << "\n" << "Eight Node " << classTypeName() << " \n" << "Element Number: " << getTag() << "\n";
    for (int a = 0; a < 8; a++)
        s << "Node " << a + 1 << " : " << nodeTags(a) << "\n";
    s << "Material Information : \n ";
    // One point stands for the eight, which start as copies of the same material.
    if (materials != nullptr)
        materials[0]->Print(s, flag);
    s << "\n";
}

int BrickUP::sendSelf(int commitTag, Channel &theChannel) {
    // Thirteen scalars: tag, fluid density, three body forces, four Rayleigh factors, bulk modulus
    // and three permeabilities.
    static Vector data(13);
    static ID idData(24);
    const double rayleigh[4] = {alphaM, betaK, betaK0, betaKc};
    writeBrickScalars(data, getTag(), fluidDensity, bodyForce, rayleigh, fluidBulk, perm);
    return sendPorousElementRecords(*this, materials, 8, data, idData, nodeTags, commitTag, theChannel);
}

int BrickUP::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(13);
    static ID idData(24);
    const int res =
        recvPorousElementRecords(*this, materials, 8, 6, data, idData, nodeTags, commitTag, theChannel, theBroker);
    if (res < 0)
        return res;
    // The scalars are checked before any of them is taken over, and the damping factors, starting
    // at index 5 after tag, density and body force, are read only if that check passes. A rejected
    // record leaves density, body force, bulk modulus and permeabilities as they were.
    if (!brickScalarsAcceptable(data, classTypeName(), getTag()) ||
        !takeDampingFactorsFromRecord(data, 5, classTypeName(), getTag()))
        return -1;
    readBrickScalars(data, fluidDensity, bodyForce, fluidBulk, perm);
    // Node tags, bulk modulus and materials may all be new, so the kept tables and the stored
    // initial stiffness no longer apply and are formed again on demand.
    geometryChanged();
    delete initialStiffness;
    initialStiffness = nullptr;
    return res;
}

// The six faces, always the displaced shape (no mode shapes); stress-coloured in display
// modes 1 and 2, else 1.
int BrickUP::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    static const ContinuumDrawing::BrickColours colours{true, false, 1.0, 1.0};
    return ContinuumDrawing::drawBrickFaces(theRenderer, nodes, materials, displayMode, fact, colours);
}
