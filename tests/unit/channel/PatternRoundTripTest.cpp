// Round-trip cases of the time series, their integrator and the ground motions: each compared by
// its factors at times before, inside and after its span.
#include "channel/RoundTrip.h"

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <memory>

#include "channel/broker/FEM_ObjectBroker.h"
#include "core/Vector.h"
#include "domain/pattern/ConstantSeries.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/GroundMotionRecord.h"
#include "domain/pattern/InterpolatedGroundMotion.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/PathTimeSeries.h"
#include "domain/pattern/PulseSeries.h"
#include "domain/pattern/RectangularSeries.h"
#include "domain/pattern/TrapezoidalTimeSeriesIntegrator.h"
#include "domain/pattern/TriangleSeries.h"
#include "domain/pattern/TrigSeries.h"
#include "domain/pattern/VeskHVTMotion.h"
#include "domain/pattern/VeskMotion.h"
#include "domain/Domain.h"
#include "channel/MemoryDatastore.h"

namespace {

bool sameBits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

Vector values(std::initializer_list<double> v) {
    Vector out(int(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

const double times[] = {-0.5, 0.0, 0.13, 0.37, 0.5, 0.71, 1.0, 1.26, 2.0, 3.3};

// the same factors, duration and peak at every time, bit for bit (a series travels inside its
// pattern or motion, whose record it is part of: its own tag is not carried)
void sameSeries(MovableObject &sent, MovableObject &received) {
    TimeSeries &a = dynamic_cast<TimeSeries &>(sent);
    TimeSeries &b = dynamic_cast<TimeSeries &>(received);
    EXPECT_TRUE(sameBits(b.getDuration(), a.getDuration()));
    EXPECT_TRUE(sameBits(b.getPeakFactor(), a.getPeakFactor()));
    for (double t : times) {
        EXPECT_TRUE(sameBits(b.getFactor(t), a.getFactor(t))) << t << ": " << b.getFactor(t) << " vs " << a.getFactor(t);
        EXPECT_TRUE(sameBits(b.getTimeIncrement(t), a.getTimeIncrement(t))) << t;
    }
}

RoundTripCase seriesCase(int classTag, const std::string &className, std::function<TimeSeries *()> make) {
    return storedCase(
        "time series", classTag, className, [make] { return static_cast<MovableObject *>(make()); },
        [classTag](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getPtrTimeSeries(classTag)); },
        exactPrint, sameSeries);
}

// an acceleration record at steps of 0.1, to be integrated to velocity and displacement
PathSeries *accelRecord() { return new PathSeries(7, values({0.0, 0.3, -0.2, 0.5, -0.6, 0.1, 0.0, 0.25}), 0.1, 9.81); }

void sameMotion(MovableObject &sent, MovableObject &received) {
    GroundMotion &a = dynamic_cast<GroundMotion &>(sent);
    GroundMotion &b = dynamic_cast<GroundMotion &>(received);
    EXPECT_TRUE(sameBits(b.getDuration(), a.getDuration()));
    EXPECT_TRUE(sameBits(b.getPeakAccel(), a.getPeakAccel()));
    EXPECT_TRUE(sameBits(b.getPeakVel(), a.getPeakVel()));
    EXPECT_TRUE(sameBits(b.getPeakDisp(), a.getPeakDisp()));
    for (double t : {0.0, 0.05, 0.23, 0.4, 0.66, 0.7, 1.5}) {
        EXPECT_TRUE(sameBits(b.getAccel(t), a.getAccel(t))) << t;
        EXPECT_TRUE(sameBits(b.getVel(t), a.getVel(t))) << t;
        EXPECT_TRUE(sameBits(b.getDisp(t), a.getDisp(t))) << t;
    }
}

// a record read from a file, which the record's values then carry: the file is gone before the
// received motion is asked for anything
GroundMotion *recordFromFile() {
    const std::string name = "/tmp/tremvale-roundtrip-record-" + std::to_string(getpid()) + ".txt";
    FILE *f = fopen(name.c_str(), "w");
    if (f == nullptr)
        return nullptr;
    fputs("0.0 0.3 -0.2\n0.5 -0.6 0.1\n0.0 0.25\n", f);
    fclose(f);
    GroundMotion *m = new GroundMotionRecord(name.c_str(), 0.1, 9.81, 0.02);
    m->getDisp(0.3);
    remove(name.c_str());
    return m;
}

RoundTripEntry entries[] = {
    RoundTripEntry(seriesCase(1, "LinearSeries", [] { return new LinearSeries(1, 2.5); })),
    RoundTripEntry(seriesCase(2, "RectangularSeries", [] { return new RectangularSeries(2, 0.2, 1.1, 3.0); })),
    RoundTripEntry(seriesCase(3, "PathTimeSeries",
                              [] {
                                  return new PathTimeSeries(3, values({0.0, 1.0, -0.5, 2.0, 0.25}),
                                                            values({0.0, 0.1, 0.45, 0.8, 1.3}), 1.5);
                              })),
    RoundTripEntry(seriesCase(4, "PathSeries",
                              [] { return new PathSeries(4, values({0.0, 1.0, -0.5, 2.0, 0.25}), 0.3, 1.5); })),
    RoundTripEntry(seriesCase(5, "ConstantSeries", [] { return new ConstantSeries(5, 0.75); })),
    RoundTripEntry(seriesCase(6, "TrigSeries", [] { return new TrigSeries(6, 0.1, 1.9, 0.4, 0.3, 2.0, 0.05); })),
    RoundTripEntry(seriesCase(9, "PulseSeries", [] { return new PulseSeries(8, 0.1, 1.9, 0.4, 0.3, 0.05, 2.0); })),
    RoundTripEntry(seriesCase(10, "TriangleSeries",
                              [] { return new TriangleSeries(9, 0.1, 1.9, 0.4, 0.3, 2.0, 0.05); })),
    // the record-database series come back from their values (VeskHVTMotion below)
    RoundTripEntry(seriesCase(11, "VeskMotion", [] {
        const Vector v = values({0.0, 1.0, 3.0, 2.0, 5.0, -1.5});
        return new VeskMotion(11, &v, 0.02, 1.5);
    })),

    // the integrator has no state: the received one integrates a record to the same bits
    RoundTripEntry(storedCase(
        "time series integrator", 1, "TrapezoidalTimeSeriesIntegrator",
        [] { return static_cast<MovableObject *>(new TrapezoidalTimeSeriesIntegrator()); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getPtrTimeSeriesIntegrator(1)); }, nullptr,
        [](MovableObject &sent, MovableObject &received) {
            std::unique_ptr<TimeSeries> record(accelRecord());
            std::unique_ptr<TimeSeries> a(dynamic_cast<TimeSeriesIntegrator &>(sent).integrate(record.get(), 0.05));
            std::unique_ptr<TimeSeries> b(
                dynamic_cast<TimeSeriesIntegrator &>(received).integrate(record.get(), 0.05));
            ASSERT_TRUE(a && b);
            sameSeries(*a, *b);
        })),

    // a motion given by its acceleration, whose velocity and displacement were integrated before
    // the send
    RoundTripEntry(storedCase(
        "ground motion", 4, "GroundMotion",
        [] {
            GroundMotion *m = new GroundMotion(nullptr, nullptr, accelRecord(), nullptr, 0.02);
            m->getDisp(0.3);
            return static_cast<MovableObject *>(m);
        },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getPtrGroundMotion(4)); }, nullptr,
        sameMotion)),
    // class tag 3 names a motion of series too: a motion of tag 3 comes back as a plain motion
    // of that tag
    RoundTripEntry(storedCase(
        "ground motion", 3, "GroundMotion", [] { return static_cast<MovableObject *>(new GroundMotion(3)); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getPtrGroundMotion(3)); }, nullptr,
        [](MovableObject &sent, MovableObject &received) {
            EXPECT_EQ(received.getClassTag(), 3);
            sameMotion(sent, received);
        })),
    RoundTripEntry(storedCase(
        "ground motion", 2, "GroundMotionRecord", [] { return static_cast<MovableObject *>(recordFromFile()); },
        [](FEM_ObjectBroker &b) { return static_cast<MovableObject *>(b.getPtrGroundMotion(2)); }, nullptr,
        sameMotion)),

    // refused: the motions it interpolates between are not part of its record
    RoundTripEntry(RefusalCase{"ground motion", "InterpolatedGroundMotion",
                               [] {
                                   // it keeps, and does not own, the motions it is given
                                   static GroundMotion base(nullptr, nullptr, accelRecord());
                                   GroundMotion *motions[1] = {&base};
                                   MovableObject *m = new InterpolatedGroundMotion(motions, values({1.0}));
                                   return m;
                               },
                               "WARNING InterpolatedGroundMotion::sendSelf() - groundMotion cannot be sent: an "
                               "interpolated motion has no record\n",
                               "InterpolatedGroundMotion::recvSelf() -- not yet impelemented\n"}),
};

}  // namespace

// VeskHVTMotion sends the record of VeskMotion under the same class tag: the broker's series of
// that tag takes it and gives the sender's factors.
TEST(PatternRecords, HvtRecordComesBackAsTheRecordDatabaseSeries) {
    const Vector v = values({0.0, -2.0, 0.5, 4.0});
    VeskHVTMotion sent(12, &v, 0.25, 2.0);
    ByteChannel bytes;
    sent.setDbTag(3);
    ASSERT_EQ(sent.sendSelf(0, bytes), 0);
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<TimeSeries> received(broker.getPtrTimeSeries(sent.getClassTag()));
    ASSERT_TRUE(received);
    received->setDbTag(3);
    ASSERT_EQ(received->recvSelf(0, bytes, broker), 0);
    sameSeries(sent, *received);
}

// A series that keeps its values once per datastore (under the commit tag of its first save to
// it) stores them again in each datastore it is sent to: a second store, with another commit tag,
// holds the values its record points at, and gives the series back whole.
TEST(PatternRoundTripTest, SeriesValuesAreStoredInEveryDatastoreTheyAreSentTo) {
    Vector values(5);
    for (int i = 0; i < 5; i++)
        values(i) = 0.1 * i * i;
    VeskHVTMotion sent(3, &values, 0.02, 1.5);
    sent.setDbTag(40);
    Domain domain;
    FEM_ObjectBroker broker;
    MemoryDatastore first(domain, broker), second(domain, broker);
    ASSERT_EQ(sent.sendSelf(1, first), 0);
    ASSERT_EQ(sent.sendSelf(2, second), 0);
    VeskHVTMotion received(0, nullptr, 0.0, 1.0);
    received.setDbTag(40);
    ASSERT_EQ(received.recvSelf(2, second, broker), 0);
    ASSERT_EQ(received.getNPts(), 5);
    for (double t : {0.0, 0.013, 0.05, 0.079})
        EXPECT_TRUE(sameBits(received.getFactor(t), sent.getFactor(t))) << t;
}
