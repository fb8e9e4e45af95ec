#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "../../../core/AllocationCounter.h"
#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ModelReceive.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/pattern/PathTimeSeries.h"
#include "material/uniaxial/soil/PyLiq1.h"
#include "material/uniaxial/soil/PySimple1.h"
#include "material/uniaxial/soil/PySimple2.h"
#include "material/uniaxial/soil/QzSimple1.h"
#include "material/uniaxial/soil/QzSimple2.h"
#include "material/uniaxial/soil/TzSimple1.h"
#include "material/uniaxial/soil/TzLiq1.h"
#include "material/uniaxial/soil/TzSimple2.h"
#include "material/uniaxial/soil/pyZORV.h"

namespace {

// Unit springs (capacity 1, reference displacement 1) in their six classes and both types.
std::unique_ptr<UniaxialMaterial> makeSpring(int kind, int type, double dashpot) {
    switch (kind) {
    case 0: return std::make_unique<PySimple1>(1, 205, type, 1.0, 1.0, 0.0, dashpot);
    case 1: return std::make_unique<PySimple2>(1, type, 1.0, 1.0, 0.0, dashpot);
    case 2: return std::make_unique<TzSimple1>(1, 206, type, 1.0, 1.0, dashpot);
    case 3: return std::make_unique<TzSimple2>(1, type, 1.0, 1.0, dashpot);
    case 4: return std::make_unique<QzSimple1>(1, type, 1.0, 1.0, 0.0, dashpot);
    default: return std::make_unique<QzSimple2>(1, type, 1.0, 1.0, 0.0, dashpot);
    }
}

}  // namespace

// The far-field share at rest is the far-field flexibility over the chain's.
TEST(SoilSpring, FarFieldShareAtRest) {
    struct Row {
        double share;
        double got;
    } rows[] = {
        {0.967901, PySimple1(1, 205, 1, 1.0, 1.0, 0.0, 0.0).getFarFieldShare()},
        {0.982690, PySimple1(1, 205, 2, 1.0, 1.0, 0.0, 0.0).getFarFieldShare()},
        {0.809081, TzSimple1(1, 206, 1, 1.0, 1.0, 0.0).getFarFieldShare()},
        {0.408607, TzSimple1(1, 206, 2, 1.0, 1.0, 0.0).getFarFieldShare()},
    };
    for (const auto &r : rows)
        EXPECT_NEAR(r.got, r.share, 2e-6);

    // q-z in bearing: near field, closed gap (1000) and far field
    QzSimple1 qz(1, 1, 1.0, 1.0, 0.0, 0.0);
    qz.setTrialStrain(-1.0e-4);
    qz.commitState();
    EXPECT_NEAR(qz.getFarFieldShare(), 0.999423, 2e-6);
}

// getStress adds dashpot * rate * (far-field share of the step); the damping tangent is the same
// coefficient.
TEST(SoilSpring, DashpotActsOnTheFarFieldShare) {
    for (int kind = 0; kind < 6; kind++) {
        auto spring = makeSpring(kind, 1, 0.01);
        auto plain = makeSpring(kind, 1, 0.0);
        const double strain = kind >= 4 ? -0.05 : 0.05;
        spring->setTrialStrain(strain, 2.0);
        plain->setTrialStrain(strain, 2.0);
        const double share = kind < 2 ? static_cast<PySimple1 *>(spring.get())->getFarFieldShare()
                             : kind < 4 ? static_cast<TzSimple1 *>(spring.get())->getFarFieldShare()
                                        : static_cast<QzSimple1 *>(spring.get())->getFarFieldShare();
        EXPECT_GT(share, 0.0);
        EXPECT_LE(share, 1.0);
        EXPECT_NEAR(spring->getStress(), plain->getStress() + 0.01 * 2.0 * share, 1e-12) << kind;
        EXPECT_NEAR(spring->getDampingTangent(), 0.01 * share, 1e-12) << kind;
        // the stress without dashpot is the same chain
        EXPECT_DOUBLE_EQ(spring->getTangent(), plain->getTangent());
    }
}

// A dashpot force that would pass the capacity is clamped; the p-y damping tangent is then 0,
// the t-z one stays positive.
TEST(SoilSpring, DashpotClampedAtCapacity) {
    PySimple1 py(1, 205, 1, 1.0, 1.0, 0.0, 1000.0);
    py.setTrialStrain(0.5, 10.0);
    EXPECT_NEAR(py.getStress(), 0.999999999999, 1e-15);
    EXPECT_EQ(py.getDampingTangent(), 0.0);
    TzSimple1 tz(1, 206, 1, 1.0, 1.0, 1000.0);
    tz.setTrialStrain(0.5, 10.0);
    EXPECT_NEAR(tz.getStress(), 0.999999999999, 1e-15);
    EXPECT_GT(tz.getDampingTangent(), 0.0);
}

// revertToLastCommit restores every component; a copy continues from the same state; the
// initial tangent stays the new spring's.
TEST(SoilSpring, RevertCopyAndInitialTangent) {
    for (int kind = 0; kind < 6; kind++) {
        for (int type = 1; type <= 2; type++) {
            auto spring = makeSpring(kind, type, 0.0);
            const double k0 = spring->getTangent();
            const double sign = kind >= 4 ? -1.0 : 1.0;
            spring->setTrialStrain(sign * 2.0);
            spring->commitState();
            const double s = spring->getStress(), k = spring->getTangent();
            spring->setTrialStrain(-sign * 1.0);
            spring->revertToLastCommit();
            EXPECT_DOUBLE_EQ(spring->getStress(), s);
            EXPECT_DOUBLE_EQ(spring->getTangent(), k);
            EXPECT_DOUBLE_EQ(spring->getStrain(), sign * 2.0);
            EXPECT_DOUBLE_EQ(spring->getInitialTangent(), k0);

            std::unique_ptr<UniaxialMaterial> copy(spring->getCopy());
            EXPECT_EQ(copy->getClassTag(), spring->getClassTag());
            EXPECT_STREQ(copy->classTypeName(), spring->classTypeName());
            for (double e : {sign * 2.5, sign * 1.0, -sign * 0.5}) {
                spring->setTrialStrain(e);
                copy->setTrialStrain(e);
                spring->commitState();
                copy->commitState();
                EXPECT_DOUBLE_EQ(copy->getStress(), spring->getStress()) << kind << " " << type;
            }
            spring->revertToStart();
            EXPECT_EQ(spring->getStress(), 0.0);
            EXPECT_DOUBLE_EQ(spring->getTangent(), k0);
        }
    }
}

// A trial at the current strain changes nothing; an increment of 500 y50 is split into 100
// sub-steps and ends at the requested strain, below the capacity.
TEST(SoilSpring, SameStrainAndLargeIncrement) {
    PySimple1 py(1, 205, 1, 1.0, 1.0, 0.3, 0.0);
    py.setTrialStrain(0.7);
    const double s = py.getStress();
    py.setTrialStrain(0.7);
    EXPECT_DOUBLE_EQ(py.getStress(), s);
    py.setTrialStrain(500.0);
    EXPECT_DOUBLE_EQ(py.getStrain(), 500.0);
    EXPECT_LT(py.getStress(), 1.0);
    EXPECT_GT(py.getStress(), 0.99);
}

// Cycling the q-z spring with growing amplitude widens the near field's elastic range, never
// beyond C = 0.35; the widened range survives revertToLastCommit and copies, and a trial that is
// reverted does not widen it.
TEST(SoilSpring, QzElasticRangeWidensOnlyAtCommit) {
    QzSimple1 qz(1, 1, 1.0, 1.0, 0.1, 0.0);
    EXPECT_DOUBLE_EQ(qz.getElasticRatio(), 0.2);
    qz.setTrialStrain(-3.0);
    qz.commitState();
    qz.setTrialStrain(-2.9);  // reversal after bearing at about -0.9
    qz.revertToLastCommit();
    EXPECT_DOUBLE_EQ(qz.getElasticRatio(), 0.2);
    double amplitude = 1.0;
    for (int cycle = 0; cycle < 6; cycle++, amplitude *= 2.0) {
        for (double e : {-amplitude, 0.5 * amplitude}) {
            for (int i = 1; i <= 50; i++) {
                qz.setTrialStrain(qz.getStrain() + (e - qz.getStrain()) / (51 - i));
                qz.commitState();
            }
        }
    }
    EXPECT_GT(qz.getElasticRatio(), 0.2);
    EXPECT_LE(qz.getElasticRatio(), 0.35);
    const double c = qz.getElasticRatio();
    qz.setTrialStrain(qz.getStrain() - 1.0);
    qz.revertToLastCommit();
    EXPECT_DOUBLE_EQ(qz.getElasticRatio(), c);
    std::unique_ptr<QzSimple1> copy(static_cast<QzSimple1 *>(qz.getCopy()));
    EXPECT_DOUBLE_EQ(copy->getElasticRatio(), c);
    // a suction of 0 is raised to 1e-12
    EXPECT_DOUBLE_EQ(QzSimple1(2, 1, 1.0, 1.0, 0.0, 0.0).getSuction(), 1.0e-12);
}

// The state update allocates nothing.
TEST(SoilSpring, TrialsDoNotAllocate) {
    PySimple1 py(1, 205, 1, 100.0, 0.01, 0.3, 1.0);
    TzSimple1 tz(1, 206, 1, 100.0, 0.01, 1.0);
    QzSimple1 qz(1, 1, 100.0, 0.01, 0.1, 1.0);
    const long before = allocationCount();
    for (int i = 0; i < 200; i++) {
        const double e = 0.05 * std::sin(0.1 * i);
        py.setTrialStrain(e, 1.0);
        tz.setTrialStrain(e, 1.0);
        qz.setTrialStrain(e, 1.0);
        py.getStress();
        tz.getStress();
        qz.getStress();
        py.commitState();
        tz.commitState();
        qz.commitState();
    }
    EXPECT_EQ(allocationCount(), before);
}

// pyZORV: revertToLastCommit restores the committed totals; y = 0 gives springs 1 and 2 no force
// whatever their history; with Cd = 0 the slider carries nothing.
TEST(SoilSpring, PyZorvRevertAndZero) {
    pyZORV spring(1, 1, 100.0, 0.01, 0.0);
    for (int i = 1; i <= 100; i++) {
        spring.setTrialStrain(-0.08 * i / 100.0);
        spring.commitState();
    }
    EXPECT_NEAR(spring.getStress(), -498.0, 1e-9);
    spring.setTrialStrain(-0.04);
    EXPECT_GT(spring.getStress(), -498.0);
    spring.revertToLastCommit();
    EXPECT_NEAR(spring.getStress(), -498.0, 1e-9);
    EXPECT_DOUBLE_EQ(spring.getStrain(), -0.08);
    spring.setTrialStrain(0.0);
    EXPECT_EQ(spring.getStress(), 0.0);
    EXPECT_DOUBLE_EQ(spring.getTangent(), 2.0 * 5000.0 / 2.0);
    std::unique_ptr<UniaxialMaterial> copy(spring.getCopy());
    EXPECT_EQ(copy->getClassTag(), 49);
    EXPECT_DOUBLE_EQ(copy->getStress(), 0.0);
}

// pyZORV pushed out and unloaded, its slider sliding back: while its model is received, the update
// at the saved strain keeps the record's force and tangent to the bit (evaluating the strain again
// from the committed slider offset gives the slider's elastic tangent for its sliding one), and
// once received it goes on as the sender.
TEST(SoilSpring, PyZorvKeepsItsReceivedTrialAtTheSavedStrain) {
    pyZORV sent(7, 1, 100.0, 0.01, 0.3);
    double y = 0.0;
    for (double dy : {0.005, 0.005, 0.005, 0.005, 0.005, 0.005, -0.005, -0.005}) {
        y += dy;
        ASSERT_EQ(sent.setTrialStrain(y), 0);
        ASSERT_EQ(sent.commitState(), 0);
    }
    ByteChannel bytes;
    ASSERT_EQ(sent.sendSelf(0, bytes), 0);
    FEM_ObjectBrokerAllClasses broker;
    pyZORV received;
    ASSERT_EQ(received.recvSelf(0, bytes, broker), 0);
    {
        ModelReceive::Scope receiving;
        for (int twice = 0; twice < 2; twice++) {
            ASSERT_EQ(received.setTrialStrain(sent.getStrain()), 0);
            EXPECT_EQ(received.getStress(), sent.getStress()) << twice;
            EXPECT_EQ(received.getTangent(), sent.getTangent()) << twice;
        }
    }
    for (double next : {y, y - 0.005, y - 0.01}) {
        ASSERT_EQ(sent.setTrialStrain(next), 0);
        ASSERT_EQ(received.setTrialStrain(next), 0);
        EXPECT_EQ(received.getStress(), sent.getStress()) << next;
        EXPECT_EQ(received.getTangent(), sent.getTangent()) << next;
        sent.commitState();
        received.commitState();
    }
}

// PyLiq1, series form (type 1, pult 100, y50 0.01, pRes 10): p' from 100 to 0 caps ru at 0.9;
// when p' recovers to 60 the spring reloads on the line of slope (pult/y50)(1 - 0.9) = 1000,
// the tangent it reports. A copy shares the series; a stage other than 0 or 1 is refused.
TEST(SoilSpring, PyLiq1ReloadingLine) {
    Domain domain;
    double t[] = {0.0, 1.0, 2.0}, p[] = {100.0, 0.0, 60.0};
    auto series = std::make_shared<PathTimeSeries>(5, Vector(p, 3), Vector(t, 3));
    PyLiq1 spring(1, 1, 100.0, 0.01, 0.0, 0.0, 10.0, &domain, series, 5);
    Information stage;
    stage.setInt(1);
    ASSERT_EQ(spring.updateParameter(1, stage), 0);
    const double y = 0.0343602;  // p-y force 80 (0.8 pult)
    for (int i = 1; i <= 100; i++) {
        domain.setCurrentTime(0.01 * i);
        ASSERT_EQ(spring.setTrialStrain(y * i / 100.0), 0);
        spring.commitState();
    }
    EXPECT_NEAR(spring.getAppliedRatio(), 0.9, 1e-12);
    EXPECT_NEAR(spring.getStress(), 8.0, 1e-4);
    domain.setCurrentTime(2.0);
    ASSERT_EQ(spring.setTrialStrain(y + 1.0e-6), 0);
    EXPECT_NEAR(spring.getTangent(), 1000.0, 1e-9);
    EXPECT_NEAR(spring.getStress(), 0.1 * 80.0 + 1000.0 * 1.0e-6, 1e-3);
    std::unique_ptr<UniaxialMaterial> copy(spring.getCopy());
    EXPECT_DOUBLE_EQ(copy->getTangent(), 1000.0);
    stage.setInt(2);
    EXPECT_EQ(spring.updateParameter(1, stage), -1);
    EXPECT_EQ(PyLiq1::getLoadStage(), 1);
}

// A trial whose increment needs more sub-steps than the bound (a million reference
// displacements), or whose strain is not finite, is refused in every spring class, the
// liquefaction forms included, and leaves the trial state as it was; an increment just inside
// the bound still runs (in 100 sub-steps) to the requested strain.
TEST(SoilSpringBadInput, TrialsBeyondTheSubStepBoundAreRefused) {
    static_assert(PySimple1::maxSubStepCount == TzSimple1::maxSubStepCount &&
                      TzSimple1::maxSubStepCount == QzSimple1::maxSubStepCount,
                  "one bound for the three families");
    const double bound = PySimple1::maxSubStepCount;
    Domain domain;
    double t[] = {0.0, 10.0}, p[] = {100.0, 100.0};
    auto series = std::make_shared<PathTimeSeries>(5, Vector(p, 2), Vector(t, 2));
    std::vector<std::unique_ptr<UniaxialMaterial>> springs;
    for (int kind = 0; kind < 6; kind++)
        springs.push_back(makeSpring(kind, 1 + kind % 2, 0.0));
    springs.push_back(std::make_unique<PyLiq1>(1, 1, 1.0, 1.0, 0.0, 0.0, 0.1, &domain, series, 5));
    springs.push_back(std::make_unique<TzLiq1>(1, 1, 1.0, 1.0, 0.0, &domain, series, 5));
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    for (auto &spring : springs) {
        SCOPED_TRACE(spring->classTypeName());
        ASSERT_EQ(spring->setTrialStrain(0.5, 0.1), 0);
        spring->commitState();
        ASSERT_EQ(spring->setTrialStrain(0.7, 0.2), 0);
        const double stress = spring->getStress(), tangent = spring->getTangent();
        for (double strain : {0.7 + 2.0 * bound, 0.7 - 1.0e300, nan, inf, -inf}) {
            SCOPED_TRACE(strain);
            EXPECT_EQ(spring->setTrialStrain(strain, 0.3), -1);
            EXPECT_EQ(spring->getStrain(), 0.7);
            EXPECT_EQ(spring->getStrainRate(), 0.2);
            EXPECT_EQ(spring->getStress(), stress);
            EXPECT_EQ(spring->getTangent(), tangent);
        }
        const double far = 0.7 - 0.9 * bound;
        EXPECT_EQ(spring->setTrialStrain(far), 0);
        EXPECT_DOUBLE_EQ(spring->getStrain(), far);
        EXPECT_TRUE(std::isfinite(spring->getStress()));
        EXPECT_LT(spring->getStress(), 0.0);
    }
}

namespace {

// One row of the state tables below: a spring of unit capacity and reference displacement, its
// broker form (nullptr for the liquefaction springs, whose records are refused), and the sign of
// the direction that loads it first (the q-z springs bear in compression).
struct SpringRow {
    const char *name;
    std::function<UniaxialMaterial *()> make;
    std::function<UniaxialMaterial *()> empty;
    double sign;
};

// Strains of a static cycle of steps of amplitude a (out twice, back four times, out twice):
// the steps the save-and-restore walk takes, repeated five times.
std::vector<double> cyclicPath(double a, double sign) {
    const double signs[] = {1, 1, -1, -1, -1, -1, 1, 1};
    std::vector<double> strains;
    double e = 0.0;
    for (int k = 0; k < 40; k++) {
        e += sign * signs[k % 8] * a;
        strains.push_back(e);
    }
    return strains;
}

std::vector<SpringRow> springRows(Domain &domain, const std::shared_ptr<TimeSeries> &series, double c) {
    std::vector<SpringRow> rows;
    for (int type = 1; type <= 2; type++) {
        rows.push_back({"PySimple1", [=] { return new PySimple1(1, 205, type, 1.0, 1.0, 0.3, c); },
                        [] { return new PySimple1(); }, 1.0});
        rows.push_back({"PySimple2", [=] { return new PySimple2(1, type, 1.0, 1.0, 0.3, c); },
                        [] { return new PySimple2(); }, 1.0});
        rows.push_back({"TzSimple1", [=] { return new TzSimple1(1, 206, type, 1.0, 1.0, c); },
                        [] { return new TzSimple1(); }, 1.0});
        rows.push_back({"TzSimple2", [=] { return new TzSimple2(1, type, 1.0, 1.0, c); },
                        [] { return new TzSimple2(); }, 1.0});
        rows.push_back({"QzSimple1", [=] { return new QzSimple1(1, type, 1.0, 1.0, 0.05, c); },
                        [] { return new QzSimple1(); }, -1.0});
        rows.push_back({"QzSimple2", [=] { return new QzSimple2(1, type, 1.0, 1.0, 0.05, c); },
                        [] { return new QzSimple2(); }, -1.0});
        Domain *d = &domain;
        rows.push_back({"PyLiq1", [=] { return new PyLiq1(1, type, 1.0, 1.0, 0.3, c, 0.1, d, series, 5); },
                        nullptr, 1.0});
        rows.push_back({"TzLiq1", [=] { return new TzLiq1(1, type, 1.0, 1.0, c, d, series, 5); }, nullptr, 1.0});
    }
    return rows;
}

// The strain rate of step k of a path taken in steps of 0.1.
double pathRate(const std::vector<double> &path, size_t k) { return (path[k] - (k > 0 ? path[k - 1] : 0.0)) / 0.1; }

// The liquefaction springs loaded in stage 1 with p' falling from 100 at time 0 to 30 at time
// 40. The stage is one value for each class: at the end of the test, however it ends, a new
// spring of each class puts its class back in stage 0 for the tests that follow.
struct FallingPressure {
    Domain domain;
    std::shared_ptr<TimeSeries> series;
    Information stage;
    FallingPressure() {
        double t[] = {0.0, 40.0}, p[] = {100.0, 30.0};
        series = std::make_shared<PathTimeSeries>(5, Vector(p, 2), Vector(t, 2));
        stage.setInt(1);
    }
    ~FallingPressure() {
        PyLiq1(1, 1, 1.0, 1.0, 0.0, 0.0, 0.1, &domain, series, 5);
        TzLiq1(1, 1, 1.0, 1.0, 0.0, &domain, series, 5);
    }
};

// Everything the spring reports, to the bit.
void expectSameSpring(UniaxialMaterial &got, UniaxialMaterial &want, const std::string &where) {
    EXPECT_EQ(got.getStrain(), want.getStrain()) << where;
    EXPECT_EQ(got.getStress(), want.getStress()) << where;
    EXPECT_EQ(got.getTangent(), want.getTangent()) << where;
    EXPECT_EQ(got.getDampingTangent(), want.getDampingTangent()) << where;
}

}  // namespace

// Along static cycles of several amplitudes, a spring that is given each step's strain three
// times (as a Newton iteration whose correction vanishes does, or an analysis set up again at
// the committed displacements) goes on to the bit as the one given it once; the liquefaction
// springs in stage 1, with p' falling as the steps go.
TEST(SoilSpring, ATrialAtTheCurrentStrainChangesNothing) {
    FallingPressure loading;
    for (const SpringRow &row : springRows(loading.domain, loading.series, 0.2)) {
        for (double a : {0.05, 0.6, 1.5}) {
            std::unique_ptr<UniaxialMaterial> once(row.make()), thrice(row.make());
            once->updateParameter(1, loading.stage);
            const std::vector<double> path = cyclicPath(a, row.sign);
            for (size_t k = 0; k < path.size(); k++) {
                loading.domain.setCurrentTime(k + 1.0);
                ASSERT_EQ(once->setTrialStrain(path[k], pathRate(path, k)), 0);
                for (int repeat = 0; repeat < 3; repeat++)
                    ASSERT_EQ(thrice->setTrialStrain(path[k], pathRate(path, k)), 0);
                expectSameSpring(*thrice, *once, std::string(row.name) + " a " + std::to_string(a) + " step " +
                                                     std::to_string(k + 1));
                once->commitState();
                thrice->commitState();
            }
        }
    }
}

// A spring with a dashpot whose record is taken after a step and received, into a new spring or
// into the sender after it has gone on (a rollback), reports the sender's force and damping
// tangent; updated at the committed strain as a restore and the analysis set up again do, it goes
// on along the cycle to the bit as the sender did.
TEST(SoilSpring, AReceivedSpringGoesOnAsTheSender) {
    Domain domain;
    std::shared_ptr<TimeSeries> none;
    FEM_ObjectBrokerAllClasses broker;
    for (const SpringRow &row : springRows(domain, none, 0.2)) {
        if (!row.empty)
            continue;
        for (double a : {0.05, 0.6, 1.5}) {
            const std::vector<double> path = cyclicPath(a, row.sign);
            for (size_t saved : {5u, 20u, 25u, 30u}) {
                const std::string where = std::string(row.name) + " a " + std::to_string(a) + " saved after " +
                                          std::to_string(saved);
                std::unique_ptr<UniaxialMaterial> sender(row.make());
                for (size_t k = 0; k < saved; k++) {
                    ASSERT_EQ(sender->setTrialStrain(path[k], pathRate(path, k)), 0);
                    sender->commitState();
                }
                ByteChannel bytes;
                ASSERT_EQ(sender->sendSelf(0, bytes), 0);
                std::unique_ptr<UniaxialMaterial> fresh(row.empty()), rolledBack(sender->getCopy());
                for (size_t k = saved; k < saved + 3; k++) {
                    ASSERT_EQ(rolledBack->setTrialStrain(path[k], pathRate(path, k)), 0);
                    rolledBack->commitState();
                }
                for (UniaxialMaterial *received : {fresh.get(), rolledBack.get()}) {
                    bytes.readPosition = 0;
                    ASSERT_EQ(received->recvSelf(0, bytes, broker), 0) << where;
                    expectSameSpring(*received, *sender, where + " received");
                    for (int update = 0; update < 2; update++)
                        ASSERT_EQ(received->setTrialStrain(path[saved - 1], pathRate(path, saved - 1)), 0);
                }
                for (size_t k = saved; k < path.size(); k++) {
                    ASSERT_EQ(sender->setTrialStrain(path[k], pathRate(path, k)), 0);
                    sender->commitState();
                    for (UniaxialMaterial *received : {fresh.get(), rolledBack.get()}) {
                        ASSERT_EQ(received->setTrialStrain(path[k], pathRate(path, k)), 0);
                        received->commitState();
                        expectSameSpring(*received, *sender, where + " step " + std::to_string(k + 1));
                    }
                }
            }
        }
    }
}

// With a dashpot, the force a spring reports once its step is committed (what an element, a
// recorder or the next step's residual reads) is the force of the step's last trial, on which the
// step's equilibrium rests, and so is the damping tangent; a revert brings back the committed
// step's force at the same rate. (The far field's share of the velocity in the dashpot force of a
// step is its part of the step's strain increment, not its flexibility over the chain's, which a
// rule by the trial strain alone would take once the committed strain equals it.)
TEST(SoilSpring, TheForceReportedAfterAStepIsTheForceOfTheStep) {
    FallingPressure loading;
    for (const SpringRow &row : springRows(loading.domain, loading.series, 0.2)) {
        for (double a : {0.05, 0.6, 1.5}) {
            std::unique_ptr<UniaxialMaterial> spring(row.make());
            spring->updateParameter(1, loading.stage);
            const std::vector<double> path = cyclicPath(a, row.sign);
            for (size_t k = 0; k < path.size(); k++) {
                const std::string where =
                    std::string(row.name) + " a " + std::to_string(a) + " step " + std::to_string(k + 1);
                loading.domain.setCurrentTime(k + 1.0);
                ASSERT_EQ(spring->setTrialStrain(path[k], pathRate(path, k)), 0);
                const double force = spring->getStress(), damping = spring->getDampingTangent();
                spring->commitState();
                EXPECT_EQ(spring->getStress(), force) << where;
                EXPECT_EQ(spring->getDampingTangent(), damping) << where;
                // (a revert keeps the trial's strain rate)
                ASSERT_EQ(spring->setTrialStrain(path[k] + 0.3 * row.sign, pathRate(path, k)), 0);
                spring->revertToLastCommit();
                EXPECT_EQ(spring->getStress(), force) << where << " reverted";
            }
        }
    }
}

// drag 0 is raised to 1e-12: the spring is the one built with 1e-12, bit for bit, through a push
// out, the open gap on the way back and the other side; every component tangent keeps its floor
// of 0.01 pult/y50, so the chain's never falls below a third of it.
TEST(SoilSpring, DragZeroIsTheTinyDragWithTheTangentFloor) {
    PySimple1 zero(1, 205, 1, 100.0, 0.01, 0.0, 0.0), tiny(2, 205, 1, 100.0, 0.01, 1e-12, 0.0);
    for (int i = 1; i <= 120; i++) {
        const double y = 0.1 * std::sin(M_PI * i / 40.0);
        zero.setTrialStrain(y);
        tiny.setTrialStrain(y);
        ASSERT_EQ(zero.getStress(), tiny.getStress()) << i;
        ASSERT_EQ(zero.getTangent(), tiny.getTangent()) << i;
        ASSERT_GE(zero.getTangent(), 0.01 * 100.0 / 0.01 / 3.0) << i;
        zero.commitState();
        tiny.commitState();
    }
}

// A revert restores the committed state and keeps the trial's strain rate.
TEST(SoilSpring, RevertKeepsTheTrialStrainRate) {
    for (int kind = 0; kind < 6; kind++) {
        auto spring = makeSpring(kind, 1, 0.5);
        const double sign = kind >= 4 ? -1.0 : 1.0;
        spring->setTrialStrain(sign * 0.5, 0.3);
        spring->commitState();
        spring->setTrialStrain(sign * 0.8, 0.7);
        spring->revertToLastCommit();
        EXPECT_EQ(spring->getStrainRate(), 0.7) << kind;
        EXPECT_EQ(spring->getStrain(), sign * 0.5) << kind;
    }
}

// A trial from uplift straight into bearing crosses z = 0 inside the gap; the step still converges
// on the chain: the force at z and at z - 1e-7 differ by the tangent times 1e-7 (to its change).
TEST(SoilSpring, QzStepAcrossZeroConverges) {
    for (int type = 1; type <= 2; type++) {
        QzSimple1 qz(1, type, 1.0, 1.0, 0.1, 0.0);
        qz.setTrialStrain(0.5);
        qz.commitState();
        ASSERT_GT(qz.getStress(), 0.0);
        qz.setTrialStrain(-0.3);
        const double f = qz.getStress(), k = qz.getTangent();
        qz.setTrialStrain(-0.3 - 1e-7);
        const double f2 = qz.getStress();
        EXPECT_LT(f, 0.0) << type;
        EXPECT_NEAR((f - f2) / 1e-7, k, 1e-3 * k) << type;
    }
}

// The liquefaction springs before any stage, the class-wide stage and the ratio by hand.
TEST(SoilSpring, LiquefactionStageIsClassWideAndRuByHand) {
    Domain domain;
    double t[] = {0.0, 1.0, 2.0}, p[] = {100.0, 20.0, 20.0};
    auto series = std::make_shared<PathTimeSeries>(5, Vector(p, 3), Vector(t, 3));
    // stage 0: the base spring's strain, tangent, stress with its dashpot, initial tangent
    PyLiq1 a(1, 1, 100.0, 0.01, 0.0, 0.5, 10.0, &domain, series, 5);
    PySimple1 base(9, 205, 1, 100.0, 0.01, 0.0, 0.5);
    EXPECT_EQ(a.getInitialTangent(), base.getInitialTangent());
    for (int i = 1; i <= 5; i++) {
        a.setTrialStrain(0.002 * i, 0.3);
        base.setTrialStrain(0.002 * i, 0.3);
        EXPECT_EQ(a.getStress(), base.getStress()) << i;
        EXPECT_EQ(a.getTangent(), base.getTangent()) << i;
        EXPECT_EQ(a.getStrain(), base.getStrain()) << i;
        a.commitState();
        base.commitState();
    }
    EXPECT_EQ(a.getAppliedRatio(), 0.0);
    // staging a stages b: p'c 100 at time 0, p' 20 at time 1: ru = 0.8, below 1 - pRes/pult = 0.9
    PyLiq1 b(2, 1, 100.0, 0.01, 0.0, 0.0, 10.0, &domain, series, 5);
    Information stage;
    stage.setInt(1);
    ASSERT_EQ(a.updateParameter(1, stage), 0);
    EXPECT_EQ(PyLiq1::getLoadStage(), 1);
    domain.setCurrentTime(0.0);
    b.setTrialStrain(0.001);
    b.commitState();
    domain.setCurrentTime(1.0);
    b.setTrialStrain(0.002);
    EXPECT_NEAR(b.getAppliedRatio(), 0.8, 1e-12);
    PySimple1 plain(8, 205, 1, 100.0, 0.01, 0.0, 0.0);
    plain.setTrialStrain(0.001);
    plain.commitState();
    plain.setTrialStrain(0.002);
    EXPECT_NEAR(b.getStress(), 0.2 * plain.getStress(), 1e-12);
    b.commitState();
    // a new spring of the class puts the whole class back in stage 0
    PyLiq1 c(3, 1, 100.0, 0.01, 0.0, 0.0, 10.0, &domain, series, 5);
    EXPECT_EQ(PyLiq1::getLoadStage(), 0);
    // TzLiq1 at p' = 0: ru held at 0.999
    double tz[] = {0.0, 1.0}, pz[] = {100.0, 0.0};
    auto toZero = std::make_shared<PathTimeSeries>(6, Vector(pz, 2), Vector(tz, 2));
    TzLiq1 z(4, 1, 100.0, 0.01, 0.0, &domain, toZero, 6);
    ASSERT_EQ(z.updateParameter(1, stage), 0);
    domain.setCurrentTime(0.0);
    z.setTrialStrain(0.001);
    z.commitState();
    domain.setCurrentTime(1.0);
    z.setTrialStrain(0.002);
    TzSimple1 tplain(7, 206, 1, 100.0, 0.01, 0.0);
    tplain.setTrialStrain(0.001);
    tplain.commitState();
    tplain.setTrialStrain(0.002);
    EXPECT_NEAR(z.getStress(), 0.001 * tplain.getStress(), 1e-12);
    TzLiq1 reset(5, 1, 100.0, 0.01, 0.0, &domain, toZero, 6);  // and back to stage 0
    domain.setCurrentTime(0.0);
}

// A liquefaction spring is not sent, the broker makes none and none is received: a received one
// would have no domain to read its pore pressure from (the element form would take its stored
// consolidation stress as p', ru 0).
TEST(SoilSpringBadInput, LiquefactionSpringsAreNotSentOrReceived) {
    Domain domain;
    PyLiq1 py(1, 1, 100.0, 0.01, 0.0, 0.0, 10.0, 11, 12, &domain);
    TzLiq1 tz(2, 1, 100.0, 0.01, 0.0, 11, 12, &domain);
    FEM_ObjectBrokerAllClasses broker;
    for (UniaxialMaterial *m : {static_cast<UniaxialMaterial *>(&py), static_cast<UniaxialMaterial *>(&tz)}) {
        m->setTrialStrain(0.001);
        m->commitState();
        ByteChannel bytes;
        EXPECT_LT(m->sendSelf(0, bytes), 0);
        EXPECT_EQ(std::unique_ptr<UniaxialMaterial>(broker.getNewUniaxialMaterial(m->getClassTag())), nullptr);
        std::unique_ptr<UniaxialMaterial> empty(m->getCopy());
        ErrorStreamCapture capture;
        EXPECT_LT(empty->recvSelf(0, bytes, broker), 0);
        EXPECT_NE(capture.text().find("cannot be received"), std::string::npos) << capture.text();
    }
    PyLiq1 reset(3, 1, 100.0, 0.01, 0.0, 0.0, 10.0, 11, 12, &domain);
    TzLiq1 resetTz(4, 1, 100.0, 0.01, 0.0, 11, 12, &domain);
}
