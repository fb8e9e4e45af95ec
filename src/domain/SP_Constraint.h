#ifndef SP_Constraint_h
#define SP_Constraint_h

#include <limits>

#include "domain/DomainComponent.h"

// Single-point constraint: DOF `dof` (from 0) of node `nodeTag` is prescribed the value
//   u = valueR                 (constant)
//   u = lambda * valueR        (not constant: scaled by the load factor lambda at each application)
// Tags are drawn from a class-wide counter that restarts at 0 once no constraint is alive.
class SP_Constraint : public DomainComponent {
  public:
    // Raises the counter of automatic tags past a tag received from a channel, so that a
    // constraint added after a restore never takes the tag of a restored one.
    static void passTag(int tag) {
        if (tag >= nextTag && tag < std::numeric_limits<int>::max()) nextTag = tag + 1;
    }
    // The next tag, counted from 0; at the top of the int range the count stops.
    static int takeTag() { return nextTag < std::numeric_limits<int>::max() ? nextTag++ : nextTag; }
    SP_Constraint(int nodeTag, int dof, double value, bool isConstant);
    explicit SP_Constraint(int classTag);
    ~SP_Constraint() override;

    void Print(TVL_Stream &s, int flag = 0) override;

    virtual int getNodeTag() const;
    virtual int getDof() const;
    virtual int applyConstraint(double loadFactor);
    virtual double getCurrentValue();
    virtual bool hasZeroValue();
    virtual void setLoadPatternTag(int loadPatternTag);
    virtual int getLoadPatternTag() const;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  protected:
    SP_Constraint(int nodeTag, int dof, int classTag);

    int nodeTag;
    int dofNumber;
    double valueR;  // reference value
    double valueC;  // current value
    bool isConstant;
    int loadPatternTag;

  private:
    static int nextTag;
    static int numSPs;
};

#endif
