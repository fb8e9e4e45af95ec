#include "material/nd/soil/ContactMaterial2D.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"

int ContactMaterial2D::contactStage = 1;

ContactMaterial2D::ContactMaterial2D(int tag, double frictionCoefficient, double stiffness, double cohesion,
                                     double tensileStrength)
    : NDMaterial(tag, 14001), mu(frictionCoefficient), G(stiffness), c(cohesion), t(tensileStrength),
      muInput(frictionCoefficient), cInput(cohesion), tInput(tensileStrength), initPending(1),
      committedElasticSlide(0.0), trialElasticSlide(0.0), slideDirection(0.0), sliding(false), strainVec(3),
      stressVec(3), tangentMatrix(3, 3), initialTangent(3, 3) {
    reset();
}

ContactMaterial2D::ContactMaterial2D() : ContactMaterial2D(0, 0.0, 0.0, 0.0, 0.0) {}

// The tensile strength is cut to the apex of the friction cone, and to 0 without friction.
void ContactMaterial2D::reset() {
    initPending = 1;
    committedElasticSlide = trialElasticSlide = slideDirection = 0.0;
    sliding = false;
    stressVec.Zero();
    strainVec.Zero();
    tangentMatrix.Zero();
    if (mu != 0.0)
        t = std::fmin(t, c / mu);
    else
        t = 0.0;
}

void ContactMaterial2D::stageCheck() {
    if (contactStage != 1) {
        initPending = 1;
        mu = c = t = 0.0;
        return;
    }
    if (initPending == 1) {
        initPending = 0;
        mu = muInput;
        c = cInput;
        t = tInput;
        if (mu != 0.0) {
            if (t > c / mu)
                t = c / mu;
        } else {
            t = 0.0;
        }
    }
}

// Stick or slide from the committed elastic slide: the trial force G s is returned to the cone
// |q| = mu p + c along the sliding direction when it lies outside.
int ContactMaterial2D::setTrialStrain(const Vector &strain) {
    if (strain.Size() != 3) {
        errorStream << "ContactMaterial2D::setTrialStrain() - strain of size " << strain.Size() << ", want 3\n";
        return -1;
    }
    strainVec = strain;
    stageCheck();
    sliding = false;
    double gap = strain(0), ds = strain(1), p = strain(2);
    bool separated = p <= -t;
    double s = separated ? 0.0 : ds + committedElasticSlide;
    trialElasticSlide = s;
    double q = G * s;
    double f = std::fabs(q) - mu * p - c;
    if (f > 0.0 && !separated && std::fabs(s) > 1.0e-12) {
        sliding = true;
        slideDirection = q < 0.0 ? -1.0 : 1.0;
        s -= (f / G) * slideDirection;
        trialElasticSlide = s;
        q = s * G;
    }
    stressVec(0) = p;
    stressVec(1) = q;
    stressVec(2) = gap;
    return 0;
}

const Matrix &ContactMaterial2D::getTangent() {
    tangentMatrix(0, 2) = 1.0;
    tangentMatrix(2, 0) = 1.0;
    if (strainVec(2) < -t) {
        tangentMatrix(1, 1) = 0.0;
        tangentMatrix(1, 2) = 0.0;
    } else if (sliding) {
        tangentMatrix(1, 1) = 0.0;
        tangentMatrix(1, 2) = slideDirection * mu;
    } else {
        tangentMatrix(1, 1) = G;
        tangentMatrix(1, 2) = 0.0;
    }
    return tangentMatrix;
}

// The stick tangent: what a closed contact offers before any trial.
const Matrix &ContactMaterial2D::getInitialTangent() {
    initialTangent.Zero();
    initialTangent(0, 2) = 1.0;
    initialTangent(2, 0) = 1.0;
    initialTangent(1, 1) = G;
    return initialTangent;
}

int ContactMaterial2D::commitState() {
    committedElasticSlide = trialElasticSlide;
    return 0;
}

int ContactMaterial2D::revertToStart() {
    reset();
    return 0;
}

NDMaterial *ContactMaterial2D::getCopy() {
    ContactMaterial2D *copy = new ContactMaterial2D(getTag(), muInput, G, cInput, tInput);
    copy->mu = mu;
    copy->c = c;
    copy->t = t;
    copy->initPending = initPending;
    copy->committedElasticSlide = committedElasticSlide;
    copy->trialElasticSlide = trialElasticSlide;
    copy->slideDirection = slideDirection;
    copy->sliding = sliding;
    copy->strainVec = strainVec;
    copy->stressVec = stressVec;
    copy->tangentMatrix = tangentMatrix;
    return copy;
}

NDMaterial *ContactMaterial2D::getCopy(const char *type) {
    return std::strcmp(type, "ContactMaterial2D") == 0 ? getCopy() : nullptr;
}

int ContactMaterial2D::updateParameter(int id, Information &info) {
    if (id == 1) {
        // the stage is the whole part of the value; one without (not finite, beyond the int range) is refused
        if (!IntegerConversion::truncate(info.theDouble, contactStage))
            return -1;
    } else if (id == 20)
        mu = info.theDouble;
    else if (id == 21)
        G = info.theDouble;
    return 0;
}

void ContactMaterial2D::Print(TVL_Stream &s, int) { s << "ContactMaterial2D" << "\n"; }

// Record: tag, the current mu, G, c, t, the committed elastic slide; then the input values the
// next stage change restores (mu, c, t) and whether that restore is pending, without which a
// received law would start its next trial frictionless; then the last trial (its strain, the
// tangential force, whether it slid and in which direction), which a commit keeps as the
// committed stress and tangent: a received law answers them until its next trial.
namespace {
const int recordSize = 16;
}

int ContactMaterial2D::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(recordSize);
    const double values[recordSize] = {double(getTag()), mu, G, c, t, committedElasticSlide, muInput, cInput, tInput,
                                       double(initPending), strainVec(0), strainVec(1), strainVec(2), stressVec(1),
                                       sliding ? 1.0 : 0.0, slideDirection};
    for (int i = 0; i < recordSize; i++)
        data(i) = values[i];
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "ContactMaterial2D::sendSelf - failed to send vector to channel\n";
        return -1;
    }
    return 0;
}

int ContactMaterial2D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(recordSize);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "ContactMaterial2D::recvSelf - failed to recv vector from channel\n";
        return -1;
    }
    // the integers of the record, as the class writes them
    int stored0, stored9, stored14;
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 9, stored9, 0, 1) || !RecordChecks::storedInt(data, 14, stored14, 0, 1) ||
        (data(15) != 0.0 && data(15) != 1.0 && data(15) != -1.0)) {
        errorStream << "ContactMaterial2D::recvSelf - failed to recv vector from channel\n";
        return -1;
    }
    if (!MaterialRecordChecks::stored(data, "ContactMaterial2D", stored0,
                                      {{1, "mu"}, {2, "G"}, {3, "c"}, {4, "t"}, {5, "committedElasticSlide"},
                                       {6, "muInput"}, {7, "cInput"}, {8, "tInput"}, {10, "gap"},
                                       {11, "slip"}, {12, "normal force"}, {13, "tangential force"}}))
        return -1;
    setTag(stored0);
    mu = data(1);
    G = data(2);
    c = data(3);
    t = data(4);
    committedElasticSlide = trialElasticSlide = data(5);
    muInput = data(6);
    cInput = data(7);
    tInput = data(8);
    initPending = stored9;
    for (int i = 0; i < 3; i++)
        strainVec(i) = data(10 + i);
    stressVec(0) = strainVec(2);
    stressVec(1) = data(13);
    stressVec(2) = strainVec(0);
    sliding = stored14 == 1;
    slideDirection = data(15);
    return 0;
}
