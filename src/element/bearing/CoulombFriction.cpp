/*
 * Computes friction as a constant share of the normal force, and none when there is no
 * compression. setTrial stores the state, and the three getters work from the stored normal force,
 * so it has to be called before them. The model keeps no history between steps. sendSelf and
 * recvSelf carry only the tag and the coefficient.
 */
#include "element/bearing/CoulombFriction.h"

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/Vector.h"

CoulombFriction::CoulombFriction(int tag, double m) : FrictionModel(tag, 1), mu(m) {}

CoulombFriction::CoulombFriction() : FrictionModel(0, 1), mu(0.0) {}

// Static, so a value can be tested before an object exists; the constructor does not call it. Zero
// and NaN both fail the comparison and are refused.
bool CoulombFriction::checkParameters(double m) {
    if (m > 0.0)
        return true;
    errorStream << "CoulombFriction::CoulombFriction - " << "the friction coefficient has to be positive\n";
    return false;
}

int CoulombFriction::setTrial(double normalForce, double velocity) {
    trialN = normalForce;
    // Kept with the state, but the getters do not use it because the coefficient does not depend
    // on velocity.
    trialVel = velocity;
    return 0;
}

// With mu = 0.1, a normal force of 50 gives 5, while -20 (uplift) or 0 gives 0. The coefficient
// and the slope switch off at the same limit.
double CoulombFriction::getFrictionForce() { return trialN > 0.0 ? mu * trialN : 0.0; }
double CoulombFriction::getFrictionCoeff() { return trialN > 0.0 ? mu : 0.0; }
double CoulombFriction::getFrictionForceSlope() { return trialN > 0.0 ? mu : 0.0; }

int CoulombFriction::revertToStart() {
    trialN = 0.0;
    trialVel = 0.0;
    return 0;
}

FrictionModel *CoulombFriction::getCopy() {
    CoulombFriction *copy = new CoulombFriction(getTag(), mu);
    // The constructor takes only tag and mu, so the trial state is carried over here to make the
    // copy answer alike.
    copy->trialN = trialN;
    copy->trialVel = trialVel;
    return copy;
}

// This program has no channel layer: nothing can be sent or received.
// Record: one Vector of 2 (tag, mu). The current coefficient follows from the next trial.
int CoulombFriction::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(2);
    data(0) = getTag();
    data(1) = mu;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "CoulombFriction::sendSelf() - failed to send data\n";
    return res;
}

int CoulombFriction::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(2);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "CoulombFriction::recvSelf() - failed to receive data\n";
        setTag(0);
        mu = 0.0;
        return res;
    }
    // a friction coefficient the command takes: positive
    int tag;
    // The tag is read first because the check of mu takes it as an argument. It is set on the
    // object only once both have passed.
    if (!RecordChecks::storedInt(data, 0, tag) ||
        !RecordChecks::storedDoubles(data, "CoulombFriction", tag, {{1, &mu, "mu", RecordChecks::positive}})) {
        errorStream << "CoulombFriction::recvSelf() - failed to receive data\n";
        return -1;
    }
    setTag(tag);
    return res;
}

void CoulombFriction::Print(TVL_Stream &s, int) {
    s << "CoulombFriction tag: " << getTag() << "\n";
    s << "  mu: " << mu << "\n";
}
