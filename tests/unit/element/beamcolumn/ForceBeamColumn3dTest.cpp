/*
 * Checks the two removal-criterion responses of a 3D force-based column by asking the element for
 * a Response and reading back what its Information holds. Each test builds an InfillModel, whose
 * node displacements are fixed by hand so that the drift ratios can be worked out on paper, with
 * no analysis run. The request travels in through the Information's ID and string, and the answer
 * comes back in its Vector, so both inputs must be set before getResponse is called. The first
 * test covers answers of 0 with their values, the second the answers of -1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "core/DummyStream.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "material/section/ElasticSection3d.h"
#include "recorder/Response.h"

namespace {
Vector disp6(double ux, double uy) {
    Vector u(6);
    u(0) = ux;
    u(1) = uy;
    return u;
}

// A column (nodes 1-2) beside an infill panel in the X-Y plane: diagonal from A(3) = (0, 0) to
// C(5) = (cx, cy), B(4) the node the wall bears on. C moves 0.05 in X and B (0.01, 0.02).
struct InfillModel {
    Domain domain;
    // Borrowed pointer: the element is handed to the domain by addElement, and this struct deletes
    // nothing itself.
    ForceBeamColumn3d *column = nullptr;
    InfillModel(double cx, double cy) {
        domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(2, 6, 0.0, 3.0, 0.0));
        domain.addNode(new Node(3, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(4, 6, 0.0, 1.5, 0.0));
        domain.addNode(new Node(5, 6, cx, cy, 0.0));
        Vector vz(3);
        vz(0) = 1.0;
        LinearCrdTransf3d transf(1, vz);
        ElasticSection3d section(1, 200.0, 2.0, 3.0, 2.0, 80.0, 1.5);
        // One section serves all three integration points. It goes out of scope with transf and
        // lobatto when the constructor returns, while column lives on, so the model relies on the
        // element keeping its own copies.
        SectionForceDeformation *secs[3] = {&section, &section, &section};
        LobattoBeamIntegration lobatto;
        column = new ForceBeamColumn3d(1, 1, 2, 3, secs, lobatto, transf);
        EXPECT_TRUE(domain.addElement(column));
        domain.getNode(4)->setTrialDisp(disp6(0.01, 0.02));
        domain.getNode(5)->setTrialDisp(disp6(0.05, 0.0));
    }
};

std::string writeCurve(const char *name, const char *text) {
    const std::string path = ::testing::TempDir() + name;
    std::FILE *f = std::fopen(path.c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
    return path;
}
}  // namespace

TEST(ForceBeamColumn3dTest, InfillCriterionReadsTheCapacityCurve) {
    const std::string rising = writeCurve("infill_rising.txt", "0 0\n0.02 10\n0.04 30\n");
    // a curve that jumps at g = 0.02: the first interval holding G wins
    const std::string jump = writeCurve("infill_jump.txt", "0 0 0.02 12 0.02 20 0.05 40");
    // Ends at 0.01, below the G of 0.025 it is used with, so no interval holds G and the capacity
    // expected is 0.
    const std::string shortCurve = writeCurve("infill_short.txt", "0 0 0.01 5");
    // Diagonal (4, 3): unit vector (0.8, 0.6), normal (-0.6, 0.8), so R = 0.05 * 0.8 = 0.04 and
    // G = |0.010 - 0.5 (-0.03)| = 0.025. Diagonal (4, 0): R = 0.05 and G = 0.02 exactly.
    struct Case {
        const char *what;
        double cx, cy;
        std::string file;  // empty: no file name given
        // Entries 0 and 1 of the answer. For G = 0.025 on the rising curve, the interval 0.02 to
        // 0.04 is a quarter covered, hence 10 + 0.25 * 20 = 15.
        double R, capacity;
    } cases[] = {
        {"interpolated", 4.0, 3.0, rising, 0.04, 10.0 + 0.25 * 20.0},
        {"G on the abscissa of a jump", 4.0, 0.0, jump, 0.05, 12.0},
        {"beyond the curve", 4.0, 3.0, shortCurve, 0.04, 0.0},
        {"no file name", 4.0, 3.0, "", 0.04, 0.0},
    };
    for (const Case &c : cases) {
        InfillModel m(c.cx, c.cy);
        const char *words[] = {"getRemCriteria2"};
        DummyStream out;
        // Declared after m, so the response is destroyed before the model whose element it was
        // made from.
        std::unique_ptr<Response> r(m.column->setResponse(words, 1, out));
        ASSERT_NE(r, nullptr);
        Information &info = r->getInformation();
        // Entry 1 is the criterion code, and entries 2 to 4 are the tags of nodes A, B and C.
        ID data(6);
        data(0) = 1;
        data(1) = 7;
        data(2) = 3;
        data(3) = 4;
        data(4) = 5;
        data(5) = 3;
        *info.theID = data;
        if (!c.file.empty())
            info.setString(c.file.c_str());
        // A curve that stops short of G still counts as success with capacity 0, unlike a file
        // that cannot be opened, which the next test expects to give -1.
        ASSERT_EQ(r->getResponse(), 0) << c.what;
        ASSERT_NE(info.theVector, nullptr);
        EXPECT_NEAR((*info.theVector)(0), c.R, 1e-14) << c.what;
        EXPECT_NEAR((*info.theVector)(1), c.capacity, 1e-12) << c.what;
    }
    std::remove(rising.c_str());
    std::remove(jump.c_str());
    std::remove(shortCurve.c_str());
}

TEST(ForceBeamColumn3dTest, BadInputInfillCriterionAnswersMinusOne) {
    InfillModel m(4.0, 3.0);
    struct Case {
        const char *what;
        int code;
        const char *file;
    } cases[] = {
        {"criterion code other than 7", 6, nullptr},
        {"capacity file missing", 7, "/nonexistent-dir/infill_capacity.txt"},
    };
    // Each row spoils one input only: the first keeps valid nodes with code 6, the second keeps
    // code 7 with a path that cannot be opened.
    for (const Case &c : cases) {
        const char *words[] = {"getRemCriteria2"};
        DummyStream out;
        std::unique_ptr<Response> r(m.column->setResponse(words, 1, out));
        ASSERT_NE(r, nullptr);
        Information &info = r->getInformation();
        (*info.theID)(1) = c.code;
        (*info.theID)(2) = 3;
        (*info.theID)(3) = 4;
        (*info.theID)(4) = 5;
        (*info.theID)(5) = 3;
        if (c.file != nullptr)
            info.setString(c.file);
        EXPECT_EQ(r->getResponse(), -1) << c.what;
    }
    // the first criterion computes nothing
    const char *words[] = {"getRemCriteria1"};
    DummyStream out;
    std::unique_ptr<Response> r(m.column->setResponse(words, 1, out));
    ASSERT_NE(r, nullptr);
    // The word is recognised, so a Response exists; the refusal shows only when it is evaluated.
    EXPECT_EQ(r->getResponse(), -1);
}
