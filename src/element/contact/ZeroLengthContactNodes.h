#ifndef ZeroLengthContactNodes_h
#define ZeroLengthContactNodes_h

class Domain;
class ID;
class Node;

// The node pair of a zero-length contact element: finding both nodes in the domain, and the warning
// when their distance |X2 - X1| exceeds 1e-6 max(|X1|, |X2|) (the element assumes they coincide).
class ZeroLengthContactNodes {
  public:
    // nodes from the domain; false (nodes cleared, a warning for a missing one) without a domain or a node
    static bool find(Domain *theDomain, const ID &tags, Node *nodes[2], const char *className, int tag);
    // the coincidence warning over the first ndm coordinates
    static void checkLength(Node *const nodes[2], int ndm, const char *className, int tag);
};

#endif
