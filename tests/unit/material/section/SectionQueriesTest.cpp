// The section base (flexibility, recorder responses, sensitivity defaults), the fibers and the
// plane, space and torsion fiber sections: centroids, fiber strains, fiber queries, parameters
// and the records they send, each against the closed form of the small layout it builds.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection3d.h"
#include "material/section/FiberSectionGJ.h"
#include "material/section/SectionForceDeformation.h"
#include "material/section/TagTranscript.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/InitStressMaterial.h"
#include "recorder/Response.h"

namespace {

// The list length becomes the vector size, so the number of literals has to match the order of the
// object it is passed to: two for the plane section and fiber, three for the space ones, four for
// the torsion section.
Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

Vector at(double y, double z) { return vec({y, z}); }

// Sections and fibers are reached through separate casts, and an object that is neither leaves the
// result null, just like a refused query. The caller owns the response through the returned
// pointer, while the element tags written during the query stay in out.
std::unique_ptr<Response> ask(MovableObject &o, std::vector<const char *> words, TagTranscript &out) {
    Response *r = nullptr;
    if (auto *s = dynamic_cast<SectionForceDeformation *>(&o))
        r = s->setResponse(words.data(), static_cast<int>(words.size()), out);
    else if (auto *f = dynamic_cast<Fiber *>(&o))
        r = f->setResponse(words.data(), static_cast<int>(words.size()), out);
    return std::unique_ptr<Response>(r);
}

// A linear section of any order with response codes and a diagonal tangent the test chooses.
class ProbeSection : public SectionForceDeformation {
  public:
    // The base is given tag 7, which the expected strings show as secTag=7. The length of codeList
    // sets the order, and the code vector, deformation, resultant and tangent are all sized from
    // it.
    ProbeSection(std::vector<int> codeList, double k)
        : SectionForceDeformation(7, 999), n(static_cast<int>(codeList.size())), codes(n), e(n), s(n), kt(n, n) {
        for (int i = 0; i < n; i++)
            codes(i) = codeList[i];
        setStiffness(k);
    }
    // The diagonal grows with the index, so a mixed-up component shows in the result: k = 10 at
    // order 3 gives 10, 20, 30. Only the tangent changes here; the resultant keeps its old value
    // until the next trial deformation.
    void setStiffness(double k) {
        for (int i = 0; i < n; i++)
            kt(i, i) = k * (i + 1);
    }
    void Print(TVL_Stream &, int) override {}
    // The factor 0.0 drops the previous resultant, so trials do not accumulate. With k = 10, the
    // deformation (0.1, 0.2, 0.3) gives the resultant (1, 4, 9).
    int setTrialSectionDeformation(const Vector &d) override {
        e = d;
        s.addMatrixVector(0.0, kt, e, 1.0);
        return 0;
    }
    const Vector &getSectionDeformation() override { return e; }
    const Vector &getStressResultant() override { return s; }
    const Matrix &getSectionTangent() override { return kt; }
    // Shares the matrix of the current tangent, so setStiffness moves both and the initial
    // flexibility sees the same zero or finite stiffness as the current one.
    const Matrix &getInitialTangent() override { return kt; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    // No copy can be made of the probe, so it can only be used directly, not handed to code that
    // stores its own copy of a section.
    SectionForceDeformation *getCopy() override { return nullptr; }
    // These codes select the labels written for each component; they have no effect on the
    // stiffness or the resultant.
    const ID &getType() override { return codes; }
    int getOrder() const override { return n; }
    const char *classTypeName() const override { return "ProbeSection"; }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  private:
    // Must stay declared ahead of the members below: C++ initialises members in declaration order,
    // and the constructor sizes the others from n.
    int n;
    ID codes;
    Vector e, s;
    Matrix kt;
};

}  // namespace

// f = 1/k of an order-1 section: 0.0 before any finite value, and the last finite value when the
// tangent vanishes again.
TEST(SectionBaseResponses, OrderOneFlexibilityOfAZeroTangentKeepsItsLastValue) {
    ProbeSection s({2}, 0.0);
    // This has to be the first query on the section, while no finite flexibility has been computed
    // for it yet.
    EXPECT_EQ(s.getSectionFlexibility()(0, 0), 0.0);
    s.setStiffness(4.0);
    EXPECT_EQ(s.getSectionFlexibility()(0, 0), 0.25);
    s.setStiffness(0.0);
    EXPECT_EQ(s.getSectionFlexibility()(0, 0), 0.25);
    // The initial flexibility was not asked for while the stiffness was 4, yet it answers 0.25
    // with a zero tangent: both queries fall back on the same kept value.
    EXPECT_EQ(s.getInitialFlexibility()(0, 0), 0.25);
}

// The SectionOutput element, its labels and the response each keyword makes.
TEST(SectionBaseResponses, KeywordsLabelsAndUnknownCodes) {
    // Code 2 is labelled eps or P and code 1 kappaZ or Mz. Code 9 has no label and is written as
    // Unknown, keeping its place so that the labels still line up with the components.
    ProbeSection s({2, 9, 1}, 10.0);
    s.setTrialSectionDeformation(vec({0.1, 0.2, 0.3}));
    // The tags are compared in full for refused queries too, because the SectionOutput element is
    // opened and closed whether or not a response is made. The word "Forces" checks that keywords
    // are case sensitive.
    struct Case {
        std::vector<const char *> words;
        bool answers;
        std::string tags;
    } cases[] = {
        {{"deformation"}, true,
         " <SectionOutput secType=ProbeSection secTag=7 [ResponseType=eps] [ResponseType=Unknown] [ResponseType=kappaZ] >"},
        {{"deformations"}, true,
         " <SectionOutput secType=ProbeSection secTag=7 [ResponseType=eps] [ResponseType=Unknown] [ResponseType=kappaZ] >"},
        {{"force"}, true,
         " <SectionOutput secType=ProbeSection secTag=7 [ResponseType=P] [ResponseType=Unknown] [ResponseType=Mz] >"},
        {{"forces"}, true,
         " <SectionOutput secType=ProbeSection secTag=7 [ResponseType=P] [ResponseType=Unknown] [ResponseType=Mz] >"},
        {{"forceAndDeformation"}, true,
         " <SectionOutput secType=ProbeSection secTag=7 [ResponseType=eps] [ResponseType=Unknown] [ResponseType=kappaZ]"
         " [ResponseType=P] [ResponseType=Unknown] [ResponseType=Mz] >"},
        {{"Forces"}, false, " <SectionOutput secType=ProbeSection secTag=7 >"},
        {{"stiffness"}, false, " <SectionOutput secType=ProbeSection secTag=7 >"},
        {{}, false, " <SectionOutput secType=ProbeSection secTag=7 >"},
    };
    for (const Case &c : cases) {
        // The empty case needs its own name, since reading words[0] of an empty vector is
        // undefined.
        SCOPED_TRACE(c.words.empty() ? "(no words)" : c.words[0]);
        TagTranscript out;
        std::unique_ptr<Response> r = ask(s, c.words, out);
        EXPECT_EQ(r != nullptr, c.answers);
        EXPECT_EQ(out.tags, c.tags);
        // A count of zero means that the elements opened during the query were closed again, also
        // when it was refused.
        EXPECT_EQ(out.open, 0);
    }
    // response 4 of an order-3 section: the three deformations, then the three resultants
    TagTranscript out;
    std::unique_ptr<Response> both = ask(s, {"forceAndDeformation"}, out);
    // The response has to be evaluated before its information is read; making it does not stand in
    // for this call.
    ASSERT_EQ(both->getResponse(), 0);
    const Vector &v = *both->getInformation().theVector;
    ASSERT_EQ(v.Size(), 6);
    // The last three values are 10 x 0.1, 20 x 0.2 and 30 x 0.3, from the graded diagonal of the
    // probe.
    const double expected[6] = {0.1, 0.2, 0.3, 1.0, 4.0, 9.0};
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(v(i), expected[i]) << i;
}

// With every sensitivity default: zero flexibility sensitivities, a zero resultant sensitivity
// from response 2, and no sensitivity for response 4.
TEST(SectionBaseResponses, SensitivityDefaultsAreZero) {
    ProbeSection s({2, 1}, 10.0);
    // The deformation is not zero, so the resultant is (1, -4) and the zero sensitivities below
    // cannot come from a section at rest.
    s.setTrialSectionDeformation(vec({0.1, -0.2}));
    const Matrix &df = s.getSectionFlexibilitySensitivity(1);
    const Matrix &df0 = s.getInitialFlexibilitySensitivity(1);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++) {
            EXPECT_EQ(df(i, j), 0.0);
            EXPECT_EQ(df0(i, j), 0.0);
        }
    // The caller supplies the destination vector, sized to the section order of 2.
    Information info(Vector(2));
    ASSERT_EQ(s.getResponseSensitivity(2, 1, info), 0);
    ASSERT_EQ(info.theVector->Size(), 2);
    EXPECT_EQ((*info.theVector)(0), 0.0);
    EXPECT_EQ((*info.theVector)(1), 0.0);
    // Four places would hold two deformations and two resultants, so the -1 below is not caused by
    // a destination of the wrong size.
    Information four(Vector(4));
    EXPECT_EQ(s.getResponseSensitivity(4, 1, four), -1);
    // The base does not store sensitivities and reports -1; FiberSection3d, tested further down,
    // returns 0 for the same call.
    EXPECT_EQ(s.commitSensitivity(vec({1.0, 1.0}), 1, 1), -1);
}

// A fiber's strain is e0 - y kz (+ z ky), its resultant sigma A times the row (1, -y [, z]) and its
// tangent E A times the row's outer product.
TEST(Fibers, StrainResultantAndTangentOfTheLocationRow) {
    ElasticMaterial elastic(3, 200.0);
    // At y = 0.5 the two parts of the strain cancel: 0.001 - 0.5 x 0.002 = 0. The check uses an
    // absolute tolerance because the difference may leave a rounding residue.
    UniaxialFiber2d plain(1, elastic, 2.0, 0.5);
    ASSERT_EQ(plain.setTrialFiberStrain(vec({0.001, 0.002})), 0);
    EXPECT_NEAR(plain.getMaterial()->getStrain(), 0.0, 1e-18);
    // The initial stress separates the resultant from the strain: the fiber strain is again zero,
    // but the stress is 5, so the force is 5 x 2 = 10 and the moment is -0.5 x 10 = -5.
    InitStressMaterial prestressed(4, elastic, 5.0);  // sigma = 5 at zero fiber strain
    UniaxialFiber2d f(1, prestressed, 2.0, 0.5);
    ASSERT_EQ(f.setTrialFiberStrain(vec({0.001, 0.002})), 0);
    EXPECT_NEAR(f.getMaterial()->getStress(), 5.0, 1e-12);
    const Vector &r = f.getFiberStressResultants();
    EXPECT_NEAR(r(0), 10.0, 1e-12);
    EXPECT_NEAR(r(1), -5.0, 1e-12);

    // With y = 1 and z = 2 the location row is (1, -1, 2), and E A = 200 x 3 = 600. The strain
    // below is -1 x 0.001 + 2 x 0.002 = 0.003.
    UniaxialFiber3d g(2, elastic, 3.0, at(1.0, 2.0));
    ASSERT_EQ(g.setTrialFiberStrain(vec({0.0, 0.001, 0.002})), 0);
    EXPECT_NEAR(g.getMaterial()->getStrain(), -0.001 + 0.004, 1e-18);
    const Matrix &k = g.getFiberTangentStiffContr();
    const double row[3] = {1.0, -1.0, 2.0};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_DOUBLE_EQ(k(i, j), 600.0 * row[i] * row[j]) << i << j;
    // The off-diagonal term carries the sign of -y z, here -1 x 2, giving -1200. It is written out
    // separately so that this sign is checked without the row used in the loop.
    EXPECT_DOUBLE_EQ(k(1, 2), -2.0 * 600.0);
}

// getFiberLocation gives the y of the constructor; the record carries -y and the receiver keeps it.
TEST(Fibers, RecordCarriesMinusYAndTheReceiverKeepsIt) {
    ElasticMaterial elastic(3, 200.0);
    UniaxialFiber2d f(1, elastic, 2.0, 0.75);
    UniaxialFiber3d g(2, elastic, 3.0, at(1.25, -0.5));
    double y, z;
    // The plane fiber also writes z, setting it to 0, so callers can treat both kinds of fiber
    // alike.
    f.getFiberLocation(y, z);
    EXPECT_EQ(y, 0.75);
    EXPECT_EQ(z, 0.0);
    g.getFiberLocation(y, z);
    EXPECT_EQ(y, 1.25);
    EXPECT_EQ(z, -0.5);

    FEM_ObjectBrokerAllClasses broker;
    ByteChannel c2, c3;
    ASSERT_GE(f.sendSelf(0, c2), 0);
    ASSERT_GE(g.sendSelf(0, c3), 0);
    double sent2[2], sent3[3];
    // The doubles start at byte 12, which is not a multiple of 8, so they are copied out with
    // memcpy instead of being read through a double pointer. Reading the buffer directly leaves
    // the record in place for recvSelf below.
    memcpy(sent2, c2.bytes.data() + 12, sizeof sent2);  // after the ID of 3
    memcpy(sent3, c3.bytes.data() + 12, sizeof sent3);
    EXPECT_EQ(sent2[0], 2.0);
    EXPECT_EQ(sent2[1], -0.75);
    EXPECT_EQ(sent3[0], 3.0);
    EXPECT_EQ(sent3[1], -1.25);
    EXPECT_EQ(sent3[2], -0.5);

    // These fibers are built without area, location or material, so the values they answer after
    // recvSelf come from the record.
    UniaxialFiber2d f2;
    UniaxialFiber3d g2;
    ASSERT_GE(f2.recvSelf(0, c2, broker), 0);
    ASSERT_GE(g2.recvSelf(0, c3, broker), 0);
    f2.getFiberLocation(y, z);
    // The stored -0.75 is negated once, by the getter. A receiver that negated it as well would
    // answer -0.75 here.
    EXPECT_EQ(y, 0.75);
    g2.getFiberLocation(y, z);
    EXPECT_EQ(y, 1.25);
    EXPECT_EQ(z, -0.5);
    EXPECT_EQ(f2.getArea(), 2.0);
}

// No words: no response; "force" is the fiber's own; any other word is the material's.
TEST(Fibers, QueriesAndParameters) {
    ElasticMaterial elastic(3, 200.0);
    UniaxialFiber2d f(1, elastic, 2.0, 0.5);
    UniaxialFiber3d g(2, elastic, 3.0, at(1.0, 2.0));
    // Pure axial strain 0.01 gives the stress 200 x 0.01 = 2, the force 2 x 2 = 4 and the moment
    // -0.5 x 4 = -2, the numbers checked below.
    f.setTrialFiberStrain(vec({0.01, 0.0}));
    TagTranscript out;
    EXPECT_EQ(ask(f, {}, out), nullptr);
    EXPECT_EQ(ask(g, {}, out), nullptr);
    std::unique_ptr<Response> stress = ask(f, {"stress"}, out);
    ASSERT_NE(stress, nullptr);
    stress->getResponse();
    EXPECT_DOUBLE_EQ(stress->getInformation().theDouble, 2.0);
    std::unique_ptr<Response> force = ask(f, {"force"}, out);
    ASSERT_NE(force, nullptr);
    force->getResponse();
    EXPECT_DOUBLE_EQ((*force->getInformation().theVector)(0), 4.0);
    EXPECT_DOUBLE_EQ((*force->getInformation().theVector)(1), -2.0);

    // the space fiber answers no parameter, not even those of its material
    for (std::vector<const char *> words :
         std::vector<std::vector<const char *>>{{"A"}, {"y"}, {"E"}, {"material", "3", "E"}}) {
        // A new Parameter is used for each word list, so one attempt cannot affect the next.
        Parameter p;
        EXPECT_EQ(g.setParameter(words.data(), static_cast<int>(words.size()), p), -1) << words[0];
    }
    Parameter pa;
    const char *area[] = {"A"};
    // The plane fiber accepts its area as a parameter, unlike the space fiber above.
    EXPECT_GE(f.setParameter(area, 1, pa), 0);
}

namespace {

// Two fibers (y = 0, A = 1) and (y = 2, A = 1), materials 1 (E = 1) and 2 (E = 2) unless both equal.
struct TwoFibers {
    // The materials come before the fibers because the fibers are constructed from them, in
    // declaration order.
    ElasticMaterial m1{1, 1.0}, m2{2, 2.0};
    UniaxialFiber2d f0, f1;
    // Holds addresses of this object's own members. A copy of the struct would still point at the
    // fibers of the first one, so it should be built in place and outlive the use of the list.
    Fiber *fibers[2];
    explicit TwoFibers(bool equal) : f0(0, m1, 1.0, 0.0), f1(1, equal ? m1 : m2, 1.0, 2.0), fibers{&f0, &f1} {}
};

// Four equal fibers at (+-1, +-1), and a fifth list of them in another order.
struct FourFibers {
    // The index order matters to the tests: fibers 0 and 1 lie at y = 1, fibers 2 and 3 at y = -1,
    // and z alternates between 1 and -1.
    ElasticMaterial m1{1, 10.0};
    UniaxialFiber3d f[4];
    Fiber *fibers[4];
    FourFibers()
        : f{{0, m1, 1.0, at(1.0, 1.0)}, {1, m1, 1.0, at(1.0, -1.0)}, {2, m1, 1.0, at(-1.0, 1.0)}, {3, m1, 1.0, at(-1.0, -1.0)}},
          fibers{&f[0], &f[1], &f[2], &f[3]} {}
};

// Returns the scalar of whatever query is passed, so the tests also use it for stresses. The word
// pointers need to stay valid only until the call returns.
double fiberStrain(SectionForceDeformation &s, std::vector<const char *> words) {
    TagTranscript out;
    std::unique_ptr<Response> r = ask(s, words, out);
    // An EXPECT is used because the ASSERT macros need a function returning void. The null case is
    // therefore handled by hand, with a huge value that makes the caller's comparison fail as
    // well.
    EXPECT_NE(r, nullptr);
    if (!r)
        return 1e300;
    r->getResponse();
    return r->getInformation().theDouble;
}

}  // namespace

// ybar = 1; a curvature k strains the fibers +k and -k; k(0,1) = 0 for equal materials; the same
// section built fiber by fiber.
TEST(FiberSection2dCases, CentroidStrainsAndAddFiber) {
    TwoFibers two(true);
    FiberSection2d s(1, 2, two.fibers);
    EXPECT_EQ(s.getCentroid(), 1.0);
    // Strains are measured from the centroid: -(0 - 1) x 0.01 = 0.01 for fiber 0 and -(2 - 1) x
    // 0.01 = -0.01 for fiber 1.
    ASSERT_EQ(s.setTrialSectionDeformation(vec({0.0, 0.01})), 0);
    EXPECT_DOUBLE_EQ(fiberStrain(s, {"fiber", "0", "strain"}), 0.01);
    EXPECT_DOUBLE_EQ(fiberStrain(s, {"fiber", "1", "strain"}), -0.01);
    EXPECT_EQ(s.getSectionTangent()(0, 1), 0.0);
    EXPECT_EQ(s.getSectionTangent()(1, 0), 0.0);
    // E A times the squared distance from the centroid, summed: 1 x 1 + 1 x 1 = 2.
    EXPECT_DOUBLE_EQ(s.getSectionTangent()(1, 1), 2.0);

    FiberSection2d empty(2, 0, nullptr);
    // With no fibers there is no area to divide by, and the centroid is plainly 0.
    EXPECT_EQ(empty.getCentroid(), 0.0);
    // The fibers go in reverse order, so the centroid has to be recomputed at each addition: first
    // 2, then (2 + 0) / 2 = 1.
    ASSERT_EQ(empty.addFiber(two.f1), 0);
    EXPECT_EQ(empty.getCentroid(), 2.0);
    ASSERT_EQ(empty.addFiber(two.f0), 0);
    EXPECT_EQ(empty.getCentroid(), 1.0);
    ASSERT_EQ(empty.setTrialSectionDeformation(vec({0.0, 0.01})), 0);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            EXPECT_EQ(empty.getSectionTangent()(i, j), s.getSectionTangent()(i, j));
}

// The fiber queries: the nearest fiber by y with the lowest index on ties, a material tag, the
// index form and the refusals, each closing the SectionOutput element.
TEST(FiberSection2dCases, FiberQueries) {
    TwoFibers two(false);
    FiberSection2d s(1, 2, two.fibers);
    ASSERT_EQ(s.setTrialSectionDeformation(vec({0.0, 0.1})), 0);  // strains +0.1 at y = 0, -0.1 at y = 2
    // The point y = 1.9 is nearest to fiber 1 at y = 2, whose stress is 2 x -0.1 = -0.2.
    EXPECT_DOUBLE_EQ(fiberStrain(s, {"fiber", "1.9", "0", "stress"}), -0.2);
    // The point y = 1.0 is equally far from both fibers, so fiber 0 answers, with 1 x 0.1.
    EXPECT_DOUBLE_EQ(fiberStrain(s, {"fiber", "1.0", "0", "stress"}), 0.1);

    ElasticMaterial m3(3, 1.0);
    UniaxialFiber2d f2(2, m3, 1.0, 4.0);
    FiberSection2d three(3, 2, two.fibers);
    three.addFiber(f2);
    FiberSection2d none(4, 0, nullptr);
    // The word count picks the form: three words give an index, four a y and z, and five add a
    // material tag. The refusals are an absent tag 7, indices outside 0 to 2, a section without
    // fibers, and a query that stops at "fiber".
    struct Case {
        FiberSection2d *section;
        std::vector<const char *> words;
    } refused[] = {{&s, {"fiber", "1.9", "0", "7", "stress"}},
                   {&three, {"fiber", "5", "stress"}},
                   {&three, {"fiber", "-1", "stress"}},
                   {&none, {"fiber", "0", "stress"}},
                   {&none, {"fiber", "1.0", "0", "stress"}},
                   {&s, {"fiber"}}};
    for (const Case &c : refused) {
        TagTranscript out;
        EXPECT_EQ(ask(*c.section, c.words, out), nullptr) << c.words.size() << " words";
        EXPECT_EQ(out.open, 0);
        // Only the first 14 characters are compared, because the section tags differ between
        // cases. They show that the element is opened before the query is refused.
        EXPECT_EQ(out.tags.substr(0, 14), " <SectionOutpu");
        EXPECT_EQ(out.tags.back(), '>');
    }
    TagTranscript out;
    std::unique_ptr<Response> chosen = ask(s, {"fiber", "1.9", "0", "stress"}, out);
    // The three closing marks end the material, fiber and section elements, in that order. Here
    // yLoc=2 and matTag=2 confirm that the nearest fiber was chosen.
    EXPECT_EQ(out.tags, " <SectionOutput secType=FiberSection2d secTag=1 <FiberOutput yLoc=2 zLoc=0 area=1"
                        " <UniaxialMaterialOutput matType=ElasticMaterial matTag=2 [ResponseType=sigma11] > > >");
}

// revertToLastCommit right after commitState gives the committed resultant and tangent again;
// setParameter of the material form with fewer than three words answers 0.
TEST(FiberSection2dCases, RevertAfterCommitAndShortMaterialParameter) {
    ElasticPPMaterial epp(1, 1000.0, 0.001);
    UniaxialFiber2d f0(0, epp, 1.0, -1.0), f1(1, epp, 1.0, 0.5), f2(2, epp, 2.0, 1.0);
    Fiber *fibers[3] = {&f0, &f1, &f2};
    FiberSection2d s(1, 3, fibers);
    // The centroid is (-1 + 0.5 + 2) / 4 = 0.375, so the strains are 0.004525, 0.000025 and
    // -0.001475. With yield at 0.001, the first and last fibers yield in opposite directions while
    // the middle one stays elastic.
    ASSERT_EQ(s.setTrialSectionDeformation(vec({0.0004, 0.003})), 0);
    ASSERT_EQ(s.commitState(), 0);
    // Copies are needed, since the getters return references to values that the section may
    // rewrite during the revert.
    const Vector r(s.getStressResultant());
    const Matrix k(s.getSectionTangent());
    ASSERT_EQ(s.revertToLastCommit(), 0);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(s.getStressResultant()(i), r(i));
        for (int j = 0; j < 2; j++)
            EXPECT_EQ(s.getSectionTangent()(i, j), k(i, j));
    }
    Parameter p;
    const char *two[] = {"material", "1"};
    EXPECT_EQ(s.setParameter(two, 2, p), 0);
    const char *one[] = {"material"};
    EXPECT_EQ(s.setParameter(one, 1, p), 0);
}

// Four fibers at (+-1, +-1): centroid (0, 0); a curvature about z strains y = 1 by -k and y = -1
// by +k; no coupling k(1,2); the same section built fiber by fiber.
TEST(FiberSection3dCases, CentroidStrainsAndAddFiber) {
    FourFibers four;
    FiberSection3d s(1, 4, four.fibers);
    double yb, zb;
    s.getCentroid(yb, zb);
    EXPECT_EQ(yb, 0.0);
    EXPECT_EQ(zb, 0.0);
    ASSERT_EQ(s.setTrialSectionDeformation(vec({0.0, 0.01, 0.0})), 0);
    // The strain is -y times the curvature; z plays no part because the third deformation
    // component is zero.
    EXPECT_DOUBLE_EQ(fiberStrain(s, {"fiber", "0", "strain"}), -0.01);
    EXPECT_DOUBLE_EQ(fiberStrain(s, {"fiber", "1", "strain"}), -0.01);
    EXPECT_DOUBLE_EQ(fiberStrain(s, {"fiber", "2", "strain"}), 0.01);
    EXPECT_DOUBLE_EQ(fiberStrain(s, {"fiber", "3", "strain"}), 0.01);
    // The coupling term sums y z over equal fibers: 1 - 1 - 1 + 1 = 0.
    EXPECT_EQ(s.getSectionTangent()(1, 2), 0.0);

    FiberSection3d byOne(2, 0, nullptr);
    byOne.getCentroid(yb, zb);
    EXPECT_EQ(yb, 0.0);
    EXPECT_EQ(zb, 0.0);
    // Starting with the fiber at (1, -1) gives centroid coordinates of opposite sign, so swapping
    // y and z would be noticed.
    ASSERT_EQ(byOne.addFiber(four.f[1]), 0);
    byOne.getCentroid(yb, zb);
    EXPECT_EQ(yb, 1.0);
    EXPECT_EQ(zb, -1.0);
    byOne.addFiber(four.f[0]);
    byOne.addFiber(four.f[2]);
    byOne.addFiber(four.f[3]);
    byOne.getCentroid(yb, zb);
    EXPECT_EQ(yb, 0.0);
    EXPECT_EQ(zb, 0.0);
    // an unsymmetric trial on both: identical sums
    const Vector d = vec({0.001, 0.004, -0.003});
    s.setTrialSectionDeformation(d);
    byOne.setTrialSectionDeformation(d);
    for (int i = 0; i < 3; i++) {
        // The fibers were added in the order 1, 0, 2, 3, so the sums may round differently; the
        // comparison allows a few units in the last place.
        EXPECT_DOUBLE_EQ(byOne.getStressResultant()(i), s.getStressResultant()(i));
        for (int j = 0; j < 3; j++)
            EXPECT_DOUBLE_EQ(byOne.getSectionTangent()(i, j), s.getSectionTangent()(i, j));
    }
}

// The queries of the space section: nearest fiber, an absent material tag, fiberData and the refusals.
TEST(FiberSection3dCases, FiberQueriesAndFiberData) {
    FourFibers four;
    FiberSection3d s(1, 4, four.fibers);
    ASSERT_EQ(s.setTrialSectionDeformation(vec({0.001, 0.01, 0.02})), 0);
    TagTranscript out;
    std::unique_ptr<Response> near = ask(s, {"fiber", "0.9", "1.1", "stress"}, out);
    ASSERT_NE(near, nullptr);
    EXPECT_NE(out.tags.find("<FiberOutput yLoc=1 zLoc=1 area=1"), std::string::npos) << out.tags;
    near->getResponse();
    EXPECT_DOUBLE_EQ(near->getInformation().theDouble, 10.0 * (0.001 - 0.01 + 0.02));

    FiberSection3d none(2, 0, nullptr);
    for (auto [section, words] : std::vector<std::pair<FiberSection3d *, std::vector<const char *>>>{
             {&s, {"fiber", "0.9", "1.1", "7", "stress"}}, {&none, {"fiber", "0", "stress"}},
             {&none, {"fiber", "0.9", "1.1", "stress"}}, {&s, {"fiber"}}}) {
        TagTranscript o;
        EXPECT_EQ(ask(*section, words, o), nullptr) << words.size() << " words";
        EXPECT_EQ(o.open, 0);
    }

    TagTranscript data;
    std::unique_ptr<Response> fd = ask(s, {"fiberData"}, data);
    ASSERT_NE(fd, nullptr);
    ASSERT_EQ(fd->getResponse(), 0);
    const Vector &v = *fd->getInformation().theVector;
    // Five values for each of the four fibers.
    ASSERT_EQ(v.Size(), 20);
    const double strain0 = 0.001 - 0.01 + 0.02;
    // For fiber 0 these are its two coordinates, its area, the stress 10 x 0.011 = 0.11 and the
    // strain 0.011.
    const double first[5] = {1.0, 1.0, 1.0, 10.0 * strain0, strain0};
    for (int i = 0; i < 5; i++)
        EXPECT_DOUBLE_EQ(v(i), first[i]) << i;
    EXPECT_EQ(data.open, 0);
}

// Deformation sensitivities: zero before any commit, the committed column afterwards; the
// parameter forms.
TEST(FiberSection3dCases, CommittedDeformationSensitivitiesAndParameters) {
    FourFibers four;
    FiberSection3d s(1, 4, four.fibers);
    for (int g = 0; g < 3; g++)
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(s.getSectionDeformationSensitivity(g)(i), 0.0);
    const Vector dd = vec({0.5, -0.25, 2.0});
    // The gradient index counts from zero, so index 2 is the last of the 3 columns.
    ASSERT_EQ(s.commitSensitivity(dd, 2, 3), 0);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(s.getSectionDeformationSensitivity(2)(i), dd(i));

    Parameter p;
    const char *two[] = {"material", "1"};
    // The space section refuses the short form with -1, whereas FiberSection2d and FiberSectionGJ
    // answer 0; callers cannot rely on one return value for it.
    EXPECT_EQ(s.setParameter(two, 2, p), -1);
    const char *plural[] = {"materials", "1", "E"};
    EXPECT_GE(s.setParameter(plural, 3, p), 0);  // the material form: material 1 of each fiber answers E
    // One target is registered per fiber, so updating the parameter reaches the material of each
    // of the four.
    EXPECT_EQ(p.getNumTargets(), 4);
    const char *otherTag[] = {"materials", "5", "E"};
    Parameter q;
    EXPECT_EQ(s.setParameter(otherTag, 3, q), 0);  // no material of tag 5: none answered
}

// Torsion is uncoupled: a twist strains no fiber and meets GJ alone; the resultant labels; the
// initial tangent leaves the current one alone.
TEST(FiberSectionGJCases, TwistLabelsAndInitialTangent) {
    ElasticPPMaterial epp(1, 1000.0, 0.001);
    // Areas and positions are unsymmetric, so the zeros expected below cannot come from cancelling
    // contributions.
    UniaxialFiber3d f[3] = {{0, epp, 1.0, at(1.0, 0.5)}, {1, epp, 2.0, at(-0.5, 1.0)}, {2, epp, 1.5, at(0.25, -1.0)}};
    Fiber *fibers[3] = {&f[0], &f[1], &f[2]};
    FiberSectionGJ s(1, 3, fibers, 7.0);
    ASSERT_EQ(s.setTrialSectionDeformation(vec({0.0, 0.0, 0.0, 0.2})), 0);
    const Vector &r = s.getStressResultant();
    EXPECT_EQ(r(0), 0.0);
    EXPECT_EQ(r(1), 0.0);
    EXPECT_EQ(r(2), 0.0);
    // The torque is GJ times the twist, 7 x 0.2 = 1.4.
    EXPECT_DOUBLE_EQ(r(3), 1.4);
    // The temporary string lives until the end of the full expression, so its pointer is still
    // valid while fiberStrain runs.
    for (int k = 0; k < 3; k++)
        EXPECT_EQ(fiberStrain(s, {"fiber", std::to_string(k).c_str(), "strain"}), 0.0);
    const Matrix &kt = s.getSectionTangent();
    EXPECT_EQ(kt(3, 3), 7.0);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(kt(3, i), 0.0);
        EXPECT_EQ(kt(i, 3), 0.0);
    }

    TagTranscript out;
    ask(s, {"forces"}, out);
    EXPECT_EQ(out.tags, " <SectionOutput secType=FiberSectionGJ secTag=1 [ResponseType=P] [ResponseType=Mz]"
                        " [ResponseType=My] [ResponseType=T] >");

    // yielded fibers: the initial tangent asked between the trial and the tangent changes nothing
    ASSERT_EQ(s.setTrialSectionDeformation(vec({0.002, 0.004, -0.003, 0.1})), 0);
    // The trial strains are about -0.0025, 0.0020 and 0.0050, beyond the yield strain of 0.001 in
    // each fiber. This matrix is copied so that the later calls cannot change what is compared.
    const Matrix before(s.getSectionTangent());
    const Matrix k0(s.getInitialTangent());
    // The initial axial term is 1000 x 4.5 = 4500, which the yielded fibers no longer supply.
    EXPECT_NE(k0(0, 0), before(0, 0));
    const Matrix &after = s.getSectionTangent();
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(after(i, j), before(i, j)) << i << j;
}

// The fiber queries of the torsion section and its parameter forms.
TEST(FiberSectionGJCases, FiberQueriesAndParameters) {
    ElasticMaterial m1(1, 10.0), m2(2, 20.0);
    UniaxialFiber3d f[3] = {{0, m1, 1.0, at(1.0, 0.5)}, {1, m2, 2.0, at(-0.5, 1.0)}, {2, m1, 1.5, at(0.25, -1.0)}};
    Fiber *fibers[3] = {&f[0], &f[1], &f[2]};
    FiberSectionGJ s(1, 3, fibers, 7.0);
    s.setTrialSectionDeformation(vec({0.001, 0.0, 0.0, 0.0}));
    TagTranscript two;
    // An index with no response word after it is refused.
    EXPECT_EQ(ask(s, {"fiber", "1"}, two), nullptr);
    EXPECT_EQ(two.open, 0);
    TagTranscript index;
    ASSERT_NE(ask(s, {"fiber", "1", "stress"}, index), nullptr);
    EXPECT_NE(index.tags.find("<FiberOutput yLoc=-0.5 zLoc=1 area=2"), std::string::npos) << index.tags;
    // The last case shows that the tag filters before distance decides. Fiber 1 is nearest to
    // (-0.4, 0.9) but has material 2; among those with material 1, fiber 0 is at a squared
    // distance of 2.12 and fiber 2 at 4.0325, so fiber 0 is chosen.
    struct Case {
        std::vector<const char *> words;
        const char *chosen;
    } cases[] = {{{"fiber", "-0.4", "0.9", "stress"}, "<FiberOutput yLoc=-0.5 zLoc=1 area=2"},
                 {{"fiber", "0.3", "-0.8", "stress"}, "<FiberOutput yLoc=0.25 zLoc=-1 area=1.5"},
                 {{"fiber", "-0.4", "0.9", "1", "stress"}, "<FiberOutput yLoc=1 zLoc=0.5 area=1"}};
    for (const Case &c : cases) {
        TagTranscript out;
        EXPECT_NE(ask(s, c.words, out), nullptr);
        EXPECT_NE(out.tags.find(c.chosen), std::string::npos) << out.tags;
        EXPECT_EQ(out.open, 0);
    }

    Parameter p;
    const char *shortForm[] = {"material", "1"};
    EXPECT_EQ(s.setParameter(shortForm, 2, p), 0);
    const char *notMaterial[] = {"section", "1", "E"};
    // A first word that is not the material form gives -1, which distinguishes it from the short
    // material form answering 0.
    EXPECT_EQ(s.setParameter(notMaterial, 3, p), -1);
}

// A section received with another fiber count takes exactly the received fibers and materials.
TEST(FiberSectionGJCases, ReceivedFiberCountReplacesItsOwn) {
    ElasticMaterial m1(1, 10.0);
    UniaxialFiber3d f[3] = {{0, m1, 1.0, at(1.0, 0.5)}, {1, m1, 2.0, at(-0.5, 1.0)}, {2, m1, 1.5, at(0.25, -1.0)}};
    Fiber *fibers[3] = {&f[0], &f[1], &f[2]};
    FiberSectionGJ sent(1, 3, fibers, 7.0);
    // The receiver starts with one fiber and GJ = 3, so both its fiber storage and its stiffness
    // must be replaced.
    FiberSectionGJ receiver(2, 1, fibers, 3.0);
    ByteChannel c;
    ASSERT_GE(sent.sendSelf(0, c), 0);
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_GE(receiver.recvSelf(0, c, broker), 0);
    EXPECT_EQ(receiver.getNumFibers(), 3);
    EXPECT_EQ(receiver.getGJ(), 7.0);
    const Vector d = vec({0.001, 0.002, -0.003, 0.1});
    sent.setTrialSectionDeformation(d);
    receiver.setTrialSectionDeformation(d);
    // Exact equality is expected because both sections sum the same fibers in the same order.
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(receiver.getStressResultant()(i), sent.getStressResultant()(i)) << i;
}

// What Print writes for each flag.
TEST(FiberSectionPrint, FlagsOfFibersAndSections) {
    ElasticMaterial m1(1, 10.0);
    UniaxialFiber2d f2(4, m1, 2.0, 0.5);
    UniaxialFiber3d f3[2] = {{5, m1, 1.0, at(1.0, 2.0)}, {6, m1, 3.0, at(-1.0, 0.0)}};
    Fiber *list3[2] = {&f3[0], &f3[1]};
    Fiber *list2[1] = {&f2};
    FiberSection2d s2(1, 1, list2);
    FiberSection3d s3(2, 2, list3);
    FiberSectionGJ gj(3, 2, list3, 7.0);
    // Flag 2 prints one line per fiber with its location, area, stress and strain, so this section
    // needs a trial first. A purely axial strain of 0.001 gives both fibers the stress 0.01.
    s3.setTrialSectionDeformation(vec({0.001, 0.0, 0.0}));
    struct Case {
        // The lambdas capture the fibers and sections by reference, so those objects must outlive
        // the table.
        std::function<void(TVL_Stream &)> print;
        std::string text;
    } cases[] = {
        {[&](TVL_Stream &o) { f2.Print(o, 0); },
         "\nUniaxialFiber2d, tag: 4\n\tArea: 2\n\tMatrix as: 1 -0.5\n\tMaterial, tag: 1\n"},
        {[&](TVL_Stream &o) { f3[0].Print(o, 0); },
         "\nUniaxialFiber3d, tag: 5\n\tArea: 1\n\tMatrix as: 1 -1 2\n\tMaterial, tag: 1\n"},
        {[&](TVL_Stream &o) { s2.Print(o, 0); },
         "\nFiberSection2d, tag: 1\n\tSection code: 2 1 \n\tNumber of Fibers: 1\n\tCentroid: 0.5\n"},
        {[&](TVL_Stream &o) { s3.Print(o, 0); },
         "\nFiberSection3d, tag: 2\n\tSection code: 2 1 4 \n\tNumber of Fibers: 2\n\tCentroid: (-0.5, 0.5)\n"},
        {[&](TVL_Stream &o) { s3.Print(o, 2); }, "1 2 1 0.01 0.001\n-1 0 3 0.01 0.001\n"},
        {[&](TVL_Stream &o) { gj.Print(o, 0); },
         "\nFiberSectionGJ, tag: 3\n\tSection code: 2 1 4 6 \n\tNumber of Fibers: 2\n\tCentroid: (-0.5, 0.5)\n"
         "\tTorsional Stiffness: 7\n"},
    };
    for (const Case &c : cases) {
        TagTranscript out;
        c.print(out);
        EXPECT_EQ(out.text, c.text);
    }
}
