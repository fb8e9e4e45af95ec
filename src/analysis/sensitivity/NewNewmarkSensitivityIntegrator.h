#ifndef NewNewmarkSensitivityIntegrator_h
#define NewNewmarkSensitivityIntegrator_h

#include <vector>

#include "analysis/sensitivity/NewmarkSensitivityIntegrator.h"

// The Newmark sensitivity scheme with its own history: the committed displacement, velocity and
// acceleration sensitivities of every parameter are kept in equation numbering, read from the
// nodes only when the parameter count, the system size or the model changes, and updated by
// every saveSensitivity. The numbers are those of NewmarkSensitivityIntegrator.
class NewNewmarkSensitivityIntegrator : public NewmarkSensitivityIntegrator {
  public:
    NewNewmarkSensitivityIntegrator(int assemble, double gamma, double beta, bool displacementForm = true);
    NewNewmarkSensitivityIntegrator(int assemble, double gamma, double beta, double alphaM, double betaK,
                                    double betaKi, double betaKc, bool displacementForm = true);

    // (re)reads the history when the parameter count or the system size changed, or the model did
    int formIndependentSensitivityRHS() override;
    int saveSensitivity(const Vector &v, int gradNumber, int numGrads) override;
    int updateGradNumber(int gradNumber) override;
    int setUpParameterHistory(int numGrads) override;
    bool acceptsGradNumberUpdate() override { return true; }
    int domainChanged() override;

    int getParameterCount() const { return parameterCount; }

  protected:
    void gatherCommittedSensitivities(int gradNumber) override;

  private:
    int parameterCount = 0;
    int historySize = 0;
    bool modelChanged = true;
    std::vector<Vector> dispSensHistory, velSensHistory, accSensHistory;
};

#endif
