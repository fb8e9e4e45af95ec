#ifndef ElasticShearSection3d_h
#define ElasticShearSection3d_h

#include "core/Vector.h"
#include "material/section/ElasticDiagonalSection.h"

class Parameter;

// Space elastic section with shear: (N, Mz, Vy, My, Vz, T) = diag(EA, EIz, G alpha A, EIy, G alpha A, GJ) e.
// The tangent is constant and diagonal; the flexibility is the diagonal of reciprocals.
class ElasticShearSection3d : public ElasticDiagonalSection<6> {
  public:
    ElasticShearSection3d(int tag, double E, double A, double Iz, double Iy, double G, double J, double alpha);
    ElasticShearSection3d();
    ~ElasticShearSection3d() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;
    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    const Vector &getStressResultantSensitivity(int gradNumber, bool conditional) override;
    const Matrix &getInitialTangentSensitivity(int gradNumber) override;

    const char *classTypeName() const override { return "ElasticShearSection3d"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 7; }

  private:
    void diagonal(double *k) const override;
    double E, A, Iz, Iy, G, J, alpha;
    int parameterID;
};

#endif
