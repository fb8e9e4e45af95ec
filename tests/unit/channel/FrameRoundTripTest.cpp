// Round-trip cases of the frame elements: a cantilever column of two nodes, pushed to and fro at
// its top, in the plane and in space.
#include "channel/RoundTrip.h"

#include <memory>

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/DispBeamColumn2d.h"
#include "element/beamcolumn/DispBeamColumn3d.h"
#include "element/beamcolumn/DispBeamColumn2dWithSensitivity.h"
#include "element/beamcolumn/DispBeamColumn3dWithSensitivity.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/beamcolumn/ElasticBeam3d.h"
#include "element/beamcolumn/ModElasticBeam2d.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/CorotCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/crdtransf/PDeltaCrdTransf2d.h"
#include "element/crdtransf/PDeltaCrdTransf3d.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection3d.h"
#include "material/section/SectionAggregator.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/Steel02.h"

namespace {

// Builds a Vector as long as the braced list and fills it in list order, so values({0.1, 1.0,
// 0.0}) has size 3 and keeps its 1.0 at index 1. An empty list gives a Vector of size 0 and the
// loop doesn't run.
Vector values(std::initializer_list<double> v) {
    Vector out(int(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

// a column of height 3000 (N, mm): base node 1 fixed, top node 2 moving
void planeColumn(Domain &d) {
    // Three degrees of freedom per node, matching the three numbers in each row of planePath: two
    // translations, then the rotation. The tags 1 and 2 are the end nodes that the element cases
    // name, so they must change together.
    d.addNode(new Node(1, 3, 0.0, 0.0));
    d.addNode(new Node(2, 3, 0.0, 3000.0));
}
void spaceColumn(Domain &d) {
    // Six degrees of freedom per node, as in the rows of spacePath. The column stands along global
    // z here, not along y as in the plane, which is why the space transformations need
    // columnVecxz.
    d.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    d.addNode(new Node(2, 6, 0.0, 0.0, 3000.0));
}

// drifts to 1.3 % both ways with some shortening, cracking the concrete and yielding the bars
const std::vector<std::vector<double>> planePath = {{5.0, -0.5, -0.002}, {30.0, -1.0, -0.01}, {10.0, -0.3, -0.003},
                                                    {-20.0, -0.8, 0.007}, {-40.0, -1.2, 0.013}, {8.0, -0.4, -0.002}};
// One step past the path: 45 mm over 3000 is a drift of 1.5 %, above the largest 40 mm before it.
// The rotation is negative because a positive turn about z carries the top of a column along y
// towards negative x.
const std::vector<double> planeNext = {45.0, -1.0, -0.015};
// Each row holds three translations, then three rotations. The bending rotations follow the
// drifts: 30 mm in x goes with 30 / 3000 = 0.01 about y, and 12 mm in y with -0.004 about x, since
// a positive turn about x moves the top towards negative y. The last number twists the column
// about its own axis.
const std::vector<std::vector<double>> spacePath = {
    {5.0, 2.0, -0.5, -0.0007, 0.002, 0.0001},    {30.0, 12.0, -1.0, -0.004, 0.01, 0.0005},
    {10.0, 4.0, -0.3, -0.001, 0.003, 0.0002},    {-20.0, -8.0, -0.8, 0.003, -0.007, -0.0003},
    {-40.0, -15.0, -1.2, 0.005, -0.013, -0.0006}, {8.0, 3.0, -0.4, -0.001, 0.002, 0.0001}};
// Again beyond the path in both directions, 45 and 18 mm against peaks of 40 and 15.
const std::vector<double> spaceNext = {45.0, 18.0, -1.0, -0.006, 0.015, 0.0007};

// a 300 x 300 reinforced concrete column: four concrete layers, two bars near the faces
FiberSection2d *rcSection2d(int tag) {
    // Compression is negative: the strength peaks at -30 at strain -0.002 and falls to -20 at
    // -0.006. The tensile strength of 3.0 is positive.
    Concrete02 concrete(70, -30.0, -0.002, -20.0, -0.006, 0.1, 3.0, 1500.0);
    // Yield comes at a strain of 400 / 200000 = 0.002, after which 0.01 of the stiffness remains.
    Steel02 steel(71, 400.0, 200000.0, 0.01, 20.0, 0.925, 0.15);
    // Each concrete layer is 300 x 75 = 22500, placed at its centroid, so the four add up to the
    // 90000 used by the elastic cases. The bars lie 30 mm inside the faces at 150.
    UniaxialFiber2d f[6] = {{1, concrete, 22500.0, -112.5}, {2, concrete, 22500.0, -37.5},
                            {3, concrete, 22500.0, 37.5},   {4, concrete, 22500.0, 112.5},
                            {5, steel, 1200.0, -120.0},     {6, steel, 1200.0, 120.0}};
    Fiber *fibers[6] = {&f[0], &f[1], &f[2], &f[3], &f[4], &f[5]};
    // The fibers and materials are locals that end with this function, so the section, which
    // outlives them, may not hold on to these pointers. The caller owns the result.
    return new FiberSection2d(tag, 6, fibers);
}

// the same in space, four quadrants and four corner bars, with an elastic torsion added
SectionForceDeformation *rcSection3d(int tag) {
    Concrete02 concrete(72, -30.0, -0.002, -20.0, -0.006, 0.1, 3.0, 1500.0);
    Steel02 steel(73, 400.0, 200000.0, 0.01, 20.0, 0.925, 0.15);
    // Each quadrant is 150 x 150 = 22500 with its centroid at 75 from both axes. Four bars of 600
    // give the same 2400 of steel as the two bars of the plane section.
    UniaxialFiber3d f[8] = {{1, concrete, 22500.0, values({-75.0, -75.0})}, {2, concrete, 22500.0, values({75.0, -75.0})},
                            {3, concrete, 22500.0, values({75.0, 75.0})},   {4, concrete, 22500.0, values({-75.0, 75.0})},
                            {5, steel, 600.0, values({-120.0, -120.0})},    {6, steel, 600.0, values({120.0, -120.0})},
                            {7, steel, 600.0, values({120.0, 120.0})},      {8, steel, 600.0, values({-120.0, 120.0})}};
    Fiber *fibers[8] = {&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]};
    // The fibers resist axial force and bending about two axes; twist is left to the aggregator
    // below.
    FiberSection3d fiberPart(tag, 8, fibers);
    ElasticMaterial torsion(74, 1.0e12);
    UniaxialMaterial *mats[1] = {&torsion};
    ID codes(1);
    // Codes and materials pair up by index: codes(0) says which response mats[0] supplies, so both
    // lists must have the same length and order.
    codes(0) = SECTION_RESPONSE_T;
    return new SectionAggregator(tag, fiberPart, 1, mats, codes);
}

// Rule stands in no parameter and can't be deduced, so callers name the template arguments. Beam
// needs a constructor without a mass argument.
template <class Beam, class Transf, class Rule>
Element *fiberBeam2d(int tag, Transf &transf, int numSections) {
    // Owned here and freed on return, after the beam has been constructed.
    std::unique_ptr<SectionForceDeformation> section(rcSection2d(1));
    // Every entry is the same pointer, so a beam that took ownership of its entries would delete
    // one section several times.
    std::vector<SectionForceDeformation *> sections(numSections, section.get());
    Rule rule;
    return new Beam(tag, 1, 2, numSections, sections.data(), rule, transf);
}

// Works as fiberBeam2d does, but with the aggregated section, whose torsion the space beams need.
template <class Beam, class Transf, class Rule>
Element *fiberBeam3d(int tag, Transf &transf, int numSections) {
    std::unique_ptr<SectionForceDeformation> section(rcSection3d(1));
    std::vector<SectionForceDeformation *> sections(numSections, section.get());
    Rule rule;
    return new Beam(tag, 1, 2, numSections, sections.data(), rule, transf);
}

// local z of a vertical member: global y, tilted a little
const Vector columnVecxz = values({0.1, 1.0, 0.0});

// Objects in one file are initialised from top to bottom, so the paths and columnVecxz must stay
// above this array. Each lambda makes a new element on every call, from locals that end when it
// returns.
RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(2000, "ElasticBeam2d", planeColumn, 2,
                               [] {
                                   // The zero vectors are the end offsets, two components in the
                                   // plane and three in space, so the element spans the full 3000
                                   // between its nodes.
                                   PDeltaCrdTransf2d transf(1, values({0.0, 0.0}), values({0.0, 0.0}));
                                   // A 300 x 300 section: the area is 90000 and the inertia 300^4
                                   // / 12 = 6.75e8. The cast makes the lambda's deduced return
                                   // type the base pointer.
                                   return static_cast<Element *>(
                                       new ElasticBeam2d(1, 90000.0, 25000.0, 6.75e8, 1, 2, transf, 1.0e-5, 0.0, 2.4e-6));
                               },
                               planePath, planeNext)),
    RoundTripEntry(elementCase(2005, "ModElasticBeam2d", planeColumn, 2,
                               [] {
                                   CorotCrdTransf2d transf(3, values({0.0, 0.0}), values({0.0, 0.0}));
                                   auto *e = new ModElasticBeam2d(3, 90000.0, 25000.0, 6.75e8, 1, 2, 1.2, 3.5, 5.0, transf,
                                                                  1.0e-5, 0.3, 2.4e-6);
                                   // Factors for mass, current, initial and last committed
                                   // stiffness, in that order; the zero leaves out the committed
                                   // term.
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               planePath, planeNext)),
    RoundTripEntry(elementCase(3000, "ElasticBeam3d", spaceColumn, 2,
                               [] {
                                   // The vector must not be parallel to the member axis, here
                                   // global z. Its tilt turns the local axes by about 5.7 degrees,
                                   // so a drift along global x alone bends the column about both
                                   // local axes.
                                   LinearCrdTransf3d transf(2, columnVecxz, values({0.0, 0.0, 0.0}), values({0.0, 0.0, 0.0}));
                                   // The two bending inertias differ, 6.75e8 and 5.0e8, so
                                   // exchanging them would change the forces.
                                   return static_cast<Element *>(new ElasticBeam3d(
                                       2, 90000.0, 25000.0, 10000.0, 1.14e9, 6.75e8, 5.0e8, 1, 2, transf, 2.4e-6));
                               },
                               spacePath, spaceNext)),
    RoundTripEntry(elementCase(9870, "DispBeamColumn2d", planeColumn, 2,
                               [] {
                                   LinearCrdTransf2d transf(3, values({0.0, 0.0}), values({0.0, 0.0}));
                                   // Three Legendre points lie inside the member, at about 338,
                                   // 1500 and 2662 of the 3000, with none at the fixed base.
                                   return fiberBeam2d<DispBeamColumn2d, LinearCrdTransf2d, LegendreBeamIntegration>(
                                       3, transf, 3);
                               },
                               planePath, planeNext)),
    RoundTripEntry(elementCase(9871, "DispBeamColumn3d", spaceColumn, 2,
                               [] {
                                   PDeltaCrdTransf3d transf(4, columnVecxz, values({0.0, 0.0, 0.0}), values({0.0, 0.0, 0.0}));
                                   return fiberBeam3d<DispBeamColumn3d, PDeltaCrdTransf3d, LegendreBeamIntegration>(
                                       4, transf, 3);
                               },
                               spacePath, spaceNext)),
    // the sensitivity beam-columns travel as the plain ones, with their mass and damping
    RoundTripEntry(elementCase(102030, "DispBeamColumn2dWithSensitivity", planeColumn, 2,
                               [] {
                                   CorotCrdTransf2d transf(7, values({0.0, 0.0}), values({0.0, 0.0}));
                                   std::unique_ptr<SectionForceDeformation> section(rcSection2d(1));
                                   // Built by hand instead of through fiberBeam2d, because this
                                   // constructor also takes a mass, and the damping is set on the
                                   // concrete type before the cast. The array length must equal
                                   // the count of 4 passed below.
                                   SectionForceDeformation *sections[4] = {section.get(), section.get(),
                                                                           section.get(), section.get()};
                                   LobattoBeamIntegration rule;
                                   auto *e = new DispBeamColumn2dWithSensitivity(7, 1, 2, 4, sections, rule, transf,
                                                                                 2.4e-6);
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               planePath, planeNext)),
    RoundTripEntry(elementCase(1110000, "DispBeamColumn3dWithSensitivity", spaceColumn, 2,
                               [] {
                                   LinearCrdTransf3d transf(8, columnVecxz, values({0.0, 0.0, 0.0}),
                                                            values({0.0, 0.0, 0.0}));
                                   std::unique_ptr<SectionForceDeformation> section(rcSection3d(1));
                                   // Three entries for the count of 3 passed to the constructor,
                                   // all pointing to the one section that the unique_ptr frees.
                                   SectionForceDeformation *sections[3] = {section.get(), section.get(),
                                                                           section.get()};
                                   LegendreBeamIntegration rule;
                                   auto *e = new DispBeamColumn3dWithSensitivity(8, 1, 2, 3, sections, rule, transf,
                                                                                 2.4e-6);
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               spacePath, spaceNext)),
    RoundTripEntry(elementCase(9878, "ForceBeamColumn2d", planeColumn, 2,
                               [] {
                                   CorotCrdTransf2d transf(5, values({0.0, 0.0}), values({0.0, 0.0}));
                                   // Four Lobatto points include both ends, with the inner two at
                                   // about 829 and 2171, so one section sits right at the base
                                   // where the moment peaks.
                                   return fiberBeam2d<ForceBeamColumn2d, CorotCrdTransf2d, LobattoBeamIntegration>(
                                       5, transf, 4);
                               },
                               planePath, planeNext)),
    RoundTripEntry(elementCase(9879, "ForceBeamColumn3d", spaceColumn, 2,
                               [] {
                                   LinearCrdTransf3d transf(6, columnVecxz, values({0.0, 0.0, 0.0}), values({0.0, 0.0, 0.0}));
                                   return fiberBeam3d<ForceBeamColumn3d, LinearCrdTransf3d, LobattoBeamIntegration>(
                                       6, transf, 4);
                               },
                               spacePath, spaceNext)),
};

}  // namespace
