#ifndef SeriesMaterial_h
#define SeriesMaterial_h

#include "material/uniaxial/UniaxialMaterial.h"

// Components in a chain: one common stress, strains that add up to the total strain,
// 1/E_t = sum 1/E_t,i. Each trial strain improves the component strains towards the common
// stress with a few passes of a local Newton iteration on strain compatibility; the global
// solution algorithm completes the convergence when fewer passes are allowed.
class SeriesMaterial : public UniaxialMaterial {
  public:
    SeriesMaterial(int tag, int numMaterials, UniaxialMaterial **theMaterials, int maxIterations = 1,
                   double tolerance = 1.0e-10);
    SeriesMaterial();
    ~SeriesMaterial() override;

    const char *classTypeName() const override { return "SeriesMaterial"; }

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStrain() override { return trialStrain; }
    double getStress() override { return trialStress; }
    double getTangent() override { return trialTangent; }
    double getInitialTangent() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    UniaxialMaterial *getCopy() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // "strains" answers one value per component (id 100); "material n ..." or "component n ..."
    // forwards the remaining words to the n-th component.
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    int getNumMaterials() const { return numMaterials; }
    double getComponentStrain(int i) const { return strain[i]; }

  private:
    static double invert(double x);
    void allocate(int num);
    void release();  // deletes the components and the arrays (the destructor's work)

    double trialStrain, commitStrain;
    double trialStress, commitStress;
    double trialTangent, commitTangent;
    int maxIterations;
    // passes of the stress iteration at the least, whatever the stored limit (the command stores 1)
    static constexpr int minimumPasses = 50;
    double tolerance;
    double *stress;  // componentStress
    double *flex;    // componentFlexibility
    double *strain;  // componentStrain
    double *committedStrain;  // the component strains of the last commit
    // work arrays of the stress iteration: the strains and flexibilities a pass starts from, and
    // its Newton step of the strains
    double *start;
    double *startFlex;
    double *step;
    bool initialFlag;
    int numMaterials;
    UniaxialMaterial **theModels;  // owned copies
};

#endif
