#ifndef PySimple1_h
#define PySimple1_h

#include <string>

#include "material/uniaxial/UniaxialMaterial.h"

// Lateral soil reaction p on a pile against its lateral displacement y: three springs in series
// carrying the same force,
//   near field  elastic kNF = 50 pult/y50 within a moving range of width 2 C pult, then
//               p = pult - (pult - pin) (y0/(y0 + y - yin))^n toward the capacity;
//   gap         closure 1.8 pult r (1/(r + yright - y) - 1/(r + y - yleft)), r = y50/50, whose
//               boundaries are pushed apart by plastic movement, in parallel with a drag spring
//               (capacity drag pult);
//   far field   linear kFar.
// A dashpot acts on the far-field share of the velocity. The second form (class tag 210,
// PySimple2) has its own soil type 2 constants.
class PySimple1 : public UniaxialMaterial {
  public:
    PySimple1(int tag, int classTag, int soilType, double pult, double y50, double drag, double dashpot);
    // For the object broker: soil type 0, nothing initialised.
    explicit PySimple1(int classTag = 205);

    // The text that refuses the parameters, empty when they are acceptable (types 1 and 2,
    // positive capacity and reference displacement).
    static std::string checkParameters(int soilType, double pult, double y50);

    // The largest number of sub-steps a trial may ask for; a trial that needs more (or whose
    // strain is not finite) is refused and leaves the spring as it was. A trial asks for one
    // sub-step per y50 of its increment (at most 100 are run), so the bound admits increments
    // up to a million y50: metres to kilometres for any soil, far beyond what a converging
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
    // One Vector of 40: the tag, soil type, pult, y50, drag, dashpot, y0, n, C, nd, kNF, the
    // committed state of the near field, drag, closure, gap and far field and of the whole, the
    // strain rate, the initial tangent and the committed far-field share (within [0, 1]). The
    // trial state is the committed one on receipt.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // Force carried by the gap (closure plus drag) and the far field, for checks of the chain.
    double getGapForce() const { return T.gapP; }
    // The far-field share of the velocity the dashpot acts on, as the last trial that moved the
    // spring formed it (kept through the commit, so the force reported after a step is the force
    // the step balanced).
    double getFarFieldShare() const { return T.share; }

  protected:
    struct State {
        double strain = 0.0, stress = 0.0, tangent = 0.0;
        // the far-field share of the velocity that the dashpot force of this state takes
        double share = 0.0;
        // near field: upper and lower ends of the elastic range, force, displacement, tangent
        double nfPinr = 0.0, nfPinl = 0.0, nfYinr = 0.0, nfYinl = 0.0, nfP = 0.0, nfY = 0.0, nfTangent = 0.0;
        // drag: force and displacement at the last reversal
        double dragPin = 0.0, dragYin = 0.0, dragP = 0.0, dragY = 0.0, dragTangent = 0.0;
        // closure: gap boundaries
        double closeYleft = 0.0, closeYright = 0.0, closeP = 0.0, closeY = 0.0, closeTangent = 0.0;
        double gapY = 0.0, gapP = 0.0, gapTangent = 0.0;
        double farY = 0.0, farP = 0.0, farTangent = 0.0;
    };

    void copyStateFrom(const PySimple1 &other);

    int soilType;
    double pult, y50, drag, dashpot;
    double y0 = 0.0, n = 0.0, C0 = 0.0, nd = 1.0, kNF = 0.0;
    double strainRate = 0.0;
    double initialTangent = 0.0;
    State T, C;

  private:
    // The far-field share of a trial: the far field's part of the strain increment from the
    // committed state, within [0, 1]; at the committed strain its flexibility over the chain's.
    double trialShare() const;
    double restingShare() const;
    void nearFieldStep(double dy, double dyPrev);
    void closureStep(double y, double dy);
    void dragStep(double y, double dy);
    void gapStep(double dy, double dyPrev);
    void farFieldStep(double u);
    double capacityClamp() const { return 0.999999999999 * pult; }
};

#endif
