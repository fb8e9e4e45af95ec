// Round-trip cases of the hysteretic, degrading, soil and panel laws, the panels, the cyclic clay
// model and the initial-state wrapper, and the checks their records make on what they receive.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/ModelReceive.h"
#include "core/Vector.h"
#include "material/backbone/ArctangentBackbone.h"
#include "material/backbone/ManderBackbone.h"
#include "material/backbone/RaynorBackbone.h"
#include "material/backbone/ReeseSandBackbone.h"
#include "material/backbone/ReeseSoftClayBackbone.h"
#include "material/backbone/ReeseStiffClayBelowWS.h"
#include "material/backbone/TrilinearBackbone.h"
#include "material/nd/J2Plasticity.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticity3D.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticityAxiSymm.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticityPlaneStrain.h"
#include "material/nd/panel/FAFourSteelPCPlaneStress.h"
#include "material/nd/panel/FAFourSteelRCPlaneStress.h"
#include "material/nd/panel/FAPrestressedConcretePlaneStress.h"
#include "material/nd/panel/FAReinforcedConcretePlaneStress.h"
#include "material/nd/panel/PrestressedConcretePlaneStress.h"
#include "material/nd/panel/RAFourSteelPCPlaneStress.h"
#include "material/nd/panel/RAFourSteelRCPlaneStress.h"
#include "material/nd/panel/ReinforcedConcretePlaneStress.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"
#include "material/nd/soil/PressureDependentElastic3D.h"
#include "material/uniaxial/ConfinedConcrete01.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/hysteretic/BackboneMaterial.h"
#include "material/uniaxial/hysteretic/Bilin.h"
#include "material/uniaxial/hysteretic/FatigueMaterial.h"
#include "material/uniaxial/hysteretic/HyperbolicGapMaterial.h"
#include "material/uniaxial/hysteretic/HystereticMaterial.h"
#include "material/uniaxial/hysteretic/SelfCenteringMaterial.h"
#include "material/uniaxial/hysteretic/TARNMaterial.h"
#include "material/uniaxial/limitcurve/ThreePointCurve.h"
#include "material/uniaxial/limitcurve/LimitStateMaterial.h"
#include "material/uniaxial/panel/ConcreteL01.h"
#include "material/uniaxial/panel/ConcreteZ01.h"
#include "material/uniaxial/panel/SteelZ01.h"
#include "material/uniaxial/panel/TendonL01.h"
#include "material/uniaxial/soil/PySimple1.h"
#include "material/uniaxial/soil/PySimple2.h"
#include "material/uniaxial/soil/QzSimple1.h"
#include "material/uniaxial/soil/QzSimple2.h"
#include "material/uniaxial/soil/TzSimple1.h"
#include "material/uniaxial/soil/TzSimple2.h"
#include "material/uniaxial/soil/pyZORV.h"

namespace {

// Gives three positive corner points and then their mirror images, each written as force before
// deformation. With twoPoint the middle corner moves from 0.02 to 0.025 and falls on the straight
// line between its neighbours: both stretches then climb 5 over 0.015, while the default set has a
// slope of 500 followed by 250. The LimitStateMaterial entry built with 2 as its second argument
// uses this straightened form.
TrilinearEnvelope backbone(bool twoPoint = false) {
    TrilinearEnvelope b;
    const double v[12] = {10, 0.01, 15, 0.02, 20, 0.04, -10, -0.01, -15, -0.02, -20, -0.04};
    const double w[12] = {10, 0.01, 15, 0.025, 20, 0.04, -10, -0.01, -15, -0.025, -20, -0.04};
    b.set(twoPoint ? w : v);
    return b;
}

// The values are positional and no length is passed beside them, so inserting or dropping one
// shifts the meaning of those behind it. The round-trip entry and both Bilin cases among the bad
// records build from this one table.
const double bilinParameters[23] = {1000, 0.01, 0.01, 10,  -10, 1.0, 1.0, 1.0, 1.0, 1,   1,  1,
                                    1,    0.03, 0.03, 0.1, 0.1, 0.4, 0.4, 0.2, 0.2, 1.0, 1.0};

// a square core of 300, stirrups of 10 at 100, fy 400, Scott's ultimate strain
ConfinedConcrete01 *confinedCore() {
    // One stirrup set, so each table below has a single row; n is also handed to the constructor
    // and has to match the length of the vectors.
    const int n = 1;
    std::vector<double> L(n, 150.0), ph(n, 10.0), S(n, 100.0), fyh(n, 400.0), Es0(n, 200000.0), ha(n, 0.01),
        mu(n, 10.0), As(n, 78.5), I(n, 490.9);
    // The ratio 2 * 78.5 / 15000, about 0.0105, is written out and not computed from the vectors:
    // 78.5 repeats As, and 15000 equals 150 * 100, the entries of L and S. A change to those
    // tables does not reach it.
    return new ConfinedConcrete01(32, 1, n, L, ph, S, fyh, Es0, ha, mu, As, I, 2.0 * 78.5 / 15000.0, 30.0, 1.0,
                                  25000.0, 1, 0.01, 0.05, 1, 0.0, 16.0, 0, 0, 1e-6, 500);
}

UniaxialMaterial *fatigue() {
    Steel01 steel(40, 60.0, 29000.0, 0.02);
    // The local steel is destroyed when the function returns, so the material handed out must not
    // refer to it afterwards. Tag 21 also appears in the refusal text that the "Fatigue peak
    // count" case looks for.
    return new FatigueMaterial(21, steel, 1.0, 0.02, -0.5);
}

UniaxialMaterial *onTrilinear() {
    // Here each strain comes before its stress, the reverse of the order in backbone(). The
    // strains of the round-trip entry fall on different stretches of this curve: 0.002 lies
    // between the first two points, 0.02 between the last two, and 0.06 beyond the end.
    TrilinearBackbone b(3, 0.001, 10, 0.01, 15, 0.05, 20);
    return new BackboneMaterial(22, b);
}

// the panels' constituents: bars along x and y, tendons, the two struts
UniaxialMaterial *bar(int tag) { return new SteelZ01(tag, 400.0, 200000.0, 30.0, 0.01); }
UniaxialMaterial *tendon(int tag) { return new TendonL01(tag, 1600.0, 195000.0, 1860.0, 0.002, 0.0); }

// Builds any of the eight panel classes from one recipe. The constituents go in a fixed order,
// steel layers first and the two concretes last, and the parameter list has to keep the same layer
// order. Its length depends on the form: 8 values for two layers and 12 for four without tendons,
// 10 and 15 with them. The caller owns the panel returned.
template <class Panel> NDMaterial *panel(bool prestressed, bool fourLayers) {
    // Half of pi: the angle in radians that turns a layer from the x direction to y.
    const double half = 1.5707963267949;
    // The constituents belong to this function and are freed when it returns, as is p, so the
    // panel must not keep pointers to either.
    std::vector<std::unique_ptr<UniaxialMaterial>> parts;
    std::vector<double> p;
    const int layers = fourLayers ? 4 : 2;
    // In a prestressed panel the tendons replace the leading half of the layers. With two layers k
    // = 0 is a tendon and k = 1 a bar; with four, k = 0 and 1 are tendons and k = 2 and 3 bars.
    for (int k = 0; k < layers; k++)
        parts.emplace_back(prestressed && k < (fourLayers ? 2 : 1) ? tendon(5 + k) : bar(1 + k));
    if (prestressed) {
        parts.emplace_back(new ConcreteL01(6, -30.0, -0.002));
        parts.emplace_back(new ConcreteL01(7, -30.0, -0.002));
    } else {
        parts.emplace_back(new ConcreteZ01(3, -30.0, -0.002));
        parts.emplace_back(new ConcreteZ01(4, -30.0, -0.002));
    }
    // Angles come first, one for each layer, and then one steel ratio for each layer. In the
    // four-layer form the second and fourth ratios are zero, which exercises layers that are
    // present but carry no steel.
    if (fourLayers)
        p = {0.0, half, 0.0, half, 0.005, 0.0, 0.01, 0.0};
    else
        p = {0.0, half, 0.01, 0.01};
    if (prestressed) {
        // One more value for each tendon layer, so two with four layers and one with two. They
        // have to stand between the ratios and the material constants, because the list is read by
        // position.
        if (fourLayers)
            p.insert(p.end(), {0.002, 0.0});
        else
            p.push_back(0.002);
        p.insert(p.end(), {30.0, 1600.0, 400.0, 200000.0, 0.002});
    } else {
        p.insert(p.end(), {30.0, 400.0, 200000.0, 0.002});
    }
    // Six entries hold the largest panel, four steels and two concretes. The array starts out
    // null, so a two-layer panel leaves its last two entries as null pointers.
    UniaxialMaterial *pointers[6] = {};
    for (size_t i = 0; i < parts.size(); i++)
        pointers[i] = parts[i].get();
    return new Panel(30, 0.1, pointers, p.data());
}

// a shear cycle of a membrane past cracking, with some normal strain
const std::vector<std::vector<double>> membraneCycle = {
    {0.0, 0.0, 2e-4}, {1e-4, -1e-4, 8e-4}, {2e-4, -2e-4, 2e-3}, {1e-4, -1e-4, 5e-4}, {0.0, 0.0, -1e-3}};

NDMaterial *wrappedJ2() {
    J2Plasticity j2(8, 0, 25000.0, 11000.0, 40.0, 55.0, 20.0, 300.0);
    // The wrapper must not refer to j2 once this function has returned. The final 2 is the
    // dimension, which goes with the three-component strains of its round-trip entry; the
    // bad-record case on the dimension puts 4 in its place.
    return new InitialStateAnalysisWrapper(31, j2, 2);
}

// Measured against the corners of backbone(), the history passes the first positive corner at
// 0.012, reaches the second at 0.02, reverses past the first negative corner at -0.018 and ends
// beyond the second positive one at 0.025. The state that is sent thus holds excursions to both
// sides.
const std::vector<double> cycle = {0.004, 0.012, 0.02, 0.008, -0.006, -0.018, -0.01, 0.005, 0.025};
const std::vector<double> springCycle = {0.002, 0.006, 0.012, 0.004, -0.003, -0.009, -0.002, 0.01};
// Compression is negative. The history goes past -0.002, the strain given to the two panel
// concretes, at -0.0025, crosses into tension at 0.0002, then compresses further to -0.0032 and
// ends partly unloaded, so the record has to carry unloading and reloading state.
const std::vector<double> concreteCycle = {-0.001, -0.0025, -0.0012, 0.00005, 0.0002, -0.0009, -0.0032, -0.001};
const std::vector<double> planeStrainCycle = {0.0, 0.0, 4e-3};

// Objects at namespace scope in one file are initialised in the order they are defined, so the
// strain histories have to stay above this array, whose constructor arguments read them. The first
// number of a case is the class tag: the 10 of BackboneMaterial is what the broker is asked for
// further down. PySimple1 and TzSimple1 also take theirs, 205 and 206, as a constructor argument.
RoundTripEntry entries[] = {
    RoundTripEntry(uniaxialCase(7, "HystereticMaterial",
                                [] { return new HystereticMaterial(11, backbone(), 0.5, 0.5, 0.1, 0.05, 0.2); }, cycle,
                                -0.012)),
    RoundTripEntry(uniaxialCase(52, "SelfCenteringMaterial",
                                [] { return new SelfCenteringMaterial(12, 1000.0, 100.0, 10.0, 0.5, 0.03, 0.05, 10.0); },
                                cycle, -0.012)),
    RoundTripEntry(uniaxialCase(41, "TARNMaterial",
                                [] { return new TARNMaterial(13, 5.0, 0.5, 2.0, 3.0, 0.05, -0.05, 1.2, 0.01, 0.8, 1.1); },
                                {0.3, 0.9, 1.5, 0.6, -0.4, -1.2, -0.5, 0.8}, -0.9)),
    RoundTripEntry(uniaxialCase(20, "FatigueMaterial", fatigue, {0.001, 0.004, -0.002, 0.005, -0.004, 0.006, -0.001},
                                0.003)),
    RoundTripEntry(uniaxialCase(38, "HyperbolicGapMaterial",
                                [] { return new HyperbolicGapMaterial(14, 100.0, 50.0, 0.7, -50.0, -0.01); },
                                {-0.005, -0.02, -0.04, -0.03, -0.015, -0.05, -0.045}, -0.06)),
    RoundTripEntry(uniaxialCase(1972, "LimitStateMaterial",
                                [] { return new LimitStateMaterial(15, 2, backbone(true), 0.5, 0.5, 0.1, 0.05, 0.2); },
                                cycle, -0.012)),
    RoundTripEntry(uniaxialCase(2007, "Bilin", [] { return new Bilin(16, bilinParameters); },
                                {0.005, 0.02, 0.04, 0.02, -0.01, -0.03, -0.05, 0.0, 0.03}, -0.02)),
    RoundTripEntry(uniaxialCase(53, "ConfinedConcrete01", confinedCore, concreteCycle, -0.0015)),
    RoundTripEntry(uniaxialCase(205, "PySimple1", [] { return new PySimple1(17, 205, 1, 100.0, 0.01, 0.3, 0.5); },
                                springCycle, -0.006)),
    RoundTripEntry(uniaxialCase(210, "PySimple2", [] { return new PySimple2(17, 2, 100.0, 0.01, 0.3, 0.5); },
                                springCycle, -0.006)),
    RoundTripEntry(uniaxialCase(206, "TzSimple1", [] { return new TzSimple1(18, 206, 2, 100.0, 0.01, 0.5); },
                                springCycle, -0.006)),
    RoundTripEntry(uniaxialCase(211, "TzSimple2", [] { return new TzSimple2(18, 1, 100.0, 0.01, 0.5); },
                                springCycle, -0.006)),
    RoundTripEntry(uniaxialCase(207, "QzSimple1", [] { return new QzSimple1(19, 1, 100.0, 0.01, 0.05, 0.5); },
                                springCycle, -0.006)),
    RoundTripEntry(uniaxialCase(212, "QzSimple2", [] { return new QzSimple2(19, 2, 100.0, 0.01, 0.05, 0.5); },
                                springCycle, -0.006)),
    RoundTripEntry(uniaxialCase(49, "pyZORV", [] { return new pyZORV(20, 1, 100.0, 0.01, 0.3); }, springCycle,
                                -0.006)),
    RoundTripEntry(uniaxialCase(10, "BackboneMaterial", onTrilinear, {0.002, 0.02, 0.06, -0.004}, 0.007)),
    RoundTripEntry(uniaxialCase(43, "ConcreteZ01", [] { return new ConcreteZ01(23, -30.0, -0.002); }, concreteCycle,
                                -0.0015)),
    RoundTripEntry(uniaxialCase(42, "ConcreteL01", [] { return new ConcreteL01(24, -30.0, -0.002); }, concreteCycle,
                                -0.0015)),
    RoundTripEntry(uniaxialCase(45, "SteelZ01", [] { return bar(25); },
                                {0.001, 0.003, 0.006, 0.002, -0.002, -0.004, 0.0, 0.005}, -0.003)),
    RoundTripEntry(uniaxialCase(44, "TendonL01", [] { return tendon(26); },
                                {0.001, 0.004, 0.008, 0.003, -0.001, 0.002, 0.009}, 0.005)),

    RoundTripEntry(ndCase(104, "ReinforcedConcretePlaneStress",
                          [] { return panel<ReinforcedConcretePlaneStress>(false, false); }, membraneCycle,
                          {2e-4, -1e-4, 1.5e-3})),
    RoundTripEntry(ndCase(105, "FAReinforcedConcretePlaneStress",
                          [] { return panel<FAReinforcedConcretePlaneStress>(false, false); }, membraneCycle,
                          {2e-4, -1e-4, 1.5e-3})),
    RoundTripEntry(ndCase(106, "FAFourSteelRCPlaneStress", [] { return panel<FAFourSteelRCPlaneStress>(false, true); },
                          membraneCycle, {2e-4, -1e-4, 1.5e-3})),
    RoundTripEntry(ndCase(107, "RAFourSteelRCPlaneStress", [] { return panel<RAFourSteelRCPlaneStress>(false, true); },
                          membraneCycle, {2e-4, -1e-4, 1.5e-3})),
    RoundTripEntry(ndCase(108, "PrestressedConcretePlaneStress",
                          [] { return panel<PrestressedConcretePlaneStress>(true, false); }, membraneCycle,
                          {2e-4, -1e-4, 1.5e-3})),
    RoundTripEntry(ndCase(109, "FAPrestressedConcretePlaneStress",
                          [] { return panel<FAPrestressedConcretePlaneStress>(true, false); }, membraneCycle,
                          {2e-4, -1e-4, 1.5e-3})),
    RoundTripEntry(ndCase(110, "FAFourSteelPCPlaneStress", [] { return panel<FAFourSteelPCPlaneStress>(true, true); },
                          membraneCycle, {2e-4, -1e-4, 1.5e-3})),
    RoundTripEntry(ndCase(111, "RAFourSteelPCPlaneStress", [] { return panel<RAFourSteelPCPlaneStress>(true, true); },
                          membraneCycle, {2e-4, -1e-4, 1.5e-3})),

    RoundTripEntry(ndCase(10034, "MultiaxialCyclicPlasticityPlaneStrain",
                          [] {
                              // The ten numbers behind the tag are the same for the three cyclic
                              // plasticity classes. The cases differ in the length of their
                              // strains: three components here, four for axial symmetry and six in
                              // three dimensions.
                              return new MultiaxialCyclicPlasticityPlaneStrain(32, 0.0, 1000.0, 500.0, 10.0, 300.0,
                                                                               2000.0, 1.0, 0.5, 0.5, 0.0);
                          },
                          {{0.0, 0.0, 4e-3}, {1e-3, 0.0, 1.2e-2}, {0.0, 5e-4, 2e-3}, {0.0, 0.0, -8e-3}},
                          {5e-4, -5e-4, 6e-3})),
    RoundTripEntry(ndCase(10033, "MultiaxialCyclicPlasticityAxiSymm",
                          [] {
                              return new MultiaxialCyclicPlasticityAxiSymm(33, 0.0, 1000.0, 500.0, 10.0, 300.0,
                                                                           2000.0, 1.0, 0.5, 0.5, 0.0);
                          },
                          {{0.0, 0.0, 0.0, 4e-3}, {1e-3, 0.0, 0.0, 1.2e-2}, {0.0, 0.0, 0.0, -8e-3}},
                          {5e-4, -5e-4, 2e-4, 6e-3})),
    // the history ends loading, so that a received object that lost its count of plastic steps
    // would centre its surfaces again at the next trial
    RoundTripEntry(ndCase(10032, "MultiaxialCyclicPlasticity3D",
                          [] {
                              return new MultiaxialCyclicPlasticity3D(34, 0.0, 1000.0, 500.0, 10.0, 300.0, 2000.0,
                                                                      1.0, 0.5, 0.5, 0.0);
                          },
                          {{0.0, 0.0, 0.0, 4e-3, 0.0, 1e-3}, {1e-3, 0.0, 0.0, 1.2e-2, 2e-3, 0.0},
                           {0.0, 0.0, 0.0, -8e-3, 0.0, 0.0}, {0.0, 0.0, 0.0, -1.0e-2, 0.0, 0.0}},
                          {0.0, 0.0, 0.0, -1.4e-2, 0.0, 0.0}, 1.2)),
    RoundTripEntry(ndCase(22, "PressureDependentElastic3D",
                          [] { return new PressureDependentElastic3D(35, 2.0e4, 0.3, 1.8, 0.5, 100.0, 1.0); },
                          {{-1e-3, -1e-3, -2e-3, 5e-4, 0.0, 1e-4}, {-2e-3, -1e-3, -3e-3, 1e-3, 2e-4, 0.0}},
                          {-2.5e-3, -1.5e-3, -3e-3, 1.2e-3, 2e-4, 1e-4})),
    RoundTripEntry(ndCase(14011, "InitialStateAnalysisWrapper", wrappedJ2,
                          {{1e-3, 0.0, 2e-3}, {2e-3, -1e-3, 6e-3}, {0.0, 0.0, -4e-3}}, {1e-3, 5e-4, 3e-3})),
};

}  // namespace

namespace {

// A record with one of its values replaced: what the class could not have written.
struct BadRecordCase {
    std::string name;
    // Called twice for each case, for the sender and for the receiver, so it has to give a new
    // object in the same state each time. The caller takes ownership.
    std::function<MovableObject *()> make;
    // Counted in doubles from zero and tied to the order in which the class writes its values. A
    // value added to a record moves the later ones, and their cases have to follow.
    int position;  // which double of the first Vector is replaced
    // Goes into the record as its raw eight bytes, so it may be a NaN, as in the pyZORV case.
    double value;
    // Searched for within what is written to stderr, so it may be just the beginning of the
    // warning. Several cases stop before the part in parentheses.
    std::string message;
    size_t skip = 0;  // bytes before the Vector (a wrapper's ID)
};

// Commits after each strain, so the record of the returned object holds a loading history and not
// just its starting state. It returns the pointer it was given, which lets a maker wrap a new
// expression in it; ownership passes through.
UniaxialMaterial *cycled(UniaxialMaterial *m, const std::vector<double> &history) {
    for (double e : history) {
        m->setTrialStrain(e);
        m->commitState();
    }
    return m;
}

const BadRecordCase badRecords[] = {
    {"Hysteretic direction", [] { return cycled(new HystereticMaterial(11, backbone(), 0.5, 0.5, 0.1, 0.05, 0.2), cycle); },
     23, 3.0, "HystereticMaterial::recvSelf() - the record is not one of a HystereticMaterial"},
    {"Hysteretic tag", [] { return cycled(new HystereticMaterial(11, backbone(), 0.5, 0.5, 0.1, 0.05, 0.2), cycle); },
     0, 11.5, "HystereticMaterial::recvSelf() - the record is not one of a HystereticMaterial"},
    {"Hysteretic unordered backbone",
     [] { return cycled(new HystereticMaterial(11, backbone(), 0.5, 0.5, 0.1, 0.05, 0.2), cycle); }, 4, 0.001,
     "HystereticMaterial::recvSelf() - the record is not one of a HystereticMaterial"},
    {"SelfCentering k1", [] { return new SelfCenteringMaterial(12, 1000.0, 100.0, 10.0, 0.5); }, 1, 0.0,
     "SelfCenteringMaterial::recvSelf() - the record is not one of a SelfCenteringMaterial"},
    {"TARN state", [] { return new TARNMaterial(13, 5.0, 0.5, 2.0, 3.0, 0.05, -0.05, 1.2, 0.01, 0.8, 1.1); }, 14, 15.0,
     "TARNMaterial::recvSelf() - the record is not one of a TARNMaterial"},
    {"HyperbolicGap gap", [] { return new HyperbolicGapMaterial(14, 100.0, 50.0, 0.7, -50.0, -0.01); }, 6, 0.01,
     "HyperbolicGapMaterial::recvSelf() - the record is not one of a HyperbolicGapMaterial"},
    {"LimitState form", [] { return new LimitStateMaterial(15, 1, backbone(), 0.5, 0.5, 0.1, 0.05, 0.2); }, 28, 5.0,
     "LimitStateMaterial::recvSelf() - the record is not one of a LimitStateMaterial"},
    {"Bilin Ke", [] { return new Bilin(16, bilinParameters); }, 1, 0.0, "Bilin::recvSelf() - the record is not one of a Bilin"},
    {"Bilin flag", [] { return new Bilin(16, bilinParameters); }, 35, 0.25,
     "Bilin::recvSelf() - the record is not one of a Bilin"},
    {"Fatigue peak count", [] { return cycled(fatigue(), {0.001, 0.004, -0.002, 0.005}); }, 7, 3.0,
     "FatigueMaterial::recvSelf() - the record of material 21 is not one of a FatigueMaterial", 3 * sizeof(int)},
    {"ConfinedConcrete01 table size", confinedCore, 12, -3.0,
     "ConfinedConcrete01::recvSelf() - the record is not one of a ConfinedConcrete01"},
    {"PySimple1 soil type", [] { return new PySimple1(17, 205, 1, 100.0, 0.01, 0.3, 0.5); }, 1, 3.0,
     "PySimple1::recvSelf() - the record is not one of a PySimple1 (a tag or soil type that is no integer"},
    {"TzSimple1 capacity", [] { return new TzSimple1(18, 206, 2, 100.0, 0.01, 0.5); }, 2, 0.0,
     "TzSimple1::recvSelf() - the record is not one of a TzSimple1 (a tag or type that is no integer, a value that "
     "is no number or out of its range, or parameters the command refuses)\n"},
    {"TzSimple1 far-field share", [] { return new TzSimple1(18, 206, 2, 100.0, 0.01, 0.5); }, 20, 1.5,
     "TzSimple1::recvSelf() - the record is not one of a TzSimple1"},
    {"PySimple1 far-field share", [] { return new PySimple1(17, 205, 1, 100.0, 0.01, 0.3, 0.5); }, 39, -0.25,
     "PySimple1::recvSelf() - the record is not one of a PySimple1"},
    {"QzSimple1 far-field share", [] { return new QzSimple1(19, 1, 100.0, 0.01, 0.05, 0.5); }, 38, 2.0,
     "QzSimple1::recvSelf() - the record is not one of a QzSimple1"},
    {"QzSimple2 capacity", [] { return new QzSimple2(19, 2, 100.0, 0.01, 0.05, 0.5); }, 2, -1.0,
     "QzSimple2::recvSelf() - the record is not one of a QzSimple2 (a tag or type that is no integer"},
    {"pyZORV value", [] { return new pyZORV(20, 1, 100.0, 0.01, 0.3); }, 7, std::nan(""),
     "pyZORV::recvSelf() - the record is not one of a pyZORV"},
    {"ConcreteZ01 loading state", [] { return cycled(new ConcreteZ01(23, -30.0, -0.002), concreteCycle); }, 6, 8.0,
     "ConcreteZ01::recvSelf() - the record is not one of a ConcreteZ01"},
    {"SteelZ01 loop count", [] { return bar(25); }, 139, 31.0, "SteelZ01::recvSelf() - the record is not one of a SteelZ01"},
    {"panel steel status", [] { return panel<ReinforcedConcretePlaneStress>(false, false); }, 9 + 1, 2.0,
     "ReinforcedConcretePlaneStress::recvSelf() - the record is not one of a ReinforcedConcretePlaneStress"},
    {"MultiaxialCyclicPlasticity stage",
     [] { return new MultiaxialCyclicPlasticityPlaneStrain(32, 0.0, 1000.0, 500.0, 10.0, 300.0, 2000.0, 1.0, 0.5, 0.5); },
     13, 3.0, "MultiaxialCyclicPlasticity::recvSelf - the record is not one of a MultiaxialCyclicPlasticity"},
    {"MultiaxialCyclicPlasticity plastic-step count",
     [] { return new MultiaxialCyclicPlasticityPlaneStrain(32, 0.0, 1000.0, 500.0, 10.0, 300.0, 2000.0, 1.0, 0.5, 0.5); },
     10 + 4 + 36 + 3 + 36 + 7 + 81, 3.0,
     "MultiaxialCyclicPlasticity::recvSelf - the record is not one of a MultiaxialCyclicPlasticity"},
    {"InitialStateAnalysisWrapper dimension", wrappedJ2, 2, 4.0,
     "InitialStateAnalysisWrapper::recvSelf() - the record is not one of an InitialStateAnalysisWrapper"},
};

}  // namespace

// A record its class could not have written (a tag or state that is no integer of its range, a
// parameter the command refuses, a value that is no number) is refused with the class's name and
// leaves the receiving object as it was.
TEST(HystereticRecordTest, BadInputRecordsAreRefusedWholesale) {
    FEM_ObjectBrokerAllClasses broker;
    for (const BadRecordCase &c : badRecords) {
        SCOPED_TRACE(c.name);
        // Sender and receiver are separate objects from the same maker. The receiver is a working
        // object with a state of its own, so a refusal that had already changed part of it can be
        // seen.
        std::unique_ptr<MovableObject> sender(c.make()), receiver(c.make());
        ByteChannel bytes;
        ASSERT_GE(sender->sendSelf(1, bytes), 0);
        // Turns the position into a byte offset. The Fatigue case skips an ID of three ints, so
        // with ints of four bytes its entry 7 starts at 12 + 8 * 7 = 68.
        const size_t at = c.skip + 8 * static_cast<size_t>(c.position);
        // A position past the end of the record stops the test here, before the copy below could
        // write outside the buffer.
        ASSERT_LE(at + 8, bytes.bytes.size());
        // Copied as bytes because the offset need not be a multiple of eight (68 in the Fatigue
        // case), so the place cannot be treated as an aligned double.
        std::memcpy(&bytes.bytes[at], &c.value, 8);
        const std::string before = exactPrint(*receiver);
        // The tag is compared on its own as well as through the printed state. This cast goes
        // sideways from MovableObject, and in its reference form it throws std::bad_cast if a
        // maker returns something that has no tag.
        const int tagBefore = dynamic_cast<TaggedObject &>(*receiver).getTag();
        testing::internal::CaptureStderr();
        // An EXPECT and not an ASSERT: an ASSERT that failed would leave the function with the
        // capture of stderr still open.
        EXPECT_LT(receiver->recvSelf(1, bytes, broker), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(exactPrint(*receiver), before);
        EXPECT_EQ(dynamic_cast<TaggedObject &>(*receiver).getTag(), tagBefore);
    }
}

// The backbones travel inside the Backbone material, each in its own record, and come back to
// the same curve.
TEST(HystereticRecordTest, EveryBackboneTravelsInsideTheBackboneMaterial) {
    FEM_ObjectBrokerAllClasses broker;
    // The tags 1 to 7 are the curves' own; the material around each of them is tag 9 throughout.
    std::unique_ptr<HystereticBackbone> curves[] = {
        std::unique_ptr<HystereticBackbone>(new TrilinearBackbone(1, 0.001, 10, 0.01, 15, 0.05, 20)),
        std::unique_ptr<HystereticBackbone>(new ArctangentBackbone(2, 10, 0.01, 0.5)),
        std::unique_ptr<HystereticBackbone>(new ManderBackbone(3, 30, 0.002, 25000)),
        std::unique_ptr<HystereticBackbone>(new RaynorBackbone(4, 29000, 60, 90, 0.01, 0.1, 3, 200)),
        std::unique_ptr<HystereticBackbone>(new ReeseStiffClayBelowWS(5, 1e5, 0.01, 0.6, 100)),
        std::unique_ptr<HystereticBackbone>(new ReeseSoftClayBackbone(6, 100, 0.01, 3)),
        std::unique_ptr<HystereticBackbone>(new ReeseSandBackbone(7, 10000, 0.02, 50, 0.06, 70)),
    };
    for (auto &curve : curves) {
        SCOPED_TRACE(curve->getClassTag());
        BackboneMaterial original(9, *curve);
        // The trial is left uncommitted, so the record is written in the middle of a step.
        original.setTrialStrain(-0.004);
        ByteChannel bytes;
        ASSERT_EQ(original.sendSelf(2, bytes), 0);
        // 10 is the class tag of BackboneMaterial. The broker's object is given no curve here, so
        // the one it answers with has to come out of the records.
        std::unique_ptr<UniaxialMaterial> received(broker.getNewUniaxialMaterial(10));
        ASSERT_NE(received, nullptr);
        ASSERT_EQ(received->recvSelf(2, bytes, broker), 0);
        // The reader has to consume exactly what was written. A value that is sent but not read
        // would otherwise go unnoticed, and in a longer stream it would shift the records after
        // it.
        EXPECT_EQ(bytes.readPosition, bytes.bytes.size());
        EXPECT_EQ(exactPrint(*received), exactPrint(original));
        // Both signs and a wide range: on the trilinear curve 0.003 and 0.03 fall on different
        // stretches, and -0.07 lies beyond its last point at 0.05.
        for (double e : {-0.004, 0.003, 0.03, -0.07}) {
            original.setTrialStrain(e);
            received->setTrialStrain(e);
            // Exact equality without a tolerance: the same parameters put through the same
            // arithmetic give the same bits, so a difference means that a parameter was changed on
            // the way.
            EXPECT_EQ(received->getStress(), original.getStress()) << e;
            EXPECT_EQ(received->getTangent(), original.getTangent()) << e;
        }
    }
}

// A limit-state material driven by a limit curve is refused before it writes anything: the
// curve has no record, so the material could not come back with it.
TEST(HystereticRecordTest, BadInputLimitStateWithACurveRefusesToBeSent) {
    // Declared before the material that receives its address, so that it is destroyed after it.
    ThreePointCurve curve(1, 2, nullptr, 0.001, 10.0, 0.002, 15.0, 0.003, 18.0, -0.1, 1.0, 1, 0, 1, 2, 1, 2);
    LimitStateMaterial material(15, 3, backbone(), 0.5, 0.5, 0.1, 0.05, 0.2, &curve, 2, 0);
    ByteChannel bytes;
    testing::internal::CaptureStderr();
    EXPECT_EQ(material.sendSelf(1, bytes), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    // The whole text is compared, so it has to name both tags, 15 for the material and 1 for the
    // curve, and nothing else may be printed.
    EXPECT_EQ(err, "WARNING LimitStateMaterial::sendSelf() - uniaxialMaterial 15 cannot be sent: it is driven by "
                   "limitCurve 1, and a limit curve has no record\n");
    // Nothing may have been sent before the refusal, since a reader would meet the beginning of a
    // record that has no end.
    EXPECT_TRUE(bytes.bytes.empty());
}

// While its model is received, the model's update gives the received cyclic clay the strain it was
// saved at: it keeps its record's stress and the tangent of the last trial to the bit instead of
// integrating a trial of no increment (whose tangent differs); once the model is received it
// integrates as the sender does.
TEST(HystereticRecordTest, CyclicClayKeepsItsReceivedTrialWhileTheModelIsReceived) {
    MultiaxialCyclicPlasticityPlaneStrain sent(32, 0.0, 1000.0, 500.0, 10.0, 300.0, 2000.0, 1.0, 0.5, 0.5, 0.0);
    auto strainOf = [](double a, double b, double c) {
        Vector e(3);
        e(0) = a;
        e(1) = b;
        e(2) = c;
        return e;
    };
    // every component and entry to the bit
    auto same = [](const Vector &a, const Vector &b) {
        // The sizes are compared first, so that memcmp does not run past the shorter vector.
        // Unlike ==, a comparison of bytes tells 0.0 from -0.0 and accepts two identical NaNs. It
        // relies on the components lying next to each other in memory.
        return a.Size() == b.Size() && std::memcmp(&a(0), &b(0), sizeof(double) * a.Size()) == 0;
    };
    auto sameMatrix = [](const Matrix &a, const Matrix &b) {
        if (a.noRows() != b.noRows() || a.noCols() != b.noCols())
            return false;
        // Goes entry by entry, so it does not depend on how the matrix lays out its rows and
        // columns.
        for (int i = 0; i < a.noRows(); i++)
            for (int j = 0; j < a.noCols(); j++)
                if (std::memcmp(&a(i, j), &b(i, j), sizeof(double)) != 0)
                    return false;
        return true;
    };
    // Two committed steps: the shear component grows from 4e-3 to 1.2e-2 and a normal strain of
    // 1e-3 joins in, so the record is taken from a state that is still being loaded.
    for (const Vector &e : {strainOf(0.0, 0.0, 4e-3), strainOf(1e-3, 0.0, 1.2e-2)}) {
        ASSERT_EQ(sent.setTrialStrain(e), 0);
        ASSERT_EQ(sent.commitState(), 0);
    }
    ByteChannel bytes;
    ASSERT_EQ(sent.sendSelf(0, bytes), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> received(broker.getNewNDMaterial(sent.getClassTag()));
    ASSERT_TRUE(received);
    ASSERT_EQ(received->recvSelf(0, bytes, broker), 0);
    // Held as copies, so that later trials on either object cannot change the values compared
    // against.
    const Vector strain(sent.getStrain()), stress(sent.getStress());
    const Matrix tangent(sent.getTangent());
    {
        // Takes effect until the closing brace of this block. The trials after the block therefore
        // run with the receive ended and are integrated.
        ModelReceive::Scope receiving;
        // The same strain is given twice, so the first update must not use up what keeps the
        // received trial in place.
        for (int twice = 0; twice < 2; twice++) {
            ASSERT_EQ(received->setTrialStrain(strain), 0);
            EXPECT_TRUE(same(received->getStress(), stress)) << twice;
            EXPECT_TRUE(sameMatrix(received->getTangent(), tangent)) << twice;
        }
    }
    // The first strain is the saved one again, a trial of no increment that is now integrated. Its
    // tangent differs from the saved one, so the received object is compared with the sender after
    // the same trial and not with the copies above. The second strain takes the shear back from
    // 1.2e-2 to 6e-3, which tests the history the record brought over.
    for (const Vector &e : {strain, strainOf(5e-4, -5e-4, 6e-3)}) {
        ASSERT_EQ(sent.setTrialStrain(e), 0);
        ASSERT_EQ(received->setTrialStrain(e), 0);
        EXPECT_TRUE(same(received->getStress(), sent.getStress())) << e(2);
        EXPECT_TRUE(sameMatrix(received->getTangent(), sent.getTangent())) << e(2);
    }
}
