/*
 * Holds the constants E, v and rho of a linear elastic solid and hands out materials that compute
 * with them in a chosen strain layout. A caller makes one general object, then calls
 * getCopy(type); the returned object answers strain, stress and tangent calls, while those calls
 * on the general object report an error. Parameter changes and received records both replace the
 * constants and take a new revision, so that a result kept under the old revision can be
 * recognized as stale.
 */
#include "material/nd/ElasticIsotropicMaterial.h"

#include <cstring>

#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/nd/ElasticIsotropicAxiSymm.h"
#include "material/nd/ElasticIsotropicBeamFiber.h"
#include "material/nd/ElasticIsotropicBeamFiber2d.h"
#include "material/nd/ElasticIsotropicPlaneStrain2D.h"
#include "material/nd/ElasticIsotropicPlaneStress2D.h"
#include "material/nd/ElasticIsotropicPlateFiber.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "channel/Channel.h"

ElasticIsotropicMaterial::ElasticIsotropicMaterial(int tag, double e, double nu, double r)
    : NDMaterial(tag, 10), E(e), v(nu), rho(r), revision(newConstantsRevision()) {}

// For the layout variants, which pass their own class tag in place of 10.
ElasticIsotropicMaterial::ElasticIsotropicMaterial(int tag, int classTag, double e, double nu, double r)
    : NDMaterial(tag, classTag), E(e), v(nu), rho(r), revision(newConstantsRevision()) {}

// The getters return references, so their error paths need an object that outlives the call.
static Matrix &nullTangent() {
    static Matrix m(1, 1);
    return m;
}
static Vector &nullVector() {
    static Vector v(1);
    return v;
}

// This and the following state calls end here only when a variant has not overridden them; -1
// marks the failure to the caller.
int ElasticIsotropicMaterial::setTrialStrain(const Vector &) {
    errorStream << "ElasticIsotropicMaterial::setTrialStrain -- subclass responsibility\n";
    return -1;
}
int ElasticIsotropicMaterial::setTrialStrain(const Vector &, const Vector &) {
    errorStream << "ElasticIsotropicMaterial::setTrialStrain -- subclass responsibility\n";
    return -1;
}
int ElasticIsotropicMaterial::setTrialStrainIncr(const Vector &) {
    errorStream << "ElasticIsotropicMaterial::setTrialStrainIncr -- subclass responsibility\n";
    return -1;
}
int ElasticIsotropicMaterial::setTrialStrainIncr(const Vector &, const Vector &) {
    errorStream << "ElasticIsotropicMaterial::setTrialStrainIncr -- subclass responsibility\n";
    return -1;
}
const Matrix &ElasticIsotropicMaterial::getTangent() {
    errorStream << "ElasticIsotropicMaterial::getTangent -- subclass responsibility\n";
    return nullTangent();
}
const Matrix &ElasticIsotropicMaterial::getInitialTangent() {
    errorStream << "ElasticIsotropicMaterial::getTangent -- subclass responsibility\n";
    return nullTangent();
}
const Vector &ElasticIsotropicMaterial::getStress() {
    errorStream << "ElasticIsotropicMaterial::getStress -- subclass responsibility\n";
    return nullVector();
}
const Vector &ElasticIsotropicMaterial::getStrain() {
    errorStream << "ElasticIsotropicMaterial::getStrain -- subclass responsibility\n";
    return nullVector();
}
int ElasticIsotropicMaterial::commitState() {
    errorStream << "ElasticIsotropicMaterial::commitState -- subclass responsibility\n";
    return -1;
}
int ElasticIsotropicMaterial::revertToLastCommit() {
    errorStream << "ElasticIsotropicMaterial::revertToLastCommit -- subclass responsibility\n";
    return -1;
}
int ElasticIsotropicMaterial::revertToStart() {
    errorStream << "ElasticIsotropicMaterial::revertToStart -- subclass responsibility\n";
    return -1;
}
// A null result means no copy was made; the general form is copied through getCopy(type) instead.
NDMaterial *ElasticIsotropicMaterial::getCopy() {
    errorStream << "ElasticIsotropicMaterial::getCopy -- subclass responsibility\n";
    return nullptr;
}
const char *ElasticIsotropicMaterial::getType() const {
    errorStream << "ElasticIsotropicMaterial::getType -- subclass responsibility\n";
    return "ElasticIsotropicMaterial";
}
int ElasticIsotropicMaterial::getOrder() const {
    errorStream << "ElasticIsotropicMaterial::getOrder -- subclass responsibility\n";
    return 0;
}

// Makes a new material with this one's tag and constants in the requested layout; trial and
// committed strains are not passed on. Names must match exactly, case included, and several
// layouts have two spellings, so "3D" and "ThreeDimensional" give the same class. The caller owns
// the returned object.
NDMaterial *ElasticIsotropicMaterial::getCopy(const char *type) {
    int tag = getTag();
    if (strcmp(type, "PlaneStress2D") == 0 || strcmp(type, "PlaneStress") == 0)
        return new ElasticIsotropicPlaneStress2D(tag, E, v, rho);
    if (strcmp(type, "PlaneStrain2D") == 0 || strcmp(type, "PlaneStrain") == 0)
        return new ElasticIsotropicPlaneStrain2D(tag, E, v, rho);
    if (strcmp(type, "AxiSymmetric2D") == 0 || strcmp(type, "AxiSymmetric") == 0)
        return new ElasticIsotropicAxiSymm(tag, E, v, rho);
    if (strcmp(type, "ThreeDimensional") == 0 || strcmp(type, "3D") == 0)
        return new ElasticIsotropicThreeDimensional(tag, E, v, rho);
    if (strcmp(type, "PlateFiber") == 0)
        return new ElasticIsotropicPlateFiber(tag, E, v, rho);
    if (strcmp(type, "BeamFiber") == 0)
        return new ElasticIsotropicBeamFiber(tag, E, v, rho);
    if (strcmp(type, "BeamFiber2d") == 0)
        return new ElasticIsotropicBeamFiber2d(tag, E, v, rho);
    // An unknown name is left to the base class.
    return NDMaterial::getCopy(type);
}

int ElasticIsotropicMaterial::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // The ids 1, 2 and 3 registered here are the cases updateParameter switches on, and 1 and 2
    // are those lameSensitivity reads, so the three must change together.
    if (strcmp(argv[0], "E") == 0)
        return param.addTarget(1, this);
    if (strcmp(argv[0], "nu") == 0 || strcmp(argv[0], "v") == 0)
        return param.addTarget(2, this);
    if (strcmp(argv[0], "rho") == 0)
        return param.addTarget(3, this);
    return -1;
}

int ElasticIsotropicMaterial::updateParameter(int id, Information &info) {
    // The constant is stored before constantsChanged, so the new revision belongs to the new
    // value. An unknown id changes nothing and returns -1.
    switch (id) {
    case 1: E = info.getDouble(); constantsChanged(); return 0;
    case 2: v = info.getDouble(); constantsChanged(); return 0;
    case 3: rho = info.getDouble(); constantsChanged(); return 0;
    default: return -1;
    }
}

// With E = 200 and v = 0.25 the Lame constants are both 80: by E the results are 0.4 and 0.4, by v
// they are 576 and -64. The divisor (1 + v)(1 - 2v) vanishes at v = -1 and v = 0.5, so v must stay
// strictly between them.
void ElasticIsotropicMaterial::lameSensitivity(double &dLambda, double &dMu) const {
    dLambda = dMu = 0.0;
    if (activeParameter == 1) {
        dLambda = v / ((1.0 + v) * (1.0 - 2.0 * v));
        dMu = 0.5 / (1.0 + v);
    } else if (activeParameter == 2) {
        const double d = (1.0 + v) * (1.0 - 2.0 * v);
        dLambda = E * (1.0 + 2.0 * v * v) / (d * d);
        dMu = -0.5 * E / ((1.0 + v) * (1.0 + v));
    }
}

void ElasticIsotropicMaterial::Print(TVL_Stream &s, int) {
    s << "Elastic Isotropic Material Model" << "\n";
    s << "\tE:  " << E << "\n";
    s << "\tv:  " << v << "\n";
    s << "\trho:  " << rho << "\n";
}

// Record: one Vector of 4 (tag, E, v, rho); the variants without a committed strain send the same.
int ElasticIsotropicMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(4);
    data(0) = getTag();
    data(1) = E;
    data(2) = v;
    data(3) = rho;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticIsotropicMaterial::sendSelf -- could not send Vector\n";
    return res;
}

bool ElasticIsotropicMaterial::storedValuesAccepted(const Vector &data, int tag, const char *className, int first) {
    // The open range keeps 1 + v and 1 - 2v above zero for the moduli. In a record of 4 with first
    // = 4 the strain range is empty; in one of 7 it covers entries 4 to 6.
    return MaterialRecordChecks::stored(data, className, tag,
                                        {{1, "E"}, {2, "v", RecordChecks::open(-1.0, 0.5)}, {3, "rho"}}) &&
           RecordChecks::finiteEntries(data, className, tag, "committed strain", first, data.Size());
}

int ElasticIsotropicMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(4);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticIsotropicMaterial::recvSelf -- could not recv Vector\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticIsotropicMaterial::recvSelf -- could not recv Vector\n";
        return -1;
    }
    if (!storedValuesAccepted(data, stored0, "ElasticIsotropicMaterial"))
        return -1;
    // Members are assigned only after both checks have passed, so a refused record leaves the
    // object as it was.
    setTag(stored0);
    E = data(1);
    v = data(2);
    rho = data(3);
    constantsChanged();
    return res;
}
