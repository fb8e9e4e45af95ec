#ifndef Graph_h
#define Graph_h

class Vertex;
class VertexIter;
class TaggedObjectStorage;
class TVL_Stream;

// Undirected graph on which equation orderings are computed: vertices in a tagged-object store,
// each keeping the sorted tags of its neighbours. addEdge(a, b) records both directions.
class Graph {
  public:
    Graph();
    explicit Graph(int numVertices);
    explicit Graph(TaggedObjectStorage &theVerticesStorage);
    virtual ~Graph();

    virtual bool addVertex(Vertex *vertexPtr, bool checkAdjacency = true);
    virtual int addEdge(int vertexTag, int otherVertexTag);

    virtual Vertex *getVertexPtr(int vertexTag);
    virtual VertexIter &getVertices();
    virtual int getNumVertex() const;
    virtual int getNumEdge() const;
    virtual int getFreeTag() const;
    virtual Vertex *removeVertex(int tag, bool removeEdges = true);

    virtual int merge(Graph &other);

    virtual void Print(TVL_Stream &s, int flag = 0);

  private:
    TaggedObjectStorage *myVertices;
    VertexIter *theVertexIter;
    int numEdge;
    int nextFreeTag;
};

TVL_Stream &operator<<(TVL_Stream &s, Graph &theGraph);

#endif
