// Boundary cases of the plane and space elastic beams: mass of a negative density, response words,
// printed lines, the section form without torsion and a received element's print.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/DummyStream.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Beam2dTempLoad.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/beamcolumn/ElasticBeam3d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "material/section/ElasticSection3d.h"
#include "material/section/FiberSection3d.h"
#include "recorder/Response.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

std::string printed(Element &e, int flag) {
    RecordingStream s;
    e.Print(s, flag);
    return s.text;
}

size_t responseSize(Element &e, const char *word) {
    DummyStream quiet;
    const char *argv[] = {word};
    std::unique_ptr<Response> r(e.setResponse(argv, 1, quiet));
    if (r == nullptr)
        return 0;
    r->getResponse();
    return static_cast<size_t>(r->getInformation().getData().Size());
}
}  // namespace

TEST(ElasticBeam2dCases, NegativeDensityResponsesAndTheModelLine) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 3.0, 0.0));
    LinearCrdTransf2d proto(1, vec({0, 0}), vec({0, 0}));
    auto *beam = new ElasticBeam2d(5, 10.0, 1000.0, 50.0, 1, 2, proto, 0.0, 0.0, -1.0);
    ASSERT_TRUE(domain.addElement(beam));
    const Matrix &M = beam->getMass();
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(M(i, j), 0.0) << "rho -1: no mass matrix";
    EXPECT_EQ(responseSize(*beam, "localForces"), 6u);
    EXPECT_EQ(responseSize(*beam, "basicForce"), 3u);
    EXPECT_EQ(responseSize(*beam, "stresses"), 0u);
    EXPECT_EQ(printed(*beam, -1), "EL_BEAM\t5\t0\t0\t1\t2\t0\t0.0000000\n");
}

// The section form without a torque: the message, GJ of 1e10 (G 1, Jx 1e10); a temperature load is
// refused; a received element prints section tag 0 in its model line; flag -2 names block 1.
TEST(ElasticBeam3dCases, SectionWithoutTorqueRecordsAndPrintedLines) {
    Domain domain;
    domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, 1.0, 0.0, 0.0));
    LinearCrdTransf3d proto(1, vec({0, 0, 1}), vec({0, 0, 0}), vec({0, 0, 0}));
    ElasticSection3d full(4, 1000.0, 10.0, 50.0, 40.0, 400.0, 30.0);
    // the fiber section reports P, Mz and My alone
    FiberSection3d fibers(7, 0, nullptr);
    testing::internal::CaptureStderr();
    auto *beam = new ElasticBeam3d(3, 1, 2, fibers, proto, 0.0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ElasticBeam3d::ElasticBeam3d -- no torsion in section -- setting GJ = 1.0e10\n");
    ASSERT_TRUE(domain.addElement(beam));
    EXPECT_EQ(printed(*beam, -1), "EL_BEAM\t3\t7\t7\t1\t2\t0\t0.0000000\n");
    // a twist of 1e-10: torque GJ / L x 1e-10 = 1
    domain.getNode(2)->setTrialDisp(vec({0, 0, 0, 1e-10, 0, 0}));
    beam->update();
    EXPECT_NEAR(beam->getResistingForce()(9), 1.0, 1e-12);
    Beam2dTempLoad warm(1, 10.0, 3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(beam->addLoad(&warm, 1.0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ElasticBeam3d::addLoad()  -- load type unknown for element with tag: 3\n");

    // My_I = My_J = 1 on L = 1: the response's local z force +2 at I and -2 at J, the print -2 and +2
    auto *bent = new ElasticBeam3d(8, 10.0, 1000.0, 400.0, 30.0, 20.0, 50.0, 1, 2, proto, 0.0, 0);
    ASSERT_TRUE(domain.addElement(bent));
    domain.getNode(2)->setTrialDisp(Vector(6));
    // rotations about local y of 1/(6 E Iy / L) at both ends give My_I = My_J = 1
    const double r = 1.0 / (6.0 * 1000.0 * 20.0);
    domain.getNode(1)->setTrialDisp(vec({0, 0, 0, 0, r, 0}));
    domain.getNode(2)->setTrialDisp(vec({0, 0, 0, 0, r, 0}));
    bent->update();
    DummyStream quiet;
    const char *local[] = {"localForce"};
    std::unique_ptr<Response> lf(bent->setResponse(local, 1, quiet));
    ASSERT_NE(lf, nullptr);
    lf->getResponse();
    const Vector &l = lf->getInformation().getData();
    EXPECT_NEAR(l(4), 1.0, 1e-12);
    EXPECT_NEAR(l(10), 1.0, 1e-12);
    EXPECT_NEAR(l(2), 2.0, 1e-12);
    EXPECT_NEAR(l(8), -2.0, 1e-12);
    const std::string block = printed(*bent, 0);
    EXPECT_NE(block.find("\tEnd 1 Forces (P Mz Vy My Vz T): 0 0 0 1 -2 -0\n"), std::string::npos) << block;
    EXPECT_NE(block.find("\tEnd 2 Forces (P Mz Vy My Vz T): 0 0 0 1 2 0\n"), std::string::npos) << block;
    const std::string lines = printed(*bent, -2);
    EXPECT_EQ(lines.rfind("FORCE\t8\t1\t0\t", 0), 0u) << lines;
    EXPECT_NE(lines.find("\nFORCE\t8\t1\t1\t"), std::string::npos);
    EXPECT_NE(lines.find("\nMOMENT\t8\t1\t0\t"), std::string::npos);
    EXPECT_NE(lines.find("\nMOMENT\t8\t1\t1\t"), std::string::npos);

    // received from its record: no section tag travels
    FEM_ObjectBrokerAllClasses broker;
    ByteChannel bytes;
    ASSERT_EQ(beam->sendSelf(0, bytes), 0);
    ElasticBeam3d got;
    ASSERT_EQ(got.recvSelf(0, bytes, broker), 0);
    EXPECT_EQ(printed(got, -1), "EL_BEAM\t3\t0\t0\t1\t2\t0\t0.0000000\n");
}
