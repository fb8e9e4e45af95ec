// The elastic plate sections, the five-point membrane-plate fiber section and the layered shell
// section: resultants of single deformations against the plate constants D = E h^3 / (12 (1 - nu^2))
// and G h, densities, copies, receives and the layered section's fiber queries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"
#include "material/section/TagTranscript.h"
#include "material/section/shell/ElasticMembranePlateSection.h"
#include "material/section/shell/ElasticPlateSection.h"
#include "material/section/shell/LayeredShellFiberSection.h"
#include "material/section/shell/MembranePlateFiberSection.h"
#include "recorder/Response.h"

namespace {

Vector unit(int n, int i) {
    Vector v(n);
    v(i) = 1.0;
    return v;
}

}  // namespace

// E = 12, nu = 0, h = 1: D = 1, G = 6. The plate section: theta11 gives m11 = -1, theta33 (the
// twist, third entry) m12 = -0.5, gamma13 q1 = 5 (5/6 G h); the membrane-plate section: eps11
// p11 = 12, gamma12 p12 = 6 (no 5/6), theta11 m11 = -1.
TEST(ElasticPlateCases, SingleDeformations) {
    ElasticPlateSection plate(1, 12.0, 0.0, 1.0);
    ElasticMembranePlateSection shell(2, 12.0, 0.0, 1.0, 0.0);
    struct Case {
        SectionForceDeformation *s;
        int component;
        std::vector<double> resultant;
    } cases[] = {
        {&plate, 0, {-1, 0, 0, 0, 0}},
        {&plate, 2, {0, 0, -0.5, 0, 0}},
        {&plate, 3, {0, 0, 0, 5, 0}},
        {&shell, 0, {12, 0, 0, 0, 0, 0, 0, 0}},
        {&shell, 2, {0, 0, 6, 0, 0, 0, 0, 0}},
        {&shell, 3, {0, 0, 0, -1, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        const int n = c.s->getOrder();
        ASSERT_EQ(c.s->setTrialSectionDeformation(unit(n, c.component)), 0);
        for (int i = 0; i < n; i++)
            EXPECT_DOUBLE_EQ(c.s->getStressResultant()(i), c.resultant[i]) << c.s->classTypeName() << " " << c.component << " " << i;
        const ID &codes = c.s->getType();
        ASSERT_EQ(codes.Size(), n);
        for (int i = 0; i < n; i++)
            EXPECT_EQ(codes(i), 0);
    }
}

// rho 2 over h 0.5 is a mass of 1 per area, printed as the density 2; without rho, 0. A copy keeps
// the trial deformation and the tag; a received section keeps its own trial deformation.
TEST(ElasticPlateCases, DensityCopyAndReceive) {
    ElasticMembranePlateSection heavy(3, 12.0, 0.0, 0.5, 2.0), light(4, 12.0, 0.0, 0.5);
    EXPECT_EQ(heavy.getRho(), 1.0);
    EXPECT_EQ(light.getRho(), 0.0);
    TagTranscript out;
    heavy.Print(out, 0);
    EXPECT_NE(out.text.find("  Density rho = 2\n"), std::string::npos) << out.text;

    heavy.setTrialSectionDeformation(unit(8, 3));
    std::unique_ptr<SectionForceDeformation> copy(heavy.getCopy());
    EXPECT_EQ(copy->getTag(), 3);
    EXPECT_EQ(copy->getSectionDeformation()(3), 1.0);

    ByteChannel c;
    ASSERT_GE(heavy.sendSelf(0, c), 0);
    light.setTrialSectionDeformation(unit(8, 0));
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_GE(light.recvSelf(0, c, broker), 0);
    EXPECT_EQ(light.getSectionDeformation()(0), 1.0);
    EXPECT_EQ(light.getSectionDeformation()(3), 0.0);
    EXPECT_EQ(light.getTag(), 3);
    EXPECT_EQ(light.getRho(), 1.0);
}

// theta11 = 1 strains the points at z = +-h/2 by -+... : eps11 = -z theta11, point 0 (z = -h/2)
// +h/2 and point 4 -h/2, and m11 < 0; the initial tangent after loading is the current one; a copy
// of diverged points holds five copies of point 0's material.
TEST(PlateFiberSectionCases, PointStrainsTangentsAndCopies) {
    const double h = 0.2;
    ElasticIsotropicMaterial steel(7, 2.0e5, 0.3, 0.0);
    MembranePlateFiberSection s(1, h, steel);
    ASSERT_EQ(s.setTrialSectionDeformation(unit(8, 3)), 0);
    EXPECT_LT(s.getStressResultant()(3), 0.0);
    EXPECT_NEAR(s.getPointStrain(0)(0), h / 2, 1e-15);
    EXPECT_NEAR(s.getPointStrain(4)(0), -h / 2, 1e-15);
    EXPECT_NEAR(s.getPointStrain(2)(0), 0.0, 1e-15);

    const double K = 2.0e5 / (3 * 0.4), G = 2.0e5 / 2.6;
    J2Plasticity j2(8, 0, K, G, 250.0, 250.0, 0.0, 0.0);
    MembranePlateFiberSection p(2, h, j2);
    Vector bend = unit(8, 3);
    bend(3) = 0.05;  // the outer points yield (eps 0.005 at z = h/2), the middle one does not
    ASSERT_EQ(p.setTrialSectionDeformation(bend), 0);
    const Matrix kt(p.getSectionTangent());
    const Matrix &k0 = p.getInitialTangent();
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++)
            EXPECT_EQ(k0(i, j), kt(i, j)) << i << j;
    p.commitState();
    // the copy's five points are fresh "PlateFiber" copies of point 0's material: under the same
    // bending they answer as a new section does, not as the yielded one
    std::unique_ptr<SectionForceDeformation> copy(p.getCopy());
    MembranePlateFiberSection fresh(3, h, j2);
    Vector back = unit(8, 3);
    back(3) = 0.01;
    copy->setTrialSectionDeformation(back);
    fresh.setTrialSectionDeformation(back);
    p.setTrialSectionDeformation(back);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(copy->getStressResultant()(i), fresh.getStressResultant()(i)) << i;
    EXPECT_NE(p.getStressResultant()(3), fresh.getStressResultant()(3));
}

// Layers 1, 2, 1: the fiber query "fiber 2 stress" is the middle layer at zLoc 0 of thickness 2;
// "fiber 0" and "fiber 4" give none; "forceAndDeformation" gives 16 values, the deformation first;
// a copy reproduces the thicknesses.
TEST(LayeredShellCases, FiberQueriesResponsesAndCopies) {
    ElasticIsotropicMaterial soft(1, 1000.0, 0.0, 0.0);
    const double t[3] = {1.0, 2.0, 1.0};
    NDMaterial *m[3] = {&soft, &soft, &soft};
    LayeredShellFiberSection s(5, 3, t, m);
    s.setTrialSectionDeformation(unit(8, 0));
    TagTranscript out;
    const char *middle[] = {"fiber", "2", "stress"};
    std::unique_ptr<Response> r(s.setResponse(middle, 3, out));
    ASSERT_NE(r, nullptr);
    EXPECT_NE(out.tags.find("zLoc=0"), std::string::npos) << out.tags;
    EXPECT_NE(out.tags.find("thickness=2"), std::string::npos) << out.tags;
    for (const char *k : {"0", "4"}) {
        TagTranscript o;
        const char *words[] = {"fiber", k, "stress"};
        EXPECT_EQ(std::unique_ptr<Response>(s.setResponse(words, 3, o)), nullptr) << k;
    }
    TagTranscript both;
    const char *fd[] = {"forceAndDeformation"};
    std::unique_ptr<Response> all(s.setResponse(fd, 1, both));
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->getResponse(), 0);
    const Vector &v = *all->getInformation().theVector;
    ASSERT_EQ(v.Size(), 16);
    EXPECT_EQ(v(0), 1.0);   // eps11
    EXPECT_EQ(v(8), 4000.0);  // p11 = E h eps11
    std::unique_ptr<SectionForceDeformation> copy(s.getCopy());
    auto *layered = dynamic_cast<LayeredShellFiberSection *>(copy.get());
    ASSERT_NE(layered, nullptr);
    EXPECT_NEAR(layered->getThickness(), 4.0, 1e-15);
    EXPECT_EQ(layered->getLayerCount(), 3);
    const Matrix &k = copy->getSectionTangent();
    EXPECT_NEAR(k(3, 3), -1000.0 * (2 * 1.5 * 1.5 * 1.0), 1e-9);  // the stack's bending rigidity: the thicknesses came back
}
