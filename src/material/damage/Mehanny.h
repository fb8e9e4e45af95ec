#ifndef Mehanny_h
#define Mehanny_h

#include "material/damage/DamageModel.h"

// Mehanny-Deierlein cumulative-peak index (Mehanny and Deierlein 2001) on the plastic deformation
// x = d - F/K. Its history splits into positive and negative half cycles; on each side the largest
// one is the primary excursion PP, the rest add to the follower sum PF, and
//   D+ = ((PP^Alpha + PF^Beta) / (u+^Alpha + PF^Beta))^Gamma,  D- likewise,
//   D = (D+ + D-)^(1/Gamma), never below its committed value.
// Increments below the tolerances are collected until they add up.
class Mehanny : public DamageModel {
  public:
    // The caller has checked the arguments (checkArguments); the constructor applies the
    // adjustments: ultimateNegDisp 0 -> ultimatePosDisp, else |ultimateNegDisp|; a negative
    // modifier or tolerance -> 1.
    Mehanny(int tag, double Alpha, double Beta, double Gamma, double ultimatePosDisp, double ultimateNegDisp,
            double AbsTol, double RelTol, double posmodifier, double negmodifier);
    // "WARNING invalid <word> - <reason>" for ultimatePosDisp <= 0, a negative power, or Gamma 0
    // (the parser builds nothing); warnings for the adjusted values. True when acceptable.
    static bool checkArguments(double Alpha, double Beta, double Gamma, double ultimatePosDisp,
                               double ultimateNegDisp, double AbsTol, double RelTol, double posmodifier,
                               double negmodifier);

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
    const char *classTypeName() const override { return "Mehanny"; }

  private:
    // the bodies of setTrial and commitState, inlined into commitTrial
    inline int step(const Vector &trialVector);
    inline double damage();
    inline void shift();
    enum { PlasticDefo, Increment, Collected, PosCycle, NegCycle, PosFollower, PosPrimary, NegFollower, NegPrimary,
           Damage, N };
    inline int processData(double x);
    inline double posIndex() const;
    inline double negIndex() const;
    double Alpha, Beta, Gamma, ultimatePosDisp, ultimateNegDisp, AbsTol, RelTol, posmodifier, negmodifier;
    double posCapacity, negCapacity, invGamma;  // ultimatePosDisp^Alpha, |ultimateNegDisp|^Alpha, 1 / Gamma
    bool linear;  // Alpha, Beta and Gamma all 1: the index takes no power
    double trial[N], committed[N];
};

#endif
