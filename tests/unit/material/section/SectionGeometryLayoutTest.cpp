// Patches, cells, reinforcing layers and the fiber-section representation: the cells and bars a
// layout gives, against the coordinates worked out by hand, and what each part prints.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/TagTranscript.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/geometry/CircPatch.h"
#include "material/section/geometry/CircReinfLayer.h"
#include "material/section/geometry/FiberSectionRepr.h"
#include "material/section/geometry/QuadCell.h"
#include "material/section/geometry/QuadPatch.h"
#include "material/section/geometry/ReinfBar.h"
#include "material/section/geometry/StraightReinfLayer.h"
#include "material/uniaxial/ElasticMaterial.h"

namespace {

Vector at(double y, double z) {
    Vector v(2);
    v(0) = y, v(1) = z;
    return v;
}

Matrix corners(std::initializer_list<std::pair<double, double>> points) {
    Matrix v(4, 2);
    int i = 0;
    for (auto [y, z] : points) {
        v(i, 0) = y, v(i, 1) = z;
        i++;
    }
    return v;
}

// The cells of a patch, owned.
std::vector<std::unique_ptr<Cell>> cellsOf(const Patch &p) {
    std::vector<std::unique_ptr<Cell>> out;
    Cell **cells = p.getCells();
    if (cells == nullptr)
        return out;
    for (int i = 0; i < p.getNumCells(); i++)
        out.emplace_back(cells[i]);
    delete[] cells;
    return out;
}

std::vector<std::pair<double, double>> barsOf(const ReinfLayer &l) {
    std::vector<std::pair<double, double>> out;
    ReinfBar *bars = l.getReinfBars();
    if (bars == nullptr)
        return out;
    for (int i = 0; i < l.getNumReinfBars(); i++)
        out.emplace_back(bars[i].getPosition()(0), bars[i].getPosition()(1));
    delete[] bars;
    return out;
}

}  // namespace

// The unit square divided in two along IJ: counterclockwise cells of +0.5, clockwise ones of -0.5,
// with the same centroids whatever the orientation.
TEST(PatchCells, SquareCellsInOrderAndTheirSignedAreas) {
    struct Case {
        const char *name;
        Matrix v;
        double area;
        std::vector<std::pair<double, double>> centroids;
    } cases[] = {
        {"counterclockwise", corners({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 0.5, {{0.25, 0.5}, {0.75, 0.5}}},
        {"clockwise", corners({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), -0.5, {{0.5, 0.25}, {0.5, 0.75}}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        QuadPatch p(3, 2, 1, c.v);
        std::vector<std::unique_ptr<Cell>> cells = cellsOf(p);
        ASSERT_EQ(cells.size(), 2u);
        for (int i = 0; i < 2; i++) {
            EXPECT_NEAR(cells[i]->getArea(), c.area, 1e-15) << i;
            const Vector &g = cells[i]->getCentroidPosition();
            EXPECT_NEAR(g(0), c.centroids[i].first, 1e-15) << i;
            EXPECT_NEAR(g(1), c.centroids[i].second, 1e-15) << i;
        }
    }
}

// A full circle of four sectors from the centre: triangles of area 1/2 (chords, not arcs), the
// first between 0 and 90 degrees.
TEST(PatchCells, CircleOfFourSectorsGivesTriangles) {
    CircPatch p(1, 4, 1, at(0.0, 0.0), 0.0, 1.0, 0.0, 360.0);
    std::vector<std::unique_ptr<Cell>> cells = cellsOf(p);
    ASSERT_EQ(cells.size(), 4u);
    for (auto &c : cells)
        EXPECT_NEAR(c->getArea(), 0.5, 1e-15);
    const Matrix &v = static_cast<QuadCell &>(*cells[0]).getVertCoords();
    // corners rIn at thetaB, rIn at thetaA, rOut at thetaA = 0, rOut at thetaB = 90 degrees
    EXPECT_EQ(v(0, 0), 0.0);
    EXPECT_EQ(v(1, 0), 0.0);
    EXPECT_NEAR(v(2, 0), 1.0, 1e-15);
    EXPECT_NEAR(v(2, 1), 0.0, 1e-15);
    EXPECT_NEAR(v(3, 0), 0.0, 1e-15);
    EXPECT_NEAR(v(3, 1), 1.0, 1e-15);
}

// Subdivision counts that are not positive: no cells, while the count is still the product.
TEST(PatchCells, CountsThatAreNotPositiveGiveNoCells) {
    const Matrix square = corners({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    struct Case {
        const char *name;
        std::shared_ptr<Patch> patch;
        int count;
    } cases[] = {
        {"quad 0 x 2", std::make_shared<QuadPatch>(1, 0, 2, square), 0},
        {"quad -2 x -2", std::make_shared<QuadPatch>(1, -2, -2, square), 4},
        {"circ 0 x 2", std::make_shared<CircPatch>(1, 0, 2, at(0, 0), 0.0, 1.0, 0.0, 360.0), 0},
        {"circ -2 x -2", std::make_shared<CircPatch>(1, -2, -2, at(0, 0), 0.0, 1.0, 0.0, 360.0), 4},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.patch->getCells(), nullptr) << c.name;
        EXPECT_EQ(c.patch->getNumCells(), c.count) << c.name;
    }
}

// A cell on one line has no area, and its centroid, the first moments over that area, is not
// finite; the patch commands refuse such patches before a cell is made.
TEST(PatchCells, CollinearCellHasNoAreaAndNoCentroid) {
    QuadCell c(corners({{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(c.getArea(), 0.0);
    const Vector &g = c.getCentroidPosition();
    EXPECT_FALSE(std::isfinite(g(0)));
    EXPECT_FALSE(std::isfinite(g(1)));
}

// Bars of the layers: even spacing on a segment, the midpoint for one bar, both ends of an arc,
// the full circle without a bar on the first, and no bars where the count gives none.
TEST(ReinforcingLayers, BarPositions) {
    const double pi = std::acos(-1.0);
    struct Case {
        const char *name;
        std::shared_ptr<ReinfLayer> layer;
        std::vector<std::pair<double, double>> bars;
    } cases[] = {
        {"straight 3", std::make_shared<StraightReinfLayer>(1, 3, 0.2, at(0, 0), at(0, 2)), {{0, 0}, {0, 1}, {0, 2}}},
        {"straight 1", std::make_shared<StraightReinfLayer>(1, 1, 0.2, at(0, 0), at(0, 2)), {{0, 1}}},
        {"straight 0", std::make_shared<StraightReinfLayer>(1, 0, 0.2, at(0, 0), at(0, 2)), {}},
        {"full circle 4", std::make_shared<CircReinfLayer>(1, 4, 0.2, at(0, 0), 1.0), {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}},
        {"arc 3 from 0 to 180", std::make_shared<CircReinfLayer>(1, 3, 0.2, at(0, 0), 1.0, 0.0, 180.0),
         {{1, 0}, {0, 1}, {-1, 0}}},
        {"full circle 0", std::make_shared<CircReinfLayer>(1, 0, 0.2, at(0, 0), 1.0), {}},
        {"arc of 1", std::make_shared<CircReinfLayer>(1, 1, 0.2, at(0, 0), 1.0, 0.0, 180.0), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<double, double>> got = barsOf(*c.layer);
        ASSERT_EQ(got.size(), c.bars.size());
        for (size_t i = 0; i < got.size(); i++) {
            // positions from cos and sin of multiples of pi/2: a few ulps of 1
            EXPECT_NEAR(got[i].first, c.bars[i].first, 4e-16) << i;
            EXPECT_NEAR(got[i].second, c.bars[i].second, 4e-16) << i;
        }
    }
    CircReinfLayer ring(1, 4, 0.2, at(0, 0), 1.0), none(1, 0, 0.2, at(0, 0), 1.0);
    EXPECT_EQ(ring.getFinalAngle(), 270.0);
    EXPECT_EQ(none.getFinalAngle(), 0.0);
    EXPECT_EQ(CircReinfLayer(1, 1, 0.2, at(0, 0), 1.0, 0.0, 180.0).getNumReinfBars(), 1);

    // a bar diameter of 2 gives the area pi; the copy of a full circle keeps its angles
    ring.setReinfBarDiameter(2.0);
    EXPECT_EQ(ring.getReinfBarArea(), pi);
    std::unique_ptr<ReinfLayer> copy(ring.getCopy());
    auto *circ = dynamic_cast<CircReinfLayer *>(copy.get());
    ASSERT_NE(circ, nullptr);
    EXPECT_EQ(circ->getInitAngle(), 0.0);
    EXPECT_EQ(circ->getFinalAngle(), 270.0);
    EXPECT_EQ(circ->getReinfBarArea(), pi);
    EXPECT_EQ(circ->getReinfBarDiameter(), 0.0);  // the diameter is not carried over
    std::vector<std::pair<double, double>> copied = barsOf(*circ), original = barsOf(ring);
    ASSERT_EQ(copied.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(copied[i].first, original[i].first);
        EXPECT_EQ(copied[i].second, original[i].second);
    }
}

// The representation's arrays grow: the 31st patch of one made for 30 doubles the printed
// maximum; 33 fibers are all kept, in their order.
TEST(FiberSectionRepresentation, ArraysGrowAndKeepTheirOrder) {
    FiberSectionRepr r(5, 30, 30);
    EXPECT_EQ(r.getType(), 1);
    EXPECT_EQ(r.getTag(), 5);
    QuadPatch p(1, 1, 1, corners({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    for (int i = 0; i < 30; i++)
        ASSERT_EQ(r.addPatch(p), 0);
    StraightReinfLayer l(1, 2, 0.1, at(0, 0), at(1, 0));
    ASSERT_EQ(r.addReinfLayer(l), 0);
    TagTranscript before;
    r.Print(before);
    EXPECT_EQ(before.text,
              "\nSection representation type: Fiber Section\nMaximum Number of patches: 30\nMaximum Number of reinf. "
              "layers: 30\nCurrent Number of patches: 30\nCurrent Number of reinf. layers: 1");
    ASSERT_EQ(r.addPatch(p), 0);
    TagTranscript after;
    r.Print(after);
    EXPECT_NE(after.text.find("Maximum Number of patches: 60\n"), std::string::npos) << after.text;
    EXPECT_NE(after.text.find("Current Number of patches: 31\n"), std::string::npos) << after.text;

    ElasticMaterial m(1, 1.0);
    std::vector<Fiber *> given;
    for (int i = 0; i < 33; i++) {
        given.push_back(new UniaxialFiber2d(i, m, 1.0, i));
        ASSERT_EQ(r.addFiber(given.back()), 0);
    }
    ASSERT_EQ(r.getNumFibers(), 33);
    for (int i = 0; i < 33; i++)
        EXPECT_EQ(r.getFibers()[i], given[i]);
    EXPECT_EQ(r.getNumHFibers(), 0);
}

// What the patches, cells, layers and bars print.
TEST(FiberSectionRepresentation, PrintOfTheParts) {
    QuadPatch quad(3, 2, 1, corners({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    CircPatch circ(4, 8, 2, at(0.5, -0.5), 1.0, 2.0, 0.0, 90.0);
    QuadCell cell(corners({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    StraightReinfLayer straight(5, 3, 0.25, at(0, 0), at(0, 2));
    CircReinfLayer arc(6, 3, 0.5, at(1, 2), 3.0, 10.0, 20.0);
    ReinfBar bar;
    bar.setArea(0.75);
    bar.setPosition(at(1.5, 2.5));
    const std::string square = "\n0 0 \n1 0 \n1 1 \n0 1 \n\n";
    struct Case {
        const char *name;
        std::function<void(TVL_Stream &)> print;
        std::string text;
    } cases[] = {
        {"QuadPatch", [&](TVL_Stream &o) { quad.Print(o, 1); },
         "\nPatch Type: QuadPatch\nMaterial Id: 3\nNumber of subdivisions in the IJ direction: 2\nNumber of "
         "subdivisions in the JK direction: 1\nVertex Coordinates: " + square},
        {"CircPatch", [&](TVL_Stream &o) { circ.Print(o, 1); },
         "\nPatch Type: CircPatch\nMaterial Id: 4\nNumber of subdivisions in the radial direction: 2\nNumber of "
         "subdivisions in the circunferential direction: 8\nCenter Position: 0.5 -0.5 \n\nInternal Radius: 1\tExternal "
         "Radius: 2\nInitial Angle: 0\tFinal Angle: 90"},
        {"QuadCell", [&](TVL_Stream &o) { cell.Print(o, 1); }, "\nCell Type: QuadCell\nVertex Coordinates: " + square},
        {"StraightReinfLayer", [&](TVL_Stream &o) { straight.Print(o, 1); },
         "\nReinforcing Layer type:  Straight\nMaterial ID: 5\nReinf. bar diameter: 0\nReinf. bar area: 0.25\nInitial "
         "Position: 0 0 \n\nFinal Position: 0 2 \n"},
        {"CircReinfLayer", [&](TVL_Stream &o) { arc.Print(o, 1); },
         "\nReinforcing Layer type:  Circ\nMaterial ID: 6\nReinf. bar diameter: 0\nReinf. bar area: 0.5\nCenter "
         "Position: 1 2 \n\nArc Radius: 3\nInitial angle: 10\nFinal angle: 20"},
        {"ReinfBar", [&](TVL_Stream &o) { bar.Print(o, 1); },
         "\nReinforcing Bar area: 0.75\nMaterial ID: 0\nDiameter: 0\nArea: 0.75\nPosition: 1.5 2.5 \n"},
    };
    for (const Case &c : cases) {
        TagTranscript out;
        c.print(out);
        EXPECT_EQ(out.text, c.text) << c.name;
    }
}
