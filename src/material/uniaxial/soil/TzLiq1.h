#ifndef TzLiq1_h
#define TzLiq1_h

#include <memory>

#include "material/uniaxial/soil/LiquefactionRatio.h"
#include "material/uniaxial/soil/TzSimple1.h"

class Domain;
class TimeSeries;

// A t-z spring softened by the pore-pressure ratio of the soil around it: (1 - ru) times the
// TzSimple1 force, ru at most 0.999, following the class's material stage (0 elastic soil,
// ru = 0; 1 ru follows the source). The stage is one value for every TzLiq1.
class TzLiq1 : public TzSimple1 {
  public:
    TzLiq1(int tag, int tzType, double tult, double z50, double dashpot, int solidElem1, int solidElem2,
           Domain *domain);
    TzLiq1(int tag, int tzType, double tult, double z50, double dashpot, Domain *domain,
           std::shared_ptr<TimeSeries> series, int seriesTag);

    int setTrialStrain(double strain, double strainRate = 0.0) override;
    double getStress() override;
    double getTangent() override { return liq.getTangent(); }
    double getDampingTangent() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    UniaxialMaterial *getCopy() override;

    // Refused: the spring reads its pore-pressure ratio from solid elements (or a series) of the
    // domain it was built in, which a material received into an empty form cannot reach.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    const char *classTypeName() const override { return "TzLiq1"; }

    double getAppliedRatio() const { return liq.getAppliedRatio(); }
    static int getLoadStage() { return loadStage; }

  private:
    int solidElem1 = 0, solidElem2 = 0, seriesTag = 0;
    LiquefactionRatio liq;
    static int loadStage;
};

#endif
