#ifndef LinearSOESolver_h
#define LinearSOESolver_h

#include "core/MovableObject.h"

// Factors the A of its system and computes x; the concrete solver knows its system's storage.
class LinearSOESolver : public MovableObject {
  public:
    explicit LinearSOESolver(int classTag) : MovableObject(classTag) {}
    ~LinearSOESolver() override = default;

    virtual int solve() = 0;
    virtual int setSize() = 0;
    virtual double getDeterminant() { return 1.0; }
};

#endif
