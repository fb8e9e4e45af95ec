#ifndef Concrete01_h
#define Concrete01_h

#include "material/uniaxial/UniaxialMaterial.h"

class Matrix;

// Concrete without tensile strength (compression negative). Envelope: the parabola
// fpc (2 q - q^2), q = eps/epsc0, to the peak, a straight line to (epscu, fpcu), then fpcu.
// Unloading and reloading follow a straight line to the end strain
//   (0.145 q^2 + 0.13 q) epsc0 for q < 2, (0.707 (q - 2) + 0.834) epsc0 otherwise,
// no steeper than Ec0 = 2 fpc/epsc0. Direct-differentiation sensitivity to the four parameters.
class Concrete01 : public UniaxialMaterial {
  public:
    Concrete01(int tag, double fpc, double epsc0, double fpcu, double epscu);
    Concrete01();
    ~Concrete01() override;
    Concrete01(const Concrete01 &) = delete;
    Concrete01 &operator=(const Concrete01 &) = delete;

    const char *classTypeName() const override { return "Concrete01"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return Tstrain; }
    double getStress() override { return Tstress; }
    double getTangent() override { return Ttangent; }
    double getInitialTangent() override { return 2.0 * fpc / epsc0; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 4; }
    int getNamedVariable(const char *name, Information &info) override;
    double getStressSensitivity(int gradIndex, bool conditional) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGrads) override;

  private:
    void reload();
    void envelope();
    void unload();
    double stressSensitivity(double dS, int gradIndex, double dU0) const;
    void makeNegative();

    double fpc, epsc0, fpcu, epscu;

    double CminStrain, CunloadSlope, CendStrain, Cstrain, Cstress, Ctangent;
    double TminStrain, TunloadSlope, TendStrain, Tstrain, Tstress, Ttangent;

    int parameterID;
    Matrix *SHVs;  // rows: min strain, unloading slope, end strain, stress, strain sensitivities
};

#endif
