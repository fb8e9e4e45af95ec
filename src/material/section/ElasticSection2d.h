#ifndef ElasticSection2d_h
#define ElasticSection2d_h

#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

class Parameter;

// Plane elastic section: N = EA e0, Mz = EI kz.
// The tangent is constant and diagonal; the flexibility is the diagonal of reciprocals.
class ElasticSection2d : public SectionForceDeformation {
  public:
    ElasticSection2d(int tag, double E, double A, double I);
    ElasticSection2d();
    ~ElasticSection2d() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override { return trialDeformation; }
    const Vector &getStressResultant() override;
    const Matrix &getSectionTangent() override;
    const Matrix &getInitialTangent() override;
    const Matrix &getSectionFlexibility() override;
    const Matrix &getInitialFlexibility() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    int getOrder() const override { return 2; }
    const Vector &getStressResultantSensitivity(int gradNumber, bool conditional) override;
    const Matrix &getInitialTangentSensitivity(int gradNumber) override;

    const char *classTypeName() const override { return "ElasticSection2d"; }
    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;

  private:
    void diagonal(double *k) const;
    double E, A, I;
    Vector trialDeformation, committedDeformation;
    int parameterID;
};

#endif
