#ifndef SingleFPSimple2d_h
#define SingleFPSimple2d_h

#include "element/bearing/SliderBearing2d.h"

// Plane single friction pendulum bearing: a slider on a concave surface of radius R, pivot height h,
// effective radius Reff = R - h; restoring stiffness N / Reff on top of the friction.
class SingleFPSimple2d : public SliderBearing2d {
  public:
    SingleFPSimple2d(int tag, int Nd1, int Nd2, FrictionModel &theFrnModel, double R, double h, double uy,
                     UniaxialMaterial **theMaterials, const Vector &x, const Vector &y, double shearDistI,
                     int addRayleigh, double mass, int maxIter, double tol);
    // An empty bearing that a record fills.
    SingleFPSimple2d();
    const char *classTypeName() const override { return "SingleFPSimple2d"; }

  protected:
    int geometryLength() const override { return 2; }
    void fillGeometry(Vector &data) const override;
    bool geometryAcceptable(const Vector &data, int tag) const override;
    double takeGeometry(const Vector &data, double uy) override;
    DrawnPath drawnPath() const override { return DrawnPath::Pendulum; }
    void printGeometry(TVL_Stream &s) override;

  private:
    double R, h, uyValue;
};

#endif
