// Round-trip cases of the elements: each on a model of its own nodes.
#include "channel/RoundTrip.h"

#include "domain/Domain.h"
#include "domain/Node.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "element/truss_zerolength_joint/CorotTruss.h"
#include "element/truss_zerolength_joint/CorotTrussSection.h"
#include "element/truss_zerolength_joint/CoupledZeroLength.h"
#include "element/truss_zerolength_joint/Truss.h"
#include "element/truss_zerolength_joint/TrussSection.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "element/truss_zerolength_joint/ZeroLengthND.h"
#include "element/truss_zerolength_joint/ZeroLengthSection.h"
#include "material/nd/J2PlaneStrain.h"
#include "material/section/Bidirectional.h"
#include "material/section/GenericSection1d.h"
#include "material/uniaxial/HardeningMaterial.h"
#include "material/uniaxial/Steel03.h"

namespace {

// node 1 at the origin, node 2 at (x, y), two translations each
void twoNodes2d(Domain &d, double x, double y) {
    d.addNode(new Node(1, 2, 0.0, 0.0));
    d.addNode(new Node(2, 2, x, y));
}

// displacements of the far node along a 3-4-5 bar, out past yield and back
const std::vector<std::vector<double>> barPath = {
    {0.003, 0.004}, {0.03, 0.04}, {0.01, 0.015}, {-0.03, -0.04}, {-0.06, -0.08}, {0.012, 0.016}};

// a spring of a steel along x and a hardening plasticity along y, between two coincident nodes
Element *springs() {
    Steel03 steel(2, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15);
    HardeningMaterial hardening(3, 1000.0, 10.0, 50.0, 80.0);
    UniaxialMaterial *mats[2] = {&steel, &hardening};
    ID dirs(2);
    dirs(0) = 0, dirs(1) = 1;
    Vector x(3), yp(3);
    x(0) = 1.0, yp(1) = 1.0;
    return new ZeroLength(2, 2, 1, 2, x, yp, 2, mats, dirs);
}

const std::vector<std::vector<double>> springPath = {
    {0.001, 0.004}, {0.006, 0.03}, {0.002, 0.01}, {-0.004, -0.02}, {-0.008, -0.035}, {0.0015, 0.005}};

// the same with a rotation at each node, as a zero-length section needs in a plane model
void twoFrameNodes2d(Domain &d) {
    d.addNode(new Node(1, 3, 0.0, 0.0));
    d.addNode(new Node(2, 3, 0.0, 0.0));
}

const std::vector<std::vector<double>> sectionSpringPath = {{0.001, 0.004, 0.0},   {0.006, 0.03, 0.001},
                                                            {0.002, 0.01, 0.0},    {-0.004, -0.02, -0.002},
                                                            {-0.008, -0.035, 0.0}, {0.0015, 0.005, 0.001}};

// a bidirectional plasticity section along x and y between two coincident nodes
Element *sectionSpring() {
    Bidirectional section(4, 1000.0, 5.0, 50.0, 80.0, 2, 3);
    Vector x(3), yp(3);
    x(0) = 1.0, yp(1) = 1.0;
    return new ZeroLengthSection(5, 2, 1, 2, x, yp, section);
}

// two coincident nodes of a space frame, six DOFs each
void twoFrameNodes3d(Domain &d) {
    d.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    d.addNode(new Node(2, 6, 0.0, 0.0, 0.0));
}

// a J2 law of order 3 along local x, y, z (axes turned about z), between two coincident nodes
Element *ndSpring() {
    J2PlaneStrain m(5, 166667.0, 76923.0, 250.0, 350.0, 20.0, 1500.0, 0.0, 7.85e-9);
    Vector x(3), yp(3);
    x(0) = 0.8, x(1) = 0.6, yp(0) = -0.6, yp(1) = 0.8;
    return new ZeroLengthND(6, 3, 1, 2, x, yp, m);
}

// relative translations out past yield both ways, ending on an elastic unloading
const std::vector<std::vector<double>> ndSpringPath = {
    {0.001, 0.0005, 0.0008, 0.0, 0.0, 0.0},    {0.006, 0.003, 0.004, 0.0, 0.0, 0.0},
    {0.002, 0.001, 0.0015, 0.0, 0.0, 0.0},     {-0.004, -0.002, -0.003, 0.0, 0.0, 0.0},
    {-0.008, -0.005, -0.006, 0.0, 0.0, 0.0},   {-0.0075, -0.0047, -0.0056, 0.0, 0.0, 0.0}};

RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(
        5000, "ZeroLength", [](Domain &d) { twoNodes2d(d, 0.0, 0.0); }, 2, springs, springPath, {0.009, 0.04})),
    RoundTripEntry(elementCase(
        4001, "Truss", [](Domain &d) { twoNodes2d(d, 30.0, 40.0); }, 2,
        [] {
            Steel03 m(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15);
            return static_cast<Element *>(new Truss(1, 2, 1, 2, m, 2.5, 0.1));
        },
        barPath, {0.05, 0.07})),
    RoundTripEntry(elementCase(
        4005, "TrussSection", [](Domain &d) { twoNodes2d(d, 30.0, 40.0); }, 2,
        [] {
            Steel03 m(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15);
            GenericSection1d section(6, m, 2);
            return static_cast<Element *>(new TrussSection(4, 2, 1, 2, section, 0.1, 1));
        },
        barPath, {0.05, 0.07})),
    RoundTripEntry(elementCase(
        5001, "ZeroLengthSection", twoFrameNodes2d, 2, sectionSpring, sectionSpringPath, {0.009, 0.04, 0.002})),
    RoundTripEntry(elementCase(
        4003, "CorotTruss", [](Domain &d) { twoNodes2d(d, 30.0, 40.0); }, 2,
        [] {
            Steel03 m(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15);
            return static_cast<Element *>(new CorotTruss(3, 2, 1, 2, m, 2.5, 0.1));
        },
        barPath, {0.05, 0.07})),

    RoundTripEntry(elementCase(5002, "ZeroLengthND", twoFrameNodes3d, 2, ndSpring, ndSpringPath,
                               {0.011, 0.007, 0.009, 0.0, 0.0, 0.0})),

    RoundTripEntry(elementCase(
        5007, "CoupledZeroLength", [](Domain &d) { twoNodes2d(d, 0.0, 0.0); }, 2,
        [] {
            Steel03 m(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15);
            return static_cast<Element *>(new CoupledZeroLength(8, 1, 2, m, 0, 1));
        },
        springPath, {0.009, 0.04})),

    // refused: its record cannot rebuild it
    RoundTripEntry(RefusalCase{"element", "CorotTrussSection",
                               [] {
                                   Steel03 m(1, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15);
                                   GenericSection1d section(6, m, 2);
                                   return static_cast<MovableObject *>(new CorotTrussSection(6, 2, 1, 2, section));
                               },
                               "WARNING CorotTrussSection::sendSelf() - element 6 cannot be sent: it has no record\n",
                               ""}),
};

}  // namespace
