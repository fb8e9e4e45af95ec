// A restore takes only the values the commands would take. Each model object (node, element,
// transformation, integration rule, constraint, load, pattern, series, ground motion, friction law)
// is built as its command builds it and sent to a datastore kept in memory; then each of its
// parameter and state slots in turn is forged, to NaN and, where the command bounds the value, to a
// value just outside the bound, and the broker's empty object must refuse the record, naming its
// class and the field. The unforged record comes back whole: sent again, the received object
// writes the same records bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "channel/MemoryDatastore.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Beam2dPointLoad.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Beam3dPointLoad.h"
#include "domain/Beam3dUniformLoad.h"
#include "domain/ImposedMotionSP.h"
#include "domain/ImposedMotionSP1.h"
#include "domain/MP_Constraint.h"
#include "domain/NodalLoad.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/ConstantSeries.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/PathTimeSeries.h"
#include "domain/pattern/PulseSeries.h"
#include "domain/pattern/RectangularSeries.h"
#include "domain/pattern/TriangleSeries.h"
#include "domain/pattern/TrigSeries.h"
#include "domain/pattern/UniformExcitation.h"
#include "domain/pattern/VeskMotion.h"
#include "element/truss_zerolength_joint/CorotTruss.h"
#include "element/truss_zerolength_joint/CoupledZeroLength.h"
#include "element/truss_zerolength_joint/Truss.h"
#include "element/truss_zerolength_joint/TrussSection.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "element/truss_zerolength_joint/ZeroLengthND.h"
#include "element/truss_zerolength_joint/ZeroLengthSection.h"
#include "material/nd/ElasticIsotropicPlaneStress2D.h"
#include "material/section/GenericSection1d.h"
#include "material/uniaxial/ElasticMaterial.h"

namespace {

constexpr int objectDbTag = 700;
constexpr int commit = 3;
constexpr double none = std::numeric_limits<double>::quiet_NaN();  // a slot the command does not bound
const double NaN = std::numeric_limits<double>::quiet_NaN();

// A datastore in memory that also notes the order in which the double records were first written.
class NotingDatastore : public MemoryDatastore {
  public:
    using MemoryDatastore::MemoryDatastore;
    struct Written {
        Kind kind;
        int dbTag;
        int size;
    };
    std::vector<Written> written;

    int sendVector(int dbTag, int commitTag, const Vector &v, ChannelAddress *a = nullptr) override {
        note(Vectors, dbTag, v.Size());
        return MemoryDatastore::sendVector(dbTag, commitTag, v, a);
    }
    int sendMatrix(int dbTag, int commitTag, const Matrix &m, ChannelAddress *a = nullptr) override {
        note(Matrices, dbTag, m.noRows() * m.noCols());
        return MemoryDatastore::sendMatrix(dbTag, commitTag, m, a);
    }

  private:
    void note(Kind kind, int dbTag, int size) {
        for (const Written &w : written)
            if (w.kind == kind && w.dbTag == dbTag && w.size == size)
                return;
        written.push_back({kind, dbTag, size});
    }
};

// One slot of an object's records: entry index of the nth distinct record of its kind and size
// (in the order the object's sendSelf first writes them; a matrix's entries column by column).
// field is the name the refusal gives; outside, when not none, a value the command refuses.
struct Slot {
    MemoryDatastore::Kind kind;
    int size;
    int nth;
    int index;
    const char *field;
    double outside;
};
Slot vec(int size, int index, const char *field, double outside = none) {
    return {MemoryDatastore::Vectors, size, 0, index, field, outside};
}
Slot vecN(int size, int nth, int index, const char *field, double outside = none) {
    return {MemoryDatastore::Vectors, size, nth, index, field, outside};
}
Slot mat(int size, int index, const char *field, double outside = none) {
    return {MemoryDatastore::Matrices, size, 0, index, field, outside};
}
Slot matN(int size, int nth, int index, const char *field, double outside = none) {
    return {MemoryDatastore::Matrices, size, nth, index, field, outside};
}

struct ValueCase {
    std::string className;  // as the refusal names it
    std::function<MovableObject *()> make;
    std::function<MovableObject *(FEM_ObjectBroker &, int classTag)> empty;
    std::vector<Slot> slots;
    // For an element whose record depends on its nodes: the nodes it joins, put into the Domain
    // before the element is added (and sent); null for an object sent on its own.
    std::function<void(Domain &)> nodes = nullptr;
    // False for an object that draws the database tags of its lists anew when received (a load
    // pattern): its integer records are then not compared.
    bool keepsItsTags = true;
};

MovableObject *element(FEM_ObjectBroker &b, int c) { return b.getNewElement(c); }
MovableObject *node(FEM_ObjectBroker &b, int c) { return b.getNewNode(c); }
MovableObject *sp(FEM_ObjectBroker &b, int c) { return b.getNewSP(c); }
MovableObject *elementalLoad(FEM_ObjectBroker &b, int c) { return b.getNewElementalLoad(c); }
MovableObject *pattern(FEM_ObjectBroker &b, int c) { return b.getPtrLoadPattern(c); }
MovableObject *series(FEM_ObjectBroker &b, int c) { return b.getPtrTimeSeries(c); }

std::vector<ValueCase> &cases() {
    static std::vector<ValueCase> all;
    return all;
}
struct Add {
    explicit Add(ValueCase c) { cases().push_back(std::move(c)); }
};

// ------------------------------------------------------------------------------------------------
// Nodes and constraints

const Add nodeCase{{"Node",
                    [] {
                        auto *n = new Node(12, 3, 1.0, 2.0);
                        Matrix m(3, 3);
                        m(0, 0) = m(1, 1) = 2.0, m(2, 2) = 0.5;
                        n->setMass(m);
                        Vector u(3);
                        u(0) = 0.01, u(1) = -0.02, u(2) = 0.003;
                        n->setTrialDisp(u);
                        n->setTrialVel(u);
                        n->setTrialAccel(u);
                        n->commitState();
                        return n;
                    },
                    node,
                    {vec(2, 1, "coordinate(1)"), vecN(3, 0, 2, "displacement(2)"), vecN(3, 1, 0, "velocity(0)"),
                     vecN(3, 2, 1, "acceleration(1)"), mat(9, 8, "mass(2,2)")}}};

// Nodes 1 and 2 of ndf dofs at (0, 0) and (x, y), node 2 displaced by a committed u along each dof
// (an element joining them then keeps that as its initial state).
std::function<void(Domain &)> twoNodes(int ndf, double x, double y, double u = 0.0) {
    return [=](Domain &d) {
        d.addNode(new Node(1, ndf, 0.0, 0.0));
        auto *n = new Node(2, ndf, x, y);
        Vector disp(ndf);
        for (int i = 0; i < ndf; i++)
            disp(i) = u * (i + 1);
        n->setTrialDisp(disp);
        n->commitState();
        d.addNode(n);
    };
}
std::function<void(Domain &)> twoNodes3d(int ndf, double x, double y, double z) {
    return [=](Domain &d) {
        d.addNode(new Node(1, ndf, 0.0, 0.0, 0.0));
        d.addNode(new Node(2, ndf, x, y, z));
    };
}
Vector vector3(double a, double b, double c) {
    Vector v(3);
    v(0) = a, v(1) = b, v(2) = c;
    return v;
}

const Add domainCases[] = {
    Add{{"SP_Constraint", [] { return new SP_Constraint(3, 1, 0.5, false); }, sp,
         {vec(7, 3, "current value"), vec(7, 5, "reference value")}}},
    Add{{"SP_Constraint", [] { return new ImposedMotionSP(4, 0, 2, 5); }, sp,
         {vec(7, 3, "current value"), vec(7, 5, "reference value")}}},
    Add{{"SP_Constraint", [] { return new ImposedMotionSP1(4, 1, 2, 5); }, sp,
         {vec(7, 3, "current value"), vec(7, 5, "reference value")}}},
    Add{{"MP_Constraint",
         [] {
             Matrix c(2, 2);
             c(0, 0) = c(1, 1) = 1.0, c(0, 1) = -0.5;
             ID dofs(2);
             dofs(0) = 0, dofs(1) = 1;
             return new MP_Constraint(1, 2, c, dofs, dofs);
         },
         [](FEM_ObjectBroker &b, int c) -> MovableObject * { return b.getNewMP(c); },
         {mat(4, 2, "constraint(0,1)")}}},
    Add{{"NodalLoad", [] { return new NodalLoad(3, 7, vector3(1.0, -2.0, 0.5), false); },
         [](FEM_ObjectBroker &b, int c) -> MovableObject * { return b.getNewNodalLoad(c); }, {vec(3, 1, "load(1)")}}},
    Add{{"Beam2dUniformLoad", [] { return new Beam2dUniformLoad(2, -3.0, 0.5, 9); }, elementalLoad,
         {vec(4, 0, "wTrans"), vec(4, 1, "wAxial")}}},
    Add{{"Beam2dPointLoad", [] { return new Beam2dPointLoad(2, -3.0, 0.25, 9, 0.5); }, elementalLoad,
         {vec(5, 0, "Ptrans"), vec(5, 1, "Paxial"), vec(5, 2, "x", 1.0000001), vec(5, 2, "x", -0.5)}}},
    Add{{"Beam3dUniformLoad", [] { return new Beam3dUniformLoad(2, -3.0, 1.5, 0.5, 9); }, elementalLoad,
         {vec(5, 0, "wx"), vec(5, 1, "wy"), vec(5, 2, "wz")}}},
    Add{{"Beam3dPointLoad", [] { return new Beam3dPointLoad(2, -3.0, 1.5, 0.75, 9, 0.5); }, elementalLoad,
         {vec(6, 0, "Px"), vec(6, 1, "Py"), vec(6, 2, "Pz"), vec(6, 3, "x", 2.0), vec(6, 3, "x", -1.0e-9)}}},
};

// ------------------------------------------------------------------------------------------------
// Load patterns, time series and ground motions

Vector values4() {
    Vector v(4);
    v(0) = 0.0, v(1) = 1.0, v(2) = -0.5, v(3) = 0.25;
    return v;
}

const Add patternCases[] = {
    Add{{"LoadPattern",
         [] {
             auto *p = new LoadPattern(4);
             p->setTimeSeries(new LinearSeries(3, 2.0));
             p->applyLoad(0.5);
             p->makeLoadsConstant();
             return p;
         },
         pattern,
         {vecN(1, 0, 0, "load factor")},
         nullptr,
         false}},
    Add{{"UniformExcitation",
         [] {
             auto *motion = new GroundMotion(nullptr, nullptr, new LinearSeries(3, 2.0), nullptr, 0.01);
             return new UniformExcitation(*motion, 1, 7, 0.25);
         },
         pattern,
         {vec(5, 2, "vel0")}}},
    Add{{"LinearSeries", [] { return new LinearSeries(3, 2.0); }, series, {vec(1, 0, "cFactor")}}},
    Add{{"ConstantSeries", [] { return new ConstantSeries(3, 2.0); }, series, {vec(1, 0, "cFactor")}}},
    Add{{"RectangularSeries", [] { return new RectangularSeries(3, 0.5, 2.0, 1.5); }, series,
         {vec(3, 0, "cFactor"), vec(3, 1, "tStart"), vec(3, 2, "tFinish")}}},
    Add{{"TrigSeries", [] { return new TrigSeries(3, 0.0, 5.0, 0.5, 0.1, 2.0, 1.0); }, series,
         {vec(6, 0, "cFactor"), vec(6, 1, "tStart"), vec(6, 2, "tFinish"), vec(6, 3, "period"), vec(6, 4, "shift"),
          vec(6, 5, "zeroShift", 2.5)}}},
    Add{{"PulseSeries", [] { return new PulseSeries(3, 0.0, 5.0, 0.5, 0.4, 0.1, 2.0); }, series,
         {vec(6, 0, "cFactor"), vec(6, 1, "tStart"), vec(6, 2, "tFinish"), vec(6, 3, "period"),
          vec(6, 4, "pulseWidth"), vec(6, 5, "shift")}}},
    Add{{"TriangleSeries", [] { return new TriangleSeries(3, 0.0, 5.0, 0.5, 0.1, 2.0, 0.3); }, series,
         {vec(6, 0, "cFactor"), vec(6, 1, "tStart"), vec(6, 2, "tFinish"), vec(6, 3, "period"), vec(6, 4, "shift"),
          vec(6, 5, "zeroShift")}}},
    Add{{"PathSeries", [] { return new PathSeries(3, values4(), 0.02, 1.5); }, series,
         {vec(5, 0, "cFactor"), vec(5, 1, "dt", 0.0), vec(5, 1, "dt", -0.02), vec(4, 2, "value(2)")}}},
    Add{{"PathTimeSeries",
         [] {
             Vector times = values4();
             times(0) = 0.0, times(1) = 0.1, times(2) = 0.3, times(3) = 0.35;
             return new PathTimeSeries(3, values4(), times, 1.5);
         },
         series,
         {vec(5, 0, "cFactor"), vecN(4, 0, 3, "value(3)"), vecN(4, 1, 1, "time(1)")}}},
    Add{{"VeskMotion",
         [] {
             Vector v = values4();
             return new VeskMotion(3, &v, 0.01, 1.5);
         },
         series,
         {vec(5, 0, "cFactor"), vec(5, 1, "dT"), vec(4, 0, "value(0)")}}},
};

// ------------------------------------------------------------------------------------------------
// Trusses and zero-length elements

const Add trussCases[] = {
    Add{{"Truss",
         [] {
             ElasticMaterial m(1, 1000.0);
             return new Truss(10, 2, 1, 2, m, 0.5, 0.2);
         },
         element,
         {vec(11, 3, "A"), vec(11, 6, "rho"), vec(11, 9, "initial displacement(9)")},
         twoNodes(2, 3.0, 4.0, 0.01)}},
    Add{{"CorotTruss",
         [] {
             ElasticMaterial m(1, 1000.0);
             return new CorotTruss(11, 2, 1, 2, m, 0.5, 0.2);
         },
         element,
         {vec(7, 3, "A"), vec(7, 6, "rho")}}},
    Add{{"TrussSection",
         [] {
             ElasticMaterial m(1, 1000.0);
             GenericSection1d section(6, m, 2);
             return new TrussSection(12, 2, 1, 2, section, 0.1, 1);
         },
         element,
         {vec(10, 3, "rho"), vec(10, 7, "initial displacement(7)")},
         twoNodes(2, 3.0, 4.0, 0.01)}},
    Add{{"ZeroLength",
         [] {
             ElasticMaterial a(1, 100.0), b(2, 50.0);
             UniaxialMaterial *springs[2] = {&a, &b};
             ID dirs(2);
             dirs(0) = 0, dirs(1) = 1;
             return new ZeroLength(13, 2, 1, 2, vector3(0.6, 0.8, 0.0), vector3(-0.8, 0.6, 0.0), 2, springs, dirs);
         },
         element,
         {mat(9, 0, "orientation(0,0)", 1.5), mat(9, 4, "orientation(1,1)", -1.25), vec(6, 3, "initial state(3)")},
         twoNodes(2, 0.0, 0.0, 0.01)}},
    Add{{"ZeroLengthSection",
         [] {
             ElasticMaterial m(1, 1000.0);
             GenericSection1d section(6, m, 2);
             return new ZeroLengthSection(14, 2, 1, 2, vector3(1.0, 0.0, 0.0), vector3(0.0, 1.0, 0.0), section);
         },
         element,
         {mat(9, 0, "orientation(0,0)", 2.0), mat(9, 8, "orientation(2,2)", -3.0)}}},
    Add{{"ZeroLengthND",
         [] {
             ElasticIsotropicPlaneStress2D m(5, 2.0e5, 0.3, 0.0);
             return new ZeroLengthND(15, 2, 1, 2, vector3(0.8, 0.6, 0.0), vector3(-0.6, 0.8, 0.0), m);
         },
         element,
         {mat(9, 1, "orientation(1,0)", 1.0000001), mat(9, 7, "orientation(1,2)", -1.5)}}},
    Add{{"CoupledZeroLength",
         [] {
             ElasticMaterial m(1, 1000.0);
             return new CoupledZeroLength(16, 1, 2, m, 0, 1);
         },
         element,
         {vec(8, 0, "force direction(0)"), vec(8, 1, "force direction(1)"), vec(8, 5, "initial state(5)")},
         twoNodes(2, 0.0, 0.0, 0.01)}},
};

// ------------------------------------------------------------------------------------------------

// The stored entry of a slot in the records (null when the object wrote no such record).
double *slotEntry(NotingDatastore &store, const Slot &s) {
    int seen = 0;
    for (const NotingDatastore::Written &w : store.written) {
        if (w.kind != s.kind || w.size != s.size || seen++ != s.nth)
            continue;
        double *r = s.kind == MemoryDatastore::Matrices ? store.matrix(w.dbTag, commit, w.size)
                                                        : store.vector(w.dbTag, commit, w.size);
        return r != nullptr && s.index < s.size ? r + s.index : nullptr;
    }
    return nullptr;
}

// The object the broker makes for the class, with the record's database tag.
std::unique_ptr<MovableObject> emptyFor(const ValueCase &c, FEM_ObjectBroker &broker, int classTag) {
    std::unique_ptr<MovableObject> fresh(c.empty(broker, classTag));
    if (fresh != nullptr)
        fresh->setDbTag(objectDbTag);
    return fresh;
}

}  // namespace

TEST(ForgedElementValueBadInput, EachSlotRefusesWhatItsCommandWouldRefuse) {
    FEM_ObjectBrokerAllClasses broker;
    int slotsCovered = 0, forgeries = 0;
    std::vector<std::string> accepted;
    for (const ValueCase &c : cases()) {
        SCOPED_TRACE(c.className);
        Domain domain;
        NotingDatastore store(domain, broker);
        std::unique_ptr<MovableObject> sent(c.make());
        sent->setDbTag(objectDbTag);
        MovableObject *object = sent.get();
        if (c.nodes != nullptr) {
            c.nodes(domain);
            auto *e = dynamic_cast<Element *>(object);
            ASSERT_NE(e, nullptr);
            ASSERT_TRUE(domain.addElement(e));
            sent.release();  // the Domain owns it
        }
        ASSERT_GE(object->sendSelf(commit, store), 0);
        const int classTag = object->getClassTag();

        // the clean record comes back whole: the received object writes the same records
        {
            std::unique_ptr<MovableObject> received = emptyFor(c, broker, classTag);
            ASSERT_NE(received, nullptr);
            testing::internal::CaptureStderr();
            const int rc = received->recvSelf(commit, store, broker);
            const std::string messages = testing::internal::GetCapturedStderr();
            ASSERT_GE(rc, 0) << messages;
            NotingDatastore again(domain, broker);
            ASSERT_GE(received->sendSelf(commit, again), 0);
            EXPECT_EQ(again.records->doubles, store.records->doubles);
            if (c.keepsItsTags)
                EXPECT_EQ(again.records->ints, store.records->ints);
        }

        for (const Slot &s : c.slots) {
            SCOPED_TRACE(std::string(s.field) + " at entry " + std::to_string(s.index) + " of record size " +
                         std::to_string(s.size));
            ASSERT_NE(slotEntry(store, s), nullptr) << "no such record";
            slotsCovered++;
            std::vector<double> values{NaN};
            if (!std::isnan(s.outside))
                values.push_back(s.outside);
            for (double forged : values) {
                NotingDatastore forgedStore(domain, broker, std::make_shared<MemoryDatastore::Records>(*store.records));
                forgedStore.written = store.written;
                double *entry = slotEntry(forgedStore, s);
                ASSERT_NE(entry, nullptr);
                *entry = forged;
                std::unique_ptr<MovableObject> fresh = emptyFor(c, broker, classTag);
                testing::internal::CaptureStderr();
                const int rc = fresh->recvSelf(commit, forgedStore, broker);
                const std::string messages = testing::internal::GetCapturedStderr();
                forgeries++;
                const bool refused = rc < 0 && messages.find(c.className + "::recvSelf() - ") != std::string::npos &&
                                     messages.find(std::string(": stored ") + s.field + " ") != std::string::npos;
                if (!refused) {
                    char value[32];
                    std::snprintf(value, sizeof value, "%.17g", forged);
                    accepted.push_back(c.className + " " + s.field + " = " + value + " (result " +
                                       std::to_string(rc) + "): " + messages);
                }
            }
        }
    }
    for (const std::string &a : accepted)
        ADD_FAILURE() << "not refused with its field named: " << a;
    EXPECT_TRUE(accepted.empty()) << accepted.size() << " of " << forgeries << " forged records not refused";
    RecordProperty("slots", slotsCovered);
    RecordProperty("forgeries", forgeries);
    std::printf("forged slots covered: %d (%d forged records)\n", slotsCovered, forgeries);
}
