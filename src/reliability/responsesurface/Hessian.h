#ifndef Hessian_h
#define Hessian_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/analysis/HessianApproximation.h"
#include "reliability/responsesurface/LimitStateAtPoint.h"

class ReliabilityDomain;
class ProbabilityTransformation;
class FunctionEvaluator;
class GradientEvaluator;

// Hessian of g in standard normal space at a design point u* by one-sided differences of the
// u-gradient, column k from a step of u_k alone:
//   H(:, k) = (grad_u g(u* + d_k e_k) - grad_u g(u*)) / d_k,  d_k = perturbation |u*_k|
// (perturbation / 100 where u*_k is zero), then symmetrised. grad_u = J^T grad_x with J = dx/du
// taken once at u*. The reduced Hessian is the curvature matrix of the surface g = 0:
//   A = R H R^T / |grad_u g(u*)|,  R orthonormal with last row u*/|u*|,
// its leading (n-1) x (n-1) block; its eigenpairs are the principal curvatures and directions.
// Finished columns go to "hessian_restart_.out" one by one, so an interrupted computation
// resumes; the file is removed once all columns are done.
class Hessian : public HessianApproximation {
  public:
    Hessian(int size, ReliabilityDomain *theReliabilityDomain, ProbabilityTransformation *theProbabilityTransformation,
            FunctionEvaluator *theGFunEvaluator, GradientEvaluator *theGradGEvaluator, double perturbation);

    const Matrix &getHessianApproximation() override { return theHessian; }
    int setHessianToIdentity(int size) override;
    int updateHessianApproximation(const Vector &uOld, double gOld, const Vector &gradOld, double stepSize,
                                   const Vector &direction, double gNew, const Vector &gradNew) override;

    // Each sets the model to the design point first; 0, or -1 after a message.
    int formHessianByFDM(const Vector &designPoint_x);
    int formReducedHessian(const Vector &designPoint_x);
    int formReducedHessian(const Vector &designPoint_x, const Matrix &hessian);
    const Matrix &getReducedHessian() const { return theReducedHessian; }

    // The orthonormal matrix whose last row is the unit vector e (Gram-Schmidt on the identity
    // from the second-last row upwards); 0, or -1 for an empty or zero e.
    static int getRotationMatrix(const Vector &e, Matrix &R);

    int getSize() const { return sizeOfHessian; }
    double getPerturbation() const { return perturbation; }
    const Vector &getDesignPointU() const { return designPoint_u; }
    const Vector &getGradientU() const { return gradient_u; }
    double getNormOfGradientU() const { return normOfGradientInStandardNormalSpace; }

    static const char *restartFileName() { return "hessian_restart_.out"; }
    static const char *normFileName() { return "normOfGradientInStandardNormalSpace__.out"; }

  private:
    int readRestartFile();
    int appendRestartColumn(int k);
    int designPointImage(const Vector &designPoint_x);
    int gradientAt(const Vector &x, Vector &gradU);
    int gradientAtDesignPoint(const Vector &designPoint_x);
    int formReducedFromHessian();

    ReliabilityDomain *theReliabilityDomain;
    ProbabilityTransformation *theProbabilityTransformation;
    FunctionEvaluator *theGFunEvaluator;
    GradientEvaluator *theGradGEvaluator;
    LimitStateAtPoint theModel;
    double perturbation;
    int sizeOfHessian;
    Matrix theHessian;
    Matrix theReducedHessian;
    Vector designPoint_u;
    Vector gradient_u;
    double normOfGradientInStandardNormalSpace = 0.0;

    Matrix jacobian;     // dx/du at the design point
    Vector gradX, uWork, xWork, gradWork;
    Matrix rotation, rotated;
};

#endif
