// Round-trip and refusal cases of the uniaxial steel and concrete materials.
#include "channel/RoundTrip.h"
#include "material/uniaxial/Bond_SP01.h"
#include "material/uniaxial/CastFuse.h"
#include "material/uniaxial/Concrete01WithSITC.h"
#include "material/uniaxial/Concrete04.h"
#include "material/uniaxial/Concrete06.h"
#include "material/uniaxial/Concrete07.h"
#include "material/uniaxial/ConfinedConcrete01.h"
#include "material/uniaxial/Dodd_Restrepo.h"
#include "material/uniaxial/ECC01.h"
#include "material/uniaxial/HardeningMaterial.h"
#include "material/uniaxial/SmoothPSConcrete.h"
#include "material/uniaxial/Steel03.h"
#include "material/uniaxial/SteelMP.h"
#include "material/uniaxial/UniaxialJ2Plasticity.h"

namespace {

// a square core of 300, stirrups of 10 at 100, fy 400, Scott's ultimate strain
ConfinedConcrete01 *confinedCore() {
    const int n = 1;
    std::vector<double> L(n, 150.0), ph(n, 10.0), S(n, 100.0), fyh(n, 400.0), Es0(n, 200000.0), ha(n, 0.01),
        mu(n, 10.0), As(n, 78.5), I(n, 490.9);
    return new ConfinedConcrete01(32, 1, n, L, ph, S, fyh, Es0, ha, mu, As, I, 2.0 * 78.5 / 15000.0, 30.0, 1.0,
                                  25000.0, 1, 0.01, 0.05, 1, 0.0, 16.0, 0, 0, 1e-6, 500);
}

// steel: past yield both ways and back; concrete: past the peak, unloading, into tension and
// back into compression
const std::vector<double> steelCycle = {0.001, 0.006, 0.002, -0.004, -0.008, 0.0015, 0.005};
const std::vector<double> concreteCycle = {-0.001, -0.0025, -0.0012, 0.00005, 0.0002, -0.0009, -0.0032, -0.001};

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
                                    return new ECC01(19, 3.0, 0.0001, 4.0, 0.02, 0.05, -30.0, -0.002, -0.01, 1.0, 1.0,
                                                     1.0, 1.0, 0.5, 0.5);
                                },
                                {0.0001, 0.005, 0.002, -0.001, -0.003, 0.001, 0.008}, 0.004)),
    RoundTripEntry(uniaxialCase(3011, "Concrete01WithSITC",
                                [] { return new Concrete01WithSITC(20, -30.0, -0.002, -25.0, -0.004); },
                                {-0.001, -0.003, -0.001, 0.002, 0.01, -0.002, -0.0035}, -0.0015)),
    RoundTripEntry(uniaxialCase(35457, "SmoothPSConcrete", [] { return new SmoothPSConcrete(21, 30.0, 6.0, 30000.0); },
                                {-0.001, -0.0025, -0.0012, 0.0002, -0.0009, -0.0032, -0.001}, -0.0015)),

    // refused by their Parts
    RoundTripEntry(RefusalCase{"uniaxial material", "Dodd_Restrepo",
                               [] {
                                   return static_cast<MovableObject *>(
                                       new Dodd_Restrepo(31, 60.0, 90.0, 0.01, 0.15, 29000.0, 0.05, 80.0));
                               },
                               "", ""}),
    RoundTripEntry(RefusalCase{"uniaxial material", "ConfinedConcrete01",
                               [] { return static_cast<MovableObject *>(confinedCore()); }, "", ""}),
    RoundTripEntry(RefusalCase{"uniaxial material", "Bond_SP01",
                               [] {
                                   return static_cast<MovableObject *>(
                                       new Bond_SP01(33, 65.0, 0.02, 97.5, 0.5, 0.4, 0.8));
                               },
                               "", ""}),
};

}  // namespace
