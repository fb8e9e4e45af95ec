#ifndef InitialStateAnalysisWrapper_h
#define InitialStateAnalysisWrapper_h

#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

// Holds a copy of another ND material and passes it the element strain plus an initial strain:
//   eps_wrapped = eps + eps_0.
// eps_0 is taken when the model is reset at the end of an initial-state (gravity) analysis: with the
// initial-state flag on, revertToStart keeps the strain last passed on as eps_0. The elements then
// start again from zero displacements while the wrapped material goes on seeing the strain, and so
// keeps the stresses, of the initial state.
class InitialStateAnalysisWrapper : public NDMaterial {
  public:
    InitialStateAnalysisWrapper(int tag, NDMaterial &mainMaterial, int numDim);
    InitialStateAnalysisWrapper();
    InitialStateAnalysisWrapper(const InitialStateAnalysisWrapper &) = delete;
    InitialStateAnalysisWrapper &operator=(const InitialStateAnalysisWrapper &) = delete;
    ~InitialStateAnalysisWrapper() override;

    const char *classTypeName() const override { return "InitialStateAnalysisWrapper"; }
    double getRho() override;

    // The rate and increment forms stay the base's refusals.
    using NDMaterial::setTrialStrain;
    int setTrialStrain(const Vector &strain) override;
    const Matrix &getTangent() override;
    const Matrix &getInitialTangent() override;
    const Vector &getStress() override;
    const Vector &getStrain() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    NDMaterial *getCopy() override;
    NDMaterial *getCopy(const char *type) override;
    const char *getType() const override;
    int getOrder() const override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &info) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override { return 0; }

    // A Vector of the tag, the wrapped class tag, the number of dimensions and the initial and
    // passed strains; an ID of the wrapped class and database tags; the wrapped material's record.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    int getMainClassTag() const;
    NDMaterial *getWrappedMaterial() const { return wrappedMaterial; }
    const Vector &getInitialStrain() const { return initialStrain; }

  private:
    NDMaterial *wrappedMaterial;  // owned; null when numDim was not 2 or 3
    int numDim;
    Vector initialStrain, passedStrain;
};

#endif
