/*
 * Wraps one uniaxial material as a section with a single deformation and a single resultant. Trial
 * strains, commits, reverts, parameters and sensitivities go straight to the owned material, so no
 * strain or stress is kept here beside it. Results come back through function-local statics shared
 * between instances, so a caller must use or copy a returned reference before asking another such
 * section for the same kind of result. An object built empty needs recvSelf before it can answer.
 */
#include "material/section/GenericSection1d.h"

#include <cstdlib>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"

static Vector &g1dResultant() {
    static Vector v(1);
    return v;
}
// Tangents and flexibilities, current and initial, share this one matrix, so asking for a
// flexibility overwrites a tangent reference the caller still holds.
static Matrix &g1dMatrix() {
    static Matrix m(1, 1);
    return m;
}
static ID &g1dCode() {
    static ID c(1);
    return c;
}

GenericSection1d::GenericSection1d(int tag, UniaxialMaterial &m, int c)
    : SectionForceDeformation(tag, 5), theModel(m.getCopy()), code(c) {
    if (theModel == nullptr) {
        errorStream << "GenericSection1d::GenericSection1d  -- failed to get copy of material model\n";
        exit(-1);
    }
}

GenericSection1d::GenericSection1d() : SectionForceDeformation(0, 5), theModel(nullptr), code(0) {}

GenericSection1d::~GenericSection1d() { delete theModel; }

int GenericSection1d::setTrialSectionDeformation(const Vector &def) { return theModel->setTrialStrain(def(0), 0.0); }

const Vector &GenericSection1d::getSectionDeformation() {
    static Vector e(1);
    e(0) = theModel->getStrain();
    return e;
}

const Vector &GenericSection1d::getStressResultant() {
    Vector &s = g1dResultant();
    s(0) = theModel->getStress();
    return s;
}

const Matrix &GenericSection1d::getSectionTangent() {
    Matrix &k = g1dMatrix();
    k(0, 0) = theModel->getTangent();
    return k;
}

const Matrix &GenericSection1d::getInitialTangent() {
    Matrix &k = g1dMatrix();
    k(0, 0) = theModel->getInitialTangent();
    return k;
}

// A zero tangent (a perfectly plastic plateau) has no flexibility: the entry is a very soft but finite
// stand-in, a regularisation the flexibility status marks as 1.
const Matrix &GenericSection1d::getSectionFlexibility() {
    Matrix &f = g1dMatrix();
    // Only an exact zero takes the substitute. A tangent of 200 gives 0.005 with status 0, a
    // tangent of 0 gives 1.0e12 with status 1, and a negative (softening) tangent is inverted as
    // it is.
    double k = theModel->getTangent();
    f(0, 0) = (k == 0.0) ? 1.0e12 : 1.0 / k;
    setLastFlexibilityStatus(k == 0.0 ? 1 : 0, k == 0.0 ? 1 : 0);
    return f;
}

// A zero initial tangent is treated like a zero current tangent.
const Matrix &GenericSection1d::getInitialFlexibility() {
    Matrix &f = g1dMatrix();
    double k = theModel->getInitialTangent();
    f(0, 0) = (k == 0.0) ? 1.0e12 : 1.0 / k;
    setLastFlexibilityStatus(k == 0.0 ? 1 : 0, k == 0.0 ? 1 : 0);
    return f;
}

int GenericSection1d::commitState() { return theModel->commitState(); }
int GenericSection1d::revertToLastCommit() { return theModel->revertToLastCommit(); }
int GenericSection1d::revertToStart() { return theModel->revertToStart(); }

// The constructor clones the material again, so original and copy own separate laws and can be
// deleted independently.
SectionForceDeformation *GenericSection1d::getCopy() { return new GenericSection1d(getTag(), *theModel, code); }

const ID &GenericSection1d::getType() {
    ID &c = g1dCode();
    c(0) = code;
    return c;
}

const Vector &GenericSection1d::getStressResultantSensitivity(int gradNumber, bool conditional) {
    static Vector ds(1);
    ds(0) = theModel->getStressSensitivity(gradNumber, conditional);
    return ds;
}

int GenericSection1d::commitSensitivity(const Vector &dd, int gradNumber, int numGrads) {
    return theModel->commitSensitivity(dd(0), gradNumber, numGrads);
}

int GenericSection1d::setParameter(const char **argv, int argc, Parameter &param) {
    return theModel->setParameter(argv, argc, param);
}

void GenericSection1d::Print(TVL_Stream &s, int) {
    s << "GenericSection1d (Uniaxial), tag: " << getTag() << "\n";
    s << "\tResponse code: " << code << "\n";
    s << "\tUniaxialMaterial: " << theModel->getTag() << "\n";
}

// The material's one index is filed by the response code: a law under P reports axial damage, one
// under Mz or My flexural damage. Both outputs are zeroed first, so they are defined even when the
// material has no index and the result is false.
bool GenericSection1d::getDamageIndices(double &axial, double &flexure) {
    axial = flexure = 0.0;
    double D;
    if (!theModel->getDamageIndex(D))
        return false;
    if (code == SECTION_RESPONSE_P)
        axial = D;
    else if (code == SECTION_RESPONSE_MZ || code == SECTION_RESPONSE_MY)
        flexure = D;
    return true;
}

// Record: an ID of 4 (tag, code, the material's class tag and database tag), then the material's own.
int GenericSection1d::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(4);
    int dbTag = theModel->getDbTag();
    // A database tag of 0 means none has been assigned yet. The tag is settled before the record
    // is filled because the receiver takes it from data(3); a channel that hands out 0 leaves the
    // material's tag alone.
    if (dbTag == 0) {
        dbTag = theChannel.getDbTag();
        if (dbTag != 0)
            theModel->setDbTag(dbTag);
    }
    data(0) = getTag();
    data(1) = code;
    data(2) = theModel->getClassTag();
    data(3) = dbTag;
    int res = theChannel.sendID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "GenericSection1d::sendSelf -- could not send ID\n";
        return res;
    }
    res += theModel->sendSelf(commitTag, theChannel);
    if (res < 0)
        errorStream << "GenericSection1d::sendSelf -- could not send UniaxialMaterial\n";
    return res;
}

int GenericSection1d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(4);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "GenericSection1d::recvSelf -- could not receive ID\n";
        return res;
    }
    // Checked before anything is stored, so a bad code leaves the section as it was.
    if (data(1) < 1 || data(1) > 6) {  // a section response code
        errorStream << "GenericSection1d::recvSelf -- could not receive ID\n";
        return -1;
    }
    setTag(data(0));
    code = data(1);
    // A material of the same class is kept and only refilled; otherwise it is deleted and replaced
    // by a new one from the broker. If the broker has none, theModel is left null, with tag and
    // code already changed.
    if (theModel == nullptr || theModel->getClassTag() != data(2)) {
        delete theModel;
        theModel = theBroker.getNewUniaxialMaterial(data(2));
        if (theModel == nullptr) {
            errorStream << "GenericSection1d::recvSelf -- could not get a UniaxialMaterial\n";
            return -1;
        }
    }
    theModel->setDbTag(data(3));
    res += theModel->recvSelf(commitTag, theChannel, theBroker);
    if (res < 0)
        errorStream << "GenericSection1d::recvSelf -- could not receive UniaxialMaterial\n";
    return res;
}

void GenericSection1d::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    theModel->auditSensitivity(audit);
}
