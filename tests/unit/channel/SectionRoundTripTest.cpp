// Round-trip cases of the sections.
#include "channel/RoundTrip.h"

#include <memory>

#include "core/ID.h"
#include "core/Vector.h"
#include "material/section/Bidirectional.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
#include "material/section/ElasticShearSection2d.h"
#include "material/section/ElasticShearSection3d.h"
#include "material/section/ElasticTubeSection3d.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection3d.h"
#include "material/section/GenericSection1d.h"
#include "material/section/SectionAggregator.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/Steel02.h"
#include "material/uniaxial/HardeningMaterial.h"
#include "material/uniaxial/Steel03.h"

namespace {

// a deformation path of n resultants, out and back past yield of the plastic sections
std::vector<std::vector<double>> path(int n) {
    // There are six factors, so n must lie between 1 and 6. The components keep a fixed ratio to
    // each other along the whole path: with n = 2, the amplitude 0.006 gives {0.006, -0.0036}.
    const double shape[6] = {1.0, -0.6, 0.8, 0.3, -0.5, 0.2};
    std::vector<std::vector<double>> out;
    // The order matters for sections with a history: load to 0.006, unload to 0.002, reverse to
    // -0.008, then come back to 0.0015.
    for (double a : {0.001, 0.006, 0.002, -0.004, -0.008, 0.0015}) {
        std::vector<double> e(n);
        for (int i = 0; i < n; i++)
            e[i] = a * shape[i];
        out.push_back(e);
    }
    return out;
}
std::vector<double> next(int n) {
    // Index 4 is the largest amplitude, -0.008. Scaled by 1.5 it becomes -0.012, beyond every step
    // of the path; n = 2 gives {-0.012, 0.0072}. Reordering the amplitudes in path() would change
    // which step is picked here.
    std::vector<double> e = path(n)[4];
    for (double &x : e)
        x *= 1.5;
    return e;
}

// an elastic frame section with a hardening shear spring added along y
SectionForceDeformation *aggregate() {
    ElasticSection2d frame(20, 29000.0, 10.0, 200.0);
    // Modulus 800 and yield stress 4 put first yield at a strain of 0.005. The third path
    // component passes it at the fifth step: -0.008 * 0.8 = -0.0064.
    HardeningMaterial shear(21, 800.0, 4.0, 30.0, 60.0);
    UniaxialMaterial *mats[1] = {&shear};
    // One code for each added material. The frame brings two resultants and the spring one, hence
    // path(3) in this section's case.
    ID codes(1);
    codes(0) = 3;
    return new SectionAggregator(8, frame, 1, mats, codes);
}

// a reinforced concrete column: four concrete fibers over the depth, two steel bars near the faces
// (in 3-D the bars stand off the z axis, so that the biaxial terms show)
SectionForceDeformation *fiberColumn2d(int tag) {
    // Compression is negative: the peak stress -30 is reached at a strain of -0.002, and the
    // tensile strength is 3.
    Concrete02 concrete(70, -30.0, -0.002, -20.0, -0.006, 0.1, 3.0, 1500.0);
    Steel02 steel(71, 400.0, 200000.0, 0.01, 20.0, 0.925, 0.15);
    // Each fiber is tag, material, area and depth. Concrete and bars are placed symmetrically
    // about zero, so the centroid stays at the origin.
    UniaxialFiber2d f[6] = {{1, concrete, 150.0, -112.5}, {2, concrete, 150.0, -37.5}, {3, concrete, 150.0, 37.5},
                            {4, concrete, 150.0, 112.5},  {5, steel, 10.0, -120.0},   {6, steel, 10.0, 120.0}};
    // The fibers and their materials are locals that end with this function, so the returned
    // section must not depend on them afterwards.
    Fiber *fibers[6] = {&f[0], &f[1], &f[2], &f[3], &f[4], &f[5]};
    return new FiberSection2d(tag, 6, fibers);
}

Vector at(double y, double z) {
    // Builds the two-component position inline, since the 3-D fiber takes its location as a Vector
    // and not as two numbers.
    Vector v(2);
    v(0) = y, v(1) = z;
    return v;
}

SectionForceDeformation *fiberColumn3d(int tag) {
    Concrete02 concrete(72, -30.0, -0.002, -20.0, -0.006, 0.1, 3.0, 1500.0);
    Steel02 steel(73, 400.0, 200000.0, 0.01, 20.0, 0.925, 0.15);
    // The depths match the 2-D column. The z offsets sum to zero, but the products y*z of the
    // concrete fibers sum to 5625 - 1875 - 1875 + 5625 = 7500, so bending about one axis also
    // gives a moment about the other.
    UniaxialFiber3d f[6] = {{1, concrete, 150.0, at(-112.5, -50.0)}, {2, concrete, 150.0, at(-37.5, 50.0)},
                            {3, concrete, 150.0, at(37.5, -50.0)},   {4, concrete, 150.0, at(112.5, 50.0)},
                            {5, steel, 10.0, at(-120.0, 60.0)},      {6, steel, 10.0, at(120.0, -60.0)}};
    Fiber *fibers[6] = {&f[0], &f[1], &f[2], &f[3], &f[4], &f[5]};
    return new FiberSection3d(tag, 6, fibers);
}

// axial strain and curvatures scaled to the fiber column: cracking, crushing and yield of the bars
std::vector<std::vector<double>> columnPath(int n) {
    std::vector<std::vector<double>> out;
    for (const auto &a : path(n)) {
        std::vector<double> e(a);
        // The axial strain peaks at -0.008 * 0.3 = -0.0024, past both the concrete's -0.002 and
        // the bars' yield strain 400 / 200000 = 0.002. The first step, 0.0003, already exceeds the
        // concrete's cracking strain of about 0.0001.
        e[0] *= 0.3;
        // Curvatures are multiplied by fiber distances of up to 120, so they must be far smaller
        // than the axial strain: -0.008 * -0.6 * 1.0e-4 = 4.8e-7, which adds about 5.8e-5 at a
        // bar. Starting at 1 leaves the axial term alone.
        for (int i = 1; i < n; i++)
            e[i] *= 1.0e-4;
        out.push_back(e);
    }
    return out;
}
std::vector<double> columnNext(int n) {
    // Takes the deepest compression step and pushes it further, from an axial strain of -0.0024 to
    // -0.0036.
    std::vector<double> e = columnPath(n)[4];
    for (double &x : e)
        x *= 1.5;
    return e;
}

// A case gives the class tag, the name, a maker of new objects, the path and the step after it.
// Path and next step must have as many components as the section has resultants.
RoundTripEntry entries[] = {
    RoundTripEntry(sectionCase(3, "ElasticSection2d", [] { return new ElasticSection2d(1, 29000.0, 10.0, 200.0); },
                               path(2), next(2))),
    RoundTripEntry(sectionCase(4, "ElasticSection3d",
                               [] { return new ElasticSection3d(2, 29000.0, 10.0, 200.0, 80.0, 11000.0, 5.0); },
                               path(4), next(4))),
    RoundTripEntry(sectionCase(5, "GenericSection1d",
                               [] {
                                   // Yield comes at 60 / 29000, about 0.0021, so the 0.006 step of
                                   // path(1) is already plastic.
                                   Steel03 steel(30, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15);
                                   return new GenericSection1d(3, steel, 2);
                               },
                               path(1), next(1))),
    RoundTripEntry(sectionCase(7, "SectionAggregator", aggregate, path(3), next(3))),
    RoundTripEntry(sectionCase(16, "Bidirectional", [] { return new Bidirectional(4, 1000.0, 5.0, 50.0, 80.0, 3, 2); },
                               path(2), next(2))),
    RoundTripEntry(sectionCase(33, "ElasticShearSection2d",
                               [] { return new ElasticShearSection2d(5, 29000.0, 10.0, 200.0, 11000.0, 0.833); },
                               path(3), next(3))),
    RoundTripEntry(sectionCase(34, "ElasticShearSection3d",
                               [] {
                                   // This section has all six resultants, so its path uses every
                                   // factor of the shape.
                                   return new ElasticShearSection3d(6, 29000.0, 10.0, 200.0, 80.0, 11000.0, 5.0, 0.833);
                               },
                               path(6), next(6))),
    RoundTripEntry(sectionCase(1976, "ElasticTubeSection3d",
                               [] { return new ElasticTubeSection3d(7, 29000.0, 8.0, 0.5, 11000.0); }, path(4),
                               next(4))),
    RoundTripEntry(sectionCase(9, "FiberSection2d", [] { return fiberColumn2d(9); }, columnPath(2), columnNext(2))),
    RoundTripEntry(sectionCase(10, "FiberSection3d", [] { return fiberColumn3d(10); }, columnPath(3), columnNext(3))),

    // the fibers alone, with the section's deformations
    RoundTripEntry(fiberCase(1, "UniaxialFiber2d",
                             [] {
                                 Steel02 steel(74, 400.0, 200000.0, 0.01, 20.0, 0.925, 0.15);
                                 // The cast makes the lambda return Fiber * instead of the
                                 // concrete type. The bar has the area and depth of the 2-D
                                 // column's fiber 5.
                                 return static_cast<Fiber *>(new UniaxialFiber2d(7, steel, 10.0, -120.0));
                             },
                             columnPath(2), columnNext(2))),
    RoundTripEntry(fiberCase(2, "UniaxialFiber3d",
                             [] {
                                 Steel02 steel(75, 400.0, 200000.0, 0.01, 20.0, 0.925, 0.15);
                                 // Same position as fiber 5 of the 3-D column, off both axes, so
                                 // both curvatures strain it.
                                 return static_cast<Fiber *>(new UniaxialFiber3d(8, steel, 10.0, at(-120.0, 60.0)));
                             },
                             columnPath(3), columnNext(3))),
};

}  // namespace
