/*
 * Declares an integration rule that keeps its own table of points and weights, which the
 * constructor copies entry by entry.
 */
#ifndef UserDefinedBeamIntegration_h
#define UserDefinedBeamIntegration_h

#include "core/Vector.h"
#include "element/beamintegration/BeamIntegration.h"

// Points and weights given by the user (fractions of the length).
class UserDefinedBeamIntegration : public BeamIntegration {
  public:
    // The first nIP entries of pt and wt are taken, paired by index.
    UserDefinedBeamIntegration(int nIP, const Vector &pt, const Vector &wt);
    UserDefinedBeamIntegration();
    ~UserDefinedBeamIntegration() override;

    void getLocations(int numSections, double L, double *xi) override;
    void getWeights(int numSections, double L, double *wt) override;
    BeamIntegration *getCopy() override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    // Same length as wts; getCopy uses the size of pts for both.
    Vector pts;
    Vector wts;
};

#endif
