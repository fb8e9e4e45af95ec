#ifndef FAReinforcedConcretePlaneStress_h
#define FAReinforcedConcretePlaneStress_h

#include "material/nd/panel/PanelMaterial.h"

// Reinforced concrete panel, fixed angle: two steel layers (steel1, steel2, concrete1, concrete2;
// angle1 angle2 rou1 rou2 fpc fy E0 epsc0).
class FAReinforcedConcretePlaneStress : public PanelMaterial {
  public:
    static const Layout &layoutData() {
        static const Layout data = {"FAReinforcedConcretePlaneStress", 105, 2, 0, true, RatioRule::SmallerAtLeastMinimum, 8,
                                     " FAReinforcedConcretePlaneStress::FAReinforcedConcretePlaneStress - failed to set appropriate materials tag: ", true};
        return data;
    }

    // The empty form a record is received into.
    FAReinforcedConcretePlaneStress() : PanelMaterial(layoutData()) {}

    FAReinforcedConcretePlaneStress(int tag, double rho, UniaxialMaterial *const *constituents, const double *parameters)
        : PanelMaterial(tag, layoutData(), rho, constituents, parameters) {}

  protected:
    PanelMaterial *build(int tag, double rho, UniaxialMaterial *const *constituents,
                         const double *parameters) const override {
        return new FAReinforcedConcretePlaneStress(tag, rho, constituents, parameters);
    }
};

#endif
