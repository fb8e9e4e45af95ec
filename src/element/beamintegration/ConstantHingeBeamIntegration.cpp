#include "element/beamintegration/ConstantHingeBeamIntegration.h"

#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

ConstantHingeBeamIntegration::ConstantHingeBeamIntegration(BeamIntegration &r, int numRulePoints,
                                                           const int *hingePoints, int numHingePoints)
    : BeamIntegration(17), rule(r.getCopy()), numRule(numRulePoints), numHinge(0) {
    for (int k = 0; k < numHingePoints && k < maxHingePoints; k++)
        if (hingePoints[k] >= 0 && hingePoints[k] < numRule)
            hinge[numHinge++] = hingePoints[k];
}

ConstantHingeBeamIntegration::~ConstantHingeBeamIntegration() { delete rule; }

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

void ConstantHingeBeamIntegration::getWeights(int numSections, double L, double *wt) {
    rule->getWeights(numRule, L, wt);
    appendHingeEntries(numSections, wt, 1.0);
}

void ConstantHingeBeamIntegration::getLocationsDeriv(int numSections, double L, double dLdh, double *dptsdh) {
    rule->getLocationsDeriv(numRule, L, dLdh, dptsdh);
    appendHingeEntries(numSections, dptsdh, 0.0);
}

void ConstantHingeBeamIntegration::getWeightsDeriv(int numSections, double L, double dLdh, double *dwtsdh) {
    rule->getWeightsDeriv(numRule, L, dLdh, dwtsdh);
    appendHingeEntries(numSections, dwtsdh, 0.0);
}

BeamIntegration *ConstantHingeBeamIntegration::getCopy() {
    return new ConstantHingeBeamIntegration(*rule, numRule, hinge, numHinge);
}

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
