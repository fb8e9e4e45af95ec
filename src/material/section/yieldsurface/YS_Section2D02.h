/*
 * Declares a yield-surface section that adds two damage values to the base's state: a peak
 * rotation and the stiffness factor derived from it at each commit.
 */
#ifndef YS_Section2D02_h
#define YS_Section2D02_h

#include "material/section/yieldsurface/YieldSurfaceSection2d.h"

// Yield-surface section whose flexural stiffness degrades with the peak plastic rotation:
// EI (1 - peak / maxPlstkRot), floored at 2 % of EI.
class YS_Section2D02 : public YieldSurfaceSection2d {
  public:
    YS_Section2D02(int tag, double E, double A, double I, double maxPlstkRot, YieldSurface_BC *surface,
                   bool useElastoPlasticTangent);
    void Print(TVL_Stream &s, int flag = 0) override;
    const Matrix &getInitialTangent() override;
    SectionForceDeformation *getCopy() override;
    int commitState() override;
    int revertToStart() override;
    const char *classTypeName() const override { return "YS_Section2D02"; }
    double getDegradationFactor() const { return degradationFactor; }

  protected:
    void getSectionStiffness(Matrix &k) override;

  private:
    double E, A, I, maxPlstkRot;
    // Largest absolute plastic strain seen at a commit; it does not fall except through
    // revertToStart.
    double peakPlstkRot = 0.0;
    double degradationFactor = 1.0;
};

#endif
