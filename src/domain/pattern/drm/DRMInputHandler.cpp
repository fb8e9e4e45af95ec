/*
 * Copies the box bounds, so the caller's array need not outlive the handler, and passes both
 * boundary searches to the owned mesh. Without a mesh the caller's sets stay as they were.
 */
#include "domain/pattern/drm/DRMInputHandler.h"

#include "domain/pattern/drm/Mesh3DSubdomain.h"

DRMInputHandler::DRMInputHandler(double timeStep, int steps, const double bounds[6], Mesh3DSubdomain *theMesh)
    : dt(timeStep), numSteps(steps), box{}, mesh(theMesh) {
    for (int k = 0; k < 6; ++k) box[k] = bounds[k];
}

DRMInputHandler::~DRMInputHandler() { delete mesh; }

void DRMInputHandler::getBoundaryNodes(std::set<int> &nodes) const {
    if (mesh != nullptr) mesh->collectBoundaryNodes(box, nodes);
}

void DRMInputHandler::getBoundaryElements(std::set<int> &elements) const {
    if (mesh != nullptr) mesh->collectBoundaryElements(box, elements);
}
