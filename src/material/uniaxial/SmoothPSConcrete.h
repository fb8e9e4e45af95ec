#ifndef SmoothPSConcrete_h
#define SmoothPSConcrete_h

#include "material/uniaxial/UniaxialMaterial.h"

class Matrix;

// Concrete without tensile strength (compression negative, parameters positive) whose path is
// smoothed at its corners: envelope -fc n t / (1 + (n - 1) t^r) up to the peak (t = -eps/eps0,
// n = Ec eps0/fc, r = n/(n - 1)), the rational softening curve -fc n t / (Z t^3 + W t^2 + Y t + 1)
// through (-epsu, -fcu) down to its stationary point, then constant; unloading on a straight line
// to the plastic strain with a release parabola, reloading through a cubic transition; every
// corner smoothed over eta times the unloading range. Direct-differentiation sensitivity to the
// six parameters, evaluated by carrying derivatives through the same trial update.
class SmoothPSConcrete : public UniaxialMaterial {
  public:
    SmoothPSConcrete(int tag, double fc, double fcu, double Ec, double eps0 = 0.002, double epsu = 0.005,
                     double eta = 0.2);
    SmoothPSConcrete();  // the empty form the object broker fills with recvSelf
    ~SmoothPSConcrete() override;
    SmoothPSConcrete(const SmoothPSConcrete &) = delete;
    SmoothPSConcrete &operator=(const SmoothPSConcrete &) = delete;


    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return Ec; }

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
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 6; }
    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getStrainSensitivity(int gradIndex) override;
    double getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGrads) override;

    double getEpsmax() const { return epsmax; }
    double getSigmax() const { return sigmax; }
    int getBranch() const { return T.branch; }

    // history of the law over a scalar type (double, or a value with its derivative)
    template <class S> struct State {
        S strain, stress, tangent;
        int branch;
        S epsr, sigr, epsp, Eunl, eps1, eps2, sig1, sig2, E2;
    };
    template <class S> struct Params {
        S fc, eps0, epsu, fcu, Ec, eta;
    };

  private:
    void compute_epsmax();
    void sensitivityState(int gradIndex, double dx, State<double> &dT, bool &unchanged);

    double fc, eps0, epsu, fcu, Ec, eta;
    double epsmax, sigmax, tmax;

    State<double> C, T;

    int parameterID;
    Matrix *SHVs;
};

#endif
