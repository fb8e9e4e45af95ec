#ifndef WrapperElement_h
#define WrapperElement_h

#include "domain/Element.h"
#include "interpreter/RoutineRecords.h"

class Matrix;

// An element whose behaviour is an element routine loaded at run time. Every element operation
// becomes one routine call on the element's record with a switch code (1 commit, 2 revert to last
// commit, 3 form tangent and resisting force, 4 form mass, 5 revert to start). The tangent array holds
// the mass after getMass until the next update. The element owns its record and the record's arrays
// (allocated by the routine through TVL_AllocateElementArrays).
class WrapperElement : public Element {
  public:
    WrapperElement(const char *typeName, ElementRoutineRecord *record);
    ~WrapperElement() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    void setDomain(Domain *theDomain) override;

    int getNodeCount() const override;
    const ID &getNodeTags() override;
    Node **getNodes() override;
    int getDofCount() override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;
    bool isSubdomainElement() override { return false; }

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getMass() override;

    void clearLoads() override {}
    int addLoad(ElementalLoad *load, double loadFactor) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector &accel) override { return -1; }
    const Vector &getResistingForce() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int callRoutine(int isw);

    char *typeName;
    ElementRoutineRecord *record;
    Node **theNodes;
    double *residual;
    double *tangent;
    Matrix *initialStiff;

    // Shared views re-pointed on every use: valid until the next call on any wrapper element.
    static ID nodeTagsView;
    static Matrix tangentView;
    static Vector residualView;
};

// Releases a record and the arrays allocated for it (adapter material records included).
void releaseElementRoutineRecord(ElementRoutineRecord *record);

#endif
