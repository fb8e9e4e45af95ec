// The u-p elements keep their shape tables, their solid and fluid masses and their coupling and
// permeability sums between calls. What they keep follows every input it was formed from: after the
// permeabilities changed through parameters, the material density changed through a parameter and a
// node moved through its coordinate parameter, stiffness, mass, damping and force are those of a
// fresh element built with the new values, to the bit (the same arithmetic on the same inputs). The
// committed stiffness they keep between commits is the tangent of the last commit, after yield too.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/Parameter.h"
#include "element/up/BBarBrickUP.h"
#include "element/up/BBarFourNodeQuadUP.h"
#include "element/up/BrickUP.h"
#include "element/up/FourNodeQuadUP.h"
#include "element/up/NineFourNodeQuadUP.h"
#include "element/up/TwentyEightNodeBrickUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"

namespace {
struct Values {
    NDMaterial *material = nullptr;  // the skeleton (an elastic one of density rho when null)
    double rho = 1.8;         // material density
    double k[3] = {1e-4, 2e-4, 2e-4};
    double shift = 0.0;       // added to the first coordinate of node 2
};

struct Specimen {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    Element *element = nullptr;
    int points = 0;  // material points
    bool brick = false;
    double node2x = 0.0;
};

const double quad[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};
const double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
void corner(int a, double p[3]) {
    static const double shift[8][3] = {{0, 0, 0},      {0.1, -0.05, 0.05}, {0.15, 0.1, -0.05}, {-0.05, 0.1, 0},
                                       {0.05, 0, 0.1}, {0.1, 0.05, 0.15},  {0.2, 0.15, 0.1},   {0, 0.05, 0.05}};
    for (int d = 0; d < 3; d++)
        p[d] = 1.2 * cube[a][d] + shift[a][d];
}

Specimen build(const std::string &kind, const Values &v) {
    Specimen s;
    ElasticIsotropicMaterial elastic(1, 1.0e4, 0.25, v.rho);
    NDMaterial &m = v.material != nullptr ? *v.material : elastic;
    if (kind == "quadUP" || kind == "bbarQuadUP" || kind == "9_4_QuadUP") {
        double xy[9][2];
        for (int a = 0; a < 4; a++) {
            xy[a][0] = quad[a][0];
            xy[a][1] = quad[a][1];
        }
        for (int a = 0; a < 4; a++) {
            xy[4 + a][0] = 0.5 * (xy[a][0] + xy[(a + 1) % 4][0]);
            xy[4 + a][1] = 0.5 * (xy[a][1] + xy[(a + 1) % 4][1]);
        }
        xy[8][0] = 0.25 * (xy[0][0] + xy[1][0] + xy[2][0] + xy[3][0]);
        xy[8][1] = 0.25 * (xy[0][1] + xy[1][1] + xy[2][1] + xy[3][1]);
        xy[1][0] += v.shift;  // node 2 alone, as its coordinate parameter moves it
        const int nodes = kind == "9_4_QuadUP" ? 9 : 4;
        for (int a = 0; a < nodes; a++)
            s.domain->addNode(new Node(a + 1, a < 4 ? 3 : 2, xy[a][0], xy[a][1]));
        s.node2x = xy[1][0];
        if (kind == "quadUP")
            s.element = new FourNodeQuadUP(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0, 2.2e5, 1.0, v.k[0], v.k[1]);
        else if (kind == "bbarQuadUP")
            s.element = new BBarFourNodeQuadUP(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0, 2.2e5, 1.0, v.k[0], v.k[1]);
        else {
            const int tags[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
            s.element = new NineFourNodeQuadUP(1, tags, m, "PlaneStrain", 1.0, 2.2e5, 1.0, v.k[0], v.k[1]);
        }
        s.points = kind == "9_4_QuadUP" ? 9 : 4;
    } else {
        s.brick = true;
        double x[20][3];
        for (int a = 0; a < 8; a++)
            corner(a, x[a]);
        static const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                         {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        for (int e = 0; e < 12; e++)
            for (int d = 0; d < 3; d++)
                x[8 + e][d] = 0.5 * (x[edges[e][0]][d] + x[edges[e][1]][d]);
        x[1][0] += v.shift;  // node 2 alone, as its coordinate parameter moves it
        const int nodes = kind == "20_8_BrickUP" ? 20 : 8;
        for (int a = 0; a < nodes; a++)
            s.domain->addNode(new Node(a + 1, a < 8 ? 4 : 3, x[a][0], x[a][1], x[a][2]));
        s.node2x = x[1][0];
        const int tags[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        if (kind == "brickUP")
            s.element = new BrickUP(1, tags, m, 2.2e5, 1.0, v.k[0], v.k[1], v.k[2]);
        else if (kind == "bbarBrickUP")
            s.element = new BBarBrickUP(1, tags, m, 2.2e5, 1.0, v.k[0], v.k[1], v.k[2]);
        else
            s.element = new TwentyEightNodeBrickUP(1, tags, m, 2.2e5, 1.0, v.k[0], v.k[1], v.k[2]);
        s.points = kind == "20_8_BrickUP" ? 27 : 8;
    }
    EXPECT_TRUE(s.domain->addElement(s.element)) << kind;
    return s;
}

// The same displacement and pressure field on both specimens, amp times a fixed linear field.
void impose(Specimen &s, double amp = 1e-3) {
    NodeIter &nodes = s.domain->getNodes();
    for (Node *n = nodes(); n != nullptr; n = nodes()) {
        const Vector &x = n->getCoordinates();
        Vector u(n->getDofCount());
        for (int i = 0; i < u.Size(); i++)
            u(i) = amp * (0.3 * x(0) - 0.2 * x(1) + 0.1 * (i + 1) * x(x.Size() - 1));
        n->setTrialDisp(u);
    }
    s.element->update();
}

void expectSame(const Matrix &A, const Matrix &B, const char *what) {
    for (int i = 0; i < A.noRows(); i++)
        for (int j = 0; j < A.noCols(); j++)
            ASSERT_EQ(A(i, j), B(i, j)) << what << " (" << i << ", " << j << ")";
}

void expectSameAsFresh(Specimen &s, const std::string &kind, const Values &v, const char *after) {
    Specimen fresh = build(kind, v);
    impose(s);
    impose(fresh);
    SCOPED_TRACE(after);
    expectSame(s.element->getTangentStiff(), Matrix(fresh.element->getTangentStiff()), "stiffness");
    expectSame(s.element->getMass(), Matrix(fresh.element->getMass()), "mass");
    expectSame(s.element->getDampMatrix(), Matrix(fresh.element->getDampMatrix()), "damping");
    const Vector P(s.element->getResistingForce()), Q(fresh.element->getResistingForce());
    for (int i = 0; i < P.Size(); i++)
        ASSERT_EQ(P(i), Q(i)) << "force entry " << i;
}

// One parameter over the given words for every point material (words[1] is the point number), or
// once for the element.
void update(Element &e, std::vector<std::string> words, double value, int points) {
    Parameter p(1, nullptr, nullptr, 0);
    const bool perPoint = words.size() > 1 && words[1] == "#";
    for (int k = 1; k <= (perPoint ? points : 1); k++) {
        if (perPoint)
            words[1] = std::to_string(k);
        std::vector<const char *> argv;
        for (const std::string &w : words)
            argv.push_back(w.c_str());
        ASSERT_GE(e.setParameter(argv.data(), static_cast<int>(argv.size()), p), 0) << words[0];
    }
    p.update(value);
}
}  // namespace

TEST(PorousKeptTablesTest, KeptTablesFollowPermeabilitiesDensitiesAndNodes) {
    for (const char *kind : {"quadUP", "bbarQuadUP", "9_4_QuadUP", "brickUP", "bbarBrickUP", "20_8_BrickUP"}) {
        SCOPED_TRACE(kind);
        Values v;
        Specimen s = build(kind, v);
        impose(s);
        s.element->getTangentStiff();
        s.element->getMass();
        s.element->getDampMatrix();
        s.element->getResistingForce();
        // "vPerm" sets the second permeability (and, in a brick, the third with it)
        update(*s.element, {"hPerm"}, 3e-4, s.points);
        update(*s.element, {"vPerm"}, 5e-5, s.points);
        v.k[0] = 3e-4;
        v.k[1] = v.k[2] = 5e-5;
        expectSameAsFresh(s, kind, v, "permeabilities");
        // the skeleton density (the plane forms take "rho" for the fluid density, the eight-node bricks
        // hand other words to their materials)
        const std::string name(kind);
        if (name == "brickUP" || name == "bbarBrickUP")
            update(*s.element, {"rho"}, 2.6, s.points);
        else
            update(*s.element, {"material", "#", "rho"}, 2.6, s.points);
        v.rho = 2.6;
        expectSameAsFresh(s, kind, v, "density");
        Information moved;
        moved.theDouble = s.node2x + 0.1;
        ASSERT_EQ(s.domain->getNode(2)->updateParameter(4, moved), 0);
        v.shift = 0.1;
        expectSameAsFresh(s, kind, v, "moved node");
    }
}

// With only the committed-stiffness factor, the Element's Rayleigh matrix is the committed stiffness:
// the tangent at the last commit, before and after yield.
TEST(PorousKeptTablesTest, CommittedStiffnessIsTheTangentOfTheLastCommit) {
    for (const char *kind : {"quadUP", "bbarQuadUP", "9_4_QuadUP", "brickUP", "bbarBrickUP", "20_8_BrickUP"}) {
        SCOPED_TRACE(kind);
        // K = 1e4, G = 6e3, yield 1 saturating to 1.5, hardening 50
        J2Plasticity soil(1, 0, 1.0e4, 6.0e3, 1.0, 1.5, 10.0, 50.0);
        Values v;
        v.material = &soil;
        Specimen s = build(kind, v);
        s.element->setRayleighDampingFactors(0.0, 0.0, 0.0, 1.0);
        double elasticScale = 0.0;
        for (double amp : {1e-6, 0.05}) {
            impose(s, amp);
            const Matrix atCommit(s.element->getTangentStiff());
            s.element->commitState();
            const Matrix &C = s.element->Element::getDampMatrix();
            double scale = 0.0;
            for (int i = 0; i < C.noRows(); i++)
                for (int j = 0; j < C.noCols(); j++) {
                    ASSERT_EQ(C(i, j), atCommit(i, j)) << "amplitude " << amp << " (" << i << ", " << j << ")";
                    scale = std::fmax(scale, std::fabs(C(i, j)));
                }
            if (elasticScale == 0.0)
                elasticScale = scale;
            else
                EXPECT_LT(scale, 0.9 * elasticScale);  // the tangent after yield is softer
        }
    }
}
