/*
 * Draws the elements and nodes of a domain through a renderer it owns, each time record() is
 * called. The view setters pass their values to the renderer, and three of them also raise a flag;
 * record() fits whichever of these three is still unset to the bounds of the domain.
 * displayModel() stores what to draw and triggers a first picture, and later record() calls repeat
 * it with the same settings. The viewer built last is the current one until makeCurrent() changes
 * that.
 */
#include "renderer/FeViewer.h"

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "renderer/OpenGLRenderer.h"
#include "renderer/PlainMap.h"

#include <algorithm>
#include <cmath>

namespace {
// Not an owning pointer; the destructor of the viewer it points to resets it.
FeViewer *currentViewer = nullptr;
}

// An image file name forces wiping on, whatever `wipe` says.
FeViewer::FeViewer(const char *title, int xLoc, int yLoc, int width, int height, Domain &domain, int wipe,
                   const char *imageFileName)
    : Recorder(classTag), theMap(new PlainMap()), theDomain(domain), wipeFlag(imageFileName != nullptr ? 1 : wipe) {
    theRenderer.reset(imageFileName != nullptr
                          ? new OpenGLRenderer(title, xLoc, yLoc, width, height, *theMap, nullptr, imageFileName)
                          : new OpenGLRenderer(title, xLoc, yLoc, width, height, *theMap));
    currentViewer = this;
}

FeViewer::~FeViewer() {
    // The renderer was built on *theMap, so it is released here, before the members are destroyed.
    theRenderer.reset();
    if (currentViewer == this) currentViewer = nullptr;
}

bool FeViewer::isValid() const { return theRenderer != nullptr && theRenderer->isValid(); }

FeViewer *FeViewer::current() { return currentViewer; }

void FeViewer::makeCurrent(FeViewer *viewer) { currentViewer = viewer; }

int FeViewer::record(int, double) {
    if (theRenderer == nullptr) return 0;
    if (wipeFlag == 1) theRenderer->clearImage();
    // The defaults go through the setters, which raise the flags, so a fitted view is kept and
    // does not follow later changes of the bounds.
    if (vrpSet == 0 || windowSet == 0 || planesSet == 0) {
        const Vector &b = theDomain.getBounds();
        const double xMin = b(0), yMin = b(1), zMin = b(2), xMax = b(3), yMax = b(4), zMax = b(5);
        if (vrpSet == 0)
            setVRP(static_cast<float>((xMin + xMax) / 2), static_cast<float>((yMin + yMax) / 2),
                   static_cast<float>((zMin + zMax) / 2));
        const double dx = xMax - xMin, dy = yMax - yMin, dz = zMax - zMin;
        // The window spans 1.25 times the largest side. A box of 10 by 4 by 2 gives d = 6.25, a
        // window from -6.25 to 6.25, and planes at about 10.95 and -10.95, the length of its
        // diagonal.
        const double d = 0.625 * std::max({dx, dy, dz});
        if (windowSet == 0) setViewWindow(static_cast<float>(-d), static_cast<float>(d), static_cast<float>(-d), static_cast<float>(d));
        const double s = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (planesSet == 0) setPlaneDist(static_cast<float>(s), static_cast<float>(-s));
    }
    // Kept for displayModel(); drawing goes on even when this fails.
    lastViewFailed = theRenderer->startImage() != 0;
    int result = 0;
    const float fact = static_cast<float>(displayFact);
    if (eleMode != 0) {
        ElementIter &elements = theDomain.getElements();
        Element *e;
        while ((e = elements()) != nullptr) {
            // A mode of 0 skips the elements altogether; one that fails is reported and the loop
            // moves on to the next.
            result = e->drawSelf(*theRenderer, eleMode, fact);
            if (result < 0)
                errorStream << "Renderer::displayModel() - Element: \n" << e->getTag() << " failed to display itself\n";
        }
    }
    if (nodeMode != 0) {
        NodeIter &nodes = theDomain.getNodes();
        Node *n;
        while ((n = nodes()) != nullptr) {
            result = n->drawSelf(*theRenderer, nodeMode, fact);
            if (result < 0)
                errorStream << "Renderer::displayModel() - Node: " << n->getTag() << " failed to display itself\n";
        }
    }
    // Closes the image begun by startImage(), also when nothing was drawn.
    theRenderer->doneImage();
    return result;
}

int FeViewer::setVRP(float x, float y, float z) {
    int r = theRenderer->setVRP(x, y, z);
    // The flag rises only when the renderer accepts the value; after a refusal record() still
    // supplies its default.
    if (r == 0) vrpSet = 1;
    return r;
}
int FeViewer::setVPN(float x, float y, float z) { return theRenderer->setVPN(x, y, z); }
int FeViewer::setVUP(float x, float y, float z) { return theRenderer->setVUV(x, y, z); }
int FeViewer::setViewWindow(float uMin, float uMax, float vMin, float vMax) {
    int r = theRenderer->setViewWindow(uMin, uMax, vMin, vMax);
    if (r == 0) windowSet = 1;
    return r;
}
int FeViewer::setPlaneDist(float nearPlane, float farPlane) {
    int r = theRenderer->setClippingPlanes(nearPlane, farPlane);
    if (r == 0) planesSet = 1;
    return r;
}
// No flag here, since record() works out no default for this setting.
int FeViewer::setProjectionMode(const char *mode) { return theRenderer->setProjectionMode(mode); }
int FeViewer::setFillMode(const char *mode) { return theRenderer->setFillMode(mode); }
int FeViewer::setPRP(float x, float y, float z) { return theRenderer->setCOP(x, y, z); }
int FeViewer::setPortWindow(float left, float right, float bottom, float top) {
    return theRenderer->setPortWindow(left, right, bottom, top);
}

int FeViewer::displayModel(int eMode, int nMode, float fact) {
    eleMode = eMode;
    nodeMode = nMode;
    displayFact = fact;
    record(0, 0.0);
    // Reports only whether the view could be started; drawing failures go to the error stream.
    return lastViewFailed ? -1 : 0;
}

int FeViewer::clearImage() { return theRenderer->clearImage(); }
int FeViewer::saveImage(const char *fileName) { return theRenderer->saveImage(fileName); }
// A static call that does not involve this viewer's own renderer, unlike the form with a file name
// alone.
int FeViewer::saveImage(const char *imageTitle, const char *fileName) { return Renderer::saveImage(imageTitle, fileName); }
