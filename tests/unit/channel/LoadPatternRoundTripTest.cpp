// Round-trip cases of the load patterns: a plain pattern with its series, loads and a prescribed
// displacement, and a uniform excitation; each compared by Print and by the loads it applies to
// a node at several times. The set-up form of the DRM pattern travels through the byte channel
// only (the file datastore takes no messages).
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "channel/broker/FEM_ObjectBroker.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/ImposedMotionSP.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/MultiSupportPattern.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/TrigSeries.h"
#include "domain/pattern/UniformExcitation.h"
#include "domain/pattern/drm/DRMLoadPatternWrapper.h"

namespace {

Vector values(std::initializer_list<double> v) {
    Vector out(int(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

LoadPattern *plainPattern() {
    LoadPattern *p = new LoadPattern(1, 1);
    p->setTimeSeries(new TrigSeries(3, 0.0, 2.0, 0.8, 0.1, 2.5));
    p->addNodalLoad(new NodalLoad(1, 7, values({12.5, -3.0, 0.75}), false));
    p->addNodalLoad(new NodalLoad(2, 8, values({-4.0, 0.0, 1.25}), false));
    p->addSP_Constraint(new SP_Constraint(8, 1, 0.02, false));
    return p;
}

// the pattern takes over its motion
UniformExcitation *excitation() {
    GroundMotion *motion = new GroundMotion(
        nullptr, nullptr, new PathSeries(5, values({0.0, 0.3, -0.2, 0.5, -0.6, 0.1}), 0.1, 9.81), nullptr, 0.02);
    return new UniformExcitation(*motion, 0, 2, 0.05);
}

// A model that outlives the test: a nodal load keeps the node it found in its domain, so each
// use of a pattern gets a domain at an address not seen before.
Domain &freshDomain() {
    static std::vector<std::unique_ptr<Domain>> kept;
    kept.emplace_back(new Domain());
    return *kept.back();
}

// the unbalanced loads of two frame nodes with mass that the pattern alone gives at time t
Vector applied(LoadPattern &pattern, double t) {
    Domain &domain = freshDomain();
    Matrix mass(3, 3);
    mass(0, 0) = mass(1, 1) = 0.45, mass(2, 2) = 1.0e-3;
    for (int tag : {7, 8}) {
        Node *n = new Node(tag, 3, 10.0 * tag, 0.0);
        n->setMass(mass);
        domain.addNode(n);
    }
    EXPECT_TRUE(domain.addLoadPattern(&pattern));
    domain.applyLoad(t);
    Vector out(7);
    for (int i = 0; i < 3; i++) {
        out(i) = domain.getNode(7)->getunbalLoad()(i);
        out(3 + i) = domain.getNode(8)->getunbalLoad()(i);
    }
    out(6) = pattern.getLoadFactor();
    EXPECT_EQ(domain.removeLoadPattern(pattern.getTag()), &pattern);
    return out;
}

void sameLoads(MovableObject &sent, MovableObject &received) {
    LoadPattern &a = dynamic_cast<LoadPattern &>(sent);
    LoadPattern &b = dynamic_cast<LoadPattern &>(received);
    EXPECT_EQ(b.getTag(), a.getTag());
    for (double t : {0.0, 0.13, 0.25, 0.42, 0.9}) {
        const Vector pa = applied(a, t), pb = applied(b, t);
        EXPECT_EQ(memcmp(&pa(0), &pb(0), 7 * sizeof(double)), 0) << t;
        if (t > 0.0 && t < 0.5)  // inside the series and the record, something is loaded
            EXPECT_NE(pa.Norm(), 0.0) << t;
    }
}

// Two motions under their tags and an imposed motion on the second: the received pattern finds
// each motion by its tag, with the sender's accelerations (its imposed motion comes back among
// its constraints, which Print shows).
MultiSupportPattern *multiSupport() {
    MultiSupportPattern *p = new MultiSupportPattern(4);
    p->addMotion(new GroundMotion(nullptr, nullptr, new PathSeries(5, values({0.0, 0.3, -0.2, 0.5}), 0.1, 1.0),
                                  nullptr, 0.02),
                 11);
    p->addMotion(new GroundMotion(nullptr, nullptr, new PathSeries(6, values({0.1, -0.4, 0.2}), 0.1, 2.0), nullptr,
                                  0.02),
                 12);
    SP_Constraint *sp = new ImposedMotionSP(7, 0, 4, 12);
    p->addSP_Constraint(sp);
    return p;
}

void sameMotions(MovableObject &sent, MovableObject &received) {
    MultiSupportPattern &a = dynamic_cast<MultiSupportPattern &>(sent);
    MultiSupportPattern &b = dynamic_cast<MultiSupportPattern &>(received);
    EXPECT_EQ(b.getMotion(13), nullptr);
    for (int tag : {11, 12}) {
        ASSERT_NE(b.getMotion(tag), nullptr) << tag;
        for (double t : {0.05, 0.13, 0.22})
            EXPECT_EQ(b.getMotion(tag)->getAccel(t), a.getMotion(tag)->getAccel(t)) << tag << " " << t;
    }
}

// A DRM set-up of six plane files (names of different lengths), record, box, spacing and cache.
LoadPattern *drmSetUp() {
    const int grids[15] = {25, 4, 4, 36, 5, 5, 25, 4, 4, 30, 5, 4, 25, 4, 4};
    const double box[6] = {1.0, 3.0, 1.5, 3.0, 0.5, 4.0};
    const double spacing[3] = {1.0, 0.5, 0.25};
    return new DRMLoadPatternWrapper(7, 0.75, {"x1.txt", "plane_2.txt", "p3", "fourth.dat", "f5a", "the_5b.txt"},
                                     0.01, 40, grids, 12, 13, box, spacing, 5);
}

void sameSetUp(MovableObject &sent, MovableObject &received) {
    auto &a = dynamic_cast<DRMLoadPatternWrapper &>(sent);
    auto &b = dynamic_cast<DRMLoadPatternWrapper &>(received);
    EXPECT_EQ(b.getTag(), a.getTag());
    EXPECT_EQ(b.getFileNames(), a.getFileNames());
    EXPECT_EQ(b.getFactor(), a.getFactor());
    EXPECT_EQ(exactPrint(b), exactPrint(a));
    EXPECT_FALSE(b.isCreated());
}

RoundTripEntry entries[] = {
    RoundTripEntry(byteChannelCase(
        "load pattern", 11, "DRMLoadPatternWrapper", [] { return static_cast<MovableObject *>(drmSetUp()); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getPtrLoadPattern(11)); }, sameSetUp)),
    RoundTripEntry(storedCase(
        "load pattern", 1, "LoadPattern", [] { return static_cast<MovableObject *>(plainPattern()); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getPtrLoadPattern(1)); }, exactPrint,
        sameLoads)),
    RoundTripEntry(storedCase(
        "load pattern", 2, "UniformExcitation", [] { return static_cast<MovableObject *>(excitation()); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getPtrLoadPattern(2)); }, exactPrint,
        sameLoads)),
    RoundTripEntry(storedCase(
        "load pattern", 3, "MultiSupportPattern", [] { return static_cast<MovableObject *>(multiSupport()); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getPtrLoadPattern(3)); }, exactPrint,
        sameMotions)),
};

}  // namespace
