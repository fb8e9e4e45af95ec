#ifndef NewStaticSensitivityIntegrator_h
#define NewStaticSensitivityIntegrator_h

#include "analysis/sensitivity/StaticSensitivityIntegrator.h"

// The static pseudo-load of StaticSensitivityIntegrator for drivers that set the gradient
// number themselves (the reliability and random-vibration analyses): it accepts
// updateGradNumber and a (trivial) parameter history.
class NewStaticSensitivityIntegrator : public StaticSensitivityIntegrator {
  public:
    NewStaticSensitivityIntegrator(AnalysisModel *theModel, LinearSOE *theSOE);

    int updateGradNumber(int gradNumber) override;
    int setUpParameterHistory(int numGrads) override;
    bool acceptsGradNumberUpdate() override { return true; }
    void Print(TVL_Stream &s, int flag = 0) override;
};

#endif
