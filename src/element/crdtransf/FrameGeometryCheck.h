#ifndef FrameGeometryCheck_h
#define FrameGeometryCheck_h

class CrdTransf;
class Domain;

// Whether a two-node frame element can join the Domain between nodes iNode and jNode: both carry
// ndf DOFs, and a copy of the transformation (plane or spatial) can be set up between them on a
// nonzero length, with a valid orientation. Writes the element's message ("<className>::setDomain
// -- ...") on failure. Nodes missing from the Domain pass: the Domain refuses the element itself.
// The element command makes this check before it builds the element; a restore makes it again
// before a received element joins its model.
bool frameGeometryFits(Domain *theDomain, int iNode, int jNode, int ndf, CrdTransf &prototype, bool space,
                       const char *className);

#endif
