#ifndef ElasticShearSection2d_h
#define ElasticShearSection2d_h

#include "core/Vector.h"
#include "material/section/ElasticDiagonalSection.h"

class Parameter;

// Plane elastic section with shear: N = EA e0, Mz = EI kz, Vy = G alpha A gamma.
// The tangent is constant and diagonal; the flexibility is the diagonal of reciprocals.
class ElasticShearSection2d : public ElasticDiagonalSection<3> {
  public:
    ElasticShearSection2d(int tag, double E, double A, double I, double G, double alpha);
    ElasticShearSection2d();
    ~ElasticShearSection2d() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;
    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    const Vector &getStressResultantSensitivity(int gradNumber, bool conditional) override;
    const Matrix &getInitialTangentSensitivity(int gradNumber) override;

    const char *classTypeName() const override { return "ElasticShearSection2d"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 5; }

  private:
    void diagonal(double *k) const override;
    double E, A, I, G, alpha;
    int parameterID;
};

#endif
