// Boundary cases of the plane and space displacement-based beam-columns: the section deformations of
// the cubic field, the fixed-end forces of member loads, mass, responses, parameters and records,
// against a section of chosen resultants that logs what the element hands it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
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
#include "domain/Beam2dPointLoad.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Beam3dPointLoad.h"
#include "domain/Beam3dUniformLoad.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/beamcolumn/DispBeamColumn2d.h"
#include "element/beamcolumn/DispBeamColumn3d.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/beamintegration/UserDefinedBeamIntegration.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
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

struct SectionLog {
    std::vector<Vector> deformations;  // every trial, in order
    std::vector<std::string> asked;    // the words of every setResponse
    int received = 0;
};

// An elastic section of the given resultant codes (stiffness 100 x (k + 1) on resultant k) that logs.
class CodedSection : public SectionForceDeformation {
  public:
    CodedSection(int tag, std::vector<int> codes, std::shared_ptr<SectionLog> log)
        : SectionForceDeformation(tag, 9997), codes(codes), log(std::move(log)), n(static_cast<int>(codes.size())),
          e(n), s(n), k(n, n), code(n) {
        for (int i = 0; i < n; i++) {
            k(i, i) = 100.0 * (i + 1);
            code(i) = codes[i];
        }
    }
    int setTrialSectionDeformation(const Vector &d) override {
        log->deformations.push_back(d);
        e = d;
        for (int i = 0; i < n; i++)
            s(i) = k(i, i) * e(i);
        return 0;
    }
    const Vector &getSectionDeformation() override { return e; }
    const Vector &getStressResultant() override { return s; }
    const Matrix &getSectionTangent() override { return k; }
    const Matrix &getInitialTangent() override { return k; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    SectionForceDeformation *getCopy() override { return new CodedSection(getTag(), codes, log); }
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
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override {
        log->received++;
        return 0;
    }

  private:
    std::vector<int> codes;
    std::shared_ptr<SectionLog> log;
    int n;
    Vector e, s;
    Matrix k;
    ID code;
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

// A plane member (0, 0)-(L, 0) with the given sections and rule, in a domain.
struct Plane {
    Domain domain;
    DispBeamColumn2d *beam = nullptr;
    Plane(double L, std::vector<SectionForceDeformation *> secs, BeamIntegration &rule, double rho = 0.0) {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, L, 0.0));
        LinearCrdTransf2d transf(1, vec({0, 0}), vec({0, 0}));
        beam = new DispBeamColumn2d(1, 1, 2, static_cast<int>(secs.size()), secs.data(), rule, transf, rho);
        EXPECT_TRUE(domain.addElement(beam));
    }
};

struct Space {
    Domain domain;
    DispBeamColumn3d *beam = nullptr;
    Space(double L, std::vector<SectionForceDeformation *> secs, BeamIntegration &rule, double rho = 0.0) {
        domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(2, 6, L, 0.0, 0.0));
        LinearCrdTransf3d transf(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
        beam = new DispBeamColumn3d(1, 1, 2, static_cast<int>(secs.size()), secs.data(), rule, transf, rho);
        EXPECT_TRUE(domain.addElement(beam));
    }
};

}  // namespace

// --- DispBeamColumn2d ----------------------------------------------------------------------------------

// One section at xi = 0.5: a = -1, b = 1, the curvature (v2 - v1) / L; equal end rotations give none.
TEST(DispBeamColumn2dCases, MidpointSectionAndTheCodesItTakes) {
    auto log = std::make_shared<SectionLog>();
    CodedSection bending(1, {SECTION_RESPONSE_P, SECTION_RESPONSE_MZ}, log);
    UserDefinedBeamIntegration mid(1, vec({0.5}), vec({1.0}));
    Plane m(4.0, {&bending}, mid);
    // end rotations 0.01 and 0.03 on a chord at rest: curvature (0.03 - 0.01) / 4
    m.domain.getNode(1)->setTrialDisp(vec({0, 0, 0.01}));
    m.domain.getNode(2)->setTrialDisp(vec({0.02, 0, 0.03}));
    ASSERT_EQ(m.beam->update(), 0);
    const Vector &e = log->deformations.back();
    EXPECT_NEAR(e(0), 0.02 / 4.0, 1e-15);
    EXPECT_NEAR(e(1), 0.02 / 4.0, 1e-15);
    m.domain.getNode(2)->setTrialDisp(vec({0.0, 0, 0.01}));
    ASSERT_EQ(m.beam->update(), 0);
    EXPECT_NEAR(log->deformations.back()(1), 0.0, 1e-15) << "equal end rotations";

    // a section of the axial code alone: kb(0,0) = EA / L and nothing else; a shear code adds nothing
    for (std::vector<int> codes : {std::vector<int>{SECTION_RESPONSE_P}, std::vector<int>{SECTION_RESPONSE_P, SECTION_RESPONSE_VY}}) {
        auto l2 = std::make_shared<SectionLog>();
        CodedSection axial(2, codes, l2);
        LobattoBeamIntegration rule;
        Plane a(4.0, {&axial, &axial}, rule);
        a.domain.getNode(2)->setTrialDisp(vec({0.0, 0.01, 0.0}));
        ASSERT_EQ(a.beam->update(), 0);
        const Matrix &K = a.beam->getTangentStiff();
        // global = basic for a member along X: only the axial terms +-EA/L at (0,0), (0,3), (3,3)
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++) {
                const bool axialEntry = (i == 0 || i == 3) && (j == 0 || j == 3);
                EXPECT_NEAR(K(i, j), axialEntry ? ((i == j) ? 25.0 : -25.0) : 0.0, 1e-12)
                    << codes.size() << " codes, " << i << "," << j;
            }
        if (codes.size() == 2)
            EXPECT_EQ(l2->deformations.back()(1), 0.0) << "the shear resultant gets no deformation";
        const std::vector<double> q = answer(*a.beam, {"basicForce"});
        EXPECT_EQ(q[1], 0.0);
        EXPECT_EQ(q[2], 0.0);
    }
}

// Fixed-end forces: a uniform w gives end moments -w L^2 / 12 and +w L^2 / 12 and reactions -w L / 2;
// an axial wa gives -wa L / 2 in N and -wa L at node I; a point load at r = 0 moves no end moment, one
// at r = 1.0000001 is ignored altogether.
TEST(DispBeamColumn2dCases, FixedEndForcesOfMemberLoads) {
    ElasticSection2d sec(1, 1000.0, 10.0, 50.0);
    LegendreBeamIntegration rule;
    struct Case {
        const char *what;
        std::function<ElementalLoad *()> load;
        double q[3];      // basic forces at rest: the fixed-end forces
        double local[6];  // local end forces: with the reactions
    } cases[] = {
        {"uniform w = -3", [] { return new Beam2dUniformLoad(1, -3.0, 0.0, 1); },
         {0, 3.0 * 16 / 12, -3.0 * 16 / 12}, {0, 6, 4, 0, 6, -4}},
        {"axial wa = 2", [] { return new Beam2dUniformLoad(1, 0.0, 2.0, 1); }, {-4, 0, 0}, {-8 + 4, 0, 0, -4, 0, 0}},
        {"point at r = 0", [] { return new Beam2dPointLoad(1, 5.0, 0.0, 1); }, {0, 0, 0}, {0, -5, 0, 0, 0, 0}},
        {"point at r = 1.0000001", [] { return new Beam2dPointLoad(1, 5.0, 1.0000001, 1); }, {0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (Case &c : cases) {
        Plane m(4.0, {&sec, &sec, &sec}, rule);
        std::unique_ptr<ElementalLoad> load(c.load());
        EXPECT_EQ(m.beam->addLoad(load.get(), 1.0), 0) << c.what;
        m.beam->getResistingForce();
        const std::vector<double> q = answer(*m.beam, {"basicForce"});
        const std::vector<double> local = answer(*m.beam, {"localForce"});
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(q[i], c.q[i], 1e-12) << c.what << " q" << i;
        for (int i = 0; i < 6; i++)
            EXPECT_NEAR(local[i], c.local[i], 1e-12) << c.what << " local " << i;
    }
}

TEST(DispBeamColumn2dCases, MassInertiaAndDamping) {
    ElasticSection2d sec(1, 1000.0, 10.0, 50.0);
    LobattoBeamIntegration rule;
    Plane light(4.0, {&sec, &sec}, rule);
    const Matrix &M0 = light.beam->getMass();
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(M0(i, j), 0.0);
    EXPECT_EQ(light.beam->addInertiaLoadToUnbalance(vec({1.0, 0.0, 0.0})), 0);
    EXPECT_EQ(light.beam->getResistingForce().Norm(), 0.0) << "no inertia load without mass";
    // only alphaM with rho 0: no damping force
    light.beam->setRayleighDampingFactors(0.5, 0.0, 0.0, 0.0);
    light.domain.getNode(2)->setTrialVel(vec({3.0, 4.0, 5.0}));
    light.domain.getNode(2)->setTrialAccel(vec({1.0, 1.0, 1.0}));
    EXPECT_EQ(light.beam->getResistingForceIncInertia().Norm(), 0.0);
    Plane heavy(4.0, {&sec, &sec}, rule, 2.0);
    const Matrix &M = heavy.beam->getMass();
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) {
            const bool translation = i == j && (i == 0 || i == 1 || i == 3 || i == 4);
            EXPECT_EQ(M(i, j), translation ? 4.0 : 0.0) << i << "," << j;
        }
}

// --- responses, parameters and records of the plane element ------------------------------------------

TEST(DispBeamColumn2dCases, SectionWordsAndTheNearestSection) {
    auto log = std::make_shared<SectionLog>();
    CodedSection sec(1, {SECTION_RESPONSE_P, SECTION_RESPONSE_MZ}, log);
    LobattoBeamIntegration rule;  // three sections at x = 0, 2, 4
    Plane m(4.0, {&sec, &sec, &sec}, rule);
    m.domain.getNode(2)->setTrialDisp(vec({0.0, 0.01, 0.0}));
    ASSERT_EQ(m.beam->update(), 0);
    for (const char *second : {"force", "0"}) {
        log->asked.clear();
        const std::vector<double> all = answer(*m.beam, {"section", second, "force"});
        ASSERT_EQ(log->asked.size(), 3u) << second;
        for (const std::string &w : log->asked)
            EXPECT_EQ(w, std::string(second) + " force") << "the words from the second on";
        if (std::string(second) == "force")
            EXPECT_EQ(all.size(), 6u) << "the composite of the sections that answered";
        else
            EXPECT_TRUE(all.empty()) << "no section answers to 0: no response";
    }
    // x = 1 is halfway between the sections at 0 and 2: the lower index, whose curvature is that of end I
    log->asked.clear();
    const std::vector<double> half = answer(*m.beam, {"sectionX", "1.0", "deformation"});
    ASSERT_EQ(half.size(), 2u);
    const std::vector<double> first = answer(*m.beam, {"section", "1", "deformation"});
    EXPECT_EQ(half[1], first[1]);
    EXPECT_NE(half[1], answer(*m.beam, {"section", "2", "deformation"})[1]);
}

// A record carries the tag, the nodes, the sections, the rule, the transformation and non-zero
// damping factors; without damping no damping record is sent; a receiver with sections of the same
// classes keeps them.
TEST(DispBeamColumn2dCases, RecordsWithAndWithoutDamping) {
    FEM_ObjectBrokerAllClasses broker;
    ElasticSection2d sec(1, 1000.0, 10.0, 50.0);
    LobattoBeamIntegration rule;
    size_t bare = 0;
    for (int damped = 0; damped < 2; damped++) {
        Plane m(4.0, {&sec, &sec, &sec}, rule);
        if (damped)
            m.beam->setRayleighDampingFactors(0.1, 0.2, 0.3, 0.4);
        ByteChannel bytes;
        ASSERT_EQ(m.beam->sendSelf(0, bytes), 0);
        int ids[9];
        std::memcpy(ids, bytes.bytes.data(), sizeof ids);
        EXPECT_EQ(ids[6], damped) << "the damping flag";
        if (!damped) {
            bare = bytes.bytes.size();
        } else {
            EXPECT_EQ(bytes.bytes.size(), bare + 4 * 8) << "the damping record of four factors, and nothing else";
            double factors[4];
            std::memcpy(factors, bytes.bytes.data() + sizeof ids, sizeof factors);
            EXPECT_EQ(factors[0], 0.1);
            EXPECT_EQ(factors[3], 0.4);
        }
        DispBeamColumn2d got;
        ASSERT_EQ(got.recvSelf(0, bytes, broker), 0);
        EXPECT_EQ(bytes.readPosition, bytes.bytes.size());
        EXPECT_EQ(got.getTag(), 1);
        EXPECT_EQ(got.getNodeTags()(1), 2);
        // the same print but for the end forces, which an element outside a domain does not print
        RecordingStream a, b;
        m.beam->Print(a, 0);
        got.Print(b, 0);
        const size_t from = a.text.find("\tEnd 1"), to = a.text.find("Lobatto");
        ASSERT_NE(from, std::string::npos);
        EXPECT_EQ(a.text.substr(0, from) + a.text.substr(to), b.text) << "sections, rule, transformation tag";
    }
    auto log = std::make_shared<SectionLog>();
    CodedSection coded(2, {SECTION_RESPONSE_P, SECTION_RESPONSE_MZ}, log);
    Plane sent(4.0, {&coded, &coded}, rule);
    ByteChannel bytes;
    ASSERT_EQ(sent.beam->sendSelf(0, bytes), 0);
    Plane same(4.0, {&coded, &coded}, rule);
    log->received = 0;
    ASSERT_EQ(same.beam->recvSelf(0, bytes, broker), 0) << "the kept sections of a class the broker cannot make";
    EXPECT_EQ(log->received, 2);
}

// --- DispBeamColumn3d ----------------------------------------------------------------------------------

TEST(DispBeamColumn3dCases, SectionDeformationsOfTheFourCodes) {
    auto log = std::make_shared<SectionLog>();
    CodedSection full(1, {SECTION_RESPONSE_P, SECTION_RESPONSE_MZ, SECTION_RESPONSE_MY, SECTION_RESPONSE_T}, log);
    UserDefinedBeamIntegration at(1, vec({0.25}), vec({1.0}));  // a = -2.5, b = -0.5
    Space m(4.0, {&full}, at);
    // basic deformations from node J alone: v0 = uJx, v1 = v2 = -uJy/L... set them through rotations
    m.domain.getNode(2)->setTrialDisp(vec({0.04, 0.0, 0.0, 0.08, 0.02, 0.01}));
    m.domain.getNode(1)->setTrialDisp(vec({0.0, 0.0, 0.0, 0.0, 0.03, 0.05}));
    ASSERT_EQ(m.beam->update(), 0);
    const std::vector<double> v = answer(*m.beam, {"basicDeformation"});
    const double a = 6 * 0.25 - 4, b = 6 * 0.25 - 2, L = 4.0;
    const Vector &e = log->deformations.back();
    EXPECT_NEAR(e(0), v[0] / L, 1e-15);
    EXPECT_NEAR(e(1), (a * v[1] + b * v[2]) / L, 1e-15);
    EXPECT_NEAR(e(2), (a * v[3] + b * v[4]) / L, 1e-15);
    EXPECT_NEAR(e(3), v[5] / L, 1e-15);
    EXPECT_NE(v[5], 0.0);
    // a section without torsion: no torque and no torsional stiffness
    auto l2 = std::make_shared<SectionLog>();
    CodedSection noTorsion(2, {SECTION_RESPONSE_P, SECTION_RESPONSE_MZ, SECTION_RESPONSE_MY}, l2);
    LobattoBeamIntegration rule;
    Space t(4.0, {&noTorsion, &noTorsion}, rule);
    t.domain.getNode(2)->setTrialDisp(vec({0.0, 0.0, 0.0, 0.05, 0.0, 0.0}));
    ASSERT_EQ(t.beam->update(), 0);
    const Matrix &K = t.beam->getTangentStiff();
    for (int j = 0; j < 12; j++) {
        EXPECT_EQ(K(3, j), 0.0) << j;
        EXPECT_EQ(K(9, j), 0.0) << j;
    }
    EXPECT_EQ(t.beam->getResistingForce()(9), 0.0) << "no torque";
}

// Uniform wy = wz = w: end moments -w L^2/12, +w L^2/12 about z and +w L^2/12, -w L^2/12 about y;
// a point load (Py, Pz, N) at r = 0.25 on L = 4 (a 1, b 3): Mz -9 Py/16, +3 Py/16, My +9 Pz/16, -3 Pz/16.
TEST(DispBeamColumn3dCases, FixedEndForcesOfMemberLoads) {
    ElasticSection3d sec(1, 1000.0, 10.0, 50.0, 40.0, 400.0, 30.0);
    LegendreBeamIntegration rule;
    const double w = -3.0, Py = 5.0, Pz = -2.0;
    struct Case {
        const char *what;
        std::function<ElementalLoad *()> load;
        double MzI, MzJ, MyI, MyJ;
    } cases[] = {
        {"uniform", [&] { return new Beam3dUniformLoad(1, w, w, 0.0, 1); }, -w * 16 / 12, w * 16 / 12, w * 16 / 12,
         -w * 16 / 12},
        {"point at r 0.25", [&] { return new Beam3dPointLoad(1, Py, Pz, 0.25, 1, 7.0); }, -9 * Py / 16, 3 * Py / 16,
         9 * Pz / 16, -3 * Pz / 16},
    };
    for (Case &c : cases) {
        Space m(4.0, {&sec, &sec, &sec}, rule);
        std::unique_ptr<ElementalLoad> load(c.load());
        EXPECT_EQ(m.beam->addLoad(load.get(), 1.0), 0);
        m.beam->getResistingForce();
        const std::vector<double> local = answer(*m.beam, {"localForce"});
        ASSERT_EQ(local.size(), 12u);
        EXPECT_NEAR(local[5], c.MzI, 1e-12) << c.what;
        EXPECT_NEAR(local[11], c.MzJ, 1e-12) << c.what;
        EXPECT_NEAR(local[4], c.MyI, 1e-12) << c.what;
        EXPECT_NEAR(local[10], c.MyJ, 1e-12) << c.what;
    }
}

TEST(DispBeamColumn3dCases, MassParametersResponsesAndPrint) {
    ElasticSection3d sec7(7, 1000.0, 10.0, 50.0, 40.0, 400.0, 30.0), sec8(8, 1000.0, 10.0, 50.0, 40.0, 400.0, 30.0);
    LobattoBeamIntegration rule;
    Space m(3.0, {&sec7, &sec8, &sec7}, rule, 2.0);
    const Matrix &M = m.beam->getMass();
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++) {
            const bool translation = i == j && (i < 3 || (i >= 6 && i < 9));
            EXPECT_EQ(M(i, j), translation ? 3.0 : 0.0) << i << "," << j;
        }
    // "section 7 E": the two sections of tag 7; a tag nobody has: 0 and nothing registered
    Parameter seven;
    const char *words7[] = {"section", "7", "E"};
    EXPECT_EQ(m.beam->setParameter(words7, 3, seven), 0);
    EXPECT_EQ(seven.getNumTargets(), 2);
    Parameter none;
    const char *words9[] = {"section", "9", "E"};
    EXPECT_EQ(m.beam->setParameter(words9, 3, none), 0);
    EXPECT_EQ(none.getNumTargets(), 0);
    // "sections" (plural) is no keyword in space
    DummyStream quiet;
    const char *plural[] = {"sections", "1", "force"};
    EXPECT_EQ(std::unique_ptr<Response>(m.beam->setResponse(plural, 3, quiet)), nullptr);
    // My_I + My_J > 0: the response's z-shear at I is positive, Print's negative
    m.domain.getNode(2)->setTrialDisp(vec({0.0, 0.0, 0.03, 0.0, 0.0, 0.0}));
    ASSERT_EQ(m.beam->update(), 0);
    m.beam->getResistingForce();
    const std::vector<double> local = answer(*m.beam, {"localForce"});
    const double W = (local[4] + local[10]) / 3.0;
    ASSERT_GT(W, 0.0) << "My_I + My_J positive for the tip moved up along z";
    EXPECT_NEAR(local[2], W, 1e-12);
    RecordingStream out;
    m.beam->Print(out, 0);
    const size_t at = out.text.find("\tEnd 1 Forces (P Mz Vy My Vz T): ");
    ASSERT_NE(at, std::string::npos) << out.text;
    std::vector<double> end1;
    const char *p = out.text.c_str() + at + std::strlen("\tEnd 1 Forces (P Mz Vy My Vz T): ");
    for (int k = 0; k < 6; k++) {
        char *next;
        end1.push_back(std::strtod(p, &next));
        p = next;
    }
    EXPECT_NEAR(end1[4], -W, 1e-4 * W) << "Print's z-shear at end 1: " << out.text;
}

// Every response word with its size; the space element answers the basic forces, points and weights as
// the plane one does, and not the plane element's derivatives.
TEST(DispBeamColumnCases, ResponseWordsOfBothDimensions) {
    ElasticSection2d s2(1, 1000.0, 10.0, 50.0);
    ElasticSection3d s3(1, 1000.0, 10.0, 50.0, 40.0, 400.0, 30.0);
    LobattoBeamIntegration rule;
    Plane p(4.0, {&s2, &s2, &s2}, rule);
    Space s(4.0, {&s3, &s3, &s3}, rule);
    struct Word {
        const char *word;
        size_t plane, space;  // 0: no response
    } words[] = {{"forces", 6, 12},           {"force", 6, 12},          {"globalForce", 6, 12},
                 {"globalForces", 6, 12},     {"localForce", 6, 12},     {"localForces", 6, 12},
                 {"basicForce", 3, 6},        {"basicForces", 3, 6},     {"chordRotation", 3, 6},
                 {"chordDeformation", 3, 6},  {"basicDeformation", 3, 6}, {"plasticRotation", 3, 6},
                 {"plasticDeformation", 3, 6}, {"RayleighForces", 6, 12}, {"rayleighForces", 6, 12},
                 {"dvdh", 3, 0},              {"integrationPoints", 3, 3}, {"integrationWeights", 3, 3}};
    for (const Word &w : words) {
        EXPECT_EQ(answer(*p.beam, {w.word}).size(), w.plane) << "plane " << w.word;
        EXPECT_EQ(answer(*s.beam, {w.word}).size(), w.space) << "space " << w.word;
    }
    // "dcurvdh": one value per section and parameter, none without a parameter; no response in space
    DummyStream quiet;
    const char *dcurvdh[] = {"dcurvdh"};
    EXPECT_NE(std::unique_ptr<Response>(p.beam->setResponse(dcurvdh, 1, quiet)), nullptr);
    EXPECT_EQ(std::unique_ptr<Response>(s.beam->setResponse(dcurvdh, 1, quiet)), nullptr);
    const std::vector<double> points = answer(*p.beam, {"integrationPoints"});
    EXPECT_EQ(points[1], 2.0);
    const std::vector<double> weights = answer(*p.beam, {"integrationWeights"});
    EXPECT_NEAR(weights[0], 4.0 / 6.0, 1e-15);
}
