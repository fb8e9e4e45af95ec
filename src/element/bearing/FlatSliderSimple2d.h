#ifndef FlatSliderSimple2d_h
#define FlatSliderSimple2d_h

#include "element/bearing/SliderBearing2d.h"

// Plane flat slider bearing: friction smoothed by k0 = mu N / uy, no restoring force.
class FlatSliderSimple2d : public SliderBearing2d {
  public:
    FlatSliderSimple2d(int tag, int Nd1, int Nd2, FrictionModel &theFrnModel, double uy,
                       UniaxialMaterial **theMaterials, const Vector &x, const Vector &y, double shearDistI,
                       int addRayleigh, double mass, int maxIter, double tol);
    // An empty bearing that a record fills.
    FlatSliderSimple2d();
    const char *classTypeName() const override { return "FlatSliderSimple2d"; }

  protected:
    double takeGeometry(const Vector &data, double uy) override;
    DrawnPath drawnPath() const override { return DrawnPath::Flat; }
    void printGeometry(TVL_Stream &s) override;

  private:
    double uyValue;
};

#endif
