/*
 * Collects the patches, reinforcing layers and single fibers of a section and deletes them when it
 * is destroyed. Patches and layers are copied on entry, while fibers are kept by pointer.
 */
#include "material/section/geometry/FiberSectionRepr.h"

#include "core/TVL_Stream.h"
#include "material/section/Fiber.h"
#include "material/section/geometry/Patch.h"
#include "material/section/geometry/ReinfLayer.h"

// Limits below one are raised to one, because doubling a zero limit would never let it grow.
FiberSectionRepr::FiberSectionRepr(int sectionID, int maxP, int maxL)
    : SectionRepres(sectionID), maxNumPatches(maxP > 0 ? maxP : 1), maxNumReinfLayers(maxL > 0 ? maxL : 1) {
    patches.reserve(maxNumPatches);
    layers.reserve(maxNumReinfLayers);
    fibers.reserve(32);
    hFibers.reserve(32);
}

FiberSectionRepr::~FiberSectionRepr() {
    for (Patch *p : patches)
        delete p;
    for (ReinfLayer *l : layers)
        delete l;
    for (Fiber *f : fibers)
        delete f;
    for (Fiber *f : hFibers)
        delete f;
}

int FiberSectionRepr::addPatch(const Patch &patch) {
    // The limit does not refuse a patch: it doubles for Print to report, and the vector manages
    // its own storage.
    if (static_cast<int>(patches.size()) >= maxNumPatches)
        maxNumPatches *= 2;
    patches.push_back(patch.getCopy());
    return 0;
}

int FiberSectionRepr::addReinfLayer(const ReinfLayer &layer) {
    if (static_cast<int>(layers.size()) >= maxNumReinfLayers)
        maxNumReinfLayers *= 2;
    layers.push_back(layer.getCopy());
    return 0;
}

// The destructor deletes this very object, so it must come from new and be added just once, here
// or in addHFiber.
int FiberSectionRepr::addFiber(Fiber *fiber) {
    fibers.push_back(fiber);
    return 0;
}

int FiberSectionRepr::addHFiber(Fiber *fiber) {
    hFibers.push_back(fiber);
    return 0;
}

void FiberSectionRepr::Print(TVL_Stream &s, int) {
    s << "\nSection representation type: Fiber Section";
    s << "\nMaximum Number of patches: " << maxNumPatches;
    s << "\nMaximum Number of reinf. layers: " << maxNumReinfLayers;
    s << "\nCurrent Number of patches: " << getNumPatches();
    s << "\nCurrent Number of reinf. layers: " << getNumReinfLayers();
}
