#ifndef FeViewer_h
#define FeViewer_h

#include "recorder/Recorder.h"

#include <memory>

class Domain;
class OpenGLRenderer;
class PlainMap;

// Recorder that redraws the whole model after every commit: each element and node draws
// itself through the viewer's renderer in the current display modes and magnification. Until
// the script sets them, the view reference point, window and clipping planes come from the
// Domain's bounding box: centre, +-0.625 of the largest extent, +-the box diagonal.
// The last viewer built is the current one, which the viewer commands act on.
class FeViewer : public Recorder {
  public:
    static constexpr int classTag = 14;

    FeViewer(const char *title, int xLoc, int yLoc, int width, int height, Domain &theDomain, int wipeFlag,
             const char *imageFileName = nullptr);
    ~FeViewer() override;

    // False when the drawing surface could not be opened.
    bool isValid() const;
    static FeViewer *current();
    // Restores an earlier current viewer (after a viewer that failed to open is deleted).
    static void makeCurrent(FeViewer *viewer);

    int record(int commitTag, double timeStamp) override;

    int setVRP(float x, float y, float z);
    int setVPN(float x, float y, float z);
    int setVUP(float x, float y, float z);
    int setViewWindow(float uMin, float uMax, float vMin, float vMax);
    int setPlaneDist(float nearPlane, float farPlane);
    int setProjectionMode(const char *mode);
    int setFillMode(const char *mode);
    int setPRP(float x, float y, float z);
    int setPortWindow(float left, float right, float bottom, float top);
    // Stores the modes and redraws; -1 when the view could not be set up.
    int displayModel(int eleMode, int nodeMode, float displayFact);
    int clearImage();
    int saveImage(const char *fileName);
    static int saveImage(const char *imageTitle, const char *fileName);

    int getElementMode() const { return eleMode; }
    int getNodeMode() const { return nodeMode; }

  private:
    std::unique_ptr<PlainMap> theMap;
    std::unique_ptr<OpenGLRenderer> theRenderer;
    Domain &theDomain;
    int eleMode = -1;
    int nodeMode = -1;
    double displayFact = 1.0;
    int wipeFlag;
    int vrpSet = 0, windowSet = 0, planesSet = 0;
    bool lastViewFailed = false;
};

#endif
