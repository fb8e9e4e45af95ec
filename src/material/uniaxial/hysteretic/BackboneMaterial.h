#ifndef BackboneMaterial_h
#define BackboneMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

class HystereticBackbone;

// Nonlinear elastic material read off a hysteretic backbone: sigma = B(eps), tangent B'(eps), for
// loading and unloading alike (no history).
class BackboneMaterial : public UniaxialMaterial {
  public:
    // The backbone is copied.
    BackboneMaterial(int tag, HystereticBackbone &backbone);
    // The empty form a record is received into (no backbone until then).
    BackboneMaterial();
    ~BackboneMaterial() override;
    BackboneMaterial(const BackboneMaterial &) = delete;
    BackboneMaterial &operator=(const BackboneMaterial &) = delete;

    const char *classTypeName() const override { return "BackboneMaterial"; }
    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return strain; }
    double getStress() override;
    double getTangent() override;
    double getInitialTangent() override;
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    UniaxialMaterial *getCopy() override;
    int setParameter(const char **argv, int argc, Parameter &param) override { return -1; }

    // An ID of 3 (the tag, the backbone's class tag and database tag), a Vector of 1 (the
    // strain), then the backbone's own record.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    HystereticBackbone *backbone;
    double strain;
};

#endif
