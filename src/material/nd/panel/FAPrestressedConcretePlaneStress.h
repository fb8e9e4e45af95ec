#ifndef FAPrestressedConcretePlaneStress_h
#define FAPrestressedConcretePlaneStress_h

#include "material/nd/panel/PanelMaterial.h"

// Prestressed concrete panel, fixed angle: a tendon and a steel layer (tendon1, steel1, concrete1,
// concrete2; angle1 angle2 rou1 rou2 pstrain fpc fy1 fy2 E0 epsc0).
class FAPrestressedConcretePlaneStress : public PanelMaterial {
  public:
    static const Layout &layoutData() {
        static const Layout data = {"FAPrestressedConcretePlaneStress", 109, 2, 1, true, RatioRule::Own, 10,
                                     " FAPrestressedConcretePlaneStress::FAPrestressedConcretePlaneStress - failed to set appropriate materials tag: ", true};
        return data;
    }

    // The empty form a record is received into.
    FAPrestressedConcretePlaneStress() : PanelMaterial(layoutData()) {}

    FAPrestressedConcretePlaneStress(int tag, double rho, UniaxialMaterial *const *constituents, const double *parameters)
        : PanelMaterial(tag, layoutData(), rho, constituents, parameters) {}

  protected:
    PanelMaterial *build(int tag, double rho, UniaxialMaterial *const *constituents,
                         const double *parameters) const override {
        return new FAPrestressedConcretePlaneStress(tag, rho, constituents, parameters);
    }
};

#endif
