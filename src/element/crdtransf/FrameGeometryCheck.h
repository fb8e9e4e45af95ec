#ifndef FrameGeometryCheck_h
#define FrameGeometryCheck_h

class CrdTransf;
class Domain;
class ID;

// Whether a two-node frame element can join the Domain between nodes iNode and jNode: both carry
// ndf DOFs, and a copy of the transformation (plane or spatial) can be set up between them on a
// nonzero length, with a valid orientation. Writes the element's message ("<className>::setDomain
// -- ...") on failure. Nodes missing from the Domain pass: the Domain refuses the element itself.
// The element command makes this check before it builds the element; a restore makes it again
// before a received element joins its model.
bool frameGeometryFits(Domain *theDomain, int iNode, int jNode, int ndf, CrdTransf &prototype, bool space,
                       const char *className);

// The checkSetDomain of a two-node frame element with end nodes nodeTags(0), nodeTags(1) and its own
// transformation: 0 when it can join, -1 with its message when it has no transformation
// ("<className>::setDomain -- element <tag> has no coordinate transformation") or when
// frameGeometryFits refuses it.
int frameElementFits(Domain *theDomain, const ID &nodeTags, int ndf, CrdTransf *crdTransf, bool space,
                     const char *className, int tag);

#endif
