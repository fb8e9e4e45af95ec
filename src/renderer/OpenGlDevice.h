#ifndef OpenGlDevice_h
#define OpenGlDevice_h

#include "renderer/GlFunctions.h"
#include "renderer/GlxLibrary.h"

#include <string>
#include <vector>

class OsMesaLibrary;

// The window-system layer under the OpenGL renderer: one drawing surface with an RGBA colour
// buffer and a 16-bit depth buffer, the text font's display lists, buffer swap and BMP
// read-back. The backend is chosen once per process from TREMVALE_RENDER: "window" is an X
// window through GLX, "offscreen" an OSMesa buffer, "auto" (the default) the window when
// DISPLAY names a server with GLX and the buffer otherwise. Both draw into a buffer that
// persists between images (the OSMesa buffer, or the window's framebuffer object copied to the
// window at each swap), so a save after doneImage reads the image last drawn. Failures are
// reported and returned, never fatal.
class OpenGlDevice {
  public:
    OpenGlDevice();
    virtual ~OpenGlDevice();
    OpenGlDevice(const OpenGlDevice &) = delete;
    OpenGlDevice &operator=(const OpenGlDevice &) = delete;

    virtual int getWidth() const { return width; }
    virtual int getHeight() const { return height; }
    // Makes this device's context current unless it already is.
    virtual void makeCurrent();
    virtual void swapBuffers();
    // Opens the surface (closing any earlier one); 0, or negative after a message.
    virtual int openWindow(const char *title, int xLoc, int yLoc, int width, int height);
    virtual void drawText(float x, float y, float z, const char *text);
    int saveImageAsBMP(const char *fileName);
    int saveImage(const char *fileName) { return saveImageAsBMP(fileName); }

    bool isOpen() const { return context != nullptr; }
    const GlFunctions &gl() const { return *table; }

    // Largest accepted width or height before a context exists (Mesa's viewport limit).
    static constexpr int maxSize = 16384;

  private:
    void closeWindow();

    std::string windowTitle;
    int xLoc = 0, yLoc = 0, width = 0, height = 0;
    OsMesaLibrary *library = nullptr;
    GlxLibrary *glx = nullptr;
    GlxLibrary::Surface surface;
    const GlFunctions *table = nullptr;
    void *context = nullptr;
    GLuint fontLists = 0;
    std::vector<unsigned char> colour;  // RGBA, bottom row first
    std::vector<unsigned char> bits;    // BGR rows for the BMP, 4-byte aligned
};

#endif
