#ifndef GlxLibrary_h
#define GlxLibrary_h

#include "renderer/GlFunctions.h"

#include <string>
#include <vector>

// The X window backend: Xlib and GLX opened at run time with dlopen (never closed), so the
// program runs on machines without X and links no GL symbol. One display connection serves the
// process; its GL entry points come from glXGetProcAddressARB. Each surface is a top-level
// window with a double-buffered GLX context that draws into a framebuffer object (RGBA8 colour,
// 16-bit depth): the image persists between frames and `present` copies it to the window's
// back buffer before the swap. Xlib's exiting error handlers are replaced, so a lost display
// leaves the surfaces drawing into their framebuffers only, said once.
class GlxLibrary {
  public:
    struct Surface {
        unsigned long window = 0;
        unsigned long colormap = 0;
        void *context = nullptr;
        unsigned int framebuffer = 0, colourBuffer = 0, depthBuffer = 0;
        int width = 0, height = 0;
    };

    // Opens the first library of each list that loads and has every entry point, then the
    // display named by DISPLAY, which must have the GLX extension; null and a reason in
    // `failure` when any step fails.
    static GlxLibrary *load(const std::vector<std::string> &x11Names, const std::vector<std::string> &glNames,
                            std::string &failure);
    // False when the program was built without the X11 and GLX headers (no window backend).
    static bool built();
    // The process-wide backend, loaded at the first call from x11Names() and glNames().
    static GlxLibrary *instance(std::string &failure);
    // The libraries tried, in order: the sonames found at build time, then libX11.so.6 and
    // libX11.so, libGL.so.1 and libGL.so. xcbNames: libX11-xcb and libxcb, used (when both
    // load) to notice a lost connection.
    static std::vector<std::string> x11Names();
    static std::vector<std::string> glNames();
    static std::vector<std::string> xcbNames();

    // Opens the window and its context, makes it current and binds its framebuffer.
    bool createSurface(Surface &s, const char *title, int xLoc, int yLoc, int width, int height,
                       std::string &failure);
    void destroySurface(Surface &s);
    bool makeCurrent(const Surface &s);
    // Copies the framebuffer to the window and swaps (nothing once the display is lost).
    void present(const Surface &s);
    // Takes the window's pending events: an expose re-presents the image, a close request
    // from the window manager is ignored.
    void drainEvents(const Surface &s);
    bool displayLost() const;

    const GlFunctions &gl() const { return theGl; }

  private:
    GlxLibrary() = default;
    // Marks the display lost when its connection has failed or the server has hung up.
    void watch();
    struct Api;
    Api *api = nullptr;
    void *display = nullptr;
    unsigned long deleteAtom = 0;
    GlFunctions theGl{};
};

#endif
