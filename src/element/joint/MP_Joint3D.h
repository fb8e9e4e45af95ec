#ifndef MP_Joint3D_h
#define MP_Joint3D_h

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "domain/MP_Constraint.h"

class Domain;
class Node;

// Ties an external node (6 DOFs) of a space joint to the joint's internal node (9 DOFs: translations,
// rotations and three shear-mode rotations 6, 7, 8). With d the bar from the internal to the external
// node, r the unit axis towards the rotation node and a the unit axis towards the displacement node:
//   u_c = u_r + theta_r x d + phi_disp (a x d),    theta_c = theta_r + phi_rot r
// where phi_rot and phi_disp are the retained DOFs rotDOF and dispDOF (columns 6 and 7 of C).
// largeDisp as in MP_Joint2D (the axes follow the committed positions too).
class MP_Joint3D : public MP_Constraint {
  public:
    MP_Joint3D(Domain *theDomain, int nodeRetained, int nodeConstrained, int nodeRotation, int rotDOF,
               int nodeDisplacement, int dispDOF, int largeDisp);
    ~MP_Joint3D() override;

    // False when construction stopped at a check (the message was written).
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
    // No record: the constraint cannot be sent, nor rebuilt on the other side.
    int sendSelf(int, Channel &theChannel) override {
        return theChannel.refuseRecord("MP_Constraint", getTag(), "MP_Joint3D", "it has no record");
    }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  private:
    void fillMatrix(const double d[3]);
    static bool unit(const double v[3], double out[3]);

    int nodeRetained, nodeConstrained, nodeRotation, rotDOF, nodeDisplacement, dispDOF;
    int largeDisp;
    ID *constrainedDOF;
    ID *retainedDOF;
    Node *retainedNodePtr, *constrainedNodePtr, *rotationNodePtr, *displacementNodePtr;
    double rotationAxis[3];
    double displacementAxis[3];
    double initialLength;
    Matrix *constraintMatrix;
    Domain *domain;
};

#endif
