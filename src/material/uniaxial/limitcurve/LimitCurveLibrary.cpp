/*
 * Keeps the curves in a single container that is created on the first addition, so lookup and
 * clearing must both accept a null pointer.
 */
#include "material/uniaxial/limitcurve/LimitCurveLibrary.h"

#include "core/ArrayOfTaggedObjects.h"
#include "core/StandardStream.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"

namespace {
ArrayOfTaggedObjects *theCurves = nullptr;
}

int AddLimitCurve(LimitCurve *curve) {
    if (theCurves == nullptr)
        theCurves = new ArrayOfTaggedObjects(32);
    if (theCurves->addComponent(curve))
        return 0;
    errorStream << "AddLimitCurve() - failed to add limit curve: ";
    curve->Print(errorStream, 0);
    return -1;
}

LimitCurve *findLimitCurve(int tag) {
    if (theCurves == nullptr)
        return nullptr;
    return static_cast<LimitCurve *>(theCurves->getComponentPtr(tag));
}

void clearAllLimitCurves() {
    if (theCurves == nullptr)
        return;
    theCurves->clearAll(true);
    delete theCurves;
    // Without this reset the next addition or lookup would use the deleted container.
    theCurves = nullptr;
}
