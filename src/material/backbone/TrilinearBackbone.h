#ifndef TrilinearBackbone_h
#define TrilinearBackbone_h

#include "material/backbone/HystereticBackbone.h"

class Vector;

// Three straight segments from the origin through (e1, s1), (e2, s2), (e3, s3), then flat at s3.
// Every strain below e1, negative ones included, lies on the first segment. The two-segment form
// (e1, s1, e2, s2) takes the given second point as the third and puts the middle one halfway.
class TrilinearBackbone : public HystereticBackbone {
  public:
    TrilinearBackbone(int tag, double e1, double s1, double e2, double s2, double e3, double s3);
    // The empty form a record is received into.
    TrilinearBackbone();
    TrilinearBackbone(int tag, double e1, double s1, double e2, double s2);
    // Null when the break points give a curve that can be evaluated, else the reason it is
    // refused: a non-positive or non-finite first strain, or a segment of zero length.
    static const char *invalidInput(double e1, double s1, double e2, double s2, double e3, double s3);
    static const char *invalidInput(double e1, double s1, double e2, double s2);

    void Print(TVL_Stream &s, int flag = 0) override;
    double getStress(double strain) override;
    double getTangent(double strain) override;
    double getEnergy(double strain) override;
    double getYieldStrain() override { return e1; }
    HystereticBackbone *getCopy() override;
    // "yieldStrain" is parameter 1, with the first break strain as its value.
    int getParameterID(const char *name) override;
    int getParameterValue(int id, double &value) override;
    // One Vector of 10: the tag, then e1, e2, e3, s1, s2, s3, E1, E2, E3.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    static bool slopesMatch(const Vector &data, int tag);
    void checkOrder();

    double E1, E2, E3;
    double e1, e2, e3;
    double s1, s2, s3;
};

#endif
