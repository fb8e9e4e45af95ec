#include "renderer/OpenGlDevice.h"

#include "core/StandardStream.h"
#include "renderer/BmpWriter.h"
#include "renderer/OsMesaLibrary.h"

#include <cstdlib>
#include <cstring>

#ifndef GL_BGR
#define GL_BGR 0x80E0
#endif

namespace {

OpenGlDevice *currentDevice = nullptr;

// The backend the process uses; chosen at the first window and kept.
enum class Backend { unchosen, offscreen, none };
Backend theBackend = Backend::unchosen;
std::string backendFailure;

}  // namespace

OpenGlDevice::OpenGlDevice() = default;

OpenGlDevice::~OpenGlDevice() { closeWindow(); }

const GlFunctions &OpenGlDevice::gl() const { return library->gl(); }

void OpenGlDevice::closeWindow() {
    if (context == nullptr) return;
    if (currentDevice == this) currentDevice = nullptr;
    library->destroyContext(context);
    context = nullptr;
}

int OpenGlDevice::openWindow(const char *title, int x, int y, int w, int h) {
    closeWindow();
    windowTitle = title != nullptr ? title : "";
    xLoc = x;
    yLoc = y;
    if (w < 1 || h < 1 || w > maxSize || h > maxSize) {
        errorStream << "OpenGlDevice::openWindow() - window size " << w << " x " << h << " outside 1.."
                    << maxSize << "\n";
        return -1;
    }
    if (theBackend == Backend::unchosen) {
        const char *mode = std::getenv("TREMVALE_RENDER");
        std::string word = mode != nullptr ? mode : "auto";
        if (word == "window") {
            theBackend = Backend::none;
            backendFailure = "the X window (GLX) backend is not available yet in this build; use TREMVALE_RENDER=offscreen";
        } else if (word == "offscreen" || word == "auto" || word.empty()) {
            OsMesaLibrary::instance(backendFailure);
            theBackend = backendFailure.empty() ? Backend::offscreen : Backend::none;
            if (theBackend == Backend::none) backendFailure = "cannot load the off-screen library: " + backendFailure;
        } else {
            theBackend = Backend::none;
            backendFailure = "TREMVALE_RENDER is " + word + ", want window, offscreen or auto";
        }
    }
    if (theBackend != Backend::offscreen) {
        errorStream << "OpenGlDevice::openWindow() - no drawing backend: " << backendFailure.c_str() << "\n";
        return -2;
    }
    std::string failure;
    library = OsMesaLibrary::instance(failure);
    void *ctx = library->createContext();
    if (ctx == nullptr) {
        errorStream << "OpenGlDevice::openWindow() - could not create an off-screen GL context\n";
        return -3;
    }
    colour.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
    if (!library->makeCurrent(ctx, colour.data(), w, h)) {
        library->destroyContext(ctx);
        errorStream << "OpenGlDevice::openWindow() - could not bind the off-screen buffer\n";
        return -3;
    }
    context = ctx;
    currentDevice = this;
    width = w;
    height = h;
    const GlFunctions &g = gl();
    GLint dims[2] = {0, 0};
    g.GetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    if (w > dims[0] || h > dims[1]) {
        closeWindow();
        errorStream << "OpenGlDevice::openWindow() - window size " << w << " x " << h << " beyond the viewport limit "
                    << dims[0] << " x " << dims[1] << "\n";
        return -1;
    }
    bits.assign(static_cast<size_t>(BmpWriter::rowSize(w)) * static_cast<size_t>(h), 0);
    g.ClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    g.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g.Viewport(0, 0, w, h);
    g.MatrixMode(GL_PROJECTION);
    g.LoadIdentity();
    g.Flush();
    return 0;
}

void OpenGlDevice::makeCurrent() {
    if (context == nullptr || currentDevice == this) return;
    if (library->makeCurrent(context, colour.data(), width, height)) currentDevice = this;
}

void OpenGlDevice::swapBuffers() {
    if (context == nullptr) return;
    makeCurrent();
    gl().Finish();
}

void OpenGlDevice::drawText(float, float, float, const char *text) {
    // No bitmap font is built into this backend: text is skipped, said once per process.
    static bool warned = false;
    if (!warned && text != nullptr && text[0] != '\0') {
        warned = true;
        errorStream << "OpenGlDevice::drawText() - no bitmap font available, text is not drawn\n";
    }
}

int OpenGlDevice::saveImageAsBMP(const char *fileName) {
    if (context == nullptr) {
        std::fprintf(stderr, "OpenGLDEvice::saveImage - BITS ZERO\n");
        return -1;
    }
    makeCurrent();
    const GlFunctions &g = gl();
    g.Finish();
    g.PixelStorei(GL_PACK_ALIGNMENT, 4);
    g.PixelStorei(GL_PACK_ROW_LENGTH, 0);
    g.PixelStorei(GL_PACK_SKIP_ROWS, 0);
    g.PixelStorei(GL_PACK_SKIP_PIXELS, 0);
    g.ReadPixels(0, 0, width, height, GL_BGR, GL_UNSIGNED_BYTE, bits.data());
    return BmpWriter::write(fileName, width, height, bits.data());
}
