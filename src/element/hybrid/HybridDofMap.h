#ifndef HybridDofMap_h
#define HybridDofMap_h

#include <vector>

class Domain;
class ID;
class Node;

// The nodes of an element whose remote partner works on chosen dofs of each node: finds every
// node in the Domain and maps the k-th chosen dof to its place in the element's global dofs (the
// nodes' dofs one after the other). False, with the message naming className and the element tag,
// when a node is missing or a chosen dof lies beyond its node's dofs.
bool mapHybridNodeDofs(const char *className, int eleTag, Domain &theDomain, const ID &nodeTags,
                       const std::vector<ID> &dofLists, std::vector<Node *> &theNodes, ID &basicDofMap,
                       int &numDOF);

#endif
