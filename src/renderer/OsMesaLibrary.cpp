/*
 * Finds an OSMesa library at run time, resolves its entry points and wraps context creation,
 * binding and destruction. Candidates are tried in order, and the first complete one is kept for
 * the whole process, as is a failure. A context must be created and then bound to a caller's
 * buffer before GL calls can draw.
 */
#include "renderer/OsMesaLibrary.h"

#include <dlfcn.h>

#include "core/InvalidOperationTrap.h"

#ifndef TREMVALE_OSMESA_SONAME
#define TREMVALE_OSMESA_SONAME ""
#endif

namespace {

// Values of the OSMesa interface (GL/osmesa.h).
constexpr GLenum OSMESA_RGBA_FORMAT = GL_RGBA;
constexpr GLint OSMESA_Y_UP_PARAM = 0x11;

}  // namespace

std::vector<std::string> OsMesaLibrary::libraryNames() {
    std::vector<std::string> names;
    const std::string found = TREMVALE_OSMESA_SONAME;
    if (!found.empty()) names.push_back(found);
    // Skips a name already added, so a build-time libOSMesa.so.8 gives two candidates, not three,
    // and its failure is reported once.
    for (const char *name : {"libOSMesa.so.8", "libOSMesa.so"})
        if (found != name) names.emplace_back(name);
    return names;
}

OsMesaLibrary *OsMesaLibrary::load(const std::vector<std::string> &names, std::string &failure) {
    failure.clear();
    for (const std::string &name : names) {
        // RTLD_NOW makes unresolved symbols fail here, where the next name can be tried, not in
        // the middle of drawing. RTLD_LOCAL keeps the library's GL symbols from resolving those of
        // libraries loaded later.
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
        // The && keeps fill from running with a null getProc.
        ok = ok && lib.theGl.fill(lib.getProc, missing);
        if (!ok) {
            failure += (failure.empty() ? "" : "; ") + name + " lacks " + missing;
            continue;  // left open: Mesa libraries are never unloaded
        }
        // Drops the reasons collected from earlier names, because callers take an empty failure as
        // success.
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
    // A failed load is remembered too: later calls return null with the same reason and do not
    // search again.
    if (!tried) {
        tried = true;
        theLibrary = load(libraryNames(), theFailure);
    }
    failure = theFailure;
    return theLibrary;
}

// Mesa forms NaN on purpose while it sets up a context (and the threads it starts then keep the
// floating-point settings of this one).
void *OsMesaLibrary::createContext() {
    InvalidOperationTrap::Masked libraryOwn;
    return create(OSMESA_RGBA_FORMAT, 16, 0, 0, nullptr);
}

bool OsMesaLibrary::makeCurrent(void *context, unsigned char *rgbaBuffer, int width, int height) {
    if (makeCurrentFn(context, rgbaBuffer, GL_UNSIGNED_BYTE, width, height) != GL_TRUE) return false;
    // Applies to the current context, so it must follow a successful bind.
    pixelStore(OSMESA_Y_UP_PARAM, 1);  // row 0 is the bottom row, as glReadPixels and BMP expect
    return true;
}

void OsMesaLibrary::destroyContext(void *context) {
    if (context != nullptr) destroy(context);
}
