#ifndef OsMesaLibrary_h
#define OsMesaLibrary_h

#include "renderer/GlFunctions.h"

#include <string>
#include <vector>

// The off-screen Mesa library, opened at run time with dlopen (never closed) so that scripts
// that draw nothing need no GL library and no GL symbol is linked. Its GL entry points come
// from OSMesaGetProcAddress. Contexts render into a caller-owned RGBA buffer that persists
// between images.
class OsMesaLibrary {
  public:
    // Opens the first library of `names` that loads and has every entry point; null and a
    // reason in `failure` when none does.
    static OsMesaLibrary *load(const std::vector<std::string> &names, std::string &failure);
    // The process-wide library, loaded at the first call from libraryNames().
    static OsMesaLibrary *instance(std::string &failure);
    // The libraries tried, in order: the soname found at build time, then libOSMesa.so.8 and
    // libOSMesa.so.
    static std::vector<std::string> libraryNames();

    // RGBA context with a 16-bit depth buffer; null on failure.
    void *createContext();
    bool makeCurrent(void *context, unsigned char *rgbaBuffer, int width, int height);
    void destroyContext(void *context);

    const GlFunctions &gl() const { return theGl; }

  private:
    OsMesaLibrary() = default;

    using CreateFn = void *(*)(GLenum, GLint, GLint, GLint, void *);
    using MakeCurrentFn = GLboolean (*)(void *, void *, GLenum, GLsizei, GLsizei);
    using DestroyFn = void (*)(void *);
    using PixelStoreFn = void (*)(GLint, GLint);
    using ProcFn = void *(*)(const char *);

    void *handle = nullptr;
    CreateFn create = nullptr;
    MakeCurrentFn makeCurrentFn = nullptr;
    DestroyFn destroy = nullptr;
    PixelStoreFn pixelStore = nullptr;
    ProcFn getProc = nullptr;
    GlFunctions theGl{};
};

#endif
