// Boundary cases of the load patterns: the order in which a pattern applies what it holds, which
// of its loads answers a parameter request, its record on a datastore it was sent to before, and
// the uniform excitation without a motion, with an initial velocity and received in place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "channel/MemoryDatastore.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/RecordingStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/ConstantSeries.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/UniformExcitation.h"

namespace {

Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values) v(i++) = x;
    return v;
}

// What a pattern hands its contents, in the order it hands it.
std::vector<std::string> handed;

class LoggedNodalLoad : public NodalLoad {
  public:
    LoggedNodalLoad(int tag, int node) : NodalLoad(tag, node, vec({1.0})) {}
    void applyLoad(double) override { handed.push_back("nodal " + std::to_string(getTag())); }
};

class LoggedElementalLoad : public ElementalLoad {
  public:
    LoggedElementalLoad(int tag, int element) : ElementalLoad(tag, 999, element) {}
    const Vector &getData(int &type) override {
        static Vector none(1);
        type = 0;
        return none;
    }
    void applyLoad(double) override { handed.push_back("elemental " + std::to_string(getTag())); }
    int setParameter(const char **, int, Parameter &) override {
        handed.push_back("parameter to elemental " + std::to_string(getTag()));
        return 0;
    }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
};

class LoggedConstraint : public SP_Constraint {
  public:
    explicit LoggedConstraint(int node) : SP_Constraint(node, 0, 0.0, false) {}
    int applyConstraint(double) override {
        handed.push_back("constraint " + std::to_string(getTag()));
        return 0;
    }
};

// A datastore that keeps the (database tag, commit tag, size) of every ID sent.
class LoggingDatastore : public MemoryDatastore {
  public:
    using MemoryDatastore::MemoryDatastore;
    std::vector<std::tuple<int, int, int>> idsSent;
    int sendID(int dbTag, int commitTag, const ID &id, ChannelAddress *a = nullptr) override {
        idsSent.emplace_back(dbTag, commitTag, id.Size());
        return MemoryDatastore::sendID(dbTag, commitTag, id, a);
    }
};

}  // namespace

// Nodal loads, then elemental loads, then constraints, each kind in ascending tag order,
// whatever the order of the adds.
TEST(PatternApplication, KindsInTurnEachInTagOrder) {
    handed.clear();
    LoadPattern pattern(1);
    pattern.setTimeSeries(new LinearSeries(0, 1.0));
    auto *first = new LoggedConstraint(1);   // constraint tags count up as they are made
    auto *second = new LoggedConstraint(1);
    ASSERT_TRUE(pattern.addSP_Constraint(second));
    ASSERT_TRUE(pattern.addElementalLoad(new LoggedElementalLoad(8, 1)));
    ASSERT_TRUE(pattern.addNodalLoad(new LoggedNodalLoad(5, 1)));
    ASSERT_TRUE(pattern.addSP_Constraint(first));
    ASSERT_TRUE(pattern.addElementalLoad(new LoggedElementalLoad(2, 1)));
    ASSERT_TRUE(pattern.addNodalLoad(new LoggedNodalLoad(3, 1)));
    pattern.applyLoad(1.0);
    std::vector<std::string> expected = {"nodal 3",      "nodal 5",
                                         "elemental 2",  "elemental 8",
                                         "constraint " + std::to_string(first->getTag()),
                                         "constraint " + std::to_string(second->getTag())};
    EXPECT_EQ(handed, expected);
}

// Removing a load hands it back without its domain and moves the content stamp; removing an
// unknown tag changes nothing.
TEST(PatternApplication, RemovalMovesTheContentStampOnce) {
    Domain domain;
    domain.addNode(new Node(1, 1, 0.0));
    auto *pattern = new LoadPattern(1);
    ASSERT_TRUE(pattern->addNodalLoad(new NodalLoad(4, 1, vec({1.0}))));
    ASSERT_TRUE(domain.addLoadPattern(pattern));
    int stamp = pattern->getContentStamp();
    std::unique_ptr<NodalLoad> removed(pattern->removeNodalLoad(4));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->getOwningDomain(), nullptr);
    EXPECT_EQ(pattern->getContentStamp(), stamp + 1);
    EXPECT_EQ(pattern->removeNodalLoad(4), nullptr);
    EXPECT_EQ(pattern->removeElementalLoad(4), nullptr);
    EXPECT_EQ(pattern->removeSP_Constraint(4), nullptr);
    EXPECT_EQ(pattern->getContentStamp(), stamp + 1);
}

// "loadAtNode n": the nodal load of the highest tag on node n answers; "elementLoad e": the
// elemental load of the lowest tag on element e. The answering nodal load is the one whose value
// the parameter then sets.
TEST(PatternParameters, RequestsReachTheLastNodalAndTheFirstElementalLoad) {
    Domain domain;
    domain.addNode(new Node(5, 2, 0.0));
    auto *pattern = new LoadPattern(1);
    pattern->setTimeSeries(new ConstantSeries(0, 1.0));
    ASSERT_TRUE(pattern->addNodalLoad(new NodalLoad(2, 5, vec({1.0, 2.0}))));
    ASSERT_TRUE(pattern->addNodalLoad(new NodalLoad(9, 5, vec({3.0, 4.0}))));
    ASSERT_TRUE(pattern->addElementalLoad(new LoggedElementalLoad(6, 3)));
    ASSERT_TRUE(pattern->addElementalLoad(new LoggedElementalLoad(4, 3)));
    ASSERT_TRUE(domain.addLoadPattern(pattern));
    Parameter parameter(1, nullptr, nullptr, 0);
    const char *atNode[] = {"xloadAtNodex", "5", "2"};  // a substring test: other letters around it
    ASSERT_GE(pattern->setParameter(atNode, 3, parameter), 0);
    parameter.update(7.5);
    NodalLoadIter &loads = pattern->getNodalLoads();
    NodalLoad *low = loads(), *high = loads();
    EXPECT_EQ((*low->getLoad())(1), 2.0);
    EXPECT_EQ((*high->getLoad())(1), 7.5);

    handed.clear();
    const char *atElement[] = {"elementLoad", "3", "w"};
    EXPECT_EQ(pattern->setParameter(atElement, 3, parameter), 0);
    EXPECT_EQ(handed, std::vector<std::string>{"parameter to elemental 4"});
    const char *nowhere[] = {"loadAtNode", "6", "1"};
    EXPECT_EQ(pattern->setParameter(nowhere, 3, parameter), -1);
}

// The list of (node, parameter id) pairs of the nodal loads with an active parameter, in the
// loads' tag order; [0] when none has one.
TEST(PatternParameters, LoadParameterListPairsNodesWithTheirParameters) {
    LoadPattern pattern(1);
    pattern.setTimeSeries(new ConstantSeries(0, 1.0));
    auto *a = new NodalLoad(1, 2, vec({1.0}));
    auto *b = new NodalLoad(3, 5, vec({1.0}));
    auto *c = new NodalLoad(4, 9, vec({1.0}));
    ASSERT_TRUE(pattern.addNodalLoad(c));
    ASSERT_TRUE(pattern.addNodalLoad(a));
    ASSERT_TRUE(pattern.addNodalLoad(b));
    const Vector &none = pattern.getLoadParameterList(1);
    ASSERT_EQ(none.Size(), 1);
    EXPECT_EQ(none(0), 0.0);
    a->activateParameter(4);
    c->activateParameter(7);
    const Vector &pairs = pattern.getLoadParameterList(1);
    ASSERT_EQ(pairs.Size(), 4);
    EXPECT_EQ(pairs(0), 2.0);
    EXPECT_EQ(pairs(1), 4.0);
    EXPECT_EQ(pairs(2), 9.0);
    EXPECT_EQ(pairs(3), 7.0);
}

// A second send to the same datastore with unchanged contents sends the header, the frozen
// factor and the series, then the loads and constraints themselves, but not their class lists
// (sent under the content stamp as commit tag the first time).
TEST(PatternRecord, UnchangedContentsSendNoClassListsAgain) {
    Domain domain;
    FEM_ObjectBrokerAllClasses broker;
    LoggingDatastore store(domain, broker);
    LoadPattern pattern(3);
    pattern.setDbTag(50);
    pattern.setTimeSeries(new LinearSeries(0, 2.0));
    ASSERT_TRUE(pattern.addNodalLoad(new NodalLoad(1, 1, vec({1.0}))));
    ASSERT_TRUE(pattern.addSP_Constraint(new SP_Constraint(1, 0, 0.0, true)));
    pattern.applyLoad(0.5);
    pattern.makeLoadsConstant();
    const int stamp = pattern.getContentStamp();
    auto listsSent = [&](int commitTag) {
        int lists = 0, headers = 0;
        for (auto &[dbTag, commit, size] : store.idsSent) {
            if (dbTag == 50 && commit == commitTag && size == 11) headers++;
            if (commit == stamp && size == 2) lists++;
        }
        return std::make_pair(headers, lists);
    };
    ASSERT_EQ(pattern.sendSelf(100, store), 0);
    EXPECT_EQ(listsSent(100), std::make_pair(1, 2));  // the nodal list and the constraint list
    store.idsSent.clear();
    ASSERT_EQ(pattern.sendSelf(200, store), 0);
    EXPECT_EQ(listsSent(200), std::make_pair(1, 0));
    // the frozen factor went with the header
    ASSERT_NE(store.vector(50, 200, 1), nullptr);
    EXPECT_EQ(*store.vector(50, 200, 1), 1.0);
    // the loads themselves went again
    EXPECT_GT(store.idsSent.size(), 1u);
}

// An excitation without a motion (the broker's empty form) applies nothing.
TEST(UniformExcitationBoundary, WithoutMotionAppliesNothing) {
    Domain domain;
    Node *node = new Node(1, 1, 0.0);
    Matrix m(1, 1);
    m(0, 0) = 2.0;
    node->setMass(m);
    domain.addNode(node);
    auto *empty = new UniformExcitation();
    ASSERT_TRUE(domain.addLoadPattern(empty));
    domain.applyLoad(0.5);
    empty->applyLoadSensitivity(0.5);
    EXPECT_EQ(domain.getNode(1)->getunbalLoad()(0), 0.0);
}

// An initial velocity of 0 changes no node; one of 2.5 along direction 0 sets that component of
// every node's committed velocity and keeps the others.
TEST(UniformExcitationBoundary, InitialVelocitySetsItsDirectionOnly) {
    for (double vel0 : {0.0, 2.5}) {
        Domain domain;
        for (int tag = 1; tag <= 2; tag++) {
            Node *n = new Node(tag, 2, tag, 0.0);
            n->setTrialVel(vec({0.5 * tag, -1.0 * tag}));
            n->commitState();
            domain.addNode(n);
        }
        auto *motion = new GroundMotion(nullptr, nullptr, new ConstantSeries(0, 1.0));
        ASSERT_TRUE(domain.addLoadPattern(new UniformExcitation(*motion, 0, 1, vel0)));
        for (int tag = 1; tag <= 2; tag++) {
            const Vector &v = domain.getNode(tag)->getVel();
            EXPECT_EQ(v(0), vel0 == 0.0 ? 0.5 * tag : 2.5) << vel0;
            EXPECT_EQ(v(1), -1.0 * tag) << vel0;
        }
    }
}

// The base rule of the earthquake patterns: fewer than two words -1, a first word without
// "randomProcessDiscretizer" 0; the uniform excitation hands every word to its motion.
TEST(UniformExcitationBoundary, ParameterWordsOfTheBaseRule) {
    auto *motion = new GroundMotion(nullptr, nullptr, new ConstantSeries(0, 1.0));
    UniformExcitation pattern(*motion, 0, 1);
    Parameter parameter(1, nullptr, nullptr, 0);
    const char *one[] = {"randomProcessDiscretizer"};
    const char *other[] = {"factor", "2"};
    EXPECT_EQ(pattern.EarthquakePattern::setParameter(one, 1, parameter), -1);
    EXPECT_EQ(pattern.EarthquakePattern::setParameter(other, 2, parameter), 0);
    EXPECT_EQ(parameter.getNumTargets(), 0);
}

// Print writes one line whatever the flag, never the motion.
TEST(UniformExcitationBoundary, PrintIgnoresItsFlag) {
    auto *motion = new GroundMotion(nullptr, nullptr, new ConstantSeries(0, 1.0));
    UniformExcitation pattern(*motion, 0, 4);
    for (int flag : {0, 1, 2, 25}) {
        RecordingStream s;
        pattern.Print(s, flag);
        EXPECT_EQ(s.text, "UniformExcitation  4 - Not Printing the GroundMotion\n") << flag;
    }
}

// Received into a pattern whose motion has the sender's class, the motion object stays and takes
// the sender's state (its acceleration record).
TEST(UniformExcitationBoundary, ReceivedInPlaceKeepsItsMotionObject) {
    Domain domain;
    FEM_ObjectBrokerAllClasses broker;
    MemoryDatastore store(domain, broker);
    auto *sentMotion = new GroundMotion(nullptr, nullptr, new PathSeries(0, vec({0.0, 2.0, 4.0}), 0.1, 1.0));
    UniformExcitation sent(*sentMotion, 1, 6, 0.25);
    sent.setDbTag(30);
    ASSERT_EQ(sent.sendSelf(1, store), 0);
    auto *heldMotion = new GroundMotion(nullptr, nullptr, new ConstantSeries(0, -1.0));
    UniformExcitation received(*heldMotion, 0, 2);
    received.setDbTag(30);
    ASSERT_EQ(received.recvSelf(1, store, broker), 0);
    EXPECT_EQ(received.getGroundMotion(), heldMotion);
    EXPECT_EQ(received.getTag(), 6);
    EXPECT_DOUBLE_EQ(heldMotion->getAccel(0.05), 1.0);
}
