#ifndef Orbison2D_h
#define Orbison2D_h

#include "material/yieldsurface/YieldSurface_BC2D.h"

// Orbison's interaction surface for wide-flange members:
// phi = x^2 + 1.15 y^2 - 0.15 y^6 + 3.67 x^2 y^2 - 1, x = M / Mp, y = P / Py.
class Orbison2D : public YieldSurface_BC2D {
  public:
    Orbison2D(int tag, double xCap, double yCap, YS_Evolution &model);
    void Print(TVL_Stream &s, int flag = 0) override;
    YieldSurface_BC *getCopy() override;
    int displaySelf(Renderer &theRenderer, int displayMode, float fact) override;
    void getGradient(double &gx, double &gy, double x, double y) override;
    double getSurfaceDrift(double x, double y) override;
    void setExtent() override;
};

#endif
