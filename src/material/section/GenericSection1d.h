#ifndef GenericSection1d_h
#define GenericSection1d_h

#include "material/section/SectionForceDeformation.h"

class UniaxialMaterial;
class Parameter;

// One uniaxial law as a section of order 1 under a chosen response code: the deformation is the
// material's strain and the resultant its stress.
class GenericSection1d : public SectionForceDeformation {
  public:
    GenericSection1d(int tag, UniaxialMaterial &m, int code);
    GenericSection1d();
    ~GenericSection1d() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    int setTrialSectionDeformation(const Vector &deformation) override;
    const Vector &getSectionDeformation() override;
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
    int getOrder() const override { return 1; }
    const Vector &getStressResultantSensitivity(int gradNumber, bool conditional) override;
    int commitSensitivity(const Vector &deformationSensitivity, int gradNumber, int numGrads) override;

    const char *classTypeName() const override { return "GenericSection1d"; }
    // The section's own copy of the material.
    UniaxialMaterial *getMaterial() { return theModel; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // the one law carries the derivatives
    void auditSensitivity(SensitivityAudit &audit) override;
    bool getDamageIndices(double &axial, double &flexure) override;

  private:
    UniaxialMaterial *theModel;
    int code;
};

#endif
