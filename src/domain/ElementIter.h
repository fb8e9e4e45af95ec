#ifndef ElementIter_h
#define ElementIter_h

class Element;

// Walk over elements: each call returns the next one, null at the end.
class ElementIter {
  public:
    virtual ~ElementIter() = default;
    virtual Element *operator()() = 0;
};

#endif
