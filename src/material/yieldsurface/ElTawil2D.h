#ifndef ElTawil2D_h
#define ElTawil2D_h

#include "material/yieldsurface/YieldSurface_BC2D.h"

// El-Tawil and Deierlein's surface for composite sections, symmetric in the moment: measured from
// the balance point (xBal, yBal), |M / xBal| + (Y / yPosS)^cz - 1 on the compression side and
// |M / xBal| + |Y / yNegS|^ty - 1 on the tension side, with parabolic caps 5 x^2 +- y + 0.005 - 1
// near the axial limits. The surface starts translated by yBal / yPos.
class ElTawil2D : public YieldSurface_BC2D {
  public:
    ElTawil2D(int tag, double xBal, double yBal, double yPos, double yNeg, YS_Evolution &model, double cz = 1.6,
              double ty = 1.9);
    void Print(TVL_Stream &s, int flag = 0) override;
    YieldSurface_BC *getCopy() override;
    int displaySelf(Renderer &theRenderer, int displayMode, float fact) override;
    void getGradient(double &gx, double &gy, double x, double y) override;
    double getSurfaceDrift(double x, double y) override;
    void setExtent() override;
    void customizeInterpolate(double &xi, double &yi, double &xj, double &yj) override;

  private:
    double xBal, yBal, yPosIn, yNegIn;
    double yPosS, yNegS, cz, ty;
    double qy = 0.005;
    double yUp = 0, yLow = 0, xUp = 0, xLow = 0;
};

#endif
