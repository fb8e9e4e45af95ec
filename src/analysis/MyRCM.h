#ifndef MyRCM_h
#define MyRCM_h

#include "analysis/GraphNumberer.h"

class ID;

// Reverse Cuthill-McKee that reports its work and numbers a group of start vertices last.
class MyRCM : public GraphNumberer {
  public:
    explicit MyRCM(int startVertex = -1);
    ~MyRCM() override;

    const ID &number(Graph &theGraph, int lastVertex = -1) override;
    const ID &number(Graph &theGraph, const ID &lastVertices) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int numVertex = -1;
    ID *theRefResult = nullptr;
    int startVertexTag;
};

#endif
