#include "renderer/OsMesaLibrary.h"

#include <dlfcn.h>

namespace {

// Values of the OSMesa interface (GL/osmesa.h).
constexpr GLenum OSMESA_RGBA_FORMAT = GL_RGBA;
constexpr GLint OSMESA_Y_UP_PARAM = 0x11;

template <typename F>
bool fill(F &slot, void *(*getProc)(const char *), const char *name, std::string &missing) {
    slot = reinterpret_cast<F>(getProc(name));
    if (slot == nullptr) missing = name;
    return slot != nullptr;
}

}  // namespace

OsMesaLibrary *OsMesaLibrary::load(const std::vector<std::string> &names, std::string &failure) {
    failure.clear();
    for (const std::string &name : names) {
        void *h = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (h == nullptr) {
            const char *why = dlerror();
            failure += (failure.empty() ? "" : "; ") + std::string(why != nullptr ? why : name.c_str());
            continue;
        }
        OsMesaLibrary lib;
        lib.handle = h;
        lib.create = reinterpret_cast<CreateFn>(dlsym(h, "OSMesaCreateContextExt"));
        lib.makeCurrentFn = reinterpret_cast<MakeCurrentFn>(dlsym(h, "OSMesaMakeCurrent"));
        lib.destroy = reinterpret_cast<DestroyFn>(dlsym(h, "OSMesaDestroyContext"));
        lib.pixelStore = reinterpret_cast<PixelStoreFn>(dlsym(h, "OSMesaPixelStore"));
        lib.getProc = reinterpret_cast<ProcFn>(dlsym(h, "OSMesaGetProcAddress"));
        std::string missing;
        bool ok = lib.create && lib.makeCurrentFn && lib.destroy && lib.pixelStore && lib.getProc;
        if (!ok) missing = "OSMesa entry points";
        GlFunctions &g = lib.theGl;
        ok = ok && fill(g.ClearColor, lib.getProc, "glClearColor", missing) && fill(g.Clear, lib.getProc, "glClear", missing) &&
             fill(g.Enable, lib.getProc, "glEnable", missing) && fill(g.DepthFunc, lib.getProc, "glDepthFunc", missing) &&
             fill(g.Flush, lib.getProc, "glFlush", missing) && fill(g.Finish, lib.getProc, "glFinish", missing) &&
             fill(g.Viewport, lib.getProc, "glViewport", missing) &&
             fill(g.MatrixMode, lib.getProc, "glMatrixMode", missing) &&
             fill(g.LoadIdentity, lib.getProc, "glLoadIdentity", missing) &&
             fill(g.LoadMatrixf, lib.getProc, "glLoadMatrixf", missing) &&
             fill(g.PolygonMode, lib.getProc, "glPolygonMode", missing) &&
             fill(g.PointSize, lib.getProc, "glPointSize", missing) &&
             fill(g.LineWidth, lib.getProc, "glLineWidth", missing) && fill(g.Begin, lib.getProc, "glBegin", missing) &&
             fill(g.End, lib.getProc, "glEnd", missing) && fill(g.Color3f, lib.getProc, "glColor3f", missing) &&
             fill(g.Vertex3f, lib.getProc, "glVertex3f", missing) &&
             fill(g.RasterPos3f, lib.getProc, "glRasterPos3f", missing) &&
             fill(g.ReadPixels, lib.getProc, "glReadPixels", missing) &&
             fill(g.PixelStorei, lib.getProc, "glPixelStorei", missing) &&
             fill(g.GetIntegerv, lib.getProc, "glGetIntegerv", missing);
        if (!ok) {
            failure += (failure.empty() ? "" : "; ") + name + " lacks " + missing;
            continue;  // left open: Mesa libraries are never unloaded
        }
        failure.clear();
        return new OsMesaLibrary(lib);
    }
    if (names.empty()) failure = "no library named";
    return nullptr;
}

OsMesaLibrary *OsMesaLibrary::instance(std::string &failure) {
    static OsMesaLibrary *theLibrary = nullptr;
    static std::string theFailure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        theLibrary = load({"libOSMesa.so.8", "libOSMesa.so"}, theFailure);
    }
    failure = theFailure;
    return theLibrary;
}

void *OsMesaLibrary::createContext() { return create(OSMESA_RGBA_FORMAT, 16, 0, 0, nullptr); }

bool OsMesaLibrary::makeCurrent(void *context, unsigned char *rgbaBuffer, int width, int height) {
    if (makeCurrentFn(context, rgbaBuffer, GL_UNSIGNED_BYTE, width, height) != GL_TRUE) return false;
    pixelStore(OSMESA_Y_UP_PARAM, 1);  // row 0 is the bottom row, as glReadPixels and BMP expect
    return true;
}

void OsMesaLibrary::destroyContext(void *context) {
    if (context != nullptr) destroy(context);
}
