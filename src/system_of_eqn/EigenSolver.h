#ifndef EigenSolver_h
#define EigenSolver_h

#include "core/MovableObject.h"

class Vector;

// Computes the requested modes of its system's current K (and M) and hands them out by mode
// number 1..numModes.
class EigenSolver : public MovableObject {
  public:
    explicit EigenSolver(int classTag) : MovableObject(classTag) {}
    ~EigenSolver() override = default;

    virtual int solve(int numModes, bool generalized) = 0;
    virtual const Vector &getEigenvector(int mode) = 0;
    virtual double getEigenvalue(int mode) = 0;
    virtual int setSize() = 0;
};

#endif
