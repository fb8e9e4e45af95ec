/*
 * Holds the data of one bar; the default constructor zeroes the scalars and sizes the position, so
 * an array of bars can be created first and filled through the setters afterwards.
 */
#ifndef ReinfBar_h
#define ReinfBar_h

#include "core/Vector.h"

class TVL_Stream;

// One reinforcing bar: an area at a position (y, z).
class ReinfBar {
  public:
    ReinfBar() : matID(0), diameter(0.0), area(0.0), position(2) {}
    virtual ~ReinfBar() = default;
    virtual void Print(TVL_Stream &s, int flag = 0) const;

    void setPosition(const Vector &p) { position = p; }
    void setArea(double a) { area = a; }
    const Vector &getPosition() const { return position; }
    double getArea() const { return area; }

  private:
    int matID;
    double diameter;
    double area;
    Vector position;
};

#endif
