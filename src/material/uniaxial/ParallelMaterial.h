#ifndef ParallelMaterial_h
#define ParallelMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Components side by side: each takes the whole strain, sigma = sum sigma_i, E_t = sum E_t,i.
class ParallelMaterial : public UniaxialMaterial {
  public:
    ParallelMaterial(int tag, int numMaterials, UniaxialMaterial **theMaterials);
    ParallelMaterial();
    ~ParallelMaterial() override;

    const char *classTypeName() const override { return "ParallelMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStrainRate() override { return trialStrainRate; }
    double getStress() override;
    double getTangent() override;
    double getInitialTangent() override;
    double getDampingTangent() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // "stresses" answers one value per component (id 100); "material n ..." or "component n ..."
    // forwards the remaining words to the n-th component.
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

  private:
    void release();  // deletes the components and their array (the destructor's work)

    double trialStrain;
    double trialStrainRate;
    int numMaterials;
    UniaxialMaterial **theModels;  // owned copies
};

#endif
