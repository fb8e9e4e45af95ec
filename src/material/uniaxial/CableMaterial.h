#ifndef CableMaterial_h
#define CableMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Prestressed sagging cable (Ernst's equivalent modulus): the strain that belongs to a stress s is
//   g(s) = (s - P)/E (1 + w^2 L^2 / (24 s)),
// and the stress of a strain is found by bisection on g. No tension is carried once the cable
// is slack.
class CableMaterial : public UniaxialMaterial {
  public:
    CableMaterial(int tag, double Prestress, double E, double effUnitWeight, double L_element);
    CableMaterial();

    const char *classTypeName() const override { return "CableMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override { return 1.0e-8; }

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    double strainOfStress(double s) const;

    double Prestress, E, effUnitWeight, L_element;
    double trialStrain, trialStress, trialTangent;
};

#endif
