#ifndef ConcreteZ01_h
#define ConcreteZ01_h

#include "material/uniaxial/UniaxialMaterial.h"

class Vector;

// Softened concrete of a cracked membrane (Zhang and Hsu, 1998). Compression envelope
//   ascending:  sigma = D zeta fpc (2r - r^2),            r = eps / (zeta epsc0)
//   descending: sigma = D zeta fpc (1 - x^n),             x = (r - 1) / (4/zeta - 1)
// held at the residual 0.2 D zeta fpc; tension linear to the cracking strain 0.00008, then
// fcr (0.00008/eps)^0.4 with fcr = 0.31 sqrt(-fpc). The softening coefficient
//   zeta = zetaFactor 5.8 / sqrt(-fpc (1 + 400 lateralStrain / eta)),  0.25 <= zeta <= 0.9,
// lowers strength and peak strain when the perpendicular direction is in tension. Unloading and
// reloading follow straight paths (states 5, 6, 7) that rejoin the compression envelope where a
// closed-form root or a Newton search on the descending branch puts them.
//
// The panel materials write the wall variables (descendingPower, zetaFactor, D, eta, lateral
// strain) through response "setWallVar" and read d(sigma)/d(lateralStrain) through "getPD".
// ConcreteL01 is this law with a linear initial branch and an angle-dependent softening.
class ConcreteZ01 : public UniaxialMaterial {
  public:
    ConcreteZ01(int tag, double fpc, double epsc0);
    // The empty form a record is received into.
    ConcreteZ01();

    const char *classTypeName() const override { return "ConcreteZ01"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return Tstrain; }
    double getStress() override { return Tstress; }
    double getTangent() override { return Ttangent; }
    double getInitialTangent() override;
    double getSecant() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    // Derivative of the trial stress with respect to the lateral strain (through zeta).
    double getPD();
    // The five wall variables in "setWallVar" order.
    void setWallVariables(const double *values);

    // One Vector of 24: the tag, fpc, epsc0, zeta, eta (beta), the lateral strain, the committed
    // loading state and reload path, the reversal and approach strains and stresses, the committed
    // strain, stress and tangent, D, then the descending power, the softening factor and the last
    // descending search.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getZeta() const { return zeta; }
    int getLoadingState() const { return TloadingState; }

  protected:
    // linearInitialBranch selects the ConcreteL01 form of the law.
    ConcreteZ01(int tag, int classTag, double fpc, double epsc0, bool linearInitialBranch);

  private:
    const char *name() const { return linear ? "ConcreteL01" : "ConcreteZ01"; }
    void computeDerived();  // the unloading slope and the cracking stress from fpc and epsc0
    void computeZeta();
    void determineTrialState(double dStrain);
    void envelope();
    void pathFive();
    void pathSix();
    void pathSeven();
    void getApproachFiveToComStrain();
    void getApproachSixToComStrain();
    // Newton search for the meeting of sigma = c eps + d with the descending branch; the strain
    // where the line meets the envelope (or the residual plateau). noIntersection and overflow
    // are the texts written when the search fails.
    double descendingMeeting(double c, double d, const char *noIntersection, const char *overflow);
    void copyFrom(const ConcreteZ01 &other);

    bool linear;  // ConcreteL01
    double fpc, epsc0;
    double a;     // unloading slope
    double fcr;
    double zeta, eta, lateralStrain, D, descendingPower, zetaFactor;
    double betaFactor, wFactor;  // ConcreteL01 only (eta holds the angle beta)
    int CloadingState, reloadPath;
    double reverseFromOneStrain, reverseFromOneStress;
    double reverseFromTwoStrain, reverseFromTwoStress;
    double reverseFromFourStrain, reverseFromFourStress;
    double zeroStressStrain, approachFiveToComStrain, approachSixToComStrain;
    double fiveToTwoStrain;  // last descending search of the path-five approach (the L01 dump)
    double Cstrain, Cstress, Ctangent;
    int TloadingState;
    double Tstrain, Tstress, Ttangent;
};

#endif
