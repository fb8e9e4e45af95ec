#ifndef ContinuumDrawing_h
#define ContinuumDrawing_h

class Matrix;
class NDMaterial;
class Node;
class Renderer;
class SectionForceDeformation;

// Corner points of a continuum or shell element as drawn. For display mode >= 0 the
// displaced shape
//   x_a = X_a + fact u_a          (u_a the committed displacement),
// for mode -m the mode shape
//   x_a = X_a + fact phi_a,m      (column m - 1 of the node's eigenvectors)
// when the element's first node holds at least m eigenvectors, else the undeformed X_a.
// `dims` leading components of coordinates, displacements and eigenvectors are used (2 for
// plane elements, whose z stays 0; 3 for solids and shells), never more than a node holds.
class ContinuumDrawing {
  public:
    enum Shape { displaced, modeShape, undeformed };

    // The shape a display mode asks of an element whose first node is `first`; the displaced
    // shape for every display mode when `modes` is false (elements that draw no mode shapes).
    static Shape shapeFor(Node *first, int displayMode, bool modes = true);

    // True when every one of the `count` nodes is there and, for the mode shape, holds the
    // mode: an element draws nothing at all unless this holds (no half-drawn element).
    static bool canPlace(Node *const *nodes, int count, Shape shape, int displayMode);

    // Row `row` of `corners` (columns x, y, z) = node n placed in the shape.
    static void place(Node *n, Shape shape, int displayMode, float fact, int dims, Matrix &corners, int row);

    // Entry i of a point material's stress, of a section's stress resultant; 0 when there is
    // no such entry.
    static double stress(NDMaterial *m, int i);
    static double resultant(SectionForceDeformation *s, int i);

    // How an eight-node brick colours its faces: stress component displayMode - 1 of the
    // listed point materials for display modes 1 and 2 when `stressValues`, else `value`;
    // `undeformedValue` where a mode shape was asked and the first node holds too few modes.
    // Without `modes` every display mode draws the displaced shape.
    struct BrickColours {
        bool stressValues;
        bool modes;
        double value;
        double undeformedValue;
    };

    // The six faces of an eight-node brick, each one polygon of its four corners
    //   (1 2 3 4) (5 6 7 8) (1 4 8 5) (2 3 7 6) (1 2 6 5) (4 3 7 8),
    // coloured at its corners by the point materials 1-4, 5-8, 1 4 8 5, 2 3 7 6, 1 2 6 5 and
    // 3 4 7 8. The sum of the six drawing results; -1, with nothing drawn, when a node is
    // missing or lacks the mode asked.
    static int drawBrickFaces(Renderer &theRenderer, Node *const nodes[8], NDMaterial *const *materials,
                              int displayMode, float fact, const BrickColours &colours);
};

#endif
