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
    ~FatigueMaterial() override;
    FatigueMaterial(const FatigueMaterial &) = delete;
    FatigueMaterial &operator=(const FatigueMaterial &) = delete;

    const char *classTypeName() const override { return "FatigueMaterial"; }
    int setTrialStrain(double strain, double strainRate = 0.0) override;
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

    // No channel exists in this build to send the ID, the 21 values and the component through.
    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

    bool hasFailed() const { return failed; }
    double getDamageIndex() const { return DI; }
    double getDamageLevel() const;

  private:
    inline double life(double range) const;  // |N(range)|
    inline double termValue(double range, double weight) const;
    inline void setBound(int openCase, double rFixed, double wFixed, double wMoving);
    inline double damageLevel() const;
    void clearCounting();

    UniaxialMaterial *component;
    double DI, Dmax, E0, m, minStrain, maxStrain;
    double rangeX, rangePrev, peakA, peakB, peakC, peakD;
    int peakCount, firstPeakFound, reserved;
    double slope, slopePrev, strainPrev;
    int started;
    bool failed;
    double trialStrain;
    double cycleRange, cycleWeight, pendingRange1, pendingWeight1, pendingRange2, pendingWeight2;
    // While levelPending, DL = (DI + first) + second is summed when asked for from the moving
    // term (levelMoving, levelWeight) and the fixed one (levelFixed); levelMovingFirst gives the order.
    mutable double DL;
    mutable bool levelPending = false;
    bool levelMovingFirst = true;
    double levelMoving = 0.0, levelWeight = 0.0, levelFixed = 0.0;
    // the fixed term and the bound on the moving range, for one open-cycle case between two
    // reversals (countingEpoch counts the changes of the peaks and of DI)
    int boundCase = 0;
    long countingEpoch = 0, boundEpoch = -1;
    double boundRange = 0.0;
};

#endif
