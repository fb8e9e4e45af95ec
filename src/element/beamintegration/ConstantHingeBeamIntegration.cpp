/*
 * Wraps a copied hinge rule and repeats its hinge points as extra sections behind the rule's own.
 * Locations, weights and their derivatives take the same path: the held rule fills the first
 * numRule entries, then appendHingeEntries copies the hinge ones and pads the rest. A
 * default-constructed object must receive a record before it is asked for points or parameters,
 * since those calls dereference the rule.
 */
#include "element/beamintegration/ConstantHingeBeamIntegration.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

// Indices outside the rule's points are dropped without a message, and only the first four given
// are looked at: with 4 rule points, {0, 3, 7} leaves hinge = {0, 3} and numHinge = 2. Entries
// from numHinge on are not set here.
ConstantHingeBeamIntegration::ConstantHingeBeamIntegration(BeamIntegration &r, int numRulePoints,
                                                           const int *hingePoints, int numHingePoints)
    : BeamIntegration(17), rule(r.getCopy()), numRule(numRulePoints), numHinge(0) {
    for (int k = 0; k < numHingePoints && k < maxHingePoints; k++)
        if (hingePoints[k] >= 0 && hingePoints[k] < numRule)
            hinge[numHinge++] = hingePoints[k];
}

ConstantHingeBeamIntegration::ConstantHingeBeamIntegration()
    : BeamIntegration(17), rule(nullptr), numRule(0), hinge{0, 0, 0, 0}, numHinge(0) {}

ConstantHingeBeamIntegration::~ConstantHingeBeamIntegration() { delete rule; }

// Record: an ID of 8 (the rule's point count, the number of hinge points, the four hinge indices, the
// hinge rule's class and database tags), then the hinge rule's own record.
int ConstantHingeBeamIntegration::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(8);
    if (rule == nullptr) {
        errorStream << "ConstantHingeBeamIntegration::sendSelf() - no hinge rule to send\n";
        return -1;
    }
    // A database tag of 0 means none is assigned yet; a new one is stored in the rule so that
    // later sends use it again.
    int ruleDb = rule->getDbTag();
    if (ruleDb == 0) {
        ruleDb = theChannel.getDbTag();
        if (ruleDb != 0)
            rule->setDbTag(ruleDb);
    }
    data(0) = numRule;
    data(1) = numHinge;
    for (int k = 0; k < maxHingePoints; k++)
        data(2 + k) = k < numHinge ? hinge[k] : 0;
    data(6) = rule->getClassTag();
    data(7) = ruleDb;
    if (theChannel.sendID(getDbTag(), commitTag, data) < 0 || rule->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "ConstantHingeBeamIntegration::sendSelf() - failed to send its hinge rule\n";
        return -1;
    }
    return 0;
}

// The hinge rule arrives in a new object, which replaces the held one once it came whole; hinge
// indices outside the rule's points are refused and leave the rule as it was.
int ConstantHingeBeamIntegration::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(8);
    if (theChannel.recvID(getDbTag(), commitTag, data) < 0) {
        errorStream << "ConstantHingeBeamIntegration::recvSelf() - failed to receive its hinge rule\n";
        return -1;
    }
    // The hinge count is bounded before the loop uses it to index the record. A held rule of this
    // same class is refused; its recvSelf would also overwrite the static ID, which is still read
    // below.
    bool ok = data(0) >= 0 && data(0) <= 10000 && data(1) >= 0 && data(1) <= maxHingePoints && data(7) >= 0 &&
              data(6) != getClassTag();
    for (int k = 0; k < data(1) && ok; k++)
        ok = data(2 + k) >= 0 && data(2 + k) < data(0);
    BeamIntegration *made = ok ? theBroker.getBeamIntegration(data(6)) : nullptr;
    if (made == nullptr) {
        errorStream << "ConstantHingeBeamIntegration::recvSelf() - the record's counts or hinge rule are not those "
                       "of a hinge rule\n";
        return -1;
    }
    made->setDbTag(data(7));
    if (made->recvSelf(commitTag, theChannel, theBroker) < 0) {
        delete made;
        errorStream << "ConstantHingeBeamIntegration::recvSelf() - failed to receive its hinge rule\n";
        return -1;
    }
    delete rule;
    rule = made;
    numRule = data(0);
    numHinge = data(1);
    for (int k = 0; k < maxHingePoints; k++)
        hinge[k] = k < numHinge ? data(2 + k) : 0;
    return 0;
}

// Relies on the first numRule values being filled already. For numRule = 4, hinges {0, 3} and 7
// sections, entries 4 and 5 repeat entries 0 and 3, and entry 6 gets pad. With numSections at or
// below numRule nothing is written.
void ConstantHingeBeamIntegration::appendHingeEntries(int numSections, double *values, double pad) const {
    int i = numRule;
    for (int k = 0; k < numHinge && i < numSections; k++, i++)
        values[i] = values[hinge[k]];
    for (; i < numSections; i++)
        values[i] = pad;
}

// The rule writes at least its own points; the hinge copies overwrite its padding behind them.
void ConstantHingeBeamIntegration::getLocations(int numSections, double L, double *xi) {
    rule->getLocations(numRule, L, xi);
    appendHingeEntries(numSections, xi, 0.0);
}

// Weights are repeated, not shared out: 0.1, 0.35, 0.35, 0.2 with hinges 0 and 3 gain 0.1 and 0.2,
// a total of 1.3, because the added sections act in series.
void ConstantHingeBeamIntegration::getWeights(int numSections, double L, double *wt) {
    rule->getWeights(numRule, L, wt);
    appendHingeEntries(numSections, wt, 1.0);
}

void ConstantHingeBeamIntegration::getLocationsDeriv(int numSections, double L, double dLdh, double *dptsdh) {
    rule->getLocationsDeriv(numRule, L, dLdh, dptsdh);
    appendHingeEntries(numSections, dptsdh, 0.0);
}

// The pad is 0 here although padded weights are 1, since a constant has no derivative.
void ConstantHingeBeamIntegration::getWeightsDeriv(int numSections, double L, double dLdh, double *dwtsdh) {
    rule->getWeightsDeriv(numRule, L, dLdh, dwtsdh);
    appendHingeEntries(numSections, dwtsdh, 0.0);
}

BeamIntegration *ConstantHingeBeamIntegration::getCopy() {
    return new ConstantHingeBeamIntegration(*rule, numRule, hinge, numHinge);
}

// Rules such as HingeBeamIntegration register themselves as the target, so later updates reach the
// held rule directly and not through this wrapper.
int ConstantHingeBeamIntegration::setParameter(const char **argv, int argc, Parameter &param) {
    return rule->setParameter(argv, argc, param);
}

int ConstantHingeBeamIntegration::updateParameter(int parameterID, Information &info) {
    return rule->updateParameter(parameterID, info);
}

int ConstantHingeBeamIntegration::activateParameter(int parameterID) { return rule->activateParameter(parameterID); }

void ConstantHingeBeamIntegration::Print(TVL_Stream &s, int flag) {
    rule->Print(s, flag);
    s << " with a constant section in series at each of its " << numHinge << " hinge points\n";
}

void ConstantHingeBeamIntegration::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    rule->auditSensitivity(audit);
}
