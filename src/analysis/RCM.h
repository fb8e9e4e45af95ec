#ifndef RCM_h
#define RCM_h

#include "analysis/GraphNumberer.h"

class ID;

// Reverse Cuthill-McKee ordering by breadth-first search (Cuthill and McKee 1969; George 1971):
// positions fill from the end, so the start vertex is numbered last.
class RCM : public GraphNumberer {
  public:
    explicit RCM(bool GPS = false);
    ~RCM() override;

    const ID &number(Graph &theGraph, int lastVertex = -1) override;
    const ID &number(Graph &theGraph, const ID &lastVertices) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    bool allocate(int numVertex);

    int numVertex = -1;
    ID *theRefResult = nullptr;
    bool GPS;
};

#endif
