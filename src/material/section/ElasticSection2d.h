/*
 * Declares the two-resultant elastic section, which adds its properties, parameters and record
 * transfer to a base class that turns stiffnesses into forces, tangent and flexibility.
 */
#ifndef ElasticSection2d_h
#define ElasticSection2d_h

#include "core/Vector.h"
#include "material/section/ElasticDiagonalSection.h"

class Parameter;

// Plane elastic section: N = EA e0, Mz = EI kz.
// The tangent is constant and diagonal; the flexibility is the diagonal of reciprocals.
class ElasticSection2d : public ElasticDiagonalSection<2> {
  public:
    ElasticSection2d(int tag, double E, double A, double I);
    ElasticSection2d();
    ~ElasticSection2d() override = default;

    void Print(TVL_Stream &s, int flag = 0) override;
    SectionForceDeformation *getCopy() override;
    const ID &getType() override;
    const Vector &getStressResultantSensitivity(int gradNumber, bool conditional) override;
    const Matrix &getInitialTangentSensitivity(int gradNumber) override;

    const char *classTypeName() const override { return "ElasticSection2d"; }
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;
    // The range must match the numbers handed out by setParameter and handled in
    // getStressResultantSensitivity.
    bool givesSensitivity(int parameterID) override { return parameterID >= 1 && parameterID <= 3; }

  private:
    // Fills exactly two entries, axial first and bending second, in the order of getType().
    void diagonal(double *k) const override;
    double E, A, I;
    // Number of the parameter to differentiate by; 0, the initial value, selects none and gives
    // zero derivatives.
    int parameterID;
};

#endif
