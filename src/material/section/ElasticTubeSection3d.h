#ifndef ElasticTubeSection3d_h
#define ElasticTubeSection3d_h

#include "core/Vector.h"
#include "material/section/ElasticDiagonalSection.h"

class Parameter;

// Thin circular tube of outer diameter d and wall tw: At = pi tw (d - tw), It = pi/4 (ro^4 - ri^4), Jt = 2 It.
// The tangent is constant and diagonal; the flexibility is the diagonal of reciprocals.
class ElasticTubeSection3d : public ElasticDiagonalSection<4> {
  public:
    ElasticTubeSection3d(int tag, double E, double d, double tw, double G);
    ElasticTubeSection3d();
    ~ElasticTubeSection3d() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;
    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    const Vector &getStressResultantSensitivity(int gradNumber, bool conditional) override;
    const Matrix &getInitialTangentSensitivity(int gradNumber) override;

    const char *classTypeName() const override { return "ElasticTubeSection3d"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 4; }

    double tubeA() const { return 3.14159 * tw * (d - tw); }
    double tubeI() const {
        double ro = 0.5 * d, ri = ro - tw;
        return 0.7853975 * (ro * ro * ro * ro - ri * ri * ri * ri);
    }

  private:
    void diagonal(double *k) const override;
    double E, d, tw, G;
    int parameterID;
};

#endif
