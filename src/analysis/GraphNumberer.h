#ifndef GraphNumberer_h
#define GraphNumberer_h

#include "core/MovableObject.h"

class Graph;
class ID;

// Orders the vertices of a graph; entry 0 of the result is numbered first. The result belongs to
// the numberer and stays valid until its next number call.
class GraphNumberer : public MovableObject {
  public:
    explicit GraphNumberer(int classTag);
    ~GraphNumberer() override;

    virtual const ID &number(Graph &theGraph, int lastVertex = -1) = 0;
    virtual const ID &number(Graph &theGraph, const ID &lastVertices) = 0;
};

#endif
