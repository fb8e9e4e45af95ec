#ifndef DOF_Group_h
#define DOF_Group_h

#include "core/TaggedObject.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Node.h"

class Matrix;
class Integrator;
class TVL_Stream;

// Equation-number markers written by the constraint handlers, replaced by the numberers.
#define DOF_FREE_UNNUMBERED -2
#define DOF_NUMBER_LAST -3
#define DOF_FIXED -1
#define DOF_TIED -4

// The analysis-side image of one Node: the equation number of each of its DOFs, its part of the
// tangent and unbalance, and the write-back of solutions into the node's trial state.
// Objects of up to 256 DOF share their tangent and unbalance per size.
class DOF_Group : public TaggedObject {
  public:
    DOF_Group(int tag, Node *theNode);
    DOF_Group(int tag, int numDOF);
    ~DOF_Group() override;

    void Print(TVL_Stream &s, int flag = 0) override;

    virtual void setID(const ID &values);
    virtual void setID(int index, int value);
    virtual const ID &getID() const;
    virtual int doneID();

    virtual int getNodeTag() const;
    virtual int getNumDOF() const;
    virtual int getNumFreeDOF() const;
    virtual int getNumConstrainedDOF() const;

    virtual const Matrix &getTangent(Integrator *theIntegrator);
    virtual void zeroTangent();
    virtual void addMtoTang(double fact = 1.0);
    virtual void addCtoTang(double fact = 1.0);

    virtual const Vector &getUnbalance(Integrator *theIntegrator);
    virtual void zeroUnbalance();
    virtual void addPtoUnbalance(double fact = 1.0);
    virtual void addPIncInertiaToUnbalance(double fact = 1.0);
    // unbalance = the node's load including inertia: zeroUnbalance then addPIncInertiaToUnbalance(1.0)
    // in one pass, to the bit (the transient integrators' unbalance, formed once per node and step).
    virtual void formUnbalanceIncInertia();
    // getUnbalance of a transient integrator for a node group (below): formUnbalanceIncInertia
    // inline, with the unbalance it leaves.
    const Vector &formNodeUnbalanceIncInertia() {
        const Vector &load = myNode->getunbalLoadWithInertia();
        Vector &unbal = *unbalance;
        if (unbal.Size() == 1 && load.Size() == 1)  // one DOF: no loop set-up
            unbal(0) = 0.0 + load(0);
        else
            copyUnbalance(load);
        return unbal;
    }
    virtual void addM_Force(const Vector &accel, double fact = 1.0);

    virtual const Vector &getTangForce(const Vector &disp, double fact = 1.0);
    virtual const Vector &getC_Force(const Vector &vel, double fact = 1.0);
    virtual const Vector &getM_Force(const Vector &accel, double fact = 1.0);

    virtual const Vector &getCommittedDisp();
    virtual const Vector &getCommittedVel();
    virtual const Vector &getCommittedAccel();

    virtual void setNodeDisp(const Vector &u);
    virtual void setNodeVel(const Vector &udot);
    virtual void setNodeAccel(const Vector &udotdot);
    // setNodeDisp, setNodeVel and setNodeAccel in one pass over the node. A group that replaces
    // any of the three replaces this one too.
    virtual void setNodeResponse(const Vector &u, const Vector &udot, const Vector &udotdot);
    // setNodeVel and setNodeAccel in one pass over the node; replaced together with them.
    virtual void setNodeVelAccel(const Vector &udot, const Vector &udotdot);
    virtual void setNodeIncrDisp(const Vector &u);
    virtual void setNodeIncrVel(const Vector &udot);
    virtual void setNodeIncrAccel(const Vector &udotdot);

    virtual void setEigenvector(int mode, const Vector &eigenvalue);
    virtual Matrix *getTransformation();

    virtual void addM_ForceSensitivity(const Vector &udotdot, double fact = 1.0);
    virtual void addD_ForceSensitivity(const Vector &vel, double fact = 1.0);
    virtual void addD_Force(const Vector &vel, double fact = 1.0);

    virtual const Vector &getDispSensitivity(int gradNumber);
    virtual const Vector &getVelSensitivity(int gradNumber);
    virtual const Vector &getAccSensitivity(int gradNumber);
    virtual int saveDispSensitivity(const Vector &v, int gradNum, int numGrads);
    virtual int saveVelSensitivity(const Vector &vdot, int gradNum, int numGrads);
    virtual int saveAccSensitivity(const Vector &vdotdot, int gradNum, int numGrads);
    virtual int saveSensitivity(const Vector &v, const Vector &vdot, const Vector &vdotdot, int gradNum,
                                int numGrads);

    virtual void resetNodePtr();

    void addLocalM_Force(const Vector &accel, double fact = 1.0);

    Node *getNode() const { return myNode; }

    // A node group is a group of this very class (no subclass replaces any of its operations)
    // that stands for a node: the analysis passes over the model then reach its write-backs,
    // unbalance and ID without a virtual call. classify() settles the class when the group
    // joins an AnalysisModel; a group never classified takes the virtual calls.
    void classify();
    bool isNodeGroup() const { return plainGroup && myNode != nullptr; }
    const ID &nodeGroupID() const { return myID; }
    // A node group of one DOF with an ID of one entry (settled with the class and again whenever
    // the ID is replaced): its passes take the one equation and the one entry of its unbalance as
    // numbers.
    bool isOneDOFNodeGroup() const { return oneDOFNodeGroup; }
    int oneDOFEquation() const { return myID(0); }
    // formNodeUnbalanceIncInertia of a one-DOF node group, its one entry returned as well.
    double formOneDOFUnbalanceIncInertia() {
        const double value = 0.0 + myNode->unbalLoadWithInertiaOfOneDOF();
        (*unbalance)(0) = value;
        return value;
    }

  protected:
    // Gathers x at the equation numbers into v (0.0 at negative ones); v has the DOF count.
    void gatherGlobal(const Vector &x, Vector &v) const;
    // unbalance += fact load; -1 when the sizes differ.
    int addToUnbalance(const Vector &load, double fact);

    Vector *unbalance = nullptr;
    Matrix *tangent = nullptr;
    Node *myNode = nullptr;
    ID myID;
    int numDOF;

  private:
    void takeWorkObjects(const char *who);
    // unbalance = 0.0 + load entry by entry for any size, with the message of a size mismatch
    void copyUnbalance(const Vector &load);

    void noteOneDOF() { oneDOFNodeGroup = plainGroup && myNode != nullptr && numDOF == 1 && myID.Size() == 1; }

    bool plainGroup = false;
    bool oneDOFNodeGroup = false;

    static int numDOFs;
    static Matrix **theMatrices;
    static Vector **theVectors;
    static Vector errVect;
};

#endif
