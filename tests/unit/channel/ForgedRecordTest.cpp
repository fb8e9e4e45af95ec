// A record its class could not have written is refused by that class's recvSelf (a negative
// result, never undefined behaviour or an object that indexes outside itself): an integer kept as
// a double that is no int (NaN, an infinity, 1e308, a fraction), a count, direction, code or index
// outside what the constructor takes, or a part of another kind than the one the class is built of.
// Each object is first sent to a datastore kept in memory, one entry of its record is forged, and
// an empty object from the broker receives the record; the same object receives the unforged
// record, so each refusal is the forged entry's.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "channel/MemoryDatastore.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/UniformExcitation.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/solid/Brick.h"
#include "element/truss_zerolength_joint/Truss.h"
#include "element/truss_zerolength_joint/TrussSection.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "material/nd/ElasticIsotropicPlaneStrain2D.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "material/section/GenericSection1d.h"
#include "material/section/SectionAggregator.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticMultiLinear.h"
#include "material/uniaxial/ReinforcingSteel.h"
#include "material/uniaxial/SeriesMaterial.h"
#include "material/uniaxial/Steel01.h"

namespace {

constexpr int objectDbTag = 500;
constexpr int commit = 1;

// One kind of object: how it is built, how the broker makes its empty form, and the size of the
// Vector or ID that holds its record under its own database tag.
struct Kind {
    std::string name;
    std::function<MovableObject *()> make;
    std::function<MovableObject *(FEM_ObjectBroker &, int classTag)> empty;
    MemoryDatastore::Kind recordKind;
    int recordSize;
};

MovableObject *element(FEM_ObjectBroker &b, int c) { return b.getNewElement(c); }
MovableObject *uniaxial(FEM_ObjectBroker &b, int c) { return b.getNewUniaxialMaterial(c); }
MovableObject *section(FEM_ObjectBroker &b, int c) { return b.getNewSection(c); }

Kind uniformExcitation() {
    return {"UniformExcitation",
            [] {
                auto *motion = new GroundMotion(nullptr, nullptr, new LinearSeries(3, 2.0), nullptr, 0.01);
                return static_cast<MovableObject *>(new UniformExcitation(*motion, 1, 7));
            },
            [](FEM_ObjectBroker &b, int c) -> MovableObject * { return b.getPtrLoadPattern(c); },
            MemoryDatastore::Vectors, 5};
}
Kind pathSeries() {
    Vector values(4);
    values(0) = 0.0, values(1) = 1.0, values(2) = -0.5, values(3) = 0.25;
    return {"PathSeries", [values] { return static_cast<MovableObject *>(new PathSeries(4, values, 0.02)); },
            [](FEM_ObjectBroker &b, int c) -> MovableObject * { return b.getPtrTimeSeries(c); },
            MemoryDatastore::Vectors, 5};
}
Kind spConstraint() {
    return {"SP_Constraint", [] { return static_cast<MovableObject *>(new SP_Constraint(3, 1, 0.5, false)); },
            [](FEM_ObjectBroker &b, int c) -> MovableObject * { return b.getNewSP(c); }, MemoryDatastore::Vectors, 7};
}
Kind beamUniformLoad() {
    return {"Beam2dUniformLoad", [] { return static_cast<MovableObject *>(new Beam2dUniformLoad(2, -3.0, 0.5, 9)); },
            [](FEM_ObjectBroker &b, int c) -> MovableObject * { return b.getNewElementalLoad(c); },
            MemoryDatastore::Vectors, 4};
}
Kind steel01() {
    return {"Steel01", [] { return static_cast<MovableObject *>(new Steel01(5, 50.0, 29000.0, 0.02)); }, uniaxial,
            MemoryDatastore::Vectors, 16};
}
Kind reinforcingSteel() {
    return {"ReinforcingSteel",
            [] { return static_cast<MovableObject *>(new ReinforcingSteel(6, 60.0, 90.0, 29000.0, 500.0, 0.01, 0.1)); },
            uniaxial, MemoryDatastore::Vectors, 215};
}
Kind seriesMaterial() {
    return {"SeriesMaterial",
            [] {
                ElasticMaterial a(1, 100.0), b(2, 300.0);
                UniaxialMaterial *parts[2] = {&a, &b};
                return static_cast<MovableObject *>(new SeriesMaterial(7, 2, parts));
            },
            uniaxial, MemoryDatastore::Vectors, 8};
}
Kind multiLinear() {
    Vector strains(3), stresses(3);
    strains(0) = -0.01, strains(1) = 0.0, strains(2) = 0.01;
    stresses(0) = -5.0, stresses(1) = 0.0, stresses(2) = 5.0;
    return {"ElasticMultiLinear",
            [strains, stresses] { return static_cast<MovableObject *>(new ElasticMultiLinear(8, strains, stresses)); },
            uniaxial, MemoryDatastore::Vectors, 5};
}
Kind elasticBeam() {
    return {"ElasticBeam2d",
            [] {
                LinearCrdTransf2d transf(1);
                return static_cast<MovableObject *>(new ElasticBeam2d(9, 0.02, 2.0e8, 1.0e-4, 1, 2, transf));
            },
            element, MemoryDatastore::Vectors, 15};
}
Kind truss() {
    return {"Truss",
            [] {
                ElasticMaterial m(1, 1000.0);
                return static_cast<MovableObject *>(new Truss(10, 2, 1, 2, m, 0.5));
            },
            element, MemoryDatastore::Vectors, 11};
}
Kind zeroLength() {
    return {"ZeroLength",
            [] {
                ElasticMaterial a(1, 100.0), b(2, 50.0);
                UniaxialMaterial *springs[2] = {&a, &b};
                Vector x(3), y(3);
                x(0) = 1.0, y(1) = 1.0;
                ID dirs(2);
                dirs(0) = 0, dirs(1) = 2;
                return static_cast<MovableObject *>(new ZeroLength(11, 2, 1, 2, x, y, 2, springs, dirs));
            },
            element, MemoryDatastore::IDs, 7};
}
Kind node() {
    return {"Node", [] { return static_cast<MovableObject *>(new Node(12, 3, 1.0, 2.0)); },
            [](FEM_ObjectBroker &b, int c) -> MovableObject * { return b.getNewNode(c); }, MemoryDatastore::IDs, 14};
}
Kind tie() {
    return {"MP_Constraint",
            [] {
                Matrix c(2, 2);
                c(0, 0) = c(1, 1) = 1.0;
                ID dofs(2);
                dofs(0) = 0, dofs(1) = 1;
                return static_cast<MovableObject *>(new MP_Constraint(1, 2, c, dofs, dofs));
            },
            [](FEM_ObjectBroker &b, int c) -> MovableObject * { return b.getNewMP(c); }, MemoryDatastore::IDs, 9};
}
Kind genericSection() {
    return {"GenericSection1d",
            [] {
                ElasticMaterial m(1, 100.0);
                return static_cast<MovableObject *>(new GenericSection1d(13, m, 2));
            },
            section, MemoryDatastore::IDs, 4};
}
Kind brick() {
    return {"Brick",
            [] {
                ElasticIsotropicThreeDimensional solid(1, 3.0e4, 0.2, 0.0);
                const int nodes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
                return static_cast<MovableObject *>(new Brick(14, nodes, solid));
            },
            element, MemoryDatastore::IDs, 26};
}
Kind trussSection() {
    return {"TrussSection",
            [] {
                ElasticMaterial m(1, 100.0);
                GenericSection1d axial(1, m, 2);
                return static_cast<MovableObject *>(new TrussSection(15, 2, 1, 2, axial));
            },
            element, MemoryDatastore::Vectors, 10};
}
Kind aggregator() {
    return {"SectionAggregator",
            [] {
                ElasticMaterial m(1, 100.0), v(2, 40.0);
                GenericSection1d axial(1, m, 2);
                UniaxialMaterial *added[1] = {&v};
                ID codes(1);
                codes(0) = 3;
                return static_cast<MovableObject *>(new SectionAggregator(16, axial, 1, added, codes));
            },
            section, MemoryDatastore::IDs, 5};
}

// A forgery: the change made to the stored records of a sent object; false when the record to
// change is not there.
struct Forgery {
    std::string what;
    Kind kind;
    std::function<bool(MemoryDatastore &)> forge;
};

// Entry k of the object's own record set to value.
Forgery entry(const Kind &kind, int k, double value, const std::string &what) {
    return {what, kind, [kind, k, value](MemoryDatastore &s) {
                if (kind.recordKind == MemoryDatastore::IDs) {
                    int *r = s.ids(objectDbTag, commit, kind.recordSize);
                    return r != nullptr && (r[k] = static_cast<int>(value), true);
                }
                double *r = s.vector(objectDbTag, commit, kind.recordSize);
                return r != nullptr && (r[k] = value, true);
            }};
}

// Entry k of another ID record of the object (of size n, under its own database tag).
Forgery listEntry(const Kind &kind, int n, int k, int value, const std::string &what) {
    return {what, kind, [n, k, value](MemoryDatastore &s) {
                int *r = s.ids(objectDbTag, commit, n);
                return r != nullptr && (r[k] = value, true);
            }};
}

void receiveAndExpect(const Kind &kind, MemoryDatastore &store, FEM_ObjectBroker &broker, int classTag, bool accepted) {
    std::unique_ptr<MovableObject> fresh(kind.empty(broker, classTag));
    ASSERT_NE(fresh, nullptr);
    fresh->setDbTag(objectDbTag);
    testing::internal::CaptureStderr();
    const int rc = fresh->recvSelf(commit, store, broker);
    const std::string messages = testing::internal::GetCapturedStderr();
    if (accepted)
        EXPECT_GE(rc, 0) << messages;
    else
        EXPECT_LT(rc, 0) << messages;
}

}  // namespace

TEST(ForgedRecordBadInput, RecordsTheirClassCouldNotHaveWrittenAreRefused) {
    FEM_ObjectBrokerAllClasses broker;
    std::vector<Forgery> forgeries;
    // integers kept as doubles: each stored int, with every value that is no int
    const double notInts[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 1.0e308, -1.0e308, 2.5};
    const struct {
        Kind kind;
        std::vector<int> stored;
    } storedInts[] = {
        {uniformExcitation(), {0, 1, 3, 4}},  // tag, direction, motion class and database tag
        {pathSeries(), {2, 3, 4}},            // value count, their database tag and commit tag
        {spConstraint(), {0, 1, 2, 4, 6}},    // tag, node, dof, constant flag, pattern
        {beamUniformLoad(), {2, 3}},          // element, tag
        {steel01(), {0, 12}},                 // tag, loading branch
        {reinforcingSteel(), {0, 4, 33, 34, 35, 42, 204}},
        {seriesMaterial(), {0, 1, 3}},  // tag, count, iteration limit
        {multiLinear(), {0, 1, 2, 3}},
        {elasticBeam(), {4, 5, 6, 7, 8}},  // tag, nodes, transformation class and database tag
        {truss(), {0, 1, 2, 4, 5, 7}},
    };
    for (const auto &s : storedInts)
        for (int k : s.stored)
            for (double v : notInts)
                forgeries.push_back(entry(s.kind, k, v, "entry " + std::to_string(k) + " = " + std::to_string(v)));

    // counts, directions, codes, indices and flags outside what the constructor takes
    forgeries.push_back(entry(uniformExcitation(), 1, -1.0, "direction 0"));
    forgeries.push_back(entry(steel01(), 12, 2.0, "loading branch 2"));
    forgeries.push_back(entry(reinforcingSteel(), 34, 11.0, "memory curve 11 of 11"));
    forgeries.push_back(entry(reinforcingSteel(), 35, 13.0, "branch 13"));
    forgeries.push_back(entry(truss(), 1, 4.0, "dimension 4"));
    forgeries.push_back(entry(truss(), 7, 0.5, "damping flag 0.5"));
    forgeries.push_back(entry(spConstraint(), 0, 2147483647.0, "tag 2147483647, after which no tag is left"));
    forgeries.push_back(entry(zeroLength(), 1, 65536, "dimension 65536"));
    forgeries.push_back(entry(zeroLength(), 3, 0, "no spring"));
    forgeries.push_back(entry(zeroLength(), 6, 2, "damping flag 2"));
    forgeries.push_back(listEntry(zeroLength(), 6, 4, -2147483647 - 1, "direction -2147483648"));
    forgeries.push_back(listEntry(zeroLength(), 6, 5, 6, "direction 7"));
    forgeries.push_back(entry(node(), 1, 0, "no dof"));
    forgeries.push_back(entry(node(), 7, 4, "four coordinates"));
    forgeries.push_back(entry(node(), 2, 3, "a part flag of 3"));
    forgeries.push_back(entry(tie(), 3, 1, "a matrix of one row for two constrained dofs"));
    forgeries.push_back(entry(tie(), 0, 2147483647, "tag 2147483647"));
    forgeries.push_back(entry(genericSection(), 1, 0, "response code 0"));
    forgeries.push_back(entry(genericSection(), 1, 7, "response code 7"));
    // the aggregate's class and database tags and codes, under the second tag its head names
    forgeries.push_back({"an added response code 9", aggregator(), [](MemoryDatastore &s) {
                             int *head = s.ids(objectDbTag, commit, 5);
                             int *tags = head != nullptr ? s.ids(head[1], commit, 5) : nullptr;
                             return tags != nullptr && (tags[4] = 9, true);
                         }});
    // a tie whose constrained dofs (the list after its head, under its own tag) hold -1
    forgeries.push_back({"a constrained dof -1", tie(), [](MemoryDatastore &s) {
                             int *head = s.ids(objectDbTag, commit, 9);
                             int *dofs = head != nullptr ? s.ids(head[7], commit, 2) : nullptr;
                             return dofs != nullptr && (dofs[0] = -1, true);
                         }});

    // parts of another kind, each with a record of its own that it receives whole
    forgeries.push_back({"a plane beam on a transformation in space", elasticBeam(), [](MemoryDatastore &s) {
                             double *r = s.vector(objectDbTag, commit, 15);
                             if (r == nullptr)
                                 return false;
                             Vector vxz(3);
                             vxz(2) = 1.0;
                             LinearCrdTransf3d space(1, vxz);
                             space.setDbTag(static_cast<int>(r[8]));
                             r[7] = space.getClassTag();
                             return space.sendSelf(commit, s) >= 0;
                         }});
    forgeries.push_back({"a brick of plane-strain points", brick(), [](MemoryDatastore &s) {
                             int *r = s.ids(objectDbTag, commit, 26);
                             if (r == nullptr)
                                 return false;
                             for (int k = 0; k < 8; k++) {
                                 ElasticIsotropicPlaneStrain2D plane(1, 3.0e4, 0.2, 0.0);
                                 plane.setDbTag(r[8 + k]);
                                 r[k] = plane.getClassTag();
                                 if (plane.sendSelf(commit, s) < 0)
                                     return false;
                             }
                             return true;
                         }});
    forgeries.push_back({"a truss section without an axial response", trussSection(), [](MemoryDatastore &s) {
                             double *r = s.vector(objectDbTag, commit, 10);
                             int *code = r != nullptr ? s.ids(static_cast<int>(r[5]), commit, 4) : nullptr;
                             return code != nullptr && (code[1] = 1, true);  // bending about z only
                         }});

    for (const Forgery &f : forgeries) {
        SCOPED_TRACE(f.kind.name + ": " + f.what);
        Domain domain;
        MemoryDatastore store(domain, broker);
        std::unique_ptr<MovableObject> sent(f.kind.make());
        sent->setDbTag(objectDbTag);
        ASSERT_GE(sent->sendSelf(commit, store), 0);
        receiveAndExpect(f.kind, store, broker, sent->getClassTag(), true);
        ASSERT_TRUE(f.forge(store)) << "the record to forge was not written";
        receiveAndExpect(f.kind, store, broker, sent->getClassTag(), false);
    }
}

// The tag counters of the constraints never overflow (undefined behaviour, caught by the
// sanitizer build): a tag at the top of the range moves the next tag no further, and the
// constraints made after it share that last tag (which the Domain then refuses as taken).
TEST(ForgedRecordBadInput, ConstraintTagCountersStopAtTheTopOfTheRange) {
    SP_Constraint first(1, 0, 0.0, true);
    SP_Constraint::passTag(2147483646);
    SP_Constraint::passTag(2147483647);
    SP_Constraint last(1, 1, 0.0, true), beyond(1, 2, 0.0, true);
    EXPECT_EQ(last.getTag(), 2147483647);
    EXPECT_EQ(beyond.getTag(), 2147483647);
    MP_Constraint::passTag(2147483646);
    MP_Constraint::passTag(2147483647);
    MP_Constraint tie(2), other(2);
    EXPECT_EQ(tie.getTag(), 2147483647);
    EXPECT_EQ(other.getTag(), 2147483647);
}
