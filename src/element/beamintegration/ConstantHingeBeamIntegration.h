#ifndef ConstantHingeBeamIntegration_h
#define ConstantHingeBeamIntegration_h

#include "element/beamintegration/BeamIntegration.h"

// A hinge rule with a constant section in series with each hinge: the rule's own n points come
// first, then one extra point for every hinge point k of the rule, at the same location and with
// the same weight. The hinge region's flexibility is thus (f_hinge + f_const) integrated by the
// rule's hinge quadrature, whose weights sum to lpI / L and lpJ / L. Parameters go to the rule.
class ConstantHingeBeamIntegration : public BeamIntegration {
  public:
    static const int maxHingePoints = 4;

    // numRulePoints: points the rule writes; hingePoints: indices (< numRulePoints) of its hinge points.
    ConstantHingeBeamIntegration(BeamIntegration &rule, int numRulePoints, const int *hingePoints,
                                 int numHingePoints);
    // An empty rule, without a hinge rule, that a record fills.
    ConstantHingeBeamIntegration();
    ~ConstantHingeBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    void getLocationsDeriv(int numSections, double L, double dLdh, double *dptsdh) override;
    void getWeightsDeriv(int numSections, double L, double dLdh, double *dwtsdh) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    // the rule takes the parameters and carries their derivatives
    void auditSensitivity(SensitivityAudit &audit) override;
    bool differentiatesLength() const override { return rule->differentiatesLength(); }
    void Print(TVL_Stream &s, int flag = 0) override;

    // Points the element must be given: the rule's plus one per hinge point.
    int numPoints() const { return numRule + numHinge; }

  private:
    // Copies the hinge entries of the rule behind its own; entries past them get `pad`.
    void appendHingeEntries(int numSections, double *values, double pad) const;

    BeamIntegration *rule;
    int numRule;
    int hinge[maxHingePoints];
    int numHinge;
};

#endif
