#ifndef ShearCurve_h
#define ShearCurve_h

#include "material/uniaxial/limitcurve/LimitCurve.h"
#include "material/uniaxial/limitcurve/WatchedElement.h"

class Domain;

// Shear strength of a reinforced-concrete column against its drift d (psi, in.):
//   Vn = sqrt(fc) b d / 1000 * 500 (delta + 0.03 + 4 rho - d - 0.025 P/(b h) / (fc/1000)),
// at least 0, and 9.9e9 below a drift of 0.01, P the column's axial load at the last check.
// When a drift between two nodes first reaches failure with a positive Kdeg (the elastic
// stiffness of the column), the degrading slope becomes the one that brings the force to zero at
// the drift of axial failure, 0.04 (1 + t^2)/(P/Fsw/t + t), t = tan 65 deg, seen through the spring:
//   Kt = -V / (axialDrift - d) / L,   Kdeg = 1 / (1/Kt - 1/Kdeg).
class ShearCurve : public LimitCurve {
  public:
    ShearCurve(int tag, int eleTag, Domain *domain, double rho, double fc, double b, double h, double d, double Fsw,
               double Kdeg, double Fres, int defType, int forType, int ndI, int ndJ, int dof, int perpDirn,
               double delta);

    void Print(TVL_Stream &s, int flag = 0) override;
    LimitCurve *getCopy() override;
    int checkElementState(double springForce) override;
    double getDegradingSlope() override { return Kdeg; }
    double getResidualForce() override { return Fres; }
    double getExcessForce() override { return 0.0; }
    double getLimitForce(double deformation) override;
    int revertToStart() override;

    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

  private:
    WatchedElement watched;
    double rho, fc, b, h, d, Fsw, Kdeg, Fres;
    int forType;
    double delta;
    // coefficients reached only through the parameter interface
    double theta1 = 0.037, theta4 = -0.027, theta5 = -0.034, sigma = 0.3, eps_normal = 0.0;

    int stateFlag = 0;
    double P = 0.0;  // axial load at the last check
};

#endif
