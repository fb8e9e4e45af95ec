/*
 * Declares a concrete yield-surface section that provides the stiffness hook its base calls on
 * each trial, while the base keeps the deformation, the force and the surface.
 */
#ifndef YS_Section2D01_h
#define YS_Section2D01_h

#include "material/section/yieldsurface/YieldSurfaceSection2d.h"

// Yield-surface section with constant EA and EI.
class YS_Section2D01 : public YieldSurfaceSection2d {
  public:
    YS_Section2D01(int tag, double E, double A, double I, YieldSurface_BC *surface, bool useElastoPlasticTangent);
    void Print(TVL_Stream &s, int flag = 0) override;
    const Matrix &getInitialTangent() override;
    SectionForceDeformation *getCopy() override;
    const char *classTypeName() const override { return "YS_Section2D01"; }

  protected:
    void getSectionStiffness(Matrix &k) override;

  private:
    double E, A, I;
};

#endif
