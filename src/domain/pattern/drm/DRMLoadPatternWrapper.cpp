#include "domain/pattern/drm/DRMLoadPatternWrapper.h"

#include <cstdio>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/pattern/drm/DRMLoadPattern.h"
#include "domain/pattern/drm/Mesh3DSubdomain.h"
#include "domain/pattern/drm/PlaneDRMInputHandler.h"

DRMLoadPatternWrapper::DRMLoadPatternWrapper(int tag, double theFactor, const std::vector<std::string> &names,
                                             double timeStep, int steps, const int grids[15], int points5a,
                                             int points5b, const double box[6], const double size[3], int cache)
    : LoadPattern(tag, 11), fileNames(names), dt(timeStep), numSteps(steps), planeGrids{}, numPoints5a(points5a),
      numPoints5b(points5b), boxBounds{}, elementSize{}, stepsToCache(cache), thePattern(nullptr),
      factor(theFactor), created(false) {
    for (int k = 0; k < 15; ++k) planeGrids[k] = grids[k];
    for (int k = 0; k < 6; ++k) boxBounds[k] = box[k];
    for (int k = 0; k < 3; ++k) elementSize[k] = size[k];
}

DRMLoadPatternWrapper::DRMLoadPatternWrapper()
    : LoadPattern(0, 11), dt(0.0), numSteps(0), planeGrids{}, numPoints5a(0), numPoints5b(0), boxBounds{},
      elementSize{}, stepsToCache(0), thePattern(nullptr), factor(0.0), created(false) {}

DRMLoadPatternWrapper::~DRMLoadPatternWrapper() { delete thePattern; }

bool DRMLoadPatternWrapper::createPattern() {
    created = true;  // one attempt: a refused set-up is reported once, not at every step
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr || fileNames.size() != 6) {
        errorStream << "WARNING DRMLoadPatternWrapper " << getTag() << " - no domain or not six plane files\n";
        return false;
    }
    auto *handler = new PlaneDRMInputHandler(fileNames, dt, numSteps, planeGrids, numPoints5a, numPoints5b, boxBounds,
                                             elementSize, new Mesh3DSubdomain(theDomain), stepsToCache);
    if (!handler->setUp()) {
        delete handler;
        return false;
    }
    auto *built = new DRMLoadPattern(1, factor, handler, theDomain);
    if (!handler->prepareElements(theDomain, built->getBoundaryElements())) {
        delete built;
        return false;
    }
    built->setDomain(theDomain);
    thePattern = built;
    return true;
}

void DRMLoadPatternWrapper::applyLoad(double pseudoTime) {
    if (!created) createPattern();
    if (thePattern != nullptr) thePattern->applyLoad(pseudoTime);
}

void DRMLoadPatternWrapper::applyNodalLoadIncrement(double pseudoTime, double increment) {
    if (!created) createPattern();
    if (thePattern != nullptr) thePattern->applyNodalLoadIncrement(pseudoTime, increment);
}

LoadPattern *DRMLoadPatternWrapper::getCopy() {
    return new DRMLoadPatternWrapper(getTag(), factor, fileNames, dt, numSteps, planeGrids, numPoints5a, numPoints5b,
                                     boxBounds, elementSize, stepsToCache);
}

void DRMLoadPatternWrapper::Print(TVL_Stream &s, int) {
    char line[256];
    for (size_t i = 0; i < fileNames.size(); ++i) {
        std::snprintf(line, sizeof line, "infiles @i %d %s \n", static_cast<int>(i), fileNames[i].c_str());
        s << line;
    }
    std::snprintf(line, sizeof line, " %d %f %d %f %d %d %d %d \n", 15, factor, static_cast<int>(fileNames.size()),
                  dt, numSteps, numPoints5a, numPoints5b, stepsToCache);
    s << line;
    for (int i = 0; i < 6; ++i) {
        std::snprintf(line, sizeof line, "drmbiox @i %d %f  \n", i, boxBounds[i]);
        s << line;
    }
    for (int i = 0; i < 3; ++i) {
        std::snprintf(line, sizeof line, "eleD @i %d %f \n", i, elementSize[i]);
        s << line;
    }
}
