#ifndef TransformationFE_h
#define TransformationFE_h

#include <vector>

#include "analysis/FE_Element.h"

class DOF_Group;
class Matrix;
class Vector;
class ID;

// The FE element of an element touching a constrained node: each node block of the element
// tangent becomes Ti^T K_ij Tj and each block of the residual Ti^T r_i (Ti the node group's
// transformation, identity where there is none); the equation numbers are the groups' IDs.
class TransformationFE : public FE_Element {
  public:
    TransformationFE(int tag, Element *theElement);
    ~TransformationFE() override;

    const ID &getDOFtags() const override;
    const ID &getID() const override;
    int setID() override;

    const Matrix &getTangent(Integrator *theIntegrator) override;
    const Vector &getResidual(Integrator *theIntegrator) override;
    const Vector &getTangForce(const Vector &x, double fact = 1.0) override;
    // T^T (K, Ki, C or M) T times the reduced share of x; as for the transformation groups' own
    // forces, the factor is not applied (the callers ask for the product itself).
    const Vector &getKForce(const Vector &x, double fact = 1.0) override;
    const Vector &getKiForce(const Vector &x, double fact = 1.0) override;
    const Vector &getDForce(const Vector &x, double fact = 1.0) override;
    const Vector &getMForce(const Vector &x, double fact = 1.0) override;
    void addM_Force(const Vector &accel, double fact = 1.0) override;
    void addD_Force(const Vector &vel, double fact = 1.0) override;
    const Vector &getLastResponse() override;
    void addM_ForceSensitivity(int gradNumber, const Vector &accel, double fact = 1.0) override;
    void addD_ForceSensitivity(int gradNumber, const Vector &vel, double fact = 1.0) override;

    int expandToElement(const Vector &reduced, Vector &full);

  private:
    const Matrix &transformTangent(const Matrix &K);
    // R x_r of the reduced matrix R = T^T K T just formed and the reduced share x_r of x.
    const Vector &forceFromMatrix(const Vector &x);
    void gatherReduced(const Vector &x);

    std::vector<DOF_Group *> theDOFs;
    std::vector<Matrix *> theTransforms;  // each group's T for the call in progress
    ID *reducedID = nullptr;
    Matrix *reducedTangent = nullptr;
    Vector *reducedResidual = nullptr;
    Vector *expandedVector = nullptr;  // element-sized scratch (own)
    int numReducedDOF = 0;
    int numElementDOF;

    static int numTransFE;
    static Matrix **sharedMatrices;
    static Vector **sharedVectors;
};

#endif
