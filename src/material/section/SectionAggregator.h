#ifndef SectionAggregator_h
#define SectionAggregator_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

class UniaxialMaterial;
class Parameter;

// A section (optional) plus uncoupled uniaxial components, each under its own response code:
// e = (e_section, e_1 .. e_m), s = (s_section, sig_1 .. sig_m), k = blockdiag(k_section, Et_1 .. Et_m).
// Every aggregator keeps its own result storage, so nested or simultaneous aggregators never share it.
// A component of zero tangent (a perfectly plastic plateau) takes a stand-in flexibility of 1e14, a
// regularisation the flexibility status marks as 1; the status is negative only when the section's own
// flexibility could not be formed.
class SectionAggregator : public SectionForceDeformation {
  public:
    SectionAggregator(int tag, SectionForceDeformation &section, int numAdditions, UniaxialMaterial **mats,
                      const ID &codes);
    SectionAggregator(int tag, int numAdditions, UniaxialMaterial **mats, const ID &codes);
    SectionAggregator();
    ~SectionAggregator() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;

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
    int getOrder() const override { return order; }

    const Vector &getStressResultantSensitivity(int gradNumber, bool conditional) override;
    const Vector &getSectionDeformationSensitivity(int gradNumber) override;
    const Matrix &getSectionTangentSensitivity(int gradNumber) override;
    int commitSensitivity(const Vector &deformationSensitivity, int gradNumber, int numGrads) override;

    const char *classTypeName() const override { return "SectionAggregator"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // the section and the added laws carry the derivatives
    void auditSensitivity(SensitivityAudit &audit) override;
    int getNamedVariable(const char *name, Information &info) override;
    bool getDamageIndices(double &axial, double &flexure) override;

  private:
    void init(int numAdditions, UniaxialMaterial **mats, const ID &codes);
    // getSectionFlexibility (initial false) and getInitialFlexibility (true)
    const Matrix &formFlexibility(bool initial);
    SectionForceDeformation *theSection;
    UniaxialMaterial **theAdditions;
    ID matCodes;
    int numMats;
    int order, ns;
    Vector def, s, sectionDef;
    Matrix ks, fs;
    ID code;
    int secondDbTag = 0;  // database tag of the record of class and database tags
};

#endif
