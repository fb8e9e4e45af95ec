#ifndef AMD_h
#define AMD_h

#include "analysis/GraphNumberer.h"
#include "core/ID.h"

// Approximate minimum degree ordering (Amestoy, Davis and Duff 1996) through SuiteSparse AMD.
// The graph's vertex tags must be 0 ... n-1 in iteration order (as in the DOF-group graph).
class AMD : public GraphNumberer {
  public:
    AMD();
    ~AMD() override;

    const ID &number(Graph &theGraph, int lastVertex = -1) override;
    const ID &number(Graph &theGraph, const ID &lastVertices) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // False after a number call whose ordering the library refused (the result is then empty).
    bool lastCallSucceeded() const { return lastOK; }

  private:
    ID theRefResult;
    bool lastOK = true;
};

#endif
