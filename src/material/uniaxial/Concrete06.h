#ifndef Concrete06_h
#define Concrete06_h

#include "material/uniaxial/UniaxialMaterial.h"

// Cyclic concrete with tension stiffening (compression negative). Compression envelope
//   sigma = fc r y / (r - 1 + y^c),  y = eps/eo,  c = r before the peak, r k after it;
// tension: Et eps up to ecr, then fcr (ecr/eps)^b. Unloading from an envelope ends at a plastic
// strain growing as (1 - exp(-alpha eps/eps_ref)) eps; partial compressive cycles are bounded
// by a line to the minimum point and a line through the zero-stress strain.
class Concrete06 : public UniaxialMaterial {
  public:
    Concrete06(int tag, double fc, double eo, double r, double k, double alphaC, double fcr, double ecr, double b,
               double alphaT);
    Concrete06();


    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return T[11]; }
    double getStress() override { return T[12]; }
    double getTangent() override { return T[13]; }
    double getInitialTangent() override { return (fc / eo) * r / (r - 1.0); }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int getNamedVariable(const char *name, Information &info) override;

  private:
    void compEnvelope(double x);
    void tensEnvelope(double x);
    void compPartial(double s);
    // The tensile state (peak stress 6 and unloading slope 8) is kept in units of tensileUnit, and
    // tensile gives the stress or tangent of tension from the law's value on that scale. With
    // fcr > 0 the unit is fcr and tensile the value itself: the law as it stands. Every tensile
    // stress and slope is proportional to fcr while the strains of the tensile state (plastic
    // strain, offset, peak strain, reloading slope in compression) do not depend on it, so a
    // concrete of fcr = 0 is the limit fcr -> 0: its state moves as that of any small fcr, on a
    // unit tensile strength, and it carries no tension.
    double tensileUnit() const { return fcr != 0.0 ? fcr : 1.0; }
    double tensile(double value) const { return fcr != 0.0 ? value : 0.0; }

    double fc, eo, r, k, alphaC, fcr, ecr, b, alphaT;
    double Ec;
    double C[14], T[14];
    bool heldFromRecord = false;  // received, not yet committed: the trial is the record's state
};

#endif
