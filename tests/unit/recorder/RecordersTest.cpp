#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ID.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "recorder/DriftRecorder.h"
#include "recorder/ElementRecorder.h"
#include "recorder/ElementResponse.h"
#include "recorder/EnvelopeDriftRecorder.h"
#include "recorder/EnvelopeElementRecorder.h"
#include "recorder/EnvelopeNodeRecorder.h"
#include "recorder/NodeRecorder.h"
#include "../domain/TestSpring.h"

namespace recordertest {

// Keeps every row written to it; the description calls are counted, not rendered.
class RowStream : public TVL_Stream {
  public:
    explicit RowStream(std::vector<std::vector<double>> &sink) : TVL_Stream(99), rows(sink) {}
    int tag(const char *, const char *) override { return 0; }
    int tag(const char *) override { return ++openTags, 0; }
    int endTag() override { return --openTags, 0; }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }
    int write(const Vector &v) override {
        rows.emplace_back();
        for (int i = 0; i < v.Size(); i++) rows.back().push_back(v(i));
        return 0;
    }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    int openTags = 0;

  private:
    std::vector<std::vector<double>> &rows;
};

// A spring answering "pair" with two values (tag, 2 tag); failing makes getResponse refuse.
class PairSpring : public domaintest::TestSpring {
  public:
    PairSpring(int tag, int n1, int n2) : TestSpring(tag, n1, n2, 1.0) {}
    Response *setResponse(const char **argv, int argc, TVL_Stream &) override {
        if (argc > 0 && std::strcmp(argv[0], "pair") == 0) return new ElementResponse(this, 7, Vector(2));
        return nullptr;
    }
    int getResponse(int id, Information &info) override {
        if (id != 7 || failing) return -1;
        Vector v(2);
        v(0) = getTag();
        v(1) = 2.0 * getTag();
        return info.setVector(v);
    }
    bool failing = false;
};

struct Chain {
    Domain domain;
    Chain() {
        for (int i = 1; i <= 3; i++) domain.addNode(new Node(i, 1, 3.0 * (i - 1), 0.0));
    }
    void setDisp(int tag, double u) { domain.getNode(tag)->setTrialDisp(u, 0); }
};

ID ids(std::initializer_list<int> values) {
    ID result(static_cast<int>(values.size()));
    int i = 0;
    for (int v : values) result(i++) = v;
    return result;
}

TEST(NodeRecorder, SamplingIntervalIsMeasuredFromTheRecordedStep) {
    Chain c;
    std::vector<std::vector<double>> rows;
    ID dofs = ids({0}), nodes = ids({2});
    NodeRecorder r(dofs, &nodes, 0, "disp", c.domain, *new RowStream(rows), 0.1, true);
    for (double t : {0.05, 0.1, 0.12, 0.21, 0.25}) {
        c.setDisp(2, 10 * t);
        EXPECT_EQ(r.record(0, t), 0);
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0][0], 0.05);
    EXPECT_DOUBLE_EQ(rows[1][0], 0.21);
    EXPECT_DOUBLE_EQ(rows[1][1], 2.1);
}

TEST(NodeRecorder, RemovedNodeWritesZerosInItsColumns) {
    Chain c;
    std::vector<std::vector<double>> rows;
    ID dofs = ids({0}), nodes = ids({2, 3});
    NodeRecorder *r = new NodeRecorder(dofs, &nodes, 0, "disp", c.domain, *new RowStream(rows), 0.0, false);
    c.domain.addRecorder(*r);
    c.setDisp(2, 1.0);
    c.setDisp(3, 2.0);
    r->record(0, 1.0);
    delete c.domain.removeNode(2);
    r->record(1, 2.0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(rows[1], (std::vector<double>{0.0, 2.0}));
}

TEST(NodeRecorder, ResponseWords) {
    EXPECT_EQ(NodeRecorder::responseCodeOf(nullptr), 0);
    EXPECT_EQ(NodeRecorder::responseCodeOf("reactionIncludingInertia"), 8);
    EXPECT_EQ(NodeRecorder::responseCodeOf("eigen"), 10);
    EXPECT_EQ(NodeRecorder::responseCodeOf("eigen2"), 12);
    EXPECT_EQ(NodeRecorder::responseCodeOf("velSensitivity3"), 2003);
    for (const char *w : {"Disp", "eigen0", "eigenX", "sensitivity", "accSensitivity-1", ""})
        EXPECT_EQ(NodeRecorder::responseCodeOf(w), -1) << w;
    char label[32];
    NodeRecorder::columnLabel(12, 3, label, sizeof label);
    EXPECT_STREQ(label, "E23");
    NodeRecorder::columnLabel(4, 1, label, sizeof label);
    EXPECT_STREQ(label, "ddD1");
}

TEST(EnvelopeNodeRecorder, MinMaxAbsMaxWithTheirTimes) {
    Chain c;
    std::vector<std::vector<double>> rows;
    ID dofs = ids({0}), nodes = ids({2});
    auto *r = new EnvelopeNodeRecorder(dofs, &nodes, "disp", c.domain, *new RowStream(rows), 0.0, true);
    double t = 0.1;
    for (double u : {1.0, -3.0, 2.0}) {
        c.setDisp(2, u);
        r->record(0, t);
        t += 0.1;
    }
    EXPECT_TRUE(rows.empty());
    delete r;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[0][0], 0.2);
    EXPECT_DOUBLE_EQ(rows[0][1], -3.0);
    EXPECT_DOUBLE_EQ(rows[1][0], 0.30000000000000004);
    EXPECT_DOUBLE_EQ(rows[1][1], 2.0);
    EXPECT_DOUBLE_EQ(rows[2][0], 0.2);
    EXPECT_DOUBLE_EQ(rows[2][1], 3.0);
}

TEST(ElementRecorder, FailingHandleKeepsItsColumnsAsZeros) {
    Chain c;
    auto *a = new PairSpring(1, 1, 2), *b = new PairSpring(2, 2, 3);
    c.domain.addElement(a);
    c.domain.addElement(b);
    std::vector<std::vector<double>> rows;
    const char *words[] = {"pair"};
    ID eles = ids({1, 2});
    RowStream *s = new RowStream(rows);
    auto *r = new ElementRecorder(&eles, words, 1, true, c.domain, *s, 0.0);
    EXPECT_EQ(r->record(0, 1.0), 0);
    a->failing = true;
    EXPECT_LT(r->record(1, 2.0), 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<double>{1.0, 1.0, 2.0, 2.0, 4.0}));
    EXPECT_EQ(rows[1], (std::vector<double>{2.0, 0.0, 0.0, 2.0, 4.0}));
    delete r;
}

TEST(ElementRecorder, RemovedElementIsNotAskedAgain) {
    Chain c;
    c.domain.addElement(new PairSpring(1, 1, 2));
    c.domain.addElement(new PairSpring(2, 2, 3));
    std::vector<std::vector<double>> rows;
    const char *words[] = {"pair"};
    auto *r = new ElementRecorder(nullptr, words, 1, false, c.domain, *new RowStream(rows), 0.0);
    c.domain.addRecorder(*r);
    r->record(0, 1.0);
    delete c.domain.removeElement(1);
    r->record(1, 2.0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<double>{0.0, 0.0, 2.0, 4.0}));
}

TEST(EnvelopeElementRecorder, EnvelopeOfEveryValue) {
    Chain c;
    auto *a = new PairSpring(3, 1, 2);
    c.domain.addElement(a);
    std::vector<std::vector<double>> rows;
    const char *words[] = {"pair"};
    auto *r = new EnvelopeElementRecorder(nullptr, words, 1, c.domain, *new RowStream(rows), 0.0, false);
    r->record(0, 1.0);
    a->failing = true;  // zeros this step
    r->record(1, 2.0);
    delete r;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(rows[1], (std::vector<double>{3.0, 6.0}));
    EXPECT_EQ(rows[2], (std::vector<double>{3.0, 6.0}));
}

TEST(DriftRecorder, PairDriftsAndTheirEnvelope) {
    Chain c;  // nodes at x = 0, 3, 6 (perpendicular direction 0)
    std::vector<std::vector<double>> rows, envelope;
    ID iNodes = ids({1, 2}), jNodes = ids({2, 3});
    DriftRecorder drift(iNodes, jNodes, 0, 0, c.domain, *new RowStream(rows), false);
    auto *env = new EnvelopeDriftRecorder(iNodes, jNodes, 0, 0, c.domain, *new RowStream(envelope), true);
    double t = 1.0;
    for (double d : {0.01, -0.02, 0.015}) {
        c.setDisp(2, 3.0 * d);
        c.setDisp(3, 3.0 * d + 0.3);
        drift.record(0, t);
        env->record(0, t);
        t += 1.0;
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[1][0], -0.02, 1e-15);
    EXPECT_NEAR(rows[1][1], 0.1, 1e-15);
    delete env;
    ASSERT_EQ(envelope.size(), 3u);
    EXPECT_DOUBLE_EQ(envelope[0][0], 2.0);
    EXPECT_NEAR(envelope[0][1], -0.02, 1e-15);
    EXPECT_DOUBLE_EQ(envelope[1][0], 3.0);
    EXPECT_NEAR(envelope[1][1], 0.015, 1e-15);
    EXPECT_DOUBLE_EQ(envelope[2][0], 2.0);
    EXPECT_NEAR(envelope[2][1], 0.02, 1e-15);
}

TEST(DriftRecorderBadInput, NoValidPairIsReportedAtEveryRecord) {
    Chain c;
    std::vector<std::vector<double>> rows;
    ID iNodes = ids({1}), jNodes = ids({9});
    DriftRecorder drift(iNodes, jNodes, 0, 0, c.domain, *new RowStream(rows), false);
    EXPECT_EQ(drift.record(0, 1.0), -1);
    EXPECT_EQ(drift.record(1, 2.0), -1);
    EXPECT_TRUE(rows.empty());
}

TEST(Recorder, TagsCountUpAcrossRecorders) {
    Chain c;
    std::vector<std::vector<double>> rows;
    ID dofs = ids({0});
    NodeRecorder a(dofs, nullptr, 0, "disp", c.domain, *new RowStream(rows));
    NodeRecorder b(dofs, nullptr, 0, "disp", c.domain, *new RowStream(rows));
    EXPECT_EQ(b.getTag(), a.getTag() + 1);
}

}  // namespace recordertest
