#ifndef FatigueMaterial_h
#define FatigueMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Low-cycle fatigue around another uniaxial material: committed strains are counted with a
// four-peak rainflow scheme, each cycle of strain range r adds Miner damage 1/N(r) (0.5/N for a
// half cycle) with the Coffin-Manson life N(r) = (r / E0)^(1/m), and the open cycle at the current
// strain adds its share to the damage level DL. At DL >= Dmax (or a strain outside [min, max]) the
// material fails: it reports 1e-8 of the component's stress and initial stiffness from then on and
// stops committing the component.
class FatigueMaterial : public UniaxialMaterial {
  public:
    // The component is copied. Dmax outside [0, 1] is reported and taken as 1.
    FatigueMaterial(int tag, UniaxialMaterial &component, double Dmax = 1.0, double E0 = 0.191, double m = -0.458,
                    double minStrain = -1.0e16, double maxStrain = 1.0e16);
    // The empty form a record is received into (no component until then).
    FatigueMaterial();
    ~FatigueMaterial() override;
    FatigueMaterial(const FatigueMaterial &) = delete;
    FatigueMaterial &operator=(const FatigueMaterial &) = delete;

    const char *classTypeName() const override { return "FatigueMaterial"; }
    int setTrialStrain(double strain, double strainRate = 0.0) override;
    int setTrial(double strain, double &stress, double &tangent, double strainRate = 0.0) override;
    double getStrain() override;
    double getStrainRate() override;
    double getStress() override;
    double getTangent() override;
    double getInitialTangent() override;
    double getDampingTangent() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    bool hasFailed() const { return failed; }
    double getDamageIndex() const { return DI; }
    double getDamageLevel() const;

  private:
    inline double life(double range) const;  // |N(range)|
    inline double termValue(double range, double weight) const;
    void setBound(int openCase);
    inline double damageLevel() const;
    void countReversal();
    int countCommit();
    void setFastWindow(int openCase, double strain, double slopeNow);
    void clearFastWindow() {
        fastCase = 0;
        fastLow = 1.0;
        fastHigh = -1.0;
    }
    void pendingRecords(double records[4]) const;
    void clearCounting();

    UniaxialMaterial *component;
    double DI, Dmax, E0, m, minStrain, maxStrain;
    double invM;  // 1/m, the Coffin-Manson exponent of the life
    double rangeX, rangePrev, peakA, peakB, peakC, peakD;
    int peakCount, firstPeakFound, reserved;
    double slope, slopePrev, strainPrev;
    int started;
    bool failed;
    double trialStrain;
    double cycleRange, cycleWeight;
    // The open cycle at the last commit that had one: case 1 (no peak yet), 2 (peakB), 3 and 4
    // (peakB and peakC, the strain inside or outside the range peakA-peakB); 0 none since the
    // start. Its moving range and its fixed range give the unfinished-cycle records.
    int levelCase = 0;
    double levelMoving = 0.0, levelFixedRange = 0.0;
    // While levelPending, DL = (DI + first) + second is summed when asked for from the moving
    // term (levelMoving with the case's weight) and the fixed one (levelFixed).
    mutable double DL;
    mutable bool levelPending = false;
    double levelFixed = 0.0;
    // The peak pattern of the counting state (the open-cycle cases it allows), and for each case
    // its fixed range and term and the bound on the moving range below which DL stays at most
    // Dmax, each valid while its epoch equals countingEpoch (which counts the changes of the
    // peaks and of DI).
    int pattern = 0;
    long patternEpoch = -1, countingEpoch = 0;
    long boundEpoch[5] = {-1, -1, -1, -1, -1};
    double fixedRange[5] = {}, fixedTerm[5] = {}, boundLimit[5] = {};
    // the open-cycle case of the last commit while its moving range stayed below the bound (0
    // when the next commit must count in full), the peak its moving range is measured from, and
    // the strains between which the next commit stays in that case below the bound (empty: none)
    int fastCase = 0;
    double fastPeak = 0.0, fastLow = 1.0, fastHigh = -1.0, fastSign = 0.0;
    double *fastRange = &rangeX;  // where the moving range goes besides levelMoving
};

#endif
