// Round-trip cases of the soil laws that come as a prototype with a plane-strain and a
// three-dimensional form (Drucker-Prager, bounding-surface Cam-clay, Manzari-Dafalias). One class
// tag serves both forms: the broker gives the three-dimensional form, and a plane-strain record
// is received into a plane-strain object that exists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/RoundTrip.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/ModelReceive.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/nd/soil/BoundingCamClay3D.h"
#include "material/nd/soil/BoundingCamClayPlaneStrain.h"
#include "material/nd/soil/DruckerPrager3D.h"
#include "material/nd/soil/DruckerPragerPlaneStrain.h"
#include "material/nd/soil/ManzariDafalias3D.h"
#include "material/nd/soil/ManzariDafaliasPlaneStrain.h"
#include "material/nd/soil/MultiYieldSurfaceClay.h"
#include "material/nd/soil/PressureDependMultiYield02.h"

namespace {

using Path = std::vector<std::vector<double>>;

// Drucker-Prager: K, G, sigma_y, rho, rho_bar, Kinf, Ko, delta1, delta2, H, theta, density, atm,
// with every hardening term on and a non-associative flow (rho_bar != rho)
template <class Form> NDMaterial *druckerPrager() {
    return new Form(21, 1.0e4, 6.0e3, 20.0, 0.2, 0.1, 30.0, 10.0, 50.0, 10.0, 400.0, 0.4, 2.0, 101.0);
}
// confined compression, then shear past the cone and back (3-D: 11 22 33 12 23 31)
const Path dpPath3D = {{-0.0005, -0.0005, -0.0005, 0.0, 0.0, 0.0},
                       {-0.0010, -0.0008, -0.0006, 0.0040, -0.0010, 0.0020},
                       {-0.0012, -0.0009, -0.0007, 0.0080, -0.0020, 0.0040},
                       {-0.0011, -0.0008, -0.0006, -0.0020, 0.0010, -0.0010}};
const std::vector<double> dpNext3D = {-0.0014, -0.0010, -0.0008, -0.0090, 0.0030, -0.0050};
const Path dpPathPlane = {{-0.0005, -0.0005, 0.0}, {-0.0010, -0.0008, 0.0060}, {-0.0012, -0.0009, 0.0100},
                          {-0.0011, -0.0008, -0.0020}};
const std::vector<double> dpNextPlane = {-0.0014, -0.0010, -0.0120};

// Cam-clay: C, bulk, OCR, mu_o, alpha, lambda, h, m, density; calibrated by an elastic-stage step
// to an isotropic volume strain of -0.01 and then switched to the elastoplastic stage.
template <class Form> NDMaterial *camClay() {
    auto *m = new Form(22, 1.0, 1.0e4, 1.5, 1000.0, 0.0, 0.2, 1.0, 1.0, 2.0);
    const int n = m->getOrder();
    Vector e(n);
    for (int i = 0; i < (n == 6 ? 3 : 2); i++)
        e(i) = n == 6 ? -0.01 / 3.0 : -0.005;
    BoundingCamClay::setStage(0.0);
    m->setTrialStrain(e);
    m->commitState();
    BoundingCamClay::setStage(1.0);
    m->setTrialStrain(e);
    m->commitState();
    return m;
}
// shear at the calibrated volume strain, in steps of 1e-3 and back
Path camClayPath(bool plane) {
    Path out;
    for (double g : {0.001, 0.002, 0.003, 0.004, 0.003, 0.002}) {
        if (plane)
            out.push_back({-0.005, -0.005, g});
        else
            out.push_back({-0.01 / 3.0, -0.01 / 3.0, -0.01 / 3.0, g, 0.0, 0.0});
    }
    return out;
}
std::vector<double> camClayNext(bool plane) {
    return plane ? std::vector<double>{-0.0052, -0.0049, 0.0028}
                 : std::vector<double>{-0.0034, -0.0033, -0.0032, 0.0028, 0.0004, -0.0002};
}

// Manzari-Dafalias: the command's example constants; one volume step to p = 100, then cyclic shear
template <class Form> NDMaterial *manzariDafalias() {
    return new Form(23, 8.0e4, 0.0, 0.2, 0.5, 100.0, 0.7, 5000.0, 0.01, 0.89, 1.25, 1.0, 1.4, 3.1, 4.4, 0.8, 0.02,
                    100.0, 0.01, 4.0, 600.0, 0.8, 2.0);
}
const double isoStrain = (std::sqrt(101.0) - 1.0) * 10.0 / (0.5 * 8.0e4);
Path mdPath(bool plane) {
    Path out;
    for (double g : {0.0, 0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.007, 0.008}) {
        if (plane)
            out.push_back({isoStrain / 2.0, isoStrain / 2.0, g});
        else
            out.push_back({isoStrain / 3.0, isoStrain / 3.0, isoStrain / 3.0, g, 0.3 * g, 0.0});
    }
    return out;
}
// further shear, then 0.8 of it (unloading): both trials keep p positive, which a reversal to -0.5
// of the strain would not
std::vector<double> mdNext(bool plane) {
    return plane ? std::vector<double>{isoStrain / 2.0, isoStrain / 2.0, 0.0085}
                 : std::vector<double>{isoStrain / 3.0, isoStrain / 3.0, isoStrain / 3.0, 0.0085, 0.0024, 0.0001};
}

// Second-generation multi-yield sand of 8 surfaces: an elastic-stage confinement, then the plastic
// stage and cyclic shear through several surfaces into the PPZ (contraction, then dilation).
void setStage(NDMaterial &m, int stage) {
    Information info;
    info.theInt = stage;
    m.updateParameter(1, info);
}
template <int nd> NDMaterial *pdmy02() {
    auto *m = new PressureDependMultiYield02(9301 + nd, nd, 2.0, 1.0e4, 3.0e4, 30.0, 0.1, 80.0, 0.5, 25.0, 0.05,
                                             0.2, 0.4, 0.1, 8);
    Vector e(nd == 3 ? 6 : 3);
    for (int i = 0; i < (nd == 3 ? 3 : 2); i++)
        e(i) = -0.002;
    m->setTrialStrain(e);
    m->commitState();
    setStage(*m, 1);
    return m;
}
Path pdmyPath(bool plane) {
    Path out;
    for (double g : {0.001, 0.003, 0.006, 0.010, 0.006, 0.0, -0.006, -0.012, -0.004}) {
        if (plane)
            out.push_back({-0.002, -0.002, g});
        else
            out.push_back({-0.002, -0.002, -0.002, g, 0.4 * g, -0.2 * g});
    }
    return out;
}
std::vector<double> pdmyNext(bool plane) {
    return plane ? std::vector<double>{-0.0021, -0.0019, 0.004}
                 : std::vector<double>{-0.0021, -0.0020, -0.0019, 0.004, 0.0015, -0.0008};
}

// Multi-yield clay of 6 surfaces with a friction angle (moduli and sizes scaled by the confinement
// of the first evaluation), sheared through several surfaces and back.
template <int nd> NDMaterial *clay() {
    return new MultiYieldSurfaceClay(9310 + nd, nd, 1.5, 1000.0, 3000.0, 10.0, 0.05, 20.0, 100.0, 0.5, 6);
}
Path clayPath(bool plane) {
    Path out;
    for (double g : {0.002, 0.008, 0.02, 0.04, 0.02, 0.0, -0.03, -0.01}) {
        if (plane)
            out.push_back({-0.01, -0.01, g});
        else
            out.push_back({-0.01, -0.01, -0.01, g, 0.5 * g, -0.25 * g});
    }
    return out;
}
std::vector<double> clayNext(bool plane) {
    return plane ? std::vector<double>{-0.011, -0.009, 0.015}
                 : std::vector<double>{-0.011, -0.010, -0.009, 0.015, 0.006, -0.003};
}

RoundTripEntry entries[] = {
    RoundTripEntry(ndCase(14003, "DruckerPrager3D", druckerPrager<DruckerPrager3D>, dpPath3D, dpNext3D)),
    RoundTripEntry(ndCase(14008, "BoundingCamClay3D", camClay<BoundingCamClay3D>, camClayPath(false),
                          camClayNext(false))),
    RoundTripEntry(ndCase(14012, "ManzariDafalias3D", manzariDafalias<ManzariDafalias3D>, mdPath(false),
                          mdNext(false), 0.8)),
    RoundTripEntry(ndCase(DruckerPrager::planeStrainClassTag, "DruckerPragerPlaneStrain",
                          druckerPrager<DruckerPragerPlaneStrain>, dpPathPlane, dpNextPlane)),
    RoundTripEntry(ndCase(BoundingCamClay::planeStrainClassTag, "BoundingCamClayPlaneStrain",
                          camClay<BoundingCamClayPlaneStrain>, camClayPath(true), camClayNext(true))),
    RoundTripEntry(ndCase(ManzariDafalias::planeStrainClassTag, "ManzariDafaliasPlaneStrain",
                          manzariDafalias<ManzariDafaliasPlaneStrain>, mdPath(true), mdNext(true), 0.8)),
    RoundTripEntry(ndCase(103, "PressureDependMultiYield02", pdmy02<3>, pdmyPath(false), pdmyNext(false), -0.5)),
    RoundTripEntry(ndCase(10284765, "MultiYieldSurfaceClay", clay<3>, clayPath(false), clayNext(false), -0.5)),
};

bool sameBits(const Vector &a, const Vector &b) {
    return a.Size() == b.Size() && std::memcmp(&a(0), &b(0), sizeof(double) * a.Size()) == 0;
}
bool sameBits(const Matrix &a, const Matrix &b) {
    return a.noRows() == b.noRows() && a.noCols() == b.noCols() &&
           std::memcmp(&a(0, 0), &b(0, 0), sizeof(double) * a.noRows() * a.noCols()) == 0;
}
Vector toVector(const std::vector<double> &v) {
    Vector out(int(v.size()));
    for (size_t i = 0; i < v.size(); i++)
        out(int(i)) = v[i];
    return out;
}

struct PlaneCase {
    const char *name;
    int classTag;   // the plane-strain form's
    int solidTag;   // the three-dimensional form's
    std::function<NDMaterial *()> make;   // the plane-strain form as the model builds it
    std::function<NDMaterial *()> empty;  // its empty plane-strain form
    Path history;
    std::vector<double> next;
    std::string refusal;  // what the broker's three-dimensional form writes for a plane-strain record
};

}  // namespace

// A plane-strain object with a plastic history, sent through the byte channel into an empty
// plane-strain object, continues bit for bit; the broker makes that form from its own class tag,
// and its three-dimensional form refuses the same record with -1 and leaves its own state alone.
TEST(SoilRoundTripTest, PlaneStrainFormsTravelIntoAnExistingPlaneStrainObject) {
    const PlaneCase cases[] = {
        {"DruckerPragerPlaneStrain", DruckerPrager::planeStrainClassTag, 14003, druckerPrager<DruckerPragerPlaneStrain>,
         [] { return new DruckerPragerPlaneStrain(); }, dpPathPlane, dpNextPlane,
         "DruckerPrager::recvSelf - the record is of another form of the material\n"},
        {"BoundingCamClayPlaneStrain", BoundingCamClay::planeStrainClassTag, 14008, camClay<BoundingCamClayPlaneStrain>,
         [] { return new BoundingCamClayPlaneStrain(); }, camClayPath(true), camClayNext(true),
         "BoundingCamClay::recvSelf - the record is of another form of the material\n"},
        {"ManzariDafaliasPlaneStrain", ManzariDafalias::planeStrainClassTag, 14012, manzariDafalias<ManzariDafaliasPlaneStrain>,
         [] { return new ManzariDafaliasPlaneStrain(); }, mdPath(true), mdNext(true),
         "ManzariDafalias::recvSelf - the record is of another form of the material\n"},
    };
    FEM_ObjectBrokerAllClasses broker;
    for (const PlaneCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<NDMaterial> original(c.make());
        for (const auto &e : c.history) {
            ASSERT_EQ(original->setTrialStrain(toVector(e)), 0);
            ASSERT_EQ(original->commitState(), 0);
        }
        ByteChannel bytes;
        ASSERT_EQ(original->sendSelf(4, bytes), 0);
        const std::string record = bytes.bytes;

        std::unique_ptr<NDMaterial> received(c.empty());
        ASSERT_NE(received, nullptr);
        EXPECT_EQ(typeid(*received), typeid(*original));
        ASSERT_EQ(received->recvSelf(4, bytes, broker), 0);
        EXPECT_EQ(bytes.readPosition, bytes.bytes.size());
        EXPECT_EQ(received->getTag(), original->getTag());
        EXPECT_EQ(received->getClassTag(), c.classTag);
        EXPECT_EQ(received->getRho(), original->getRho());
        // the plane-strain forms hand out class-scope results: copies, taken in turn
        const Vector committedStress = original->getStress();
        const Matrix committedTangent = original->getTangent();
        EXPECT_TRUE(sameBits(received->getStress(), committedStress));
        EXPECT_TRUE(sameBits(received->getTangent(), committedTangent));

        // the broker gives the plane-strain form its own class tag; the three-dimensional form
        // refuses the plane-strain record
        std::unique_ptr<NDMaterial> plane(broker.getNewNDMaterial(c.classTag));
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(typeid(*plane), typeid(*original));
        std::unique_ptr<NDMaterial> solid(broker.getNewNDMaterial(c.solidTag));
        ASSERT_NE(solid, nullptr);
        EXPECT_EQ(solid->getOrder(), 6);
        ByteChannel again;
        again.bytes = record;
        testing::internal::CaptureStderr();
        EXPECT_EQ(solid->recvSelf(4, again, broker), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.refusal);
        EXPECT_EQ(solid->getTag(), 0);
        EXPECT_EQ(solid->getStress().Norm(), 0.0);

        const Vector next = toVector(c.next);
        for (double scale : {1.0, 0.8}) {
            const Vector e = next * scale;
            ASSERT_EQ(original->setTrialStrain(e), 0);
            const Vector stress = original->getStress(), strain = original->getStrain();
            const Matrix tangent = original->getTangent();
            ASSERT_EQ(received->setTrialStrain(e), 0);
            EXPECT_TRUE(sameBits(received->getStress(), stress)) << scale;
            EXPECT_TRUE(sameBits(received->getTangent(), tangent)) << scale;
            EXPECT_TRUE(sameBits(received->getStrain(), strain)) << scale;
            original->commitState();
            received->commitState();
        }
    }
}

// The record carries the committed state, not the trial: a trial left uncommitted before the send
// is not part of what the receiver continues from.
TEST(SoilRoundTripTest, RecordsCarryTheCommittedStateNotAnOpenTrial) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> original(druckerPrager<DruckerPrager3D>());
    for (const auto &e : dpPath3D) {
        ASSERT_EQ(original->setTrialStrain(toVector(e)), 0);
        ASSERT_EQ(original->commitState(), 0);
    }
    const Vector committedStress = original->getStress();
    ASSERT_EQ(original->setTrialStrain(toVector(dpNext3D)), 0);
    ASSERT_FALSE(sameBits(original->getStress(), committedStress));
    ByteChannel bytes;
    ASSERT_EQ(original->sendSelf(1, bytes), 0);
    std::unique_ptr<NDMaterial> received(broker.getNewNDMaterial(14003));
    ASSERT_EQ(received->recvSelf(1, bytes, broker), 0);
    EXPECT_TRUE(sameBits(received->getStress(), committedStress));
    original->revertToLastCommit();
    EXPECT_TRUE(sameBits(original->getStress(), received->getStress()));
}

// The Drucker-Prager stage belongs to the whole family and travels in every record: a model saved
// at the elastic stages goes on at them in a process whose family starts at the plastic stage 2.
TEST(SoilRoundTripTest, DruckerPragerRecordCarriesTheStage) {
    const double kept = DruckerPrager::getStage();
    FEM_ObjectBrokerAllClasses broker;
    for (double stage : {0.0, 1.0}) {
        SCOPED_TRACE(stage);
        DruckerPrager::setStage(stage);
        std::unique_ptr<NDMaterial> original(druckerPrager<DruckerPrager3D>());
        for (const auto &e : dpPath3D) {
            ASSERT_EQ(original->setTrialStrain(toVector(e)), 0);
            ASSERT_EQ(original->commitState(), 0);
        }
        ByteChannel bytes;
        ASSERT_EQ(original->sendSelf(1, bytes), 0);
        DruckerPrager::setStage(2.0);
        std::unique_ptr<NDMaterial> received(broker.getNewNDMaterial(14003));
        ASSERT_EQ(received->recvSelf(1, bytes, broker), 0);
        EXPECT_EQ(DruckerPrager::getStage(), stage);
        ASSERT_EQ(original->setTrialStrain(toVector(dpNext3D)), 0);
        ASSERT_EQ(received->setTrialStrain(toVector(dpNext3D)), 0);
        EXPECT_TRUE(sameBits(received->getStress(), original->getStress()));
    }
    DruckerPrager::setStage(kept);
}

// The multi-yield records carry a plastic history: the received sand stands on an outer surface with
// the committed surface centres, stage and PPZ counters of the original, its copies share the
// received row (a stage change through one reaches the other), and a revert to the start gives
// the built surfaces back.
TEST(SoilRoundTripTest, MultiYieldSandKeepsItsSurfacesStageAndRow) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> made(pdmy02<3>());
    auto &original = static_cast<PressureDependMultiYield02 &>(*made);
    for (const auto &e : pdmyPath(false)) {
        ASSERT_EQ(original.setTrialStrain(toVector(e)), 0);
        ASSERT_EQ(original.commitState(), 0);
    }
    ASSERT_GE(original.getActiveSurface(), 2);
    ByteChannel bytes;
    ASSERT_EQ(original.sendSelf(2, bytes), 0);
    std::unique_ptr<NDMaterial> got(broker.getNewNDMaterial(103));
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->recvSelf(2, bytes, broker), 0);
    auto &received = static_cast<PressureDependMultiYield02 &>(*got);
    EXPECT_EQ(received.getStage(), 1);
    EXPECT_EQ(received.getNumberOfSurfaces(), 8);
    EXPECT_EQ(received.getActiveSurface(), original.getActiveSurface());
    EXPECT_EQ(received.getOnPPZ(), original.getOnPPZ());
    EXPECT_EQ(received.getAccumulatedPlasticVolumeStrain(), original.getAccumulatedPlasticVolumeStrain());
    EXPECT_EQ(received.getPhaseTransformationRatio(), original.getPhaseTransformationRatio());
    for (int k = 1; k <= 8; k++) {
        EXPECT_EQ(received.getCommittedSurface(k).getSize(), original.getCommittedSurface(k).getSize());
        EXPECT_TRUE(sameBits(received.getCommittedSurface(k).getCenter(), original.getCommittedSurface(k).getCenter()));
    }
    std::unique_ptr<NDMaterial> copy(received.getCopy("ThreeDimensional"));
    ASSERT_NE(copy, nullptr);
    setStage(*copy, 0);
    EXPECT_EQ(received.getStage(), 0);
    EXPECT_EQ(original.getStage(), 1);
    // a second object received for the same tag takes over the same row
    ByteChannel again;
    ASSERT_EQ(original.sendSelf(2, again), 0);
    std::unique_ptr<NDMaterial> second(broker.getNewNDMaterial(103));
    ASSERT_EQ(second->recvSelf(2, again, broker), 0);
    EXPECT_EQ(received.getStage(), 1);
    received.revertToStart();
    original.revertToStart();
    EXPECT_EQ(received.getStress().Norm(), 0.0);
    for (int k = 1; k <= 8; k++)
        EXPECT_EQ(received.getCommittedSurface(k).getSize(), original.getCommittedSurface(k).getSize());
}

// A blank object and a broken record: the blank sand refuses to send and to take strains; a record
// cut short is refused with the message and a negative result.
TEST(SoilRoundTripTest, MultiYieldBadInputRecordsAreRefused) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> blank(broker.getNewNDMaterial(103));
    ASSERT_NE(blank, nullptr);
    ByteChannel bytes;
    testing::internal::CaptureStderr();
    EXPECT_LT(blank->sendSelf(1, bytes), 0);
    EXPECT_LT(blank->setTrialStrain(Vector(6)), 0);
    testing::internal::GetCapturedStderr();
    std::unique_ptr<NDMaterial> made(pdmy02<3>());
    ASSERT_EQ(made->sendSelf(1, bytes), 0);
    bytes.bytes.resize(bytes.bytes.size() / 2);
    testing::internal::CaptureStderr();
    EXPECT_LT(blank->recvSelf(1, bytes, broker), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("PressureDependMultiYield02::recvSelf -- could not recv Vector"),
              std::string::npos);
}

// The plane-strain sand travels through the same blank object: its layout is in the record, and the
// received material takes three-entry strains and continues bit for bit.
TEST(SoilRoundTripTest, MultiYieldSandPlaneStrainContinues) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> original(pdmy02<2>());
    for (const auto &e : pdmyPath(true)) {
        ASSERT_EQ(original->setTrialStrain(toVector(e)), 0);
        ASSERT_EQ(original->commitState(), 0);
    }
    ASSERT_GE(static_cast<PressureDependMultiYield02 &>(*original).getActiveSurface(), 2);
    ByteChannel bytes;
    ASSERT_EQ(original->sendSelf(3, bytes), 0);
    std::unique_ptr<NDMaterial> received(broker.getNewNDMaterial(103));
    ASSERT_EQ(received->recvSelf(3, bytes, broker), 0);
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());
    EXPECT_STREQ(received->getType(), "PlaneStrain");
    EXPECT_EQ(received->getOrder(), 3);
    EXPECT_EQ(received->getCopy("ThreeDimensional"), nullptr);
    const Vector next = toVector(pdmyNext(true));
    for (double scale : {1.0, -0.5}) {
        const Vector e = next * scale;
        ASSERT_EQ(original->setTrialStrain(e), 0);
        const Vector stress = original->getStress();
        const Matrix tangent = original->getTangent();
        ASSERT_EQ(received->setTrialStrain(e), 0);
        EXPECT_TRUE(sameBits(received->getStress(), stress)) << scale;
        EXPECT_TRUE(sameBits(received->getTangent(), tangent)) << scale;
        original->commitState();
        received->commitState();
    }
}

// The plane-strain clay travels through the broker's blank object and continues bit for bit; the
// received surfaces, moduli and row are those of the original.
TEST(SoilRoundTripTest, MultiYieldClayPlaneStrainContinues) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> made(clay<2>());
    auto &original = static_cast<MultiYieldSurfaceClay &>(*made);
    for (const auto &e : clayPath(true)) {
        ASSERT_EQ(original.setTrialStrain(toVector(e)), 0);
        ASSERT_EQ(original.commitState(), 0);
    }
    ASSERT_GE(original.getActiveSurface(), 2);
    ByteChannel bytes;
    ASSERT_EQ(original.sendSelf(3, bytes), 0);
    std::unique_ptr<NDMaterial> got(broker.getNewNDMaterial(10284765));
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->recvSelf(3, bytes, broker), 0);
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());
    auto &received = static_cast<MultiYieldSurfaceClay &>(*got);
    EXPECT_STREQ(received.getType(), "PlaneStrain");
    EXPECT_EQ(received.getShearModulus(), original.getShearModulus());
    EXPECT_EQ(received.getBulkModulus(), original.getBulkModulus());
    EXPECT_EQ(received.getFrictionAngle(), 20.0);
    EXPECT_EQ(received.getActiveSurface(), original.getActiveSurface());
    for (int k = 1; k <= 6; k++) {
        EXPECT_EQ(received.getCommittedSurface(k).getSize(), original.getCommittedSurface(k).getSize());
        EXPECT_TRUE(sameBits(received.getCommittedSurface(k).getCenter(), original.getCommittedSurface(k).getCenter()));
    }
    const Vector next = toVector(clayNext(true));
    for (double scale : {1.0, -0.5}) {
        const Vector e = next * scale;
        ASSERT_EQ(original.setTrialStrain(e), 0);
        const Vector stress = original.getStress();
        const Matrix tangent = original.getTangent();
        ASSERT_EQ(received.setTrialStrain(e), 0);
        EXPECT_TRUE(sameBits(received.getStress(), stress)) << scale;
        EXPECT_TRUE(sameBits(received.getTangent(), tangent)) << scale;
        original.commitState();
        received.commitState();
    }
}

// The blank clay refuses to send and to take strains; a record cut short is refused.
TEST(SoilRoundTripTest, MultiYieldClayBadInputRecordsAreRefused) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> blank(broker.getNewNDMaterial(10284765));
    ASSERT_NE(blank, nullptr);
    ByteChannel bytes;
    testing::internal::CaptureStderr();
    EXPECT_LT(blank->sendSelf(1, bytes), 0);
    EXPECT_LT(blank->setTrialStrain(Vector(6)), 0);
    testing::internal::GetCapturedStderr();
    std::unique_ptr<NDMaterial> made(clay<3>());
    ASSERT_EQ(made->sendSelf(1, bytes), 0);
    bytes.bytes.resize(bytes.bytes.size() / 2);
    testing::internal::CaptureStderr();
    EXPECT_LT(blank->recvSelf(1, bytes, broker), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("MultiYieldSurfaceClay::recvSelf -- could not recv Vector"),
              std::string::npos);
}

// While its model is received, the model's update gives a received Drucker-Prager soil the strain
// it was saved at: it keeps its record's stress and consistent tangent to the bit instead of
// mapping again from the committed plastic strain; once the model is received it maps as the
// sender does.
TEST(SoilRecords, DruckerPragerKeepsItsReceivedTrialAtTheSavedStrain) {
    struct Form {
        std::function<NDMaterial *()> make;
        const Path *path;
        std::vector<double> next;
    };
    for (const Form &f : {Form{druckerPrager<DruckerPrager3D>, &dpPath3D, dpNext3D},
                          Form{druckerPrager<DruckerPragerPlaneStrain>, &dpPathPlane, dpNextPlane}}) {
        std::unique_ptr<NDMaterial> sent(f.make());
        const int n = int(f.next.size());
        for (const std::vector<double> &e : *f.path) {
            Vector v(n);
            for (int i = 0; i < n; i++)
                v(i) = e[i];
            ASSERT_EQ(sent->setTrialStrain(v), 0);
            ASSERT_EQ(sent->commitState(), 0);
        }
        ByteChannel bytes;
        ASSERT_EQ(sent->sendSelf(0, bytes), 0);
        FEM_ObjectBrokerAllClasses broker;
        std::unique_ptr<NDMaterial> received(broker.getNewNDMaterial(sent->getClassTag()));
        ASSERT_TRUE(received);
        ASSERT_EQ(received->recvSelf(0, bytes, broker), 0);
        const Vector strain(sent->getStrain());
        const Vector stress(sent->getStress());
        const Matrix tangent(sent->getTangent());
        ModelReceive::Scope *receiving = new ModelReceive::Scope;
        for (int twice = 0; twice < 2; twice++) {
            ASSERT_EQ(received->setTrialStrain(strain), 0);
            const Vector &s = received->getStress();
            for (int i = 0; i < n; i++)
                EXPECT_EQ(s(i), stress(i)) << n << " stress " << i;
            const Matrix &k = received->getTangent();
            for (int i = 0; i < n; i++)
                for (int j = 0; j < n; j++)
                    EXPECT_EQ(k(i, j), tangent(i, j)) << n << " tangent " << i << " " << j;
        }
        delete receiving;
        Vector other(n);
        for (int i = 0; i < n; i++)
            other(i) = f.next[i];
        for (const Vector &e : {strain, other}) {
            ASSERT_EQ(sent->setTrialStrain(e), 0);
            const Vector a(sent->getStress());
            ASSERT_EQ(received->setTrialStrain(e), 0);
            const Vector &b = received->getStress();
            for (int i = 0; i < n; i++)
                EXPECT_EQ(a(i), b(i)) << n << " stress of a trial after the receive " << i;
        }
    }
}

// While its model is received, a multi-yield law ignores the model's update, whose strain (from the
// received displacements) differs in the last bits from the strain it sums its increments to: it
// answers with the tangent of its committed state as the sender does, and once the model is
// received a trial goes on as the sender's.
TEST(SoilRecords, MultiYieldClayIgnoresTheUpdateOfItsReceive) {
    std::unique_ptr<NDMaterial> sent(clay<2>());
    for (const std::vector<double> &e : clayPath(true)) {
        Vector v(3);
        for (int i = 0; i < 3; i++)
            v(i) = e[i];
        ASSERT_EQ(sent->setTrialStrain(v), 0);
        ASSERT_EQ(sent->commitState(), 0);
    }
    ByteChannel bytes;
    ASSERT_EQ(sent->sendSelf(0, bytes), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<NDMaterial> received(broker.getNewNDMaterial(sent->getClassTag()));
    ASSERT_TRUE(received);
    ASSERT_EQ(received->recvSelf(0, bytes, broker), 0);
    const Vector saved(sent->getStrain());
    Vector nearby(saved);
    nearby(2) = std::nextafter(nearby(2), 1.0);
    {
        ModelReceive::Scope receiving;
        ASSERT_EQ(received->setTrialStrain(nearby), 0);
    }
    const Matrix ka(sent->getTangent());
    const Matrix &kb = received->getTangent();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(kb(i, j), ka(i, j)) << i << " " << j;
    Vector next(saved);
    next(2) += 0.004;
    ASSERT_EQ(sent->setTrialStrain(next), 0);
    const Vector a(sent->getStress());
    ASSERT_EQ(received->setTrialStrain(next), 0);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(received->getStress()(i), a(i)) << i;
}
