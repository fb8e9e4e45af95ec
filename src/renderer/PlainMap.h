#ifndef PlainMap_h
#define PlainMap_h

#include "renderer/ColorMap.h"

// 64-colour jet scale (dark blue, cyan, yellow, red, dark red) over a range symmetric about
// zero. The range of image n is [-s, s], s the smaller of the largest value and minus the
// smallest value drawn in image n - 1; the first image is all entry 31.
//   entry = clamp(floor((x - min) 64 / (max - min)) - 1, 0, 63)
// Values that are not finite take entry 31 and are not tracked.
class PlainMap : public ColorMap {
  public:
    PlainMap();
    float getRed(float value) override;
    float getGreen(float value) override;
    float getBlue(float value) override;
    int getRGB(float value, float &red, float &green, float &blue) override;
    float startImage() override;

    // Table index for the value under the current range (no tracking).
    int entryFor(float value) const;
    static const float (&table())[64][3];

  private:
    void track(float value);

    float maxSeen;
    float minSeen;
    float rangeMax;
    float rangeMin;
    int tableSize;
};

#endif
