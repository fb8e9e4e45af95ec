/*
 * Declares a limit curve that holds its three points, the slope and residual force it reports
 * after failure, and a WatchedElement that supplies the measures. The points stay fixed after
 * construction; a check changes stateFlag and what watched caches.
 */
#ifndef ThreePointCurve_h
#define ThreePointCurve_h

#include "material/uniaxial/limitcurve/LimitCurve.h"
#include "material/uniaxial/limitcurve/WatchedElement.h"

class Domain;

// A limit force given by three points (x1, y1), (x2, y2), (x3, y3) of force against deformation:
// 0 before x1, linear between the points, y3 beyond x3.
class ThreePointCurve : public LimitCurve {
  public:
    ThreePointCurve(int tag, int eleTag, Domain *domain, double x1, double y1, double x2, double y2, double x3,
                    double y3, double Kdeg, double Fres, int defType, int forType, int ndI, int ndJ, int dof,
                    int perpDirn);

    void Print(TVL_Stream &s, int flag = 0) override;
    LimitCurve *getCopy() override;
    int checkElementState(double springForce) override;
    double getDegradingSlope() override { return Kdeg; }
    double getResidualForce() override { return Fres; }
    double getExcessForce() override { return 0.0; }
    double getLimitForce(double deformation) override;
    int revertToStart() override;

    // Both directions answer -1, so a curve of this kind cannot be moved through a channel.
    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    int setParameter(const char **argv, int argc, Parameter &param) override { return -1; }
    int updateParameter(int parameterID, Information &info) override { return 0; }

  private:
    WatchedElement watched;
    double x1, y1, x2, y2, x3, y3, Kdeg, Fres;
    int forType;
    // 0 until the limit is reached, 1 at the check that first reaches it, then 2 at or above the
    // limit and 3 below it.
    int stateFlag = 0;
};

#endif
