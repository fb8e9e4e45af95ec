/*
 * Declares the fiber layout rule for an I-section bent about its strong axis, together with its
 * sensitivity to the four dimensions. A section asks for the number of fibers, then for locations
 * and weights. For sensitivities, a parameter is activated first and the derivative methods are
 * called afterwards.
 */
#ifndef WideFlangeSectionIntegration_h
#define WideFlangeSectionIntegration_h

#include "material/section/SectionIntegration.h"

class UniaxialMaterial;
class Parameter;
class Information;

// Wide-flange (I) section of depth d: Nftf strips in each flange (bf x tf) and Nfdw web strips (tw).
class WideFlangeSectionIntegration : public SectionIntegration {
  public:
    WideFlangeSectionIntegration(double d, double tw, double bf, double tf, int Nfdw, int Nftf);
    WideFlangeSectionIntegration();

    int getNumFibers(int kind = 0) override;
    int arrangeFibers(UniaxialMaterial **mats, UniaxialMaterial *steel);
    // zi may be null. If given, it is filled with zeros, because the strips are placed by height
    // alone.
    void getFiberLocations(int nFibers, double *yi, double *zi = nullptr) override;
    void getFiberWeights(int nFibers, double *wt) override;
    SectionIntegration *getCopy() override;
    void getLocationsDeriv(int nFibers, double *dyidh, double *dzidh = nullptr) override;
    void getWeightsDeriv(int nFibers, double *dwtdh) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    bool hasActiveParameter() const override { return parameterID != 0; }

    const char *classTypeName() const override { return "WideFlangeSectionIntegration"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 4; }

  private:
    double d, tw, bf, tf;
    int Nfdw, Nftf;
    // Id of the dimension being differentiated: 1 for d, 2 for tw, 3 for bf, 4 for tf, and 0 for
    // none.
    int parameterID;
};

#endif
