#ifndef HystereticEnergy_h
#define HystereticEnergy_h

#include "material/damage/DamageModel.h"

// Hysteretic-energy index: the response is cut into half cycles where the force changes sign;
// a half cycle of energy H gives the share d = ((H - F^2/2K) / (Etotal - E))^Cpower, E the energy
// dissipated before it, and shares combine as independent probabilities, D <- D + d - D d.
// F^2/2K is left out when it exceeds H or E by more than the rounding of their sums. The index
// never falls below its committed value.
class HystereticEnergy : public DamageModel {
  public:
    HystereticEnergy(int tag, double Etotal, double Cpower);
    // "WARNING invalid Etotal - ..." or "WARNING invalid Cpower - ..." for a value <= 0; the parser
    // builds nothing then. True when acceptable.
    static bool checkArguments(double Etotal, double Cpower);

    int setTrial(const Vector &trialVector) override;
    double getDamage() override;
    double getPosDamage() override;
    double getNegDamage() override;
    int commitState() override;
    int commitTrial(const Vector &trialVector) override;
    int revertToLastCommit() override;
    int revertToStart() override;
    DamageModel *getCopy() override;
    Response *setResponse(const char **argv, int argc) override;
    int getResponse(int responseID, Information &info) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    const char *classTypeName() const override { return "HystereticEnergy"; }

  private:
    // The bodies of setTrial and commitState, inlined into commitTrial: step<true> stores the new
    // values into both trial and committed from registers.
    template <bool commit>
    inline int step(const Vector &trialVector);
    inline double damage();
    inline void shift();
    // the eight variables of the trial response, then the largest |H| of the current half cycle
    // and the largest |E| so far: the sizes of the sums whose rounding H and E carry
    enum { Defo, Force, Stiff, Energy, HalfEnergy, Share, CycleDamage, Damage, Reported, HalfPeak = Reported,
           EnergyPeak, N };
    // (H / remaining capacity)^Cpower, the ratio limited to [0, 1] (a spent capacity counts as 1)
    inline double share(double H, double remaining) const;
    // The share d of a record (step 5 of setTrial, from its F, K, H and E). With a positive
    // capacity and power it is formed when read (the zero record gives 0 either way); otherwise
    // setTrial stores it in the record.
    inline double shareOf(const double *record) const;
    inline double shareIn(const double *record) const;
    double Etotal, Cpower;
    bool lazyShare;
    double trial[N], committed[N];
};

#endif
