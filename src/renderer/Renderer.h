#ifndef Renderer_h
#define Renderer_h

class ColorMap;
class Vector;
class Matrix;

// Abstract 3-D drawing target. Components draw themselves through it between startImage and
// doneImage; values are coloured by the map. Every renderer carries a title, and a
// process-wide registry (first free slot reused, never shrinking) finds a renderer by title so
// that an image can be saved by naming its window.
class Renderer {
  public:
    Renderer(const char *title, ColorMap &theMap);
    virtual ~Renderer();

    virtual int clearImage() = 0;
    virtual int saveImage(const char *fileName);
    virtual int startImage() = 0;
    virtual int doneImage() = 0;

    virtual int drawPoint(const Vector &pos, const Vector &rgb, int width) = 0;
    virtual int drawPoint(const Vector &pos, float value, int width) = 0;
    virtual int drawLine(const Vector &end1, const Vector &end2, const Vector &rgb1, const Vector &rgb2,
                         int width, int style) = 0;
    virtual int drawLine(const Vector &end1, const Vector &end2, float value1, float value2, int width,
                         int style) = 0;
    virtual int drawPolygon(const Matrix &pos, const Matrix &rgb) = 0;
    virtual int drawPolygon(const Matrix &pos, const Vector &values) = 0;
    virtual int reservedOperation();
    virtual int drawText(const Vector &pos, const char *text, int length, char horizontalJustify,
                         char verticalJustify) = 0;

    virtual int setVRP(float x, float y, float z) = 0;
    virtual int setVPN(float x, float y, float z) = 0;
    virtual int setVUV(float x, float y, float z) = 0;
    virtual int setViewWindow(float uMin, float uMax, float vMin, float vMax) = 0;
    virtual int setClippingPlanes(float nearPlane, float farPlane) = 0;
    virtual int setProjectionMode(const char *mode) = 0;
    virtual int setFillMode(const char *mode) = 0;
    virtual int setCOP(float x, float y, float z) = 0;
    virtual int setPortWindow(float left, float right, float bottom, float top) = 0;

    // Saves the image of the first registered renderer titled `title`; -1 when none is.
    static int saveImage(const char *title, const char *fileName);
    // Registry introspection: the number of slots ever made (free ones included).
    static int registrySize();

  protected:
    ColorMap &theMap;
};

#endif
