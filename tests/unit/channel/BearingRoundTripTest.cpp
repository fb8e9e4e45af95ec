// Round-trip cases of the bearings and the two-node link: each between a fixed node and a node
// above it that is pressed down (so that the sliders carry friction) and moved sideways past slip.
#include "channel/RoundTrip.h"

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/ElastomericBearing2d.h"
#include "element/bearing/ElastomericBearing3d.h"
#include "element/bearing/FlatSliderSimple2d.h"
#include "element/bearing/FlatSliderSimple3d.h"
#include "element/bearing/SingleFPSimple2d.h"
#include "element/bearing/SingleFPSimple3d.h"
#include "element/bearing/TwoNodeLink.h"
#include "element/bearing/VDependentFriction.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/Steel01.h"

namespace {

void plane(Domain &d) {
    d.addNode(new Node(1, 3, 0.0, 0.0));
    d.addNode(new Node(2, 3, 0.0, 0.2));
}

void space(Domain &d) {
    d.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    d.addNode(new Node(2, 6, 0.0, 0.0, 0.2));
}

// (ux, uy, rz) of the top node: down 1e-4 (a force of 10 on the axial spring) and out and back
const std::vector<std::vector<double>> planePath = {
    {0.001, -1e-4, 0.0}, {0.01, -1e-4, 0.0}, {0.004, -1e-4, 0.0}, {-0.012, -1e-4, 0.0}, {-0.002, -1e-4, 0.0}};
const std::vector<std::vector<double>> spacePath = {{0.001, 0.0005, -1e-4, 0.0, 0.0, 0.0},
                                                    {0.01, 0.004, -1e-4, 0.0, 0.0, 0.0},
                                                    {0.004, 0.008, -1e-4, 0.0, 0.0, 0.0},
                                                    {-0.012, -0.003, -1e-4, 0.0, 0.0, 0.0},
                                                    {-0.002, 0.001, -1e-4, 0.0, 0.0, 0.0}};

ElasticMaterial axial(1, 1.0e5), moment(2, 1.0e3);
UniaxialMaterial *planeMats[2] = {&axial, &moment};
UniaxialMaterial *spaceMats[4] = {&axial, &moment, &moment, &moment};

Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(9905, "ElastomericBearing2d", plane, 2,
                               [] {
                                   return new ElastomericBearing2d(3, 1, 2, 20.0, 0.08, 0.05, planeMats, Vector(),
                                                                   Vector(), 0.3, 0.5);
                               },
                               planePath, {0.02, -1e-4, 0.0})),
    RoundTripEntry(elementCase(9904, "ElastomericBearing3d", space, 2,
                               [] {
                                   return new ElastomericBearing3d(3, 1, 2, 20.0, 0.08, 0.05, spaceMats, Vector(),
                                                                   vec({1.0, 0.0, 0.0}), 0.3, 0.5);
                               },
                               spacePath, {0.02, -0.01, -1e-4, 0.0, 0.0, 0.0})),
    RoundTripEntry(elementCase(5104, "SingleFPSimple2d", plane, 2,
                               [] {
                                   CoulombFriction frn(1, 0.08);
                                   return new SingleFPSimple2d(4, 1, 2, frn, 1.2, 0.1, 0.002, planeMats, Vector(),
                                                               Vector(), 0.2, 1, 0.4, 40, 1e-10);
                               },
                               planePath, {0.02, -1e-4, 0.0})),
    RoundTripEntry(elementCase(5105, "SingleFPSimple3d", space, 2,
                               [] {
                                   VDependentFriction frn(2, 0.04, 0.10, 20.0);
                                   return new SingleFPSimple3d(4, 1, 2, frn, 1.2, 0.1, 0.002, spaceMats, Vector(),
                                                               vec({1.0, 0.0, 0.0}), 0.5, 0, 0.0, 40, 1e-10);
                               },
                               spacePath, {0.02, -0.01, -1e-4, 0.0, 0.0, 0.0})),
    RoundTripEntry(elementCase(5100, "FlatSliderSimple2d", plane, 2,
                               [] {
                                   VDependentFriction frn(2, 0.04, 0.10, 20.0);
                                   return new FlatSliderSimple2d(5, 1, 2, frn, 0.002, planeMats, Vector(), Vector(),
                                                                 0.5, 0, 0.0, 25, 1e-12);
                               },
                               planePath, {0.02, -1e-4, 0.0})),
    RoundTripEntry(elementCase(5101, "FlatSliderSimple3d", space, 2,
                               [] {
                                   CoulombFriction frn(1, 0.08);
                                   return new FlatSliderSimple3d(5, 1, 2, frn, 0.002, spaceMats, Vector(),
                                                                 vec({1.0, 0.0, 0.0}), 0.2, 1, 0.3, 25, 1e-12);
                               },
                               spacePath, {0.02, -0.01, -1e-4, 0.0, 0.0, 0.0})),
    // a plane-frame link with a steel shear spring, P-Delta ratios and shear distances
    RoundTripEntry(elementCase(9906, "TwoNodeLink", plane, 2,
                               [] {
                                   Steel01 steel(3, 0.5, 40.0, 0.05);
                                   UniaxialMaterial *mats[2] = {&axial, &steel};
                                   ID dirs(2);
                                   dirs(0) = 0, dirs(1) = 1;
                                   return new TwoNodeLink(6, 2, 1, 2, dirs, mats, Vector(), Vector(),
                                                          vec({0.3, 0.2, 0.4, 0.1}), vec({0.3, 0.6}), 0.2);
                               },
                               planePath, {0.02, -1e-4, 0.0})),
};

}  // namespace
