/*
 * Draws line elements and a node through a renderer that stores calls, then compares the stored
 * calls with positions and values worked out by hand. The element test walks a table of kinds and
 * display modes: a row gets its own two-node model, one element is added, the nodes are displaced,
 * the element is updated, committed and drawn once, and the recorded line is inspected. Adding
 * comes before displacing and updating before drawing, or the expected strains and forces would
 * not arise. The node test needs no element and draws node 2 directly, expecting a point, a text
 * or nothing.
 */
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/beamcolumn/ElasticBeam3d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "core/ID.h"
#include "element/truss_zerolength_joint/CorotTruss.h"
#include "element/truss_zerolength_joint/Truss.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "renderer/PlainMap.h"
#include "renderer/Renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Renderer test double: keeps every drawing call.
class RecordingRenderer : public Renderer {
  public:
    // One record serves lines, points and texts; fields a kind does not fill keep their zero or
    // empty defaults.
    struct Call {
        std::string what;  // "line", "point", "text"
        std::array<double, 3> a{}, b{};
        float v1 = 0, v2 = 0;
        int width = 0, style = 0;
        std::string text;
        char h = 0, v = 0;
    };
    std::vector<Call> calls;
    explicit RecordingRenderer(ColorMap &m) : Renderer("recording", m) {}
    // Pads missing coordinates with 0, so a plane position (5, 0) and a spatial one (5, 0, 0)
    // compare alike; entries past the third are dropped.
    static std::array<double, 3> at(const Vector &p) {
        return {p.Size() > 0 ? p(0) : 0.0, p.Size() > 1 ? p(1) : 0.0, p.Size() > 2 ? p(2) : 0.0};
    }
    int clearImage() override { return 0; }
    int startImage() override { return 0; }
    int doneImage() override { return 0; }
    // The colour-vector forms and the polygons answer -9 and store nothing, so an element that
    // used them would fail the check for exactly one recorded call.
    int drawPoint(const Vector &, const Vector &, int) override { return -9; }
    int drawPoint(const Vector &pos, float value, int width) override {
        Call c;
        c.what = "point"; c.a = at(pos); c.v1 = value; c.width = width;
        calls.push_back(c);
        return 0;
    }
    int drawLine(const Vector &, const Vector &, const Vector &, const Vector &, int, int) override { return -9; }
    int drawLine(const Vector &e1, const Vector &e2, float v1, float v2, int width, int style) override {
        Call c;
        c.what = "line"; c.a = at(e1); c.b = at(e2); c.v1 = v1; c.v2 = v2; c.width = width; c.style = style;
        calls.push_back(c);
        return 0;
    }
    int drawPolygon(const Matrix &, const Matrix &) override { return -9; }
    int drawPolygon(const Matrix &, const Vector &) override { return -9; }
    int drawText(const Vector &pos, const char *text, int, char h, char v) override {
        Call c;
        // The text is copied into a std::string, so the record stays valid after the caller's
        // buffer is gone.
        c.what = "text"; c.a = at(pos); c.text = text; c.h = h; c.v = v;
        calls.push_back(c);
        return 0;
    }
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

Vector vec(std::initializer_list<double> xs) {
    Vector v(static_cast<int>(xs.size()));
    int i = 0;
    for (double x : xs) v(i++) = x;
    return v;
}

// The commit turns the trial displacement into the committed one, from which the expected
// positions X + 10 u are worked out.
void commitDisp(Node *n, const Vector &u) {
    n->setTrialDisp(u);
    n->commitState();
}

// Nodes I (0, 0[, 0]) and J (2, 1[, 0]), committed displacements uI, uJ, and (when asked)
// one eigenvector stored at I only or at both.
struct Fixture {
    Domain domain;
    ElasticMaterial steel{1, 100.0};
    Fixture(int ndm, int eigenAt) {
        const int ndf = ndm == 2 ? 3 : 6;
        Node *i = ndm == 2 ? new Node(1, ndf, 0.0, 0.0) : new Node(1, ndf, 0.0, 0.0, 0.0);
        Node *j = ndm == 2 ? new Node(2, ndf, 2.0, 1.0) : new Node(2, ndf, 2.0, 1.0, 0.0);
        domain.addNode(i);
        domain.addNode(j);
        // The parameter hides the member of the same name, hence this->. deform() reads the member
        // later to choose vectors of 3 or 6 entries, matching ndf.
        this->ndm = ndm;
        if (eigenAt >= 1) {
            i->setNumEigenvectors(1);
            // The rotation entry 0.5 would shift a coordinate by 5 at factor 10, so a rotation
            // drawn as a translation would show at once.
            i->setEigenvectors(1, ndm == 2 ? vec({0.01, 0.02, 0.5}) : vec({0.01, 0.02, 0.03, 0.5, 0.5, 0.5}));
        }
        if (eigenAt >= 2) {
            j->setNumEigenvectors(1);
            j->setEigenvectors(1, ndm == 2 ? vec({0.03, 0.04, 0.7}) : vec({0.03, 0.04, -0.01, 0.7, 0.7, 0.7}));
        }
    }
    int ndm;
    // Displaces the nodes once the elements are in (a bar added later takes the present
    // displacement as its start).
    void deform() {
        Node *i = domain.getNode(1), *j = domain.getNode(2);
        if (ndm == 2) {
            commitDisp(i, vec({0.1, 0.2, 0.5}));
            commitDisp(j, vec({0.3, -0.1, 0.7}));
        } else {
            commitDisp(i, vec({0.1, 0.2, 0.05, 0.5, 0.5, 0.5}));
            commitDisp(j, vec({0.3, -0.1, -0.02, 0.7, 0.7, 0.7}));
        }
    }
};

// Expects nodes 1 and 2 to be in the fixture already. A kind that matches none of the names falls
// through to the spatial beam at the end, so a misspelt name in the table builds that beam.
Element *makeElement(const std::string &kind, Fixture &f) {
    if (kind == "Truss") return new Truss(1, 2, 1, 2, f.steel, 2.0);
    if (kind == "CorotTruss") return new CorotTruss(1, 2, 1, 2, f.steel, 2.0);
    if (kind == "ZeroLength") {
        UniaxialMaterial *mats[1] = {&f.steel};
        ID dirs(1);
        dirs(0) = 0;
        return new ZeroLength(1, 2, 1, 2, vec({1.0, 0.0, 0.0}), vec({0.0, 1.0, 0.0}), 1, mats, dirs);
    }
    if (kind == "ElasticBeam2d") {
        // proto is a local that ends with this call, so the returned beam must not refer back to
        // it; the same holds for mats, dirs and the spatial proto.
        LinearCrdTransf2d proto(1, Vector(2), Vector(2));
        return new ElasticBeam2d(1, 10.0, 1000.0, 50.0, 1, 2, proto);
    }
    // (0, 0, 1) is not parallel to the member axis (2, 1, 0), so the two together can fix the
    // local axes.
    Vector xz = vec({0.0, 0.0, 1.0});
    LinearCrdTransf3d proto(1, xz, Vector(3), Vector(3));
    return new ElasticBeam3d(1, 10.0, 1000.0, 400.0, 30.0, 20.0, 50.0, 1, 2, proto, 0.0, 0);
}

}  // namespace

// Every line element: classes x display modes, factor 10, against the recorded calls.
TEST(DrawSelf, LineElementsAcrossDisplayModes) {
    // The bare node positions, expected where a mode shape is asked for but is not available at
    // both nodes.
    const std::array<double, 3> X1{0, 0, 0}, X2{2, 1, 0};
    struct Case {
        std::string kind;
        int mode;
        int eigenAt;  // nodes holding one eigenvector: 0 none, 1 node I only, 2 both
        // When false, a, b and value are not compared; the row then demands that nothing was
        // recorded.
        bool drawn;
        std::array<double, 3> a, b;
        float value;
    } cases[] = {
        // committed displacements: X + 10 u (rotations never enter)
        {"ElasticBeam2d", 1, 0, true, {1, 2, 0}, {5, 0, 0}, 1.0f},
        {"ElasticBeam2d", 0, 0, true, {1, 2, 0}, {5, 0, 0}, 1.0f},
        {"ElasticBeam2d", -1, 2, true, {0.1, 0.2, 0}, {2.3, 1.4, 0}, 1.0f},
        {"ElasticBeam2d", -1, 0, true, X1, X2, 1.0f},
        {"ElasticBeam2d", -1, 1, true, X1, X2, 1.0f},
        {"ElasticBeam2d", -2, 2, true, X1, X2, 1.0f},
        {"ElasticBeam3d", 2, 0, true, {1, 2, 0.5}, {5, 0, -0.2}, 1.0f},
        {"ElasticBeam3d", -1, 2, true, {0.1, 0.2, 0.3}, {2.3, 1.4, -0.1}, 1.0f},
        {"ElasticBeam3d", -3, 2, true, X1, X2, 1.0f},
        // truss: strain 0.1/5 = 0.02 along (2, 1)/sqrt(5); force A E strain = 2 100 0.02 = 4
        {"Truss", 1, 0, true, {1, 2, 0}, {5, 0, 0}, 4.0f},
        {"Truss", 2, 0, true, {1, 2, 0}, {5, 0, 0}, 0.02f},
        {"Truss", 0, 0, false, {}, {}, 0.0f},
        {"Truss", 3, 0, false, {}, {}, 0.0f},
        {"Truss", -1, 2, true, {0.1, 0.2, 0}, {2.3, 1.4, 0}, 1.0f},
        {"Truss", -1, 1, true, X1, X2, 1.0f},
        {"Truss", -2, 2, true, X1, X2, 1.0f},
        // corotational: the displaced shape whatever the mode
        {"CorotTruss", -1, 2, true, {1, 2, 0}, {5, 0, 0}, 1.0f},
        {"CorotTruss", 3, 0, true, {1, 2, 0}, {5, 0, 0}, 1.0f},
        // zero-length: modes 1 and 2 only, value 0
        {"ZeroLength", 1, 0, true, {1, 2, 0}, {5, 0, 0}, 0.0f},
        {"ZeroLength", 2, 0, true, {1, 2, 0}, {5, 0, 0}, 0.0f},
        {"ZeroLength", -1, 2, false, {}, {}, 0.0f},
        {"ZeroLength", 0, 0, false, {}, {}, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind + " mode " + std::to_string(c.mode) + " eigen " + std::to_string(c.eigenAt));
        // The model is built anew for each row, so no displacement or eigenvector carries over
        // from the row before.
        Fixture f(c.kind == "ElasticBeam3d" ? 3 : 2, c.eigenAt);
        Element *e = makeElement(c.kind, f);
        ASSERT_TRUE(f.domain.addElement(e));
        f.deform();
        // Without this the trusses would not have the strain of the new displacement: (0.2, -0.3)
        // along (2, 1)/sqrt(5) is 0.1/sqrt(5), over the length sqrt(5) gives 0.02.
        e->update();
        e->commitState();
        PlainMap map;
        RecordingRenderer r(map);
        EXPECT_EQ(e->drawSelf(r, c.mode, 10.0f), 0);
        if (!c.drawn) {
            EXPECT_TRUE(r.calls.empty());
            continue;
        }
        // Stops the test here on a wrong count, since calls[0] is read next.
        ASSERT_EQ(r.calls.size(), 1u);
        const auto &call = r.calls[0];
        EXPECT_EQ(call.what, "line");
        for (int k = 0; k < 3; k++) {
            EXPECT_NEAR(call.a[k], c.a[k], 1e-12) << "end I " << k;
            EXPECT_NEAR(call.b[k], c.b[k], 1e-12) << "end J " << k;
        }
        // The values travel as float, so they get a wider tolerance than the double coordinates
        // above.
        EXPECT_NEAR(call.v1, c.value, 1e-6);
        EXPECT_NEAR(call.v2, c.value, 1e-6);
        EXPECT_EQ(call.width, 1);
        EXPECT_EQ(call.style, 1);
    }
}

TEST(DrawSelf, NodeDrawsPointOrTagOrNothing) {
    // Both nodes hold an eigenvector, so mode -1 has one it could use.
    Fixture f(2, 2);
    f.deform();
    Node *n = f.domain.getNode(2);
    struct Case {
        int mode;
        const char *what;
    } cases[] = {{3, "point"}, {1, "point"}, {-1, "text"}, {0, nullptr}, {-2, nullptr}};
    // A positive mode gives a point whose width is the mode itself, -1 gives the tag as text, and
    // 0 and -2 draw nothing but still return 0.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        PlainMap map;
        RecordingRenderer r(map);
        EXPECT_EQ(n->drawSelf(r, c.mode, 10.0f), 0);
        if (c.what == nullptr) {
            EXPECT_TRUE(r.calls.empty());
            continue;
        }
        ASSERT_EQ(r.calls.size(), 1u);
        const auto &call = r.calls[0];
        EXPECT_EQ(call.what, c.what);
        // Node 2 is expected at (2, 1) + 10 (0.3, -0.1) = (5, 0) in mode -1 too, not at (2.3,
        // 1.4), where its eigenvector would put it.
        EXPECT_NEAR(call.a[0], 5.0, 1e-12);
        EXPECT_NEAR(call.a[1], 0.0, 1e-12);
        // The third displacement entry is the rotation 0.7; taken for a coordinate it would give 7
        // here.
        EXPECT_NEAR(call.a[2], 0.0, 1e-12) << "the rotation is not a third coordinate";
        if (call.what == "point") {
            EXPECT_EQ(call.width, c.mode);
            EXPECT_EQ(call.v1, 0.0f);
        } else {
            EXPECT_EQ(call.text, "2");
            EXPECT_EQ(call.h, 'l');
            EXPECT_EQ(call.v, 'b');
        }
    }
}
