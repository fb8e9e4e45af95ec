#ifndef ExperimentalPointRule1D_h
#define ExperimentalPointRule1D_h

class Vector;

// Where along one principal axis g is evaluated: numberOfPoints coordinates between the lower
// and upper bound, measured from the design point in u space.
class ExperimentalPointRule1D {
  public:
    virtual ~ExperimentalPointRule1D() = default;

    // The point nearest the design point: by default the integer part of (n + 1) / 2.
    virtual int getOriginIndex() { return (numberOfPoints + 1) / 2; }
    virtual Vector *getPointCoordinates() { return nullptr; }
    virtual void setRule(int n, double lower, double upper) {
        numberOfPoints = n;
        lowerBound = lower;
        upperBound = upper;
    }
    virtual double getUpperBound() { return upperBound; }
    virtual double getLowerBound() { return lowerBound; }
    virtual double getPointCoord(int i) = 0;
    virtual const char *getType() = 0;
    virtual int getNumberOfPoints() { return numberOfPoints; }
    virtual void setLowerBound(double v) { lowerBound = v; }
    virtual void setUpperBound(double v) { upperBound = v; }
    virtual void setNumberOfPoints(int n) { numberOfPoints = n; }

  protected:
    double lowerBound = 0.0;
    double upperBound = 0.0;
    int numberOfPoints = 0;
};

#endif
