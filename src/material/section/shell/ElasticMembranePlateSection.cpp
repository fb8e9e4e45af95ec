/*
 * Turns eight shell deformations into eight resultants through a constant 8 x 8 stiffness built
 * from E, nu and h. setTrialSectionDeformation just stores the strain; getStressResultant rebuilds
 * the tangent and multiplies it by that strain. Tangent and resultant live in static work arrays
 * shared by the sections of this class. sendSelf and recvSelf move the tag and constants as one
 * five-entry vector.
 */
#include "material/section/shell/ElasticMembranePlateSection.h"

#include "channel/Channel.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

namespace {
const double fiveSixths = 5.0 / 6.0;

// One buffer serves every section of this class, so a returned reference keeps its values only
// until the next such call on any of them.
Vector &resultantWork() {
    static Vector s(8);
    return s;
}
Matrix &tangentWork() {
    static Matrix k(8, 8);
    return k;
}
}  // namespace

ElasticMembranePlateSection::ElasticMembranePlateSection(int tag, double E_, double nu_, double h_, double rho)
    : SectionForceDeformation(tag, 14), E(E_), nu(nu_), h(h_), rhoH(rho * h_), strain(8) {}

ElasticMembranePlateSection::ElasticMembranePlateSection()
    : SectionForceDeformation(0, 14), E(0.0), nu(0.0), h(0.0), rhoH(0.0), strain(8) {}

int ElasticMembranePlateSection::setTrialSectionDeformation(const Vector &deformation) {
    strain = deformation;
    return 0;
}

const Vector &ElasticMembranePlateSection::getStressResultant() {
    // This call refills the shared tangent, so a tangent reference taken earlier from another
    // section now shows this section's values.
    const Matrix &k = getSectionTangent();
    Vector &s = resultantWork();
    for (int i = 0; i < 8; i++) {
        double v = 0.0;
        for (int j = 0; j < 8; j++)
            v += k(i, j) * strain(j);
        s(i) = v;
    }
    return s;
}

const Matrix &ElasticMembranePlateSection::getSectionTangent() {
    // With E = 12, nu = 0 and h = 1, D = 1, G = 6 and C = 12, giving 12 for membrane, 6 for
    // in-plane shear, -1 for bending, -0.5 for twist and 5 for transverse shear.
    const double D = E * h * h * h / 12.0 / (1.0 - nu * nu);
    const double G = 0.5 * E / (1.0 + nu);
    const double C = E / (1.0 - nu * nu) * h;
    Matrix &k = tangentWork();
    k.Zero();
    k(0, 0) = C;
    k(0, 1) = k(1, 0) = nu * C;
    k(1, 1) = C;
    k(2, 2) = G * h;
    k(3, 3) = -D;
    k(3, 4) = k(4, 3) = -nu * D;
    k(4, 4) = -D;
    k(5, 5) = -0.5 * D * (1.0 - nu);
    k(6, 6) = fiveSixths * G * h;
    k(7, 7) = fiveSixths * G * h;
    return k;
}

SectionForceDeformation *ElasticMembranePlateSection::getCopy() {
    // Built through the default constructor because rhoH is already multiplied by h, while the
    // other constructor expects the plain density.
    ElasticMembranePlateSection *copy = new ElasticMembranePlateSection();
    copy->setTag(getTag());
    copy->E = E;
    copy->nu = nu;
    copy->h = h;
    copy->rhoH = rhoH;
    copy->strain = strain;
    return copy;
}

const ID &ElasticMembranePlateSection::getType() {
    static ID codes(8);
    return codes;
}

void ElasticMembranePlateSection::Print(TVL_Stream &s, int flag) {
    s << "ElasticMembranePlateSection: \n ";
    s << "  Young's Modulus E = " << E << "\n";
    s << "  Poisson's Ratio nu = " << nu << "\n";
    s << "  Thickness h = " << h << "\n";
    // Recovers the density from rhoH; the test covers a default-constructed section, whose h is 0.
    s << "  Density rho = " << (h != 0.0 ? rhoH / h : 0.0) << "\n";
}

// The record: tag and the constants; the trial deformation does not travel.
int ElasticMembranePlateSection::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(5);
    data(0) = getTag();
    data(1) = E;
    data(2) = nu;
    data(3) = h;
    data(4) = rhoH;
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticMembranePlateSection::sendSelf() - failed to send data\n";
    return res;
}

int ElasticMembranePlateSection::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(5);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticMembranePlateSection::recvSelf() - failed to recv data\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticMembranePlateSection::recvSelf() - failed to recv data\n";
        return -1;
    }
    // The checks come before the assignments, so a rejected record leaves the section as it was.
    // Keeping nu inside (-1, 1) stops 1 - nu * nu and 1 + nu, the divisors in getSectionTangent,
    // from being zero.
    if (!MaterialRecordChecks::stored(data, "ElasticMembranePlateSection", stored0,
                                      {{1, "E", RecordChecks::positive}, {2, "nu", RecordChecks::open(-1.0, 1.0)},
                                       {3, "h", RecordChecks::positive}, {4, "rho h", RecordChecks::nonNegative}}))
        return -1;
    setTag(stored0);
    E = data(1);
    nu = data(2);
    h = data(3);
    rhoH = data(4);
    return res;
}
