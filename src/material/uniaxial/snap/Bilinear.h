#ifndef Bilinear_h
#define Bilinear_h

#include "channel/Channel.h"
#include "core/Vector.h"
#include "material/uniaxial/UniaxialMaterial.h"

class DamageModel;

// Bilinear kinematic hysteresis inside a capped envelope: the force follows the elastic trial
// line f = f_c + kUnload (d - d_c) and is clipped to the bound of its side,
//   hardening  max(fRes, fy + kHard (d - fy/kUnload)) up to cap,
//   capping    fCap + kCap (d - cap) down to fRes, then the residual fRes.
// When the elastic prediction reaches zero force, up to three damage models set the yield forces,
// the elastic stiffness and the capping deformations from the input values:
//   fy = fRes + (fy0 - fRes)(1 - D_S),  kUnload = kHard + (elstk - kHard)(1 - D_K),
//   cap = a + (cap0 - a)(1 - D_C),  a where the input capping line reaches fRes.
class Bilinear : public UniaxialMaterial {
  public:
    // params: elstk fyieldPos fyieldNeg alfa alfaCap capDispPos capDispNeg flagCapenv Resfac
    // (checked beforehand with checkParameters); each model may be null; the material keeps its
    // own copies, one for a model given in several roles: fed the same (d, F, K) at every commit,
    // copies of one model would hold the same history, so one copy serves those roles.
    Bilinear(int tag, const double *params, DamageModel *strength, DamageModel *stiffness, DamageModel *capping);
    ~Bilinear() override;
    Bilinear(const Bilinear &) = delete;
    Bilinear &operator=(const Bilinear &) = delete;
    // The constructor checks with their messages; false when a fatal one fails (the parser then
    // builds nothing); the alpha advice is only reported.
    static bool checkParameters(const double *params);

    const char *classTypeName() const override { return "Bilinear"; }
    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trial[dP]; }
    double getStress() override { return trial[fP]; }
    double getTangent() override { return trial[ek]; }
    double getInitialTangent() override { return elstk; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;

    // No record: the law and its damage models cannot be sent, nor rebuilt on the other side.
    int sendSelf(int commitTag, Channel &theChannel) override {
        return theChannel.refuseRecord("uniaxialMaterial", getTag(), classTypeName(), "it has no record");
    }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

    enum Record { dP, fP, ek, kUnload, fyPos, fyNeg, capPos, capNeg, fCapMinPos, fCapMaxNeg, RecordSize };
    double getTrialRecord(int i) const { return trial[i]; }

    bool getDamageIndex(double &index) override;

  private:
    enum { Strength, Stiffness, Capping };
    void derive();
    double positiveBound(double d, double *t) const;
    double negativeBound(double d, double *t) const;
    double damageOf(int which) const;
    inline void setTrialInfo();

    double elstk, fyieldPos, fyieldNeg, alfa, alfaCap, capDispPos, capDispNeg, Resfac;
    int flagCapenv;
    double kHard, kCap, fCap0Pos, fCap0Neg, fResPos, fResNeg;
    DamageModel *models[3];
    DamageModel *distinct[3];  // each copy once, in role order; nDistinct of them
    int nDistinct;
    int parameterID;
    double trial[RecordSize], committed[RecordSize];
    Vector trialInfo;  // (d, F, K) handed to the models at commit
};

#endif
