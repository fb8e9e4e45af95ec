#ifndef RAFourSteelRCPlaneStress_h
#define RAFourSteelRCPlaneStress_h

#include "material/nd/panel/PanelMaterial.h"

// Reinforced concrete panel, rotating angle: four steel layers (steel1..steel4, concrete1, concrete2;
// angle1..angle4 rou1..rou4 fpc fy E0 epsc0).
class RAFourSteelRCPlaneStress : public PanelMaterial {
  public:
    static const Layout &layoutData() {
        static const Layout data = {"RAFourSteelRCPlaneStress", 107, 4, 0, false, RatioRule::LargestAtLeastMinimum, 12,
                                     " RAFourSteelRCPlaneStress::RAFourSteelRCPlaneStress - failed to set appropriate concrete material", false};
        return data;
    }

    // The empty form a record is received into.
    RAFourSteelRCPlaneStress() : PanelMaterial(layoutData()) {}

    RAFourSteelRCPlaneStress(int tag, double rho, UniaxialMaterial *const *constituents, const double *parameters)
        : PanelMaterial(tag, layoutData(), rho, constituents, parameters) {}

  protected:
    PanelMaterial *build(int tag, double rho, UniaxialMaterial *const *constituents,
                         const double *parameters) const override {
        return new RAFourSteelRCPlaneStress(tag, rho, constituents, parameters);
    }
};

#endif
