#ifndef ElasticMultiLinear_h
#define ElasticMultiLinear_h

#include "core/Vector.h"
#include "material/uniaxial/UniaxialMaterial.h"

// Nonlinear elastic polyline through (strain_i, stress_i), extended linearly beyond its ends.
// The current segment is kept between calls, so the search moves from it one segment at a time.
class ElasticMultiLinear : public UniaxialMaterial {
  public:
    // Both vectors must have the same length, at least two points and strictly ascending strains
    // (the parser checks this before constructing).
    ElasticMultiLinear(int tag, const Vector &strainPoints, const Vector &stressPoints);
    ElasticMultiLinear();  // the empty form the object broker fills with recvSelf

    const char *classTypeName() const override { return "ElasticMultiLinear"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override { return initialTangent; }

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    void findSegment(double strain);
    double segmentTangent() const;

    Vector strainPoints;
    Vector stressPoints;
    int trialID;
    int trialIDmin;
    int trialIDmax;
    int numDataPoints;
    double initialTangent;
    double trialStrain, trialStress, trialTangent;
};

#endif
