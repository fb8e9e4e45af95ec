#ifndef ConfinedConcrete01_h
#define ConfinedConcrete01_h

#include <memory>
#include <vector>

#include "material/uniaxial/UniaxialMaterial.h"

class Matrix;

// Concrete of a core confined by transverse steel and an optional wrapping (compression
// negative). The compressive envelope is a table built once by the constructor: at every 0.0005
// of axial strain the lateral expansion of the concrete (dilation nu) loads the reinforcement
// sets, whose confining pressure fixes the confined curve
//   F = (A x + w x^2) / (1 + (A - 2) x + (w + 1) x^2)  before the peak (x = eps/ep),
// and the concrete secant modulus is iterated until it settles. Unloading and reloading follow
// the straight lines of Concrete01 with the modified initial modulus E0; no tension.
// Copies share the tables.
class ConfinedConcrete01 : public UniaxialMaterial {
  public:
    // sections: 1 S1, 2 S2, 3 S3, 41 S4a, 42 S4b, 5 S5, 6 C, 7 R; ultimate rule 0 given, 1 Scott,
    // 2 gamma; dilation rule 0 constant, 1 variable up to 0.5, 2 variable unbounded
    ConfinedConcrete01(int tag, int secType, int dim, const std::vector<double> &L, const std::vector<double> &phis,
                       const std::vector<double> &S, const std::vector<double> &fyh,
                       const std::vector<double> &Es0, const std::vector<double> &haRatio,
                       const std::vector<double> &mu, const std::vector<double> &As,
                       const std::vector<double> &Is, double rho, double fpc, double stRatio, double Ec,
                       int epscuOption, double epscu, double epscuLimit, int nuOption, double nuc, double phiLon,
                       int concrType, int aggrType, double tol, int maxNumIter);
    // The empty form a record is received into (no tables until then).
    ConfinedConcrete01();
    ~ConfinedConcrete01() override;
    ConfinedConcrete01(const ConfinedConcrete01 &) = delete;
    ConfinedConcrete01 &operator=(const ConfinedConcrete01 &) = delete;

    const char *classTypeName() const override { return "ConfinedConcrete01"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    // the tangent of the virgin material: the modified initial modulus of the unloading lines
    double getInitialTangent() override { return E0; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    // The eleven values of the law, E0 and the envelope tables, so that a received material
    // needs no construction of its own.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    // epsc0 and epscu; fpc and fpcu shaped the envelope table when it was built and no longer enter the law
    bool givesSensitivity(int parameterID) override { return parameterID == 2 || parameterID == 4; }
    int getNamedVariable(const char *name, Information &info) override;
    double getStressSensitivity(int gradIndex, bool conditional) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGrads) override;

    double getFpc() const { return fpc; }
    double getEpsc0() const { return epsc0; }
    double getFpcu() const { return fpcu; }
    double getEpscu() const { return epscu; }
    const std::vector<double> &getStrainTable() const { return *strainTable; }
    const std::vector<double> &getStressTable() const { return *stressTable; }

    template <class S> struct State {
        S minStrain, unloadSlope, endStrain, strain, stress, tangent;
    };

  private:
    ConfinedConcrete01(int tag);

    std::shared_ptr<const std::vector<double>> strainTable, stressTable;
    double fpc, epsc0, fpcu, epscu, E0;
    State<double> C, T;
    int parameterID;
    Matrix *SHVs;  // rows: min strain, unloading slope, end strain, stress, strain sensitivities
};

#endif
