#ifndef Vertex_h
#define Vertex_h

#include "core/ID.h"
#include "core/TaggedObject.h"

class TVL_Stream;

// A vertex of an undirected graph: a reference back to what it stands for (a node, a DOF group,
// an equation), a weight, a colour, a scratch integer for the graph numberers and the ascending
// list of the tags of its neighbours.
class Vertex : public TaggedObject {
  public:
    Vertex(int tag, int ref, double weight = 0.0, int color = 0);
    ~Vertex() override;

    void Print(TVL_Stream &s, int flag = 0) override;

    virtual void setWeight(double newWeight);
    virtual void setColor(int newColor);
    virtual void setTmp(int newTmp);

    virtual int getRef() const;
    virtual double getWeight() const;
    virtual int getColor() const;
    virtual int getTmp() const;

    // 0 inserted (or own tag, ignored), 1 already present, -1 the list could not grow.
    virtual int addEdge(int otherTag);
    virtual int getDegree() const;
    virtual const ID &getAdjacency() const;

  private:
    int myRef;
    double myWeight;
    int myColor;
    int myTmp;
    ID myAdjacency;
};

#endif
