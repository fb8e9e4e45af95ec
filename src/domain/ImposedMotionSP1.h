#ifndef ImposedMotionSP1_h
#define ImposedMotionSP1_h

#include "domain/SP_Constraint.h"

// A DOF whose displacement follows a ground motion of a multi-support pattern: u = u_g(t).
// Unlike ImposedMotionSP the node's velocity and acceleration are left to the integrator.
class ImposedMotionSP1 : public SP_Constraint {
  public:
    ImposedMotionSP1(int nodeTag, int dof, int patternTag, int groundMotionTag);
    ImposedMotionSP1();
    ~ImposedMotionSP1() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    int applyConstraint(double time) override;
    double getCurrentValue() override;
    bool hasZeroValue() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int groundMotionTag;
    int patternTag;
    double groundDisp;
};

#endif
