// The drawing of the joint, link, bearing, hybrid, updated-Lagrangian and yield-surface classes
// against a renderer that records every call: what each class hands the renderer, what it
// returns, and that a second redraw allocates nothing.
#include "../core/AllocationCounter.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/ElastomericBearing2d.h"
#include "element/bearing/FlatSliderSimple2d.h"
#include "element/bearing/SingleFPSimple2d.h"
#include "element/bearing/TwoNodeLink.h"
#include "element/hybrid/Actuator.h"
#include "element/hybrid/ActuatorCorot.h"
#include "element/hybrid/Adapter.h"
#include "element/hybrid/GenericClient.h"
#include "element/hybrid/GenericCopy.h"
#include "element/joint/BeamColumnJoint2d.h"
#include "element/joint/BeamColumnJoint3d.h"
#include "element/joint/ElasticTubularJoint.h"
#include "element/joint/Joint2D.h"
#include "element/joint/Joint3D.h"
#include "element/truss_zerolength_joint/ZeroLengthND.h"
#include "element/updatedlagrangian/Elastic2dGNL.h"
#include "element/updatedlagrangian/Inelastic2DYS01.h"
#include "material/nd/ElasticIsotropicPlaneStrain2D.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/yieldsurface/Attalla2D.h"
#include "material/yieldsurface/ElTawil2D.h"
#include "material/yieldsurface/ElTawil2DUnSym.h"
#include "material/yieldsurface/NullYS2D.h"
#include "material/yieldsurface/Orbison2D.h"
#include "material/yieldsurface/evolution/Isotropic2D01.h"
#include "material/yieldsurface/evolution/Kinematic2D02.h"
#include "material/yieldsurface/evolution/NullEvolution.h"
#include "material/yieldsurface/hardening/NullPlasticMaterial.h"
#include "renderer/PlainMap.h"
#include "renderer/Renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Renderer test double: keeps every call in storage reserved up front (so that recording does
// not allocate) and answers each line with `lineResult`.
class RecordingRenderer : public Renderer {
  public:
    // Holds plain values and no string, so storing a record needs no heap memory of its own.
    struct Call {
        char what = 0;  // 'l' line, 'p' point, 's' startImage, 'd' doneImage, 'c' clearImage
        std::array<double, 3> a{}, b{}, rgb{};
        float v1 = 0, v2 = 0;
        bool coloured = false;  // the explicit-colour form
        int width = 0;
    };
    std::vector<Call> calls;
    // Answer of both drawLine forms. A nonzero value shows how a class treats it: with 3, one line
    // passed on gives 3, two lines summed give 6, and a class that ignores its lines gives 0.
    int lineResult = 0;

    // push_back does not allocate until 4096 records are stored, and clear() keeps the capacity. A
    // drawing with more calls than that would make the recorder itself allocate and upset the
    // allocation count.
    explicit RecordingRenderer(ColorMap &m) : Renderer("frame-recording", m) { calls.reserve(4096); }
    // Also used for colours, which are three-component vectors like the positions.
    static std::array<double, 3> at(const Vector &p) {
        return {p.Size() > 0 ? p(0) : 0.0, p.Size() > 1 ? p(1) : 0.0, p.Size() > 2 ? p(2) : 0.0};
    }
    int clearImage() override { return mark('c'); }
    int startImage() override { return mark('s'); }
    int doneImage() override { return mark('d'); }
    // Points answer 0 whatever lineResult says, so a returned sum reflects lines alone.
    int drawPoint(const Vector &pos, const Vector &rgb, int width) override {
        Call c;
        c.what = 'p', c.a = at(pos), c.rgb = at(rgb), c.coloured = true, c.width = width;
        calls.push_back(c);
        return 0;
    }
    int drawPoint(const Vector &pos, float value, int width) override {
        Call c;
        c.what = 'p', c.a = at(pos), c.v1 = value, c.width = width;
        calls.push_back(c);
        return 0;
    }
    // The second colour and the style are not recorded: a line drawn in two different colours is
    // filed under the colour of its first end.
    int drawLine(const Vector &e1, const Vector &e2, const Vector &rgb1, const Vector &, int width, int) override {
        Call c;
        c.what = 'l', c.a = at(e1), c.b = at(e2), c.rgb = at(rgb1), c.coloured = true, c.width = width;
        calls.push_back(c);
        return lineResult;
    }
    int drawLine(const Vector &e1, const Vector &e2, float v1, float v2, int width, int) override {
        Call c;
        c.what = 'l', c.a = at(e1), c.b = at(e2), c.v1 = v1, c.v2 = v2, c.width = width;
        calls.push_back(c);
        return lineResult;
    }
    // Polygons and texts are filed too, as 'P' and 't', so that a comparison of the line count
    // with the total number of calls notices them.
    int drawPolygon(const Matrix &, const Matrix &) override { return mark('P'); }
    int drawPolygon(const Matrix &, const Vector &) override { return mark('P'); }
    int drawText(const Vector &, const char *, int, char, char) override { return mark('t'); }
    int setVRP(float, float, float) override { return 0; }
    int setVPN(float, float, float) override { return 0; }
    int setVUV(float, float, float) override { return 0; }
    int setViewWindow(float, float, float, float) override { return 0; }
    int setClippingPlanes(float, float) override { return 0; }
    int setProjectionMode(const char *) override { return 0; }
    int setFillMode(const char *) override { return 0; }
    int setCOP(float, float, float) override { return 0; }
    int setPortWindow(float, float, float, float) override { return 0; }

    int count(char what) const {
        int n = 0;
        // The comparison yields 0 or 1, which is added to the count.
        for (const Call &c : calls) n += c.what == what;
        return n;
    }

  private:
    // Files a call by its kind alone; positions, colour and values stay zero. The order in calls
    // is kept, which lets a test check that a picture begins with 'c' or 's' and ends with 'd'.
    int mark(char what) {
        Call c;
        c.what = what;
        calls.push_back(c);
        return 0;
    }
};

Vector vec(std::initializer_list<double> xs) {
    Vector v(static_cast<int>(xs.size()));
    int i = 0;
    for (double x : xs) v(i++) = x;
    return v;
}

// Trial first, then commit: the commit takes over whatever trial state the node holds.
void commitDisp(Node *n, const Vector &u) {
    n->setTrialDisp(u);
    n->commitState();
}

// Compares as many components as want lists, at most three. k has already moved on when the
// message is put together, hence k - 1 for the component that failed.
void expectPoint(const std::array<double, 3> &have, std::initializer_list<double> want, const char *what) {
    int k = 0;
    for (double w : want) EXPECT_NEAR(have[k++], w, 1e-12) << what << " component " << k - 1;
}

// A model to draw: its Domain, the materials the elements copy, and the elements it holds
// outside the Domain (the hybrid ones, whose update would open their connection).
struct Model {
    Domain domain;
    ElasticMaterial spring{1, 100.0};
    // Owns the elements given to detach(). Being declared after domain and spring, it is destroyed
    // before them, so these elements go while the Domain still exists.
    std::vector<std::unique_ptr<Element>> detached;
    // The element under test, which is the one passed last to add() or detach(). Not an owner.
    Element *element = nullptr;

    // Two coordinates select the plane constructor; otherwise c[2] is read, so the list must then
    // hold three.
    Node *node(int tag, int ndf, std::initializer_list<double> x) {
        std::vector<double> c(x);
        Node *n = c.size() == 2 ? new Node(tag, ndf, c[0], c[1]) : new Node(tag, ndf, c[0], c[1], c[2]);
        domain.addNode(n);
        return n;
    }
    // The Domain receives the raw pointer, and it is not put in detached; an element belongs in
    // one of the two places, not both.
    void add(Element *e) {
        element = e;
        EXPECT_TRUE(domain.addElement(e));
    }
    void detach(Element *e) {
        element = e;
        // Ties the element to the Domain's nodes directly, without addElement. The nodes it names
        // must therefore have been added before.
        e->setDomain(&domain);
        detached.emplace_back(e);
    }
    // The body runs before the members are destroyed, so the elements let go of the Domain first
    // and are deleted afterwards by their unique_ptr.
    ~Model() {
        for (auto &e : detached) e->setDomain(nullptr);
    }
};

// Plane joint nodes I (0, -1), J (1, 0), K (0, 1), L (-1, 0) of 3 DOF.
void jointNodes(Model &m) {
    m.node(1, 3, {0, -1});
    m.node(2, 3, {1, 0});
    m.node(3, 3, {0, 1});
    m.node(4, 3, {-1, 0});
}

// Two plane nodes (0, 0) and (0, 0.5) of 3 DOF for the links and bearings.
void barNodes(Model &m) {
    m.node(1, 3, {0, 0});
    m.node(2, 3, {0, 0.5});
}

}  // namespace

// What each class hands the renderer and returns, with every line answered 3: the joints
// answer 0 whatever the lines do, a class drawing one line answers that line's result, the
// sliders and node chains the sum of their lines, the spatial beam-column joint -1 unheard.
TEST(FrameDrawSelf, ResultsCallsAndValues) {
    struct Case {
        std::string what;
        // Fills an empty Model with nodes and element. Nodes come first, because the elements are
        // given node tags and look the nodes up in the Domain.
        std::function<void(Model &)> build;
        int mode;
        int result;
        int lines;
        float value;    // the value of value-coloured lines
        bool coloured;  // lines in the explicit-colour form
    };
    // Thirteen pointers to one and the same material. Array and material stand outside the table
    // because the lambdas capture them by reference and run later, in the loop.
    UniaxialMaterial *thirteen[13];
    ElasticMaterial stiff(7, 1e10);
    for (auto &m : thirteen) m = &stiff;
    const Case cases[] = {
        {"Joint2D", [](Model &m) {
             jointNodes(m);
             // Just the fifth slot holds a spring; the four before it are null.
             UniaxialMaterial *s[5] = {nullptr, nullptr, nullptr, nullptr, &m.spring};
             m.add(new Joint2D(1, 1, 2, 3, 4, 100, s, &m.domain, 0));
         }, 1, 0, 6, 1.0f, false},
        {"Joint3D", [](Model &m) {
             m.node(1, 6, {-1, 0, 0}), m.node(2, 6, {1, 0, 0}), m.node(3, 6, {0, -1, 0});
             m.node(4, 6, {0, 1, 0}), m.node(5, 6, {0, 0, -1}), m.node(6, 6, {0, 0, 1});
             m.add(new Joint3D(1, 1, 2, 3, 4, 5, 6, 100, m.spring, m.spring, m.spring, &m.domain, 0));
         }, 1, 0, 15, 1.0f, false},
        {"BeamColumnJoint2d", [&](Model &m) {
             jointNodes(m);
             m.add(new BeamColumnJoint2d(1, 1, 2, 3, 4, thirteen));
         }, 1, 0, 4, 1.0f, false},
        {"BeamColumnJoint3d", [&](Model &m) {
             // Row for a class that is expected to answer -1 and send nothing, so its value and
             // colour columns are never compared.
             m.node(1, 6, {0, -1, 0}), m.node(2, 6, {1, 0, 0}), m.node(3, 6, {0, 1, 0}), m.node(4, 6, {-1, 0, 0});
             m.add(new BeamColumnJoint3d(1, 1, 2, 3, 4, thirteen));
         }, 1, -1, 0, 0.0f, false},
        {"ElasticTubularJoint", [](Model &m) {
             barNodes(m);
             m.add(new ElasticTubularJoint(1, 1, 2, 0.2, 45, 2e5, 0.4, 0.01, 0));
         }, 1, 3, 1, 1.0f, false},
        {"TwoNodeLink", [](Model &m) {
             barNodes(m);
             ID dir(1);
             UniaxialMaterial *mats[1] = {&m.spring};
             m.add(new TwoNodeLink(1, 2, 1, 2, dir, mats, Vector(), Vector(), Vector(), Vector(), 0.0));
         }, 1, 3, 1, 1.0f, false},
        {"ElastomericBearing2d", [](Model &m) {
             barNodes(m);
             UniaxialMaterial *mats[2] = {&m.spring, &m.spring};
             m.add(new ElastomericBearing2d(1, 1, 2, 1000.0, 10.0, 0.1, mats, Vector(), Vector(), 0.5, 0.0));
         }, 1, 3, 1, 1.0f, false},
        {"SingleFPSimple2d", [](Model &m) {
             barNodes(m);
             UniaxialMaterial *mats[2] = {&m.spring, &m.spring};
             // mu and mats end with the lambda while the element lives on in the Model, so the
             // slider must not refer back to them when it is drawn.
             CoulombFriction mu(1, 0.05);
             m.add(new SingleFPSimple2d(1, 1, 2, mu, 2.2, 0.2, 0.001, mats, Vector(), Vector(), 0.0, 0, 0.0, 20,
                                        1e-8));
         }, 2, 6, 2, 1.0f, false},
        {"FlatSliderSimple2d", [](Model &m) {
             barNodes(m);
             UniaxialMaterial *mats[2] = {&m.spring, &m.spring};
             CoulombFriction mu(1, 0.05);
             m.add(new FlatSliderSimple2d(1, 1, 2, mu, 0.001, mats, Vector(), Vector(), 0.0, 0, 0.0, 20, 1e-8));
         }, -1, 6, 2, 1.0f, false},
        {"GenericClient, three nodes", [](Model &m) {
             barNodes(m);
             m.node(3, 3, {1, 0.5});
             // Three nodes make a chain of two lines, 1-2 and 2-3, and two answers of 3 add up to
             // the expected 6.
             ID nodes(3);
             nodes(0) = 1, nodes(1) = 2, nodes(2) = 3;
             ID dofs(1);
             m.detach(new GenericClient(1, nodes, {dofs, dofs, dofs}, 8090, nullptr, 0, 0, 0));
         }, 1, 6, 2, 1.0f, false},
        {"Adapter", [](Model &m) {
             barNodes(m);
             ID nodes(2);
             nodes(0) = 1, nodes(1) = 2;
             ID dofs(1);
             // Two nodes with one listed DOF each give two DOFs in all, hence a 2 by 2 matrix,
             // here the identity.
             Matrix kb(2, 2);
             kb(0, 0) = kb(1, 1) = 1.0;
             m.detach(new Adapter(1, nodes, {dofs, dofs}, kb, 8090, nullptr));
         }, 1, 3, 1, 1.0f, false},
        {"GenericCopy of a link", [](Model &m) {
             barNodes(m);
             ID dir(1);
             UniaxialMaterial *mats[1] = {&m.spring};
             // The link must be in the Domain before the copy, which is given nothing but its tag,
             // 7. The later detach() resets m.element, so the copy is what gets drawn, not the
             // link.
             m.add(new TwoNodeLink(7, 2, 1, 2, dir, mats, Vector(), Vector(), Vector(), Vector(), 0.0));
             ID nodes(2);
             nodes(0) = 1, nodes(1) = 2;
             m.detach(new GenericCopy(1, nodes, 7));
         }, 1, 3, 1, 1.0f, false},
        {"Actuator", [](Model &m) {
             barNodes(m);
             m.detach(new Actuator(1, 2, 1, 2, 100.0, 8090));
         }, 1, 3, 1, 1.0f, false},
        {"ActuatorCorot", [](Model &m) {
             barNodes(m);
             // Mode -2 is asked for although the nodes hold no eigenvector; one line is still
             // expected.
             m.detach(new ActuatorCorot(1, 2, 1, 2, 100.0, 8090));
         }, -2, 3, 1, 1.0f, false},
        {"ZeroLengthND, mode 1", [](Model &m) {
             // The two nodes coincide, so the line has no length, but it is still sent and
             // counted, with value 0. The next row shows that mode 3 sends none.
             m.node(1, 3, {0, 0}), m.node(2, 3, {0, 0});
             ElasticIsotropicPlaneStrain2D nd(1, 1000.0, 0.25, 0.0);
             m.add(new ZeroLengthND(1, 2, 1, 2, vec({1, 0, 0}), vec({0, 1, 0}), nd));
         }, 1, 3, 1, 0.0f, false},
        {"ZeroLengthND, mode 3", [](Model &m) {
             m.node(1, 3, {0, 0}), m.node(2, 3, {0, 0});
             ElasticIsotropicPlaneStrain2D nd(1, 1000.0, 0.25, 0.0);
             m.add(new ZeroLengthND(1, 2, 1, 2, vec({1, 0, 0}), vec({0, 1, 0}), nd));
         }, 3, 0, 0, 0.0f, false},
        {"Elastic2dGNL, mode 1", [](Model &m) {
             barNodes(m);
             // This class uses the explicit-colour form and answers 0 although its line answered
             // 3. In mode 2, the next row, it draws nothing and again answers 0.
             m.add(new Elastic2dGNL(1, 1.0, 100.0, 1.0, 1, 2));
         }, 1, 0, 1, 0.0f, true},
        {"Elastic2dGNL, mode 2", [](Model &m) {
             barNodes(m);
             m.add(new Elastic2dGNL(1, 1.0, 100.0, 1.0, 1, 2));
         }, 2, 0, 0, 0.0f, true},
    };
    // Each case gets its own Model, colour map and renderer, so neither nodes nor recorded calls
    // pass from one class to the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        c.build(m);
        // Stops before the pointer is used if build set no element.
        ASSERT_NE(m.element, nullptr);
        PlainMap map;
        RecordingRenderer r(map);
        r.lineResult = 3;
        EXPECT_EQ(m.element->drawSelf(r, c.mode, 10.0f), c.result);
        EXPECT_EQ(r.count('l'), c.lines);
        // Equal numbers mean that nothing besides lines, such as a point or a text, was sent.
        EXPECT_EQ(r.count('l'), static_cast<int>(r.calls.size())) << "lines only";
        for (const auto &call : r.calls) {
            EXPECT_EQ(call.width, 1);
            EXPECT_EQ(call.coloured, c.coloured);
            if (c.coloured) {
                expectPoint(call.rgb, {0, 0, 1}, "blue");
            } else {
                // Exact comparison works here because the expected values, 0 and 1, have exact
                // float forms.
                EXPECT_EQ(call.v1, c.value);
                EXPECT_EQ(call.v2, c.value);
            }
        }
    }
}

// The panel of Joint2D as it stands, whatever the mode: with J moved by (0.01, 0.02) and the
// factor 10, P_J = (1.1, 0.2), a = P_I - P_K = (0, -2), b = P_J - P_L = (2.1, 0.2), and the
// corners P_K - b/2 = (-1.05, 0.9), (-1.05, -1.1), (1.05, -0.9), (1.05, 1.1).
TEST(FrameDrawSelf, Joint2DPanelByHand) {
    Model m;
    jointNodes(m);
    UniaxialMaterial *s[5] = {nullptr, nullptr, nullptr, nullptr, &m.spring};
    m.add(new Joint2D(1, 1, 2, 3, 4, 100, s, &m.domain, 0));
    // The rotation 0.3 would move a coordinate by 3 at factor 10; the expected third coordinate 0
    // shows that it stays out.
    commitDisp(m.domain.getNode(2), vec({0.01, 0.02, 0.3}));
    for (int n = 1; n <= 4; n++) {
        m.domain.getNode(n)->setNumEigenvectors(1);
        // If mode -1 followed these eigenvectors, each node would move by 10 x 0.5 = 5 in x and y.
        // The same expected picture for both modes proves that they are not used.
        m.domain.getNode(n)->setEigenvectors(1, vec({0.5, 0.5, 0.5}));
    }
    for (int mode : {1, -1}) {
        SCOPED_TRACE(mode);
        PlainMap map;
        RecordingRenderer r(map);
        ASSERT_EQ(m.element->drawSelf(r, mode, 10.0f), 0);
        // Two centre lines, I-K and J-L, then the four panel edges. The checks below rely on this
        // order.
        ASSERT_EQ(r.calls.size(), 6u);
        expectPoint(r.calls[0].a, {0, -1, 0}, "I");
        expectPoint(r.calls[0].b, {0, 1, 0}, "K");
        expectPoint(r.calls[1].a, {1.1, 0.2, 0}, "J");
        expectPoint(r.calls[1].b, {-1, 0, 0}, "L");
        // From P_K - b/2 = (0, 1) - (1.05, 0.1) = (-1.05, 0.9), adding a gives (-1.05, -1.1),
        // adding b gives (1.05, -0.9) and taking a away gives (1.05, 1.1).
        const double corner[4][2] = {{-1.05, 0.9}, {-1.05, -1.1}, {1.05, -0.9}, {1.05, 1.1}};
        for (int k = 0; k < 4; k++) {
            expectPoint(r.calls[2 + k].a, {corner[k][0], corner[k][1], 0}, "corner from");
            // The remainder closes the outline: the edge from corner 3 ends at corner 0.
            expectPoint(r.calls[2 + k].b, {corner[(k + 1) % 4][0], corner[(k + 1) % 4][1], 0}, "corner to");
        }
    }
}

// A mode shape with the eigenvector stored at node I only: the link and the node chain place each
// end by its own node (I moves, J stays), the bearing and the tubular joint keep both ends bare.
TEST(FrameDrawSelf, ModeShapeTestedPerNodeOrForBoth) {
    struct Case {
        std::string what;
        std::function<Element *(Model &)> build;
        // True when an end follows its own node's eigenvector even if the other node has none;
        // false when one missing eigenvector leaves both ends undisplaced.
        bool perNode;
    } cases[] = {
        {"TwoNodeLink", [](Model &m) -> Element * {
             ID dir(1);
             UniaxialMaterial *mats[1] = {&m.spring};
             m.add(new TwoNodeLink(1, 2, 1, 2, dir, mats, Vector(), Vector(), Vector(), Vector(), 0.0));
             return m.element;
         }, true},
        {"Actuator", [](Model &m) -> Element * {
             m.detach(new Actuator(1, 2, 1, 2, 100.0, 8090));
             return m.element;
         }, true},
        {"ElastomericBearing2d", [](Model &m) -> Element * {
             UniaxialMaterial *mats[2] = {&m.spring, &m.spring};
             m.add(new ElastomericBearing2d(1, 1, 2, 1000.0, 10.0, 0.1, mats, Vector(), Vector(), 0.5, 0.0));
             return m.element;
         }, false},
        {"ElasticTubularJoint", [](Model &m) -> Element * {
             m.add(new ElasticTubularJoint(1, 1, 2, 0.2, 45, 2e5, 0.4, 0.01, 0));
             return m.element;
         }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        barNodes(m);
        Element *e = c.build(m);
        Node *i = m.domain.getNode(1);
        i->setNumEigenvectors(1);
        i->setEigenvectors(1, vec({0.01, 0.02, 0.3}));
        PlainMap map;
        RecordingRenderer r(map);
        e->drawSelf(r, -1, 10.0f);
        ASSERT_EQ(r.calls.size(), 1u);
        if (c.perNode)
            expectPoint(r.calls[0].a, {0.1, 0.2, 0}, "I on its eigenvector");
        else
            expectPoint(r.calls[0].a, {0, 0, 0}, "I bare");
        expectPoint(r.calls[0].b, {0, 0.5, 0}, "J bare");
    }
}

namespace {

// Orbison surface (Mp 100, Py 500) held at isotropic factors (1.2, 0.8), watching forces 0 and 1.
std::unique_ptr<YieldSurface_BC> orbison(YS_Evolution &model) {
    // The prototype is a temporary that ends with this statement; the unique_ptr owns the copy.
    // The factors are those of the evolution passed in, for instance 1 and 1 in the test of the
    // return.
    std::unique_ptr<YieldSurface_BC> ys(Orbison2D(1, 100.0, 500.0, model).getCopy());
    ys->setTransformation(0, 1, 1, 1);
    return ys;
}

// Counts explicit-colour lines, not points. The colours are compared exactly, so the expected
// triple must be the very values the class sends.
int countColoured(const RecordingRenderer &r, std::array<double, 3> rgb) {
    int n = 0;
    for (const auto &c : r.calls)
        if (c.what == 'l' && c.coloured && c.rgb == rgb) n++;
    return n;
}

}  // namespace

// The picture of a surface: grey axes and 41 ticks on each, the red cross of the committed point,
// the black centre (through the view only), then the hull: 11 points of the first quadrant
// mirrored into four, mapped by the factors. The surface-only mode draws the hull alone.
TEST(FrameDrawSelf, YieldSurfacePicture) {
    NullEvolution held(1, 1.2, 0.8);
    auto ys = orbison(held);
    Vector force = vec({60.0, 0.0});  // x = 0.6 (deformed), inside
    // Makes this the committed force point, at which the red cross is drawn: 60 / 100 = 0.6 on x.
    ys->commitState(force);
    PlainMap map;
    RecordingRenderer r(map);
    ASSERT_EQ(ys->displaySelf(r, 1, 1.0f), 0);
    // Two axes plus 2 x 41 ticks make 84; the two red lines are the strokes of the cross, and the
    // hull has 4 x 11 = 44 lines.
    EXPECT_EQ(countColoured(r, {0.8, 0.8, 0.8}), 84);
    EXPECT_EQ(countColoured(r, {1, 0, 0}), 2);
    EXPECT_EQ(countColoured(r, {0, 0, 0}), 44);
    EXPECT_EQ(r.count('p'), 0) << "the centre needs the view";
    // the cross: half-size 0.1 x 1.2 on (0.6, 0)
    for (const auto &c : r.calls)
        if (c.coloured && c.rgb == std::array<double, 3>{1, 0, 0}) {
            // The midpoint of a stroke must be the force point, and its length twice the
            // half-size: 2 x 0.1 x 1.2 = 0.24. Testing the length rather than the ends leaves the
            // direction of the strokes open.
            EXPECT_NEAR(0.5 * (c.a[0] + c.b[0]), 0.6, 1e-12);
            EXPECT_NEAR(std::hypot(c.b[0] - c.a[0], c.b[1] - c.a[1]), 0.24, 1e-12);
        }
    // the hull ends at (0, 0.8) and reaches (1.2, 0)
    double xmax = 0, ymax = 0;
    // Starting from 0, these find the reach on the positive sides, which must equal the factors
    // 1.2 and 0.8.
    for (const auto &c : r.calls)
        if (c.coloured && c.rgb == std::array<double, 3>{0, 0, 0}) {
            xmax = std::max({xmax, c.a[0], c.b[0]});
            ymax = std::max({ymax, c.a[1], c.b[1]});
        }
    EXPECT_NEAR(xmax, 1.2, 1e-12);
    EXPECT_NEAR(ymax, 0.8, 1e-12);

    // The surface is given the renderer's address, so r must still exist whenever the surface
    // draws through its view.
    ys->setView(&r);
    r.calls.clear();
    ys->displaySelf(r, 1, 1.0f);
    ASSERT_EQ(r.count('p'), 1);
    for (const auto &c : r.calls)
        if (c.what == 'p') {
            expectPoint(c.a, {0, 0, 0}, "centre");
            expectPoint(c.rgb, {0, 0, 0}, "black");
            EXPECT_EQ(c.width, 3);
        }

    r.calls.clear();
    // The view is still set, yet axes, cross and centre are absent: the total equals the 44 hull
    // lines.
    EXPECT_EQ(ys->displaySelf(r, YieldSurface_BC::SurfaceOnlyMode, 1.0f), 0);
    EXPECT_EQ(countColoured(r, {0, 0, 0}), 44);
    EXPECT_EQ(r.calls.size(), 44u) << "the outline alone";
}

// A force point shown through the view, and a return to the surface drawn when given a colour:
// the surface, the outside point and the surface point in green, with the same return as
// without a picture.
TEST(FrameDrawSelf, ForcePointAndReturnPictures) {
    NullEvolution held(1, 1.0, 1.0);
    auto ys = orbison(held);
    Vector force = vec({150.0, 0.0});
    // Asked before setView(), the point cannot be shown and the answer is -1; the same call gives
    // 0 once a view is set.
    EXPECT_EQ(ys->displayForcePoint(force, 1), -1) << "no view";
    PlainMap map;
    RecordingRenderer r(map);
    ys->setView(&r);
    EXPECT_EQ(ys->displayForcePoint(force, 1), 0);
    ASSERT_EQ(r.calls.size(), 3u);
    EXPECT_EQ(r.calls[0].what, 's');
    // 150 / 100 = 1.5, outside the surface, which reaches 1 at factor 1.
    expectPoint(r.calls[1].a, {1.5, 0, 0}, "force point");
    expectPoint(r.calls[1].rgb, {1, 0, 0}, "red");
    EXPECT_EQ(r.calls[2].what, 'd');

    auto plain = orbison(held);
    // setToSurface overwrites the force it is given, so the copy is made before either call and
    // both start from (150, 0).
    Vector quiet = force;
    const double t0 = plain->setToSurface(quiet, YieldSurface_BC::ReturnToOrigin, 0);
    r.calls.clear();
    const double t = ys->setToSurface(force, YieldSurface_BC::ReturnToOrigin, 2);
    // Exact equality: drawing the return must not change the computed factor in its last digit.
    EXPECT_EQ(t, t0);
    EXPECT_NEAR(force(0), 100.0, 1e-4) << "back on the surface at Mp";
    // The picture opens with a clear and closes with doneImage; between them come the surface and
    // the two green points.
    ASSERT_GE(r.calls.size(), 5u);
    EXPECT_EQ(r.calls.front().what, 'c');
    EXPECT_EQ(r.calls.back().what, 'd');
    std::vector<RecordingRenderer::Call> points;
    for (const auto &c : r.calls)
        if (c.what == 'p' && c.rgb == std::array<double, 3>{0, 1, 0}) points.push_back(c);
    ASSERT_EQ(points.size(), 2u);
    // The points are expected in the order of the return, the outside one first, then the one on
    // the surface at 100 / 100 = 1.
    expectPoint(points[0].a, {1.5, 0, 0}, "outside point");
    EXPECT_NEAR(points[1].a[0], 1.0, 1e-6);
}

// Who draws what in the family: a null surface nothing; a hardening evolution has no picture
// (-1) and a null one an empty one (0); a limit-surface evolution the light-blue outline of its
// limit surface alone, under the surface's own picture.
TEST(FrameDrawSelf, YieldSurfaceFamily) {
    PlainMap map;
    // One renderer serves the whole test, so the checks for no calls also cover the drawings
    // before them, up to the clear further down.
    RecordingRenderer r(map);
    NullYS2D none(1);
    EXPECT_EQ(none.displaySelf(r, 1, 1.0f), 0);
    EXPECT_TRUE(r.calls.empty());

    NullPlasticMaterial flat(1);
    Isotropic2D01 hardening(1, 0.1, flat, flat);
    EXPECT_EQ(hardening.displaySelf(r, 1, 1.0f), -1);
    NullEvolution held(1, 1.0, 1.0);
    EXPECT_EQ(held.displaySelf(r, 1, 1.0f), 0);
    EXPECT_TRUE(r.calls.empty());

    // This surface acts as the limit of the evolution below. It has a null evolution itself, which
    // draws nothing, so what is recorded comes from its outline.
    ElTawil2D limit(2, 100.0, 300.0, 1000.0, -800.0, held);
    Kinematic2D02 bounded(3, 0.1, limit, flat, flat, 1, 0.0, 0.0, 0.0);
    EXPECT_EQ(bounded.displaySelf(r, 1, 1.0f), 0);
    // The number of lines depends on the shape, so it is measured here and reused below instead of
    // being written out.
    const int outline = countColoured(r, {0.7, 0.7, 1.0});
    EXPECT_GT(outline, 0);
    EXPECT_EQ(static_cast<int>(r.calls.size()), outline) << "the limit surface's outline alone";

    r.calls.clear();
    auto ys = orbison(bounded);
    ys->displaySelf(r, 1, 1.0f);
    // The same count as before means that the limit outline appears once in the surface's picture,
    // beside the usual 84 lines of axes and ticks.
    EXPECT_EQ(countColoured(r, {0.7, 0.7, 1.0}), outline);
    EXPECT_EQ(countColoured(r, {0.8, 0.8, 0.8}), 84);
}

// The traces of the shapes: Attalla's only near the caps and the ends (|x| < 0.06 or > 0.9),
// the unsymmetric El-Tawil twice, once on each side of the y axis.
TEST(FrameDrawSelf, ShapeTraces) {
    NullEvolution held(1, 1.0, 1.0);
    PlainMap map;
    RecordingRenderer r(map);
    Attalla2D attalla(1, 1.0, 1.0, held);
    std::unique_ptr<YieldSurface_BC> a(attalla.getCopy());
    a->setTransformation(0, 1, 1, 1);
    a->displaySelf(r, YieldSurface_BC::SurfaceOnlyMode, 1.0f);
    ASSERT_FALSE(r.calls.empty());
    for (const auto &c : r.calls) {
        // Both ends of a line are tested, so a line joining the two regions across the gap passes
        // too.
        for (double x : {c.a[0], c.b[0]}) EXPECT_TRUE(std::fabs(x) < 0.06 || std::fabs(x) > 0.9) << x;
        expectPoint(c.rgb, {0.1, 0.5, 0.5}, "Attalla colour");
    }

    r.calls.clear();
    ElTawil2DUnSym unsym(2, 100.0, 200.0, -80.0, 400.0, 1000.0, -800.0, held);
    std::unique_ptr<YieldSurface_BC> u(unsym.getCopy());
    u->setTransformation(0, 1, 1, 1);
    u->displaySelf(r, YieldSurface_BC::SurfaceOnlyMode, 1.0f);
    ASSERT_EQ(r.calls.size() % 2, 0u);
    // The two traces are expected to be equally long and drawn one after the other, the first with
    // x >= 0 and the second with x <= 0. The tolerance of 1e-12 admits points on the y axis
    // itself.
    const size_t half = r.calls.size() / 2;
    for (size_t k = 0; k < r.calls.size(); k++) {
        const auto &c = r.calls[k];
        expectPoint(c.rgb, {0.7, 0.7, 1.0}, "limit-surface colour");
        for (double x : {c.a[0], c.b[0]}) EXPECT_TRUE(k < half ? x >= -1e-12 : x <= 1e-12) << "trace " << k / half;
    }
}

// Once the first redraw has made the class-wide points, a redraw allocates nothing.
TEST(FrameDrawSelf, RedrawAllocatesNothing) {
    UniaxialMaterial *thirteen[13];
    ElasticMaterial stiff(7, 1e10);
    for (auto &m : thirteen) m = &stiff;
    // These stand outside the table because its lambdas capture them by reference and are run
    // later, in the loop.
    CoulombFriction mu(1, 0.05);
    NullEvolution held(1, 1.0, 1.0);
    Orbison2D hinge(1, 100.0, 500.0, held);
    struct Case {
        std::string what;
        std::function<void(Model &)> build;
        int mode;
    } cases[] = {
        {"Joint2D", [](Model &m) {
             jointNodes(m);
             UniaxialMaterial *s[5] = {nullptr, nullptr, nullptr, nullptr, &m.spring};
             m.add(new Joint2D(1, 1, 2, 3, 4, 100, s, &m.domain, 0));
         }, 1},
        {"Joint3D", [](Model &m) {
             m.node(1, 6, {-1, 0, 0}), m.node(2, 6, {1, 0, 0}), m.node(3, 6, {0, -1, 0});
             m.node(4, 6, {0, 1, 0}), m.node(5, 6, {0, 0, -1}), m.node(6, 6, {0, 0, 1});
             m.add(new Joint3D(1, 1, 2, 3, 4, 5, 6, 100, m.spring, m.spring, m.spring, &m.domain, 0));
         }, 1},
        {"BeamColumnJoint2d", [&](Model &m) {
             jointNodes(m);
             m.add(new BeamColumnJoint2d(1, 1, 2, 3, 4, thirteen));
         }, 1},
        {"TwoNodeLink", [](Model &m) {
             barNodes(m);
             ID dir(1);
             UniaxialMaterial *mats[1] = {&m.spring};
             m.add(new TwoNodeLink(1, 2, 1, 2, dir, mats, Vector(), Vector(), Vector(), Vector(), 0.0));
         }, -1},
        {"SingleFPSimple2d", [&](Model &m) {
             barNodes(m);
             UniaxialMaterial *mats[2] = {&m.spring, &m.spring};
             m.add(new SingleFPSimple2d(1, 1, 2, mu, 2.2, 0.2, 0.001, mats, Vector(), Vector(), 0.0, 0, 0.0, 20,
                                        1e-8));
         }, 1},
        {"GenericClient", [](Model &m) {
             barNodes(m);
             m.node(3, 3, {1, 0.5});
             ID nodes(3);
             nodes(0) = 1, nodes(1) = 2, nodes(2) = 3;
             ID dofs(1);
             m.detach(new GenericClient(1, nodes, {dofs, dofs, dofs}, 8090, nullptr, 0, 0, 0));
         }, 1},
        {"Inelastic2DYS01, mode 1", [&](Model &m) {
             barNodes(m);
             m.add(new Inelastic2DYS01(1, 1.0, 100.0, 1.0, 1, 2, &hinge, &hinge, 1));
         }, 1},
        {"Inelastic2DYS01, surfaces", [&](Model &m) {
             // Builds the same element as the row before; the display mode alone differs, so that
             // another drawing path is measured.
             barNodes(m);
             m.add(new Inelastic2DYS01(1, 1.0, 100.0, 1.0, 1, 2, &hinge, &hinge, 1));
         }, 2745},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        c.build(m);
        Node *j = m.domain.getNode(2), *i = m.domain.getNode(1);
        // Sized by the node, since Joint3D has 6 DOF per node and the other models 3. The same
        // vector serves as eigenvector of node 1, so both nodes must have equal DOF counts.
        Vector u(j->getDofCount());
        u(0) = 0.01, u(1) = 0.02, u(2) = 0.03;
        commitDisp(j, u);
        i->setNumEigenvectors(1);
        // Needed by the row with mode -1: with an eigenvector at I, the redraw runs through the
        // mode-shape branch as well.
        i->setEigenvectors(1, u);
        PlainMap map;
        RecordingRenderer r(map);
        // Unmeasured first drawing: whatever is created once, on first use, is allocated here and
        // not in the counted redraw.
        m.element->drawSelf(r, c.mode, 10.0f);
        ASSERT_GT(r.calls.size(), 0u);
        // Empties the list but keeps its storage, so recording the second drawing takes no new
        // memory.
        r.calls.clear();
        // Read directly before the redraw, so that nothing but drawSelf and the recorder falls
        // between the two readings.
        const long before = allocationCount();
        m.element->drawSelf(r, c.mode, 10.0f);
        EXPECT_EQ(allocationCount() - before, 0);
        // Makes sure that the redraw did draw; one that sent nothing would pass the allocation
        // check for the wrong reason.
        EXPECT_GT(r.calls.size(), 0u);
    }
}
