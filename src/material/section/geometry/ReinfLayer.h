#ifndef ReinfLayer_h
#define ReinfLayer_h

#include <cmath>

class ReinfBar;
class TVL_Stream;

// A row of equal bars of one material, handed out as ReinfBar objects.
class ReinfLayer {
  public:
    ReinfLayer(int matID, int numBars, double barArea)
        : numReinfBars(numBars), matID(matID), reinfBarDiameter(0.0), reinfBarArea(barArea) {}
    virtual ~ReinfLayer() = default;

    virtual void setNumReinfBars(int n) { numReinfBars = n; }
    virtual void setMaterialID(int id) { matID = id; }
    virtual void setReinfBarDiameter(double d) {
        reinfBarDiameter = d;
        reinfBarArea = std::acos(-1.0) * d * d / 4.0;
    }
    virtual void setReinfBarArea(double a) { reinfBarArea = a; }
    virtual int getNumReinfBars() const { return numReinfBars; }
    virtual int getMaterialID() const { return matID; }
    virtual double getReinfBarDiameter() const { return reinfBarDiameter; }
    virtual double getReinfBarArea() const { return reinfBarArea; }
    virtual ReinfLayer *getCopy() const = 0;
    // New array of getNumReinfBars() bars owned by the caller (delete[]), or null when there are none.
    virtual ReinfBar *getReinfBars() const = 0;
    virtual void Print(TVL_Stream &s, int flag = 0) const = 0;

  protected:
    int numReinfBars;
    int matID;
    double reinfBarDiameter;
    double reinfBarArea;
};

#endif
