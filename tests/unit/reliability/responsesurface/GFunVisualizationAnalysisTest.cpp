// The visualization's grid on a stub model: failed points are marked -1 and the loop goes on;
// a polyline of one point has no segment.

#include <fstream>
#include <sstream>
#include <string>

#include "LimitStateFixture.h"
#include "reliability/responsesurface/GFunVisualizationAnalysis.h"

using namespace limitstatefixture;

namespace {
std::string contents(const char *name) {
    std::ifstream in(name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
class VisualizationGrid : public Fixture {};
}  // namespace

// g = 10 + u1 - u2 with x = u; the analysis fails at u1 = 1.
TEST_F(VisualizationGrid, VisualizationMarksFailedPointsAndGoesOn) {
    build({0.0, 0.0}, {1.0, 1.0}, [](const Vector &u) { return 10.0 + u(0) - u(1); },
          [](const Vector &) { return vec({1.0, -1.0}); });
    evaluator->failAt = [](const Vector &u) { return u(0) == 1.0; };
    {
        GFunVisualizationAnalysis viz(rd.get(), evaluator.get(), transformation.get(), "g.txt", "", 0, 1, 1, 2, 0);
        viz.setGridAxes(vec({1, 0, 2, 3, 2, 0, 1, 2}));
        ASSERT_EQ(viz.analyze(), 0);
    }
    EXPECT_EQ(contents("g.txt"), "10 9 \n-1 -1 \n12 11 \n");

    Matrix one(2, 1);
    GFunVisualizationAnalysis line(rd.get(), evaluator.get(), transformation.get(), "p.txt", "", 0, 1, 1, 3, 0);
    line.setGridPoints(one);
    line.setNumPoints(3);
    ASSERT_EQ(line.analyze(), 0);
    EXPECT_EQ(contents("p.txt"), "");
}

TEST_F(VisualizationGrid, BadInputUnopenableOutputFailsBeforeEvaluating) {
    build({0.0}, {1.0}, [](const Vector &u) { return u(0); }, [](const Vector &) { return vec({1.0}); });
    GFunVisualizationAnalysis viz(rd.get(), evaluator.get(), transformation.get(), "no/such/dir/g.txt", "", 0, 1,
                                  1, 1, 0);
    viz.setGridAxes(vec({1, 0, 1, 2}));
    EXPECT_EQ(viz.analyze(), -1);
    EXPECT_EQ(evaluator->analyses, 0);
}
