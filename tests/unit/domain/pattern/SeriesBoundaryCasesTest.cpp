// Boundary cases of the time series, their registry, the ground motions and the record-database
// series: what a series answers outside its ordinary use (no parameter, a registry emptied under
// it, a second receive, a motion that cannot integrate, a record held without its server).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channel/MemoryDatastore.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "domain/pattern/ConstantSeries.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/GroundMotionRecord.h"
#include "domain/pattern/InterpolatedGroundMotion.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/PathTimeSeries.h"
#include "domain/pattern/PulseSeries.h"
#include "domain/pattern/RectangularSeries.h"
#include "domain/pattern/TriangleSeries.h"
#include "domain/pattern/TrigSeries.h"
#include "domain/pattern/VeskHVTMotion.h"
#include "domain/pattern/VeskMotion.h"

namespace {

Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values) v(i++) = x;
    return v;
}

}  // namespace

// The registry hands out copies: a pattern built from a registered series keeps applying its
// loads after the registry is emptied (a new model command or wipe empties it).
TEST(SeriesRegistryCopies, PatternKeepsItsCopyAfterTheRegistryIsCleared) {
    clearAllTimeSeries();
    ASSERT_TRUE(addTimeSeries(new LinearSeries(1, 2.0)));
    Domain domain;
    domain.addNode(new Node(1, 1, 0.0));
    auto *pattern = new LoadPattern(1);
    pattern->setTimeSeries(getTimeSeries(1));
    ASSERT_TRUE(pattern->addNodalLoad(new NodalLoad(1, 1, vec({10.0}))));
    ASSERT_TRUE(domain.addLoadPattern(pattern));
    clearAllTimeSeries();
    testing::internal::CaptureStderr();
    EXPECT_EQ(getTimeSeries(1), nullptr);
    testing::internal::GetCapturedStderr();
    domain.applyLoad(1.5);  // lambda = 2 t = 3
    EXPECT_DOUBLE_EQ(domain.getNode(1)->getunbalLoad()(0), 30.0);
}

// Only the random-process series depend on a parameter: every other series answers a factor
// sensitivity of 0 at every time, before, inside and after its span.
TEST(SeriesFactorSensitivity, SeriesWithoutParametersAnswerZero) {
    const Vector record = vec({0.0, 1.0, 3.0, 2.0, 5.0});
    std::vector<std::pair<const char *, std::shared_ptr<TimeSeries>>> series = {
        {"Constant", std::make_shared<ConstantSeries>(1, 2.5)},
        {"Linear", std::make_shared<LinearSeries>(2, 2.0)},
        {"Rectangular", std::make_shared<RectangularSeries>(3, 2.0, 5.0, 3.0)},
        {"Trig", std::make_shared<TrigSeries>(4, 0.0, 10.0, 2.0, 0.3, 2.0, 0.5)},
        {"Triangle", std::make_shared<TriangleSeries>(5, 0.0, 10.0, 4.0, 0.0, 2.0, 0.0)},
        {"Pulse", std::make_shared<PulseSeries>(6, 0.0, 10.0, 1.0, 0.5, 0.0, 4.0)},
        {"Path", std::make_shared<PathSeries>(7, record, 0.5, 2.0)},
        {"PathTime", std::make_shared<PathTimeSeries>(8, record, vec({0.0, 1.0, 3.0, 3.5, 4.0}), 1.0)},
        {"VeskMotion", std::make_shared<VeskMotion>(9, &record, 0.01, 2.0)},
        {"VeskHVTMotion", std::make_shared<VeskHVTMotion>(10, &record, 0.01, 2.0)},
    };
    for (auto &s : series)
        for (double t : {-1.0, 0.0, 0.015, 0.5, 2.0, 3.25, 100.0})
            EXPECT_EQ(s.second->getFactorSensitivity(t), 0.0) << s.first << " at " << t;
}

// A series received a second time into the same object keeps the values it received first: only
// the header (factor, step) is taken again.
TEST(SeriesRecords, ASecondReceiveKeepsTheFirstValues) {
    Domain domain;
    FEM_ObjectBrokerAllClasses broker;
    MemoryDatastore store(domain, broker);
    struct Case {
        const char *name;
        std::function<TimeSeries *(double)> make;  // a series whose values are scaled by s
        std::function<TimeSeries *()> empty;
    } cases[] = {
        {"PathSeries", [](double s) { return new PathSeries(0, vec({0.0, s, 4.0 * s}), 0.5, 2.0); },
         [] { return new PathSeries(); }},
        {"PathTimeSeries",
         [](double s) { return new PathTimeSeries(0, vec({0.0, 2.0 * s, 6.0 * s}), vec({0.0, 1.0, 3.0}), 1.0); },
         [] { return new PathTimeSeries(); }},
    };
    int dbTag = 10;
    for (auto &c : cases) {
        std::unique_ptr<TimeSeries> first(c.make(1.0)), second(c.make(7.0)), received(c.empty());
        first->setDbTag(dbTag);
        second->setDbTag(dbTag);
        received->setDbTag(dbTag);
        ASSERT_EQ(first->sendSelf(1, store), 0) << c.name;
        ASSERT_EQ(received->recvSelf(1, store, broker), 0) << c.name;
        ASSERT_EQ(second->sendSelf(2, store), 0) << c.name;
        ASSERT_EQ(received->recvSelf(2, store, broker), 0) << c.name;
        for (double t : {0.25, 0.5, 2.0})
            EXPECT_EQ(received->getFactor(t), first->getFactor(t)) << c.name << " at " << t;
        EXPECT_NE(received->getFactor(0.5), second->getFactor(0.5)) << c.name;
        dbTag += 10;
    }
}

// A record read from a file and a weighted mix of motions recognise no parameter.
TEST(GroundMotionParameters, RecordAndMixAnswerMinusOne) {
    std::string path = testing::TempDir() + "/series_boundary_record.txt";
    FILE *f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("0 1 2 3\n", f);
    fclose(f);
    GroundMotionRecord record(path.c_str(), 0.01, 1.0, 0.01);
    std::remove(path.c_str());
    GroundMotion base(nullptr, nullptr, new ConstantSeries(0, 1.0));
    GroundMotion *motions[] = {&base};
    InterpolatedGroundMotion mix(motions, vec({1.0}), false, 0.01);
    Parameter parameter(1, nullptr, nullptr, 0);
    const char *words[] = {"randomProcessDiscretizer", "2.5"};
    EXPECT_EQ(record.setParameter(words, 2, parameter), -1);
    EXPECT_EQ(mix.setParameter(words, 2, parameter), -1);
    EXPECT_EQ(parameter.getNumTargets(), 0);
}

// A motion whose integration step is 0 cannot integrate: the integrator says so with the step,
// and the motion answers a velocity and a displacement of 0.
TEST(GroundMotionIntegration, ZeroStepAnswersZero) {
    GroundMotion motion(nullptr, nullptr, new ConstantSeries(0, 3.0), nullptr, 0.0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(motion.getVel(0.5), 0.0);
    EXPECT_EQ(motion.getDisp(0.5), 0.0);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("TrapezoidalTimeSeriesIntegrator::integrate() Attempting to integrate time step0"),
              std::string::npos);
    EXPECT_EQ(motion.getAccel(0.5), 3.0);
}

// Record-database series held by their values (as a copy or a receive holds them): a path at the
// record's step whose time increment is 1, whatever the step.
//   values (0, 1, 3, 2, 5) at dT = 0.01, c = 2: f(0.015) = 2 (1 + 3) / 2 = 4, f(0.04) = 0 (the
//   last sample time), duration 5 dT = 0.05, peak 2 * 5 = 10.
TEST(RecordDatabaseSeriesValues, PathAtTheRecordStep) {
    const Vector record = vec({0.0, 1.0, 3.0, 2.0, 5.0});
    std::unique_ptr<TimeSeries> series[] = {std::make_unique<VeskMotion>(3, &record, 0.01, 2.0),
                                            std::make_unique<VeskHVTMotion>(4, &record, 0.01, 2.0)};
    for (auto &s : series) {
        EXPECT_NEAR(s->getFactor(0.015), 4.0, 1e-12);
        EXPECT_EQ(s->getFactor(0.04), 0.0);
        EXPECT_EQ(s->getFactor(-0.01), 0.0);
        EXPECT_NEAR(s->getDuration(), 0.05, 1e-15);
        EXPECT_EQ(s->getPeakFactor(), 10.0);
        EXPECT_EQ(s->getTimeIncrement(0.02), 1.0);
        std::unique_ptr<TimeSeries> copy(s->getCopy());
        EXPECT_EQ(copy->getTag(), s->getTag());
        EXPECT_NEAR(copy->getFactor(0.015), 4.0, 1e-12);
    }
}

// No record host is asked for anything a series can tell without it: a type word of neither
// table is refused before any request, and a copy of a series without values has none.
TEST(RecordDatabaseSeriesValues, BadInputNoRequestWithoutAValidTypeOrForACopy) {
    const char *host = std::getenv("TREMVALE_RECORD_HOST");
    std::string savedHost = host != nullptr ? host : "";
    setenv("TREMVALE_RECORD_HOST", "127.0.0.1:9", 1);  // a request would fail with its own message
    testing::internal::CaptureStderr();
    VeskMotion velocity(1, "EV01", "ST01", "-VEL", 1.0);
    VeskHVTMotion displacement(2, "REC0001_H1", "-DISP", 1.0);
    VeskMotion empty(3, nullptr, 0.0, 1.0);
    std::unique_ptr<TimeSeries> copy(empty.getCopy());
    std::string out = testing::internal::GetCapturedStderr();
    if (host != nullptr)
        setenv("TREMVALE_RECORD_HOST", savedHost.c_str(), 1);
    else
        unsetenv("TREMVALE_RECORD_HOST");
    EXPECT_NE(out.find("VeskMotion::VeskMotion() - not a valid type:-VEL (-DISP or -ACCEL requiured)\n"),
              std::string::npos);
    EXPECT_NE(out.find("VeskHVTMotion::VeskHVTMotion() - not a valid type:-DISP (-ACCEL requiured)\n"),
              std::string::npos);
    EXPECT_EQ(out.find("connect"), std::string::npos) << out;
    EXPECT_EQ(velocity.getNPts(), 0);
    EXPECT_EQ(displacement.getNPts(), 0);
    auto *copied = dynamic_cast<VeskMotion *>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->hasRecord());
    EXPECT_EQ(copied->getFactor(0.5), 0.0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(copied->getDuration(), 0.0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("WARNING -- VeskMotion::getDuration() on empty Vector"),
              std::string::npos);
}
