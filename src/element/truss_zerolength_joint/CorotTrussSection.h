#ifndef CorotTrussSection_h
#define CorotTrussSection_h

#include "element/truss_zerolength_joint/CorotTruss.h"

class SectionForceDeformation;

// Corotational bar whose axial law is a section: the strain goes into every axial entry (code 2) of
// the section's deformation; force and stiffness are the sums of its axial entries.
class CorotTrussSection : public CorotTruss {
  public:
    CorotTrussSection(int tag, int dimension, int nd1, int nd2, SectionForceDeformation &theSection,
                      double rho = 0.0);
    ~CorotTrussSection() override;

    const char *classTypeName() const override { return "CorotTrussSection"; }
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override { return -1; }

  protected:
    int setAxialStrain(double strain, double rate) override;
    double axialForce() override;
    double axialStiffness() override;
    double initialAxialStiffness() override;
    double axialStrain() override;
    int commitLaw() override;
    int revertLawToLastCommit() override;
    int revertLawToStart() override;
    Response *setLawResponse(const char **argv, int argc, TVL_Stream &output) override;
    void printLaw(TVL_Stream &s, int flag) override;
    const char *lawWord() const override { return "section"; }

  private:
    SectionForceDeformation *theSection;
    Vector deformation;
    double strain;
};

#endif
