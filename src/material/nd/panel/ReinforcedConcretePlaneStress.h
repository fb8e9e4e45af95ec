#ifndef ReinforcedConcretePlaneStress_h
#define ReinforcedConcretePlaneStress_h

#include "material/nd/panel/PanelMaterial.h"

// Reinforced concrete panel, rotating angle: two steel layers (steel1, steel2, concrete1, concrete2;
// angle1 angle2 rou1 rou2 fpc fy E0 epsc0).
class ReinforcedConcretePlaneStress : public PanelMaterial {
  public:
    static const Layout &layoutData() {
        static const Layout data = {"ReinforcedConcretePlaneStress", 104, 2, 0, false, RatioRule::SmallerAtLeastMinimum, 8,
                                     " ReinforcedConcretePlaneStress::ReinforcedConcretePlaneStress - failed to set appropriate materials tag: ", true};
        return data;
    }

    // The empty form a record is received into.
    ReinforcedConcretePlaneStress() : PanelMaterial(layoutData()) {}

    ReinforcedConcretePlaneStress(int tag, double rho, UniaxialMaterial *const *constituents, const double *parameters)
        : PanelMaterial(tag, layoutData(), rho, constituents, parameters) {}

  protected:
    PanelMaterial *build(int tag, double rho, UniaxialMaterial *const *constituents,
                         const double *parameters) const override {
        return new ReinforcedConcretePlaneStress(tag, rho, constituents, parameters);
    }
};

#endif
