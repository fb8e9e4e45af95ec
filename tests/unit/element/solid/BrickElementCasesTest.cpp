// The bricks case by case: the eight-node shape functions at their defining points and on the
// standard cubes, the eight-node and B-bar bricks (stiffness on the unit cube, refused loads, the
// kept initial stiffness, the mean dilatation, when the strains reach the materials, what the records
// carry), the twenty-node tables and the twenty-node brick.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "ProbeMaterial.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/solid/BbarBrick.h"
#include "element/solid/Brick.h"
#include "element/solid/BrickShapeFunctions.h"
#include "element/solid/TwentyNodeShapeFunctions.h"
#include "element/solid/Twenty_Node_Brick.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "material/nd/J2Plasticity.h"
#include "recorder/Response.h"

namespace {
using SpaceProbe = ProbeMaterial<ElasticIsotropicThreeDimensional>;

const double cornerSign[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                 {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
// the natural positions of the 27 nodes of the twenty-node table (corners, mid-edges, faces, centre)
const double naturalNode[27][3] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1},  {-1, 1, 1},  {0, -1, -1},
    {1, 0, -1},   {0, 1, -1},  {-1, 0, -1}, {0, -1, 1},  {1, 0, 1},   {0, 1, 1}, {-1, 0, 1}, {-1, -1, 0}, {1, -1, 0},
    {1, 1, 0},    {-1, 1, 0},  {1, 0, 0},  {0, 1, 0},   {0, 0, 1},   {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 0}};

// coordinates[i][a] of corner a: x = scale (natural + shift); `order` renumbers the corners
void cube(double scale, double shift, const int order[8], double xyz[3][8]) {
    for (int a = 0; a < 8; a++)
        for (int i = 0; i < 3; i++)
            xyz[i][a] = scale * (cornerSign[order[a]][i] + shift);
}
const int inOrder[8] = {0, 1, 2, 3, 4, 5, 6, 7};

// An eight-node brick of `kind` over the unit cube (or the given corners) in its own domain.
struct Solid {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    Element *element = nullptr;
};
Solid brick(const std::string &kind, NDMaterial &m, const double corners[8][3] = nullptr, double b3 = 0.0) {
    Solid s;
    for (int a = 0; a < 8; a++) {
        double x[3];
        for (int i = 0; i < 3; i++)
            x[i] = corners != nullptr ? corners[a][i] : 0.5 * (cornerSign[a][i] + 1);
        s.domain->addNode(new Node(a + 1, 3, x[0], x[1], x[2]));
    }
    const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    if (kind == "stdBrick")
        s.element = new Brick(1, tags, m, 0.0, 0.0, b3);
    else
        s.element = new BbarBrick(1, tags, m, 0.0, 0.0, b3);
    EXPECT_TRUE(s.domain->addElement(s.element)) << kind;
    return s;
}
void impose(Element &e, double (*u)(const Vector &, int)) {
    Node **nodes = e.getNodes();
    for (int a = 0; a < e.getNodeCount(); a++) {
        Vector d(3);
        for (int i = 0; i < 3; i++)
            d(i) = u(nodes[a]->getCoordinates(), i);
        nodes[a]->setTrialDisp(d);
    }
}
double linearField(const Vector &x, int i) {
    const double g[3][3] = {{1.0, 0.3, -0.2}, {0.1, -0.6, 0.4}, {0.2, 0.1, 0.5}};
    return 1e-3 * (g[i][0] * x(0) + g[i][1] * x(1) + g[i][2] * x(2));
}
double wobbleField(const Vector &x, int i) {
    return linearField(x, i) + 2e-4 * std::sin(1.0 + 2.0 * x(0) + 3.0 * x(1) - x(2) + i) * x(0) * x(1);
}
// the six strains of point k (1-based) through the element's point response
Vector pointStrain(Element &e, int k) {
    const std::string n = std::to_string(k);
    const char *words[] = {"material", n.c_str(), "strain"};
    RecordingStream out;
    std::unique_ptr<Response> r(e.setResponse(words, 3, out));
    EXPECT_NE(r, nullptr);
    if (r == nullptr)
        return Vector(6);
    r->getResponse();
    return *r->getInformation().theVector;
}

// The mean shape table of a B-bar brick, reached through a derived class.
class MeanShapeOf : public BbarBrick {
  public:
    using BbarBrick::BbarBrick;
    double meanValue(int a) { return keptMeanShape()[3][a]; }
};
}  // namespace

// The eight-node shape functions: 1/8 at the centre, summing to 1 anywhere; N_a = 1 at node a's own
// point; the unit cube (det 1/8, dN/dx = 2 dN/dxi), the cube of side 2 (det 1, derivatives natural)
// and that cube numbered upside down (det -1); a flat element gives det 0, with finite derivatives.
TEST(BrickElementCases, EightNodeShapeFunctions) {
    double xyz[3][8], det, shape[4][8], natural[4][8];
    cube(1.0, 0.0, inOrder, xyz);
    const double centre[3] = {0.0, 0.0, 0.0}, anywhere[3] = {0.3, -0.7, 0.45};
    computeBrickShapeFunctions(centre, det, shape, xyz);
    for (int a = 0; a < 8; a++)
        EXPECT_EQ(shape[3][a], 0.125);
    computeBrickShapeFunctions(anywhere, det, shape, xyz);
    double sum = 0.0;
    for (int a = 0; a < 8; a++)
        sum += shape[3][a];
    EXPECT_NEAR(sum, 1.0, 1e-15);
    for (int b = 0; b < 8; b++) {
        computeBrickShapeFunctions(cornerSign[b], det, shape, xyz);
        for (int a = 0; a < 8; a++)
            EXPECT_EQ(shape[3][a], a == b ? 1.0 : 0.0) << "node " << b + 1 << ", N_" << a + 1;
    }
    // side 2 about the origin: det 1, global = natural derivatives (those of the formula)
    computeBrickShapeFunctions(anywhere, det, natural, xyz);
    EXPECT_EQ(det, 1.0);
    for (int a = 0; a < 8; a++) {
        const double *s = cornerSign[a], *p = anywhere;
        EXPECT_NEAR(natural[0][a], 0.125 * s[0] * (1 + s[1] * p[1]) * (1 + s[2] * p[2]), 1e-16);
        EXPECT_NEAR(natural[1][a], 0.125 * s[1] * (1 + s[0] * p[0]) * (1 + s[2] * p[2]), 1e-16);
        EXPECT_NEAR(natural[2][a], 0.125 * s[2] * (1 + s[0] * p[0]) * (1 + s[1] * p[1]), 1e-16);
    }
    // the unit cube with node 1 at the origin: det 1/8 and twice the natural derivatives
    cube(0.5, 1.0, inOrder, xyz);
    computeBrickShapeFunctions(anywhere, det, shape, xyz);
    EXPECT_EQ(det, 0.125);
    for (int a = 0; a < 8; a++)
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(shape[i][a], 2.0 * natural[i][a], 1e-15);
    // nodes 5-8 below nodes 1-4: det -1, no message
    const int upsideDown[8] = {4, 5, 6, 7, 0, 1, 2, 3};
    cube(1.0, 0.0, upsideDown, xyz);
    computeBrickShapeFunctions(anywhere, det, shape, xyz);
    EXPECT_EQ(det, -1.0);
    // all eight nodes in z = 0: det 0
    cube(1.0, 0.0, inOrder, xyz);
    for (int a = 0; a < 8; a++)
        xyz[2][a] = 0.0;
    computeBrickShapeFunctions(anywhere, det, shape, xyz);
    EXPECT_EQ(det, 0.0);
    for (int a = 0; a < 8; a++)
        for (int i = 0; i < 3; i++)
            EXPECT_TRUE(std::isfinite(shape[i][a])) << "the reciprocal of det 0 is taken as 0";
}

// The unit cube of an elastic law: the stiffness is symmetric and each row sums to zero (a uniform
// translation). A beam load (type 3) is refused with the brick's message and -1.
TEST(BrickElementCases, UnitCubeStiffnessAndRefusedLoad) {
    for (const std::string kind : {"stdBrick", "bbarBrick"}) {
        SCOPED_TRACE(kind);
        ElasticIsotropicMaterial m(1, 1000.0, 0.3, 0.0);
        Solid s = brick(kind, m);
        const Matrix &K = s.element->getTangentStiff();
        double largest = 0.0;
        for (int i = 0; i < 24; i++)
            for (int j = 0; j < 24; j++)
                largest = std::fmax(largest, std::fabs(K(i, j)));
        for (int i = 0; i < 24; i++) {
            double row = 0.0;
            for (int j = 0; j < 24; j++) {
                row += K(i, j);
                EXPECT_NEAR(K(i, j), K(j, i), 1e-14 * largest) << i << " " << j;
            }
            EXPECT_NEAR(row, 0.0, 1e-13 * largest) << "row " << i;
        }
        Beam2dUniformLoad load(3, 1.0, 0.0, 1);
        testing::internal::CaptureStderr();
        const int result = s.element->addLoad(&load, 1.0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, -1);
        const std::string expected = kind == "stdBrick"
                                         ? "Brick::addLoad() - ele with tag: 1 does not deal with load type: 3\n"
                                         : "BbarBrick::addLoad - load type unknown for ele with tag: 1\n";
        EXPECT_NE(said.find(expected), std::string::npos) << said;
    }
}

// The initial stiffness of the first request stands after the law's initial tangent changed (the
// eight-node bricks and the twenty-node brick), and after yield.
TEST(BrickElementCases, InitialStiffnessKept) {
    for (const std::string kind : {"stdBrick", "bbarBrick"}) {
        SCOPED_TRACE(kind);
        SpaceProbe::initialScale = 1.0;
        SpaceProbe m(1, 1000.0, 0.3, 0.0);
        Solid s = brick(kind, m);
        const Matrix first(s.element->getInitialStiff());
        SpaceProbe::initialScale = 4.0;
        const Matrix &second = s.element->getInitialStiff();
        for (int i = 0; i < 24; i++)
            for (int j = 0; j < 24; j++)
                ASSERT_EQ(second(i, j), first(i, j));
        SpaceProbe::initialScale = 1.0;
    }
    J2Plasticity steel(1, 0, 1000.0, 600.0, 1.0, 1.5, 10.0, 50.0);
    Solid s = brick("stdBrick", steel);
    const Matrix first(s.element->getInitialStiff());
    impose(*s.element, [](const Vector &x, int i) { return 10.0 * linearField(x, i); });
    s.element->update();
    s.element->getResistingForce();
    s.element->commitState();
    const Matrix &K = s.element->getTangentStiff();
    EXPECT_LT(K(0, 0), 0.99 * first(0, 0)) << "the law has yielded";
    const Matrix &K0 = s.element->getInitialStiff();
    for (int i = 0; i < 24; i++)
        for (int j = 0; j < 24; j++)
            ASSERT_EQ(K0(i, j), first(i, j));
}

// B-bar: the volumetric strain is the same at all eight points and is the element's mean volume
// change (for a wobbling field); a homogeneous strain reaches every point as in the plain brick; on a
// parallelepiped the mean shape values are 1/8; the strains reach the materials with the first force
// request, not with update.
TEST(BrickElementCases, BbarBrickMeanDilatation) {
    const double skewed[8][3] = {{0, 0, 0},   {1.2, 0.1, 0}, {1.5, 1.1, 0.1}, {0.1, 0.9, 0.2},
                                 {0.1, 0, 1}, {1.3, 0.2, 1.1}, {1.6, 1.2, 1.2}, {0.2, 1.0, 1.0}};
    SpaceProbe m(1, 1000.0, 0.3, 0.0);
    Solid bbar = brick("bbarBrick", m, skewed), plain = brick("stdBrick", m, skewed);
    impose(*bbar.element, wobbleField);
    const long before = SpaceProbe::trialStrains;
    bbar.element->update();
    EXPECT_EQ(SpaceProbe::trialStrains, before) << "update alone sets no strain";
    bbar.element->getResistingForce();
    EXPECT_EQ(SpaceProbe::trialStrains, before + 8) << "the force request sets the eight";
    // the volume change: the displacement's flux through the faces, by the divergence theorem the
    // integral of div u; with the brick's own rule the mean of div u at the Gauss points weighted by
    // det J (exact for the trilinear field of the nodal values)
    double volume = 0.0, change = 0.0;
    {
        double xyz[3][8], u[3][8], det, shape[4][8];
        Node **nodes = bbar.element->getNodes();
        for (int a = 0; a < 8; a++)
            for (int i = 0; i < 3; i++) {
                xyz[i][a] = nodes[a]->getCoordinates()(i);
                u[i][a] = nodes[a]->getTrialDisp()(i);
            }
        const double g = 1.0 / std::sqrt(3.0);
        for (int k = 0; k < 8; k++) {
            const double p[3] = {g * cornerSign[k][0], g * cornerSign[k][1], g * cornerSign[k][2]};
            computeBrickShapeFunctions(p, det, shape, xyz);
            double div = 0.0;
            for (int a = 0; a < 8; a++)
                for (int i = 0; i < 3; i++)
                    div += shape[i][a] * u[i][a];
            volume += det;
            change += det * div;
        }
    }
    for (int k = 1; k <= 8; k++) {
        const Vector eps = pointStrain(*bbar.element, k);
        EXPECT_NEAR(eps(0) + eps(1) + eps(2), change / volume, 1e-17) << "point " << k;
    }
    impose(*bbar.element, linearField);
    impose(*plain.element, linearField);
    bbar.element->getResistingForce();
    plain.element->update();
    for (int k = 1; k <= 8; k++) {
        const Vector a = pointStrain(*bbar.element, k), b = pointStrain(*plain.element, k);
        for (int c = 0; c < 6; c++)
            EXPECT_NEAR(a(c), b(c), 1e-17) << "point " << k << " component " << c;
    }
    // a parallelepiped: x = A xi + c
    double box[8][3];
    for (int a = 0; a < 8; a++) {
        const double *s = cornerSign[a];
        box[a][0] = 1.0 + 0.8 * s[0] + 0.2 * s[1] + 0.1 * s[2];
        box[a][1] = 0.1 * s[0] + 0.6 * s[1] - 0.1 * s[2];
        box[a][2] = -0.05 * s[0] + 0.1 * s[1] + 0.7 * s[2];
    }
    Domain d;
    for (int a = 0; a < 8; a++)
        d.addNode(new Node(a + 1, 3, box[a][0], box[a][1], box[a][2]));
    const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    auto *e = new MeanShapeOf(1, tags, m);
    ASSERT_TRUE(d.addElement(e));
    for (int a = 0; a < 8; a++)
        EXPECT_NEAR(e->meanValue(a), 0.125, 1e-16) << "node " << a + 1;
}

// The records: the plain brick without Rayleigh factors (and without body force) sends no vector
// (seven doubles fewer) and its receiver keeps its own factors; the B-bar brick always sends its
// vector of seven. A received brick of either kind takes the sender's body force.
TEST(BrickElementCases, RecordsAndRayleighFactors) {
    ElasticIsotropicMaterial m(1, 1000.0, 0.3, 0.0);
    for (const std::string kind : {"stdBrick", "bbarBrick"}) {
        SCOPED_TRACE(kind);
        Solid bare = brick(kind, m), damped = brick(kind, m), loaded = brick(kind, m, nullptr, -7.0),
              fresh = brick(kind, m);
        damped.element->setRayleighDampingFactors(0.1, 0.2, 0.0, 0.0);
        ByteChannel bareRecord, dampedRecord, loadedRecord;
        ASSERT_GE(bare.element->sendSelf(0, bareRecord), 0);
        ASSERT_GE(damped.element->sendSelf(0, dampedRecord), 0);
        ASSERT_GE(loaded.element->sendSelf(0, loadedRecord), 0);
        EXPECT_EQ(dampedRecord.bytes.size() - bareRecord.bytes.size(), kind == "stdBrick" ? 7 * sizeof(double) : 0u);
        FEM_ObjectBrokerAllClasses broker;
        ASSERT_GE(damped.element->recvSelf(0, bareRecord, broker), 0);
        if (kind == "stdBrick") {
            EXPECT_EQ(damped.element->getAlphaM(), 0.1) << "the receiver keeps its factors";
            EXPECT_EQ(damped.element->getBetaK(), 0.2);
        } else {
            EXPECT_EQ(damped.element->getAlphaM(), 0.0) << "the factors of the record";
        }
        // the body force: the resisting force at rest is minus the nodal shares of b dV
        ASSERT_GE(fresh.element->recvSelf(0, loadedRecord, broker), 0);
        const Vector &P = fresh.element->getResistingForce();
        for (int a = 0; a < 8; a++)
            EXPECT_NEAR(P(3 * a + 2), 7.0 / 8.0, 1e-15) << "node " << a + 1;
    }
}

// The twenty-node tables: every node's function is 1 at its own position and the others 0 (20
// nodes, and all 27); eight corners give the trilinear N_1(0.3, -0.2, 0.7) = 0.0315; the eight-point
// rule fills points 1-8 only; another number of points answers -1 with the first weight 8.
TEST(BrickElementCases, TwentyNodeTables) {
    for (int count : {20, 27}) {
        int flags[27] = {0};
        for (int p = 0; p < count; p++)
            flags[p] = 1;
        for (int k = 0; k < count; k++) {
            double r[27][4];
            computeVariableNodeBrickShape(naturalNode[k], flags, r);
            for (int p = 0; p < count; p++)
                EXPECT_NEAR(r[p][3], p == k ? 1.0 : 0.0, 1e-15) << count << " nodes, at node " << k + 1 << ", N" << p + 1;
        }
    }
    int corners[27] = {0};
    double r[27][4];
    const double point[3] = {0.3, -0.2, 0.7};
    computeVariableNodeBrickShape(point, corners, r);
    EXPECT_NEAR(r[0][3], 0.0315, 1e-16);
    EXPECT_NEAR(r[0][3], (1 - 0.3) * (1 + 0.2) * (1 - 0.7) / 8, 1e-16);

    static double shape[4 * 20 * 27];
    double weight[27];
    for (double &v : shape)
        v = -99.0;
    ASSERT_EQ(computeTwentyNodeShapeFunctions(shape, weight, 8, 20), 0);
    for (int c = 0; c < 4; c++)
        for (int k = 0; k < 20; k++)
            for (int j = 0; j < 27; j++) {
                const double v = shape[540 * c + 27 * k + j];
                if (j < 8)
                    EXPECT_NE(v, -99.0);
                else
                    EXPECT_EQ(v, -99.0) << "point " << j + 1 << " untouched";
            }
    weight[0] = 0.0;
    EXPECT_EQ(computeTwentyNodeShapeFunctions(shape, weight, 9, 20), -1);
    EXPECT_EQ(weight[0], 8.0);
}

// The twenty-node brick over the unit cube (nodes at half the natural positions, shifted): the mass
// carries rho (the 27 point volumes add up to 1, det 1/8 at every point); the body force per unit
// mass b3 = -9.81 gives z entries of the resisting force at rest adding up to 9.81 rho V; the initial
// stiffness stands after yield; a record on a channel that gives no database tag carries 0 as the
// materials' database tags.
TEST(BrickElementCases, TwentyNodeBrick) {
    const double rho = 2.0;
    ElasticIsotropicMaterial m(1, 1000.0, 0.3, rho);
    J2Plasticity steel(1, 0, 1000.0, 600.0, 1.0, 1.5, 10.0, 50.0, 0.0, rho);
    for (NDMaterial *law : {static_cast<NDMaterial *>(&m), static_cast<NDMaterial *>(&steel)}) {
        Domain d;
        for (int k = 0; k < 20; k++)
            d.addNode(new Node(k + 1, 3, 0.5 * (naturalNode[k][0] + 1), 0.5 * (naturalNode[k][1] + 1),
                               0.5 * (naturalNode[k][2] + 1)));
        int tags[20];
        for (int k = 0; k < 20; k++)
            tags[k] = k + 1;
        auto *e = new Twenty_Node_Brick(1, tags, *law, 0.0, 0.0, -9.81);
        ASSERT_TRUE(d.addElement(e));
        if (law == &m) {
            const Matrix &M = e->getMass();
            double total[3] = {0, 0, 0};
            for (int i = 0; i < 60; i++)
                for (int j = 0; j < 60; j++) {
                    if (i % 3 == j % 3)
                        total[i % 3] += M(i, j);
                    else
                        EXPECT_EQ(M(i, j), 0.0);
                }
            for (double t : total)
                EXPECT_NEAR(t, rho, 1e-13);
            const Vector &P = e->getResistingForce();
            double z = 0.0;
            for (int k = 0; k < 20; k++)
                z += P(3 * k + 2);
            EXPECT_NEAR(z, 9.81 * rho, 1e-12);
            ByteChannel record;  // gives database tag 0
            ASSERT_GE(e->sendSelf(0, record), 0);
            ID ids(27 * 2 + 20 + 2);
            std::memcpy(&ids(0), record.bytes.data(), 27 * 2 * sizeof(int));
            for (int k = 0; k < 27; k++)
                EXPECT_EQ(ids(27 + k), 0) << "database tag of material " << k + 1;
        } else {
            const Matrix first(e->getInitialStiff());
            for (int k = 0; k < 20; k++) {
                Vector u(3);
                const Vector &x = d.getNode(k + 1)->getCoordinates();
                for (int i = 0; i < 3; i++)
                    u(i) = 10.0 * linearField(x, i);
                d.getNode(k + 1)->setTrialDisp(u);
            }
            e->update();
            e->commitState();
            EXPECT_LT(e->getTangentStiff()(0, 0), 0.99 * first(0, 0)) << "yielded";
            const Matrix &K0 = e->getInitialStiff();
            for (int i = 0; i < 60; i++)
                for (int j = 0; j < 60; j++)
                    ASSERT_EQ(K0(i, j), first(i, j));
        }
    }
}
