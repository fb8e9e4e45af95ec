#ifndef FAFourSteelPCPlaneStress_h
#define FAFourSteelPCPlaneStress_h

#include "material/nd/panel/PanelMaterial.h"

// Prestressed concrete panel, fixed angle: two tendon and two steel layers (tendon1, tendon2, steel1,
// steel2, concrete1, concrete2; angle1..angle4 rou1..rou4 pstrain1 pstrain2 fpc fy1 fy2 E0 epsc0).
class FAFourSteelPCPlaneStress : public PanelMaterial {
  public:
    static const Layout &layoutData() {
        static const Layout data = {"FAFourSteelPCPlaneStress", 110, 4, 2, true, RatioRule::LargestOfPair, 15,
                                     " FAFourSteelPCPLaneStress::FAFourSteelPCPlaneStress - failed to set appropriate materials tag:", true};
        return data;
    }

    // The empty form a record is received into.
    FAFourSteelPCPlaneStress() : PanelMaterial(layoutData()) {}

    FAFourSteelPCPlaneStress(int tag, double rho, UniaxialMaterial *const *constituents, const double *parameters)
        : PanelMaterial(tag, layoutData(), rho, constituents, parameters) {}

  protected:
    PanelMaterial *build(int tag, double rho, UniaxialMaterial *const *constituents,
                         const double *parameters) const override {
        return new FAFourSteelPCPlaneStress(tag, rho, constituents, parameters);
    }
};

#endif
