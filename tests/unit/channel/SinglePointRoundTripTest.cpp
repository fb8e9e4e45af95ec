// Round-trip cases of the stabilized single-point elements, each on a model of its own nodes with
// one corner moved through a plastic history.
#include "channel/RoundTrip.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/ssp/SSPbrick.h"
#include "element/ssp/SSPbrickUP.h"
#include "element/ssp/SSPquad.h"
#include "element/ssp/SSPquadUP.h"
#include "element/surfaceload/SurfaceLoad.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"

namespace {

// a 2 x 1.5 rectangle of nodes with ndf DOFs, node 3 the moving corner
void quadNodes(Domain &d, int ndf) {
    const double xy[4][2] = {{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.5}, {0.0, 1.5}};
    for (int a = 0; a < 4; a++)
        d.addNode(new Node(a + 1, ndf, xy[a][0], xy[a][1]));
}
void quadNodes2(Domain &d) { quadNodes(d, 2); }
void quadNodes3(Domain &d) { quadNodes(d, 3); }

// a 2 x 1.5 x 1 box, bottom face 1-4 and top face 5-8 counterclockwise; node 7 the moving corner
void brickNodes(Domain &d, int ndf) {
    const double xyz[8][3] = {{0.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {2.0, 1.5, 0.0}, {0.0, 1.5, 0.0},
                              {0.0, 0.0, 1.0}, {2.0, 0.0, 1.0}, {2.0, 1.5, 1.0}, {0.0, 1.5, 1.0}};
    for (int a = 0; a < 8; a++)
        d.addNode(new Node(a + 1, ndf, xyz[a][0], xyz[a][1], xyz[a][2]));
}
void brickNodes3(Domain &d) { brickNodes(d, 3); }
void brickNodes4(Domain &d) { brickNodes(d, 4); }
const int brickTags[8] = {1, 2, 3, 4, 5, 6, 7, 8};

// steel-like J2 plasticity: yield strain near 0.0012, so the corner paths below flow both ways
J2Plasticity steel(int tag) { return J2Plasticity(tag, 0, 166667.0, 76923.0, 250.0, 350.0, 20.0, 1500.0, 0.0, 7.85e-9); }

// each path ends on an elastic unloading; the u-p paths move the corner's pore pressure too
const std::vector<std::vector<double>> quadPath = {{0.001, 0.0005},  {0.006, 0.003},   {0.002, 0.001},
                                                   {-0.004, -0.002}, {-0.008, -0.005}, {-0.0075, -0.0047}};
const std::vector<std::vector<double>> quadUPPath = {{0.001, 0.0005, 0.2},   {0.006, 0.003, 0.5},
                                                     {0.002, 0.001, -0.1},   {-0.004, -0.002, -0.4},
                                                     {-0.008, -0.005, 0.3},  {-0.0075, -0.0047, 0.25}};
const std::vector<std::vector<double>> brickPath = {
    {0.001, 0.0005, 0.0008},   {0.006, 0.003, 0.004},    {0.002, 0.001, 0.0015},
    {-0.004, -0.002, -0.003}, {-0.008, -0.005, -0.006}, {-0.0075, -0.0047, -0.0056}};
const std::vector<std::vector<double>> brickUPPath = {
    {0.001, 0.0005, 0.0008, 0.2},   {0.006, 0.003, 0.004, 0.5},     {0.002, 0.001, 0.0015, -0.1},
    {-0.004, -0.002, -0.003, -0.4}, {-0.008, -0.005, -0.006, 0.3}, {-0.0075, -0.0047, -0.0056, 0.25}};

Element *damped(Element *e) {
    e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
    return e;
}

Element *makeSSPquad(NDMaterial &m) {
    return damped(new SSPquad(21, 1, 2, 3, 4, m, "PlaneStrain", 0.25, 1.5, -9.81));
}
Element *makeSSPquadUP(NDMaterial &m) {
    return damped(new SSPquadUP(22, 1, 2, 3, 4, m, 0.25, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 0.6, 3.0e-6, 1.5, -9.81));
}
Element *makeSSPbrick(NDMaterial &m) { return damped(new SSPbrick(23, brickTags, m, 0.5, -2.0, -9.81)); }
Element *makeSSPbrickUP(NDMaterial &m) {
    return damped(new SSPbrickUP(24, brickTags, m, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 3.0e-4, 0.6, 3.0e-6, 0.5, -2.0, -9.81));
}

// the element made on the plastic steel
template <Element *(*make)(NDMaterial &)> Element *onSteel() {
    J2Plasticity m = steel(1);
    return make(m);
}

RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(18, "SSPquad", quadNodes2, 3, onSteel<makeSSPquad>, quadPath, {0.011, 0.007})),
    RoundTripEntry(elementCase(19, "SSPquadUP", quadNodes3, 3, onSteel<makeSSPquadUP>, quadUPPath, {0.011, 0.007, 0.6})),
    RoundTripEntry(elementCase(22, "SSPbrick", brickNodes3, 7, onSteel<makeSSPbrick>, brickPath, {0.011, 0.007, 0.009})),
    RoundTripEntry(
        elementCase(23, "SSPbrickUP", brickNodes4, 7, onSteel<makeSSPbrickUP>, brickUPPath, {0.011, 0.007, 0.009, 0.6})),
    // a pressure on the top face of the box (its force follows the face as built)
    RoundTripEntry(elementCase(14, "SurfaceLoad", brickNodes3, 7, [] { return new SurfaceLoad(9, 5, 6, 7, 8, 2.5); },
                               brickPath, {0.011, 0.007, 0.009})),
};

struct Fixture {
    const char *name;
    int classTag;
    void (*addNodes)(Domain &);
    Element *(*make)(NDMaterial &);
};
const Fixture fixtures[] = {
    {"SSPquad", 18, quadNodes2, makeSSPquad},
    {"SSPquadUP", 19, quadNodes3, makeSSPquadUP},
    {"SSPbrick", 22, brickNodes3, makeSSPbrick},
    {"SSPbrickUP", 23, brickNodes4, makeSSPbrickUP},
};

bool sameMatrixBits(const Matrix &a, const Matrix &b) {
    if (a.noRows() != b.noRows() || a.noCols() != b.noCols())
        return false;
    for (int i = 0; i < a.noRows(); i++)
        for (int j = 0; j < a.noCols(); j++) {
            const double x = a(i, j), y = b(i, j);
            if (std::memcmp(&x, &y, sizeof x) != 0)
                return false;
        }
    return true;
}

bool hasNonZero(const Matrix &a) {
    for (int i = 0; i < a.noRows(); i++)
        for (int j = 0; j < a.noCols(); j++)
            if (a(i, j) != 0.0)
                return true;
    return false;
}

}  // namespace

// What the forces and the tangent do not show travels too: the Rayleigh factors, the fluid's
// density and compressibility, the permeabilities and the pressure stabilization alpha all reach
// the damping and mass matrices, which must be the sent element's bit for bit.
TEST(SinglePointRoundTripTest, DampingAndMassMatricesTravel) {
    FEM_ObjectBrokerAllClasses broker;
    for (const Fixture &f : fixtures) {
        SCOPED_TRACE(f.name);
        Domain sentModel, model;
        f.addNodes(sentModel);
        J2Plasticity plastic = steel(1);
        Element *sent = f.make(plastic);
        ASSERT_TRUE(sentModel.addElement(sent));
        ByteChannel bytes;
        ASSERT_GE(sent->sendSelf(4, bytes), 0);
        std::unique_ptr<Element> received(broker.getNewElement(f.classTag));
        ASSERT_NE(received, nullptr);
        ASSERT_GE(received->recvSelf(4, bytes, broker), 0);
        EXPECT_EQ(bytes.readPosition, bytes.bytes.size());
        f.addNodes(model);
        Element *e = received.release();
        ASSERT_TRUE(model.addElement(e));
        const Matrix c = sent->getDampMatrix();
        const Matrix m = sent->getMass();
        EXPECT_TRUE(hasNonZero(c));
        EXPECT_TRUE(hasNonZero(m));
        EXPECT_TRUE(sameMatrixBits(e->getDampMatrix(), c));
        EXPECT_TRUE(sameMatrixBits(e->getMass(), m));
        EXPECT_EQ(e->getAlphaM(), 0.1);
        EXPECT_EQ(e->getBetaK0(), 0.0005);
    }
}

// A record naming a material the broker cannot make fails the receive with the element's message
// (for the broker's empty form and for an element already holding a material), and so does a record
// with a tag that is not an integer or a value that is not finite; the element is left as it was
// (one holding a material keeps it and its record, the empty form refuses to send rather than crash).
TEST(SinglePointRoundTripTest, BadInputUnknownMaterialFailsTheReceive) {
    FEM_ObjectBrokerAllClasses broker;
    FEM_ObjectBroker makesNothing;
    J2Plasticity plastic = steel(1);
    ElasticIsotropicMaterial elastic(2, 200000.0, 0.3, 0.0);
    for (const Fixture &f : fixtures) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<Element> sent(f.make(plastic));
        ByteChannel bytes;
        ASSERT_GE(sent->sendSelf(1, bytes), 0);
        for (bool fresh : {true, false}) {
            SCOPED_TRACE(fresh ? "empty form" : "holding a material");
            std::unique_ptr<Element> received(fresh ? broker.getNewElement(f.classTag) : f.make(elastic));
            ASSERT_NE(received, nullptr);
            ByteChannel before;
            const bool hadMaterial = !fresh && received->sendSelf(1, before) == 0;
            bytes.readPosition = 0;
            testing::internal::CaptureStderr();
            EXPECT_EQ(received->recvSelf(1, bytes, makesNothing), -3);
            const std::string messages = testing::internal::GetCapturedStderr();
            const std::string expected = std::string("WARNING ") + f.name + "::recvSelf() - " +
                                         std::to_string(sent->getTag()) +
                                         " failed to get a blank Material of type ";
            EXPECT_EQ(messages.rfind(expected, 0), 0u) << messages;
            EXPECT_EQ(messages.find('\n'), messages.size() - 1) << messages;
            // the refused record leaves the element as it was: its own record, or none without a material
            ByteChannel again;
            testing::internal::CaptureStderr();
            if (hadMaterial) {
                EXPECT_EQ(received->sendSelf(1, again), 0);
                testing::internal::GetCapturedStderr();
                EXPECT_EQ(again.bytes, before.bytes);
            } else {
                EXPECT_EQ(received->sendSelf(1, again), -3);
                EXPECT_NE(testing::internal::GetCapturedStderr().find("failed to send its Material"),
                          std::string::npos);
                EXPECT_TRUE(again.bytes.empty());
            }
        }
        for (size_t at : {size_t(0), size_t(1)}) {
            SCOPED_TRACE(at == 0 ? "a tag of 1.5" : "a NaN value");
            std::unique_ptr<Element> kept(f.make(elastic));
            ByteChannel before, bad, after;
            ASSERT_EQ(kept->sendSelf(1, before), 0);
            bad.bytes = bytes.bytes;
            const double value = at == 0 ? 1.5 : std::nan("");
            std::memcpy(&bad.bytes[8 * at], &value, 8);
            testing::internal::CaptureStderr();
            EXPECT_EQ(kept->recvSelf(1, bad, broker), -1);
            EXPECT_NE(testing::internal::GetCapturedStderr().find(std::string(f.name) + "::recvSelf() - the record's"),
                      std::string::npos);
            ASSERT_EQ(kept->sendSelf(1, after), 0);
            EXPECT_EQ(after.bytes, before.bytes);
        }
    }
}
