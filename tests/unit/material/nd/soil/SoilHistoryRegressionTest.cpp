// Manzari-Dafalias and bounding-surface Cam-clay against stress and tangent stored from the
// benchmark's cyclic histories (consolidation, then undrained cyclic shear or triaxial of growing
// amplitude, twice): a rewrite of the local solves or of the residual must leave every sampled
// value within 1e-10 of the norm of the stored quantity. WriteReference regenerates
// SoilHistoryReference.h (in the test's working folder) when TREMVALE_WRITE_REFERENCE is set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "SoilHistoryReference.h"
#include "material/nd/soil/BoundingCamClay.h"
#include "material/nd/soil/BoundingCamClay3D.h"
#include "material/nd/soil/BoundingCamClayPlaneStrain.h"
#include "material/nd/soil/ManzariDafalias3D.h"
#include "material/nd/soil/ManzariDafaliasPlaneStrain.h"

namespace {

const double PI = 4.0 * std::atan(1.0);
// Each history is two blocks of 400 steps. Sampling every 37th step gives 21 samples, at k = 36,
// 73, ... 776. As 37 and the 40-step period of the sine share no factor, the samples all fall at
// different phases of the cycle, and the second block is sampled at other steps than the first
// (406 is its step 6).
const int steps = 800, every = 37;

enum class Path { Shear, Triaxial };

// strain of step k: the volume part `ev` per normal, then the cyclic part on the path
void strainAt(long k, double ev, double peak, Path path, Vector &e) {
    const long step = k % 400;
    // The amplitude grows linearly to `peak` at step 399; at k = 10 the strain is peak * 11/400 *
    // 1. The phase may use k because 400 steps are ten whole periods. Step 0 is set to zero
    // outright, since at k = 400 the computed sine is only zero to rounding.
    const double a = step == 0 ? 0.0 : peak * (1 + step) / 400.0 * std::sin(2 * PI * static_cast<double>(k) / 40.0);
    e.Zero();
    e(0) = e(1) = ev;
    // Three components mean plane strain, whose third entry is the shear, so `path` has no effect
    // there.
    if (e.Size() == 3) {
        e(2) = a;
    } else if (path == Path::Triaxial) {
        e(2) = ev;
        // The cyclic part sums to a - a/2 - a/2 = 0, so the volume strain stays at 3 ev.
        e(0) += a;
        e(1) -= 0.5 * a;
        e(2) -= 0.5 * a;
    } else {
        e(2) = ev;
        e(3) = a;
    }
}

// the stress and tangent entries at every `every`-th step, concatenated
template <class M>
std::vector<double> manzariHistory(Path path) {
    M m(9, 8.0e4, 0, 0.2, 0.5, 100, 0.7, 5000, 0.01, 0.89, 1.25, 1.0, 1.4, 3.1, 4.4, 0.8, 0.02, 100, 0.01, 4.0, 600,
        0.8, 2.0);
    const bool plane = m.getOrder() == 3;
    // The volume strain 2.2625e-3 is split over the normals that can strain: 1.1312e-3 each in
    // plane strain, 7.5416e-4 each in 3-D. Compression is positive for this sand.
    const double ev = (std::sqrt(101.0) - 1.0) * 10.0 / (0.5 * 8.0e4) / (plane ? 2.0 : 3.0);
    Vector e(m.getOrder());
    std::vector<double> out;
    for (long k = 0; k < steps; k++) {
        if (k % 400 == 0)
            m.revertToStart();
        strainAt(k, ev, 1.0e-3, path, e);
        // EXPECT, as ASSERT cannot be used in a function that returns a value. A failed step is
        // reported and the run goes on, so the output keeps its length.
        EXPECT_EQ(m.setTrialStrain(e), 0) << "step " << k;
        m.commitState();
        if (k % every == every - 1) {
            const Vector &s = m.getStress();
            const Matrix &t = m.getTangent();
            for (int i = 0; i < s.Size(); i++)
                out.push_back(s(i));
            for (int i = 0; i < t.noRows(); i++)
                for (int j = 0; j < t.noCols(); j++)
                    out.push_back(t(i, j));
        }
    }
    return out;
}

// As manzariHistory, but the clay's stage is static and shared by its objects, so the run has to
// set it: elastic for the consolidation step of each block, elastoplastic from the next step on.
template <class M>
std::vector<double> camClayHistory(Path path) {
    M m(10, 1.0, 1.0e4, 1.5, 1000.0, 0.0, 0.2, 10.0, 1.0, 2.0);
    Vector e(m.getOrder());
    std::vector<double> out;
    for (long k = 0; k < steps; k++) {
        if (k % 400 == 0) {
            m.revertToStart();
            BoundingCamClay::setStage(0.0);
        } else if (k % 400 == 1) {
            BoundingCamClay::setStage(1.0);
        }
        // Compression is negative for the clay, opposite to the sand above.
        strainAt(k, -0.005, 0.01, path, e);
        EXPECT_EQ(m.setTrialStrain(e), 0) << "step " << k;
        m.commitState();
        if (k % every == every - 1) {
            const Vector &s = m.getStress();
            const Matrix &t = m.getTangent();
            for (int i = 0; i < s.Size(); i++)
                out.push_back(s(i));
            for (int i = 0; i < t.noRows(); i++)
                for (int j = 0; j < t.noCols(); j++)
                    out.push_back(t(i, j));
        }
    }
    // Ends in the elastoplastic stage whatever the last step left, because the static value
    // outlives this object.
    BoundingCamClay::setStage(1.0);
    return out;
}

struct History {
    const char *name;
    std::vector<double> (*run)();
    const double *reference;
    int size;
    // 6 + 36 = 42 in 3-D, 3 + 9 = 12 in plane strain.
    int entriesPerSample;  // stress entries + tangent entries
};

// Each name must equal its array's identifier in SoilHistoryReference.h, because WriteReference
// declares the arrays by these names. The table needs the arrays to compile, so a new history
// needs some array of its name in the header before its values can be generated.
const History histories[] = {
    {"manzari3DShear", [] { return manzariHistory<ManzariDafalias3D>(Path::Shear); }, soilhistory::manzari3DShear,
     static_cast<int>(sizeof(soilhistory::manzari3DShear) / sizeof(double)), 42},
    {"manzari3DTriaxial", [] { return manzariHistory<ManzariDafalias3D>(Path::Triaxial); },
     soilhistory::manzari3DTriaxial, static_cast<int>(sizeof(soilhistory::manzari3DTriaxial) / sizeof(double)), 42},
    {"manzariPlaneStrainShear", [] { return manzariHistory<ManzariDafaliasPlaneStrain>(Path::Shear); },
     soilhistory::manzariPlaneStrainShear,
     static_cast<int>(sizeof(soilhistory::manzariPlaneStrainShear) / sizeof(double)), 12},
    {"camClay3DShear", [] { return camClayHistory<BoundingCamClay3D>(Path::Shear); }, soilhistory::camClay3DShear,
     static_cast<int>(sizeof(soilhistory::camClay3DShear) / sizeof(double)), 42},
    {"camClay3DTriaxial", [] { return camClayHistory<BoundingCamClay3D>(Path::Triaxial); },
     soilhistory::camClay3DTriaxial, static_cast<int>(sizeof(soilhistory::camClay3DTriaxial) / sizeof(double)), 42},
    {"camClayPlaneStrainShear", [] { return camClayHistory<BoundingCamClayPlaneStrain>(Path::Shear); },
     soilhistory::camClayPlaneStrainShear,
     static_cast<int>(sizeof(soilhistory::camClayPlaneStrainShear) / sizeof(double)), 12},
};

}  // namespace

// Each sample's stress (and separately its tangent) within 1e-10 of its largest stored entry.
TEST(SoilHistoryRegressionTest, StressAndTangentFollowTheStoredHistories) {
    for (const History &h : histories) {
        SCOPED_TRACE(h.name);
        const std::vector<double> got = h.run();
        // Checked first, since the loops below index `got` by the stored size.
        ASSERT_EQ(static_cast<int>(got.size()), h.size);
        const int ns = h.entriesPerSample == 42 ? 6 : 3;
        for (int s0 = 0; s0 < h.size; s0 += h.entriesPerSample) {
            for (int part = 0; part < 2; part++) {
                // For the second 3-D sample s0 is 42: the stress is entries 42 to 47, the tangent
                // 48 to 83.
                const int from = s0 + (part == 0 ? 0 : ns), to = part == 0 ? s0 + ns : s0 + h.entriesPerSample;
                // Scaling by the part's largest entry gives entries near zero a usable tolerance:
                // with a largest stress of 100 each component may differ by 1e-8. Stress and
                // tangent are scaled apart so that the large stiffnesses do not loosen the stress
                // check.
                double scale = 0.0;
                for (int i = from; i < to; i++)
                    scale = std::fmax(scale, std::fabs(h.reference[i]));
                ASSERT_GT(scale, 0.0) << "sample at " << s0;
                for (int i = from; i < to; i++)
                    ASSERT_NEAR(got[i], h.reference[i], 1.0e-10 * scale)
                        << "sample " << s0 / h.entriesPerSample << (part == 0 ? " stress " : " tangent ") << i - from;
            }
        }
    }
}

// Only the presence of the variable counts, not its value. The comparison test uses the arrays
// compiled in, so new values take effect once the written header replaces the included one and the
// test is rebuilt.
TEST(SoilHistoryRegressionTest, WriteReference) {
    if (std::getenv("TREMVALE_WRITE_REFERENCE") == nullptr)
        GTEST_SKIP() << "writes the reference histories anew, not a check: run it with TREMVALE_WRITE_REFERENCE=1 "
                        "after a deliberate change of the soil laws";
    std::FILE *f = std::fopen("SoilHistoryReference.h", "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "// Stress and tangent samples of SoilHistoryRegressionTest's histories (generated by its\n"
                    "// WriteReference).\n#ifndef SoilHistoryReference_h\n#define SoilHistoryReference_h\n\n"
                    "namespace soilhistory {\n");
    for (const History &h : histories) {
        const std::vector<double> v = h.run();
        std::fprintf(f, "const double %s[] = {\n", h.name);
        // 17 significant digits bring a double back exactly when the header is compiled.
        for (size_t i = 0; i < v.size(); i++)
            std::fprintf(f, "%.17g,%s", v[i], (i % 6 == 5 || i + 1 == v.size()) ? "\n" : " ");
        std::fprintf(f, "};\n");
    }
    std::fprintf(f, "}  // namespace soilhistory\n\n#endif\n");
    std::fclose(f);
}
