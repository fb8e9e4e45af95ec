// Boundary cases of the plane force-based element's state determination, mass and loads, driven by a
// section that logs what the element asks of it and can be told to refuse or to answer unsteadily.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/DummyStream.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Beam2dPointLoad.h"
#include "domain/Beam2dTempLoad.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/Response.h"

namespace {

Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

// What the element asked of the sections (all copies of one prototype share the log).
struct SectionLog {
    int trials = 0;                      // setTrialSectionDeformation calls
    std::vector<double> curvatures;      // the curvature of each trial, in order
    double refuseAbove = 1e300;          // |curvature| beyond which a trial is refused
    int unsteadyTrials = 0;              // the first trials answer a force off the law
    std::vector<std::string> asked;      // the words of each setResponse, joined by blanks
    int received = 0;                    // recvSelf calls
};

// Plane elastic section (N = EA e, M = EI k) that logs its trials.
class LoggedSection : public SectionForceDeformation {
  public:
    LoggedSection(int tag, double EA, double EI, std::shared_ptr<SectionLog> log)
        : SectionForceDeformation(tag, 9999), EA(EA), EI(EI), log(std::move(log)), e(2), s(2), k(2, 2), code(2) {
        k(0, 0) = EA;
        k(1, 1) = EI;
        code(0) = SECTION_RESPONSE_P;
        code(1) = SECTION_RESPONSE_MZ;
    }
    int setTrialSectionDeformation(const Vector &d) override {
        log->trials++;
        log->curvatures.push_back(d(1));
        e = d;
        s(0) = EA * e(0);
        s(1) = EI * e(1);
        if (log->trials <= log->unsteadyTrials) {
            // a force off the law, changing from trial to trial: no iteration can settle on it
            const double wobble = 1.0 + 0.5 * std::sin(1.3 * log->trials);
            s(0) *= wobble;
            s(1) *= wobble;
        }
        return std::fabs(d(1)) > log->refuseAbove ? -1 : 0;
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
    SectionForceDeformation *getCopy() override { return new LoggedSection(getTag(), EA, EI, log); }
    const ID &getType() override { return code; }
    int getOrder() const override { return 2; }
    void Print(TVL_Stream &, int) override {}
    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override {
        std::string words;
        for (int i = 0; i < argc; i++)
            words += (i ? " " : "") + std::string(argv[i]);
        log->asked.push_back(words);
        return SectionForceDeformation::setResponse(argv, argc, output);
    }
    // no record of its own: the element's records are what is exchanged
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override {
        log->received++;
        return 0;
    }

  private:
    double EA, EI;
    std::shared_ptr<SectionLog> log;
    Vector e, s;
    Matrix k;
    ID code;
};

// A cantilever frame member from (0, 0) to (4, 0) of two Lobatto sections, 2 iterations per strategy,
// joined to the nodes by setDomain alone (the domain's addElement determines the state once).
struct Member {
    Domain domain;
    std::unique_ptr<ForceBeamColumn2d> element;
    ForceBeamColumn2d *beam = nullptr;
    std::shared_ptr<SectionLog> log = std::make_shared<SectionLog>();
    explicit Member(double rho = 0.0, int maxIters = 2) {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 4.0, 0.0));
        LoggedSection sec(1, 1000.0, 100.0, log);
        SectionForceDeformation *secs[2] = {&sec, &sec};
        LobattoBeamIntegration rule;
        LinearCrdTransf2d transf(1, vec({0, 0}), vec({0, 0}));
        element.reset(new ForceBeamColumn2d(1, 1, 2, 2, secs, rule, transf, rho, maxIters, 1e-12));
        beam = element.get();
        beam->setDomain(&domain);
    }
    void tip(std::initializer_list<double> u) { domain.getNode(2)->setTrialDisp(vec(u)); }
};

}  // namespace

// The first determination keeps the sections at their stored deformations while it forms the basic
// forces; a determination with no increment, a determined state and no loads asks nothing of the
// sections and changes nothing.
TEST(ForceBeamColumn2dCases, FirstDeterminationAndAnIdleOne) {
    Member m;
    m.tip({0.0, 0.01, 0.0});
    ASSERT_EQ(m.beam->update(), 0);
    for (double k : m.log->curvatures)
        EXPECT_EQ(k, 0.0) << "the sections stay at their stored deformations";
    // two sections of EI 100 at the ends (Lobatto 2: trapezoid over L 4): f = L/(2 EI) [(xi-1)^2 + xi^2 ...]
    const Vector q1(m.beam->getResistingForce());
    EXPECT_GT(std::fabs(q1(1)), 0.0) << "the basic forces are formed";
    const int trials = m.log->trials;
    m.tip({0.0, 0.01, 0.0});  // the same displacement again: no increment
    ASSERT_EQ(m.beam->update(), 0);
    EXPECT_EQ(m.log->trials, trials) << "nothing asked of the sections";
    const Vector q2(m.beam->getResistingForce());
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(q2(i), q1(i)) << i;
}

// A section that refuses its deformations fails the determination with the element's line.
TEST(ForceBeamColumn2dCases, BadInputASectionRefusesItsDeformations) {
    Member m;
    m.tip({0.0, 0.0, 0.0});
    ASSERT_EQ(m.beam->update(), 0);
    m.log->refuseAbove = 1e-4;
    m.tip({0.0, 0.01, 0.0});
    testing::internal::CaptureStderr();
    EXPECT_EQ(m.beam->update(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ForceBeamColumn2d::update() - element 1: section 1 failed in setTrial\n");
}

// An increment that no strategy can converge is divided by ten at levels 2, 3 and 4 and given up at
// level 5: 4 levels x (2 + 20 + 2 iterations) x 2 sections = 192 trials, then the warning and -1.
TEST(ForceBeamColumn2dCases, BadInputUnsettledIncrementIsDividedThreeTimesThenRefused) {
    Member m;
    m.tip({0.0, 0.0, 0.0});
    ASSERT_EQ(m.beam->update(), 0);
    m.log->trials = 0;
    m.log->unsteadyTrials = 1000000;
    m.tip({0.0, 0.01, 0.0});
    testing::internal::CaptureStderr();
    EXPECT_EQ(m.beam->update(), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("WARNING - ForceBeamColumn2d::update - failed to get compatible element forces & deformations for element: 1", 0), 0u)
        << said;
    EXPECT_EQ(m.log->trials, 4 * (2 + 20 + 2) * 2);
}

// A whole increment that fails at level 1 is tried in tenths; once the first tenth converges the rest
// is tried whole again: the trial that follows it is at the full curvature, not at two tenths.
TEST(ForceBeamColumn2dCases, AfterAPartIncrementTheRestIsTriedWhole) {
    Member m;
    m.tip({0.0, 0.0, 0.0});
    ASSERT_EQ(m.beam->update(), 0);
    m.log->trials = 0;
    m.log->curvatures.clear();
    m.log->unsteadyTrials = (2 + 20 + 2) * 2;  // all of level 1
    m.tip({0.0, 0.0, 0.01});                    // a tip rotation: the sections take the curvature 0.01/4
    ASSERT_EQ(m.beam->update(), 0);
    const std::vector<double> &k = m.log->curvatures;
    // the trials of level 2 at a tenth (section 2 at the tip end: curvature theta / L = 2.5e-3 overall)
    const int first = (2 + 20 + 2) * 2;
    ASSERT_GE(static_cast<int>(k.size()), first + 4);
    const double whole = 2.0 * 0.01 / 4.0;  // section 2 at end J: M = q2 = 2 EI theta / L
    EXPECT_NEAR(k[first + 1], 0.1 * whole, 1e-12) << "the first trial of the tenth";
    // after the tenth converged, the next first trial holds the whole rest
    bool sawWhole = false, sawTwoTenths = false;
    for (size_t i = first; i < k.size(); i++) {
        if (std::fabs(k[i] - whole) < 1e-12)
            sawWhole = true;
        if (std::fabs(k[i] - 0.2 * whole) < 1e-12 && !sawWhole)
            sawTwoTenths = true;
    }
    EXPECT_TRUE(sawWhole);
    EXPECT_FALSE(sawTwoTenths) << "no second tenth";
    EXPECT_NEAR(m.beam->getResistingForce()(5), 100.0 * whole, 1e-9) << "M = 2 EI theta / L for a turn at J";
}

TEST(ForceBeamColumn2dCases, MassAndInertiaWithoutDensity) {
    Member m(0.0);
    m.tip({0.0, 0.0, 0.0});
    ASSERT_EQ(m.beam->update(), 0);
    const Matrix &M = m.beam->getMass();
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(M(i, j), 0.0);
    m.domain.getNode(2)->setTrialAccel(vec({3.0, 4.0, 5.0}));
    const Vector &p = m.beam->getResistingForceIncInertia();
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(p(i), 0.0) << "no mass term, entry " << i;
    Member heavy(2.0);
    const Matrix &Mh = heavy.beam->getMass();
    EXPECT_DOUBLE_EQ(Mh(0, 0), 4.0);  // rho L / 2
    EXPECT_DOUBLE_EQ(Mh(4, 4), 4.0);
    EXPECT_DOUBLE_EQ(Mh(2, 2), 0.0);
}

// A point load beyond the member and a temperature load contribute nothing; the latter is named at
// every section-force computation.
TEST(ForceBeamColumn2dCases, LoadsTheElementDoesNotTake) {
    Member m;
    m.tip({0.0, 0.0, 0.0});
    ASSERT_EQ(m.beam->update(), 0);
    m.tip({0.0, 0.01, 0.0});
    ASSERT_EQ(m.beam->update(), 0);
    ASSERT_EQ(m.beam->update(), 0);
    const Vector without(m.beam->getResistingForce());
    Beam2dPointLoad beyond(1, 5.0, 1.5, 1, 2.0);
    m.beam->addLoad(&beyond, 1.0);
    testing::internal::CaptureStderr();
    ASSERT_EQ(m.beam->update(), 0);
    const Vector withPoint(m.beam->getResistingForce());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(withPoint(i), without(i), 1e-12) << "point load at a/L 1.5, entry " << i;
    m.beam->clearLoads();
    Beam2dTempLoad warm(2, 10.0, 1);
    m.beam->addLoad(&warm, 1.0);
    testing::internal::CaptureStderr();
    ASSERT_EQ(m.beam->update(), 0);
    const Vector withTemp(m.beam->getResistingForce());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("ForceBeamColumn2d::addLoad -- load type unknown for element with tag: 1\n"), std::string::npos)
        << said;
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(withTemp(i), without(i), 1e-12) << "temperature load, entry " << i;
}

// The initial stiffness is formed once: the same matrix on every call, after revertToStart too.
TEST(ForceBeamColumn2dCases, InitialStiffnessIsCached) {
    Member m;
    const Matrix *first = &m.beam->getInitialStiff();
    const Matrix K0(*first);
    m.tip({0.0, 0.01, 0.0});
    ASSERT_EQ(m.beam->update(), 0);
    ASSERT_EQ(m.beam->revertToStart(), 0);
    const Matrix &again = m.beam->getInitialStiff();
    EXPECT_EQ(&again, first);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(again(i, j), K0(i, j));
    // the cantilever's bending term: 12 EI / L^3 for the translation across, with the two Lobatto
    // end sections integrating M^2 exactly (a linear moment squared is quadratic: the trapezoid
    // of two points is not exact; the flexibility is L/(2 EI) diag-free [[1, 0],[0, 1]] in (MI, MJ))
    EXPECT_GT(K0(4, 4), 0.0);
}

// --- responses and records ------------------------------------------------------------------------

namespace {
// The first answer of a response, or an empty vector when the element gives no response.
std::vector<double> answer(Element &e, std::vector<const char *> words) {
    DummyStream quiet;
    std::unique_ptr<Response> r(e.setResponse(words.data(), static_cast<int>(words.size()), quiet));
    if (r == nullptr)
        return {};
    r->getResponse();
    Information &info = r->getInformation();
    if (info.getType() == Information::DoubleType)
        return {info.getDouble()};
    const Vector &v = info.getData();
    return std::vector<double>(&v(0), &v(0) + v.Size());
}

// A cantilever of three Lobatto sections (x = 0, 2, 4) under a tip load of 1 across: M(x) = 4 - x.
struct Loaded : Member {
    Loaded() : Member(0.0, 10) {
        delete element.release();
        LoggedSection sec(1, 1000.0, 100.0, log);
        SectionForceDeformation *secs[3] = {&sec, &sec, &sec};
        LobattoBeamIntegration rule;
        LinearCrdTransf2d transf(1, vec({0, 0}), vec({0, 0}));
        element.reset(new ForceBeamColumn2d(1, 1, 2, 3, secs, rule, transf, 0.0, 10, 1e-12));
        beam = element.get();
        beam->setDomain(&domain);
        EXPECT_EQ(beam->update(), 0);
        // the cantilever's tip under P = 1: v = P L^3 / (3 EI), theta = P L^2 / (2 EI)
        tip({0.0, 64.0 / 300.0, 16.0 / 200.0});
        EXPECT_EQ(beam->update(), 0);
        tip({0.0, 64.0 / 300.0, 16.0 / 200.0});
        EXPECT_EQ(beam->update(), 0);
    }
};
}  // namespace

TEST(ForceBeamColumn2dResponseCases, SectionWordsAndTheInflectionPoint) {
    Loaded m;
    // the moment at each section: P (L - x) = 4 - x (the element is exact for a linear moment)
    const std::vector<double> all = answer(*m.beam, {"section", "force"});
    ASSERT_EQ(all.size(), 6u) << "every section answers: one composite";
    EXPECT_NEAR(all[1], 4.0, 1e-9);
    EXPECT_NEAR(all[3], 2.0, 1e-9);
    EXPECT_NEAR(all[5], 0.0, 1e-9);
    m.log->asked.clear();
    EXPECT_TRUE(answer(*m.beam, {"section", "0", "force"}).empty());
    ASSERT_EQ(m.log->asked.size(), 3u);
    for (const std::string &w : m.log->asked)
        EXPECT_EQ(w, "0 force") << "each section gets the words from the second on";
    m.log->asked.clear();
    EXPECT_TRUE(answer(*m.beam, {"section", "4", "force"}).empty());
    EXPECT_TRUE(m.log->asked.empty()) << "no section is asked";
    // halfway between sections 1 and 2 (x = 1): the first of them
    const std::vector<double> half = answer(*m.beam, {"sectionX", "1.0", "force"});
    ASSERT_EQ(half.size(), 2u);
    EXPECT_NEAR(half[1], 4.0, 1e-9);
    // inflection point: q1 L / (q1 + q2) = 4 for the cantilever's moments -4 and 0 at the ends
    EXPECT_NEAR(answer(*m.beam, {"inflectionPoint"})[0], 4.0, 1e-9);
    // an axial stretch alone: q1 + q2 = 0, the answer 0.0
    Member axial(0.0, 10);
    axial.tip({0.0, 0.0, 0.0});
    ASSERT_EQ(axial.beam->update(), 0);
    axial.tip({0.01, 0.0, 0.0});
    ASSERT_EQ(axial.beam->update(), 0);
    EXPECT_EQ(answer(*axial.beam, {"inflectionPoint"})[0], 0.0);
}

// A received element with another number of sections rebuilds its sections; with the same number it
// keeps the section objects whose class tags match (a class the broker cannot make is kept and read).
TEST(ForceBeamColumn2dResponseCases, ReceivedSectionsRebuiltOrKept) {
    FEM_ObjectBrokerAllClasses broker;
    Loaded sent;
    ByteChannel bytes;
    ASSERT_EQ(sent.beam->sendSelf(0, bytes), 0);
    Loaded same;
    same.log->received = 0;
    ByteChannel copy(bytes);
    ASSERT_EQ(same.beam->recvSelf(0, copy, broker), 0);
    EXPECT_EQ(same.log->received, 3) << "the three kept sections read their records";
    EXPECT_EQ(same.beam->getNumSections(), 3);
    // an element of five elastic sections takes a record of three: rebuilt from the broker
    ElasticSection2d elastic(5, 1000.0, 10.0, 50.0);
    SectionForceDeformation *five[5] = {&elastic, &elastic, &elastic, &elastic, &elastic};
    LobattoBeamIntegration rule;
    LinearCrdTransf2d transf(1, vec({0, 0}), vec({0, 0}));
    ForceBeamColumn2d other(1, 1, 2, 5, five, rule, transf);
    ForceBeamColumn2d fromElastic(1, 1, 2, 3, five, rule, transf);
    ByteChannel elasticBytes;
    ASSERT_EQ(fromElastic.sendSelf(0, elasticBytes), 0);
    ASSERT_EQ(other.recvSelf(0, elasticBytes, broker), 0);
    EXPECT_EQ(other.getNumSections(), 3);
}

// Every response word answers with its size: 6 end forces, 3 basic values, a double, 2 drifts, one
// value per section; "dvpdh" and "dqdh" are answered by the sensitivity fetch alone.
TEST(ForceBeamColumn2dResponseCases, EveryResponseWordAnswers) {
    Loaded m;
    struct Word {
        const char *word;
        size_t size;
    } words[] = {{"forces", 6},          {"force", 6},           {"globalForce", 6},     {"globalForces", 6},
                 {"localForce", 6},      {"localForces", 6},     {"basicForce", 3},      {"basicForces", 3},
                 {"chordRotation", 3},   {"chordDeformation", 3}, {"basicDeformation", 3}, {"plasticRotation", 3},
                 {"plasticDeformation", 3}, {"inflectionPoint", 1}, {"tangentDrift", 2},  {"integrationPoints", 3},
                 {"integrationWeights", 3}, {"RayleighForces", 6}, {"rayleighForces", 6}};
    for (const Word &w : words)
        EXPECT_EQ(answer(*m.beam, {w.word}).size(), w.size) << w.word;
    // local end forces of the cantilever: (-N, V, MI, N, -V, MJ) = (0, -1, -4, 0, 1, 0) with q = (0, -4, 0)
    const std::vector<double> local = answer(*m.beam, {"localForce"});
    EXPECT_NEAR(local[1], -1.0, 1e-9);
    EXPECT_NEAR(local[2], -4.0, 1e-9);
    EXPECT_NEAR(local[4], 1.0, 1e-9);
    // "dvpdh" and "dqdh": the sensitivity fetch answers the derivatives of the plastic deformations
    // and of the basic forces (those of "plasticDeformation" and "basicForce"); the plain fetch has no
    // value. With the tip's displacement derivative (0, 1, 0) the basic forces change by kv dv.
    m.domain.getNode(2)->saveDispSensitivity(vec({0.0, 1.0, 0.0}), 0, 1);
    m.domain.getNode(1)->saveDispSensitivity(vec({0.0, 0.0, 0.0}), 0, 1);
    auto gradient = [&](const char *word, bool &plain) {
        DummyStream quiet;
        const char *argv[] = {word};
        std::unique_ptr<Response> r(m.beam->setResponse(argv, 1, quiet));
        EXPECT_NE(r, nullptr) << word;
        if (r == nullptr)
            return Vector(3);
        plain = r->getResponse() >= 0;
        EXPECT_GE(r->getResponseSensitivity(0), 0) << word;
        return Vector(r->getInformation().getData());
    };
    bool plain = false;
    const Vector dq = gradient("dqdh", plain);
    EXPECT_FALSE(plain) << "dqdh has no plain value";
    const Vector dqBasic = gradient("basicForce", plain);
    const Vector dvp = gradient("dvpdh", plain);
    EXPECT_FALSE(plain) << "dvpdh has no plain value";
    const Vector dvpPlastic = gradient("plasticDeformation", plain);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(dq(i), dqBasic(i)) << i;
        EXPECT_EQ(dvp(i), dvpPlastic(i)) << i;
    }
    // a tip moved across at fixed rotation bends the member: the basic forces change
    EXPECT_GT(dq.Norm(), 1.0);
}

// --- sensitivity ------------------------------------------------------------------------------------

// The derivative of the resisting force by a point load's magnitude: a load inside the member gives
// its fixed-end share, one beyond it (a/L 1.5) nothing; a temperature load is named at every
// computation and adds nothing. The mass gradient of rho is rho's coefficient L / 2 on the translations.
TEST(ForceBeamColumn2dSensitivityCases, LoadsOutsideTheMemberAndMassGradient) {
    auto loadedDerivative = [](double aOverL, bool temperature, std::string &said) {
        Member m(0.0, 10);
        m.tip({0.0, 0.0, 0.0});
        EXPECT_EQ(m.beam->update(), 0);
        Beam2dPointLoad point(1, 5.0, aOverL, 1);
        point.activateParameter(1);  // dP/dh = 1
        Beam2dTempLoad warm(2, 10.0, 1);
        m.beam->addLoad(temperature ? static_cast<ElementalLoad *>(&warm) : &point, 1.0);
        testing::internal::CaptureStderr();
        m.tip({0.0, 0.0, 0.0});
        EXPECT_EQ(m.beam->update(), 0);
        const Vector dP(m.beam->getResistingForceSensitivity(0));
        m.beam->getResistingForceSensitivity(0);
        said = testing::internal::GetCapturedStderr();
        return dP;
    };
    std::string said;
    // inside, at midspan, on the cantilever held at both ends by the element's basic system: the
    // load's end reactions change by (1 - a/L) and a/L per unit P, across
    const Vector inside = loadedDerivative(0.5, false, said);
    EXPECT_GT(inside.Norm(), 0.1);
    const Vector beyond = loadedDerivative(1.5, false, said);
    EXPECT_EQ(beyond.Norm(), 0.0);
    EXPECT_EQ(said, "");
    const Vector warm = loadedDerivative(0.0, true, said);
    EXPECT_EQ(warm.Norm(), 0.0);
    const std::string line = "ForceBeamColumn2d::computeSectionForceSensitivity -- load type unknown for element with tag: 1\n";
    size_t count = 0;
    for (size_t at = said.find(line); at != std::string::npos; at = said.find(line, at + 1))
        count++;
    EXPECT_GE(count, 2u) << "at each of the two computations: " << said;
    EXPECT_EQ(count % 2, 0u) << said;

    Member heavy(2.0);
    heavy.beam->activateParameter(1);  // rho
    const Matrix &dM = heavy.beam->getMassGradient(0);
    EXPECT_DOUBLE_EQ(dM(0, 0), 2.0);  // L / 2
    EXPECT_DOUBLE_EQ(dM(1, 1), 2.0);
    EXPECT_DOUBLE_EQ(dM(2, 2), 0.0);
    heavy.beam->activateParameter(0);
    EXPECT_EQ(heavy.beam->getMassGradient(0)(0, 0), 0.0);
}
