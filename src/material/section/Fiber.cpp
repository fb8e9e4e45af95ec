/*
 * Default sensitivity for fibers: a vector owned by the fiber, created on first request because
 * the virtual getOrder() gives its size.
 */
#include "material/section/Fiber.h"

#include "core/Vector.h"

Fiber::Fiber(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag), sDefault(nullptr) {}

Fiber::~Fiber() { delete sDefault; }

const Vector &Fiber::getFiberSensitivity(int, bool) {
    if (sDefault == nullptr)
        sDefault = new Vector(getOrder());
    return *sDefault;
}
