// Corner cases shared by the six porous-media (u-p) elements, each on its regular shape (a unit
// square of thickness 1, a unit cube, with mid-side or mid-edge nodes where the element has them):
// the body force and the self-weight loads, the force with inertia against its parts, the point
// words of the responses and parameters, the permeability words, the edge pressure and the printed
// blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "core/XmlFileStream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "domain/SelfWeight.h"
#include "element/up/BBarBrickUP.h"
#include "element/up/BBarFourNodeQuadUP.h"
#include "element/up/BrickUP.h"
#include "element/up/FourNodeQuadUP.h"
#include "element/up/NineFourNodeQuadUP.h"
#include "element/up/TwentyEightNodeBrickUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"
#include "recorder/Response.h"

namespace {

const double rho = 1.8, rhoF = 1.0, Kf = 2.2e5;

struct Specimen {
    std::string kind;
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    Element *element = nullptr;
    int nodes = 0, points = 0, dim = 2;
    std::vector<int> first;     // the element row of each node's first displacement
    std::vector<int> pressure;  // the element row of each pressure dof
    bool brick() const { return dim == 3; }
};

const double square[9][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}, {0.5, 0.5}};
const double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// body force (b1, b2, b3), permeabilities (kx, ky, kz), edge pressure p of the four-node forms
Specimen build(const std::string &kind, const double b[3] = nullptr, const double k[3] = nullptr, double p = 0.0) {
    static const double zero[3] = {0, 0, 0}, perm[3] = {1e-4, 2e-4, 3e-4};
    if (b == nullptr)
        b = zero;
    if (k == nullptr)
        k = perm;
    Specimen s;
    s.kind = kind;
    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, rho);
    const int tags[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    int row = 0;
    if (kind == "quadUP" || kind == "bbarQuadUP" || kind == "9_4_QuadUP") {
        s.nodes = kind == "9_4_QuadUP" ? 9 : 4;
        s.points = kind == "9_4_QuadUP" ? 9 : 4;
        for (int a = 0; a < s.nodes; a++) {
            const int dofs = a < 4 ? 3 : 2;
            s.domain->addNode(new Node(a + 1, dofs, square[a][0], square[a][1]));
            s.first.push_back(row);
            if (dofs == 3)
                s.pressure.push_back(row + 2);
            row += dofs;
        }
        if (kind == "quadUP")
            s.element = new FourNodeQuadUP(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0, Kf, rhoF, k[0], k[1], b[0], b[1], p);
        else if (kind == "bbarQuadUP")
            s.element = new BBarFourNodeQuadUP(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0, Kf, rhoF, k[0], k[1], b[0], b[1], p);
        else
            s.element = new NineFourNodeQuadUP(1, tags, m, "PlaneStrain", 1.0, Kf, rhoF, k[0], k[1], b[0], b[1]);
    } else {
        s.dim = 3;
        s.nodes = kind == "20_8_BrickUP" ? 20 : 8;
        s.points = kind == "20_8_BrickUP" ? 27 : 8;
        for (int a = 0; a < s.nodes; a++) {
            double x[3];
            for (int d = 0; d < 3; d++)
                x[d] = a < 8 ? cube[a][d] : 0.5 * (cube[edges[a - 8][0]][d] + cube[edges[a - 8][1]][d]);
            const int dofs = a < 8 ? 4 : 3;
            s.domain->addNode(new Node(a + 1, dofs, x[0], x[1], x[2]));
            s.first.push_back(row);
            if (dofs == 4)
                s.pressure.push_back(row + 3);
            row += dofs;
        }
        if (kind == "brickUP")
            s.element = new BrickUP(1, tags, m, Kf, rhoF, k[0], k[1], k[2], b[0], b[1], b[2]);
        else if (kind == "bbarBrickUP")
            s.element = new BBarBrickUP(1, tags, m, Kf, rhoF, k[0], k[1], k[2], b[0], b[1], b[2]);
        else
            s.element = new TwentyEightNodeBrickUP(1, tags, m, Kf, rhoF, k[0], k[1], k[2], b[0], b[1], b[2]);
    }
    EXPECT_TRUE(s.domain->addElement(s.element)) << kind;
    return s;
}

const char *const kinds[] = {"quadUP", "bbarQuadUP", "9_4_QuadUP", "brickUP", "bbarBrickUP", "20_8_BrickUP"};

std::string fileText(const char *name) {
    std::ifstream in(name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int count(const std::string &text, const std::string &what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

// the sum of the force rows of displacement direction d
double directionSum(const Specimen &s, const Vector &F, int d) {
    double sum = 0.0;
    for (int a = 0; a < s.nodes; a++)
        sum += F(s.first[a] + d);
    return sum;
}

// every node's trial velocity and acceleration, pressure dofs included, set to a fixed pattern
void moveNodes(Specimen &s) {
    for (int a = 0; a < s.nodes; a++) {
        Node *n = s.domain->getNode(a + 1);
        Vector v(n->getDofCount()), acc(n->getDofCount());
        for (int i = 0; i < v.Size(); i++) {
            v(i) = 0.01 * (a + 1) - 0.003 * i;
            acc(i) = -0.2 * (i + 1) + 0.05 * a;
        }
        n->setTrialVel(v);
        n->setTrialAccel(acc);
    }
}

}  // namespace

// At zero displacement and stress the displacement rows of the force are minus the weight of the
// body force, rho b V, until a self-weight load is added: then the load factor times b, summed over
// the loads added (0.5 gives half, 0.5 twice the whole), and after clearLoads the full b again.
TEST(PorousElementCases, BodyForceFollowsTheSelfWeightLoads) {
    const double b[3] = {0.7, -9.81, -2.5};
    for (const char *kind : kinds) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind, b);
        auto weight = [&](int d) { return directionSum(s, s.element->getResistingForce(), d); };
        for (int d = 0; d < s.dim; d++)
            EXPECT_NEAR(weight(d), -rho * b[d], 1e-12) << "no load, direction " << d;
        SelfWeight load(1, 1);
        ASSERT_EQ(s.element->addLoad(&load, 0.5), 0);
        for (int d = 0; d < s.dim; d++)
            EXPECT_NEAR(weight(d), -0.5 * rho * b[d], 1e-12) << "factor 0.5, direction " << d;
        ASSERT_EQ(s.element->addLoad(&load, 0.5), 0);
        for (int d = 0; d < s.dim; d++)
            EXPECT_NEAR(weight(d), -rho * b[d], 1e-12) << "twice 0.5, direction " << d;
        s.element->clearLoads();
        ASSERT_EQ(s.element->addLoad(&load, 0.0), 0);
        for (int d = 0; d < s.dim; d++)
            EXPECT_NEAR(weight(d), 0.0, 1e-15) << "factor 0, direction " << d;
        s.element->clearLoads();
        for (int d = 0; d < s.dim; d++)
            EXPECT_NEAR(weight(d), -rho * b[d], 1e-12) << "cleared, direction " << d;
    }
}

// The force with inertia is the force plus M a plus C v, each formed on its own, pressure dofs
// included, with Rayleigh factors and without: the damping matrix holds the coupling and
// permeability blocks (transposes of each other where they meet) whatever the factors are.
TEST(PorousElementCases, ForceWithInertiaIsTheSumOfItsParts) {
    const double b[3] = {0.0, -9.81, -9.81};
    for (const char *kind : kinds) {
        for (bool rayleigh : {false, true}) {
            SCOPED_TRACE(std::string(kind) + (rayleigh ? " with Rayleigh factors" : " without"));
            Specimen s = build(kind, b);
            if (rayleigh)
                s.element->setRayleighDampingFactors(0.3, 0.002, 0.0, 0.0);
            moveNodes(s);
            const int n = s.element->getDofCount();
            Vector v(n), acc(n);
            for (int a = 0, row = 0; a < s.nodes; a++) {
                Node *node = s.domain->getNode(a + 1);
                for (int i = 0; i < node->getDofCount(); i++, row++) {
                    v(row) = node->getTrialVel()(i);
                    acc(row) = node->getTrialAccel()(i);
                }
            }
            const Vector F(s.element->getResistingForce());
            const Matrix M(s.element->getMass()), C(s.element->getDampMatrix());
            const Vector total(s.element->getResistingForceIncInertia());
            for (int i = 0; i < n; i++) {
                double want = F(i);
                for (int j = 0; j < n; j++)
                    want += M(i, j) * acc(j) + C(i, j) * v(j);
                EXPECT_NEAR(total(i), want, 1e-12 * (1.0 + std::fabs(want))) << i;
            }
            // the fluid blocks are there without the factors, (u, p) the transpose of (p, u)
            double coupling = 0.0, permeability = 0.0;
            for (int a = 0; a < s.nodes; a++)
                for (int q : s.pressure)
                    for (int d = 0; d < s.dim; d++) {
                        EXPECT_EQ(C(s.first[a] + d, q), C(q, s.first[a] + d));
                        coupling += std::fabs(C(s.first[a] + d, q));
                    }
            for (int q : s.pressure)
                for (int r : s.pressure)
                    permeability += std::fabs(C(q, r));
            EXPECT_GT(coupling, 0.1);
            EXPECT_GT(permeability, 1e-5);
            if (!rayleigh)
                for (int a = 0; a < s.nodes; a++)
                    for (int c = 0; c < s.nodes; c++)
                        for (int d = 0; d < s.dim; d++)
                            for (int e = 0; e < s.dim; e++)
                                EXPECT_EQ(C(s.first[a] + d, s.first[c] + e), 0.0);
            // the compressibility block takes the pressure accelerations: minus N N / Kf, its sum -V/Kf
            double compressibility = 0.0;
            for (int q : s.pressure)
                for (int r : s.pressure)
                    compressibility += M(q, r);
            EXPECT_NEAR(compressibility, -1.0 / Kf, 1e-12 / Kf);
        }
    }
}

// "material" and "integrPoint" with a point number outside the rule, or without one, give no
// response, and the "ElementOutput" element is closed in every case; a number inside reaches that
// point's material. The force labels are three (four) per node of the corners and two (three) per
// node without pressure.
TEST(PorousElementCases, PointWordsOutsideTheRuleGiveNoResponse) {
    for (const char *kind : kinds) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind);
        const std::string file = std::string("responses_") + kind + ".xml";
        {
            XmlFileStream out(file.c_str());
            const std::string last = std::to_string(s.points + 1);
            for (const char *word : {"material", "integrPoint"}) {
                const char *outside[] = {word, "0", "stress"}, *beyond[] = {word, last.c_str(), "stress"},
                           *inside[] = {word, "2", "stress"}, *alone[] = {word};
                EXPECT_EQ(std::unique_ptr<Response>(s.element->setResponse(outside, 3, out)), nullptr) << word;
                EXPECT_EQ(std::unique_ptr<Response>(s.element->setResponse(beyond, 3, out)), nullptr) << word;
                EXPECT_EQ(std::unique_ptr<Response>(s.element->setResponse(alone, 1, out)), nullptr) << word;
                EXPECT_NE(std::unique_ptr<Response>(s.element->setResponse(inside, 3, out)), nullptr) << word;
            }
            const char *force[] = {"force"};
            std::unique_ptr<Response> forces(s.element->setResponse(force, 1, out));
            ASSERT_NE(forces, nullptr);
            ASSERT_EQ(forces->getResponse(), 0);
            EXPECT_EQ(forces->getInformation().getData().Size(), s.element->getDofCount());
            out.close();
        }
        const std::string xml = fileText(file.c_str());
        EXPECT_EQ(count(xml, "<ElementOutput"), 9);
        EXPECT_EQ(count(xml, std::string("<ElementOutput eleType=\"") + s.element->classTypeName() + "\" eleTag=\"1\" node1=\"1\""), 9)
            << xml;
        // closed: by its end tag, or written empty
        int closed = count(xml, "</ElementOutput>");
        std::istringstream lines(xml);
        for (std::string line; std::getline(lines, line);)
            if (line.find("<ElementOutput") != std::string::npos && line.size() > 2 && line.substr(line.size() - 2) == "/>")
                closed++;
        EXPECT_EQ(closed, 9) << xml;
        EXPECT_EQ(count(xml, "<GaussPoint"), 2);
        // the last declaration: the force labels, one per dof
        const size_t at = xml.rfind("<ElementOutput");
        EXPECT_EQ(count(xml.substr(at), "<ResponseType>"), s.element->getDofCount()) << xml.substr(at);
    }
}

// The bricks' "stresses": six per point in point order (48, and 162 for the twenty-eight node
// brick); the point order is that of the materials, whose stresses a uniform strain makes equal.
TEST(PorousElementCases, BrickStressesAreSixPerPoint) {
    for (const char *kind : {"brickUP", "bbarBrickUP", "20_8_BrickUP"}) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind);
        for (int a = 0; a < s.nodes; a++) {
            Node *n = s.domain->getNode(a + 1);
            Vector u(n->getDofCount());
            const Vector &x = n->getCoordinates();
            u(0) = 1e-3 * x(0);
            u(1) = -2e-3 * x(1) + 1e-3 * x(2);
            n->setTrialDisp(u);
        }
        s.element->update();
        s.element->getResistingForce();
        XmlFileStream out("stresses.xml");
        const char *words[] = {"stresses"};
        std::unique_ptr<Response> r(s.element->setResponse(words, 1, out));
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->getResponse(), 0);
        const Vector &v = r->getInformation().getData();
        ASSERT_EQ(v.Size(), 6 * s.points);
        const double E = 1.0e4, nu = 0.25, lambda = E * nu / ((1 + nu) * (1 - 2 * nu)), G = E / (2 * (1 + nu));
        for (int g = 0; g < s.points; g++) {
            EXPECT_NEAR(v(6 * g + 0), lambda * (-1e-3) + 2 * G * 1e-3, 1e-9) << g;
            EXPECT_NEAR(v(6 * g + 1), lambda * (-1e-3) - 2 * G * 2e-3, 1e-9) << g;
            EXPECT_NEAR(v(6 * g + 2), lambda * (-1e-3), 1e-9) << g;
        }
        Information info(Vector(6 * s.points));
        EXPECT_EQ(s.element->getResponse(5, info), 0);
        EXPECT_EQ(s.element->getResponse(77, info), -1);
    }
}

// setParameter answers the element's words with the registration's result (0), not the id; in the
// quadrilaterals a "material" word with a point number reaches only that point's material, in the
// bricks other words go to every point material; "hPerm" changes k_x alone, "vPerm" k_y (and k_z
// in the bricks), each giving the permeability block of a fresh element of those values.
TEST(PorousElementCases, ParameterWordsAndPointMaterials) {
    for (const char *kind : kinds) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind);
        const bool plane = !s.brick();
        Parameter rhoParam(1, 0), hParam(2, 0), vParam(3, 0), stateParam(4, 0), point(5, 0);
        const char *rhoWords[] = {"rho"}, *h[] = {"hPerm"}, *v[] = {"vPerm"}, *state[] = {"materialState"};
        if (plane)
            EXPECT_EQ(s.element->setParameter(rhoWords, 1, rhoParam), 0);
        EXPECT_EQ(s.element->setParameter(h, 1, hParam), 0);
        EXPECT_EQ(s.element->setParameter(v, 1, vParam), 0);
        EXPECT_EQ(s.element->setParameter(state, 1, stateParam), 0);
        EXPECT_EQ(s.element->setParameter(h, 0, hParam), -1);
        hParam.update(5e-4);
        vParam.update(7e-4);
        const double k[3] = {5e-4, 7e-4, plane ? 3e-4 : 7e-4};
        Specimen fresh = build(kind, nullptr, k);
        const Matrix C(s.element->getDampMatrix()), Cf(fresh.element->getDampMatrix());
        for (int q : s.pressure)
            for (int r : s.pressure)
                EXPECT_NEAR(C(q, r), Cf(q, r), 1e-18) << q << " " << r;

        // the quadrilaterals: "material 2 E" reaches the second point only, and under a uniform
        // strain its stress doubles; the bricks offer "E" to every point material
        const char *pointWords[] = {"material", "2", "E"}, *allWords[] = {"E"};
        if (plane) {
            EXPECT_EQ(s.element->setParameter(pointWords, 3, point), 0);
            const char *beyond[] = {"material", "99", "E"};
            EXPECT_EQ(s.element->setParameter(beyond, 3, point), -1);
        } else {
            EXPECT_EQ(s.element->setParameter(allWords, 1, point), 0);
        }
        point.update(2.0e4);
        for (int a = 0; a < s.nodes; a++) {
            Node *n = s.domain->getNode(a + 1);
            Vector u(n->getDofCount());
            u(0) = 1e-3 * n->getCoordinates()(0);
            n->setTrialDisp(u);
        }
        s.element->update();
        s.element->getResistingForce();
        XmlFileStream out("points.xml");
        std::vector<double> sxx;
        for (int g = 1; g <= s.points; g++) {
            const std::string number = std::to_string(g);
            const char *words[] = {"material", number.c_str(), "stress"};
            std::unique_ptr<Response> r(s.element->setResponse(words, 3, out));
            ASSERT_NE(r, nullptr) << g;
            r->getResponse();
            sxx.push_back(r->getInformation().getData()(0));
        }
        const double E = 1.0e4, nu = 0.25, single = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu)) * 1e-3;
        for (int g = 0; g < s.points; g++)
            EXPECT_NEAR(sxx[g], (!plane || g == 1) ? 2.0 * single : single, 1e-9 * single) << "point " << g + 1;
    }
}

// The four-node forms: with p = 0 the force at rest is zero; a "pressure" update forms the edge
// load from the undeformed edges (f = t p / 2 per node and edge, outward) and the force at rest is
// its negative: at node 1 of the unit square (t p / 2, t p / 2), pulling outward at the corner.
TEST(PorousElementCases, EdgePressureFormedByItsParameter) {
    for (const char *kind : {"quadUP", "bbarQuadUP"}) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind);
        const Vector F0(s.element->getResistingForce());
        for (int i = 0; i < 12; i++)
            EXPECT_EQ(F0(i), 0.0);
        Parameter p(1, 0);
        const char *words[] = {"pressure"};
        EXPECT_EQ(s.element->setParameter(words, 1, p), 0);
        p.update(5.0);
        const Vector F(s.element->getResistingForce());
        const double f = 0.5 * 1.0 * 5.0;
        const double want[4][2] = {{f, f}, {-f, f}, {-f, -f}, {f, -f}};
        for (int a = 0; a < 4; a++) {
            EXPECT_NEAR(F(3 * a), want[a][0], 1e-12) << a;
            EXPECT_NEAR(F(3 * a + 1), want[a][1], 1e-12) << a;
            EXPECT_EQ(F(3 * a + 2), 0.0);
        }
    }
}

// Print: the quadrilaterals write the same block whatever the flag; the bricks write their block,
// and with flag 2 the '#'-records: "#Brick", eight "#NODE" lines and six numbers after each average.
TEST(PorousElementCases, PrintedBlocks) {
    for (const char *kind : kinds) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind);
        auto printed = [&](int flag) {
            ErrorStreamCapture capture;
            s.element->Print(errorStream, flag);
            return capture.text();
        };
        const std::string zero = printed(0), one = printed(1), two = printed(2);
        if (!s.brick()) {
            EXPECT_EQ(zero, one);
            EXPECT_EQ(zero, two);
            EXPECT_NE(zero.find("element id:  1"), std::string::npos) << zero;
            continue;
        }
        EXPECT_EQ(zero, one);
        if (s.kind == "20_8_BrickUP")
            continue;
        EXPECT_EQ(zero.rfind(s.kind == "brickUP" ? "\nEight Node BrickUP \n" : "\nEight Node BBarBrickUP \n", 0), 0u)
            << zero;
        EXPECT_EQ(two.rfind("#Brick\n", 0), 0u) << two;
        EXPECT_EQ(count(two, "#NODE "), 8);
        for (const char *average : {"#AVERAGE_STRESS ", "#AVERAGE_STRAIN "}) {
            const size_t at = two.find(average);
            ASSERT_NE(at, std::string::npos) << two;
            std::istringstream line(two.substr(at + std::string(average).size(), two.find('\n', at) - at));
            int numbers = 0;
            double x;
            while (line >> x)
                numbers++;
            EXPECT_EQ(numbers, 6) << average;
        }
    }
}

// The matrix pattern: the tangent and the initial stiffness have zero pressure rows and columns,
// the mass has no entries between different displacement directions nor between displacements and
// pressures, and the initial stiffness stays the same after the material has yielded, after a
// revert to the start and after a permeability update.
TEST(PorousElementCases, MatrixPattern) {
    for (const char *kind : kinds) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind);
        const Matrix K(s.element->getTangentStiff()), K0(s.element->getInitialStiff()), M(s.element->getMass());
        const int n = s.element->getDofCount();
        for (int q : s.pressure)
            for (int j = 0; j < n; j++) {
                EXPECT_EQ(K(q, j), 0.0);
                EXPECT_EQ(K(j, q), 0.0);
                EXPECT_EQ(K0(q, j), 0.0);
                EXPECT_EQ(K0(j, q), 0.0);
            }
        // a uniform unit pressure against u = x does the work -V (V = 1): the coupling's point volumes
        // sum to the element's
        const Matrix C(s.element->getDampMatrix());
        double work = 0.0;
        for (int a = 0; a < s.nodes; a++)
            for (int q : s.pressure)
                work += s.domain->getNode(a + 1)->getCoordinates()(0) * C(s.first[a], q);
        EXPECT_NEAR(work, -1.0, 1e-12);
        for (int a = 0; a < s.nodes; a++)
            for (int c = 0; c < s.nodes; c++)
                for (int d = 0; d < s.dim; d++) {
                    for (int e = 0; e < s.dim; e++)
                        if (d != e)
                            EXPECT_EQ(M(s.first[a] + d, s.first[c] + e), 0.0);
                    for (int q : s.pressure)
                        EXPECT_EQ(M(s.first[a] + d, q), 0.0);
                }
    }
    // yield, revert to the start, a permeability update: the initial stiffness stays
    J2Plasticity steel(1, 0, 166667.0, 76923.0, 250.0, 350.0, 20.0, 1500.0, 0.0, 7.85e-9);
    for (const char *kind : {"brickUP", "bbarBrickUP"}) {
        SCOPED_TRACE(kind);
        const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        Domain d;
        for (int a = 0; a < 8; a++)
            d.addNode(new Node(a + 1, 4, cube[a][0], cube[a][1], cube[a][2]));
        Element *e = std::string(kind) == "brickUP" ? static_cast<Element *>(new BrickUP(1, tags, steel, Kf, rhoF, 1e-4, 1e-4, 1e-4))
                                                    : new BBarBrickUP(1, tags, steel, Kf, rhoF, 1e-4, 1e-4, 1e-4);
        ASSERT_TRUE(d.addElement(e));
        const Matrix K0(e->getInitialStiff());
        for (int a = 4; a < 8; a++) {
            Vector u(4);
            u(0) = 0.02;
            d.getNode(a + 1)->setTrialDisp(u);
        }
        e->update();
        const Matrix Kt(e->getTangentStiff());
        EXPECT_GT(std::fabs(Kt(16, 16) - K0(16, 16)), 1.0) << "yielded";
        auto same = [&](const char *when) {
            const Matrix &now = e->getInitialStiff();
            for (int i = 0; i < 32; i++)
                for (int j = 0; j < 32; j++)
                    ASSERT_EQ(now(i, j), K0(i, j)) << when;
        };
        same("after yield");
        e->revertToStart();
        same("after revertToStart");
        Parameter h(1, 0);
        const char *words[] = {"hPerm"};
        ASSERT_EQ(e->setParameter(words, 1, h), 0);
        h.update(9e-3);
        same("after a permeability update");
    }
}

// The nine-four element's pressure dofs use the four-node geometry and rule: on a rectangle with
// mid-side nodes at the midpoints its compressibility and permeability blocks are those of the
// four-node element on the corners.
TEST(PorousElementCases, NineFourPressureRuleIsTheFourNodeOne) {
    Specimen nine = build("9_4_QuadUP"), four = build("quadUP");
    const Matrix Mn(nine.element->getMass()), Mf(four.element->getMass());
    const Matrix Cn(nine.element->getDampMatrix()), Cf(four.element->getDampMatrix());
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++) {
            EXPECT_NEAR(Mn(nine.pressure[a], nine.pressure[b]), Mf(four.pressure[a], four.pressure[b]), 1e-20);
            EXPECT_NEAR(Cn(nine.pressure[a], nine.pressure[b]), Cf(four.pressure[a], four.pressure[b]), 1e-18);
        }
}

// The nine-four element's record: entry 5 (the edge pressure of the four-node forms) is sent as 0,
// and a receive takes no notice of it: a record with 123 there gives the sent element's force.
TEST(PorousElementCases, NineFourRecordEntryFiveIsUnused) {
    const double b[3] = {0.5, -9.81, 0.0};
    Specimen s = build("9_4_QuadUP", b);
    ByteChannel bytes;
    ASSERT_GE(s.element->sendSelf(1, bytes), 0);
    double entry5;
    std::memcpy(&entry5, bytes.bytes.data() + 8 * 5, 8);
    EXPECT_EQ(entry5, 0.0);
    const double poked = 123.0;
    bytes.bytes.replace(8 * 5, 8, reinterpret_cast<const char *>(&poked), 8);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<Element> received(broker.getNewElement(s.element->getClassTag()));
    ASSERT_GE(received->recvSelf(1, bytes, broker), 0);
    Specimen other = build("9_4_QuadUP");
    delete other.domain->removeElement(1);
    ASSERT_TRUE(other.domain->addElement(received.get()));
    Element *r = received.release();
    const Vector F(s.element->getResistingForce()), G(r->getResistingForce());
    for (int i = 0; i < F.Size(); i++)
        EXPECT_EQ(G(i), F(i)) << i;
}

// A brick receiving the record of a brick on steel: into materials of the same class they are
// reused, into elastic ones they are replaced; either way the received brick strains as the sent one.
TEST(PorousElementCases, BrickReceivesIntoMaterialsItHolds) {
    J2Plasticity steel(1, 0, 166667.0, 76923.0, 250.0, 350.0, 20.0, 1500.0, 0.0, 7.85e-9);
    ElasticIsotropicMaterial elastic(2, 2.0e5, 0.3, 0.0);
    const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    auto nodes = [](Domain &d) {
        for (int a = 0; a < 8; a++)
            d.addNode(new Node(a + 1, 4, cube[a][0], cube[a][1], cube[a][2]));
    };
    auto strain = [](Domain &d, Element &e) {
        for (int a = 4; a < 8; a++) {
            Vector u(4);
            u(0) = 0.004;
            u(2) = -0.001;
            d.getNode(a + 1)->setTrialDisp(u);
        }
        e.update();
        return Vector(e.getResistingForce());
    };
    Domain sentModel;
    nodes(sentModel);
    Element *sent = new BrickUP(1, tags, steel, Kf, rhoF, 1e-4, 1e-4, 1e-4);
    ASSERT_TRUE(sentModel.addElement(sent));
    strain(sentModel, *sent);
    sent->commitState();
    ByteChannel bytes;
    ASSERT_GE(sent->sendSelf(1, bytes), 0);
    const Vector want = strain(sentModel, *sent);
    FEM_ObjectBrokerAllClasses broker;
    for (NDMaterial *held : {static_cast<NDMaterial *>(&steel), static_cast<NDMaterial *>(&elastic)}) {
        SCOPED_TRACE(held == &steel ? "same class" : "another class");
        Domain model;
        nodes(model);
        Element *e = new BrickUP(1, tags, *held, 1.0, 0.0, 0.0, 0.0, 0.0);
        bytes.readPosition = 0;
        ASSERT_GE(e->recvSelf(1, bytes, broker), 0);
        ASSERT_TRUE(model.addElement(e));
        const Vector got = strain(model, *e);
        for (int i = 0; i < 32; i++)
            EXPECT_EQ(got(i), want(i)) << i;
    }
}

namespace {
// a distorted quadrilateral and a distorted brick: no derivative equals its average
const double skewQuad[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};
void skewCorner(int a, double p[3]) {
    static const double shift[8][3] = {{0, 0, 0},      {0.1, -0.05, 0.05}, {0.15, 0.1, -0.05}, {-0.05, 0.1, 0},
                                       {0.05, 0, 0.1}, {0.1, 0.05, 0.15},  {0.2, 0.15, 0.1},   {0, 0.05, 0.05}};
    for (int d = 0; d < 3; d++)
        p[d] = 1.2 * cube[a][d] + shift[a][d];
}
struct Pair {
    Domain domain;
    Element *bbar = nullptr, *plain = nullptr;
    int dim = 2;
};
// the B-bar element (tag 1) and the plain one (tag 2) on the same distorted nodes
std::unique_ptr<Pair> skewPair(bool brick) {
    auto p = std::make_unique<Pair>();
    ElasticIsotropicMaterial m(1, 1.0e4, 0.3, rho);
    const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    if (brick) {
        p->dim = 3;
        for (int a = 0; a < 8; a++) {
            double x[3];
            skewCorner(a, x);
            p->domain.addNode(new Node(a + 1, 4, x[0], x[1], x[2]));
        }
        p->bbar = new BBarBrickUP(1, tags, m, Kf, rhoF, 1e-4, 2e-4, 3e-4);
        p->plain = new BrickUP(2, tags, m, Kf, rhoF, 1e-4, 2e-4, 3e-4);
    } else {
        for (int a = 0; a < 4; a++)
            p->domain.addNode(new Node(a + 1, 3, skewQuad[a][0], skewQuad[a][1]));
        p->bbar = new BBarFourNodeQuadUP(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0, Kf, rhoF, 1e-4, 2e-4);
        p->plain = new FourNodeQuadUP(2, 1, 2, 3, 4, m, "PlaneStrain", 1.0, Kf, rhoF, 1e-4, 2e-4);
    }
    EXPECT_TRUE(p->domain.addElement(p->bbar));
    EXPECT_TRUE(p->domain.addElement(p->plain));
    return p;
}
}  // namespace

// The B-bar forms on distorted shapes: the coupling between node a's direction i and node b's
// pressure is -Nbar_a,i times the integral of N_b (Nbar_a,i the row sum over b divided by -V, the
// integral of N_b read off the compressibility block); a displacement field linear in the
// coordinates gives every point the strains of the plain element (c, c and no shear for a uniform
// expansion); the brick's permeability block is symmetric, negative semi-definite and not the plain
// brick's.
TEST(PorousElementCases, BBarFormsOnDistortedShapes) {
    for (bool brick : {false, true}) {
        SCOPED_TRACE(brick ? "bbarBrickUP" : "bbarQuadUP");
        std::unique_ptr<Pair> p = skewPair(brick);
        const int per = brick ? 4 : 3, nodes = brick ? 8 : 4, dim = p->dim;
        const Matrix C(p->bbar->getDampMatrix()), M(p->bbar->getMass());
        double V = 0.0;
        std::vector<double> intN(nodes, 0.0);
        for (int b = 0; b < nodes; b++)
            for (int c = 0; c < nodes; c++) {
                intN[b] -= M(per * b + per - 1, per * c + per - 1) * Kf;
                V -= M(per * b + per - 1, per * c + per - 1) * Kf;
            }
        for (int a = 0; a < nodes; a++)
            for (int i = 0; i < dim; i++) {
                double sum = 0.0;
                for (int b = 0; b < nodes; b++)
                    sum += C(per * a + i, per * b + per - 1);
                const double nbar = -sum / V;
                for (int b = 0; b < nodes; b++)
                    EXPECT_NEAR(C(per * a + i, per * b + per - 1), -nbar * intN[b], 1e-12) << a << " " << i << " " << b;
            }
        // a linear displacement field: the strains at every point are the plain element's
        const double grad[3][3] = {{1e-3, 2e-4, -3e-4}, {-5e-4, 7e-4, 1e-4}, {2e-4, -1e-4, 4e-4}};
        for (int a = 0; a < nodes; a++) {
            Node *n = p->domain.getNode(a + 1);
            const Vector &x = n->getCoordinates();
            Vector u(per);
            for (int i = 0; i < dim; i++)
                for (int j = 0; j < dim; j++)
                    u(i) += grad[i][j] * x(j);
            n->setTrialDisp(u);
        }
        p->bbar->update();
        p->plain->update();
        p->bbar->getResistingForce();
        p->plain->getResistingForce();
        XmlFileStream out("bbar_strains.xml");
        for (int g = 1; g <= (brick ? 8 : 4); g++) {
            const std::string number = std::to_string(g);
            const char *words[] = {"material", number.c_str(), "strain"};
            std::unique_ptr<Response> rb(p->bbar->setResponse(words, 3, out)), rp(p->plain->setResponse(words, 3, out));
            ASSERT_TRUE(rb && rp);
            rb->getResponse();
            rp->getResponse();
            const Vector &eb = rb->getInformation().getData(), &ep = rp->getInformation().getData();
            ASSERT_EQ(eb.Size(), ep.Size());
            for (int i = 0; i < eb.Size(); i++)
                EXPECT_NEAR(eb(i), ep(i), 1e-15) << "point " << g << " component " << i;
            EXPECT_NEAR(eb(0), grad[0][0], 1e-15);
            EXPECT_NEAR(eb(1), grad[1][1], 1e-15);
        }
        if (!brick)
            continue;
        const Matrix Cp(p->plain->getDampMatrix());
        Matrix H(8, 8);
        double differs = 0.0;
        for (int a = 0; a < 8; a++)
            for (int b = 0; b < 8; b++) {
                H(a, b) = C(4 * a + 3, 4 * b + 3);
                EXPECT_NEAR(H(a, b), C(4 * b + 3, 4 * a + 3), 1e-18);
                differs = std::max(differs, std::fabs(H(a, b) - Cp(4 * a + 3, 4 * b + 3)));
            }
        EXPECT_GT(differs, 1e-7);
        // negative semi-definite: p' H p <= 0 for a set of pressure patterns
        for (int k = 0; k < 20; k++) {
            double q[8], form = 0.0;
            for (int a = 0; a < 8; a++)
                q[a] = std::sin(1.3 * k + 0.7 * a) + (k == 0 ? 1.0 : 0.0);
            for (int a = 0; a < 8; a++)
                for (int b = 0; b < 8; b++)
                    form += q[a] * H(a, b) * q[b];
            EXPECT_LE(form, 1e-18) << k;
        }
    }
}
