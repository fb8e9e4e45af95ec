#ifndef SnapHysteresis_h
#define SnapHysteresis_h

#include "channel/Channel.h"
#include "material/uniaxial/UniaxialMaterial.h"

// Peak-oriented (Clough) hysteresis of the snap family on a tri-linear backbone with capping and
// a residual plateau (Ibarra, Medina and Krawinkler 2005):
//   backbone: elastic elstk up to dy = fy/elstk, hardening alfa elstk up to cap, capping
//   alfaCap elstk down to Resfac fy, then flat;
//   unloading with kUnload to zero force; reloading from that zero-force point towards the
//   largest previous excursion (first through the last point left, when that point lies above
//   the direct line).
// This class holds the 24-entry record, the envelope and the rules of direction, reversal,
// zero-force points, last points and the side update at a qualifying zero crossing; a subclass
// says how the unloading stiffness deteriorates at a reversal and which factors (strength,
// accelerated reloading, capping) apply at a crossing.
class SnapHysteresis : public UniaxialMaterial {
  public:
    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trial[dP]; }
    double getStress() override { return trial[fP]; }
    double getTangent() override { return trial[ek]; }
    double getInitialTangent() override { return elstk; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    // No record: the law and its damage models cannot be sent, nor rebuilt on the other side.
    int sendSelf(int commitTag, Channel &theChannel) override {
        return theChannel.refuseRecord("uniaxialMaterial", getTag(), classTypeName(), "it has no record");
    }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

    // The backbone of one side at d with its current yield force, hardening ratio and capping
    // deformation.
    void positiveEnvelope(double d, double fy, double a, double cap, double &force, double &stiffness) const;
    void negativeEnvelope(double d, double fy, double a, double cap, double &force, double &stiffness) const;

    // The constructor checks of the eight backbone numbers, with the family's messages ("Error: "
    // name "::" name "  : ..." and a bell); false when any fails (the parser then builds nothing).
    static bool checkBackbone(const char *name, const double *backbone);

    enum Record {
        dP, fP, ek, kUnload, kExcursion, energyTotal, energyExcursion, zeroNeg, zeroPos, direction, dMax, dMin,
        fyPos, fyNeg, capPos, capNeg, dLastPos, fLastPos, dLastNeg, fLastNeg, alfaPos, alfaNeg, fCapRefPos,
        fCapRefNeg,
        // the pinching pair: envelope forces at the reloading targets, and the targets themselves
        // where they differ from the peaks reached (PinchingDamage)
        fPeakPos, fPeakNeg, dMaxTarget, dMinTarget, RecordSize
    };
    double getTrialRecord(int i) const { return trial[i]; }
    double getCommittedRecord(int i) const { return committed[i]; }

  protected:
    // backbone: elstk fyieldPos fyieldNeg alfa Resfac alfaCap capDispPos capDispNeg
    SnapHysteresis(int tag, int classTag, const double *backbone);

    // The unloading stiffness after a reversal (towardsPositive: the new loading direction),
    // from the committed record.
    virtual double reversalStiffness(bool towardsPositive) = 0;
    // The deterioration factors, each in [0, 1], of a qualifying zero crossing (the trial record
    // already holds this step's energy).
    virtual void crossingFactors(double &betaS, double &betaA, double &betaC) = 0;
    // Whether the step's work is added to energyTotal and energyExcursion.
    virtual bool accumulatesEnergy() const { return false; }

    void copyRecords(const SnapHysteresis &other);
    static void bell();
    // (excursion / remaining)^power, the ratio limited to [0, 1] (a spent capacity counts as 1)
    static double energyFactor(double excursion, double remaining, double power);
    // The side update of a qualifying crossing on the trial record: dMax (or the given target) x
    // (1 + betaA), fy and alfa x (1 - betaS), fCapRef x (1 - betaC), and the capping deformation
    // at the later intersection of the new capping line with the elastic and hardening lines.
    void deteriorateSide(bool positiveSide, double betaS, double betaA, double betaC, int targetEntry);
    // The capping deformation of a side from the trial fy, alfa and fCapRef.
    void placeCapping(bool positiveSide);

    double elstk, fyieldPos, fyieldNeg, alfa, Resfac, alfaCap, capDispPos, capDispNeg;
    double dyPos, dyNeg;
    double trial[RecordSize], committed[RecordSize];
};

#endif
