#ifndef Concrete01WithSITC_h
#define Concrete01WithSITC_h

#include "material/uniaxial/UniaxialMaterial.h"

// Concrete01 with stress-induced crack closing: after an excursion to strains at or beyond
// endStrainSITC, reloading toward compression follows the crack-closing line from
// (endStrainSITC, 0) to the point of the largest compression reached, whose slope is
//   Ecc = sigma_env(epsMin) / (epsMin - endStrainSITC).
// The line is followed wherever it lies, also at positive strains below endStrainSITC.
class Concrete01WithSITC : public UniaxialMaterial {
  public:
    Concrete01WithSITC(int tag, double fpc, double epsc0, double fpcu, double epscu, double endStrainSITC = 0.03);
    Concrete01WithSITC();  // the empty form the object broker fills with recvSelf


    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return 2.0 * fpc / epsc0; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int getStateIndex() const { return T.index; }

  private:
    void envelope();
    void unload();
    void zero();

    double fpc, epsc0, fpcu, epscu, endStrainSITC;

    struct State {
        double minStrain, unloadSlope, endStrain, strain, stress, tangent, crackSlope;
        int index;  // 1 envelope, 2 unloading/reloading line, 3 crack-closing line, 5 zero stress
    };
    State C, T;
};

#endif
