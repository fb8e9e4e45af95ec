#ifndef LineElementDrawing_h
#define LineElementDrawing_h

class Node;
class Renderer;
class Vector;

// End points of a two-node line element as drawn: for mode >= 0
//   p = X + fact u_committed,
// for mode -m the mode shape p = X + fact phi_(m-1) when both nodes hold at least m
// eigenvectors, else the undeformed X. `dims` leading components are used; the rest stay 0.
class LineElementDrawing {
  public:
    // Fills the class-wide end points; false when a node is missing.
    static bool endPoints(Node *nodeI, Node *nodeJ, int displayMode, float fact, int dims);
    // One line between the end points, coloured by the values 1.0 at both ends.
    static int draw(Renderer &theRenderer, Node *nodeI, Node *nodeJ, int displayMode, float fact, int dims);
    static const Vector &endI();
    static const Vector &endJ();
};

#endif
