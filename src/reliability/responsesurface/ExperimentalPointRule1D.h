#ifndef ExperimentalPointRule1D_h
#define ExperimentalPointRule1D_h

class Vector;

// Where along one principal axis the limit-state function is evaluated: numberOfPoints
// coordinates between lowerBound and upperBound, measured in u space from the design point.
class ExperimentalPointRule1D {
  public:
    ExperimentalPointRule1D() = default;
    virtual ~ExperimentalPointRule1D() = default;

    // Index of the point nearest the design point; the base takes the middle one.
    virtual int getOriginIndex() { return (numberOfPoints + 1) / 2; }
    virtual const Vector *getPointCoordinates() { return nullptr; }
    virtual void setRule(int numPoints, double lower, double upper) {
        numberOfPoints = numPoints;
        lowerBound = lower;
        upperBound = upper;
    }
    virtual double getUpperBound() const { return upperBound; }
    virtual double getLowerBound() const { return lowerBound; }
    virtual double getPointCoord(int i) = 0;
    virtual const char *getType() const = 0;
    virtual int getNumberOfPoints() const { return numberOfPoints; }
    virtual void setLowerBound(double v) { lowerBound = v; }
    virtual void setUpperBound(double v) { upperBound = v; }
    virtual void setNumberOfPoints(int n) { numberOfPoints = n; }

  protected:
    double lowerBound = 0.0;
    double upperBound = 0.0;
    int numberOfPoints = 0;
};

#endif
