#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../../channel/ByteChannel.h"

#include "../../core/AllocationCounter.h"
#include "core/FileStream.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/truss_zerolength_joint/Truss.h"
#include "element/truss_zerolength_joint/TrussSection.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "material/section/ElasticSection2d.h"
#include "material/uniaxial/ElasticMaterial.h"

TEST(Truss, FrameNodesGetZeroRotationRowsAndStateDoesNotAllocate) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 3.0, 4.0));
    ElasticMaterial steel(1, 100.0);
    Truss *bar = new Truss(1, 2, 1, 2, steel, 2.0, 0.5);
    ASSERT_TRUE(domain.addElement(bar));
    ASSERT_EQ(bar->getDofCount(), 6);
    const Matrix &k = bar->getTangentStiff();
    EXPECT_NEAR(k(0, 0), 0.36 * 40.0, 1e-12);
    EXPECT_NEAR(k(0, 4), -0.48 * 40.0, 1e-12);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(k(2, i), 0.0);
        EXPECT_EQ(k(i, 5), 0.0);
    }
    const Matrix &m = bar->getMass();
    EXPECT_NEAR(m(3, 3), 1.25, 1e-14);
    EXPECT_EQ(m(2, 2), 0.0);
    Vector u(3);
    u(0) = 0.03;
    u(1) = 0.04;
    domain.getNode(2)->setTrialDisp(u);
    bar->update();
    bar->getResistingForceIncInertia();
    const long before = allocationCount();
    for (int i = 0; i < 10; i++) {
        bar->update();
        bar->getTangentStiff();
        bar->getResistingForce();
        bar->getResistingForceIncInertia();
    }
    EXPECT_EQ(allocationCount(), before);
    // elongation 0.05 over L = 5: strain 0.01, N = 100 * 2 * 0.01
    const Vector &p = bar->getResistingForce();
    EXPECT_NEAR(p(3), 2.0 * 0.6, 1e-12);
    EXPECT_NEAR(p(4), 2.0 * 0.8, 1e-12);
}

TEST(ZeroLength, RotationalDirectionInAPlaneFrameAndStateDoesNotAllocate) {
    Domain domain;
    domain.addNode(new Node(1, 3, 1.0, 2.0));
    domain.addNode(new Node(2, 3, 1.0, 2.0));
    ElasticMaterial axial(1, 10.0), rotational(2, 7.0);
    UniaxialMaterial *mats[2] = {&axial, &rotational};
    ID dirs(2);
    dirs(0) = 0;
    dirs(1) = 5;
    Vector x(3), yp(3);
    x(0) = 1.0;
    yp(1) = 1.0;
    ZeroLength *spring = new ZeroLength(1, 2, 1, 2, x, yp, 2, mats, dirs);
    ASSERT_TRUE(spring->isValid());
    ASSERT_TRUE(domain.addElement(spring));
    const Matrix &k = spring->getTangentStiff();
    EXPECT_EQ(k(5, 5), 7.0);
    EXPECT_EQ(k(2, 5), -7.0);
    EXPECT_EQ(k(3, 3), 10.0);
    EXPECT_EQ(k(4, 4), 0.0);
    Vector u(3);
    u(2) = 0.5;
    domain.getNode(2)->setTrialDisp(u);
    spring->update();
    spring->getResistingForceIncInertia();
    const long before = allocationCount();
    for (int i = 0; i < 10; i++) {
        spring->update();
        spring->getTangentStiff();
        spring->getResistingForce();
    }
    EXPECT_EQ(allocationCount(), before);
    EXPECT_NEAR(spring->getResistingForce()(5), 3.5, 1e-14);
}

// A spring between two nodes of one DOF (the one-spring path of the transient step) against the
// same spring between nodes of two DOFs (the general path), to the bit, and against
// s = E (u2 - u1 - offset) + eta (v2 - v1): with a rate-dependent material, with the nodes displaced
// before the spring joins (that response is its unstrained state), and with damping forces asked for.
TEST(ZeroLength, OneDOFSpringIsTheGeneralSpringToTheBit) {
    struct Case {
        double u1, u2, v1, v2;   // trial response at the step
        double start;            // node 2 displacement before the spring joins
        int doRayleigh;
    } cases[] = {
        {0.0, 0.25, 0.0, -1.5, 0.0, 0}, {-0.3, 0.7, 2.0, 0.5, 0.0, 0}, {0.1, 0.4, 0.0, 0.0, 0.05, 0},
        {0.2, -0.6, 1.0, 3.0, 0.0, 1},
    };
    for (const Case &c : cases) {
        Domain line, plane;
        line.addNode(new Node(1, 1, 0.0));
        line.addNode(new Node(2, 1, 0.0));
        plane.addNode(new Node(1, 2, 0.0, 0.0));
        plane.addNode(new Node(2, 2, 0.0, 0.0));
        Vector start1(1), start2(2);
        start1(0) = start2(0) = c.start;
        line.getNode(2)->setTrialDisp(start1);
        plane.getNode(2)->setTrialDisp(start2);
        ElasticMaterial material(1, 10.0, 3.0);
        UniaxialMaterial *mats[1] = {&material};
        ID dirs(1);
        dirs(0) = 0;
        Vector x(3), yp(3);
        x(0) = 1.0;
        yp(1) = 1.0;
        ZeroLength *one = new ZeroLength(1, 1, 1, 2, x, yp, 1, mats, dirs, c.doRayleigh);
        ZeroLength *two = new ZeroLength(1, 2, 1, 2, x, yp, 1, mats, dirs, c.doRayleigh);
        ASSERT_TRUE(line.addElement(one));
        ASSERT_TRUE(plane.addElement(two));
        if (c.doRayleigh) {
            line.setRayleighDampingFactors(0.0, 0.01, 0.0, 0.0);
            plane.setRayleighDampingFactors(0.0, 0.01, 0.0, 0.0);
        }
        const double u[2] = {c.u1, c.u2}, v[2] = {c.v1, c.v2};
        for (int n = 0; n < 2; n++) {
            Vector d1(1), v1(1), d2(2), v2(2);
            d1(0) = d2(0) = u[n];
            v1(0) = v2(0) = v[n];
            d2(1) = 9.0;  // across the spring's axis: no strain
            line.getNode(n + 1)->setTrialDisp(d1);
            line.getNode(n + 1)->setTrialVel(v1);
            plane.getNode(n + 1)->setTrialDisp(d2);
            plane.getNode(n + 1)->setTrialVel(v2);
        }
        ASSERT_EQ(one->update(), 0);
        ASSERT_EQ(two->update(), 0);
        const double s = 10.0 * (c.u2 - c.u1 - c.start) + 3.0 * (c.v2 - c.v1);
        const Vector &p1 = one->getResistingForceIncInertia();
        const Vector &p2 = two->getResistingForceIncInertia();
        if (!c.doRayleigh) {
            EXPECT_NEAR(p1(1), s, 1e-12);
            EXPECT_NEAR(p1(0), -s, 1e-12);
        }
        EXPECT_EQ(p1(0), p2(0));
        EXPECT_EQ(p1(1), p2(2));
        EXPECT_EQ(p2(1), 0.0);
        EXPECT_EQ(p2(3), 0.0);
        EXPECT_EQ(one->commitState(), 0);
    }
}

TEST(ZeroLength, BadInputDirectionsAndOrientationAreRefusedNodesApartOnlyReported) {
    ElasticMaterial m(1, 10.0);
    UniaxialMaterial *mats[1] = {&m};
    ID bad(1);
    bad(0) = 6;  // script code 7
    Vector x(3), yp(3);
    x(0) = 1.0;
    yp(1) = 1.0;
    ZeroLength a(1, 2, 1, 2, x, yp, 1, mats, bad);
    EXPECT_FALSE(a.isValid());
    ID good(1);
    Vector parallel(3);
    parallel(0) = 2.0;
    ZeroLength b(2, 2, 1, 2, x, parallel, 1, mats, good);
    EXPECT_FALSE(b.isValid());
    // nodes apart beyond the tolerance (1e-6 of the larger coordinate vector) are only reported:
    // 0.001 at coordinates of order 1 is, 0.0005 at 1000 is not
    Domain domain;
    domain.addNode(new Node(1, 2, 1.0, 0.0));
    domain.addNode(new Node(2, 2, 1.001, 0.0));
    domain.addNode(new Node(3, 2, 1000.0, 0.0));
    domain.addNode(new Node(4, 2, 1000.0005, 0.0));
    ZeroLength c(3, 2, 1, 2, x, yp, 1, mats, good);
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(c.checkSetDomain(&domain), 0);
        EXPECT_NE(capture.text().find("Element 3 has L= 0.001, which is greater than the tolerance"),
                  std::string::npos)
            << capture.text();
    }
    ZeroLength d(4, 2, 3, 4, x, yp, 1, mats, good);
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(d.checkSetDomain(&domain), 0);
        EXPECT_EQ(capture.text(), "");
    }
}

// The printed strain and axial force are those of the current trial displacements, even before the
// element's own update: printing brings the section to that strain first.
TEST(TrussSection, PrintShowsTheStateOfTheTrialDisplacements) {
    Domain domain;
    domain.addNode(new Node(1, 2, 0.0, 0.0));
    domain.addNode(new Node(2, 2, 3.0, 4.0));
    ElasticSection2d section(1, 100.0, 2.0, 1.0);
    TrussSection *bar = new TrussSection(7, 2, 1, 2, section);
    ASSERT_TRUE(domain.addElement(bar));
    Vector u(2);
    u(0) = 0.03;
    u(1) = 0.04;  // elongation 0.6 * 0.03 + 0.8 * 0.04 = 0.05 over L = 5
    domain.getNode(2)->setTrialDisp(u);

    const std::string path = ::testing::TempDir() + "truss_section_print.txt";
    {
        FileStream out(path.c_str(), 0);
        bar->Print(out, 1);
    }
    std::ifstream in(path);
    int tag = 0;
    double strain = 0.0, N = 0.0;
    in >> tag >> strain >> N;
    EXPECT_EQ(tag, 7);
    EXPECT_NEAR(strain, 0.01, 1e-12);
    EXPECT_NEAR(N, 100.0 * 2.0 * 0.01, 1e-10);
    std::remove(path.c_str());
}

// Without mass per length: a zero mass matrix, no inertia load, no inertia force.
TEST(Truss, WithoutMassNoInertia) {
    Domain domain;
    domain.addNode(new Node(1, 2, 0.0, 0.0));
    domain.addNode(new Node(2, 2, 3.0, 4.0));
    ElasticMaterial steel(1, 100.0);
    Truss *bar = new Truss(1, 2, 1, 2, steel, 2.0);
    ASSERT_TRUE(domain.addElement(bar));
    const Matrix &m = bar->getMass();
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(m(i, j), 0.0);
    Vector accel(2);
    accel(0) = 9.81;
    accel(1) = -3.0;
    EXPECT_EQ(bar->addInertiaLoadToUnbalance(accel), 0);
    domain.getNode(2)->setTrialAccel(accel);
    const Vector &p = bar->getResistingForceIncInertia();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(p(i), 0.0) << i;
}

namespace {
// An elastic law that notes the words of every parameter request it is offered (its copies too).
class NotingElastic : public ElasticMaterial {
  public:
    static std::vector<std::string> &offers() {
        static std::vector<std::string> o;
        return o;
    }
    NotingElastic(int tag, double E) : ElasticMaterial(tag, E) {}
    UniaxialMaterial *getCopy() override { return new NotingElastic(getTag(), 10.0); }
    int setParameter(const char **argv, int argc, Parameter &) override {
        std::string words = std::to_string(getTag()) + ":";
        for (int i = 0; i < argc; i++)
            words += std::string(" ") + argv[i];
        offers().push_back(words);
        return -1;
    }
};

// A channel that keeps every ID it is given.
class IDLog : public ByteChannel {
  public:
    std::vector<std::vector<int>> ids;
    int sendID(int dbTag, int commitTag, const ID &id, ChannelAddress *a = nullptr) override {
        std::vector<int> v;
        for (int i = 0; i < id.Size(); i++)
            v.push_back(id(i));
        ids.push_back(v);
        return ByteChannel::sendID(dbTag, commitTag, id, a);
    }
};
}  // namespace

// A two-material spring: ("material", "3", "E") names no third material, so both materials are offered
// the whole request; ("material", "2", "E") reaches the second alone with ("E"). Its record's ID of 3m
// (database tags, class tags, directions) ends with the stored directions 0 and 5.
TEST(ZeroLength, ParameterWordsAndTheMaterialRecord) {
    NotingElastic a(1, 10.0), b(2, 20.0);
    UniaxialMaterial *mats[2] = {&a, &b};
    ID dirs(2);
    dirs(0) = 0;
    dirs(1) = 5;
    Vector x(3), yp(3);
    x(0) = 1.0;
    yp(1) = 1.0;
    ZeroLength spring(1, 3, 1, 2, x, yp, 2, mats, dirs);
    Parameter param;
    NotingElastic::offers().clear();
    const char *three[] = {"material", "3", "E"};
    EXPECT_EQ(spring.setParameter(three, 3, param), -1);
    EXPECT_EQ(NotingElastic::offers(), (std::vector<std::string>{"1: material 3 E", "2: material 3 E"}));
    NotingElastic::offers().clear();
    const char *two[] = {"material", "2", "E"};
    spring.setParameter(two, 3, param);
    EXPECT_EQ(NotingElastic::offers(), (std::vector<std::string>{"2: E"}));

    Domain domain;
    domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, 0.0, 0.0, 0.0));
    ZeroLength *joined = new ZeroLength(2, 3, 1, 2, x, yp, 2, mats, dirs);
    ASSERT_TRUE(domain.addElement(joined));
    IDLog channel;
    joined->sendSelf(0, channel);
    ASSERT_GE(channel.ids.size(), 2u);
    const std::vector<int> &record = channel.ids[1];
    ASSERT_EQ(record.size(), 6u);
    EXPECT_EQ(record[4], 0);
    EXPECT_EQ(record[5], 5);
}
