#ifndef NodeIter_h
#define NodeIter_h

class Node;

// Walk over nodes: each call returns the next one, null at the end.
class NodeIter {
  public:
    virtual ~NodeIter() = default;
    virtual Node *operator()() = 0;
};

#endif
