#ifndef NormalizedPeak_h
#define NormalizedPeak_h

#include <string>

#include "core/Vector.h"
#include "material/damage/DamageModel.h"

// Normalized-peak index: one measure m (force, deformation, plastic deformation d - F/K, or
// accumulated trapezoidal work) divided by maxValue when m >= 0, by |minValue| when m < 0; the
// index is the largest normalized value reached.
class NormalizedPeak : public DamageModel {
  public:
    // The caller has checked the arguments (checkArguments).
    NormalizedPeak(int tag, double maxValue, double minValue, const char *responseName);
    // The measure code of a response name (1 force, 2 deformation, 3 plastic deformation, 4
    // energy), 0 for a name not accepted.
    static int measureCode(const char *responseName);
    // The constructor's complaints: maxValue < 0 or minValue > 0 ("WARNING invalid maxValue - ..."),
    // no name ("Incorrect arguments for the damage model"), an unknown name ("The damage type
    // specified is not supported").
    // True when acceptable; the parser builds nothing otherwise.
    static bool checkArguments(double maxValue, double minValue, const char *responseName);

    int setTrial(const Vector &trialVector) override;
    double getDamage() override;
    double getPosDamage() override;
    double getNegDamage() override;
    int commitState() override;
    int commitTrial(const Vector &trialVector) override;
    int revertToLastCommit() override;
    int revertToStart() override;
    DamageModel *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    const char *classTypeName() const override { return "NormalizedPeak"; }

  private:
    struct State {
        double scalar = 0.0, damage = 0.0;
        Vector vec;
        State() : vec(3) {}
    };
    void copyState(State &to, const State &from);
    std::string responseName;
    int code;
    double maxValue, minValue;
    State trial, committed;
};

#endif
