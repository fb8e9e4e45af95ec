#ifndef BeamAttachment3D_h
#define BeamAttachment3D_h

class CrdTransf;
class Domain;
class ID;
class Node;

// The set-up of a 3-D beam contact element: the beam ends (6 DOFs), the slave (3 DOFs) and, when
// given, the multiplier node (3 DOFs) in 3-D space; distinct beam ends; a positive radius; a
// transformation that initialises on the beam and gives its local axes (the starting end frames);
// a slave off the centreline, whose first projection gives a regular surface metric.
class BeamAttachment3D {
  public:
    // 0 with the nodes and the end frame Q0 (columns: local axes), or -1 after the message.
    static int attach(Domain *theDomain, const ID &nodeTags, int numNodes, CrdTransf &transf, double radius,
                      double tol, int tag, const char *type, Node **nodes, double Q0[3][3]);
};

#endif
