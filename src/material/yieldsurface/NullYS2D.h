#ifndef NullYS2D_h
#define NullYS2D_h

#include "material/yieldsurface/YieldSurface_BC2D.h"

// A surface that is never reached: every force point lies inside (drift -1) and the surface is
// scaled by 1e20, so an element with it stays elastic.
class NullYS2D : public YieldSurface_BC2D {
  public:
    explicit NullYS2D(int tag);
    void Print(TVL_Stream &s, int flag = 0) override;
    YieldSurface_BC *getCopy() override;
    int displaySelf(Renderer &theRenderer, int displayMode, float fact) override;
    using YieldSurface_BC2D::getDrift;
    double getDrift(double x, double y) override { return -1.0; }
    void getGradient(double &gx, double &gy, double x, double y) override;
    double getSurfaceDrift(double x, double y) override { return -1.0; }
    void setExtent() override;
};

#endif
