#ifndef StraightReinfLayer_h
#define StraightReinfLayer_h

#include "core/Vector.h"
#include "material/section/geometry/ReinfLayer.h"

// Bars spaced evenly on the segment from initPosition to finalPosition, both ends carrying a bar
// (a single bar sits at the midpoint).
class StraightReinfLayer : public ReinfLayer {
  public:
    StraightReinfLayer(int matID, int numReinfBars, double reinfBarArea, const Vector &initPosition,
                       const Vector &finalPosition);
    ReinfLayer *getCopy() const override;
    ReinfBar *getReinfBars() const override;
    void Print(TVL_Stream &s, int flag = 0) const override;

  private:
    Vector initPosition, finalPosition;
};

#endif
