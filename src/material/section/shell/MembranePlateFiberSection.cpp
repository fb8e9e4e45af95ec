/*
 * Integrates a plate-fiber material through the shell thickness at five points, turning eight
 * section deformations into eight resultants and an 8 by 8 tangent. A trial deformation is spread
 * to the points as fiber strains, the point materials hold the resulting stresses, and the
 * resultant, tangent and density queries sum over the points on demand. The points must exist
 * before a trial is set, so isValid is the check to make after construction. Commit and revert
 * calls pass straight to the points, while sendSelf and recvSelf share one fixed record order.
 */
#include "material/section/shell/MembranePlateFiberSection.h"

#include <cmath>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/nd/NDMaterial.h"
#include "material/section/shell/PlateFiberIntegration.h"
#include "material/MaterialRecordChecks.h"

namespace {
// The factor enters once on the shear strains and once on the shear stresses, so an elastic shear
// stiffness is scaled by its square, 5/6: with h = 0.2 and a shear modulus of 60 the section gets
// 5/6 * 0.2 * 60 = 10.
const double shearFactor = std::sqrt(5.0 / 6.0);
}

// The weights sum to 2, so the scaled weights 0.5 * h * wg add up to h. With h = 0.2 the points
// sit at z = -0.1, -0.0655, 0, 0.0655 and 0.1 (rounded), and the two outer ones weigh 0.01 each.
const double MembranePlateFiberSection::sg[5] = {-1.0, -0.65465367, 0.0, 0.65465367, 1.0};
const double MembranePlateFiberSection::wg[5] = {0.1, 0.5444444444, 0.7111111111, 0.5444444444, 0.1};

MembranePlateFiberSection::MembranePlateFiberSection(int tag, double h_, NDMaterial &material)
    : SectionForceDeformation(tag, 15), h(h_), strain(8), fiberStrain(5), resultant(8), tangent(8, 8) {
    // The result of each copy is stored as it comes and the constructor does not stop on a bad
    // one, so the caller has to ask isValid.
    for (NDMaterial *&m : materials)
        m = material.getCopy("PlateFiber");
}

MembranePlateFiberSection::MembranePlateFiberSection()
    : SectionForceDeformation(0, 15), h(0.0), strain(8), fiberStrain(5), resultant(8), tangent(8, 8) {
    for (NDMaterial *&m : materials)
        m = nullptr;
}

const Vector &MembranePlateFiberSection::getPointStrain(int i) { return materials[i]->getStrain(); }

MembranePlateFiberSection::~MembranePlateFiberSection() {
    for (NDMaterial *m : materials)
        delete m;
}

bool MembranePlateFiberSection::isValid() const {
    // Order 5 is required because the integration helpers read fiber stress entries 0 to 4 and the
    // matching tangent rows and columns.
    for (NDMaterial *m : materials)
        if (m == nullptr || m->getOrder() != 5)
            return false;
    return true;
}

int MembranePlateFiberSection::setTrialSectionDeformation(const Vector &deformation) {
    strain = deformation;
    int result = 0;
    for (int i = 0; i < 5; i++) {
        plateFiberStrain(strain, 0.5 * h * sg[i], shearFactor, fiberStrain);
        result += materials[i]->setTrialStrain(fiberStrain);
    }
    return result;
}

const Vector &MembranePlateFiberSection::getStressResultant() {
    // The helper only adds to what is there, so without this reset a second call would double the
    // resultant.
    resultant.Zero();
    for (int i = 0; i < 5; i++)
        addPlateFiberResultant(materials[i]->getStress(), 0.5 * h * sg[i], 0.5 * h * wg[i], shearFactor, resultant);
    return resultant;
}

const Matrix &MembranePlateFiberSection::getSectionTangent() {
    tangent.Zero();
    for (int i = 0; i < 5; i++)
        addPlateFiberTangent(materials[i]->getTangent(), 0.5 * h * sg[i], 0.5 * h * wg[i], shearFactor, tangent);
    return tangent;
}

double MembranePlateFiberSection::getRho() {
    double rho = 0.0;
    // Mass per unit of shell area: a uniform density of 2.5 with h = 0.2 gives 0.5.
    for (int i = 0; i < 5; i++)
        rho += materials[i]->getRho() * 0.5 * h * wg[i];
    return rho;
}

int MembranePlateFiberSection::commitState() {
    int result = 0;
    for (NDMaterial *m : materials)
        result += m->commitState();
    return result;
}

int MembranePlateFiberSection::revertToLastCommit() {
    int result = 0;
    for (NDMaterial *m : materials)
        result += m->revertToLastCommit();
    return result;
}

int MembranePlateFiberSection::revertToStart() {
    int result = 0;
    for (NDMaterial *m : materials)
        result += m->revertToStart();
    return result;
}

// Every point of the copy is a fresh copy of point 0's material; none when that material gives
// no plate-fiber copy of order 5 (so an element never holds a section with missing points).
SectionForceDeformation *MembranePlateFiberSection::getCopy() {
    // A default-constructed section has no point material until recvSelf fills it, so there is
    // nothing to copy from.
    if (materials[0] == nullptr)
        return nullptr;
    MembranePlateFiberSection *copy = new MembranePlateFiberSection(getTag(), h, *materials[0]);
    if (!copy->isValid()) {
        delete copy;
        return nullptr;
    }
    copy->strain = strain;
    return copy;
}

const ID &MembranePlateFiberSection::getType() {
    static ID codes(8);
    return codes;
}

void MembranePlateFiberSection::Print(TVL_Stream &s, int flag) {
    s << "MembranePlateFiberSection: \n ";
    s << "  Thickness h = " << h << "\n";
    for (NDMaterial *m : materials)
        if (m != nullptr)
            m->Print(s, flag);
}

int MembranePlateFiberSection::sendSelf(int commitTag, Channel &theChannel) {
    // All five points are checked before anything is sent, so a missing material leaves no partial
    // record on the channel.
    for (NDMaterial *m : materials)
        if (m == nullptr) {
            errorStream << "WARNING MembranePlateFiberSection::sendSelf() - " << getTag()
                        << " failed to send its Material\n";
            return -1;
        }
    static ID data(11);
    // Slots 0 to 4 hold class tags, 5 to 9 database tags and 10 the section tag, and recvSelf
    // reads the same slots. A material whose database tag is 0 first takes one from the channel;
    // if the channel gives 0 it stays at 0.
    for (int i = 0; i < 5; i++) {
        data(i) = materials[i]->getClassTag();
        if (materials[i]->getDbTag() == 0) {
            int dbTag = theChannel.getDbTag();
            if (dbTag != 0)
                materials[i]->setDbTag(dbTag);
        }
        data(5 + i) = materials[i]->getDbTag();
    }
    data(10) = getTag();
    int res = theChannel.sendID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING MembranePlateFiberSection::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    // the thickness follows the ID, so a section made by the broker integrates as the sent one
    static Vector thickness(1);
    thickness(0) = h;
    res += theChannel.sendVector(getDbTag(), commitTag, thickness);
    if (res < 0) {
        errorStream << "WARNING MembranePlateFiberSection::sendSelf() - " << getTag() << " failed to send data\n";
        return res;
    }
    for (NDMaterial *m : materials) {
        res += m->sendSelf(commitTag, theChannel);
        if (res < 0) {
            errorStream << "WARNING MembranePlateFiberSection::sendSelf() - " << getTag()
                        << " failed to send its Material\n";
            return res;
        }
    }
    return res;
}

int MembranePlateFiberSection::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(11);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING MembranePlateFiberSection::recvSelf() - " << getTag() << " failed to receive ID\n";
        return res;
    }
    setTag(data(10));
    static Vector thickness(1);
    res += theChannel.recvVector(getDbTag(), commitTag, thickness);
    if (res < 0) {
        errorStream << "WARNING MembranePlateFiberSection::recvSelf() - " << getTag()
                    << " failed to receive data\n";
        return res;
    }
    // The received thickness is checked before it replaces h, so a rejected record leaves the old
    // h in place, although the tag has already changed.
    if (!MaterialRecordChecks::stored(thickness, "MembranePlateFiberSection", data(10),
                                      {{0, "h", RecordChecks::positive}}))
        return -1;
    h = thickness(0);
    // Noted before the loop fills materials[0]; it only picks the wording of the messages below.
    const bool holding = materials[0] != nullptr;
    for (int i = 0; i < 5; i++) {
        // A material of the right class is kept and reads its record in place; otherwise the
        // broker makes a new one from the class tag.
        if (materials[i] == nullptr || materials[i]->getClassTag() != data(i)) {
            // the old material stays until its replacement exists: a failed receive leaves no
            // point without a material it had
            NDMaterial *made = theBroker.getNewNDMaterial(data(i));
            if (made == nullptr) {
                errorStream << "MembranePlateFiberSection::recvSelf() - Broker could not create NDMaterial of class type"
                            << (holding ? "" : " ") << data(i) << "\n";
                return -1;
            }
            delete materials[i];
            materials[i] = made;
        }
        materials[i]->setDbTag(data(5 + i));
        res += materials[i]->recvSelf(commitTag, theChannel, theBroker);
        if (res >= 0 && materials[i]->getOrder() != 5) {  // a point is a plate-fiber material, five stresses
            errorStream << "MembranePlateFiberSection::recvSelf() - material " << i << ", failed to recv itself\n";
            return -1;
        }
        if (res < 0) {
            if (holding)
                errorStream << "MembranePlateFiberSection::recvSelf() - material " << i << ", failed to recv itself\n";
            else
                errorStream << "MembranePlateFiber::recvSelf() - material " << i << "failed to recv itself\n";
            return res;
        }
    }
    return res;
}
