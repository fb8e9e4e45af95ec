// Boundary cases of the space force-based element: its state determination, loads and reverts
// (against a section that logs the element's requests), its responses, prints and drawing, its
// records and its parameter words.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/DummyStream.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Beam2dTempLoad.h"
#include "domain/Beam3dPointLoad.h"
#include "domain/Beam3dUniformLoad.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/beamintegration/HingeRadauBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "material/section/ElasticSection3d.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/Response.h"
#include "renderer/PlainMap.h"
#include "renderer/Renderer.h"

namespace {

Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

struct SectionLog {
    int trials = 0;
    std::vector<double> curvatures;  // Mz curvature of each trial
    int unsteadyTrials = 0;
    std::vector<std::string> asked;
};

// Space elastic section (P, Mz, My, and T when asked for) that logs its trials.
class LoggedSection3d : public SectionForceDeformation {
  public:
    LoggedSection3d(int tag, bool torsion, std::shared_ptr<SectionLog> log)
        : SectionForceDeformation(tag, 9998), torsion(torsion), log(std::move(log)), n(torsion ? 4 : 3), e(n), s(n),
          k(n, n), code(n) {
        const double stiff[4] = {1000.0, 100.0, 80.0, 50.0};
        const int codes[4] = {SECTION_RESPONSE_P, SECTION_RESPONSE_MZ, SECTION_RESPONSE_MY, SECTION_RESPONSE_T};
        for (int i = 0; i < n; i++) {
            k(i, i) = stiff[i];
            code(i) = codes[i];
        }
    }
    int setTrialSectionDeformation(const Vector &d) override {
        log->trials++;
        log->curvatures.push_back(d(1));
        e = d;
        const double wobble = log->trials <= log->unsteadyTrials ? 1.0 + 0.5 * std::sin(1.3 * log->trials) : 1.0;
        for (int i = 0; i < n; i++)
            s(i) = wobble * k(i, i) * e(i);
        return 0;
    }
    const Vector &getSectionDeformation() override { return e; }
    const Vector &getStressResultant() override { return s; }
    const Matrix &getSectionTangent() override { return k; }
    const Matrix &getInitialTangent() override { return k; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override {
        e.Zero();
        s.Zero();
        return 0;
    }
    SectionForceDeformation *getCopy() override { return new LoggedSection3d(getTag(), torsion, log); }
    const ID &getType() override { return code; }
    int getOrder() const override { return n; }
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override {
        std::string words;
        for (int i = 0; i < argc; i++)
            words += (i ? " " : "") + std::string(argv[i]);
        log->asked.push_back(words);
        return SectionForceDeformation::setResponse(argv, argc, output);
    }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }

  private:
    bool torsion;
    std::shared_ptr<SectionLog> log;
    int n;
    Vector e, s;
    Matrix k;
    ID code;
};

// A member from (0, 0, 0) to (4, 0, 0), local axes the global ones, joined by setDomain alone.
struct Member3d {
    Domain domain;
    std::unique_ptr<ForceBeamColumn3d> element;
    ForceBeamColumn3d *beam = nullptr;
    std::shared_ptr<SectionLog> log = std::make_shared<SectionLog>();
    explicit Member3d(int numSections = 2, int maxIters = 2, bool torsion = true, double tol = 1e-12) {
        domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(2, 6, 4.0, 0.0, 0.0));
        LoggedSection3d sec(1, torsion, log);
        std::vector<SectionForceDeformation *> secs(numSections, &sec);
        LobattoBeamIntegration rule;
        LinearCrdTransf3d transf(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
        element.reset(new ForceBeamColumn3d(1, 1, 2, numSections, secs.data(), rule, transf, 0.0, maxIters, tol));
        beam = element.get();
        beam->setDomain(&domain);
    }
    void tip(std::initializer_list<double> u) { domain.getNode(2)->setTrialDisp(vec(u)); }
};

std::vector<double> answer(Element &e, std::vector<const char *> words) {
    DummyStream quiet;
    std::unique_ptr<Response> r(e.setResponse(words.data(), static_cast<int>(words.size()), quiet));
    if (r == nullptr)
        return {};
    r->getResponse();
    const Vector &v = r->getInformation().getData();
    return std::vector<double>(&v(0), &v(0) + v.Size());
}

}  // namespace

// A new element at rest: the first determination converges at once with zero forces and the basic
// stiffness of the integrated flexibility (the tangent is then the initial stiffness); before it the
// tangent maps a zero basic stiffness.
TEST(ForceBeamColumn3dCases, FirstDeterminationAtRestAndTheTangentBeforeIt) {
    Member3d m;
    const Matrix before(m.beam->getTangentStiff());
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            EXPECT_EQ(before(i, j), 0.0) << i << "," << j;
    ASSERT_EQ(m.beam->update(), 0);
    EXPECT_EQ(m.log->trials, 2) << "one iteration over the two sections";
    const Vector &p = m.beam->getResistingForce();
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(p(i), 0.0);
    const Matrix kt(m.beam->getTangentStiff());
    const Matrix &k0 = m.beam->getInitialStiff();
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            EXPECT_NEAR(kt(i, j), k0(i, j), 1e-9 * (1.0 + std::fabs(k0(i, j)))) << i << "," << j;
    // EA / L of the two-point rule on an elastic section: 1000 / 4
    EXPECT_NEAR(kt(0, 0), 250.0, 1e-9);
}

// Sections without a torque: the element says so with 1e10 and carries the twist with GJ/L = 1e10.
TEST(ForceBeamColumn3dCases, SectionsWithoutTorque) {
    testing::internal::CaptureStderr();
    Member3d m(2, 10, false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ForceBeamColumn3d::ForceBeamColumn3d -- no torsion detected in sections, continuing with element "
              "torsional stiffness GJ/L = 1e+10\n");
    ASSERT_EQ(m.beam->update(), 0);
    m.tip({0, 0, 0, 1e-6, 0, 0});
    ASSERT_EQ(m.beam->update(), 0);
    EXPECT_NEAR(m.beam->getResistingForce()(9), 1e10 * 1e-6, 1e-3) << "the torque at J";
}

// No increment and no loads: nothing asked; once a load has been held, every determination iterates
// (after clearLoads too: the element returns to the equilibrium without the load).
TEST(ForceBeamColumn3dCases, IdleDeterminationsAndHeldLoads) {
    Member3d m(3, 10);
    ASSERT_EQ(m.beam->update(), 0);
    int trials = m.log->trials;
    m.tip({0, 0, 0, 0, 0, 0});
    ASSERT_EQ(m.beam->update(), 0);
    EXPECT_EQ(m.log->trials, trials) << "nothing asked";
    Beam3dUniformLoad w(1, -2.0, 0.0, 0.0, 1);
    ASSERT_EQ(m.beam->addLoad(&w, 1.0), 0);
    ASSERT_EQ(m.beam->update(), 0);
    // the fixed-end moments of the held member: w L^2 / 12 at each end
    EXPECT_NEAR(m.beam->getResistingForce()(5), 2.0 * 16.0 / 12.0, 1e-9);
    EXPECT_NEAR(m.beam->getResistingForce()(11), -2.0 * 16.0 / 12.0, 1e-9);
    trials = m.log->trials;
    m.beam->clearLoads();
    ASSERT_EQ(m.beam->update(), 0);
    EXPECT_GT(m.log->trials, trials) << "the determination after clearLoads iterates";
    for (int i = 0; i < 12; i++)
        EXPECT_NEAR(m.beam->getResistingForce()(i), 0.0, 1e-9) << "back to the unloaded equilibrium, entry " << i;
}

// An increment that no strategy can converge is divided by ten at up to ten levels:
// 10 levels x (2 + 20 + 2 iterations) x 2 sections trials, then the warning and -1 (a tolerance no
// unsteady force meets: with the energy tolerance of 1e-12 a part of 1e-7 of the increment would pass
// whatever the force); an increment that fails at level 1 alone converges in a tenth and then whole.
TEST(ForceBeamColumn3dCases, BadInputSubdivisionLevels) {
    Member3d m(2, 2, true, 1e-300);
    ASSERT_EQ(m.beam->update(), 0);
    m.log->trials = 0;
    m.log->unsteadyTrials = 1000000;
    m.tip({0, 0, 0, 0, 0, 0.01});
    testing::internal::CaptureStderr();
    EXPECT_EQ(m.beam->update(), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("WARNING - ForceBeamColumn3d::update - failed to get compatible element forces & deformations for element: 1", 0), 0u) << said;
    EXPECT_EQ(m.log->trials, 10 * (2 + 20 + 2) * 2);

    Member3d n;
    ASSERT_EQ(n.beam->update(), 0);
    n.log->trials = 0;
    n.log->curvatures.clear();
    n.log->unsteadyTrials = (2 + 20 + 2) * 2;
    n.tip({0, 0, 0, 0, 0, 0.01});
    ASSERT_EQ(n.beam->update(), 0);
    const std::vector<double> &k = n.log->curvatures;
    const int first = (2 + 20 + 2) * 2;
    ASSERT_GE(static_cast<int>(k.size()), first + 4);
    const double whole = 2.0 * 0.01 / 4.0;  // section 2 at end J: Mz = 2 EI theta / L
    EXPECT_NEAR(k[first + 1], 0.1 * whole, 1e-12);
    EXPECT_NEAR(k[first + 3], whole, 1e-12) << "the rest tried whole after the tenth";
}

// A point load beyond the member is taken (0) and changes nothing; a load of another kind is refused.
TEST(ForceBeamColumn3dCases, LoadsBeyondTheMemberOrOfAnotherKind) {
    Member3d m(3, 10);
    ASSERT_EQ(m.beam->update(), 0);
    Beam3dPointLoad beyond(1, 5.0, 3.0, 1.5, 1, 2.0);
    EXPECT_EQ(m.beam->addLoad(&beyond, 1.0), 0);
    ASSERT_EQ(m.beam->update(), 0);
    for (int i = 0; i < 12; i++)
        EXPECT_NEAR(m.beam->getResistingForce()(i), 0.0, 1e-12) << i;
    Beam2dTempLoad warm(2, 10.0, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(m.beam->addLoad(&warm, 1.0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ForceBeamColumn3d::addLoad() -- load type unknown for element with tag: 1\n");
}

// A revert returns the sections to their committed deformations; revertToStart leaves those, so a
// revert after it returns to them again.
TEST(ForceBeamColumn3dCases, RevertsAndTheCommittedSectionDeformations) {
    Member3d m(2, 10);
    ASSERT_EQ(m.beam->update(), 0);
    m.tip({0, 0, 0, 0, 0, 0.01});
    ASSERT_EQ(m.beam->update(), 0);
    m.domain.getNode(2)->commitState();
    ASSERT_EQ(m.beam->commitState(), 0);
    const double committed = m.log->curvatures.back();
    EXPECT_NEAR(committed, 0.005, 1e-12);
    m.tip({0, 0, 0, 0, 0, 0.03});
    ASSERT_EQ(m.beam->update(), 0);
    m.domain.getNode(2)->revertToLastCommit();
    ASSERT_EQ(m.beam->revertToLastCommit(), 0);
    EXPECT_NEAR(m.log->curvatures.back(), committed, 1e-15) << "the sections take their committed deformations";
    ASSERT_EQ(m.beam->update(), 0);
    EXPECT_NEAR(m.beam->getResistingForce()(11), 100.0 * committed, 1e-9);
    ASSERT_EQ(m.beam->revertToStart(), 0);
    ASSERT_EQ(m.beam->revertToLastCommit(), 0);
    EXPECT_NEAR(m.log->curvatures.back(), committed, 1e-15) << "revertToStart kept the committed deformations";
}

// --- responses, prints, drawing ---------------------------------------------------------------------

TEST(ForceBeamColumn3dResponseCases, SectionWordsAndInflectionPoints) {
    Member3d m(3, 10);
    ASSERT_EQ(m.beam->update(), 0);
    // equal end rotations about z: end moments MzI = MzJ, whose sum does not vanish; opposite ones
    // (antisymmetric bending) cancel: MzI + MzJ = 0 gives the inflection point 0
    m.tip({0, 0, 0, 0, 0, 0.01});
    m.domain.getNode(1)->setTrialDisp(vec({0, 0, 0, 0, 0, -0.01}));
    ASSERT_EQ(m.beam->update(), 0);
    const std::vector<double> ip = answer(*m.beam, {"inflectionPoint"});
    ASSERT_EQ(ip.size(), 2u);
    EXPECT_EQ(ip[0], 0.0);
    EXPECT_EQ(ip[1], 0.0);
    m.log->asked.clear();
    const std::vector<double> all = answer(*m.beam, {"section", "0", "force"});
    ASSERT_EQ(m.log->asked.size(), 3u);
    for (const std::string &w : m.log->asked)
        EXPECT_EQ(w, "0 force") << "each section gets the words from argv[1] on";
    EXPECT_TRUE(all.empty()) << "no section answers to 0";
    m.log->asked.clear();
    const std::vector<double> forces = answer(*m.beam, {"section", "force"});
    EXPECT_EQ(forces.size(), 12u) << "three sections of four resultants";
    EXPECT_TRUE(answer(*m.beam, {"section", "4", "force"}).empty());
}

// flag -2 writes block k = 1; the readable block writes T at end 1 and -T at end 2, the force lines
// and the records -T at end 1 and T at end 2.
TEST(ForceBeamColumn3dResponseCases, PrintedTorqueSigns) {
    Member3d m(2, 10);
    ASSERT_EQ(m.beam->update(), 0);
    m.tip({0, 0, 0, 0.001, 0, 0});  // a twist: T = GJ twist / L
    ASSERT_EQ(m.beam->update(), 0);
    m.domain.getNode(2)->commitState();
    ASSERT_EQ(m.beam->commitState(), 0);
    const double T = m.beam->getResistingForce()(9);
    ASSERT_GT(T, 0.0);
    RecordingStream lines;
    m.beam->Print(lines, -2);
    EXPECT_EQ(lines.text.rfind("FORCE\t1\t1\t0", 0), 0u) << lines.text;
    char buf[64];
    snprintf(buf, sizeof buf, "MOMENT\t1\t1\t0\t%g\t", -T);
    EXPECT_NE(lines.text.find(buf), std::string::npos) << "-T at end 1: " << lines.text;
    snprintf(buf, sizeof buf, "MOMENT\t1\t1\t1\t%g ", T);
    EXPECT_NE(lines.text.find(buf), std::string::npos) << "T at end 2: " << lines.text;
    RecordingStream block;
    m.beam->Print(block, 0);
    const size_t end1 = block.text.find("\tEnd 1 Forces (P MZ VY MY VZ T): ");
    const size_t end2 = block.text.find("\tEnd 2 Forces (P MZ VY MY VZ T): ");
    ASSERT_NE(end1, std::string::npos);
    ASSERT_NE(end2, std::string::npos);
    snprintf(buf, sizeof buf, " %g\n", T);
    EXPECT_NE(block.text.substr(end1, end2 - end1).find(buf), std::string::npos) << "T at end 1: " << block.text;
    snprintf(buf, sizeof buf, " %g\n", -T);
    EXPECT_NE(block.text.substr(end2).find(buf), std::string::npos) << "-T at end 2: " << block.text;
}

namespace {
// The one line a frame element draws, recorded.
class LineRenderer : public Renderer {
  public:
    explicit LineRenderer(ColorMap &m) : Renderer("line-recording", m) {}
    std::vector<std::array<double, 6>> lines;
    int clearImage() override { return 0; }
    int startImage() override { return 0; }
    int doneImage() override { return 0; }
    int drawPoint(const Vector &, const Vector &, int) override { return 0; }
    int drawPoint(const Vector &, float, int) override { return 0; }
    int drawLine(const Vector &, const Vector &, const Vector &, const Vector &, int, int) override { return 0; }
    int drawLine(const Vector &a, const Vector &b, float, float, int, int) override {
        lines.push_back({a(0), a(1), a(2), b(0), b(1), b(2)});
        return 7;
    }
    int drawPolygon(const Matrix &, const Matrix &) override { return 0; }
    int drawPolygon(const Matrix &, const Vector &) override { return 0; }
    int drawText(const Vector &, const char *, int, char, char) override { return 0; }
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
}  // namespace

// Mode 1 of one stored eigenvector draws the mode shape; mode 2 (beyond them) the undeformed element;
// mode 0 the committed displacements. The renderer's answer is passed back.
TEST(ForceBeamColumn3dResponseCases, DrawingModesBeyondTheEigenvectors) {
    Member3d m;
    Node *nI = m.domain.getNode(1), *nJ = m.domain.getNode(2);
    for (Node *n : {nI, nJ}) {
        n->setNumEigenvectors(1);
        n->setEigenvectors(1, vec({0, 0.1, 0, 0, 0, 0}));
    }
    nJ->setTrialDisp(vec({0, 0, 0.2, 0, 0, 0}));
    nJ->commitState();
    PlainMap map;
    LineRenderer r(map);
    EXPECT_EQ(m.beam->drawSelf(r, -1, 10.0f), 7);
    EXPECT_EQ(m.beam->drawSelf(r, -2, 10.0f), 7);
    EXPECT_EQ(m.beam->drawSelf(r, 1, 10.0f), 7);
    ASSERT_EQ(r.lines.size(), 3u);
    const std::array<double, 6> shape = {0, 1, 0, 4, 1, 0}, plain = {0, 0, 0, 4, 0, 0}, moved = {0, 0, 0, 4, 0, 2};
    for (int k = 0; k < 6; k++) {
        EXPECT_NEAR(r.lines[0][k], shape[k], 1e-6) << "mode 1, " << k;
        EXPECT_NEAR(r.lines[1][k], plain[k], 1e-6) << "mode 2, " << k;
        EXPECT_NEAR(r.lines[2][k], moved[k], 1e-6) << "displaced, " << k;
    }
}

// --- records and parameters ---------------------------------------------------------------------------

namespace {
// A channel that gives database tags 1, 2, 3 ... (as a file database does)
class CountingChannel : public ByteChannel {
  public:
    int next = 0;
    int getDbTag() override { return ++next; }
};
}  // namespace

TEST(ForceBeamColumn3dRecordCases, DatabaseTagsAndReceivedSections) {
    {
        Member3d m(3, 10);
        CountingChannel tags;
        ASSERT_EQ(m.beam->sendSelf(0, tags), 0);
        int main[11], sections[6];
        std::memcpy(main, tags.bytes.data(), sizeof main);
        EXPECT_EQ(main[8], 1) << "the transformation's new tag";
        EXPECT_EQ(main[10], 2) << "the rule's new tag";
        // after the transformation's record (23 doubles) and the rule's (Lobatto: none of its own)
        const size_t at = sizeof main + 8 * 23;
        ASSERT_GE(tags.bytes.size(), at + sizeof sections);
        std::memcpy(sections, tags.bytes.data() + at, sizeof sections);
        EXPECT_EQ(sections[1], 3);
        EXPECT_EQ(sections[3], 4);
        EXPECT_EQ(sections[5], 5);
    }
    {
        Member3d m(3, 10);
        ByteChannel socketLike;  // answers 0: the tags stay 0
        ASSERT_EQ(m.beam->sendSelf(0, socketLike), 0);
        int main[11];
        std::memcpy(main, socketLike.bytes.data(), sizeof main);
        EXPECT_EQ(main[8], 0);
        EXPECT_EQ(main[10], 0);
    }
    // same classes: the sections are kept (a class the broker cannot make); another count rebuilds
    FEM_ObjectBrokerAllClasses broker;
    Member3d sent(3, 10);
    ByteChannel bytes;
    ASSERT_EQ(sent.beam->sendSelf(0, bytes), 0);
    Member3d same(3, 10);
    ByteChannel copy(bytes);
    EXPECT_EQ(same.beam->recvSelf(0, copy, broker), 0);
    ElasticSection3d elastic(4, 1000.0, 10.0, 50.0, 40.0, 400.0, 30.0);
    SectionForceDeformation *five[5] = {&elastic, &elastic, &elastic, &elastic, &elastic};
    LobattoBeamIntegration rule;
    LinearCrdTransf3d transf(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    ForceBeamColumn3d fromTwo(1, 1, 2, 2, five, rule, transf);
    ForceBeamColumn3d other(1, 1, 2, 5, five, rule, transf);
    ByteChannel two;
    ASSERT_EQ(fromTwo.sendSelf(0, two), 0);
    ASSERT_EQ(other.recvSelf(0, two, broker), 0);
    EXPECT_EQ(other.getNumSections(), 2);
}

TEST(ForceBeamColumn3dRecordCases, ParameterWords) {
    Domain domain;
    domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, 4.0, 0.0, 0.0));
    ElasticSection3d elastic(4, 1000.0, 10.0, 50.0, 40.0, 400.0, 30.0);
    SectionForceDeformation *secs[3] = {&elastic, &elastic, &elastic};
    LobattoBeamIntegration rule;
    LinearCrdTransf3d transf(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    auto *beam = new ForceBeamColumn3d(1, 1, 2, 3, secs, rule, transf);
    ASSERT_TRUE(domain.addElement(beam));
    struct Case {
        std::vector<const char *> words;
        int result, targets;
    } cases[] = {
        {{"section", "9", "E"}, 0, 0},  // no section of tag 9: 0, nothing registered
        {{"section"}, -1, 0},
        {{"section", "4"}, -1, 0},
        {{"section", "4", "E"}, 0, 3},  // the three sections of tag 4
        {{"rho"}, 0, 1},
        {{"integration", "lpI"}, -1, 0},  // Lobatto has no parameters: the rule's answer
    };
    for (Case &c : cases) {
        Parameter p;
        EXPECT_EQ(beam->setParameter(c.words.data(), static_cast<int>(c.words.size()), p), c.result) << c.words[0];
        EXPECT_EQ(p.getNumTargets(), c.targets) << c.words[0];
    }
    // a hinge rule takes "integration lpI"
    HingeRadauBeamIntegration hinge(0.3, 0.2);
    auto *hinged = new ForceBeamColumn3d(2, 1, 2, 6, std::vector<SectionForceDeformation *>(6, &elastic).data(), hinge,
                                         transf);
    ASSERT_TRUE(domain.addElement(hinged));
    Parameter lp;
    const char *words[] = {"integration", "lpI"};
    EXPECT_GE(hinged->setParameter(words, 2, lp), 0);
    EXPECT_EQ(lp.getNumTargets(), 1);
}
