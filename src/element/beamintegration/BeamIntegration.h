#ifndef BeamIntegration_h
#define BeamIntegration_h

#include "core/MovableObject.h"

class Matrix;
class Channel;
class FEM_ObjectBroker;
class ElementalLoad;
class TVL_Stream;
class Vector;

// Where a beam-column samples its sections and with what weight: section i sits at xi[i] L from end I
// and stands for wt[i] L of the member. A rule that integrates a constant exactly has weights summing
// to 1. The hooks for an elastic interior, interior load deformations and tangent drift keep their
// neutral defaults in every rule.
class BeamIntegration : public MovableObject {
  public:
    explicit BeamIntegration(int classTag);
    ~BeamIntegration() override;

    virtual void getLocations(int numSections, double L, double *xi) = 0;
    virtual void getWeights(int numSections, double L, double *wt) = 0;
    virtual void addInteriorLoadDeformations(ElementalLoad *theLoad, double loadFactor, double L, double *v0);
    virtual int addInteriorFlexibility(double L, Matrix &fe);
    virtual double getTangentDriftI(double L, double LI, double q2, double q3, bool yAxis = false);
    virtual double getTangentDriftJ(double L, double LI, double q2, double q3, bool yAxis = false);
    virtual BeamIntegration *getCopy() = 0;
    virtual void getLocationsDeriv(int numSections, double L, double dLdh, double *dptsdh);
    virtual void getWeightsDeriv(int numSections, double L, double dLdh, double *dwtsdh);
    virtual int addInteriorFlexibilityDeriv(double L, Matrix &dfedh, double dLdh);
    virtual void Print(TVL_Stream &s, int flag = 0) = 0;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    // Whether the location and weight derivatives include the change of the member length (a node
    // coordinate as the parameter); the rules whose locations and weights do not depend on it
    // answer true with their zero derivatives.
    virtual bool differentiatesLength() const { return true; }

  protected:
    // Writes a rule's values into exactly numSections entries (never past the caller's array). A
    // section count other than the rule's point count is reported under `who`; the extra sections
    // get `extra`, the stand-in value (location 0, weight 1) every vector rule gives them.
    static void copyRuleValues(const Vector &values, int numSections, double *out, const char *who, double extra);
    // The inner rule of a rule that wraps one: an ID of its class and database tags under the
    // database tag dbTag, then its own record. 0, or -1 after the message headed by who.
    static int sendInnerRule(BeamIntegration &inner, int dbTag, int commitTag, Channel &theChannel, const char *who);
    // The inner rule such a record holds, made by the broker and received whole (null after the
    // message when it is not; the record may not name a wrapping rule of the given class tag).
    static BeamIntegration *recvInnerRule(int dbTag, int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker,
                                          int wrapperClassTag, const char *who);
};

#endif
