#ifndef ElasticSection3d_h
#define ElasticSection3d_h

#include "core/Vector.h"
#include "material/section/ElasticDiagonalSection.h"

class Parameter;

// Space elastic section: N = EA e0, Mz = EIz kz, My = EIy ky, T = GJ theta.
// The tangent is constant and diagonal; the flexibility is the diagonal of reciprocals.
class ElasticSection3d : public ElasticDiagonalSection<4> {
  public:
    ElasticSection3d(int tag, double E, double A, double Iz, double Iy, double G, double J);
    ElasticSection3d();
    ~ElasticSection3d() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;
    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    const Vector &getStressResultantSensitivity(int gradNumber, bool conditional) override;
    const Matrix &getInitialTangentSensitivity(int gradNumber) override;

    const char *classTypeName() const override { return "ElasticSection3d"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 6; }

  private:
    void diagonal(double *k) const override;
    double E, A, Iz, Iy, G, J;
    int parameterID;
};

#endif
