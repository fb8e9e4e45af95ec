/*
 * Declares a numberer that owns its result array and returns it by reference.
 */
#ifndef SimpleNumberer_h
#define SimpleNumberer_h

#include "analysis/GraphNumberer.h"

class ID;

// The graph's own iteration order.
class SimpleNumberer : public GraphNumberer {
  public:
    SimpleNumberer();
    ~SimpleNumberer() override;

    const ID &number(Graph &theGraph, int lastVertex = -1) override;
    const ID &number(Graph &theGraph, const ID &lastVertices) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    // Starts at -1, which no vertex count equals, so even an empty graph allocates the array
    // first.
    int numVertex = -1;
    ID *theRefResult = nullptr;
};

#endif
