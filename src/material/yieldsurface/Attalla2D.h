#ifndef Attalla2D_h
#define Attalla2D_h

#include <cmath>

#include "material/yieldsurface/YieldSurface_BC2D.h"

// Attalla, Deierlein and McGuire's polynomial surface
// phi = a1 y^6 + a2 x^6 + a3 y^4 + a4 x^4 + a5 y^2 + a6 x^2 - 1,
// capped near the axial-force axis by the parabolas 10.277 x^2 +- y + 0.02 - 1 (|y| > 0.95).
class Attalla2D : public YieldSurface_BC2D {
  public:
    Attalla2D(int tag, double xCap, double yCap, YS_Evolution &model, double a01 = 0.19, double a02 = 0.54,
              double a03 = -1.4, double a04 = -1.64, double a05 = 2.21, double a06 = 2.1);
    void Print(TVL_Stream &s, int flag = 0) override;
    YieldSurface_BC *getCopy() override;
    int displaySelf(Renderer &theRenderer, int displayMode, float fact) override;
    void getGradient(double &gx, double &gy, double x, double y) override;
    double getSurfaceDrift(double x, double y) override;
    void setExtent() override;
    void customizeInterpolate(double &xi, double &yi, double &xj, double &yj) override;

  private:
    static bool inCap(double x, double y) { return std::abs(x) < std::abs(y) * 0.054029 / 0.95; }
    double a01, a02, a03, a04, a05, a06;
};

#endif
