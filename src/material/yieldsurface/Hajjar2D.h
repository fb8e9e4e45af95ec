#ifndef Hajjar2D_h
#define Hajjar2D_h

#include "material/yieldsurface/YieldSurface_BC2D.h"

// Hajjar and Gourley's surface for concrete-filled steel tubes (outer D x b, wall t, core fc,
// wall fy): phi = c1 x^2 + c2 y^2 + c3 x^2 y^2 - 1, the coefficients fitted in D/t and fc/fy,
// the capacities from the plastic stress blocks, the surface centred at the section's plastic
// centroid (0, centroidY).
class Hajjar2D : public YieldSurface_BC2D {
  public:
    Hajjar2D(int tag, YS_Evolution &model, double D, double b, double t, double fc, double fy);
    void Print(TVL_Stream &s, int flag = 0) override;
    YieldSurface_BC *getCopy() override;
    int displaySelf(Renderer &theRenderer, int displayMode, float fact) override;
    void getGradient(double &gx, double &gy, double x, double y) override;
    double getSurfaceDrift(double x, double y) override;
    void setExtent() override;

    // Refusal reason for inputs that give no section, or null.
    static const char *invalidInput(double D, double b, double t, double fc, double fy);
    double getC(int i) const { return i == 1 ? c1 : (i == 2 ? c2 : c3); }
    double getCentroidY() const { return centroidY; }

  private:
    double D, b, t, fc, fy;
    double centroidY = 0, c1 = 0, c2 = 0, c3 = 0;
};

#endif
