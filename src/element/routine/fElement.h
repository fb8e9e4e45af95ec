#ifndef fElement_h
#define fElement_h

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/routine/ElementRoutineBlock.h"

class Matrix;
class Node;

// An element whose stiffness, mass, damping, resisting force and report come from a numbered element
// routine (ElementRoutineBlock.h). The element gathers its nodes' coordinates and response into
// class-wide arrays, fills the routine block, calls the routine with a task code and tangent factors,
// copies its history back and hands the class-wide results out as Matrix / Vector views, one per element
// DOF count (a result is valid until the next routine call of any fElement):
//   K: task 3 with factors (1, 0, 0)     C: task 3 (0, 1, 0)     M: task 5 (0, 0, 1)
//   P = -r - load: task 6
// Routine type 1 elmt01, 2 elmt02, 3 and 4 elmt03, 5 elmt05.
class fElement : public Element {
  public:
    fElement(int tag, int classTag, int routineType, int dataCount, int nodeCount, int ndm, int ndf,
             int committedHistory, int workHistory);
    ~fElement() override;

    // The checks of setDomain (0, or -1 after the message): a routine is linked for the type, the nodes
    // exist with equal dimensions and DOF counts, and the sizes fit the shared arrays.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return connectedNodes.Size(); }
    const ID &getNodeTags() override { return connectedNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return numNodes * ndf; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override { return 0; }
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getDampMatrix() override;
    const Matrix &getMass() override;

    void clearLoads() override;
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override;

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    virtual int invokefRoutine(int inUnit, int outUnit, const double *tangentFactors, int taskCode);
    virtual int fillRoutineInputs(bool withInertia);
    virtual int queryHistorySizes(int taskCode, int outUnit);

  protected:
    double *data;  // the routine's element data (dataCount entries)
    ID connectedNodes;

  private:
    const Matrix &routineMatrix(bool withInertia, const double *factors, int task, bool zeroVector);
    ElementRoutine routine() const;
    bool checkNst(int ready, int invoked) const;

    Vector dataView;
    double *history;  // committed | trial | work
    Node **theNodes;
    double *previousTrial;
    int dataCount;
    int routineType;
    int ndf, numNodes, ndm;
    int committedHistory, workHistory;
    int updateCount;
    Vector *load;
    Matrix *initialStiff;
};

#endif
