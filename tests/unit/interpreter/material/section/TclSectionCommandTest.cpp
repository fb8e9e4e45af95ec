// The section and fiber commands through a real interpreter and model builder: fiber layout of a
// rectangular patch, a fiber-list file against the same fibers given with `fiber`, and the refusal of
// bad bodies without a half-built section left behind.
#include <gtest/gtest.h>

#include <tcl.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection3d.h"
#include "material/section/FiberSectionGJ.h"
#include "material/section/geometry/SectionRepres.h"

namespace {

class TclSectionCommandTest : public ::testing::Test {
  protected:
    void SetUp() override { interp = Tcl_CreateInterp(); }
    void TearDown() override {
        builder.reset();
        Tcl_DeleteInterp(interp);
    }
    void model(int ndm) {
        builder.reset();  // the old builder removes its commands before the new one registers them
        builder.reset(new TclModelBuilder(domain, interp, ndm, ndm == 2 ? 3 : 6));
    }
    int eval(const std::string &script) { return Tcl_Eval(interp, script.c_str()); }
    Tcl_Interp *interp;
    Domain domain;
    std::unique_ptr<TclModelBuilder> builder;
};

Vector vec(std::initializer_list<double> v) {
    Vector r(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        r(i++) = x;
    return r;
}

TEST_F(TclSectionCommandTest, RectangularPatchLaysOutFibersYFastest) {
    model(3);
    ASSERT_EQ(eval("uniaxialMaterial Elastic 1 1000; section Fiber 1 { patch rect 1 2 2 -1 -1 1 1 }"), TCL_OK);
    auto *s = dynamic_cast<FiberSection3d *>(builder->getSection(1));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getNumFibers(), 4);
    const double want[4][2] = {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}};
    for (int i = 0; i < 4; i++) {
        double y, z, A;
        s->getFiber(i, y, z, A);
        EXPECT_NEAR(y, want[i][0], 1e-15);
        EXPECT_NEAR(z, want[i][1], 1e-15);
        EXPECT_NEAR(A, 1.0, 1e-15);
    }
    // -GJ gives the torsion section; in 2-D the same command gives the plane section
    ASSERT_EQ(eval("section Fiber 2 -GJ 2.0 { patch rect 1 2 2 -1 -1 1 1 }"), TCL_OK);
    auto *gj = dynamic_cast<FiberSectionGJ *>(builder->getSection(2));
    ASSERT_NE(gj, nullptr);
    EXPECT_DOUBLE_EQ(gj->getGJ(), 2.0);
    // clockwise corners lay out cells of negative area: the section's axial force is -E A eps
    ASSERT_EQ(eval("section Fiber 3 { patch quad 1 2 2 -1 -1 -1 1 1 1 1 -1 }"), TCL_OK);
    auto *cw = dynamic_cast<FiberSection3d *>(builder->getSection(3));
    ASSERT_NE(cw, nullptr);
    cw->setTrialSectionDeformation(vec({0.001, 0.0, 0.0}));
    EXPECT_NEAR(cw->getStressResultant()(0), -4.0, 1e-12);
}

// A fiber-list file (y = r1, z = r2, area = r3) builds the same section as the `fiber` commands.
TEST_F(TclSectionCommandTest, FiberListFileEqualsFiberCommands) {
    for (int ndm : {2, 3}) {
        model(ndm);
        std::string path = std::string(::testing::TempDir()) + "fibers_" + std::to_string(ndm) + ".txt";
        FILE *f = fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        fprintf(f, "header words to skip\n#FIBERS\n0.45 0.10 0.1 0 steel 1\n-0.45 0.10 0.1 0 steel 1\n"
                   "0.00 -0.30 0.4 0 conc 2\n0.2 0.2 0.05 0 steel\n");  // the last record is incomplete
        fclose(f);
        ASSERT_EQ(eval("uniaxialMaterial ElasticPP 1 1000 0.001; uniaxialMaterial Elastic 2 30"), TCL_OK);
        ASSERT_EQ(eval("section JXFiber 1 " + path), TCL_OK);
        // a plane section takes its fibers' y from the second number of each record
        const std::string fibers = ndm == 2 ? "fiber 0.10 0.45 0.1 1; fiber 0.10 -0.45 0.1 1; fiber -0.30 0.0 0.4 2"
                                            : "fiber 0.45 0.10 0.1 1; fiber -0.45 0.10 0.1 1; fiber 0.0 -0.30 0.4 2";
        ASSERT_EQ(eval("section Fiber 2 { " + fibers + " }"), TCL_OK);
        SectionForceDeformation *a = builder->getSection(1), *b = builder->getSection(2);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(a->getOrder(), ndm == 2 ? 2 : 3);
        ASSERT_EQ(a->getOrder(), b->getOrder());
        Vector e = ndm == 2 ? vec({0.0005, 0.01}) : vec({0.0005, 0.01, -0.004});
        a->setTrialSectionDeformation(e);
        b->setTrialSectionDeformation(e);
        for (int i = 0; i < a->getOrder(); i++) {
            EXPECT_NEAR(a->getStressResultant()(i), b->getStressResultant()(i), 1e-14) << ndm;
            for (int j = 0; j < a->getOrder(); j++)
                EXPECT_NEAR(a->getSectionTangent()(i, j), b->getSectionTangent()(i, j), 1e-12) << ndm;
        }
        std::remove(path.c_str());
    }
}

TEST_F(TclSectionCommandTest, BadInputBodiesLeaveNothingBehind) {
    model(2);
    ASSERT_EQ(eval("uniaxialMaterial Elastic 1 1000"), TCL_OK);
    const char *bad[] = {
        "section Fiber 5 { patch rect 1 0 2 -1 -1 1 1 }",
        "section Fiber 5 { patch rect 1 -2 2 -1 -1 1 1 }",
        "section Fiber 5 { patch quad 1 2 2 0 0 1 1 1 0 0 1 }",
        "section Fiber 5 { patch circ 1 0 1 0 0 0 1 0 360 }",
        "section Fiber 5 { layer straight 1 -2 1.0 0 0 0 2 }",
        "section Fiber 5 { fiber 0 0 1 99 }",
        "section Fiber 5 { patch rect 1 2 2 -1 -1 1 1; layer straight 9 2 1.0 0 0 0 2 }",
        "section Fiber 5 { patch rect 1 2 2 -1 -1 1 1; error half }",
        "section Fiber 5 -GJ x { }",
        "section JXFiber 5 /nonexistent/fibers.txt",
    };
    for (const char *script : bad) {
        EXPECT_EQ(eval(script), TCL_ERROR) << script;
        EXPECT_EQ(builder->getSection(5), nullptr) << script;
        EXPECT_EQ(builder->getSectionRepres(5), nullptr) << script;
    }
    // the tag is still free
    EXPECT_EQ(eval("section Fiber 5 { patch rect 1 2 2 -1 -1 1 1 }"), TCL_OK);
    EXPECT_NE(builder->getSectionRepres(5), nullptr);
    EXPECT_EQ(eval("section Fiber 5 { patch rect 1 2 2 -1 -1 1 1 }"), TCL_ERROR);
    // a dimension without frame sections refuses fiber bodies
    model(1);
    EXPECT_EQ(eval("uniaxialMaterial Elastic 1 1000; section Fiber 1 { }"), TCL_ERROR);
    EXPECT_EQ(builder->getSection(1), nullptr);
}

// Element parsers reach sections and nD materials of the builder through the argument cursor.
TEST_F(TclSectionCommandTest, CursorFindsSectionsAndNDMaterials) {
    model(2);
    ASSERT_EQ(eval("section Elastic 4 200 10 100; nDMaterial ElasticIsotropic 6 200 0.25"), TCL_OK);
    const char *words[] = {"element", "x", "1"};
    setParserCursor(nullptr, interp, 2, 3, words, &domain, builder.get());
    EXPECT_EQ(TVL_GetSection(4), builder->getSection(4));
    EXPECT_NE(TVL_GetSection(4), nullptr);
    EXPECT_EQ(TVL_GetSection(5), nullptr);
    EXPECT_NE(TVL_GetNDMaterial(6), nullptr);
    EXPECT_EQ(TVL_GetNDMaterial(7), nullptr);
    setParserCursor(nullptr, interp, 2, 3, words, &domain, nullptr);
}

}  // namespace
