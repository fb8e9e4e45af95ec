#ifndef LineElementDrawing_h
#define LineElementDrawing_h

class Node;
class Renderer;
class Vector;

// End points of a line element as drawn: for mode >= 0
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

    // True when the node holds at least m eigenvectors.
    static bool holdsMode(Node *n, int m);
    // One point into p (zeroed first): X + fact u_committed for mode >= 0; for mode -m,
    // X + fact phi_(m-1) when `shape`, else X.
    static void place(Node *n, int displayMode, float fact, int dims, bool shape, Vector &p);
    // The same with the mode-shape test made on this node alone.
    static void place(Node *n, int displayMode, float fact, int dims, Vector &p);
    // Entry k of the committed displacement (mode >= 0) or of eigenvector m-1 (mode -m, when
    // `shape`), 0 when absent: the motion an element combines into points of its own.
    static double motion(Node *n, int displayMode, bool shape, int k);
    // Lines from each node to the next (n - 1 lines, values 1.0), each end placed with the
    // mode-shape test of its own node; the sum of the renderer's results, 0 when a node is missing.
    static int drawChain(Renderer &theRenderer, Node *const *nodes, int n, int displayMode, float fact, int dims);
};

#endif
