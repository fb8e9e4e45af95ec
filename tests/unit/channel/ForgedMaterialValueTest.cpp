// A restore takes only the values the commands would take: for every material, section and fiber
// class with a record, a stored parameter that is not finite or lies outside the range its command
// accepts is refused by the class's recvSelf, which names the class, the tag and the field; every
// other double of the record (committed state, history) is refused when it is not finite. A clean
// copy of the record is received whole. A model whose store holds such a value is not restored
// and stays as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "channel/MemoryDatastore.h"
#include "core/FloatingPointFlags.h"
#include "core/InvalidOperationTrap.h"
#include "channel/RoundTrip.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/MovableObject.h"
#include "core/TaggedObject.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/StepState.h"
#include "element/solid/Brick.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "material/backbone/ArctangentBackbone.h"
#include "material/backbone/ManderBackbone.h"
#include "material/backbone/RaynorBackbone.h"
#include "material/backbone/ReeseSandBackbone.h"
#include "material/backbone/ReeseSoftClayBackbone.h"
#include "material/backbone/ReeseStiffClayBelowWS.h"
#include "material/backbone/TrilinearBackbone.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "material/nd/NDMaterial.h"
#include "material/section/Fiber.h"
#include "material/section/FiberSection2dInt.h"
#include "material/section/RCSectionIntegration.h"
#include "material/section/SectionForceDeformation.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/WideFlangeSectionIntegration.h"
#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/hysteretic/BackboneMaterial.h"
#include "material/uniaxial/hysteretic/SelfCenteringMaterial.h"

namespace {

// NaN has two jobs here. It is a value to plant in a record, and it is the mark in Param::outside
// for a parameter with no finite value to refuse. NaN compares unequal to itself, so every test
// for that mark has to go through std::isnan; an == would never match.
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
// 1 << 30 is 1073741824, which still fits an int. The distance from the handed-out tags matters to
// locate(), which takes a record under another database tag to be a part's record. It is also the
// number expected in the refusals of the two section integration rules.
constexpr int objectDbTag = 1 << 30;  // far above the tags the datastores hand out
// Sending, receiving and the lookups in locate() share this commit number, because the store's
// keys contain it. A record sent under one number is not found under another.
constexpr int commit = 2;

// A parameter slot: where the record keeps it, the field the refusal names, and a value its
// command refuses (NaN when the command takes any finite number: then +inf is refused too).
struct Param {
    // Counted from 0 over the whole record, with the tag and any padding included. The tests write
    // straight to data[index], so a law that inserts an entry in its record shifts each index
    // behind it, in notDoubles as well as here.
    int index;
    // Compared as text with what follows "stored " in the refusal, so it must be spelled as the
    // class prints it, capitals and spaces included. It need not be the name of a member or of a
    // command argument.
    const char *field;
    // Steel01's fy has 0.0 here and is tried with NaN and 0.0; its b keeps the default and is
    // tried with NaN and +inf. The value may also be positive or very large, such as 1e16 for OCR,
    // where the accepted range ends on that side.
    double outside = notANumber;
};

// One Vector (or Matrix) of an object's records: its size, its parameters, and the entries
// that are not doubles of the law (integers kept as doubles, which their own reader refuses;
// padding). Every other entry is state, refused when not finite.
struct RecordLayout {
    // The size is part of the key a record is found by, not just a bound for the loops. When a
    // class sends a longer or shorter record and its row is left alone, locate() returns null and
    // the refusal test stops at that row.
    int size;
    std::vector<Param> parameters;
    // These indices are left out of the state loop, so nothing in the refusal test forges them. In
    // Steel01's record of 16, entries 1 to 7 are parameters and 0 and 12 stand here, which leaves
    // seven state entries: 8 to 11 and 13 to 15.
    std::vector<int> notDoubles;
    // False is for a part whose database tag the row cannot know beforehand. The record is then
    // searched for by kind, size and commit, which works as long as a single foreign record of
    // that size is in the store.
    bool own = true;  // under the object's own database tag; else the one record of its size
    // The rows below that spell out Vectors do so to reach partTag behind it: the braces fill the
    // members by position, so a later member can be given only when those before it are given too.
    MemoryDatastore::Kind kind = MemoryDatastore::Vectors;
    // A negative value means the tag of the object that was sent. The backbone rows set 7, the tag
    // onBackbone() builds each backbone with, because there the refusal comes from the backbone
    // and not from the material around it.
    int partTag = -1;  // the tag a part's refusals give (a record of a part: its own tag)
};

// A class: the family and class tag of its broker entry, the name its refusals give, its records,
// and how it is built (null: as its round-trip case builds it).
struct Layout {
    // One of the four strings emptyOf() compares with, spelled exactly so. It also selects the
    // round-trip case, together with the class tag.
    std::string family;
    // Rows that bring both their own make and their own empty have 0 here. The receiving side
    // takes the class tag from the object that was sent, so for those rows this number is not used
    // to build anything.
    int classTag;
    // The name in the warning's text, which need not be unique: class tags 13, 14, 15 and 18 of
    // the ND family all refuse as ElasticIsotropicMaterial. A subclass that inherits recvSelf and
    // prints its base's name needs the base's name here.
    std::string className;
    // With an empty list the class still goes through the clean round trip, but no entry of it is
    // forged. ParallelMaterial and GenericSection1d are such rows.
    std::vector<RecordLayout> records;
    // Each call returns a new object that the caller owns; the tests put it in a unique_ptr at
    // once. When it is set, it takes precedence over the round-trip case.
    std::function<MovableObject *()> make = nullptr;
    // its record names the row of a process-wide table the receiving process gives it: the copy is
    // compared by what it prints
    bool rowed = false;
    // a class no broker family makes (a part of a part): its empty form
    std::function<MovableObject *()> empty = nullptr;
};

// The first record of a J2 law (a plane-stress one keeps its out-of-plane strain at entry 10).
RecordLayout j2Record(int size) {
    // The same nine leading entries serve both sizes, and whatever lies behind them is state. Size
    // 19 gives ten state entries (9 to 18) and size 20 gives eleven, so the additional strain of
    // the plane-stress form is covered without being listed.
    return {size,
            {{1, "K", 0.0}, {2, "G", -76923.0}, {3, "sig0"}, {4, "sigInf"}, {5, "delta"}, {6, "H"}, {7, "eta", -1.0},
             {8, "rho"}},
            {0}};
}

// The records of the soil laws, the same for their plane-strain and three-dimensional forms (the
// form code, entry 1, is refused as another form's).
RecordLayout druckerPragerRecord() {
    // Indices missing from both lists count as state even when they lie between parameters:
    // entries 5, 6 and 16 are tried with NaN alone. Of the 91 entries, 13 are parameters and 4 are
    // skipped, which leaves 74 state entries.
    return {91,
            {{2, "K", 0.0}, {3, "G", -1.0}, {4, "atm", 0.0}, {7, "sigma_y"}, {8, "rho"}, {9, "rho_bar"}, {10, "Kinf"},
             {11, "Ko"}, {12, "delta1"}, {13, "delta2"}, {14, "H"}, {15, "theta"}, {17, "massDensity"}},
            {0, 1, 21, 90}};
}
RecordLayout camClayRecord() {
    // Some limits here are not about sign. OCR is refused at a huge finite number, and lambda at a
    // small positive one, so these two values hold for the parameters the round-trip case builds
    // the material with. A change there can bring 1.0e-5 back into the accepted range.
    return {89,
            {{2, "C", 0.0}, {3, "bulk", -1.0}, {4, "OCR", 1e16}, {6, "mu_o"}, {7, "alpha"}, {8, "lambda", 1.0e-5},
             {9, "h"}, {10, "m"}, {12, "massDensity"}},
            {0, 1, 19, 20, 21}};
}
RecordLayout manzariRecord() {
    // Twelve parameters and two skipped entries leave 85 of the 99 as state. Entries 3, 12 to 17
    // and 19 to 21 sit among the parameters but are not listed, so they are forged with NaN and
    // the refusal need not name a particular field for them.
    return {99,
            {{2, "K0", 0.0}, {4, "nu", 0.5}, {5, "nK", 1.0}, {6, "pa", -101.0}, {7, "A0"}, {8, "h0"}, {9, "cm"},
             {10, "Me"}, {11, "Mc", 0.0}, {18, "pcRef", 0.0}, {22, "e0"}, {23, "rho"}},
            {0, 1}};
}
RecordLayout cyclicRecord() {
    // The skipped entries are scattered through the record, not gathered at its head, so inserting
    // one value near the front moves nearly all of them. Ten parameters and seven skipped entries
    // leave 161 state entries.
    return {178,
            {{1, "rho"}, {2, "K", -1.0}, {3, "G", -1.0}, {4, "R"}, {5, "Ho"}, {6, "h"}, {7, "m"}, {8, "beta"}, {9, "eta"},
             {10, "Kcoeff"}},
            {0, 13, 52, 91, 94, 95, 177}};
}
// A panel of n parameters: tag, rho, the parameters but the last, then the state (its last
// parameter first, the steel status and the evaluation count among it).
RecordLayout panelRecord(int n) { return {n + 27, {{1, "rho"}}, {0, n + 2, n + 8}}; }

// A wall's section: ten strips of a concrete and a steel fiber each, two horizontal steel fibers.
MovableObject *wallSection() {
    // Both materials are locals used as prototypes for the fibers and end with this function, as
    // do the fibers themselves. The section returned at the end outlives them all, so it has to
    // work on copies of its own.
    Concrete01 concrete(1, -30e3, -0.002, -6e3, -0.006);
    Steel01 steel(1001, 420e3, 2e8, 0.01);
    // The section's constructor wants arrays of raw pointers, which own nothing. This vector is
    // the owner and deletes the 22 fibers on return, also when a constructor throws halfway
    // through.
    std::vector<std::unique_ptr<Fiber>> owned;
    Fiber *fibers[20];
    for (int j = 0; j < 10; j++) {
        // The strips are 0.2 apart and symmetric about zero: j = 0 gives -0.9 and j = 9 gives 0.9.
        const double y = -0.9 + 0.2 * j;
        // The assignment inside the call fills the raw array and hands the same pointer to its
        // owner in one step. Concrete goes to the even places and steel to the odd ones, so strip
        // 3 has its concrete at index 6 and its steel at index 7.
        owned.emplace_back(fibers[2 * j] = new UniaxialFiber2d(2 * j, concrete, 0.04, y));
        owned.emplace_back(fibers[2 * j + 1] = new UniaxialFiber2d(2 * j + 1, steel, 0.0004, y));
    }
    // The tags 0 and 1 appear among the vertical fibers too. The two groups are passed to the
    // section as separate arrays with separate counts.
    Fiber *h[2] = {new UniaxialFiber2d(0, steel, 0.0002, -0.4), new UniaxialFiber2d(1, steel, 0.0002, 0.4)};
    owned.emplace_back(h[0]);
    owned.emplace_back(h[1]);
    return new FiberSection2dInt(1, 20, fibers, 2, h, 4, 0.2, 4, 0.25, 2, 0.3);
}

// A Backbone material on a backbone: the backbone travels in a record of its own.
template <class B, class... Args> std::function<MovableObject *()> onBackbone(Args... args) {
    // The arguments are captured by value, since the lambda is kept in the static table and called
    // long after this function has returned. Each call builds a new backbone and a new material
    // from them.
    return [args...] {
        // Tag 7 must agree with the partTag of the backbone rows; the Backbone material carries
        // 22, so a refusal that gave the outer material's tag would not match. The backbone ends
        // with the lambda, so the material must not go on pointing at it.
        B backbone(7, args...);
        return static_cast<MovableObject *>(new BackboneMaterial(22, backbone));
    };
}

// Some refused values depend on the numbers an object is built with. The first TrilinearBackbone
// is built with 0.001, 0.01 and 0.05, so e2 is tried with 0.001 and e3 with 0.01: each fails by
// not exceeding the value before it. Its E1 to E3 get 123.0, a finite number that disagrees with
// the other entries. Whoever changes the building numbers has to check these values again.
const std::vector<Layout> &layouts() {
    // Built on the first call and shared by the tests from then on. They hold references into it
    // while looping, which is why it is const and handed out by reference.
    static const std::vector<Layout> table = {
        // ---- uniaxial materials
        {"uniaxial material", 5, "Steel01",
         {{16,
           {{1, "fy", 0.0}, {2, "E0", -1.0}, {3, "b"}, {4, "a1"}, {5, "a2"}, {6, "a3"}, {7, "a4"}},
           {0, 12}}}},
        {"uniaxial material", 13, "CableMaterial",
         {{5, {{1, "Prestress"}, {2, "E", -1.0}, {3, "effUnitWeight"}, {4, "L_element"}}, {0}}}},
        {"uniaxial material", 51, "CastFuse",
         {{28,
           {{1, "NLegs", 0.0}, {2, "bo", -1.0}, {3, "h", 0.0}, {4, "Fy", -50.0}, {5, "E", 0.0}, {6, "L", -4.0},
            {7, "b", 1.0}, {8, "R0", 0.0}, {9, "cR1"}, {10, "cR2", 0.0}, {11, "a1"}, {12, "a2", 0.0}, {13, "a3"},
            {14, "a4", -1.0}},
           {0, 22}}}},
        {"uniaxial material", 4, "Concrete01",
         {{11, {{1, "fpc", 30.0}, {2, "epsc0", 0.002}, {3, "fpcu", 20.0}, {4, "epscu", 0.006}}, {0}}}},
        {"uniaxial material", 3011, "Concrete01WithSITC",
         {{16,
           {{1, "fpc", 30.0}, {2, "epsc0", 0.002}, {3, "fpcu", 25.0}, {4, "epscu", 0.004}, {13, "endStrainSITC", 0.0}},
           {0, 11, 14, 15}}}},
        {"uniaxial material", 25, "Concrete02",
         {{13,
           {{0, "fpc", 30.0}, {1, "epsc0", 0.0}, {2, "fpcu", 20.0}, {3, "epscu", 0.006}, {4, "rat", 1.0},
            {5, "ft", -3.0}, {6, "Ets", 0.0}},
           {12}}}},
        {"uniaxial material", 30, "Concrete04",
         {{16,
           {{1, "fpc", 30.0}, {2, "epsc0", 0.002}, {3, "epscu", 0.006}, {4, "Ec0", 0.0}, {5, "ft", -3.0},
            {14, "etu", 1.0e-4}, {15, "beta", 1.5}},
           {0}}}},
        {"uniaxial material", 34, "Concrete06",
         {{24,
           {{1, "fc", 30.0}, {2, "eo", 0.002}, {3, "r", 1.0}, {4, "k"}, {5, "ecr", 0.0}, {6, "fcr", -0.32}, {7, "b"},
            {8, "alphaC"}, {9, "alphaT"}},
           {0}}}},
        {"uniaxial material", 37, "Concrete07",
         {{32,
           {{1, "fpc", 30.0}, {2, "epsc0", 0.002}, {3, "Ec", -25000.0}, {4, "fpt", 0.0}, {5, "epst0", -0.0002},
            {6, "xcrn", 0.0}, {8, "xcrp", -2.0}, {12, "r", 0.0}},
           {0, 23, 24, 25}}}},
        {"uniaxial material", 3010, "ECC01",
         {{23,
           {{1, "SIGT0"}, {2, "EPST0", 0.0}, {3, "SIGT1"}, {4, "EPST1", 0.00005}, {5, "EPST2", 0.01},
            {6, "SIGC0", 30.0}, {7, "EPSC0", 0.002}, {8, "EPSC1", -0.001}, {9, "ALPHAT1"}, {10, "ALPHAT2"},
            {11, "ALPHAC"}, {12, "ALPHACU"}, {13, "BETAT"}, {14, "BETAC"}},
           {0, 19}}}},
        {"uniaxial material", 14, "ENTMaterial", {{2, {{1, "E"}}, {0}}}},
        {"uniaxial material", 8, "EPPGapMaterial",
         {{9, {{2, "E", 0.0}, {3, "fy"}, {4, "gap"}, {5, "eta", 1.0}}, {0, 8}}}},
        {"uniaxial material", 1973, "Elastic2Material", {{6, {{1, "E"}, {2, "eta"}}, {0, 3}}}},
        {"uniaxial material", 46, "ElasticBilin",
         {{8, {{1, "E1P"}, {2, "E1N"}, {3, "E2P"}, {4, "E2N"}, {5, "eps2P", -0.002}, {6, "eps2N", 0.001}}, {0}}}},
        {"uniaxial material", 1, "ElasticMaterial", {{3, {{1, "E"}, {2, "eta"}}, {0}}}},
        {"uniaxial material", 4600, "ElasticMultiLinear",
         {{5, {}, {0, 1, 2, 3}}, {8, {{1, "strain point", -0.02}, {3, "strain point", 0.001}}, {}}}},
        {"uniaxial material", 2, "ElasticPPMaterial",
         {{9, {{2, "E", 0.0}, {3, "ezero"}, {4, "fyp", -58.0}, {5, "fyn", 58.0}}, {0}}}},
        {"uniaxial material", 6, "HardeningMaterial",
         {{12, {{1, "E", 0.0}, {2, "sigmaY", -10.0}, {3, "H_iso"}, {4, "H_kin"}, {5, "eta", -1.0}}, {0}}}},
        {"uniaxial material", 39, "ImpactMaterial",
         {{8, {{1, "K1"}, {2, "K2"}, {3, "Delta_y", 0.001}, {4, "gap", 0.0}}, {0}}}},
        {"uniaxial material", 47, "InitStrainMaterial", {{1, {{0, "eps0"}}, {}}}},
        {"uniaxial material", 48, "InitStressMaterial", {{2, {{1, "sig0"}}, {}}}},
        {"uniaxial material", 1011, "PlasticDamageMaterial",
         {{23,
           {{11, "Ec", 0.0}, {12, "Ft", -0.1}, {13, "Fc", 0.0}, {14, "ft_max", -3.0}, {15, "fcy", 20.0},
            {16, "fc", -10.0}, {17, "Ktcr"}, {18, "relax", -0.3}},
           {22}}}},
        {"uniaxial material", 2001, "SluvanMaterial",
         {{12, {{3, "E", 0.0}, {4, "sigY", -2.0}, {5, "Hiso"}, {6, "Hkin"}}, {11}}}},
        {"uniaxial material", 50, "Maxwell", {{8, {{1, "K"}, {2, "C"}, {3, "Alpha", -0.6}, {4, "Length", -1.0}}, {0}}}},
        {"uniaxial material", 16, "MinMaxMaterial", {{3, {{0, "minStrain"}, {1, "maxStrain"}}, {2}}}},
        {"uniaxial material", 3, "ParallelMaterial", {}},
        {"uniaxial material", 11, "PathIndependentMaterial", {}},
        {"uniaxial material", 12, "SeriesMaterial", {{8, {{4, "tolerance", 0.0}}, {0, 1, 2, 3}}}},
        {"uniaxial material", 35457, "SmoothPSConcrete",
         {{20,
           {{1, "fc", 0.0}, {2, "eps0", -0.002}, {3, "fu", 0.0}, {4, "epsu", 0.001}, {5, "eta", -0.2},
            {19, "Ec", 10000.0}},
           {0, 13}}}},
        {"uniaxial material", 26, "Steel02",
         {{23,
           {{0, "fy", 0.0}, {1, "E", 0.0}, {2, "b", 1.0}, {3, "R0", 0.0}, {4, "cR1"}, {5, "cR2", -0.0}, {6, "a1"},
            {7, "a2", 0.0}, {8, "a3"}, {9, "a4", -1.0}, {22, "sigInit"}},
           {17, 21}}}},
        {"uniaxial material", 23, "Steel03",
         {{25,
           {{1, "fy", -50.0}, {2, "E0", 0.0}, {3, "b", 1.0}, {4, "r", 0.0}, {5, "cR1"}, {6, "cR2"}, {7, "a1"},
            {8, "a2", 0.0}, {9, "a3"}, {10, "a4", -1.0}},
           {0, 15}}}},
        {"uniaxial material", 1989, "SteelMP",
         {{20,
           {{1, "fy", 0.0}, {2, "E0", -29000.0}, {3, "b", 1.0}, {4, "r", 0.0}, {5, "CR1"}, {6, "CR2", 0.0}, {7, "a1"},
            {8, "a2"}},
           {0, 11}}}},
        {"uniaxial material", 102, "UniaxialJ2Plasticity",
         {{14, {{1, "E", 0.0}, {2, "sigmaY", -1.0}, {3, "Hiso"}, {4, "Hkin"}}, {0}}}},
        {"uniaxial material", 9, "ViscousMaterial", {{5, {{1, "C"}, {2, "alpha", -0.5}, {4, "minVel", 0.0}}, {0}}}},
        {"uniaxial material", 24, "ReinforcingSteel",
         {{215,
           {{211, "fy", 0.0}, {212, "fu", 50.0}, {213, "Es", 0.0}, {24, "Esh", -1000.0}, {17, "esh", 0.001},
            {214, "eult", 0.005}, {1, "r", 1.5}, {2, "gama", -1.0}, {3, "beta"}, {20, "a1"}, {21, "hardening limit"}, {30, "Cf", -1.0},
            {32, "fatigue degradation", -1.0},
            {29, "lsr"}, {69, "RC1"}, {70, "RC2"}, {71, "RC3"}},
           {0, 4, 33, 34, 35, 42, 204, 209, 210}}}},
        {"uniaxial material", 53, "ConfinedConcrete01",
         {{13, {{1, "fpc", 30.0}, {2, "epsc0", 0.002}, {3, "fpcu", 1.0}, {4, "epscu", 0.01}, {11, "E0", 0.0}},
           {0, 12}}}},
        {"uniaxial material", 7, "HystereticMaterial",
         {{27,
           {{1, "mom1p"}, {2, "rot1p", -0.01}, {3, "mom2p"}, {4, "rot2p", 0.005}, {5, "mom3p"}, {6, "rot3p", 0.015},
            {7, "mom1n"}, {8, "rot1n", 0.0}, {9, "mom2n"}, {10, "rot2n", -0.005}, {11, "mom3n"},
            {12, "rot3n", -0.01}, {13, "pinchX"}, {14, "pinchY"}, {15, "damfc1"}, {16, "damfc2"},
            {17, "beta", -0.2}},
           {0, 23}}}},
        {"uniaxial material", 1972, "LimitStateMaterial",
         {{41,
           {{1, "mom1p"}, {2, "rot1p", 0.0}, {4, "rot2p", 0.005}, {8, "rot1n", 0.01}, {12, "rot3n", -0.01},
            {13, "pinchX"}, {14, "pinchY"}, {15, "damfc1"}, {16, "damfc2"}, {17, "beta", -1.0},
            {29, "built mom1p"}, {30, "built rot1p", -0.01}, {32, "built rot2p", 0.0}, {36, "built rot1n", 0.5},
            {40, "built rot3n", 0.0}},
           {0, 23, 28}}}},
        {"uniaxial material", 2007, "Bilin",
         {{250,
           {{1, "Ke", 0.0}, {2, "As"}, {3, "AsNeg"}, {4, "My_pos", -10.0}, {5, "My_neg", 10.0}, {6, "LamdaS"},
            {7, "LamdaK"}, {8, "LamdaA"}, {9, "LamdaD"}, {10, "Cs"}, {11, "Ck"}, {12, "Ca"}, {13, "Cd"},
            {14, "Thetap_pos"}, {15, "Thetap_neg"}, {16, "Thetapc_pos", 0.0}, {17, "Thetapc_neg", -0.1}, {18, "K"},
            {19, "KNeg"}, {20, "Thetau_pos"}, {21, "Thetau_neg"}, {22, "PDPlus"}, {23, "PDNeg"}},
           {0, 34, 35, 36, 37, 38, 39, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61,
            239, 240, 246, 247, 248, 249}}}},
        {"uniaxial material", 20, "FatigueMaterial",
         {{28, {{15, "Dmax", 1.5}, {16, "E0", 0.0}, {17, "m", 0.0}, {18, "min"}, {19, "max"}}, {7, 8, 9, 13, 20, 21}}}},
        {"uniaxial material", 38, "HyperbolicGapMaterial",
         {{19, {{2, "Kmax", 0.0}, {3, "Kur", 0.0}, {4, "Rf"}, {5, "Fult", 50.0}, {6, "gap", 0.0}}, {0}}}},
        {"uniaxial material", 41, "TARNMaterial",
         {{28,
           {{1, "F0", 0.0}, {2, "FI"}, {3, "dU", -2.0}, {4, "S0", 0.0}, {5, "R1"}, {6, "R2", 0.05}, {7, "R3", 0.0},
            {8, "R4"}, {9, "alpha"}, {10, "beta", 0.0}},
           {0, 14, 15, 16, 17}}}},
        {"uniaxial material", 10, "BackboneMaterial", {{1, {}, {}}}},
        // the panels' constituents
        {"uniaxial material", 43, "ConcreteZ01",
         {{24,
           {{1, "fpc", 30.0}, {2, "epsc0", 0.002}, {3, "zeta"}, {4, "eta"}, {5, "lateralStrain"}, {20, "D", 0.0},
            {21, "descendingPower"}, {22, "zetaFactor"}, {23, "fiveToTwoStrain"}},
           {0, 6, 7}}}},
        {"uniaxial material", 42, "ConcreteL01", {{24, {{1, "fpc", 0.0}, {2, "epsc0", 0.0}}, {0, 6, 7}}}},
        {"uniaxial material", 45, "SteelZ01",
         {{150,
           {{1, "fy", 0.0}, {2, "E0", -200000.0}, {3, "fpc", -30.0}, {4, "rou", 0.001}, {5, "ac", 0.0},
            {6, "rc", -1.0}},
           {0, 9, 10, 139, 140}}}},
        {"uniaxial material", 44, "TendonL01",
         {{151,
           {{1, "fpy", 0.0}, {2, "Eps", 0.0}, {3, "fpu", -1860.0}, {4, "rou"}, {5, "epsp", -1.0}, {6, "ac", 0.0},
            {7, "rc", 0.0}},
           {0, 10, 11, 140, 141}}}},
        // the soil springs
        {"uniaxial material", 205, "PySimple1",
         {{40, {{2, "pult", 0.0}, {3, "y50", -0.01}, {4, "drag"}, {5, "dashpot"}}, {0, 1}}}},
        {"uniaxial material", 210, "PySimple2",
         {{40, {{2, "pult", -100.0}, {3, "y50", 0.0}, {4, "drag"}, {5, "dashpot"}}, {0, 1}}}},
        {"uniaxial material", 206, "TzSimple1", {{21, {{2, "tult", 0.0}, {3, "z50", 0.0}, {4, "dashpot"}}, {0, 1}}}},
        {"uniaxial material", 211, "TzSimple2", {{21, {{2, "tult", -1.0}, {3, "z50", -1.0}, {4, "dashpot"}}, {0, 1}}}},
        {"uniaxial material", 207, "QzSimple1",
         {{39, {{2, "Qult", 0.0}, {3, "z50", 0.0}, {4, "suction"}, {5, "dashpot"}}, {0, 1}}}},
        {"uniaxial material", 212, "QzSimple2",
         {{39, {{2, "Qult", -1.0}, {3, "z50", -0.01}, {4, "suction"}, {5, "dashpot"}}, {0, 1}}}},
        {"uniaxial material", 49, "pyZORV", {{21, {{2, "pult", 0.0}, {3, "y50", 0.0}, {4, "Cd", -1.0}}, {0, 1}}}},
        // the backbones, each inside a Backbone material
        {"uniaxial material", 10, "ArctangentBackbone",
         {{5, {{1, "K1"}, {2, "gammaY", -0.01}, {3, "alpha", -0.5}}, {0}, false, MemoryDatastore::Vectors, 7}},
         onBackbone<ArctangentBackbone>(10.0, 0.01, 0.5)},
        {"uniaxial material", 10, "ManderBackbone",
         {{4, {{1, "fpc", -30.0}, {2, "epsc", 0.0}, {3, "Ec", 10000.0}}, {0}, false, MemoryDatastore::Vectors, 7}},
         onBackbone<ManderBackbone>(30.0, 0.002, 25000.0)},
        {"uniaxial material", 10, "RaynorBackbone",
         {{8,
           {{1, "Es", 0.0}, {2, "fy"}, {3, "fsu"}, {4, "Epsilonsh"}, {5, "Epsilonsm"}, {6, "C1", -1.0}, {7, "Ey"}},
           {0},
           false,
           MemoryDatastore::Vectors,
           7}},
         onBackbone<RaynorBackbone>(29000.0, 60.0, 90.0, 0.01, 0.1, 2.0, 100.0)},
        {"uniaxial material", 10, "ReeseSandBackbone",
         {{6, {{1, "kx"}, {2, "ym", 0.0}, {3, "pm"}, {4, "yu", 0.01}, {5, "pu"}},
          {0}, false, MemoryDatastore::Vectors, 7}},
         onBackbone<ReeseSandBackbone>(1000.0, 0.01, 5.0, 0.05, 8.0)},
        {"uniaxial material", 10, "ReeseSoftClayBackbone",
         {{4, {{1, "pu"}, {2, "y50", 0.0}, {3, "n", -1.0}}, {0}, false, MemoryDatastore::Vectors, 7}},
         onBackbone<ReeseSoftClayBackbone>(10.0, 0.01, 2.5)},
        {"uniaxial material", 10, "ReeseStiffClayBelowWS",
         {{5, {{1, "Esi", 0.0}, {2, "y50", 0.0}, {3, "As", 0.0}, {4, "Pc"}}, {0}, false, MemoryDatastore::Vectors, 7}},
         onBackbone<ReeseStiffClayBelowWS>(1000.0, 0.01, 0.5, 20.0)},
        {"uniaxial material", 10, "TrilinearBackbone",
         {{10,
           {{1, "e1", 0.0}, {2, "e2", 0.001}, {3, "e3", 0.01}, {4, "s1"}, {5, "s2"}, {6, "s3"}, {7, "E1", 123.0},
            {8, "E2", 123.0}, {9, "E3", 123.0}},
           {0},
           false,
           MemoryDatastore::Vectors,
           7}},
         onBackbone<TrilinearBackbone>(0.001, 10.0, 0.01, 15.0, 0.05, 20.0)},
        {"uniaxial material", 10, "TrilinearBackbone",
         {{10, {{7, "E1", 123.0}, {8, "E2", 123.0}, {9, "E3", 123.0}}, {0}, false, MemoryDatastore::Vectors, 7}},
         onBackbone<TrilinearBackbone>(0.001, 10.0, 0.05, 20.0)},
        {"uniaxial material", 52, "SelfCenteringMaterial",
         {{28,
           {{1, "k1", -1000.0}, {2, "k2"}, {3, "ActF"}, {4, "beta"}, {5, "rBear"}, {6, "SlipDef"}, {7, "BearDef"}},
           {0}}}},
        // ---- multi-dimensional materials
        {"ND material", 11, "ElasticIsotropicPlaneStrain2D", {{7, {{1, "E"}, {2, "v", 0.5}, {3, "rho"}}, {0}}}},
        {"ND material", 12, "ElasticIsotropicPlaneStress2D", {{7, {{1, "E"}, {2, "v", -1.0}, {3, "rho"}}, {0}}}},
        {"ND material", 16, "ElasticIsotropicThreeDimensional", {{10, {{1, "E"}, {2, "v", 0.7}, {3, "rho"}}, {0}}}},
        {"ND material", 13, "ElasticIsotropicMaterial", {{4, {{1, "E"}, {2, "v", 0.5}, {3, "rho"}}, {0}}}},
        {"ND material", 14, "ElasticIsotropicMaterial", {{4, {{1, "E"}, {2, "v", -1.5}, {3, "rho"}}, {0}}}},
        {"ND material", 15, "ElasticIsotropicMaterial", {{4, {{1, "E"}, {2, "v", 0.5}, {3, "rho"}}, {0}}}},
        {"ND material", 18, "ElasticIsotropicMaterial", {{4, {{1, "E"}, {2, "v", 0.5}, {3, "rho"}}, {0}}}},
        {"ND material", 3005, "J2Plasticity", {j2Record(19), {99, {}, {}}}},
        {"ND material", 3006, "J2Plasticity", {j2Record(20), {99, {}, {}}}},
        {"ND material", 3007, "J2Plasticity", {j2Record(19), {99, {}, {}}}},
        {"ND material", 3009, "J2Plasticity", {j2Record(19), {99, {}, {}}}},
        {"ND material", 3010, "J2Plasticity", {j2Record(20), {99, {}, {}}}},
        {"ND material", 6003, "ConcreteS",
         {{13, {{1, "E", 0.0}, {2, "nu", 1.0}, {3, "fc", -30.0}, {4, "ft", 0.0}, {5, "Es", -3000.0}}, {0}}}},
        {"ND material", 6004, "PlaneStressUserMaterial",
         {{62,
           {{46, "fc", 0.0}, {47, "ft"}, {48, "fcu"}, {49, "eps0", 0.0}, {50, "epscu", -0.002}, {51, "etu", 5.0e-5},
            {52, "beta"}},
           {}}}},
        {"ND material", 1001, "QuarnMaterial01", {{9, {{0, "E", 0.0}, {1, "nu", 0.5}}, {}}}},
        {"ND material", 1002, "QuarnMaterial02",
         {{28,
           {{14, "K", 0.0}, {15, "G", -1.0}, {16, "muK"}, {17, "muG"}, {18, "lamK", 0.0}, {19, "lamG", -1.0},
            {20, "theta"}},
           {}}}},
        {"ND material", 1003, "QuarnMaterial03",
         {{18, {{7, "K", -1.0}, {8, "G", 0.0}, {9, "sigY", -250.0}, {10, "Hiso"}}, {}}}},
        {"ND material", 14001, "ContactMaterial2D", {{16, {{1, "mu"}, {2, "G"}, {3, "c"}, {4, "t"}}, {0, 9, 14, 15}}}},
        {"ND material", 14002, "ContactMaterial3D",
         {{28, {{1, "mu"}, {2, "G", 0.0}, {3, "c"}, {4, "t"}, {16, "stage G", -1000.0}}, {0, 10, 23}}}},
        {"ND material", 2000, "PlaneStressMaterial", {{3, {}, {}}}},
        {"ND material", 2001, "PlateFiberMaterial", {{1, {}, {}}}},
        {"ND material", 2002, "BeamFiberMaterial", {{3, {}, {}}}},
        {"ND material", 2003, "PlaneStrainMaterial", {}},
        // the soils
        {"ND material", 14003, "DruckerPrager", {druckerPragerRecord()}},
        {"ND material", 14004, "DruckerPrager", {druckerPragerRecord()}},
        {"ND material", 14008, "BoundingCamClay", {camClayRecord()}},
        {"ND material", 14009, "BoundingCamClay", {camClayRecord()}},
        {"ND material", 14012, "ManzariDafalias", {manzariRecord()}},
        {"ND material", 14013, "ManzariDafalias", {manzariRecord()}},
        {"ND material", 101, "PressureDependMultiYield",
         {{246,
           {{0, "rho", -1.0}, {1, "e", -0.1}, {2, "refShearModul", 0.0}, {3, "refBulkModul", -1.0},
            {4, "frictionAng", 0.0}, {5, "peakShearStra", 0.0}, {6, "refPress"}, {7, "cohesi", -1.0},
            {8, "pressDependCoe", -0.5}, {9, "phaseTransformAng"}, {10, "contractionParam1"}},
           {22, 23, 26, 137, 139}}}, nullptr, true},
        {"ND material", 102, "PressureIndependMultiYield",
         {{137,
           {{0, "rho"}, {1, "refShearModul", 0.0}, {2, "refBulkModul", -1.0}, {3, "frictionAng", -1.0},
            {4, "peakShearStra", 0.0}, {5, "refPress", 80.0}, {6, "cohesi", -1.0}, {7, "pressDependCoe", -0.5},
            {8, "apexPressure"}},
           {9, 10, 11, 74}}}, nullptr, true},
        {"ND material", 103, "PressureDependMultiYield02",
         {{234,
           {{0, "rho", -1.0}, {1, "e", -0.1}, {2, "refShearModul", 0.0}, {3, "refBulkModul", -1.0},
            {4, "frictionAng", 100.0}, {5, "peakShearStra", 0.0}, {6, "refPress"}, {7, "cohesi", -1.0},
            {8, "pressDependCoe", -0.5}},
           {22, 23, 26, 68}}}, nullptr, true},
        {"ND material", 10284765, "MultiYieldSurfaceClay",
         {{102,
           {{0, "rho", -1.0}, {3, "frictionAng", -1.0}, {4, "peakShearStra", 0.0}, {5, "refPress", 100.0},
            {6, "cohesi", -1.0}, {7, "pressDependCoe", -0.5}, {71, "refShearModul", 0.0},
            {72, "refBulkModul", -1.0}},
           {9, 10, 75}}}, nullptr, true},
        {"ND material", 100, "FluidSolidPorousMaterial",
         {{10, {{3, "combinedBulkModul", -1.0}, {9, "pAtm"}}, {0, 1, 2, 6, 8}}}, nullptr, true},
        {"ND material", 22, "PressureDependentElastic3D",
         {{21, {{1, "E", 0.0}, {2, "v", 0.5}, {3, "expp"}, {4, "prp", 0.0}, {5, "pop"}, {7, "rho"}}, {0}}}},
        {"ND material", 14011, "InitialStateAnalysisWrapper", {{15, {}, {0, 1, 2}}}},
        {"ND material", 10032, "MultiaxialCyclicPlasticity", {cyclicRecord()}},
        {"ND material", 10033, "MultiaxialCyclicPlasticity", {cyclicRecord()}},
        {"ND material", 10034, "MultiaxialCyclicPlasticity", {cyclicRecord()}},
        // the panels, of 8, 10, 12 and 15 parameters
        {"ND material", 104, "ReinforcedConcretePlaneStress", {panelRecord(8)}},
        {"ND material", 105, "FAReinforcedConcretePlaneStress", {panelRecord(8)}},
        {"ND material", 106, "FAFourSteelRCPlaneStress", {panelRecord(12)}},
        {"ND material", 107, "RAFourSteelRCPlaneStress", {panelRecord(12)}},
        {"ND material", 108, "PrestressedConcretePlaneStress", {panelRecord(10)}},
        {"ND material", 109, "FAPrestressedConcretePlaneStress", {panelRecord(10)}},
        {"ND material", 110, "FAFourSteelPCPlaneStress", {panelRecord(15)}},
        {"ND material", 111, "RAFourSteelPCPlaneStress", {panelRecord(15)}},
        {"ND material", 6001, "PlateRebarMaterial", {{6, {{0, "angle"}}, {}}}},
        {"ND material", 6002, "PlateFromPlaneStressMaterial", {{6, {{0, "gmod"}}, {}}}},
        // ---- sections and fibers
        {"section", 3, "ElasticSection2d", {{6, {{1, "E"}, {2, "A"}, {3, "Iz"}}, {0}}}},
        {"section", 4, "ElasticSection3d",
         {{11, {{1, "E"}, {2, "A"}, {3, "Iz"}, {4, "Iy"}, {5, "G"}, {6, "J"}}, {0}}}},
        {"section", 33, "ElasticShearSection2d",
         {{9, {{1, "E"}, {2, "A"}, {3, "Iz"}, {4, "G", 0.0}, {5, "alpha", -0.833}}, {0}}}},
        {"section", 34, "ElasticShearSection3d",
         {{14, {{1, "E"}, {2, "A"}, {3, "Iz"}, {4, "Iy"}, {5, "G"}, {6, "J"}, {7, "alpha", 0.0}}, {0}}}},
        {"section", 1976, "ElasticTubeSection3d", {{9, {{1, "E"}, {2, "d"}, {3, "tw", 5.0}, {4, "G"}}, {0}}}},
        {"section", 5, "GenericSection1d", {}},
        {"section", 7, "SectionAggregator", {}},
        {"section", 16, "Bidirectional", {{12, {{1, "E"}, {2, "sigY", -1.0}, {3, "Hiso"}, {4, "Hkin"}}, {0, 10, 11}}}},
        {"section", 18, "Isolator2spring",
         {{33,
           {{1, "tol"}, {2, "k1"}, {3, "Fy"}, {4, "k2", 20.0}, {5, "kv", 0.0}, {6, "hb", 0.0}, {7, "Pe", -1.0}, {8, "Po"}},
           {0, 12}}}},
        {"section", 9, "FiberSection2d", {{12, {}, {}}}},
        {"section", 10, "FiberSection3d", {{18, {}, {}}}},
        {"section", 11, "FiberSectionGJ", {{4, {{2, "GJ", 0.0}}, {0, 1, 3}}, {12, {}, {}}}},
        {"section", 13, "ElasticPlateSection", {{4, {{1, "E", 0.0}, {2, "nu", 1.0}, {3, "h", 0.0}}, {0}}}},
        {"section", 14, "ElasticMembranePlateSection",
         {{5, {{1, "E", -1.0}, {2, "nu", -1.0}, {3, "h", -0.15}, {4, "rho h", -1.0}}, {0}}}},
        {"section", 15, "MembranePlateFiberSection", {{1, {{0, "h", 0.0}}, {}}}},
        {"section", 36, "LayeredShellFiberSection",
         {{7, {{3, "layer weight", -0.5}, {6, "h", 0.0}}, {}}}},
        // parts no broker family makes: a wall's section inside its element, the rules that lay out
        // fiber sections (their refusals name their database tags)
        {"section", 0, "FiberSection2dInt",
         {{40, {}, {}}, {216, {{0, "t1", 0.0}, {1, "t2", -0.2}, {2, "t3", 0.0}}, {}, false}},
         wallSection,
         false,
         [] { return static_cast<MovableObject *>(new FiberSection2dInt()); }},
        {"section", 0, "RCSectionIntegration",
         {{9, {{0, "d"}, {1, "b"}, {2, "Atop"}, {3, "Aside"}, {4, "cover"}, {8, "Abottom"}}, {5, 6, 7}, true,
           MemoryDatastore::Vectors, objectDbTag}},
         [] {
             // The last three arguments are whole numbers the record keeps as doubles, and 5, 6
             // and 7 are the entries the row skips. The form built from zeros further down is
             // merely a shell: recvSelf has to fill it before it means anything.
             return static_cast<MovableObject *>(new RCSectionIntegration(0.5, 0.3, 1e-3, 1e-3, 5e-4, 0.04, 10, 2, 3));
         },
         false,
         [] { return static_cast<MovableObject *>(new RCSectionIntegration(0, 0, 0, 0, 0, 0, 0, 0, 0)); }},
        {"section", 0, "WideFlangeSectionIntegration",
         {{6, {{0, "d"}, {1, "tw"}, {2, "bf"}, {3, "tf"}}, {4, 5}, true, MemoryDatastore::Vectors, objectDbTag}},
         [] { return static_cast<MovableObject *>(new WideFlangeSectionIntegration(0.4, 0.01, 0.2, 0.015, 8, 2)); },
         false,
         [] { return static_cast<MovableObject *>(new WideFlangeSectionIntegration(0, 0, 0, 0, 0, 0)); }},
        {"fiber", 1, "UniaxialFiber2d", {{2, {{0, "area"}, {1, "yLoc"}}, {}}}},
        {"fiber", 2, "UniaxialFiber3d", {{3, {{0, "area"}, {1, "yLoc"}, {2, "zLoc"}}, {}}}},
    };
    return table;
}

// The family has to come first because class tags are unique only within one: 11 is
// PathIndependentMaterial among the uniaxial materials, ElasticIsotropicPlaneStrain2D among the ND
// materials and FiberSectionGJ among the sections. The caller owns the object returned.
MovableObject *emptyOf(FEM_ObjectBroker &broker, const std::string &family, int classTag) {
    if (family == "uniaxial material")
        return broker.getNewUniaxialMaterial(classTag);
    if (family == "ND material")
        return broker.getNewNDMaterial(classTag);
    if (family == "section")
        return broker.getNewSection(classTag);
    if (family == "fiber")
        return broker.getNewFiber(classTag);
    return nullptr;
}

// The pointer leads into the list of roundTripCases(), so the caller must not delete it. Null
// means that no case has this pair; the refusal test stops on that, while the sweep passes over
// the row.
const RoundTripCase *roundTripCaseOf(const std::string &family, int classTag) {
    for (const RoundTripCase &c : roundTripCases())
        if (c.family == family && c.classTag == classTag)
            return &c;
    return nullptr;
}

// The stored entries of one record of the object (null when there is none, or several).
double *locate(MemoryDatastore &store, const RecordLayout &r) {
    // The object's own database tag is known, so its record can be asked for by key. The pointer
    // returned here or below leads into the store's memory: a write through it changes what the
    // next recvSelf reads.
    if (r.own)
        return r.kind == MemoryDatastore::Vectors ? store.vector(objectDbTag, commit, r.size)
                                                  : store.matrix(objectDbTag, commit, r.size);
    // A part's database tag is not known to the test, so all records are scanned for one with the
    // right kind, size and commit that is not under the object's own tag.
    double *found = nullptr;
    for (auto &entry : store.records->doubles) {
        const auto &key = entry.first;
        if (std::get<0>(key) == r.kind && std::get<1>(key) == r.size && std::get<2>(key) == commit &&
            std::get<3>(key) != objectDbTag && !entry.second.empty()) {
            // With two candidates there is no telling which belongs to the part the row describes.
            // Null makes the caller's assertion fail, where picking one could forge the wrong
            // record and blame the wrong class.
            if (found != nullptr)
                return nullptr;
            found = entry.second.data();
        }
    }
    return found;
}

// A negative rc is a refusal. The messages are whatever recvSelf wrote to the standard error
// stream, empty when it wrote nothing.
struct Received {
    int rc;
    std::string messages;
};

// Plays the receiving process: it makes an empty object, gives it the sender's database tag and
// lets it read the store. Without kept the object is destroyed on return; with it the caller gets
// the object even after a refusal, and so has to look at rc before using it.
Received receive(const Layout &l, MemoryDatastore &store, FEM_ObjectBroker &broker, int classTag,
                 std::unique_ptr<MovableObject> *kept = nullptr) {
    std::unique_ptr<MovableObject> fresh(l.empty != nullptr ? l.empty() : emptyOf(broker, l.family, classTag));
    if (fresh == nullptr)
        return {0, "no empty object for the class tag"};
    // This must come before recvSelf, which looks its records up under the object's own database
    // tag. Without it the object would ask for records that were never written.
    fresh->setDbTag(objectDbTag);
    // The capture surrounds the one call, so the text belongs to this object alone. googletest
    // allows a single stderr capture at a time, so a caller must have closed its own before coming
    // here.
    testing::internal::CaptureStderr();
    const int rc = fresh->recvSelf(commit, store, broker);
    Received r{rc, testing::internal::GetCapturedStderr()};
    if (kept != nullptr)
        *kept = std::move(fresh);
    return r;
}

// The refusal names the field: "stored <field> <value>" or, for an entry of a list,
// "stored <field>(<entry>) <value>".
bool namesField(const std::string &messages, const std::string &refusal) {
    // Goes on past a match that turns out to be a longer name. When "stored fc" is sought, "stored
    // fcu nan" matches at first, but the next character is 'u', so the search moves on; "stored fc
    // nan" is followed by a space and counts.
    for (size_t at = messages.find(refusal); at != std::string::npos; at = messages.find(refusal, at + 1)) {
        // A match at the very end of the text has no next character. The '\0' stands in for it,
        // which is neither a space nor a bracket, so a name without a value behind it is not
        // accepted.
        const char next = at + refusal.size() < messages.size() ? messages[at + refusal.size()] : '\0';
        if (next == ' ' || next == '(')
            return true;
    }
    return false;
}

bool sameRecords(const MemoryDatastore::Records &a, const MemoryDatastore::Records &b) {
    // The equal number of entries is what lets the loop below run over a alone: if each key of a
    // is also in b and the counts agree, b can hold no additional record.
    if (a.ints != b.ints || a.doubles.size() != b.doubles.size())
        return false;
    for (const auto &entry : a.doubles) {
        auto it = b.doubles.find(entry.first);
        if (it == b.doubles.end() || it->second.size() != entry.second.size())
            return false;
        // Values are compared for exact equality, without a tolerance, because a stored double
        // should come back unchanged. Two NaNs in the same place count as equal, which a plain ==
        // would deny; 0.0 and -0.0 count as equal as well.
        for (size_t i = 0; i < entry.second.size(); i++)
            if (!(entry.second[i] == it->second[i]) && !(std::isnan(entry.second[i]) && std::isnan(it->second[i])))
                return false;
    }
    return true;
}

}  // namespace

// Every class of the material, section and fiber families that the broker rebuilds has a layout.
TEST(ForgedMaterialValueBadInput, EveryMaterialClassWithARecordHasALayout) {
    // A set, because several rows may share one pair: the backbone rows all carry uniaxial class
    // tag 10, that of the material around them.
    std::set<std::pair<std::string, int>> covered;
    for (const Layout &l : layouts())
        covered.insert({l.family, l.classTag});
    FEM_ObjectBrokerAllClasses broker;
    // The check runs from the broker to the table. A class newly registered in one of the four
    // families fails here until it gets a row, while a row whose tag the broker does not list,
    // such as the parts with tag 0, goes unreported.
    for (const auto &entry : broker.listClasses()) {
        if (entry.first != "uniaxial material" && entry.first != "ND material" && entry.first != "section" &&
            entry.first != "fiber")
            continue;
        EXPECT_TRUE(covered.count(entry)) << entry.first << " " << entry.second << " has no layout";
    }
}

// For each row the test sends one object, proves that the untouched records can be received, and
// then spoils one entry at a time. The clean pass has to come first: without it a class that
// refused everything would satisfy all the expectations that follow.
TEST(ForgedMaterialValueBadInput, StoredValuesTheCommandsRefuseAreRefusedNamingTheField) {
    FEM_ObjectBrokerAllClasses broker;
    // These count entries, not restores: a parameter is counted once although it is tried with two
    // values. They feed the line printed at the end and decide nothing.
    int parameterSlots = 0, stateSlots = 0;
    for (const Layout &l : layouts()) {
        SCOPED_TRACE(l.className);
        std::function<MovableObject *()> make = l.make;
        if (make == nullptr) {
            const RoundTripCase *c = roundTripCaseOf(l.family, l.classTag);
            // An ASSERT leaves the whole test function, so a row without a builder also keeps the
            // rows after it from running. SCOPED_TRACE above adds the class name to the report.
            ASSERT_NE(c, nullptr) << "no round-trip case to build it";
            make = c->make;
        }
        Domain domain;
        MemoryDatastore store(domain, broker);
        std::unique_ptr<MovableObject> sent(make());
        ASSERT_NE(sent, nullptr);
        // The tag is set before sending, since the records are filed under it. A default tag here
        // would put them where neither receive() nor locate() looks.
        sent->setDbTag(objectDbTag);
        ASSERT_GE(sent->sendSelf(commit, store), 0);
        const int classTag = sent->getClassTag();
        const TaggedObject *tagged = dynamic_cast<TaggedObject *>(sent.get());
        // The refusal names the object's tag, so the expected text needs it. An object that is no
        // TaggedObject gets 0 here; a row whose refusals give some other number says so through
        // partTag.
        const int tag = tagged != nullptr ? tagged->getTag() : 0;
        // Taken before anything is spoiled. Assigning it back to the store before each forgery
        // keeps the trials apart, so a refusal can be put down to the single entry changed last.
        const MemoryDatastore::Records clean = *store.records;

        // the clean record comes back whole: the received object writes the same records
        {
            std::unique_ptr<MovableObject> received;
            const Received r = receive(l, store, broker, classTag, &received);
            ASSERT_GE(r.rc, 0) << r.messages;
            Domain other;
            // The received object writes to a store of its own, so the records being compared
            // cannot be the ones it was read from. It still has the database tag receive() gave it
            // and uses the same commit, so the keys can agree too.
            MemoryDatastore again(other, broker);
            ASSERT_GE(received->sendSelf(commit, again), 0);
            // A rowed class stores a table row number that differs between the sent and the
            // received object although both describe the same material. Comparing records would
            // then fail for no good reason, so the printed forms are compared.
            if (l.rowed)
                EXPECT_EQ(exactPrint(*received), exactPrint(*sent));
            else
                EXPECT_TRUE(sameRecords(*again.records, clean)) << "the received object writes another record";
        }

        for (const RecordLayout &r : l.records) {
            SCOPED_TRACE("record of " + std::to_string(r.size));
            // For a ManderBackbone this gives "WARNING ManderBackbone::recvSelf() - 7: stored ",
            // and the field name is appended below. Class, tag and field thus have to stand in one
            // message, not scattered over several.
            const std::string refusal = "WARNING " + l.className + "::recvSelf() - " +
                                        std::to_string(r.partTag < 0 ? tag : r.partTag) + ": stored ";
            ASSERT_NE(locate(store, r), nullptr) << "the record is not in the store";
            // Starts with the entries that are not doubles and gains each parameter as it is
            // tried. The state loop must therefore come after the parameter loop, or it would
            // treat parameters as state.
            std::set<int> skipped(r.notDoubles.begin(), r.notDoubles.end());
            for (const Param &p : r.parameters) {
                skipped.insert(p.index);
                parameterSlots++;
                // ManderBackbone's fpc is tried with NaN and then -30.0; TrilinearBackbone's s1,
                // which has no outside value, with NaN and then +inf. Both halves are needed: a
                // range check written as "x <= 0" lets NaN through, and a finiteness check lets
                // -30.0 through.
                for (double v : {notANumber, std::isnan(p.outside) ? inf : p.outside}) {
                    SCOPED_TRACE(std::string(p.field) + " = " + std::to_string(v));
                    *store.records = clean;
                    // Looked up anew after each reset, because assigning the clean records may
                    // replace the memory an earlier pointer led to.
                    double *data = locate(store, r);
                    ASSERT_NE(data, nullptr);
                    // Checked before the write: an index beyond the record would spoil memory that
                    // is not part of it, and the test would go wrong somewhere else.
                    ASSERT_LT(p.index, r.size);
                    data[p.index] = v;
                    const Received got = receive(l, store, broker, classTag);
                    EXPECT_LT(got.rc, 0) << got.messages;
                    EXPECT_TRUE(namesField(got.messages, refusal + p.field))
                        << "wanted \"" << refusal << p.field << " ...\" in: " << got.messages;
                }
            }
            // the state: any entry that is no number
            for (int k = 0; k < r.size; k++) {
                if (skipped.count(k))
                    continue;
                SCOPED_TRACE("state entry " + std::to_string(k));
                stateSlots++;
                *store.records = clean;
                double *data = locate(store, r);
                ASSERT_NE(data, nullptr);
                // State is tried with NaN alone, as commands set no range for it.
                data[k] = notANumber;
                const Received got = receive(l, store, broker, classTag);
                EXPECT_LT(got.rc, 0) << got.messages;
                // For state the class and the tag must be named, but any text may follow "stored
                // ", since the table keeps no names for these entries.
                EXPECT_NE(got.messages.find(refusal), std::string::npos) << got.messages;
            }
        }
    }
    std::printf("forged-value table: %zu classes, %d parameter slots, %d state slots\n", layouts().size(),
                parameterSlots, stateSlots);
}

namespace {

// Drives a received material through a small cycle (a law through strains of +-0.01, a
// multi-dimensional law or a section through the same pattern on each of its components), each
// trial committed; false when the object is none of these.
bool driveThroughACycle(MovableObject &object) {
    // The strain grows, reverses to the other side, returns to zero and then exceeds its earlier
    // peak, so loading, unloading and reloading branches are all entered. The values are absolute
    // strains, not increments.
    static const double path[] = {0.001, 0.004, -0.002, -0.006, 0.0, 0.01};
    // a step of time, for the rate-dependent laws, whatever the tests before left
    const double dtBefore = ops_Dt;
    // ops_Dt is global, so the value set here would reach later tests if it stayed. A fixed step
    // of 0.01 also keeps the outcome from depending on which test ran before.
    ops_Dt = 0.01;
    // The destructor puts the old step back on each way out: the three early returns, the last
    // one, and an exception thrown by a material.
    struct Restore {
        double dt;
        ~Restore() { ops_Dt = dt; }
    } restore{dtBefore};
    if (auto *law = dynamic_cast<UniaxialMaterial *>(&object)) {
        for (double e : path) {
            // The trial must be set before stress and tangent are asked for, and the commit makes
            // the next strain start from this one's history. The results are dropped on purpose:
            // the sweep looks at the floating-point flags that computing them raises.
            law->setTrialStrain(e);
            law->getStress();
            law->getTangent();
            law->commitState();
        }
        return true;
    }
    if (auto *nd = dynamic_cast<NDMaterial *>(&object)) {
        // The material itself says how many components it has, so one loop serves the plane and
        // the three-dimensional forms.
        Vector strain(nd->getOrder());
        for (double e : path) {
            // Even components get a tenth of the path value and odd ones minus a twentieth. At
            // 0.01 that is 0.001 and -0.0005, so the components differ in size and sign and the
            // state is not purely volumetric.
            for (int i = 0; i < strain.Size(); i++)
                strain(i) = (i % 2 == 0 ? e : -0.5 * e) * 0.1;
            nd->setTrialStrain(strain);
            nd->getStress();
            nd->getTangent();
            nd->commitState();
        }
        return true;
    }
    if (auto *section = dynamic_cast<SectionForceDeformation *>(&object)) {
        Vector deformation(section->getOrder());
        for (double e : path) {
            // The same pattern as for the ND materials, applied to section deformations, of which
            // some are curvatures and not strains; the numbers are taken over without regard to
            // units.
            for (int i = 0; i < deformation.Size(); i++)
                deformation(i) = (i % 2 == 0 ? e : -0.5 * e) * 0.1;
            section->setTrialSectionDeformation(deformation);
            section->getStressResultant();
            section->getSectionTangent();
            section->commitState();
        }
        return true;
    }
    // An object of another kind, such as a section integration rule, is left as it was received.
    // The sweep does not look at this result, so for such an object the flags raised while
    // receiving it are what is judged.
    return false;
}

}  // namespace

// A stored parameter of the values at the edges of a double's range (the walk's one-number sweep:
// zeros of both signs, -1, a subnormal, the smallest double, +-1e150, +-1e300) is refused by the
// restore, or the restored object runs through a small cycle without forming a NaN: a restore
// takes only what its command takes.
TEST(ForgedMaterialValueBadInput, SweptStoredParametersAreRefusedOrRunWithoutNaN) {
    // The extremes break different steps of a formula. 1/1e-310 already overflows, since the
    // largest double is about 1.8e308. The square of 1e150 is 1e300 and still fits, but its cube
    // does not, while 1e300 overflows when squared. The two zeros lead to infinities of opposite
    // sign when divided by.
    const double sweep[] = {0.0, -0.0, -1.0, 1e-310, 5e-324, 1e150, -1e150, 1e300, -1e300};
    FEM_ObjectBrokerAllClasses broker;
    // Collected instead of reported on the spot, so one run of the sweep lists each class, field
    // and value that failed.
    std::vector<std::string> faults;
    int runs = 0, refusals = 0;
    for (const Layout &l : layouts()) {
        std::function<MovableObject *()> make = l.make;
        if (make == nullptr) {
            const RoundTripCase *c = roundTripCaseOf(l.family, l.classTag);
            if (c == nullptr)
                continue;
            make = c->make;
        }
        Domain domain;
        MemoryDatastore store(domain, broker);
        std::unique_ptr<MovableObject> sent(make());
        sent->setDbTag(objectDbTag);
        ASSERT_GE(sent->sendSelf(commit, store), 0) << l.className;
        const int classTag = sent->getClassTag();
        const MemoryDatastore::Records clean = *store.records;
        for (const RecordLayout &r : l.records)
            for (const Param &p : r.parameters)
                for (double v : sweep) {
                    // the multi-yield sand's nest comes with its record, sized on the reference
                    // pressure it was built with: another stored reference pressure (one the command
                    // takes and runs with) leaves the stored nest no state of the law
                    if (l.className.rfind("PressureDependMultiYield", 0) == 0 && std::string(p.field) == "refPress")
                        continue;
                    *store.records = clean;
                    // The pointer is fetched after the reset for the same reason as in the test
                    // before, and one value of one parameter is changed. The others keep what the
                    // object was built with, so the sweep does not cover combinations.
                    double *data = locate(store, r);
                    ASSERT_NE(data, nullptr) << l.className;
                    data[p.index] = v;
                    // the flags tell a NaN apart from one that went with leaving the range, so
                    // the trap (when the run arms it) is masked while the record is received and
                    // the restored object runs; the receiving's flags count when it was taken
                    std::unique_ptr<MovableObject> received;
                    // Declared outside the block because it is judged after the block has ended
                    // and the trap is back in its former state.
                    int raised = 0;
                    {
                        // Bound to the block, so the mask is lifted at its end and also when the
                        // continue below leaves it early. Unmasked, an armed trap would stop the
                        // run at the first invalid operation and the flags could not be read.
                        InvalidOperationTrap::Masked masked;
                        // The flags are sticky: once raised they stay up until cleared. Without
                        // this line, one NaN would be charged to each restore after it.
                        FloatingPointFlags::clear();
                        const Received got = receive(l, store, broker, classTag, &received);
                        runs++;
                        // A refusal is a good outcome here, whatever its text; naming the field is
                        // the business of the test before. A refused object is not driven, since
                        // it may be half filled.
                        if (got.rc < 0) {
                            refusals++;
                            continue;
                        }
                        // Materials may print warnings at such extreme values. The text is caught
                        // and dropped so that the report stays readable. This capture can begin
                        // because receive() has already ended its own.
                        testing::internal::CaptureStderr();
                        driveThroughACycle(*received);
                        testing::internal::GetCapturedStderr();
                        // Read after the cycle and before the next clear, so the flags cover both
                        // receiving and running. Division by zero is not among them: 1/0 gives an
                        // infinity without raising the invalid flag.
                        raised = std::fetestexcept(FE_INVALID | FE_OVERFLOW | FE_UNDERFLOW);
                    }
                    // a NaN that went with leaving the range of a double (an overflow, an underflow
                    // then divided by) is refused by the analysis step it happens in; one formed from
                    // numbers within the range is the fault
                    if ((raised & FE_INVALID) && !(raised & (FE_OVERFLOW | FE_UNDERFLOW))) {
                        // Three cases show what gets here. 0.0/0.0 raises the invalid flag alone
                        // and is recorded. 1e300 * 1e300 raises overflow, so a later inf - inf is
                        // excused. An infinity from 1/0 raises neither overflow nor underflow, so
                        // an inf - inf that follows it is recorded.
                        char value[32];
                        std::snprintf(value, sizeof value, "%g", v);
                        faults.push_back(l.className + " " + p.field + " = " + value);
                    }
                }
    }
    std::printf("swept stored parameters: %d restores, %d refused\n", runs, refusals);
    // The lambda is called on the spot to join the list into one text. googletest evaluates the
    // streamed part when the expectation fails, so a passing run does not build it.
    EXPECT_TRUE(faults.empty()) << faults.size() << " restored objects form a NaN:\n" << [&] {
        std::string all;
        for (const std::string &f : faults)
            all += "  " + f + "\n";
        return all;
    }();
}

namespace {

// A spring of Steel01 (fy 60, E0 29000, b 0.02) and one of SelfCentering between fixed node 1 and
// nodes 2 and 3, and a brick of an elastic solid on nodes 11 to 18.
struct SpringModel {
    // The model is filled through a reference and stays where it was created, since the pointers
    // below refer to elements handed to this very Domain.
    Domain domain;
    // Kept to reach the elements and to recognise them again after a restore attempt. They are
    // handed over with addElement, so nothing here deletes them.
    Element *steelSpring = nullptr, *centeringSpring = nullptr, *brick = nullptr;
};

// Nodes are added before the elements that name them by tag. The material tags 5, 6 and 7 reappear
// in the table of forgeries, both to find a record and in the expected message, so they have to be
// changed together.
void buildSprings(SpringModel &m) {
    Domain &d = m.domain;
    // All three nodes lie at 0.0 with one degree of freedom, as springs without length need. Node
    // 1 gets no constraint; it stays put because the test never displaces it.
    for (int i = 1; i <= 3; i++)
        d.addNode(new Node(i, 1, 0.0));
    Vector x(3), y(3);
    // The two vectors orient the springs along the global axes, and direction 0 below selects the
    // first of them, the one the nodes can move in.
    x(0) = 1.0, y(1) = 1.0;
    ID dirs(1);
    dirs(0) = 0;
    Steel01 steel(5, 60.0, 29000.0, 0.02);
    SelfCenteringMaterial centering(6, 1000.0, 100.0, 10.0, 0.5);
    // The arrays point at materials that end with this function while the springs live on in the
    // domain, so each element has to keep a material of its own.
    UniaxialMaterial *first[1] = {&steel}, *second[1] = {&centering};
    m.steelSpring = new ZeroLength(1, 1, 1, 2, x, y, 1, first, dirs);
    m.centeringSpring = new ZeroLength(2, 1, 1, 3, x, y, 1, second, dirs);
    d.addElement(m.steelSpring);
    d.addElement(m.centeringSpring);
    // A unit cube: the four corners at height 0 run round the face, then the four at height 1 in
    // the same order. The brick's connectivity relies on this order; swapping two corners would
    // fold the element over itself.
    const double corner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1},
                                 {0, 1, 1}};
    int brickNodes[8];
    for (int i = 0; i < 8; i++) {
        // Tags 11 to 18 keep clear of the spring nodes 1 to 3. These nodes have three degrees of
        // freedom each, so both kinds of node live in one domain.
        d.addNode(new Node(11 + i, 3, corner[i][0], corner[i][1], corner[i][2]));
        brickNodes[i] = 11 + i;
    }
    ElasticIsotropicThreeDimensional solid(7, 3.0e4, 0.2, 0.0);
    m.brick = new Brick(3, brickNodes, solid);
    d.addElement(m.brick);
}

// The spring force at a displacement of node 2 (node 3 for the second spring).
double springForce(Element &spring, Node &node, double u) {
    // A probe that leaves no trace: it moves the node, reads the force and moves the node back,
    // without a commit in between. The history therefore stays as it was, and a second call with
    // the same displacement must give the same number. The comparisons after the refused restore
    // rest on this.
    Vector du(1);
    du(0) = u;
    node.setTrialDisp(du);
    spring.update();
    // With two nodes of one degree of freedom each the force has two entries, and index 1 is the
    // moved node's. The number is copied out before the update below, which recomputes the element
    // at zero displacement.
    const double force = spring.getResistingForce()(1);
    du(0) = 0.0;
    node.setTrialDisp(du);
    spring.update();
    return force;
}

// The stored entries of the one Vector record of the given size whose first entry is the tag.
double *recordOf(MemoryDatastore &store, int size, int tag) {
    // The materials inside the elements have database tags the test does not know, so their
    // records are recognised by size and by the material tag in entry 0. If several fit, the last
    // one scanned is returned, and spoiling a single one is enough for the restore to meet it.
    // Null means that none fits.
    double *found = nullptr;
    for (auto &entry : store.records->doubles)
        if (std::get<0>(entry.first) == MemoryDatastore::Vectors && std::get<1>(entry.first) == size &&
            !entry.second.empty() && entry.second[0] == tag)
            found = entry.second.data();
    return found;
}

}  // namespace

// A restore whose store holds a value a material's command would refuse is refused, naming the
// material's class, tag and field, and the model that was there goes on unchanged: the bar still
// yields (at 0.01 the spring carries about 64.6, not the 290 of a bar that never yields), the
// self-centering spring still pushes back.
TEST(ForgedMaterialValueBadInput, AModelWithARefusedValueIsNotRestoredAndStaysAsItWas) {
    FEM_ObjectBrokerAllClasses broker;
    // The sizes and indices repeat those of the layouts: 16 with fy at 1 and b at 3 for Steel01,
    // 28 with k1 at 1 for SelfCenteringMaterial, 10 with v at 2 for the elastic solid. They have
    // to follow when a record changes. The message is sought as a part of the output, with the
    // value as the class prints it.
    const struct {
        const char *what;
        int size, tag, index;
        double value;
        const char *message;
    } forgeries[] = {
        {"Steel01 fy NaN", 16, 5, 1, notANumber, "Steel01::recvSelf() - 5: stored fy nan is not finite"},
        {"Steel01 b NaN", 16, 5, 3, notANumber, "Steel01::recvSelf() - 5: stored b nan is not finite"},
        {"SelfCentering k1 negative", 28, 6, 1, -1000.0,
         "SelfCenteringMaterial::recvSelf() - 6: stored k1 -1000 is not in (0, inf)"},
        {"elastic solid of Poisson's ratio 0.5", 10, 7, 2, 0.5,
         "ElasticIsotropicThreeDimensional::recvSelf() - 7: stored v 0.5 is not in (-1, 0.5)"},
    };
    for (const auto &f : forgeries) {
        // Each forgery is read back in two ways: by the datastore that made the commit, and by a
        // second one that merely shares its records. Both have to refuse and leave the model
        // alone.
        for (bool sameDatastore : {false, true}) {
            SCOPED_TRACE(std::string(f.what) + (sameDatastore ? ", rollback" : ", rebuilt"));
            // A new model for each of the eight runs, so that damage done by one restore cannot
            // show up in, or be hidden by, the next.
            SpringModel m;
            buildSprings(m);
            Node *node2 = m.domain.getNode(2), *node3 = m.domain.getNode(3);
            // The forces to compare with later are taken before the commit. Each probe ends at
            // zero displacement, so the state that gets stored is the undeformed one.
            const double steelForce = springForce(*m.steelSpring, *node2, 0.01);
            const double centeringForce = springForce(*m.centeringSpring, *node3, 0.005);
            // Steel01 yields at 60/29000, about 0.00207. Beyond that it hardens with 0.02 * 29000
            // = 580, so at 0.01 the force is 60 + 580 * 0.00793, about 64.6. The check makes sure
            // that the probe reaches beyond yield, where a lost fy or b would show.
            ASSERT_NEAR(steelForce, 64.6, 0.1);
            MemoryDatastore store(m.domain, broker);
            ASSERT_EQ(store.commitState(1), 1);
            double *record = recordOf(store, f.size, f.tag);
            ASSERT_NE(record, nullptr) << "the record to forge was not written";
            // The value goes into the stored copy after the commit, so the live model keeps its
            // good parameters. That is what gives the check on the unchanged model its meaning.
            record[f.index] = f.value;
            // This reader gets the same records, forged value included, but took no part in the
            // commit.
            MemoryDatastore other(m.domain, broker, store.records);
            MemoryDatastore &reader = sameDatastore ? store : other;
            testing::internal::CaptureStderr();
            EXPECT_LT(reader.restoreState(1), 0);
            const std::string messages = testing::internal::GetCapturedStderr();
            EXPECT_NE(messages.find(f.message), std::string::npos) << messages;
            EXPECT_EQ(m.domain.getNumElements(), 3);
            // The addresses are compared, not just the tags. A restore that tore the model down
            // and built an equal one would keep the count and the tags, but the objects would be
            // new ones.
            EXPECT_EQ(m.domain.getElement(1), m.steelSpring);
            EXPECT_EQ(m.domain.getElement(2), m.centeringSpring);
            EXPECT_EQ(m.domain.getElement(3), m.brick);
            EXPECT_EQ(m.domain.getNode(2), node2);
            // Exact equality is intended: the same object with the same history and the same
            // displacement repeats the same arithmetic. Even a small change to the parameters or
            // the committed state would show.
            EXPECT_EQ(springForce(*m.steelSpring, *node2, 0.01), steelForce);
            EXPECT_EQ(springForce(*m.centeringSpring, *node3, 0.005), centeringForce);
        }
    }
}

// The plane-stress user material's routine reads 39 state variables and 7 properties: a record of
// fewer (its counts and values forged to match) is refused, as the command refuses them, instead
// of handing the routine arrays it reads beyond.
TEST(ForgedMaterialValueBadInput, APlaneStressUserRecordOfFewerValuesThanItsRoutineReadsIsRefused) {
    FEM_ObjectBrokerAllClasses broker;
    const RoundTripCase *c = roundTripCaseOf("ND material", 6004);
    ASSERT_NE(c, nullptr);
    // Each pair breaks one limit and respects the other: 40 state variables are enough but 2
    // properties are not, and 7 properties are enough but 10 state variables are not. A check that
    // looked at one count alone would let one of the pairs through.
    for (const auto &counts : {std::make_pair(40, 2), std::make_pair(10, 7)}) {
        SCOPED_TRACE(std::to_string(counts.first) + " state variables, " + std::to_string(counts.second) + " props");
        Domain domain;
        MemoryDatastore store(domain, broker);
        std::unique_ptr<MovableObject> sent(c->make());
        sent->setDbTag(objectDbTag);
        ASSERT_GE(sent->sendSelf(commit, store), 0);
        // The integer record of three holds the two counts that recvSelf sizes its arrays with,
        // the state variables at 1 and the properties at 2. The pointer leads into the store, so
        // the assignments below change what is read back.
        int *head = store.ids(objectDbTag, commit, 3);
        ASSERT_NE(head, nullptr);
        // Both counts are confirmed before they are overwritten, because the reshape below names
        // the old record size in terms of 40 and 7.
        ASSERT_EQ(head[1], 40);
        ASSERT_EQ(head[2], 7);
        head[1] = counts.first;
        head[2] = counts.second;
        // The record of doubles has 6 entries, then the state variables, the properties and 9
        // more: 62 in all, with the first property at 6 + 40 = 46 as in the layout. The pairs
        // shrink it to 57 and 32. It must match the new counts, or the restore would fail for want
        // of a record of the expected size and the check on the counts would go untested.
        ASSERT_TRUE(store.reshape(MemoryDatastore::Vectors, objectDbTag, commit, 6 + 40 + 7 + 9,
                                  6 + counts.first + counts.second + 9));
        std::unique_ptr<MovableObject> fresh(broker.getNewNDMaterial(6004));
        fresh->setDbTag(objectDbTag);
        testing::internal::CaptureStderr();
        EXPECT_LT(fresh->recvSelf(commit, store, broker), 0);
        const std::string messages = testing::internal::GetCapturedStderr();
        // This refusal is about the counts, not about a stored field, so its wording is checked
        // directly. A negative result alone could come from some other failure.
        EXPECT_NE(messages.find("the record's counts cannot be right"), std::string::npos) << messages;
    }
}
