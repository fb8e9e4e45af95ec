#ifndef TransformationDOF_Group_h
#define TransformationDOF_Group_h

#include <vector>

#include "analysis/DOF_Group.h"

class MP_Constraint;
class SP_Constraint;
class Matrix;
class Vector;
class ID;

// The DOF group of a node with SP constraints or of the constrained node of an MP constraint.
// Reduced unknowns: the node's DOFs not named by the constraint (increasing order), then the
// retained node's retained DOFs; u(node) = T u(reduced), T(i, c) = 1 for a free DOF,
// T(i, free + j) = Ccr(r, j) for the r-th constrained DOF.
// In a chain (the retained node is itself the constrained node of an MP constraint, with
// u(retained) = T_r u(reduced_r)), the retained part is the retained group's whole reduced set:
// u(node) = [L_free | L_ret T_r(retained DOFs, :)] [u_free; u(reduced_r)], L the constraint's
// own T above, so every link of the chain ends on unknowns that have equations or imposed values.
class TransformationDOF_Group : public DOF_Group {
  public:
    TransformationDOF_Group(int tag, Node *theNode, MP_Constraint *mp);
    TransformationDOF_Group(int tag, Node *theNode);
    ~TransformationDOF_Group() override;

    void setID(int index, int value) override;
    using DOF_Group::setID;
    const ID &getID() const override;
    int doneID() override;

    int getNumDOF() const override;
    int getNumFreeDOF() const override;
    int getNumConstrainedDOF() const override;

    const Matrix &getTangent(Integrator *theIntegrator) override;
    const Vector &getUnbalance(Integrator *theIntegrator) override;
    void addM_Force(const Vector &accel, double fact = 1.0) override;
    const Vector &getTangForce(const Vector &disp, double fact = 1.0) override;
    const Vector &getC_Force(const Vector &vel, double fact = 1.0) override;
    const Vector &getM_Force(const Vector &accel, double fact = 1.0) override;

    const Vector &getCommittedDisp() override;
    const Vector &getCommittedVel() override;
    const Vector &getCommittedAccel() override;

    void setNodeDisp(const Vector &u) override;
    void setNodeVel(const Vector &udot) override;
    void setNodeAccel(const Vector &udotdot) override;
    void setNodeResponse(const Vector &u, const Vector &udot, const Vector &udotdot) override;
    void setNodeVelAccel(const Vector &udot, const Vector &udotdot) override;
    void setNodeIncrDisp(const Vector &u) override;
    void setNodeIncrVel(const Vector &udot) override;
    void setNodeIncrAccel(const Vector &udotdot) override;
    void setEigenvector(int mode, const Vector &eigenvalue) override;
    Matrix *getTransformation() override;

    void addM_ForceSensitivity(const Vector &udotdot, double fact = 1.0) override;
    void addD_ForceSensitivity(const Vector &vel, double fact = 1.0) override;
    void addD_Force(const Vector &vel, double fact = 1.0) override;

    const Vector &getDispSensitivity(int gradNumber) override;
    const Vector &getVelSensitivity(int gradNumber) override;
    const Vector &getAccSensitivity(int gradNumber) override;
    int saveDispSensitivity(const Vector &v, int gradNum, int numGrads) override;
    int saveVelSensitivity(const Vector &vdot, int gradNum, int numGrads) override;
    int saveAccSensitivity(const Vector &vdotdot, int gradNum, int numGrads) override;
    int saveSensitivity(const Vector &v, const Vector &vdot, const Vector &vdotdot, int gradNum,
                        int numGrads) override;

    // Registers an SP constraint on one of the node's DOFs (its DOF gets no equation).
    int registerSP(SP_Constraint &theSP);
    // pass 1: write the SP values into the node; other passes, when a retained DOF has no
    // equation: write the constrained DOFs from the retained node's whole trial displacement.
    int setConstrainedDisp(int pass);

    MP_Constraint *getMP() const { return theMP; }
    // true once doneID has completed the reduced layout (a chained group needs its retained
    // group's completed first)
    bool isCompleted() const { return completed; }

  private:
    enum Kind { DISP, VEL, ACCEL };
    void buildTransformation();
    void buildConstraintTransformation(Matrix &L);
    void takeReducedWork();
    void releaseReducedWork();
    void resizeReduced(int numReduced);
    void gatherReduced(const Vector &x);
    void writeNodeResponse(const Vector &x, Kind kind);
    void incrNodeResponse(const Vector &x, Kind kind);
    const Vector &committedResponse(Kind kind);
    const Vector &expand();  // T * reducedVector into the node-sized work vector
    int reducedPosition(int dof) const;

    MP_Constraint *theMP = nullptr;
    Matrix *theTransformation = nullptr;
    Matrix *reducedTangent = nullptr;
    Vector *reducedVector = nullptr;
    ID *reducedID = nullptr;
    Vector *expanded = nullptr;  // node-sized scratch (own)
    int numNodeDOF = 0;
    int numReducedDOF = 0;
    int numFreeNodeDOF = 0;
    int retainedValuesNeeded = -1;
    std::vector<SP_Constraint *> theSPs;

    // Chains: the retained group when it is itself MP-constrained, the constraint's own T
    // (node x (free + retained DOFs)) that the chain's T is composed from, and whether T changes
    // with the state (this constraint or one up the chain is time-dependent).
    TransformationDOF_Group *chainedTo = nullptr;
    Matrix *constraintTransformation = nullptr;
    bool transformationVaries = false;
    bool completed = false;
    // Where each reduced unknown lives: a node and one of its DOFs that no MP constraint names
    // (an own free DOF, or a DOF of the node that ends the chain). A reduced unknown without an
    // equation takes its value from there.
    std::vector<Node *> sourceNodes;
    std::vector<int> sourceDOFs;

    static int numTransDOFs;
    static Matrix **sharedMatrices;
    static Vector **sharedVectors;
};

#endif
