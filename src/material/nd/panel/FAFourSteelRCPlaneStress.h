#ifndef FAFourSteelRCPlaneStress_h
#define FAFourSteelRCPlaneStress_h

#include "material/nd/panel/PanelMaterial.h"

// Reinforced concrete panel, fixed angle: four steel layers (steel1..steel4, concrete1, concrete2;
// angle1..angle4 rou1..rou4 fpc fy E0 epsc0).
class FAFourSteelRCPlaneStress : public PanelMaterial {
  public:
    static const Layout &layoutData() {
        static const Layout data = {"FAFourSteelRCPlaneStress", 106, 4, 0, true, RatioRule::LargestAtLeastMinimum, 12,
                                     " FAFourSteelRCPLaneStress::FAFourSteelRCPlaneStress - failed to set appropriate materials tag:", true};
        return data;
    }

    // The empty form a record is received into.
    FAFourSteelRCPlaneStress() : PanelMaterial(layoutData()) {}

    FAFourSteelRCPlaneStress(int tag, double rho, UniaxialMaterial *const *constituents, const double *parameters)
        : PanelMaterial(tag, layoutData(), rho, constituents, parameters) {}

  protected:
    PanelMaterial *build(int tag, double rho, UniaxialMaterial *const *constituents,
                         const double *parameters) const override {
        return new FAFourSteelRCPlaneStress(tag, rho, constituents, parameters);
    }
};

#endif
