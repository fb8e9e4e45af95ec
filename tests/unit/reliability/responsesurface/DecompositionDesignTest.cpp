// The decomposition surfaces on hand-filled axes and planes (no analysis): three axes along
// u3, u1, u2 with three points on [-1, 1] each, carrying
//   g(t0, t1, t2) = -t0 + 0.1 t1^2 + 0.2 t0 t1 + 0.3 t1 t2,
// which has pairwise terms only, so the bivariate form S2 - (M - 2) S1 + (M - 1)(M - 2)/2 g0
// reproduces it, and the univariate sum of the axis polynomials keeps -t0 + 0.1 t1^2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/responsesurface/BivariateDecomposition.h"
#include "reliability/responsesurface/ExperimentalPointRule1D.h"
#include "reliability/responsesurface/GridPlane.h"
#include "reliability/responsesurface/PrincipalAxis.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"
#include "reliability/responsesurface/UniformExperimentalPointRule1D.h"
#include "reliability/responsesurface/UnivariateDecomposition.h"

namespace {

Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

using Function = std::function<double(const std::vector<double> &)>;

// Axes and planes of `numAxes` axes along the given directions, filled with f (and f + shift as G2).
class DecompositionDesign : public ::testing::Test {
  protected:
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("tremvale_design_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    void build(const std::vector<Vector> &directions, const Function &f, double shift) {
        UniformExperimentalPointRule1D rule;
        rule.setRule(3, -1.0, 1.0);
        const int M = static_cast<int>(directions.size());
        for (int i = 0; i < M; i++) {
            axes.push_back(std::make_unique<PrincipalAxis>(i + 1, &rule));
            axes.back()->setAxisDirection(directions[i]);
            for (int j = 0; j < 3; j++) {
                std::vector<double> t(M, 0.0);
                t[i] = rule.getPointCoord(j);
                axes.back()->setValueOnAxis(j, f(t));
                axes.back()->setValueG2OnAxis(j, f(t) + shift);
            }
            axisPtrs.push_back(axes.back().get());
        }
        designPoint = Vector(directions[0].Size());
        int tag = 0;
        for (int a = 0; a < M; a++)
            for (int b = a + 1; b < M; b++) {
                planes.push_back(std::make_unique<GridPlane>(++tag, &designPoint, axisPtrs[a], axisPtrs[b], nullptr,
                                                             nullptr, nullptr, nullptr));
                for (int l = 0; l < 3; l++)
                    for (int m = 0; m < 3; m++) {
                        std::vector<double> t(M, 0.0);
                        t[a] = rule.getPointCoord(l);
                        t[b] = rule.getPointCoord(m);
                        planes.back()->setValueOnGrid(l, m, f(t));
                        planes.back()->setValueG2OnGrid(l, m, f(t) + shift);
                    }
                planePtrs.push_back(planes.back().get());
            }
    }
    std::filesystem::path old, dir;
    std::vector<std::unique_ptr<PrincipalAxis>> axes;
    std::vector<PrincipalAxis *> axisPtrs;
    std::vector<std::unique_ptr<GridPlane>> planes;
    std::vector<GridPlane *> planePtrs;
    Vector designPoint;
};

const Function pairwise = [](const std::vector<double> &t) {
    return -t[0] + 0.1 * t[1] * t[1] + 0.2 * t[0] * t[1] + 0.3 * t[1] * t[2];
};

}  // namespace

TEST_F(DecompositionDesign, ThreeAxesUnivariateAndBivariate) {
    build({vec({0, 0, 1}), vec({2, 0, 0}), vec({0, -1, 0})}, pairwise, 0.0);  // lengths 1, 2, 1: t uses unit vectors
    UnivariateDecomposition uni(3, nullptr, false);
    uni.setPrincipalAxes(axisPtrs.data());
    ASSERT_EQ(uni.fitSurface(), 0);
    BivariateDecomposition bi(3, nullptr, nullptr, false);
    bi.setPrincipalAxes(axisPtrs.data());
    bi.setGridPlanes(planePtrs.data());
    ASSERT_EQ(bi.fitSurface(), 0);

    // the axis polynomial of axis 1 is 0.1 t^2: coefficients (0.1, 0, 0), highest power first
    const Vector &c1 = uni.getAxisPolynomials().getCoefficients(1);
    EXPECT_NEAR(c1(0), 0.1, 1e-14);
    EXPECT_NEAR(c1(1), 0.0, 1e-14);
    EXPECT_NEAR(c1(2), 0.0, 1e-14);
    // plane (0, 1): x y has coefficient 0.2 at (p, q) = (1, 1), x at (1, 2), y^2 at (2, 0)
    const Matrix &C = bi.getPlaneCoefficients(0);
    EXPECT_NEAR(C(1, 1), 0.2, 1e-14);
    EXPECT_NEAR(C(1, 2), -1.0, 1e-14);
    EXPECT_NEAR(C(2, 0), 0.1, 1e-14);

    const std::vector<Vector> points = {vec({0.3, -0.7, 0.5}), vec({-2.0, 1.5, 3.0}), vec({0.0, 0.0, 0.0})};
    for (const Vector &z : points) {
        double t0 = z(2), t1 = z(0), t2 = -z(1);
        double exact = pairwise({t0, t1, t2});
        EXPECT_NEAR(bi.getFunctionValue(z), exact, 1e-12) << z(0) << " " << z(1) << " " << z(2);
        EXPECT_NEAR(uni.getFunctionValue(z), -t0 + 0.1 * t1 * t1, 1e-12);
    }
    // a block of points gives the values one at a time gives, where asked for, and leaves the rest
    std::vector<double> block;
    for (const Vector &z : points)
        for (int k = 0; k < 3; k++)
            block.push_back(z(k));
    const unsigned char needed[3] = {1, 0, 1};
    for (SurfaceDesign *design : {static_cast<SurfaceDesign *>(&uni), static_cast<SurfaceDesign *>(&bi)}) {
        double G[3] = {7.0, 7.0, 7.0};
        design->getFunctionValues(block.data(), 3, 3, needed, G);
        EXPECT_EQ(G[0], design->getFunctionValue(points[0])) << design->getType();
        EXPECT_EQ(G[1], 7.0) << design->getType();
        EXPECT_EQ(G[2], design->getFunctionValue(points[2])) << design->getType();
        EXPECT_THROW(design->getFunctionValues(block.data(), 2, 1, needed, G), ResponseSurfaceError);
    }
    // the sampling's block: around u* = (0, 0, -3) the first two points lie inside the sphere
    // |u| < 3 and keep their G, the origin lies on it and is evaluated
    const double uStar[3] = {0.0, 0.0, -3.0};
    for (SurfaceDesign *design : {static_cast<SurfaceDesign *>(&uni), static_cast<SurfaceDesign *>(&bi)}) {
        double G[3] = {7.0, 7.0, 7.0}, uu[3], zz[3];
        unsigned char outside[3] = {9, 9, 9};
        design->evaluateBlock(uStar, block.data(), 3, 3, 3.0, uu, zz, outside, G);
        EXPECT_EQ(outside[0], 0) << design->getType();
        EXPECT_EQ(outside[1], 0) << design->getType();
        EXPECT_EQ(outside[2], 1) << design->getType();
        EXPECT_EQ(G[0], 7.0) << design->getType();
        EXPECT_EQ(G[1], 7.0) << design->getType();
        EXPECT_EQ(G[2], design->getFunctionValue(points[2])) << design->getType();
        EXPECT_DOUBLE_EQ(uu[1], 4.0 + 2.25 + 0.0);
        EXPECT_DOUBLE_EQ(zz[1], 4.0 + 2.25 + 9.0);
        EXPECT_THROW(design->evaluateBlock(uStar, block.data(), 2, 1, 3.0, uu, zz, outside, G), ResponseSurfaceError);
    }
    // seven points evaluated (beta 0: none inside) go four, two and one at a time: each G is the
    // double the point alone gives
    std::vector<Vector> seven;
    std::vector<double> sevenBlock;
    for (int j = 0; j < 7; j++) {
        seven.push_back(vec({0.3 * j - 1.0, 0.7 - 0.2 * j * j, 1.1 + 0.45 * j}));
        for (int k = 0; k < 3; k++)
            sevenBlock.push_back(seven.back()(k));
    }
    for (SurfaceDesign *design : {static_cast<SurfaceDesign *>(&uni), static_cast<SurfaceDesign *>(&bi)}) {
        double G[7], uu[7], zz[7];
        unsigned char outside[7];
        design->evaluateBlock(uStar, sevenBlock.data(), 3, 7, 0.0, uu, zz, outside, G);
        for (int j = 0; j < 7; j++) {
            EXPECT_EQ(outside[j], 1) << design->getType() << " point " << j;
            EXPECT_EQ(G[j], design->getFunctionValue(seven[j])) << design->getType() << " point " << j;
        }
    }
}

// With two axes in three dimensions the second function adds the linear term of the part of
// z - h outside the axes (here along u2) and the constant cross term of h: with h = 0 and f
// along u2 it is f.z; with h = (0, 1, 0) it is f.(z - h) + f.h = f.z again.
TEST_F(DecompositionDesign, SecondFunctionAddsTheOrthogonalTerm) {
    const Function f2 = [](const std::vector<double> &t) { return 1.0 - t[0] + 0.1 * t[1] * t[1]; };
    build({vec({0, 0, 1}), vec({1, 0, 0})}, f2, 0.5);
    Vector f = vec({0.0, -0.8, 0.0});
    Vector z = vec({0.4, 1.5, -0.3});
    double decomposition = 1.5 - (-0.3) + 0.1 * 0.16;  // the G2 values: f2 + 0.5
    for (const Vector &h : {vec({0.0, 0.0, 0.0}), vec({0.0, 1.0, 0.0})}) {
        UnivariateDecomposition uni(2, nullptr, true);
        uni.setPrincipalAxes(axisPtrs.data());
        ASSERT_EQ(uni.fitSurface(), 0);
        // univariate: sum of the G2 axis polynomials minus (M - 1) times the last one's constant 1.5
        EXPECT_NEAR(uni.getFunctionValue2(z, h, f), decomposition + f.dot(z), 1e-12);
        BivariateDecomposition bi(2, nullptr, nullptr, true);
        bi.setPrincipalAxes(axisPtrs.data());
        bi.setGridPlanes(planePtrs.data());
        ASSERT_EQ(bi.fitSurface(), 0);
        // two axes: the plane polynomial alone
        EXPECT_NEAR(bi.getFunctionValue2(z, h, f), decomposition + f.dot(z), 1e-12);
    }
}

// The grid-fit diagnostic writes, for every grid point of every plane, the stored G (and G2)
// beside the fitted surface's value there, once per design. On the pairwise function the two
// agree everywhere. With plane 0's value at (t0, t1) = (1, 0) raised by 0.25 before the fit, the
// planes disagree about the axis point t0 = 1: plane 0 reproduces its own grid, but every point
// t0 = 1 of plane 1 (axes 0 and 2) takes the raised edge through the decomposition, 0.25 high.
TEST_F(DecompositionDesign, CheckFitOnGridComparesStoredAndFittedValues) {
    struct Row {
        int plane;
        double x, y, savedG, fittedG, savedG2, fittedG2;
    };
    auto readDebugFile = [] {
        std::ifstream in("Bivariate_surface_fitting_debug.out");
        std::vector<Row> rows;
        int plane = -1;
        std::smatch m;
        const std::regex planeLine(R"(^ the (\d+)  th plane: $)"), pointLine(R"(^x:(\S+)y:(\S+)$)"),
            valueLine(R"(^grid value (G2?) (saved in the valueOnGrid|computed by the response surface) is: (\S+)$)");
        for (std::string line; std::getline(in, line);) {
            if (std::regex_match(line, m, planeLine)) {
                plane = std::stoi(m[1]);
            } else if (std::regex_match(line, m, pointLine)) {
                rows.push_back({plane, std::stod(m[1]), std::stod(m[2]), 0, 0, 0, 0});
            } else if (std::regex_match(line, m, valueLine) && !rows.empty()) {
                bool saved = m[2] == "saved in the valueOnGrid";
                double v = std::stod(m[3]);
                (m[1] == "G2" ? (saved ? rows.back().savedG2 : rows.back().fittedG2)
                              : (saved ? rows.back().savedG : rows.back().fittedG)) = v;
            }
        }
        return rows;
    };
    const Vector h = vec({0.0, 0.0, 0.0}), f = vec({0.0, 0.0, 0.0});
    build({vec({0, 0, 1}), vec({2, 0, 0}), vec({0, -1, 0})}, pairwise, 0.5);
    {
        BivariateDecomposition bi(3, nullptr, nullptr, true);
        bi.setPrincipalAxes(axisPtrs.data());
        bi.setGridPlanes(planePtrs.data());
        ASSERT_EQ(bi.fitSurface(), 0);
        EXPECT_EQ(bi.checkFitOnGrid(h, f), 0.0);
        std::vector<Row> rows = readDebugFile();
        ASSERT_EQ(rows.size(), 27u);  // three planes of 3 x 3 points
        for (const Row &r : rows) {
            EXPECT_NEAR(r.fittedG, r.savedG, 1e-12) << "plane " << r.plane << " at (" << r.x << ", " << r.y << ")";
            EXPECT_NEAR(r.fittedG2, r.savedG2, 1e-12) << "plane " << r.plane << " at (" << r.x << ", " << r.y << ")";
            EXPECT_NEAR(r.savedG2 - r.savedG, 0.5, 1e-12);
        }
        EXPECT_EQ(rows[0].plane, 0);
        EXPECT_EQ(rows[0].x, -1.0);
        EXPECT_EQ(rows[0].y, -1.0);
        std::filesystem::remove("Bivariate_surface_fitting_debug.out");
        EXPECT_EQ(bi.checkFitOnGrid(h, f), 0.0);  // the second call writes nothing
        EXPECT_FALSE(std::filesystem::exists("Bivariate_surface_fitting_debug.out"));
    }

    planePtrs[0]->setValueOnGrid(2, 1, planePtrs[0]->getSavedValueOnGrid(2, 1) + 0.25);
    BivariateDecomposition bi(3, nullptr, nullptr, false);
    bi.setPrincipalAxes(axisPtrs.data());
    bi.setGridPlanes(planePtrs.data());
    ASSERT_EQ(bi.fitSurface(), 0);
    bi.checkFitOnGrid(h, f);
    int off = 0;
    for (const Row &r : readDebugFile()) {
        const bool raised = r.plane == 1 && r.x == 1.0;
        EXPECT_NEAR(r.fittedG - r.savedG, raised ? 0.25 : 0.0, 1e-12)
            << "plane " << r.plane << " at (" << r.x << ", " << r.y << ")";
        off += raised;
    }
    EXPECT_EQ(off, 3);
}

TEST_F(DecompositionDesign, BadInputEvaluationBeforeFitIsRefused) {
    build({vec({0, 0, 1}), vec({1, 0, 0})}, [](const std::vector<double> &t) { return t[0] - t[1]; }, 0.0);
    UnivariateDecomposition uni(2, nullptr, false);
    EXPECT_THROW(uni.getFunctionValue(vec({0, 0, 0})), ResponseSurfaceError);
    EXPECT_THROW(uni.fitSurface(), ResponseSurfaceError);  // no axes handed over
    BivariateDecomposition bi(2, nullptr, nullptr, false);
    bi.setPrincipalAxes(axisPtrs.data());
    EXPECT_THROW(bi.fitSurface(), ResponseSurfaceError);   // no planes
    EXPECT_THROW(bi.getFunctionValue(vec({0, 0, 0})), ResponseSurfaceError);
}
