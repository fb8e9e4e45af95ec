/*
 * Supplies the base behaviour of coordinate transformations and the process-wide registry in which
 * prototypes are found by tag. The optional operations answer here with a null copy, -1, false or
 * a zero gradient, so a concrete class overrides just those it supports. The gradient defaults
 * take their size from the virtual defaultGradientSize and return shared zero vectors. The free
 * functions at the end reach the registry through theCrdTransfs, which keeps the map private to
 * this file.
 */
#include "element/crdtransf/CrdTransf.h"

#include "core/MapOfTaggedObjects.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

namespace {

// The registry owns its prototypes: what is still registered when the program ends is deleted then.
struct CrdTransfRegistry {
    MapOfTaggedObjects map;
    ~CrdTransfRegistry() { map.clearAll(true); }
};

MapOfTaggedObjects &theCrdTransfs() {
    // Built at the first call, so a registration made while other static objects are still being
    // constructed finds a ready map.
    static CrdTransfRegistry registry;
    return registry.map;
}

// Zero results of the gradient defaults, one per size the callers use.
const Vector &zeroVectorOfSize(int n) {
    static Vector zero3(3), zero6(6), zero12(12);
    zero3.Zero();
    zero6.Zero();
    zero12.Zero();
    if (n <= 3)
        return zero3;
    if (n <= 6)
        return zero6;
    return zero12;
}

}  // namespace

CrdTransf::CrdTransf(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}

CrdTransf::CrdTransf(int classTag) : TaggedObject(0), MovableObject(classTag) {}

CrdTransf::~CrdTransf() = default;

CrdTransf *CrdTransf::getCopy2d() { return nullptr; }

CrdTransf *CrdTransf::getCopy3d() { return nullptr; }

int CrdTransf::getLocalAxes(Vector &, Vector &, Vector &) { return -1; }

int CrdTransf::defaultGradientSize(bool global) const { return global ? 12 : 6; }

const Vector &CrdTransf::getBasicDisplSensitivity(int, int) {
    errorStream << "WARNING CrdTransf::getBasicDisplSensitivity() - this method ";
    errorStream << " should not be called.\n";
    return zeroVectorOfSize(defaultGradientSize(false));
}

const Vector &CrdTransf::getBasicDisplGradient(int gradNumber) { return CrdTransf::getBasicDisplSensitivity(gradNumber, 1); }

const Vector &CrdTransf::getGlobalResistingForceSensitivity(const Vector &, const Vector &) {
    errorStream << "ERROR CrdTransf::getGlobalResistingForceSensitivity() - has not been";
    errorStream << " implemented yet for the chosen transformation.\n";
    return zeroVectorOfSize(defaultGradientSize(true));
}

const Vector &CrdTransf::getGlobalResistingForceShapeGradient(const Vector &pb, const Vector &p0, int) {
    return CrdTransf::getGlobalResistingForceSensitivity(pb, p0);
}

const Vector &CrdTransf::getBasicTrialDispShapeSensitivity() {
    errorStream << "ERROR CrdTransf::getBasicTrialDispShapeSensitivity() - has not been";
    errorStream << " implemented yet for the chosen transformation.\n";
    return zeroVectorOfSize(defaultGradientSize(false));
}

bool CrdTransf::hasShapeSensitivity() { return false; }

double CrdTransf::getLengthGradient() { return 0.0; }

double CrdTransf::getInverseLengthGradient() { return 0.0; }

// The registry keeps the address and deletes the object at exit, so theTransf has to come from new
// and must not be deleted by its caller while it is registered.
bool addCrdTransf(CrdTransf &theTransf) { return theCrdTransfs().addComponent(&theTransf); }

CrdTransf *getCrdTransf(int tag) {
    TaggedObject *obj = theCrdTransfs().getComponentPtr(tag);
    if (obj == nullptr) {
        errorStream << "CrdTransf *getCrdTransf(int tag) - none found with tag: " << tag << "\n";
        return nullptr;
    }
    // The downcast holds because addCrdTransf is the one way into this map and accepts only a
    // CrdTransf.
    return static_cast<CrdTransf *>(obj);
}

CrdTransf *findCrdTransf(int tag) { return static_cast<CrdTransf *>(theCrdTransfs().getComponentPtr(tag)); }

void clearAllCrdTransf() { theCrdTransfs().clearAll(); }
