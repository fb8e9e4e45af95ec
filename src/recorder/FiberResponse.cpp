/*
 * Forwards each fetch to the fiber under the stored id and passes its return code back unchanged.
 */
#include "recorder/FiberResponse.h"

#include "core/Vector.h"
#include "material/section/Fiber.h"

FiberResponse::FiberResponse(Fiber *fiber, int id, const Vector &value)
    : Response(value), theFiber(fiber), responseID(id) {}

int FiberResponse::getResponse() { return theFiber->getResponse(responseID, responseInfo); }
