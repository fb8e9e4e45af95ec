#ifndef RAFourSteelPCPlaneStress_h
#define RAFourSteelPCPlaneStress_h

#include "material/nd/panel/PanelMaterial.h"

// Prestressed concrete panel, rotating angle: two tendon and two steel layers (tendon1, tendon2,
// steel1, steel2, concrete1, concrete2; angle1..angle4 rou1..rou4 pstrain1 pstrain2 fpc fy1 fy2 E0
// epsc0).
class RAFourSteelPCPlaneStress : public PanelMaterial {
  public:
    static const Layout &layoutData() {
        static const Layout data = {"RAFourSteelPCPlaneStress", 111, 4, 2, false, RatioRule::LargestOfPair, 15,
                                     " RAFourSteelPCPLaneStress::RAFourSteelPCPlaneStress - failed to set appropriate materials tag:", true};
        return data;
    }

    // The empty form a record is received into.
    RAFourSteelPCPlaneStress() : PanelMaterial(layoutData()) {}

    RAFourSteelPCPlaneStress(int tag, double rho, UniaxialMaterial *const *constituents, const double *parameters)
        : PanelMaterial(tag, layoutData(), rho, constituents, parameters) {}

  protected:
    PanelMaterial *build(int tag, double rho, UniaxialMaterial *const *constituents,
                         const double *parameters) const override {
        return new RAFourSteelPCPlaneStress(tag, rho, constituents, parameters);
    }
};

#endif
