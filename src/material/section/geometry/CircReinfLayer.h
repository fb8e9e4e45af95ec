#ifndef CircReinfLayer_h
#define CircReinfLayer_h

#include "core/Vector.h"
#include "material/section/geometry/ReinfLayer.h"

// Bars on a circular arc of radius r about a centre, from initAng to finalAng (degrees, both ends
// carry a bar); the full-circle form spaces n bars 360/n degrees apart.
class CircReinfLayer : public ReinfLayer {
  public:
    CircReinfLayer(int matID, int numReinfBars, double reinfBarArea, const Vector &centerPosition, double arcRadius,
                   double initAng, double finalAng);
    CircReinfLayer(int matID, int numReinfBars, double reinfBarArea, const Vector &centerPosition, double arcRadius);
    ReinfLayer *getCopy() const override;
    ReinfBar *getReinfBars() const override;
    void Print(TVL_Stream &s, int flag = 0) const override;
    double getInitAngle() const { return initAng; }
    double getFinalAngle() const { return finalAng; }

  private:
    Vector centerPosition;
    double arcRadius, initAng, finalAng;
};

#endif
