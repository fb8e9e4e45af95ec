#ifndef OpenGLRenderer_h
#define OpenGLRenderer_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "renderer/Renderer.h"

#include <fstream>
#include <string>

class OpenGlDevice;

// Renderer over OpenGL 1.1 immediate mode, with the classic viewing pipeline: view reference
// point (vrp), view plane normal (vpn), view up vector (vuv), centre of projection (cop), a
// window on the view plane, front and back clipping distances along n and a port inside the
// screen. At every startImage the view basis is
//   n = vpn / |vpn|  (cop - vrp when vpn is zero),  u = vuv x n / |vuv x n|,  v = n x u
// and the model-view matrix takes world points to (u, v, n) about vrp. The parallel projection
// shears by the offset of the centre of projection from the window centre,
//   [2/du 0 2(prpU - cu)/(prpN du) -2cu/du; 0 2/dv 2(prpV - cv)/(prpN dv) -2cv/dv; 0 0 1 0; 0 0 0 1]
// times an orthographic box z in (-near, -far); the perspective one looks from cop at vrp
// through a frustum whose near face is the window scaled by (prpN - near)/prpN.
// Optionally every image is written as a text drawing log that the video player replays.
class OpenGLRenderer : public Renderer {
  public:
    OpenGLRenderer(const char *title, int xLoc, int yLoc, int width, int height, ColorMap &theMap);
    OpenGLRenderer(const char *title, int xLoc, int yLoc, int width, int height, ColorMap &theMap,
                   const char *logFileName, const char *imageFileName);
    ~OpenGLRenderer() override;

    // False when the drawing surface could not be opened (the reason was reported).
    bool isValid() const { return valid; }

    int clearImage() override;
    int saveImage(const char *fileName) override;
    int startImage() override;
    int doneImage() override;

    int drawPoint(const Vector &pos, const Vector &rgb, int width) override;
    int drawPoint(const Vector &pos, float value, int width) override;
    int drawLine(const Vector &end1, const Vector &end2, const Vector &rgb1, const Vector &rgb2, int width,
                 int style) override;
    int drawLine(const Vector &end1, const Vector &end2, float value1, float value2, int width, int style) override;
    int drawPolygon(const Matrix &pos, const Matrix &rgb) override;
    int drawPolygon(const Matrix &pos, const Vector &values) override;
    int drawText(const Vector &pos, const char *text, int length, char horizontalJustify,
                 char verticalJustify) override;

    int setVRP(float x, float y, float z) override;
    int setVPN(float x, float y, float z) override;
    int setVUV(float x, float y, float z) override;
    int setViewWindow(float uMin, float uMax, float vMin, float vMax) override;
    int setClippingPlanes(float nearPlane, float farPlane) override;
    int setProjectionMode(const char *mode) override;
    int setFillMode(const char *mode) override;
    int setCOP(float x, float y, float z) override;
    int setPortWindow(float left, float right, float bottom, float top) override;

    // The matrices last loaded (OpenGL column order) and the viewport last set.
    const float *modelViewMatrix() const { return modelView; }
    const float *projectionMatrix() const { return projectionGl; }
    const int *viewport() const { return viewportBox; }

  private:
    void open(const char *title, int xLoc, int yLoc, int width, int height);
    void writeLogVertex(float x, float y, float z, float r, float g, float b);
    // A polygon of n corners, corner(i, xyz, rgb) giving corner i. Under the wire polygon mode it
    // goes as the segments of its edges, the pixels GL_POLYGON gives in that mode without the GL's
    // unfilled-polygon stage and its per-polygon set-up; filled, degenerate and very large polygons
    // go as GL_POLYGON.
    template <class Corner> void emitPolygon(int n, Corner corner);
    void vertex(const Vector &pos, float r, float g, float b);
    void setLineWidth(int w);
    void setPointSize(int w);

    std::string title;
    int xLoc, yLoc, width, height;
    std::ofstream log;
    std::string logFileName;
    OpenGlDevice *theDevice;
    bool valid;

    Vector vrp, vuv, vpn, cop;
    Matrix viewOrientation, projection;
    int projectionMode;
    Vector viewWindow;
    double nearPlane, farPlane;
    Vector portWindow;
    int fillMode;
    bool filledPolygons;  // the polygon mode of the image being drawn (GL_FILL, else GL_LINE)
    float modelView[16];
    float projectionGl[16];
    int viewportBox[4];
    float lineWidth, pointSize;  // GL state last set, -1 when unknown
};

#endif
