#ifndef SmearedSteelLaw_h
#define SmearedSteelLaw_h

#include "material/uniaxial/UniaxialMaterial.h"

class Vector;

// Bars or tendons smeared in cracked concrete, with the hysteresis of Hsu and Zhang (1996):
// every unloading or reloading branch is three straight segments whose corners lie on the
// reversal curve, which gives the strain as a power function of the stress change from the
// reversal point (eps_r, sigma_r):
//   eps(sigma) = eps_r + (sigma - sigma_r)/E0 (1 + K |(sigma - sigma_r)/fy|^(A - 1)),
//   A = rc p^-0.2,  K = (ac p^-0.1)^-A,  p = |(eps_m - eps_n)/eps_n| (plastic strain measure).
// Nested loops keep their reversal points in a fixed memory of 30 per side.
//
// SteelZ01 and TendonL01 differ in the envelope above the reference strain eps_n and in the
// reloading target from the compression side; this class holds the whole history machine.
class SmearedSteelLaw : public UniaxialMaterial {
  public:
    static constexpr int loopSize = 30;

    // Whether the yield strain fy/E0 is at least the precision of a double: the reversal rules
    // subtract stresses over E0 from strains, and a smaller one is lost in them (a reversal then
    // divides by the difference, 0/0).
    static bool yieldStrainResolved(double fy, double E0) { return fy / E0 >= 2.220446049250313e-16; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override { return Tstrain; }
    double getStress() override { return Tstress; }
    double getTangent() override;
    double getInitialTangent() override { return E0; }
    double getSecant() override { return Tstrain == 0.0 ? E0 : Tstress / Tstrain; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    double getCommittedStrain() const { return Cstrain; }
    int getLoadingState() const { return TloadingState; }
    int getLoopPathState() const { return TloopPathState; }
    int getReverseTopNum() const { return TreverseTopNum; }
    int getReverseBottomNum() const { return TreverseBottomNum; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  protected:
    // fy, E0: yield stress and modulus (fpy, Eps of a tendon); strength: the concrete strength
    // of a bar, the ultimate strength of a tendon; prestrain 0 for a bar.
    SmearedSteelLaw(int tag, int classTag, bool tendon, double fy, double E0, double strength, double rou,
                    double prestrain, double ac, double rc);
    void copyFrom(const SmearedSteelLaw &other);
    void computeDerived();  // epsy, epsn and B from the parameters

    const bool tendon;
    double fy, E0, strength, rou, epsp, ac, rc;

  private:
    const char *name() const { return tendon ? "TendonL01" : "SteelZ01"; }
    bool storedValuesAccepted(const Vector &data, int tag) const;
    double reversalStrain(double stress, double eps_r, double sig_r, double eps_m) const;
    void firstLoadingEnvelope();
    void tensionEnvelope();
    void compressionEnvelope();
    void upperEnvelope();  // above eps_n: post-yield line of a bar, power law of a tendon
    double tendonEnvelopeStress(double eps) const;
    void unloadFromTension();
    void reloadFromCompression();
    // Tendon: first strain, stepping by 1e-4 from start, where the line meets the envelope
    // (found is false when no meeting was found within the step limit).
    double stepToEnvelope(double start, double startStress, double slope, bool &found) const;
    void downwardBranch();
    void upwardBranch();
    void clearLoops();
    void pushBottom();
    void pushTop();
    void determineTrialLoop(double dStrain);
    void determineTrialState(double dStrain);
    void copyCommittedToTrial();

    // derived constants
    double epsy, epsn, B;

    double CminStrain, TminStrain, CmaxStrain, TmaxStrain;
    int CloadingState, TloadingState, CloopPathState, TloopPathState;
    double CreverseTopStrain[loopSize], CreverseTopStress[loopSize];
    double CreverseBottomStrain[loopSize], CreverseBottomStress[loopSize];
    double TreverseTopStrain[loopSize], TreverseTopStress[loopSize];
    double TreverseBottomStrain[loopSize], TreverseBottomStress[loopSize];
    int CreverseTopNum, CreverseBottomNum, TreverseTopNum, TreverseBottomNum;
    double Cstrain, Cstress, Ctangent, Tstrain, Tstress, Ttangent;

    double reverseFromTenStrain, reverseFromTenStress;
    double approachToComEnvelopeStrain, approachToComEnvelopeStress;
    double reverseFromComStrain, reverseFromComStress;
    double approachToTenEnvelopeStrain, approachToTenEnvelopeStress;
    double downZeroStrain, downMidStrain, downMidStress;
    double upZeroStrain, upMidStrain, upMidStress;
    double dStrain;
};

#endif
