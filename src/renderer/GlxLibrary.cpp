/*
 * Opens Xlib and GLX at run time and gives each window an offscreen framebuffer that is copied to
 * the window on present. A load resolves the symbols, fills the GL table and connects to the
 * display; surfaces are then created, made current, drawn into, presented and destroyed through
 * that one connection. The lost flag is shared by the whole process: the X error callbacks and the
 * connection watch set it, and once it is set the surface methods stop sending X requests. Without
 * the X11 and GLX headers, a set of stubs reports that there is no backend.
 */
#include "renderer/GlxLibrary.h"

#include "core/InvalidOperationTrap.h"
#include "core/StandardStream.h"

#include <initializer_list>

#ifndef TREMVALE_X11_SONAME
#define TREMVALE_X11_SONAME ""
#endif
#ifndef TREMVALE_GL_SONAME
#define TREMVALE_GL_SONAME ""
#endif
#ifndef TREMVALE_X11_XCB_SONAME
#define TREMVALE_X11_XCB_SONAME ""
#endif
#ifndef TREMVALE_XCB_SONAME
#define TREMVALE_XCB_SONAME ""
#endif

namespace {

// The soname found at build time (when there is one), then the usual names not already listed.
std::vector<std::string> namesFor(const char *found, std::initializer_list<const char *> usual) {
    // A build-time name goes first and is not repeated: found as libGL.so.1, the list becomes
    // libGL.so.1, libGL.so.
    std::vector<std::string> names;
    if (found[0] != '\0') names.emplace_back(found);
    for (const char *name : usual)
        if (names.empty() || names.front() != name) names.emplace_back(name);
    return names;
}

}  // namespace

std::vector<std::string> GlxLibrary::x11Names() { return namesFor(TREMVALE_X11_SONAME, {"libX11.so.6", "libX11.so"}); }

std::vector<std::string> GlxLibrary::glNames() { return namesFor(TREMVALE_GL_SONAME, {"libGL.so.1", "libGL.so"}); }

std::vector<std::string> GlxLibrary::xcbNames() {
    // Gives exactly two entries, libX11-xcb first and libxcb second, which load picks out by
    // index. Calling front is valid because each list has at least one usual name.
    return {namesFor(TREMVALE_X11_XCB_SONAME, {"libX11-xcb.so.1"}).front(), namesFor(TREMVALE_XCB_SONAME, {"libxcb.so.1"}).front()};
}

#ifdef TREMVALE_HAVE_GLX

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <GL/glx.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdlib>

// Entry points of libX11 and libGL, looked up by name.
struct GlxLibrary::Api {
    // decltype reads just the declared type of each function, so naming them here creates no
    // reference for the linker to resolve.
    decltype(&::XOpenDisplay) OpenDisplay;
    decltype(&::XDefaultScreen) DefaultScreenOf;
    decltype(&::XRootWindow) RootWindowOf;
    decltype(&::XCreateColormap) CreateColormap;
    decltype(&::XFreeColormap) FreeColormap;
    decltype(&::XCreateWindow) CreateWindow;
    decltype(&::XDestroyWindow) DestroyWindow;
    decltype(&::XMapWindow) MapWindow;
    decltype(&::XStoreName) StoreName;
    decltype(&::XInternAtom) InternAtom;
    decltype(&::XSetWMProtocols) SetWMProtocols;
    decltype(&::XCheckWindowEvent) CheckWindowEvent;
    decltype(&::XCheckTypedWindowEvent) CheckTypedWindowEvent;
    decltype(&::XConnectionNumber) ConnectionNumberOf;
    decltype(&::XFlush) Flush;
    decltype(&::XSync) Sync;
    decltype(&::XFree) Free;
    decltype(&::XSetErrorHandler) SetErrorHandler;
    decltype(&::XSetIOErrorHandler) SetIOErrorHandler;
    decltype(&::XSetIOErrorExitHandler) SetIOErrorExitHandler;  // libX11 1.7 and later; may be null
    decltype(&::glXQueryExtension) QueryExtension;
    decltype(&::glXChooseVisual) ChooseVisual;
    decltype(&::glXCreateContext) CreateContext;
    decltype(&::glXDestroyContext) DestroyContext;
    decltype(&::glXMakeCurrent) MakeCurrent;
    decltype(&::glXSwapBuffers) SwapBuffers;
    // Declared with the signature of GlFunctions::ProcAddress so that it can be handed directly to
    // GlFunctions::fill.
    void *(*GetProcAddress)(const char *);
    // XCB beneath Xlib (optional): the GL library talks to the server through it
    void *(*GetXcbConnection)(Display *);
    // The connection is passed around as a plain pointer, which keeps the XCB headers out of the
    // build.
    int (*XcbHasError)(void *);
};

namespace {

// X errors arrive asynchronously; the handler only counts them (Xlib's default one exits).
int xErrors = 0;
// Set from several places and not reset, so a lost display stays lost for the rest of the process,
// for all surfaces at once.
bool lost = false;
bool lostReported = false;

int onXError(Display *, XErrorEvent *) {
    // Returning lets Xlib carry on after the failed request; createSurface compares this count
    // before and after its requests to learn whether one of them failed.
    xErrors++;
    return 0;
}

int onIoError(Display *) {
    lost = true;
    return 0;
}

// Xlib's default handler at this point ends the process; this one returns, so the analysis can
// continue without windows.
void onIoExit(Display *, void *) { lost = true; }

void reportLost() {
    // Prints once per process, however many surfaces call it.
    if (lost && !lostReported) {
        lostReported = true;
        errorStream << "OpenGlDevice - the X display was lost; windows are no longer updated\n";
    }
}

// The server's end of the connection closed: the socket polls as hung up, or readable with
// nothing to read. Xlib does not always call its IO error handler for this (the GL library's
// XCB traffic may meet the closed socket first), so the connection is watched directly.
void watchConnection(int fd) {
    if (lost || fd < 0) return;
    pollfd p{fd, POLLIN, 0};
    // A zero timeout makes this a probe that does not wait. Nothing pending and a failed poll are
    // both taken as still connected.
    if (poll(&p, 1, 0) <= 0) return;
    if ((p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        lost = true;
    } else if ((p.revents & POLLIN) != 0) {
        char c;
        // Peeking leaves the byte in the socket for Xlib to read. A result of 0 means the peer
        // closed the stream, while -1, as when no data is ready, does not count as lost.
        if (recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0) lost = true;
    }
}

// Returns the first library that loads and adds the reason for each failed name to failure,
// separated by "; ".
void *openFirst(const std::vector<std::string> &names, std::string &failure) {
    for (const std::string &name : names) {
        void *h = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (h != nullptr) return h;
        const char *why = dlerror();
        failure += (failure.empty() ? "" : "; ") + std::string(why != nullptr ? why : name.c_str());
    }
    if (names.empty()) failure += (failure.empty() ? "" : "; ") + std::string("no library named");
    return nullptr;
}

template <typename F>
bool symbol(F &slot, void *lib, const char *name, std::string &missing) {
    // Works as take does for the GL table: the slot gets the address or null, and the first name
    // not found is kept for the message.
    slot = reinterpret_cast<F>(dlsym(lib, name));
    if (slot == nullptr && missing.empty()) missing = name;
    return slot != nullptr;
}

}  // namespace

GlxLibrary *GlxLibrary::load(const std::vector<std::string> &x11Names, const std::vector<std::string> &glNames,
                             std::string &failure) {
    // Works from the libraries to the symbols, the GL table and finally the display, so a failure
    // is reported for the earliest step that could not be done. The handles are kept open on every
    // path.
    failure.clear();
    void *x11 = openFirst(x11Names, failure);
    if (x11 == nullptr) return nullptr;
    void *gl = openFirst(glNames, failure);
    if (gl == nullptr) return nullptr;
    // Drops the messages from names that failed before a later one loaded; otherwise a successful
    // load would still carry a reason.
    failure.clear();

    Api a{};
    std::string missing;
    // The single & evaluates all operands where && would stop at the first miss, so every slot is
    // looked up and one null is enough to make ok false.
    bool ok = symbol(a.OpenDisplay, x11, "XOpenDisplay", missing) & symbol(a.DefaultScreenOf, x11, "XDefaultScreen", missing) &
              symbol(a.RootWindowOf, x11, "XRootWindow", missing) &
              symbol(a.CreateColormap, x11, "XCreateColormap", missing) &
              symbol(a.FreeColormap, x11, "XFreeColormap", missing) &
              symbol(a.CreateWindow, x11, "XCreateWindow", missing) &
              symbol(a.DestroyWindow, x11, "XDestroyWindow", missing) & symbol(a.MapWindow, x11, "XMapWindow", missing) &
              symbol(a.StoreName, x11, "XStoreName", missing) & symbol(a.InternAtom, x11, "XInternAtom", missing) &
              symbol(a.SetWMProtocols, x11, "XSetWMProtocols", missing) &
              symbol(a.CheckWindowEvent, x11, "XCheckWindowEvent", missing) &
              symbol(a.CheckTypedWindowEvent, x11, "XCheckTypedWindowEvent", missing) &
              symbol(a.ConnectionNumberOf, x11, "XConnectionNumber", missing) &
              symbol(a.Flush, x11, "XFlush", missing) & symbol(a.Sync, x11, "XSync", missing) &
              symbol(a.Free, x11, "XFree", missing) & symbol(a.SetErrorHandler, x11, "XSetErrorHandler", missing) &
              symbol(a.SetIOErrorHandler, x11, "XSetIOErrorHandler", missing) &
              symbol(a.QueryExtension, gl, "glXQueryExtension", missing) &
              symbol(a.ChooseVisual, gl, "glXChooseVisual", missing) &
              symbol(a.CreateContext, gl, "glXCreateContext", missing) &
              symbol(a.DestroyContext, gl, "glXDestroyContext", missing) &
              symbol(a.MakeCurrent, gl, "glXMakeCurrent", missing) &
              symbol(a.SwapBuffers, gl, "glXSwapBuffers", missing) &
              symbol(a.GetProcAddress, gl, "glXGetProcAddressARB", missing);
    // Optional lookups have their own string, so their absence cannot appear in the message about
    // required symbols.
    std::string optional;
    symbol(a.SetIOErrorExitHandler, x11, "XSetIOErrorExitHandler", optional);
    const std::vector<std::string> xcbLibs = xcbNames();
    void *x11xcb = dlopen(xcbLibs[0].c_str(), RTLD_NOW | RTLD_LOCAL);
    void *xcb = dlopen(xcbLibs[1].c_str(), RTLD_NOW | RTLD_LOCAL);
    // Both libraries are needed, since one yields the connection and the other tests it. If either
    // is absent the two pointers stay null and watch relies on the socket alone.
    if (x11xcb != nullptr && xcb != nullptr) {
        symbol(a.GetXcbConnection, x11xcb, "XGetXCBConnection", optional);
        symbol(a.XcbHasError, xcb, "xcb_connection_has_error", optional);
    }
    if (!ok) {
        failure = "the X or GL library lacks " + missing;
        return nullptr;
    }
    GlFunctions table{};
    if (!table.fill(a.GetProcAddress, missing)) {
        failure = "the GL library lacks " + missing;
        return nullptr;
    }
    // fill treats these entries as optional, but each surface here draws into a framebuffer
    // object, so the backend cannot work without them.
    if (!table.hasFramebuffers()) {
        failure = "the GL library has no framebuffer objects";
        return nullptr;
    }
    const char *name = std::getenv("DISPLAY");
    if (name == nullptr || name[0] == '\0') {
        failure = "DISPLAY is not set";
        return nullptr;
    }
    Display *d = a.OpenDisplay(name);
    if (d == nullptr) {
        failure = std::string("cannot open the X display ") + name;
        return nullptr;
    }
    // Installed straight after the connection opens, so that the requests below already run with
    // handlers that return. They apply to Xlib as a whole, not to a single window.
    a.SetErrorHandler(onXError);
    a.SetIOErrorHandler(onIoError);
    if (a.SetIOErrorExitHandler != nullptr) a.SetIOErrorExitHandler(d, onIoExit, nullptr);
    int errorBase = 0, eventBase = 0;
    if (!a.QueryExtension(d, &errorBase, &eventBase)) {
        failure = std::string("the X display ") + name + " has no GLX extension";
        return nullptr;  // the connection stays open: it is the process's only one
    }
    // The object and its Api copy are meant to last as long as the process; instance hands out
    // this same pointer on each call.
    auto *lib = new GlxLibrary();
    lib->api = new Api(a);
    lib->display = d;
    lib->deleteAtom = a.InternAtom(d, "WM_DELETE_WINDOW", False);
    lib->theGl = table;
    return lib;
}

GlxLibrary *GlxLibrary::instance(std::string &failure) {
    static GlxLibrary *theLibrary = nullptr;
    static std::string theFailure;
    static bool tried = false;
    // The flag is separate from the pointer so that a failed load is remembered too. Later calls
    // get the same null and the same reason without opening the libraries again.
    if (!tried) {
        tried = true;
        theLibrary = load(x11Names(), glNames(), theFailure);
    }
    failure = theFailure;
    return theLibrary;
}

bool GlxLibrary::built() { return true; }

bool GlxLibrary::displayLost() const { return lost; }

void GlxLibrary::watch() {
    // Once the loss is known, the display pointer is no longer used here.
    if (lost) return;
    Display *d = static_cast<Display *>(display);
    // Asks XCB first, because it may have recorded an error that Xlib has not noticed, and then
    // looks at the socket itself.
    if (api->GetXcbConnection != nullptr && api->XcbHasError != nullptr) {
        void *connection = api->GetXcbConnection(d);
        if (connection != nullptr && api->XcbHasError(connection) != 0) lost = true;
    }
    watchConnection(api->ConnectionNumberOf(d));
}

bool GlxLibrary::createSurface(Surface &s, const char *title, int xLoc, int yLoc, int width, int height,
                               std::string &failure) {
    // Overwrites whatever the surface held without releasing it, so a live surface must go through
    // destroySurface first.
    s = Surface{};
    watch();
    if (lost) {
        failure = "the X display was lost";
        return false;
    }
    Display *d = static_cast<Display *>(display);
    const int screen = api->DefaultScreenOf(d);
    // Sizes are minimums for GLX to meet, and None ends the list.
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                        GLX_DEPTH_SIZE, 16, None};
    XVisualInfo *visual = api->ChooseVisual(d, screen, attributes);
    if (visual == nullptr) {
        failure = "no double-buffered RGB visual with a 16-bit depth buffer";
        return false;
    }
    // Errors from earlier requests must not be blamed on this window, so just a change from this
    // count matters.
    const int errorsBefore = xErrors;
    ::Window root = api->RootWindowOf(d, visual->screen);
    XSetWindowAttributes wa{};
    // The chosen visual may differ from the root window's. X then refuses the window with a
    // BadMatch error unless it has a colormap made for that visual and an explicit border pixel.
    wa.colormap = api->CreateColormap(d, root, visual->visual, AllocNone);
    wa.border_pixel = 0;
    // Expose events ask for the image again; drainEvents removes both kinds selected here.
    wa.event_mask = ExposureMask | StructureNotifyMask;
    s.colormap = wa.colormap;
    s.window = api->CreateWindow(d, root, xLoc, yLoc, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                                 visual->depth, InputOutput, visual->visual,
                                 CWBorderPixel | CWColormap | CWEventMask, &wa);
    api->StoreName(d, s.window, title);
    // Registering this protocol makes the window manager send a message when the user closes the
    // window, instead of cutting the whole connection.
    Atom protocols[1] = {deleteAtom};
    api->SetWMProtocols(d, s.window, protocols, 1);
    api->MapWindow(d, s.window);
    GLXContext ctx = nullptr;
    {
        // Mesa forms NaN on purpose while it sets up a context
        InvalidOperationTrap::Masked libraryOwn;
        // The trap is masked for this block alone and is back in force for the code after it. The
        // context shares no objects with others, and direct rendering is requested.
        ctx = api->CreateContext(d, visual, nullptr, True);
    }
    api->Free(visual);
    // X errors arrive late, so this waits until the server has handled all requests so far. A
    // refused window raises the count, say from 2 to 3, before the comparison below.
    api->Sync(d, False);
    if (ctx == nullptr || xErrors != errorsBefore || lost) {
        if (ctx != nullptr) api->DestroyContext(d, ctx);
        // With no context in the surface, destroySurface skips its GL part and releases just the
        // window and the colormap.
        s.context = nullptr;
        destroySurface(s);
        failure = "could not create the window's GLX context";
        return false;
    }
    // Stored before the context is made current, so that destroySurface frees it if that step or a
    // later one fails.
    s.context = ctx;
    s.width = width;
    s.height = height;
    if (!api->MakeCurrent(d, s.window, ctx)) {
        destroySurface(s);
        failure = "could not make the window's GLX context current";
        return false;
    }
    const GlFunctions &g = theGl;
    // The object names belong to the context that is current now, which is why they can be created
    // only after MakeCurrent has succeeded.
    g.GenFramebuffers(1, &s.framebuffer);
    g.GenRenderbuffers(1, &s.colourBuffer);
    g.GenRenderbuffers(1, &s.depthBuffer);
    g.BindRenderbuffer(GL_RENDERBUFFER, s.colourBuffer);
    g.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    g.BindRenderbuffer(GL_RENDERBUFFER, s.depthBuffer);
    g.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    // This binding is left in place on return, so drawing goes to the framebuffer object rather
    // than to the window.
    g.BindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    g.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colourBuffer);
    g.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depthBuffer);
    if (g.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        destroySurface(s);
        failure = "the window's framebuffer object is incomplete";
        return false;
    }
    return true;
}

// Releases in dependency order: GL objects, context, window, colormap. It also cleans up after a
// creation that stopped halfway, because zero handles are skipped.
void GlxLibrary::destroySurface(Surface &s) {
    Display *d = static_cast<Display *>(display);
    watch();
    if (lost) {
        // Nothing can be released through a dead connection (GLX would fault): the context,
        // its framebuffer and the window are left to the end of the process.
        s = Surface{};
        return;
    }
    if (s.context != nullptr) {
        // The deletes below act on the current context, so the surface's own one must be current
        // before its names are used.
        api->MakeCurrent(d, s.window, static_cast<GLXContext>(s.context));
        const GlFunctions &g = theGl;
        if (s.framebuffer != 0) {
            g.BindFramebuffer(GL_FRAMEBUFFER, 0);
            g.DeleteFramebuffers(1, &s.framebuffer);
        }
        if (s.colourBuffer != 0) g.DeleteRenderbuffers(1, &s.colourBuffer);
        if (s.depthBuffer != 0) g.DeleteRenderbuffers(1, &s.depthBuffer);
        // A context that is still current is not destroyed until it is released, so it is detached
        // first.
        api->MakeCurrent(d, None, nullptr);
        api->DestroyContext(d, static_cast<GLXContext>(s.context));
    }
    if (s.window != 0) api->DestroyWindow(d, s.window);
    if (s.colormap != 0) api->FreeColormap(d, s.colormap);
    api->Flush(d);
    // Clears the handles, so a second call finds nothing to release.
    s = Surface{};
}

bool GlxLibrary::makeCurrent(const Surface &s) {
    // False means there is no surface to draw on, or that GLX refused the switch.
    if (s.context == nullptr) return false;
    watch();
    if (lost) return true;  // the context keeps drawing into its framebuffer
    return api->MakeCurrent(static_cast<Display *>(display), s.window, static_cast<GLXContext>(s.context)) == True;
}

void GlxLibrary::present(const Surface &s) {
    // Comes before the early return, so that the loss is reported even though nothing is shown any
    // more.
    reportLost();
    if (s.context == nullptr || lost) return;
    const GlFunctions &g = theGl;
    // Reads from the surface's framebuffer and writes to framebuffer 0, the window's back buffer.
    // The surface's context must be current for these names to be valid.
    g.BindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
    g.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and target have the same size, the one given at creation, so pixels are copied one to
    // one without scaling.
    g.BlitFramebuffer(0, 0, s.width, s.height, 0, 0, s.width, s.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    api->SwapBuffers(static_cast<Display *>(display), s.window);
    // Restores the binding for both reading and drawing, so the next frame again lands in the
    // framebuffer object.
    g.BindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
}

void GlxLibrary::drainEvents(const Surface &s) {
    if (s.context != nullptr) watch();
    reportLost();
    if (s.context == nullptr || lost) return;
    Display *d = static_cast<Display *>(display);
    XEvent event;
    bool exposed = false;
    // The mask matches the one selected at creation. Several pending exposes lead to a single copy
    // after the queue is empty.
    while (api->CheckWindowEvent(d, s.window, ExposureMask | StructureNotifyMask, &event))
        if (event.type == Expose) exposed = true;
    // Client messages belong to no event mask, so the loop above does not return them and they
    // need a lookup by type.
    while (api->CheckTypedWindowEvent(d, s.window, ClientMessage, &event)) {
        // WM_DELETE_WINDOW: the window stays, the analysis goes on
    }
    if (exposed) present(s);
}

#else  // built without the X11 and GLX headers

// Completes the type the header declares. load returns null in this build, so the member functions
// below exist to keep the class interface whole.
struct GlxLibrary::Api {};

GlxLibrary *GlxLibrary::load(const std::vector<std::string> &, const std::vector<std::string> &,
                             std::string &failure) {
    failure = "this build has no X window backend (the X11 or GLX headers were missing)";
    return nullptr;
}

GlxLibrary *GlxLibrary::instance(std::string &failure) { return load({}, {}, failure); }

bool GlxLibrary::built() { return false; }
// With no display to reach, callers get the same answer as for a lost one.
bool GlxLibrary::displayLost() const { return true; }
void GlxLibrary::watch() {}
bool GlxLibrary::createSurface(Surface &, const char *, int, int, int, int, std::string &failure) {
    failure = "no X window backend";
    return false;
}
void GlxLibrary::destroySurface(Surface &s) { s = Surface{}; }
bool GlxLibrary::makeCurrent(const Surface &) { return false; }
void GlxLibrary::present(const Surface &) {}
void GlxLibrary::drainEvents(const Surface &) {}

#endif
