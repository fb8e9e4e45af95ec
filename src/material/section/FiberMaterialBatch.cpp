#include "material/section/FiberMaterialBatch.h"

#include <cstddef>
#include <typeinfo>

#include "material/uniaxial/GradientBatchMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"

void FiberMaterialBatch::assign(const std::vector<UniaxialMaterial *> &materials) {
    mats = materials;
    const int n = static_cast<int>(mats.size());
    runStart.clear();
    for (int i = 0; i < n; i++)
        if (i == 0 || typeid(*mats[i]) != typeid(*mats[i - 1]))
            runStart.push_back(i);
    runStart.push_back(n);
    runBatch.clear();
    allRunsBatch = n > 0;
    for (int r = 0; r + 1 < static_cast<int>(runStart.size()); r++) {
        GradientBatchMaterial *b = dynamic_cast<GradientBatchMaterial *>(mats[runStart[r]]);
        runBatch.push_back(b);
        if (b == nullptr)
            allRunsBatch = false;
    }
    strains.assign(n, 0.0);
    stresses.assign(n, 0.0);
    tangents.assign(n, 0.0);
    sensitivities.assign(n, 0.0);
}

// The commit and sensitivity passes ask for the first materials of the section before their group
// starts; the groups' own loops look further ahead (the materials are separate heap objects of a
// few cache lines each, not touched since the last iteration).
static inline void prefetchFirst(UniaxialMaterial *const *mats, int n) {
    for (int i = 0; i < n && i < 8; i++) {
        const char *m = reinterpret_cast<const char *>(mats[i]);
        __builtin_prefetch(m + 64, 1);
        __builtin_prefetch(m + 128, 1);
        __builtin_prefetch(m + 192, 1);
    }
}

// The trial update runs on materials the element iteration reached a moment ago (no prefetch).
int FiberMaterialBatch::setTrial() {
    int res = 0;
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r], count = runStart[r + 1] - first;
        res += mats[first]->setTrialGroup(mats.data() + first, count, strains.data() + first, stresses.data() + first,
                                          tangents.data() + first);
    }
    return res;
}

int FiberMaterialBatch::commit() {
    prefetchFirst(mats.data(), static_cast<int>(mats.size()));
    int res = 0;
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r];
        res += mats[first]->commitGroup(mats.data() + first, runStart[r + 1] - first);
    }
    return res;
}

void FiberMaterialBatch::stressSensitivity(int gradIndex) {
    prefetchFirst(mats.data(), static_cast<int>(mats.size()));
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r];
        mats[first]->getStressSensitivityGroup(mats.data() + first, runStart[r + 1] - first, gradIndex,
                                               sensitivities.data() + first);
    }
}

int FiberMaterialBatch::commitSensitivity(int gradIndex, int numGrads) {
    prefetchFirst(mats.data(), static_cast<int>(mats.size()));
    int res = 0;
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r];
        res += mats[first]->commitSensitivityGroup(mats.data() + first, runStart[r + 1] - first,
                                                   sensitivities.data() + first, gradIndex, numGrads);
    }
    return res;
}

double *FiberMaterialBatch::batchWork(int numBatch) {
    const std::size_t need = mats.size() * static_cast<std::size_t>(numBatch > 0 ? numBatch : 0);
    if (batchSensitivities.size() < need)
        batchSensitivities.resize(need, 0.0);
    return batchSensitivities.data();
}

void FiberMaterialBatch::stressSensitivities(const int *grads, int numBatch) {
    double *out = batchWork(numBatch);
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r];
        runBatch[r]->getStressSensitivityBatch(mats.data() + first, runStart[r + 1] - first, grads, numBatch,
                                               out + static_cast<std::size_t>(first) * numBatch);
    }
}

int FiberMaterialBatch::commitSensitivities(const int *grads, int numBatch, int numGrads) {
    const double *de = batchWork(numBatch);
    int res = 0;
    const int runs = static_cast<int>(runStart.size()) - 1;
    for (int r = 0; r < runs; r++) {
        const int first = runStart[r];
        res += runBatch[r]->commitSensitivityBatch(mats.data() + first, runStart[r + 1] - first,
                                                   de + static_cast<std::size_t>(first) * numBatch, grads, numBatch,
                                                   numGrads);
    }
    return res;
}
