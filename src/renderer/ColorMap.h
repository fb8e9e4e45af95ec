#ifndef ColorMap_h
#define ColorMap_h

// Turns a scalar value (a stress, a displacement) into a red, green, blue colour in [0, 1].
class ColorMap {
  public:
    virtual ~ColorMap() = default;
    virtual float getRed(float value) = 0;
    virtual float getGreen(float value) = 0;
    virtual float getBlue(float value) = 0;
    virtual int getRGB(float value, float &red, float &green, float &blue) = 0;
    // Begins an image: adopts the range for it; returns the largest value of the last image.
    virtual float startImage() = 0;
};

#endif
