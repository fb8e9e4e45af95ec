// Round-trip and refusal cases of the uniaxial materials.
#include "channel/RoundTrip.h"

#include <memory>

#include "material/uniaxial/Bond_SP01.h"
#include "material/uniaxial/CableMaterial.h"
#include "material/uniaxial/CastFuse.h"
#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/Concrete01WithSITC.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/Concrete04.h"
#include "material/uniaxial/Concrete06.h"
#include "material/uniaxial/Concrete07.h"
#include "material/uniaxial/ECC01.h"
#include "material/uniaxial/ENTMaterial.h"
#include "material/uniaxial/EPPGapMaterial.h"
#include "material/uniaxial/Elastic2Material.h"
#include "material/uniaxial/ElasticBilin.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticMultiLinear.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/HardeningMaterial.h"
#include "material/uniaxial/ImpactMaterial.h"
#include "material/uniaxial/InitStrainMaterial.h"
#include "material/uniaxial/InitStressMaterial.h"
#include "material/uniaxial/Maxwell.h"
#include "material/uniaxial/MinMaxMaterial.h"
#include "material/uniaxial/ParallelMaterial.h"
#include "material/uniaxial/PlasticDamageMaterial.h"
#include "material/uniaxial/PathIndependentMaterial.h"
#include "material/uniaxial/SeriesMaterial.h"
#include "material/uniaxial/SluvanHardeningMaterial.h"
#include "material/uniaxial/SmoothPSConcrete.h"
#include "material/uniaxial/Steel03.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/Steel02.h"
#include "material/uniaxial/SteelMP.h"
#include "material/uniaxial/UniaxialJ2Plasticity.h"
#include "material/uniaxial/ViscousMaterial.h"
#include "core/Vector.h"

namespace {

// two laws for the combinations: a steel and a hardening plasticity
UniaxialMaterial *steelPart() { return new Steel03(40, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15); }
// Built anew on each call and owned by the caller, like steelPart. Yield comes at a strain of 30 /
// 20000 = 0.0015, so steelCycle, which reaches 0.006 and -0.008, takes it into the plastic range.
UniaxialMaterial *hardeningPart() { return new HardeningMaterial(41, 20000.0, 30.0, 500.0, 800.0); }

// Combines one steel and one hardening law. The result is a raw pointer that the caller owns, as
// with the other makers here.
UniaxialMaterial *parallel(int tag) {
    UniaxialMaterial *parts[2] = {steelPart(), hardeningPart()};
    UniaxialMaterial *m = new ParallelMaterial(tag, 2, parts);
    // The parts are freed as soon as the combination exists, so ParallelMaterial has to work on
    // copies of its own. If it kept these pointers, the first strain step would use freed memory.
    delete parts[0];
    delete parts[1];
    return m;
}

// Same two parts as parallel, and the same ownership rule: the parts die here and the returned
// material lives on its copies.
UniaxialMaterial *series(int tag) {
    UniaxialMaterial *parts[2] = {steelPart(), hardeningPart()};
    // Unlike ParallelMaterial, this constructor is given two more numbers after the parts, here 5
    // and 1.0e-14.
    UniaxialMaterial *m = new SeriesMaterial(tag, 2, parts, 5, 1.0e-14);
    delete parts[0];
    delete parts[1];
    return m;
}

// For wrappers built from a tag, an inner material and two numbers. The count of arguments picks
// the overload: wrapped<MinMaxMaterial>(50, -0.02, 0.02) lands here,
// wrapped<InitStrainMaterial>(54, 0.0015) in the one below.
template <class Wrapper> UniaxialMaterial *wrapped(int tag, double a, double b) {
    // Freed on return, after the wrapper is built, so the wrapper must have taken a copy. It is
    // also freed if the constructor throws.
    std::unique_ptr<UniaxialMaterial> inner(steelPart());
    return new Wrapper(tag, *inner, a, b);
}
// The one-number form. A template body is compiled only for the types it is used with, so a
// Wrapper needs just the constructor that matches its own overload.
template <class Wrapper> UniaxialMaterial *wrapped(int tag, double a) {
    std::unique_ptr<UniaxialMaterial> inner(steelPart());
    return new Wrapper(tag, *inner, a);
}

// Has the signature of a maker, so the table passes it by name without a lambda around it.
UniaxialMaterial *multiLinear() {
    Vector e(4), s(4);
    // Strains rise strictly and the curve passes through the origin. The slopes are 50 / 0.01 =
    // 5000 in compression, 40 / 0.002 = 20000 up to the third point and 20 / 0.008 = 2500 after
    // it. At 0.005, where steelCycle ends, the stress on this line is 40 + 0.003 x 2500 = 47.5.
    const double pe[4] = {-0.01, 0.0, 0.002, 0.01}, ps[4] = {-50.0, 0.0, 40.0, 60.0};
    // The comma operator joins both assignments into the single statement that forms the loop
    // body, so each pass fills one point of the curve.
    for (int i = 0; i < 4; i++)
        e(i) = pe[i], s(i) = ps[i];
    return new ElasticMultiLinear(52, e, s);
}

// steel: past yield both ways and back; concrete: past the peak, unloading, into tension and
// back into compression
const std::vector<double> steelCycle = {0.001, 0.006, 0.002, -0.004, -0.008, 0.0015, 0.005};
// The concretes here peak at -0.002, so -0.0025 is past it and -0.0012 unloads. The two positive
// strains follow, then -0.0032 goes further than before, and -0.001 ends the history on a second
// unloading. The state to be sent thus depends on the whole history and not just on the last
// strain.
const std::vector<double> concreteCycle = {-0.001, -0.0025, -0.0012, 0.00005, 0.0002, -0.0009, -0.0032, -0.001};

// Each entry holds a class tag and name, a maker, a strain history and one further strain. That
// strain differs from where the history ends: steelCycle stops at 0.005 and is followed by -0.003,
// a reversal, which a law answers correctly only if its history has arrived too. For the first
// entry yield is at 10 / 1000 = 0.01, so 0.004 is elastic and 0.03 is plastic. The material tags,
// 11 to 64, differ from entry to entry. Being namespace-level objects, the entries are built
// before main runs.
RoundTripEntry entries[] = {
    RoundTripEntry(uniaxialCase(6, "HardeningMaterial", [] { return new HardeningMaterial(11, 1000.0, 10.0, 50.0, 80.0, 0.0); },
                                {0.004, 0.03, 0.01, -0.02, -0.035, 0.005}, 0.012)),
    RoundTripEntry(uniaxialCase(23, "Steel03",
                                [] { return new Steel03(12, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15, 0.1, 2.0, 0.1, 2.0); },
                                steelCycle, -0.003)),
    RoundTripEntry(uniaxialCase(30, "Concrete04",
                                [] { return new Concrete04(13, -30.0, -0.002, -0.006, 25000.0, 3.0, 0.001, 0.2); },
                                concreteCycle, -0.0015)),
    RoundTripEntry(uniaxialCase(34, "Concrete06",
                                [] { return new Concrete06(14, -30.0, -0.002, 2.0, 1.0, 0.32, 3.0, 0.0001, 0.4, 0.08); },
                                concreteCycle, -0.0015)),
    RoundTripEntry(uniaxialCase(37, "Concrete07",
                                [] { return new Concrete07(15, -30.0, -0.002, 25000.0, 3.0, 0.0002, 2.0, 1.3, 4.0); },
                                concreteCycle, -0.0015)),
    RoundTripEntry(uniaxialCase(51, "CastFuse",
                                [] {
                                    // Its history is steelCycle scaled by ten, apart from the
                                    // second step, which is 0.05 and not 0.06; the further strain
                                    // is scaled the same way, from -0.003 to -0.03.
                                    return new CastFuse(16, 2, 0.5, 1.0, 50.0, 29000.0, 4.0, 0.05, 20, 0.925, 0.15,
                                                        0.1, 1.0, 0.1, 1.0);
                                },
                                {0.01, 0.05, 0.02, -0.04, -0.08, 0.015, 0.05}, -0.03)),
    RoundTripEntry(uniaxialCase(102, "UniaxialJ2Plasticity",
                                [] { return new UniaxialJ2Plasticity(17, 1000.0, 10.0, 50.0, 80.0); },
                                {0.004, 0.03, 0.01, -0.02, -0.035, 0.005}, 0.012)),
    RoundTripEntry(uniaxialCase(1989, "SteelMP",
                                [] { return new SteelMP(18, 60.0, 29000.0, 0.02, 20.0, 18.5, 0.15, 0.01, 2.0); },
                                steelCycle, -0.003)),
    RoundTripEntry(uniaxialCase(3010, "ECC01",
                                [] {
                                    // The history reaches 0.008 and -0.003. It so passes the
                                    // 0.0001 and the -0.002 given here, but stays short of 0.02
                                    // and -0.01.
                                    return new ECC01(19, 3.0, 0.0001, 4.0, 0.02, 0.05, -30.0, -0.002, -0.01, 1.0, 1.0,
                                                     1.0, 1.0, 0.5, 0.5);
                                },
                                {0.0001, 0.005, 0.002, -0.001, -0.003, 0.001, 0.008}, 0.004)),
    RoundTripEntry(uniaxialCase(3011, "Concrete01WithSITC",
                                [] { return new Concrete01WithSITC(20, -30.0, -0.002, -25.0, -0.004); },
                                {-0.001, -0.003, -0.001, 0.002, 0.01, -0.002, -0.0035}, -0.0015)),
    RoundTripEntry(uniaxialCase(35457, "SmoothPSConcrete", [] { return new SmoothPSConcrete(21, 30.0, 6.0, 30000.0); },
                                {-0.001, -0.0025, -0.0012, 0.0002, -0.0009, -0.0032, -0.001}, -0.0015)),

    RoundTripEntry(uniaxialCase(2, "ElasticPPMaterial", [] { return new ElasticPPMaterial(42, 29000.0, 0.002); },
                                steelCycle, -0.003)),
    RoundTripEntry(uniaxialCase(3, "ParallelMaterial", [] { return parallel(43); }, steelCycle,
                                -0.003)),
    RoundTripEntry(uniaxialCase(8, "EPPGapMaterial", [] { return new EPPGapMaterial(44, 29000.0, 60.0, 0.001, 0.1, 1); },
                                steelCycle, 0.004)),
    RoundTripEntry(uniaxialCase(9, "ViscousMaterial", [] { return new ViscousMaterial(45, 3.0, 0.5); }, steelCycle,
                                -0.003)),
    RoundTripEntry(uniaxialCase(11, "PathIndependentMaterial",
                                [] {
                                    // Written out here because PathIndependentMaterial takes no
                                    // number after the inner material, which neither overload of
                                    // wrapped provides for.
                                    std::unique_ptr<UniaxialMaterial> inner(hardeningPart());
                                    // The inner law is freed when the lambda returns, so this
                                    // object too must hold a copy of it.
                                    return new PathIndependentMaterial(46, *inner);
                                },
                                steelCycle, -0.003)),
    RoundTripEntry(uniaxialCase(12, "SeriesMaterial", [] { return series(47); }, steelCycle,
                                -0.003)),
    RoundTripEntry(uniaxialCase(13, "CableMaterial", [] { return new CableMaterial(48, 100.0, 29000.0, 0.05, 20.0); },
                                {0.001, 0.004, -0.002, 0.0025}, 0.003)),
    RoundTripEntry(uniaxialCase(14, "ENTMaterial", [] { return new ENTMaterial(49, 300.0); }, steelCycle, -0.003)),
    RoundTripEntry(uniaxialCase(16, "MinMaxMaterial", [] { return wrapped<MinMaxMaterial>(50, -0.02, 0.02); },
                                steelCycle, -0.003)),
    RoundTripEntry(uniaxialCase(39, "ImpactMaterial", [] { return new ImpactMaterial(51, 1000.0, 300.0, -0.001, -0.002); },
                                {-0.001, -0.0025, -0.005, -0.003, 0.001, -0.0045}, -0.004)),
    RoundTripEntry(uniaxialCase(46, "ElasticBilin",
                                [] { return new ElasticBilin(53, 2000.0, 500.0, 0.002, 3000.0, 200.0, -0.001); },
                                steelCycle, -0.003)),
    RoundTripEntry(uniaxialCase(47, "InitStrainMaterial", [] { return wrapped<InitStrainMaterial>(54, 0.0015); },
                                steelCycle, -0.003)),
    RoundTripEntry(uniaxialCase(48, "InitStressMaterial", [] { return wrapped<InitStressMaterial>(55, 20.0); },
                                steelCycle, -0.003)),
    RoundTripEntry(uniaxialCase(50, "Maxwell", [] { return new Maxwell(56, 1000.0, 30.0, 0.6, 2.0); }, steelCycle,
                                -0.003)),
    RoundTripEntry(uniaxialCase(1973, "Elastic2Material", [] { return new Elastic2Material(57, 1000.0, 2.0); },
                                steelCycle, -0.003)),
    RoundTripEntry(uniaxialCase(4600, "ElasticMultiLinear", multiLinear, steelCycle, -0.003, true)),

    RoundTripEntry(uniaxialCase(1011, "PlasticDamageMaterial",
                                [] { return new PlasticDamageMaterial(58, 30000.0, 0.1, 10.0, 3.0, -20.0, -30.0, 0.9, 0.3); },
                                {0.00005, 0.0003, 0.0001, -0.0008, -0.002, -0.001, 0.0002}, -0.0015)),
    RoundTripEntry(uniaxialCase(2001, "SluvanHardeningMaterial",
                                [] { return new SluvanHardeningMaterial(59, 1000.0, 2.0, 50.0, 30.0, 0.05); },
                                {0.001, 0.01, 0.004, -0.006, -0.012, 0.002}, 0.005)),

    // the laws of a restarting frame model
    RoundTripEntry(uniaxialCase(1, "ElasticMaterial", [] { return new ElasticMaterial(60, 29000.0, 0.05); }, steelCycle,
                                -0.003)),
    RoundTripEntry(uniaxialCase(4, "Concrete01", [] { return new Concrete01(61, -30.0, -0.002, -20.0, -0.006); },
                                concreteCycle, -0.0015)),
    RoundTripEntry(uniaxialCase(5, "Steel01",
                                [] { return new Steel01(62, 60.0, 29000.0, 0.02, 0.1, 2.0, 0.1, 2.0); }, steelCycle,
                                -0.003)),
    RoundTripEntry(uniaxialCase(25, "Concrete02",
                                [] { return new Concrete02(63, -30.0, -0.002, -20.0, -0.006, 0.1, 3.0, 1500.0); },
                                concreteCycle, -0.0015)),
    RoundTripEntry(uniaxialCase(26, "Steel02",
                                [] {
                                    // The ten numbers after the tag are those of the Steel03
                                    // entry, with 5.0 added as an eleventh. Both entries run the
                                    // same cycle.
                                    return new Steel02(64, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15, 0.1, 2.0, 0.1, 2.0,
                                                       5.0);
                                },
                                steelCycle, -0.003)),

    // refused: their records cannot rebuild them
    RoundTripEntry(RefusalCase{"uniaxial material", "Bond_SP01",
                               [] {
                                   // The tag 33 reappears in the expected message, so the two must
                                   // be changed together. The cast makes the lambda return the
                                   // base pointer MovableObject * and not Bond_SP01 *.
                                   return static_cast<MovableObject *>(
                                       new Bond_SP01(33, 65.0, 0.02, 97.5, 0.5, 0.4, 0.8));
                               },
                               "WARNING Bond_SP01::sendSelf() - uniaxialMaterial 33 cannot be sent: it has no record\n", ""}),
};

}  // namespace
