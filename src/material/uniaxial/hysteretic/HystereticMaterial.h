#ifndef HystereticMaterial_h
#define HystereticMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/hysteretic/TrilinearEnvelope.h"

class Vector;

// Pinching hysteretic law on a trilinear backbone. Reloading toward the positive side aims at
// the largest positive strain reached (posPeak) along a pinched path: from the release strain
// (where unloading reached zero stress) to the pinching point
//   (release + pinchX (posPeak - (1 - pinchY) sigmaPeak / Eu - release), pinchY sigmaPeak)
// and on to (posPeak, sigmaPeak). At each reversal the target peak of the side being entered grows
// by the damage
//   D = damfc1 (peak - rot1)/rot1 + damfc2 (energy - sigma^2/(2 Eu)) / energyA
// earned on the side being left, and unloading runs with Emax k, k = min(1, (peak/rot1)^-beta).
class HystereticMaterial : public UniaxialMaterial {
  public:
    // Three-point backbone: mom1p rot1p mom2p rot2p mom3p rot3p mom1n ... rot3n.
    HystereticMaterial(int tag, const TrilinearEnvelope &backbone, double pinchX, double pinchY, double damfc1,
                       double damfc2, double beta);
    // Two-point backbone: the second point of each side becomes the third, the midpoint of the
    // first and the given second the second. Writes the stored positive points on the error stream.
    static HystereticMaterial *twoPoint(int tag, double mom1p, double rot1p, double mom2p, double rot2p,
                                        double mom1n, double rot1n, double mom2n, double rot2n, double pinchX,
                                        double pinchY, double damfc1, double damfc2, double beta);
    // The empty form a record is received into.
    HystereticMaterial();

    const char *classTypeName() const override { return "HystereticMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStress() override { return T.stress; }
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return bb.E1p; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    // One Vector of 27: the tag, the twelve backbone values, pinchX, pinchY, damfc1, damfc2, beta,
    // the committed peaks, zero-stress strains, energy, direction, stress and strain, and the
    // tangent. The slopes, energyA and the degradation factors follow from them on receipt.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // The backbone and factors that make every division of the law well defined: ordered
    // strains, a positive largest slope on each side, a positive backbone area, beta >= 0.
    // Returns the name of the first offending value, or null.
    static const char *invalidInput(const TrilinearEnvelope &backbone, double beta);

    // Whether the backbone a record keeps at data(first) .. data(first + 11) is one the command
    // takes; whether a record of this layout (a LimitStateMaterial's starts with it) holds values
    // the command takes. The first refused value is named on the error stream as className's.
    static bool storedBackboneAccepted(const Vector &data, int first, int tag, const char *className,
                                       const char *prefix);
    static bool storedValuesAccepted(const Vector &data, int tag, const char *className);

  private:
    struct State {
        double posPeak = 0.0, negPeak = 0.0;  // reloading targets
        double posZero = 0.0, negZero = 0.0;  // zero-stress strains of the last unloadings
        double energy = 0.0;                  // dissipated energy
        int direction = 0;                    // 0 virgin, 1 loading positive, 2 loading negative
        double strain = 0.0, stress = 0.0, tangent = 0.0;
    };

    void computeDerived();
    void updateDegradation();  // kp, kn from the committed peaks
    void loadPositive(double dStrain);
    void loadNegative(double dStrain);

    TrilinearEnvelope bb;
    double pinchX, pinchY, damfc1, damfc2, beta;
    double EmaxPos = 0.0, EmaxNeg = 0.0, energyA = 0.0;
    double kp = 1.0, kn = 1.0;  // unloading-stiffness degradation of the committed peaks
    double kpPeak = 0.0, knPeak = 0.0;  // the committed peaks kp and kn belong to

    State T, C;
};

#endif
