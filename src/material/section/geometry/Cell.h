#ifndef Cell_h
#define Cell_h

class Vector;
class TVL_Stream;

// A small region of a patch that becomes one fiber (its area at its centroid).
class Cell {
  public:
    virtual ~Cell() = default;
    virtual double getArea() const = 0;
    virtual const Vector &getCentroidPosition() = 0;
    virtual void Print(TVL_Stream &s, int flag = 0) const = 0;
};

#endif
