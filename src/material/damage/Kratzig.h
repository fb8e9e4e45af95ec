#ifndef Kratzig_h
#define Kratzig_h

#include "material/damage/DamageModel.h"

// Kratzig index (Kratzig and Meskouris 1987): on each side of zero deformation the work beyond the
// largest excursion so far is primary energy P, all other work on that side follower energy F;
// the side's index is (P + F) / (F + ultimate value) and the two combine as D+ + D- - D+ D-.
// The index never falls below its committed value.
class Kratzig : public DamageModel {
  public:
    // The caller has checked the arguments (checkArguments); a negative ultimateNegDisp is taken by
    // its magnitude, an ultimateNegDisp of 0 becomes ultimatePosDisp.
    Kratzig(int tag, double ultimatePosDisp, double ultimateNegDisp);
    // "WARNING invalid ultimatePosDisp - ..." for ultimatePosDisp <= 0 (the parser then builds
    // nothing); a warning for a negative ultimateNegDisp. True when acceptable.
    static bool checkArguments(double ultimatePosDisp, double ultimateNegDisp);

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
    const char *classTypeName() const override { return "Kratzig"; }

  private:
    // The bodies of setTrial and commitState, inlined into commitTrial. step<true> also stores the
    // new values into the committed record, into both trial and committed from registers.
    template <bool commit>
    inline int step(const Vector &trialVector);
    inline void shift();
    enum { Defo, Force, Stiff, PosFollower, PosPrimary, NegFollower, NegPrimary, PosPeak, NegPeak, Damage, N };
    double ultimatePosDisp, ultimateNegDisp;
    double trial[N], committed[N];
};

#endif
