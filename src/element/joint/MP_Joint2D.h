#ifndef MP_Joint2D_h
#define MP_Joint2D_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "domain/MP_Constraint.h"

class Domain;
class Node;

// Ties an external node (3 DOFs: x, y, rotation) of a plane joint to the joint's internal node (4 DOFs:
// x, y and two rotations). The external node's translations follow a rigid bar d = X_c - X_r turning with
// the main rotation (2 or 3); with a fixed end its rotation equals the other (auxiliary) rotation:
//   u_c = u_r - d_y theta_main,   v_c = v_r + d_x theta_main,   [theta_c = theta_aux]
// largeDisp 0 keeps the bar as built; otherwise C follows the committed positions, and largeDisp 2
// also pulls the constrained node back to the initial bar length in getConstraint.
class MP_Joint2D : public MP_Constraint {
  public:
    MP_Joint2D(Domain *theDomain, int nodeRetained, int nodeConstrained, int mainDOF, int fixedEnd, int largeDisp);
    MP_Joint2D();
    ~MP_Joint2D() override;

    // False when construction stopped at a check (the message was written); such a constraint has no
    // lists and no matrix and must not join a Domain.
    bool isValid() const { return constraintMatrix != nullptr; }

    int getRetainedNode() const override { return nodeRetained; }
    int getConstrainedNode() const override { return nodeConstrained; }
    const ID &getConstrainedDOF() const override;
    const ID &getRetainedDOFs() const override;
    int applyConstraint(double pseudoTime) override;
    bool isTimeDependent() const override { return largeDisp != 0; }
    const Matrix &getConstraint() override;

    void setDomain(Domain *theDomain) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    void fillMatrix(double dx, double dy);

    int nodeRetained;
    int nodeConstrained;
    int mainDOF;
    int auxDOF;
    int fixedEnd;
    ID *constrainedDOF;
    ID *retainedDOF;
    Node *retainedNodePtr;
    Node *constrainedNodePtr;
    int largeDisp;
    double initialLength;
    Matrix *constraintMatrix;
    Domain *domain;
    // database tags of the two DOF lists and the matrix in the record
    int dbTagConstrained, dbTagRetained, dbTagMatrix;
};

#endif
