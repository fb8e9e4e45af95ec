#ifndef ParkAng_h
#define ParkAng_h

#include "material/damage/DamageModel.h"

// Park-Ang index (Park and Ang 1985): I = delta_max / delta_u + beta E_p / (sigma_y delta_u), with
// E_p the trapezoidal work of the force less the recoverable F^2 / 2K (K = 0: nothing taken off).
// The index never falls below its committed value.
class ParkAng : public DamageModel {
  public:
    ParkAng(int tag, double deltaU, double beta, double sigmaY);
    // The constructor's complaint ("WARNING invalid sigmaY - ...") for sigmaY <= 0, and a deltaU that is not positive (both terms divide by it), printed by the
    // parser, which then builds nothing; true when acceptable.
    static bool checkArguments(double deltaU, double beta, double sigmaY);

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
    const char *classTypeName() const override { return "ParkAng"; }

  private:
    // The trial record from the committed one (the body of setTrial); with commit the committed
    // record takes the new values too (the body of commitState). A refused vector (-1) leaves the
    // trial record as it was.
    template <bool commit>
    inline int step(const Vector &trialVector);
    enum { Force, Defo, Stiff, Energy, MaxDefo, Damage, N };
    double deltaU, beta, sigmaY;
    double defoFactor, energyFactor;  // 1 / deltaU and beta / (sigmaY deltaU)
    double trial[N], committed[N];
};

#endif
