#ifndef ElTawil2DUnSym_h
#define ElTawil2DUnSym_h

#include <cmath>

#include "material/yieldsurface/YieldSurface_BC2D.h"

// The El-Tawil surface with separate balance points for positive and negative moment: on each
// side of the axial-force axis, |M / xBal| plus the power of the axial force measured from that
// side's balance force, with the parabolic caps near the axial limits.
class ElTawil2DUnSym : public YieldSurface_BC2D {
  public:
    ElTawil2DUnSym(int tag, double xPosBal, double yPosBal, double xNegBal, double yNegBal, double yPos,
                   double yNeg, YS_Evolution &model, double czPos = 1.6, double tyPos = 1.9, double czNeg = 1.6,
                   double tyNeg = 1.9);
    void Print(TVL_Stream &s, int flag = 0) override;
    YieldSurface_BC *getCopy() override;
    int displaySelf(Renderer &theRenderer, int displayMode, float fact) override;
    void getGradient(double &gx, double &gy, double x, double y) override;
    double getSurfaceDrift(double x, double y) override;
    void setExtent() override;
    void customizeInterpolate(double &xi, double &yi, double &xj, double &yj) override;

  private:
    // cap limits of the side of x
    double capXUp(double x) const { return x >= 0 ? xUpPos : xUpNeg; }
    double capXLow(double x) const { return x >= 0 ? xLowPos : xLowNeg; }
    bool inUpperCap(double x, double y) const { return y > yUp && std::abs(x) < std::abs(y * capXUp(x) / yUp); }
    bool inLowerCap(double x, double y) const { return y < yLow && std::abs(x) < std::abs(y * capXLow(x) / yLow); }

    double xPosBal, xNegBal, czPos, tyPos, czNeg, tyNeg;
    double yBal, yPosBalS, yNegBalS, yPosS, yNegS;
    double qy = 0.005;
    double yUp = 0, yLow = 0, xUpPos = 0, xLowPos = 0, xUpNeg = 0, xLowNeg = 0;
};

#endif
