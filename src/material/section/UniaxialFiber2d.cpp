/*
 * Represents one fiber of a plane section by an area, a distance and an owned uniaxial material. A
 * trial section deformation (axial strain, curvature) becomes a strain in the material, whose
 * stress and tangent are then turned back into the fiber's share of the section forces and
 * stiffness. A trial therefore has to be set before the results are read. The distance is stored
 * with its sign reversed, as as1 = -y, and the result vector and matrix are shared by all fibers.
 */
#include "material/section/UniaxialFiber2d.h"

#include <cstdlib>
#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/FiberResponse.h"
#include "material/MaterialRecordChecks.h"

// One vector serves every fiber, so a caller must use or add up the result before asking another
// fiber for its own.
static Vector &fiber2dForce() {
    static Vector v(2);
    return v;
}
static Matrix &fiber2dTangent() {
    static Matrix m(2, 2);
    return m;
}
static ID &fiber2dCode() {
    // Axial force first, then moment about z, matching the order of the force vector and of the
    // deformation.
    static ID code = [] {
        ID c(2);
        c(0) = 2;
        c(1) = 1;
        return c;
    }();
    return code;
}

// Keeps its own copy of the material, so fibers built from one prototype have separate states. A
// failed copy ends the program.
UniaxialFiber2d::UniaxialFiber2d(int tag, UniaxialMaterial &material, double A, double y)
    : Fiber(tag, 1), theMaterial(nullptr), area(A), as1(-y) {
    theMaterial = material.getCopy();
    if (theMaterial == nullptr) {
        errorStream << "UniaxialFiber2d::UniaxialFiber2d  -- failed to get copy of UniaxialMaterial\n";
        exit(-1);
    }
}

// An empty fiber to be filled by recvSelf; stress, tangent and state calls need the material in
// place first.
UniaxialFiber2d::UniaxialFiber2d() : Fiber(0, 1), theMaterial(nullptr), area(0.0), as1(0.0) {}

UniaxialFiber2d::~UniaxialFiber2d() { delete theMaterial; }

int UniaxialFiber2d::setTrialFiberStrain(const Vector &d) {
    if (theMaterial == nullptr)
        return -1;
    // A fiber at y = 0.2 under axial strain 0.001 and curvature 0.01 gets 0.001 - 0.2 * 0.01 =
    // -0.001.
    return theMaterial->setTrialStrain(d(0) + as1 * d(1), 0.0);
}

const Vector &UniaxialFiber2d::getFiberStressResultants() {
    Vector &f = fiber2dForce();
    // Stress 30 on area 2 at y = 0.5 gives a force of 60 and a moment of -30.
    double df = theMaterial->getStress() * area;
    f(0) = df;
    f(1) = as1 * df;
    return f;
}

const Matrix &UniaxialFiber2d::getFiberTangentStiffContr() {
    Matrix &k = fiber2dTangent();
    // The same factors 1 and as1 that form the strain multiply both sides of the axial stiffness,
    // which makes the matrix symmetric.
    double v = theMaterial->getTangent() * area;
    k(0, 0) = v;
    k(0, 1) = k(1, 0) = v * as1;
    k(1, 1) = v * as1 * as1;
    return k;
}

int UniaxialFiber2d::commitState() { return theMaterial->commitState(); }
int UniaxialFiber2d::revertToLastCommit() { return theMaterial->revertToLastCommit(); }
int UniaxialFiber2d::revertToStart() { return theMaterial->revertToStart(); }

// The constructor reverses the sign of its distance, so it has to be given y, that is -as1.
Fiber *UniaxialFiber2d::getCopy() { return new UniaxialFiber2d(getTag(), *theMaterial, area, -as1); }

const ID &UniaxialFiber2d::getType() { return fiber2dCode(); }

void UniaxialFiber2d::getFiberLocation(double &y, double &z) {
    y = -as1;
    z = 0.0;
}

// The fiber answers only for its forces, under the id 1 that getResponse tests; other requests go
// to the material.
Response *UniaxialFiber2d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc == 0)
        return nullptr;
    if (strcmp(argv[0], "force") == 0 || strcmp(argv[0], "forces") == 0)
        return new FiberResponse(this, 1, Vector(2));
    return theMaterial != nullptr ? theMaterial->setResponse(argv, argc, output) : nullptr;
}

int UniaxialFiber2d::getResponse(int responseID, Information &info) {
    if (responseID == 1)
        return info.setVector(getFiberStressResultants());
    return -1;
}

int UniaxialFiber2d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // The ids 1 and 2 registered here are the ones updateParameter tests; other names are passed
    // to the material.
    if (strcmp(argv[0], "A") == 0)
        return param.addTarget(1, this);
    if (strcmp(argv[0], "y") == 0)
        return param.addTarget(2, this);
    return theMaterial->setParameter(argv, argc, param);
}

int UniaxialFiber2d::updateParameter(int id, Information &info) {
    if (id == 1) {
        area = info.getDouble();
        return 0;
    }
    if (id == 2) {
        // The parameter is y, so the sign is reversed as in the constructor.
        as1 = -info.getDouble();
        return 0;
    }
    return -1;
}

void UniaxialFiber2d::Print(TVL_Stream &s, int) {
    s << "\nUniaxialFiber2d, tag: " << getTag() << "\n";
    s << "\tArea: " << area << "\n";
    s << "\tMatrix as: " << 1.0 << " " << as1 << "\n";
    s << "\tMaterial, tag: " << (theMaterial ? theMaterial->getTag() : 0) << "\n";
}

// Records: an ID (tag, material class tag, material database tag), a Vector (A, -y), then the
// material. The result is the sum of the channel and material results.
int UniaxialFiber2d::sendSelf(int commitTag, Channel &theChannel) {
    if (theMaterial == nullptr) {
        errorStream << "UniaxialFiber2d::sendSelf - failed to send UniaxialMaterial\n";
        return -1;
    }
    int dbTag = getDbTag();
    // The material needs its database tag before the ID record is filled, because that record
    // carries the tag to the receiver. A tag it already has is kept.
    if (theMaterial->getDbTag() == 0) {
        int tag = theChannel.getDbTag();
        if (tag != 0) theMaterial->setDbTag(tag);
    }
    ID idData(3);
    idData(0) = getTag();
    idData(1) = theMaterial->getClassTag();
    idData(2) = theMaterial->getDbTag();
    int res = theChannel.sendID(dbTag, commitTag, idData);
    if (res < 0) {
        errorStream << "UniaxialFiber2d::sendSelf - failed to send ID data\n";
        return res;
    }
    Vector dData(2);
    dData(0) = area;
    dData(1) = as1;
    int r = theChannel.sendVector(dbTag, commitTag, dData);
    if (r < 0) {
        errorStream << "UniaxialFiber2d::sendSelf - failed to send Vector data\n";
        return r;
    }
    res += r;
    r = theMaterial->sendSelf(commitTag, theChannel);
    if (r < 0) {
        errorStream << "UniaxialFiber2d::sendSelf - failed to send UniaxialMaterial\n";
        return r;
    }
    return res + r;
}

// Reads the records in the order sendSelf writes them. An error return can leave the fiber partly
// updated, since the tag is set as soon as the ID arrives.
int UniaxialFiber2d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    int dbTag = getDbTag();
    ID idData(3);
    int res = theChannel.recvID(dbTag, commitTag, idData);
    if (res < 0) {
        errorStream << "UniaxialFiber2d::rcvSelf - failed to receive ID data\n";
        return res;
    }
    setTag(idData(0));
    Vector dData(2);
    int r = theChannel.recvVector(dbTag, commitTag, dData);
    if (r < 0) {
        errorStream << "UniaxialFiber2d::recvSelf - failed to receive Vector data\n";
        return r;
    }
    res += r;
    // Entry 1 is as1, the negative of y, despite its label. The check comes before the
    // assignments, so a refused record leaves area and as1 unchanged.
    if (!MaterialRecordChecks::stored(dData, "UniaxialFiber2d", idData(0), {{0, "area"}, {1, "yLoc"}}))
        return -1;
    area = dData(0);
    as1 = dData(1);
    // A material of the same class is reused and only refilled. The pointer is cleared after the
    // delete, so that the destructor does not free it again if the broker returns nothing.
    if (theMaterial != nullptr && theMaterial->getClassTag() != idData(1)) {
        delete theMaterial;
        theMaterial = nullptr;
    }
    if (theMaterial == nullptr) {
        theMaterial = theBroker.getNewUniaxialMaterial(idData(1));
        if (theMaterial == nullptr) {
            errorStream << "UniaxialFiber2d::recvSelf() - " << "failed to get a UniaxialMaterial of type "
                        << idData(1) << "\n";
            return -1;
        }
    }
    // Gives the material the tag its sender had, before it reads its own record.
    theMaterial->setDbTag(idData(2));
    r = theMaterial->recvSelf(commitTag, theChannel, theBroker);
    if (r < 0) {
        errorStream << "UniaxialFiber2d::recvSelf() - the material failed in recvSelf()\n";
        return r;
    }
    return res + r;
}
