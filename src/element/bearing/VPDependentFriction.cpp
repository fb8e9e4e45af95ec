#include "element/bearing/VPDependentFriction.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/Vector.h"

VPDependentFriction::VPDependentFriction(int tag, double slow, double fast0, double area, double dMu, double a,
                                         double rate)
    : FrictionModel(tag, 3), muSlow(slow), muFast0(fast0), A(area), deltaMu(dMu), alpha(a), transRate(rate),
      mu(0.0) {}

VPDependentFriction::VPDependentFriction()
    : FrictionModel(0, 3), muSlow(0.0), muFast0(0.0), A(0.0), deltaMu(0.0), alpha(0.0), transRate(0.0), mu(0.0) {}

bool VPDependentFriction::checkParameters(double slow, double fast0, double, double, double, double) {
    if (slow > 0.0 && fast0 > 0.0)
        return true;
    errorStream << "VPDependentFriction::VPDependentFriction - " << "the friction coefficients have to be positive\n";
    return false;
}

int VPDependentFriction::setTrial(double normalForce, double velocity) {
    trialN = normalForce;
    trialVel = velocity;
    const double muFast = muFast0 - deltaMu * std::tanh(alpha * normalForce / A);
    mu = muFast - (muFast - muSlow) * std::exp(-transRate * std::fabs(velocity));
    return 0;
}

double VPDependentFriction::getFrictionForce() { return trialN > 0.0 ? mu * trialN : 0.0; }
double VPDependentFriction::getFrictionCoeff() { return trialN > 0.0 ? mu : 0.0; }

// d(N mu)/dN with the velocity term held: mu + (alpha deltaMu N / A) / cosh^2(x) (exp(-transRate |v|) - 1).
double VPDependentFriction::getFrictionForceSlope() {
    if (trialN <= 0.0)
        return 0.0;
    const double x = alpha * trialN / A;
    const double c = std::cosh(x);
    return mu + (alpha * deltaMu * trialN / A) / (c * c) * (std::exp(-transRate * std::fabs(trialVel)) - 1.0);
}

int VPDependentFriction::revertToStart() {
    trialN = 0.0;
    trialVel = 0.0;
    mu = 0.0;
    return 0;
}

FrictionModel *VPDependentFriction::getCopy() {
    VPDependentFriction *copy = new VPDependentFriction(getTag(), muSlow, muFast0, A, deltaMu, alpha, transRate);
    copy->trialN = trialN;
    copy->trialVel = trialVel;
    copy->mu = mu;
    return copy;
}

// This program has no channel layer: nothing can be sent or received.
// Record: one Vector of 7 (tag, muSlow, muFast0, A, deltaMu, alpha, transRate). The current coefficient follows from the next trial.
int VPDependentFriction::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(7);
    data(0) = getTag();
    data(1) = muSlow;
    data(2) = muFast0;
    data(3) = A;
    data(4) = deltaMu;
    data(5) = alpha;
    data(6) = transRate;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "VPDependentFriction::sendSelf() - failed to send data\n";
    return res;
}

int VPDependentFriction::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(7);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "VPDependentFriction::recvSelf() - failed to receive data\n";
        setTag(0);
        muSlow = muFast0 = A = deltaMu = alpha = transRate = 0.0;
        return res;
    }
    // the area divides the normal force
    int tag;
    if (!RecordChecks::storedInt(data, 0, tag) ||
        !RecordChecks::storedDoubles(data, "VPDependentFriction", tag,
                                     {{1, &muSlow, "muSlow", RecordChecks::positive},
                                      {2, &muFast0, "muFast0", RecordChecks::positive},
                                      {3, &A, "A", RecordChecks::positive},
                                      {4, &deltaMu, "deltaMu"},
                                      {5, &alpha, "alpha"},
                                      {6, &transRate, "transRate"}})) {
        errorStream << "VPDependentFriction::recvSelf() - failed to receive data\n";
        return -1;
    }
    setTag(tag);
    return res;
}

void VPDependentFriction::Print(TVL_Stream &s, int) {
    s << "VPDependentFriction tag: " << getTag() << "\n";
    s << "  muSlow: " << muSlow << "\n";
    s << "  muFast0: " << muFast0 << "  A: " << A << "  deltaMu: " << deltaMu << "  alpha: " << alpha << "\n";
    s << "  transRate: " << transRate << "\n";
}
