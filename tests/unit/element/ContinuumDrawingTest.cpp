// What the continuum and shell elements hand the renderer: the corner points in the displaced
// or mode shape, the values at the corners, the face order of the bricks, and the refusal of an
// element whose nodes lack the mode asked (nothing drawn).
#include <gtest/gtest.h>
#include <tcl.h>

#include <array>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"
#include "renderer/PlainMap.h"
#include "renderer/Renderer.h"

namespace {

// Renderer test double: keeps every value-coloured polygon, answers `answer` to each.
class PolygonRecorder : public Renderer {
  public:
    // Row i of one drawPolygon call: corners[i] is the point and values[i] its colour value,
    // pushed together so the two vectors keep equal length.
    struct Polygon {
        std::vector<std::array<double, 3>> corners;
        std::vector<double> values;
    };
    // Grows with each value-coloured draw and is never emptied here, so a test that counts
    // polygons clears it before the drawSelf it examines.
    std::vector<Polygon> polygons;
    int others = 0;  // calls of any other drawing operation
    // Returned by the value-coloured drawPolygon. Setting it to 1 makes the sum an element forms
    // from its draw calls visible in what drawSelf returns; with 0 that sum says nothing about how
    // many calls were made.
    int answer = 0;
    explicit PolygonRecorder(ColorMap &m) : Renderer("polygons", m) {}
    int clearImage() override { return 0; }
    int startImage() override { return 0; }
    int doneImage() override { return 0; }
    // The comma operator counts the call and then yields 0, so an unexpected draw does not disturb
    // the element's own return value and shows up only in `others`.
    int drawPoint(const Vector &, const Vector &, int) override { return ++others, 0; }
    int drawPoint(const Vector &, float, int) override { return ++others, 0; }
    int drawLine(const Vector &, const Vector &, const Vector &, const Vector &, int, int) override {
        return ++others, 0;
    }
    int drawLine(const Vector &, const Vector &, float, float, int, int) override { return ++others, 0; }
    // The overload whose second argument is a Matrix counts as an unexpected operation; only the
    // Vector overload below is recorded.
    int drawPolygon(const Matrix &, const Matrix &) override { return ++others, 0; }
    int drawPolygon(const Matrix &pos, const Vector &values) override {
        Polygon p;
        for (int i = 0; i < pos.noRows(); i++) {
            p.corners.push_back({pos(i, 0), pos(i, 1), pos(i, 2)});
            p.values.push_back(values(i));
        }
        // These have to be EXPECT and not ASSERT, because a fatal gtest assertion returns void and
        // this method returns int.
        EXPECT_EQ(pos.noCols(), 3);
        EXPECT_EQ(values.Size(), pos.noRows());
        polygons.push_back(p);
        return answer;
    }
    int drawText(const Vector &, const char *, int, char, char) override { return ++others, 0; }
    int setVRP(float, float, float) override { return 0; }
    int setVPN(float, float, float) override { return 0; }
    int setVUV(float, float, float) override { return 0; }
    int setViewWindow(float, float, float, float) override { return 0; }
    int setClippingPlanes(float, float) override { return 0; }
    int setProjectionMode(const char *) override { return 0; }
    int setFillMode(const char *) override { return 0; }
    int setCOP(float, float, float) override { return 0; }
    int setPortWindow(float, float, float, float) override { return 0; }
};

using Field = std::array<double, 3> (*)(const std::array<double, 3> &);

// Plane field: strains (0.001, 0.002, 0.003), so E = 1000, nu = 0 gives sigma = (1, 2, 1.5).
std::array<double, 3> planeField(const std::array<double, 3> &x) {
    // The shear strain is du/dy + dv/dx = 0.003 + 0, and with G = 1000 / 2 = 500 the shear stress
    // is 1.5. The zero third component also matters: on nodes with three degrees of freedom, as in
    // the u-p quad models, deformed() writes it into the third one.
    return {0.001 * x[0] + 0.003 * x[1], 0.002 * x[1], 0.0};
}
// Solid and shell field: eps11 = 0.002 (sigma11 = 2 with E = 1000, nu = 0), a rigid lift in z.
std::array<double, 3> spaceField(const std::array<double, 3> &x) { return {0.002 * x[0], 0.0, 0.05}; }
// Mode m's shape at a point (two modes: a shear and a stretch).
std::array<double, 3> modeField(int m, const std::array<double, 3> &x) {
    // Any m other than 1 gives the stretch, so callers keep to modes 1 and 2. At (1, 1, 0) mode 1
    // is (0.1, 0, 0.02) and mode 2 is (0, 0.2, 0). On nodes with two degrees of freedom the z part
    // is dropped when the mode is stored.
    return m == 1 ? std::array<double, 3>{0.1 * x[1], 0.0, 0.02 * x[0]} : std::array<double, 3>{0.0, 0.2 * x[0], 0.0};
}

// Shared path of the tests: a Tcl script builds a model around element 1 in the global theDomain,
// the helpers displace its nodes and store mode shapes, drawSelf draws into `r`, and the recorded
// polygons are compared with the same field functions evaluated at the node coordinates. Because
// theDomain outlives a single model, a test that loops over models starts each script with wipe so
// that the node and element tags can be used again.
class ContinuumDrawingTest : public ::testing::Test {
  protected:
    // Declared before `r`, which is constructed from it: members are initialised in declaration
    // order and destroyed in reverse, so the map exists for the recorder's whole life.
    PlainMap map;
    PolygonRecorder r{map};
    Tcl_Interp *interp = nullptr;

    void SetUp() override {
        // The interpreter is new for each test, and the model commands must be registered in it
        // before the first run().
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
    }
    void TearDown() override {
        // The wipe goes through the interpreter, so it has to come before the deletion. It keeps
        // this test's model from staying in theDomain for the next one.
        run("wipe");
        Tcl_DeleteInterp(interp);
    }
    void run(const std::string &script) {
        // ASSERT_EQ returns from this helper only: a script error is recorded with Tcl's message
        // as a failure of the test, while the calling test body goes on to its next statement.
        ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << Tcl_GetStringResult(interp);
    }
    // Pads missing axes with zero so that one field signature serves plane and space models; a
    // plane node at (1, 1) becomes (1, 1, 0).
    static std::array<double, 3> coords(Node *n) {
        const Vector &x = n->getCoordinates();
        return {x(0), x.Size() > 1 ? x(1) : 0.0, x.Size() > 2 ? x(2) : 0.0};
    }
    // Commits the field at every node of element 1 and brings its materials to that state.
    Element *deformed(Field u) {
        // The scripts give the element under test tag 1, which is what this lookup relies on.
        Element *e = theDomain.getElement(1);
        Node **nodes = e->getNodes();
        for (int a = 0; a < e->getNodeCount(); a++) {
            // Sized by the node, since the models use 2, 3, 4 or 6 degrees of freedom. The loop
            // below stops at the smaller of that size and 3, so it neither overruns a plane node
            // nor writes the fourth and later entries of the u-p brick and shell nodes.
            Vector d(nodes[a]->getDofCount());
            const auto v = u(coords(nodes[a]));
            for (int i = 0; i < d.Size() && i < 3; i++) d(i) = v[i];
            nodes[a]->setTrialDisp(d);
            nodes[a]->commitState();
        }
        // Done after the loop so that the element sees the field at all of its nodes and not a
        // half-displaced shape. The commit comes last, so the state it keeps is the one belonging
        // to this field.
        e->update();
        e->getResistingForce();
        e->commitState();
        return e;
    }
    // Stores `count` modes of modeField at the nodes with the given tags.
    void storeModes(const std::vector<int> &tags, int count) {
        for (int t : tags) {
            Node *n = theDomain.getNode(t);
            // The number of modes is set before the first one is stored. Modes count from 1 here,
            // matching the drawSelf convention in which mode -m asks for shape m.
            n->setNumEigenvectors(count);
            for (int m = 1; m <= count; m++) {
                Vector phi(n->getDofCount());
                const auto v = modeField(m, coords(n));
                for (int i = 0; i < phi.Size() && i < 3; i++) phi(i) = v[i];
                n->setEigenvectors(m, phi);
            }
        }
    }
    // Expects polygon p's corners at the element's nodes `order` (0-based) placed at
    // X + fact shape(X) in `dims` axes.
    template <class Shape>
    void expectCorners(const PolygonRecorder::Polygon &p, Element *e, const std::vector<int> &order, double fact,
                       int dims, Shape shape) {
        // The size check comes first because the loop indexes p.corners by positions in `order`; a
        // polygon with too few corners ends the helper here instead of being read past its end.
        ASSERT_EQ(p.corners.size(), order.size());
        for (size_t k = 0; k < order.size(); k++) {
            // `order` holds positions in the element's node list, not node tags: in the face {0,
            // 3, 7, 4}, corner 1 is compared with the element's fourth node.
            const auto X = coords(e->getNodes()[order[k]]);
            const auto u = shape(X);
            // Axes from `dims` upwards must be exactly flat, that is zero, even if the shape has a
            // component there. With planeField, fact 10 and dims 2, the node at (1, 1) is expected
            // at (1 + 10 * 0.004, 1 + 10 * 0.002, 0) = (1.04, 1.02, 0).
            for (int i = 0; i < 3; i++)
                EXPECT_NEAR(p.corners[k][i], i < dims ? X[i] + fact * u[i] : 0.0, 1e-6)
                    << "corner " << k << " axis " << i;
        }
    }
    void expectValues(const PolygonRecorder::Polygon &p, double value) {
        // Loops over what was recorded, so an empty polygon would pass. The corner count is pinned
        // by expectCorners, which the tests call first on the same polygon.
        for (size_t k = 0; k < p.values.size(); k++) EXPECT_NEAR(p.values[k], value, 1e-9) << "corner " << k;
    }
};

// Nodes 1 to 4 run counter-clockwise round the unit square. The script ends with a newline so that
// an element command can be appended directly. With nu = 0 the directions do not couple, so each
// normal stress is just 1000 times its own strain.
const char *planeSquare = "model basic -ndm 2 -ndf 2\nnode 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1\n"
                          "nDMaterial ElasticIsotropic 1 1000.0 0.0\n";
// Nodes 1-4 lie at z = 0 and 5-8 directly above them in the same order. The face index lists of
// the brick test depend on this numbering.
const char *unitCube = "model basic -ndm 3 -ndf 3\n"
                       "node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0\n"
                       "node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1\n"
                       "nDMaterial ElasticIsotropic 1 1000.0 0.0\n";
// Also used for the nine-node shell, whose first four nodes are the corners.
const std::vector<int> quadCorners{0, 1, 2, 3};

}  // namespace

// The plane quads: corners at X + 10 u, values stress component mode - 1 for modes 1-3, else 0.
TEST_F(ContinuumDrawingTest, PlaneQuadsColourTheDisplacedShapeByStress) {
    for (const char *element : {"quad 1 1 2 3 4 1.0 PlaneStress 1", "quadWithSensitivity 1 1 2 3 4 1.0 PlaneStress 1",
                                "enhancedQuad 1 1 2 3 4 PlaneStress 1"}) {
        SCOPED_TRACE(element);
        run(std::string("wipe\n") + planeSquare + "element " + element);
        Element *e = deformed(planeField);
        // Modes 0 and 4 sit just outside the coloured range 1 to 3 on either side and must give 0
        // while still drawing the displaced shape.
        const struct {
            int mode;
            double value;
        } modes[] = {{1, 1.0}, {2, 2.0}, {3, 1.5}, {4, 0.0}, {0, 0.0}};
        for (const auto &m : modes) {
            r.polygons.clear();
            EXPECT_EQ(e->drawSelf(r, m.mode, 10.0f), 0);
            ASSERT_EQ(r.polygons.size(), 1u) << "mode " << m.mode;
            expectCorners(r.polygons[0], e, quadCorners, 10.0, 2, planeField);
            expectValues(r.polygons[0], m.value);
        }
    }
}

// Mode shapes: column m - 1 of the eigenvectors when node 1 holds m modes, else the undeformed
// shape; a node other than node 1 without the mode makes the element draw nothing and fail.
TEST_F(ContinuumDrawingTest, ModeShapesAndTheRefusedDraw) {
    run(std::string(planeSquare) + "element quad 1 1 2 3 4 1.0 PlaneStress 1");
    // The nodes are displaced before negative modes are drawn, so the corner checks below also
    // show that the displacements stay out of a mode drawing.
    Element *e = deformed(planeField);
    // A zero shape reduces expectCorners to the reference coordinates, whatever the factor.
    auto none = [](const std::array<double, 3> &) { return std::array<double, 3>{0, 0, 0}; };

    EXPECT_EQ(e->drawSelf(r, -1, 2.0f), 0);  // no modes anywhere: undeformed
    ASSERT_EQ(r.polygons.size(), 1u);
    expectCorners(r.polygons[0], e, quadCorners, 2.0, 2, none);

    storeModes({1, 2, 4}, 2);  // node 3 holds none
    r.polygons.clear();
    // The refusal must show in two ways: the result is -1, and nothing has reached the renderer,
    // not even a partial polygon.
    EXPECT_EQ(e->drawSelf(r, -1, 2.0f), -1);
    EXPECT_TRUE(r.polygons.empty());

    // Completes the set with the same count as the other nodes, after which the same request
    // succeeds.
    storeModes({3}, 2);
    // For node 3 at (1, 1) with factor 2, mode 1 moves x to 1 + 2 * 0.1 = 1.2, and mode 2 moves y
    // to 1 + 2 * 0.2 = 1.4.
    for (int m : {1, 2}) {
        r.polygons.clear();
        EXPECT_EQ(e->drawSelf(r, -m, 2.0f), 0);
        ASSERT_EQ(r.polygons.size(), 1u);
        expectCorners(r.polygons[0], e, quadCorners, 2.0, 2,
                      [m](const std::array<double, 3> &x) { return modeField(m, x); });
        expectValues(r.polygons[0], 0.0);
    }
    r.polygons.clear();
    EXPECT_EQ(e->drawSelf(r, -3, 2.0f), 0);  // beyond the two modes held
    ASSERT_EQ(r.polygons.size(), 1u);
    expectCorners(r.polygons[0], e, quadCorners, 2.0, 2, none);
}

// The triangle, the constant-pressure quad, the nine-node quad and the u-p quad: their corners
// and their fixed values; the last two draw the displaced shape whatever the mode.
TEST_F(ContinuumDrawingTest, OtherPlaneElements) {
    struct Case {
        std::string model, element;
        // Drawing order as positions in the element's node list. The nine-node quad alternates
        // corners and mid-side nodes, {0, 4, 1, 5, 2, 6, 3, 7}, and its centre node 8 is not part
        // of the outline.
        std::vector<int> order;
        int mode;
        bool modes;   // draws mode shapes (else the displaced shape for a negative mode)
        double value;
    } cases[] = {
        {planeSquare, "Tri31 1 1 2 3 1.0 PlaneStress 1", {0, 1, 2}, 1, true, 0.0},
        {planeSquare, "Tri31 1 1 2 3 1.0 PlaneStress 1", {0, 1, 2}, -1, true, 0.0},
        {planeSquare, "bbarQuad 1 1 2 3 4 1", quadCorners, 2, true, 1.0},
        {planeSquare, "bbarQuad 1 1 2 3 4 1", quadCorners, -2, true, 1.0},
        {std::string(planeSquare) + "node 5 0.5 0; node 6 1 0.5; node 7 0.5 1; node 8 0 0.5; node 9 0.5 0.5\n",
         "nineNodeMixedQuad 1 1 2 3 4 5 6 7 8 9 1", {0, 4, 1, 5, 2, 6, 3, 7}, -1, false, 1.0},
        {"model basic -ndm 2 -ndf 3\nnode 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1\n"
         "nDMaterial ElasticIsotropic 1 1000.0 0.0\n",
         "quadUP 1 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 1e-4", quadCorners, -1, false, 0.0},
        {"model basic -ndm 2 -ndf 3\nnode 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1\n"
         "nDMaterial ElasticIsotropic 1 1000.0 0.0\n",
         "bbarQuadUP 1 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 1e-4", quadCorners, 2, false, 2.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element + " mode " + std::to_string(c.mode));
        run("wipe\n" + c.model + "element " + c.element);
        Element *e = deformed(planeField);
        // Tags are taken from the element itself, so the count follows the class: 3, 4 or 9. The
        // triangle leaves node 4 of the square without modes, which does not matter because that
        // node is not its own.
        std::vector<int> all;
        for (int t = 1; t <= e->getNodeCount(); t++) all.push_back(e->getNodeTags()(t - 1));
        // Modes are stored even for the classes expected to ignore them; otherwise a displaced
        // shape at a negative mode could merely mean there was no mode to draw.
        storeModes(all, 2);
        r.polygons.clear();
        EXPECT_EQ(e->drawSelf(r, c.mode, 3.0f), 0);
        ASSERT_EQ(r.polygons.size(), 1u);
        // Both conditions are needed: bbarQuad at mode -2 is compared with modeField(2), while
        // nineNodeMixedQuad at mode -1 is still compared with the displaced shape.
        if (c.mode < 0 && c.modes)
            expectCorners(r.polygons[0], e, c.order, 3.0, 2,
                          [&c](const std::array<double, 3> &x) { return modeField(-c.mode, x); });
        else
            expectCorners(r.polygons[0], e, c.order, 3.0, 2, planeField);
        expectValues(r.polygons[0], c.value);
    }
}

// The eight-node bricks: six faces in order, each at its corners' places; the values by class.
TEST_F(ContinuumDrawingTest, BrickFacesAndTheirValues) {
    // Listed in the order the faces must be drawn, since polygon f is compared with entry f: z =
    // 0, z = 1, x = 0, x = 1, y = 0, y = 1 on the unit cube.
    const std::vector<std::vector<int>> faces{{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 3, 7, 4},
                                              {1, 2, 6, 5}, {0, 1, 5, 4}, {3, 2, 6, 7}};
    auto none = [](const std::array<double, 3> &) { return std::array<double, 3>{0, 0, 0}; };
    auto mode1 = [](const std::array<double, 3> &x) { return modeField(1, x); };
    // The geometry of unitCube with a fourth degree of freedom per node, which the field and mode
    // helpers leave unwritten.
    const std::string brickUP = "model basic -ndm 3 -ndf 4\n"
                                "node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0\n"
                                "node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1\n"
                                "nDMaterial ElasticIsotropic 1 1000.0 0.0\n";
    // `modeShape` is always checked against mode 1, so a case using it must have mode -1.
    // `undeformed` belongs to the cases asking for mode -2 with one mode held.
    enum Expect { displaced, modeShape, undeformed };
    struct Case {
        std::string model, element;
        int mode;
        int modesHeld;  // modes stored at every node
        Expect shape;
        double value;
    } cases[] = {
        {unitCube, "stdBrick 1 1 2 3 4 5 6 7 8 1", 1, 0, displaced, 2.0},  // sigma11
        {unitCube, "stdBrick 1 1 2 3 4 5 6 7 8 1", 2, 0, displaced, 0.0},  // sigma22
        {unitCube, "stdBrick 1 1 2 3 4 5 6 7 8 1", 3, 0, displaced, 1.0},
        {unitCube, "stdBrick 1 1 2 3 4 5 6 7 8 1", -1, 1, modeShape, 1.0},
        {unitCube, "stdBrick 1 1 2 3 4 5 6 7 8 1", -2, 1, undeformed, 0.0},
        {unitCube, "bbarBrick 1 1 2 3 4 5 6 7 8 1", 1, 0, displaced, 1.0},
        {unitCube, "bbarBrick 1 1 2 3 4 5 6 7 8 1", -2, 1, undeformed, 0.0},
        {unitCube, "bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1", 1, 0, displaced, 1.0},
        {unitCube, "bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1", -1, 1, modeShape, 1.0},
        {unitCube, "bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1", -2, 1, undeformed, 1.0},
        {brickUP, "brickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1.0 1e-4 1e-4 1e-4", 1, 0, displaced, 2.0},
        {brickUP, "brickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1.0 1e-4 1e-4 1e-4", -1, 1, displaced, 1.0},
        {brickUP, "bbarBrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1.0 1e-4 1e-4 1e-4", 4, 0, displaced, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element + " mode " + std::to_string(c.mode));
        run("wipe\n" + c.model + "element " + c.element);
        Element *e = deformed(spaceField);
        if (c.modesHeld > 0) storeModes({1, 2, 3, 4, 5, 6, 7, 8}, c.modesHeld);
        r.polygons.clear();
        // Six calls answering 1 must make drawSelf return 6, which checks that the face results
        // are summed and not overwritten by the last one.
        r.answer = 1;  // the six faces' results are added
        EXPECT_EQ(e->drawSelf(r, c.mode, 4.0f), 6);
        ASSERT_EQ(r.polygons.size(), 6u);
        for (int f = 0; f < 6; f++) {
            SCOPED_TRACE("face " + std::to_string(f + 1));
            // With factor 4 the node at (1, 1, 1) is expected at x = 1 + 4 * 0.002 = 1.008 and z =
            // 1 + 4 * 0.05 = 1.2. As mode shape 1 it would be at x = 1.4 and z = 1.08 instead.
            if (c.shape == displaced) expectCorners(r.polygons[f], e, faces[f], 4.0, 3, spaceField);
            if (c.shape == modeShape) expectCorners(r.polygons[f], e, faces[f], 4.0, 3, mode1);
            if (c.shape == undeformed) expectCorners(r.polygons[f], e, faces[f], 4.0, 3, none);
            expectValues(r.polygons[f], c.value);
        }
    }
    // A node without the mode: the brick draws no face at all.
    run("wipe\n" + std::string(unitCube) + "element stdBrick 1 1 2 3 4 5 6 7 8 1");
    Element *e = deformed(spaceField);
    // Only node 8 is left out, and the wipe above has replaced the nodes that held modes in the
    // earlier cases.
    storeModes({1, 2, 3, 4, 5, 6, 7}, 1);
    r.polygons.clear();
    EXPECT_EQ(e->drawSelf(r, -1, 4.0f), -1);
    // Node 8 is not a corner of the first face {0, 1, 2, 3}, so an empty list shows that the mode
    // is checked at all eight nodes before the first face is drawn.
    EXPECT_TRUE(r.polygons.empty());
}

// The shells: the polygon of the four corners in space; values the section resultant
// mode - 1 (N11 = E h eps11 = 1000 0.1 0.002 = 0.2 under the field) up to the last mode each
// class colours by, else 0; mode shapes with values 0.
TEST_F(ContinuumDrawingTest, ShellCornerPolygons) {
    // One nine-node model serves both shells: the four-node class uses the corners and leaves
    // nodes 5 to 9 unconnected.
    const std::string square = "model basic -ndm 3 -ndf 6\n"
                               "node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0\n"
                               "node 5 0.5 0 0; node 6 1 0.5 0; node 7 0.5 1 0; node 8 0 0.5 0; node 9 0.5 0.5 0\n"
                               "section ElasticMembranePlateSection 1 1000.0 0.0 0.1\n";
    auto mode1 = [](const std::array<double, 3> &x) { return modeField(1, x); };
    struct Case {
        std::string element;
        int mode;
        // Only N11 is nonzero under spaceField, because the lift in z is uniform and nu = 0 adds
        // no transverse force; hence 0.2 for mode 1 and 0 for mode 8.
        double value;
    } cases[] = {
        {"ShellMITC4 1 1 2 3 4 1", 1, 0.2},      {"ShellMITC4 1 1 2 3 4 1", 8, 0.0},
        {"ShellMITC4 1 1 2 3 4 1", 9, 0.0},      {"ShellMITC4 1 1 2 3 4 1", -1, 0.0},
        {"ShellNL 1 1 2 3 4 5 6 7 8 9 1", 1, 0.2}, {"ShellNL 1 1 2 3 4 5 6 7 8 9 1", 8, 0.0},
        {"ShellNL 1 1 2 3 4 5 6 7 8 9 1", -1, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element + " mode " + std::to_string(c.mode));
        run("wipe\n" + square + "element " + c.element);
        Element *e = deformed(spaceField);
        storeModes({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
        r.polygons.clear();
        EXPECT_EQ(e->drawSelf(r, c.mode, 5.0f), 0);
        ASSERT_EQ(r.polygons.size(), 1u);
        if (c.mode < 0)
            expectCorners(r.polygons[0], e, quadCorners, 5.0, 3, mode1);
        else
            expectCorners(r.polygons[0], e, quadCorners, 5.0, 3, spaceField);
        expectValues(r.polygons[0], c.value);
    }
    // a mode beyond those the nodes hold (-3 with two): the reference corners
    auto none = [](const std::array<double, 3> &) { return std::array<double, 3>{0, 0, 0}; };
    for (const char *element : {"ShellMITC4 1 1 2 3 4 1", "ShellNL 1 1 2 3 4 5 6 7 8 9 1"}) {
        SCOPED_TRACE(std::string(element) + " mode -3");
        run("wipe\n" + square + "element " + element);
        Element *e = deformed(spaceField);
        // Two modes are held and the third is asked for, so node 1 lacks it too. This is the
        // fallback to the reference shape with result 0, not the refusal.
        storeModes({1, 2, 3, 4, 5, 6, 7, 8, 9}, 2);
        r.polygons.clear();
        EXPECT_EQ(e->drawSelf(r, -3, 5.0f), 0);
        ASSERT_EQ(r.polygons.size(), 1u);
        expectCorners(r.polygons[0], e, quadCorners, 5.0, 3, none);
        expectValues(r.polygons[0], 0.0);
    }
}

// The classes that draw nothing answer 0 in every mode.
TEST_F(ContinuumDrawingTest, ClassesThatDrawNothing) {
    // Extends unitCube with mid-edge nodes: 9-12 on the bottom edges, 13-16 on the top edges and
    // 17-20 on the vertical ones.
    const std::string cube20 = std::string(unitCube) +
                               "node 9 0.5 0 0; node 10 1 0.5 0; node 11 0.5 1 0; node 12 0 0.5 0\n"
                               "node 13 0.5 0 1; node 14 1 0.5 1; node 15 0.5 1 1; node 16 0 0.5 1\n"
                               "node 17 0 0 0.5; node 18 1 0 0.5; node 19 1 1 0.5; node 20 0 1 0.5\n";
    const std::string cube4 = "model basic -ndm 3 -ndf 4\n"
                              "node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0\n"
                              "node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1\n"
                              "nDMaterial ElasticIsotropic 1 1000.0 0.0\n";
    const std::string square3 = "model basic -ndm 2 -ndf 3\nnode 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1\n"
                                "nDMaterial ElasticIsotropic 1 1000.0 0.0\n";
    // Each pair is the model script followed by the element command, which are joined after a
    // wipe.
    const std::string cases[][2] = {
        {cube20, "20NodeBrick 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 1"},
        {planeSquare, "SSPquad 1 1 2 3 4 1 PlaneStrain 1.0"},
        {square3, "SSPquadUP 1 1 2 3 4 1 1.0 2.2e6 1.0 1e-4 1e-4 0.6 2e-6"},
        {unitCube, "SSPbrick 1 1 2 3 4 5 6 7 8 1"},
        {cube4, "SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1.0 1e-4 1e-4 1e-4 0.6 2e-6"},
        {unitCube, "SurfaceLoad 1 1 2 3 4 4.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c[1]);
        run("wipe\n" + c[0] + "element " + c[1]);
        Element *e = theDomain.getElement(1);
        // Checked before use because the lookup result is dereferenced right below; this test does
        // not go through deformed(), so the element is drawn as built.
        ASSERT_NE(e, nullptr);
        // Mode -1 is included although no eigenvectors are stored: these classes must answer 0
        // there as well, not the -1 of a refused draw.
        for (int mode : {1, 2, 0, -1}) EXPECT_EQ(e->drawSelf(r, mode, 5.0f), 0);
        EXPECT_TRUE(r.polygons.empty());
        // Together with the empty polygon list this covers the recorder's point, line, text and
        // polygon calls. Neither record is reset between cases, so a stray draw also fails the
        // cases after it; the first one reported is the culprit.
        EXPECT_EQ(r.others, 0);
    }
}
