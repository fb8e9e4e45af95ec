#ifndef QzSimple1_h
#define QzSimple1_h

#include <string>

#include "material/uniaxial/UniaxialMaterial.h"

// End bearing q at a pile tip against the tip displacement z (negative z bears, positive z
// lifts off): three springs in series carrying the same force,
//   near field  elastic kNF = 10000 Qult/z50 within a range of width 2 C Qult that widens with
//               cycling (C at most 0.35), then q = Qult - (Qult - qin) (z0/(z0 + z - zin))^n;
//   gap         closure (1000 Qult/z50 closed, 0.001 Qult/z50 open) in parallel with a suction
//               spring of capacity suction Qult;
//   far field   linear kFar.
// A dashpot acts on the far-field share of the velocity. The second form (class tag 212,
// QzSimple2) has its own C and z0.
class QzSimple1 : public UniaxialMaterial {
  public:
    QzSimple1(int tag, int qzType, double Qult, double z50, double suction, double dashpot);
    explicit QzSimple1(int classTag = 207);

    // The text that refuses the parameters, empty when they are acceptable; `className` names the
    // class in the message.
    static std::string checkParameters(int qzType, double Qult, double z50, const char *className = "QzSimple1");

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
    // One Vector of 39: the tag, type, Qult, z50, suction, dashpot, z0, n, the committed elastic
    // ratio C, the elastic-range limit, nd, kNF, the committed state of the near field, suction,
    // closure, gap and far field and of the whole, the strain rate, the initial tangent and the
    // committed far-field share (within [0, 1]). The trial state is the committed one on receipt.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // The far-field share of the velocity the dashpot acts on, as the last trial that moved the
    // spring formed it (kept through the commit, so the force reported after a step is the force
    // the step balanced).
    double getFarFieldShare() const { return T.share; }
    double getElasticRatio() const { return Cc; }
    double getSuction() const { return suction; }

  protected:
    QzSimple1(int tag, int classTag, int qzType, double Qult, double z50, double suction, double dashpot);

    struct State {
        double strain = 0.0, stress = 0.0, tangent = 0.0;
        // the far-field share of the velocity that the dashpot force of this state takes
        double share = 0.0;
        double nfQinr = 0.0, nfQinl = 0.0, nfZinr = 0.0, nfZinl = 0.0, nfQ = 0.0, nfZ = 0.0, nfTangent = 0.0;
        double suQin = 0.0, suZin = 0.0, suQ = 0.0, suZ = 0.0, suTangent = 0.0;
        double closeQ = 0.0, closeZ = 0.0, closeTangent = 0.0;
        double gapZ = 0.0, gapQ = 0.0, gapTangent = 0.0;
        double farZ = 0.0, farQ = 0.0, farTangent = 0.0;
    };

    void copyStateFrom(const QzSimple1 &other);

    int QzType;
    double Qult, z50, suction, dashpot;
    // z0, n, C (the elastic ratio, which cycling widens and commit keeps), elastic-range limit,
    // suction power, near-field stiffness
    double z0 = 0.0, n = 0.0, Cc = 0.0, elasticLimit = 0.7, nd = 1.0, kNF = 0.0;
    double committedC = 0.0;
    double strainRate = 0.0;
    double initialTangent = 0.0;
    State T, C;

  private:
    // The far-field share of a trial: the far field's part of the strain increment from the
    // committed state, within [0, 1]; at the committed strain its flexibility over the chain's.
    double trialShare() const;
    double restingShare() const;
    void nearFieldStep(double dz, double dzPrev);
    void closureStep(double z, double dz);
    void suctionStep(double z, double dz);
    void gapStep(double dz);
    double capacityClamp() const { return 0.999999999999 * Qult; }
};

#endif
