/*
 * Maps five plate deformations, three curvatures and two transverse shears, to moments and shear
 * forces through a constant 5 x 5 stiffness. Stiffness and resultants are recomputed at each
 * request into static buffers shared by the sections of this class, from the constants and the
 * stored trial strain. The tag and three constants travel in one vector, whose layout sendSelf and
 * recvSelf must keep in step.
 */
#include "material/section/shell/ElasticPlateSection.h"

#include "channel/Channel.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

namespace {
const double fiveSixths = 5.0 / 6.0;

Vector &resultantWork() {
    static Vector s(5);
    return s;
}
Matrix &tangentWork() {
    static Matrix k(5, 5);
    return k;
}
}  // namespace

ElasticPlateSection::ElasticPlateSection(int tag, double E_, double nu_, double h_)
    : SectionForceDeformation(tag, 13), E(E_), nu(nu_), h(h_), strain(5) {}

ElasticPlateSection::ElasticPlateSection() : SectionForceDeformation(0, 13), E(0.0), nu(0.0), h(0.0), strain(5) {}

int ElasticPlateSection::setTrialSectionDeformation(const Vector &deformation) {
    strain = deformation;
    return 0;
}

// Uses the strain of the latest setTrialSectionDeformation call; the returned buffer is
// overwritten by the next call on any plate section.
const Vector &ElasticPlateSection::getStressResultant() {
    const Matrix &k = getSectionTangent();
    Vector &s = resultantWork();
    for (int i = 0; i < 5; i++) {
        double v = 0.0;
        for (int j = 0; j < 5; j++)
            v += k(i, j) * strain(j);
        s(i) = v;
    }
    return s;
}

const Matrix &ElasticPlateSection::getSectionTangent() {
    // Bending grows with h cubed and shear with h: for E = 12, nu = 0 and h = 2, D = 8 and G = 6,
    // so k(0, 0) = -8, k(2, 2) = -4 and k(3, 3) = 10.
    const double D = E * h * h * h / 12.0 / (1.0 - nu * nu);
    const double G = 0.5 * E / (1.0 + nu);
    Matrix &k = tangentWork();
    k.Zero();
    k(0, 0) = -D;
    k(0, 1) = k(1, 0) = -nu * D;
    k(1, 1) = -D;
    k(2, 2) = -0.5 * D * (1.0 - nu);
    k(3, 3) = fiveSixths * G * h;
    k(4, 4) = fiveSixths * G * h;
    return k;
}

SectionForceDeformation *ElasticPlateSection::getCopy() {
    ElasticPlateSection *copy = new ElasticPlateSection(getTag(), E, nu, h);
    // The constructor takes just the tag and constants, so the trial strain is carried over
    // separately.
    copy->strain = strain;
    return copy;
}

const ID &ElasticPlateSection::getType() {
    static ID codes(5);
    return codes;
}

void ElasticPlateSection::Print(TVL_Stream &s, int flag) {
    s << "ElasticPlateSection: \n ";
    s << "  Young's Modulus E  = " << E << "\n";
    s << "  Poisson's Ratio nu = " << nu << "\n";
    s << "  Thickness h = " << h << "\n";
}

// The record: tag and the constants; the trial deformation does not travel.
int ElasticPlateSection::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(4);
    data(0) = getTag();
    data(1) = E;
    data(2) = nu;
    data(3) = h;
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticPlateSection::sendSelf() - failed to send data\n";
    return res;
}

int ElasticPlateSection::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(4);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticPlateSection::recvSelf() - failed to recv data\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    // The integer tag travels in a vector of doubles, so it is converted and checked before use.
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticPlateSection::recvSelf() - failed to recv data\n";
        return -1;
    }
    if (!MaterialRecordChecks::stored(data, "ElasticPlateSection", stored0,
                                      {{1, "E", RecordChecks::positive}, {2, "nu", RecordChecks::open(-1.0, 1.0)},
                                       {3, "h", RecordChecks::positive}}))
        return -1;
    // Reached only when the tag and constants have passed, so a failed receive changes no member.
    setTag(stored0);
    E = data(1);
    nu = data(2);
    h = data(3);
    return res;
}
