#include "element/crdtransf/PDeltaCrdTransf2d.h"

#include <cmath>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Node.h"

namespace {
// Class-wide work objects of PDeltaCrdTransf2d, one per operation.
Vector &work3(int which) {
    static Vector v[8] = {Vector(3), Vector(3), Vector(3), Vector(3), Vector(3), Vector(3), Vector(3), Vector(3)};
    return v[which];
}
Vector &work6(int which) {
    static Vector v[4] = {Vector(6), Vector(6), Vector(6), Vector(6)};
    return v[which];
}
Vector &work2(int which) {
    static Vector v[2] = {Vector(2), Vector(2)};
    return v[which];
}
Matrix &kgWork() {
    static Matrix m(6, 6);
    return m;
}
Matrix &kiWork() {
    static Matrix m(6, 6);
    return m;
}
enum { TrialDisp, IncrDisp, IncrDeltaDisp, TrialVel, TrialAccel, DisplSens, DisplGrad, ShapeSens };
enum { Force, ForceSens, ForceShape, Scratch };

double *copyOffset(const Vector *v, const char *end) {
    if (v == nullptr || v->Size() != 2) {
        errorStream << "PDeltaCrdTransf2d::PDeltaCrdTransf2d:  Invalid rigid joint offset vector for node " << end
                    << "\n";
        errorStream << "Size must be 2\n";
        return nullptr;
    }
    if (v->Norm() > 0.0) {
        double *o = new double[2];
        o[0] = (*v)(0);
        o[1] = (*v)(1);
        return o;
    }
    return nullptr;
}

// kg = T^T kb T (+ n g g^T) for a 3x6 T, into result.
void tripleProduct(const double T[3][6], const Matrix &kb, Matrix &result, double n, const double *g) {
    double kbT[3][6];
    for (int a = 0; a < 3; a++)
        for (int j = 0; j < 6; j++)
            kbT[a][j] = kb(a, 0) * T[0][j] + kb(a, 1) * T[1][j] + kb(a, 2) * T[2][j];
    for (int j = 0; j < 6; j++)
        for (int i = 0; i < 6; i++)
            result(i, j) = T[0][i] * kbT[0][j] + T[1][i] * kbT[1][j] + T[2][i] * kbT[2][j];
    if (g != nullptr && n != 0.0)
        for (int j = 0; j < 6; j++)
            for (int i = 0; i < 6; i++)
                result(i, j) += n * g[i] * g[j];
}
}  // namespace

PDeltaCrdTransf2d::PDeltaCrdTransf2d(int tag, const Vector &rigJntOffsetI, const Vector &rigJntOffsetJ)
    : PDeltaCrdTransf2d(tag) {
    setOffsets(&rigJntOffsetI, &rigJntOffsetJ);
}

PDeltaCrdTransf2d::PDeltaCrdTransf2d(int tag, const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ)
    : PDeltaCrdTransf2d(tag) {
    setOffsets(rigJntOffsetI, rigJntOffsetJ);
}

PDeltaCrdTransf2d::PDeltaCrdTransf2d(int tag)
    : CrdTransf(tag, 2), endNodeI(nullptr), endNodeJ(nullptr), jointOffsetI(nullptr), jointOffsetJ(nullptr),
      cosAlpha(0.0), sinAlpha(0.0), length(0.0), transverseDrift(0.0), initialDispI(nullptr), initialDispJ(nullptr),
      initialDispRead(false) {}

PDeltaCrdTransf2d::~PDeltaCrdTransf2d() {
    delete[] jointOffsetI;
    delete[] jointOffsetJ;
    delete[] initialDispI;
    delete[] initialDispJ;
}

void PDeltaCrdTransf2d::setOffsets(const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ) {
    jointOffsetI = copyOffset(rigJntOffsetI, "I");
    jointOffsetJ = copyOffset(rigJntOffsetJ, "J");
}

void PDeltaCrdTransf2d::Print(TVL_Stream &s, int) {
    s << "\nCrdTransf: " << getTag() << " Type: PDeltaCrdTransf2d";
    if (jointOffsetI != nullptr)
        s << "\tnodeI Offset: " << jointOffsetI[0] << " " << jointOffsetI[1] << "\n";
    if (jointOffsetJ != nullptr)
        s << "\tnodeJ Offset: " << jointOffsetJ[0] << " " << jointOffsetJ[1] << "\n";
}

CrdTransf *PDeltaCrdTransf2d::getCopy2d() {
    Vector offI(2), offJ(2);
    if (jointOffsetI != nullptr) {
        offI(0) = jointOffsetI[0];
        offI(1) = jointOffsetI[1];
    }
    if (jointOffsetJ != nullptr) {
        offJ(0) = jointOffsetJ[0];
        offJ(1) = jointOffsetJ[1];
    }
    PDeltaCrdTransf2d *copy = new PDeltaCrdTransf2d(getTag(), offI, offJ);
    copy->endNodeI = endNodeI;
    copy->endNodeJ = endNodeJ;
    copy->cosAlpha = cosAlpha;
    copy->sinAlpha = sinAlpha;
    copy->length = length;
    copy->transverseDrift = transverseDrift;
    return copy;
}

int PDeltaCrdTransf2d::initialize(Node *nodeIPointer, Node *nodeJPointer) {
    endNodeI = nodeIPointer;
    endNodeJ = nodeJPointer;
    if (endNodeI == nullptr || endNodeJ == nullptr) {
        errorStream << "\nPDeltaCrdTransf2d::initialize";
        errorStream << "\ninvalid pointers to the element nodes\n";
        return -1;
    }
    if (!initialDispRead) {
        const Vector &dI = endNodeI->getDisp();
        const Vector &dJ = endNodeJ->getDisp();
        for (int i = 0; i < 3; i++)
            if (dI(i) != 0.0) {
                initialDispI = new double[3];
                for (int j = 0; j < 3; j++)
                    initialDispI[j] = dI(j);
                break;
            }
        for (int i = 0; i < 3; i++)
            if (dJ(i) != 0.0) {
                initialDispJ = new double[3];
                for (int j = 0; j < 3; j++)
                    initialDispJ[j] = dJ(j);
                break;
            }
        initialDispRead = true;
    }
    return computeElemtLengthAndOrien();
}

int PDeltaCrdTransf2d::computeElemtLengthAndOrien() {
    const Vector &ndICoords = endNodeI->getCoordinates();
    const Vector &ndJCoords = endNodeJ->getCoordinates();
    double dx = ndJCoords(0) - ndICoords(0);
    double dy = ndJCoords(1) - ndICoords(1);
    if (initialDispI != nullptr) {
        dx -= initialDispI[0];
        dy -= initialDispI[1];
    }
    if (initialDispJ != nullptr) {
        dx += initialDispJ[0];
        dy += initialDispJ[1];
    }
    if (jointOffsetJ != nullptr) {
        dx += jointOffsetJ[0];
        dy += jointOffsetJ[1];
    }
    if (jointOffsetI != nullptr) {
        dx -= jointOffsetI[0];
        dy -= jointOffsetI[1];
    }
    length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) {
        errorStream << "\nPDeltaCrdTransf2d::computeElemtLengthAndOrien: 0 length\n";
        return -2;
    }
    cosAlpha = dx / length;
    sinAlpha = dy / length;
    return 0;
}

void PDeltaCrdTransf2d::formT(double T[3][6]) const {
    const double c = cosAlpha, s = sinAlpha, oneOverL = 1.0 / length;
    double oIx = 0.0, oIy = 0.0, oJx = 0.0, oJy = 0.0;
    if (jointOffsetI != nullptr) {
        oIx = jointOffsetI[0];
        oIy = jointOffsetI[1];
    }
    if (jointOffsetJ != nullptr) {
        oJx = jointOffsetJ[0];
        oJy = jointOffsetJ[1];
    }
    const double a = (c * oIx + s * oIy) * oneOverL;
    const double b = (c * oJx + s * oJy) * oneOverL;
    const double sl = s * oneOverL, cl = c * oneOverL;
    T[0][0] = -c;
    T[0][1] = -s;
    T[0][2] = c * oIy - s * oIx;
    T[0][3] = c;
    T[0][4] = s;
    T[0][5] = s * oJx - c * oJy;
    T[1][0] = -sl;
    T[1][1] = cl;
    T[1][2] = 1.0 + a;
    T[1][3] = sl;
    T[1][4] = -cl;
    T[1][5] = -b;
    T[2][0] = -sl;
    T[2][1] = cl;
    T[2][2] = a;
    T[2][3] = sl;
    T[2][4] = -cl;
    T[2][5] = 1.0 - b;
}

int PDeltaCrdTransf2d::update() {
    const Vector &dI = endNodeI->getTrialDisp();
    const Vector &dJ = endNodeJ->getTrialDisp();
    double uI[3] = {dI(0), dI(1), dI(2)}, uJ[3] = {dJ(0), dJ(1), dJ(2)};
    if (initialDispI != nullptr)
        for (int j = 0; j < 3; j++)
            uI[j] -= initialDispI[j];
    if (initialDispJ != nullptr)
        for (int j = 0; j < 3; j++)
            uJ[j] -= initialDispJ[j];
    const double c = cosAlpha, s = sinAlpha;
    double ul1 = c * uI[1] - s * uI[0];
    double ul4 = c * uJ[1] - s * uJ[0];
    if (jointOffsetI != nullptr)
        ul1 += (c * jointOffsetI[0] + s * jointOffsetI[1]) * uI[2];
    if (jointOffsetJ != nullptr)
        ul4 += (c * jointOffsetJ[0] + s * jointOffsetJ[1]) * uJ[2];
    transverseDrift = ul1 - ul4;
    return 0;
}

double PDeltaCrdTransf2d::getUndeformedLength() { return length; }

double PDeltaCrdTransf2d::getCurrentLength() { return length; }

int PDeltaCrdTransf2d::commitState() { return 0; }

int PDeltaCrdTransf2d::revertToLastCommit() { return 0; }

int PDeltaCrdTransf2d::revertToStart() { return 0; }

const Vector &PDeltaCrdTransf2d::basicFrom(const Vector &dI, const Vector &dJ, Vector &ub,
                                           bool subtractInitial) const {
    double u[6] = {dI(0), dI(1), dI(2), dJ(0), dJ(1), dJ(2)};
    if (subtractInitial) {
        if (initialDispI != nullptr)
            for (int j = 0; j < 3; j++)
                u[j] -= initialDispI[j];
        if (initialDispJ != nullptr)
            for (int j = 0; j < 3; j++)
                u[3 + j] -= initialDispJ[j];
    }
    const double c = cosAlpha, s = sinAlpha, oneOverL = 1.0 / length;
    const double sl = s * oneOverL, cl = c * oneOverL;
    ub(0) = -c * u[0] - s * u[1] + c * u[3] + s * u[4];
    ub(1) = -sl * u[0] + cl * u[1] + u[2] + sl * u[3] - cl * u[4];
    if (jointOffsetI != nullptr) {
        const double oIx = jointOffsetI[0], oIy = jointOffsetI[1];
        ub(0) -= (s * oIx - c * oIy) * u[2];
        ub(1) += oneOverL * (c * oIx + s * oIy) * u[2];
    }
    if (jointOffsetJ != nullptr) {
        const double oJx = jointOffsetJ[0], oJy = jointOffsetJ[1];
        ub(0) += (s * oJx - c * oJy) * u[5];
        ub(1) -= oneOverL * (c * oJx + s * oJy) * u[5];
    }
    ub(2) = ub(1) + u[5] - u[2];
    return ub;
}

const Vector &PDeltaCrdTransf2d::getBasicTrialDisp() {
    return basicFrom(endNodeI->getTrialDisp(), endNodeJ->getTrialDisp(), work3(TrialDisp), true);
}

const Vector &PDeltaCrdTransf2d::getBasicIncrDisp() {
    return basicFrom(endNodeI->getStepDispIncrement(), endNodeJ->getStepDispIncrement(), work3(IncrDisp), false);
}

const Vector &PDeltaCrdTransf2d::getBasicIncrDeltaDisp() {
    return basicFrom(endNodeI->getIterationDispIncrement(), endNodeJ->getIterationDispIncrement(),
                     work3(IncrDeltaDisp), false);
}

const Vector &PDeltaCrdTransf2d::getBasicTrialVel() {
    return basicFrom(endNodeI->getTrialVel(), endNodeJ->getTrialVel(), work3(TrialVel), false);
}

const Vector &PDeltaCrdTransf2d::getBasicTrialAccel() {
    return basicFrom(endNodeI->getTrialAccel(), endNodeJ->getTrialAccel(), work3(TrialAccel), false);
}

const Vector &PDeltaCrdTransf2d::getGlobalResistingForce(const Vector &pb, const Vector &p0) {
    const double c = cosAlpha, s = sinAlpha;
    const double V = (pb(1) + pb(2)) / length;
    double pl[6] = {-pb(0) + p0(0), V + p0(1), pb(1), pb(0), -V + p0(2), pb(2)};
    // P-Delta end shears of the axial force through the drift of the last update
    const double D = pb(0) * transverseDrift / length;
    pl[1] += D;
    pl[4] -= D;
    Vector &pg = work6(Force);
    pg(0) = c * pl[0] - s * pl[1];
    pg(1) = s * pl[0] + c * pl[1];
    pg(2) = pl[2];
    pg(3) = c * pl[3] - s * pl[4];
    pg(4) = s * pl[3] + c * pl[4];
    pg(5) = pl[5];
    if (jointOffsetI != nullptr)
        pg(2) += jointOffsetI[0] * pg(1) - jointOffsetI[1] * pg(0);
    if (jointOffsetJ != nullptr)
        pg(5) += jointOffsetJ[0] * pg(4) - jointOffsetJ[1] * pg(3);
    return pg;
}

const Matrix &PDeltaCrdTransf2d::getGlobalStiffMatrix(const Matrix &kb, const Vector &pb) {
    double T[3][6];
    formT(T);
    // the local transverse translations of the two ends in global components: N/L g g^T
    const double c = cosAlpha, s = sinAlpha;
    const double tI1 = jointOffsetI != nullptr ? c * jointOffsetI[0] + s * jointOffsetI[1] : 0.0;
    const double tJ1 = jointOffsetJ != nullptr ? c * jointOffsetJ[0] + s * jointOffsetJ[1] : 0.0;
    const double g[6] = {-s, c, tI1, s, -c, -tJ1};
    Matrix &kg = kgWork();
    tripleProduct(T, kb, kg, pb(0) / length, g);
    return kg;
}

const Matrix &PDeltaCrdTransf2d::getInitialGlobalStiffMatrix(const Matrix &kb) {
    double T[3][6];
    formT(T);
    Matrix &kg = kiWork();
    tripleProduct(T, kb, kg, 0.0, nullptr);
    return kg;
}

const Vector &PDeltaCrdTransf2d::getPointGlobalCoordFromLocal(const Vector &xl) {
    const Vector &nodeICoords = endNodeI->getCoordinates();
    Vector &xg = work2(0);
    xg(0) = nodeICoords(0) + cosAlpha * xl(0) - sinAlpha * xl(1);
    xg(1) = nodeICoords(1) + sinAlpha * xl(0) + cosAlpha * xl(1);
    if (jointOffsetI != nullptr) {
        xg(0) += jointOffsetI[0];
        xg(1) += jointOffsetI[1];
    }
    return xg;
}

const Vector &PDeltaCrdTransf2d::getPointGlobalDisplFromBasic(double xi, const Vector &uxb) {
    const Vector &dI = endNodeI->getTrialDisp();
    const Vector &dJ = endNodeJ->getTrialDisp();
    double u[6] = {dI(0), dI(1), dI(2), dJ(0), dJ(1), dJ(2)};
    if (initialDispI != nullptr)
        for (int j = 0; j < 3; j++)
            u[j] -= initialDispI[j];
    if (initialDispJ != nullptr)
        for (int j = 0; j < 3; j++)
            u[3 + j] -= initialDispJ[j];
    const double c = cosAlpha, s = sinAlpha;
    double oIx = 0, oIy = 0, oJx = 0, oJy = 0;
    if (jointOffsetI != nullptr) {
        oIx = jointOffsetI[0];
        oIy = jointOffsetI[1];
    }
    if (jointOffsetJ != nullptr) {
        oJx = jointOffsetJ[0];
        oJy = jointOffsetJ[1];
    }
    const double axI = c * u[0] + s * u[1] + (s * oIx - c * oIy) * u[2];
    const double trI = -s * u[0] + c * u[1] + (c * oIx + s * oIy) * u[2];
    const double trJ = -s * u[3] + c * u[4] + (c * oJx + s * oJy) * u[5];
    const double ax = axI + uxb(0);
    const double tr = (1.0 - xi) * trI + xi * trJ + uxb(1);
    Vector &ug = work2(1);
    ug(0) = c * ax - s * tr;
    ug(1) = s * ax + c * tr;
    return ug;
}

int PDeltaCrdTransf2d::sendSelf(int, Channel &) { return -1; }

int PDeltaCrdTransf2d::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
