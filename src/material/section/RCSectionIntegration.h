#ifndef RCSectionIntegration_h
#define RCSectionIntegration_h

#include "material/section/SectionIntegration.h"

class UniaxialMaterial;
class Parameter;
class Information;

// Rectangular reinforced-concrete section b x d: Nfcore core strips (with their side cover), Nfcover
// strips in each of the top and bottom covers, and Nfs steel layers (top, bottom and Nfs-2 side layers
// of two bars of Aside each). Concrete areas add up to b*d; steel lies on top of the concrete.
class RCSectionIntegration : public SectionIntegration {
  public:
    RCSectionIntegration(double d, double b, double Atop, double Abottom, double Aside, double cover, int Nfcore,
                         int Nfcover, int Nfs);
    RCSectionIntegration();

    int getNumFibers(int kind = 0) override;
    int arrangeFibers(UniaxialMaterial **mats, UniaxialMaterial *core, UniaxialMaterial *cover,
                      UniaxialMaterial *steel);
    void getFiberLocations(int nFibers, double *yi, double *zi = nullptr) override;
    void getFiberWeights(int nFibers, double *wt) override;
    SectionIntegration *getCopy() override;
    void getLocationsDeriv(int nFibers, double *dyidh, double *dzidh = nullptr) override;
    void getWeightsDeriv(int nFibers, double *dwtdh) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    bool hasActiveParameter() const override { return parameterID != 0; }

    const char *classTypeName() const override { return "RCSectionIntegration"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    // the fiber locations and areas move with every dimension
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 7; }

  private:
    void rates(double &dd, double &db, double &dAtop, double &dAbottom, double &dAside, double &dcover) const;
    double d, b, Atop, Abottom, Aside, cover;
    int Nfcore, Nfcover, Nfs;
    int parameterID;
};

#endif
