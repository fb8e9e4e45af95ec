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
#include "element/beamcolumn/DispBeamColumn2d.h"
#include "element/beamcolumn/DispBeamColumn2dInt.h"
#include "element/beamcolumn/DispBeamColumn2dWithSensitivity.h"
#include "element/beamcolumn/DispBeamColumn3d.h"
#include "element/beamcolumn/DispBeamColumn3dWithSensitivity.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/beamcolumn/ElasticBeam3d.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/beamcolumn/ModElasticBeam2d.h"
#include "element/beamintegration/DistHingeIntegration.h"
#include "element/beamintegration/HingeEndpointBeamIntegration.h"
#include "element/beamintegration/HingeMidpointBeamIntegration.h"
#include "element/beamintegration/HingeRadauBeamIntegration.h"
#include "element/beamintegration/HingeRadauTwoBeamIntegration.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/beamintegration/RegularizedHingeIntegration.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/ElastomericBearing2d.h"
#include "element/bearing/ElastomericBearing3d.h"
#include "element/bearing/FlatSliderSimple2d.h"
#include "element/bearing/FlatSliderSimple3d.h"
#include "element/bearing/SingleFPSimple2d.h"
#include "element/bearing/SingleFPSimple3d.h"
#include "element/bearing/TwoNodeLink.h"
#include "element/bearing/VDependentFriction.h"
#include "element/bearing/VPDependentFriction.h"
#include "element/contact/BeamContact2D.h"
#include "element/contact/BeamContact2Dp.h"
#include "element/contact/BeamContact3D.h"
#include "element/contact/BeamContact3Dp.h"
#include "element/contact/BeamEndContact3D.h"
#include "element/contact/BeamEndContact3Dp.h"
#include "element/contact/SimpleContact2D.h"
#include "element/contact/SimpleContact3D.h"
#include "element/contact/ZeroLengthContact2D.h"
#include "element/contact/ZeroLengthContact3D.h"
#include "element/contact/ZeroLengthContactNTS2D.h"
#include "element/contact/ZeroLengthInterface2D.h"
#include "element/crdtransf/CorotCrdTransf2d.h"
#include "element/crdtransf/CorotCrdTransf3d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/crdtransf/PDeltaCrdTransf2d.h"
#include "element/crdtransf/PDeltaCrdTransf3d.h"
#include "element/hybrid/Actuator.h"
#include "element/hybrid/Adapter.h"
#include "element/joint/ElasticTubularJoint.h"
#include "element/joint/MP_Joint2D.h"
#include "element/shell/ShellMITC4.h"
#include "element/shell/ShellNL.h"
#include "element/solid/BbarBrick.h"
#include "element/solid/BbarBrickWithSensitivity.h"
#include "element/solid/Brick.h"
#include "element/solid/ConstantPressureVolumeQuad.h"
#include "element/solid/EnhancedQuad.h"
#include "element/solid/FourNodeQuad.h"
#include "element/solid/FourNodeQuad3d.h"
#include "element/solid/FourNodeQuadWithSensitivity.h"
#include "element/solid/Tri31.h"
#include "element/solid/Twenty_Node_Brick.h"
#include "element/ssp/SSPbrick.h"
#include "element/ssp/SSPbrickUP.h"
#include "element/ssp/SSPquad.h"
#include "element/ssp/SSPquadUP.h"
#include "element/surfaceload/SurfaceLoad.h"
#include "element/truss_zerolength_joint/CorotTruss.h"
#include "element/up/BBarBrickUP.h"
#include "element/up/BBarFourNodeQuadUP.h"
#include "element/up/BrickUP.h"
#include "element/up/FourNodeQuadUP.h"
#include "element/up/NineFourNodeQuadUP.h"
#include "element/up/TwentyEightNodeBrickUP.h"
#include "element/truss_zerolength_joint/CoupledZeroLength.h"
#include "element/truss_zerolength_joint/Truss.h"
#include "element/truss_zerolength_joint/TrussSection.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "element/truss_zerolength_joint/ZeroLengthND.h"
#include "element/truss_zerolength_joint/ZeroLengthSection.h"
#include "material/nd/ContactMaterial3D.h"
#include "material/nd/ElasticIsotropicAxiSymm.h"
#include "material/nd/ElasticIsotropicPlaneStrain2D.h"
#include "material/nd/ElasticIsotropicPlaneStress2D.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "material/nd/soil/ContactMaterial2D.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
#include "material/section/FiberSection2dInt.h"
#include "material/section/GenericSection1d.h"
#include "material/section/shell/ElasticMembranePlateSection.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/Steel01.h"

namespace {

// The database tag given by hand to the object under test. The sender, the object read back and
// the target of each forged restore carry this same number, because the records are looked up by
// database tag, commit tag and size: a receiver with another tag would find nothing.
constexpr int objectDbTag = 700;
// The commit tag that goes with every send and receive of the first test. Its value is free as
// long as both directions use the same one; the second test has its own commits, under tag 1.
constexpr int commit = 3;
constexpr double none = std::numeric_limits<double>::quiet_NaN();  // a slot the command does not bound
// The value written into a forged entry. It is the same kind of NaN as none but has the opposite
// role: none in a Slot says that there is no outside value to try, while this one is what the
// record gets.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// A datastore in memory that also notes the order in which the double records were first written.
class NotingDatastore : public MemoryDatastore {
  public:
    using MemoryDatastore::MemoryDatastore;
    // The key of one record as the store files it, with kind and size added. The size belongs to
    // the key because an object may write vectors of several lengths under one database tag, as
    // the PathSeries case does with its sizes 5 and 4.
    struct Written {
        Kind kind;
        int dbTag;
        int commitTag;
        int size;
    };
    // Grows in the order of first writes, which is what the nth of a Slot counts. It is public
    // because a store made from copied records has sent nothing itself, so the test hands it the
    // list of the store that did the sending.
    std::vector<Written> written;

    // The key is noted before the call is passed on, so the list holds the record whatever the
    // base class answers. The base still does the storing, and its result goes back to the sender
    // unchanged.
    int sendVector(int dbTag, int commitTag, const Vector &v, ChannelAddress *a = nullptr) override {
        note(Vectors, dbTag, commitTag, v.Size());
        return MemoryDatastore::sendVector(dbTag, commitTag, v, a);
    }
    // A matrix is noted by its number of entries, not by its shape: a 3 by 3 mass is a record of
    // size 9 and a 3 by 4 constraint one of size 12. The slots of kind Matrices state that product
    // as their size.
    int sendMatrix(int dbTag, int commitTag, const Matrix &m, ChannelAddress *a = nullptr) override {
        note(Matrices, dbTag, commitTag, m.noRows() * m.noCols());
        return MemoryDatastore::sendMatrix(dbTag, commitTag, m, a);
    }

  private:
    // Adds a key the first time it is seen and ignores it afterwards. An object that writes the
    // same record twice in one send therefore still counts it once, at its first place, and the
    // nth of the later records does not shift.
    void note(Kind kind, int dbTag, int commitTag, int size) {
        // A linear search is enough here, since the list holds the records of a single object and
        // its parts. All four parts of the key must agree for a write to count as a repeat.
        for (const Written &w : written)
            if (w.kind == kind && w.dbTag == dbTag && w.commitTag == commitTag && w.size == size)
                return;
        written.push_back({kind, dbTag, commitTag, size});
    }
};

// One slot of an object's records: entry index of the nth distinct record of its kind and size
// (in the order the object's sendSelf first writes them; a matrix's entries column by column).
// field is the name the refusal gives; outside, when not none, a value the command refuses. A
// derived check (a sum or difference of stored values checked against its bound) is forged to the
// outside value only: a NaN in its entry is the entry's own slot.
struct Slot {
    // The record is found by kind, size and nth together, and index then picks the entry inside
    // it. Both nth and index count from zero. For a matrix, index is column times the number of
    // rows plus row: entry 5 of a 3 by 4 matrix is (2,1), as 1 * 3 + 2 = 5.
    MemoryDatastore::Kind kind;
    int size;
    int nth;
    int index;
    const char *field;
    double outside;
    // True drops the NaN forgery for the slot and leaves the outside value alone, so a derived
    // slot yields one forged record, where a plain slot with a bound yields two.
    bool derived = false;
};
// The usual slot: an entry of the first vector of the given size. It is enough when the object's
// own record comes before those of its parts, or when no other vector has that size. Leaving out
// the last argument means that NaN alone is forged.
Slot vec(int size, int index, const char *field, double outside = none) {
    return {MemoryDatastore::Vectors, size, 0, index, field, outside};
}
// For objects that write several vectors of one size. A Node of three dofs writes displacement,
// velocity and acceleration with three entries apiece, so size cannot tell them apart and nth
// does.
Slot vecN(int size, int nth, int index, const char *field, double outside = none) {
    return {MemoryDatastore::Vectors, size, nth, index, field, outside};
}
// The outside value has no default here: without it a derived slot would forge nothing at all. The
// field is the name of the checked combination, such as "R - h", and not of the entry that gets
// changed.
Slot derived(int size, int index, const char *field, double outside) {
    return {MemoryDatastore::Vectors, size, 0, index, field, outside, true};
}
// As vec, for the first matrix with this number of entries; the index runs down the columns.
Slot mat(int size, int index, const char *field, double outside = none) {
    return {MemoryDatastore::Matrices, size, 0, index, field, outside};
}
// As vecN, for matrices. The Adapter case needs it, since its stiffness and its mass both have
// nine entries.
Slot matN(int size, int nth, int index, const char *field, double outside = none) {
    return {MemoryDatastore::Matrices, size, nth, index, field, outside};
}

// One row of the table the first test runs through. make and empty are functions, not objects, so
// that nothing of the model is built while the table is filled, and so that empty can be called
// afresh for each forged record.
struct ValueCase {
    std::string className;  // as the refusal names it
    // Returns a new object which the caller owns. What the function builds locally, such as
    // materials and sections, ends when it returns, so a class can be put in the table only if its
    // constructor copies those parts.
    std::function<MovableObject *()> make;
    // Returns the object that will receive, again owned by the caller. The class tag is read from
    // the sent object, so a case does not repeat it; a function that does not go through the
    // broker may ignore both arguments.
    std::function<MovableObject *(FEM_ObjectBroker &, int classTag)> empty;
    // The entries to forge. Listing one entry twice with different outside values tries both ends
    // of a range; the NaN is then forged twice as well, which costs a little time and changes
    // nothing else.
    std::vector<Slot> slots;
    // For an element whose record depends on its nodes: the nodes it joins, put into the Domain
    // before the element is added (and sent); null for an object sent on its own.
    std::function<void(Domain &)> nodes = nullptr;
    // False for an object whose integer records change on receipt (a load pattern draws the
    // database tags of its lists anew, a force-based beam marks its next state to be taken from the
    // committed deformations): they are then not compared.
    bool intsComeBack = true;
};

// This function and those after it have the signature of ValueCase::empty, so a case can name the
// kind of object it wants from the broker instead of spelling out a lambda. Each gives the result
// of one broker call as a MovableObject.
MovableObject *element(FEM_ObjectBroker &b, int c) { return b.getNewElement(c); }
MovableObject *node(FEM_ObjectBroker &b, int c) { return b.getNewNode(c); }
MovableObject *sp(FEM_ObjectBroker &b, int c) { return b.getNewSP(c); }
MovableObject *elementalLoad(FEM_ObjectBroker &b, int c) { return b.getNewElementalLoad(c); }
MovableObject *pattern(FEM_ObjectBroker &b, int c) { return b.getPtrLoadPattern(c); }
MovableObject *series(FEM_ObjectBroker &b, int c) { return b.getPtrTimeSeries(c); }

// The table lives in a function so that it is constructed on first use, by the first Add, and does
// not depend on where its definition stands among the other namespace-scope objects.
std::vector<ValueCase> &cases() {
    static std::vector<ValueCase> all;
    return all;
}
// Constructing an Add is what registers a case. The constants below are defined for this effect
// and are not read again; they run during static initialization, so the table is full before a
// test starts and keeps the order of the definitions.
struct Add {
    explicit Add(ValueCase c) { cases().push_back(std::move(c)); }
};

// ------------------------------------------------------------------------------------------------
// Nodes and constraints

const Add nodeCase{{"Node",
                    [] {
                        // Tag 12 with three dofs in the plane, which gives a coordinate vector of
                        // size 2 and motion vectors of size 3: the two sizes cannot be confused in
                        // the slots.
                        auto *n = new Node(12, 3, 1.0, 2.0);
                        Matrix m(3, 3);
                        // The last diagonal term differs from the other two. It is the ninth entry
                        // counted down the columns, hence index 8 for "mass(2,2)" in the slots.
                        m(0, 0) = m(1, 1) = 2.0, m(2, 2) = 0.5;
                        n->setMass(m);
                        Vector u(3);
                        // One vector serves as displacement, velocity and acceleration, so the
                        // three records hold the same numbers. The slots tell them apart by write
                        // order: nth 0, 1 and 2 of size 3.
                        u(0) = 0.01, u(1) = -0.02, u(2) = 0.003;
                        n->setTrialDisp(u);
                        n->setTrialVel(u);
                        n->setTrialAccel(u);
                        // Turns the trial motion into the committed motion before the node is
                        // sent, so that the motion records hold values other than zero when the
                        // round trip is compared.
                        n->commitState();
                        return n;
                    },
                    node,
                    {vec(2, 1, "coordinate(1)"), vecN(3, 0, 2, "displacement(2)"), vecN(3, 1, 0, "velocity(0)"),
                     vecN(3, 2, 1, "acceleration(1)"), mat(9, 8, "mass(2,2)")}}};

// Nodes 1 and 2 of ndf dofs at (0, 0) and (x, y), node 2 displaced by a committed u along each dof
// (an element joining them then keeps that as its initial state).
std::function<void(Domain &)> twoNodes(int ndf, double x, double y, double u = 0.0) {
    // The arguments are captured by value, because the returned function runs later, when the test
    // has a Domain to fill, long after this call and its parameters are gone.
    return [=](Domain &d) {
        d.addNode(new Node(1, ndf, 0.0, 0.0));
        // Node 2 is kept in a pointer until its motion is set and committed; only then is it
        // handed to the Domain, which owns it from there on.
        auto *n = new Node(2, ndf, x, y);
        Vector disp(ndf);
        // The displacement differs from dof to dof: with ndf 2 and u 0.01 it is (0.01, 0.02). A
        // restore that mixed up the dofs would show, and the second test checks these two numbers.
        // With the default u the node stays where it is.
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
// Sets the four factors in the order alphaM, betaK, betaK0, betaKc, the order in which the slots
// name them too. The first three are different and not zero, so an exchange of two entries would
// show in the round trip. The element comes back so that the call can wrap a new expression.
Element *damped(Element *e) {
    e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
    return e;
}
// Builds a filled vector in one expression, for use inside constructor calls. The result is
// returned by value, so nothing has to outlive the call.
Vector vector3(double a, double b, double c) {
    Vector v(3);
    v(0) = a, v(1) = b, v(2) = c;
    return v;
}

// The three kinds of single-point constraint are expected to refuse under the one name
// SP_Constraint, with the same record size and entries. For the point loads, x is tried on both
// sides of the range from 0 to 1, as near as 1.0000001 above and -1.0e-9 below, so a check with a
// generous tolerance would be caught.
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
             // The off-diagonal -0.5 is the entry that gets forged. In a 2 by 2 matrix stored by
             // columns, (0,1) is entry 1 * 2 + 0 = 2.
             c(0, 0) = c(1, 1) = 1.0, c(0, 1) = -0.5;
             // The same two dofs serve for the constrained and for the retained node, so the
             // constraint matrix has to be 2 by 2.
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
    // Four values with a change of sign. The length matters as well: it keeps the record of values
    // (size 4) apart from the parameter record (size 5) of the path series that use it.
    Vector v(4);
    v(0) = 0.0, v(1) = 1.0, v(2) = -0.5, v(3) = 0.25;
    return v;
}

// TrigSeries shows a bound between two entries: zeroShift may not exceed cFactor in size. With
// cFactor 2.0 and zeroShift 1.0, the plain slot raises zeroShift to 2.5, and the derived slot
// lowers cFactor to 0.5, which leaves the 1.0 outside. Both must be refused under the name
// zeroShift. The step dt of PathSeries has to be positive, so zero itself is one of the forged
// values.
const Add patternCases[] = {
    Add{{"LoadPattern",
         [] {
             auto *p = new LoadPattern(4);
             // The series is a part of the pattern and writes its factor as a vector of size 1,
             // the same size as the pattern's load factor. The slot therefore asks for nth 0, the
             // one written first.
             p->setTimeSeries(new LinearSeries(3, 2.0));
             // At time 0.5 the linear series with factor 2.0 gives a load factor of 1.0. The
             // pattern is then made constant, so this factor is a state of its own that the record
             // has to carry.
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
             // Of the three series a motion can have, the first two are null here, and so is the
             // integrator. The case thus also covers a restore in which parts of the motion are
             // absent.
             auto *motion = new GroundMotion(nullptr, nullptr, new LinearSeries(3, 2.0), nullptr, 0.01);
             // The last argument is the initial velocity, the entry named vel0 in the slots. Its
             // 0.25 differs from the other numbers of the case.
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
          vec(6, 5, "zeroShift", 2.5), derived(6, 0, "zeroShift", 0.5)}}},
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
             // Called for its length; the next line overwrites the four entries. Values and times
             // have to be equally long, and so their records have one size: nth 0 is the values,
             // nth 1 the times.
             Vector times = values4();
             // The times rise strictly and at uneven steps, so they cannot be replaced by a single
             // step width.
             times(0) = 0.0, times(1) = 0.1, times(2) = 0.3, times(3) = 0.35;
             return new PathTimeSeries(3, values4(), times, 1.5);
         },
         series,
         {vec(5, 0, "cFactor"), vecN(4, 0, 3, "value(3)"), vecN(4, 1, 1, "time(1)")}}},
    Add{{"VeskMotion",
         [] {
             // The vector is passed by address and ends with the lambda, so the series has to hold
             // its own copy of the values.
             Vector v = values4();
             return new VeskMotion(3, &v, 0.01, 1.5);
         },
         series,
         {vec(5, 0, "cFactor"), vec(5, 1, "dT"), vec(4, 0, "value(0)")}}},
};

// ------------------------------------------------------------------------------------------------
// Coordinate transformations, integration rules and beam-columns

Vector vector2(double a, double b) {
    // The planar counterpart of vector3, used for joint offsets, shear distances, a contact normal
    // and a nodal load.
    Vector v(2);
    v(0) = a, v(1) = b;
    return v;
}
// Fits ValueCase::empty for coordinate transformations, which come from a broker call of their
// own.
MovableObject *transf(FEM_ObjectBroker &b, int c) { return b.getCrdTransf(c); }
// Fits ValueCase::empty for integration rules.
MovableObject *rule(FEM_ObjectBroker &b, int c) { return b.getBeamIntegration(c); }

// A beam-column of class B on three elastic sections and a linear transformation, in the plane or
// in space, with the rule R, a mass density of 2.4 and damping; more are its further arguments.
template <class B, class R, class... More> Element *sectionBeam(int tag, bool planar, More... more) {
    // Both sections are built on each call, though one is used; this keeps the choice to the two
    // conditional expressions below. They are locals, as are the transformations and the rule, so
    // a class B used here must take copies in its constructor.
    ElasticSection2d plane(1, 2.0e8, 0.02, 1.0e-4);
    ElasticSection3d space(1, 2.0e8, 0.02, 1.0e-4, 1.5e-4, 8.0e7, 2.0e-4);
    // The cast is needed because the two branches have pointers to different classes; with one of
    // them brought to the base class, the other converts to it.
    SectionForceDeformation *s = planar ? static_cast<SectionForceDeformation *>(&plane) : &space;
    // The same section stands at all three points. The beam gets three equal pointers and must
    // make three separate copies if its points are to have states of their own.
    SectionForceDeformation *secs[3] = {s, s, s};
    LinearCrdTransf2d t2(3, vector2(0.0, 0.0), vector2(0.0, 0.0));
    // The first vector fixes the local axes and must not be parallel to the beam; the two zero
    // vectors are joint offsets.
    LinearCrdTransf3d t3(4, vector3(0.1, 1.0, 0.0), vector3(0.0, 0.0, 0.0), vector3(0.0, 0.0, 0.0));
    // A reference to the base class, so no transformation is copied or sliced here.
    CrdTransf &t = planar ? static_cast<CrdTransf &>(t2) : t3;
    // The rule is made without arguments, so R has to have a default constructor, as the Legendre
    // and Lobatto rules used below do.
    R rule;
    // Joins nodes 1 and 2 with three sections. The further arguments come after the mass density:
    // the displacement-based beams pass none, the force-based ones pass 20 and the tolerance
    // 1.0e-10.
    return damped(new B(tag, 1, 2, 3, secs, rule, t, 2.4, more...));
}

// The size 24 of the planar force beam is made of rho and tol, 3 basic forces, 9 stiffness terms,
// 3 * 2 section deformations and 4 damping factors. Entries 2, 8 and 17 thus lie in the forces,
// the stiffness and the deformations, and alphaM is entry 20. In space it is 2 + 6 + 36 + 3 * 4 +
// 4 = 60, with betaK0 at 58. Changing the number of sections in sectionBeam moves these entries.
const Add frameCases[] = {
    Add{{"LinearCrdTransf2d", [] { return new LinearCrdTransf2d(1, vector2(0.1, 0.2), vector2(-0.3, 0.05)); }, transf,
         {vec(12, 1, "length", -1.0), vec(12, 3, "joint offset(3)"), vec(12, 7, "initial displacement(7)")}}},
    Add{{"PDeltaCrdTransf2d", [] { return new PDeltaCrdTransf2d(2, vector2(0.1, 0.2), vector2(-0.3, 0.05)); }, transf,
         {vec(12, 1, "length", -0.5), vec(12, 4, "joint offset(4)"), vec(12, 11, "initial displacement(11)")}}},
    Add{{"LinearCrdTransf2dInt", [] { return new LinearCrdTransf2dInt(3, vector2(0.1, 0.2), vector2(0.3, 0.0)); },
         transf, {vec(10, 1, "length", -2.0), vec(10, 4, "joint offset(4)"), vec(10, 7, "joint offset(7)")}}},
    Add{{"CorotCrdTransf2d", [] { return new CorotCrdTransf2d(4, vector2(0.1, 0.2), vector2(-0.3, 0.05)); }, transf,
         {vec(14, 1, "committed basic displacement(1)"), vec(14, 5, "joint offset(5)"),
          vec(14, 9, "initial displacement(9)")}}},
    Add{{"LinearCrdTransf3d",
         [] { return new LinearCrdTransf3d(5, vector3(0.1, -0.05, 1.0), vector3(0.1, 0.0, 0.2), vector3(0.0, 0.3, 0.0)); },
         transf,
         {vec(23, 1, "length", -1.0), vec(23, 4, "joint offset(4)"), vec(23, 15, "initial displacement(15)"),
          vec(23, 21, "vecxz(21)")}}},
    Add{{"PDeltaCrdTransf3d",
         [] { return new PDeltaCrdTransf3d(6, vector3(0.1, -0.05, 1.0), vector3(0.1, 0.0, 0.2), vector3(0.0, 0.3, 0.0)); },
         transf, {vec(23, 1, "length", -3.0), vec(23, 20, "vecxz(20)")}}},
    Add{{"CorotCrdTransf3d",
         [] {
             // The three vectors get names because this constructor takes addresses. For the
             // triads and the local axis, the slots forge entries beyond 1 in size (1.5, -2.0,
             // 1.01), which no component of a unit vector can reach.
             Vector vecxz = vector3(0.1, -0.05, 1.0), offI = vector3(0.1, 0.0, 0.2), offJ = vector3(0.0, 0.3, 0.0);
             return new CorotCrdTransf3d(7, &vecxz, &offI, &offJ);
         },
         transf,
         {vec(46, 3, "committed natural deformation(3)"), vec(46, 8, "committed triad(8)", 1.5),
          vec(46, 13, "committed triad(13)", -2.0), vec(46, 16, "local x axis(16)", 1.01), vec(46, 19, "vecxz(19)"),
          vec(46, 25, "joint offset(25)"), vec(46, 31, "last rotation(31)"), vec(46, 44, "initial displacement(44)")}}},

    Add{{"HingeMidpointBeamIntegration", [] { return new HingeMidpointBeamIntegration(12.5, 7.25); }, rule,
         {vec(2, 0, "lpI", -1.0), vec(2, 1, "lpJ", -1.0e-12)}}},
    Add{{"HingeEndpointBeamIntegration", [] { return new HingeEndpointBeamIntegration(12.5, 7.25); }, rule,
         {vec(2, 0, "lpI", -12.5), vec(2, 1, "lpJ", -7.25)}}},
    Add{{"HingeRadauBeamIntegration", [] { return new HingeRadauBeamIntegration(12.5, 7.25); }, rule,
         {vec(2, 0, "lpI", -0.1), vec(2, 1, "lpJ", -0.1)}}},
    Add{{"HingeRadauTwoBeamIntegration", [] { return new HingeRadauTwoBeamIntegration(12.5, 7.25); }, rule,
         {vec(2, 0, "lpI", -3.0), vec(2, 1, "lpJ", -3.0)}}},
    Add{{"DistHingeIntegration",
         [] {
             // The inner rule is a local handed in by reference, so the hinge rule must not hold
             // on to it. The two hinge lengths differ, as in the other hinge cases: a restore that
             // exchanged the ends would not write the same record again.
             LegendreBeamIntegration inner;
             return new DistHingeIntegration(12.5, 7.25, inner);
         },
         rule,
         {vec(2, 0, "lpI", -1.0), vec(2, 1, "lpJ", -2.0)}}},
    Add{{"RegularizedHingeIntegration",
         [] {
             LobattoBeamIntegration inner;
             // Here the inner rule comes first and the two zeta values follow the hinge lengths.
             // The lengths are bounded below by zero, so negative values are forged for them; the
             // zetas are forged to NaN alone.
             return new RegularizedHingeIntegration(inner, 12.5, 7.25, 0.5, 0.25);
         },
         rule,
         {vec(4, 0, "lpI", -1.0), vec(4, 1, "lpJ", -2.0), vec(4, 2, "zetaI"), vec(4, 3, "zetaJ")}}},

    Add{{"ElasticBeam2d",
         [] {
             LinearCrdTransf2d t(1, vector2(0.0, 0.0), vector2(0.0, 0.0));
             // The three numbers after the transformation are alpha, d and rho. The slots list rho
             // at entry 3, ahead of alpha and d at 9 and 10: the order of the record is not the
             // order of the constructor.
             auto *e = new ElasticBeam2d(21, 0.02, 2.0e8, 1.0e-4, 1, 2, t, 1.0e-5, 0.3, 2.4);
             // The same factors that damped() sets, here on a pointer of the beam's own class.
             // They fill entries 11 to 14 of the record.
             e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
             return e;
         },
         element,
         {vec(15, 0, "A"), vec(15, 1, "E"), vec(15, 2, "I"), vec(15, 3, "rho", -1.0), vec(15, 9, "alpha"),
          vec(15, 10, "d"), vec(15, 11, "alphaM"), vec(15, 12, "betaK"), vec(15, 13, "betaK0"), vec(15, 14, "betaKc")}}},
    Add{{"ModElasticBeam2d",
         [] {
             LinearCrdTransf2d t(1, vector2(0.0, 0.0), vector2(0.0, 0.0));
             // The values 1.2, 3.5 and 5.0 stand before the transformation and are read back as
             // K11, K33 and K44 at the end of the record, entries 15 to 17. No damping is set in
             // this case, yet betaK still has its entry and is forged like the rest.
             return new ModElasticBeam2d(22, 0.02, 2.0e8, 1.0e-4, 1, 2, 1.2, 3.5, 5.0, t, 1.0e-5, 0.3, 2.4);
         },
         element,
         {vec(18, 0, "A"), vec(18, 1, "E"), vec(18, 2, "I"), vec(18, 3, "rho", -2.4), vec(18, 9, "alpha"),
          vec(18, 10, "d"), vec(18, 12, "betaK"), vec(18, 15, "K11"), vec(18, 16, "K33"), vec(18, 17, "K44")}}},
    Add{{"ElasticBeam3d",
         [] {
             LinearCrdTransf3d t(2, vector3(0.1, 1.0, 0.0), vector3(0.0, 0.0, 0.0), vector3(0.0, 0.0, 0.0));
             // Six section constants with six different values, in the order A, E, G, Jx, Iy, Iz
             // that the slots also follow. Two constants exchanged on the way would change the
             // record of the round trip.
             return new ElasticBeam3d(23, 0.02, 2.0e8, 8.0e7, 2.0e-4, 1.0e-4, 1.5e-4, 1, 2, t, 2.4);
         },
         element,
         {vec(16, 0, "A"), vec(16, 1, "E"), vec(16, 2, "G"), vec(16, 3, "Jx"), vec(16, 4, "Iy"), vec(16, 5, "Iz"),
          vec(16, 6, "rho", -1.0), vec(16, 12, "alphaM"), vec(16, 15, "betaKc")}}},
    Add{{"DispBeamColumn2d", [] { return sectionBeam<DispBeamColumn2d, LegendreBeamIntegration>(24, true); }, element,
         {vecN(4, 0, 0, "alphaM"), vecN(4, 0, 3, "betaKc"), vec(1, 0, "rho")}}},
    Add{{"DispBeamColumn3d", [] { return sectionBeam<DispBeamColumn3d, LegendreBeamIntegration>(25, false); }, element,
         {vecN(4, 0, 1, "betaK"), vec(1, 0, "rho")}}},
    Add{{"DispBeamColumn2dWithSensitivity",
         [] { return sectionBeam<DispBeamColumn2dWithSensitivity, LobattoBeamIntegration>(26, true); }, element,
         {vecN(4, 0, 2, "betaK0"), vec(1, 0, "rho")}}},
    Add{{"DispBeamColumn3dWithSensitivity",
         [] { return sectionBeam<DispBeamColumn3dWithSensitivity, LegendreBeamIntegration>(27, false); }, element,
         {vecN(4, 0, 0, "alphaM"), vec(1, 0, "rho")}}},
    // the committed state of a force-based beam: basic forces and stiffness, then the sections'
    // deformations (two or four a section)
    Add{{"ForceBeamColumn2d",
         [] { return sectionBeam<ForceBeamColumn2d, LobattoBeamIntegration>(28, true, 20, 1.0e-10); },
         element,
         {vec(24, 0, "rho"), vec(24, 1, "tol", 0.0), vec(24, 1, "tol", -1.0e-10), vec(24, 2, "committed state(2)"),
          vec(24, 8, "committed state(8)"), vec(24, 17, "committed state(17)"), vec(24, 20, "alphaM"),
          vec(24, 23, "betaKc")},
         nullptr,
         false}},
    Add{{"ForceBeamColumn3d",
         [] { return sectionBeam<ForceBeamColumn3d, LobattoBeamIntegration>(29, false, 20, 1.0e-10); },
         element,
         {vec(60, 0, "rho"), vec(60, 1, "tol", -1.0), vec(60, 5, "committed state(5)"),
          vec(60, 47, "committed state(47)"), vec(60, 58, "betaK0")},
         nullptr,
         false}},
    Add{{"DispBeamColumn2dInt",
         [] {
             Steel01 steel(1001, 420e3, 2e8, 0.01);
             // Two groups of fibers: 20 in fibers and 2 in h. They are built on the heap because
             // the section takes arrays of pointers.
             Fiber *fibers[20], *h[2];
             // The integer division j / 2 gives two neighbouring fibers the same height. Heights
             // run from -0.9 for j = 0 and 1 to -0.9 + 0.2 * 9 = 0.9 for j = 18 and 19, which
             // makes ten strips.
             for (int j = 0; j < 20; j++)
                 fibers[j] = new UniaxialFiber2d(j, steel, 0.0004, -0.9 + 0.2 * (j / 2));  // two a strip
             // The second group has one fiber on either side of the axis, at -0.4 and 0.4.
             h[0] = new UniaxialFiber2d(0, steel, 0.0002, -0.4);
             h[1] = new UniaxialFiber2d(1, steel, 0.0002, 0.4);
             // The counts 20 and 2 must match the lengths of the two arrays, and the fibers must
             // live until this constructor has returned.
             FiberSection2dInt section(1, 20, fibers, 2, h, 4, 0.2, 4, 0.25, 2, 0.3);
             // The fibers are deleted here, before the section is used any further, so the section
             // has to work on copies of its own. Both arrays are released in full.
             for (Fiber *f : fibers)
                 delete f;
             for (Fiber *f : h)
                 delete f;
             SectionForceDeformation *secs[3] = {&section, &section, &section};
             // The two vectors of length 2 are the joint offsets, which are zero.
             LinearCrdTransf2dInt t(1, Vector(2), Vector(2));
             // The last two arguments are C1 and rho, the first two entries of the record. The
             // section and the transformation end with the lambda, so the element needs copies of
             // them too.
             return new DispBeamColumn2dInt(30, 1, 2, 3, secs, t, 0.4, 2.5);
         },
         element,
         {vec(20, 0, "C1"), vec(20, 1, "rho"), vec(20, 3, "basic force(3)"), vec(20, 9, "fixed-end force(9)"),
          vec(20, 19, "resisting force(19)")}}},
};

// ------------------------------------------------------------------------------------------------
// Friction models, bearings and links

MovableObject *friction(FEM_ObjectBroker &b, int c) { return b.getNewFrictionModel(c); }

// Elastic laws for the directions of a bearing: axial and moment in a plane, four in space.
struct BearingLaws {
    // The pointer arrays below refer to these members. A copied BearingLaws would still point into
    // the one it was copied from, so each case makes its own as a local and passes the arrays on
    // from there.
    ElasticMaterial a{1, 1000.0}, b{2, 200.0}, c{3, 300.0}, d{4, 400.0};
    // The arrays hold no ownership. The laws end with the lambda that declares them, and the
    // bearing keeps working afterwards only with copies.
    UniaxialMaterial *plane[2] = {&a, &b};
    UniaxialMaterial *space[4] = {&a, &b, &c, &d};
};

// Zero is among the forged values where a quantity must be strictly positive: the friction
// coefficients, k0, uy and tol. For the others a value below zero or a NaN is tried. A sliding
// bearing writes its own entries before those of its friction model, and the slots of the friction
// models are tested in separate cases.
const Add bearingCases[] = {
    Add{{"CoulombFriction",
         [] { return new CoulombFriction(1, 0.12); },
         friction,
         {vec(2, 1, "mu", 0.0), vec(2, 1, "mu", -0.12)}}},
    Add{{"VDependentFriction",
         [] { return new VDependentFriction(2, 0.05, 0.11, 25.0); },
         friction,
         {vec(4, 1, "muSlow", 0.0), vec(4, 2, "muFast", -0.1), vec(4, 3, "transRate")}}},
    Add{{"VPDependentFriction",
         [] { return new VPDependentFriction(3, 0.05, 0.11, 0.3, 0.02, 0.08, 25.0); },
         friction,
         {vec(7, 1, "muSlow", -1.0), vec(7, 2, "muFast0", 0.0), vec(7, 3, "A", 0.0), vec(7, 3, "A", -0.3),
          vec(7, 4, "deltaMu"), vec(7, 5, "alpha"), vec(7, 6, "transRate")}}},
    Add{{"TwoNodeLink",
         [] {
             BearingLaws laws;
             ID dirs(2);
             dirs(0) = 0, dirs(1) = 1;
             // The four ratios form two pairs whose sums may not exceed 1: 0.3 + 0.2 and 0.4 +
             // 0.1, both 0.5. The derived slots change the second of a pair: 0.3 + 0.75 = 1.05 and
             // 0.4 + 0.7 = 1.1. The forged ratios are themselves below 1, so it is the sum that
             // must be refused, under the name of the sum.
             Vector Mratio(4);
             Mratio(0) = 0.3, Mratio(1) = 0.2, Mratio(2) = 0.4, Mratio(3) = 0.1;
             // The shear distances 0.3 and 0.6 are fractions of the length; 1.5 and -0.25 are
             // tried as values beyond the two ends. The link writes several vectors of size 3, and
             // the slots take the third as x and the fourth as yp.
             return new TwoNodeLink(31, 2, 1, 2, dirs, laws.plane, vector3(0.0, 1.0, 0.0), vector3(1.0, 0.0, 0.0),
                                    Mratio, vector2(0.3, 0.6), 0.2);
         },
         element,
         {vec(14, 4, "mass"), vec(14, 9, "shearDistIy", 1.5), vec(14, 10, "shearDistIz", -0.25), vecN(3, 2, 1, "x(1)"),
          vecN(3, 3, 2, "yp(2)"), vec(4, 2, "Mratio(2)"), derived(4, 1, "rMy1 + rMy2", 0.75),
          derived(4, 3, "rMz1 + rMz2", 0.7)}}},
    Add{{"ElastomericBearing2d",
         [] {
             BearingLaws laws;
             // The record holds k0, qYield and k2, while the constructor is given 20.0, 0.08 and
             // 0.05, so the entries are not simply the arguments in a row. The state vector has
             // its own size, 17, and is found by that.
             return new ElastomericBearing2d(32, 1, 2, 20.0, 0.08, 0.05, laws.plane, vector3(1.0, 0.0, 0.0),
                                             vector3(0.0, 1.0, 0.0), 0.3, 0.5);
         },
         element,
         {vec(12, 1, "k0", 0.0), vec(12, 2, "qYield"), vec(12, 3, "k2"), vec(12, 4, "shearDistI"), vec(12, 5, "mass"),
          vecN(3, 2, 0, "x(0)"), vecN(3, 3, 1, "y(1)"), vec(17, 4, "state(4)"), vec(17, 16, "state(16)")}}},
    Add{{"ElastomericBearing3d",
         [] {
             BearingLaws laws;
             // One orientation vector is left empty and the other is given, which covers an
             // element whose orientation is only partly stated by the user. The state is forged at
             // its first and its last entry, 0 and 63.
             return new ElastomericBearing3d(33, 1, 2, 20.0, 0.08, 0.05, laws.space, Vector(), vector3(1.0, 0.0, 0.0),
                                             0.3, 0.5);
         },
         element,
         {vec(12, 1, "k0", 0.0), vec(12, 3, "k2"), vec(12, 5, "mass"), vec(64, 0, "state(0)"),
          vec(64, 63, "state(63)")}}},
    Add{{"FlatSliderSimple2d",
         [] {
             BearingLaws laws;
             VDependentFriction frn(2, 0.04, 0.10, 20.0);
             // Both orientation vectors are empty here, and the mass is 0.0, a value the clean
             // restore has to accept: zero is within the bound for mass, not for uy or tol.
             return new FlatSliderSimple2d(34, 1, 2, frn, 0.002, laws.plane, Vector(), Vector(), 0.5, 0, 0.0, 25, 1e-12);
         },
         element,
         {vec(13, 1, "uy", 0.0), vec(13, 1, "uy", -0.002), vec(13, 2, "shearDistI"), vec(13, 4, "mass"),
          vec(13, 6, "tol", 0.0), vec(23, 10, "state(10)")}}},
    Add{{"FlatSliderSimple3d",
         [] {
             BearingLaws laws;
             CoulombFriction frn(1, 0.08);
             // This bearing gets one orientation vector, a mass other than zero and the flag that
             // the planar case leaves at 0, so the two cases together restore both settings.
             return new FlatSliderSimple3d(35, 1, 2, frn, 0.002, laws.space, Vector(), vector3(1.0, 0.0, 0.0), 0.2, 1,
                                           0.3, 25, 1e-12);
         },
         element,
         {vec(13, 1, "uy", -1.0), vec(13, 6, "tol", -1.0e-12), vecN(3, 4, 2, "y(2)"), vec(76, 75, "state(75)")}}},
    Add{{"SingleFPSimple2d",
         [] {
             BearingLaws laws;
             CoulombFriction frn(1, 0.08);
             // The radius 1.2 must exceed the height 0.1. One derived slot raises the height to
             // 1.2, so that R - h is exactly 0; the other lowers the radius to 0.05, so that it is
             // -0.05. Either number would pass alone, so the refusal has to come from the
             // difference.
             return new SingleFPSimple2d(36, 1, 2, frn, 1.2, 0.1, 0.002, laws.plane, Vector(), Vector(), 0.2, 1, 0.4, 40,
                                         1e-10);
         },
         element,
         {vec(15, 1, "geometry(1)"), derived(15, 2, "R - h", 1.2), derived(15, 1, "R - h", 0.05), vec(15, 3, "uy", 0.0),
          vec(15, 4, "shearDistI"), vec(15, 6, "mass"), vec(15, 8, "tol", 0.0), vec(23, 0, "state(0)")}}},
    Add{{"SingleFPSimple3d",
         [] {
             BearingLaws laws;
             VDependentFriction frn(2, 0.04, 0.10, 20.0);
             // In space the height is forged to 2.0, which makes R - h equal to 1.2 - 2.0 = -0.8.
             // The velocity-dependent friction model takes the place of the Coulomb model of the
             // planar case.
             return new SingleFPSimple3d(37, 1, 2, frn, 1.2, 0.1, 0.002, laws.space, Vector(), vector3(1.0, 0.0, 0.0),
                                         0.5, 0, 0.0, 40, 1e-10);
         },
         element,
         {vec(15, 2, "geometry(2)"), derived(15, 2, "R - h", 2.0), vec(15, 3, "uy", -0.002), vec(15, 8, "tol", -1.0),
          vec(76, 30, "state(30)")}}},
};

// ------------------------------------------------------------------------------------------------
// Contact elements (their data vector is written before their material's record)

ID nodeList(int n) {
    // Node tags 1 to n in order. The contact cases send their elements without a Domain, so the
    // tags need not belong to existing nodes.
    ID nodes(n);
    for (int k = 0; k < n; k++)
        nodes(k) = k + 1;
    return nodes;
}
// The contact normal, of length 1 as its check requires. Entries 4 and 5 of the record are its
// components: 0.5 in the first gives the vector (0.5, 1) of length about 1.118, and 2.0 in the
// second gives length 2. Both are refused under the name |n|.
Vector up2d() { return vector2(0.0, 1.0); }

// The number in a state name is the one the class prints and need not be the entry: the two
// zero-length contacts between single nodes call entry 6 state(5) and entry 7 state(6), while the
// other elements count from the start of the record. A slot has to give both numbers as the class
// has them.
const Add contactCases[] = {
    Add{{"SimpleContact2D",
         [] {
             ContactMaterial2D m(1, 0.3, 1.0e3, 0.5, 0.2);
             // The last two arguments are the gap and force tolerances. In the plane both lie in
             // the record of size 6.
             return new SimpleContact2D(41, 1, 2, 3, 4, m, 0.02, 1.0e-3);
         },
         element,
         {vec(6, 2, "tolGap"), vec(6, 3, "tolForce"), vec(36, 6, "state(6)"), vec(36, 12, "state(12)")}}},
    Add{{"SimpleContact3D",
         [] {
             ContactMaterial3D m(1, 0.3, 1.0e3, 0.5, 0.2);
             // In space the force tolerance is not beside the gap tolerance: it is entry 0 of the
             // state vector of size 99, and the slot says so.
             return new SimpleContact3D(42, 1, 2, 3, 4, 5, 6, m, 0.02, 1.0e-3);
         },
         element,
         {vec(5, 2, "tolGap"), vec(99, 0, "tolForce"), vec(99, 6, "state(6)"), vec(99, 97, "state(97)")}}},
    Add{{"BeamContact2D",
         [] {
             ContactMaterial2D m(1, 0.3, 1.0e3, 0.5, 0.2);
             // Radius 0.2, then the gap and force tolerances. The force tolerance opens the part
             // of the size 71 vector that the slots read as entry 1, with the state after it.
             return new BeamContact2D(43, 1, 2, 3, 4, m, 0.2, 0.02, 1.0e-3, 0);
         },
         element,
         {vec(6, 2, "gapTol"), vec(71, 1, "forceTol"), vec(71, 2, "state(2)"), vec(71, 40, "state(40)")}}},
    Add{{"BeamContact2Dp",
         [] {
             ContactMaterial2D m(1, 0.3, 1.0e3, 0.5, 0.2);
             // The penalty form has no tolerances: after the radius comes the penalty 1.0e4, and
             // these two are entries 1 and 2 of the first record.
             return new BeamContact2Dp(44, 1, 2, 3, m, 0.2, 1.0e4, 1);
         },
         element,
         {vec(6, 1, "radius"), vec(6, 2, "penalty"), vec(69, 0, "state(0)"), vec(69, 1, "state(1)"),
          vec(69, 60, "state(60)")}}},
    Add{{"BeamContact3D",
         [] {
             ContactMaterial3D m(1, 0.3, 1.0e3, 0.5, 0.2);
             Vector zero(3);
             // The transformation is needed by the constructor and is a local like the material,
             // so the element has to copy both.
             LinearCrdTransf3d t(1, vector3(0.0, 1.0, 0.0), zero, zero);
             return new BeamContact3D(45, 1, 2, 3, 4, 0.5, t, m, 0.08, 1.0e-3, 0);
         },
         element,
         {vec(5, 2, "tolGap"), vec(204, 2, "state(2)"), vec(204, 4, "state(4)"), vec(204, 100, "state(100)"),
          vec(204, 190, "state(190)")}}},
    Add{{"BeamContact3Dp",
         [] {
             ContactMaterial3D m(1, 0.3, 1.0e3, 0.5, 0.2);
             Vector zero(3);
             LinearCrdTransf3d t(1, vector3(0.0, 1.0, 0.0), zero, zero);
             // Radius, transformation and material come first, then the penalty. Its state vector
             // has 201 entries against 204 in the form with tolerances, so slots cannot be carried
             // over from one to the other.
             return new BeamContact3Dp(46, 1, 2, 3, 0.5, t, m, 1.0e4, 0);
         },
         element,
         {vec(6, 1, "radius"), vec(6, 2, "penalty"), vec(201, 5, "state(5)"), vec(201, 170, "state(170)"),
          vec(201, 190, "state(190)")}}},
    Add{{"BeamEndContact3D",
         [] { return new BeamEndContact3D(47, 1, 2, 3, 4, 0.5, 0.02, 1.0e-3, 0); },
         element,
         {vec(6, 2, "radius"), vec(6, 3, "gapTol"), vec(6, 4, "forceTol"), vec(49, 2, "state(2)"),
          vec(49, 3, "state(3)"), vec(49, 30, "state(30)"), vec(49, 45, "state(45)")}}},
    Add{{"BeamEndContact3Dp",
         [] { return new BeamEndContact3Dp(48, 1, 2, 3, 0.5, 1.0e4, 1); },
         element,
         {vec(5, 1, "radius"), vec(5, 2, "penalty"), vec(36, 0, "state(0)"), vec(36, 1, "state(1)"),
          vec(36, 20, "state(20)")}}},
    Add{{"ZeroLengthContact2D",
         [] { return new ZeroLengthContact2D(49, 1, 2, 1.0e4, 5.0e3, 0.3, up2d()); },
         element,
         {vec(21, 1, "Kn"), vec(21, 2, "Kt"), vec(21, 3, "fs"), vec(21, 6, "state(5)"), vec(21, 16, "state(15)"),
          derived(21, 4, "|n|", 0.5), derived(21, 5, "|n|", 2.0)}}},
    Add{{"ZeroLengthContact3D",
         [] { return new ZeroLengthContact3D(50, 1, 2, 0, 1.0e4, 5.0e3, 0.3, 0.1, 0.0, 0.0); },
         element,
         {vec(37, 2, "Kn"), vec(37, 3, "Kt"), vec(37, 4, "fs"), vec(37, 5, "c"), vec(37, 7, "state(6)"),
          vec(37, 30, "state(29)")}}},
    Add{{"ZeroLengthContactNTS2D",
         [] { return new ZeroLengthContactNTS2D(51, 1, 3, nodeList(4), 1.0e4, 5.0e3, 20.0); },
         element,
         {vec(53, 0, "Kn"), vec(53, 1, "Kt"), vec(53, 2, "fs"), vec(53, 5, "state(5)"), vec(53, 20, "state(20)")}}},
    Add{{"ZeroLengthInterface2D",
         [] { return new ZeroLengthInterface2D(52, 1, 3, 2, 3, nodeList(4), 1.0e4, 5.0e3, 20.0); },
         element,
         {vec(53, 0, "Kn"), vec(53, 2, "fs"), vec(53, 16, "state(16)"), vec(53, 52, "state(52)")}}},
};

// ------------------------------------------------------------------------------------------------
// Solid, shell, stabilized single-point and u-p elements (their own record is written before
// their materials' records)

const int nodes8[8] = {1, 2, 3, 4, 5, 6, 7, 8};
// Node tags for the elements that take an array. No Domain is involved in these cases: the
// elements are sent by themselves and the tags are plain numbers in the record.
const int nodes9[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
// Serves both the brick with twenty nodes and the u-p brick named for twenty-eight, whose
// constructor is given the same twenty tags.
const int nodes20[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// An elastic law with a density, made anew for each call. The cases keep it in a local that ends
// with the lambda, so the element must copy it for its integration points.
ElasticIsotropicPlaneStrain2D planeLaw() { return ElasticIsotropicPlaneStrain2D(1, 3.0e4, 0.2, 2.0e-3); }
// The same constants for the elements in space.
ElasticIsotropicThreeDimensional solidLaw() { return ElasticIsotropicThreeDimensional(1, 3.0e4, 0.2, 2.0e-3); }

// The four damping factors stand together in these records, so one known position gives the rest:
// alphaM at entry 6 of the quadrilateral's record puts betaKc at 9. Cases with the same layout
// forge different factors, so that the four are covered across the group. The slots rely on nth 0,
// the element's own record, even if a material were to write one of the same size.
const Add continuumCases[] = {
    Add{{"FourNodeQuad",
         [] {
             auto m = planeLaw();
             // After the plane type come thickness 0.25, pressure 3.0, rho 2.0e-9 and the body
             // forces 1.5 and -9.81. The five are different, so a pair exchanged in sending or
             // receiving would not come back whole. Thickness is forged to NaN alone here, unlike
             // in the stabilized quadrilateral.
             return damped(new FourNodeQuad(61, 1, 2, 3, 4, m, "PlaneStrain", 0.25, 3.0, 2.0e-9, 1.5, -9.81));
         },
         element,
         {vec(11, 1, "thickness"), vec(11, 3, "b1"), vec(11, 4, "b2"), vec(11, 5, "pressure"), vec(11, 10, "rho"),
          vec(11, 6, "alphaM"), vec(11, 9, "betaKc")}}},
    Add{{"FourNodeQuad3d",
         [] {
             // This element is built with the plane stress law and the matching type name; the two
             // have to agree.
             ElasticIsotropicPlaneStress2D m(1, 3.0e4, 0.2, 2.0e-3);
             return damped(new FourNodeQuad3d(62, 1, 2, 3, 4, m, "PlaneStress", 0.25, 3.0, 2.0e-9, 1.5, -9.81));
         },
         element,
         {vec(11, 1, "thickness"), vec(11, 5, "pressure"), vec(11, 8, "betaK0")}}},
    Add{{"FourNodeQuadWithSensitivity",
         [] {
             auto m = planeLaw();
             // The same arguments as for the plain quadrilateral, but a record of size 10 in which
             // rho is entry 2 rather than the last one.
             return damped(
                 new FourNodeQuadWithSensitivity(63, 1, 2, 3, 4, m, "PlaneStrain", 0.25, 3.0, 2.0e-9, 1.5, -9.81));
         },
         element,
         {vec(10, 1, "thickness"), vec(10, 2, "rho"), vec(10, 4, "b2"), vec(10, 5, "pressure"), vec(10, 7, "betaK")}}},
    Add{{"Tri31",
         [] {
             auto m = planeLaw();
             // The triangle takes three nodes and otherwise the arguments of the quadrilateral;
             // its record has the same size and the same entries.
             return damped(new Tri31(64, 1, 2, 3, m, "PlaneStrain", 0.25, 3.0, 2.0e-9, 1.5, -9.81));
         },
         element,
         {vec(11, 1, "thickness"), vec(11, 3, "b1"), vec(11, 5, "pressure"), vec(11, 10, "rho"), vec(11, 6, "alphaM")}}},
    Add{{"Brick",
         [] {
             auto m = solidLaw();
             // The body forces 0.5, -2.0 and -9.81 follow the four damping factors, as entries 4
             // to 6.
             return damped(new Brick(65, nodes8, m, 0.5, -2.0, -9.81));
         },
         element,
         {vec(7, 0, "alphaM"), vec(7, 3, "betaKc"), vec(7, 4, "body force(4)"), vec(7, 6, "body force(6)")}}},
    Add{{"BbarBrick",
         [] {
             auto m = solidLaw();
             return damped(new BbarBrick(66, nodes8, m, 0.5, -2.0, -9.81));
         },
         element,
         {vec(7, 1, "betaK"), vec(7, 5, "body force(5)")}}},
    Add{{"BbarBrickWithSensitivity",
         [] {
             auto m = solidLaw();
             return damped(new BbarBrickWithSensitivity(67, nodes8, m, 0.5, -2.0, -9.81));
         },
         element,
         {vec(7, 2, "betaK0"), vec(7, 4, "body force(4)")}}},
    Add{{"Twenty_Node_Brick",
         [] {
             auto m = solidLaw();
             return damped(new Twenty_Node_Brick(68, nodes20, m, 0.5, -2.0, -9.81));
         },
         element,
         {vec(7, 0, "alphaM"), vec(7, 6, "body force(6)")}}},
    Add{{"ConstantPressureVolumeQuad",
         [] {
             ElasticIsotropicAxiSymm m(1, 3.0e4, 0.2, 2.0e-3);
             // No thickness, pressure or body force is passed here, and the record of size 4 holds
             // the damping factors alone.
             return damped(new ConstantPressureVolumeQuad(69, 1, 2, 3, 4, m));
         },
         element,
         {vec(4, 0, "alphaM"), vec(4, 2, "betaK0")}}},
    Add{{"EnhancedQuad",
         [] {
             auto m = planeLaw();
             // Two vectors matter: size 4 for the enhanced modes, which are state and not input,
             // and size 5 with the damping factors at its start.
             return damped(new EnhancedQuad(70, 1, 2, 3, 4, m, "PlaneStrain"));
         },
         element,
         {vec(4, 1, "enhanced mode(1)"), vec(5, 0, "alphaM"), vec(5, 3, "betaKc")}}},
    Add{{"ShellMITC4",
         [] {
             ElasticMembranePlateSection sec(1, 30000.0, 0.2, 0.15, 2.4e-3);
             // The drilling stiffness is not an argument. It is entry 0 of the record, ahead of
             // the damping factors, and a restore has to check it although the user did not type
             // it.
             return damped(new ShellMITC4(71, 1, 2, 3, 4, sec));
         },
         element,
         {vec(5, 0, "drilling stiffness"), vec(5, 1, "alphaM"), vec(5, 4, "betaKc")}}},
    Add{{"ShellNL",
         [] {
             ElasticMembranePlateSection sec(1, 30000.0, 0.2, 0.15, 2.4e-3);
             return damped(new ShellNL(72, nodes9, sec));
         },
         element,
         {vec(5, 0, "drilling stiffness"), vec(5, 2, "betaK")}}},
    Add{{"SSPquad",
         [] {
             auto m = planeLaw();
             // The thickness must be positive: 0.0 and -0.25 are both forged, the first to show
             // that the bound itself is refused.
             return damped(new SSPquad(73, 1, 2, 3, 4, m, "PlaneStrain", 0.25, 1.5, -9.81));
         },
         element,
         {vec(10, 1, "thickness", 0.0), vec(10, 1, "thickness", -0.25), vec(10, 2, "b1"), vec(10, 3, "b2"),
          vec(10, 6, "alphaM"), vec(10, 9, "betaKc")}}},
    Add{{"SSPbrick",
         [] {
             auto m = solidLaw();
             return damped(new SSPbrick(74, nodes8, m, 0.5, -2.0, -9.81));
         },
         element,
         {vec(10, 1, "b1"), vec(10, 3, "b3"), vec(10, 7, "betaK")}}},
    Add{{"SSPquadUP",
         [] {
             auto m = planeLaw();
             // Thickness and fluid bulk modulus must be positive, while the permeabilities may be
             // zero and are forged to negative values. The porosity is tried at both ends, at 1.0,
             // where the bound itself is refused, and at -0.1.
             return damped(new SSPquadUP(75, 1, 2, 3, 4, m, 0.25, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 0.6, 0.1, 1.5, -9.81));
         },
         element,
         {vec(16, 1, "thickness", 0.0), vec(16, 2, "fBulk", -2.2e6), vec(16, 3, "fDen", -1.0), vec(16, 4, "k1", -1.0e-4),
          vec(16, 5, "k2", -1.0), vec(16, 6, "porosity", 1.0), vec(16, 6, "porosity", -0.1), vec(16, 7, "b1"),
          vec(16, 8, "b2"), vec(16, 11, "alpha", -0.1), vec(16, 12, "alphaM")}}},
    Add{{"SSPbrickUP",
         [] {
             auto m = solidLaw();
             return damped(
                 new SSPbrickUP(76, nodes8, m, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 3.0e-4, 0.6, 0.1, 0.5, -2.0, -9.81));
         },
         element,
         {vec(17, 1, "fBulk", 0.0), vec(17, 2, "fDen", -1.0), vec(17, 3, "k1", -1.0), vec(17, 5, "k3", -1.0e-9),
          vec(17, 6, "porosity", 1.5), vec(17, 7, "alpha", -1.0), vec(17, 8, "b1"), vec(17, 10, "b3"),
          vec(17, 16, "betaKc")}}},
    Add{{"FourNodeQuadUP",
         [] {
             auto m = planeLaw();
             // The pressure comes last here, after the body forces, while the quadrilateral
             // without fluid has it right after the thickness. In the record it is entry 5 for
             // both.
             return damped(new FourNodeQuadUP(77, 1, 2, 3, 4, m, "PlaneStrain", 0.25, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 1.5,
                                              -9.81, 3.0));
         },
         element,
         {vec(13, 1, "thickness", 0.0), vec(13, 2, "fluid mass density", -1.0), vec(13, 3, "b1"), vec(13, 4, "b2"),
          vec(13, 5, "pressure"), vec(13, 10, "fluid bulk modulus", 0.0), vec(13, 11, "lateral permeability", -1.0e-4),
          vec(13, 12, "vertical permeability", -2.0), vec(13, 6, "alphaM")}}},
    Add{{"BBarFourNodeQuadUP",
         [] {
             auto m = planeLaw();
             // Same arguments and record layout as the element before it. This case forges
             // thickness and bulk modulus to negative values where that one uses zero.
             return damped(new BBarFourNodeQuadUP(78, 1, 2, 3, 4, m, "PlaneStrain", 0.25, 2.2e6, 1.0, 1.0e-4, 2.0e-4,
                                                  1.5, -9.81, 3.0));
         },
         element,
         {vec(13, 1, "thickness", -0.25), vec(13, 10, "fluid bulk modulus", -1.0), vec(13, 9, "betaKc")}}},
    Add{{"NineFourNodeQuadUP",
         [] {
             auto m = planeLaw();
             // Takes its nine nodes as an array and has no pressure argument; the slots
             // accordingly have none to forge.
             return damped(
                 new NineFourNodeQuadUP(79, nodes9, m, "PlaneStrain", 0.25, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 1.5, -9.81));
         },
         element,
         {vec(13, 1, "thickness", 0.0), vec(13, 2, "fluid mass density", -1.0), vec(13, 3, "b1"),
          vec(13, 10, "fluid bulk modulus", 0.0), vec(13, 11, "lateral permeability", -1.0),
          vec(13, 12, "vertical permeability", -1.0), vec(13, 7, "betaK")}}},
    Add{{"BrickUP",
         [] {
             auto m = solidLaw();
             // Three permeabilities follow the fluid values. The damping factors are entries 5 to
             // 8 and the bulk modulus comes after them, as entry 9.
             return damped(new BrickUP(80, nodes8, m, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 3.0e-4, 0.5, -2.0, -9.81));
         },
         element,
         {vec(13, 1, "fluid mass density", -1.0), vec(13, 2, "b1"), vec(13, 4, "b3"), vec(13, 9, "fluid bulk modulus", 0.0),
          vec(13, 10, "permeability_x", -1.0), vec(13, 12, "permeability_z", -1.0), vec(13, 5, "alphaM")}}},
    Add{{"BBarBrickUP",
         [] {
             auto m = solidLaw();
             // Covers what the case before leaves out: the y permeability, a negative bulk modulus
             // and the last damping factor.
             return damped(new BBarBrickUP(81, nodes8, m, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 3.0e-4, 0.5, -2.0, -9.81));
         },
         element,
         {vec(13, 9, "fluid bulk modulus", -2.2e6), vec(13, 11, "permeability_y", -1.0), vec(13, 8, "betaKc")}}},
    Add{{"TwentyEightNodeBrickUP",
         [] {
             auto m = solidLaw();
             return damped(
                 new TwentyEightNodeBrickUP(82, nodes20, m, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 3.0e-4, 0.5, -2.0, -9.81));
         },
         element,
         {vec(13, 1, "fluid mass density", -0.5), vec(13, 3, "b2"), vec(13, 9, "fluid bulk modulus", 0.0),
          vec(13, 10, "permeability_x", -1.0), vec(13, 6, "betaK")}}},
    Add{{"SurfaceLoad", [] { return new SurfaceLoad(83, 1, 2, 3, 4, 2.5); }, element,
         {vec(4, 2, "pressure"), vec(4, 3, "load factor")}}},
};

// ------------------------------------------------------------------------------------------------
// Hybrid-simulation elements (received only into an element built as the sent one)

Adapter *adapter() {
    // Used for both make and empty of the Adapter case, so that the sent element and the receiving
    // one are sure to be built alike.
    Matrix kb(3, 3), mb(3, 3);
    // The diagonal stiffness terms are 100, 200 and 300 and the mass terms 10. Read down the
    // columns, entry 4 of the stiffness is (1,1) with 200 and entry 8 of the mass is (2,2) with
    // 10.
    for (int i = 0; i < 3; i++)
        kb(i, i) = 100.0 * (i + 1), mb(i, i) = 10.0;
    // Node 3 is connected at its dofs 0 and 1, node 4 at its dof 1. That makes three dofs in
    // total, which is why the two matrices are 3 by 3.
    ID nodes(2), first(2), second(1);
    nodes(0) = 3, nodes(1) = 4, first(0) = 0, first(1) = 1, second(0) = 1;
    // The mass is passed by address and is a local, so the element must copy it before this
    // function returns.
    return new Adapter(91, nodes, {first, second}, kb, 44000, &mb);
}

// The empty functions ignore the broker and build the receiver with the arguments of the sender. A
// change to the arguments in make has to be repeated in empty for the Actuator; the Adapter shares
// one function.
const Add hybridCases[] = {
    Add{{"Actuator", [] { return new Actuator(90, 2, 1, 2, 2.0e5, 44000, 0.5); },
         [](FEM_ObjectBroker &, int) -> MovableObject * { return new Actuator(90, 2, 1, 2, 2.0e5, 44000, 0.5); },
         {vec(6, 3, "EA"), vec(6, 5, "rho")}}},
    Add{{"Adapter", [] { return adapter(); }, [](FEM_ObjectBroker &, int) -> MovableObject * { return adapter(); },
         {matN(9, 0, 4, "kb(1,1)"), matN(9, 1, 8, "mb(2,2)")}}},
};

// ------------------------------------------------------------------------------------------------
// Trusses and zero-length elements

const Add trussCases[] = {
    Add{{"Truss",
         [] {
             ElasticMaterial m(1, 1000.0);
             // Area 0.5 and rho 0.2, entries 3 and 6. The case has nodes: at (0, 0) and (3, 4)
             // they give a bar of length 5, and the committed displacement of node 2 gives the
             // initial displacement something to hold.
             return new Truss(10, 2, 1, 2, m, 0.5, 0.2);
         },
         element,
         {vec(11, 3, "A"), vec(11, 6, "rho"), vec(11, 9, "initial displacement(9)")},
         twoNodes(2, 3.0, 4.0, 0.01)}},
    Add{{"CorotTruss",
         [] {
             ElasticMaterial m(1, 1000.0);
             // The corotational bar has no slot for an initial displacement, so it is sent on its
             // own without a Domain.
             return new CorotTruss(11, 2, 1, 2, m, 0.5, 0.2);
         },
         element,
         {vec(7, 3, "A"), vec(7, 6, "rho")}}},
    Add{{"TrussSection",
         [] {
             ElasticMaterial m(1, 1000.0);
             GenericSection1d section(6, m, 2);
             // The section stands for the area, so the slots have rho at entry 3 and no A.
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
             // The axes (0.6, 0.8, 0) and (-0.8, 0.6, 0) are unit vectors at right angles: -0.48 +
             // 0.48 = 0. Entries of the orientation are thus at most 1 in size, and 1.5 and -1.25
             // fall outside. The two nodes share one place, and the 0.01 displacement becomes the
             // initial state.
             return new ZeroLength(13, 2, 1, 2, vector3(0.6, 0.8, 0.0), vector3(-0.8, 0.6, 0.0), 2, springs, dirs);
         },
         element,
         {mat(9, 0, "orientation(0,0)", 1.5), mat(9, 4, "orientation(1,1)", -1.25), vec(6, 3, "initial state(3)")},
         twoNodes(2, 0.0, 0.0, 0.01)}},
    Add{{"ZeroLengthSection",
         [] {
             ElasticMaterial m(1, 1000.0);
             GenericSection1d section(6, m, 2);
             // With the axes along x and y, the orientation is the unit matrix. The slots forge
             // its first and last diagonal entries, 0 and 8.
             return new ZeroLengthSection(14, 2, 1, 2, vector3(1.0, 0.0, 0.0), vector3(0.0, 1.0, 0.0), section);
         },
         element,
         {mat(9, 0, "orientation(0,0)", 2.0), mat(9, 8, "orientation(2,2)", -3.0)}}},
    Add{{"ZeroLengthND",
         [] {
             ElasticIsotropicPlaneStress2D m(5, 2.0e5, 0.3, 0.0);
             // Entry 1 is (1,0) and entry 7 is (1,2), as 2 * 3 + 1 = 7. The forged 1.0000001 is
             // just over the bound, so the check may allow for rounding but not for as much as
             // 1.0e-7.
             return new ZeroLengthND(15, 2, 1, 2, vector3(0.8, 0.6, 0.0), vector3(-0.6, 0.8, 0.0), m);
         },
         element,
         {mat(9, 1, "orientation(1,0)", 1.0000001), mat(9, 7, "orientation(1,2)", -1.5)}}},
    Add{{"CoupledZeroLength",
         [] {
             ElasticMaterial m(1, 1000.0);
             // Acts between dofs 0 and 1 of the two nodes. Because its record holds a force
             // direction and an initial state, it joins a Domain with a displaced node before it
             // is sent.
             return new CoupledZeroLength(16, 1, 2, m, 0, 1);
         },
         element,
         {vec(8, 0, "force direction(0)"), vec(8, 1, "force direction(1)"), vec(8, 5, "initial state(5)")},
         twoNodes(2, 0.0, 0.0, 0.01)}},

    Add{{"ElasticTubularJoint", [] { return new ElasticTubularJoint(17, 1, 2, 0.2, 45.0, 2.0e8, 0.4, 0.012, 80.0); },
         element,
         {vec(9, 3, "brace diameter"), vec(9, 4, "brace angle"), vec(9, 5, "E"), vec(9, 6, "chord diameter"),
          vec(9, 7, "chord thickness"), vec(9, 8, "chord angle")}}},
    Add{{"MP_Joint2D",
         [] {
             // The constraint is built from a Domain and must not outlive it, while the lambda
             // returns at once. Being static, the Domain stays until the program ends.
             static Domain model;
             // Guards the filling of the static Domain: if make runs again, the nodes are already
             // there and are not added a second time.
             if (model.getNode(2) == nullptr) {
                 // Node 2 has three dofs and node 100 has four, so the constraint matrix is 3 by
                 // 4: 12 entries, of which entry 5 is (2,1). The nodes lie apart, at (1.0, 0.5)
                 // and (0, 0), which gives the joint a length other than zero.
                 model.addNode(new Node(2, 3, 1.0, 0.5));
                 model.addNode(new Node(100, 4, 0.0, 0.0));
             }
             return new MP_Joint2D(&model, 100, 2, 3, 1, 2);
         },
         [](FEM_ObjectBroker &b, int c) -> MovableObject * { return b.getNewMP(c); },
         {vec(15, 14, "initial length"), mat(12, 5, "constraint(2,1)")}}},};

// ------------------------------------------------------------------------------------------------

// The stored entry of a slot in the records (null when the object wrote no such record).
double *slotEntry(NotingDatastore &store, const Slot &s) {
    // Counts the records that match in kind and size. The increment stands last in the condition
    // below, so records of another kind or size do not advance it. For nth 2 of the Node, the
    // first two vectors of size 3 are passed over and the third is used.
    int seen = 0;
    for (const NotingDatastore::Written &w : store.written) {
        if (w.kind != s.kind || w.size != s.size || seen++ != s.nth)
            continue;
        // The store gives a pointer into its own record, not a copy. Writing through it is how a
        // record gets forged.
        double *r = s.kind == MemoryDatastore::Matrices ? store.matrix(w.dbTag, w.commitTag, w.size)
                                                        : store.vector(w.dbTag, w.commitTag, w.size);
        // An index beyond the record gives null instead of a pointer past its end, so a mistake in
        // the table ends in a failed assertion.
        return r != nullptr && s.index < s.size ? r + s.index : nullptr;
    }
    return nullptr;
}

// The object the broker makes for the class, with the record's database tag.
std::unique_ptr<MovableObject> emptyFor(const ValueCase &c, FEM_ObjectBroker &broker, int classTag) {
    // Null means that the broker has no such class. The result is passed on as it is, and the
    // caller decides what to do with it.
    std::unique_ptr<MovableObject> fresh(c.empty(broker, classTag));
    if (fresh != nullptr)
        fresh->setDbTag(objectDbTag);
    // The database tag has been set by now; without it recvSelf would not find the records that
    // were sent under objectDbTag.
    return fresh;
}

}  // namespace

// For each case: build, send, read back and compare, then forge slot by slot. The comparison comes
// first because it shows that the record is accepted when untouched; without it a class that
// refused everything would pass.
TEST(ForgedElementValueBadInput, EachSlotRefusesWhatItsCommandWouldRefuse) {
    FEM_ObjectBrokerAllClasses broker;
    int slotsCovered = 0, forgeries = 0;
    // Forged records that got through are collected, not reported on the spot, so one run lists
    // them all, over every class.
    std::vector<std::string> accepted;
    for (const ValueCase &c : cases()) {
        SCOPED_TRACE(c.className);
        // Declared before the store and the object so that it is destroyed after them. A new
        // Domain for each case keeps nodes and elements of one case out of the next.
        Domain domain;
        NotingDatastore store(domain, broker);
        // Holds the object until a Domain may take it over; a failed assertion before that point
        // still frees it.
        std::unique_ptr<MovableObject> sent(c.make());
        sent->setDbTag(objectDbTag);
        // A plain pointer that stays usable after sent has given up the object to the Domain.
        MovableObject *object = sent.get();
        if (c.nodes != nullptr) {
            // The nodes go in before the element: on being added, the element looks them up and
            // takes its initial state from their committed displacement.
            c.nodes(domain);
            auto *e = dynamic_cast<Element *>(object);
            ASSERT_NE(e, nullptr);
            ASSERT_TRUE(domain.addElement(e));
            // Done after addElement has succeeded. Earlier, a failed add would leak the element;
            // not at all, it would be deleted twice.
            sent.release();  // the Domain owns it
        }
        ASSERT_GE(object->sendSelf(commit, store), 0);
        // Read from the sent object, as it is what the broker needs to make an empty one of the
        // same class.
        const int classTag = object->getClassTag();

        // the clean record comes back whole: the received object writes the same records
        {
            std::unique_ptr<MovableObject> received = emptyFor(c, broker, classTag);
            ASSERT_NE(received, nullptr);
            // Output to stderr is captured around the call and taken back before the next
            // assertion, since captures cannot be nested and an early return would leave this one
            // open. The text serves as the message if the restore fails.
            testing::internal::CaptureStderr();
            const int rc = received->recvSelf(commit, store, broker);
            const std::string messages = testing::internal::GetCapturedStderr();
            ASSERT_GE(rc, 0) << messages;
            // A second store with records of its own, so the comparison is between two full sends
            // and not between a record and itself.
            NotingDatastore again(domain, broker);
            ASSERT_GE(received->sendSelf(commit, again), 0);
            // The whole set of double records is compared, those of materials, sections and other
            // parts included. A value lost anywhere below the object shows here, even if no slot
            // names it.
            EXPECT_EQ(again.records->doubles, store.records->doubles);
            if (c.intsComeBack)
                EXPECT_EQ(again.records->ints, store.records->ints);
        }

        for (const Slot &s : c.slots) {
            SCOPED_TRACE(std::string(s.field) + " at entry " + std::to_string(s.index) + " of record size " +
                         std::to_string(s.size));
            // An assertion, not an expectation: if a table entry does not fit the record, the test
            // ends at once, with the cases after it not run. A change to a record's layout shows
            // up here first.
            ASSERT_NE(slotEntry(store, s), nullptr) << "no such record";
            slotsCovered++;
            // The forgeries for this slot: NaN unless the slot is derived, then the outside value
            // if there is one. For x of a point load that is NaN and 1.0000001; for a derived R -
            // h it is 1.2 alone.
            std::vector<double> values;
            if (!s.derived)
                values.push_back(NaN);
            // The test for none has to be isnan, since a NaN does not compare equal even to
            // itself.
            if (!std::isnan(s.outside))
                values.push_back(s.outside);
            for (double forged : values) {
                // Works on a copy of the records, so that the clean store stays as it was sent and
                // each forged record differs from it in exactly one entry.
                NotingDatastore forgedStore(domain, broker, std::make_shared<MemoryDatastore::Records>(*store.records));
                // The copied store has sent nothing, so its own list is empty and slotEntry would
                // find no record in it.
                forgedStore.written = store.written;
                double *entry = slotEntry(forgedStore, s);
                ASSERT_NE(entry, nullptr);
                *entry = forged;
                // A new receiver for each forgery, so that nothing a refused restore has already
                // filled in can influence the next one.
                std::unique_ptr<MovableObject> fresh = emptyFor(c, broker, classTag);
                testing::internal::CaptureStderr();
                const int rc = fresh->recvSelf(commit, forgedStore, broker);
                const std::string messages = testing::internal::GetCapturedStderr();
                forgeries++;
                // Three things must hold: a negative result, the class name in front of recvSelf,
                // and the field after ": stored ". The blank after the field is part of the
                // search, so a message about tolGap does not count as one about tol.
                const bool refused = rc < 0 && messages.find(c.className + "::recvSelf() - ") != std::string::npos &&
                                     messages.find(std::string(": stored ") + s.field + " ") != std::string::npos;
                if (!refused) {
                    char value[32];
                    // Seventeen significant digits are enough to identify a double, so a value
                    // like 1.0000001 is not rounded to 1 in the report. The longest such text fits
                    // into the 32 characters.
                    std::snprintf(value, sizeof value, "%.17g", forged);
                    accepted.push_back(c.className + " " + s.field + " = " + value + " (result " +
                                       std::to_string(rc) + "): " + messages);
                }
            }
        }
    }
    // One failure per accepted record, with the value, the result and what the class printed, so
    // that the list can be worked through without another run.
    for (const std::string &a : accepted)
        ADD_FAILURE() << "not refused with its field named: " << a;
    EXPECT_TRUE(accepted.empty()) << accepted.size() << " of " << forgeries << " forged records not refused";
    // The two counts go into the test report. A drop in them shows that cases or slots have gone
    // from the table, which would not make the test fail.
    RecordProperty("slots", slotsCovered);
    RecordProperty("forgeries", forgeries);
    std::printf("forged slots covered: %d (%d forged records)\n", slotsCovered, forgeries);
}

namespace {

// A model whose restore a case forges: springs of a zero-length element between nodes 1 and 2
// (node 2 moved before the element joined, so that the element keeps an initial state), a bar
// from node 1 to node 3 loaded by pattern 1, and the Domain at time 0.5.
struct SmallModel {
    // Owns the elements, nodes and pattern. The pointers below are for looking at them and must
    // not be deleted; they hold as long as the Domain keeps these very objects, which is what the
    // test goes on to check.
    Domain domain;
    Element *spring = nullptr, *bar = nullptr;
    LoadPattern *pattern = nullptr;
};

// Fills the model in place, because its pointers refer to objects inside its own Domain. It ends
// with a commit at time 0.5, the state from which the test's datastore writes its records.
void build(SmallModel &m) {
    Domain &d = m.domain;
    // twoNodes returns a function, which is called at once on this Domain. Node 2 gets the
    // committed displacement (0.01, 0.02), the numbers checked after the refused restore.
    twoNodes(2, 0.0, 0.0, 0.01)(d);
    d.addNode(new Node(3, 2, 3.0, 4.0));
    ElasticMaterial a(1, 100.0), b(2, 50.0);
    UniaxialMaterial *springs[2] = {&a, &b};
    ID dirs(2);
    dirs(0) = 0, dirs(1) = 1;
    // The axes are those of the global system, so the orientation is the unit matrix and its entry
    // (0,0), which is forged later, is 1 in the clean record.
    m.spring = new ZeroLength(1, 2, 1, 2, vector3(1.0, 0.0, 0.0), vector3(0.0, 1.0, 0.0), 2, springs, dirs);
    d.addElement(m.spring);
    ElasticMaterial steel(3, 2.0e5);
    // The bar from (0, 0) to (3, 4) has length 5 and area 0.5; the area is the entry that gets
    // forged.
    m.bar = new Truss(2, 2, 1, 3, steel, 0.5);
    d.addElement(m.bar);
    m.pattern = new LoadPattern(1);
    m.pattern->setTimeSeries(new LinearSeries(4, 2.0));
    // The pattern has to be in the Domain before the next line, which adds a load to pattern 1 by
    // its tag.
    d.addLoadPattern(m.pattern);
    d.addNodalLoad(new NodalLoad(1, 3, vector2(0.0, -10.0)), 1);
    // The time is set before the commit, so that 0.5 is the committed time. It differs from the
    // zero of a new Domain, so a model that was cleared by the restore would be noticed.
    d.setCurrentTime(0.5);
    d.commit();
}

// A forged value in the records of a whole model. Here the place is found by a function and not by
// a Slot, because database tags are handed out while the model is sent and have to be read from
// its objects or from their integer records.
struct ModelForgery {
    const char *what;
    std::function<double *(MemoryDatastore &, SmallModel &)> entry;  // null when not written
    double value;
    // The part of the message between "WARNING " and "; record refused", with class, tag, field
    // and value. It is matched as a whole, so the wording of the message is tested as well.
    const char *refusal;
};

}  // namespace

// A restore whose records hold a value a command refuses is refused by the object that reads it,
// and the model that was there stays: the Domain's time, the nodes' motion and every object.
TEST(ForgedElementValueBadInput, ARefusedValueLeavesTheModelAsItWas) {
    FEM_ObjectBrokerAllClasses broker;
    // Goes in two steps: the node's integer record of 14 entries holds, at entry 8, the database
    // tag of the displacement vector, and the vector is then looked up by that tag. The + 1 picks
    // its second entry, the one named displacement(1).
    auto nodeDisp = [](MemoryDatastore &s, SmallModel &m) -> double * {
        int *head = s.ids(m.domain.getNode(2)->getDbTag(), 1, 14);
        return head != nullptr ? s.vector(head[8], 1, 2) + 1 : nullptr;
    };
    // The series is reached through its pattern: entry 9 of the pattern's 11 integers is the
    // database tag of the series, whose only double is the factor.
    auto seriesFactor = [](MemoryDatastore &s, SmallModel &m) -> double * {
        int *head = s.ids(m.pattern->getDbTag(), 1, 11);
        return head != nullptr ? s.vector(head[9], 1, 1) : nullptr;
    };
    // The forged objects sit at different depths: the Domain itself, its nodes and elements, and a
    // series inside a pattern. The deeper ones are read after others have been received, which is
    // when a restore that replaced the model piece by piece would have done damage.
    const ModelForgery forgeries[] = {
        {"a Domain time of NaN", [](MemoryDatastore &s, SmallModel &) { return s.vector(0, 1, 1); }, NaN,
         "Domain::recvSelf() - 0: stored time nan is not finite"},
        {"an infinite Domain time", [](MemoryDatastore &s, SmallModel &) { return s.vector(0, 1, 1); },
         std::numeric_limits<double>::infinity(), "Domain::recvSelf() - 0: stored time inf is not finite"},
        {"a NaN node displacement", nodeDisp, NaN, "Node::recvSelf() - 2: stored displacement(1) nan is not finite"},
        {"a NaN in the zero-length orientation",
         [](MemoryDatastore &s, SmallModel &m) { return s.matrix(m.spring->getDbTag(), 1, 9); }, NaN,
         "ZeroLength::recvSelf() - 1: stored orientation(0,0) nan is not finite"},
        {"a NaN zero-length initial state",
         [](MemoryDatastore &s, SmallModel &m) {
             // Entry 3 of the six doubles of the spring, checked for null before the pointer is
             // moved.
             double *r = s.vector(m.spring->getDbTag(), 1, 6);
             return r != nullptr ? r + 3 : nullptr;
         },
         NaN, "ZeroLength::recvSelf() - 1: stored initial state(3) nan is not finite"},
        {"a truss area of NaN",
         [](MemoryDatastore &s, SmallModel &m) {
             double *r = s.vector(m.bar->getDbTag(), 1, 11);
             return r != nullptr ? r + 3 : nullptr;
         },
         NaN, "Truss::recvSelf() - 2: stored A nan is not finite"},
        // (a series record does not carry its tag)
        {"a NaN series factor", seriesFactor, NaN, "LinearSeries::recvSelf() - 0: stored cFactor nan is not finite"},
    };
    // Seven forgeries, each tried through two datastores, give fourteen runs. One store has
    // written the commit itself; the other starts from the same records without having sent
    // anything.
    for (const ModelForgery &f : forgeries)
        for (bool sameDatastore : {false, true}) {
            SCOPED_TRACE(std::string(f.what) + (sameDatastore ? ", rolled back" : ", rebuilt"));
            // A new model for each run, so that a restore that did harm it cannot spoil the runs
            // that follow. It stands before the stores because they refer to its Domain.
            SmallModel m;
            build(m);
            MemoryDatastore store(m.domain, broker);
            // Sends the whole model under commit tag 1, the tag the entry functions look for. The
            // records and the database tags of the objects exist from here on, so the entry can be
            // looked up only after this.
            ASSERT_EQ(store.commitState(1), 1);
            double *entry = f.entry(store, m);
            ASSERT_NE(entry, nullptr) << "the record to forge was not written";
            *entry = f.value;
            // Remembers the node itself, so that the test can tell whether it is still the same
            // object afterwards and not an equal one put in its place.
            Node *moved = m.domain.getNode(2);
            // Shares the records of the first store instead of copying them, so the value forged
            // above is seen through both.
            MemoryDatastore other(m.domain, broker, store.records);
            testing::internal::CaptureStderr();
            // The conditional picks one of the two stores by reference; no store is copied. A
            // negative result is the refusal.
            EXPECT_LT((sameDatastore ? store : other).restoreState(1), 0);
            const std::string messages = testing::internal::GetCapturedStderr();
            EXPECT_NE(messages.find(std::string("WARNING ") + f.refusal + "; record refused"), std::string::npos)
                << messages;
            // (the objects are looked at only while the model still holds them)
            EXPECT_EQ(m.domain.getCurrentTime(), 0.5);
            EXPECT_EQ(m.domain.getElement(1), m.spring);
            EXPECT_EQ(m.domain.getElement(2), m.bar);
            // An assertion, because the next lines read through moved: if the Domain had replaced
            // the node, the pointer would no longer be valid. The pattern is guarded in the same
            // way.
            ASSERT_EQ(m.domain.getNode(2), moved);
            // Exact comparison is right here: the values are 0.01 * 1 and 0.01 * 2, and doubling a
            // floating-point number brings no rounding.
            EXPECT_EQ(moved->getDisp()(0), 0.01);
            EXPECT_EQ(moved->getDisp()(1), 0.02);
            ASSERT_EQ(m.domain.getLoadPattern(1), m.pattern);
            // Shows that the pattern still works with its old series: at time 1.0 the factor 2.0
            // gives a load factor of 2.0. Had the NaN from the record reached the series, the
            // result would be NaN and the comparison would fail.
            m.pattern->applyLoad(1.0);
            EXPECT_EQ(m.pattern->getLoadFactor(), 2.0);
        }
}
