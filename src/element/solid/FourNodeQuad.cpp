#include "element/solid/FourNodeQuad.h"

#include <cfloat>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <typeinfo>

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
#include "element/solid/FourNodeQuadKernel.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"
#include "element/ContinuumDrawing.h"
#include "renderer/Renderer.h"

Matrix FourNodeQuad::workMatrix(8, 8);
Vector FourNodeQuad::workVector(8);

namespace {
const double (*const gaussPoint)[2] = FourNodeQuadKernel::gaussPoint;

bool isPositiveZero(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits == 0;
}
const char *const stressLabels[3] = {"sigma11", "sigma22", "sigma12"};
}  // namespace

FourNodeQuad::FourNodeQuad(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type, double t,
                           double p, double r, double b1, double b2)
    : FourNodeQuad(tag, 1010, "FourNodeQuad", 2, workMatrix, workVector, nd1, nd2, nd3, nd4, m, type, t, p, r, b1,
                   b2) {
    cachesInitialStiffness = true;
}

FourNodeQuad::FourNodeQuad() : FourNodeQuad(1010, "FourNodeQuad", 2, workMatrix, workVector) {
    cachesInitialStiffness = true;
}

FourNodeQuad::FourNodeQuad(int tag, int classTag, const char *name, int ndf, Matrix &theK, Vector &theP, int nd1,
                           int nd2, int nd3, int nd4, NDMaterial &m, const char *type, double t, double p, double r,
                           double b1, double b2)
    : Element(tag, classTag), className(name), dofPerNode(ndf), K(&theK), P(&theP), cachesInitialStiffness(false),
      materials(nullptr), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr},
      bodyForce(b1, b2), edgePressureLoad(4 * ndf), thickness(t), pressure(p), rho(r), initialStiffness(nullptr) {
    setPlaneAxes(0, 1);
    nodeTags(0) = nd1;
    nodeTags(1) = nd2;
    nodeTags(2) = nd3;
    nodeTags(3) = nd4;
    if (!isPlaneTypeWord(type)) {
        errorStream << className << "::" << className << " -- improper material type: " << type << "for "
                    << className << "\n";
        return;
    }
    NDMaterial **copies = new NDMaterial *[4];
    for (int i = 0; i < 4; i++) {
        copies[i] = m.getCopy(type);
        if (copies[i] == nullptr) {
            errorStream << className << "::" << className << " -- failed to get a copy of material model\n";
            for (int j = 0; j < i; j++)
                delete copies[j];
            delete[] copies;
            return;
        }
    }
    materials = copies;
    bindPointStates();
}

void FourNodeQuad::bindPointStates() {
    statesBound = false;
    if (materials == nullptr)
        return;
    for (int i = 0; i < 4; i++)
        if (materials[i] == nullptr || typeid(*materials[i]) != typeid(ElasticIsotropicPlaneStrain2D))
            return;
    for (int i = 0; i < 4; i++)
        static_cast<ElasticIsotropicPlaneStrain2D *>(materials[i])->bindState(&pointStates[i]);
    statesBound = true;
}

FourNodeQuad::FourNodeQuad(int classTag, const char *name, int ndf, Matrix &theK, Vector &theP)
    : Element(0, classTag), className(name), dofPerNode(ndf), K(&theK), P(&theP), cachesInitialStiffness(false),
      materials(nullptr), nodeTags(4), nodes{nullptr, nullptr, nullptr, nullptr},
      edgePressureLoad(4 * ndf), thickness(0.0), pressure(0.0), rho(0.0), initialStiffness(nullptr) {
    setPlaneAxes(0, 1);
}

FourNodeQuad::~FourNodeQuad() {
    if (materials != nullptr) {
        for (int i = 0; i < 4; i++)
            delete materials[i];
        delete[] materials;
    }
    delete initialStiffness;
}

void FourNodeQuad::setPlaneAxes(int axis0, int axis1) {
    geometryChanged();
    planeAxes[0] = axis0;
    planeAxes[1] = axis1;
    planeEntriesOnly = dofPerNode == 2;
    for (int a = 0; a < 4; a++) {
        dofMap[2 * a] = dofPerNode * a + axis0;
        dofMap[2 * a + 1] = dofPerNode * a + axis1;
        planeEntriesOnly = planeEntriesOnly && dofMap[2 * a] == 2 * a && dofMap[2 * a + 1] == 2 * a + 1;
    }
}

void FourNodeQuad::planeCoordinates(Node *const which[4], double xy[4][2]) const {
    for (int a = 0; a < 4; a++) {
        const Vector &crd = which[a]->getCoordinates();
        xy[a][0] = crd(planeAxes[0]);
        xy[a][1] = crd(planeAxes[1]);
    }
}

int FourNodeQuad::checkJacobians(Node *const found[4]) {
    double xy[4][2], shape[3][4];
    planeCoordinates(found, xy);
    for (int i = 0; i < 4; i++) {
        const double detJ = FourNodeQuadKernel::evaluateShape(gaussPoint[i][0], gaussPoint[i][1], xy, shape);
        if (!(detJ > 0.0)) {
            char where[32];
            std::snprintf(where, sizeof(where), "integration point %d", i + 1);
            reportNonPositiveJacobian(className, getTag(), where, detJ);
            return -1;
        }
    }
    return 0;
}

int FourNodeQuad::checkSetDomain(Domain *theDomain) {
    int bad = -1;
    Node *found[4];
    switch (checkSolidNodes(*theDomain, nodeTags, 2, 2, found, bad)) {
    case SolidNodeCheck::MissingNode:
        return 0;
    case SolidNodeCheck::WrongDofCount:
    case SolidNodeCheck::WrongCoordinateCount:
        reportSolidNodeMismatch(className, getTag(), nodeTags(bad), 2, 2);
        return -1;
    case SolidNodeCheck::Ok:
        break;
    }
    return checkJacobians(found);
}

void FourNodeQuad::geometryChanged() {
    geometryFormed = false;
    massFormed = false;
    dampingKept = false;
    updateKept = false;
    strainStateMaterials = -1;
    densitiesSeen = -1;
    committedTangents.forget();
    keptTangents.forget();
}

void FourNodeQuad::formPointGeometry() {
    double xy[4][2];
    planeCoordinates(nodes, xy);
    for (int i = 0; i < 4; i++) {
        double shape[3][4];
        geometry.detJ[i] = FourNodeQuadKernel::evaluateShape(gaussPoint[i][0], gaussPoint[i][1], xy, shape);
        std::memcpy(geometry.dN[i], shape, sizeof geometry.dN[i]);
    }
    geometryFormed = true;
}

void FourNodeQuad::setDomain(Domain *theDomain) {
    geometryChanged();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 4; a++) {
        nodes[a] = theDomain->getNode(nodeTags(a));
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != 2)
            return;
    }
    DomainComponent::setDomain(theDomain);
    reserveTangentRecords();
    formEdgePressureLoad();
}

// Four plane tangents of 3 x 3 (the materials are not asked: a tangent request can report).
void FourNodeQuad::reserveTangentRecords() {
    keptTangents.reserve(36, 4);
    committedTangents.reserve(36, 4);
}

void FourNodeQuad::formEdgePressureLoad() {
    double xy[4][2], load[8];
    planeCoordinates(nodes, xy);
    ::formEdgePressureLoad(4, xy, pressure, load);
    edgePressureLoad.Zero();
    for (int i = 0; i < 8; i++)
        edgePressureLoad(dofMap[i]) = load[i];
}

int FourNodeQuad::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << className << "::commitState () - failed in base class";
    if (statesBound) {
        for (ElasticIsotropicPlaneStrain2D::PointState &p : pointStates)
            ElasticIsotropicPlaneStrain2D::commit(p);
        return result;
    }
    return result + commitMaterials(materials, 4);
}

int FourNodeQuad::revertToLastCommit() {
    updateKept = false;
    return revertMaterials(materials, 4);
}

int FourNodeQuad::revertToStart() {
    updateKept = false;
    return revertMaterialsToStart(materials, 4);
}

bool FourNodeQuad::materialStatesFollowStrain() {
    if (strainStateMaterials < 0) {
        strainStateMaterials = 1;
        for (int i = 0; i < 4; i++)
            if (!materials[i]->stateFollowsStrain())
                strainStateMaterials = 0;
    }
    return strainStateMaterials == 1;
}

// The strains of the trial displacements go to the materials. When the displacements are those of
// the last update (a step's predictor that leaves them as committed) and every material's state
// follows its strain, the materials already hold these strains and are not asked again.
int FourNodeQuad::update() {
    static Vector eps(3);
    const PointGeometry &g = pointGeometry();
    double u[4][2];
    for (int a = 0; a < 4; a++) {
        const double *d = nodes[a]->trialDispEntries();
        if (d == nullptr)
            d = &nodes[a]->getTrialDisp()(0);
        u[a][0] = d[planeAxes[0]];
        u[a][1] = d[planeAxes[1]];
    }
    if (updateKept && std::memcmp(u, updatedDisp, sizeof updatedDisp) == 0)
        return 0;
    int result = 0;
    if (statesBound) {
        for (int i = 0; i < 4; i++)
            FourNodeQuadKernel::strain(g.dN[i], u, pointStates[i].strain);
    } else {
        for (int i = 0; i < 4; i++) {
            FourNodeQuadKernel::strain(g.dN[i], u, eps);
            result += materials[i]->setTrialStrain(eps);
        }
    }
    updateKept = result == 0 && materialStatesFollowStrain();
    if (updateKept)
        std::memcpy(updatedDisp, u, sizeof updatedDisp);
    return result;
}

// The point sums go to a local block array and then to K in one pass (the same sums as adding into
// K point by point).
void FourNodeQuad::formStiffness(bool initial) {
    const PointGeometry &g = pointGeometry();
    FourNodeQuadKernel::PlaneStiffness k;
    k.zero();
    for (int i = 0; i < 4; i++) {
        const double dV = g.detJ[i] * thickness;
        const Matrix &D = initial ? materials[i]->getInitialTangent() : materials[i]->getTangent();
        FourNodeQuadKernel::addStiffness(k, g.dN[i], D, dV);
    }
    if (dofPerNode != 2)
        K->Zero();
    FourNodeQuadKernel::scatter(k, dofMap, *K);
}

// The tangent is a function of the geometry, the thickness and the four material tangents.
bool FourNodeQuad::tangentUnchangedSinceCommittedStiffness() {
    const bool unchanged = materials != nullptr && committedTangents.unchanged(materials, 4);
    if (!unchanged)
        dampingKept = false;  // the committed stiffness is formed again
    return unchanged;
}

// The plane blocks are kept with the point tangents they were formed from and formed again only when
// one of those (compared to the bit) or the geometry changed: an elastic element forms them once.
const FourNodeQuadKernel::PlaneStiffness *FourNodeQuad::currentPlaneStiffness() {
    if (!keptTangents.unchanged(materials, 4)) {
        if (keptTangents.entries() != 36) {  // not four 3 x 3 tangents: formed from the materials as they come
            keptTangents.forget();
            return nullptr;
        }
        const PointGeometry &g = pointGeometry();
        keptStiffness.zero();
        for (int i = 0; i < 4; i++)
            FourNodeQuadKernel::addStiffness(keptStiffness, g.dN[i], keptTangents.recorded(i, 9),
                                             g.detJ[i] * thickness);
        double *k = keptStiffnessColumns;
        for (int b = 0; b < 4; b++)
            for (int a = 0; a < 4; a++) {
                k[16 * b + 2 * a] = keptStiffness.xx[a][b];
                k[16 * b + 2 * a + 1] = keptStiffness.yx[a][b];
                k[16 * b + 8 + 2 * a] = keptStiffness.xy[a][b];
                k[16 * b + 8 + 2 * a + 1] = keptStiffness.yy[a][b];
            }
    }
    return &keptStiffness;
}

const Matrix &FourNodeQuad::getTangentStiff() {
    const FourNodeQuadKernel::PlaneStiffness *k = currentPlaneStiffness();
    if (k == nullptr) {
        formStiffness(false);
        return *K;
    }
    if (dofPerNode != 2)
        K->Zero();
    FourNodeQuadKernel::scatter(*k, dofMap, *K);
    return *K;
}

const Matrix &FourNodeQuad::getInitialStiff() {
    if (initialStiffness != nullptr)
        return *initialStiffness;
    formStiffness(true);
    if (cachesInitialStiffness)
        initialStiffness = new Matrix(*K);
    return *K;
}

// Kept with their sum while every material gives a constants revision and none has taken a new one.
double FourNodeQuad::pointDensities(double rhoAt[4]) const {
    if (densitiesSeen >= 0 && densitiesSeen == NDMaterial::latestConstantsRevision()) {
        std::memcpy(rhoAt, keptDensities, sizeof keptDensities);
        return keptDensitySum;
    }
    const long latest = NDMaterial::latestConstantsRevision();
    bool revised = true;
    double sum = 0.0;
    for (int i = 0; i < 4; i++) {
        rhoAt[i] = pointDensity(rho, *materials[i]);
        sum += rhoAt[i];
        revised = revised && materials[i]->constantsRevision() >= 0;
    }
    std::memcpy(keptDensities, rhoAt, sizeof keptDensities);
    keptDensitySum = sum;
    densitiesSeen = revised ? latest : -1;
    return sum;
}

// The lumped diagonal is kept with the point densities it was formed from, and formed again when a
// density (the element's rho, a material's through a parameter or a stage) or the geometry changes.
const double *FourNodeQuad::massDiagonal(const double rhoAt[4], double d[12]) {
    if (!massFormed || std::memcmp(rhoAt, massDensities, 4 * sizeof(double)) != 0) {
        const PointGeometry &g = pointGeometry();
        const double(&N)[4][4] = FourNodeQuadKernel::gaussShapeValues();
        for (int k = 0; k < 8; k++)
            lumpedMass[k] = 0.0;
        for (int i = 0; i < 4; i++) {
            const double m = g.detJ[i] * rhoAt[i] * thickness;
            for (int a = 0; a < 4; a++) {
                lumpedMass[2 * a] += N[i][a] * m;
                lumpedMass[2 * a + 1] += N[i][a] * m;
            }
        }
        std::memcpy(massDensities, rhoAt, 4 * sizeof(double));
        massFormed = true;
        massForms++;
    }
    if (planeEntriesOnly)
        return lumpedMass;
    for (int k = 0; k < 4 * dofPerNode; k++)
        d[k] = 0.0;
    for (int k = 0; k < 8; k++)
        d[dofMap[k]] = lumpedMass[k];
    return d;
}

const Matrix &FourNodeQuad::getMass() {
    K->Zero();
    double rhoAt[4], work[12];
    if (pointDensities(rhoAt) == 0.0)
        return *K;
    const double *d = massDiagonal(rhoAt, work);
    for (int k = 0; k < 8; k++)
        (*K)(dofMap[k], dofMap[k]) = d[dofMap[k]];
    return *K;
}

void FourNodeQuad::clearLoads() {
    for (double &e : elementLoad)
        e = 0.0;
    bodyForce.clearLoads();
}

int FourNodeQuad::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    if (type == 10) {
        bodyForce.addSelfWeight(loadFactor);
        return 0;
    }
    errorStream << className << "::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

int FourNodeQuad::addInertiaLoadToUnbalance(const Vector &accel) {
    double rhoAt[4];
    if (pointDensities(rhoAt) == 0.0)
        return 0;
    double r[12];
    for (int a = 0; a < 4; a++) {
        if (nodes[a]->singleExcitationRV(accel, dofPerNode, r + dofPerNode * a))
            continue;
        const Vector &Ra = nodes[a]->getRV(accel);
        if (Ra.Size() != dofPerNode) {
            errorStream << className << "::addInertiaLoadToUnbalance matrix and vector sizes are incompatable\n";
            return -1;
        }
        for (int d = 0; d < dofPerNode; d++)
            r[dofPerNode * a + d] = Ra(d);
    }
    double work[12];
    const double *d = massDiagonal(rhoAt, work);
    for (int k = 0; k < 4 * dofPerNode; k++)
        elementLoad[k] -= d[k] * r[k];
    return 0;
}

// The point sums of the resisting force on the plane entries (2a + i), in local storage.
void FourNodeQuad::planePointForces(double p[8]) {
    const PointGeometry &g = pointGeometry();
    const double *b = bodyForce.current();
    // N_a b dV is +0 for a body force of +0 (N_a > 0 at the points): subtracting it leaves every sum
    // as it is, so it is left out when dV is positive and finite
    const bool noBodyForce = isPositiveZero(b[0]) && isPositiveZero(b[1]);
    if (statesBound && noBodyForce) {
        // held elastic states: the x and y sums of the nodes apart, so that each runs over the
        // nodes in one vector pass; the same sums, in the same order, as addStressForce's
        double dV[4];
        bool regular = true;
        for (int i = 0; i < 4; i++) {
            dV[i] = g.detJ[i] * thickness;
            regular = regular && dV[i] > 0.0 && dV[i] <= DBL_MAX;
        }
        if (regular) {
            double px[4] = {0.0, 0.0, 0.0, 0.0}, py[4] = {0.0, 0.0, 0.0, 0.0};
            for (int i = 0; i < 4; i++) {
                double sigma[3];
                ElasticIsotropicPlaneStrain2D::stress(pointStates[i], sigma);
                const double s11 = sigma[0], s22 = sigma[1], s12 = sigma[2], v = dV[i];
                const double *ax = g.dN[i][0], *ay = g.dN[i][1];
                for (int a = 0; a < 4; a++) {
                    px[a] += v * (ax[a] * s11 + ay[a] * s12);
                    py[a] += v * (ay[a] * s22 + ax[a] * s12);
                }
            }
            for (int a = 0; a < 4; a++) {
                p[2 * a] = px[a];
                p[2 * a + 1] = py[a];
            }
            return;
        }
    }
    for (int k = 0; k < 8; k++)
        p[k] = 0.0;
    for (int i = 0; i < 4; i++) {
        const double dV = g.detJ[i] * thickness;
        double bound[3];
        if (statesBound)
            ElasticIsotropicPlaneStrain2D::stress(pointStates[i], bound);
        const double *sigma = statesBound ? bound : &materials[i]->getStress()(0);
        if (noBodyForce && dV > 0.0 && dV <= DBL_MAX) {
            FourNodeQuadKernel::addStressForce(p, g.dN[i], sigma, dV);
        } else {
            double shape[3][4];
            std::memcpy(shape, g.dN[i], sizeof g.dN[i]);
            std::memcpy(shape[2], FourNodeQuadKernel::gaussShapeValues()[i], sizeof shape[2]);
            FourNodeQuadKernel::addForce(p, shape, sigma, b, dV);
        }
    }
}

// Element entries that are the plane entries: p less the edge and element loads, entry by entry
// as P -= edgePressureLoad, P -= elementLoad subtract them.
void FourNodeQuad::subtractPlaneLoads(double p[8]) const {
    const double *e = elementLoad;
    if (pressure != 0.0) {
        const double *edge = &edgePressureLoad(0);
        for (int k = 0; k < 8; k++)
            p[k] = (p[k] - edge[k]) - e[k];
    } else {
        for (int k = 0; k < 8; k++)
            p[k] -= e[k];
    }
}

const Vector &FourNodeQuad::getResistingForce() {
    double p[8];
    planePointForces(p);
    if (planeEntriesOnly) {
        subtractPlaneLoads(p);
        std::memcpy(&(*P)(0), p, sizeof p);
        return *P;
    }
    if (dofPerNode != 2)
        P->Zero();
    for (int k = 0; k < 8; k++)
        (*P)(dofMap[k]) = p[k];
    if (pressure != 0.0)
        *P -= edgePressureLoad;
    for (int k = 0; k < 4 * dofPerNode; k++)
        (*P)(k) -= elementLoad[k];
    return *P;
}

// The inertia and damping forces use the lumped diagonal directly; the damping force is the
// Element's Rayleigh force formed in local storage (RayleighDampingForce), the same to the bit.
const Vector &FourNodeQuad::getResistingForceIncInertia() {
    double rhoAt[4], work[12];
    const bool massive = pointDensities(rhoAt) != 0.0;
    const int n = 4 * dofPerNode;
    const double *d = work;
    if (massive)
        d = massDiagonal(rhoAt, work);
    else
        for (int k = 0; k < n; k++)
            work[k] = 0.0;
    // without mass alphaM M vanishes: only the stiffness-proportional terms can act
    const bool damped = (massive && alphaM != 0.0) || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0;
    if (planeEntriesOnly) {
        // the same sums in local storage, written to P once
        double p[8];
        planePointForces(p);
        subtractPlaneLoads(p);
        if (massive) {
            for (int m = 0; m < 4; m++) {
                const double *acc = nodes[m]->trialAccelEntries();
                if (acc == nullptr)
                    acc = &nodes[m]->getTrialAccel()(0);
                p[2 * m] += d[2 * m] * acc[0];
                p[2 * m + 1] += d[2 * m + 1] * acc[1];
            }
        }
        if (damped)
            addDampingForce<8>(d, p);
        std::memcpy(&(*P)(0), p, sizeof p);
        return *P;
    }
    getResistingForce();
    if (massive) {
        double a[12];
        for (int m = 0; m < 4; m++) {
            const Vector &acc = nodes[m]->getTrialAccel();
            for (int i = 0; i < dofPerNode; i++)
                a[dofPerNode * m + i] = acc(i);
        }
        for (int k = 0; k < n; k++)
            (*P)(k) += d[k] * a[k];
    }
    if (damped) {
        if (dofPerNode == 2)
            addDampingForce<8>(d, &(*P)(0));
        else
            addDampingForce<12>(d, &(*P)(0));
    }
    return *P;
}

// C as Element::formRayleighDamping forms it, from the lumped diagonal d.
template <int N> void FourNodeQuad::formDamping(const double *d, RayleighDampingForce<N> &C) {
    const bool committed = betaKc != 0.0 && Kc != nullptr;
    if (betaK == 0.0 && betaK0 == 0.0 && committed) {
        C.startWithLumpedMass(alphaM, d, betaKc, *Kc);
        return;
    }
    C.startWithLumpedMass(alphaM, d);
    if (betaK != 0.0)
        C.add(betaK, getTangentStiff());
    if (betaK0 != 0.0)
        C.add(betaK0, getInitialStiff());
    if (committed)
        C.add(betaKc, *Kc);
}

template <int N> void FourNodeQuad::addDampingForce(const double *d, double *into) {
    double v[N];
    for (int a = 0; a < 4; a++) {
        const double *m = nodes[a]->trialVelEntries();
        if (m == nullptr)
            m = &nodes[a]->getTrialVel()(0);
        for (int i = 0; i < N / 4; i++)
            v[N / 4 * a + i] = m[i];
    }
    if constexpr (N == 8) {
        if (keepsDamping()) {
            keptRayleighDamping(d).addForce(v, into);
            return;
        }
    }
    RayleighDampingForce<N> damping;
    formDamping(d, damping);
    damping.addForce(v, into);
}

// Without betaK the Rayleigh matrix depends on the factors, the lumped diagonal (only with alphaM),
// the committed stiffness (formed again only after tangentUnchangedSinceCommittedStiffness said no)
// and the initial stiffness (kept until the geometry changes): formed when one of those changed.
const RayleighDampingForce<8> &FourNodeQuad::keptRayleighDamping(const double *d) {
    const double factors[4] = {alphaM, betaK, betaK0, betaKc};
    const bool withKc = Kc != nullptr;
    // the kept lumped diagonal, not formed again since the matrix was: only the factors to compare
    if (dampingKept && d == lumpedMass && keptDampingMassForm == massForms && withKc == keptDampingWithKc &&
        std::memcmp(factors, keptDampingInputs, sizeof factors) == 0)
        return keptDamping;
    double inputs[12] = {alphaM, betaK, betaK0, betaKc};
    // without alphaM the diagonal takes no part
    if (alphaM != 0.0)
        std::memcpy(inputs + 4, d, 8 * sizeof(double));
    else
        for (int k = 4; k < 12; k++)
            inputs[k] = 0.0;
    if (!dampingKept || withKc != keptDampingWithKc || std::memcmp(inputs, keptDampingInputs, sizeof inputs) != 0) {
        formDamping(d, keptDamping);
        std::memcpy(keptDampingInputs, inputs, sizeof inputs);
        keptDampingWithKc = withKc;
        dampingKept = true;
    }
    keptDampingMassForm = d == lumpedMass ? massForms : -1;
    return keptDamping;
}

// The Element's Rayleigh matrix, formed in local storage with the lumped diagonal and returned in
// the class's work matrix.
const Matrix &FourNodeQuad::getDampMatrix() {
    double rhoAt[4], work[12];
    const int n = 4 * dofPerNode;
    const double *d = work;
    if (alphaM != 0.0 && pointDensities(rhoAt) != 0.0)
        d = massDiagonal(rhoAt, work);
    else
        for (int k = 0; k < n; k++)
            work[k] = 0.0;
    if (keepsDamping()) {
        std::memcpy(&(*K)(0, 0), keptRayleighDamping(d).matrix(), 64 * sizeof(double));
    } else if (dofPerNode == 2) {
        RayleighDampingForce<8> C;
        formDamping(d, C);
        std::memcpy(&(*K)(0, 0), C.matrix(), 64 * sizeof(double));
    } else {
        RayleighDampingForce<12> C;
        formDamping(d, C);
        std::memcpy(&(*K)(0, 0), C.matrix(), 144 * sizeof(double));
    }
    return *K;
}

// ((0 + cK K) + cC C) + cM M as FE_Element sums the three matrices, entry by entry: K is the kept
// plane stiffness (what getTangentStiff gives), C the kept Rayleigh matrix of the diagonal
// getDampMatrix uses and M the lumped diagonal (0 off it, as getMass gives it). With all three
// factors (a Newmark step) in one pass over the entries, else term by term.
bool FourNodeQuad::formTransientTangent(double cK, double cC, double cM, Matrix &T) {
    if (!planeEntriesOnly || T.noRows() != 8 || T.noCols() != 8 || (cC != 0.0 && !keepsDamping()))
        return false;
    double rhoAt[4], work[12];
    const bool massive = pointDensities(rhoAt) != 0.0;
    const double zeros[8] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const double *m = massive ? massDiagonal(rhoAt, work) : zeros;
    double formed[64];  // column-major
    const double *k = formed;
    if (cK != 0.0) {
        if (currentPlaneStiffness() == nullptr) {
            formStiffness(false);
            std::memcpy(formed, &(*K)(0, 0), sizeof formed);
        } else {
            k = keptStiffnessColumns;
        }
    }
    const double *c = cC != 0.0 ? keptRayleighDamping(alphaM != 0.0 ? m : zeros).matrix() : nullptr;
    double *__restrict t = &T(0, 0);
    if (cK != 0.0 && cC != 0.0 && cM != 0.0) {
        const double *__restrict kk = k;
        const double *__restrict cc = c;
        const double offDiagonal = cM * 0.0;
        for (int e = 0; e < 64; e++)
            t[e] = ((0.0 + cK * kk[e]) + cC * cc[e]) + offDiagonal;
        for (int i = 0; i < 8; i++)
            t[9 * i] = ((0.0 + cK * kk[9 * i]) + cC * cc[9 * i]) + cM * m[i];
        return true;
    }
    for (int e = 0; e < 64; e++)
        t[e] = 0.0;
    if (cK != 0.0)
        for (int e = 0; e < 64; e++)
            t[e] += cK * k[e];
    if (cC != 0.0)
        for (int e = 0; e < 64; e++)
            t[e] += cC * c[e];
    if (cM != 0.0)
        for (int j = 0; j < 8; j++)
            for (int i = 0; i < 8; i++)
                t[8 * j + i] += cM * (i == j ? m[i] : 0.0);
    return true;
}

Response *FourNodeQuad::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *response = nullptr;
    openElementOutput(output, className, getTag(), nodeTags);
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            writeForceLabels(output, 4, dofPerNode);
            response = new ElementResponse(this, 1, *P);
        } else if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
            response = pointMaterialResponse(argv, argc, output, materials, 4, gaussPoint);
        } else if (std::strcmp(w, "stresses") == 0 || std::strcmp(w, "stress") == 0) {
            writePointOutputs(output, materials, 4, gaussPoint, stressLabels, 3);
            response = new ElementResponse(this, 3, Vector(12));
        }
    }
    output.endTag();
    return response;
}

int FourNodeQuad::getResponse(int responseID, Information &eleInfo) {
    if (responseID == 1)
        return eleInfo.setVector(getResistingForce());
    if (responseID == 3) {
        static Vector stresses(12);
        for (int i = 0; i < 4; i++) {
            const Vector &s = materials[i]->getStress();
            for (int c = 0; c < 3; c++)
                stresses(3 * i + c) = s(c);
        }
        return eleInfo.setVector(stresses);
    }
    return -1;
}

int FourNodeQuad::setParameter(const char **argv, int argc, Parameter &param) {
    return setSolidParameter(argv, argc, param, *this, materials, 4, true, true);
}

int FourNodeQuad::updateParameter(int parameterID, Information &info) {
    if (parameterID == 2) {
        pressure = info.theDouble;
        formEdgePressureLoad();
        return 0;
    }
    if (parameterID == 1 || parameterID == 5) {
        updateKept = false;  // a material's state may move with the parameter
        return updateMaterialParameters(materials, 4, parameterID, info);
    }
    return -1;
}

void FourNodeQuad::Print(TVL_Stream &s, int flag) {
    if (materials == nullptr) {
        s << "\n" << className << ", element id:  " << getTag() << " (no materials)\n";
        return;
    }
    if (flag == 2) {
        s << "#" << className << "\n";
        for (int a = 0; a < 4 && nodes[a] != nullptr; a++) {
            const Vector &crd = nodes[a]->getCoordinates();
            s << "#NODE " << crd(0) << " " << crd(1) << " \n";
        }
        printPointAverages(s, materials, 4, 3);
        return;
    }
    s << "\n" << className << ", element id:  " << getTag() << "\n";
    s << "\tConnected external nodes:  " << nodeTags;
    s << "\tthickness:  " << thickness << "\n";
    s << "\tsurface pressure:  " << pressure << "\n";
    s << "\tbody forces:  " << bodyForce.value()[0] << " " << bodyForce.value()[1] << "\n";
    materials[0]->Print(s, flag);
    s << "\tStress (xx yy xy)" << "\n";
    for (int i = 0; i < 4; i++)
        s << "\t\tGauss point " << i + 1 << ": " << materials[i]->getStress();
}

// The density rides after the ten fields of the plain record: without it a received element would
// fall back on the materials' densities and lose its mass.
int FourNodeQuad::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(11);
    if (materials == nullptr) {
        errorStream << "WARNING " << className << "::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -1;
    }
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
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING " << className << "::sendSelf() - " << getTag() << " failed to send Vector\n";
        return res;
    }
    return sendMaterials(commitTag, theChannel, res);
}

int FourNodeQuad::sendMaterials(int commitTag, Channel &theChannel, int res) {
    static ID idData(12);
    for (int i = 0; i < 4; i++) {
        if (materials[i]->getDbTag() == 0) {
            const int dbTag = theChannel.getDbTag();
            if (dbTag != 0)
                materials[i]->setDbTag(dbTag);
        }
        idData(i) = materials[i]->getClassTag();
        idData(i + 4) = materials[i]->getDbTag();
        idData(i + 8) = nodeTags(i);
    }
    res += theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << className << "::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    for (int i = 0; i < 4; i++) {
        res += materials[i]->sendSelf(commitTag, theChannel);
        if (res < 0) {
            errorStream << "WARNING " << className << "::sendSelf() - " << getTag()
                        << " failed to send its Material\n";
            return res;
        }
    }
    return res;
}

int FourNodeQuad::recvLeadingVector(int commitTag, Channel &theChannel, Vector &data) {
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING " << className << "::recvSelf() - failed to receive Vector\n";
        return res;
    }
    // a tag that is no int is a damaged record (converting it would be undefined)
    int tag;
    if (!RecordChecks::storedInt(data, 0, tag)) {
        errorStream << "WARNING " << className << "::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    setTag(tag);
    return res;
}

int FourNodeQuad::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(11);
    int res = recvLeadingVector(commitTag, theChannel, data);
    if (res < 0)
        return res;
    double t, b1, b2, p, density;
    if (!RecordChecks::storedDoubles(data, className, getTag(),
                                     {{1, &t, "thickness"}, {3, &b1, "b1"}, {4, &b2, "b2"}, {5, &p, "pressure"},
                                      {10, &density, "rho"}}) ||
        !takeDampingFactorsFromRecord(data, 6, className, getTag()))
        return -1;
    thickness = t;
    bodyForce.set(b1, b2, 0.0);
    pressure = p;
    rho = density;
    return recvMaterials(commitTag, theChannel, theBroker, res);
}

int FourNodeQuad::recvMaterials(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker, int res) {
    static ID idData(12);
    res += theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << className << "::recvSelf() - " << getTag() << " failed to receive ID\n";
        return res;
    }
    for (int i = 0; i < 4; i++)
        nodeTags(i) = idData(i + 8);
    geometryChanged();  // the nodes and the thickness may be others
    statesBound = false;  // until every point's material is known again
    delete initialStiffness;
    initialStiffness = nullptr;
    const bool fresh = materials == nullptr;
    if (fresh) {
        materials = new NDMaterial *[4];
        for (int i = 0; i < 4; i++)
            materials[i] = nullptr;
    }
    for (int i = 0; i < 4; i++) {
        const int classTag = idData(i);
        if (materials[i] == nullptr || materials[i]->getClassTag() != classTag) {
            delete materials[i];
            materials[i] = theBroker.getNewNDMaterial(classTag);
            if (materials[i] == nullptr) {
                if (fresh)
                    errorStream << className << "::recvSelf() - Broker could not create NDMaterial of class type "
                                << classTag << "\n";
                else
                    errorStream << className << "::recvSelf() - material " << i << " failed to create\n";
                // an element is never left with a hole in its material array
                for (int j = 0; j < 4; j++)
                    delete materials[j];
                delete[] materials;
                materials = nullptr;
                return -1;
            }
        }
        materials[i]->setDbTag(idData(i + 4));
        res += materials[i]->recvSelf(commitTag, theChannel, theBroker);
        if (res < 0) {
            errorStream << className << "::recvSelf() - material " << i << " failed to recv itself\n";
            return res;
        }
    }
    // plane stress or plane strain: three stresses
    if (!pointMaterialsOfOrder(materials, 4, 3, className))
        return -1;
    bindPointStates();
    return res;
}

// One polygon through the corners placed in the shape the display mode asks for; the values are
// stress component displayMode - 1 of the corner's point material for display modes 1 to 3, else 0.
int FourNodeQuad::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    static const int corner[4] = {0, 1, 2, 3};
    static Matrix corners(4, 3);
    static Vector values(4);
    const int dims = dofPerNode >= 3 ? 3 : 2;  // the quad in space draws in all three axes
    const bool coloured = displayMode >= 1 && displayMode <= 3 && materials != nullptr;
    Node *drawn[4];
    for (int k = 0; k < 4; k++) drawn[k] = nodes[corner[k]];
    const ContinuumDrawing::Shape shape = ContinuumDrawing::shapeFor(drawn[0], displayMode);
    if (!ContinuumDrawing::canPlace(drawn, 4, shape, displayMode)) return -1;
    for (int k = 0; k < 4; k++) {
        ContinuumDrawing::place(drawn[k], shape, displayMode, fact, dims, corners, k);
        values(k) = coloured ? ContinuumDrawing::stress(materials[k], displayMode - 1) : 0.0;
    }
    return theRenderer.drawPolygon(corners, values);
}
