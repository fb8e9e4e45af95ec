#ifndef TzSimple1_h
#define TzSimple1_h

#include <string>

#include "material/uniaxial/UniaxialMaterial.h"

// Shaft friction t along a pile against its axial displacement z: a near-field plastic spring
//   t = tult - (tult - tin) (z0/(z0 + z - zin))^n   (mirrored after a reversal at (zin, tin)),
// in series with a linear far-field spring kFar; a dashpot acts on the far-field share of the
// velocity. The second form (class tag 211, TzSimple2) has z0 = 0.26 z50 for type 2.
class TzSimple1 : public UniaxialMaterial {
  public:
    TzSimple1(int tag, int classTag, int tzType, double tult, double z50, double dashpot);
    explicit TzSimple1(int classTag = 206);

    // The text that refuses the parameters, empty when they are acceptable.
    static std::string checkParameters(int tzType, double tult, double z50);

    // The largest number of sub-steps a trial may ask for; a trial that needs more (or whose
    // strain is not finite) is refused and leaves the spring as it was. A trial asks for one
    // sub-step per z50 of its increment (at most 100 are run), so the bound admits increments
    // up to a million z50: metres to kilometres for any soil, far beyond what a converging
    // step takes. Larger ones come from a diverging iteration or an absurd load, and a count
    // beyond the int range would be undefined.
    static constexpr int maxSubStepCount = 1000000;

    // Returns -1, with a message, for a trial refused as above.
    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return T.strain; }
    double getStrainRate() override { return strainRate; }
    double getStress() override;
    double getTangent() override { return T.tangent; }
    double getInitialTangent() override { return initialTangent; }
    double getDampingTangent() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    const char *classTypeName() const override;
    // One Vector of 21: the tag, type, tult, z50, dashpot, z0, n, the committed state of the
    // near and far fields and of the whole, the strain rate, the initial tangent and the
    // committed far-field share (within [0, 1]). The trial state is the committed one on receipt.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // The far-field share of the velocity the dashpot acts on, as the last trial that moved the
    // spring formed it (kept through the commit, so the force reported after a step is the force
    // the step balanced).
    double getFarFieldShare() const { return T.share; }

  protected:
    struct State {
        double strain = 0.0, stress = 0.0, tangent = 0.0;
        // the far-field share of the velocity that the dashpot force of this state takes
        double share = 0.0;
        double nfTin = 0.0, nfZin = 0.0, nfT = 0.0, nfZ = 0.0, nfTangent = 0.0;
        double farZ = 0.0, farT = 0.0, farTangent = 0.0;
    };

    void copyStateFrom(const TzSimple1 &other);

    int tzType;
    double tult, z50, dashpot;
    double z0 = 0.0, n = 0.0;
    double strainRate = 0.0;
    double initialTangent = 0.0;
    State T, C;

  private:
    // The far-field share of a trial: the far field's part of the strain increment from the
    // committed state, within [0, 1]; at the committed strain its flexibility over the chain's.
    double trialShare() const;
    double restingShare() const;
    void nearFieldStep(double dz, double dzPrev);
    double capacityClamp() const { return 0.999999999999 * tult; }
};

#endif
