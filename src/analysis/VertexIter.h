#ifndef VertexIter_h
#define VertexIter_h

class TaggedObjectStorage;
class TaggedObjectIter;
class Vertex;

// Walks the vertices of a graph in the order of the graph's store (ascending tag for a map).
class VertexIter {
  public:
    explicit VertexIter(TaggedObjectStorage *theStorage);
    virtual ~VertexIter();

    virtual void reset();
    virtual Vertex *operator()();

  private:
    TaggedObjectStorage *myStorage;
    TaggedObjectIter *myIter;
};

#endif
