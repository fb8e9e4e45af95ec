#include "element/bearing/CoulombFriction.h"

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

CoulombFriction::CoulombFriction(int tag, double m) : FrictionModel(tag, 1), mu(m) {}

CoulombFriction::CoulombFriction() : FrictionModel(0, 1), mu(0.0) {}

bool CoulombFriction::checkParameters(double m) {
    if (m > 0.0)
        return true;
    errorStream << "CoulombFriction::CoulombFriction - " << "the friction coefficient has to be positive\n";
    return false;
}

int CoulombFriction::setTrial(double normalForce, double velocity) {
    trialN = normalForce;
    trialVel = velocity;
    return 0;
}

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
    copy->trialN = trialN;
    copy->trialVel = trialVel;
    return copy;
}

// This program has no channel layer: nothing can be sent or received.
int CoulombFriction::sendSelf(int, Channel &) {
    errorStream << "CoulombFriction::sendSelf() - failed to send data\n";
    return -1;
}

int CoulombFriction::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "CoulombFriction::recvSelf() - failed to receive data\n";
    setTag(0);
    mu = 0.0;
    return -1;
}

void CoulombFriction::Print(TVL_Stream &s, int) {
    s << "CoulombFriction tag: " << getTag() << "\n";
    s << "  mu: " << mu << "\n";
}
