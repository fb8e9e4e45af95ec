#ifndef AxialCurve_h
#define AxialCurve_h

#include "material/uniaxial/limitcurve/LimitCurve.h"
#include "material/uniaxial/limitcurve/WatchedElement.h"

class Domain;
class ScriptVariableSetter;

// Axial capacity of a column against its drift: the drift capacity at axial failure,
//   drift = 0.04 (1 + t^2) / (t + P / (Fsw t)),   t = tan 65 deg,
// solved for the axial load P that the column can carry at drift x (x - delta, at least 1e-9):
//   P(x) = Fsw t ((1 + t^2) / (25 x) - t),   never below Fres.
// At the check that first finds the axial force at or above P the curve reports the failure,
// writes AxialFailureOfElement<eleTag>.txt with the interpolated failure drift and sets the script
// variable fail_<eleTag> to 1 (0 at every intact check); with eleRemove 1 it has the domain remove
// the element instead, at the end of that commit.
class AxialCurve : public LimitCurve {
  public:
    AxialCurve(ScriptVariableSetter *variables, int tag, int eleTag, Domain *domain, double Fsw, double Kdeg,
               double Fres, int defType, int forType, int ndI, int ndJ, int dof, int perpDirn, double delta,
               int eleRemove);

    void Print(TVL_Stream &s, int flag = 0) override;
    LimitCurve *getCopy() override;
    int checkElementState(double springForce) override;
    double getDegradingSlope() override { return Kdeg; }
    double getResidualForce() override { return Fres; }
    double getExcessForce() override { return excessForce; }
    double getLimitForce(double deformation) override;
    int revertToStart() override;

    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override { return -1; }

  private:
    void writeFailureFile(double deformation) const;

    ScriptVariableSetter *variables;
    WatchedElement watched;
    double Fsw, Kdeg, Fres;
    int forType;
    double delta;
    int eleRemove;  // 1 remove the element at failure, 2 removed, otherwise report failure

    int stateFlag = 0;
    double excessForce = 0.0;
    double lastExcess = 0.0, lastDeform = 0.0, failDeform = 0.0;
    int checkCount = 0;
};

#endif
