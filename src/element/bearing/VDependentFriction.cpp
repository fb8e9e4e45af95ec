#include "element/bearing/VDependentFriction.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/Vector.h"

VDependentFriction::VDependentFriction(int tag, double slow, double fast, double rate)
    : FrictionModel(tag, 2), muSlow(slow), muFast(fast), transRate(rate), mu(0.0) {}

VDependentFriction::VDependentFriction()
    : FrictionModel(0, 2), muSlow(0.0), muFast(0.0), transRate(0.0), mu(0.0) {}

bool VDependentFriction::checkParameters(double slow, double fast, double) {
    if (slow > 0.0 && fast > 0.0)
        return true;
    errorStream << "VDependentFriction::VDependentFriction - " << "the friction coefficients have to be positive\n";
    return false;
}

int VDependentFriction::setTrial(double normalForce, double velocity) {
    trialN = normalForce;
    trialVel = velocity;
    mu = muFast - (muFast - muSlow) * std::exp(-transRate * std::fabs(velocity));
    return 0;
}

double VDependentFriction::getFrictionForce() { return trialN > 0.0 ? mu * trialN : 0.0; }
double VDependentFriction::getFrictionCoeff() { return trialN > 0.0 ? mu : 0.0; }
double VDependentFriction::getFrictionForceSlope() { return trialN > 0.0 ? mu : 0.0; }

int VDependentFriction::revertToStart() {
    trialN = 0.0;
    trialVel = 0.0;
    mu = 0.0;
    return 0;
}

FrictionModel *VDependentFriction::getCopy() {
    VDependentFriction *copy = new VDependentFriction(getTag(), muSlow, muFast, transRate);
    copy->trialN = trialN;
    copy->trialVel = trialVel;
    copy->mu = mu;
    return copy;
}

// This program has no channel layer: nothing can be sent or received.
// Record: one Vector of 4 (tag, muSlow, muFast, transRate). The current coefficient follows from the next trial.
int VDependentFriction::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(4);
    data(0) = getTag();
    data(1) = muSlow;
    data(2) = muFast;
    data(3) = transRate;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "VDependentFriction::sendSelf() - failed to send data\n";
    return res;
}

int VDependentFriction::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(4);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "VDependentFriction::recvSelf() - failed to receive data\n";
        setTag(0);
        muSlow = muFast = transRate = 0.0;
        return res;
    }
    int tag;
    if (!RecordChecks::storedInt(data, 0, tag) ||
        !RecordChecks::storedDoubles(data, "VDependentFriction", tag,
                                     {{1, &muSlow, "muSlow", RecordChecks::positive},
                                      {2, &muFast, "muFast", RecordChecks::positive},
                                      {3, &transRate, "transRate"}})) {
        errorStream << "VDependentFriction::recvSelf() - failed to receive data\n";
        return -1;
    }
    setTag(tag);
    return res;
}

void VDependentFriction::Print(TVL_Stream &s, int) {
    s << "VDependentFriction tag: " << getTag() << "\n";
    s << "  muSlow: " << muSlow << "\n";
    s << "  muFast: " << muFast << "\n";
    s << "  transRate: " << transRate << "\n";
}
