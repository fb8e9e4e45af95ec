/*
 * Turns section deformations into the strain of one uniaxial material and turns that material's
 * stress and tangent back into section forces and stiffness. The link in both directions is the
 * row (1, -y, z), of which the last two entries are kept in as. setTrialFiberStrain must run
 * before the resultants or tangent are read, since these take whatever state the material
 * currently holds. Results are returned in buffers shared by the fibers of this class. Commit,
 * revert and most of the record traffic are passed on to the owned material.
 */
#include "material/section/UniaxialFiber3d.h"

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
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/FiberResponse.h"
#include "material/MaterialRecordChecks.h"

// One buffer serves the whole class, so the reference a fiber returns is overwritten by the next
// fiber's call. Add it into the section sum, or copy it, before asking another fiber.
static Vector &fiber3dForce() {
    static Vector v(3);
    return v;
}
static Matrix &fiber3dTangent() {
    static Matrix m(3, 3);
    return m;
}
// The lambda fills the codes once, on the first call. Their order must match the entries of the
// deformation and force vectors.
static ID &fiber3dCode() {
    static ID code = [] {
        ID c(3);
        c(0) = 2;
        c(1) = 1;
        c(2) = 4;
        return c;
    }();
    return code;
}

// The material is copied, so fibers built from the same argument keep separate strain histories.
// The position is (y, z), and just y changes sign on the way in.
UniaxialFiber3d::UniaxialFiber3d(int tag, UniaxialMaterial &material, double A, const Vector &position)
    : Fiber(tag, 2), theMaterial(nullptr), area(A) {
    as[0] = -position(0);
    as[1] = position(1);
    theMaterial = material.getCopy();
    if (theMaterial == nullptr) {
        errorStream << "UniaxialFiber3d::UniaxialFiber3d -- failed to get copy of UniaxialMaterial\n";
        exit(-1);
    }
}

// Makes an empty fiber for recvSelf to fill. Until then it has no material, so state and resultant
// calls must wait.
UniaxialFiber3d::UniaxialFiber3d() : Fiber(0, 2), theMaterial(nullptr), area(0.0) { as[0] = as[1] = 0.0; }

UniaxialFiber3d::~UniaxialFiber3d() { delete theMaterial; }

int UniaxialFiber3d::setTrialFiberStrain(const Vector &d) {
    if (theMaterial == nullptr) {
        errorStream << "UniaxialFiber3d::setTrialFiberStrain() - no material!\n";
        return -1;
    }
    // Plane-section strain. With y = 2, z = 3 and d = (0.01, 0.001, 0.002) it is 0.01 - 0.002 +
    // 0.006 = 0.014. The second argument, the strain rate, is given as zero.
    return theMaterial->setTrialStrain(d(0) + as[0] * d(1) + as[1] * d(2), 0.0);
}

// Multiplies the axial force by the same row that gave the strain, which keeps forces and
// deformations work-conjugate. A force of 10 at y = 2, z = 3 gives (10, -20, 30).
const Vector &UniaxialFiber3d::getFiberStressResultants() {
    Vector &f = fiber3dForce();
    double df = theMaterial->getStress() * area;
    f(0) = df;
    f(1) = as[0] * df;
    f(2) = as[1] * df;
    return f;
}

const Matrix &UniaxialFiber3d::getFiberTangentStiffContr() {
    Matrix &k = fiber3dTangent();
    double v = theMaterial->getTangent() * area;
    // The stiffness is EA times the outer product of this row with itself, so it is symmetric.
    // With v = 200, y = 3 and z = 1 the row is (1, -3, 1), giving k(0, 1) = -600 and k(1, 1) =
    // 1800.
    double a[3] = {1.0, as[0], as[1]};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            k(i, j) = v * a[i] * a[j];
    return k;
}

int UniaxialFiber3d::commitState() { return theMaterial->commitState(); }
int UniaxialFiber3d::revertToLastCommit() { return theMaterial->revertToLastCommit(); }
int UniaxialFiber3d::revertToStart() { return theMaterial->revertToStart(); }

Fiber *UniaxialFiber3d::getCopy() {
    Vector position(2);
    // Undo the stored sign, because the constructor negates y again. Passing as[0] unchanged would
    // mirror the copy about the z axis.
    position(0) = -as[0];
    position(1) = as[1];
    return new UniaxialFiber3d(getTag(), *theMaterial, area, position);
}

const ID &UniaxialFiber3d::getType() { return fiber3dCode(); }

void UniaxialFiber3d::getFiberLocation(double &y, double &z) {
    y = -as[0];
    z = as[1];
}

Response *UniaxialFiber3d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc == 0)
        return nullptr;
    // The fiber answers these words itself under id 1, which getResponse recognises. Other
    // requests go to the material with their arguments untouched.
    if (strcmp(argv[0], "force") == 0 || strcmp(argv[0], "forces") == 0)
        return new FiberResponse(this, 1, Vector(3));
    return theMaterial != nullptr ? theMaterial->setResponse(argv, argc, output) : nullptr;
}

int UniaxialFiber3d::getResponse(int responseID, Information &info) {
    if (responseID == 1)
        return info.setVector(getFiberStressResultants());
    return -1;
}

void UniaxialFiber3d::Print(TVL_Stream &s, int) {
    s << "\nUniaxialFiber3d, tag: " << getTag() << "\n";
    s << "\tArea: " << area << "\n";
    s << "\tMatrix as: " << 1.0 << " " << as[0] << " " << as[1] << "\n";
    s << "\tMaterial, tag: " << (theMaterial ? theMaterial->getTag() : 0) << "\n";
}

// Records: an ID (tag, material class tag, material database tag), a Vector (A, -y, z), then
// the material.
int UniaxialFiber3d::sendSelf(int commitTag, Channel &theChannel) {
    if (theMaterial == nullptr) {
        errorStream << "UniaxialFiber3d::sendSelf() -  the material failed in sendSelf()\n";
        return -3;
    }
    int dbTag = getDbTag();
    // The material needs its database tag before the ID is filled, because the receiver learns
    // from that ID where the material's record lies. A zero from the channel means there is none
    // to assign.
    if (theMaterial->getDbTag() == 0) {
        int tag = theChannel.getDbTag();
        if (tag != 0) theMaterial->setDbTag(tag);
    }
    ID idData(3);
    idData(0) = getTag();
    idData(1) = theMaterial->getClassTag();
    idData(2) = theMaterial->getDbTag();
    if (theChannel.sendID(dbTag, commitTag, idData) < 0) {
        errorStream << "UniaxialFiber3d::sendSelf() -  failed to send ID data\n";
        return -1;
    }
    Vector dData(3);
    dData(0) = area;
    dData(1) = as[0];
    dData(2) = as[1];
    if (theChannel.sendVector(dbTag, commitTag, dData) < 0) {
        errorStream << "UniaxialFiber3d::sendSelf() -  failed to send Vector data\n";
        return -2;
    }
    if (theMaterial->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "UniaxialFiber3d::sendSelf() -  the material failed in sendSelf()\n";
        return -3;
    }
    return 0;
}

// Reads the records in the order sendSelf wrote them. Each negative code marks the stage that
// failed.
int UniaxialFiber3d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    int dbTag = getDbTag();
    ID idData(3);
    if (theChannel.recvID(dbTag, commitTag, idData) < 0) {
        errorStream << "UniaxialFiber3d::recvSelf() -  failed to recv ID data\n";
        return -1;
    }
    setTag(idData(0));
    Vector dData(3);
    if (theChannel.recvVector(dbTag, commitTag, dData) < 0) {
        errorStream << "UniaxialFiber3d::recvSelf() -  failed to recv Vector data\n";
        return -2;
    }
    // The check stands before the assignments, so a refused vector leaves the area and lever arms
    // unchanged.
    if (!MaterialRecordChecks::stored(dData, "UniaxialFiber3d", idData(0), {{0, "area"}, {1, "yLoc"}, {2, "zLoc"}}))
        return -5;
    area = dData(0);
    as[0] = dData(1);
    as[1] = dData(2);
    // A material of the right class is reused and merely refilled. One of another class is
    // deleted, and the pointer is cleared so that the next test asks the broker for a replacement
    // and the destructor cannot delete it twice.
    if (theMaterial != nullptr && theMaterial->getClassTag() != idData(1)) {
        delete theMaterial;
        theMaterial = nullptr;
    }
    if (theMaterial == nullptr) {
        theMaterial = theBroker.getNewUniaxialMaterial(idData(1));
        if (theMaterial == nullptr) {
            errorStream << "UniaxialFiber3d::recvSelf() - " << "failed to get a UniaxialMaterial of type "
                        << idData(1) << "\n";
            return -3;
        }
    }
    // Must precede the material's own recvSelf, which looks up its record by this tag.
    theMaterial->setDbTag(idData(2));
    if (theMaterial->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "UniaxialFiber3d::recvSelf() -  the material failed in recvSelf()\n";
        return -4;
    }
    return 0;
}
