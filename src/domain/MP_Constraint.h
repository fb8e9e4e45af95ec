#ifndef MP_Constraint_h
#define MP_Constraint_h

#include <limits>

#include "domain/DomainComponent.h"

class Matrix;
class ID;

// Multi-point constraint: for every row i,
//   u_c[constrainedDOF(i)] = sum_j C(i, j) u_r[retainedDOF(j)]
// between a constrained and a retained node. Tags come from a class-wide counter that restarts
// at 0 once no constraint is alive.
class MP_Constraint : public DomainComponent {
  public:
    // Raises the counter of automatic tags past a tag received from a channel, so that a
    // constraint added after a restore never takes the tag of a restored one.
    static void passTag(int tag) {
        if (tag >= nextTag && tag < std::numeric_limits<int>::max()) nextTag = tag + 1;
    }
    // The next tag, counted from 0; at the top of the int range the count stops.
    static int takeTag() { return nextTag < std::numeric_limits<int>::max() ? nextTag++ : nextTag; }
    MP_Constraint(int nodeRetain, int nodeConstr, const Matrix &constr, const ID &constrainedDOF,
                  const ID &retainedDOF);
    explicit MP_Constraint(int classTag);
    ~MP_Constraint() override;

    void Print(TVL_Stream &s, int flag = 0) override;

    virtual int getRetainedNode() const;
    virtual int getConstrainedNode() const;
    virtual const ID &getConstrainedDOF() const;
    virtual const ID &getRetainedDOFs() const;
    virtual int applyConstraint(double pseudoTime);
    virtual bool isTimeDependent() const;
    virtual const Matrix &getConstraint();

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int nodeRetained;
    int nodeConstrained;
    Matrix *constraint;
    ID *constrDOF;
    ID *retainDOF;
    int dbTag1, dbTag2;

    static int nextTag;
    static int numMPs;
};

#endif
