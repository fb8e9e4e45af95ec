#ifndef FluidSolidPorousMaterial_h
#define FluidSolidPorousMaterial_h

#include <vector>

#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Undrained soil: a soil skeleton (any ND material) carries the effective stress and a pore fluid
// of combined bulk modulus Kf an excess pressure equal in every normal direction,
//   sigma = sigma'(eps) + u 1,   u = u_c + Kf (eps_v - eps_v,c),   u <= pAtm - sigma'_min,0,
// with sigma'_min,0 the most compressive normal effective stress when the fluid was switched on.
// Stage 0 leaves the fluid out; any other stage adds it. Stage, Kf and pAtm live in a table shared
// by all copies of one material command.
class FluidSolidPorousMaterial : public NDMaterial {
  public:
    FluidSolidPorousMaterial(int tag, int nd, NDMaterial &soil, double combinedBulkModul, double atm = 101.0);
    FluidSolidPorousMaterial();
    FluidSolidPorousMaterial(const FluidSolidPorousMaterial &other);
    FluidSolidPorousMaterial &operator=(const FluidSolidPorousMaterial &) = delete;
    ~FluidSolidPorousMaterial() override;

    const char *classTypeName() const override { return "FluidSolidPorousMaterial"; }
    double getRho() override;

    int setTrialStrain(const Vector &strain) override;
    int setTrialStrain(const Vector &strain, const Vector &rate) override;
    int setTrialStrainIncr(const Vector &strain) override;
    int setTrialStrainIncr(const Vector &strain, const Vector &rate) override;
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;
    const Vector &getStress() override;
    const Vector &getStrain() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    NDMaterial *getCopy() override;
    NDMaterial *getCopy(const char *type) override;
    const char *getType() const override;
    int getOrder() const override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

    // A Vector of the row and the committed pore state, an ID of the soil's class and database
    // tags, then the soil's own record; objects received for one tag share one row.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int getStage() const;
    double getExcessPressure() const { return currentExcessPressure; }
    NDMaterial *getSoil() const { return soilMaterial; }

    struct Row {
        int loadStage = 0;
        int nd = 3;
        double combinedBulkModulus = 0.0;
        double pAtm = 101.0;
    };

    // The trial excess pore pressure of the fluid.
    double getTrialExcessPressure() const { return trialExcessPressure; }

  private:
    Row &row() const;
    // Volume strain of a strain in the layout of nd, or false (with the message) for a wrong size.
    bool volumeStrain(const Vector &strain, double &volume) const;
    double trialPressure();

    int tableRow;
    NDMaterial *soilMaterial;  // owned copy
    double trialExcessPressure, currentExcessPressure;
    double trialVolumeStrain, currentVolumeStrain;
    // most compressive normal soil stress when the fluid came on, and whether it has: trial, committed
    double initMaxPress, committedInitMaxPress;
    int pressureStarted, committedPressureStarted;
    Vector savedStress, savedStrain;  // soil state at the last commit, for recorders
};

#endif
