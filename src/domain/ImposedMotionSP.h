#ifndef ImposedMotionSP_h
#define ImposedMotionSP_h

#include "domain/SP_Constraint.h"

class GroundMotion;
class Node;
class Vector;

// A DOF that follows a ground motion of a multi-support pattern: at time t the constraint
// imposes u = u_g(t) and writes v_g(t), a_g(t) into the node's trial velocity and acceleration.
class ImposedMotionSP : public SP_Constraint {
  public:
    ImposedMotionSP(int nodeTag, int dof, int patternTag, int groundMotionTag);
    ImposedMotionSP();
    ~ImposedMotionSP() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    int applyConstraint(double time) override;
    double getCurrentValue() override;
    bool hasZeroValue() override;
    int getGroundMotionTag() const { return groundMotionTag; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int groundMotionTag;
    int patternTag;
    Vector *theNodeResponse;
    double groundDisp;
};

#endif
