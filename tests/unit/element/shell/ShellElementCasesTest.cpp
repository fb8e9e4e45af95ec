// The shells case by case: the four-node shell's assumed transverse shear on a rectangle, the mass
// pattern, a massless section, the initial stiffness after yield, a broker-made element's sections;
// the nine-node shell's rule, its shape values at the points (seen through its direct shear) and a
// basis that stays that of its reference corners.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../channel/ByteChannel.h"
#include "../../channel/RoundTrip.h"
#include "../../core/RecordingStream.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/shell/ShellMITC4.h"
#include "element/shell/ShellNL.h"
#include "material/nd/J2Plasticity.h"
#include "material/section/shell/ElasticMembranePlateSection.h"
#include "material/section/shell/MembranePlateFiberSection.h"
#include "recorder/Response.h"

namespace {
// corners of an a x b rectangle, then mid-sides 1-2, 2-3, 3-4, 4-1 and the centre
struct Shell {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    Element *element = nullptr;
    int nodes = 4;
};
Shell build(int nodes, SectionForceDeformation &section, double a = 2.0, double b = 1.0) {
    Shell s;
    s.nodes = nodes;
    const double x[9][2] = {{0, 0}, {a, 0}, {a, b}, {0, b}, {a / 2, 0}, {a, b / 2}, {a / 2, b}, {0, b / 2}, {a / 2, b / 2}};
    for (int n = 0; n < nodes; n++)
        s.domain->addNode(new Node(n + 1, 6, x[n][0], x[n][1], 0.0));
    if (nodes == 4) {
        s.element = new ShellMITC4(1, 1, 2, 3, 4, section);
    } else {
        const int tags[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        s.element = new ShellNL(1, tags, section);
    }
    EXPECT_TRUE(s.domain->addElement(s.element));
    return s;
}
// sets node n's six trial displacements
void move(Shell &s, int n, const double u[6]) {
    Vector d(6);
    for (int i = 0; i < 6; i++)
        d(i) = u[i];
    s.domain->getNode(n)->setTrialDisp(d);
}
// the element's "strains" (8 per point, point by point)
Vector strains(Shell &s) {
    const char *words[] = {"strains"};
    RecordingStream out;
    std::unique_ptr<Response> r(s.element->setResponse(words, 1, out));
    EXPECT_NE(r, nullptr);
    if (r == nullptr)
        return Vector(8 * (s.nodes == 4 ? 4 : 9));
    r->getResponse();
    return *r->getInformation().theVector;
}
}  // namespace

// The four-node shell on the 2 x 1 rectangle in its own plane (alpha = 0, beta = pi/2, R = I): at
// each Gauss point the shear strains interpolate the edge strains, gamma13 between the edges 1-2
// and 4-3 along eta, gamma23 between 1-4 and 2-3 along xi, with
//   edge 1-2: (w2 - w1) / a + (theta2_1 + theta2_2) / 2,  edge 1-4: (w4 - w1) / b - (theta1_1 + theta1_4) / 2.
TEST(ShellElementCases, AssumedShearOnARectangle) {
    ElasticMembranePlateSection section(1, 1000.0, 0.3, 0.1);
    const double a = 2.0, b = 1.0;
    Shell s = build(4, section, a, b);
    // w = uz, theta1 = rx, theta2 = ry at nodes 1-4
    const double w[4] = {0.01, -0.02, 0.03, 0.005}, t1[4] = {0.002, -0.001, 0.004, 0.003},
                 t2[4] = {-0.003, 0.002, 0.001, -0.004};
    for (int n = 0; n < 4; n++) {
        const double u[6] = {0.0, 0.0, w[n], t1[n], t2[n], 0.0};
        move(s, n + 1, u);
    }
    s.element->update();
    s.element->getResistingForce();
    const Vector eps = strains(s);
    auto edge1 = [&](int i, int j) { return (w[j] - w[i]) / a + (t2[i] + t2[j]) / 2; };  // along e1
    auto edge2 = [&](int i, int j) { return (w[j] - w[i]) / b - (t1[i] + t1[j]) / 2; };  // along e2
    const double g = 1.0 / std::sqrt(3.0);
    const double points[4][2] = {{-g, -g}, {g, -g}, {g, g}, {-g, g}};
    for (int p = 0; p < 4; p++) {
        const double xi = points[p][0], eta = points[p][1];
        const double g13 = ((1 - eta) * edge1(0, 1) + (1 + eta) * edge1(3, 2)) / 2;
        const double g23 = ((1 - xi) * edge2(0, 3) + (1 + xi) * edge2(1, 2)) / 2;
        EXPECT_NEAR(eps(8 * p + 6), g13, 1e-15) << "point " << p + 1;
        EXPECT_NEAR(eps(8 * p + 7), g23, 1e-15) << "point " << p + 1;
    }
}

// Both shells: the mass couples only equal translations, each adding up to rho A; a massless
// section gives a zero mass and no inertia load; the initial stiffness stands after yield; the
// four-node shell the broker makes takes its sections from the record.
TEST(ShellElementCases, MassInitialStiffnessAndRecords) {
    for (int nodes : {4, 9}) {
        SCOPED_TRACE(nodes);
        ElasticMembranePlateSection heavy(1, 1000.0, 0.3, 0.1, 5.0), light(2, 1000.0, 0.3, 0.1, 0.0);
        Shell s = build(nodes, heavy);
        const Matrix &M = s.element->getMass();
        const int dofs = 6 * nodes;
        double total[3] = {0, 0, 0};
        for (int i = 0; i < dofs; i++)
            for (int j = 0; j < dofs; j++) {
                if (i % 6 == j % 6 && i % 6 < 3)
                    total[i % 6] += M(i, j);
                else
                    EXPECT_EQ(M(i, j), 0.0) << i << " " << j;
            }
        for (double t : total)
            EXPECT_NEAR(t, 5.0 * 0.1 * 2.0 * 1.0, 1e-13) << "rho h A";  // the section's rho is per volume: rho h per area

        Shell bare = build(nodes, light);
        const Matrix &M0 = bare.element->getMass();
        for (int i = 0; i < dofs; i++)
            for (int j = 0; j < dofs; j++)
                EXPECT_EQ(M0(i, j), 0.0);
        Vector ag(6);
        ag(2) = 9.81;
        EXPECT_EQ(bare.element->addInertiaLoadToUnbalance(ag), 0);
        const Vector &P = bare.element->getResistingForce();
        for (int k = 0; k < dofs; k++)
            EXPECT_EQ(P(k), 0.0) << "no inertia load";

        J2Plasticity steel(3, 0, 1000.0, 600.0, 1.0, 1.5, 10.0, 50.0);
        MembranePlateFiberSection plastic(4, 0.1, steel);
        Shell p = build(nodes, plastic);
        const Matrix first(p.element->getInitialStiff());
        for (int n = 1; n <= nodes; n++) {
            const Vector &x = p.domain->getNode(n)->getCoordinates();
            const double u[6] = {0.02 * x(0), 0.0, 0.0, 0.0, 0.0, 0.0};
            move(p, n, u);
        }
        p.element->update();
        p.element->getResistingForce();
        p.element->commitState();
        EXPECT_LT(p.element->getTangentStiff()(0, 0), 0.9 * first(0, 0)) << "yielded";
        const Matrix &again = p.element->getInitialStiff();
        for (int i = 0; i < dofs; i++)
            for (int j = 0; j < dofs; j++)
                ASSERT_EQ(again(i, j), first(i, j));
    }
    // a broker-made four-node shell receives its four sections
    ElasticMembranePlateSection section(1, 1000.0, 0.3, 0.1, 5.0);
    Shell sender = build(4, section);
    ByteChannel record;
    ASSERT_GE(sender.element->sendSelf(0, record), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<Element> made(broker.getNewElement(2024));
    ASSERT_NE(made, nullptr);
    ASSERT_GE(made->recvSelf(0, record, broker), 0);
    ExactTextStream sent, received;
    sender.element->Print(sent);
    made->Print(received);
    EXPECT_EQ(received.text, sent.text);
    EXPECT_NE(received.text.find("ElasticMembranePlateSection"), std::string::npos) << received.text;
}

// The nine-node shell: the nine weights add up to 4; its shear rows (N,x, 0, N) show N of node j at
// a point as gamma13 under theta2 = 1 at node j alone: at point 1 (-r, -r), r = sqrt(3 / 5), the
// values 0.472379, -0.06, 0.007621, -0.06, 0.274919, -0.034919, -0.034919, 0.274919, 0.16, and at
// the centre N9 = 1, the others 0. Its basis is that of the reference corners: a large in-plane
// motion gives twice the strains at twice the motion.
TEST(ShellElementCases, NineNodeRuleShapesAndBasis) {
    double sum = 0.0;
    int centre = -1;
    for (int i = 0; i < 9; i++) {
        sum += ShellNL::gaussWeight[i];
        if (ShellNL::gaussPoint[i][0] == 0.0 && ShellNL::gaussPoint[i][1] == 0.0)
            centre = i;
    }
    EXPECT_NEAR(sum, 4.0, 1e-15);
    ASSERT_GE(centre, 0);
    // r = sqrt(3) / sqrt(5), one unit in the last place below sqrt(0.6)
    EXPECT_EQ(ShellNL::gaussPoint[0][0], -std::sqrt(3.0) / std::sqrt(5.0));
    EXPECT_EQ(ShellNL::gaussPoint[0][1], -0.7745966692414833);
    ElasticMembranePlateSection section(1, 1000.0, 0.3, 0.1);
    Shell s = build(9, section, 2.0, 2.0);
    const double atPoint1[9] = {0.472379, -0.06, 0.007621, -0.06, 0.274919, -0.034919, -0.034919, 0.274919, 0.16};
    for (int j = 0; j < 9; j++) {
        for (int n = 1; n <= 9; n++) {
            const double u[6] = {0, 0, 0, 0, n == j + 1 ? 1.0 : 0.0, 0};
            move(s, n, u);
        }
        s.element->update();
        s.element->getResistingForce();
        const Vector eps = strains(s);
        EXPECT_NEAR(eps(6), atPoint1[j], 5e-7) << "N" << j + 1 << " at point 1";
        EXPECT_NEAR(eps(8 * centre + 6), j == 8 ? 1.0 : 0.0, 1e-15) << "N" << j + 1 << " at the centre";
    }
    // twice a large motion (a turn of the plate by 0.5 about z as u = (R - I) X), twice the strains:
    // the strains are those of the reference basis, not of one that turns with the nodes
    auto at = [&](double f) {
        for (int n = 1; n <= 9; n++) {
            const Vector &x = s.domain->getNode(n)->getCoordinates();
            const double c = std::cos(0.5) - 1.0, sn = std::sin(0.5);
            const double u[6] = {f * (c * x(0) - sn * x(1)), f * (sn * x(0) + c * x(1)), 0, 0, 0, f * 0.5};
            move(s, n, u);
        }
        s.element->update();
        s.element->getResistingForce();
        return strains(s);
    };
    const Vector once = at(1.0), twice = at(2.0);
    EXPECT_GT(std::fabs(once(0)), 0.05) << "the linear strains of a finite turn";
    for (int k = 0; k < 72; k++)
        EXPECT_NEAR(twice(k), 2.0 * once(k), 1e-14) << k;
    EXPECT_NEAR(once(0), std::cos(0.5) - 1.0, 1e-14) << "eps11 along the reference e1 = x";
}
